// A component's U follows its layers, on the window model: every way a
// layer's values change (a material typed by its short designation and the
// cell left by any key, or the item stored, printed or saved at once; a
// material picked from the list; a material with R alone over one with
// Lambda; thickness, Lambda and R typed; a row deleted) leaves the same U on
// screen, in the project and on the sheet printed. Where no layer has a
// Lambda or an R there is no U of the layers, and a typed U stays. A project
// opened, or a component copied in, with components whose U the layers do
// not give is pointed out and left as it is. The open editor offers and
// fills the materials as the material window or another program copy
// stored them.
#include "components/Baustoff.h"
#include "components/Bauteile.h"
#include "components/frmBaustoff.h"
#include "components/frmBauteil.h"
#include "components/frmBauteilListe.h"
#include "balance/Anzeigezahl.h"
#include "frame/basVB6NumCvt.h"
#include "frame/Initialisierung.h"
#include "frame/basZIRVO.h"
#include "frame/dateien/Dateien.h"
#include "tests/components/Komponentenhilfe.h"
#include "tests/support/Fremdbenutzer.h"
#include "tests/support/Goldenprojekt.h"
#include "tests/support/Testdrucker.h"
#include "tests/support/Zonenprojekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

namespace {

using Testhilfe::Tippen;

// A wall towards the unheated cellar (Rsi = Rse = 0.13) of a hotel renovation:
// 1 / (0.13 + 0.02/1.0 + 0.25/0.81 + 0.12/0.035 + 0.13) = 1 / 4.0172 = 0.25.
const Bauteil Kellerwand{"Wand gegen Keller", "", 0.25, 0, 0.13, 0.13,
                         {{"Kalkputz", 2, 1800, 1.0, 0, ""},
                          {"Backstein (Vollziegel) 1800", 25, 1800, 0.81, 0, ""},
                          {"Mineralwolle (Glas-, Steinwolle) 035", 12, 30, 0.035, 0, ""}},
                         ""};
// A panel whose U the engineer typed: no surface resistance, no Lambda or R.
const Bauteil Paneel{"Brüstungspaneel", "", 0.8, 0, 0, 0, {{"Sandwichpaneel", 0, 0, 0, 0, ""}}, ""};

class Schichten : public ::testing::Test {
protected:
    Testhilfe::Zonenprojekt z;
    Testhilfe::Testordner ordner{"schichten"};
    Testhilfe::SkriptUmgebung umgebung;
    Testhilfe::Testdrucker drucker;
    Plattform::DiensteSetzen dienste{
        Plattform::Dienste{&z.umgebung.meldungen, &z.umgebung.dateidialoge, &drucker, nullptr, &umgebung}};
    frmBauteil& e = Global::frmBauteil;
    std::vector<double> gedruckt; // the U of each sheet printed

    void SetUp() override {
        // The material template, and one material with R alone.
        umgebung.Uhr = 1709208000;
        umgebung.Programm = ordner.Datei("programm");
        std::filesystem::create_directories(umgebung.Programm);
        std::filesystem::copy_file(std::string(ZIRVO_TESTDATEN) + "/../components/Baustoff.dbi",
                                   umgebung.Programm + "/Baustoff.dbi");
        Global::Initialisierung.OrdnerDatenbank = ordner.pfad.string();
        Baustoff db;
        ASSERT_TRUE(db.DBOpen(ordner.Datei("Baustoff.dbk")));
        db.NewRecord();
        db.setBez("Luftschicht ruhend 5 cm");
        db.setKBez("LUFT");
        db.setKat("S");
        db.setR(0.17);
        ASSERT_GT(db.Save(), 0);

        drucker.Liste = {"PDF"};
        basZIRVO::DruckerPrüfen = [] { return true; };
        frmBauteil::Drucken = [this](Elementart, int n) { gedruckt.push_back(Bauteil::Lesen(z.P, n)->U); };
        // Focus as the window gives it: the field left first, then the new one entered.
        e.FokusSetzen = [this](Steuerelement& s, bool) {
            if (e.ActiveControl == &e.lstBstListe && &s != &e.lstBstListe) e.lstBstListe_LostFocus();
            if (auto* alt = dynamic_cast<TextBox*>(e.ActiveControl); alt && alt != &s) e.Feld_LostFocus(*alt);
            if (&s == &e.lstBstListe) e.ActiveControl = &e.lstBstListe;
            else if (auto* feld = dynamic_cast<TextBox*>(&s)) e.Feld_GotFocus(*feld);
        };
    }
    void TearDown() override {
        e.Form_Unload();
        e.FokusSetzen = nullptr;
    }

