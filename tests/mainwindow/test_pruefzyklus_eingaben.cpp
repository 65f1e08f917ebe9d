// The check of inputs outside what is possible: U- and g-values, b-factors,
// the ventilation and gains values, each stopped at the cell to mend.
#include "balance/frmGewinn.h"
#include "balance/frmLueftung.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVOFehler.h"
#include "tests/mainwindow/Pruefzyklustest.h"

#include <gtest/gtest.h>

#include <map>

using namespace Pruefzyklustest;

// A roof, wall, floor, window or door never has a negative U-value, nor a
// window a g-value or frame factor outside 0 to 1, whether typed into the
// row or taken from the project item: Extras > Vollständigkeit testen names
// the row and stops at the cell to mend (for an item, its number). Negative
// areas deduct, and a thermal bridge's Psi or Chi may be negative (a
// correction of areas measured outside): those pass.
TEST(Prüfzyklus, UndGWerteAusserhalbDesMöglichen) {
    Befehlsfenster w;
    auto& f = w.F;
    w.Projektangaben();
    w.z.BauteilAnlegen(2, -0.17, "Wand, Vorzeichen vertippt");
    w.z.FensterAnlegen(3, 1.0, 0.5, 0.75, "Fenster");
    w.z.FensterAnlegen(4, -1.1, 0.5, 0.75, "Fenster, U negativ");
    w.z.FensterAnlegen(5, 1.1, 1.3, 0.75, "Fenster, g zu gross");
    w.z.FensterAnlegen(6, 1.1, 0.5, 1.5, "Fenster, Rahmen zu gross");
    w.z.WärmebrückeAnlegen(7, -0.05, "Aussenecke");
    f.MenüsAktivieren();

    using Zellen = Steuerelementfeld<TextBox> frmZIRVO3801::*;
    struct Fall {
        std::int16_t tabelle;
        std::vector<std::string> zeile; // row 3 of the table
        std::string meldung;            // "" = passes
        Zellen zelle;
    };
    auto negativ = [](const std::string& wert) {
        return "Zeile 3: Der U-Wert (" + wert + " W/m²K) darf nicht negativ sein.";
    };
    const Fall fälle[] = {
        {TabelleA, {"W", "Wand", "20", "", "-5", "", "S"}, negativ("-5"), &frmZIRVO3801::txtDaU},
        {TabelleA, {"D", "Dach", "20", "", "-0.17"}, negativ("-0.17"), &frmZIRVO3801::txtDaU},
        {TabelleA, {"W", "", "20", "2", "", "", "S"},
         "Zeile 3: Der U-Wert von Bauteil 2 (-0.17 W/m²K) darf nicht negativ sein.", &frmZIRVO3801::txtDaBt},
        {TabelleA, {"W", "Abzug Tür", "-2", "", "0.25", "", "S"}, "", nullptr},
        {TabelleA, {"l", "Aussenecke", "10", "", "-0.05"}, "", nullptr},
        {TabelleA, {"p", "Stütze", "2", "", "-0.1"}, "", nullptr},
        {TabelleA, {"l", "", "10", "7"}, "", nullptr},
        {TabelleU, {"B", "Boden", "50", "", "-0.3", "", "", "", "0.5"}, negativ("-0.3"), &frmZIRVO3801::txtDuU},
        {TabelleU, {"B", "", "50", "2", "", "", "", "", "0.5"},
         "Zeile 3: Der U-Wert von Bauteil 2 (-0.17 W/m²K) darf nicht negativ sein.", &frmZIRVO3801::txtDuBt},
        {TabelleU, {"W", "gegen Keller", "12", "", "0.4", "", "N", "", "", "-5"}, "", nullptr},
        {TabelleU, {"l", "Sockel", "10", "", "-0.1", "", "", "", "0.5"}, "", nullptr},
        {TabelleF, {"F", "", "2", "", "-1.1", "", "S", "", "0.5", "0.7", "-", "-"}, negativ("-1.1"),
         &frmZIRVO3801::txtFU},
        {TabelleF, {"F", "", "2", "4", "", "", "S", "", "", "", "-", "-"},
         "Zeile 3: Der U-Wert von Fenster 4 (-1.1 W/m²K) darf nicht negativ sein.", &frmZIRVO3801::txtFBt},
        {TabelleF, {"F", "", "2", "5", "", "", "S", "", "0.5", "", "-", "-"},
         "Zeile 3: Der Gesamtenergiedurchlassgrad g von Fenster 5 (1.3) muss zwischen 0 und 1 sein.", &frmZIRVO3801::txtFBt},
        {TabelleF, {"T", "", "2", "6", "", "", "S", "", "", "0.7", "-", "-"},
         "Zeile 3: Der Abminderungsfaktor für Fensterrahmen F'F von Fenster 6 (1.5) muss zwischen 0 und 1 sein.",
         &frmZIRVO3801::txtFBt},
        {TabelleF, {"F", "", "2", "", "1.0", "", "S", "", "1.5", "0.7", "-", "-"},
         "Zeile 3: Der Gesamtenergiedurchlassgrad g (1.5) muss zwischen 0 und 1 sein.", &frmZIRVO3801::txtFg},
        {TabelleF, {"F", "", "2", "", "1.0", "", "S", "", "1", "1", "-", "-"}, "", nullptr},
        {TabelleF, {"T", "", "2", "3", "", "", "S", "", "", "", "-", "-"}, "", nullptr},
        {TabelleF, {"l", "Leibung", "5", "", "-0.02"}, "", nullptr},
    };
    for (const Fall& fall : fälle) {
        std::string zeile;
        for (const std::string& zelle : fall.zeile) zeile += zelle + "|";
        SCOPED_TRACE(zeile);
        w.z.TabellenLeeren();
        w.z.Zeile(TabelleEBF, 0, {"Geschoss", "100"});
        w.z.Zeile(TabelleA, 0, {"W", "Wand", "40", "", "0.2", "", "S"});
        w.z.Zeile(fall.tabelle, 2, fall.zeile);
        f.ProjektZoneSpeichern();
        f.sbrStatusbarText.setCaption("");
        f.mnuExtrasOK_Click();
        if (fall.meldung.empty()) {
            EXPECT_TRUE(w.Meldungen().empty());
            EXPECT_EQ(f.sbrStatusbarText.Caption(), "Projekt getestet: keine Fehler");
        } else {
            EXPECT_EQ(OhneOrt(w.Meldungen()), std::vector<std::string>{fall.meldung});
            EXPECT_EQ(Eingabefehler.Steuerelement, &(f.*fall.zelle)[2]);
            EXPECT_EQ(f.PaneTabelle[static_cast<std::size_t>(f.AktivePane)], fall.tabelle);
        }
    }
}

