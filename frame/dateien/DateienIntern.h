// What the parts of Dateien share among themselves: the plain reads and
// writes of an open file, the locks on it and who holds them
// (Sperrinhaber.cpp), and the copy of a file's old content that a write
// into the file itself leaves beside it (Dateikopie.cpp).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>

#include "frame/dateien/Dateien.h"

namespace Dateien::Intern {

void melden(std::string* fehler, const std::string& text);
// What kind of file a mode names, as a message says it ("ein Ordner").
std::string Art(mode_t modus);
// The login name of a user, else the number.
std::string Benutzername(uid_t wer);
// A program that holds an flock lock on a file, as the system lists it.
struct Sperrinhaber {
    long Prozess = 0;      // 0: not to be seen from here
    bool Bekannt = false;  // its user and name could be read
    // The process that took the lock has ended: the lock lives on in a
    // descriptor that another process inherited, which no save of this
    // program does (it takes its locks itself and holds them while it lives).
    bool Beendet = false;
    uid_t Benutzer = 0;
    std::string Programm;
};
// The programs that hold an flock lock on the file of that status (waiters
// not counted).
std::vector<Sperrinhaber> SperrinhaberLesen(const struct stat& st);
// Whether one of the holders of a lock may write the file datei (status
// st), or cannot be seen; also when there are none. A holder whose process
// has ended is no writer's save.
bool HalterDürfenSchreiben(const std::vector<Sperrinhaber>& inhaber, const std::string& datei,
                           const struct stat& st);
// Waits for the flock lock art on the open file fd as long as a program of
// a user who may write the file datei (status st; fd may be that file or
// its copy) holds one in the way, at most about Schreibwartezeit; false
// when it is still held then, and fehler says who holds it. A lock that
// only programs of users who may not write datei hold stands in nobody's
// way: true at once, without the lock (what a lock keeps apart is then
// kept apart by other means: the file's attribute and its copy's lock). A
// file system without such locks counts as locked.
bool Sperren(int fd, int art, const std::string& datei, const struct stat& st, std::string* fehler);
inline constexpr std::chrono::milliseconds Schreibwartezeit(10000);
// The holders as a message names them: "«prog» von user, Prozess N; ..."
// ("" where none can be seen).
std::string InhaberText(const std::vector<Sperrinhaber>& inhaber);
// The whole content of an open file, from its start.
bool AllesLesen(int fd, std::string& inhalt, int& grund);
// The bytes into the open file from its start, cut after them, flushed.
bool AllesSchreiben(int fd, std::string_view inhalt, int& grund);
// A regular file opened without waiting; -1 and the reason otherwise.
int RegulärÖffnen(const std::string& pfad, int flags, std::string* fehler);
// The same file as the open one, opened anew with flags (a description of
// its own, with locks of its own): -1 where this user may not, or it
// cannot be had.
int Wiederöffnen(int fd, int flags);
// "\"PATH\" ist ... und keine gewöhnliche Datei." for a mode that is none.
std::string ArtText(const std::string& pfad, mode_t modus);
// Whether two statuses (or a file's and a status) are of the one file
// (device and inode).
bool Gleich(const struct stat& a, const struct stat& b);
bool Gleich(const Dateikennung& a, const struct stat& b);
// Whether the name is the open file's.
bool UnterDemNamen(const std::string& pfad, int fd);
// The file an open descriptor is (Da false where it cannot be looked at),
// and the file under a name, never through a link.
Dateikennung KennungLesen(int fd, const struct stat* gesehen = nullptr);
Dateikennung KennungVon(const std::string& pfad);
// Whether da is the file erwartet names: any file where erwartet is none;
// the very file (device and inode); unless erwartet.Genau, also a file that
// a save by one of its writers put in its place (same device, owner, group,
// mode and list).
bool DieselbeDatei(const Dateikennung& erwartet, const Dateikennung& da);
// Why a read or save refused the file da that lies under the name instead
// of the one it knew, with whose it is.
std::string AndereDateiText(const Dateikennung& da);
// A new file that this program has made and holds (an flock on it) while
// it is open, so that no one takes it for a leftover of a write that was
// killed. Closed (and the lock given up) when the object goes. Grund: why
// it could not be made (errno; -1 where it could not get its rights).
struct Temporärdatei {
    std::string pfad;
    int fd = -1;
    int Grund = 0;
    Temporärdatei() = default;
    Temporärdatei(const Temporärdatei&) = delete;
    Temporärdatei& operator=(const Temporärdatei&) = delete;
    Temporärdatei(Temporärdatei&& t) noexcept;
    ~Temporärdatei();
    bool Leer() const { return fd < 0; }
    // The descriptor, now the caller's to hold and close.
    int Abgeben();
};
// A new file named from muster (a path ending in "XXXXXX", for six letters
// or digits) with the bytes, flushed to disk and held. Before the bytes go
// in, vorbereiten(fd) gives it its rights (0 when done, an errno value to
// fail with, or -1 when the file cannot get them; no file is left then).
// Where the file system allows it, the file is made without a name in the
// folder and named only once its rights and content are final, so that no
// one can open it before; elsewhere it is made under its name for this user
// alone (0600), and vorbereiten must give it its access-control list, or
// take away the one it inherited from the folder's default, before it
// widens any permission bit (see RechteSetzen).
// anlegen: the mode the file is made with (the umask and the folder's
// default list hold it back, as for any new file); 0666 for a brand-new file
// of its own, which vorbereiten then leaves as the system made it.
// endname: the file's name once it is final, where it is to have no other
// (it is put there only where nothing lies there: Grund EEXIST otherwise).
// ordner: an open folder that muster (and then pfad) is relative to.
Temporärdatei NeueDatei(const std::string& muster, std::string_view inhalt, const std::function<int(int fd)>& vorbereiten,
                        mode_t anlegen = 0600, const std::string& endname = "", int ordner = AT_FDCWD);
// What a replaced file hands on to the file that replaces it.
struct AlteDatei {
    struct stat status {};
    std::string zugriffsliste;
};
// Gives a new file the permission bits rechte; with alt, first that file's
// group (and owner, for root) where the system allows it, then its
// access-control list, then its bits. With gleich, -1 when the file has not
// got all of them.
int RechteGeben(int fd, int rechte, const AlteDatei* alt, bool gleich);
// The rights of the copy of a file's old content: read and write for
// exactly the users who may write the file, nothing for anyone else.
int KopieRechte(int fd, const AlteDatei& alt);
// NeueDatei, with the reason in fehler (nothing where the file could not
// get its rights).
Temporärdatei temporärSchreiben(const std::string& muster, std::string_view inhalt,
                                const std::function<int(int fd)>& vorbereiten, std::string* fehler,
                                mode_t anlegen = 0600, const std::string& endname = "", int ordner = AT_FDCWD);
// Gives a file that this program has just made, and that is still this
// user's alone, its final rights in the one order that opens it to no one
// whom they do not name, not even for a moment: the access-control list
// liste first, which sets the permission bits with it (or, for "", the
// list it inherited from its folder's default goes), and the bits modus
// only after that (with a list, only bits the list does not set: a
// set-id or sticky bit; a list's bits stay). A file that inherits a
// default list holds its entries back only by the mode it was made with:
// bits widened first would let them in. 0, or the reason the list could
// not be given or taken (the bits are then left as they were made).
int RechteSetzen(int fd, const std::string& liste, mode_t modus);
// For the tests of new files: called after each step that gives a new file
// its rights or content, and once it has its name.
void Rechteschritt();
// The extended attribute that holds a file's access-control list (the
// entries beyond owner, group and others).
inline constexpr const char* Zugriffsliste = "system.posix_acl_access";
// The access-control list as the system stores it; "" for none.
std::optional<std::string> ZugriffslisteLesen(const char* pfad);
// The same of an open file.
std::optional<std::string> ZugriffslisteLesen(int fd);
// One entry of an access-control list as the system stores it, and its
// kinds.
struct Eintrag {
    std::uint16_t Art, Rechte;
    std::uint32_t Id;
};
enum : std::uint16_t { Besitzer_ = 1, Benutzer_ = 2, Gruppe_ = 4, Gruppen_ = 8, Maske_ = 16, Andere_ = 32 };
// The entries of such a list (after its version).
std::vector<Eintrag> Einträge(const std::string& liste);
// True when this user may not write the file (see Schreibgeschützt).
bool OhneSchreibrecht(const char* pfad, const struct stat& st);
// Whether the user wer may write a file of that status and access-control
// list: its owner or root always; else the list's entry for wer, or the
// entries of wer's groups, or the bits for others, as the system decides.
bool DarfSchreiben(uid_t wer, const struct stat& st, const std::string& liste);
std::string Ordner(const std::string& ziel);
// The rights on a file of this user's, or of macher's (a copy of a file's
// content, a lock file) for exactly the users who may write a file (its
// status and access-control list): recht (4 read, 6 read and write) for its owner and
// for the group, users and groups of its list and others where it lets
// them write it, nothing for anyone else. Modus: the permission bits (the
// group's only where the new file has that file's group, gleicheGruppe);
// Liste: the access-control list that names the others, "" where none is
// needed.
struct Schreiberrechte {
    mode_t Modus;
    std::string Liste;
};
Schreiberrechte RechteDerSchreiber(const struct stat& datei, const std::string& liste, std::uint16_t recht,
                                   bool gleicheGruppe, uid_t macher = static_cast<uid_t>(-1));
// A checksum of bytes that stays the same from one build to the next
// (64-bit FNV-1a).
std::uint64_t Prüfwert(std::string_view bytes);
// The SHA-256 hash of the parts one after the other, in 64 hexadecimal
// digits.
std::string Hashwert(std::initializer_list<std::string_view> teile);

// The copy of the old content of a file that is being written into: a
// header line that ties it to the file (its device and inode, the lengths
// of the old content and of the new one, and the hash of each), then the
// old content, then the new one.
std::string Kopietext(const struct stat& datei, std::string_view alt, std::string_view neu);
// The extended attribute of a file being written into that names its copy
// and the hashes of the old and the new content ("NAME HASH HASH"): only a
// user who may write the file can set it, so it ties the copy to a write
// by such a user, and it tells a file that is whole (either content) from
// the remains of a cut-off write even when the copy is gone.
inline constexpr const char* Kopieattribut = "user.zirvo.journal";
// Sets it on the open file for the copy (its path) of that text, flushed
// (art: 0, or XATTR_CREATE where no other may be there): 0, ENOTSUP where
// the file system keeps no user attributes, or the reason (EEXIST: there
// is one).
int KopieattributSetzen(int fd, const std::string& kopie, std::string_view text, int art = 0);
// Removes it, flushed (nothing where there is none).
void KopieattributEntfernen(int fd);
// False where the open file's file system keeps no user attributes.
bool NutzerattributeMöglich(int fd);
// The attribute's value as it is now: "" for none, "?" and the reason
// where it cannot be read.
std::string AttributWert(int fd);

enum class Rückholung {
    Keine,    // nothing put back (no copy, another file, a write done)
    Erledigt, // the old content is back in the file, the copy gone or empty
    Besetzt,  // another program writes the file just now (fehler says so)
    Unmöglich // a copy of a cut-off write that cannot be applied (fehler says why)
};
// Puts back the old content of a cut-off write into the file ziel (no link)
// when the file's attribute names a copy beside it with the hashes of its
// old and new content, and the file is the cut-off write of the one over
// the other; hinweis says so. A file whose attribute names no such copy is
// whole when it holds either content (the attribute then goes); else
// hinweis says that it may be the remains of a cut-off write, and the
// attribute stays (its value in belassen, so that a reader can tell a write
// that begins after this look). Files under a copy's name that the
// attribute does not name are named in hinweis, or removed where they are
// leftovers whose writers are gone. grenze: the largest file of its kind.
// vorDemÜberschreiben: the file is about to be written over whole by a
// writer that never reads it, so that whether it may be such remains is
// of no concern and not said.
// dateiFd: the file, as the caller opened it under the name (every look at
// the file and the write back go to it, never to what the name holds
// later).
Rückholung KopieZurückholen(const std::string& ziel, std::size_t grenze, std::string* fehler, std::string* hinweis,
                            std::string* belassen, bool vorDemÜberschreiben, int dateiFd);

// A folder of the program's own beside a file, for the moments in which a
// save exchanges what lies under a name: made for this run alone under a
// name of Werkstattmuster's, held (an flock) while it lives, and entered by
// no one but the users who may write the file (so that they can clear what a
// killed save left in it). Whoever may write the shared folder can exchange
// any two names there at any moment, but nothing inside this one: what the
// program finds here after an exchange is what came out of it, and what it
// removes here is only that. The folder goes with the object, where it is
// empty.
class Werkstatt {
public:
    // neben: the file whose name is exchanged; schreiber and liste: the
    // status and access-control list whose writers may enter.
    Werkstatt(const std::string& neben, const struct stat& schreiber, const std::string& liste);
    ~Werkstatt();
    Werkstatt(const Werkstatt&) = delete;
    Werkstatt& operator=(const Werkstatt&) = delete;
    bool Da() const { return fd_ >= 0; }
    int Grund() const { return grund_; }
    // The pattern of a new file in it, relative to the open folder Fd()
    // (for NeueDatei), and, once it is made, the new file (its name there
    // and descriptor).
    std::string Muster() const { return ".nXXXXXX"; }
    int Fd() const { return fd_; }
    void Angelegt(const std::string& neu, int fd);
    // Exchanges the new file with whatever lies under ziel: 0, or why not
    // (EINVAL or ENOSYS where the file system knows no such exchange,
    // ENOENT where nothing lies under ziel). What came out lies here in
    // its place: Heraus is its status.
    int Tauschen(const std::string& ziel);
    const struct stat& Heraus() const { return heraus_; }
    Dateikennung HerausKennung() const;
    // Removes what came out (the file that was to go).
    void Wegwerfen();
    // Puts what came out back under ziel where the new file still lies
    // there, until the new file is back here, and removes that. A link or
    // FIFO that someone exchanged in goes; someone's file that cannot go
    // back under the name is put beside it under a name of its own
    // (".NAME.~zirvo-getauscht-" and six letters or digits), which nothing
    // takes for a leftover. True when nothing of another's came here.
    bool Zurücktauschen(const std::string& ziel);
    // The new file under ziel where nothing lies there (Hinlegen), or in
    // place of what lies there (Ersetzen, for a file system that exchanges
    // no names): 0, or why not.
    int Hinlegen(const std::string& ziel);
    int Ersetzen(const std::string& ziel);

private:
    bool Eigen(const struct stat& st) const;
    // Where in ziel's folder the new file lies now ("" for nowhere).
    std::string NeuerOrt(const std::string& ziel) const;
    std::string pfad_, name_; // the folder's name; the new file's name in it
    int fd_ = -1, grund_ = 0;
    struct stat heraus_ {};
    struct stat eigen_ {};          // the folder
    std::pair<dev_t, ino_t> neu_{}; // the new file
    bool leer_ = true;                // nothing (left) in it
};
// The folder's name beside a file ziel (no link): "." +
// Kurzname(its name) + Tempendung + "d" and six letters or digits, made of
// "XXXXXX"; and whether name (a bare file name) is such a folder's.
std::string Werkstattmuster(const std::string& ziel);
bool IstWerkstatt(std::string_view name, std::string_view dateiname);
// "." + Kurzname(the file's name) + endung beside the file ziel (no link).
std::string Versteckt(const std::string& ziel, const std::string& endung);
// Kopien and SchreibresteEntfernen of a file ziel that is no link.
std::vector<std::string> KopienNeben(const std::string& ziel);
int ResteNeben(const std::string& ziel, std::chrono::seconds mindestalter);

// Whether this user may remove the file (a regular file, st its status)
// from its folder ordner: write access there, and in a sticky folder the
// file's or folder's ownership (or root).
bool Entfernbar(const std::string& ordner, const struct stat& st);

} // namespace Dateien::Intern
