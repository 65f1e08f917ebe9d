// The shared-file layer: every file the program reads or writes (project,
// material database, settings, PDF, help) goes through this folder. Its
// files keep these promises to the users of a shared folder, each of whom
// may crash, be killed, fill the disk, or be careless or hostile:
//
// 1. A file changes only through a save by someone who may write it, and
//    nothing another user put beside it is written into it, read in its
//    place or removed without a word: only regular files are read or
//    written (Dateien.cpp, RegulärÖffnen, Artfehler); a save opens the file
//    under the name once, checks on that descriptor that it is the file the
//    caller read or last wrote (Nebenkopie::Datei; Dateirechte.cpp,
//    DieselbeDatei) and locks, reads, writes in place and takes the rights
//    of a copy through it alone (Speicherwege.cpp, schreiben); what an
//    exchange takes from under the name is looked at in a folder of the
//    program's own, where no one else can exchange it again, and goes only
//    where it is the file checked, else back (Speicherwege.cpp, Werkstatt);
//    a brand-new file takes the name only where nothing lies there; a copy
//    beside a file is applied only when the file's attribute names it
//    (Dateikopie.cpp, KopieZurückholen), anything else of a copy's name is
//    named (ÜbrigeKopie); what lies under a lock name is used only as a
//    writer's lock (Sperrdatei.cpp).
// 2. A save leaves the file whole, the old content or the new, never "OK"
//    on a failure: a flushed new file exchanged with the old one, or a
//    write into the file after a flushed copy of the old content
//    (Speicherwege.cpp, Umbenennen and ImDateiSchreiben).
// 3. A save keeps the file its owner's, with its group, mode and
//    access-control list (Dateirechte.cpp, RechteGeben; where a new file
//    could not keep them, Speicherwege.cpp, ImDateiSchreiben).
// 4. No save silently overwrites a colleague's: the lock file that every
//    user who may write the file can lock and no one else can
//    (Sperrdatei.cpp), the lock on the file itself (Sperrinhaber.cpp,
//    Sperren), and the caller's look at the content it read
//    (Inhaltsstand), of the very file the save then writes.
// 5. Nothing a cut-off save leaves undoes a later one: a copy is tied to
//    the file's device, inode and the hashes of both contents, and goes or
//    is emptied once applied (Dateikopie.cpp); what a killed save left
//    beside the file, also where only its maker can open it, goes at the
//    next save of anyone who may write it once no one holds it (Dateien.cpp,
//    SchreibresteEntfernen).
// 6. A message says only what no other user could have made up: no writer
//    or time for a restored copy (Dateikopie.cpp); the owner of what lies
//    under a lock name and who may remove it (Sperrdatei.cpp, Hindernis);
//    whose file lies under a name in place of the one known
//    (AndereDateiText).
// 7. A user who may only read a file holds up no save of it: a lock is
//    waited for only where a user who may write the file may hold it
//    (Sperrinhaber.cpp, HalterDürfenSchreiben), and only such users can
//    open a lock file the program makes (Sperrdatei.cpp).
// 8. No one gets access to a file that he did not have, not even for a
//    moment: rights are set only on a file just made, before anyone else
//    can open it (a temporary file, a copy or a lock file made without a
//    name and named once its rights are final, or, where the file system
//    cannot, made under a name of its own for this user alone and given
//    its access-control list before any permission bit is widened:
//    Dateirechte.cpp, NeueDatei and RechteSetzen), and never on a file the
//    program did not make (Speicherwege.cpp, Dateikopie.cpp,
//    Sperrdatei.cpp). A brand-new file gets what the system gives any
//    program's new file (0666 less the umask, or the folder's default
//    list as far as 0666 lets it); the program widens nothing
//    (Speicherwege.cpp, NeuSchreiben).
//
// Reading and writing whole files. A write never truncates the old file
// first: it goes to a new file beside the target, is flushed to disk and
// then takes the old one's place, so a failure leaves the old file as it
// was. Where the new file could not keep the old one's owner, the old
// content is first copied beside it and the new content written into the
// file itself; such a copy is applied only when the file itself names it
// (an attribute that only a user who may write the file can set) and holds
// exactly what it names.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Dateien {

