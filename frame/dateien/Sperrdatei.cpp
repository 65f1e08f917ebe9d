#include "frame/dateien/Sperrdatei.h"

#include "frame/Systemfehler.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/dateien/Dateien.h"
#include "frame/dateien/DateienIntern.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace Dateien::Intern;

// Never through a link, and never waiting on a FIFO or device of that name.
constexpr int Öffnungsart = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// The guarded file as far as its writers go: its status and access-control
// list, or, where it is not there yet, those of its folder (whoever may
// write the folder may make the file).
struct Geschützt {
    bool Da = false;
    bool Gelesen = false; // the file or its folder could be looked at
    struct stat St {};
    std::string Liste;
};

// The text with its first letter upper-cased.
std::string Satzanfang(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// A name that ends in "/" names a folder that the lock guards.
bool Ordnerform(const std::string& datei) { return !datei.empty() && datei.back() == '/'; }

Geschützt GeschütztLesen(const std::string& datei) {
    Geschützt g;
    if (datei.empty()) return g;
    if (::stat(datei.c_str(), &g.St) == 0 &&
        (S_ISREG(g.St.st_mode) || (Ordnerform(datei) && S_ISDIR(g.St.st_mode)))) {
        g.Da = g.Gelesen = true;
        g.Liste = ZugriffslisteLesen(datei.c_str()).value_or("");
        return g;
    }
    const std::string ordner = Ordner(datei);
    g.Gelesen = ::stat(ordner.c_str(), &g.St) == 0;
    if (g.Gelesen) g.Liste = ZugriffslisteLesen(ordner.c_str()).value_or("");
    return g;
}

// Whether the user wer may write the guarded file (or, before it is there,
// its folder): for this user as the system decides it.
bool Schreiber(const Geschützt& g, const std::string& datei, uid_t wer) {
    if (!g.Gelesen) return true;
    if (wer == ::geteuid())
        return ::faccessat(AT_FDCWD, g.Da ? datei.c_str() : Ordner(datei).c_str(), W_OK, AT_EACCESS) == 0;
    return DarfSchreiben(wer, g.St, g.Liste);
}

// Whether a program of a user who may write the guarded file may hold the
// lock (one that cannot be seen counts; one whose process has ended does not).
bool SchreiberHalten(const std::vector<Sperrinhaber>& inhaber, const Geschützt& g, const std::string& datei) {
    for (const Sperrinhaber& i : inhaber)
        if (!i.Beendet && (!i.Bekannt || Schreiber(g, datei, i.Benutzer))) return true;
    return inhaber.empty();
}

// The permission bits that an access-control list sets: its owner's,
// mask's (or group's) and others' entries.
mode_t ModusDerListe(const std::string& liste) {
    std::uint16_t besitzer = 0, gruppe = 0, maske = 0xFFFF, andere = 0;
    for (const Eintrag& e : Einträge(liste)) {
        if (e.Art == Besitzer_) besitzer = e.Rechte;
        else if (e.Art == Gruppe_) gruppe = e.Rechte;
        else if (e.Art == Maske_) maske = e.Rechte;
        else if (e.Art == Andere_) andere = e.Rechte;
    }
    return static_cast<mode_t>((besitzer << 6) | ((maske != 0xFFFF ? maske : gruppe) << 3) | andere);
}

// The rights the program gives a lock file of macher's with the group
// gruppe: opened by exactly the users who may write the guarded file,
// written by its maker alone; before the guarded file is there, its
// maker's alone.
Schreiberrechte Sollrechte(const Geschützt& g, uid_t macher, gid_t gruppe) {
    if (!g.Da) return {0600, {}};
    Schreiberrechte r = RechteDerSchreiber(g.St, g.Liste, 4, gruppe == g.St.st_gid, macher);
    if (!r.Liste.empty()) r.Modus = ModusDerListe(r.Liste);
    return r;
}

bool Passend(const struct stat& st, const std::string& liste, const Geschützt& g) {
    const Schreiberrechte r = Sollrechte(g, st.st_uid, st.st_gid);
    return (st.st_mode & 07777) == r.Modus && liste == r.Liste;
}

// Gives a lock file that this program has just made (no one else can
// open it yet) its rights.
void RechteGeben(int fd, const Geschützt& g) {
    if (g.Da && ::fchown(fd, static_cast<uid_t>(-1), g.St.st_gid) != 0) {
        // Not a member of that group: the lock file keeps the maker's.
    }
    Rechteschritt();
    struct stat st {};
    if (::fstat(fd, &st) != 0) return;
    const Schreiberrechte r = Sollrechte(g, st.st_uid, st.st_gid);
    // A file system without lists: those it would name, the guarded file's
    // owner above all, must reach it through the bits.
    if (RechteSetzen(fd, r.Liste, r.Modus) != 0) RechteSetzen(fd, "", r.Modus | 0044);
}

} // namespace

