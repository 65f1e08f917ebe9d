/*
 * Builds HTML help content from the program's own tables: the standard-use values of the twelve
 * building categories, the calculation values (heating-demand and heat-load limits,
 * single-component U-values and thermal bridges), a worked example of the component codes, and the
 * input ranges of the editor fields. Every value is read from Global::Gebäudekategorie,
 * Global::Einzelbauteil and Eingabebereich when a function is called. Themen wraps the narrow
 * layouts in whole pages with a style header and a footer of links. Seitentabellen returns only
 * table fragments in the bordered page layout, under the same keys "Gk" and "Rw" plus the example
 * and the range tables.
 */
#include "mainwindow/Hilfethemen.h"

#include "balance/Eingabebereich.h"
#include "balance/Einzelbauteil.h"
#include "balance/Gebaeudekategorie.h"
#include "balance/Monatsbilanz.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO3801.h"

#include <cstdint>
#include <initializer_list>

namespace Hilfethemen {
namespace {

// A value as the table holds it: "." as decimal point, every digit it has.
std::string Zahl(double x) { return basVB6NumCvt::ZahlText(x); }

// The text goes in unescaped, so callers may pass markup such as &nbsp; or <br>. rechts
// right-aligns numbers, and tag "th" makes a header cell; for example Zelle("5", true) gives <td
// align="right">5</td>.
std::string Zelle(const std::string& t, bool rechts = false, const char* tag = "td") {
    return std::string("<") + tag + (rechts ? " align=\"right\"" : "") + ">" + t + "</" + tag + ">";
}

// The standard use values of one category, in the order of the zone dialog.
struct Nutzungswert {
    const char* Text;
    const char* Einheit;
    // A const member of Gebäudekategorie that takes the category number, so one loop can read
    // every value of a category through (Kategorien().*Wert)(k).
    double (Gebäudekategorie::*Wert)(std::int16_t) const;
};
// This order sets both the columns of the page table and the rows of each category's list in
// Standardnutzungen.
constexpr Nutzungswert Nutzungswerte[] = {
    {"Raumtemperatur", "°C", &Gebäudekategorie::Innentemperatur},
    {"Personenfläche", "m²/P", &Gebäudekategorie::Personenfläche},
    {"Wärmeabgabe pro Person", "W/P", &Gebäudekategorie::Wärmeabgabe},
    {"Präsenzzeit pro Tag", "h/d", &Gebäudekategorie::Präsenzzeit},
    {"Elektrizitätsverbrauch pro Jahr", "kWh/m²", &Gebäudekategorie::Elektroverbrauch},
    {"Reduktionsfaktor Elektrizität", "-", &Gebäudekategorie::ElektroReduktion},
    {"Aussenluft-Volumenstrom pro EBF", "m³/hm²", &Gebäudekategorie::AussenluftVolumenstrom},
    {"Wärmebedarf für Warmwasser", "kWh/m²", &Gebäudekategorie::Warmwasser},
};

const Gebäudekategorie& Kategorien() { return Global::Gebäudekategorie; }

// Code and name are kept apart by two non-breaking spaces, so the pair never wraps inside a table
// cell.
std::string Kategoriename(std::int16_t k) {
    return Kategorien().Code(k) + "&nbsp;&nbsp;" + Kategorien().Bezeichnung(k);
}

// The indexes of the single-component table: components, then bridges.
std::vector<std::int32_t> Einzelbauteile(bool brücken) {
    std::vector<std::int32_t> i;
    // Components take indexes 0 to 99 and bridges 100 to 199. An index counts only when its code
    // in column 0 is not empty, so unused indexes leave no empty rows.
    for (std::int32_t k = brücken ? 100 : 0; k < (brücken ? 200 : 100); ++k)
        if (!Global::Einzelbauteil.Code(k, 0).empty()) i.push_back(k);
    return i;
}

} // namespace

// With seite, one bordered table is built with a row for each category and a column for each
// value, units in the headers. Without it, each category gets a bold heading over a small
// borderless table of text, value and unit.
std::string Standardnutzungen(bool seite) {
    std::string h;
    if (seite) {
        h += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>" + Zelle("Kategorie", false, "th");
        for (const auto& w : Nutzungswerte)
            h += Zelle(std::string(w.Text) + "<br>[" + w.Einheit + "]", true, "th");
        h += "</tr>";
        // Categories are numbered 1 to 12 here and in the list below.
        for (std::int16_t k = 1; k <= 12; ++k) {
            h += "<tr>" + Zelle(Kategoriename(k));
            for (const auto& w : Nutzungswerte) h += Zelle(Zahl((Kategorien().*w.Wert)(k)), true);
            h += "</tr>";
        }
        return h + "</table>";
    }
    for (std::int16_t k = 1; k <= 12; ++k) {
        h += "<p><b>" + Kategoriename(k) + "</b></p><table cellspacing=\"0\" cellpadding=\"1\">";
        for (const auto& w : Nutzungswerte)
            h += "<tr>" + Zelle(w.Text) + Zelle(Zahl((Kategorien().*w.Wert)(k)), true) +
                 Zelle(std::string("&nbsp;") + w.Einheit) + "</tr>";
        h += "</table>";
    }
    return h;
}

std::string Rechenwerte(bool seite) {
    // Only the table frame differs between the two layouts; the text paragraphs are the same in
    // both.
    const std::string rahmen = seite ? " border=\"1\" cellspacing=\"0\" cellpadding=\"3\"" : " cellspacing=\"0\" cellpadding=\"1\"";
    std::string h;
    h += "<p><b>Grenzwert des Heizwärmebedarfs</b></p>"
         "<p>Q<sub>H,li</sub> = (Q<sub>H,li0</sub> + &Delta;Q<sub>H,li</sub> &middot; A<sub>th</sub>/A<sub>E</sub>) "
         "&middot; (1 + (9.4 &minus; &theta;<sub>e,a</sub>) &middot; 0.06) in kWh/m², mit der "
         "Jahresmitteltemperatur &theta;<sub>e,a</sub> der Klimastation. Der Zielwert ist 0.6 &middot; "
         "Q<sub>H,li</sub>; bei Umbauten gilt 1.5 &middot; Q<sub>H,li</sub>.</p>"
         "<p><b>Grenzwert der Heizlast</b></p>"
         "<p>Für Klimastationen mit einer Auslegungstemperatur &theta;<sub>e,min</sub> unter &minus;8 °C wird "
         "der Tabellenwert mit (&theta;<sub>i</sub> &minus; &theta;<sub>e,min</sub>) / (&theta;<sub>i</sub> + 8) "
         "umgerechnet. Kategorien ohne Wert haben keine Anforderung an die Heizlast.</p>";
    h += "<table" + rahmen + "><tr>" + Zelle("Kategorie", false, "th") +
         Zelle("Q<sub>H,li0</sub><br>[kWh/m²]", true, "th") + Zelle("&Delta;Q<sub>H,li</sub><br>[kWh/m²]", true, "th") +
         Zelle("P<sub>H,li</sub><br>[W/m²]", true, "th") + "</tr>";
    for (std::int16_t k = 1; k <= 12; ++k) {
        // A value of 0 or less means the category has no heat-load requirement, and the cell shows
        // a dash instead of a number.
        const double ph = basZIRVO3801::HeizlastGrenzwertTabelle(k);
        h += "<tr>" + Zelle(Kategoriename(k)) + Zelle(Zahl(Kategorien().Hg0(k)), true) +
             Zelle(Zahl(Kategorien().DeltaHg(k)), true) + Zelle(ph > 0 ? Zahl(ph) : "&ndash;", true) + "</tr>";
    }
    h += "</table>";

    const Einzelbauteil& eb = Global::Einzelbauteil;
    h += "<p><b>Einzelbauteile: U-Werte</b> [W/m²K]</p><p>Grenzwert und Zielwert für Neubauten (Code wie A1), "
         "dahinter für Umbauten (Code mit u: A1u); die letzte Spalte gilt ohne Nachweis der Wärmebrücken (Code mit "
         "*: A1*). Im Einzelbauteilnachweis wählt der Code der Zeile die Spalte, nicht die Art des Bauvorhabens.</p>";
    h += "<table" + rahmen + "><tr>" + Zelle("Code", false, "th") + Zelle("Bauteil", false, "th") +
         Zelle("Neubau<br>Grenzwert", true, "th") + Zelle("Neubau<br>Zielwert", true, "th") +
         Zelle("Umbau<br>Grenzwert", true, "th") + Zelle("Umbau<br>Zielwert", true, "th") +
         Zelle("ohne WB-<br>Nachweis", true, "th") + "</tr>";
    // Column 0 holds new-building values, column 1 conversion values (code with u), and Grenzwert
    // column 2 the limit without thermal-bridge proof (code with *). Only that last case has no
    // target value.
    for (std::int32_t i : Einzelbauteile(false)) {
        h += "<tr>" + Zelle(eb.Code(i, 0)) + Zelle(eb.Text(i)) + Zelle(Zahl(eb.Grenzwert(i, 0)), true) +
             Zelle(Zahl(eb.Zielwert(i, 0)), true) + Zelle(Zahl(eb.Grenzwert(i, 1)), true) +
             Zelle(Zahl(eb.Zielwert(i, 1)), true) + Zelle(Zahl(eb.Grenzwert(i, 2)), true) + "</tr>";
    }
    h += "</table>";
    h += "<p><b>Einzelbauteile: Wärmebrücken</b> [W/mK, punktbezogen W/K]</p>";
    h += "<table" + rahmen + "><tr>" + Zelle("Code", false, "th") + Zelle("Wärmebrücke", false, "th") +
         Zelle("Grenzwert", true, "th") + Zelle("Zielwert", true, "th") + "</tr>";
    // Bridges show only the new-building limit and target (column 0).
    for (std::int32_t i : Einzelbauteile(true)) {
        h += "<tr>" + Zelle(eb.Code(i, 0)) + Zelle(eb.Text(i)) + Zelle(Zahl(eb.Grenzwert(i, 0)), true) +
             Zelle(Zahl(eb.Zielwert(i, 0)), true) + "</tr>";
    }
    return h + "</table>";
}

// Returns exactly two topics, "Gk" and "Rw". Each link is written as ¬text¬topic¬ inside a span of
// class v, so the link text and its target topic travel together in the markup.
std::vector<std::pair<std::string, std::string>> Themen() {
    // Links look as in the written topics.
    const std::string kopf =
        "<html><head><style>.v { color: #1f3f9f; text-decoration: underline; }</style></head><body>";
    const auto verweis = [](const char* text, const char* thema) {
        return std::string("<span class=\"v\">¬") + text + "¬" + thema + "¬</span>";
    };
    const std::string fuss = "<p>Zurück zur " + verweis("Übersicht", "ZIRVO3801") + ", zu den " +
                             verweis("Tabellen", "Tabellen") + ".</p></body></html>";
    return {
        {"Gk", kopf + "<h3>Gebäudekategorien und Standardnutzungen</h3>"
                      "<p>Jede Zone gehört zu einer der zwölf Gebäudekategorien. Der Nachweis verlangt die "
                      "Standardnutzung ihrer Kategorie: weicht eine Zone ab, lehnt Datei &gt; Drucken bei der "
                      "Aufgabenstellung Nachweis den Systemnachweis ab. Geänderte Werte sind für die Optimierung "
                      "da (siehe " + verweis("Rechenwerte", "Rw") + ").</p>" +
                      Standardnutzungen(false) + fuss},
        {"Rw", kopf + "<h3>Rechenwerte</h3>" + Rechenwerte(false) +
                      "<p>Die Standardnutzungen stehen unter " + verweis("Gebäudekategorien", "Gk") + ".</p>" + fuss},
    };
}

std::string Codebeispiel() {
    const Einzelbauteil& eb = Global::Einzelbauteil;
    const std::int32_t i = eb.Index("B1");
    // A U-value between the limits for new buildings and for conversions.
    const double U = basZIRVO3801::Runden((eb.Grenzwert(i, 0) + eb.Grenzwert(i, 1)) / 2, 2);
    const char* gilt[] = {"Neubau", "Umbau", "ohne Nachweis der Wärmebrücken"};
    std::string h = "<p>Beispiel: eine Wand gegen Aussenluft mit U = " + Zahl(U) +
                    " W/m²K, Raumtemperatur 20 °C, Anforderung Grenzwerte:</p><table border=\"1\" cellspacing=\"0\" "
                    "cellpadding=\"3\"><tr>" +
                    Zelle("Code", false, "th") + Zelle("Grenzwert für", false, "th") +
                    Zelle("Grenzwert U (Tab.)", true, "th") + Zelle("Erfüllt", false, "th") + "</tr>";
    // Each of the three columns gives a row with its code, its case, the limit and whether U ≤
    // limit. With the limits above, the new-building row shows "nein" (0.25 > 0.2) and the
    // conversion row shows "ja" (0.25 ≤ 0.3).
    for (std::int32_t t = 0; t <= 2; ++t) {
        const double g = eb.Grenzwert(i, t);
        h += "<tr>" + Zelle(eb.Code(i, t)) + Zelle(gilt[t]) + Zelle(Zahl(g), true) + Zelle(U <= g ? "ja" : "nein") +
             "</tr>";
    }
    return h + "</table>";
}

namespace {

// The ranges of the named fields, from the table of ranges.
std::string Bereiche(std::initializer_list<std::pair<const char*, Eingabebereich::Größe>> felder) {
    std::string h = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>" + Zelle("Feld", false, "th") +
                    Zelle("von", true, "th") + Zelle("bis", true, "th") + Zelle("Einheit", false, "th") + "</tr>";
    // Each field is shown with its range from Eingabebereich::Von. A range where zero means "no
    // value" gets a note after the field name, and an empty unit is shown as "-".
    for (const auto& [feld, größe] : felder) {
        const Eingabebereich::Bereich& b = Eingabebereich::Von(größe);
        std::string name = feld;
        if (b.NullIstKeiner) name += " (leer oder 0: kein Wert)";
        h += "<tr>" + Zelle(name) + Zelle(Zahl(b.min), true) + Zelle(Zahl(b.max), true) +
             Zelle(b.Einheit.empty() ? "-" : std::string(b.Einheit)) + "</tr>";
    }
    return h + "</table>";
}

} // namespace

std::vector<std::pair<std::string, std::string>> Seitentabellen() {
    using G = Eingabebereich::Größe;
    // "Gk" and "Rw" match the keys in Themen but use the bordered page layout. The other keys each
    // give one range table, for components, windows, thermal bridges or building materials.
    return {{"Gk", Standardnutzungen(true)},
            {"Rw", Rechenwerte(true)},
            {"Codebeispiel", Codebeispiel()},
            {"BereicheBauteil",
             Bereiche({{"U", G::UWert},
                       {"Rsi", G::Rsi},
                       {"Rse", G::Rse},
                       {"Dicke", G::Schichtdicke},
                       {"Rohdichte", G::Rohdichte},
                       {"Lambda", G::Lambda},
                       {"R", G::Wärmedurchlasswiderstand}})},
            {"BereicheFenster", Bereiche({{"U, Uf, Ug", G::UWert}, {"g", G::GWert}, {"ff (F'F)", G::Rahmenfaktor}})},
            {"BereicheWärmebrücke", Bereiche({{"Psi", G::Psi}, {"Chi", G::Chi}})},
            {"BereicheBaustoff",
             Bereiche({{"Rohdichte", G::Rohdichte},
                       {"Dicke", G::Schichtdicke},
                       {"Lambda", G::Lambda},
                       {"R", G::Wärmedurchlasswiderstand}})}};
}

} // namespace Hilfethemen