    // The editor opened on component 2, stored as given, with the text typed
    // into the "Baustoff" cell of the row (not left yet).
    void Öffnen(const Bauteil& b, int zeile, const char* text) {
        e.Form_Unload();
        b.Speichern(z.P, 2);
        e.Form_Load();
        e.Form_Activate();
        e.cboBauteilListe.setListIndex(1);
        e.cboBauteilListe_Click();
        if (!text) return;
        e.Feld_GotFocus(e.txtBtBez[zeile]);
        e.txtBtBez[zeile].setText(text);
    }
    void Taste(int zeile, std::int16_t code, std::int16_t shift) { e.Feld_KeyDown(e.txtBtBez[zeile], code, shift); }
    void ListeWählen(const std::string& eintrag) {
        const auto& liste = e.lstBstListe.List();
        const auto it = std::find(liste.begin(), liste.end(), eintrag);
        ASSERT_NE(it, liste.end()) << eintrag;
        e.lstBstListe.setListIndex(static_cast<int>(it - liste.begin()));
    }
};

// Porenbeton 400 (λ 0.130) in place of the mineral wool, 12 cm:
// 1 / (0.13 + 0.02 + 0.3086 + 0.9231 + 0.13) = 0.66.
TEST_F(Schichten, UFolgtJederÄnderungDerSchichten) {
    const std::string datei = ordner.Datei("Hotel.zirvo9");
    struct Weg {
        const char* name;
        std::function<void()> tun;
        const char* u;           // shown, where the item is still shown
        double gespeichert;      // in the project once stored
        const char* lambda;      // the changed row's Lambda cell, "-" unchecked
        const Bauteil* bauteil = &Kellerwand;
        int zeile = 2;
        const char* text = "pb4"; // typed into the row's "Baustoff" cell
    };
    const Weg wege[] = {
        {"Tab", [&] { Taste(2, 9, 0); }, "    0.66", 0.66, "  0.130"},
        {"Umschalt+Tab", [&] { Taste(2, 9, 1); }, "    0.66", 0.66, "  0.130"},
        {"Enter", [&] { Taste(2, 13, 0); }, "    0.66", 0.66, "  0.130"},
        {"Umschalt+Enter", [&] { Taste(2, 13, 1); }, "    0.66", 0.66, "  0.130"},
        {"Klick in ein anderes Feld", [&] { e.FokusSetzen(e.txtBKom, false); }, "    0.66", 0.66, "  0.130"},
        {"Bauteil > Schliessen", [&] { e.mnuBauteilSchliessen_Click(); }, "", 0.66, "  0.130"},
        {"Schliessfeld",
         [&] {
             e.Form_QueryUnload();
             e.Form_Unload();
         },
         "", 0.66, "  0.130"},
        {"andere Seite",
         [&] {
             e.tabBauteil.setListIndex(1);
             e.tabBauteil_Click();
         },
         "", 0.66, "-"},
        {"anderes Bauteil",
         [&] {
             e.cboBauteilListe.setListIndex(0);
             e.cboBauteilListe_Click();
         },
         "", 0.66, "-"},
        {"Klick ins Hauptfenster", [&] { e.Form_Deactivate(); }, "    0.66", 0.66, "  0.130"},
        {"Bauteil > Drucken",
         [&] {
             e.mnuBauteilDrucken_Click();
             EXPECT_EQ(gedruckt, std::vector<double>{0.66});
         },
         "    0.66", 0.66, "  0.130"},
        {"Speichern im Hauptfenster",
         [&] {
             ASSERT_FALSE(z.F.ProjektDateiSpeichern(datei));
             Projekt gelesen;
             ASSERT_EQ(gelesen.ProjektEinlesen(datei), 0);
             EXPECT_EQ(Bauteil::Lesen(gelesen, 2)->U, 0.66);
         },
         "    0.66", 0.66, "  0.130"},
        {"Alt+Pfeil unten, Esc",
         [&] {
             Taste(2, 40, 4);
             e.lstBstListe_KeyUp(27);
         },
         "    0.66", 0.66, "  0.130"},
        {"Alt+Pfeil unten, Esc, Tab",
         [&] {
             Taste(2, 40, 4);
             e.lstBstListe_KeyUp(27);
             Taste(2, 9, 0);
         },
         "    0.66", 0.66, "  0.130"},
        // The key does nothing at the grid's edge; the next store fills the
        // row: 1 / (0.13 + 0.02/0.13 + 0.3086 + 3.4286 + 0.13) = 0.24.
        {"Umschalt+Tab in der obersten Zeile",
         [&] {
             Taste(0, 9, 1);
             e.Form_Deactivate();
         },
         "    0.24", 0.24, "  0.130", &Kellerwand, 0},
        {"aus der Liste, Doppelklick",
         [&] {
             Taste(2, 40, 4);
             ListeWählen("Porenbeton 400  [PB4]");
             e.lstBstListe_DblClick();
         },
         "    0.66", 0.66, "  0.130", &Kellerwand, 2, nullptr},
        {"aus der Liste, Enter",
         [&] {
             Taste(2, 40, 4);
             ListeWählen("Porenbeton 400  [PB4]");
             e.lstBstListe_KeyUp(13);
         },
         "    0.66", 0.66, "  0.130", &Kellerwand, 2, nullptr},
        // R alone replaces the Lambda: 1 / (0.13 + 0.02 + 0.3086 + 0.17 + 0.13)
        // = 1.318, to one decimal from 1 up.
        {"Baustoff mit R über einem mit Lambda", [&] { Taste(2, 9, 0); }, "    1.30", 1.3, "", &Kellerwand, 2, "luft"},
        // 1 / (0.13 + 0.02 + 0.3086 + 0.20/0.035 + 0.13) = 0.16
        {"Dicke", [&] { Tippen(e, e.txtBtDi[2], "20"); }, "    0.16", 0.16, "  0.035", &Kellerwand, 2, nullptr},
        {"Lambda", [&] { Tippen(e, e.txtBtLa[2], "0,13"); }, "    0.66", 0.66, "  0.130", &Kellerwand, 2, nullptr},
        // A layer of R 0.5 beyond: 1 / (4.0172 + 0.5) = 0.22
        {"R", [&] { Tippen(e, e.txtBtR[3], "0.5"); }, "    0.22", 0.22, "-", &Kellerwand, 2, nullptr},
        // Without the insulation: 1 / (0.13 + 0.02 + 0.3086 + 0.13) = 1.70
        {"Zeile löschen",
         [&] {
             e.Feld_GotFocus(e.txtBtDi[2]);
             e.mnuBearbZeileLöschen_Click();
         },
         "    1.70", 1.7, "", &Kellerwand, 2, nullptr},
        // A U typed over layers that give one yields to them at the next recompute.
        {"U von Hand, dann Zeile einfügen",
         [&] {
             Tippen(e, e.txtBU, "0.30");
             EXPECT_EQ(e.txtBU.Text(), "    0.30");
             e.Feld_GotFocus(e.txtBtDi[0]);
             e.mnuBearbZeileEinfügen_Click();
         },
         "    0.25", 0.25, "-", &Kellerwand, 2, nullptr},
        // Without surface resistances, Lambda or R the typed U is the engineer's for good.
        {"U von Hand ohne Schichtwerte", [&] { Tippen(e, e.txtBtDi[0], "6"); }, "    0.80", 0.8, "", &Paneel, 0,
         nullptr},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        gedruckt.clear();
        Öffnen(*w.bauteil, w.zeile, w.text);
        w.tun();
        const bool gezeigt = e.Geladen() && e.Seitenart == 0 && e.Nummer[0] == 2;
        if (gezeigt) {
            EXPECT_EQ(e.txtBU.Text(), w.u);
            if (std::string(w.lambda) != "-") {
                EXPECT_EQ(e.txtBtLa[w.zeile].Text(), w.lambda);
            }
            e.Form_Deactivate();
        }
        ASSERT_TRUE(Bauteil::Lesen(z.P, 2));
        EXPECT_EQ(Bauteil::Lesen(z.P, 2)->U, w.gespeichert);
    }
}

// Leaving a cell that recomputes, unchanged, gives the layers' U where a
// layer has a Lambda or an R, and keeps the U as it stands where none has,
// whatever the surface resistances: every component of the test projects is
// of that kind ("Dach Holz", U 0.15 typed beside Rsi 0.13 and Rse 0.04,
// became 1 / (0.13 + 0.04) = 5.90 when Rsi was passed through).
TEST_F(Schichten, UNurAusSchichtenMitLambdaOderR) {
    struct Fall {
        std::string name;
        Bauteil b;
        std::string u; // txtBU after each cell; "" = as loaded
    };
    std::vector<Fall> fälle;
    for (const auto& d : std::filesystem::directory_iterator(Testhilfe::Projektordner())) {
        if (d.path().extension() != ".zirvo9") continue;
        Projekt p;
        ASSERT_EQ(p.ProjektEinlesen(d.path().string()), 0) << d.path();
        for (int n : Elemente::Nummern(p, Elementart::Bauteil)) {
            const Bauteil b = *Bauteil::Lesen(p, n);
            if (b.UAusSchichten()) continue; // the cases below hold those
            fälle.push_back({d.path().filename().string() + " B-" + std::to_string(n), b, ""});
        }
    }
    ASSERT_GE(fälle.size(), 8u);
    auto schichten = [](int anzahl, const Schicht& s) { return std::vector<Schicht>(std::size_t(anzahl), s); };
    Bauteil lang{"17 Schichten", "", 0.50, 0, 0.13, 0.04, schichten(17, {"Holz", 1, 0, 0, 0, ""}), ""};
    lang.Schichten[15] = {"Mineralwolle", 10, 0, 0.04, 0, ""};
    Bauteil vonHand = Kellerwand;
    vonHand.U = 0.30;
    fälle.insert(fälle.end(),
                 {{"nur Rse", {"Dach", "", 0.30, 0, 0, 0.04, {}, ""}, "    0.30"},
                  {"Schichten ohne Lambda und R", {"Paneel", "", 0.80, 0, 0.13, 0.04, {{"Paneel", 8, 0, 0, 0, ""}}, ""},
                   "    0.80"},
                  {"17 Schichten ohne Lambda und R",
                   {"Holz", "", 0.40, 0, 0, 0, schichten(17, {"Holz", 1, 0, 0, 0, ""}), ""},
                   "    0.40"},
                  // Layer 16, beyond the grid: 1 / (0.13 + 0.10/0.04 + 0.04) = 0.37
                  {"17 Schichten, die 16. mit Lambda", lang, "    0.37"},
                  // A U typed over layers that give one: 1 / 4.0172 = 0.25
                  {"U von Hand über Schichten", vonHand, "    0.25"},
                  // As the fields show it: 1 / (0.13 + 0.05/0.025 + 0.04) = 0.46
                  // (all decimals: 1 / (0.125 + 0.05004/0.0254 + 0.0449) = 0.47)
                  {"mehr Stellen als die Felder",
                   {"Fremd", "", 0.47, 0, 0.125, 0.0449, {{"Mineralwolle", 5.004, 0, 0.0254, 0, ""}}, ""},
                   "    0.46"}});

    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Öffnen(f.b, 0, nullptr);
        const std::string u = f.u.empty() ? e.txtBU.Text() : f.u;
        ASSERT_FALSE(u.empty());
        // Every cell whose format recomputes, entered and left as it is.
        std::vector<TextBox*> zellen = {&e.txtBAi, &e.txtBAa};
        for (int s = 0; s < 6; ++s) {
            bool zahl = false, berechnen = false;
            std::int16_t stellen = 0, dezimalen = 0;
            e.p_ETF(e.Schichtspalte(s)[0].Name, zahl, berechnen, stellen, dezimalen);
            for (int r = 0; berechnen && r < frmBauteil::Schichtzeilen; ++r) zellen.push_back(&e.Schichtspalte(s)[r]);
        }
        ASSERT_EQ(zellen.size(), 2u + 3u * frmBauteil::Schichtzeilen);
        std::vector<std::string> anders; // cell left: U shown
        for (TextBox* zelle : zellen) {
            e.Feld_GotFocus(*zelle);
            e.Feld_LostFocus(*zelle);
            if (e.txtBU.Text() != u)
                anders.push_back(zelle->Name + "(" + std::to_string(zelle->Index) + "): " + e.txtBU.Text());
        }
        EXPECT_EQ(anders, std::vector<std::string>{});
        e.Form_Deactivate();
        EXPECT_EQ(Bauteil::Lesen(z.P, 2)->U, ZahlLesen(u));
    }
}

