// A colleague who may write the group folder but not read anna's file
// exchanges its name with that of a file of his own while it is saved:
// again and again, or once for each save, just after its read (the question
// whether someone changed it, the material database's read for its merge)
// and back after the write. The save of the project (by beat, who may write
// it, into the file itself; by anna, through a new file) and of the material
// database writes only into the file it read: never into his, which never
// sees a byte of hers; where his file lies under the name, the save says so
// and whose it is; anna's file stays whole and hers.
#include "components/Baustoff.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/dateien/Sperrdatei.h"
#include "tests/mainwindow/Befehlsfenster.h"
#include "tests/support/Fremdbenutzer.h"
#include "tests/support/Vertauscher.h"
#include "tests/support/Zugriffsliste.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Testhilfe::Vertauscher;

namespace {

// Owner, group, mode and access-control list.
std::string Rechte(const std::string& pfad) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return "fehlt";
    return std::to_string(st.st_uid) + " " + std::to_string(st.st_gid) + " " + std::to_string(st.st_mode & 07777) +
           " " + Testhilfe::ListeVon(pfad);
}

std::string Inhalt(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

const std::string Datenbank = "BAUSTOFF.DBK|1.0\r\n1|bKalksandstein\r\n2|bMineralwolle\r\n3|bBeton\r\n";

} // namespace

