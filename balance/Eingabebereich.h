// The ranges a building's values can have. Every number the engineer enters
// or a file brings (a room temperature, a U-value, a layer's thickness, an
// air flow, a share of the year) lies in a range that no real building
// leaves: an air flow or a power is never negative, a share of a day never
// more than all of it, a reduction factor lies between 0 and 1, a heated
// room is neither at -100 nor at 200 °C. The bounds are generous (no real
// building is refused) and kept in one table, Tabelle(); the help page of a
// window names the ranges of its fields. A value outside its range would
// turn the result without a word: it is an input error at the field that
// holds it, where it is entered, and where a file brings it, when it is
// used.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

class Projekt;
class Steuerelement;

namespace Eingabebereich {

// Hours of a year, of a day.
inline constexpr double Jahresstunden = 8760;
inline constexpr double Tagesstunden = 24;

// The quantities whose range the table holds.
enum class Größe : std::uint8_t {
    // Zone and use
    Raumtemperatur,          // a heated room's temperature, °C
    Nachbartemperatur,       // an unheated neighbour room's or the earth's, °C
    Energiebezugsfläche,     // m²
    Fläche,                  // an envelope row's area, m² (negative: a deduction)
    UWert,                   // W/m²K
    Psi,                     // a linear thermal bridge, W/mK
    Chi,                     // a point thermal bridge, W/K
    Länge,                   // a linear thermal bridge's length, m (negative: a deduction)
    Anzahl,                  // a count of point bridges (negative: a deduction)
    Aussenluftrate,          // "AVE", m³/hm²
    Personenfläche,          // "PFl", m²/P
    WärmeabgabeProPerson,    // "PWP", W/P
    Präsenzzeit,             // "PPr", h/d
    Elektrizitätsverbrauch,  // "El", kWh/m²
    ReduktionsfaktorEl,      // "fe"
    Wärmespeicherfähigkeit,  // "C", kWh/m²K
    Meereshöhe,              // m
    Lüftungseffektivität,    // of a mechanical ventilation
    Luftstrom,               // of a ventilation unit, m³/h
    Betriebszeit,            // h/a
    Wärmerückgewinnung,      // %
    Leistung,                // an extra consumer's, W
    BFaktorBu,               // the reduction towards an unheated room
    BFaktorBG,               // the reduction towards the earth
    Anlagennutzungsgrad,     // "HL_EtaV", the heat recovery's for the heat load
    AussenluftrateBetrieb,   // "LmAVw", m³/h·m², during the units' operating time
    AussenluftrateRuhe,      // "LmAVa", m³/h·m², outside it
    Regelungszuschlag,       // "RZ", K
    VorlauftemperaturB,      // "VTHB", component heating, °C (0: none)
    VorlauftemperaturF,      // "VTHF", radiators in front of windows, °C (0: none)
    Warmwasser,              // "WW", kWh/m²
    Jahresmitteltemperatur,  // "JMT", of the climate station, °C
    Neigung,                 // a window's tilt from the horizontal, ° (0: vertical)
    Horizontwinkel,          // °
    Überhangwinkel,          // °
    Seitenblendenwinkel,     // °
    Auslegungstemperatur,    // the heating-power estimate's outside temperature, °C
    // Components, windows and materials
    Schichtdicke,            // cm
    Lambda,                  // W/mK
    Wärmedurchlasswiderstand,// a layer's R, m²K/W
    Rsi,                     // m²K/W
    Rse,                     // m²K/W
    Rohdichte,               // kg/m³
    GWert,                   // a glazing's total solar energy transmittance
    Rahmenfaktor,            // the glazed share of a window
};

// A quantity's range, bounds included, and how a message names it: its
// name as the subject of a sentence ("Die Raumtemperatur") and its unit
// ("°C", "" for none). With NullIstKeiner, 0 stands for "none given" (no
// persons, no layer value) and passes although it lies below min.
struct Bereich {
    Größe größe;
    std::string_view Name;
    std::string_view Einheit;
    double min;
    double max;
    bool NullIstKeiner = false;
};

// Every range, in the order of Größe.
std::span<const Bereich> Tabelle();
const Bereich& Von(Größe größe);
// True when the value lies in the quantity's range (a value that is not a
// number never does).
bool Innerhalb(Größe größe, double wert);
// The message for a value outside the range: "Die Raumtemperatur (-100 °C)
// muss zwischen 5 und 40 °C sein.", or, below a range that starts at 0,
// "Die Leistung (-100 W) darf nicht negativ sein."; numbers as the windows
// show them. zusatz follows the name where the value is one of an item
// ("Der U-Wert von Bauteil 2 (-0.17 W/m²K) ...").
std::string Meldung(Größe größe, double wert, std::string_view zusatz = {});
// The message for a field's text that is empty ("Die Meereshöhe fehlt."),
// no number ("Die Meereshöhe (abc) ist keine Zahl.") or whose number lies
// outside the range (as Meldung); "" for a number in the range.
std::string Textmeldung(Größe größe, std::string_view text);

// One value and its range (bounds included); the message's "@" takes the
// value as the windows show numbers.
struct Prüfung {
    double wert;
    double min;
    double max;
    std::string vorlage;
    Steuerelement* element; // the field to mend, or none
};

// The check of a value against its quantity's range, with the table's
// message (zusatz as for Meldung), for Ausserhalb.
Prüfung Bereichsprüfung(Größe größe, double wert, Steuerelement* element, std::string_view zusatz = {});

// The first value outside its range (or not a number) becomes the pending
// input error of the current zone's table (Fehlertabelle): vorspann and the
// message through DSFormat, at its field. True when one was found; the
// record is left as it was when none was.
bool Ausserhalb(std::int16_t tabelle, std::initializer_list<Prüfung> prüfungen, const std::string& vorspann = {});
// The same with the lead made only for a value outside its range.
bool Ausserhalb(std::int16_t tabelle, std::initializer_list<Prüfung> prüfungen,
                const std::function<std::string()>& vorspann);

// A zone's use value: its key and its quantity.
struct Nutzungswert {
    std::string_view Schlüssel;
    Größe größe;
};
// Every use value of a zone: "Ti", "PFl", "PWP", "PPr", "El", "fe", "AVE",
// "WW", "C", "RZ", "VTHB", "VTHF".
std::span<const Nutzungswert> Nutzungswerte();
// The quantity of a zone's use value by its key; null for another key.
const Größe* Nutzungsgrösse(std::string_view schlüssel);
// The check of a zone's use value against its range as the balance reads
// it, with its message. The value is mended in the use dialog. An unknown
// key is never out of range.
Prüfung Nutzungsprüfung(std::string_view schlüssel, double wert, Steuerelement* element);
// The first of the current zone's use values (keys as above) outside its
// range becomes the pending input error of the table: "Nutzung: " and the
// message, at no field (they are mended in the use dialog). True when one
// was.
bool NutzungAusserhalb(std::int16_t tabelle, std::initializer_list<std::string_view> schlüssel);

// The messages of a zone whose use lacks its building category (none of 1
// to 12) or its heat-storage capacity (exactly 0; a negative one is out of
// range above).
inline constexpr std::string_view KategorieFehlt = "Bitte Gebäudekategorie in den Nutzungsangaben definieren.";
inline constexpr std::string_view SpeicherfähigkeitFehlt =
    "Bitte Wärmespeicherfähigkeit in den Nutzungsangaben definieren.";

// The current zone has no building category.
bool OhneKategorie(const Projekt& projekt);
// What the current zone lacks of its use, in the order the zone commands
// test it: the message they refuse the zone with and its computation stops
// at, "" when category and capacity are given.
std::string_view FehlendeNutzungsangabe(const Projekt& projekt);

} // namespace Eingabebereich
