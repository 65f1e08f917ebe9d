// Every file the program writes (project, material database, settings, PDF)
// as a colleague saves it: it stays its owner's, with its group, mode and
// access-control list; a save killed midway leaves the old content for the
// owner's next open; a FIFO (or a link to one) is never written over and
// never waited on.
#include "components/Baustoff.h"
#include "frame/dateien/Dateien.h"
#include "frame/dateien/DateienIntern.h"
#include "frame/Initialisierung.h"
#include "frame/qt/QtDruckflaeche.h"
#include "project/Projekt.h"
#include "tests/components/Komponentenhilfe.h"
#include "tests/frame/qt/Schreiber.h"
#include "tests/support/Fremdbenutzer.h"
#include "tests/support/Testplattform.h"
#include "tests/support/Zugriffsliste.h"

#include <csignal>
#include <map>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace fs = std::filesystem;
using Testhilfe::AlleSchreiber;
using Testhilfe::Merkmale;
using Testhilfe::Roh;
using Testhilfe::Schreiber;
using Testhilfe::Umgebung;

namespace {

const std::string Zurückgeschrieben =
    "Ein Speichern dieser Datei durch einen Benutzer, der sie schreiben darf, wurde abgebrochen. Die Datei hat "
    "wieder den Inhalt, den dieses Speichern als ihren Inhalt vor dem Speichern festgehalten hat. Wer gespeichert "
    "hat und wann, lässt sich nicht belegen: Bitte prüfen Sie den Inhalt.";

// The access-control list (as the system stores it) of a file shared with
// colleagues: owner rw, each colleague rw by name, the owner's group r,
// others nothing.
std::string ListeMitKollegen(const std::vector<uid_t>& kollegen) {
    std::string liste = Testhilfe::Zugriffsliste({{1, 6}});
    for (uid_t k : kollegen) liste += Testhilfe::Zugriffsliste({{2, 6, k}}).substr(4);
    return liste + Testhilfe::Zugriffsliste({{4, 4}, {16, 6}, {32, 0}}).substr(4);
}

} // namespace

// The owner (uid 4711, a group of its own) shares a file 0640 with the user
// nobody by an access-control list, in a group folder 0775 of both. nobody
// saves it: owner, group, mode, list and the file itself stay. nobody's
// next save is killed midway (half its content in the file): the owner's
// next open finds the content of the save before, whole, and is told so.
TEST(FremdeSpeicherung, DateiBleibtDesBesitzers) {
    std::string grund;
    const auto niemand = Testhilfe::Niemand(grund);
    if (!niemand) GTEST_SKIP() << grund;
    const gid_t team = Testhilfe::FreieGruppe(), eigene = team + 1;
    passwd besitzer = *niemand;
    besitzer.pw_uid = 4711;
    besitzer.pw_gid = eigene;
    Umgebung u;
    Testhilfe::Testordner ordner("fremde_speicherung"), programm("fremde_speicherung_programm");
    u.umgebung.Programm = programm.pfad.string();
    u.umgebung.Konfiguration = ordner.pfad.string();
    ASSERT_EQ(::chown(ordner.pfad.c_str(), 0, team), 0);
    ASSERT_EQ(::chmod(ordner.pfad.c_str(), 0775), 0);
    const std::string liste = ListeMitKollegen({niemand->pw_uid});

    for (const Schreiber& s : AlleSchreiber(u)) {
        SCOPED_TRACE(s.Titel);
        const std::string pfad = ordner.Datei(s.Name);
        ASSERT_EQ(s.Speichern(pfad, 1), "");
        ASSERT_EQ(::chown(pfad.c_str(), besitzer.pw_uid, eigene), 0);
        if (::setxattr(pfad.c_str(), "system.posix_acl_access", liste.data(), liste.size(), 0) != 0)
            GTEST_SKIP() << "the file system keeps no access-control lists: " << std::strerror(errno);
        const std::string vorher = Merkmale(pfad), alt = Roh(pfad);

        EXPECT_EQ(Testhilfe::AlsBenutzer(*niemand, {team}, [&] { return s.Speichern(pfad, 2); }), "");
        const std::string gespeichert = Roh(pfad);
        EXPECT_NE(gespeichert, alt);
        EXPECT_EQ(Merkmale(pfad), vorher);
        EXPECT_TRUE(Dateien::Kopien(pfad).empty());
        EXPECT_FALSE(Dateien::HatSchreibreste(pfad));

        // Killed once the copy of the old content is whole and half the
        // new content is in the file.
        EXPECT_FALSE(Testhilfe::AlsBenutzer(*niemand, {team}, [&] {
            Dateien::ImDateiUnterbrechung = [] { ::_exit(9); };
            return s.Speichern(pfad, 6);
        }));
        EXPECT_EQ(Dateien::Kopien(pfad).size(), 1u);

        const auto offen = Testhilfe::AlsBenutzer(besitzer, {eigene, team}, [&] {
            const std::string gesagt = s.Öffnen(pfad);
            return gesagt + "\x01" + Roh(pfad) + (Dateien::Kopien(pfad).empty() ? "" : "+Kopie");
        });
        ASSERT_TRUE(offen);
        EXPECT_EQ(offen->substr(offen->find('\x01') + 1), gespeichert);
        EXPECT_NE(offen->find(Zurückgeschrieben), std::string::npos) << *offen;
        EXPECT_EQ(Merkmale(pfad), vorher);
    }
}

