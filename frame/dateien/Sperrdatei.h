// The advisory lock (flock) on a lock file beside a file that several
// copies of the program share: shared for a read, exclusive for a
// read-modify-write, held while the object lives.
//
// Only a user who may write the guarded file makes a lock that the others
// must wait for, and only such users can take it: the program makes a lock
// file under a name of its own, holding "$", gives it its rights (it can be
// opened by exactly the users who may write the guarded file, by the bits
// of its group and others and by name in its access-control list, and
// written by its maker alone) and only then puts it under the lock name,
// never over anything there. It never changes the rights or the content of
// a file that it did not just make.
//
// What may lie under the lock name:
// - a lock file fit for the guarded file (its owner may write it, its
//   rights are those the program gives): it is locked and waited for, and
//   whoever holds it is named; before the file is there it is its maker's
//   alone, and one that no program holds is what a first save that did not
//   come to its end left: replaced where the folder allows it;
// - a file whose owner may not write the guarded file (before that is
//   there: another user's that is not as the program makes it): it is no
//   lock of a save, whatever it holds and whoever holds it; it is never
//   opened, and is replaced by a lock file of this user's where the folder
//   lets him, with a word where it held more than a lock file (else the
//   caller is told whose it is and who may remove it);
// - a lock file of a user who may write the guarded file, but with other
//   rights (one of an earlier version, which everyone could open; one made
//   before this user could write the file): used where this user can lock
//   it, and then replaced where the folder allows it; where a lock on it
//   is held only by users who may not write the file, or this user cannot
//   open it, replaced where the folder lets this user and no program of a
//   user who may write the file holds it (where it does not, such a lock is
//   waited for, as it may be a reader's for a moment), else the save is
//   refused with a message that says so; an empty file of a writer's is
//   used as it is where this user can lock it, and is else no lock of a
//   save either, replaced as such a lock file is, with a word;
// - anything else (a link, FIFO, device, socket or folder; a second name of
//   another file, the guarded file among them; a file of a writer's that
//   holds more than a lock file): it stands in the way, is named
//   (Hindernis) with its owner, and is never opened, changed or removed.
// What an exchange or a new lock file cut off leaves beside it goes at the
// next exclusive lock, once no one holds it.
// A file that is replaced goes only when it is still the very file that
// was looked at: the new lock file is made in a folder of the program's own
// (Werkstatt) and exchanged with what lies under the lock name, and what
// comes out is looked at there, where no one else can exchange it again;
// what a colleague renamed under the name in the meantime is put back, and
// what he put under it after the exchange stays there (a link or FIFO that
// cannot go back goes); either way the name is looked at again, as where
// the file has gone before the exchange. A new lock file takes the free
// name only where nothing lies there. A lock taken on a file that has meanwhile lost the
// name is given up and taken again on the file that has it.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

class Sperrdatei {
public:
    // pfad: the lock file; datei: the file it guards, or, where the name
    // ends in "/", the folder (a program folder that its installers lock:
    // its writers are those who may write the folder, and messages speak of
    // an installation). warten: how long to
    // try again while a program of a user who may write the file holds the
    // lock, or while something stands in the way of the lock file (0: one
    // attempt).
    Sperrdatei(const std::string& pfad, bool exklusiv, const std::string& datei,
               std::chrono::milliseconds warten = std::chrono::milliseconds(0));
    ~Sperrdatei();
    Sperrdatei(const Sperrdatei&) = delete;
    Sperrdatei& operator=(const Sperrdatei&) = delete;

