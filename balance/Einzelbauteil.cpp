/*
 * Builds the single-component table once from the text rows below and answers lookups on it. The
 * constructor splits each row at "|" into a code and its numbers; U rows take indices 0 to 21 and
 * thermal bridges 100 onwards. A code's suffix picks the column: none for new building, "u" for
 * conversion, "*" for the limit without thermal-bridge proof. BauteilAnforderung and
 * WärmebrückeAnforderung combine Index, GrTyp, Grenzwert and Zielwert into one requirement,
 * turning a table 0 into a reason text. The static ...Fehler methods check entered values against
 * the ranges of Eingabebereich.
 */
#include "balance/Einzelbauteil.h"

#include "balance/Eingabebereich.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVO_Format.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Code | new-building limit | new-building target | conversion limit |
// conversion target | limit without thermal-bridge proof (W/m²K).
constexpr std::string_view UZeilen[] = {
    "A1 |.17|.10 |.25|.10 |.17",
    "B1 |.17|.10 |.25|.10 |.17",
    "C1 |.17|.10 |.25|.10 |.17",
    "D1 |1.0|.80 |1.0|.80 |1.0",
    "E1 |1.2|.80 |1.2|.80 |1.2",
    "F1 |1.7|.80 |1.7|.80 |1.7",
    "B5 |.50|.50 |.50|.50 |.50",
    "A2 |.25|.10 |.28|.10 |.25",
    "B2 |.25|.10 |.28|.10 |.25",
    "C2 |.25|.10 |.28|.10 |.25",
    "D2 |1.3|.80 |1.3|.80 |1.3",
    "E2 |1.5|.80 |1.5|.80 |1.5",
    "F2 |2.0|.80 |2.0|.80 |2.0",
    "B6 |.50|.50 |.50|.50 |.50",
    "A3 |.17|.10 |.25|.10 |.17",
    "B3 |.17|.10 |.25|.10 |.17",
    "C3 |.17|.10 |.25|.10 |.17",
    "D3 |1.0|.80 |1.0|.80 |1.0",
    "A4 |.25|.10 |.28|.10 |.25",
    "B4 |.25|.10 |.28|.10 |.25",
    "C4 |.25|.10 |.28|.10 |.25",
    "D4 |1.3|.80 |1.3|.80 |1.3",
};

// Code | limit | target | description (W/mK for L, W/K for P).
constexpr std::string_view WBZeilen[] = {
    "L1|.3|.3|Auskragung (Balkon, Vordach usw.)",
    "L2|.2|.2|Unterbrechung der Wärmedämmschicht (Wand, Decke)",
    "L3|.2|.2|Unterbrechung der Wärmedämmschicht (Gebäudekanten)",
    "L5|.15|.15|Fensteranschlag",
    "P1|.3|.3|Punktuelle Durchdringung der Wärmedämmung",
};