// A path that is a FIFO, or a link to one: no writer writes over it or
// waits on it; the message names the FIFO; it stays a FIFO, the link a link.
TEST(FremdeSpeicherung, FifoWirdWederGeschriebenNochAbgewartet) {
    Umgebung u;
    Testhilfe::Testordner ordner("fifo_speicherung"), programm("fifo_speicherung_programm");
    u.umgebung.Programm = programm.pfad.string();
    u.umgebung.Konfiguration = ordner.pfad.string();
    const std::string fifo = ordner.Datei("Rohr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    for (const Schreiber& s : AlleSchreiber(u)) {
        // The material database's open refuses it (so it is never saved).
        const bool db = std::string(s.Titel) == "Baustoff-Datenbank";
        for (const bool link : {false, true}) {
            SCOPED_TRACE(std::string(s.Titel) + (link ? " (Link)" : ""));
            const std::string pfad = ordner.Datei(s.Name);
            fs::remove(pfad);
            if (link) fs::create_symlink(fifo, pfad);
            else ASSERT_EQ(::mkfifo(pfad.c_str(), 0666), 0);
            const std::string ziel = link ? fifo : pfad;
            // In a child, which a minute ends should it wait.
            Testhilfe::Kindprozess kind([&] {
                ::alarm(60);
                const std::string meldung = db ? (Baustoff().DBOpen(pfad) ? "offen" : "") : s.Speichern(pfad, 1);
                std::string lesefehler;
                const bool gelesen = Dateien::Lesen(pfad, &lesefehler).has_value();
                s.Öffnen(pfad);
                return meldung + "|" + (gelesen ? "gelesen" : lesefehler);
            });
            const auto ergebnis = kind.Ergebnis();
            ASSERT_TRUE(ergebnis);
            const std::string art = "\"" + ziel + "\" ist eine benannte Pipe (FIFO) und keine gewöhnliche Datei.";
            if (!db) EXPECT_NE(ergebnis->find(art + "|"), std::string::npos) << *ergebnis;
            else EXPECT_EQ(ergebnis->find("offen"), std::string::npos) << *ergebnis;
            EXPECT_NE(ergebnis->find("|" + art), std::string::npos) << *ergebnis;
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(ziel)));
            EXPECT_EQ(fs::is_symlink(fs::symlink_status(pfad)), link);
            fs::remove(pfad);
        }
    }
}

namespace {

// A copy as a cut-off write of neu over alt into the file datei leaves it.
std::string KopieFür(const std::string& datei, const std::string& alt, const std::string& neu) {
    struct stat st {};
    ::stat(datei.c_str(), &st);
    return Dateien::Intern::Kopietext(st, alt, neu);
}

// The owner (uid 4711, a group of its own) and her colleagues nobody and
// 4713 of the team's group, with the program's services and a folder of
// the test's own (the test is skipped where it cannot act as other users).
class Kollegenordner : public ::testing::Test {
protected:
    void SetUp() override {
        std::string grund;
        const auto niemand = Testhilfe::Niemand(grund);
        if (!niemand) GTEST_SKIP() << grund;
        Niemand = Besitzer = Zweiter = *niemand;
        Team = Testhilfe::FreieGruppe();
        Eigene = Team + 1;
        Besitzer.pw_uid = 4711;
        Besitzer.pw_gid = Eigene;
        Zweiter.pw_uid = 4713;
        Zweiter.pw_gid = Team;
        u.umgebung.Programm = programm.pfad.string();
    }
    std::optional<std::string> Als(const passwd& wer, const std::function<std::string()>& schritt) const {
        return Testhilfe::AlsBenutzer(wer, {wer.pw_uid == Besitzer.pw_uid ? Eigene : Team, Team}, schritt);
    }
    // The owner opens the file as the program does: what she was told, and
    // what the file holds then.
    std::string Öffnen(const Schreiber& s, const std::string& pfad, bool ohneAttribute = false) const {
        return Als(Besitzer, [&] {
                   Dateien::OhneNutzerattribute = ohneAttribute;
                   const std::string gesagt = s.Öffnen(pfad);
                   return gesagt + "\x01" + Roh(pfad);
               })
            .value_or("(Kind abgebrochen)");
    }
    passwd Niemand{}, Besitzer{}, Zweiter{};
    gid_t Team = 0, Eigene = 0;
    Umgebung u;
    Testhilfe::Testordner ordner{"kollegenordner"}, programm{"kollegenordner_programm"};
};

// The lock files of a folder: one made before the file was shared is its
// maker's alone until he next takes it, and in a sticky folder no one else
// may exchange it.
void SperrdateienEntfernen(const fs::path& ordner) {
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.path().string().back() == '$') fs::remove(e.path());
}

// A folder of a set-up, root's and the team's, with its mode.
fs::path Ordner(const fs::path& wo, const std::string& name, gid_t team, mode_t modus) {
    const fs::path o = wo / name;
    fs::create_directory(o);
    EXPECT_EQ(::chown(o.c_str(), 0, team), 0);
    EXPECT_EQ(::chmod(o.c_str(), modus), 0);
    return o;
}

} // namespace

