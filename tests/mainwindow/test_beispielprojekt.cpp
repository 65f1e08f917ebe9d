// The example project that ships with the program (examples/Beispiel.zirvo9):
// built the way a user builds it, through the project and use dialogs and
// the main window's tables, and written by the program's own writer.
//
// The shipped file is what this builder writes; after a change here it is
// written anew with
//
//   zirvo_tests --gtest_also_run_disabled_tests --gtest_filter='Beispielprojekt.DISABLED_Schreiben'
#include "dialogs/frmNutzung.h"
#include "dialogs/frmProjekt.h"
#include "frame/dateien/Dateien.h"
#include "frame/Plattform.h"
#include "frame/basZIRVOFehler.h"
#include "balance/Klimastation_MB2028.h"
#include "project/ProjektGlobal.h"
#include "tests/support/Zonenprojekt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#ifndef ZIRVO_TESTDATEN
#error "ZIRVO_TESTDATEN must name the tests folder"
#endif

namespace fs = std::filesystem;

namespace {

fs::path Beispieldatei() { return fs::path(ZIRVO_TESTDATEN) / ".." / "examples" / "Beispiel.zirvo9"; }

void Wählen(ComboBox& liste, const std::string& eintrag) {
    for (int i = 0; i < liste.ListCount(); ++i)
        if (liste.ListEntry(i) == eintrag) liste.setListIndex(i);
}

// Builds the project in the global project and writes it to the path.
void BeispielBauen(Testhilfe::Zonenprojekt& z, const std::string& pfad) {
    // Project data, as typed into the project dialog.
    {
        frmProjekt d;
        d.Form_Load();
        d.txtID.setText("B-2024-01");
        d.txtBez.setText("Beispiel Wohnhaus");
        d.txtBV[0].setText("Wohnhaus Muster");
        d.txtBV[1].setText("Musterweg 1");
        d.txtBV[2].setText("8000 Zürich");
        d.txtKanton.setText("ZH");
        Wählen(d.cboKlimastation, "Zürich -Kloten");
        d.cboKlimastation_Click();
        d.cmdOK_Click();
        ASSERT_TRUE(d.Bestätigt());
    }
    // The zone's use: category I with its standard values.
    {
        frmNutzung d;
        d.Form_Load();
        d.txtBez.setText("Wohnen");
        for (std::size_t i = 0; i < d.cboGebKatItemData.size(); ++i)
            if (d.cboGebKatItemData[i] == 1) d.cboGebKat.setListIndex(static_cast<int>(i));
        d.cboGebKat_Click();
        d.txtRR.setText("0");
        d.txtC.setText("0.1");
        d.cmdOK_Click();
        ASSERT_TRUE(z.umgebung.meldungen.Gezeigt.empty()) << z.umgebung.meldungen.Gezeigt.front().Text;
    }
    // The four tables, typed row by row into the main window.
    z.Zeile(1, 0, {"Erdgeschoss", "95", "2.7"});
    z.Zeile(1, 1, {"Obergeschoss", "95", "2.6"});
    z.Zeile(2, 0, {"D", "Steildach", "110", "", "0.17"});
    z.Zeile(2, 1, {"W", "Fassade Süd", "42", "", "0.2", "", "S"});
    z.Zeile(2, 2, {"W", "Fassade Nord", "48", "", "0.2", "", "N"});
    z.Zeile(2, 3, {"W", "Fassade Ost", "36", "", "0.2", "", "E"});
    z.Zeile(2, 4, {"W", "Fassade West", "36", "", "0.2", "", "W"});
    z.Zeile(2, 5, {"l", "Balkonplatte", "7.5", "", "0.25"});
    z.Zeile(3, 0, {"B", "Boden gegen Keller", "95", "", "0.25", "", "", "0.7"});
    z.Zeile(3, 1, {"W", "Wand gegen Garage", "14", "", "0.3", "", "E", "0.8"});
    z.Zeile(3, 2, {"l", "Sockel", "28", "", "0.2", "", "", "", "0.5"});
    z.Zeile(4, 0, {"F", "Fenster Süd", "18", "", "1.0", "", "S", "", "0.5", "0.75", "20", "-"});
    z.Zeile(4, 1, {"F", "Fenster Ost und West", "8", "", "1.0", "", "E", "", "0.5", "0.75", "15", "-"});
    z.Zeile(4, 2, {"F", "Fenster Nord", "6", "", "1.0", "", "N", "", "0.5", "0.75", "-", "-"});
    z.Zeile(4, 3, {"T", "Haustür", "2.2", "", "1.3", "", "N"});
    frmZIRVO3801& f = z.F;
    f.ProjektZoneSpeichern();
    ASSERT_FALSE(f.ProjektZoneBerechnen()) << Eingabefehler.Text;
    f.ProjektZoneSpeichern();
    // The file carries the day it is written on: the shipped file's day
    // (9 December 2026, noon UTC), so the builder writes it on any day.
    Testhilfe::SkriptUmgebung uhr;
    uhr.Uhr = 1796817600;
    Plattform::Dienste mitUhr = Plattform::Aktuell();
    mitUhr.umgebung = &uhr;
    const Plattform::DiensteSetzen dienste(mitUhr);
    ASSERT_EQ(z.P.ProjektSpeichern(pfad), 0);
}

} // namespace

TEST(Beispielprojekt, IstGeschriebenWieGebautUndRechnet) {
    const fs::path beispiel = Beispieldatei();
    ASSERT_TRUE(fs::exists(beispiel)) << beispiel;
    const fs::path neu = fs::temp_directory_path() / ("zirvo_beispiel_" + std::to_string(::getpid()) + ".zirvo9");
    {
        Testhilfe::Zonenprojekt z;
        BeispielBauen(z, neu.string());
        EXPECT_EQ(Dateien::Lesen(neu.string()), Dateien::Lesen(beispiel.string()))
            << "examples/Beispiel.zirvo9 is not what the builder writes";
    }
    fs::remove(neu);

    // The shipped file opens and every zone computes without error.
    Testhilfe::Zonenprojekt z;
    ASSERT_EQ(z.P.ProjektEinlesen(beispiel.string()), 0);
    ASSERT_EQ(z.P.ZonenAnzahl(), 1);
    EXPECT_EQ(z.P.PGetStr("KlSt"), "Zürich -Kloten");
    z.P.SetNZone(0);
    EXPECT_EQ(z.P.ZGetInt("Gk"), 1);
    Global::Klimastation_MB2028.KlimastationEinlesen(z.P.PGetStr("KlSt"));
    z.F.ProjektZoneEinlesen();
    EXPECT_FALSE(z.F.ProjektZoneBerechnen()) << Eingabefehler.Text;
    EXPECT_DOUBLE_EQ(z.P.ZGetNum("EBF"), 190.0);
    Monatsarray qh{};
    z.P.ZGetArr1(qh, "Qh");
    EXPECT_GT(qh[12], 0);
}

TEST(Beispielprojekt, DISABLED_Schreiben) {
    Testhilfe::Zonenprojekt z;
    fs::create_directories(Beispieldatei().parent_path());
    BeispielBauen(z, Beispieldatei().string());
}