// Splits at every "|", keeping empty and untrimmed pieces, so a row with n bars gives n+1 parts.
// For example, "A1 |.17" gives "A1 " and ".17", so positions map straight to the columns named
// above each table.
std::vector<std::string_view> teilen(std::string_view text) {
    std::vector<std::string_view> teile;
    std::size_t start = 0;
    while (true) {
        auto pos = text.find('|', start);
        teile.push_back(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return teile;
}


// A missing column reads as 0, which the requirement code treats as no value.
double zahl(const std::vector<std::string_view>& teile, std::size_t i) {
    return i < teile.size() ? ZahlLesenDbl(teile[i]) : 0.0;
}

} // namespace

namespace Global {
::Einzelbauteil Einzelbauteil;
} // namespace Global

Einzelbauteil::Einzelbauteil() {
    // Ties the fixed arrays to the text tables: a row added or removed without changing AnzahlU or
    // AnzahlWB stops the build.
    static_assert(std::size(UZeilen) == AnzahlU && std::size(WBZeilen) == AnzahlWB);
    for (int i = 0; i < AnzahlU; ++i) {
        auto t = teilen(UZeilen[i]);
        // The code column carries padding blanks, so it is trimmed here, because Index compares
        // codes exactly.
        u_[i].Code = basZIRVO_Format::TextTrimmen(t[0]);
        u_[i].NeubauGrenzwert = zahl(t, 1);
        u_[i].NeubauZielwert = zahl(t, 2);
        u_[i].UmbauGrenzwert = zahl(t, 3);
        u_[i].UmbauZielwert = zahl(t, 4);
        u_[i].GrenzwertOhneWBNachweis = zahl(t, 5);
    }
    for (int i = 0; i < AnzahlWB; ++i) {
        auto t = teilen(WBZeilen[i]);
        wb_[i].Code = basZIRVO_Format::TextTrimmen(t[0]);
        wb_[i].Grenzwert = zahl(t, 1);
        wb_[i].Zielwert = zahl(t, 2);
        wb_[i].Beschreibung = t.size() > 3 ? std::string(t[3]) : std::string();
    }
}

std::int32_t Einzelbauteil::Index(const std::string& Code) const {
    if (Code.empty()) return -1;
    std::string c = Code;
    // The "*" is removed before the "u". Example: "B2u" becomes "B2", found at index 8.
    if (!c.empty() && c.back() == '*') c.pop_back();
    if (!c.empty() && c.back() == 'u') c.pop_back();
    for (int i = 0; i < AnzahlU; ++i)
        if (u_[i].Code == c) return i;
    // Bridge rows are offset by IndexWB, so U rows and bridges never share an index.
    for (int i = 0; i < AnzahlWB; ++i)
        if (wb_[i].Code == c) return IndexWB + i;
    return -1;
}

std::int32_t Einzelbauteil::GrTyp(const std::string& Code) const {
    if (Code.empty()) return 0;
    if (Code.back() == '*') return 2;
    if (Code.back() == 'u') return 1;
    return 0;
}

// GrTyp values other than 1 and 2 add no suffix, and bridges ignore it. Example: Code(8, 1) gives
// "B2u", which Index and GrTyp read back as 8 and 1.
std::string Einzelbauteil::Code(std::int32_t Index, std::int32_t GrTyp) const {
    if (Index >= 0 && Index < AnzahlU) {
        std::string c = u_[Index].Code;
        if (GrTyp == 1) c += 'u';
        else if (GrTyp == 2) c += '*';
        return c;
    }
    if (Index >= IndexWB && Index < IndexWB + AnzahlWB) return wb_[Index - IndexWB].Code;
    return {};
}

std::string Einzelbauteil::Text(std::int32_t Index) const {
    if (Index >= 0 && Index < AnzahlU) {
        // The loop removes trailing blanks, which are left, for example, when BauteilTyp returns
        // nothing.
        std::string t = BauteilTyp(u_[Index].Code) + " " + BauteilGegen(u_[Index].Code);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
    if (Index >= IndexWB && Index < IndexWB + AnzahlWB) return DS(wb_[Index - IndexWB].Beschreibung);
    return {};
}

// Example: Grenzwert(8, 1), the conversion limit of B2, is 0.28. A GrTyp outside 0..2 gives 0, the
// same as a row without a value.
double Einzelbauteil::Grenzwert(std::int32_t Index, std::int32_t GrTyp) const {
    if (Index >= 0 && Index < AnzahlU) {
        const UZeile& z = u_[Index];
        switch (GrTyp) {
        case 0: return z.NeubauGrenzwert;
        case 1: return z.UmbauGrenzwert;
        case 2: return z.GrenzwertOhneWBNachweis;
        default: return 0.0;
        }
    }
    if (Index >= IndexWB && Index < IndexWB + AnzahlWB) return wb_[Index - IndexWB].Grenzwert;
    return 0.0;
}

// There is no target column for "*", so GrTyp 2 gives 0 here, which Wert reports as no target
// value.
double Einzelbauteil::Zielwert(std::int32_t Index, std::int32_t GrTyp) const {
    if (Index >= 0 && Index < AnzahlU) {
        const UZeile& z = u_[Index];
        switch (GrTyp) {
        case 0: return z.NeubauZielwert;
        case 1: return z.UmbauZielwert;
        default: return 0.0;
        }
    }
    if (Index >= IndexWB && Index < IndexWB + AnzahlWB) return wb_[Index - IndexWB].Zielwert;
    return 0.0;
}

std::string Einzelbauteil::BauteilTyp(const std::string& Code) const {
    if (Code.empty()) return {};
    // Roller-shutter boxes are matched on both characters before the switch, which would otherwise
    // file B5 and B6 under walls.
    if (Code.compare(0, 2, "B5") == 0 || Code.compare(0, 2, "B6") == 0) return DS("Storenkasten");
    switch (Code[0]) {
    case 'A': return DS("Dach");
    case 'B': return DS("Wand");
    case 'C': return DS("Boden");
    case 'D': return DS("Fenster, Fenstertüre");
    case 'E': return DS("Türe");
    case 'F': return DS("Tor (gemäss SIA 343)");
    case 'L': return DS("Längenbezogene Wärmebrücke");
    case 'P': return DS("Punktbezogene Wärmebrücke");
    default: return {};
    }
}

std::string Einzelbauteil::BauteilGegen(const std::string& Code) const {
    std::string t;
    // A one-character code has no second character and ends with the fallback "?".
    char zweites = Code.size() > 1 ? Code[1] : '\0';
    switch (zweites) {
    case '1':
    case '3':
    case '5': t = DS("gegen Aussenluft"); break;
    case '2':
    case '4':
    case '6':
        // Only codes beginning with A, B or C get the earth in their text.
        if (Code[0] == 'A' || Code[0] == 'B' || Code[0] == 'C')
            t = DS("gegen unbeheizte Räume oder Erdreich");
        else
            t = DS("gegen unbeheizte Räume");
        break;
    default: break;
    }
    if (zweites == '3' || zweites == '4') t += " (" + DS("mit Flächenheizung") + ")";
    if (t.empty()) t = "?";
    return t;
}

bool Einzelbauteil::BauteilCodeIstFenster(const std::string& Code) const {
    if (Code.empty()) return false;
    char c = Code[0];
    // Unlike Index, this test also accepts lower-case letters.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return c == 'D' || c == 'E' || c == 'F';
}

bool Einzelbauteil::HatAnforderung(std::string_view Code) { return !basZIRVO_Format::TextRechtsTrimmen(Code).empty(); }

namespace {

Einzelbauteil::Anforderung Ohne(std::string fehler) { return {0, 0, std::move(fehler)}; }

// A requirement of 0 is none: why the code has no value of that kind.
Einzelbauteil::Anforderung Wert(double wert, double boden, bool ziel, const std::string& code, bool stern) {
    // Any value not above 0 counts as none.
    if (wert > 0) return {wert, boden, {}};
    std::string text = DSFormat(ziel ? "Für den Code @ hat die Tabelle keinen Zielwert."
                                     : "Für den Code @ hat die Tabelle keinen Grenzwert.",
                                code);
    // The hint is added only when a target value is asked for a "*" code, whose row has no target
    // column.
    if (ziel && stern) text += " " + DS("Ein Code mit * hat nur einen Grenzwert (ohne Wärmebrückennachweis).");
    return Ohne(std::move(text));
}

} // namespace

Einzelbauteil::Anforderung Einzelbauteil::BauteilAnforderung(const std::string& Code, bool Zielwerte,
                                                             bool OhneWärmebrücken) const {
    const std::int32_t i = Index(Code);
    if (i < 0) return Ohne(DS("Ungültiger Code"));
    // Bridge codes are valid table entries but wrong for this page, so they get their own message
    // instead of the generic one.
    if (i >= IndexWB)
        return Ohne(DSFormat("Ungültiger Code: @ ist der Code einer Wärmebrücke; Wärmebrücken stehen auf der Seite "
                             "«Wärmebrücken».",
                             Code));
    const std::int32_t t = GrTyp(Code);
    const double ziel = Zielwert(i, t);
    // The raised limit replaces only the new-building limit; a "u" or "*" code keeps its own
    // column.
    const bool erhöht = OhneWärmebrücken && t == 0;
    // Example: "A1" with OhneWärmebrücken, asking for limits, gives the raised limit 0.17 with
    // floor 0.10, its target. The floor is the target even for a plain limit.
    if (!Zielwerte) return Wert(erhöht ? Grenzwert(i, 2) : Grenzwert(i, t), ziel, false, Code, false);
    Anforderung a = Wert(ziel, ziel, true, Code, t == 2);
    // Where the raised limit is the stricter, it is the requirement, and the
    // floor of the temperature correction comes down with it: a warmer room
    // never gets more than its requirement.
    if (a.Fehler.empty() && erhöht && Grenzwert(i, 2) > 0 && Grenzwert(i, 2) < a.Wert)
        a.Wert = a.Boden = Grenzwert(i, 2);
    return a;
}

Einzelbauteil::Anforderung Einzelbauteil::WärmebrückeAnforderung(const std::string& Code, bool Zielwerte) const {
    const std::int32_t i = Index(Code);
    if (i < 0) return Ohne(DS("Ungültiger Code"));
    if (i < IndexWB)
        return Ohne(DSFormat("Ungültiger Code: @ ist der Code eines Bauteils oder Fensters; sie stehen auf der Seite "
                             "«Bauteile und Fenster».",
                             Code));
    // A bridge has one column per kind, read with GrTyp 0, and its floor is 0, so the temperature
    // correction gets no floor.
    return Wert(Zielwerte ? Zielwert(i, 0) : Grenzwert(i, 0), 0, Zielwerte, Code, false);
}

std::string Einzelbauteil::RaumtemperaturFehler(double Ti) {
    using Eingabebereich::Größe;
    if (Ti == 0) return DS("Ungültige Raumtemperatur");
    if (Eingabebereich::Innerhalb(Größe::Raumtemperatur, Ti)) return {};
    return DS("Ungültige Raumtemperatur") + ": " + Eingabebereich::Meldung(Größe::Raumtemperatur, Ti);
}

std::string Einzelbauteil::UWertFehler(double U) {
    using Eingabebereich::Größe;
    // A U-value of 0 lies inside the range 0..10, so it must be caught first as none given.
    if (U == 0) return DS("Ungültiger U-Wert");
    if (Eingabebereich::Innerhalb(Größe::UWert, U)) return {};
    return DS("Ungültiger U-Wert") + ": " + Eingabebereich::Meldung(Größe::UWert, U);
}

std::string Einzelbauteil::GWertFehler(double g) {
    using Eingabebereich::Größe;
    // Unlike U, a g of 0 is in range and accepted.
    return Eingabebereich::Innerhalb(Größe::GWert, g) ? std::string() : Eingabebereich::Meldung(Größe::GWert, g);
}

std::string Einzelbauteil::WärmebrückenwertFehler(std::string_view Code, double Wert) {
    using Eingabebereich::Größe;
    // Accepts the upper- or lower-case letter; c + ('a' - 'A') is its lower-case form in ASCII.
    const auto beginntMit = [Code](char c) { return !Code.empty() && (Code[0] == c || Code[0] == c + ('a' - 'A')); };
    std::string fehler;
    const auto prüfen = [&](Größe q) {
        if (Eingabebereich::Innerhalb(q, Wert)) return;
        // Messages of both quantities are joined by one blank. Example: 20 for an unknown code
        // exceeds both Psi's and Chi's maximum of 10 and yields both messages, while 5 yields
        // none.
        fehler += (fehler.empty() ? "" : " ") + Eingabebereich::Meldung(q, Wert);
    };
    // A code of neither kind, or none, leaves both open.
    if (!beginntMit('P')) prüfen(Größe::Psi);
    if (!beginntMit('L')) prüfen(Größe::Chi);
    return fehler;
}