struct Sperrdatei::Lage {
    Geschützt G; // the guarded file, as it was looked at
    enum Art { Fehlt, Hindernis, Fremd, Unpassend, Passend } Art = Fehlt;
    struct stat St {};
    int Grund = 0;
    std::string Satz;
};

Sperrdatei::Lage Sperrdatei::Ansehen(const std::string& datei) const {
    Lage l;
    l.G = GeschütztLesen(datei);
    const Geschützt& g = l.G;
    if (::lstat(pfad_.c_str(), &l.St) != 0) {
        l.Grund = errno;
        l.Art = l.Grund == ENOENT ? Lage::Fehlt : Lage::Hindernis;
        return l;
    }
    l.Art = Lage::Hindernis;
    if (!S_ISREG(l.St.st_mode)) l.Satz = Dateien::Artsatz(l.St.st_mode);
    // A second name of another file (a hard link a colleague made, even to
    // the guarded file itself) is no lock file: its lock would stop that
    // file's own writes.
    else if (g.Da && Gleich(g.St, l.St)) l.Satz = DS("ist die Datei selbst, die sie schützen soll.");
    else if (l.St.st_nlink > 1)
        l.Satz = DS("ist keine eigene Datei, sondern ein weiterer Name einer anderen Datei (ein harter Link).");
    else if (!Schreiber(g, datei, l.St.st_uid)) l.Art = Lage::Fremd;
    // Before the file is there, whoever may write the folder may make it:
    // a lock file of another user's is then one only where it is as the
    // program makes it (its maker's alone).
    else if (!g.Da && l.St.st_uid != ::geteuid() &&
             !Passend(l.St, ZugriffslisteLesen(pfad_.c_str()).value_or(""), g))
        l.Art = Lage::Fremd;
    else if (l.St.st_size > 1)
        l.Satz = DSFormat("ist keine Sperrdatei dieses Programms, sondern eine Datei mit @ Bytes; sie wurde weder "
                          "verwendet noch verändert.",
                          std::to_string(l.St.st_size));
    else
        l.Art = Passend(l.St, ZugriffslisteLesen(pfad_.c_str()).value_or(""), g) ? Lage::Passend : Lage::Unpassend;
    return l;
}

int Sperrdatei::Anlegen(int art, const Lage& l) {
    // Under the lock name only where nothing lies there.
    const Geschützt& g = l.G;
    Temporärdatei t = NeueDatei(
        Dateien::Temporärmuster(pfad_), "$",
        [&g](int fd) {
            RechteGeben(fd, g);
            return 0;
        },
        0600, pfad_);
    if (t.Leer()) {
        grund_ = t.Grund;
        return -1;
    }
    // Someone may have renamed another file over it in that moment.
    if (!UnterDemNamen(pfad_, t.fd)) {
        grund_ = EEXIST;
        return -1;
    }
    Dateien::OrdnerAufDisk(Ordner(pfad_));
    if (art == LOCK_SH) ::flock(t.fd, LOCK_SH);
    return t.Abgeben();
}