// "Dach Holz", U 0.15 typed, no layer values: where a layer value gives a
// U and is then gone again (emptied, its row deleted), the typed U comes
// back, is stored and agrees with the notice on opening; where none was
// typed, the U is empty. A layer gives a resistance only with a thickness
// and its Lambda, or with an R: a Lambda noted without a thickness gives no
// U (not 1 / (Rsi + Rse) = 5.90).
TEST_F(Schichten, UDerSchichtenGehtMitIhremWert) {
    const Bauteil dachHolz{"Dach Holz", "", 0.15, 0, 0.13, 0.04, {{"Holz", 20, 0, 0, 0, ""}}, ""};
    Bauteil ohneU = dachHolz;
    ohneU.U = 0;
    struct Fall {
        const char* name;
        const Bauteil* bauteil;
        std::function<void()> geben, nehmen; // a layer value that gives a U; it gone again
        const char* mit;                     // the U shown between
        const char* ohne;                    // and after
    };
    const Fall fälle[] = {
        // 1 / (0.13 + 0.20/0.04 + 0.04) = 0.19
        {"Lambda", &dachHolz, [&] { Tippen(e, e.txtBtLa[0], "0.04"); }, [&] { Tippen(e, e.txtBtLa[0], ""); },
         "    0.19", "    0.15"},
        // 1 / (0.17 + 0.5) = 1.49, to one decimal
        {"R", &dachHolz, [&] { Tippen(e, e.txtBtR[1], "0.5"); }, [&] { Tippen(e, e.txtBtR[1], ""); }, "    1.50",
         "    0.15"},
        // "LUFT", R 0.17: 1 / (0.17 + 0.17) = 2.94, to one decimal
        {"Kurzbezeichnung, Zeile gelöscht", &dachHolz, [&] { Tippen(e, e.txtBtBez[1], "luft"); },
         [&] {
             e.Feld_GotFocus(e.txtBtDi[1]);
             e.mnuBearbZeileLöschen_Click();
         },
         "    2.90", "    0.15"},
        // Porenbeton 400 (Lambda 0.13) over the wood of 20 cm: 1 / (0.17 + 0.20/0.13) = 0.59
        {"Baustoff über einer Schicht ohne Lambda, Zeile gelöscht", &dachHolz,
         [&] { Tippen(e, e.txtBtBez[0], "pb4"); },
         [&] {
             e.Feld_GotFocus(e.txtBtDi[0]);
             e.mnuBearbZeileLöschen_Click();
         },
         "    0.59", "    0.15"},
        {"Lambda ohne Dicke", &dachHolz, [&] { Tippen(e, e.txtBtLa[1], "0.04"); }, [&] { Tippen(e, e.txtBAi, "0.13"); },
         "    0.15", "    0.15"},
        {"kein U getippt", &ohneU, [&] { Tippen(e, e.txtBtLa[0], "0.04"); }, [&] { Tippen(e, e.txtBtLa[0], ""); },
         "    0.19", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Öffnen(*f.bauteil, 0, nullptr);
        f.geben();
        EXPECT_EQ(e.txtBU.Text(), f.mit);
        f.nehmen();
        EXPECT_EQ(e.txtBU.Text(), f.ohne);
        e.Form_Deactivate();
        const std::optional<Bauteil> b = Bauteil::Lesen(z.P, 2);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->U, ZahlLesen(f.ohne));
        EXPECT_FALSE(b->UWeichtAb()) << "the notice on opening finds nothing to name";
    }
}

