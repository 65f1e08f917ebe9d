// The material window on the database file: what it shows is what it
// saves and deletes, also when another copy changed the file.
#include "components/Baustoff.h"
#include "components/frmBaustoff.h"
#include "frame/Initialisierung.h"
#include "frame/dateien/Dateien.h"
#include "tests/components/Baustoffdatei.h"
#include "tests/components/Komponentenhilfe.h"
#include "tests/support/Fremdbenutzer.h"
#include "tests/support/Testplattform.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <set>
#include <sstream>
#include <limits>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Baustofftest;

// The window, when another copy changed the record shown: Save keeps what
// was typed in a new entry that the next Save stores as a new record;
// Delete deletes nothing and shows the record as it is now.
TEST_F(BaustoffDatei, FensterBehaeltEingabenBeiAndererKopie) {
    Schreiben(pfad, "BAUSTOFF.DBK|1.0\r\n1|bA\r\n2|bB\r\n");
    DatenbankOrdner datenbank(ordner.pfad.string());
    Baustoff db, andere;
    frmBaustoff m(db);
    m.Form_Load();
    ASSERT_TRUE(m.Geladen());
    ASSERT_TRUE(andere.DBOpen(pfad));
    m.cboBaustoff.setListIndex(1);
    m.cboBaustoff_Click();
    m.txtKBez.setText("getippt");
    ASSERT_TRUE(andere.Find(2));
    ASSERT_EQ(andere.Delete(), 0);
    m.cmdSpeichern_Click();
    EXPECT_EQ(test.meldungen.Gezeigt.size(), 1u);
    EXPECT_EQ(Lesen(pfad), "BAUSTOFF.DBK|1.0\r\n1|bA\r\n");
    EXPECT_EQ(m.AusgewählteId, 0);
    EXPECT_EQ(m.cboBaustoff.ListCount(), 2);
    EXPECT_EQ(m.cboBaustoff.ListIndex(), 1);
    EXPECT_EQ(m.txtBez.Text(), "B");
    EXPECT_EQ(m.txtKBez.Text(), "getippt");
    m.cmdSpeichern_Click();
    EXPECT_EQ(m.AusgewählteId, 3);
    EXPECT_EQ(Lesen(pfad), "BAUSTOFF.DBK|1.0\r\n1|bA\r\n3|bB|cgetippt\r\n");

    m.cboBaustoff.setListIndex(0);
    m.cboBaustoff_Click();
    ASSERT_TRUE(andere.Find(1));
    andere.setKBez("anders");
    ASSERT_EQ(andere.Save(), 1);
    test.meldungen.Antworten.push_back(Plattform::Antwort::Ja);
    m.cmdLöschen_Click();
    EXPECT_EQ(test.meldungen.Gezeigt.size(), 3u); // the question, and why nothing was deleted
    EXPECT_EQ(Lesen(pfad), "BAUSTOFF.DBK|1.0\r\n1|bA|canders\r\n3|bB|cgetippt\r\n");
    EXPECT_EQ(m.AusgewählteId, 1);
    EXPECT_EQ(m.txtKBez.Text(), "anders");
    m.cmdSchliessen_Click();
}