int Sperrdatei::Austauschen(const Lage& l, int art, const std::string& datei, bool gehalten, bool& anders,
                            const std::string& warum) {
    anders = false;
    // A file that holds more than a lock file is replaced only where its
    // owner may not write the file; an empty one of a writer's only where
    // this program cannot use it (it is no lock of a save then either).
    if (l.Art != Lage::Fremd && (l.St.st_size > 1 || (gehalten && l.St.st_size == 0))) return -1;
    const Geschützt& g = l.G;
    // The new lock file is made in a folder of this program's own, and what
    // the exchange takes from under the lock name is looked at there, where
    // no one else can exchange it again: only the file looked at goes.
    Werkstatt w(pfad_, g.St, g.Liste);
    if (!w.Da()) return -1;
    Temporärdatei t = NeueDatei(
        w.Muster(), "$",
        [&g](int fd) {
            RechteGeben(fd, g);
            return 0;
        },
        0600, "", w.Fd());
    if (t.Leer()) return -1;
    w.Angelegt(t.pfad, t.fd);
    // A lock file that is held here is replaced only by a fitter one: where
    // the file system cannot give a new one those rights either, the old
    // one stays.
    struct stat st {};
    if (gehalten && (::fstat(t.fd, &st) != 0 || !Passend(st, ZugriffslisteLesen(t.fd).value_or(""), g))) return -1;
    if (ImTausch) ImTausch(0);
    if (w.Tauschen(pfad_) != 0) {
        // The folder does not let this user (the sticky bit), or the file
        // system knows no such rename; or the file has gone meanwhile, or
        // another has its name: then it is looked at again.
        struct stat jetzt {};
        anders = ::lstat(pfad_.c_str(), &jetzt) != 0 || !Gleich(jetzt, l.St);
        return -1;
    }
    if (ImTausch) ImTausch(1);
    // The old one now lies in the program's folder. It goes only when it is
    // the very file looked at.
    const struct stat& alt = w.Heraus();
    const bool unserer = UnterDemNamen(pfad_, t.fd);
    const bool angesehen = Gleich(alt, l.St) && S_ISREG(alt.st_mode) && alt.st_nlink == 1 &&
                           (l.Art == Lage::Fremd || alt.st_size <= 1);
    // A writer's program may hold the one that is replaced (one of an
    // earlier version, which every copy used; one it has just made): it
    // stays then.
    bool bleibt = false;
    if (angesehen && l.Art != Lage::Fremd && !gehalten) {
        const auto inhaber = SperrinhaberLesen(alt);
        if (!inhaber.empty() && SchreiberHalten(inhaber, g, datei)) {
            bleibt = true;
            stand_ = Stand::Besetzt;
            halter_ = InhaberText(inhaber);
        }
    }
    if (!angesehen || bleibt) {
        // Something else came under the lock name in the moment before the
        // exchange, or the old one stays: back under the name. Where a
        // colleague has put something under the name after the exchange,
        // that stays there.
        w.Zurücktauschen(pfad_);
        anders = !angesehen || !unserer;
        return -1;
    }
    if (alt.st_size != 1)
        ersetzt_ = DS("Unter dem Namen der Sperrdatei") + " \"" + pfad_ + "\" " +
                   DSFormat("lag eine Datei mit @ Bytes von", std::to_string(alt.st_size)) + " " +
                   Benutzername(alt.st_uid) + ". " + DS("Sie war keine Sperre") + " " + Worte().Vorgang + " (" +
                   (l.Art != Lage::Fremd ? warum
                    : g.Da ? Benutzername(alt.st_uid) + " " + DS("darf") + " " + Worte().Geschütztes + " " +
                                 DS("nicht schreiben")
                           : DS("sie war nicht, wie dieses Programm eine Sperrdatei anlegt, bevor es") + " " +
                                 Worte().Geschütztes + " " + DS("gibt")) +
                   ") " + DS("und wurde entfernt; an ihrer Stelle liegt nun eine Sperrdatei.");
    w.Wegwerfen();
    Dateien::OrdnerAufDisk(Ordner(pfad_));
    // The lock name taken meanwhile by something else: looked at again.
    if (!unserer) {
        anders = true;
        return -1;
    }
    if (art == LOCK_SH) ::flock(t.fd, LOCK_SH);
    return t.Abgeben();
}