namespace {

// The heat load's recovery efficiency with an effectiveness.
void EtaV(Projekt& p, double EtaV, double fV = 0.9) {
    p.PSetNum(EtaV, "HL_EtaV");
    p.PSetNum(fV, "HL_fV");
}

// An extra consumer in row 2 of the gains dialog, as stored.
void Verbraucher(Projekt& p, double W, double ha, double fe) {
    auto zeilen = Kollektion::Neu();
    zeilen->Hinzufügen(Testhilfe::Zeile({std::string(), 0.0, 0.0, 0.0}));
    zeilen->Hinzufügen(Testhilfe::Zeile({std::string("Kühlschrank"), W, ha, fe}));
    p.ZSetColl(zeilen, "GE_");
}

} // namespace

namespace {

// Extras > Vollständigkeit testen and Zone > Heizwärmebedarf on the zone as
// stored: both pass, or both stop at the message (without the lines that
// say where), its table and its field, and the heating-demand window does
// not open; the table's totals (summe, where given) stay empty.
void Prüfen(Befehlsfenster& w, const std::string& meldung, std::int16_t tabelle, Steuerelement* zelle,
            const Label* summe = nullptr) {
    auto& f = w.F;
    bool qhGezeigt = false;
    f.QhAnzeigen = [&] { qhGezeigt = true; };
    struct Zurück {
        frmZIRVO3801& f;
        ~Zurück() { f.QhAnzeigen = [] {}; }
    } zurück{f};
    f.MenüsAktivieren();
    f.sbrStatusbarText.setCaption("");
    f.mnuExtrasOK_Click();
    if (meldung.empty()) {
        EXPECT_EQ(w.Meldungen(), std::vector<std::string>{});
        EXPECT_EQ(f.sbrStatusbarText.Caption(), "Projekt getestet: keine Fehler");
        return;
    }
    EXPECT_EQ(OhneOrt(w.Meldungen()), std::vector<std::string>{meldung});
    EXPECT_EQ(Eingabefehler.Tabelle, tabelle);
    EXPECT_EQ(Eingabefehler.Steuerelement, zelle);
    if (summe) {
        EXPECT_EQ(summe->Caption(), "");
    }
    EXPECT_NE(f.sbrStatusbarText.Caption(), "Projekt getestet: keine Fehler");
    f.mnuZoneQh_Click();
    EXPECT_EQ(OhneOrt(w.Meldungen()), std::vector<std::string>{meldung});
    EXPECT_FALSE(qhGezeigt);
}

} // namespace

