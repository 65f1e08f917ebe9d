// What the component editor stores is shown at once as it is now: the
// envelope table on screen behind the editor (the row's U and loss, the
// totals) and the single-component proof, whether it is open behind the
// editor or opened again later. On the window models, with the main
// window's grids built as at start.
#include "components/Baustoff.h"
#include "components/frmBauteil.h"
#include "frame/Initialisierung.h"
#include "frame/basZIRVOFehler.h"
#include "proofs/frmNachweisEB.h"
#include "tests/components/Komponentenhilfe.h"
#include "tests/mainwindow/Befehlsfenster.h"
#include "tests/support/Tabellenpruefung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Testhilfe::getrimmt;
using Testhilfe::Tippen;

// A project with one wall (U from its insulation layer: 10 cm of 0.034 W/mK
// and the surface resistances give 0.32 W/m²K), one window (0.80 W/m²K) and
// one thermal bridge (0.10 W/mK); the main window loaded, the editor open
// on a material database of its own.
class Anzeigen : public ::testing::Test {
protected:
    Testhilfe::Befehlsfenster w;
    Testhilfe::Testordner ordner{"bauteil_anzeigen"};
    std::string altOrdner = Global::Initialisierung.OrdnerDatenbank;
    frmBauteil& e = Global::frmBauteil;
    frmNachweisEB& E = Global::frmNachweisEB;

    void SetUp() override {
        w.U.Uhr = 1709208000;
        w.U.Programm = ordner.Datei("leer");
        Global::Initialisierung.OrdnerDatenbank = ordner.pfad.string();
        Baustoff db;
        ASSERT_TRUE(db.DBOpen(ordner.Datei("Baustoff.dbk")));
        w.Projektangaben();
        Bauteil wand;
        wand.Bez = "Aussenwand";
        wand.U = 0.32;
        wand.Rsi = 0.13;
        wand.Rse = 0.04;
        wand.Schichten = {{"Dämmung", 10, 30, 0.034, 0, ""}};
        wand.Speichern(w.P, 1);
        w.z.FensterAnlegen(1, 0.80, 0.5, 0.7, "Fenster");
        w.z.WärmebrückeAnlegen(1, 0.10, "Balkon");
        E.Einlesen();
        E.Visible = false;
        e.Form_Load();
        e.Form_Activate();
    }
    void TearDown() override {
        e.Form_Unload();
        E.Visible = false;
        Global::Projekt = Projekt();
        E.Einlesen();
        Global::Initialisierung.OrdnerDatenbank = altOrdner;
    }
    // The editor shows item 1 of its page art (0 components, 1 windows,
    // 2 thermal bridges).
    void Seite(int art) {
        e.tabBauteil.setListIndex(art);
        e.tabBauteil_Click();
    }
};

// The item changed in the editor, and how the editor comes to store it.
struct Änderung {
    const char* was;
    int art;                                   // the editor's page
    std::function<void(frmBauteil&)> ändern;   // the user's typing
    std::function<void(frmBauteil&)> speichern; // the way the item is stored
};

// The table on screen behind the editor: each way the editor stores an item
// (close, another item, another page, leaving the window) shows the rows
// that name it with its new value and the table's totals as a fresh
// computation of the zone gives them; before the store nothing changes.
TEST_F(Anzeigen, TabelleHinterDemEditorFolgt) {
    struct Fall {
        Änderung änderung;
        std::int16_t tabelle;
        std::vector<std::string> zeile;
        Steuerelementfeld<TextBox> frmZIRVO3801::*zelle; // the cell that shows the item's value
        const char *vorher, *nachher;
    };
    const Fall fälle[] = {
        {{"a layer of the wall, Bauteil > Schliessen", 0,
          [](frmBauteil& e) { Tippen(e, e.txtBtDi[0], "16"); },
          [](frmBauteil& e) { e.mnuBauteilSchliessen_Click(); }},
         TabelleA, {"W", "Wand", "530", "1", "", "", "S"}, &frmZIRVO3801::txtDaU, "0.32", "0.21"},
        {{"the window's U, another window chosen", 1,
          [](frmBauteil& e) { Tippen(e, e.txtFU, "0.85"); },
          [](frmBauteil& e) {
              e.cboFensterListe.setListIndex(1);
              e.cboFensterListe_Click();
          }},
         TabelleF, {"F", "Fenster", "10", "1", "", "", "S", "", "", "", "-", "-"}, &frmZIRVO3801::txtFU, "0.80",
         "0.85"},
        {{"the thermal bridge's psi, another page", 2,
          [](frmBauteil& e) { Tippen(e, e.txtWPsi, "0.15"); },
          [](frmBauteil& e) {
              e.tabBauteil.setListIndex(0);
              e.tabBauteil_Click();
          }},
         TabelleA, {"l", "Balkon", "12", "1", "", "", ""}, &frmZIRVO3801::txtDaU, "0.10", "0.15"},
        {{"the wall's U typed, the main window clicked", 0,
          [](frmBauteil& e) { Tippen(e, e.txtBU, "0.25"); },
          [](frmBauteil& e) { e.Form_Deactivate(); }},
         TabelleA, {"W", "Wand", "530", "1", "", "", "S"}, &frmZIRVO3801::txtDaU, "0.21", "0.25"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.änderung.was);
        if (!e.Geladen()) {
            e.Form_Load();
            e.Form_Activate();
        }
        w.z.TabellenLeeren();
        w.z.EBFSetzen(100);
        w.z.Zeile(f.tabelle, 0, f.zeile);
        w.F.ProjektZoneSpeichern();
        w.F.ProjektZoneEinlesen();
        w.F.MenüsAktivieren();
        if (f.tabelle == TabelleA) w.F.mnuZoneA_Click();
        else w.F.mnuZoneF_Click();
        ASSERT_EQ(w.F.PaneTabelle[static_cast<std::size_t>(w.F.AktivePane)], f.tabelle);
        TextBox& zelle = (w.F.*f.zelle)[0];
        EXPECT_EQ(getrimmt(zelle.Text()), f.vorher);

        Seite(f.änderung.art);
        f.änderung.ändern(e);
        EXPECT_EQ(getrimmt(zelle.Text()), f.vorher) << "the item is not stored yet";
        f.änderung.speichern(e);
        EXPECT_EQ(getrimmt(zelle.Text()), f.nachher);

        // Everything the table shows is what computing the zone afresh shows.
        const auto gezeigt = [this] {
            std::vector<std::string> texte;
            for (TextBox* t : {&w.F.txtDaU[0], &w.F.txtFU[0]}) texte.push_back(t->Text());
            for (Label* l :
                 {&w.F.lblWaU, &w.F.lblWaQt, &w.F.lbllaU, &w.F.lbllaQt, &w.F.lblFU, &w.F.lblFQt, &w.F.lblFQs})
                texte.push_back(l->Caption());
            return texte;
        };
        const std::vector<std::string> nachDemSpeichern = gezeigt();
        w.F.ProjektZoneSpeichern();
        w.F.ZonenrechnungenVergessen();
        w.F.ProjektZoneEinlesen();
        EXPECT_EQ(nachDemSpeichern, gezeigt());
    }
    EXPECT_EQ(w.Meldungen(), std::vector<std::string>{});
}

