// The values an envelope row takes from the item it names. A row with an
// item number takes the item's U (psi, chi; a window's g and frame factor)
// whenever its table is computed; the rows of the other zones, and of the
// tables of this zone not on screen, keep what they took last until they
// are computed again. Before a save they take the items as they are now,
// each in its cell's format, as the computation writes them, so a saved
// file holds no value of an item older than the item. A row whose item is
// missing keeps what it holds (the computation stops there and names the
// number), and so does a window row whose window has a g or frame factor
// outside 0..1 (the computation stops there too).
#include "mainwindow/frmZIRVO3801.h"

#include "balance/Transmissionshilfe.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO_Format.h"
#include "project/ProjektGlobal.h"

void frmZIRVO3801::ElementwerteNachführen() {
    Projekt& p = Global::Projekt;
    if (!p.Exist()) return;
    using Zellen = Steuerelementfeld<TextBox> frmZIRVO3801::*;
    // The row tables that name items, with the codes of their rows as the
    // computation reads them: opaque components (windows and doors in
    // table F) before `flächig`, then thermal bridges; the cells whose
    // formats the values take (item 4 the number, 5 the value, 9 and 10 a
    // window's g and frame factor).
    struct Tabelle {
        std::string_view schlüssel, codes;
        int flächig;
        Zellen nr, wert, g, FF;
    };
    static const Tabelle tabellen[] = {
        {"A_", "DWBlp", 3, &frmZIRVO3801::txtDaBt, &frmZIRVO3801::txtDaU, nullptr, nullptr},
        {"U_", "DWBlp", 3, &frmZIRVO3801::txtDuBt, &frmZIRVO3801::txtDuU, nullptr, nullptr},
        {"F_", "FTlp", 2, &frmZIRVO3801::txtFBt, &frmZIRVO3801::txtFU, &frmZIRVO3801::txtFg, &frmZIRVO3801::txtFFF},
    };
    // A value as its cell shows it, and read back.
    const auto text = [this](Zellen spalte, double wert) {
        return Zellanzeige(FeldformatLesen((this->*spalte)[0].Name), wert);
    };
    const auto wie = [&](Zellen spalte, double wert) { return ZahlLesen(text(spalte, wert)); };

    const std::int16_t aktuell = p.GetNZone();
    for (std::int16_t zone = 0; zone < p.ZonenAnzahl(); ++zone) {
        p.SetNZone(zone);
        for (const Tabelle& t : tabellen) {
            const KollektionZeiger zeilen = p.ZGetColl(t.schlüssel);
            if (!zeilen) continue;
            const auto neu = Kollektion::ZeilenErsetzt(*zeilen, [&](Kollektion& zeile) {
                const int art = Transmissionshilfe::Codespalte(basZIRVO_Format::TextTrimmen(zeile.Text(1)), t.codes);
                const std::int16_t nr = ZahlLesenInt(text(t.nr, zeile.Zahl(4)));
                if (art < 0 || nr == 0) return false;
                std::string bez;
                double wert = 0;
                if (art >= t.flächig) return WärmebrückeHolen(nr, wert, bez) && zeile.Ersetzen(5, wie(t.wert, wert));
                if (!t.g) return BauteilHolen(nr, wert, bez) && zeile.Ersetzen(5, wie(t.wert, wert));
                double g = -1, FF = -1;
                if (!FensterHolen(nr, wert, g, FF, bez) || g < 0 || FF < 0) return false;
                bool geändert = zeile.Ersetzen(5, wie(t.wert, wert));
                geändert = zeile.Ersetzen(9, wie(t.g, g)) || geändert;
                return zeile.Ersetzen(10, wie(t.FF, FF)) || geändert;
            });
            if (neu) p.ZSetColl(neu, t.schlüssel);
        }
    }
    p.SetNZone(aktuell);
}