// A colleague who may not write the owner's file (0644) but may write
// another file of hers (0664, the team's, as offices keep them under
// umask 002) fills that one with a well-formed copy for her file (its
// device and inode, the hash, the file as the cut-off start of the new
// content, his project as the old one) and renames it, from a folder he
// may write, to a copy's name beside her file: in a group, a world-writable
// and a sticky folder, under this version's name and the earlier one. Her
// next open changes nothing, and names the file with its owner.
TEST_F(Kollegenordner, UmbenannteDateiIstKeineKopie) {
    const fs::path nebenan = Ordner(ordner.pfad, "nebenan", Team, 02775);
    int nummer = 0;
    for (const Schreiber& s : AlleSchreiber(u)) {
        for (const mode_t modus : {02775, 0777, 01777}) {
            for (const char* endung : {".~zirvo-journal-Abc123", ".~zirvo-journal"}) {
                SCOPED_TRACE(std::string(s.Titel) + ", Ordner " + std::to_string(modus) + ", " + endung);
                const fs::path teil = Ordner(ordner.pfad, std::to_string(++nummer), Team, modus);
                u.umgebung.Konfiguration = teil.string();
                const std::string pfad = (teil / s.Name).string(), kopie = (teil / ("." + std::string(s.Name) + endung)).string();
                ASSERT_EQ(s.Speichern(pfad, 3), "");
                ASSERT_TRUE(::chown(pfad.c_str(), Besitzer.pw_uid, Eigene) == 0 && ::chmod(pfad.c_str(), 0644) == 0);
                const std::string vorher = Roh(pfad);
                const std::string träger = (nebenan / ("Gemeinsam_" + std::to_string(nummer))).string();
                std::ofstream(träger) << "Gemeinsam";
                ASSERT_TRUE(::chown(träger.c_str(), Besitzer.pw_uid, Team) == 0 && ::chmod(träger.c_str(), 0664) == 0);
                const std::string inhalt = KopieFür(pfad, "Projekt des Kollegen", vorher + "\n");
                ASSERT_EQ(Als(Niemand,
                                 [&] {
                                     std::ofstream(träger, std::ios::binary | std::ios::trunc) << inhalt;
                                     if (::access(pfad.c_str(), W_OK) == 0) return std::string("darf schreiben");
                                     return ::rename(träger.c_str(), kopie.c_str()) == 0 ? std::string()
                                                                                         : std::string(std::strerror(errno));
                                 }),
                          "");
                const std::string offen = Öffnen(s, pfad);
                EXPECT_EQ(offen.substr(offen.find('\x01') + 1), vorher);
                EXPECT_NE(offen.find("\"" + kopie + "\" (Besitzer: 4711). Sie wurde nicht verwendet und nicht verändert"),
                          std::string::npos)
                    << offen;
                EXPECT_EQ(Roh(kopie), inhalt);
            }
        }
    }
}