// The single-component proof shows the rules' result for the items as they
// are: open behind the editor, its rows follow each store of a changed
// item; closed, they follow when it is shown again. And back again.
TEST_F(Anzeigen, EinzelbauteilnachweisFolgt) {
    w.F.NachweisEBNachrechnen = [this] { E.Nachrechnen(); };
    struct Fall {
        const char* was;
        bool offen; // the proof window open behind the editor
        int art;
        const char* code;
        int anforderung; // 0 limit values, 1 target values
        std::function<void(frmBauteil&, bool zurück)> ändern;
        const char *uVorher, *erfülltVorher, *uNachher, *erfülltNachher;
    };
    const Fall fälle[] = {
        {"window, target values, closed", false, 1, "F1", 1,
         [](frmBauteil& e, bool zurück) { Tippen(e, e.txtFU, zurück ? "0.80" : "0.85"); }, "0.80", "ja", "0.85",
         "nein"},
        {"window, target values, open", true, 1, "F1", 1,
         [](frmBauteil& e, bool zurück) { Tippen(e, e.txtFU, zurück ? "0.80" : "0.85"); }, "0.80", "ja", "0.85",
         "nein"},
        {"wall by its layer, limit values, closed", false, 0, "B2", 0,
         [](frmBauteil& e, bool zurück) { Tippen(e, e.txtBtDi[0], zurück ? "10" : "16"); }, "0.32", "nein", "0.21",
         "ja"},
        {"wall by its layer, limit values, open", true, 0, "B2", 0,
         [](frmBauteil& e, bool zurück) { Tippen(e, e.txtBtDi[0], zurück ? "10" : "16"); }, "0.32", "nein", "0.21",
         "ja"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        if (!e.Geladen()) {
            e.Form_Load();
            e.Form_Activate();
        }
        E.Einlesen();
        E.optAnf[f.anforderung].setValue(true);
        E.optAnf_Click(f.anforderung);
        E.ZelleSetzen(E.txtBtC[0], f.code);
        E.ZelleSetzen(E.txtBtNr[0], 1.0);
        E.ZelleSetzen(E.txtBtTi[0], 20.0);
        ASSERT_FALSE(E.TeilPrüfen(1)) << Eingabefehler.Text;
        E.Form_Activate();
        EXPECT_EQ(getrimmt(E.txtBtU[0].Text()), f.uVorher);
        EXPECT_EQ(E.txtBtGrErf[0].Text(), f.erfülltVorher);
        if (!f.offen) E.cmdSchliessen_Click();

        for (const bool zurück : {false, true}) {
            SCOPED_TRACE(zurück ? "and back" : "changed");
            const char* u = zurück ? f.uVorher : f.uNachher;
            const char* erfüllt = zurück ? f.erfülltVorher : f.erfülltNachher;
            Seite(f.art);
            f.ändern(e, zurück);
            e.mnuBauteilSchliessen_Click();
            // Open behind the editor, the rows follow at once; closed, when
            // Nachweis > Einzelbauteilnachweis shows the window again.
            EXPECT_EQ(E.Visible, f.offen);
            if (!f.offen) E.Form_Activate();
            EXPECT_EQ(getrimmt(E.txtBtU[0].Text()), u);
            EXPECT_EQ(E.txtBtGrErf[0].Text(), erfüllt);
            if (!f.offen) E.cmdSchliessen_Click();
            e.Form_Load();
            e.Form_Activate();
        }
        E.cmdSchliessen_Click();
    }
    EXPECT_EQ(w.Meldungen(), std::vector<std::string>{});
}

} // namespace
