/*
 * Builds and shows the warning that lists components whose stored U differs from the U their
 * layers give, either for a whole project or for a single copied component. Both entry points
 * filter with UWeichtAb, format one line per component with Zeile, and pass the joined lines to
 * Melden, which shows nothing for an empty list.
 */
#include "components/UAbweichungen.h"

#include "balance/Anzeigezahl.h"
#include "frame/Plattform.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVO_Format.h"

namespace {

// Used for every line break in the message text.
constexpr const char* CRLF = "\r\n";

// The line of a component whose U differs: its number, its designation and
// what follows them, then both values as the editor's U field shows them.
std::string Zeile(int n, const Bauteil& b, const std::string& zusatz) {
    // Trailing spaces are trimmed, so a blank designation leaves out the " - " separator:
    // component 7 named "Wand" starts "    7 - Wand:  U", and an unnamed one starts "    7:  U".
    const std::string bez = basZIRVO_Format::TextRechtsTrimmen(b.Bez);
    // Both callers pass only components for which UWeichtAb holds, so UAusSchichten has a value
    // there and the fallback of 0 is not shown.
    return "    " + std::to_string(n) + (bez.empty() ? "" : " - " + bez) + zusatz + ":  U " +
           Anzeigezahl::Festkomma(b.U, Bauteil::NKStU) + ", " +
           DSFormat("aus den Schichten @", Anzeigezahl::Festkomma(b.UAusSchichten().value_or(0), Bauteil::NKStU)) +
           CRLF;
}

void Melden(const std::string& Pfad, const std::string& liste) {
    if (liste.empty()) return;
    // The message changes no value. An empty Pfad is shown as the current project rather than as a
    // path.
    Plattform::meldungen().Zeigen(
        DS("Datei") + ":  " + (Pfad.empty() ? DS("Aktuelles Projekt") : Pfad) + CRLF + CRLF +
            DS("Bei diesen Bauteilen stimmt der gespeicherte U-Wert nicht mit dem aus ihren Schichten "
               "berechneten überein:") +
            CRLF + CRLF + liste + CRLF +
            DS("Die U-Werte wurden nicht geändert; Nachweise und Ausdrucke verwenden sie so. Ist ein U-Wert "
               "nicht bewusst von Hand eingegeben, bitte das Bauteil im Bauteileditor prüfen. Dort wird der "
               "U-Wert aus den Schichten neu berechnet, sobald eines der Felder Rsi, Rse, Dicke, Lambda oder R "
               "verlassen wird (auch ohne Änderung), ein Baustoff in eine Zeile kommt oder eine Zeile eingefügt "
               "oder gelöscht wird; ein von Hand eingegebener U-Wert wird dabei ersetzt."),
        basZIRVO3801::ProgrammTitel, Plattform::Symbol::Warnung, Plattform::Knöpfe::OK);
}

} // namespace

void UAbweichungKopieMelden(const std::string& Pfad, int quellnummer, int nummer, const Bauteil& bauteil) {
    // Shows nothing when the copy's U agrees with its layers.
    if (!bauteil.UWeichtAb()) return;
    const std::string herkunft = DSFormat("kopiert aus Nr. @ dieser Datei", std::to_string(quellnummer));
    Melden(Pfad, Zeile(nummer, bauteil, " (" + herkunft + ")"));
}

void UAbweichungenMelden(const std::string& Pfad, const Projekt& projekt) {
    std::string liste;
    // Lines follow the ascending numbers from Nummern, and all of them are shown together in one
    // message.
    for (int n : Elemente::Nummern(projekt, Elementart::Bauteil))
        if (std::optional<Bauteil> b = Bauteil::Lesen(projekt, n); b && b->UWeichtAb()) liste += Zeile(n, *b, "");
    Melden(Pfad, liste);
}