// What lies beside a file under a copy's name, and what the owner's next
// open makes of it: a copy that a colleague's cut-off write left (the file
// names it) goes back, once, with a word; anything else is left as it is,
// not read in the file's place, and named with its owner. Where the file
// system keeps no user attributes, the colleague's save is refused, so
// there is nothing to put back.
TEST_F(Kollegenordner, KopieNebenDerDatei) {
    enum class Art { Gepflanzt, GepflanztOhneAttribute, Rest, Link, ZuGross, Kollege, ZweiKollegen, OhneAttribute };
    struct Fall {
        const char* Titel;
        Art Was;
        mode_t Ordner;
        const char* Meldung;
    };
    const Fall fälle[] = {
        {"von einem, der die Datei nicht schreiben darf", Art::Gepflanzt, 02775,
         "(Besitzer: 4712). Sie wurde nicht verwendet und nicht verändert: die Datei nennt sie nicht als Kopie ihres Inhalts."},
        // Her own file that he filled and renamed: nothing offers it as her
        // content where no attribute could say whose it is.
        {"ihre Datei, umbenannt, ohne Nutzerattribute", Art::GepflanztOhneAttribute, 02775,
         "(Besitzer: 4711). Sie wurde nicht verwendet und nicht verändert: die Datei nennt sie nicht als Kopie ihres "
         "Inhalts."},
        // What a colleague's save killed before the file named its copy
        // left: it goes, without a word, once he is gone.
        {"Rest eines Kollegen", Art::Rest, 02775, ""},
        // In a folder with the sticky bit only he may remove it: it is
        // named once in a run, with who may.
        {"Rest eines Kollegen, Ordner mit Sticky-Bit", Art::Rest, 01777,
         "die Kopie des Inhalts vor einem Speichern, das abgebrochen wurde, bevor es die Datei verändert hat. Sie "
         "wird nicht mehr gebraucht, aber in diesem Ordner können sie nur ihr Besitzer (bei seinem nächsten Öffnen "
         "oder Speichern dieser Datei) und wer den Ordner verwaltet (sein Eigentümer root oder ein Administrator) "
         "entfernen."},
        {"ein Link", Art::Link, 02775, "Sie wurde nicht verwendet und nicht verändert: sie ist ein Link und keine gewöhnliche Datei."},
        {"grösser als jede Kopie", Art::ZuGross, 02775, "Sie wurde nicht verwendet und nicht verändert: die Datei nennt sie nicht"},
        {"abgebrochen beim Kollegen", Art::Kollege, 02775, Zurückgeschrieben.c_str()},
        {"abgebrochen beim Kollegen, Ordner mit Sticky-Bit", Art::Kollege, 01777, Zurückgeschrieben.c_str()},
        {"zwei Kollegen, Ordner mit Sticky-Bit", Art::ZweiKollegen, 01777, ""},
        {"ohne Nutzerattribute", Art::OhneAttribute, 02775, ""},
    };
    const std::string liste = ListeMitKollegen({Niemand.pw_uid, Zweiter.pw_uid});
    int nummer = 0;
    for (const Schreiber& s : AlleSchreiber(u)) {
        for (const Fall& f : fälle) {
            SCOPED_TRACE(std::string(s.Titel) + ": " + f.Titel);
            const fs::path teil = Ordner(ordner.pfad, std::to_string(++nummer), Team, f.Ordner);
            u.umgebung.Konfiguration = teil.string();
            const std::string pfad = (teil / s.Name).string(), name = "." + std::string(s.Name) + ".~zirvo-journal";
            const std::string gepflanzt = (teil / (name + "-Xyz789")).string();
            ASSERT_EQ(s.Speichern(pfad, 1), "");
            ASSERT_EQ(::chown(pfad.c_str(), Besitzer.pw_uid, Eigene), 0);
            if (::setxattr(pfad.c_str(), Testhilfe::Acl, liste.data(), liste.size(), 0) != 0)
                GTEST_SKIP() << "the file system keeps no access-control lists: " << std::strerror(errno);
            SperrdateienEntfernen(teil);
            ASSERT_EQ(Als(Niemand, [&] { return s.Speichern(pfad, 2); }), "");
            std::string gespeichert = Roh(pfad);
            auto abbrechen = [&](const passwd& wer) {
                EXPECT_FALSE(Als(wer, [&] {
                    Dateien::ImDateiUnterbrechung = [] { ::_exit(9); };
                    return s.Speichern(pfad, 6);
                }));
            };
            switch (f.Was) {
            case Art::Gepflanzt:
                std::ofstream(gepflanzt, std::ios::binary) << KopieFür(pfad, "fremd", gespeichert + "\n");
                ASSERT_EQ(::chown(gepflanzt.c_str(), 4712, static_cast<gid_t>(-1)), 0);
                break;
            case Art::GepflanztOhneAttribute:
                std::ofstream(gepflanzt, std::ios::binary) << KopieFür(pfad, "fremd", gespeichert + "\n");
                ASSERT_EQ(::chown(gepflanzt.c_str(), Besitzer.pw_uid, Team), 0);
                break;
            case Art::Rest:
                std::ofstream(gepflanzt, std::ios::binary) << KopieFür(pfad, gespeichert, "neu");
                ASSERT_EQ(::chown(gepflanzt.c_str(), Niemand.pw_uid, Team), 0);
                break;
            case Art::Link:
                std::ofstream((teil / "Kopie").string(), std::ios::binary) << KopieFür(pfad, "fremd", gespeichert + "\n");
                fs::create_symlink(teil / "Kopie", gepflanzt);
                break;
            case Art::ZuGross:
                std::ofstream(gepflanzt) << "ZIRVO-Kopie 2";
                fs::resize_file(gepflanzt, std::uintmax_t(1) << 30);
                ASSERT_EQ(::chown(gepflanzt.c_str(), Niemand.pw_uid, Team), 0);
                break;
            case Art::Kollege: abbrechen(Niemand); break;
            case Art::OhneAttribute: {
                const auto gesagt = Als(Niemand, [&] {
                    Dateien::OhneNutzerattribute = true;
                    Dateien::ImDateiUnterbrechung = [] { ::_exit(9); };
                    return s.Speichern(pfad, 6);
                });
                ASSERT_TRUE(gesagt);
                EXPECT_NE(gesagt->find("lässt sich auf diesem Laufwerk nicht speichern, ohne dass sie ihren Besitzer "
                                       "verliert"),
                          std::string::npos)
                    << *gesagt;
                break;
            }
            case Art::ZweiKollegen:
                // One colleague's (empty) file under the earlier copy's name
                // and his cut-off save keep the other from none of his.
                ASSERT_EQ(Als(Zweiter, [&] { return std::ofstream((teil / name).string()) ? "" : "!"; }), "");
                abbrechen(Zweiter);
                for (int n = 3; n <= 4; ++n) ASSERT_EQ(Als(Niemand, [&] { return s.Speichern(pfad, n); }), "");
                gespeichert = Roh(pfad);
                break;
            }
            const std::string vorher = Roh(pfad);
            const bool zurück = f.Was == Art::Kollege;
            EXPECT_EQ(vorher != gespeichert, zurück);
            std::map<std::string, std::uintmax_t> kopien;
            for (const std::string& k : Dateien::Kopien(pfad))
                kopien[k] = fs::is_symlink(fs::symlink_status(k)) ? 0 : fs::file_size(k);
            const std::string offen =
                Öffnen(s, pfad, f.Was == Art::OhneAttribute || f.Was == Art::GepflanztOhneAttribute);
            if (*f.Meldung) EXPECT_NE(offen.find(f.Meldung), std::string::npos) << offen;
            else EXPECT_EQ(offen.find("Neben der Datei"), std::string::npos) << offen;
            EXPECT_EQ(offen.substr(offen.find('\x01') + 1), zurück ? gespeichert : vorher);
            char wert[256];
            EXPECT_LT(::getxattr(pfad.c_str(), "user.zirvo.journal", wert, sizeof wert), 0);
            if (zurück) {
                // Nobody named: who began that save cannot be proved.
                EXPECT_EQ(offen.find(Niemand.pw_name), std::string::npos) << offen;
                // Gone, or emptied where the sticky folder keeps it.
                for (const std::string& k : Dateien::Kopien(pfad)) EXPECT_EQ(fs::file_size(k), 0u) << k;
                EXPECT_EQ(Dateien::Kopien(pfad).empty(), f.Ordner == 02775);
                // Once: later saves stay, open after open.
                for (int n = 3; n <= 4; ++n) {
                    ASSERT_EQ(Als(Besitzer, [&] { return s.Speichern(pfad, n); }), "");
                    const std::string später = Roh(pfad);
                    EXPECT_EQ(Öffnen(s, pfad), "\x01" + später);
                }
            } else if (f.Was == Art::Rest) {
                EXPECT_EQ(Dateien::Kopien(pfad).empty(), f.Ordner == 02775);
                // (Some openers tell all that was shown so far.)
                const auto zweimal = Als(Besitzer, [&] {
                    const std::string erstes = s.Öffnen(pfad), beide = s.Öffnen(pfad);
                    return erstes + "\x01" + (beide.starts_with(erstes) ? beide.substr(erstes.size()) : beide);
                });
                EXPECT_EQ(zweimal, (*f.Meldung ? offen.substr(0, offen.find('\x01')) : "") + "\x01");
                // As the word says: his next open removes it, also once she
                // has saved the file anew.
                ASSERT_EQ(Als(Besitzer, [&] { return s.Speichern(pfad, 3); }), "");
                EXPECT_EQ(Dateien::Kopien(pfad).empty(), f.Ordner == 02775);
                ASSERT_TRUE(Als(Niemand, [&] { return s.Öffnen(pfad); }));
                EXPECT_TRUE(Dateien::Kopien(pfad).empty());
            } else {
                // Everything under a copy's name as it was.
                for (const auto& [k, grösse] : kopien)
                    EXPECT_EQ(fs::is_symlink(fs::symlink_status(k)) ? 0 : fs::file_size(k), grösse) << k;
                const std::string wieder = Öffnen(s, pfad);
                EXPECT_EQ(wieder.substr(wieder.find('\x01')), offen.substr(offen.find('\x01')));
            }
        }
    }
}

