// The roads of a save (Dateien::SicherSchreiben). Whoever may write a shared
// folder can exchange two names there at any moment, so a look at a name
// says nothing about the next call on that name: a save opens the file it
// writes once, checks on that descriptor that it is the file the caller read
// or last wrote, and locks, reads for the copy, writes in place and takes the
// rights from that descriptor alone. Then one of three roads:
// - a brand-new file is made as any program makes one (the umask, or the
//   folder's default list) and put under the name only where nothing lies
//   there;
// - the writer's own file (or any, for root) is replaced by a new one with
//   its rights: the new file is made in a folder of the program's own
//   beside it (Werkstatt) and exchanged with what lies under the name, so
//   that what comes out is looked at where no one else can touch it; it is
//   removed only where it is the file checked, and else goes back;
// - another user's file is written into, after a copy of its old content.
// Where another file lies under the name, nothing is written, and the
// message says whose it is.
#include "frame/dateien/Dateien.h"
#include "frame/dateien/DateienIntern.h"

#include "frame/Systemfehler.h"
#include "frame/basZIRVODialogSprache.h"

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace Dateien {

namespace Intern {

Werkstatt::Werkstatt(const std::string& neben, const struct stat& schreiber, const std::string& liste) {
    for (int versuch = 0; fd_ < 0 && versuch < 10; ++versuch) {
        pfad_ = Werkstattmuster(neben);
        if (!::mkdtemp(pfad_.data())) {
            grund_ = errno;
            return;
        }
        fd_ = ::open(pfad_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        grund_ = errno;
        // The folder just made (this user's, empty, for its maker alone),
        // not one that someone exchanged with it in that moment: that one
        // is left as it is, and another made.
        if (fd_ >= 0 && (::fstat(fd_, &eigen_) != 0 || eigen_.st_uid != ::geteuid() ||
                         (eigen_.st_mode & 077) != 0 || eigen_.st_nlink != 2)) {
            ::close(fd_);
            fd_ = -1;
            grund_ = EEXIST;
        }
    }
    if (fd_ < 0) return;
    // Held while it lives: whoever finds it held leaves it alone.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    // Made for its maker alone (the folder's default list held back by
    // 0700); then open to those who may write the file, so that they can
    // clear what a killed save left here.
    if (eigen_.st_gid != schreiber.st_gid && ::fchown(fd_, static_cast<uid_t>(-1), schreiber.st_gid) == 0) {
        // (Not a member of that group: the folder keeps the maker's.)
        eigen_.st_gid = schreiber.st_gid;
    }
    const Schreiberrechte r = RechteDerSchreiber(schreiber, liste, 7, eigen_.st_gid == schreiber.st_gid);
    if (RechteSetzen(fd_, r.Liste, r.Modus) != 0) RechteSetzen(fd_, "", r.Modus);
}

Werkstatt::~Werkstatt() {
    if (fd_ < 0) return;
    struct stat hier {};
    if (!leer_ && ::fstatat(fd_, name_.c_str(), &hier, AT_SYMLINK_NOFOLLOW) == 0 && Eigen(hier))
        ::unlinkat(fd_, name_.c_str(), 0);
    // The folder goes where it is empty and its name is still its own.
    struct stat dort {};
    if (::lstat(pfad_.c_str(), &dort) == 0 && Gleich(eigen_, dort)) ::rmdir(pfad_.c_str());
    ::close(fd_);
}

void Werkstatt::Angelegt(const std::string& neu, int fd) {
    name_ = std::filesystem::path(neu).filename().string();
    leer_ = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0) neu_ = {st.st_dev, st.st_ino};
}

bool Werkstatt::Eigen(const struct stat& st) const { return st.st_dev == neu_.first && st.st_ino == neu_.second; }

std::string Werkstatt::NeuerOrt(const std::string& ziel) const {
    const std::string ordner = Ordner(ziel);
    DIR* d = ::opendir(ordner.c_str());
    if (!d) return {};
    std::string wo;
    while (const dirent* e = ::readdir(d)) {
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && Eigen(st)) {
            wo = ordner + "/" + e->d_name;
            break;
        }
    }
    ::closedir(d);
    return wo;
}

int Werkstatt::Tauschen(const std::string& ziel) {
    heraus_ = {};
    if (::renameat2(fd_, name_.c_str(), AT_FDCWD, ziel.c_str(), RENAME_EXCHANGE) != 0) return errno;
    ::fstatat(fd_, name_.c_str(), &heraus_, AT_SYMLINK_NOFOLLOW);
    return 0;
}

Dateikennung Werkstatt::HerausKennung() const {
    // (Through the open folder, never its name.)
    return KennungVon("/proc/self/fd/" + std::to_string(fd_) + "/" + name_);
}

void Werkstatt::Wegwerfen() { leer_ = ::unlinkat(fd_, name_.c_str(), 0) == 0; }

int Werkstatt::Hinlegen(const std::string& ziel) {
    if (::renameat2(fd_, name_.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that kind of rename: a second name, made only
    // where there is none (the first goes with the folder).
    return ::linkat(fd_, name_.c_str(), AT_FDCWD, ziel.c_str(), 0) == 0 ? 0 : errno;
}

int Werkstatt::Ersetzen(const std::string& ziel) {
    return ::renameat(fd_, name_.c_str(), AT_FDCWD, ziel.c_str()) == 0 ? 0 : errno;
}

bool Werkstatt::Zurücktauschen(const std::string& ziel) {
    for (int runde = 0; runde < 200; ++runde) {
        struct stat hier {}, dort {};
        if (::fstatat(fd_, name_.c_str(), &hier, AT_SYMLINK_NOFOLLOW) != 0) return true;
        if (Eigen(hier)) {
            ::unlinkat(fd_, name_.c_str(), 0);
            leer_ = true;
            return true;
        }
        // Back where the new file lies now (under the name, or under the
        // name that whoever exchanges names gave it meanwhile): that one
        // comes back here. (Someone who keeps exchanging two names moves
        // it between them; each exchange here takes it with the chance of
        // one in two.)
        const std::string wo = ::lstat(ziel.c_str(), &dort) == 0 && Eigen(dort) ? ziel : NeuerOrt(ziel);
        if (!wo.empty()) {
            ::renameat2(fd_, name_.c_str(), AT_FDCWD, wo.c_str(), RENAME_EXCHANGE);
            continue;
        }
        // Not found while it moves: looked for again in a moment. Nowhere
        // in the folder for long (someone has put another file over it):
        // what came out goes back where the name is free.
        if (runde < 150) {
            std::this_thread::yield();
            continue;
        }
        if (::renameat2(fd_, name_.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0) return true;
        // A link or FIFO that someone exchanged in is nobody's content.
        if (!S_ISREG(hier.st_mode) && !S_ISDIR(hier.st_mode)) {
            ::unlinkat(fd_, name_.c_str(), 0);
            return true;
        }
        break;
    }
    // Someone's file that cannot go back: beside the file under a name of
    // its own, which nothing takes for a leftover, rather than here.
    for (int versuch = 0; versuch < 20; ++versuch) {
        std::string neben = Versteckt(ziel, ".~zirvo-getauscht-XXXXXX");
        if (!::mkdtemp(neben.data())) break;
        // (The name taken, the place made free for it.)
        ::rmdir(neben.c_str());
        if (::renameat2(fd_, name_.c_str(), AT_FDCWD, neben.c_str(), RENAME_NOREPLACE) == 0) return false;
    }
    return false;
}

} // namespace Intern

namespace {
using namespace Intern;

bool schreiben(const std::string& ziel, std::string_view inhalt, std::string* fehler, Nebenkopie* nk,
               const Dateikennung& erwartet, int versuch = 0);

// The file under the name, opened once for the save: for writing where
// this user may, else for reading (or, where not even that, looked at by
// its name), never through a link and never waiting.
struct Offen {
    int fd = -1;
    bool schreibbar = false;
    struct stat st {};
    Dateikennung kennung;
    Offen() = default;
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
    ~Offen() {
        if (fd >= 0) ::close(fd);
    }
};

// 0 and the file in o; ENOENT where there is none; else -1, and why in
// fehler.
int ZielÖffnen(const std::string& ziel, Offen& o, std::string* fehler) {
    if (::lstat(ziel.c_str(), &o.st) != 0) {
        if (errno == ENOENT) return ENOENT;
        melden(fehler, Systemfehler::Text(errno));
        return -1;
    }
    // Only a regular file is written over: never a device, a FIFO, a socket
    // or a folder that the path (or its link) names, nor is it opened.
    if (!S_ISREG(o.st.st_mode)) {
        melden(fehler, ArtText(ziel, o.st.st_mode));
        return -1;
    }
    constexpr int art = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    o.fd = ::open(ziel.c_str(), O_RDWR | art);
    o.schreibbar = o.fd >= 0;
    const int grund = errno;
    if (!o.schreibbar && (grund == EACCES || grund == EPERM)) o.fd = ::open(ziel.c_str(), O_RDONLY | art);
    if (!o.schreibbar && grund != EACCES && grund != EPERM) {
        if (grund == ENOENT) return ENOENT; // gone since the look
        struct stat st {};
        if (::lstat(ziel.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) melden(fehler, ArtText(ziel, st.st_mode));
        else melden(fehler, Systemfehler::Text(grund));
        return -1;
    }
    if (o.fd < 0) {
        o.kennung = KennungVon(ziel);
        return 0;
    }
    if (::fstat(o.fd, &o.st) != 0 || !S_ISREG(o.st.st_mode)) {
        melden(fehler, ArtText(ziel, o.st.st_mode));
        return -1;
    }
    o.kennung = KennungLesen(o.fd, &o.st);
    return 0;
}

// Refused: another file than the one known lies under the name.
bool AndereDatei(const Dateikennung& da, std::string* fehler, Nebenkopie* nk) {
    melden(fehler, AndereDateiText(da));
    if (nk) nk->NurUnterAnderemNamen = true;
    return false;
}

// Writes into the file itself, whose owner (or group or mode) a new file
// made by this user could not have: first a complete copy of its old
// content beside it (with the new content, so that the next open can tell
// a cut-off write of exactly these bytes), on disk and held, and the file's
// attribute that names the copy and the hashes, then the new content, then
// the copy and the attribute go. A write that is cut off leaves both, which
// the next open or save puts back (KopieZurückholen). The attribute is set
// only where none is: another save's (one under way) is waited for; one
// that the look before this save left (belassen, a file that may be the
// remains of a cut-off write) is replaced. Where the file system keeps no
// user attributes nothing could tie a copy to this write: the file is not
// written at all. All of it goes through the file as it was opened (o).
bool ImDateiSchreiben(const std::string& ziel, Offen& o, std::string_view inhalt, const AlteDatei& alt,
                      const std::string& belassen, std::string* fehler, Nebenkopie* nk, const Dateikennung& erwartet,
                      int versuch) {
    const int fd = o.fd;
    auto fehlschlag = [&](const std::string& text) {
        melden(fehler, text);
        return false;
    };
    const std::string ohneAttribute =
        DSFormat("die Datei gehört @ und lässt sich auf diesem Laufwerk nicht speichern, ohne dass sie ihren "
                 "Besitzer verliert: Das Laufwerk hält keine erweiterten Dateiattribute fest, ohne die ein "
                 "abgebrochenes Speichern nicht sicher zu erkennen wäre. Bitte speichern Sie unter einem anderen "
                 "Namen.",
                 Benutzername(alt.status.st_uid));
    auto ohneNutzerattribute = [&] {
        if (nk) nk->NurUnterAnderemNamen = true;
        return fehlschlag(ohneAttribute);
    };
    struct stat offen {};
    std::string sperrgrund;
    if (::fstat(fd, &offen) != 0 || !Sperren(fd, LOCK_EX, ziel, offen, &sperrgrund)) return fehlschlag(sperrgrund);
    // A save that held the lock may have put a new file in its place: the
    // save begins again, and writes that one. Anything else under the name
    // is not written.
    if (const Dateikennung jetzt = KennungVon(ziel); !Gleich(jetzt, offen)) {
        if (!DieselbeDatei(o.kennung, jetzt)) return AndereDatei(jetzt, fehler, nk);
        ::flock(fd, LOCK_UN);
        if (versuch < 20) return schreiben(ziel, inhalt, fehler, nk, erwartet, versuch + 1);
        return fehlschlag(DS("die Datei wird gerade von einem anderen Programm geschrieben"));
    }
    if (!NutzerattributeMöglich(fd)) return ohneNutzerattribute();
    std::string bisher;
    int grund = 0;
    if (!AllesLesen(fd, bisher, grund)) return fehlschlag(Systemfehler::Text(grund));
    const std::string ordner = Ordner(ziel), text = Kopietext(offen, bisher, inhalt);
    std::string kopiefehler;
    Temporärdatei kopie = temporärSchreiben(Versteckt(ziel, std::string(Kopieendung) + "XXXXXX"), text,
                                            [&alt](int kfd) { return KopieRechte(kfd, alt); }, &kopiefehler);
    if (kopie.Leer()) return fehlschlag(kopiefehler);
    int gesetzt = KopieattributSetzen(fd, kopie.pfad, text, XATTR_CREATE);
    if (gesetzt == EEXIST && !belassen.empty() && AttributWert(fd) == belassen)
        gesetzt = KopieattributSetzen(fd, kopie.pfad, text, XATTR_REPLACE);
    if (gesetzt == EEXIST || gesetzt == ENODATA) {
        // Another save began meanwhile (one that did not wait for the lock,
        // held only by a reader): this one begins again once it is done.
        if (UnterDemNamen(kopie.pfad, kopie.fd)) ::unlink(kopie.pfad.c_str());
        ::flock(fd, LOCK_UN);
        if (versuch < 20) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return schreiben(ziel, inhalt, fehler, nk, erwartet, versuch + 1);
        }
        return fehlschlag(DS("die Datei wird gerade von einem anderen Programm geschrieben"));
    }
    if (gesetzt == ENOTSUP) {
        if (UnterDemNamen(kopie.pfad, kopie.fd)) ::unlink(kopie.pfad.c_str());
        return ohneNutzerattribute();
    }
    if (gesetzt != 0 || !OrdnerAufDisk(ordner, &kopiefehler)) {
        if (gesetzt == 0) KopieattributEntfernen(fd);
        if (UnterDemNamen(kopie.pfad, kopie.fd)) ::unlink(kopie.pfad.c_str());
        return fehlschlag(gesetzt != 0 ? Systemfehler::Text(gesetzt) : kopiefehler);
    }
    if (ImDateiUnterbrechung && ::pwrite(fd, inhalt.data(), inhalt.size() / 2, 0) >= 0) ImDateiUnterbrechung();
    if (!AllesSchreiben(fd, inhalt, grund)) {
        // The old content back; should that fail too, the copy stays for
        // the next open.
        int zurück = 0;
        if (AllesSchreiben(fd, bisher, zurück)) {
            if (UnterDemNamen(kopie.pfad, kopie.fd)) ::unlink(kopie.pfad.c_str());
            KopieattributEntfernen(fd);
        }
        return fehlschlag(Systemfehler::Text(grund));
    }
    // A save that did not wait for this one (the lock held only by a
    // reader) may have put a new file in its place, or someone may have
    // put another file under the name: this content is then in no file of
    // that name.
    const Dateikennung jetzt = KennungVon(ziel);
    // The copy goes, then the attribute that names it (an attribute left
    // by a crash in between names nothing there, and the next open removes
    // it, as the file is whole).
    if (UnterDemNamen(kopie.pfad, kopie.fd)) ::unlink(kopie.pfad.c_str());
    if (!OrdnerAufDisk(ordner, fehler)) return false;
    KopieattributEntfernen(fd);
    if (!Gleich(jetzt, offen)) {
        if (DieselbeDatei(o.kennung, jetzt))
            return fehlschlag(DS("die Datei wurde während des Speicherns durch ein anderes Speichern ersetzt; was "
                                 "hier gespeichert wurde, ist nicht in ihr"));
        return fehlschlag(DSFormat("während des Speicherns kam eine andere Datei unter den Namen (Besitzer: @); was "
                                   "hier gespeichert wurde, steht in der Datei, die vorher unter dem Namen lag, und "
                                   "nicht in ihr",
                                   jetzt.Da ? Benutzername(jetzt.Besitzer) : DS("unbekannt")));
    }
    if (nk) nk->Datei = KennungLesen(fd);
    return true;
}

// Replaces the writer's own file (or any, for root) by a new one with its
// rights, made in a folder of the program's own beside it and exchanged
// with what lies under the name: what comes out goes only where it is the
// file opened, and else goes back. Where the new file could not have all
// of the old one's rights, the file is written into instead.
bool Umbenennen(const std::string& ziel, Offen& o, std::string_view inhalt, const AlteDatei& alt,
                const std::string& belassen, std::string* fehler, Nebenkopie* nk, const Dateikennung& erwartet,
                int versuch) {
    // The old file stays locked until the new one has taken its name, so
    // that no write into it comes in between. A reader's lock (shared, or
    // held by a user who may not write the file) is no obstacle: the
    // reader keeps the old file it has open.
    if (!Sperren(o.fd, LOCK_SH, ziel, o.st, fehler)) return false;
    bool ungleich = false;
    {
        Werkstatt w(ziel, alt.status, alt.zugriffsliste);
        if (!w.Da()) {
            melden(fehler, Systemfehler::Text(w.Grund()));
            return false;
        }
        const int rechte = static_cast<int>(alt.status.st_mode & 07777);
        Temporärdatei neu = temporärSchreiben(
            w.Muster(), inhalt,
            [&](int fd) {
                const int r = RechteGeben(fd, rechte, &alt, true);
                ungleich = r < 0;
                return r;
            },
            fehler, 0600, "", w.Fd());
        if (!ungleich) {
            if (neu.Leer()) return false;
            w.Angelegt(neu.pfad, neu.fd);
            int grund = w.Tauschen(ziel);
            if (grund == 0 && !Gleich(w.Heraus(), o.st)) {
                // Another file had come under the name: it goes back.
                const Dateikennung da = w.HerausKennung();
                w.Zurücktauschen(ziel);
                return AndereDatei(da, fehler, nk);
            }
            if (grund == 0) {
                w.Wegwerfen();
            } else if (grund == ENOENT) {
                // Removed meanwhile: the new file takes the free name.
                grund = w.Hinlegen(ziel);
                if (grund == EEXIST) return AndereDatei(KennungVon(ziel), fehler, nk);
            } else if (grund == EINVAL || grund == ENOSYS) {
                // A file system that exchanges no names (for no one): the
                // file replaced where the name is seen to hold it.
                if (!UnterDemNamen(ziel, o.fd)) return AndereDatei(KennungVon(ziel), fehler, nk);
                grund = w.Ersetzen(ziel);
            }
            if (grund != 0) {
                melden(fehler, Systemfehler::Text(grund));
                return false;
            }
            if (nk) nk->Datei = KennungLesen(neu.fd);
            // The new name is on disk only once the folder is.
            return OrdnerAufDisk(Ordner(ziel), fehler);
        }
    }
    ::flock(o.fd, LOCK_UN);
    return ImDateiSchreiben(ziel, o, inhalt, alt, belassen, fehler, nk, erwartet, versuch);
}

// A brand-new file: as the system makes any program's new file (mode 0666
// less the umask, or the folder's default list as far as 0666 lets it),
// put under the name only where nothing lies there.
bool NeuSchreiben(const std::string& ziel, std::string_view inhalt, std::string* fehler, Nebenkopie* nk) {
    std::string grund;
    Temporärdatei neu = temporärSchreiben(
        Versteckt(ziel, std::string(Tempendung) + "XXXXXX"), inhalt, [](int) { return 0; }, &grund, 0666, ziel);
    if (neu.Leer()) {
        if (neu.Grund != EEXIST) {
            melden(fehler, grund);
            return false;
        }
        const Dateikennung da = KennungVon(ziel);
        melden(fehler, DSFormat("während des Speicherns wurde unter dem Namen eine andere Datei abgelegt (Besitzer: "
                                "@); sie wurde weder gelesen noch verändert",
                                da.Da ? Benutzername(da.Besitzer) : DS("unbekannt")));
        if (nk) nk->NurUnterAnderemNamen = true;
        return false;
    }
    if (nk) nk->Datei = KennungLesen(neu.fd);
    return OrdnerAufDisk(Ordner(ziel), fehler);
}

// Writes the file ziel (no link): into a new file where there is none, by
// exchange where the writer owns it (or is root), into the file itself
// otherwise; only where the file under the name is the one erwartet names
// (any where it names none).
bool schreiben(const std::string& ziel, std::string_view inhalt, std::string* fehler, Nebenkopie* nk,
               const Dateikennung& erwartet, int versuch) {
    Offen o;
    const int offen = ZielÖffnen(ziel, o, fehler);
    if (offen == ENOENT) return NeuSchreiben(ziel, inhalt, fehler, nk);
    if (offen != 0) return false;
    if (!DieselbeDatei(erwartet, o.kennung)) return AndereDatei(o.kennung, fehler, nk);
    // The rename would replace a file that the writer may not write, since
    // the folder's permission alone lets it; root may write any file some
    // mode bit lets be written.
    if (!o.schreibbar || (o.st.st_mode & 0222) == 0) {
        melden(fehler, DS("die Datei ist schreibgeschützt"));
        return false;
    }
    // What a write that was cut off left: the old content goes back first.
    // A copy that could not be applied and stays would undo this save later.
    std::string hinweis, belassen;
    const auto rück =
        KopieZurückholen(ziel, nk ? nk->Grenze : Standardgrenze, fehler, &hinweis, &belassen, false, o.fd);
    if (nk) nk->Hinweis = hinweis;
    if (rück == Rückholung::Besetzt || rück == Rückholung::Unmöglich) return false;
    if (rück == Rückholung::Erledigt) ::fstat(o.fd, &o.st);
    const AlteDatei alt{o.st, o.kennung.Liste};
    ResteNeben(ziel, Restealter);
    // What a save that begins again must find under the name.
    const Dateikennung weiter = erwartet.Da ? erwartet : o.kennung;
    // Another user's file: only root may give a new file its owner.
    if (::geteuid() != 0 && o.st.st_uid != ::geteuid())
        return ImDateiSchreiben(ziel, o, inhalt, alt, belassen, fehler, nk, weiter, versuch);
    return Umbenennen(ziel, o, inhalt, alt, belassen, fehler, nk, weiter, versuch);
}

} // namespace

bool SicherSchreiben(const std::string& pfad, std::string_view inhalt, std::string* fehler, Nebenkopie* kopie) {
    return schreiben(LinkZiel(pfad), inhalt, fehler, kopie, kopie ? kopie->Datei : Dateikennung{});
}

} // namespace Dateien
