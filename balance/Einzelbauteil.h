// Limit and target values of single components: U-values of opaque
// components, windows, doors, gates and roller-shutter boxes, and the
// values of linear and point thermal bridges.
//
// A component code such as "B2" names the component type (first letter)
// and its situation (second character); a trailing "u" asks for the values
// of a conversion, a trailing "*" for the limit without thermal-bridge proof.
// Every value is held as the double of its decimal text, so that an entered
// U-value of 1.30 compares equal to a limit of 1.3.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Einzelbauteil {
public:
    Einzelbauteil();

    // 0..21 for the U table, 100..104 for the thermal bridges, -1 when
    // the code is empty or unknown. Codes are compared case-sensitively.
    std::int32_t Index(const std::string& Code) const;
    // 2 for a trailing "*", 1 for a trailing "u", else 0.
    std::int32_t GrTyp(const std::string& Code) const;
    // The row's code; U rows get the suffix of the limit type, bridges none.
    std::string Code(std::int32_t Index, std::int32_t GrTyp) const;
    std::string Text(std::int32_t Index) const;
    double Grenzwert(std::int32_t Index, std::int32_t GrTyp) const;
    double Zielwert(std::int32_t Index, std::int32_t GrTyp) const;
    std::string BauteilTyp(const std::string& Code) const;
    std::string BauteilGegen(const std::string& Code) const;
    bool BauteilCodeIstFenster(const std::string& Code) const;
    // Whether a row of the single-component proof with this code is judged:
    // it names a code (trailing blanks do not count). A row without one has
    // no requirement, so neither a table value, a limit nor a verdict, in
    // the window as on paper.
    static bool HatAnforderung(std::string_view Code);

    // What a row of the single-component proof is judged against: the table
    // value for its code under the proof's settings, and the floor of the
    // room-temperature correction (0: none; never above the value). A code that has no value there
    // (unknown, of the other grid, or without a value of the chosen kind:
    // the table's 0 is none) has no requirement, and Fehler says why.
    struct Anforderung {
        double Wert = 0;
        double Boden = 0;
        std::string Fehler; // "" when the code has a value
    };
    // A component, window or door: limit or target value of the code's kind
    // (new building, conversion "u", without thermal-bridge proof "*").
    // Without thermal-bridge proof, a code without suffix faces the raised
    // limit of the components, and a target value stays the stricter of
    // the two: the option never makes a requirement laxer.
    Anforderung BauteilAnforderung(const std::string& Code, bool Zielwerte, bool OhneWärmebrücken) const;
    // A linear or point thermal bridge: its limit or target value.
    Anforderung WärmebrückeAnforderung(const std::string& Code, bool Zielwerte) const;

    // Why a value of a proof row cannot be judged, "" when it can: a room
    // temperature that no heated room has (0: none given), a U-value that is
    // none or out of its range, a g out of its range, a psi or chi (by the
    // bridge's code: "L" psi, "P" chi; any other code, or none, names both
    // where the value lies outside either range) out of its range. The
    // ranges are those of Eingabebereich.
    static std::string RaumtemperaturFehler(double Ti);
    static std::string UWertFehler(double U);
    static std::string GWertFehler(double g);
    static std::string WärmebrückenwertFehler(std::string_view Code, double Wert);

private:
    static constexpr int AnzahlU = 22;
    static constexpr int AnzahlWB = 5;
    static constexpr std::int32_t IndexWB = 100;

    struct UZeile {
        std::string Code;
        double NeubauGrenzwert = 0;
        double NeubauZielwert = 0;
        double UmbauGrenzwert = 0;
        double UmbauZielwert = 0;
        double GrenzwertOhneWBNachweis = 0;
    };
    struct WBZeile {
        std::string Code;
        std::string Beschreibung; // passes through DS when it is shown
        double Grenzwert = 0;
        double Zielwert = 0;
    };
    std::array<UZeile, AnzahlU> u_;
    std::array<WBZeile, AnzahlWB> wb_;
};

namespace Global {
// The program's table of single-component limits.
extern ::Einzelbauteil Einzelbauteil;
} // namespace Global
