// What users of a shared folder put under the name of a lock file (the
// project's "Haus.zirvo9$", the material database's "Baustoff.db$"), as
// real users: anna owns the files, beat is of her team, nobody is outside
// it. The program never opens a file of anna's to anyone, nor changes it; a
// lock of a user who may not write the file stops no save and no open, and
// what the program cannot get past is named with the truth; an exchange
// takes away only the file it looked at.
#include "components/Baustoff.h"
#include "frame/dateien/Dateien.h"
#include "frame/dateien/Sperrdatei.h"
#include "frame/basZIRVODialogSprache.h"
#include "tests/frame/qt/Schreiber.h"
#include "tests/mainwindow/Befehlsfenster.h"
#include "tests/support/Fremdbenutzer.h"
#include "tests/support/Zugriffsliste.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using Testhilfe::Merkmale;
using Testhilfe::Roh;

namespace {

class Sperrname : public ::testing::Test {
protected:
    void SetUp() override {
        basZIRVODialogSprache::SpracheSetzen();
        std::string grund;
        const auto niemand = Testhilfe::Niemand(grund);
        if (!niemand) GTEST_SKIP() << grund;
        Aussen = Anna = Beat = *niemand;
        Team = Testhilfe::FreieGruppe();
        Eigene = Team + 1;
        Anna.pw_uid = 4711;
        Anna.pw_gid = Eigene;
        Beat.pw_uid = 4713;
        Beat.pw_gid = Team;
        w.Projektangaben();
        w.F.MenüsAktivieren();
        w.F.mnuZoneA_Click();
    }
    std::string Als(const passwd& wer, const std::function<std::string()>& schritt) const {
        const std::vector<gid_t> gruppen = wer.pw_uid == Anna.pw_uid  ? std::vector<gid_t>{Eigene, Team}
                                           : wer.pw_uid == Beat.pw_uid ? std::vector<gid_t>{Team}
                                                                       : std::vector<gid_t>{};
        return Testhilfe::AlsBenutzer(wer, gruppen, [&] {
                   // Should it hang, a minute ends it.
                   ::alarm(60);
                   return schritt();
               })
            .value_or("(Kind abgebrochen)");
    }
    // A folder of the team's, root's, with its mode.
    fs::path Ordner(const std::string& name, mode_t modus) {
        const fs::path o = w.Ordner / name;
        fs::create_directory(o);
        EXPECT_TRUE(::chown(o.c_str(), 0, Team) == 0 && ::chmod(o.c_str(), modus) == 0);
        return o;
    }
    // A file with its owner, group and mode.
    static void Ablegen(const std::string& pfad, const std::string& inhalt, const passwd& wer, mode_t modus) {
        std::ofstream(pfad, std::ios::binary) << inhalt;
        ASSERT_TRUE(::chown(pfad.c_str(), wer.pw_uid, wer.pw_gid) == 0 && ::chmod(pfad.c_str(), modus) == 0);
    }
    // The project saved through the main window (a new one under its name,
    // or the one there opened and saved), and the material database with a
    // new record: the messages shown, then "|gespeichert" where the n-th
    // content is in the file.
    std::string ProjektSpeichern(const std::string& pfad, int n) {
        const bool neu = !fs::exists(pfad);
        if (!neu) w.F.ProjektÖffnenDatei(pfad);
        w.F.MenüsAktivieren();
        w.F.mnuZoneA_Click();
        w.Meldungen();
        w.Tippen(w.F.txtDaBez[0], "Stand " + std::to_string(n));
        if (neu) w.D.Antworten.push_back(pfad);
        if (neu) w.F.mnuDateiSpeichernUnter_Click();
        else w.F.mnuDateiSpeichern_Click();
        return Texte() + (Testhilfe::GetipptIn(pfad) == "Stand " + std::to_string(n) ? "|gespeichert" : "");
    }
    std::string BaustoffSpeichern(const std::string& pfad, int n) {
        Baustoff db;
        const bool offen = db.DBOpen(pfad);
        std::string bericht = offen ? "" : "nicht geöffnet|";
        if (offen) {
            db.NewRecord();
            db.setBez("Satz " + std::to_string(n));
            db.Save();
        }
        bericht = Texte() + bericht;
        return bericht + (Roh(pfad).find("Satz " + std::to_string(n)) != std::string::npos ? "|gespeichert" : "");
    }
    std::string Texte() {
        std::string texte;
        for (const std::string& t : w.Meldungen()) texte += t + "\n";
        return texte;
    }
    // The lock file of a file: the material database's takes the place of
    // the name's last character.
    static std::string SperreVon(const std::string& pfad) {
        return pfad.ends_with(".dbk") ? pfad.substr(0, pfad.size() - 1) + "$" : Sperrdatei::Daneben(pfad);
    }
    // The files of the folder that an exchange or a new lock file may leave.
    static std::string Reste(const fs::path& ordner) {
        std::string reste;
        for (const auto& e : fs::directory_iterator(ordner))
            if (e.path().filename().string().find(".~zirvo-tmp-") != std::string::npos)
                reste += " " + e.path().filename().string();
        return reste;
    }

