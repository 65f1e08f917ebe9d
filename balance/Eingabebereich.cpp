/*
 * Holds one range per quantity in a constexpr table indexed by Größe, and builds checks and
 * messages from it. Innerhalb tests a value, Vorlage and Meldung word the message, and Textmeldung
 * checks a field's raw text. Bereichsprüfung packs value, bounds and message template into a
 * Prüfung. Ausserhalb tests these in order and records the first failure as the pending input
 * error of the current zone's table. A second table maps a zone's use-value keys to quantities for
 * NutzungAusserhalb.
 */
#include "balance/Eingabebereich.h"

#include "balance/Anzeigezahl.h"
#include "balance/Gebaeudekategorie.h"
#include "frame/Statusmeldung.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVOFehler.h"
#include "frame/basZIRVO_Format.h"
#include "project/ProjektGlobal.h"

namespace Eingabebereich {

namespace {

using enum Größe;

// Generous bounds: the widest a real building gives, with room to spare.
constexpr Bereich Bereiche[] = {
    {Raumtemperatur, "Die Raumtemperatur", "°C", 5, 40},
    {Nachbartemperatur, "Die Temperatur des angrenzenden Raums", "°C", -40, 60},
    {Energiebezugsfläche, "Die Energiebezugsfläche", "m²", 0, 1e7},
    // Rows may deduct: a negative area, length or count takes away from
    // the others of its kind (which never become negative as a whole).
    {Fläche, "Die Fläche", "m²", -1e6, 1e6},
    {UWert, "Der U-Wert", "W/m²K", 0, 10},
    // A negative Psi or Chi corrects areas measured outside.
    {Psi, "Der Wärmebrückenverlustkoeffizient Psi", "W/mK", -1, 10},
    {Chi, "Der Wärmebrückenverlustkoeffizient Chi", "W/K", -1, 10},
    {Länge, "Die Länge", "m", -1e5, 1e5},
    {Anzahl, "Die Anzahl", "", -1e5, 1e5},
    {Aussenluftrate, "Der Aussenluft-Volumenstrom pro EBF", "m³/hm²", 0, 20},
    {Personenfläche, "Die Personenfläche", "m²/P", 1, 1e4, true},
    {WärmeabgabeProPerson, "Die Wärmeabgabe pro Person", "W/P", 0, 1000},
    {Präsenzzeit, "Die Präsenzzeit pro Tag", "h/d", 0, Tagesstunden},
    // A kilowatt on every m², all year.
    {Elektrizitätsverbrauch, "Der Elektrizitätsverbrauch pro Jahr", "kWh/m²", 0, Jahresstunden},
    {ReduktionsfaktorEl, "Der Reduktionsfaktor Elektroverbrauch", "", 0, 1},
    {Wärmespeicherfähigkeit, "Die Wärmespeicherfähigkeit", "kWh/m²K", 0, 2},
    {Meereshöhe, "Die Meereshöhe", "m", -500, 6000},
    {Lüftungseffektivität, "Die Lüftungseffektivität der mechanischen Lüftung", "", 0, 3},
    {Luftstrom, "Der Luftstrom des Lüftungsgeräts", "m³/h", 0, 1e6},
    {Betriebszeit, "Die Betriebszeit", "h/a", 0, Jahresstunden},
    {Wärmerückgewinnung, "Die Wärmerückgewinnung WRG", "%", 0, 100},
    {Leistung, "Die Leistung", "W", 0, 1e7},
    {BFaktorBu, "Der b-Faktor bu", "", 0, 1},
    {BFaktorBG, "Der b-Faktor bG", "", 0, 1},
    // The heat load takes away at most what lies above the base rate; no
    // heat recovery gives back all of the heat.
    {Anlagennutzungsgrad, "Der Anlagennutzungsgrad der Wärmerückgewinnung", "", 0, 0.99},
    {AussenluftrateBetrieb, "Der Aussenluft-Volumenstrom während der Betriebszeit", "m³/h·m²", 0, 20},
    {AussenluftrateRuhe, "Der Aussenluft-Volumenstrom ausserhalb der Betriebszeit", "m³/h·m²", 0, 20},
    {Regelungszuschlag, "Der Regelungszuschlag zur Raumtemperatur", "K", 0, 2},
    {VorlauftemperaturB, "Die Vorlauftemperatur für Bauteilheizungen", "°C", 0, 120},
    {VorlauftemperaturF, "Die Vorlauftemperatur für Heizkörper vor Fenster", "°C", 0, 120},
    {Warmwasser, "Der Wärmebedarf für Warmwasser", "kWh/m²", 0, 1000},
    // Above about 26 °C the limit's temperature correction turns it negative.
    {Jahresmitteltemperatur, "Die Jahresmitteltemperatur", "°C", -30, 25},
    {Neigung, "Die Neigung", "°", 0, 89},
    {Horizontwinkel, "Der Horizontwinkel", "°", 0, 89},
    {Überhangwinkel, "Der Überhangwinkel", "°", 0, 89},
    {Seitenblendenwinkel, "Der Seitenblendenwinkel", "°", 0, 89},
    {Auslegungstemperatur, "Die massgebende Aussenluft-Temperatur", "°C", -50, 30},
    {Schichtdicke, "Die Schichtdicke", "cm", 0, 1000},
    {Lambda, "Die Wärmeleitfähigkeit Lambda", "W/mK", 0.001, 500, true},
    {Wärmedurchlasswiderstand, "Der Wärmedurchlasswiderstand R", "m²K/W", 0, 100},
    {Rsi, "Der innere Wärmeübergangswiderstand Rsi", "m²K/W", 0, 1},
    {Rse, "Der äussere Wärmeübergangswiderstand Rse", "m²K/W", 0, 1},
    {Rohdichte, "Die Rohdichte", "kg/m³", 0, 25000},
    {GWert, "Der Gesamtenergiedurchlassgrad g", "", 0, 1},
    {Rahmenfaktor, "Der Abminderungsfaktor für Fensterrahmen F'F", "", 0, 1},
};

// Checked at compile time: row i must hold quantity i, and the last row must be Rahmenfaktor. This
// lets Von index the table by the enum's value without searching; a quantity added to Größe
// without its row, or out of order, stops the build.
constexpr bool InReihenfolge() {
    for (std::size_t i = 0; i < std::size(Bereiche); ++i)
        if (static_cast<std::size_t>(Bereiche[i].größe) != i) return false;
    return std::size(Bereiche) == static_cast<std::size_t>(Rahmenfaktor) + 1;
}
static_assert(InReihenfolge(), "every quantity has its range, in the order of Größe");

// An angle's degree sign follows its number directly, every other unit
// after a blank.
std::string MitEinheit(std::string_view zahl, std::string_view einheit) {
    std::string s(zahl);
    // Example: "5" with "°C" gives "5 °C" and "45" with "°" gives "45°"; an empty unit (a count, a
    // factor) adds nothing, not even the blank.
    if (!einheit.empty() && einheit != "°") s += ' ';
    return s += einheit;
}

// Nutzungsgrösse searches this table in this order and hands out pointers into it, which stay
// valid for the whole run.
constexpr Nutzungswert Nutzungsgrössen[] = {
    {"Ti", Raumtemperatur},    {"PFl", Personenfläche},  {"PWP", WärmeabgabeProPerson},
    {"PPr", Präsenzzeit},      {"El", Elektrizitätsverbrauch}, {"fe", ReduktionsfaktorEl},
    {"AVE", Aussenluftrate},   {"WW", Warmwasser},       {"C", Wärmespeicherfähigkeit},
    {"RZ", Regelungszuschlag}, {"VTHB", VorlauftemperaturB}, {"VTHF", VorlauftemperaturF},
};

} // namespace

std::span<const Bereich> Tabelle() { return Bereiche; }

std::span<const Nutzungswert> Nutzungswerte() { return Nutzungsgrössen; }

// No bounds test is needed, because the static_assert above guarantees one row per enumerator, in
// order.
const Bereich& Von(Größe größe) { return Bereiche[static_cast<std::size_t>(größe)]; }

bool Innerhalb(Größe größe, double wert) {
    const Bereich& b = Von(größe);
    // A NaN fails both comparisons and is not 0, so it is never inside. Example: a Personenfläche
    // of 0 lies below min 1 but passes as none, while 0.5 fails.
    return (wert >= b.min && wert <= b.max) || (b.NullIstKeiner && wert == 0);
}

namespace {
// The message for the value, with "@" where it goes: below a range that
// starts at 0, the value is negative.
std::string Vorlage(const Bereich& b, double wert, std::string_view zusatz) {
    std::string text = DS(b.Name);
    if (!zusatz.empty()) (text += ' ') += zusatz;
    text += " (" + MitEinheit("@", b.Einheit) + ") ";
    // Only ranges that start exactly at 0 get this wording; Psi's range from -1 and Lambda's from
    // 0.001 name both bounds.
    if (b.min == 0 && wert < 0) return text + DS("darf nicht negativ sein.");
    // Only this tail goes through DSFormat2, so the "@" placed before it survives for the caller
    // to fill. Example, with the texts as written: "Die Raumtemperatur (@ °C) muss zwischen 5 und
    // 40 °C sein."
    return text + DSFormat2("muss zwischen @ und @ sein.", Anzeigezahl::Zahltext(b.min),
                            MitEinheit(Anzeigezahl::Zahltext(b.max), b.Einheit));
}
} // namespace

std::string Meldung(Größe größe, double wert, std::string_view zusatz) {
    return DSFormat(Vorlage(Von(größe), wert, zusatz), Anzeigezahl::Zahltext(wert));
}

std::string Textmeldung(Größe größe, std::string_view text) {
    const std::string t = basZIRVO_Format::TextTrimmen(text);
    // The text is trimmed first, so blanks alone count as missing, and a missing text is reported
    // before the number test sees it.
    if (t.empty()) return DSFormat("@ fehlt.", DS(Von(größe).Name));
    if (!Statusmeldung::IstZahl(t)) return DSFormat2("@ (@) ist keine Zahl.", DS(Von(größe).Name), t);
    const double wert = basVB6NumCvt::ZahlLesen(t);
    // Returns "" for a value in range, so callers test the result for emptiness.
    return Innerhalb(größe, wert) ? std::string() : Meldung(größe, wert);
}

Prüfung Bereichsprüfung(Größe größe, double wert, Steuerelement* element, std::string_view zusatz) {
    const Bereich& b = Von(größe);
    // A "none" passes as a value in the range would.
    if (b.NullIstKeiner && wert == 0) return {b.min, b.min, b.max, {}, element};
    return {wert, b.min, b.max, Vorlage(b, wert, zusatz), element};
}

bool Ausserhalb(std::int16_t tabelle, std::initializer_list<Prüfung> prüfungen, const std::string& vorspann) {
    return Ausserhalb(tabelle, prüfungen, [&vorspann] { return vorspann; });
}

bool Ausserhalb(std::int16_t tabelle, std::initializer_list<Prüfung> prüfungen,
                const std::function<std::string()>& vorspann) {
    for (const Prüfung& p : prüfungen) {
        // Bounds are inclusive, and a NaN fails both comparisons, so it counts as outside.
        if (p.wert >= p.min && p.wert <= p.max) continue;
        // Beginnen runs only for a failing value and before Setzen, so a run without failure
        // leaves the error record untouched. Checks after the first failure are not examined.
        Eingabefehler.Beginnen(Global::Projekt.GetNZone(), tabelle);
        // The lead is built only here, so it costs nothing when every value passes.
        Eingabefehler.Setzen(vorspann() + DSFormat(p.vorlage, Anzeigezahl::Zahltext(p.wert)), p.element);
        return true;
    }
    return false;
}

const Größe* Nutzungsgrösse(std::string_view schlüssel) {
    for (const Nutzungswert& n : Nutzungsgrössen)
        if (n.Schlüssel == schlüssel) return &n.größe;
    return nullptr;
}

Prüfung Nutzungsprüfung(std::string_view schlüssel, double wert, Steuerelement* element) {
    if (const Größe* g = Nutzungsgrösse(schlüssel)) return Bereichsprüfung(*g, wert, element);
    // An unknown key gives value 0 in the range 0..0, so the check never fails and carries no
    // message.
    return {0, 0, 0, {}, element};
}

bool NutzungAusserhalb(std::int16_t tabelle, std::initializer_list<std::string_view> schlüssel) {
    const Projekt& p = Global::Projekt;
    for (std::string_view s : schlüssel)
        if (Ausserhalb(tabelle, {Nutzungsprüfung(s, p.ZGetNum(std::string(s)), nullptr)}, DS("Nutzung") + ": "))
            return true;
    return false;
}

bool OhneKategorie(const Projekt& projekt) {
    // A number that names no category (a file may hold one) is none.
    return Global::Gebäudekategorie.Code(projekt.ZGetInt("Gk")).empty();
}

std::string_view FehlendeNutzungsangabe(const Projekt& projekt) {
    // The category is tested before the capacity, so a zone lacking both gets only the category
    // message. Only a capacity of exactly 0 is reported here, not a negative one.
    if (OhneKategorie(projekt)) return KategorieFehlt;
    if (projekt.ZGetNum("C") == 0) return SpeicherfähigkeitFehlt;
    return {};
}

} // namespace Eingabebereich
