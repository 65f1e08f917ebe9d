// The rights of the files the program makes, and which file a name holds.
// A new file that takes the place of another gets that one's owner, group,
// access-control list and mode, in the one order that opens it to no one
// they do not name, not even for a moment; a copy of a file's old content
// and a lock file get the rights of exactly the users who may write the
// file; a brand-new file gets what the system gives any program's new file
// (the umask, or the folder's default list), and the program widens
// nothing. A file is known by its device and inode, and by what a save of
// one of its writers hands on to the file it puts in its place.
#include "frame/dateien/Dateien.h"
#include "frame/dateien/DateienIntern.h"

#include "frame/Systemfehler.h"
#include "frame/basZIRVODialogSprache.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace Dateien {

namespace Intern {

namespace {
// The list as lesen (getxattr or fgetxattr of it) gives it.
template <class Lesen> std::optional<std::string> ListeHolen(Lesen lesen) {
    for (;;) {
        const ssize_t länge = lesen(nullptr, 0);
        if (länge < 0) {
            if (errno == ENODATA || errno == ENOTSUP) return std::string();
            return std::nullopt;
        }
        std::string liste(static_cast<std::size_t>(länge), '\0');
        const ssize_t n = lesen(liste.data(), liste.size());
        if (n >= 0) {
            liste.resize(static_cast<std::size_t>(n));
            return liste;
        }
        // Gone in between (a file of another name's taken its place): none.
        if (errno == ENODATA) return std::string();
        // Changed in between: once more with its new length.
        if (errno != ERANGE) return std::nullopt;
    }
}
} // namespace

// The access-control list of a file as the system stores it; "" when it
// has none (or its file system knows none). Nothing, with errno, when it
// cannot be read.
std::optional<std::string> ZugriffslisteLesen(const char* pfad) {
    return ListeHolen([pfad](char* wert, std::size_t n) { return ::getxattr(pfad, Zugriffsliste, wert, n); });
}

std::optional<std::string> ZugriffslisteLesen(int fd) {
    return ListeHolen([fd](char* wert, std::size_t n) { return ::fgetxattr(fd, Zugriffsliste, wert, n); });
}

std::vector<Eintrag> Einträge(const std::string& liste) {
    std::vector<Eintrag> einträge;
    for (std::size_t i = 4; i + sizeof(Eintrag) <= liste.size(); i += sizeof(Eintrag)) {
        Eintrag e;
        std::memcpy(&e, liste.data() + i, sizeof e);
        einträge.push_back(e);
    }
    return einträge;
}

namespace {
Dateikennung Kennung(const struct stat& st, std::string liste) {
    return {true, false, st.st_dev, st.st_ino, st.st_uid, st.st_gid, st.st_mode, std::move(liste)};
}
} // namespace

Dateikennung KennungLesen(int fd, const struct stat* gesehen) {
    struct stat st {};
    if (gesehen) st = *gesehen;
    else if (::fstat(fd, &st) != 0) return {};
    return Kennung(st, ZugriffslisteLesen(fd).value_or(""));
}

Dateikennung KennungVon(const std::string& pfad) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0) return {};
    const char* p = pfad.c_str();
    return Kennung(st, ListeHolen([p](char* wert, std::size_t n) {
                           return ::lgetxattr(p, Zugriffsliste, wert, n);
                       }).value_or(""));
}

bool DieselbeDatei(const Dateikennung& erwartet, const Dateikennung& da) {
    if (!erwartet.Da) return true;
    if (!da.Da || erwartet.Gerät != da.Gerät) return false;
    if (erwartet.Knoten == da.Knoten) return true;
    // Only the file's owner (or root) makes a file of hers, and a save of
    // hers gives the file it puts in place of the old one all of these.
    return !erwartet.Genau && erwartet.Besitzer == da.Besitzer && erwartet.Gruppe == da.Gruppe &&
           (erwartet.Modus & 07777) == (da.Modus & 07777) && S_ISREG(da.Modus) && erwartet.Liste == da.Liste;
}

std::string AndereDateiText(const Dateikennung& da) {
    return DSFormat("unter dem Namen liegt nicht mehr die Datei, die zuletzt gelesen oder gespeichert wurde, sondern "
                    "eine andere (Besitzer: @), die vielleicht jemand, der in den Ordner schreiben darf, mit ihr "
                    "vertauscht hat; sie wurde weder gelesen noch verändert",
                    da.Da ? Benutzername(da.Besitzer) : DS("unbekannt"));
}