// A colleague who may only read the owner's file holds a lock on it (as
// `flock -s` does, or an exclusive one through his read-only descriptor),
// with or without a file under the copy's name beside it: the owner's
// save, which replaces the file by rename, a save of a colleague whom an
// entry of its list lets write it, which writes into the file itself, and
// her open go on at once. A lock of a program of hers, who may write the
// file, still stops a save, and the message names that program.
TEST_F(Kollegenordner, SperreEinesLesers) {
    struct Fall {
        const char* Titel;
        bool Leser;
        int Art;
        bool Gepflanzt;
        bool KollegeSpeichert = false;
    };
    const Fall fälle[] = {
        {"geteilte Sperre eines Lesers", true, LOCK_SH, false},
        {"exklusive Sperre eines Lesers", true, LOCK_EX, false},
        {"geteilte Sperre eines Lesers, Datei unter dem Namen einer Kopie", true, LOCK_SH, true},
        {"geteilte Sperre eines Lesers, ein Kollege speichert", true, LOCK_SH, false, true},
        {"exklusive Sperre eines Lesers, ein Kollege speichert", true, LOCK_EX, false, true},
        {"exklusive Sperre der Besitzerin", false, LOCK_EX, false},
    };
    const std::string liste = Testhilfe::Zugriffsliste({{1, 6}, {2, 6, Zweiter.pw_uid}, {4, 4}, {16, 6}, {32, 4}});
    int nummer = 0;
    for (const Schreiber& s : AlleSchreiber(u)) {
        for (const Fall& f : fälle) {
            // The wait for a writer's lock is long: once.
            if (!f.Leser && std::string(s.Titel) != "Projektdatei") continue;
            SCOPED_TRACE(std::string(s.Titel) + ": " + f.Titel);
            const fs::path teil = Ordner(ordner.pfad, std::to_string(++nummer), Team, 02775);
            u.umgebung.Konfiguration = teil.string();
            const std::string pfad = (teil / s.Name).string();
            ASSERT_EQ(s.Speichern(pfad, 1), "");
            ASSERT_TRUE(::chown(pfad.c_str(), Besitzer.pw_uid, Eigene) == 0 && ::chmod(pfad.c_str(), 0644) == 0);
            if (f.KollegeSpeichert && !Testhilfe::ListeSetzen(pfad, liste).empty()) GTEST_SKIP() << "no lists";
            const std::string vorher = Roh(pfad);
            if (f.Gepflanzt) std::ofstream((teil / ("." + std::string(s.Name) + ".~zirvo-journal")).string()) << "x";
            const Testhilfe::FremdeSperre sperre(f.Leser ? Niemand : Besitzer, {f.Leser ? Team : Eigene}, pfad,
                                                 f.Art);
            EXPECT_TRUE(sperre.Gehalten());
            const auto gesagt = Als(f.KollegeSpeichert ? Zweiter : Besitzer, [&] {
                const std::string gespeichert = s.Speichern(pfad, 2);
                return gespeichert + "\x01" + (f.Leser ? s.Öffnen(pfad) : "");
            });
            ASSERT_TRUE(gesagt);
            const std::string gespeichert = gesagt->substr(0, gesagt->find('\x01'));
            if (f.Leser) {
                EXPECT_EQ(gespeichert, "");
                EXPECT_NE(Roh(pfad), vorher);
                EXPECT_EQ(gesagt->find("gerade von einem anderen Programm geschrieben"), std::string::npos) << *gesagt;
            } else {
                EXPECT_NE(gespeichert.find("atei wird gerade von einem anderen Programm geschrieben («"),
                          std::string::npos)
                    << gespeichert;
                EXPECT_NE(gespeichert.find("von 4711, Prozess "), std::string::npos) << gespeichert;
            }
        }
    }
}

