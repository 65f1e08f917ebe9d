// A group folder whose default access-control list gives the group
// "planer" read and write on every new file, and in it anna's files, kept
// narrower: shared with her partner by an entry of their list, or by a
// group of her own. A colleague of the group, who may not read them, opens
// every name of the folder again and again while anna and her partner save
// (and at every step that gives a new file its rights): he never gets a
// descriptor of anything a save makes, neither where the file system makes
// files without a name nor where it does not.
#include "frame/dateien/Dateien.h"
#include "frame/dateien/Sperrdatei.h"
#include "tests/components/Komponentenhilfe.h"
#include "tests/frame/qt/Schreiber.h"
#include "tests/support/Fremdbenutzer.h"
#include "tests/support/Zugriffsliste.h"

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <set>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Testhilfe::Schreiber;

namespace {

// The colleague: a process of his that opens every name of the folder, for
// writing and else for reading, keeps what it gets, and answers each
// request of a save's step once it has looked. What it got, at the end.
class Kollege {
public:
    Kollege(const passwd& wer, const std::vector<gid_t>& gruppen, const fs::path& ordner) {
        if (::pipe(anfrage_) != 0 || ::pipe(antwort_) != 0) return;
        kind_ = std::make_unique<Testhilfe::Kindprozess>(Testhilfe::AlsBenutzerSchritt(wer, gruppen, [this, ordner] {
            ::alarm(300);
            ::close(anfrage_[1]);
            ::close(antwort_[0]);
            std::set<std::string> bekommen;
            for (;;) {
                Umsehen(ordner, bekommen);
                pollfd p{anfrage_[0], POLLIN, 0};
                if (::poll(&p, 1, 0) <= 0) continue;
                char c = 0;
                if (::read(anfrage_[0], &c, 1) != 1 || c == 'q') break;
                // The save waits in its step until this look is done.
                Umsehen(ordner, bekommen);
                if (::write(antwort_[1], "k", 1) != 1) break;
            }
            std::string text;
            for (const std::string& b : bekommen) text += b + "\n";
            return text;
        }));
        ::close(anfrage_[0]);
        ::close(antwort_[1]);
        Aktiv = this;
    }
    ~Kollege() {
        Aktiv = nullptr;
        ::close(anfrage_[1]);
        ::close(antwort_[0]);
    }
    // In a saver's process: the colleague looks once more, now.
    static void Nachsehen() {
        char c = 0;
        if (Aktiv && ::write(Aktiv->anfrage_[1], "p", 1) == 1) (void)::read(Aktiv->antwort_[0], &c, 1);
    }
    // What he got ("rw NAME" or "r NAME", a line each), once he stops.
    std::string Bekommen() {
        (void)::write(anfrage_[1], "q", 1);
        return kind_ ? kind_->Ergebnis().value_or("(Kind abgebrochen)") : "(nicht gestartet)";
    }

private:
    static void Umsehen(const fs::path& ordner, std::set<std::string>& bekommen) {
        DIR* d = ::opendir(ordner.c_str());
        if (!d) return;
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            const std::string pfad = (ordner / name).string();
            for (const auto& [flags, art] : {std::pair{O_RDWR, "rw "}, std::pair{O_RDONLY, "r "}}) {
                // What he gets he keeps open.
                if (::open(pfad.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC) < 0) continue;
                bekommen.insert(art + name);
                break;
            }
        }
        ::closedir(d);
    }

    static inline Kollege* Aktiv = nullptr;
    int anfrage_[2] = {-1, -1}, antwort_[2] = {-1, -1};
    std::unique_ptr<Testhilfe::Kindprozess> kind_;
};

// A default list of the folder as `setfacl -d -m g:planer:rw-` leaves it on
// a folder 2775: owner rwx, its group r-x, planer rw-, mask rwx, others r-x.
std::string Vorgabe(gid_t planer) {
    return Testhilfe::Zugriffsliste({{1, 7}, {4, 5}, {8, 6, planer}, {16, 7}, {32, 5}});
}

// Owner, group, mode and access-control list of a file (not its inode,
// which a save that replaces it changes).
std::string Rechte(const std::string& pfad) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return "fehlt";
    return std::to_string(st.st_uid) + " " + std::to_string(st.st_gid) + " " + std::to_string(st.st_mode & 07777) +
           " " + Testhilfe::ListeVon(pfad);
}

} // namespace