// A project whose components' U the layers do not give (saved by an older
// version or another program, or typed on purpose) is opened as it is, and
// the engineer is told which components differ, every one of them, each
// with the U the editor gives it; one whose components agree opens without
// a word.
TEST_F(Schichten, AbweichendeUWerteBeimÖffnenGenannt) {
    Projekt p;
    p.ProjektNeu();
    p.PSetStr("H-1", "Id");
    std::string liste;
    // 1 to 14: Kellerwand's layers, 1 / 4.0172 = 0.25, each with a U of its own.
    for (int n = 1; n <= 14; ++n) {
        Bauteil b = Kellerwand;
        b.Bez = "Wand " + std::to_string(n);
        b.U = 0.30 + 0.01 * n;
        b.Speichern(p, n);
        liste += "    " + std::to_string(n) + " - Wand " + std::to_string(n) + ":  U " +
                 Anzeigezahl::Festkomma(b.U, 2) + ", aus den Schichten 0.25\r\n";
    }
    // Agrees: Kellerwand itself; typed without layers that give a U.
    Kellerwand.Speichern(p, 20);
    Paneel.Speichern(p, 21);
    Bauteil{"Flachdach", "", 0.15, 0, 0.13, 0.04, {}, ""}.Speichern(p, 22);
    // 1 / (0.1 + 0.20/0.035 + 0.04) = 0.17
    Bauteil{"Dach Sparren", "", 0.30, 0, 0.1, 0.04, {{"Mineralwolle 035", 20, 0, 0.035, 0, ""}}, ""}.Speichern(p, 30);
    liste += "    30 - Dach Sparren:  U 0.30, aus den Schichten 0.17\r\n";
    // More decimals than the editor's fields: the value the editor gives
    // (UNurAusSchichtenMitLambdaOderR), 0.46; all decimals would give 0.47.
    Bauteil{"Fremd", "", 0.47, 0, 0.125, 0.0449, {{"Mineralwolle", 5.004, 0, 0.0254, 0, ""}}, ""}.Speichern(p, 31);
    liste += "    31 - Fremd:  U 0.47, aus den Schichten 0.46\r\n";
    const std::string datei = ordner.Datei("Alt.zirvo9");
    ASSERT_EQ(p.ProjektSpeichern(datei), 0);

    z.F.ProjektÖffnenDatei(datei);
    ASSERT_EQ(z.umgebung.meldungen.Gezeigt.size(), 1u);
    const auto& m = z.umgebung.meldungen.Nr(0);
    EXPECT_EQ(m.Symbol, Plattform::Symbol::Warnung);
    EXPECT_EQ(m.Text, "Datei:  " + datei +
                          "\r\n\r\nBei diesen Bauteilen stimmt der gespeicherte U-Wert nicht mit dem aus ihren "
                          "Schichten berechneten überein:\r\n\r\n" +
                          liste +
                          "\r\nDie U-Werte wurden nicht geändert; Nachweise und Ausdrucke verwenden sie so. Ist ein "
                          "U-Wert nicht bewusst von Hand eingegeben, bitte das Bauteil im Bauteileditor prüfen. Dort "
                          "wird der U-Wert aus den Schichten neu berechnet, sobald eines der Felder Rsi, Rse, Dicke, "
                          "Lambda oder R verlassen wird (auch ohne Änderung), ein Baustoff in eine Zeile kommt oder "
                          "eine Zeile eingefügt oder gelöscht wird; ein von Hand eingegebener U-Wert wird dabei "
                          "ersetzt.");
    EXPECT_EQ(Bauteil::Lesen(z.P, 1)->U, 0.31);
    EXPECT_EQ(Bauteil::Lesen(z.P, 31)->U, 0.47);

    for (int n : Elemente::Nummern(p, Elementart::Bauteil))
        if (n < 20 || n > 22) Elemente::Entfernen(p, Elementart::Bauteil, n);
    ASSERT_EQ(p.ProjektSpeichern(datei), 0);
    z.F.ProjektÖffnenDatei(datei);
    EXPECT_EQ(z.umgebung.meldungen.Gezeigt.size(), 1u);
}