Sperrdatei::Ausgang Sperrdatei::Versuch(int art, const std::string& datei) {
    satz_.clear();
    halter_.clear();
    grund_ = 0;
    stand_ = Stand::Unbenutzbar;
    const Lage l = Ansehen(datei);
    ohneDatei_ = !l.G.Da;
    mitBesitzer_ = l.Art != Lage::Fehlt && l.Grund == 0;
    besitzer_ = l.St.st_uid;
    leer_ = l.St.st_size == 0;
    const std::string nichtSchreibend =
        DS("nur Benutzer, die") + " " + Worte().Geschütztes + " " + DS("nicht schreiben dürfen, hielten ihre Sperre");
    // Where an unfit one cannot be used, it is replaced where it may be;
    // where not, a lock held only by users who may not write the file is
    // waited for (it may be a reader's, for a moment), else it is given up
    // at once.
    auto ersetzen = [&](Stand sonst, const std::string& warum = "") {
        bool anders = false;
        if ((fd_ = Austauschen(l, art, datei, false, anders, warum)) >= 0) return Ausgang::Fertig;
        if (anders) return Ausgang::Nochmal;
        if (stand_ == Stand::Besetzt) return Ausgang::Warten;
        stand_ = sonst;
        return sonst == Stand::Offen ? Ausgang::Warten : Ausgang::Fertig;
    };
    switch (l.Art) {
    case Lage::Fehlt:
        if ((fd_ = Anlegen(art, l)) >= 0) return Ausgang::Fertig;
        if (grund_ == EEXIST) return Ausgang::Nochmal;
        stand_ = Stand::Unanlegbar;
        return Ausgang::Fertig;
    case Lage::Hindernis:
        // It may go (a lock file of an earlier version being made anew).
        satz_ = l.Satz;
        grund_ = l.Grund;
        return Ausgang::Warten;
    case Lage::Fremd: return ersetzen(Stand::Fremd);
    case Lage::Unpassend:
    case Lage::Passend: break;
    }
    // A lock file of a user who may write the file: its lock is waited for
    // where such a user's program may hold it.
    const auto besetzt = [&](const std::vector<Dateien::Intern::Sperrinhaber>& inhaber) {
        halter_ = InhaberText(inhaber);
        if (l.Art != Lage::Passend && !SchreiberHalten(inhaber, l.G, datei)) return false;
        stand_ = Stand::Besetzt;
        return true;
    };
    const int fd = ::open(pfad_.c_str(), Öffnungsart);
    if (fd < 0) {
        grund_ = errno;
        if (grund_ != EACCES && grund_ != EPERM) return Ausgang::Nochmal;
        const auto inhaber = SperrinhaberLesen(l.St);
        if (!inhaber.empty() && besetzt(inhaber)) return Ausgang::Warten;
        // One with the rights the program gives is a writer's lock file
        // that no program holds; before the file is there, one that a first
        // save left which did not come to its end: it goes where it may.
        if (l.Art == Lage::Passend && l.G.Da) {
            stand_ = Stand::Verschlossen;
            return Ausgang::Fertig;
        }
        return ersetzen(Stand::Verschlossen,
                        inhaber.empty() ? DS("niemand hielt ihre Sperre, und Sie konnten sie nicht öffnen")
                                        : nichtSchreibend);
    }
    struct stat offen {};
    char zeichen = '$';
    if (::fstat(fd, &offen) != 0 || !Gleich(offen, l.St)) {
        ::close(fd);
        return Ausgang::Nochmal;
    }
    if (offen.st_size == 1 && ::pread(fd, &zeichen, 1, 0) == 1 && zeichen != '$') {
        ::close(fd);
        satz_ = DS("ist keine Sperrdatei dieses Programms, sondern eine Datei mit anderem Inhalt; sie wurde weder "
                   "verwendet noch verändert.");
        return Ausgang::Warten;
    }
    if (::flock(fd, art | LOCK_NB) != 0) {
        const int grund = errno;
        if (grund != EWOULDBLOCK) {
            ::close(fd);
            if (grund == EINTR) return Ausgang::Nochmal;
            grund_ = grund;
            stand_ = Stand::OhneSperren;
            return Ausgang::Fertig;
        }
        const auto inhaber = SperrinhaberLesen(offen);
        ::close(fd);
        if (besetzt(inhaber)) return Ausgang::Warten;
        // Held only by users who may not write the file.
        return ersetzen(Stand::Offen, nichtSchreibend);
    }
    // The lock holds only on the file that has the name now.
    if (!UnterDemNamen(pfad_, fd)) {
        ::close(fd);
        return Ausgang::Nochmal;
    }
    fd_ = fd;
    // Held, an unfit one is replaced where the folder allows it: no
    // program that saves can hold it now.
    if (l.Art == Lage::Unpassend) Erneuern(datei);
    return Ausgang::Fertig;
}