TEST(NeueDateien, ImOrdnerMitVorgabelisteNieOffen) {
    std::string grund;
    const auto niemand = Testhilfe::Niemand(grund);
    if (!niemand) GTEST_SKIP() << grund;
    const gid_t planer = Testhilfe::FreieGruppe(), eigene = planer + 1;
    passwd anna = *niemand, partner = *niemand, kollege = *niemand;
    anna.pw_uid = 4711;
    anna.pw_gid = eigene;
    partner.pw_uid = 4712;
    partner.pw_gid = planer;
    kollege.pw_uid = 4713;
    kollege.pw_gid = planer;
    const std::vector<gid_t> annasGruppen{eigene, planer}, partnersGruppen{planer, eigene};

    struct Freigabe {
        const char* Titel;
        mode_t Modus;
        std::string Liste; // "" for none
    };
    const Freigabe freigaben[] = {
        {"0640 mit Eintrag für den Partner", 0640,
         Testhilfe::Zugriffsliste({{1, 6}, {2, 6, partner.pw_uid}, {4, 4}, {16, 6}, {32, 0}})},
        {"0660 mit eigener Gruppe", 0660, ""},
    };
    Testhilfe::Umgebung u;
    Testhilfe::Testordner wurzel("neue_dateien"), programm("neue_dateien_programm");
    u.umgebung.Programm = programm.pfad.string();
    int nummer = 0;
    for (const bool unbenannt : {true, false}) {
        for (const Freigabe& f : freigaben) {
            for (const Schreiber& s : Testhilfe::AlleSchreiber(u)) {
                for (const passwd* wer : {&anna, &partner}) {
                    SCOPED_TRACE(std::string(s.Titel) + ", " + f.Titel + (wer == &anna ? ", Anna" : ", Partner") +
                                 (unbenannt ? "" : ", ohne unbenannte Dateien"));
                    const fs::path o = wurzel.pfad / std::to_string(++nummer);
                    fs::create_directory(o);
                    ASSERT_TRUE(::chown(o.c_str(), 0, planer) == 0 && ::chmod(o.c_str(), 02775) == 0);
                    const std::string vorgabe = Vorgabe(planer);
                    if (::setxattr(o.c_str(), "system.posix_acl_default", vorgabe.data(), vorgabe.size(), 0) != 0)
                        GTEST_SKIP() << "the file system keeps no access-control lists";
                    u.umgebung.Konfiguration = o.string();
                    const std::string pfad = (o / s.Name).string();
                    ASSERT_EQ(s.Speichern(pfad, 1), "");
                    for (const auto& e : fs::directory_iterator(o))
                        if (e.path() != pfad) fs::remove(e.path());
                    ASSERT_TRUE(::chown(pfad.c_str(), anna.pw_uid, eigene) == 0 && ::chmod(pfad.c_str(), f.Modus) == 0);
                    ::removexattr(pfad.c_str(), Testhilfe::Acl);
                    if (!f.Liste.empty()) {
                        ASSERT_EQ(Testhilfe::ListeSetzen(pfad, f.Liste), "");
                    }
                    const std::string vorher = Rechte(pfad);
                    ASSERT_EQ(Testhilfe::AlsBenutzer(kollege, {planer}, [&] {
                                  return std::to_string(::open(pfad.c_str(), O_RDONLY) >= 0);
                              }),
                              "0");

                    Kollege er(kollege, {planer}, o);
                    const std::string gesagt =
                        Testhilfe::AlsBenutzer(*wer, wer == &anna ? annasGruppen : partnersGruppen, [&] {
                            ::alarm(300);
                            Dateien::OhneUnbenannteDateien = !unbenannt;
                            Dateien::ImRechtegeben = Kollege::Nachsehen;
                            std::string gesagt;
                            for (int n = 2; n <= 6; ++n) gesagt += s.Speichern(pfad, n);
                            return gesagt;
                        }).value_or("(Kind abgebrochen)");
                    EXPECT_EQ(gesagt, "");
                    EXPECT_EQ(er.Bekommen(), "");
                    EXPECT_EQ(Rechte(pfad), vorher);
                }
            }
        }
    }
}

// A brand-new file of every writer (project, material database, settings,
// PDF) gets what any program's new file gets in its folder, as a plain
// open(O_CREAT, 0666) there makes one under the same umask (077): in a
// folder without a default list, the umask's; in one whose default list
// gives the group and others nothing, or whose mask gives the named users
// and the group nothing, the list's, the umask aside. Also where the file
// system makes no file without a name.
TEST(NeueDateien, RechteWieJedeNeueDatei) {
    std::string grund;
    const auto niemand = Testhilfe::Niemand(grund);
    if (!niemand) GTEST_SKIP() << grund;
    const std::pair<const char*, std::string> vorgaben[] = {
        {"ohne Vorgabeliste", ""},
        {"Vorgabeliste ohne Gruppe und andere", Testhilfe::Zugriffsliste({{1, 7}, {4, 0}, {32, 0}})},
        {"Vorgabeliste mit Maske ---",
         Testhilfe::Zugriffsliste({{1, 7}, {2, 6, niemand->pw_uid}, {4, 5}, {16, 0}, {32, 5}})},
    };
    Testhilfe::Umgebung u;
    Testhilfe::Testordner wurzel("neue_rechte"), programm("neue_rechte_programm");
    u.umgebung.Programm = programm.pfad.string();
    int nummer = 0;
    for (const bool unbenannt : {true, false}) {
        for (const auto& [titel, vorgabe] : vorgaben) {
            for (const Schreiber& s : Testhilfe::AlleSchreiber(u)) {
                SCOPED_TRACE(std::string(s.Titel) + ", " + titel + (unbenannt ? "" : ", ohne unbenannte Dateien"));
                const fs::path o = wurzel.pfad / std::to_string(++nummer);
                fs::create_directory(o);
                ASSERT_EQ(::chmod(o.c_str(), 0777), 0);
                if (!vorgabe.empty() &&
                    ::setxattr(o.c_str(), "system.posix_acl_default", vorgabe.data(), vorgabe.size(), 0) != 0)
                    GTEST_SKIP() << "the file system keeps no access-control lists";
                u.umgebung.Konfiguration = o.string();
                const std::string pfad = (o / s.Name).string(), vergleich = (o / "Vergleich").string();
                const auto gesagt = Testhilfe::Kindprozess([&] {
                                        ::umask(077);
                                        Dateien::OhneUnbenannteDateien = !unbenannt;
                                        const std::string gesagt = s.Speichern(pfad, 1);
                                        ::close(::open(vergleich.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666));
                                        return gesagt;
                                    }).Ergebnis();
                EXPECT_EQ(gesagt, "");
                EXPECT_EQ(Rechte(pfad), Rechte(vergleich));
            }
        }
    }
}