// A component copied in through Bauteil > Kopieren (or "...") from a file
// of an earlier version is checked as an opened project's are, and the
// engineer is told at once, in the words of the notice on opening, with the
// number it has here and the one it had there; nothing is said for a
// component that agrees, or when the copy is called off.
TEST_F(Schichten, KopiertesBauteilGeprüft) {
    Projekt alt;
    alt.ProjektNeu();
    alt.PSetStr("A-1", "Id");
    alt.PSetStr("Altbau", "Bez");
    // 1 / (0.13 + 0.06/0.035 + 0.04) = 0.53
    const Bauteil wand2{"Wand 2", "", 0.50, 0, 0.13, 0.04, {{"Mineralwolle 035", 6, 0, 0.035, 0, ""}}, ""};
    wand2.Speichern(alt, 2);
    Kellerwand.Speichern(alt, 3);
    Bauteil wand2alt = wand2;
    wand2alt.Bez = "Wand 2 alt";
    wand2alt.Speichern(alt, 4);
    const std::string datei = ordner.Datei("Altbau.zirvo9");
    ASSERT_EQ(alt.ProjektSpeichern(datei), 0);

    const std::string frage = "Soll das angezeigte Bauteil wirklich überschrieben werden?";
    const std::string hier2 = "    2 - Wand 2 (kopiert aus Nr. 2 dieser Datei):  U 0.50, aus den Schichten 0.53\r\n";
    struct Fall {
        const char* name;
        int nummer; // there; here it is 2
        Bauteil angezeigt;
        std::vector<Plattform::Antwort> antworten; // to the overwrite question
        std::vector<std::string> texte; // the boxes shown; a line ending in CR LF: the notice with it alone
        const char* u;                  // shown after the copy
    };
    const Fall fälle[] = {
        {"Wand 2", 2, Bauteil{}, {}, {hier2}, "    0.50"},
        {"Wand 2 über ein Bauteil", 2, Kellerwand, {Plattform::Antwort::Ja}, {frage, hier2}, "    0.50"},
        {"abgebrochen", 2, Kellerwand, {Plattform::Antwort::Nein}, {frage}, "    0.25"},
        {"stimmt", 3, Bauteil{}, {}, {}, "    0.25"},
        {"andere Nummer dort",
         4,
         Bauteil{},
         {},
         {"    2 - Wand 2 alt (kopiert aus Nr. 4 dieser Datei):  U 0.50, aus den Schichten 0.53\r\n"},
         "    0.50"},
    };
    std::vector<std::vector<std::string>> gezeigt;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Öffnen(f.angezeigt, 0, nullptr);
        z.umgebung.dateidialoge.Antworten = {datei};
        frmBauteilListe::Anzeigen = [&](frmBauteilListe& c) {
            c.optProjAktuell_Click(1);
            c.cmdProjHinzufügen_Click();
            c.lstProjekte.setListIndex(c.lstProjekte.ListCount() - 1);
            c.lstProjekte_Click();
            const auto& nr = c.lstBauteileItemData;
            const auto i = std::find(nr.begin(), nr.end(), f.nummer);
            ASSERT_NE(i, nr.end());
            c.lstBauteile.setListIndex(static_cast<int>(i - nr.begin()));
            c.lstBauteile_Click();
            c.cmdAuswahl_Click();
        };
        z.umgebung.meldungen.Antworten.assign(f.antworten.begin(), f.antworten.end());
        z.umgebung.meldungen.Gezeigt.clear();
        e.mnuBauteilKopieren_Click();
        frmBauteilListe::Anzeigen = nullptr;
        gezeigt.emplace_back();
        for (const auto& m : z.umgebung.meldungen.Gezeigt) gezeigt.back().push_back(m.Text);
        EXPECT_EQ(e.txtBU.Text(), f.u);
    }

    // The words of the notice when the file is opened.
    z.umgebung.meldungen.Gezeigt.clear();
    z.F.ProjektÖffnenDatei(datei);
    ASSERT_EQ(z.umgebung.meldungen.Gezeigt.size(), 1u);
    const std::string beimÖffnen = z.umgebung.meldungen.Nr(0).Text;
    const std::string liste = "    2 - Wand 2:  U 0.50, aus den Schichten 0.53\r\n"
                              "    4 - Wand 2 alt:  U 0.50, aus den Schichten 0.53\r\n";
    const std::size_t p = beimÖffnen.find(liste);
    ASSERT_NE(p, std::string::npos);
    for (std::size_t i = 0; i < std::size(fälle); ++i) {
        std::vector<std::string> erwartet = fälle[i].texte;
        for (std::string& t : erwartet)
            if (t.ends_with("\r\n")) t = std::string(beimÖffnen).replace(p, liste.size(), t);
        EXPECT_EQ(gezeigt[i], erwartet) << fälle[i].name;
    }
}