void Sperrdatei::Erneuern(const std::string& datei) {
    Lage l;
    l.G = GeschütztLesen(datei);
    if (fd_ < 0 || ::fstat(fd_, &l.St) != 0 || Passend(l.St, ZugriffslisteLesen(fd_).value_or(""), l.G)) return;
    l.Art = Lage::Unpassend;
    bool anders = false;
    const int fd = Austauschen(l, exklusiv_ ? LOCK_EX : LOCK_SH, datei, true, anders);
    if (fd < 0) return;
    ::close(fd_);
    fd_ = fd;
}


Sperrdatei::Sperrdatei(const std::string& pfad, bool exklusiv, const std::string& datei,
                       std::chrono::milliseconds warten)
    : pfad_(pfad), datei_(datei), exklusiv_(exklusiv), warten_(warten) {
    using Uhr = std::chrono::steady_clock;
    const auto bis = Uhr::now() + warten;
    // (Something that changes under the name all the time is given up on.)
    for (int nochmal = 0; nochmal < 100;) {
        const Ausgang a = Versuch(exklusiv ? LOCK_EX : LOCK_SH, datei);
        if (a == Ausgang::Fertig) break;
        if (a == Ausgang::Nochmal) {
            ++nochmal;
            continue;
        }
        if (Uhr::now() >= bis) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fd_ < 0) return;
    stand_ = Stand::Gehalten;
    // What an exchange or a new lock file cut off left beside it goes once
    // its maker is gone.
    if (exklusiv) Dateien::SchreibresteEntfernen(pfad_);
}

Sperrdatei::~Sperrdatei() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

void Sperrdatei::RechteAngleichen(const std::string& datei) { Erneuern(datei); }