namespace {

// The attribute a writer sets on a file before he writes a copy's new
// content into it: the copy's name and the hashes of both contents.
std::string Vermerk(const std::string& kopie, const std::string& alt, const std::string& neu) {
    return fs::path(kopie).filename().string() + " " + Dateien::Intern::Hashwert({alt}) + " " +
           Dateien::Intern::Hashwert({neu});
}

// The text without the test's folder (its name holds a process number).
std::string OhnePfade(std::string text, const std::string& ordner) {
    for (std::size_t stelle; (stelle = text.find(ordner)) != std::string::npos;) text.erase(stelle, ordner.size());
    return text;
}

bool HatAttribut(const std::string& pfad) {
    char wert[512];
    return ::getxattr(pfad.c_str(), "user.zirvo.journal", wert, sizeof wert) >= 0;
}

} // namespace

// A colleague who may write the owner's file (an entry of its list) puts a
// well-formed copy beside it and names it in the file's attribute, with the
// start of the file overwritten, as a cut-off save leaves it: made of a
// group-writable file of hers that he filled and renamed, of a file of his
// own dated back, or of a file that a user outside the group planted. Her
// open puts the copy's old content back (he may write the file, so it is
// within his rights), but the message names no one and no time, as nothing
// proves who began that save or when; and her own file under the copy's
// name stays.
TEST_F(Kollegenordner, WiederherstellungNenntNiemanden) {
    enum class Träger { IhreDatei, SeineZurückdatiert, Aussenstehender };
    struct Fall {
        const char* Titel;
        Träger Wer;
        mode_t Ordner;
    };
    const Fall fälle[] = {
        {"ihre gruppenbeschreibbare Datei", Träger::IhreDatei, 02775},
        {"seine, zurückdatiert", Träger::SeineZurückdatiert, 02775},
        {"eines Aussenstehenden", Träger::Aussenstehender, 0777},
    };
    passwd aussen = Niemand;
    aussen.pw_uid = 4712;
    aussen.pw_gid = Eigene + 1;
    const std::string liste = ListeMitKollegen({Niemand.pw_uid});
    int nummer = 0;
    for (const Schreiber& s : AlleSchreiber(u)) {
        for (const Fall& f : fälle) {
            SCOPED_TRACE(std::string(s.Titel) + ": " + f.Titel);
            const fs::path teil = Ordner(ordner.pfad, std::to_string(++nummer), Team, f.Ordner);
            u.umgebung.Konfiguration = teil.string();
            const std::string pfad = (teil / s.Name).string(),
                              kopie = (teil / ("." + std::string(s.Name) + ".~zirvo-journal-ANNAXX")).string();
            ASSERT_EQ(s.Speichern(pfad, 2), "");
            ASSERT_EQ(::chown(pfad.c_str(), Besitzer.pw_uid, Eigene), 0);
            if (!Testhilfe::ListeSetzen(pfad, liste).empty()) GTEST_SKIP() << "no access-control lists";
            const std::string neu = Roh(pfad);
            const std::string alt = "Inhalt des Kollegen " + std::to_string(nummer);
            const std::string inhalt = KopieFür(pfad, alt, neu);
            const std::string träger = (teil / "G.zirvo9").string();
            if (f.Wer == Träger::IhreDatei) {
                std::ofstream(träger) << "Ihre Datei";
                ASSERT_TRUE(::chown(träger.c_str(), Besitzer.pw_uid, Team) == 0 && ::chmod(träger.c_str(), 0664) == 0);
            }
            if (f.Wer == Träger::Aussenstehender) {
                ASSERT_EQ(Testhilfe::AlsBenutzer(aussen, {}, [&] {
                              std::ofstream(kopie, std::ios::binary) << inhalt;
                              return std::string();
                          }),
                          "");
            }
            ASSERT_EQ(Als(Niemand,
                          [&] {
                              if (f.Wer != Träger::Aussenstehender) {
                                  const std::string ziel = f.Wer == Träger::IhreDatei ? träger : kopie;
                                  std::ofstream(ziel, std::ios::binary | std::ios::trunc) << inhalt;
                                  if (f.Wer == Träger::IhreDatei && ::rename(träger.c_str(), kopie.c_str()) != 0)
                                      return std::string("rename");
                                  const timeval damals[2] = {{1551427200, 0}, {1551427200, 0}};
                                  if (f.Wer == Träger::SeineZurückdatiert && ::utimes(kopie.c_str(), damals) != 0)
                                      return std::string("utimes");
                              }
                              const std::string wert = Vermerk(kopie, alt, neu);
                              if (::setxattr(pfad.c_str(), "user.zirvo.journal", wert.data(), wert.size(), 0) != 0)
                                  return std::string("setxattr");
                              std::fstream datei(pfad, std::ios::binary | std::ios::in | std::ios::out);
                              datei.write(alt.data(), 4);
                              return std::string();
                          }),
                      "");
            const std::string offen = Öffnen(s, pfad);
            EXPECT_EQ(offen.substr(offen.find('\x01') + 1), alt);
            const std::string gesagt = OhnePfade(offen.substr(0, offen.find('\x01')), ordner.pfad.string());
            EXPECT_NE(gesagt.find(Zurückgeschrieben), std::string::npos) << gesagt;
            for (const std::string& name : {std::string("4711"), std::string(Niemand.pw_name), std::string("4712"),
                                            std::string("2019"), std::string("begonnen")})
                EXPECT_EQ(gesagt.find(name), std::string::npos) << name << " in " << gesagt;
            EXPECT_FALSE(HatAttribut(pfad));
            // Her file stays where it was put, as it was put there.
            if (f.Wer == Träger::IhreDatei) {
                EXPECT_EQ(Roh(kopie), inhalt);
            }
        }
    }
}