    passwd Anna{}, Beat{}, Aussen{};
    gid_t Team = 0, Eigene = 0;
    // (The window's services are those in force: it comes second.)
    Testhilfe::Umgebung u;
    Testhilfe::Befehlsfenster w;
};

} // namespace

// beat renames a file of anna's that he cannot read under the lock name of
// a file she saves (her own, one of his that she may write, each new and
// already there): her save neither opens it to him nor changes it. A file
// that holds more than a lock file stops the saves that need the lock,
// with a message that says what it is; an empty one is used as it is.
TEST_F(Sperrname, IhreDateiBleibtWieSieIst) {
    std::vector<Testhilfe::Schreiber> schreiber = Testhilfe::AlleSchreiber(u);
    schreiber[0].Speichern = [this](const std::string& pfad, int n) { return ProjektSpeichern(pfad, n); };
    schreiber[1].Speichern = [this](const std::string& pfad, int n) { return BaustoffSpeichern(pfad, n); };
    const std::string keineSperrdatei = "ist keine Sperrdatei dieses Programms, sondern eine Datei mit 14 Bytes";
    int nummer = 0;
    for (std::size_t i = 0; i < schreiber.size(); ++i) {
        const Testhilfe::Schreiber& s = schreiber[i];
        // The project and the database take the lock file's lock; the
        // others say nothing when they saved.
        const bool mitSperre = i < 2;
        auto gespeichert = [mitSperre](const std::string& gesagt) {
            return mitSperre ? gesagt.find("|gespeichert") != std::string::npos : gesagt.empty();
        };
        for (const char* stand : {"neu", "da", "des Kollegen"}) {
            for (const std::string inhalt : {"nur für Anna\n", ""}) {
                SCOPED_TRACE(std::string(s.Titel) + ", Datei " + stand + (inhalt.empty() ? ", leer" : ", privat"));
                const fs::path o = Ordner(std::to_string(++nummer), 02775);
                w.U.Konfiguration = o.string();
                const std::string pfad = (o / s.Name).string(), sperre = SperreVon(pfad);
                if (std::string(stand) != "neu") {
                    ASSERT_TRUE(gespeichert(s.Speichern(pfad, 1)));
                    fs::remove(sperre);
                    const passwd& besitzer = std::string(stand) == "da" ? Anna : Beat;
                    ASSERT_TRUE(::chown(pfad.c_str(), besitzer.pw_uid, Team) == 0 && ::chmod(pfad.c_str(), 0664) == 0);
                }
                ASSERT_NO_FATAL_FAILURE(Ablegen(sperre, inhalt, Anna, 0600));
                const std::string vorher = Merkmale(sperre) + "|" + Roh(sperre);
                const std::string gesagt = Als(Anna, [&] { return s.Speichern(pfad, 2); });
                EXPECT_EQ(Merkmale(sperre) + "|" + Roh(sperre), vorher);
                EXPECT_EQ(Als(Beat, [&] { return std::to_string(::open(sperre.c_str(), O_RDONLY) >= 0); }), "0");
                if (mitSperre && !inhalt.empty()) {
                    EXPECT_NE(gesagt.find(keineSperrdatei), std::string::npos) << gesagt;
                    EXPECT_FALSE(gespeichert(gesagt)) << gesagt;
                } else {
                    EXPECT_TRUE(gespeichert(gesagt)) << gesagt;
                }
                EXPECT_EQ(Reste(o), "");
            }
        }
    }
}

