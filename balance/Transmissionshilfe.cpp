/*
 * Shared helpers of the transmission tables: they map a one-letter code to its column and to the
 * kinds of its area and U value, clamp the row count, and report errors. Each check records an
 * error through Fehler and returns true, or returns false when the value passes, so a caller can
 * write "if (check) return true". AbzugZuGross works on the finished column sums, after all rows
 * are read.
 */
#include "balance/Transmissionshilfe.h"

#include "balance/Anzeigezahl.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVOFehler.h"
#include "mainwindow/frmZIRVO3801.h"

#include <algorithm>
#include <cmath>

namespace Transmissionshilfe {

int Codespalte(std::string_view code, std::string_view codes) {
    // For example, "B" in "DWBlp" gives 2, while "" or "Bx" gives -1.
    if (code.size() != 1) return -1;
    std::size_t pos = codes.find(code[0]);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

int Zeilenzahl(const frmZIRVO3801& f, std::int16_t tabelle, int zellen) {
    std::int16_t erste = 0, sichtbar = 0, zeilen = 0;
    f.TabelleEigenschaften(tabelle, erste, sichtbar, zeilen);
    // Clamping to the cell count keeps loops from indexing past the cells. A negative count gives
    // 0.
    return std::clamp<int>(zeilen, 0, zellen);
}

bool Fehler(std::string text, Steuerelement* zelle) {
    Eingabefehler.Setzen(std::move(text), zelle);
    // Always true, so a caller can return the result directly to stop with an error.
    return true;
}

Eingabebereich::Größe Flächengrösse(std::string_view code) {
    using enum Eingabebereich::Größe;
    // l rows are lengths, p rows are counts, and every other code is an area.
    return code == "l" ? Länge : code == "p" ? Anzahl : Fläche;
}

Eingabebereich::Größe UGrösse(std::string_view code) {
    using enum Eingabebereich::Größe;
    return code == "l" ? Psi : code == "p" ? Chi : UWert;
}

bool Ausserhalb(int zeile, Eingabebereich::Größe größe, double wert, Steuerelement& zelle) {
    if (Eingabebereich::Innerhalb(größe, wert)) return false;
    return Fehler(basZIRVOFehler::Zeilenangabe(zeile) + Eingabebereich::Meldung(größe, wert), &zelle);
}

bool UAusserhalb(double U, int zeile, std::int16_t Bt, std::string_view code, std::string_view art,
                 Steuerelement& nummer, Steuerelement& uZelle) {
    const Eingabebereich::Größe größe = UGrösse(code);
    // Without a number, the error goes to the U cell. With a number, it goes to the number cell
    // and names the item.
    if (Bt == 0) return Ausserhalb(zeile, größe, U, uZelle);
    if (Eingabebereich::Innerhalb(größe, U)) return false;
    return Fehler(basZIRVOFehler::Zeilenangabe(zeile) +
                      Eingabebereich::Meldung(größe, U, DSFormat2("von @ @", DS(art), std::to_string(Bt))),
                  &nummer);
}

bool UWertFehlt(double U, int zeile, std::int16_t Bt, std::string_view vorlageElement, Steuerelement& nummer,
                Steuerelement& uZelle) {
    // A U of exactly 0 counts as missing. With a number the message names the item; without one it
    // asks for the U value.
    if (U != 0) return false;
    if (Bt != 0)
        return Fehler(basZIRVOFehler::Zeilenangabe(zeile) + DSFormat(vorlageElement, std::to_string(Bt)), &nummer);
    return Fehler(basZIRVOFehler::Zeilenangabe(zeile) + DS("Der U-Wert fehlt."), &uZelle);
}

bool AbzugZuGross(const Spaltensummen& s, Steuerelementfeld<TextBox>& flächen) {
    for (std::size_t c = 0; c < s.codes.size() && c < s.fläche.size(); ++c) {
        const std::string code(1, s.codes[c]);
        const int zeile = s.ersterAbzug[c];
        // The check skips codes without a deduction and rows past the cells.
        if (zeile < 0 || !flächen.Enthält(zeile)) continue;
        const Eingabebereich::Bereich& b = Eingabebereich::Von(Flächengrösse(code));
        std::string summe = Anzeigezahl::Festkomma(s.fläche[c], 1);
        if (!b.Einheit.empty()) (summe += ' ') += b.Einheit;
        // The areas as the cells show them, to their one decimal.
        if (basZIRVO3801::Runden(s.fläche[c], 1) < 0)
            return Fehler(basZIRVOFehler::Zeilenangabe(zeile) +
                              DSFormat2("Der Abzug ist grösser als das, wovon er abgezogen wird: die Zeilen mit "
                                        "Code @ ergeben zusammen @.",
                                        code, summe),
                          &flächen[zeile]);
        // This applies only to area codes: a deduction whose U exceeds that of the areas it is
        // taken from can push U·A below zero.
        if (Flächengrösse(code) == Eingabebereich::Größe::Fläche && s.leitwert[c] < 0 &&
            basZIRVO3801::Runden(s.leitwert[c], 2) < 0)
            return Fehler(basZIRVOFehler::Zeilenangabe(zeile) +
                              DSFormat2("Der Abzug nimmt mehr Wärmeverlust weg, als die Zeilen mit Code @ haben "
                                        "(U·A zusammen @ W/K): ein Abzug gilt mit dem U-Wert der Fläche, von der er "
                                        "abgezogen wird.",
                                        code, Anzeigezahl::Festkomma(s.leitwert[c], 2)),
                          &flächen[zeile]);
    }
    return false;
}

bool ZonenwerteAusserhalb(std::int16_t tabelle) { return Eingabebereich::NutzungAusserhalb(tabelle, {"Ti", "RZ"}); }

double Mittelwert(double summe, double fläche) {
    // A zero area, or a non-finite quotient, gives 0 instead of a division result.
    if (fläche == 0) return 0;
    double m = summe / fläche;
    return std::isfinite(m) ? m : 0;
}

} // namespace Transmissionshilfe