    bool Gehalten() const { return fd_ >= 0; }
    // Held by a program that may be saving the file (rather than not to be
    // had at all).
    bool Besetzt() const { return stand_ == Stand::Besetzt; }
    // There is no lock file, and the folder takes none (for this user).
    bool NichtAnlegbar() const { return stand_ == Stand::Unanlegbar; }
    // The lock file is there, but its file system takes no such locks (no
    // one can hold one there).
    bool OhneSperren() const { return stand_ == Stand::OhneSperren; }
    // Under the lock name lies a file of a user who may not write the
    // guarded file (no writer's lock), which this user cannot replace.
    bool Fremd() const { return stand_ == Stand::Fremd; }
    const std::string& Pfad() const { return pfad_; }
    // Why the lock could not be made, opened or locked (errno; 0 for
    // something of its name that is no lock file).
    int Grund() const { return grund_; }
    // Why the lock is not held, as a message says it: what lies under the
    // lock name, whose it is, and what is wrong with it (for a lock held by
    // another program: that, with its holders where they can be seen).
    std::string Hindernis() const;
    // The holders of the lock, where it is Besetzt and they can be seen:
    // "«prog» von user, Prozess N"; else "".
    const std::string& Halter() const { return halter_; }
    // What was removed to have the lock and was no lock file of one byte
    // (its size, owner and why it was no lock of a save), to be told once
    // ("" for nothing of the kind).
    const std::string& Ersetzt() const { return ersetzt_; }

    // To be called once the guarded file has been made under this lock:
    // the lock file made before it (for this user alone) is replaced by one
    // with the rights that the file gives.
    void RechteAngleichen(const std::string& datei);

    // The lock file beside a file (beside the file a link points to, so
    // that every copy locks the one file it writes): its name + "$", the
    // name shortened by a character where that would exceed the 255 bytes
    // a name may have.
    static std::string Daneben(const std::string& datei);

    // For the tests of an exchange: when set, called with 0 just before a
    // file under the lock name is exchanged for a new one, and with 1 just
    // after.
    static inline void (*ImTausch)(int schritt) = nullptr;

private:
    enum class Stand { Gehalten, Besetzt, Unbenutzbar, Unanlegbar, OhneSperren, Fremd, Offen, Verschlossen };
    struct Lage;
    Lage Ansehen(const std::string& datei) const;
    // What one attempt came to: decided (held, or not to be had); to be
    // tried again after a moment (held by a writer, something in the way
    // that may go); or at once (the name changed while it was looked at).
    enum class Ausgang { Fertig, Warten, Nochmal };
    Ausgang Versuch(int art, const std::string& datei);
    // The held lock file replaced by one of this user's with the rights
    // that datei gives, where it has others and the folder allows it
    // (holding it, this program knows that no save uses it).
    void Erneuern(const std::string& datei);
    // The lock file looked at as l replaced by a new one of this user's,
    // held with art: its descriptor, or -1 (stand_ Besetzt where a writer's
    // program holds the old one; anders where the name is to be looked at
    // again: the file had gone, or another had come under the name, which
    // stays there). gehalten: l is the one this object holds (no one else
    // can hold it for a save; replaced only by a fitter one). warum: why a
    // writer's file was no lock of a save, for the word that it was
    // removed (Ersetzt) where it was no lock file of this program's.
    int Austauschen(const Lage& l, int art, const std::string& datei, bool gehalten, bool& anders,
                    const std::string& warum = "");
    // A new lock file under the free name, held with art; -1 (EEXIST: one
    // came in the meantime).
    int Anlegen(int art, const Lage& l);

    // How a message names the guarded file or folder, without and with its
    // name ("die Datei", "den Ordner \"…\""), what its lock keeps apart
    // ("eines Speicherns", "einer Installation"), that none is at work
    // ("niemand speichert gerade.") and when its maker replaces a lock file.
    struct Wortlaut {
        std::string Art, Geschütztes, Vorgang, Niemand, BeimNächsten;
    };
    Wortlaut Worte() const;

    std::string pfad_, datei_;
    bool exklusiv_ = false;
    int fd_ = -1;
    int grund_ = 0;
    Stand stand_ = Stand::Unbenutzbar;
    // What lies under the name and is wrong with it ("ist ein Ordner und
    // keine gewöhnliche Datei."); "" when the system refused it (grund_).
    std::string satz_;
    // Whose the file under the name is (where there is one).
    bool mitBesitzer_ = false;
    bool ohneDatei_ = false; // the guarded file is not there yet
    bool leer_ = false;      // what lies under the name is empty
    std::chrono::milliseconds warten_;
    uid_t besitzer_ = 0;
    std::string halter_, ersetzt_;
};
