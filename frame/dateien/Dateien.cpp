#include "frame/dateien/Dateien.h"
#include "frame/dateien/DateienIntern.h"

#include "frame/Systemfehler.h"
#include "frame/basZIRVODialogSprache.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

namespace Dateien {

namespace Intern {
void melden(std::string* fehler, const std::string& text) {
    if (fehler) *fehler = text;
}

std::string Art(mode_t modus) {
    if (S_ISDIR(modus)) return DS("ein Ordner");
    if (S_ISCHR(modus) || S_ISBLK(modus)) return DS("ein Gerät");
    if (S_ISFIFO(modus)) return DS("eine benannte Pipe (FIFO)");
    if (S_ISSOCK(modus)) return DS("ein Socket");
    if (S_ISLNK(modus)) return DS("ein Link");
    return DS("eine besondere Datei");
}

} // namespace Intern
using namespace Intern;

namespace Intern {
// (The path is put in as it is: it may hold an "@" of its own.)
std::string ArtText(const std::string& pfad, mode_t modus) { return "\"" + pfad + "\" " + Artsatz(modus); }

bool Gleich(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool Gleich(const Dateikennung& a, const struct stat& b) {
    return a.Da && a.Gerät == b.st_dev && a.Knoten == b.st_ino;
}

bool UnterDemNamen(const std::string& pfad, int fd) {
    struct stat offen {}, dort {};
    return ::fstat(fd, &offen) == 0 && ::lstat(pfad.c_str(), &dort) == 0 && Gleich(offen, dort);
}

int Wiederöffnen(int fd, int flags) {
    const std::string selbst = "/proc/self/fd/" + std::to_string(fd);
    const int neu = ::open(selbst.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat a {}, b {};
    if (neu >= 0 && ::fstat(neu, &a) == 0 && ::fstat(fd, &b) == 0 && Gleich(a, b)) return neu;
    if (neu >= 0) {
        ::close(neu);
        errno = ESTALE;
    }
    return -1;
}

bool AllesLesen(int fd, std::string& inhalt, int& grund) {
    inhalt.clear();
    char puffer[65536];
    for (off_t pos = 0;;) {
        const ssize_t n = ::pread(fd, puffer, sizeof puffer, pos);
        if (n > 0) {
            inhalt.append(puffer, static_cast<std::size_t>(n));
            pos += n;
        } else if (n == 0) {
            return true;
        } else if (errno != EINTR) {
            grund = errno;
            return false;
        }
    }
}

// Writes the bytes into the open file from its start and cuts it after
// them, then flushes it.
bool AllesSchreiben(int fd, std::string_view inhalt, int& grund) {
    for (std::size_t pos = 0; pos < inhalt.size();) {
        const ssize_t n = ::pwrite(fd, inhalt.data() + pos, inhalt.size() - pos, static_cast<off_t>(pos));
        if (n >= 0) pos += static_cast<std::size_t>(n);
        else if (errno != EINTR) {
            grund = errno;
            return false;
        }
    }
    if (::ftruncate(fd, static_cast<off_t>(inhalt.size())) != 0 || ::fsync(fd) != 0) {
        grund = errno;
        return false;
    }
    return true;
}

// A file opened without waiting (a FIFO opened to be read waits for a
// writer, one opened to be written for a reader) and looked at: -1 and the
// reason in fehler when it cannot be opened or is no regular file.
int RegulärÖffnen(const std::string& pfad, int flags, std::string* fehler) {
    const int fd = ::open(pfad.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A FIFO without a reader refuses to be opened for writing; a link
        // is not followed where the flags say so.
        struct stat st {};
        if ((errno == ENXIO && ::stat(pfad.c_str(), &st) == 0) || (errno == ELOOP && ::lstat(pfad.c_str(), &st) == 0))
            melden(fehler, ArtText(pfad, st.st_mode));
        else melden(fehler, Systemfehler::Text(errno));
        return -1;
    }
    struct stat st {};
    const bool gesehen = ::fstat(fd, &st) == 0;
    if (gesehen && S_ISREG(st.st_mode)) return fd;
    melden(fehler, gesehen ? ArtText(pfad, st.st_mode) : Systemfehler::Text(errno));
    ::close(fd);
    return -1;
}

} // namespace Intern

std::string Artsatz(mode_t modus) { return DSFormat("ist @ und keine gewöhnliche Datei.", Art(modus)); }

std::optional<std::string> Lesen(const std::string& pfad, std::string* fehler, Nebenkopie* kopie) {
    const std::string ziel = LinkZiel(pfad);
    const auto bis = std::chrono::steady_clock::now() + Schreibwartezeit;
    for (;;) {
        const int fd = RegulärÖffnen(ziel, O_RDONLY, fehler);
        if (fd < 0) return std::nullopt;
        struct Schliesser {
            int fd;
            ~Schliesser() { ::close(fd); }
        } schliesser{fd};
        // Only the file the caller knows (where it knows one, or one that a
        // save of its writers put in its place): whatever else lies under
        // the name is not read.
        const Dateikennung da = KennungLesen(fd);
        Dateikennung bekannt = kopie ? kopie->Datei : Dateikennung{};
        bekannt.Genau = false;
        if (!DieselbeDatei(bekannt, da)) {
            melden(fehler, AndereDateiText(da));
            return std::nullopt;
        }
        // A write into the file itself that was cut off: its copy holds the
        // old content whole, and it goes back into the file first.
        std::string hinweis, belassen;
        const auto rück =
            KopieZurückholen(ziel, kopie ? kopie->Grenze : Standardgrenze, &hinweis, &hinweis, &belassen, false, fd);
        if (kopie) kopie->Hinweis = hinweis;
        if (rück == Rückholung::Besetzt) {
            melden(fehler, hinweis);
            if (kopie) kopie->Hinweis.clear();
            return std::nullopt;
        }
        // Not while another program writes into the file itself.
        struct stat st {}, danach {};
        if (::fstat(fd, &st) != 0 || !Sperren(fd, LOCK_SH, ziel, st, fehler)) return std::nullopt;
        // A write into the file that began after the look above (one that
        // did not wait for the lock, held only by a reader) changes the
        // file's attribute and its change time: what was read is then read
        // again.
        const std::string vorher = AttributWert(fd);
        ::fstat(fd, &st);
        std::string inhalt;
        int grund = 0;
        const bool ok = AllesLesen(fd, inhalt, grund);
        const bool unverändert = ::fstat(fd, &danach) == 0 && vorher == belassen && AttributWert(fd) == vorher &&
                                 danach.st_ctim.tv_sec == st.st_ctim.tv_sec &&
                                 danach.st_ctim.tv_nsec == st.st_ctim.tv_nsec;
        if (!ok) {
            melden(fehler, Systemfehler::Text(grund));
            return std::nullopt;
        }
        if (unverändert) {
            if (kopie) kopie->Datei = KennungLesen(fd);
            return inhalt;
        }
        if (std::chrono::steady_clock::now() >= bis) {
            melden(fehler, DS("die Datei wird gerade von einem anderen Programm geschrieben"));
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string LinkZiel(const std::string& pfad) {
    namespace fs = std::filesystem;
    fs::path ziel(pfad);
    std::error_code ec;
    // A bounded number of links, as the system itself follows them.
    for (int i = 0; i < 40 && fs::is_symlink(ziel, ec); ++i) {
        fs::path weiter = fs::read_symlink(ziel, ec);
        if (ec) break;
        ziel = weiter.is_absolute() ? weiter : ziel.parent_path() / weiter;
    }
    return ziel.string();
}

namespace Intern {

std::string Ordner(const std::string& ziel) {
    const std::filesystem::path p(ziel);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

} // namespace Intern

std::string Artfehler(const std::string& pfad) {
    const std::string ziel = LinkZiel(pfad);
    struct stat st {};
    if (::stat(ziel.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
    return ArtText(ziel, st.st_mode);
}

bool Schreibgeschützt(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && OhneSchreibrecht(pfad.c_str(), st);
}

Inhaltsstand Stand(std::string_view inhalt) { return {inhalt.size(), std::hash<std::string_view>{}(inhalt)}; }

bool OrdnerAufDisk(const std::string& ordner, std::string* fehler) {
    // A file system that cannot flush a folder (EINVAL) keeps its names by
    // itself.
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd < 0) return true;
    const bool ok = ::fsync(ordnerFd) == 0 || errno == EINVAL || errno == EROFS;
    const int grund = errno;
    ::close(ordnerFd);
    if (!ok) melden(fehler, Systemfehler::Text(grund));
    return ok;
}

bool KopieNachsehen(const std::string& pfad, Nebenkopie& kopie, std::string* fehler) {
    const std::string ziel = LinkZiel(pfad);
    kopie.Hinweis.clear();
    kopie.Datei = {};
    struct stat st {};
    if (::stat(ziel.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    const int fd = RegulärÖffnen(ziel, O_RDONLY, nullptr);
    if (fd < 0) return true;
    kopie.Datei = KennungLesen(fd);
    const auto rück = KopieZurückholen(ziel, kopie.Grenze, fehler, &kopie.Hinweis, nullptr, true, fd);
    ::close(fd);
    return rück != Rückholung::Besetzt && rück != Rückholung::Unmöglich;
}

void DateigrössenSignalAbschalten() { std::signal(SIGXFSZ, SIG_IGN); }

std::size_t Zeichenanfang(std::string_view text, std::size_t stelle) {
    while (stelle > 0 && stelle < text.size() && (static_cast<unsigned char>(text[stelle]) & 0xC0) == 0x80) --stelle;
    return stelle;
}

std::string Kurzname(std::string_view dateiname) {
    // "." before it and the longer of the temporary file's and the copy's
    // endings after.
    constexpr std::size_t zusatz = 1 + std::max(Tempendung.size(), Kopieendung.size()) + 6, grenze = 255;
    if (dateiname.size() + zusatz <= grenze) return std::string(dateiname);
    // Cut at a character's start; the whole name's hash (FNV-1a) keeps apart
    // names that begin alike.
    char zeichen[17];
    std::snprintf(zeichen, sizeof zeichen, "%016llx", static_cast<unsigned long long>(Prüfwert(dateiname)));
    const std::size_t bleibt = Zeichenanfang(dateiname, grenze - zusatz - 1 - 16);
    return std::string(dateiname.substr(0, bleibt)) + "~" + zeichen;
}

namespace Intern {
std::string Versteckt(const std::string& ziel, const std::string& endung) {
    const std::size_t schnitt = ziel.rfind('/');
    const std::string_view name = schnitt == std::string::npos ? std::string_view(ziel) : std::string_view(ziel).substr(schnitt + 1);
    return ziel.substr(0, schnitt == std::string::npos ? 0 : schnitt + 1) + "." + Kurzname(name) + endung;
}

std::string Werkstattmuster(const std::string& ziel) { return Versteckt(ziel, std::string(Tempendung) + "dXXXXXX"); }
} // namespace Intern

std::string Temporärmuster(const std::string& pfad) {
    return Versteckt(LinkZiel(pfad), std::string(Tempendung) + "XXXXXX");
}

std::string Kopiemuster(const std::string& pfad) {
    return Versteckt(LinkZiel(pfad), std::string(Kopieendung) + "XXXXXX");
}

namespace {
// Whether name is "." + the short name of dateiname + endung, and then six
// letters or digits (or, mitFester, nothing).
bool IstVersteckt(std::string_view name, std::string_view dateiname, std::string_view endung, bool mitFester) {
    if (dateiname.empty()) return false;
    const std::string kurz = Kurzname(dateiname);
    const std::size_t länge = 1 + kurz.size() + endung.size();
    if (name.size() < länge || name[0] != '.' || name.substr(1, kurz.size()) != kurz ||
        name.substr(1 + kurz.size(), endung.size()) != endung)
        return false;
    return (mitFester && name.size() == länge) || (name.size() == länge + 6 && IstZufallsendung(name.substr(länge)));
}
} // namespace

bool IstSchreibrest(std::string_view name, std::string_view dateiname) {
    return IstVersteckt(name, dateiname, Tempendung, false);
}

bool Intern::IstWerkstatt(std::string_view name, std::string_view dateiname) {
    return IstVersteckt(name, dateiname, std::string(Tempendung) + "d", false);
}

bool IstKopie(std::string_view name, std::string_view dateiname, bool mitFrüheren) {
    // The earlier fixed name is the ending without its last character.
    return IstVersteckt(name, dateiname, Kopieendung, false) ||
           (mitFrüheren && IstVersteckt(name, dateiname, Kopieendung.substr(0, Kopieendung.size() - 1), true));
}

bool IstZufallsendung(std::string_view s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

namespace {
namespace fs = std::filesystem;

// What a killed write left in ordner: the plain files whose names istRest
// takes (a link or folder of such a name is none of ours), and the folders
// whose names istWerkstatt takes.
struct Rest {
    fs::path Pfad;
    bool Werkstatt = false;
};
using Namensprobe = std::function<bool(std::string_view name)>;
std::vector<Rest> Reste(const std::string& ordner, const Namensprobe& istRest, const Namensprobe& istWerkstatt) {
    std::vector<Rest> reste;
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool rest = istRest(name), werkstatt = !rest && istWerkstatt && istWerkstatt(name);
        if (!rest && !werkstatt) continue;
        std::error_code ec2;
        const fs::file_status art = it->symlink_status(ec2);
        if (ec2) continue;
        if (rest && fs::is_regular_file(art)) reste.push_back({it->path(), false});
        else if (werkstatt && fs::is_directory(art)) reste.push_back({it->path(), true});
    }
    return reste;
}

// The leftovers of interrupted writes of the file ziel (no link).
std::vector<Rest> Schreibreste(const std::string& ziel) {
    const std::string name = fs::path(ziel).filename().string();
    return Reste(
        Ordner(ziel), [&name](std::string_view n) { return IstSchreibrest(n, name); },
        [&name](std::string_view n) { return IstWerkstatt(n, name); });
}

// Whether the file system of the folder (an open descriptor of it) takes
// flock locks: only then does a file that no one holds tell that its
// writer is gone.
bool NimmtSperren(int ordnerFd) {
    const int fd = ::openat(ordnerFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ja = ::flock(fd, LOCK_SH | LOCK_NB) == 0 || errno == EWOULDBLOCK;
    ::close(fd);
    return ja;
}

// Removes the entry name of the folder ordnerFd (its status st, as looked
// at) where it is a leftover whose writer is gone: true when it went. A
// plain file's writer holds it while it writes: it goes once this program
// gets its lock, or, where this user cannot open it (its maker's alone),
// once the system lists no lock on it; where the file system takes no
// locks, only one untouched for mindestalter goes. A link or FIFO (in a
// folder of a save's exchange, where someone exchanged it in) is no one's
// write and goes at once.
bool RestEntfernen(int ordnerFd, const std::string& name, const struct stat& st, std::chrono::seconds mindestalter) {
    bool frei = !S_ISREG(st.st_mode);
    const bool alt = mindestalter.count() == 0 ||
                     std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime) >
                         std::chrono::duration_cast<std::chrono::system_clock::duration>(mindestalter);
    const int fd = frei ? -1 : ::openat(ordnerFd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        const int gesperrt = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        frei = gesperrt == 0 || (gesperrt != EWOULDBLOCK && gesperrt != EINTR && alt);
    } else if (!frei && (errno == EACCES || errno == EPERM)) {
        frei = SperrinhaberLesen(st).empty() && (NimmtSperren(ordnerFd) || alt);
    }
    // Still the file that was looked at.
    struct stat jetzt {};
    const bool weg = frei && ::fstatat(ordnerFd, name.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0 &&
                     Gleich(jetzt, st) && !S_ISDIR(jetzt.st_mode) && ::unlinkat(ordnerFd, name.c_str(), 0) == 0;
    if (fd >= 0) ::close(fd);
    return weg;
}

// A folder of a save's exchange (Werkstatt) whose maker is gone: what it
// holds goes as the leftovers do, then the folder. How many went.
int WerkstattRäumen(const fs::path& pfad, std::chrono::seconds mindestalter) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return 0;
    int entfernt = 0;
    struct stat eigen {}, dort {};
    const int gesperrt = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if ((gesperrt == 0 || (gesperrt != EWOULDBLOCK && gesperrt != EINTR)) && ::fstat(fd, &eigen) == 0) {
        if (DIR* d = ::fdopendir(::dup(fd))) {
            while (const dirent* e = ::readdir(d)) {
                const std::string name = e->d_name;
                struct stat st {};
                if (name == "." || name == ".." || ::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
                entfernt += RestEntfernen(fd, name, st, mindestalter);
            }
            ::closedir(d);
        }
        if (::lstat(pfad.c_str(), &dort) == 0 && Gleich(eigen, dort)) ::rmdir(pfad.c_str());
    }
    ::close(fd);
    return entfernt;
}

int Räumen(const std::string& ordner, const std::vector<Rest>& reste, std::chrono::seconds mindestalter) {
    if (reste.empty()) return 0;
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd < 0) return 0;
    int entfernt = 0;
    for (const Rest& rest : reste) {
        struct stat st {};
        if (rest.Werkstatt) entfernt += WerkstattRäumen(rest.Pfad, mindestalter);
        else if (::fstatat(ordnerFd, rest.Pfad.filename().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            entfernt += RestEntfernen(ordnerFd, rest.Pfad.filename().string(), st, mindestalter);
    }
    ::close(ordnerFd);
    return entfernt;
}
} // namespace

int ResteEntfernen(const std::string& ordner, const std::function<bool(std::string_view name)>& istRest,
                   std::chrono::seconds mindestalter) {
    return Räumen(ordner, Reste(ordner, istRest, nullptr), mindestalter);
}

int Intern::ResteNeben(const std::string& ziel, std::chrono::seconds mindestalter) {
    return Räumen(Ordner(ziel), Schreibreste(ziel), mindestalter);
}

int SchreibresteEntfernen(const std::string& pfad, std::chrono::seconds mindestalter) {
    return ResteNeben(LinkZiel(pfad), mindestalter);
}

bool HatSchreibreste(const std::string& pfad) { return !Schreibreste(LinkZiel(pfad)).empty(); }

std::vector<std::string> Intern::KopienNeben(const std::string& ziel) {
    const std::string name = std::filesystem::path(ziel).filename().string();
    std::vector<std::string> kopien;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(Ordner(ziel), ec), ende; !ec && it != ende; it.increment(ec))
        if (IstKopie(it->path().filename().string(), name, true)) kopien.push_back(it->path().string());
    return kopien;
}

std::vector<std::string> Kopien(const std::string& pfad) { return KopienNeben(LinkZiel(pfad)); }


bool Vorhanden(const std::string& pfad) {
    std::error_code ec;
    return !pfad.empty() && std::filesystem::is_regular_file(pfad, ec);
}

std::string Besitzer(const std::string& pfad) {
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0) return "";
    return Intern::Benutzername(info.st_uid);
}

} // namespace Dateien
