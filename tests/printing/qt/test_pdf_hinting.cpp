// The same printout whatever the desktop's fontconfig asks of the faces:
// the system proof of 8 zones named by 30 capitals and a digit, printed
// once under a fontconfig file that asks for full hinting and once under
// one that asks for none, has the same words in the same boxes (pdftotext
// -bbox), and a refusal of a print size names the same widths. Fontconfig
// is read as a program starts, so each printout is made by this test
// program once more, with FONTCONFIG_FILE pointing at a file that takes the
// configuration in force (the system's, or the one the test run names) and
// adds the hinting.
#include "frame/Initialisierung.h"
#include "frame/dateien/Dateien.h"
#include "printing/Druckeinstellungen.h"
#include "printing/Druckraster.h"
#include "printing/ZIRVO3801Drucken.h"
#include "project/ProjektGlobal.h"
#include "tests/components/Komponentenhilfe.h"
#include "tests/printing/Druckumgebung.h"
#include "tests/support/Grenzprojekte.h"
#include "tests/support/qt/Pdfdruck.h"
#include "tests/support/qt/Pdftext.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Set in the program started again: the folder its printouts go to.
constexpr const char* Kennzeichen = "ZIRVO_HINTING_ZIEL";

// The printouts of one run: the system proof and two refusals.
void Ausdrucke(const std::string& ordner) {
    Testhilfe::Pdfdruck d("pdfhinting");
    Testhilfe::MaximalprojektAnlegen(d.z);
    Projekt& p = d.z.P;
    for (std::int16_t i = 0; i < p.ZonenAnzahl(); ++i) {
        p.SetNZone(i);
        p.ZSetStr("WMWMWMWMWMWMWMW MWMWMWMWMWMWMWM" + std::to_string(i + 1), "Bez");
    }
    p.SetNZone(0);
    d.z.umgebung.dateidialoge.Antworten.push_back(ordner + "/Systemnachweis.pdf");
    ASSERT_EQ(Testhilfe::SystemnachweisDrucken(d.z.umgebung, 0, "1", false), "OK, Ausdruck abgeschlossen.");
    // Digits too wide for a column: the message names their width.
    std::string meldungen;
    for (const double grösse : {11.0, 12.0}) {
        Druckeinstellungen::Werte w = Druckeinstellungen::Gelesen(Global::Initialisierung);
        w.Grösse = grösse;
        meldungen += Druckraster::Druckermeldung(Plattform::PdfDrucker, w, {ZIRVO3801Drucken::Einrichtung()}, {},
                                                 false) +
                     "\n";
    }
    ASSERT_TRUE(Dateien::SicherSchreiben(ordner + "/Meldungen.txt", meldungen));
}

// Runs this program once more for the printouts, under a fontconfig file
// with the hinting style given; "" when it printed, else what it said.
std::string Lauf(const std::string& ordner, const char* stil) {
    const char* inkraft = std::getenv("FONTCONFIG_FILE");
    const std::string konfiguration = std::string(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">)") + (inkraft && *inkraft ? inkraft : "/etc/fonts/fonts.conf") +
                                      R"(</include>
  <match target="pattern">
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>)" +
                                      stil + R"(</const></edit>
  </match>
  <match target="font">
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>)" +
                                      stil + R"(</const></edit>
  </match>
</fontconfig>
)";
    const std::string datei = ordner + "/fonts.conf";
    if (!Dateien::SicherSchreiben(datei, konfiguration)) return "cannot write " + datei;
    QProcess lauf;
    QProcessEnvironment umwelt = QProcessEnvironment::systemEnvironment();
    umwelt.insert("FONTCONFIG_FILE", QString::fromStdString(datei));
    umwelt.insert(Kennzeichen, QString::fromStdString(ordner));
    lauf.setProcessEnvironment(umwelt);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    lauf.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PdfHinting.GleicheWortboxenMitUndOhneHinting"});
    // Minutes only a hang exceeds.
    if (!lauf.waitForFinished(300000)) return "no end";
    const std::string ausgabe = lauf.readAll().toStdString();
    return lauf.exitCode() == 0 && ausgabe.find("[  PASSED  ] 1 test") != std::string::npos ? "" : ausgabe;
}

std::string Box(const Testhilfe::Pdf::Wort& w) {
    char text[120];
    std::snprintf(text, sizeof text, "p%d %.3f %.3f %.3f %.3f", w.Seite, w.xMin, w.yMin, w.xMax, w.yMax);
    return text;
}

} // namespace

TEST(PdfHinting, GleicheWortboxenMitUndOhneHinting) {
    if (const char* ordner = std::getenv(Kennzeichen); ordner && *ordner) {
        Ausdrucke(ordner);
        return;
    }
    Testhilfe::Testordner voll("hinting_voll"), ohne("hinting_ohne");
    ASSERT_EQ(Lauf(voll.pfad.string(), "hintfull"), "");
    ASSERT_EQ(Lauf(ohne.pfad.string(), "hintnone"), "");

    EXPECT_EQ(Dateien::Lesen(voll.Datei("Meldungen.txt")).value_or("?"),
              Dateien::Lesen(ohne.Datei("Meldungen.txt")).value_or("!"));
    const auto a = Testhilfe::Pdf::Wörter(voll.Datei("Systemnachweis.pdf"));
    const auto b = Testhilfe::Pdf::Wörter(ohne.Datei("Systemnachweis.pdf"));
    ASSERT_GT(a.size(), 1000u);
    ASSERT_EQ(a.size(), b.size());
    int anders = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Text == b[i].Text && Box(a[i]) == Box(b[i])) continue;
        // The first few, then only their count.
        if (++anders <= 5)
            ADD_FAILURE() << "\"" << a[i].Text << "\" " << Box(a[i]) << " with full hinting, \"" << b[i].Text << "\" "
                          << Box(b[i]) << " without";
    }
    EXPECT_EQ(anders, 0) << "words elsewhere with full hinting";
}
