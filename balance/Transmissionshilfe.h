// Small helpers shared by the transmission steps of the envelope tables.
#pragma once

#include "balance/Eingabebereich.h"
#include "frame/Steuerelemente.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class frmZIRVO3801;

namespace Transmissionshilfe {

// 0-based position of a one-letter element code in the table's codes; -1
// for an empty code, a code of several letters or an unknown letter.
int Codespalte(std::string_view code, std::string_view codes);

// Row count of a table, never more than the cells the model holds.
int Zeilenzahl(const frmZIRVO3801& f, std::int16_t tabelle, int zellen);

// Records the message and its cell in the pending input error; returns True
// (the step failed).
bool Fehler(std::string text, Steuerelement* zelle);

// The quantity of a row's area (a length for "l", a count for "p") and of
// its U (Psi for "l", Chi for "p") by the row's code.
Eingabebereich::Größe Flächengrösse(std::string_view code);
Eingabebereich::Größe UGrösse(std::string_view code);

// A value of row `zeile` (0-based) outside its quantity's range: the
// error, naming the row, at the cell that holds it. True when recorded.
bool Ausserhalb(int zeile, Eingabebereich::Größe größe, double wert, Steuerelement& zelle);

// The row's U (Psi, Chi) outside its range: one of the project item
// numbered Bt (art: "Bauteil", "Fenster", "Wärmebrücke") at the row's
// number cell, where it is mended in the item; a typed one (Bt 0) at the U
// cell. True when recorded.
bool UAusserhalb(double U, int zeile, std::int16_t Bt, std::string_view code, std::string_view art,
                 Steuerelement& nummer, Steuerelement& uZelle);

// Nor is a roof's, wall's, floor's, window's or door's U 0 where the row has
// an area: an area that loses nothing would still count in the envelope and
// raise the limit at no cost. Checked once the row's other inputs passed, so
// a row that is still being filled in names what its columns lack in their
// order first. True with the error recorded, naming the row: the item
// numbered Bt with the item's message (its "@": the number) at the number
// cell; a typed U (an empty cell reads 0) at the U cell.
bool UWertFehlt(double U, int zeile, std::int16_t Bt, std::string_view vorlageElement, Steuerelement& nummer,
                Steuerelement& uZelle);

// The sums of each kind of element (column) of a table: rows may deduct,
// but no kind as a whole has a negative area, length or count, nor (roofs,
// walls, floors, windows, doors) a negative conductance U·A: that would be a
// deduction larger than what it deducts from, which turns the envelope, its
// mean U and the limit. True, with the error at the kind's first deducting
// row's area cell, when one has.
struct Spaltensummen {
    std::string_view codes;
    std::span<const double> fläche, leitwert;
    std::span<const int> ersterAbzug; // the first row that deducts, -1 none
};
bool AbzugZuGross(const Spaltensummen& s, Steuerelementfeld<TextBox>& flächen);

// The first of the zone's values the transmission steps compute with
// (room temperature and its control allowance) outside its range: the
// error of the table, at no cell. True when recorded.
bool ZonenwerteAusserhalb(std::int16_t tabelle);

// summe / fläche, 0 for no area or a result that is not finite.
double Mittelwert(double summe, double fläche);

} // namespace Transmissionshilfe