int RechteGeben(int fd, int rechte, const AlteDatei* alt, bool gleich) {
    if (!alt) {
        // A file of its own: the folder's default list, if any, as far as
        // these bits let it (a file system without permission bits, a FAT
        // stick, gives its own).
        ::fchmod(fd, static_cast<mode_t>(rechte));
        Rechteschritt();
        return 0;
    }
    const uid_t besitzer = ::geteuid() == 0 ? alt->status.st_uid : static_cast<uid_t>(-1);
    if (::fchown(fd, besitzer, alt->status.st_gid) != 0) {
        // Not a member of that group: the file keeps the writer's.
    }
    Rechteschritt();
    const int grund = RechteSetzen(fd, alt->zugriffsliste, static_cast<mode_t>(rechte));
    if (grund != 0) return gleich ? -1 : grund;
    struct stat st {};
    if (gleich && (::fstat(fd, &st) != 0 || st.st_uid != alt->status.st_uid || st.st_gid != alt->status.st_gid ||
                   (st.st_mode & 07777) != (alt->status.st_mode & 07777)))
        return -1;
    return 0;
}

int KopieRechte(int fd, const AlteDatei& alt) {
    if (::fchown(fd, static_cast<uid_t>(-1), alt.status.st_gid) != 0) {
        // Not a member of that group.
    }
    Rechteschritt();
    struct stat st {};
    const bool gleicheGruppe = ::fstat(fd, &st) == 0 && st.st_gid == alt.status.st_gid;
    const Schreiberrechte r = RechteDerSchreiber(alt.status, alt.zugriffsliste, 6, gleicheGruppe);
    // A file system without lists: the bits hold.
    if (RechteSetzen(fd, r.Liste, r.Modus) != 0) RechteSetzen(fd, "", r.Modus);
    return 0;
}

void Rechteschritt() {
    if (ImRechtegeben) ImRechtegeben();
}

int RechteSetzen(int fd, const std::string& liste, mode_t modus) {
    if (!liste.empty()) {
        if (::fsetxattr(fd, Zugriffsliste, liste.data(), liste.size(), 0) != 0) return errno;
        Rechteschritt();
        struct stat st {};
        if ((modus & 07000) != 0 && ::fstat(fd, &st) == 0) ::fchmod(fd, (st.st_mode & 0777) | (modus & 07000));
    } else {
        // None there, or a file system without lists, is what is wanted; a
        // list that stays would be let in by the bits.
        if (::fremovexattr(fd, Zugriffsliste) != 0 && errno != ENODATA && errno != ENOTSUP && errno != EOPNOTSUPP)
            return errno;
        Rechteschritt();
        // A file system without permission bits gives its own.
        ::fchmod(fd, modus);
    }
    Rechteschritt();
    return 0;
}

Temporärdatei::Temporärdatei(Temporärdatei&& t) noexcept
    : pfad(std::move(t.pfad)), fd(std::exchange(t.fd, -1)), Grund(t.Grund) {}

Temporärdatei::~Temporärdatei() {
    if (fd >= 0) ::close(fd);
}

int Temporärdatei::Abgeben() { return std::exchange(fd, -1); }

namespace {

// Its rights, then the bytes, flushed: 0, or why not (-1: no rights).
int Füllen(int fd, std::string_view inhalt, const std::function<int(int fd)>& vorbereiten) {
    int grund = vorbereiten(fd);
    for (const char* p = inhalt.data(); grund == 0 && p < inhalt.data() + inhalt.size();) {
        const ssize_t n = ::write(fd, p, static_cast<std::size_t>(inhalt.data() + inhalt.size() - p));
        if (n >= 0) p += n;
        else if (errno != EINTR) grund = errno;
    }
    if (grund == 0 && ::fsync(fd) != 0) grund = errno;
    if (grund == 0) Rechteschritt();
    return grund;
}

// muster with six random letters or digits in place of its "XXXXXX": 0, or
// why not.
int Zufallsname(const std::string& muster, std::string& pfad) {
    static constexpr char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char zufall[6];
    if (::getrandom(zufall, sizeof zufall, 0) != static_cast<ssize_t>(sizeof zufall)) return errno ? errno : EIO;
    pfad = muster;
    for (std::size_t i = 0; i < 6; ++i) pfad[pfad.size() - 6 + i] = zeichen[zufall[i] % 62];
    return 0;
}

// The open file without a name under the name pfad (never over anything
// there): 0, or why not (EEXIST: something lies there).
// (Paths relative to the folder ordner, an open descriptor or AT_FDCWD.)
int Verlinken(int fd, int ordner, const std::string& pfad) {
    // Without a name of its own it can be named only by root, or through
    // the process's view of its descriptors.
    if (::linkat(fd, "", ordner, pfad.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    const std::string selbst = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, selbst.c_str(), ordner, pfad.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// The open file without a name under a name made from muster: 0, or why
// not.
int Benennen(int fd, int ordner, const std::string& muster, std::string& pfad) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        if (const int grund = Zufallsname(muster, pfad); grund != 0) return grund;
        if (const int grund = Verlinken(fd, ordner, pfad); grund != EEXIST) return grund;
    }
    return EEXIST;
}

// Whether the name (in ordner) is the open file's.
bool Dort(int ordner, const std::string& pfad, int fd) {
    struct stat offen {}, dort {};
    return ::fstat(fd, &offen) == 0 && ::fstatat(ordner, pfad.c_str(), &dort, AT_SYMLINK_NOFOLLOW) == 0 &&
           Gleich(offen, dort);
}

// The file von under the name nach, where nothing lies there: 0, or why
// not.
int Hinbenennen(const std::string& von, const std::string& nach, int fd) {
    if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that kind of rename: a second name, made only
    // where there is none, then the first goes.
    if (::link(von.c_str(), nach.c_str()) != 0) return errno;
    if (UnterDemNamen(von, fd)) ::unlink(von.c_str());
    return 0;
}

// A new file under a name made from muster, made with the mode anlegen
// (as the umask and the folder's default list hold it back): its
// descriptor, or -1 and the reason.
int Anlegen(int ordner, const std::string& muster, std::string& pfad, mode_t anlegen, int& grund) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        if ((grund = Zufallsname(muster, pfad)) != 0) return -1;
        const int fd = ::openat(ordner, pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, anlegen);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    grund = errno;
    return -1;
}

} // namespace