// The largest file of a kind whose reader gives none.
inline constexpr std::size_t Standardgrenze = std::size_t(256) << 20;

// Which file a reader read or a writer wrote under a name: its device and
// inode, and what a save by one of its writers hands on to the file it puts
// in its place (owner, group, mode and access-control list as the system
// stores it).
struct Dateikennung {
    bool Da = false;    // a file was read or written (else: none is known)
    bool Genau = false; // only this very file will do: its content was just read
    dev_t Gerät = 0;
    ino_t Knoten = 0;
    uid_t Besitzer = 0;
    gid_t Gruppe = 0;
    mode_t Modus = 0;
    std::string Liste;
};

// What a reader or writer of a kind of file has the open or save look for
// beside it: Grenze, the largest file of its kind (a copy of more is none of
// its); filled in, Hinweis, the message about a file under the copy's name
// that was left alone, a copy that was put back or could not be, or a file
// that may be the remains of a cut-off write ("" for none); and, after a
// save, NurUnterAnderemNamen when the file could not be saved keeping its
// owner (a file system without user attributes), so that the caller can
// offer another name; and the file itself, Datei: going in, the file the
// caller read or last wrote under this name (where it knows one), so that a
// read or save refuses any other file that lies there now (a file that a
// save by one of the file's writers put there meanwhile, with the same
// owner, group, mode and list, counts as that file, unless Genau); coming
// out, the file read or written. Where another file lies under the name, a
// save writes nothing and sets NurUnterAnderemNamen as well.
struct Nebenkopie {
    std::size_t Grenze = Standardgrenze;
    std::string Hinweis;
    bool NurUnterAnderemNamen = false;
    Dateikennung Datei{};
};

// The whole file as bytes, or nothing when it cannot be read. Only a
// regular file is read (a FIFO or device is refused at once, it never
// waits, nor for a lock that only users who may not write the file hold).
// The old content that an interrupted write into the file left in its copy
// is put back first, where the file's attribute names that copy and the
// hashes of the old and the new content (set by someone who may write the
// file, before the write began), the copy names the file's device and inode
// and holds those contents, the file holds a mix of the two and the copy is
// no larger than kopie->Grenze allows; kopie->Hinweis then says so, once,
// without a name or a time that no one can prove. The attribute goes with
// it, and the copy is removed or emptied. A file whose attribute names no
// such copy and that holds neither content whole may be the remains of a
// cut-off write: kopie->Hinweis says so at every read until it is saved.
// Any other file under a copy's name is neither read nor changed, and named
// in kopie->Hinweis (leftovers whose writers are gone go). A write into the
// file that begins while it is read makes it read again. Where kopie->Datei
// names a file, only that one is read (see Nebenkopie): another under the
// name is refused and named with its owner; kopie->Datei is then the file
// read.
std::optional<std::string> Lesen(const std::string& pfad, std::string* fehler = nullptr,
                                 Nebenkopie* kopie = nullptr);