std::string Sperrdatei::Hindernis() const {
    // (Paths and names are put in as they are: they may hold an "@" of
    // their own.)
    const std::string name = "\"" + pfad_ + "\"", wer = Dateien::Intern::Benutzername(besitzer_);
    const Wortlaut w = Worte();
    const std::string text = DS("Die Sperrdatei") + " " + name;
    const auto grund = [this] { return Systemfehler::Text(grund_) + "."; };
    const std::string verwalter = DS("wer den Ordner verwaltet (sein Eigentümer") + " " +
                                  Dateien::Besitzer(Ordner(pfad_)) + " " + DS("oder ein Administrator)");
    // Its maker's next save replaces a lock file of one byte, never an
    // empty file that it can use.
    const std::string nichtErsetzbar =
        DS("In diesem Ordner lässt sie sich von Ihnen nicht ersetzen.") + " " +
        (leer_ ? DS("Entfernen können sie") + " " + wer + " " + DS("und") + " " + verwalter + "."
               : DS("Ersetzen können sie") + " " + wer + " (" + w.BeimNächsten + ") " + DS("und") + " " +
                     verwalter + ".");
    switch (stand_) {
    case Stand::Gehalten: return {};
    case Stand::Unanlegbar: return text + " " + DS("kann nicht angelegt werden:") + " " + grund();
    case Stand::Fremd:
        return DS("Die Datei") + " " + name + " " + DS("gehört") + " " + wer + ", " +
               (ohneDatei_ ? DS("und sie ist nicht, wie dieses Programm eine Sperrdatei anlegt, bevor es") + " " +
                                 w.Geschütztes + " " + DS("gibt:")
                           : DS("und") + " " + wer + " " + DS("darf") + " " + w.Geschütztes + " " +
                                 DS("nicht schreiben:")) +
               " " + DS("Sie ist keine Sperre") + " " + w.Vorgang + ", " + DS("und") + " " + w.Niemand + " " +
               DS("Sie liegt aber unter dem Namen, den die Sperrdatei braucht, und lässt sich von Ihnen nicht "
                  "ersetzen. Entfernen können sie") +
               " " + wer + " " + DS("und") + " " + verwalter + ".";
    case Stand::Offen:
        return text + " " + DS("gehört") + " " + wer + ", " +
               DS("kann aber auch von Benutzern geöffnet werden, die") + " " + w.Geschütztes + " " +
               DS("nicht schreiben dürfen (etwa eine Sperrdatei einer früheren Version), und nur solche halten "
                  "ihre Sperre") +
               (halter_.empty() ? "" : " (" + halter_ + ")") +
               (warten_.count() > 0 ? DS(", auch nach einigen Sekunden Warten") : "") + ": " +
               Satzanfang(w.Niemand) + " " + nichtErsetzbar;
    case Stand::Verschlossen:
        return text + " " + DS("gehört") + " " + wer + " " + DS("und lässt sich von Ihnen nicht öffnen") +
               (ohneDatei_ ? "; " + w.Geschütztes + " " +
                                 DS("gibt es noch nicht (vielleicht blieb sie von einem ersten Speichern, das nicht "
                                    "zu Ende kam).")
                           : " (" + DS("sie wurde vielleicht angelegt, bevor Sie") + " " + w.Art + " " +
                                 DS("schreiben durften).")) +
               " " +
               (halter_.empty() ? DS("Niemand hält ihre Sperre.")
                                : DS("Ihre Sperre halten nur Benutzer, die") + " " + w.Geschütztes + " " +
                                      DS("nicht schreiben dürfen") + " (" + halter_ + "): " +
                                      Satzanfang(w.Niemand)) +
               " " + nichtErsetzbar;
    default: break;
    }
    const std::string mitBesitzer = mitBesitzer_ ? text + " (" + DS("Eigentümer:") + " " + wer + ")" : text;
    if (stand_ == Stand::Besetzt)
        return mitBesitzer + " " + DS("wird von einem anderen Programm gehalten") +
               (halter_.empty() ? "" : " (" + halter_ + ")") + ".";
    if (stand_ == Stand::OhneSperren) return mitBesitzer + " " + DS("kann nicht gesperrt werden:") + " " + grund();
    if (!satz_.empty()) return mitBesitzer + " " + satz_;
    return mitBesitzer + " " + DS("kann nicht geöffnet werden:") + " " + grund();
}

Sperrdatei::Wortlaut Sperrdatei::Worte() const {
    const std::string name = "\"" + datei_ + "\"";
    // A folder is guarded by the installers of the program in it.
    if (Ordnerform(datei_))
        return {DS("den Ordner"), DS("den Ordner") + " " + name, DS("einer Installation"),
                DS("niemand installiert gerade."), DS("bei der nächsten Installation")};
    return {DS("die Datei"), DS("die Datei") + " " + name, DS("eines Speicherns"), DS("niemand speichert gerade."),
            DS("beim nächsten Speichern dieser Datei")};
}

std::string Sperrdatei::Daneben(const std::string& datei) {
    std::string name = Dateien::LinkZiel(datei);
    const std::size_t anfang = name.rfind('/') + 1;
    // A name at the 255 bytes a name may have gives up its last character
    // (and what is left of a character cut there).
    if (name.size() - anfang >= 255) name.resize(std::max(anfang, Dateien::Zeichenanfang(name, anfang + 254)));
    return name + "$";
}