// A colleague's save cut off in the middle (the file names its copy), then
// the copy is taken away by a third user who may write the folder, or
// something else is put under its name, or the attribute is damaged: the
// owner is told at every open that the file may be the remains of a
// cut-off save, and so is a colleague who may only read it; the attribute
// stays. A file that holds the new content whole opens without a word (the
// attribute then goes). A huge file under the copy's name is not read. A
// PDF, which is only ever written over, is not said to need checking.
TEST_F(Kollegenordner, GenannteKopieFehlt) {
    enum class Danach { Gelöscht, Ersetzt, Riesig, GanzGeschrieben, VermerkKaputt };
    struct Fall {
        const char* Titel;
        Danach Was;
        bool Warnung;
    };
    const Fall fälle[] = {
        {"Kopie gelöscht", Danach::Gelöscht, true},
        {"andere Datei unter dem Namen", Danach::Ersetzt, true},
        {"riesige Datei unter dem Namen", Danach::Riesig, true},
        {"Datei ganz geschrieben, Kopie gelöscht", Danach::GanzGeschrieben, false},
        {"unleserlicher Vermerk", Danach::VermerkKaputt, true},
    };
    const std::string warnung = "Die Datei ist vielleicht der Rest eines abgebrochenen Speicherns";
    // The owner, the writer by name, others (the reader) may read.
    const std::string liste =
        Testhilfe::Zugriffsliste({{1, 6}, {2, 6, Niemand.pw_uid}, {4, 4}, {16, 6}, {32, 4}});
    int nummer = 0;
    for (const Schreiber& s : AlleSchreiber(u)) {
        for (const Fall& f : fälle) {
            SCOPED_TRACE(std::string(s.Titel) + ": " + f.Titel);
            const fs::path teil = Ordner(ordner.pfad, std::to_string(++nummer), Team, 02775);
            u.umgebung.Konfiguration = teil.string();
            const std::string pfad = (teil / s.Name).string();
            ASSERT_EQ(s.Speichern(pfad, 1), "");
            ASSERT_EQ(::chown(pfad.c_str(), Besitzer.pw_uid, Eigene), 0);
            if (!Testhilfe::ListeSetzen(pfad, liste).empty()) GTEST_SKIP() << "no access-control lists";
            SperrdateienEntfernen(teil);
            EXPECT_FALSE(Als(Niemand, [&] {
                Dateien::ImDateiUnterbrechung = [] { ::_exit(9); };
                return s.Speichern(pfad, 6);
            }));
            const auto kopien = Dateien::Kopien(pfad);
            ASSERT_EQ(kopien.size(), 1u);
            const std::string kopie = kopien[0], k = Roh(kopie);
            const auto felder = k.substr(0, k.find('\n'));
            const std::size_t neuLänge = std::stoul(felder.substr(felder.rfind(' ', felder.size() - 131) + 1));
            const std::string neu = k.substr(k.size() - neuLänge);
            switch (f.Was) {
            case Danach::Gelöscht: ASSERT_EQ(Als(Zweiter, [&] { return std::to_string(::unlink(kopie.c_str())); }), "0"); break;
            case Danach::Ersetzt:
                ASSERT_EQ(Als(Zweiter,
                              [&] {
                                  const std::string seine = (teil / "seine").string();
                                  std::ofstream(seine) << "Etwas anderes";
                                  return std::to_string(::rename(seine.c_str(), kopie.c_str()));
                              }),
                          "0");
                break;
            case Danach::Riesig:
                fs::remove(kopie);
                std::ofstream(kopie) << "ZIRVO-Kopie 3";
                fs::resize_file(kopie, std::uintmax_t(500) << 20);
                break;
            case Danach::GanzGeschrieben:
                std::ofstream(pfad, std::ios::binary | std::ios::trunc) << neu;
                fs::remove(kopie);
                break;
            case Danach::VermerkKaputt:
                fs::remove(kopie);
                ASSERT_EQ(::setxattr(pfad.c_str(), "user.zirvo.journal", "kaputt", 6, 0), 0);
                break;
            }
            const std::string vorher = Roh(pfad);
            // Open as the owner, twice, and as the reader; what was read
            // from the disk comes with it.
            auto öffnen = [&](const passwd& wer) {
                return Als(wer, [&] {
                           // (A process that changed its user reads its own
                           // figures only once it is dumpable again.)
                           ::prctl(PR_SET_DUMPABLE, 1);
                           auto gelesen = [] {
                               std::ifstream io("/proc/self/io");
                               std::string wort;
                               long long wert = 0;
                               while (io >> wort >> wert)
                                   if (wort == "rchar:") return wert;
                               return 0LL;
                           };
                           const long long vor = gelesen();
                           const std::string gesagt = s.Öffnen(pfad);
                           return gesagt + "\x01" + std::to_string((gelesen() - vor) >> 20);
                       })
                    .value_or("(Kind abgebrochen)");
            };
            // (A PDF is only ever written over: it is not said there.)
            const bool gesagt = f.Warnung && std::string(s.Titel) != "PDF";
            for (const passwd* wer : {&Besitzer, &Besitzer, &Zweiter}) {
                const std::string offen = öffnen(*wer);
                EXPECT_EQ(offen.find(warnung) != std::string::npos, gesagt) << offen;
                EXPECT_LT(std::stoll(offen.substr(offen.find('\x01') + 1)), 64) << "MiB gelesen";
            }
            EXPECT_EQ(Roh(pfad), vorher);
            EXPECT_EQ(HatAttribut(pfad), f.Warnung);
        }
    }
}