// Writes the bytes to pfad atomically. The file under the name is opened
// once, and everything the save does goes to that file: where kopie->Datei
// names one (see Nebenkopie) and another lies there, nothing is written, the
// reason names its owner, and kopie->NurUnterAnderemNamen is set; the file
// replaced is only ever the one opened (what an exchange takes from under
// the name goes back where it is another), and a brand-new file takes the
// name only where nothing lies there. A brand-new file gets what the system
// gives any program's new file (0666 less the umask, or the folder's default
// access-control list as far as 0666 lets it). A path that is a symbolic
// link writes the file the link points to (the link stays a link); the old
// file's
// permission bits, access-control list and group are kept (its owner too
// where the writer is root; a group the writer may not give is left at the
// writer's own), so the other users of a shared folder keep their access;
// file and folder are flushed to disk before the write counts as done.
// Where a new file would not get the old one's owner, group or permission
// bits (another user's file that this user may write, a group this user is
// no member of), the new content goes into the file itself instead, after a
// complete copy of the old content beside it (a name of Kopiemuster's,
// which no one else can occupy) and the file's attribute that names it are
// on disk; both go once the new content is, and a write cut off in between
// leaves them for the next open or save to put back (as Lesen does; a copy
// of such a write that cannot be applied stops the save, kopie->Hinweis
// names other files of a copy's name). Where the file system keeps no user
// attributes, no such write is made: the save fails and says so, with
// kopie->NurUnterAnderemNamen set. No save waits for a lock that only
// users who may not write the file hold. Only a regular file is written
// over: a device, FIFO, socket or folder (also behind a link) is refused
// with its path and kind, and nothing changes. A write-protected file (see
// Schreibgeschützt) is not replaced. Leftovers of earlier writes of the
// file whose writers are gone are removed. Returns false and the reason on
// failure.
bool SicherSchreiben(const std::string& pfad, std::string_view inhalt, std::string* fehler = nullptr,
                     Nebenkopie* kopie = nullptr);

// Puts back what a cut-off write into the file (the one a link points to)
// left in its copy, as Lesen and SicherSchreiben do first, for a writer
// that never reads its file (a PDF target); kopie.Datei is then the file
// under the name (none where there is none), for the save that follows. False and the reason where
// another program writes the file just now or such a copy cannot be
// applied; kopie.Hinweis as Lesen fills it, but for the word that the file
// may be the remains of a cut-off write (it is about to be written over).
bool KopieNachsehen(const std::string& pfad, Nebenkopie& kopie, std::string* fehler = nullptr);

// For the tests of cut-off writes: when set, called in a write into the file
// itself once the copy of the old content is on disk and the first half of
// the new content is in the file.
extern void (*ImDateiUnterbrechung)();
// For the tests: when set, files are treated as on a file system that keeps
// no user attributes.
extern bool OhneNutzerattribute;
// For the tests of new files: when set, called after each step that gives
// a file the program makes (a temporary file, a copy, a lock file) its
// rights or content, and once it has its name; and, with
// OhneUnbenannteDateien, new files are made as on a file system that makes
// no file without a name.
extern void (*ImRechtegeben)();
extern bool OhneUnbenannteDateien;

// True when the file (the one a link points to) exists and this user may
// not write it: the system refuses the user write access (the permission
// bits of owner, group or others, whichever apply to the user, and the
// access-control list), or its mode gives nobody write access, which
// protects it from root as well, who may write anything else. A save
// would replace such a file through a folder the user may write into.
bool Schreibgeschützt(const std::string& pfad);

// What a file held when it was read or written, so that a later look can
// tell whether someone has changed its content since.
struct Inhaltsstand {
    std::size_t Länge = 0;
    std::size_t Prüfsumme = 0;
    bool operator==(const Inhaltsstand&) const = default;
};
Inhaltsstand Stand(std::string_view inhalt);

// Writes the bytes into a new file made from muster (a path ending in
// "XXXXXX", as mkstemp takes it; the file never follows a link of that
// name), with the permission bits rechte, flushed to disk and closed.
// Returns the file's path, or "" and the reason (no file is left then).
std::string TemporärSchreiben(const std::string& muster, std::string_view inhalt, int rechte,
                              std::string* fehler = nullptr);

// Whether a file can be made beside pfad (the file system and this user's
// rights let it): one is made there, where it can be without a name, and
// goes again. False and the reason otherwise.
bool DateiMöglich(const std::string& pfad, std::string* fehler = nullptr);

// Flushes a folder's names (the files renamed into it) to disk. False and
// the reason when the system refuses.
bool OrdnerAufDisk(const std::string& ordner, std::string* fehler = nullptr);

bool Vorhanden(const std::string& pfad);