// The material window on a file whose ids repeat: the record chosen in
// the list is the one the fields show, the one saved and the one deleted.
TEST_F(BaustoffDatei, FensterMitDoppeltenNummern) {
    Schreiben(pfad, "BAUSTOFF.DBK|1.0\r\n5|bErste|cE\r\n5|bZweite|cZ\r\n");
    DatenbankOrdner datenbank(ordner.pfad.string());
    frmBaustoff m;
    m.Form_Load();
    ASSERT_TRUE(m.Geladen());
    ASSERT_EQ(m.cboBaustoff.ListCount(), 2);
    m.cboBaustoff.setListIndex(1);
    m.cboBaustoff_Click();
    EXPECT_EQ(m.txtBez.Text(), "Zweite");
    EXPECT_EQ(m.txtKBez.Text(), "Z");
    m.txtKBez.setText("Z2");
    m.cmdSpeichern_Click();
    EXPECT_EQ(m.AusgewählteId, 6);
    EXPECT_EQ(Lesen(pfad), "BAUSTOFF.DBK|1.0\r\n5|bErste|cE\r\n6|bZweite|cZ2\r\n");
    m.cboBaustoff.setListIndex(0);
    m.cboBaustoff_Click();
    EXPECT_EQ(m.txtBez.Text(), "Erste");
    EXPECT_EQ(m.txtKBez.Text(), "E");
    test.meldungen.Antworten.push_back(Plattform::Antwort::Ja);
    m.cmdLöschen_Click();
    EXPECT_EQ(Lesen(pfad), "BAUSTOFF.DBK|1.0\r\n6|bZweite|cZ2\r\n");
    EXPECT_EQ(m.txtBez.Text(), "Zweite");
    EXPECT_EQ(test.meldungen.Gezeigt.size(), 1u); // the question alone
    m.cmdSchliessen_Click();
}

// Save stores nothing while a number field holds a text that is no number
// or a value no material has: the message names the field, the value and
// the range, the focus goes to the field and what was typed stays. The
// bounds themselves are saved, and so is a number typed with a comma or
// group marks.
TEST_F(BaustoffDatei, UnmöglicheZahlenNichtGespeichert) {
    const std::string vorher = "BAUSTOFF.DBK|1.0\r\n7|bMineralwolle|l0.035\r\n";
    const std::string nicht = "\r\n\r\nDer Baustoff wurde nicht gespeichert.";
    struct Fall {
        TextBox frmBaustoff::*feld;
        const char* getippt;
        std::string meldung; // "" saved
        const char* zeile;   // the record afterwards, when saved
    };
    const Fall fälle[] = {
        {&frmBaustoff::txtLambda, "0.0.4", "Lambda: Keine Zahl: 0.0.4 – gelesen als 0" + nicht, nullptr},
        {&frmBaustoff::txtRho, "12 kg", "Rohdichte: Keine Zahl: 12 kg – gelesen als 12" + nicht, nullptr},
        {&frmBaustoff::txtLambda, "-0.04",
         "Die Wärmeleitfähigkeit Lambda (-0.04 W/mK) muss zwischen 0.001 und 500 W/mK sein." + nicht, nullptr},
        {&frmBaustoff::txtLambda, "1e6",
         "Die Wärmeleitfähigkeit Lambda (1000000 W/mK) muss zwischen 0.001 und 500 W/mK sein." + nicht, nullptr},
        {&frmBaustoff::txtLambda, "0.0009",
         "Die Wärmeleitfähigkeit Lambda (0.0009 W/mK) muss zwischen 0.001 und 500 W/mK sein." + nicht, nullptr},
        {&frmBaustoff::txtRho, "-100", "Die Rohdichte (-100 kg/m³) darf nicht negativ sein." + nicht, nullptr},
        {&frmBaustoff::txtDicke, "-5", "Die Schichtdicke (-5 cm) darf nicht negativ sein." + nicht, nullptr},
        {&frmBaustoff::txtR, "-1", "Der Wärmedurchlasswiderstand R (-1 m²K/W) darf nicht negativ sein." + nicht,
         nullptr},
        {&frmBaustoff::txtLambda, "500", "", "7|bMineralwolle|l500"},
        {&frmBaustoff::txtLambda, "0,001", "", "7|bMineralwolle|l0.001"},
        {&frmBaustoff::txtRho, "25'000", "", "7|bMineralwolle|l0.035|r25000"},
        {&frmBaustoff::txtDicke, "1000", "", "7|bMineralwolle|l0.035|d1000"},
        {&frmBaustoff::txtR, "100", "", "7|bMineralwolle|l0.035|w100"},
    };
    DatenbankOrdner datenbank(ordner.pfad.string());
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.getippt);
        Schreiben(pfad, vorher);
        Baustoff db;
        frmBaustoff m(db);
        std::vector<std::string> fokus;
        m.FokusSetzen = [&](Steuerelement& s) { fokus.push_back(s.Name); };
        m.Form_Load();
        ASSERT_TRUE(m.Geladen());
        (m.*f.feld).setText(f.getippt);
        test.meldungen.Gezeigt.clear();
        m.cmdSpeichern_Click();
        if (f.meldung.empty()) {
            EXPECT_TRUE(test.meldungen.Gezeigt.empty());
            EXPECT_EQ(Lesen(pfad), "BAUSTOFF.DBK|1.0\r\n" + std::string(f.zeile) + "\r\n");
        } else {
            ASSERT_EQ(test.meldungen.Gezeigt.size(), 1u);
            EXPECT_EQ(test.meldungen.Nr(0).Text, f.meldung);
            EXPECT_EQ(test.meldungen.Nr(0).Symbol, Plattform::Symbol::Fehler);
            EXPECT_EQ(fokus, std::vector<std::string>{(m.*f.feld).Name});
            EXPECT_EQ((m.*f.feld).Text(), f.getippt);
            EXPECT_EQ(Lesen(pfad), vorher);
        }
        m.cmdSchliessen_Click();
    }
}