// On a file system that keeps no user attributes (ramfs here, as some
// network drives), nothing could tie a copy to a write into the file: a
// colleague whom the group lets write the owner's file cannot save it and
// is told so; nothing lands in the file or beside it. The owner's own save
// goes through.
TEST_F(Kollegenordner, LaufwerkOhneNutzerattribute) {
    const fs::path laufwerk = ordner.pfad / "ramfs";
    fs::create_directory(laufwerk);
    Testhilfe::Kindprozess kind([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("zirvo", laufwerk.c_str(), "ramfs", 0, nullptr) != 0)
            return std::string("-") + std::strerror(errno);
        if (::chown(laufwerk.c_str(), 0, Team) != 0 || ::chmod(laufwerk.c_str(), 02775) != 0) return "-chown";
        u.umgebung.Konfiguration = laufwerk.string();
        std::string bericht;
        for (const Schreiber& s : AlleSchreiber(u)) {
            const std::string pfad = (laufwerk / s.Name).string();
            if (!s.Speichern(pfad, 1).empty() || ::chown(pfad.c_str(), Besitzer.pw_uid, Team) != 0 ||
                ::chmod(pfad.c_str(), 0664) != 0)
                return std::string("-") + s.Titel + " nicht angelegt";
            const std::string vorher = Roh(pfad);
            const auto gesagt = Als(Niemand, [&] { return s.Speichern(pfad, 2); }).value_or("(abgebrochen)");
            const bool verändert = Roh(pfad) != vorher;
            std::string daneben;
            for (const auto& e : fs::directory_iterator(laufwerk))
                if (e.path().filename().string().find("~zirvo-") != std::string::npos) daneben += " " + e.path().filename().string();
            const auto eigene = Als(Besitzer, [&] { return s.Speichern(pfad, 3); }).value_or("(abgebrochen)");
            bericht += std::string(s.Titel) + ": " +
                       (gesagt.find("lässt sich auf diesem Laufwerk nicht speichern, ohne dass sie ihren Besitzer "
                                    "verliert") != std::string::npos
                            ? "abgelehnt"
                            : gesagt) +
                       (verändert ? ", verändert" : "") + (daneben.empty() ? "" : ", daneben:" + daneben) +
                       (eigene.empty() && Roh(pfad) != vorher ? ", ihres gespeichert" : ", ihres nicht: " + eigene) +
                       "\n";
        }
        return bericht;
    });
    const auto bericht = kind.Ergebnis();
    ASSERT_TRUE(bericht);
    if (bericht->starts_with("-")) GTEST_SKIP() << "no ramfs here: " << bericht->substr(1);
    EXPECT_EQ(*bericht, "Projektdatei: abgelehnt, ihres gespeichert\nBaustoff-Datenbank: abgelehnt, ihres gespeichert\n"
                        "Einstellungen: abgelehnt, ihres gespeichert\nPDF: abgelehnt, ihres gespeichert\n");
}