Temporärdatei NeueDatei(const std::string& muster, std::string_view inhalt,
                        const std::function<int(int fd)>& vorbereiten, mode_t anlegen, const std::string& endname,
                        int ordner) {
    Temporärdatei t;
    // Without a name until it is final: no one can open it before.
    if (!OhneUnbenannteDateien && muster.size() >= 6) {
        t.fd = ordner != AT_FDCWD ? ::openat(ordner, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, anlegen)
                                  : ::open(Ordner(muster).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, anlegen);
        if (t.fd >= 0) {
            ::flock(t.fd, LOCK_EX | LOCK_NB);
            t.Grund = Füllen(t.fd, inhalt, vorbereiten);
            const int benannt = t.Grund != 0        ? t.Grund
                                : endname.empty() ? Benennen(t.fd, ordner, muster, t.pfad)
                                                  : Verlinken(t.fd, AT_FDCWD, endname);
            if (benannt == 0) {
                if (!endname.empty()) t.pfad = endname;
                Rechteschritt();
                return t;
            }
            ::close(t.fd);
            t.fd = -1;
            if (t.Grund != 0) return t;
            // Something has come under the name meanwhile.
            if (benannt == EEXIST && !endname.empty()) {
                t.Grund = EEXIST;
                return t;
            }
        }
        // A file system that makes no file without a name (or cannot name
        // one): made under its name, this user's alone unless it is made
        // as any new file.
    }
    t.Grund = 0;
    for (int versuch = 0;; ++versuch) {
        t.fd = Anlegen(ordner, muster, t.pfad, anlegen, t.Grund);
        if (t.fd < 0) return t;
        // Held from now on. A reader that took the file for a leftover in
        // the moment before has it (or has removed it): another one.
        struct stat st {};
        const bool gesperrt = ::flock(t.fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if ((gesperrt && ::fstat(t.fd, &st) == 0 && st.st_nlink > 0) || versuch >= 20) break;
        ::close(t.fd);
        t.fd = -1;
    }
    Rechteschritt();
    t.Grund = Füllen(t.fd, inhalt, vorbereiten);
    if (t.Grund == 0 && !endname.empty()) {
        t.Grund = Hinbenennen(t.pfad, endname, t.fd);
        // Whoever may write the folder may have exchanged the name it had
        // before: then something else came under endname.
        if (t.Grund == 0 && !UnterDemNamen(endname, t.fd)) {
            ::close(t.fd);
            t.fd = -1;
            t.Grund = EEXIST;
            return t;
        }
    }
    if (t.Grund != 0) {
        if (Dort(ordner, t.pfad, t.fd)) ::unlinkat(ordner, t.pfad.c_str(), 0);
        ::close(t.fd);
        t.fd = -1;
    } else if (!endname.empty()) {
        t.pfad = endname;
    }
    return t;
}

Temporärdatei temporärSchreiben(const std::string& muster, std::string_view inhalt,
                                const std::function<int(int fd)>& vorbereiten, std::string* fehler,
                                mode_t anlegen, const std::string& endname, int ordner) {
    Temporärdatei t = NeueDatei(muster, inhalt, vorbereiten, anlegen, endname, ordner);
    if (t.Grund > 0) melden(fehler, Systemfehler::Text(t.Grund));
    return t;
}

// The system's answer for this user (its permission bits and access-control
// list as they apply), and the mode that gives nobody write access, which
// the system does not hold against root.
bool OhneSchreibrecht(const char* pfad, const struct stat& st) {
    if ((st.st_mode & 0222) == 0) return true;
    return ::faccessat(AT_FDCWD, pfad, W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

Schreiberrechte RechteDerSchreiber(const struct stat& datei, const std::string& liste, std::uint16_t recht,
                                   bool gleicheGruppe, uid_t macher) {
    if (macher == static_cast<uid_t>(-1)) macher = ::geteuid();
    std::vector<Eintrag> einträge;
    std::uint16_t maske = 7, gruppe = static_cast<std::uint16_t>((datei.st_mode >> 3) & 7),
                  andere = static_cast<std::uint16_t>(datei.st_mode & 7);
    for (const Eintrag& e : Einträge(liste)) {
        if (e.Art == Maske_) maske = e.Rechte;
        else if (e.Art == Gruppe_) gruppe = e.Rechte;
        else if (e.Art == Andere_) andere = e.Rechte;
        else if (e.Art == Benutzer_ || e.Art == Gruppen_) einträge.push_back(e);
    }
    // Those whose rights in effect let them write the file.
    auto schreibend = [recht](std::uint16_t rechte) { return static_cast<std::uint16_t>(rechte & 2 ? recht : 0); };
    for (Eintrag& e : einträge) e.Rechte = schreibend(e.Rechte & maske);
    gruppe = schreibend(gruppe & maske);
    andere = schreibend(andere);
    if (datei.st_uid != macher) einträge.push_back({Benutzer_, recht, static_cast<std::uint32_t>(datei.st_uid)});
    if (!gleicheGruppe) einträge.push_back({Gruppen_, gruppe, static_cast<std::uint32_t>(datei.st_gid)});
    einträge.erase(std::remove_if(einträge.begin(), einträge.end(), [](const Eintrag& e) { return e.Rechte == 0; }),
                   einträge.end());
    const std::uint16_t eigeneGruppe = gleicheGruppe ? gruppe : 0;
    // (A folder's maker needs to enter it as well.)
    const std::uint16_t eigene = recht == 7 ? 7 : 6;
    Schreiberrechte r{static_cast<mode_t>((eigene << 6) | (eigeneGruppe << 3) | andere), {}};
    if (einträge.empty()) return r;
    std::uint16_t neueMaske = eigeneGruppe;
    for (const Eintrag& e : einträge) neueMaske |= e.Rechte;
    einträge.push_back({Besitzer_, eigene, 0xFFFFFFFFu});
    einträge.push_back({Gruppe_, eigeneGruppe, 0xFFFFFFFFu});
    einträge.push_back({Maske_, neueMaske, 0xFFFFFFFFu});
    einträge.push_back({Andere_, andere, 0xFFFFFFFFu});
    std::sort(einträge.begin(), einträge.end(),
              [](const Eintrag& a, const Eintrag& b) { return a.Art != b.Art ? a.Art < b.Art : a.Id < b.Id; });
    const std::uint32_t version = 2;
    r.Liste.assign(reinterpret_cast<const char*>(&version), 4);
    r.Liste.append(reinterpret_cast<const char*>(einträge.data()), einträge.size() * sizeof(Eintrag));
    return r;
}

} // namespace Intern

bool DateiMöglich(const std::string& pfad, std::string* fehler) {
    // Without a name, which no one else can see, take for another or
    // exchange.
    int fd = ::open(Intern::Ordner(pfad).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    int grund = fd >= 0 ? 0 : errno;
    if (fd < 0 && (grund == EOPNOTSUPP || grund == EISDIR || grund == EINVAL)) {
        // A file system that makes none: one of this user's own under a
        // name of its own, removed while it is still that one.
        std::string name;
        fd = Intern::Anlegen(AT_FDCWD, Temporärmuster(pfad), name, 0600, grund);
        if (fd >= 0 && Intern::UnterDemNamen(name, fd)) ::unlink(name.c_str());
    }
    if (fd < 0) {
        Intern::melden(fehler, Systemfehler::Text(grund));
        return false;
    }
    ::close(fd);
    return true;
}

std::string TemporärSchreiben(const std::string& muster, std::string_view inhalt, int rechte, std::string* fehler) {
    const Intern::Temporärdatei t = Intern::temporärSchreiben(
        muster, inhalt, [rechte](int fd) { return Intern::RechteGeben(fd, rechte, nullptr, false); }, fehler);
    return t.Leer() ? std::string() : t.pfad;
}

} // namespace Dateien
