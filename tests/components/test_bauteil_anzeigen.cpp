// What the component editor stores is shown at once as it is now: the
// envelope table on screen behind the editor (the row's U and loss, the
// totals) and the single-component proof, whether it is open behind the
// editor or opened again later. On the window models, with the main
// window's grids built as at start.
#include "components/Baustoff.h"
#include "components/frmBauteil.h"
#include "components/frmBauteilListe.h"
#include "frame/Initialisierung.h"
#include "frame/basVB6NumCvt.h"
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

    // The wall, item 1.
    void WandAnlegen() {
        Bauteil wand;
        wand.Bez = "Aussenwand";
        wand.U = 0.32;
        wand.Rsi = 0.13;
        wand.Rse = 0.04;
        wand.Schichten = {{"Dämmung", 10, 30, 0.034, 0, ""}};
        wand.Speichern(w.P, 1);
    }

    void SetUp() override {
        w.U.Uhr = 1709208000;
        w.U.Programm = ordner.Datei("leer");
        Global::Initialisierung.OrdnerDatenbank = ordner.pfad.string();
        Baustoff db;
        ASSERT_TRUE(db.DBOpen(ordner.Datei("Baustoff.dbk")));
        w.Projektangaben();
        WandAnlegen();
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
    // Table A on screen with the row alone (by default the wall, item 1).
    void TabelleAMit(const std::vector<std::string>& zeile = {"W", "Wand", "530", "1", "", "", "S"}) {
        w.z.TabellenLeeren();
        w.z.EBFSetzen(100);
        w.z.Zeile(TabelleA, 0, zeile);
        w.F.ProjektZoneSpeichern();
        w.F.ProjektZoneEinlesen();
        w.F.MenüsAktivieren();
        w.F.mnuZoneA_Click();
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

// When the proof's rules stop at a row (a window's g under 0.3, an item
// that is gone), no row shows a verdict they did not reach nor a value
// its item no longer has, and the cell they stopped at is marked with the
// fault, while the window is open behind the editor and when it is shown
// again; the stored rows are what the window shows. Rows 0 and 2 name the
// item whose value changes after the fault (the wall, 0.32 -> 0.21; the
// thermal bridge, 0.10 -> 0.99), row 1 the faulty item.
TEST_F(Anzeigen, EinzelbauteilnachweisHältSichtbarAn) {
    w.F.NachweisEBNachrechnen = [this] { E.Nachrechnen(); };
    // The editor shows item nr of page art, the user changes it, and
    // Bauteil > Schliessen stores it.
    const auto ändern = [this](int art, int nr, const std::function<void()>& tun) {
        if (!e.Geladen()) {
            e.Form_Load();
            e.Form_Activate();
        }
        Seite(art);
        ComboBox& liste = art == 0 ? e.cboBauteilListe : art == 1 ? e.cboFensterListe : e.cboWbListe;
        liste.setListIndex(nr - 1);
        if (art == 0) e.cboBauteilListe_Click();
        else if (art == 1) e.cboFensterListe_Click();
        else e.cboWbListe_Click();
        tun();
        e.mnuBauteilSchliessen_Click();
    };
    const auto löschen = [this] {
        w.M.Antworten = {Plattform::Antwort::Ja};
        e.mnuBauteilLöschen_Click();
    };
    struct Fall {
        const char* was;
        bool brücken;               // the rows are thermal bridges
        const char* codeZeile1;     // the code of the faulty row
        int art, nr;                // the faulty item
        bool gelöscht;              // deleted, else its g := 0.21
        const char *meldung, *wertZeile1;
    };
    const Fall fälle[] = {
        {"a window's g under 0.3", false, "D1", 1, 1, false,
         "Fenster mit einem Gesamtenergiedurchlassgrad kleiner als 0,3 sind bei Einzelbauteilnachweisen nicht "
         "erlaubt.",
         "0.80"},
        {"a deleted component", false, "B2", 0, 2, true, "Bauteil nicht gefunden", ""},
        {"a deleted thermal bridge", true, "L1", 2, 2, true, "Wärmebrücke nicht gefunden", ""},
    };
    for (const Fall& f : fälle) {
        for (const bool offen : {true, false}) {
            SCOPED_TRACE(std::string(f.was) + (offen ? ", open behind the editor" : ", shown again"));
            e.Form_Unload();
            WandAnlegen();
            w.z.BauteilAnlegen(2, 0.20, "Dach");
            w.z.FensterAnlegen(1, 0.80, 0.5, 0.7, "Fenster");
            w.z.WärmebrückeAnlegen(1, 0.10, "Balkon");
            w.z.WärmebrückeAnlegen(2, 0.05, "Sockel");
            w.Meldungen();

            E.Einlesen();
            Steuerelementfeld<TextBox>& code = f.brücken ? E.txtWbC : E.txtBtC;
            Steuerelementfeld<TextBox>& nummer = f.brücken ? E.txtWbNr : E.txtBtNr;
            Steuerelementfeld<TextBox>& wert = f.brücken ? E.txtWbPsi : E.txtBtU;
            Steuerelementfeld<TextBox>& erfüllt = f.brücken ? E.txtWbErf : E.txtBtGrErf;
            Steuerelementfeld<TextBox>& grenzwert = f.brücken ? E.txtWbGr : E.txtBtGrEff;
            for (int r = 0; r < 3; ++r) {
                E.ZelleSetzen(code[r], r == 1 ? f.codeZeile1 : f.brücken ? "L1" : "B2");
                E.ZelleSetzen(nummer[r], r == 1 ? static_cast<double>(f.nr) : 1.0);
                if (!f.brücken) E.ZelleSetzen(E.txtBtTi[r], 20.0);
            }
            E.Form_Activate();
            ASSERT_EQ(erfüllt[0].Text(), f.brücken ? "ja" : "nein"); // 0.10 <= 0.30; 0.32 > 0.25
            ASSERT_EQ(erfüllt[1].Text(), "ja");
            if (!offen) E.cmdSchliessen_Click();

            ändern(f.art, f.nr, [&] {
                if (f.gelöscht) löschen();
                else Testhilfe::Tippen(e, e.txtFg, "0.21");
            });
            if (f.brücken) ändern(2, 1, [this] { Testhilfe::Tippen(e, e.txtWPsi, "0.99"); });
            else ändern(0, 1, [this] { Testhilfe::Tippen(e, e.txtBtDi[0], "16"); });
            EXPECT_EQ(E.Visible, offen);
            if (!offen) E.Form_Activate();

            const char* neu = f.brücken ? "0.99" : "0.21";
            const std::vector<std::string> werte = {neu, f.wertZeile1, neu};
            for (int r = 0; r < 3; ++r) {
                SCOPED_TRACE("row " + std::to_string(r));
                EXPECT_EQ(getrimmt(wert[r].Text()), werte[static_cast<std::size_t>(r)]);
                EXPECT_EQ(erfüllt[r].Text(), "");
                EXPECT_EQ(grenzwert[r].Text(), "");
                EXPECT_EQ(nummer[r].BackColor(), r == 1 ? FarbeFehler : FarbeFenster);
                EXPECT_EQ(nummer[r].ToolTipText(), r == 1 ? f.meldung : "");
            }
            if (!f.brücken) {
                EXPECT_EQ(getrimmt(E.txtBtG[1].Text()), f.gelöscht ? "" : "0.21");
            }
            EXPECT_EQ(w.Meldungen().size(), f.gelöscht ? 1u : 0u) << "the rules ran silently";

            // Stored as shown: the new value, no limit of a run that stopped.
            E.cmdSchliessen_Click();
            const KollektionZeiger L = w.P.PGetColl(f.brücken ? "EBWb" : "EBBt");
            ASSERT_TRUE(L);
            ASSERT_GE(L->Anzahl(), 3);
            EXPECT_EQ(L->Koll(3)->Zahl(4), f.brücken ? 0.99 : 0.21);
            EXPECT_EQ(L->Koll(3)->Zahl(f.brücken ? 5 : 8), 0.0);
        }
    }
}

// A copy the engineer confirmed (Bauteil > Kopieren, "Ja" to the overwrite
// question, whose box and not the editor has the activation when it
// closes) is in the project the moment the editor shows it, and so is a
// deletion: with the proof open behind the editor and a table on screen,
// the rows that name the item show the copy's value and verdict before the
// editor loses the activation or stores anything else.
TEST_F(Anzeigen, KopieUndLöschenSofortImProjekt) {
    w.F.NachweisEBNachrechnen = [this] { E.Nachrechnen(); };
    // The other project: a wall whose layers give its U, 1 / (0.13 + 0.14/0.035
    // + 0.04) = 0.24, a window and a thermal bridge.
    Projekt anderes;
    anderes.ProjektNeu();
    anderes.PSetStr("N-1", "Id");
    anderes.PSetStr("Neubau", "Bez");
    Bauteil{"Aussenwand neu", "", 0.24, 0, 0.13, 0.04, {{"Mineralwolle", 14, 30, 0.035, 0, ""}}, ""}.Speichern(anderes, 1);
    Fenster{"Fenster neu", "", 1.10, 0, 0.55, 0.7, "", 0, "", 0, ""}.Speichern(anderes, 1);
    Wärmebrücke{"Balkon neu", "", 0.35, "", ""}.Speichern(anderes, 1);
    const std::string datei = ordner.Datei("Neubau.zirvo9");
    ASSERT_EQ(anderes.ProjektSpeichern(datei), 0);

    struct Fall {
        const char* was;
        int art;          // the editor's page; item 1 of its kind
        bool löschen;     // else copied over
        const char* code; // of the proof row naming item 1
        int anforderung;  // 0 limit values, 1 target values
        double vorher, nachher; // the item's value in the project
        const char *erfülltVorher, *wertNachher, *erfülltNachher; // the proof row
    };
    const Fall fälle[] = {
        // B2 limit 0.25: 0.32 "nein", 0.24 "ja".
        {"component copied", 0, false, "B2", 0, 0.32, 0.24, "nein", "0.24", "ja"},
        {"window copied", 1, false, "F1", 1, 0.80, 1.10, "ja", "1.10", "nein"},
        {"thermal bridge copied", 2, false, "L1", 0, 0.10, 0.35, "ja", "0.35", "nein"},
        {"component deleted", 0, true, "B2", 0, 0.32, 0, "nein", "", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        e.Form_Unload();
        w.z.FensterAnlegen(1, 0.80, 0.5, 0.7, "Fenster");
        w.z.WärmebrückeAnlegen(1, 0.10, "Balkon");
        WandAnlegen();
        TabelleAMit();
        w.Meldungen();
        e.Form_Load();
        e.Form_Activate();

        const bool brücke = f.art == 2;
        E.Einlesen();
        E.optAnf[f.anforderung].setValue(true);
        E.optAnf_Click(f.anforderung);
        E.ZelleSetzen((brücke ? E.txtWbC : E.txtBtC)[0], f.code);
        E.ZelleSetzen((brücke ? E.txtWbNr : E.txtBtNr)[0], 1.0);
        if (!brücke) E.ZelleSetzen(E.txtBtTi[0], 20.0);
        E.Form_Activate();
        TextBox& wert = (brücke ? E.txtWbPsi : E.txtBtU)[0];
        TextBox& erfüllt = (brücke ? E.txtWbErf : E.txtBtGrErf)[0];
        ASSERT_EQ(erfüllt.Text(), f.erfülltVorher);

        Seite(f.art);
        const Elementart art = static_cast<Elementart>(f.art);
        ASSERT_EQ(Elemente::Holen(w.P, art, 1)->Zahl(3), f.vorher);
        if (f.löschen) {
            w.M.Antworten = {Plattform::Antwort::Ja};
            e.mnuBauteilLöschen_Click();
        } else {
            w.D.Antworten = {datei};
            frmBauteilListe::Anzeigen = [](frmBauteilListe& c) {
                c.optProjAktuell_Click(1);
                c.cmdProjHinzufügen_Click();
                c.lstProjekte.setListIndex(c.lstProjekte.ListCount() - 1);
                c.lstProjekte_Click();
                c.lstBauteile.setListIndex(0);
                c.lstBauteile_Click();
                c.cmdAuswahl_Click();
            };
            w.M.Antworten = {Plattform::Antwort::Ja};
            e.mnuBauteilKopieren_Click();
            frmBauteilListe::Anzeigen = nullptr;
        }
        // Nothing more happens in the editor: the project holds what it shows.
        const KollektionZeiger jetzt = Elemente::Holen(w.P, art, 1);
        if (f.löschen) {
            EXPECT_FALSE(jetzt);
        } else {
            ASSERT_TRUE(jetzt);
            EXPECT_EQ(jetzt->Zahl(3), f.nachher);
        }
        EXPECT_EQ(getrimmt(wert.Text()), f.wertNachher);
        EXPECT_EQ(erfüllt.Text(), f.erfülltNachher);
        if (f.art == 0 && !f.löschen) {
            EXPECT_EQ(getrimmt(w.F.txtDaU[0].Text()), f.wertNachher) << "the wall's row on screen";
        }
        E.cmdSchliessen_Click();
        w.Meldungen();
    }
}

// A value no building has is refused where it is typed, naming the field,
// the value and its range, and stays to be mended; while it stands the
// component has no U, and the proof stops at it. So does a value a file
// brings (a stored component, a material of the database) when it is used:
// the editor's U computation gives none and says why, the proof stops at
// the component, the wall's row has no U. The bounds themselves pass. A
// text that is no number shows the number read from it at once, with a
// word naming the field. The wall: Rsi 0.13, Rse 0.04, 10 cm of 0.034 W/mK,
// U 0.32; the proof's row B2 names it.
TEST_F(Anzeigen, UnmöglicheSchichtwerte) {
    w.F.NachweisEBNachrechnen = [this] { E.Nachrechnen(); };
    {
        Baustoff db;
        ASSERT_TRUE(db.DBOpen(ordner.Datei("Baustoff.dbk")));
        db.NewRecord();
        db.setBez("Dämmung falsch");
        db.setKBez("DF");
        db.setLambda(-0.04);
        ASSERT_GT(db.Save(), 0);
    }
    const std::string rsi10 = "Der innere Wärmeübergangswiderstand Rsi (10 m²K/W) muss zwischen 0 und 1 m²K/W sein.";
    const std::string dicke = "Schicht 2: Die Schichtdicke (-5 cm) darf nicht negativ sein.";
    const std::string lambda = "Schicht 1: Die Wärmeleitfähigkeit Lambda (1000000 W/mK) muss zwischen 0.001 und 500 W/mK sein.";
    const std::string datenbank = "Schicht 1: Die Wärmeleitfähigkeit Lambda (-0.04 W/mK) muss zwischen 0.001 und 500 W/mK sein.";
    struct Fall {
        const char* was;
        std::function<void()> tun;
        std::vector<std::string> meldungen; // the editor's
        const char* u;                      // shown afterwards
        std::string nachweis;               // where the proof stops, "" for a verdict
    };
    // The wall as a file brings it: the wall's row and the proof take it as
    // the editor then shows it, judging each value as its field shows it.
    const auto ausDatei = [&](std::function<void(Bauteil&)> ändern, const char* zeilenU, std::string nachweis) {
        return [=, this] {
            e.Form_Unload();
            Bauteil wand = *Bauteil::Lesen(w.P, 1);
            ändern(wand);
            wand.Speichern(w.P, 1);
            w.F.ElementGeändert();
            EXPECT_EQ(getrimmt(w.F.txtDaU[0].Text()), zeilenU);
            EXPECT_EQ(E.txtBtNr[0].ToolTipText(), nachweis);
            e.Form_Load();
            e.Form_Activate();
        };
    };
    const Fall fälle[] = {
        {"Rsi 10", [&] { Tippen(e, e.txtBAi, "10"); }, {rsi10}, "", "Bauteil Nr. 1: " + rsi10},
        {"Rsi negativ", [&] { Tippen(e, e.txtBAi, "-0.13"); },
         {"Der innere Wärmeübergangswiderstand Rsi (-0.13 m²K/W) darf nicht negativ sein."}, "",
         "Bauteil Nr. 1: Der innere Wärmeübergangswiderstand Rsi (-0.13 m²K/W) darf nicht negativ sein."},
        {"Rse negativ", [&] { Tippen(e, e.txtBAa, "-0.04"); },
         {"Der äussere Wärmeübergangswiderstand Rse (-0.04 m²K/W) darf nicht negativ sein."}, "",
         "Bauteil Nr. 1: Der äussere Wärmeübergangswiderstand Rse (-0.04 m²K/W) darf nicht negativ sein."},
        {"Schicht -5 cm", [&] {
             Tippen(e, e.txtBtLa[1], "0.04");
             Tippen(e, e.txtBtDi[1], "-5");
         },
         {dicke}, "", "Bauteil Nr. 1: " + dicke},
        {"R -1", [&] { Tippen(e, e.txtBtR[1], "-1"); },
         {"Schicht 2: Der Wärmedurchlasswiderstand R (-1 m²K/W) darf nicht negativ sein."}, "",
         "Bauteil Nr. 1: Schicht 2: Der Wärmedurchlasswiderstand R (-1 m²K/W) darf nicht negativ sein."},
        {"Lambda 1e6", [&] { Tippen(e, e.txtBtLa[0], "1e6"); }, {lambda}, "", "Bauteil Nr. 1: " + lambda},
        {"U 50 getippt", [&] { Tippen(e, e.txtBU, "50"); },
         {"U: Der U-Wert (50 W/m²K) muss zwischen 0 und 10 W/m²K sein."}, "  50.00",
         "Bauteil Nr. 1: Der U-Wert (50 W/m²K) muss zwischen 0 und 10 W/m²K sein."},
        // Mended: the U is back. 1 / (0.13 + 0.10/0.034 + 0.04) = 0.32
        {"Rsi 10, dann 0.13", [&] {
             Tippen(e, e.txtBAi, "10");
             Tippen(e, e.txtBAi, "0.13");
         },
         {rsi10}, "    0.32", ""},
        // The bounds pass: 1 / (1 + 2.94 + 1) = 0.20; 1 / (0.17 + 10/500) = 5.26, to one decimal.
        {"Rsi und Rse 1", [&] {
             Tippen(e, e.txtBAi, "1");
             Tippen(e, e.txtBAa, "1");
         },
         {}, "    0.20", ""},
        {"Lambda 500, Dicke 1000", [&] {
             Tippen(e, e.txtBtLa[0], "500");
             Tippen(e, e.txtBtDi[0], "1000");
         },
         {}, "    5.30", ""},
        {"Rsi 1.01", [&] { Tippen(e, e.txtBAi, "1.01"); },
         {"Der innere Wärmeübergangswiderstand Rsi (1.01 m²K/W) muss zwischen 0 und 1 m²K/W sein."}, "",
         "Bauteil Nr. 1: Der innere Wärmeübergangswiderstand Rsi (1.01 m²K/W) muss zwischen 0 und 1 m²K/W sein."},
        // Garbled: the number read is shown at once. 1 / (0.13 + 0.12/0.034 + 0.04) = 0.27
        {"Dicke 1.2.5", [&] {
             Tippen(e, e.txtBtDi[0], "12.0.5");
             EXPECT_EQ(e.txtBtDi[0].Text(), "  12.00");
         },
         {"Schicht 1, Dicke: Keine Zahl: 12.0.5 – gelesen als 12.00"}, "    0.27", ""},
        {"Lambda 0.0.4", [&] {
             Tippen(e, e.txtBtLa[0], "0.0.4");
             EXPECT_EQ(e.txtBtLa[0].Text(), "");
         },
         {"Schicht 1, Lambda: Keine Zahl: 0.0.4 – Eingabe verworfen"}, "", "Das Bauteil Nr. 1 hat keinen U-Wert."},
        {"Rse 0.0.4", [&] { Tippen(e, e.txtBAa, "0.0.4"); }, {"Rse: Keine Zahl: 0.0.4 – Eingabe verworfen"},
         "    0.33", ""},
        {"U 0.1.5", [&] { Tippen(e, e.txtBU, "0.1.5"); }, {"U: Keine Zahl: 0.1.5 – gelesen als 0.10"}, "    0.10", ""},
        // From the database: a material with Lambda -0.04 picked by its short designation.
        {"Baustoff mit Lambda -0.04", [&] { Tippen(e, e.txtBtBez[0], "df"); }, {datenbank}, "",
         "Bauteil Nr. 1: " + datenbank},
        // From a file: the wall stored with Rsi 10 and the U it gave, 1 / (10 + 2.94 + 0.04) = 0.08.
        {"Bauteil aus einer Datei",
         [&] {
             e.Form_Unload();
             Bauteil wand = *Bauteil::Lesen(w.P, 1);
             wand.Rsi = 10;
             wand.U = 0.08;
             wand.Speichern(w.P, 1);
             w.F.ElementGeändert();
             EXPECT_EQ(getrimmt(w.F.txtDaU[0].Text()), "") << "the wall's row has no U";
             EXPECT_EQ(E.txtBtNr[0].ToolTipText(), "Bauteil Nr. 1: " + rsi10);
             e.Form_Load();
             e.Form_Activate();
             Tippen(e, e.txtBAa, "0.04");
         },
         {rsi10}, "", "Bauteil Nr. 1: " + rsi10},
        // Shown, it shows no U, and says why.
        {"Rsi 10 aus einer Datei, gezeigt",
         ausDatei([](Bauteil& b) { b.Rsi = 10, b.U = 0.08; }, "", "Bauteil Nr. 1: " + rsi10), {rsi10}, "",
         "Bauteil Nr. 1: " + rsi10},
        // Lambda 0.0004 shows as 0.000, none: the layers give no U, the stored one stands.
        {"Lambda 0.0004 aus einer Datei", ausDatei([](Bauteil& b) { b.Schichten[0].Lambda = 0.0004; }, "0.32", ""), {},
         "    0.32", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        e.Form_Unload();
        WandAnlegen();
        TabelleAMit();
        E.Einlesen();
        E.ZelleSetzen(E.txtBtC[0], "B2");
        E.ZelleSetzen(E.txtBtNr[0], 1.0);
        E.ZelleSetzen(E.txtBtTi[0], 20.0);
        E.Form_Activate();
        e.Form_Load();
        e.Form_Activate();
        w.Meldungen();

        f.tun();
        const double gehabt = Bauteil::Lesen(w.P, 1)->U;
        EXPECT_EQ(w.Meldungen(), f.meldungen);
        EXPECT_EQ(e.txtBU.Text(), f.u);
        e.Form_Deactivate();
        // The U shown is stored; while a value is refused none is shown, and
        // the component keeps the U it had (nothing is lost by opening it).
        const bool verweigert = f.nachweis.rfind("Bauteil Nr. 1: ", 0) == 0 && *f.u == '\0';
        EXPECT_EQ(Bauteil::Lesen(w.P, 1)->U, verweigert ? gehabt : ZahlLesen(f.u));
        EXPECT_EQ(E.txtBtNr[0].ToolTipText(), f.nachweis);
        EXPECT_EQ(E.txtBtGrErf[0].Text().empty(), !f.nachweis.empty());
        E.cmdSchliessen_Click();
        w.Meldungen();
    }
}

// The pick list of an envelope table, left open while the editor renames
// or deletes a component, shows the components as they are; a component
// removed without the list learning of it is named when it is picked, and
// the row stays as it was.
TEST_F(Anzeigen, AuswahllisteFolgtDemEditor) {
    struct Fall {
        const char* was;
        std::function<void()> ändern;         // while the list is open
        std::vector<std::string> liste;       // the entries afterwards
        int wahl;                             // the entry picked
        std::vector<std::string> meldungen;   // what the pick says
        const char *nummer, *bezeichnung;     // the row afterwards
    };
    const auto bauteil2 = [this] {
        e.cboBauteilListe.setListIndex(1);
        e.cboBauteilListe_Click();
    };
    const Fall fälle[] = {
        {"renamed in the editor",
         [&] {
             bauteil2();
             Tippen(e, e.txtBBez, "Flachdach");
             e.Form_Deactivate(); // the main window clicked
         },
         {"  1  Aussenwand", "  2  Flachdach"}, 1, {}, "2", "Flachdach"},
        {"deleted in the editor",
         [&] {
             bauteil2();
             w.M.Antworten = {Plattform::Antwort::Ja};
             e.mnuBauteilLöschen_Click();
             e.Form_Deactivate();
         },
         {"  1  Aussenwand"}, 0, {}, "1", "Aussenwand"},
        {"gone without a word to the list", [this] { Elemente::Entfernen(w.P, Elementart::Bauteil, 2); },
         {"  1  Aussenwand", "  2  Dach"}, 1, {"Das Bauteil Nr. 2 ist nicht mehr im Projekt."}, "", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        w.z.BauteilAnlegen(2, 0.20, "Dach");
        e.Form_Unload();
        e.Form_Load();
        e.Form_Activate();
        Seite(0);
        TabelleAMit({"W", "", "530", "", "", "", "S"});
        w.Meldungen();

        w.F.Zelle_GotFocus(w.F.txtDaBt[0]);
        w.F.cmdDaBt_MouseDown();
        ASSERT_EQ(w.F.lstDaBt.List(), (std::vector<std::string>{"  1  Aussenwand", "  2  Dach"}));
        f.ändern();
        ASSERT_TRUE(w.F.lstDaBt.Visible());
        EXPECT_EQ(w.F.lstDaBt.List(), f.liste);
        w.Meldungen();
        w.F.lstDaBt.setListIndex(f.wahl);
        w.F.lstDaBt_DblClick();
        EXPECT_EQ(w.Meldungen(), f.meldungen);
        EXPECT_EQ(getrimmt(w.F.txtDaBt[0].Text()), f.nummer);
        EXPECT_EQ(w.F.txtDaBez[0].Text(), f.bezeichnung);
        w.F.Zelle_LostFocus(w.F.txtDaBt[0]);
    }
}

} // namespace
