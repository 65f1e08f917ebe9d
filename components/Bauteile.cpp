/*
 * Converts the project's components, windows and thermal bridges between plain structs and the
 * positional collections stored under keys such as "B-7", and derives a component's U-value from
 * its layers. Each type reads with AusKollektion and writes with AlsKollektion. Lesen and
 * Speichern connect these to the project's keyed store through Elemente, which ignores numbers
 * outside MinNummer..MaxNummer. For a component, Gezeigt first rounds every value to its editor
 * field's decimals, so Werteprüfung, UAusSchichten, Fehler and UWeichtAb judge exactly what the
 * editor shows.
 */
#include "components/Bauteile.h"

#include "balance/Eingabebereich.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "project/Projekt.h"

#include <algorithm>

namespace {

// An empty view also counts as blank, since find_first_not_of then returns npos. Only spaces are
// skipped, so a tab makes the text non-blank.
bool Blank(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// Shared by the three kinds' Lesen. A missing key or an out-of-range number gives nullopt;
// otherwise the element's own AusKollektion builds the value, and that step cannot fail.
template <class Element> std::optional<Element> Lesen(const Projekt& projekt, Elementart art, int nummer) {
    KollektionZeiger k = Elemente::Holen(projekt, art, nummer);
    if (!k) return std::nullopt;
    return Element::AusKollektion(*k);
}

} // namespace

namespace Elemente {

std::string_view Präfix(Elementart art) {
    switch (art) {
    case Elementart::Fenster: return "F-";
    case Elementart::Wärmebrücke: return "W-";
    // Bauteil, and any enum value not listed above, gets "B-".
    default: return "B-";
    }
}

// Example: Wärmebrücke and 12 give "W-12". There is no zero padding, so the keys run from B-1 to
// B-99.
std::string Schlüssel(Elementart art, int nummer) { return std::string(Präfix(art)) + std::to_string(nummer); }

KollektionZeiger Holen(const Projekt& projekt, Elementart art, int nummer) {
    // The range check means keys such as B-0 or B-100 are never looked up.
    if (nummer < MinNummer || nummer > MaxNummer) return nullptr;
    return projekt.PGetColl(Schlüssel(art, nummer));
}

void Entfernen(Projekt& projekt, Elementart art, int nummer) {
    if (nummer < MinNummer || nummer > MaxNummer) return;
    // Removal is done by storing a null collection under the item's key.
    projekt.PSetColl(nullptr, Schlüssel(art, nummer));
}

// Probes every key from 1 to 99 in turn, so the result is ascending and holds at most 99 numbers.
std::vector<int> Nummern(const Projekt& projekt, Elementart art) {
    std::vector<int> n;
    for (int i = MinNummer; i <= MaxNummer; ++i)
        if (Holen(projekt, art, i)) n.push_back(i);
    return n;
}

std::string Bezeichnung(const Kollektion& element) { return element.Text(1); }

} // namespace Elemente

// --- Schicht ---

bool Schicht::Benutzt() const {
    // Any non-blank text or non-zero number marks the row as used. A row of only spaces and zeros
    // is unused.
    return !Blank(Bez) || !Blank(Ueberwachung) || Dicke != 0 || Rohdichte != 0 || Lambda != 0 || R != 0;
}

double Schicht::Widerstand() const { return Lambda == 0 ? R : Dicke / 100 / Lambda; }

// Takes the same branch as Widerstand: with a Lambda the thickness decides, and without one R
// decides.
bool Schicht::GibtWiderstand() const { return Lambda == 0 ? R != 0 : Dicke != 0; }

// Positions 1 to 6 must stay in step with the order in which AlsKollektion appends.
Schicht Schicht::AusKollektion(const Kollektion& zeile) {
    Schicht s;
    s.Bez = zeile.Text(1);
    s.Dicke = zeile.Zahl(2);
    s.Rohdichte = zeile.Zahl(3);
    s.Lambda = zeile.Zahl(4);
    s.R = zeile.Zahl(5);
    s.Ueberwachung = zeile.Text(6);
    return s;
}

// Appends in the fixed order that AusKollektion reads by position, so reordering these calls
// changes how stored items are read.
KollektionZeiger Schicht::AlsKollektion() const {
    auto k = Kollektion::Neu();
    k->Reservieren(6);
    k->Hinzufügen(Bez);
    k->Hinzufügen(Dicke);
    k->Hinzufügen(Rohdichte);
    k->Hinzufügen(Lambda);
    k->Hinzufügen(R);
    k->Hinzufügen(Ueberwachung);
    return k;
}

// --- Bauteil ---

std::optional<Bauteil> Bauteil::Lesen(const Projekt& projekt, int nummer) {
    return ::Lesen<Bauteil>(projekt, Elementart::Bauteil, nummer);
}

// Members 1 to 6 are read by position; the layers and CodeGr are read by key.
Bauteil Bauteil::AusKollektion(const Kollektion& element) {
    Bauteil b;
    b.Bez = element.Text(1);
    b.Kom = element.Text(2);
    b.U = element.Zahl(3);
    b.U2 = element.Zahl(4);
    b.Rsi = element.Zahl(5);
    b.Rse = element.Zahl(6);
    // A component stored without used layers has no "Z" member, so Schichten stays empty.
    if (KollektionZeiger z = element.Koll("Z")) {
        b.Schichten.reserve(static_cast<std::size_t>(z->Anzahl()));
        for (std::int32_t i = 1; i <= z->Anzahl(); ++i) {
            KollektionZeiger zeile = z->Koll(i);
            // A missing row is kept as an empty layer so that later rows keep their positions. For
            // example, if rows 1 and 3 are present, three layers result and the middle one is
            // blank.
            b.Schichten.push_back(zeile ? Schicht::AusKollektion(*zeile) : Schicht{});
        }
    }
    b.CodeGr = element.Text("CodeGr");
    return b;
}

KollektionZeiger Bauteil::AlsKollektion() const {
    auto k = Kollektion::Neu();
    k->Reservieren(8);
    k->Hinzufügen(Bez);
    k->Hinzufügen(Kom);
    k->Hinzufügen(U);
    k->Hinzufügen(U2);
    k->Hinzufügen(Rsi);
    k->Hinzufügen(Rse);
    // The layer block is written only if at least one layer is used. Otherwise "Z" is left out,
    // and AusKollektion reads that back as no layers.
    bool benutzt = false;
    for (const Schicht& s : Schichten) benutzt = benutzt || s.Benutzt();
    if (benutzt) {
        auto z = Kollektion::Neu();
        z->Reservieren(static_cast<std::int32_t>(Schichten.size()));
        // Every row is written, including unused rows between used ones, so layer positions
        // survive a save and reload.
        for (const Schicht& s : Schichten) z->Hinzufügen(s.AlsKollektion());
        k->Hinzufügen(KollektionZeiger(z), "Z");
    }
    // CodeGr is always written under its key, even when it is empty.
    k->Hinzufügen(CodeGr, "CodeGr");
    return k;
}

// Any used layer makes the component non-empty, whatever its other fields hold.
bool Bauteil::Leer() const {
    for (const Schicht& s : Schichten)
        if (s.Benutzt()) return false;
    return Blank(Bez) && Blank(Kom) && U == 0 && Rsi == 0 && Rse == 0;
}

// Example: Rsi 0.13, a layer of 3.0 and Rse 0.04 give Rtot 3.17 and U ≈ 0.315, which is returned
// unrounded. With a layer of 0.3 instead, Rtot is 0.47 and U ≈ 2.13, which is rounded to one
// decimal.
double Bauteil::UWert(double Rsi, double Rse, const std::vector<Schicht>& schichten) {
    double Rtot = Rsi;
    for (const Schicht& s : schichten) Rtot += s.Widerstand();
    Rtot += Rse;
    // A total resistance of 0 gives a U of 0 rather than a division by zero.
    const double U = Rtot == 0 ? 0 : 1 / Rtot;
    return U >= 1.0 ? basZIRVO3801::Runden(U, 1) : U;
}

std::string Bauteil::Werteprüfung(double Rsi, double Rse, const std::vector<Schicht>& schichten) {
    using Eingabebereich::Größe;
    const auto ausserhalb = [](Größe g, double wert) {
        return Eingabebereich::Innerhalb(g, wert) ? std::string() : Eingabebereich::Meldung(g, wert);
    };
    // Rsi is checked before Rse, and only the first failing value is reported.
    for (const auto& [g, wert] : {std::pair{Größe::Rsi, Rsi}, std::pair{Größe::Rse, Rse}})
        if (std::string m = ausserhalb(g, wert); !m.empty()) return m;
    for (std::size_t i = 0; i < schichten.size(); ++i) {
        const Schicht& s = schichten[i];
        // Within each layer the order is thickness, density, Lambda, then R. The message carries
        // the 1-based layer number, so the third layer reads "Schicht 3: …".
        for (const auto& [g, wert] : {std::pair{Größe::Schichtdicke, s.Dicke}, std::pair{Größe::Rohdichte, s.Rohdichte},
                                      std::pair{Größe::Lambda, s.Lambda},
                                      std::pair{Größe::Wärmedurchlasswiderstand, s.R}})
            if (std::string m = ausserhalb(g, wert); !m.empty())
                return DSFormat("Schicht @", std::to_string(i + 1)) + ": " + m;
    }
    return {};
}

std::optional<double> Bauteil::UAusSchichten(double Rsi, double Rse, const std::vector<Schicht>& schichten) {
    // The cheap resistance test runs before the range check, which builds message strings.
    if (std::none_of(schichten.begin(), schichten.end(), [](const Schicht& s) { return s.GibtWiderstand(); }))
        return std::nullopt;
    if (!Werteprüfung(Rsi, Rse, schichten).empty()) return std::nullopt;
    return UWert(Rsi, Rse, schichten);
}

// Works on a copy, so the stored values keep their full precision. U2, CodeGr and the texts are
// left unchanged.
Bauteil Bauteil::Gezeigt() const {
    using basZIRVO3801::Runden;
    Bauteil b = *this;
    b.U = Runden(U, NKStU);
    b.Rsi = Runden(Rsi, NKStRs);
    b.Rse = Runden(Rse, NKStRs);
    for (Schicht& s : b.Schichten) {
        s.Dicke = Runden(s.Dicke, NKStDicke);
        s.Rohdichte = Runden(s.Rohdichte, NKStRohdichte);
        s.Lambda = Runden(s.Lambda, NKStLambda);
        s.R = Runden(s.R, NKStR);
    }
    return b;
}

std::string Bauteil::Werteprüfung() const {
    // Checks the rounded copy, so a value whose field shows it in range is judged in range.
    const Bauteil g = Gezeigt();
    return Werteprüfung(g.Rsi, g.Rse, g.Schichten);
}

std::optional<double> Bauteil::UAusSchichten() const {
    const Bauteil g = Gezeigt();
    return UAusSchichten(g.Rsi, g.Rse, g.Schichten);
}

std::string Bauteil::Fehler() const {
    // U is checked before the surface resistances and layers, so an out-of-range U hides any later
    // error.
    const Bauteil g = Gezeigt();
    if (!Eingabebereich::Innerhalb(Eingabebereich::Größe::UWert, g.U))
        return Eingabebereich::Meldung(Eingabebereich::Größe::UWert, g.U);
    return Werteprüfung(g.Rsi, g.Rse, g.Schichten);
}

bool Bauteil::UWeichtAb() const {
    const std::optional<double> u = UAusSchichten();
    // With no U from the layers, the result is false. Both sides are rounded to two decimals, so
    // 0.281 and 0.279 both become 0.28 and count as equal.
    return u && basZIRVO3801::Runden(U, NKStU) != basZIRVO3801::Runden(*u, NKStU);
}

void Bauteil::Speichern(Projekt& projekt, int nummer) const {
    // An out-of-range number is ignored without any message.
    if (nummer < Elemente::MinNummer || nummer > Elemente::MaxNummer) return;
    // An empty component deletes its key instead of storing an all-zero collection.
    if (Leer()) Elemente::Entfernen(projekt, Elementart::Bauteil, nummer);
    else projekt.PSetColl(AlsKollektion(), Elemente::Schlüssel(Elementart::Bauteil, nummer));
}

// --- Fenster ---

std::optional<Fenster> Fenster::Lesen(const Projekt& projekt, int nummer) {
    return ::Lesen<Fenster>(projekt, Elementart::Fenster, nummer);
}

// Positions 1 to 10 must match the order in which AlsKollektion appends.
Fenster Fenster::AusKollektion(const Kollektion& element) {
    Fenster f;
    f.Bez = element.Text(1);
    f.Kom = element.Text(2);
    f.U = element.Zahl(3);
    f.U2 = element.Zahl(4);
    f.g = element.Zahl(5);
    f.FF = element.Zahl(6);
    f.Rahmenmaterial = element.Text(7);
    f.Uf = element.Zahl(8);
    f.Verglasung = element.Text(9);
    f.Ug = element.Zahl(10);
    f.CodeGr = element.Text("CodeGr");
    return f;
}

KollektionZeiger Fenster::AlsKollektion() const {
    auto k = Kollektion::Neu();
    k->Reservieren(11);
    k->Hinzufügen(Bez);
    k->Hinzufügen(Kom);
    k->Hinzufügen(U);
    k->Hinzufügen(U2);
    k->Hinzufügen(g);
    k->Hinzufügen(FF);
    k->Hinzufügen(Rahmenmaterial);
    k->Hinzufügen(Uf);
    k->Hinzufügen(Verglasung);
    k->Hinzufügen(Ug);
    k->Hinzufügen(CodeGr, "CodeGr");
    return k;
}

// Unlike Bauteil, a window is written even when every field is empty.
void Fenster::Speichern(Projekt& projekt, int nummer) const {
    if (nummer < Elemente::MinNummer || nummer > Elemente::MaxNummer) return;
    projekt.PSetColl(AlsKollektion(), Elemente::Schlüssel(Elementart::Fenster, nummer));
}

// --- Wärmebrücke ---

std::optional<Wärmebrücke> Wärmebrücke::Lesen(const Projekt& projekt, int nummer) {
    return ::Lesen<Wärmebrücke>(projekt, Elementart::Wärmebrücke, nummer);
}

// Position 4 is not read; Beschreibung sits at position 5.
Wärmebrücke Wärmebrücke::AusKollektion(const Kollektion& element) {
    Wärmebrücke w;
    w.Bez = element.Text(1);
    w.Kom = element.Text(2);
    w.Psi = element.Zahl(3);
    w.Beschreibung = element.Text(5);
    w.CodeGr = element.Text("CodeGr");
    return w;
}

KollektionZeiger Wärmebrücke::AlsKollektion() const {
    auto k = Kollektion::Neu();
    k->Reservieren(6);
    k->Hinzufügen(Bez);
    k->Hinzufügen(Kom);
    k->Hinzufügen(Psi);
    // Filler at position 4 keeps Beschreibung at position 5, where AusKollektion looks for it.
    k->Hinzufügen(0.0);
    k->Hinzufügen(Beschreibung);
    k->Hinzufügen(CodeGr, "CodeGr");
    return k;
}

void Wärmebrücke::Speichern(Projekt& projekt, int nummer) const {
    // As with windows, the item is written even when it is empty.
    if (nummer < Elemente::MinNummer || nummer > Elemente::MaxNummer) return;
    projekt.PSetColl(AlsKollektion(), Elemente::Schlüssel(Elementart::Wärmebrücke, nummer));
}