// With the editor open, the material window corrects a Lambda, renames one
// material and deletes another: the editor fills and lists them as stored.
TEST_F(Schichten, OffenerEditorNimmtDieGespeichertenBaustoffe) {
    Öffnen(Kellerwand, 2, nullptr);
    ASSERT_EQ(e.BaustoffStatus, 1);
    {
        frmBaustoff m;
        m.Form_Load();
        auto wählen = [&](const std::string& bez) {
            const auto& liste = m.cboBaustoff.List();
            const auto it = std::find(liste.begin(), liste.end(), bez);
            ASSERT_NE(it, liste.end()) << bez;
            m.cboBaustoff.setListIndex(static_cast<int>(it - liste.begin()));
            m.cboBaustoff_Click();
        };
        wählen("Mineralwolle (Glas-, Steinwolle) 040");
        m.txtLambda.setText("0,032");
        m.cmdSpeichern_Click();
        wählen("Porenbeton 400");
        m.txtBez.setText("Porenbeton PP2-0.40");
        m.cmdSpeichern_Click();
        wählen("W = Wärmedämmstoffe");
        m.txtBez.setText("W = Dämmstoffe");
        m.cmdSpeichern_Click();
        wählen("Kork expandiert 045");
        z.umgebung.meldungen.Antworten = {Plattform::Antwort::Ja};
        m.cmdLöschen_Click();
        m.cmdSchliessen_Click();
    }

    // 1 / (0.13 + 0.02 + 0.3086 + 0.12/0.032 + 0.13) = 0.23 (0.040 would give 0.28)
    Tippen(e, e.txtBtBez[2], "mw40");
    EXPECT_EQ(e.txtBtLa[2].Text(), "  0.032");
    EXPECT_EQ(e.txtBU.Text(), "    0.23");
    Tippen(e, e.txtBtBez[3], "ko");
    EXPECT_EQ(e.txtBtBez[3].Text(), "ko");
    EXPECT_EQ(e.mnuBKatAZ[23].Caption(), "W\tDämmstoffe");
    e.Feld_GotFocus(e.txtBtBez[4]);
    e.cmdBstListe_MouseDown();
    const auto& liste = e.lstBstListe.List();
    EXPECT_NE(std::find(liste.begin(), liste.end(), "Porenbeton PP2-0.40  [PB4]"), liste.end());
    EXPECT_EQ(std::find(liste.begin(), liste.end(), "Porenbeton 400  [PB4]"), liste.end());
    EXPECT_EQ(std::find(liste.begin(), liste.end(), "Kork expandiert 045  [KO]"), liste.end());
    e.lstBstListe_KeyUp(27);
    e.Form_Deactivate();
    EXPECT_EQ(Bauteil::Lesen(z.P, 2)->Schichten[2].Lambda, 0.032);
}

