// A saved file holds no value of an item older than the item: the rows of a
// zone not on screen and the rows of the closed single-component proof take
// the U (psi, g, frame factor) of the items they name before every save, in
// their cells' formats, as their computation would write them.
#include "components/Bauteile.h"
#include "proofs/frmNachweisEB.h"
#include "tests/mainwindow/Befehlsfenster.h"
#include "tests/support/Projektbeschreibung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Testhilfe::Zeile;

TEST(Elementwerte, GespeicherteZeilenFolgenDenElementen) {
    // Where a value lies in the saved file: the zone (-1: the project's
    // proof lists), the list, the row and the item, from 1.
    struct Ort {
        std::int16_t zone;
        const char* liste;
        int zeile, eintrag;
        double wert;
    };
    struct Fall {
        const char* was;
        std::function<void(Testhilfe::Befehlsfenster&)> ändern;
        std::vector<Ort> gespeichert;
    };
    const Fall fälle[] = {
        {"a component's U, shown with two decimals",
         [](auto& w) { w.z.BauteilAnlegen(1, 0.234, "Wand"); },
         {{1, "A_", 1, 5, 0.23}, {1, "U_", 1, 5, 0.23}, {0, "A_", 1, 5, 0.23}, {-1, "EBBt", 1, 4, 0.23}}},
        {"a window's U, g and frame factor",
         [](auto& w) { w.z.FensterAnlegen(1, 1.15, 0.55, 0.75, "Fenster"); },
         {{1, "F_", 1, 5, 1.15}, {1, "F_", 1, 9, 0.55}, {1, "F_", 1, 10, 0.75}, {-1, "EBBt", 2, 4, 1.15},
          {-1, "EBBt", 2, 5, 0.55}}},
        {"a thermal bridge's psi", [](auto& w) { w.z.WärmebrückeAnlegen(1, 0.126, "Balkon"); },
         {{1, "A_", 2, 5, 0.13}, {-1, "EBWb", 1, 4, 0.13}}},
        // The proof rules leave no U of a missing item; the zone computation
        // stops at its number and shows the row as it was.
        {"a component deleted", [](auto& w) { Elemente::Entfernen(w.P, Elementart::Bauteil, 1); },
         {{1, "A_", 1, 5, 0.2}, {-1, "EBBt", 1, 4, 0}}},
        // Its g or frame factor outside 0..1 stops the computation too.
        {"a window with a frame factor outside 0..1", [](auto& w) { w.z.FensterAnlegen(1, 1.15, 0.55, 1.5); },
         {{1, "F_", 1, 5, 1.0}, {1, "F_", 1, 10, 0.7}, {-1, "EBBt", 2, 4, 1.15}}},
        // A row stored before the g column existed keeps its Ti there; a row
        // without a number, its typed U.
        {"rows of older files and typed values", [](auto& w) { w.z.BauteilAnlegen(1, 0.3); },
         {{-1, "EBBt", 3, 4, 0.3}, {-1, "EBBt", 3, 5, 21}, {1, "A_", 3, 5, 0.4}, {-1, "EBBt", 4, 4, 0.5}}},
    };
    for (const Fall& c : fälle) {
        SCOPED_TRACE(c.was);
        Testhilfe::Befehlsfenster w;
        frmNachweisEB& E = Global::frmNachweisEB;
        w.F.NachweisEBSpeichern = [&] { E.VorDemSpeichern(); };
        w.Projektangaben();
        w.z.BauteilAnlegen(1, 0.2, "Wand");
        w.z.FensterAnlegen(1, 1.0, 0.5, 0.7, "Fenster");
        w.z.WärmebrückeAnlegen(1, 0.1, "Balkon");
        // Zone 0 is current; zone 1 is not on screen, nor is zone 0's table A.
        w.P.ZSetColl(Zeile({Zeile({"W", "Wand", 10.0, 1.0, 0.2, "", "S"})}), "A_");
        const std::int16_t b = w.z.ZoneHinzufügen("B");
        w.P.SetNZone(b);
        w.P.ZSetColl(Zeile({Zeile({"W", "Wand", 10.0, 1.0, 0.2, "", "S"}),
                            Zeile({"l", "Balkon", 5.0, 1.0, 0.1, "", ""}),
                            Zeile({"W", "Wand", 10.0, 0.0, 0.4, "", "N"})}),
                     "A_");
        w.P.ZSetColl(Zeile({Zeile({"B", "Boden", 20.0, 1.0, 0.2, "", "", 0.5, 0.0, ""})}), "U_");
        w.P.ZSetColl(Zeile({Zeile({"F", "Fenster", 3.0, 1.0, 1.0, "", "S", 90.0, 0.5, 0.7, "", ""})}), "F_");
        w.P.SetNZone(0);
        w.P.PSetColl(Zeile({Zeile({"B1", "Wand", 1.0, 0.2, 0.0, 20.0, 0.17, 0.17}),
                            Zeile({"D1", "Fenster", 1.0, 1.0, 0.5, 20.0, 1.0, 1.0}),
                            Zeile({"B1", "Wand alt", 1.0, 0.2, 21.0, 0.0, 0.17, 0.0}),
                            Zeile({"B1", "Wand getippt", 0.0, 0.5, 0.0, 20.0, 0.17, 0.17})}),
                     "EBBt");
        w.P.PSetColl(Zeile({Zeile({"L1", "Balkon", 1.0, 0.1, 0.3})}), "EBWb");
        E.Einlesen();
        E.Visible = false;
        // As the component editor stores an item.
        c.ändern(w);
        w.F.ElementGeändert();

        const std::string datei = w.Pfad("Elementwerte.zirvo9");
        ASSERT_FALSE(w.F.ProjektDateiSpeichern(datei));
        Projekt gespeichert;
        ASSERT_EQ(gespeichert.ProjektEinlesen(datei), 0);
        for (const Ort& o : c.gespeichert) {
            SCOPED_TRACE(std::string(o.liste) + " zone " + std::to_string(o.zone) + " row " + std::to_string(o.zeile));
            if (o.zone >= 0) gespeichert.SetNZone(o.zone);
            const KollektionZeiger liste = o.zone < 0 ? gespeichert.PGetColl(o.liste) : gespeichert.ZGetColl(o.liste);
            ASSERT_TRUE(liste && liste->Koll(o.zeile));
            EXPECT_EQ(liste->Koll(o.zeile)->Zahl(o.eintrag), o.wert) << "item " << o.eintrag;
        }
        E.Visible = false;
        Global::Projekt = Projekt();
        E.Einlesen();
    }
}

} // namespace