// A user outside the team, who may not write anna's files, and what he
// puts under their lock names: where the folder lets her program replace
// it, it does, whatever it holds and however he holds its lock; where not,
// her save is refused at once with whose it is and who may remove it, and
// never that someone is saving; her open of the material database is
// never stopped. A lock file of beat's of an earlier version, or an empty
// file of his, open to everyone and held by the outsider, is no writer's
// lock: replaced where the folder lets her, else her save waits for a
// moment (a reader's lock goes) and is then refused until beat's next save
// replaces it. The lock file of a first save of beat's that did not come to
// its end (his alone, held by no one) stops no first save of hers where
// the folder lets her replace it, and is named for what it may be where
// not.
TEST_F(Sperrname, NurEinSchreiberSperrt) {
    struct Fall {
        const char* Titel;
        mode_t Ordner;
        const char* Inhalt;   // under the lock name
        bool VomKollegen;     // beat's (else the outsider's)
        int Art;              // the outsider's lock on it
        bool Geerbt;          // ... held after the process that took it ended
        bool Neu;             // before her first save
        std::vector<std::string> Gesagt; // what her save says; "|gespeichert" where it saved
        bool BeatErsetzt = false;        // beat's save replaces it, then hers goes through
        mode_t Modus = 0644;             // of the file under the lock name
        bool Kurz = false;               // the outsider lets it go a moment after her save began
    };
    const std::string niemand = Aussen.pw_name, verwalter = "wer den Ordner verwaltet (sein Eigentümer root";
    const std::vector<std::string> fremd = {"gehört " + niemand, "Sie ist keine Sperre eines Speicherns, und "
                                            "niemand speichert gerade.", "Entfernen können sie " + niemand + " und " + verwalter};
    const Fall fälle[] = {
        {"zwei Zeichen, gesperrt, Ordner 0777", 0777, "$$", false, LOCK_SH, false, false,
         {"lag eine Datei mit 2 Bytes von " + niemand, "|gespeichert"}},
        {"eine Sperrdatei, exklusiv gesperrt, Ordner 0777, neu", 0777, "$", false, LOCK_EX, false, true,
         {"|gespeichert"}},
        {"zwei Zeichen, gesperrt, Ordner 0777, neu", 0777, "$$", false, LOCK_SH, false, true,
         {"lag eine Datei mit 2 Bytes von " + niemand,
          "(sie war nicht, wie dieses Programm eine Sperrdatei anlegt, bevor es die Datei", "|gespeichert"}},
        {"eine Sperrdatei, Sperre eines beendeten Prozesses, Ordner 0777", 0777, "$", false, LOCK_SH, true, false,
         {"|gespeichert"}},
        {"eine Sperrdatei, gesperrt, Sticky-Bit", 01777, "$", false, LOCK_EX, false, false, fremd},
        {"eine Sperrdatei, gesperrt, Sticky-Bit, neu", 01777, "$", false, LOCK_EX, false, true, fremd},
        {"Beats alte Sperrdatei, vom Aussenstehenden gesperrt, Sticky-Bit", 01777, "$", true, LOCK_SH, false, false,
         {"gehört 4713, kann aber auch von Benutzern geöffnet werden", "Niemand speichert gerade.",
          "Ersetzen können sie 4713"},
         true},
        {"Beats alte Sperrdatei, einen Moment vom Aussenstehenden gesperrt, Sticky-Bit", 01777, "$", true, LOCK_SH,
         false, false, {"|gespeichert"}, false, 0644, true},
        {"Beats leere Datei, vom Aussenstehenden gesperrt, Gruppenordner", 02775, "", true, LOCK_SH, false, false,
         {"lag eine Datei mit 0 Bytes von 4713. Sie war keine Sperre eines Speicherns (nur Benutzer, die die Datei",
          "nicht schreiben dürfen, hielten ihre Sperre) und wurde entfernt", "|gespeichert"}},
        {"Beats leere Datei, vom Aussenstehenden gesperrt, Sticky-Bit", 01777, "", true, LOCK_SH, false, false,
         {"gehört 4713, kann aber auch von Benutzern geöffnet werden", "Niemand speichert gerade.",
          "Entfernen können sie 4713 und " + verwalter},
         true},
        {"Beats Sperrdatei eines abgebrochenen ersten Speicherns, Ordner 0777", 0777, "$", true, 0, false, true,
         {"|gespeichert"}, false, 0600},
        {"Beats Sperrdatei eines abgebrochenen ersten Speicherns, Sticky-Bit", 01777, "$", true, 0, false, true,
         {"gehört 4713 und lässt sich von Ihnen nicht öffnen; die Datei", "gibt es noch nicht",
          "Niemand hält ihre Sperre.", "Ersetzen können sie 4713"},
         false, 0600},
    };
    int nummer = 0;
    for (const bool projekt : {true, false}) {
        for (const Fall& f : fälle) {
            SCOPED_TRACE(std::string(projekt ? "Projekt" : "Baustoff-Datenbank") + ": " + f.Titel);
            const fs::path o = Ordner(std::to_string(++nummer), f.Ordner);
            const std::string pfad = (o / (projekt ? "Haus.zirvo9" : "Baustoff.dbk")).string();
            const std::string sperre = SperreVon(pfad);
            auto speichern = [&](int n) { return projekt ? ProjektSpeichern(pfad, n) : BaustoffSpeichern(pfad, n); };
            if (!f.Neu) {
                ASSERT_NE(speichern(1).find("|gespeichert"), std::string::npos);
                fs::remove(sperre);
                // Beat writes it by an entry of its list (the system knows
                // none of his groups).
                ASSERT_TRUE(::chown(pfad.c_str(), Anna.pw_uid, Team) == 0 && ::chmod(pfad.c_str(), 0664) == 0);
                const std::string liste =
                    Testhilfe::Zugriffsliste({{1, 6}, {2, 6, Beat.pw_uid}, {4, 6}, {16, 6}, {32, 4}});
                if (!Testhilfe::ListeSetzen(pfad, liste).empty()) GTEST_SKIP() << "no access-control lists";
            }
            // (The material database's saves wait for no lock.)
            if (f.Kurz && !projekt) continue;
            ASSERT_NO_FATAL_FAILURE(Ablegen(sperre, f.Inhalt, f.VomKollegen ? Beat : Aussen, f.Modus));
            std::optional<Testhilfe::FremdeSperre> seine;
            if (f.Art) {
                seine.emplace(Aussen, std::vector<gid_t>{}, sperre, f.Art, f.Geerbt, f.Kurz ? 1500 : -1);
                ASSERT_TRUE(seine->Gehalten());
            }
            const std::string gesagt = Als(Anna, [&] { return speichern(2); });
            for (const std::string& teil : f.Gesagt) EXPECT_NE(gesagt.find(teil), std::string::npos) << teil << "\n" << gesagt;
            EXPECT_EQ(gesagt.find("wird gerade von einem anderen Programm"), std::string::npos) << gesagt;
            // What she is told is what is true of an empty file: its maker's
            // saves use it.
            if (*f.Inhalt == '\0') {
                EXPECT_EQ(gesagt.find("Ersetzen können sie"), std::string::npos) << gesagt;
            }
            if (f.Gesagt.back() != "|gespeichert") {
                EXPECT_EQ(gesagt.find("|gespeichert"), std::string::npos) << gesagt;
            }
            // A file of someone who may not write the database is no lock of
            // its writers: it opens for writing, and only the save says why
            // it cannot go on.
            if (!projekt && f.Gesagt == fremd) {
                EXPECT_EQ(gesagt.find("nur zum Lesen"), std::string::npos) << gesagt;
            }
            // Her open of the database reads it, whatever lies there.
            if (!projekt && !f.Neu) {
                EXPECT_EQ(Als(Anna, [&] { return std::to_string(Baustoff().DBOpen(pfad)); }), "1");
            }
            if (f.BeatErsetzt) {
                EXPECT_NE(Als(Beat, [&] { return speichern(3); }).find("|gespeichert"), std::string::npos);
                EXPECT_NE(Als(Anna, [&] { return speichern(4); }).find("|gespeichert"), std::string::npos);
            }
            EXPECT_EQ(Reste(o), "");
        }
    }
}