// Inputs outside their physical range turn the result without a word (the
// measured zone: 200 m², wall 120 m² at 0.2, roof 100 m² at 0.15, a
// window of 30 m²): each is an input error. Extras > Vollständigkeit testen
// and the heating-demand window stop at it, name the row, the field or the
// dialog, and point at what to mend; the table's totals stay empty. Values
// at the bounds pass.
TEST(Prüfzyklus, UnmöglicheEingabenSindEingabefehler) {
    using basZIRVOFehler::TabelleGewinn;
    using basZIRVOFehler::TabelleLüftung;
    Befehlsfenster w;
    auto& f = w.F;
    auto& L = Global::frmLüftung;
    auto& G = Global::frmGewinn;
    w.Projektangaben(200);
    w.z.BauteilAnlegen(8, 0, "ohne Schichten");
    w.z.FensterAnlegen(9, 0, 0.5, 0.75, "ohne U-Wert");
    f.MenüsAktivieren();

    struct Fall {
        std::int16_t tabelle;             // of row 3 and of the error
        std::vector<std::string> zeile;   // row 3 of the table (none: empty)
        void (*werte)(Projekt&);          // values of the zone, or none
        std::string meldung;              // "" = passes
        Steuerelement* zelle;
    };
    const std::string fehlt = "Zeile 3: Der U-Wert fehlt.";
    const std::string ohneZeit =
        "Lüftung: Die Betriebszeit des Lüftungsgeräts fehlt: ohne Betriebszeit und ohne Aussenluft-Volumenstrom "
        "ausserhalb der Betriebszeit hat der mechanisch belüftete Teil keine Aussenluft.";
    const std::string geräteluftOhneZeit =
        "Lüftung: Die Betriebszeit des Lüftungsgeräts fehlt: ohne Betriebszeit zählt sein Luftstrom (500 m³/h) nicht.";
    auto etaV = [](const char* w) {
        return std::string("Lüftung: Der Anlagennutzungsgrad der Wärmerückgewinnung (") + w +
               ") muss zwischen 0 und 0.99 sein.";
    };
    auto bu = [](const char* b, const char* w) {
        return std::string("Zeile 3: Der b-Faktor ") + b + " (" + w + ") muss zwischen 0 und 1 sein.";
    };
    auto negativ = [](const char* name, const char* w) {
        return std::string("Zeile 3: ") + name + " (" + w + ") darf nicht negativ sein.";
    };
    const Fall fälle[] = {
        // The five measured cases.
        {TabelleU, {"B", "Boden", "100", "", "", "", "", "", "0.5"}, nullptr, fehlt, &f.txtDuU[2]},
        {TabelleF, {"F", "", "30", "", "", "", "S", "", "0.5", "0.75", "-", "-"}, nullptr, fehlt, &f.txtFU[2]},
        {TabelleU, {"B", "Boden", "100", "", "0.3", "", "", "", "-0.5"}, nullptr, negativ("Der b-Faktor bG", "-0.5"), &f.txtDuBG[2]},
        {TabelleU, {"B", "Boden", "100", "", "0.3", "", "", "-1"}, nullptr, negativ("Der b-Faktor bu", "-1"), &f.txtDuBu[2]},
        {TabelleU, {"B", "Boden", "100", "", "0.3", "", "", "3"}, nullptr, bu("bu", "3"), &f.txtDuBu[2]},
        // U of 0: typed, or the item's; a deduction needs its U too.
        {TabelleA, {"D", "Dach", "20", "", "0"}, nullptr, fehlt, &f.txtDaU[2]},
        {TabelleA, {"W", "Abzug", "-2", "", "", "", "S"}, nullptr, fehlt, &f.txtDaU[2]},
        {TabelleA, {"W", "", "20", "8", "", "", "S"}, nullptr, "Zeile 3: Das Bauteil Nr. 8 hat keinen U-Wert.",
         &f.txtDaBt[2]},
        {TabelleU, {"W", "", "12", "8", "", "", "N", "", "", "5"}, nullptr,
         "Zeile 3: Das Bauteil Nr. 8 hat keinen U-Wert.", &f.txtDuBt[2]},
        {TabelleF, {"T", "", "2", "9", "", "", "S", "", "", "", "-", "-"}, nullptr,
         "Zeile 3: Das Fenster Nr. 9 hat keinen U-Wert.", &f.txtFBt[2]},
        {TabelleA, {"W", "Wand", "", "", "", "", "S"}, nullptr, "", nullptr},
        {TabelleA, {"l", "Ecke", "10", "", "0"}, nullptr, "", nullptr},
        {TabelleF, {"l", "Leibung", "10"}, nullptr, "", nullptr},
        // b-factors at and beyond their bounds.
        {TabelleU, {"B", "Boden", "100", "", "0.3", "", "", "0"}, nullptr,
         "Es muss entweder ein b-Faktor (bu, bG) oder eine Raumtemperatur (resp. Zonencode) des Nachbarraums "
         "angegeben werden.",
         &f.txtDuBu[2]},
        {TabelleU, {"B", "Boden", "100", "", "0.3", "", "", "0.01"}, nullptr, "", nullptr},
        {TabelleU, {"B", "Boden", "100", "", "0.3", "", "", "1"}, nullptr, "", nullptr},
        {TabelleU, {"B", "Boden", "100", "", "0.3", "", "", "", "1"}, nullptr, "", nullptr},
        {TabelleU, {"B", "Boden", "100", "", "0.3", "", "", "", "1.01"}, nullptr, bu("bG", "1.01"), &f.txtDuBG[2]},
        {TabelleU, {"l", "Sockel", "10", "", "0.1", "", "", "-0.1"}, nullptr, negativ("Der b-Faktor bu", "-0.1"), &f.txtDuBu[2]},
        // The area as a whole.
        {TabelleEBF, {"Abzug", "-250"}, nullptr, "Die Energiebezugsfläche (-50 m²) darf nicht negativ sein.",
         &f.txtEBFFl[2]},
        {TabelleEBF, {"Abzug", "-150"}, nullptr, "", nullptr},
        // Ventilation: the unit and the envelope's air count only with a
        // mechanical ventilation; the effectiveness always.
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 0, 8760, 100); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 0, 0, 0, 0, 0); },
         "Lüftung: Für den mechanisch belüfteten Teil ist weder ein Luftstrom des Lüftungsgeräts noch ein "
         "Aussenluft-Volumenstrom angegeben.",
         &L.txtLSt[0]},
        // The outside air that the unit and the envelope give the part, as
        // computed: none is an error at the input that takes it away.
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 0, 0, 0, 0); }, geräteluftOhneZeit, &L.txtha[0]},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 0, 0, 0, 0.2, 0); }, ohneZeit, &L.txtha[0]},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 0, 0, 0, 0, 0.01); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 1, 0, 0, 0); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 8760, 0, 0, 0); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 4000, 100, 0, 0); },
         "Lüftung: Mit einer Wärmerückgewinnung WRG von 100 % und ohne Aussenluft-Volumenstrom während der "
         "Betriebszeit hat der mechanisch belüftete Teil keine Aussenluft.",
         &L.txtWRG[0]},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 4000, 100, 0.01, 0); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 8760, 99, 0, 0); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 0, 8760, 0, 0, 0.2); },
         "Lüftung: Mit einer Betriebszeit von 8760 h/a und ohne Luftstrom des Lüftungsgeräts oder "
         "Aussenluft-Volumenstrom während der Betriebszeit hat der mechanisch belüftete Teil keine Aussenluft.",
         &L.txtAVEMLwB},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 0, 0, 0, 0, 0, 0); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) {
             Gerät(p, 0, 0, 0, 0.2, 0, 2);
             p.ZSetNum(50, "MLAnteil");
         }, ohneZeit, &L.txtha[0]},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 8761, 80); },
         "Lüftung: Die Betriebszeit (8761 h/a) muss zwischen 0 und 8760 h/a sein.", &L.txtha[0]},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, -1, 80); },
         "Lüftung: Die Betriebszeit (-1 h/a) darf nicht negativ sein.", &L.txtha[0]},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 4000, 101); },
         "Lüftung: Die Wärmerückgewinnung WRG (101 %) muss zwischen 0 und 100 % sein.", &L.txtWRG[0]},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 4000, -1); },
         "Lüftung: Die Wärmerückgewinnung WRG (-1 %) darf nicht negativ sein.", &L.txtWRG[0]},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, -500, 4000, 80); },
         "Lüftung: Der Luftstrom des Lüftungsgeräts (-500 m³/h) darf nicht negativ sein.", &L.txtLSt[0]},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 4000, 80, -0.2); },
         "Lüftung: Der Aussenluft-Volumenstrom während der Betriebszeit (-0.2 m³/h·m²) darf nicht negativ sein.",
         &L.txtAVEMLwB},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 4000, 80, 0.2, -0.1); },
         "Lüftung: Der Aussenluft-Volumenstrom ausserhalb der Betriebszeit (-0.1 m³/h·m²) darf nicht negativ sein.",
         &L.txtAVEMLaB},
        {TabelleLüftung, {}, [](Projekt& p) { Gerät(p, 500, 9999, 150, -1, -1, 0); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { p.PSetNum(-1, "HL_fV"); },
         "Lüftung: Die Lüftungseffektivität der mechanischen Lüftung (-1) darf nicht negativ sein.", &L.txtfV},
        // The heat load's recovery efficiency counts where an effectiveness is given.
        {TabelleLüftung, {}, [](Projekt& p) { EtaV(p, -0.01); },
         "Lüftung: Der Anlagennutzungsgrad der Wärmerückgewinnung (-0.01) darf nicht negativ sein.", &L.txtEtaV},
        {TabelleLüftung, {}, [](Projekt& p) { EtaV(p, 0); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { EtaV(p, 0.99); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { EtaV(p, 0.999); }, etaV("0.999"), &L.txtEtaV},
        {TabelleLüftung, {}, [](Projekt& p) { EtaV(p, 1); }, etaV("1"), &L.txtEtaV},
        {TabelleLüftung, {}, [](Projekt& p) { EtaV(p, 1.01); }, etaV("1.01"), &L.txtEtaV},
        {TabelleLüftung, {}, [](Projekt& p) { EtaV(p, 80); }, etaV("80"), &L.txtEtaV},
        {TabelleLüftung, {}, [](Projekt& p) { EtaV(p, 80, 0); }, "", nullptr},
        {TabelleLüftung, {}, [](Projekt& p) { p.ZSetNum(-0.1, "AVE"); },
         "Nutzung: Der Aussenluft-Volumenstrom pro EBF (-0.1 m³/hm²) darf nicht negativ sein.", &L.lblAVEnL},
        // Gains: the use of the zone and the extra consumers.
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(-40, "PFl"); },
         "Nutzung: Die Personenfläche (-40 m²/P) muss zwischen 1 und 10000 m²/P sein.", &G.lblPFl},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(-70, "PWP"); },
         "Nutzung: Die Wärmeabgabe pro Person (-70 W/P) darf nicht negativ sein.", &G.lblPWP},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(24, "PPr"); }, "", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(25, "PPr"); },
         "Nutzung: Die Präsenzzeit pro Tag (25 h/d) muss zwischen 0 und 24 h/d sein.", &G.lblPPr},
        {TabelleGewinn, {}, [](Projekt& p) {
             p.ZSetNum(0, "PFl");
             p.ZSetNum(-1, "PPr");
         }, "", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(-80, "El"); },
         "Nutzung: Der Elektrizitätsverbrauch pro Jahr (-80 kWh/m²) darf nicht negativ sein.", &G.lblEl},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(1, "fe"); }, "", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(1.1, "fe"); },
         "Nutzung: Der Reduktionsfaktor Elektroverbrauch (1.1) muss zwischen 0 und 1 sein.", &G.lblfe},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(-0.1, "C"); },
         "Nutzung: Die Wärmespeicherfähigkeit (-0.1 kWh/m²K) darf nicht negativ sein.", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(0, "C"); },
         "Bitte Wärmespeicherfähigkeit in den Nutzungsangaben definieren.", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(0.01, "C"); }, "", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { Verbraucher(p, 100, 8760, 1); }, "", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { Verbraucher(p, -100, 1000, 1); },
         "Wärmeeinträge, Zeile 2: Die Leistung (-100 W) darf nicht negativ sein.", &G.txtW[1]},
        {TabelleGewinn, {}, [](Projekt& p) { Verbraucher(p, 100, 8761, 1); },
         "Wärmeeinträge, Zeile 2: Die Betriebszeit (8761 h/a) muss zwischen 0 und 8760 h/a sein.", &G.txtha[1]},
        {TabelleGewinn, {}, [](Projekt& p) { Verbraucher(p, 100, 1000, 1.5); },
         "Wärmeeinträge, Zeile 2: Der Reduktionsfaktor Elektroverbrauch (1.5) muss zwischen 0 und 1 sein.", &G.txtfe[1]},
    };
    const std::map<std::int16_t, Label*> summen = {{TabelleEBF, &f.lblEBFTotAh}, {TabelleA, &f.lblDaFl},
                                                   {TabelleU, &f.lblDuFl},       {TabelleF, &f.lblFFl},
                                                   {TabelleLüftung, &L.lblQv},   {TabelleGewinn, &G.lblQug}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.meldung.empty() ? std::to_string(&fall - fälle) : fall.meldung);
        w.z.TabellenLeeren();
        w.z.Zeile(TabelleEBF, 0, {"Geschoss", "200"});
        w.z.Zeile(TabelleA, 0, {"W", "Wand", "120", "", "0.2", "", "S"});
        w.z.Zeile(TabelleA, 1, {"D", "Dach", "100", "", "0.15"});
        w.z.Zeile(TabelleF, 0, {"F", "Fenster", "30", "", "1.0", "", "S", "", "0.5", "0.75", "-", "-"});
        if (!fall.zeile.empty()) w.z.Zeile(fall.tabelle, 2, fall.zeile);
        f.ProjektZoneSpeichern();
        w.z.StandardnutzungSetzen(1);
        w.P.ZSetColl(nullptr, "Lm_");
        w.P.ZSetColl(nullptr, "GE_");
        w.P.PSetNum(0, "HL_fV");
        w.P.PSetNum(0, "HL_EtaV");
        if (fall.werte) fall.werte(w.P);
        Prüfen(w, fall.meldung, fall.tabelle, fall.zelle, summen.at(fall.tabelle));
    }

    // In the dialog, an impossible value empties the results and the status
    // bar says why, until the value is mended.
    Gerät(w.P, 500, 4000, 80);
    std::vector<std::string> gesehen;
    f.LüftungAnzeigen = [&] {
        L.Visible = true;
        for (const char* wrg : {"150", "80"}) {
            L.txtWRG[0].setText(wrg);
            L.txtWRG_LostFocus(0);
            gesehen.push_back(L.lblQv.Caption() + "|" + f.sbrStatusbarText.Caption());
        }
        // The heat-load values as typed, not as the project held them.
        L.txtfV.setText("1");
        L.txtEtaV.setText("80");
        L.txtAVEMLwB_LostFocus();
        gesehen.push_back(L.lblQv.Caption() + "|" + f.sbrStatusbarText.Caption());
        L.cmdSchliessen_Click();
    };
    f.MenüsAktivieren();
    f.mnuZoneL_Click();
    ASSERT_EQ(gesehen.size(), 3u);
    EXPECT_EQ(gesehen[0], "|Lüftung: Die Wärmerückgewinnung WRG (150 %) muss zwischen 0 und 100 % sein.");
    EXPECT_NE(gesehen[1].front(), '|');
    EXPECT_EQ(gesehen[1].back(), '|');
    EXPECT_EQ(gesehen[2], "|" + etaV("80"));
    // Closing kept what was typed.
    EXPECT_EQ(w.P.PGetNum("HL_EtaV"), 80);
}