// The temporary files that SicherSchreiben makes beside a target are named
// "." + Kurzname(the target's name) + Tempendung + six letters or digits,
// an ending no one gives a file by hand, and the folder of the program's
// own in which a save exchanges the file under its name alike, with "d"
// before the six; their writer holds an flock on them while it writes. A
// save that was killed midway leaves one behind: true when name (a bare
// file name) is such a leftover file of the file dateiname.
inline constexpr std::string_view Tempendung = ".~zirvo-tmp-";
bool IstSchreibrest(std::string_view name, std::string_view dateiname);
// The copies of the old content of a file that is written into are named
// alike, with Kopieendung; mit früheren also takes the one fixed name
// (without the six letters) that copies had in earlier versions.
inline constexpr std::string_view Kopieendung = ".~zirvo-journal-";
bool IstKopie(std::string_view name, std::string_view dateiname, bool mitFrüheren = false);
// The file name itself where a temporary name made of it fits the file
// system's 255 bytes; a longer one is cut (at a character's start) and ends
// in "~" and 16 hexadecimal digits of the whole name's hash, so that every
// file that can be opened can be saved under its name.
std::string Kurzname(std::string_view dateiname);
// The start of the UTF-8 character at stelle of text (stelle itself where
// a character starts there).
std::size_t Zeichenanfang(std::string_view text, std::size_t stelle);
// The mkstemp pattern of a temporary file beside the file (the one a link
// points to).
std::string Temporärmuster(const std::string& pfad);
// The mkstemp pattern of the copy of the old content of a file (the one a
// link points to) while its new content is written into it: "." +
// Kurzname(its name) + Kopieendung + "XXXXXX" beside it.
std::string Kopiemuster(const std::string& pfad);
// Whatever lies beside the file (the one a link points to) under a copy's
// name, of this version or an earlier one: their paths.
std::vector<std::string> Kopien(const std::string& pfad);
// How old a leftover must be before it may go where its file system takes
// no flock (where it does, the writer's lock tells whether it is gone).
inline constexpr std::chrono::seconds Restealter{60};
// The message for a path that names (behind its links) something that is
// no regular file: its path and kind; "" for a regular file or none.
std::string Artfehler(const std::string& pfad);
// What a file of that mode is when it is no regular file, as the messages
// say it after its name: "ist eine benannte Pipe (FIFO) und keine
// gewöhnliche Datei." (a link, for a name that is never followed: "ist ein
// Link ...").
std::string Artsatz(mode_t modus);
// True when s is six letters or digits, as mkstemp puts in for "XXXXXX".
bool IstZufallsendung(std::string_view s);
// Removes the leftovers of interrupted writes of pfad (beside the file a
// link points to, as the writes put them, and what a save's folder for its
// exchange holds, then the folder) and returns how many: those whose lock
// this program gets, or, where this user cannot open one (its maker's
// alone), on which the system lists no lock (their writer is gone). Where
// the file system takes no locks, only those untouched for mindestalter
// (all without one: then only call it while no other write of that file
// can be under way).
int SchreibresteEntfernen(const std::string& pfad, std::chrono::seconds mindestalter = std::chrono::seconds(0));
// The same for the plain files in ordner whose names istRest takes.
int ResteEntfernen(const std::string& ordner, const std::function<bool(std::string_view name)>& istRest,
                   std::chrono::seconds mindestalter);
// True when there is such a leftover (to be removed once the lock is had).
bool HatSchreibreste(const std::string& pfad);

// A write past the file-size limit (ulimit -f) makes the system end the
// program with SIGXFSZ before any error path runs. Called at the start of
// each program: the signal is ignored, so such a write fails with EFBIG
// and goes the way of a full disk.
void DateigrössenSignalAbschalten();

// The file a path names once its symbolic links are followed (also a link
// to a file not yet there); the path itself when it is no link.
std::string LinkZiel(const std::string& pfad);

// The owner of a file (not of a link's target) as messages name it: the
// user's name, else the number; "" when the file cannot be looked at.
std::string Besitzer(const std::string& pfad);

} // namespace Dateien