TEST(VertauschteNamen, SpeichernSchreibtNurInDieGelesene) {
    basZIRVODialogSprache::SpracheSetzen();
    std::string grund;
    const auto niemand = Testhilfe::Niemand(grund);
    if (!niemand) GTEST_SKIP() << grund;
    const gid_t team = Testhilfe::FreieGruppe(), eigene = team + 1;
    passwd anna = *niemand, beat = *niemand;
    anna.pw_uid = 4711;
    anna.pw_gid = eigene;
    beat.pw_uid = 4713;
    beat.pw_gid = team;
    struct Fall {
        const char* Titel;
        bool Datenbank;
        bool Anna; // she saves her own file (else beat)
    };
    const Fall fälle[] = {{"Projekt, Beat speichert in die Datei", false, false},
                          {"Projekt, Anna ersetzt ihre Datei", false, true},
                          {"Baustoff-Datenbank, Beat speichert", true, false}};
    const std::string seinInhalt = "BAUSTOFF.DBK|1.0\r\n999|bGefälscht|l0.001\r\n";
    Testhilfe::Befehlsfenster w;
    w.Projektangaben();
    w.F.MenüsAktivieren();
    w.F.mnuZoneA_Click();
    int nummer = 0;
    for (const Fall& f : fälle) {
        for (const auto art : {Vertauscher::Art::Dauernd, Vertauscher::Art::ProSpeichern}) {
            const bool proSpeichern = art == Vertauscher::Art::ProSpeichern;
            SCOPED_TRACE(std::string(f.Titel) + (proSpeichern ? ", einmal je Speichern" : ", dauernd"));
            const fs::path o = w.Ordner / std::to_string(++nummer);
            fs::create_directory(o);
            ASSERT_TRUE(::chown(o.c_str(), 0, team) == 0 && ::chmod(o.c_str(), 02775) == 0);
            const std::string datei = (o / (f.Datenbank ? "Baustoff.dbk" : "Haus.zirvo9")).string();
            const std::string sperre = f.Datenbank ? (o / "Baustoff.db$").string() : Sperrdatei::Daneben(datei);
            if (f.Datenbank) {
                std::ofstream(datei, std::ios::binary) << Datenbank;
            } else {
                w.D.Antworten.push_back(datei);
                w.F.mnuDateiSpeichernUnter_Click();
                fs::remove(sperre);
            }
            // Anna's, 0640, which beat may write by an entry of its list.
            ASSERT_TRUE(::chown(datei.c_str(), anna.pw_uid, eigene) == 0 && ::chmod(datei.c_str(), 0640) == 0);
            const std::string liste =
                Testhilfe::Zugriffsliste({{1, 6}, {2, 6, beat.pw_uid}, {4, 4}, {16, 6}, {32, 0}});
            if (!Testhilfe::ListeSetzen(datei, liste).empty()) GTEST_SKIP() << "no access-control lists";
            const std::string rechte = Rechte(datei);
            const passwd& wer = f.Anna ? anna : beat;
            const std::vector<gid_t> gruppen = f.Anna ? std::vector<gid_t>{eigene, team} : std::vector<gid_t>{team};

            Vertauscher er(*niemand, {team}, datei, (o / "seine").string(), seinInhalt, art);
            ASSERT_TRUE(er.Bereit());
            // Each save: its text, " getauscht" where he exchanged the names
            // for it, and what it said.
            const auto bericht = Testhilfe::AlsBenutzer(wer, gruppen, [&] {
                ::alarm(120);
                Baustoff db;
                if (f.Datenbank && !db.DBOpen(datei)) return std::string("nicht geöffnet");
                if (!f.Datenbank) {
                    w.F.ProjektÖffnenDatei(datei);
                    w.F.MenüsAktivieren();
                    w.F.mnuZoneA_Click();
                }
                w.Meldungen();
                if (!proSpeichern) er.Scharf();
                std::string zeilen;
                for (int n = 1; n <= 8; ++n) {
                    if (proSpeichern) er.Scharf();
                    const std::string text = "Stand " + std::to_string(n);
                    if (f.Datenbank) {
                        db.NewRecord();
                        db.setBez(text);
                        (void)db.Save();
                    } else {
                        w.Tippen(w.F.txtDaBez[0], text);
                        w.F.mnuDateiSpeichern_Click();
                    }
                    std::string gesagt;
                    for (const std::string& m : w.Meldungen()) gesagt += m + " ";
                    const bool getauscht = proSpeichern && er.Abwarten();
                    for (char& c : gesagt)
                        if (c == '\r' || c == '\n') c = ' ';
                    zeilen += text + (getauscht ? " getauscht" : "") + "|" + gesagt + "\n";
                }
                return zeilen;
            });
            const std::string seins = er.Ende();
            ASSERT_TRUE(bericht);
            // He exchanged the names, and his file holds only his own bytes.
            EXPECT_GT(std::stol(seins), 0) << seins;
            EXPECT_EQ(seins.substr(seins.find('|') + 1), seinInhalt);
            // Every save that did not save said so, and whose file lay under
            // the name.
            std::istringstream zeilen(*bericht);
            std::vector<std::string> gespeichert, woanders; // saved; into the file that lay there before
            for (std::string zeile; std::getline(zeilen, zeile);) {
                const std::string text = zeile.substr(0, zeile.find_first_of(" |", 6)),
                                  gesagt = zeile.substr(zeile.find('|') + 1);
                // (After a save that went into the file while his lay under
                // the name, the file differs from what was last saved.)
                const bool seine = gesagt.find("(Besitzer: " + std::string(niemand->pw_name) + ")") != std::string::npos;
                if (gesagt.empty()) gespeichert.push_back(text);
                else EXPECT_TRUE(seine || (!woanders.empty() && gesagt.find("verändert") != std::string::npos)) << zeile;
                if (gesagt.find("steht in der Datei, die vorher unter dem Namen lag") != std::string::npos)
                    woanders.push_back(text);
                if (proSpeichern) {
                    EXPECT_NE(zeile.find(" getauscht|"), std::string::npos) << zeile;
                }
            }
            // Anna's file, hers as before, holds what was saved: no record lost,
            // nothing of his.
            EXPECT_EQ(Rechte(datei), rechte);
            const std::string jetzt = Inhalt(datei);
            if (f.Datenbank) {
                EXPECT_EQ(jetzt.substr(0, Datenbank.size()), Datenbank);
                EXPECT_EQ(jetzt.find("Gefälscht"), std::string::npos);
                for (const std::string& t : gespeichert) EXPECT_NE(jetzt.find("|b" + t + "\r"), std::string::npos) << t;
            } else {
                const std::string getippt = Testhilfe::GetipptIn(datei);
                EXPECT_TRUE(getippt == (gespeichert.empty() ? "" : gespeichert.back()) ||
                            std::find(woanders.begin(), woanders.end(), getippt) != woanders.end())
                    << getippt << "\n" << *bericht;
            }
            // Nothing left beside it.
            std::set<std::string> namen;
            for (const auto& e : fs::directory_iterator(o)) namen.insert(e.path().filename().string());
            EXPECT_EQ(namen, (std::set<std::string>{fs::path(datei).filename().string(),
                                                     fs::path(sperre).filename().string(), "seine"}));
        }
    }
}
