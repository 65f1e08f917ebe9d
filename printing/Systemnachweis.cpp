// The full printout of the system proof and what its sections share.
#include "printing/Berichtshilfen.h"

#include "balance/basZIRVONorm.h"
#include "balance/frmQh.h"
#include "mainwindow/frmZIRVO3801.h"
#include "printing/Musterprojekt.h"
#include "project/ProjektGlobal.h"

#include <algorithm>
#include <cmath>

namespace Berichtshilfen {

// Throws Unmöglich, led by vorspann, when the value lies outside the range of its quantity;
// otherwise it does nothing.
void BereichPrüfen(Eingabebereich::Größe größe, double wert, const std::string& vorspann) {
    if (!Eingabebereich::Innerhalb(größe, wert)) throw Unmöglich(vorspann + Eingabebereich::Meldung(größe, wert));
}

// A reference project is not checked. Otherwise the proof values are computed, and any
// impossibility is thrown, led by the zone's label on a line of its own when there is one.
void KennzahlenPrüfen() {
    if (Musterprojekt::Aktiv()) return;
    const std::string fehler = frmQh::Unmöglich(frmQh::NachweiswerteRechnen());
    if (fehler.empty()) return;
    const Projekt& p = Global::Projekt;
    const std::string zone = basZIRVO3801::Zonenangabe(p, p.GetNZone());
    throw Unmöglich(zone.empty() ? fehler : zone + "\r\n" + fehler);
}

// The zone must be current before the windows read it.
void ZoneRechnen(std::int16_t i) {
    Global::Projekt.SetNZone(i);
    // A reference project carries its results.
    if (Musterprojekt::Aktiv()) return;
    Global::frmZIRVO3801.ProjektZoneEinlesen();
    Global::frmQh.Einlesen();
    KennzahlenPrüfen();
}

double Grenzwert(double HgNw) {
    const Projekt& p = Global::Projekt;
    return frmQh::Grenzwert(HgNw, p.PGetInt("BvArt"), p.PGetInt("NwAnf"));
}

// Returns 0 when the code fits breite cells. Otherwise it returns the cells it needs, capped at
// höchstens; at the cap the code is cut to one line of that width. Example: 3.4 cells of text with
// breite 3 and höchstens 5 gives 4.
int Codezellen(Drucken& d, std::string& code, bool bold, int breite, int höchstens) {
    const double b = d.Markupbreite(code, bold);
    if (b <= breite * d.Zellenbreite()) return 0;
    const int zellen = std::min(höchstens, static_cast<int>(std::ceil(b / d.Zellenbreite())));
    if (zellen == höchstens) code = d.Umbrechen(code, höchstens, bold, 1).front();
    return zellen;
}

// A widened code is right-aligned, ending where its breite cells end.
void CodeDrucken(Drucken& d, int row, int spalte, int breite, int zellen, const std::string& code, bool bold) {
    if (zellen > 0) d.Text(row, spalte + breite - zellen, code, bold, true, zellen);
    else d.Text(row, spalte, code, bold);
}

} // namespace Berichtshilfen

// Returns true at the first failing section, skipping the rest and the end box.
bool ZIRVO3801Drucken::Nachweis_Systemnachweis(bool auchUngenutzte) {
    SeitentitelSetzen();
    bool failed = false;
    Titelblatt(false, failed);
    if (failed) return true;
    drucken_.NewPage();
    Zusammenfassung(failed);
    if (failed) return true;
    drucken_.NewPage();
    Protokoll(failed);
    if (failed) return true;
    drucken_.NewPage();
    Bauteile(auchUngenutzte, failed);
    if (failed) return true;
    drucken_.SkipRows(1);
    AusdruckEnde();
    return false;
}