// With the editor open, another program copy on the same database (a
// colleague's on the shared folder) corrects the Lambda of Porenbeton 400,
// renames its short designation, deletes it, or gives the id of a deleted
// material to a new one, between the editor's reads: the editor offers and
// fills what the file holds now. A pick from the list shown before the
// change takes the material only as the file still holds it.
TEST_F(Schichten, AndereProgrammkopieÄndertDieBaustoffe) {
    const std::string datei = ordner.Datei("Baustoff.dbk");
    const std::string anfang = Dateien::Lesen(datei).value_or("");
    ASSERT_NE(anfang.find("26|bPorenbeton 400|cPB4|kM|r400|l0.13\r\n"), std::string::npos);
    ASSERT_NE(anfang.find("63|bLuftschicht ruhend 5 cm|cLUFT|kS|w0.17\r\n"), std::string::npos);
    // Decided by the file's size, times and identity, however fast the steps follow each other.
    const auto unschärfe = Baustoff::Zeitunschärfe;
    Baustoff::Zeitunschärfe = {};
    struct Zurück {
        std::chrono::nanoseconds u;
        ~Zurück() { Baustoff::Zeitunschärfe = u; }
    } zurück{unschärfe};

    using Änderung = std::function<bool(Baustoff&)>;
    const Änderung lambda = [](Baustoff& b) {
        if (!b.Find(26)) return false;
        b.setLambda(0.09);
        return b.Save() == 26;
    };
    const Änderung kurz = [](Baustoff& b) {
        if (!b.Find(26)) return false;
        b.setKBez("PB40");
        return b.Save() == 26;
    };
    const Änderung gelöscht = [](Baustoff& b) { return b.Find(26) && b.Delete() == 0; };
    // The highest id deleted, and given by a copy started later to another material.
    const Änderung vergeben = [&](Baustoff& b) {
        if (!b.Find(63) || b.Delete() != 0) return false;
        Baustoff später;
        if (!später.DBOpen(datei)) return false;
        später.NewRecord();
        später.setBez("Stahlblech");
        später.setKBez("STB");
        später.setLambda(50);
        return später.Save() == 63;
    };
    // Row 2 as it was: the mineral wool of the wall, U 0.25.
    const char* mw = "Mineralwolle (Glas-, Steinwolle) 035";
    struct Fall {
        const char* name;
        const Änderung* anderswo;
        const char* getippt; // typed into row 2's "Baustoff" cell, after the change
        const char* gewählt; // else picked from the list opened before it
        const char* bez;
        const char* lambda;
        const char* u;
        const char* eintrag; // the list's entry of Porenbeton 400 afterwards ("": none)
        // Typed first while a save of another copy holds the lock: the
        // re-read fails, says so and fills nothing, old or new.
        bool gesperrt = false;
    };
    // 1 / (0.13 + 0.02 + 0.3086 + 0.12/0.09 + 0.13) = 0.52; with 0.13 it was 0.66.
    const Fall fälle[] = {
        {"Lambda berichtigt, Kurzbezeichnung", &lambda, "pb4", nullptr, "Porenbeton 400", "  0.090", "    0.52",
         "Porenbeton 400  [PB4]"},
        {"Lambda berichtigt, beim ersten Mal gesperrt", &lambda, "pb4", nullptr, "Porenbeton 400", "  0.090",
         "    0.52", "Porenbeton 400  [PB4]", true},
        {"Lambda berichtigt, aus der Liste", &lambda, nullptr, "Porenbeton 400  [PB4]", "Porenbeton 400", "  0.090",
         "    0.52", "Porenbeton 400  [PB4]"},
        {"Kurzbezeichnung umbenannt, die alte", &kurz, "pb4", nullptr, "pb4", "  0.035", "    0.25",
         "Porenbeton 400  [PB40]"},
        {"Kurzbezeichnung umbenannt, die neue", &kurz, "pb40", nullptr, "Porenbeton 400", "  0.130", "    0.66",
         "Porenbeton 400  [PB40]"},
        {"Kurzbezeichnung umbenannt, aus der Liste", &kurz, nullptr, "Porenbeton 400  [PB4]", mw, "  0.035",
         "    0.25", "Porenbeton 400  [PB40]"},
        {"Gelöscht, Kurzbezeichnung", &gelöscht, "pb4", nullptr, "pb4", "  0.035", "    0.25", ""},
        {"Gelöscht, aus der Liste", &gelöscht, nullptr, "Porenbeton 400  [PB4]", mw, "  0.035", "    0.25", ""},
        {"Nummer neu vergeben, aus der Liste", &vergeben, nullptr, "Luftschicht ruhend 5 cm  [LUFT]", mw, "  0.035",
         "    0.25", "Porenbeton 400  [PB4]"},
        {"Nummer neu vergeben, Kurzbezeichnung", &vergeben, "luft", nullptr, "luft", "  0.035", "    0.25",
         "Porenbeton 400  [PB4]"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Dateien::SicherSchreiben(datei, anfang));
        Öffnen(Kellerwand, 2, nullptr);
        ASSERT_EQ(e.BaustoffStatus, 1);
        if (f.gewählt) {
            e.Feld_GotFocus(e.txtBtBez[2]);
            e.cmdBstListe_MouseDown();
            ListeWählen(f.gewählt);
        }
        // The other copy is another process: nothing of this one learns of its save.
        Testhilfe::Kindprozess kopie([&] {
            Baustoff b;
            return b.DBOpen(datei) && (*f.anderswo)(b) ? std::string("gespeichert") : std::string("fehlgeschlagen");
        });
        ASSERT_EQ(kopie.Ergebnis().value_or("abgebrochen"), "gespeichert");
        if (f.gesperrt) {
            const int fd = ::open(ordner.Datei("Baustoff.db$").c_str(), O_RDWR);
            ASSERT_EQ(::flock(fd, LOCK_EX), 0);
            Tippen(e, e.txtBtBez[2], f.getippt);
            ::close(fd);
            EXPECT_EQ(e.txtBtBez[2].Text(), f.getippt);
            EXPECT_EQ(e.txtBtLa[2].Text(), "  0.035");
            ASSERT_EQ(z.umgebung.meldungen.Gezeigt.size(), 1u);
            EXPECT_NE(z.umgebung.meldungen.Nr(0).Text.find("von einem anderen Programm benutzt"), std::string::npos);
            z.umgebung.meldungen.Gezeigt.clear();
        }
        if (f.gewählt) e.lstBstListe_KeyUp(13);
        else Tippen(e, e.txtBtBez[2], f.getippt);
        EXPECT_EQ(e.txtBtBez[2].Text(), f.bez);
        EXPECT_EQ(e.txtBtLa[2].Text(), f.lambda);
        EXPECT_EQ(e.txtBU.Text(), f.u);

        e.Feld_GotFocus(e.txtBtBez[3]);
        e.cmdBstListe_MouseDown();
        std::vector<std::string> porenbeton;
        for (const std::string& eintrag : e.lstBstListe.List())
            if (eintrag.starts_with("Porenbeton 400")) porenbeton.push_back(eintrag);
        EXPECT_EQ(porenbeton, f.eintrag[0] ? std::vector<std::string>{f.eintrag} : std::vector<std::string>{});
        e.lstBstListe_KeyUp(27);
        EXPECT_TRUE(z.umgebung.meldungen.Gezeigt.empty());
    }
}

} // namespace