// In the moment between the look at an outsider's lock file and its
// exchange, anna's own files are renamed under the lock name from a folder
// she may write (her one-byte file, her empty file, a project of hers, a
// folder): the exchange puts each back and removes nothing; an empty file
// of a writer's is used as it is. What a colleague does to the name in
// that moment is looked at again, and left as he left it. A program killed
// in the exchange leaves a file that the next lock removes once no one
// holds it.
TEST_F(Sperrname, TauschNimmtNurDieAngeseheneDatei) {
    struct Fall {
        const char* Titel;
        const char* Inhalt; // nullptr: a folder
        bool Gehalten;
    };
    const Fall fälle[] = {
        {"ein Zeichen", "x", false},
        {"leer", "", true},
        {"ein Projekt", nullptr, false},
        {"ein Ordner", nullptr, false},
    };
    static std::string nachschieben, sperrname;
    // A second step of a colleague's, just after the exchange.
    static void (*danach)(const std::string& name) = nullptr;
    Sperrdatei::ImTausch = [](int schritt) {
        // (A folder takes the place of no file: the name is freed first.)
        if (schritt == 0 && !nachschieben.empty()) {
            EXPECT_TRUE(::unlink(sperrname.c_str()) == 0 && ::rename(nachschieben.c_str(), sperrname.c_str()) == 0);
        }
        if (schritt == 1 && nachschieben.empty()) ::_exit(9);
    };
    int nummer = 0;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.Titel);
        const fs::path o = Ordner(std::to_string(++nummer), 0777), anderswo = o / "anderswo";
        const std::string pfad = (o / "Haus.zirvo9").string();
        sperrname = Sperrdatei::Daneben(pfad);
        const std::string erstes = ProjektSpeichern(pfad, 1);
        ASSERT_NE(erstes.find("|gespeichert"), std::string::npos) << erstes;
        const std::string projekt = Roh(pfad);
        ASSERT_TRUE(::chown(pfad.c_str(), Anna.pw_uid, Team) == 0 && ::chmod(pfad.c_str(), 0664) == 0);
        ASSERT_NO_FATAL_FAILURE(Ablegen(sperrname, "$", Aussen, 0644));
        fs::create_directory(anderswo);
        ASSERT_EQ(::chown(anderswo.c_str(), Anna.pw_uid, Eigene), 0);
        nachschieben = (anderswo / "ihre").string();
        if (std::string(f.Titel) == "ein Ordner") {
            fs::create_directory(nachschieben);
            ASSERT_EQ(::chown(nachschieben.c_str(), Anna.pw_uid, Eigene), 0);
        } else {
            ASSERT_NO_FATAL_FAILURE(Ablegen(nachschieben, f.Inhalt ? f.Inhalt : projekt, Anna, 0600));
        }
        auto stand = [](const std::string& p) { return Merkmale(p) + "|" + (fs::is_directory(p) ? "" : Roh(p)); };
        const std::string vorher = stand(nachschieben);
        EXPECT_EQ(Als(Anna, [&] { return std::to_string(Sperrdatei(sperrname, true, pfad).Gehalten()); }),
                  std::to_string(f.Gehalten));
        EXPECT_EQ(stand(sperrname), vorher);
        EXPECT_EQ(Reste(o), "");
    }
    // What a colleague does in the moment of the exchange, to the lock
    // name: he removes the outsider's file just before it (the lock file
    // is made anew), or puts a link, a FIFO or a folder under the name just
    // after it (that stays there and stands in the way; the outsider's file
    // goes, and nothing is left under a hidden name).
    struct Zugriff {
        const char* Titel;
        int Schritt;
        std::string (*Tun)(const std::string& name);
        bool Gehalten;
    };
    const Zugriff zugriffe[] = {
        {"entfernt davor", 0, [](const std::string& name) { return std::to_string(::unlink(name.c_str())); }, true},
        {"ein Link danach", 1,
         [](const std::string& name) {
             return std::to_string(::symlink("anderswo", (name + "~").c_str()) + ::rename((name + "~").c_str(), name.c_str()));
         },
         false},
        {"eine FIFO danach", 1,
         [](const std::string& name) {
             return std::to_string(::mkfifo((name + "~").c_str(), 0600) + ::rename((name + "~").c_str(), name.c_str()));
         },
         false},
        {"ein Ordner danach", 1,
         [](const std::string& name) { return std::to_string(::unlink(name.c_str()) + ::mkdir(name.c_str(), 0700)); },
         false},
        // (What the exchange takes out is no file of anyone's and cannot go
        // back: it does not stay as a leftover.)
        {"ein Link davor, eine FIFO danach", 0,
         [](const std::string& name) {
             danach = [](const std::string& n) {
                 ::mkfifo((n + "~").c_str(), 0600);
                 ::rename((n + "~").c_str(), n.c_str());
             };
             return std::to_string(::symlink("anderswo", (name + "~").c_str()) + ::rename((name + "~").c_str(), name.c_str()));
         },
         false},
    };
    static const Zugriff* jetzt = nullptr;
    static std::string getan;
    const auto davor = Sperrdatei::ImTausch;
    for (const Zugriff& z : zugriffe) {
        SCOPED_TRACE(z.Titel);
        const fs::path o = Ordner(std::string("Zugriff ") + z.Titel, 0777);
        const std::string pfad = (o / "Haus.zirvo9").string();
        sperrname = Sperrdatei::Daneben(pfad);
        ASSERT_NO_FATAL_FAILURE(Ablegen(pfad, "Projekt", Anna, 0664));
        ASSERT_NO_FATAL_FAILURE(Ablegen(sperrname, "$", Aussen, 0644));
        jetzt = &z;
        Sperrdatei::ImTausch = [](int schritt) {
            if (schritt == jetzt->Schritt) getan = jetzt->Tun(sperrname);
            else if (schritt == 1 && danach) std::exchange(danach, nullptr)(sperrname);
        };
        EXPECT_EQ(Als(Anna, [&] { return std::to_string(Sperrdatei(sperrname, true, pfad).Gehalten()) + getan; }),
                  std::to_string(z.Gehalten) + "0");
        struct stat st {};
        EXPECT_EQ(::lstat(sperrname.c_str(), &st), 0);
        EXPECT_EQ(S_ISREG(st.st_mode), z.Gehalten);
        if (z.Gehalten) {
            EXPECT_EQ(st.st_uid, Anna.pw_uid);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(o), fs::directory_iterator()), 2) << Reste(o);
    }
    Sperrdatei::ImTausch = davor;

    // Just after the exchange, a file of anna's is exchanged with whatever
    // holds what came out from under the lock name: nothing but that goes.
    {
        const fs::path o = Ordner("ihre Datei getauscht", 0777);
        const std::string pfad = (o / "Haus.zirvo9").string(), ihre = (o / "ihre.zirvo9").string();
        sperrname = Sperrdatei::Daneben(pfad);
        ASSERT_NO_FATAL_FAILURE(Ablegen(pfad, "Projekt", Anna, 0664));
        ASSERT_NO_FATAL_FAILURE(Ablegen(sperrname, "$", Aussen, 0644));
        ASSERT_NO_FATAL_FAILURE(Ablegen(ihre, "ihr Projekt", Anna, 0600));
        nachschieben = ihre;
        Sperrdatei::ImTausch = [](int schritt) {
            if (schritt != 1) return;
            for (const auto& e : fs::directory_iterator(fs::path(nachschieben).parent_path()))
                if (e.path().filename().string().find(".~zirvo-tmp-") != std::string::npos)
                    ::renameat2(AT_FDCWD, nachschieben.c_str(), AT_FDCWD, e.path().c_str(), RENAME_EXCHANGE);
        };
        struct stat st {};
        ASSERT_EQ(::stat(ihre.c_str(), &st), 0);
        EXPECT_EQ(Als(Anna, [&] { return std::to_string(Sperrdatei(sperrname, true, pfad).Gehalten()); }), "1");
        Sperrdatei::ImTausch = davor;
        bool da = false;
        for (const auto& e : fs::directory_iterator(o)) {
            struct stat jetzt {};
            da |= ::lstat(e.path().c_str(), &jetzt) == 0 && jetzt.st_ino == st.st_ino && Roh(e.path()) == "ihr Projekt";
        }
        EXPECT_TRUE(da);
    }

    // A first save killed on the road without unnamed files left the lock
    // file it was making, anna's alone: the next save of beat, who may
    // write the folder and so the new file, clears it.
    {
        const fs::path o = Ordner("erstes Speichern getötet", 02775);
        const std::string pfad = (o / "Haus.zirvo9").string();
        std::string rest = Dateien::Temporärmuster(Sperrdatei::Daneben(pfad));
        rest.replace(rest.size() - 6, 6, "Ab12Z9");
        ASSERT_NO_FATAL_FAILURE(Ablegen(rest, "$", Anna, 0600));
        EXPECT_EQ(Als(Beat, [&] { return std::to_string(Sperrdatei(Sperrdatei::Daneben(pfad), true, pfad).Gehalten()); }),
                  "1");
        EXPECT_FALSE(fs::exists(rest));
    }

    // Killed just after the exchange: the outsider's file is left beside
    // the new lock file, and goes at the next lock once he no longer holds
    // it.
    const fs::path o = Ordner("getötet", 0777);
    const std::string pfad = (o / "Haus.zirvo9").string();
    sperrname = Sperrdatei::Daneben(pfad);
    nachschieben.clear();
    ASSERT_NO_FATAL_FAILURE(Ablegen(pfad, "Projekt", Anna, 0664));
    ASSERT_NO_FATAL_FAILURE(Ablegen(sperrname, "$", Aussen, 0644));
    {
        const Testhilfe::FremdeSperre seine(Aussen, {}, sperrname, LOCK_SH);
        EXPECT_EQ(Als(Anna, [&] { return std::to_string(Sperrdatei(sperrname, true, pfad).Gehalten()); }),
                  "(Kind abgebrochen)");
        EXPECT_NE(Reste(o), "");
        Sperrdatei::ImTausch = nullptr;
        EXPECT_EQ(Als(Anna, [&] { return std::to_string(Sperrdatei(sperrname, true, pfad).Gehalten()); }), "1");
        EXPECT_NE(Reste(o), "") << "his lock still holds it";
    }
    EXPECT_EQ(Als(Anna, [&] { return std::to_string(Sperrdatei(sperrname, true, pfad).Gehalten()); }), "1");
    EXPECT_EQ(Reste(o), "");
    EXPECT_EQ(Dateien::Besitzer(sperrname), "4711");
}