// Values no building has, typed into the tables or brought by a file, from
// a zone that computes and meets its limit: each is an input error that
// Extras > Vollständigkeit testen and the heating-demand window stop at,
// naming the cell or the value, the value and its range; the last value of
// each range passes, the first beyond it does not. A deduction larger than
// what it deducts from is refused too.
TEST(Prüfzyklus, WerteOhneGebäude) {
    using basZIRVOFehler::TabelleGewinn;
    using basZIRVOFehler::TabelleLüftung;
    Befehlsfenster w;
    auto& f = w.F;
    auto& L = Global::frmLüftung;
    auto& G = Global::frmGewinn;
    w.Projektangaben(200);
    f.MenüsAktivieren();

    struct Fall {
        std::int16_t tabelle;           // of row 3 (and of the error, 0: none)
        std::vector<std::string> zeile; // row 3 of the table (none: empty)
        void (*werte)(Projekt&);        // values a file brought, or none
        std::string meldung;            // "" = passes
        Steuerelement* zelle;
        std::vector<std::string> ebf = {}; // row 2 of the EBF table (none: empty)
    };
    const auto T = [](const char* tin) {
        return std::vector<std::string>{"W", "Keller", "20", "", "0.3", "", "N", "", "", tin};
    };
    const std::string tin = "Die Temperatur des angrenzenden Raums (";
    const auto psi = [](const char* wert) {
        return std::vector<std::string>{"l", "Balkon", "10", "", wert};
    };
    const auto wand = [](const char* fläche, const char* U = "0.2") {
        return std::vector<std::string>{"W", "Wand", fläche, "", U, "", "S"};
    };
    const auto fenster = [](const char* fs1, const char* fs23) {
        return std::vector<std::string>{"F", "Fenster", "2", "", "1.0", "", "S", "", "0.5", "0.75", fs1, fs23};
    };
    const Fall fälle[] = {
        // A neighbour room's temperature.
        {TabelleU, T("200"), nullptr, "Zeile 3: " + tin + "200 °C) muss zwischen -40 und 60 °C sein.", &f.txtDuTin[2]},
        {TabelleU, T("-100"), nullptr, "Zeile 3: " + tin + "-100 °C) muss zwischen -40 und 60 °C sein.",
         &f.txtDuTin[2]},
        {TabelleU, T("60"), nullptr, "", nullptr},
        {TabelleU, T("61"), nullptr, "Zeile 3: " + tin + "61 °C) muss zwischen -40 und 60 °C sein.", &f.txtDuTin[2]},
        {TabelleU, T("-40"), nullptr, "", nullptr},
        {TabelleU, T("-41"), nullptr, "Zeile 3: " + tin + "-41 °C) muss zwischen -40 und 60 °C sein.",
         &f.txtDuTin[2]},
        // A thermal bridge's Psi.
        {TabelleA, psi("-100"), nullptr,
         "Zeile 3: Der Wärmebrückenverlustkoeffizient Psi (-100 W/mK) muss zwischen -1 und 10 W/mK sein.",
         &f.txtDaU[2]},
        {TabelleA, psi("-1"), nullptr, "", nullptr},
        {TabelleA, psi("-1.01"), nullptr,
         "Zeile 3: Der Wärmebrückenverlustkoeffizient Psi (-1.01 W/mK) muss zwischen -1 und 10 W/mK sein.",
         &f.txtDaU[2]},
        {TabelleA, psi("10"), nullptr, "", nullptr},
        // Deductions: the walls are 120 m² at U 0.2.
        {TabelleA, wand("-1000"), nullptr,
         "Zeile 3: Der Abzug ist grösser als das, wovon er abgezogen wird: die Zeilen mit Code W ergeben zusammen "
         "-880.0 m².",
         &f.txtDaFl[2]},
        {TabelleA, wand("-120"), nullptr, "", nullptr},
        {TabelleA, wand("-120.1"), nullptr,
         "Zeile 3: Der Abzug ist grösser als das, wovon er abgezogen wird: die Zeilen mit Code W ergeben zusammen "
         "-0.1 m².",
         &f.txtDaFl[2]},
        {TabelleA, wand("-100", "0.5"), nullptr,
         "Zeile 3: Der Abzug nimmt mehr Wärmeverlust weg, als die Zeilen mit Code W haben (U·A zusammen -26.00 W/K): "
         "ein Abzug gilt mit dem U-Wert der Fläche, von der er abgezogen wird.",
         &f.txtDaFl[2]},
        // An area.
        {TabelleA, wand("1e300"), nullptr,
         "Zeile 3: Die Fläche (1E+300 m²) muss zwischen -1000000 und 1000000 m² sein.", &f.txtDaFl[2]},
        {TabelleA, wand("1000000"), nullptr, "", nullptr},
        {TabelleA, wand("1000000.1"), nullptr,
         "Zeile 3: Die Fläche (1000000.1 m²) muss zwischen -1000000 und 1000000 m² sein.", &f.txtDaFl[2]},
        // A formula that is none.
        {TabelleA, {"W", "Wand {0.0.1*5}", "", "", "0.2", "", "S"}, nullptr,
         "Formel:  0.0.1*5\r\nFehler:  Ungültige Zahl", &f.txtDaBez[2]},
        {TabelleA, {"W", "Wand {0.1*5}", "", "", "0.2", "", "S"}, nullptr, "", nullptr},
        // Shading angles.
        {TabelleF, fenster("-", "-1"), nullptr, "Zeile 3: Der Überhangwinkel (-1°) darf nicht negativ sein.",
         &f.txtFFS23[2]},
        {TabelleF, fenster("-", "100"), nullptr, "Zeile 3: Der Überhangwinkel (100°) muss zwischen 0 und 89° sein.",
         &f.txtFFS23[2]},
        {TabelleF, fenster("-", "89,0,89"), nullptr, "", nullptr},
        {TabelleF, fenster("-", "30,90"), nullptr,
         "Zeile 3: Der Seitenblendenwinkel (90°) muss zwischen 0 und 89° sein.", &f.txtFFS23[2]},
        {TabelleF, fenster("90", "-"), nullptr, "Zeile 3: Der Horizontwinkel (90°) muss zwischen 0 und 89° sein.",
         &f.txtFFS1[2]},
        {TabelleF, fenster("89", "-"), nullptr, "", nullptr},
        // The zone's use as a file brings it.
        {0, {}, [](Projekt& p) { p.ZSetNum(-100, "Ti"); },
         "Nutzung: Die Raumtemperatur (-100 °C) muss zwischen 5 und 40 °C sein.", nullptr},
        {0, {}, [](Projekt& p) { p.ZSetNum(5, "Ti"); }, "", nullptr},
        {0, {}, [](Projekt& p) { p.ZSetNum(4.9, "Ti"); },
         "Nutzung: Die Raumtemperatur (4.9 °C) muss zwischen 5 und 40 °C sein.", nullptr},
        {0, {}, [](Projekt& p) { p.ZSetNum(40, "Ti"); }, "", nullptr},
        {0, {}, [](Projekt& p) { p.ZSetNum(41, "Ti"); },
         "Nutzung: Die Raumtemperatur (41 °C) muss zwischen 5 und 40 °C sein.", nullptr},
        {0, {}, [](Projekt& p) { p.ZSetNum(3, "RZ"); },
         "Nutzung: Der Regelungszuschlag zur Raumtemperatur (3 K) muss zwischen 0 und 2 K sein.", nullptr},
        {0, {}, [](Projekt& p) { p.ZSetNum(1e6, "WW"); },
         "Nutzung: Der Wärmebedarf für Warmwasser (1000000 kWh/m²) muss zwischen 0 und 1000 kWh/m² sein.", nullptr},
        {0, {}, [](Projekt& p) { p.ZSetNum(121, "VTHB"); },
         "Nutzung: Die Vorlauftemperatur für Bauteilheizungen (121 °C) muss zwischen 0 und 120 °C sein.", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(1e6, "PWP"); },
         "Nutzung: Die Wärmeabgabe pro Person (1000000 W/P) muss zwischen 0 und 1000 W/P sein.", &G.lblPWP},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(1000, "PWP"); }, "", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(1001, "PWP"); },
         "Nutzung: Die Wärmeabgabe pro Person (1001 W/P) muss zwischen 0 und 1000 W/P sein.", &G.lblPWP},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(1e6, "El"); },
         "Nutzung: Der Elektrizitätsverbrauch pro Jahr (1000000 kWh/m²) muss zwischen 0 und 8760 kWh/m² sein.",
         &G.lblEl},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(8760, "El"); }, "", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(1e-6, "PFl"); },
         "Nutzung: Die Personenfläche (1E-06 m²/P) muss zwischen 1 und 10000 m²/P sein.", &G.lblPFl},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(1, "PFl"); }, "", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(1e6, "C"); },
         "Nutzung: Die Wärmespeicherfähigkeit (1000000 kWh/m²K) muss zwischen 0 und 2 kWh/m²K sein.", nullptr},
        {TabelleGewinn, {}, [](Projekt& p) { p.ZSetNum(2, "C"); }, "", nullptr},
        // The heat load's ventilation, also in a zone without mechanical ventilation.
        {TabelleLüftung, {}, [](Projekt& p) {
             p.PSetNum(1e6, "HL_fV");
             p.PSetNum(0.5, "HL_EtaV");
         }, "Lüftung: Die Lüftungseffektivität der mechanischen Lüftung (1000000) muss zwischen 0 und 3 sein.",
         &L.txtfV},
        {TabelleLüftung, {}, [](Projekt& p) {
             p.PSetNum(3, "HL_fV");
             p.PSetNum(0.5, "HL_EtaV");
         }, "", nullptr},
        // The last guard: category V (internal gains 4.5 W/m²) on 5000 m²
        // with the envelope above and a heat recovery of 90 % would show a
        // negative heat load: H = 5000 m² · ((0.7 - 0.15) · 0.1 + 0.15)
        // m³/hm² · (1220 - 0.14 · 556) / 3600 + 69 W/K = 394.2 W/K, and
        // (20 + 8) · 394.2 / 5000 - 4.5 = -2.3 W/m².
        {0, {}, [](Projekt& p) {
             p.ZSetInt(5, "Gk");
             p.PSetNum(0.9, "HL_EtaV");
             p.PSetNum(1, "HL_fV");
         },
         "Die spezifische Heizlast (-2.3 W/m²) wäre negativ und kann nicht ausgewiesen werden.\r\nBerechnet aus: "
         "Raumtemperatur 20 °C, Auslegungstemperatur -8 °C, Wärmeverlust H 394.2 W/K, EBF 5000.0 m², Interne "
         "Wärmeeinträge 4.5 W/m².",
         nullptr, {"Halle", "4800"}},
        // The station's annual mean temperature as the project keeps it.
        {0, {}, [](Projekt& p) { p.PSetNum(30, "JMT"); },
         "Klimadaten: Die Jahresmitteltemperatur (30 °C) muss zwischen -30 und 25 °C sein.", nullptr},
    };
    // The zone: 200 m², walls 120 m² at 0.2, a roof 100 m² at 0.15, a
    // window of 30 m²; it meets its limit.
    const auto zone = [&](const Fall* fall) {
        w.z.TabellenLeeren();
        w.z.Zeile(TabelleEBF, 0, {"Geschoss", "200"});
        w.z.Zeile(TabelleA, 0, {"W", "Wand", "120", "", "0.2", "", "S"});
        w.z.Zeile(TabelleA, 1, {"D", "Dach", "100", "", "0.15"});
        w.z.Zeile(TabelleF, 0, {"F", "Fenster", "30", "", "1.0", "", "S", "", "0.5", "0.75", "-", "-"});
        if (fall && !fall->zeile.empty()) w.z.Zeile(fall->tabelle, 2, fall->zeile);
        if (fall && !fall->ebf.empty()) w.z.Zeile(TabelleEBF, 1, fall->ebf);
        f.ProjektZoneSpeichern();
        w.z.StandardnutzungSetzen(1);
        w.P.PSetNum(0, "HL_fV");
        w.P.PSetNum(0, "HL_EtaV");
        w.P.PSetNum(9.4, "JMT");
        if (fall && fall->werte) fall->werte(w.P);
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.meldung.empty() ? std::to_string(&fall - fälle) : fall.meldung);
        zone(&fall);
        Prüfen(w, fall.meldung, fall.tabelle, fall.zelle);
    }

    // Where they are typed, a formula that is none and an angle outside its
    // range stay as typed, and the status bar names them at once.
    zone(nullptr);
    f.mnuZoneF_Click();
    w.z.Zeile(TabelleF, 2, fenster("-", "-"));
    for (const char* winkel : {"-1", "100"}) {
        w.Tippen(f.txtFFS23[2], winkel);
        EXPECT_EQ(f.txtFFS23[2].Text(), winkel);
        EXPECT_NE(f.sbrStatusbarText.Caption().find(std::string("Der Überhangwinkel (") + winkel + "°)"),
                  std::string::npos)
            << f.sbrStatusbarText.Caption();
    }
    w.Tippen(f.txtFFS23[2], "30,20");
    EXPECT_EQ(f.txtFFS23[2].Text(), "30,20,20");
    EXPECT_EQ(f.sbrStatusbarText.Caption().find("Überhang"), std::string::npos) << f.sbrStatusbarText.Caption();
    w.Tippen(f.txtFBez[2], "Fenster {0.0.1*5}");
    EXPECT_NE(f.sbrStatusbarText.Caption().find("Zeile 3: Formel: 0.0.1*5 – Fehler: Ungültige Zahl"),
              std::string::npos)
        << f.sbrStatusbarText.Caption();
}