// The material window on a damaged line that holds fields twice, or a NUL
// byte: saving after one edit keeps exactly what the window showed (a
// field that stands twice is written once, with the value shown; the NUL
// stays in the field not edited).
TEST_F(BaustoffDatei, GespeichertWieGezeigt) {
    const std::string doppelt = "15|bZementputz|cZP|kP|r2000|l|kP|r1100|l0.7";
    struct Fall {
        const char* Titel;
        std::string Zeile;
        TextBox frmBaustoff::*Feld; // the field edited
        std::string Eingabe;
        std::string Danach; // the line in the file afterwards
    };
    const Fall fälle[] = {
        {"Nur die Kurzbezeichnung", doppelt, &frmBaustoff::txtKBez, "ZP2", "15|bZementputz|cZP2|kP|r2000"},
        {"Lambda eingegeben", doppelt, &frmBaustoff::txtLambda, "0.8", "15|bZementputz|cZP|kP|r2000|l0.8"},
        {"Rohdichte geleert", doppelt, &frmBaustoff::txtRho, "", "15|bZementputz|cZP|kP"},
        {"NUL in der Bezeichnung", std::string("16|bA\0B|cX", 10), &frmBaustoff::txtKBez, "Y",
         std::string("16|bA\0B|cY", 10)},
    };
    DatenbankOrdner datenbank(ordner.pfad.string());
    auto gezeigt = [](frmBaustoff& m) {
        std::vector<std::string> t;
        for (TextBox* f : {&m.txtBez, &m.txtKBez, &m.txtKat, &m.txtRho, &m.txtDicke, &m.txtLambda, &m.txtR, &m.txtUe})
            t.push_back(f->Text());
        return t;
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.Titel);
        Schreiben(pfad, "BAUSTOFF.DBK|1.0\r\n" + f.Zeile + "\r\n");
        std::vector<std::string> erwartet;
        {
            Baustoff db;
            frmBaustoff m(db);
            m.Form_Load();
            ASSERT_TRUE(m.Geladen());
            (m.*f.Feld).setText(f.Eingabe);
            erwartet = gezeigt(m);
            m.cmdSpeichern_Click();
            m.cmdSchliessen_Click();
        }
        EXPECT_EQ(Lesen(pfad), "BAUSTOFF.DBK|1.0\r\n" + f.Danach + "\r\n");
        Baustoff db;
        frmBaustoff m(db);
        m.Form_Load();
        ASSERT_TRUE(m.Geladen());
        EXPECT_EQ(gezeigt(m), erwartet);
        m.cmdSchliessen_Click();
    }
    EXPECT_TRUE(test.meldungen.Gezeigt.empty());
}

} // namespace