// In the ventilation and gains dialogs, a value no system has is named in
// the status bar as soon as it is typed, and the dialog's results are
// emptied until it is mended; the last value of each range passes, the
// first beyond it does not. A number wider than its field stays that
// number.
TEST(Prüfzyklus, WerteOhneGebäudeInDenDialogen) {
    Befehlsfenster w;
    auto& f = w.F;
    auto& L = Global::frmLüftung;
    auto& G = Global::frmGewinn;
    w.Projektangaben(200);
    w.z.Zeile(TabelleA, 0, {"W", "Wand", "120", "", "0.2", "", "S"});
    f.ProjektZoneSpeichern();
    Gerät(w.P, 500, 4000, 80);
    struct Fall {
        bool lüftung;
        TextBox* feld;
        const char* getippt;
        std::string meldung; // "" = passes
    };
    const std::string lüftung = "Lüftung: ", gewinn = "Wärmeeinträge, Zeile 2: ";
    const Fall fälle[] = {
        {true, &L.txtfV, "1000000", lüftung + "Die Lüftungseffektivität der mechanischen Lüftung (1000000) muss "
                                              "zwischen 0 und 3 sein."},
        {true, &L.txtfV, "3", ""},
        {true, &L.txtfV, "3.01", lüftung + "Die Lüftungseffektivität der mechanischen Lüftung (3.01) muss "
                                           "zwischen 0 und 3 sein."},
        {true, &L.txtEtaV, "0.99", ""},
        {true, &L.txtEtaV, "0.995", lüftung + "Der Anlagennutzungsgrad der Wärmerückgewinnung (0.995) muss "
                                              "zwischen 0 und 0.99 sein."},
        {true, &L.txtLSt[0], "1000000", ""},
        {true, &L.txtLSt[0], "1000001",
         lüftung + "Der Luftstrom des Lüftungsgeräts (1000001 m³/h) muss zwischen 0 und 1000000 m³/h sein."},
        {true, &L.txtWRG[0], "100", ""},
        {true, &L.txtWRG[0], "101", lüftung + "Die Wärmerückgewinnung WRG (101 %) muss zwischen 0 und 100 % sein."},
        {true, &L.txtAVEMLwB, "20", ""},
        {true, &L.txtAVEMLwB, "20.01", lüftung + "Der Aussenluft-Volumenstrom während der Betriebszeit "
                                                 "(20.01 m³/h·m²) muss zwischen 0 und 20 m³/h·m² sein."},
        {false, &G.txtW[1], "10000000", ""},
        {false, &G.txtW[1], "10000001", gewinn + "Die Leistung (10000001 W) muss zwischen 0 und 10000000 W sein."},
        {false, &G.txtha[1], "8760", ""},
        {false, &G.txtha[1], "8761", gewinn + "Die Betriebszeit (8761 h/a) muss zwischen 0 und 8760 h/a sein."},
        {false, &G.txtfe[1], "1", ""},
        {false, &G.txtfe[1], "1.01", gewinn + "Der Reduktionsfaktor Elektroverbrauch (1.01) muss zwischen 0 und 1 sein."},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.getippt);
        std::string status, ergebnis = "?";
        double gelesen = -1;
        const auto tippen = [&] {
            if (fall.lüftung) {
                L.txtfV.setText("1");
                L.txtEtaV.setText("0.8");
            } else {
                G.txtW[1].setText("100");
                G.txtha[1].setText("1000");
                G.txtfe[1].setText("1");
            }
            fall.feld->setText(fall.getippt);
            // What leaving the field (or changing the heat-load values) runs.
            if (fall.feld == &L.txtfV) L.txtfV_Change();
            else if (fall.feld == &L.txtEtaV) L.txtEtaV_Change();
            else if (fall.feld == &L.txtAVEMLwB) L.txtAVEMLwB_LostFocus();
            else if (fall.feld == &L.txtLSt[0]) L.txtLSt_LostFocus(0);
            else if (fall.feld == &L.txtWRG[0]) L.txtWRG_LostFocus(0);
            else if (fall.feld == &G.txtW[1]) G.txtW_LostFocus(1);
            else if (fall.feld == &G.txtha[1]) G.txtha_LostFocus(1);
            else G.txtfe_LostFocus(1);
            status = f.sbrStatusbarText.Caption();
            ergebnis = fall.lüftung ? L.lblQv.Caption() : G.lblQug.Caption();
            gelesen = ZahlLesen(fall.feld->Text());
        };
        f.LüftungAnzeigen = [&] {
            L.Visible = true;
            tippen();
            L.cmdSchliessen_Click();
        };
        f.GewinnAnzeigen = [&] {
            G.Visible = true;
            tippen();
            G.cmdSchliessen_Click();
        };
        f.MenüsAktivieren();
        f.sbrStatusbarText.setCaption("");
        if (fall.lüftung) f.mnuZoneL_Click();
        else f.mnuZoneG_Click();
        EXPECT_EQ(status, fall.meldung);
        EXPECT_EQ(ergebnis.empty(), !fall.meldung.empty());
        // The field shows the number it holds, however wide.
        EXPECT_EQ(gelesen, ZahlLesen(fall.getippt));
        // The zone and the project keep what was typed; its check names it.
        Gerät(w.P, 500, 4000, 80);
        w.P.ZSetColl(nullptr, "GE_");
        w.P.PSetNum(0, "HL_fV");
        w.P.PSetNum(0, "HL_EtaV");
    }
}
