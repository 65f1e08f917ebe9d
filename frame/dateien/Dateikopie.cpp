// The copy of a file's old content that a write into the file itself puts
// beside it (see Dateien::SicherSchreiben), and how the next open or save
// puts that content back after the write was cut off. Anyone who may write
// the folder can leave a file of any name there, and can rename any file
// of the folder (also one of the file's owner) to a copy's name: who owns
// a copy, and its times, prove nothing. What ties a copy to a cut-off
// write is the file's own attribute, which names the copy and the hashes
// of the old and the new content and which only a user who may write the
// file can set; the writer sets it before it writes and removes it after.
// Only a copy named so is ever applied, and only once: the attribute goes
// with it. Where the file system keeps no such attributes nothing is ever
// written into a file, so there is no copy to apply.
#include "frame/dateien/Dateien.h"
#include "frame/dateien/DateienIntern.h"

#include "frame/Systemfehler.h"
#include "frame/basZIRVODialogSprache.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <set>
#include <openssl/evp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace Dateien {

void (*ImDateiUnterbrechung)() = nullptr;
bool OhneNutzerattribute = false;
void (*ImRechtegeben)() = nullptr;
bool OhneUnbenannteDateien = false;

namespace Intern {

namespace {

constexpr std::string_view Kennung = "ZIRVO-Kopie 3";
// A header line is never longer (the name, four numbers and two hashes).
constexpr std::size_t Kopfgrenze = 300;

struct Kopf {
    std::uint64_t Gerät = 0, Knoten = 0, AltLänge = 0, NeuLänge = 0;
    std::string HashAlt, HashNeu; // of the old and of the new content
    std::size_t Länge = 0;        // of the header line, with its line end
};

bool IstHash(std::string_view h) {
    return h.size() == 64 && h.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The header at the start of bytes; nothing when it is none.
std::optional<Kopf> KopfLesen(std::string_view bytes) {
    const std::size_t ende = bytes.find('\n');
    if (ende == std::string_view::npos || ende > Kopfgrenze || bytes.substr(0, Kennung.size()) != Kennung)
        return std::nullopt;
    Kopf k;
    k.Länge = ende + 1;
    const char* p = bytes.data() + Kennung.size();
    const char* const schluss = bytes.data() + ende;
    for (std::uint64_t* feld : {&k.Gerät, &k.Knoten, &k.AltLänge, &k.NeuLänge}) {
        if (p >= schluss || *p != ' ') return std::nullopt;
        const auto [weiter, fehler] = std::from_chars(p + 1, schluss, *feld);
        if (fehler != std::errc() || weiter == p + 1) return std::nullopt;
        p = weiter;
    }
    const std::string_view rest(p, static_cast<std::size_t>(schluss - p));
    if (rest.size() != 130 || rest[0] != ' ' || rest[65] != ' ' || !IstHash(rest.substr(1, 64)) ||
        !IstHash(rest.substr(66)))
        return std::nullopt;
    k.HashAlt = rest.substr(1, 64);
    k.HashNeu = rest.substr(66);
    return k;
}

// The groups of a user as the system lists them (its own one included).
std::vector<gid_t> Gruppen(uid_t wer) {
    std::vector<char> puffer(16384);
    passwd eintrag{}, *gefunden = nullptr;
    if (::getpwuid_r(wer, &eintrag, puffer.data(), puffer.size(), &gefunden) != 0 || !gefunden) return {};
    int anzahl = 64;
    std::vector<gid_t> gruppen(static_cast<std::size_t>(anzahl));
    if (::getgrouplist(gefunden->pw_name, gefunden->pw_gid, gruppen.data(), &anzahl) < 0) {
        gruppen.resize(static_cast<std::size_t>(anzahl));
        if (::getgrouplist(gefunden->pw_name, gefunden->pw_gid, gruppen.data(), &anzahl) < 0) anzahl = 0;
    }
    gruppen.resize(static_cast<std::size_t>(std::max(anzahl, 0)));
    return gruppen;
}

// Whether the file's content (f) is what a write of neu over alt from the
// start leaves when it is cut off: each byte the old one or the new one (or
// a zero where the file had grown and its data did not reach the disk),
// its length between the two.
bool Zwischenstand(std::string_view f, std::string_view alt, std::string_view neu) {
    if (f.size() < std::min(alt.size(), neu.size()) || f.size() > std::max(alt.size(), neu.size())) return false;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const bool wieAlt = i < alt.size() && f[i] == alt[i];
        const bool wieNeu = i < neu.size() && f[i] == neu[i];
        if (!wieAlt && !wieNeu && !(i >= alt.size() && f[i] == '\0')) return false;
    }
    return true;
}

// "Neben der Datei liegt "PATH" (Besitzer: NAME)" and what follows that
// (the path is put in as it is: it may hold an "@" of its own).
std::string Nebenan(const std::string& kopie, std::string_view rest = ".") {
    return DS("Neben der Datei liegt") + " \"" + kopie + "\" " + DSFormat("(Besitzer: @)", Besitzer(kopie)) + DS(rest);
}

// "Neben der Datei liegt ... Sie wurde nicht verwendet und nicht verändert:
// WHY".
std::string Unberührt(const std::string& kopie, const std::string& warum) {
    return Nebenan(kopie) + " " + DS("Sie wurde nicht verwendet und nicht verändert:") + " " + warum;
}

// Adds a text to the message about what lay beside the file.
void anfügen(std::string* hinweis, const std::string& text) {
    if (hinweis) *hinweis += (hinweis->empty() ? "" : "\r\n\r\n") + text;
}

struct Schliesser {
    int fd = -1;
    ~Schliesser() {
        if (fd >= 0) ::close(fd);
    }
};

// The file's attribute that names its copy: 0 and its value, or ENODATA
// (none), ENOTSUP (the file system keeps no user attributes) or another
// reason (ERANGE: longer than any this program sets). fd < 0: by the path
// (never through a link).
int AttributLesen(const std::string& pfad, int fd, std::string& wert) {
    wert.clear();
    if (OhneNutzerattribute) return ENOTSUP;
    char puffer[512];
    const ssize_t n = fd >= 0 ? ::fgetxattr(fd, Kopieattribut, puffer, sizeof puffer)
                              : ::lgetxattr(pfad.c_str(), Kopieattribut, puffer, sizeof puffer);
    if (n < 0) return errno == EOPNOTSUPP ? ENOTSUP : errno;
    wert.assign(puffer, static_cast<std::size_t>(n));
    return 0;
}

// What the attribute says: the copy's name and the hashes of the old and
// the new content.
struct Vermerk {
    std::string Name, HashAlt, HashNeu;
};
// Nothing when the value names no copy of the file dateiname.
std::optional<Vermerk> AttributTeilen(std::string_view wert, std::string_view dateiname) {
    const std::size_t a = wert.find(' '), b = a == std::string_view::npos ? a : wert.find(' ', a + 1);
    if (b == std::string_view::npos) return std::nullopt;
    Vermerk v{std::string(wert.substr(0, a)), std::string(wert.substr(a + 1, b - a - 1)),
              std::string(wert.substr(b + 1))};
    if (!IstKopie(v.Name, dateiname) || !IstHash(v.HashAlt) || !IstHash(v.HashNeu)) return std::nullopt;
    return v;
}

// The header of the open copy kfd (status ks) when it is shaped as a copy
// of the file of status ds: its device and inode (with frühere, also of a
// file that a save has since replaced under that name), lengths no file of
// its kind exceeds, its size the header's and both contents'. Only the
// header is read.
std::optional<Kopf> KopfPrüfen(int kfd, const struct stat& ks, const struct stat& ds, std::size_t grenze,
                               bool frühere = false) {
    char puffer[Kopfgrenze + 1];
    const ssize_t n = ::pread(kfd, puffer, sizeof puffer, 0);
    if (n <= 0) return std::nullopt;
    auto kopf = KopfLesen(std::string_view(puffer, static_cast<std::size_t>(n)));
    const bool dieselbe = kopf && kopf->Gerät == static_cast<std::uint64_t>(ds.st_dev) &&
                          kopf->Knoten == static_cast<std::uint64_t>(ds.st_ino);
    if (!kopf || !(dieselbe || frühere) || kopf->AltLänge > grenze || kopf->NeuLänge > grenze ||
        static_cast<std::uint64_t>(ks.st_size) != kopf->Länge + kopf->AltLänge + kopf->NeuLänge)
        return std::nullopt;
    return kopf;
}

// The hash of the whole content of an open file; "" when it cannot be read.
std::string Inhaltshash(int fd, std::string* inhalt = nullptr) {
    std::string bytes;
    int grund = 0;
    if (!AllesLesen(fd, bytes, grund)) return {};
    std::string h = Hashwert({bytes});
    if (inhalt) *inhalt = std::move(bytes);
    return h;
}

// Removes a copy that has served (or a leftover whose writer is gone), or
// empties it where the folder does not let it go. A file of the file's own
// owner stays as it is: she never writes into a file of her own this way
// (hardly ever: where a new file could not get its group), so a file of
// hers under that name is one that someone moved there.
void KopieWegräumen(const std::string& kopie, int kfd, bool leerbar, const struct stat& ks, uid_t dateiBesitzer,
                    const std::string& ordner) {
    if (ks.st_uid == dateiBesitzer) return;
    struct stat noch {};
    const bool dieselbe = ::lstat(kopie.c_str(), &noch) == 0 && noch.st_ino == ks.st_ino && noch.st_dev == ks.st_dev;
    const bool weg = dieselbe && Entfernbar(ordner, ks) && ::unlink(kopie.c_str()) == 0;
    if (!weg && !(leerbar && ks.st_size > 0 && ::ftruncate(kfd, 0) == 0 && ::fsync(kfd) == 0)) return;
    OrdnerAufDisk(ordner);
}

// A file under a copy's name that the file ziel's attribute does not name
// (ds: the file's status, nullptr when there is no file). One whose writer
// holds it is being written just now and is passed over; one whose writer
// is gone goes when it is shaped as a copy of this file and belongs to a
// user who may write the file (or is an empty one of this user's), as the
// leftovers of temporary files do. Anything else is left as it is, never
// read in the file's place, and named: true then.
bool ÜbrigeKopie(const std::string& ziel, const std::string& kopie, const struct stat* ds, std::size_t grenze,
                 std::string* hinweis) {
    struct stat ks {};
    if (::lstat(kopie.c_str(), &ks) != 0) return false;
    auto fremd = [&](const std::string& warum) {
        anfügen(hinweis, Unberührt(kopie, warum));
        return true;
    };
    if (!S_ISREG(ks.st_mode)) return fremd(DS("sie") + " " + Artsatz(ks.st_mode));
    Schliesser k{RegulärÖffnen(kopie, O_RDONLY | O_NOFOLLOW, nullptr)};
    if (k.fd < 0 || ::fstat(k.fd, &ks) != 0) return ks.st_size == 0 ? false : fremd(DS("sie lässt sich nicht öffnen."));
    const int gesperrt = ::flock(k.fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (gesperrt == EWOULDBLOCK || gesperrt == EINTR) return false;
    // Where the file system takes no locks, only one untouched for a while
    // counts as left behind.
    const bool verlassen =
        gesperrt == 0 || std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(ks.st_mtime) >
                             std::chrono::duration_cast<std::chrono::system_clock::duration>(Restealter);
    const bool einzeln = ks.st_nlink == 1, eigen = ks.st_uid == ::geteuid();
    // (A copy of the file before a save replaced it is as little needed.)
    const bool geformt = ds && einzeln && KopfPrüfen(k.fd, ks, *ds, grenze, true).has_value() &&
                         DarfSchreiben(ks.st_uid, *ds, ZugriffslisteLesen(ziel.c_str()).value_or(""));
    if (verlassen && ds && (geformt || (ks.st_size == 0 && eigen && einzeln))) {
        KopieWegräumen(kopie, -1, false, ks, ds->st_uid, Ordner(kopie));
        struct stat noch {};
        if (::lstat(kopie.c_str(), &noch) != 0) return false;
    }
    // Such a leftover that this user may not remove (another's, in a folder
    // with the sticky bit) is named once in a run, with who may remove it.
    struct stat os {};
    if (verlassen && geformt && ks.st_uid != ds->st_uid && ::stat(Ordner(kopie).c_str(), &os) == 0 &&
        (os.st_mode & S_ISVTX) != 0) {
        static std::set<std::pair<dev_t, ino_t>> gesagt;
        if (!gesagt.insert({ks.st_dev, ks.st_ino}).second) return false;
        anfügen(hinweis,
                Nebenan(kopie, ", die Kopie des Inhalts vor einem Speichern, das abgebrochen wurde, bevor es die "
                               "Datei verändert hat. Sie wird nicht mehr gebraucht, aber in diesem Ordner können sie "
                               "nur ihr Besitzer (bei seinem nächsten Öffnen oder Speichern dieser Datei) und wer den "
                               "Ordner verwaltet (sein Eigentümer ") +
                    Besitzer(Ordner(kopie)) + " " + DS("oder ein Administrator) entfernen."));
        return true;
    }
    if (ks.st_size == 0) return false;
    if (!einzeln) return fremd(DS("sie ist zugleich unter einem anderen Namen abgelegt."));
    return fremd(DS("die Datei nennt sie nicht als Kopie ihres Inhalts."));
}

// The word that the file may be what a cut-off write left, and why it
// cannot be told.
std::string Ungewiss(const std::string& warum) {
    return DS("Die Datei ist vielleicht der Rest eines abgebrochenen Speicherns; ob ihr Inhalt vollständig ist, "
              "lässt sich nicht feststellen:") +
           " " + warum + " " + DS("Bitte prüfen Sie den Inhalt, bevor Sie damit weiterarbeiten.");
}

} // namespace

bool DarfSchreiben(uid_t wer, const struct stat& st, const std::string& liste) {
    if (wer == 0 || wer == st.st_uid) return true;
    const std::vector<gid_t> gruppen = Gruppen(wer);
    auto inGruppe = [&gruppen](std::uint32_t g) {
        return std::find(gruppen.begin(), gruppen.end(), static_cast<gid_t>(g)) != gruppen.end();
    };
    const std::vector<Eintrag> einträge = Einträge(liste);
    if (einträge.empty()) return (st.st_mode & (inGruppe(st.st_gid) ? 020 : 002)) != 0;
    std::uint16_t maske = 7, andere = 0;
    for (const Eintrag& e : einträge) {
        if (e.Art == Maske_) maske = e.Rechte;
        if (e.Art == Andere_) andere = e.Rechte;
    }
    for (const Eintrag& e : einträge)
        if (e.Art == Benutzer_ && e.Id == wer) return (e.Rechte & maske & 2) != 0;
    bool getroffen = false, schreibt = false;
    for (const Eintrag& e : einträge) {
        const bool trifft = (e.Art == Gruppe_ && inGruppe(st.st_gid)) || (e.Art == Gruppen_ && inGruppe(e.Id));
        getroffen |= trifft;
        schreibt |= trifft && (e.Rechte & maske & 2) != 0;
    }
    return getroffen ? schreibt : (andere & 2) != 0;
}

std::uint64_t Prüfwert(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string Hashwert(std::initializer_list<std::string_view> teile) {
    unsigned char wert[EVP_MAX_MD_SIZE];
    unsigned int länge = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
    for (std::string_view teil : teile) ok = ok && EVP_DigestUpdate(ctx, teil.data(), teil.size()) == 1;
    ok = ok && EVP_DigestFinal_ex(ctx, wert, &länge) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) return {};
    std::string text;
    char ziffern[3];
    for (unsigned int i = 0; i < länge; ++i) {
        std::snprintf(ziffern, sizeof ziffern, "%02x", wert[i]);
        text += ziffern;
    }
    return text;
}

std::string Kopietext(const struct stat& datei, std::string_view alt, std::string_view neu) {
    char kopf[Kopfgrenze + 1];
    const int n = std::snprintf(kopf, sizeof kopf, "%s %llu %llu %zu %zu %s %s\n", Kennung.data(),
                                static_cast<unsigned long long>(datei.st_dev),
                                static_cast<unsigned long long>(datei.st_ino), alt.size(), neu.size(),
                                Hashwert({alt}).c_str(), Hashwert({neu}).c_str());
    std::string text(kopf, static_cast<std::size_t>(n));
    text.reserve(text.size() + alt.size() + neu.size());
    text.append(alt);
    text.append(neu);
    return text;
}

int KopieattributSetzen(int fd, const std::string& kopie, std::string_view text, int art) {
    if (OhneNutzerattribute) return ENOTSUP;
    const auto kopf = KopfLesen(text);
    if (!kopf) return EINVAL;
    const std::string wert =
        std::filesystem::path(kopie).filename().string() + " " + kopf->HashAlt + " " + kopf->HashNeu;
    if (::fsetxattr(fd, Kopieattribut, wert.data(), wert.size(), art) != 0)
        return errno == EOPNOTSUPP ? ENOTSUP : errno;
    return ::fsync(fd) == 0 ? 0 : errno;
}

void KopieattributEntfernen(int fd) {
    if (!OhneNutzerattribute && ::fremovexattr(fd, Kopieattribut) == 0) ::fsync(fd);
}

bool NutzerattributeMöglich(int fd) {
    std::string wert;
    return AttributLesen("", fd, wert) != ENOTSUP;
}

std::string AttributWert(int fd) {
    std::string wert;
    const int grund = AttributLesen("", fd, wert);
    return grund == 0 || grund == ENODATA || grund == ENOTSUP ? wert : "?" + std::to_string(grund);
}

bool Entfernbar(const std::string& ordner, const struct stat& st) {
    struct stat o {};
    if (::stat(ordner.c_str(), &o) != 0 || ::faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    const uid_t ich = ::geteuid();
    return (o.st_mode & S_ISVTX) == 0 || ich == 0 || st.st_uid == ich || o.st_uid == ich;
}

Rückholung KopieZurückholen(const std::string& ziel, std::size_t grenze, std::string* fehler, std::string* hinweis,
                            std::string* belassen, bool vorDemÜberschreiben, int dateiFd) {
    if (belassen) belassen->clear();
    const std::string dateiname = std::filesystem::path(ziel).filename().string(), ordner = Ordner(ziel);
    std::string wert;
    int attribut = AttributLesen(ziel, dateiFd, wert);
    // The files under a copy's name that the file does not name; decided
    // before any lock is waited for. (A few are named, the others counted.)
    {
        const auto genannt = attribut == 0 ? AttributTeilen(wert, dateiname) : std::nullopt;
        struct stat ds {};
        const bool da = ::fstat(dateiFd, &ds) == 0 && S_ISREG(ds.st_mode);
        std::size_t gesagt = 0;
        for (const std::string& k : KopienNeben(ziel)) {
            if (genannt && std::filesystem::path(k).filename() == genannt->Name) continue;
            std::string über;
            if (ÜbrigeKopie(ziel, k, da ? &ds : nullptr, grenze, &über) && ++gesagt <= 5) anfügen(hinweis, über);
        }
        if (gesagt > 5)
            anfügen(hinweis,
                    DSFormat("Neben der Datei liegen @ weitere solche Dateien; auch sie wurden nicht verwendet und "
                             "nicht verändert.",
                             std::to_string(gesagt - 5)));
    }
    if (attribut == ENODATA || attribut == ENOTSUP) return Rückholung::Keine;

    // The file as the caller opened it, to be written where this user may,
    // and kept from writers meanwhile.
    Schliesser datei{Wiederöffnen(dateiFd, O_RDWR)};
    const bool schreibbar = datei.fd >= 0;
    if (!schreibbar) datei.fd = Wiederöffnen(dateiFd, O_RDONLY);
    struct stat ds {};
    if (datei.fd < 0 || ::fstat(datei.fd, &ds) != 0) return Rückholung::Keine; // the read says why
    if (!Sperren(datei.fd, schreibbar ? LOCK_EX : LOCK_SH, ziel, ds, fehler)) return Rückholung::Besetzt;

    for (int runde = 0; runde < 20; ++runde) {
        attribut = AttributLesen(ziel, datei.fd, wert);
        // A write that held the lock has ended meanwhile.
        if (attribut == ENODATA || attribut == ENOTSUP) return Rückholung::Keine;
        // The file is what it is: a word that it may be the remains of a
        // cut-off write, and the attribute stays for the next look.
        // The attribute stays: its value as it was looked at.
        auto bleibt = [&] {
            if (belassen) *belassen = attribut == 0 ? wert : "?" + std::to_string(attribut);
        };
        auto ungewiss = [&](const std::string& warum) {
            if (!vorDemÜberschreiben) anfügen(hinweis, Ungewiss(warum));
            bleibt();
            return Rückholung::Keine;
        };
        const auto vermerk = attribut == 0 ? AttributTeilen(wert, dateiname) : std::nullopt;
        if (!vermerk)
            return ungewiss(DS("Sie trägt einen Vermerk über eine Kopie ihres bisherigen Inhalts, der keine gültige "
                               "Kopie nennt."));
        // Provably whole: the content the cut-off write began with, or the
        // one it was to leave. The attribute goes, the copy is left to the
        // look at leftovers.
        const auto ganz = [&](const std::string& hash) {
            if (hash != vermerk->HashAlt && hash != vermerk->HashNeu) return false;
            if (schreibbar) KopieattributEntfernen(datei.fd);
            else bleibt();
            return true;
        };
        const std::string kopie = (std::filesystem::path(ordner) / vermerk->Name).string();
        const std::string fehlt = DS("Die Kopie ihres bisherigen Inhalts, die sie nennt, fehlt.");
        auto ohneKopie = [&](const std::string& warum) {
            return ganz(Inhaltshash(datei.fd)) ? Rückholung::Keine : ungewiss(warum);
        };
        struct stat ks {};
        if (::lstat(kopie.c_str(), &ks) != 0 || (S_ISREG(ks.st_mode) && ks.st_size == 0)) return ohneKopie(fehlt);
        const std::string nichtDie = DS("Die Kopie ihres bisherigen Inhalts, die sie nennt, ist nicht die genannte.");
        auto fremd = [&](const std::string& warum) {
            anfügen(hinweis, Unberührt(kopie, warum));
            return ohneKopie(nichtDie);
        };
        if (!S_ISREG(ks.st_mode)) return fremd(DS("sie") + " " + Artsatz(ks.st_mode));
        // The copy itself, never through a link; to be emptied where it
        // cannot be removed. Only users who may write the file can open it.
        Schliesser k{RegulärÖffnen(kopie, O_RDWR | O_NOFOLLOW, nullptr)};
        const bool leerbar = k.fd >= 0;
        std::string grund;
        if (!leerbar) k.fd = RegulärÖffnen(kopie, O_RDONLY | O_NOFOLLOW, &grund);
        if (k.fd < 0)
            return ohneKopie(DSFormat("Die Kopie ihres bisherigen Inhalts, die sie nennt, lässt sich nicht öffnen (@).",
                                      grund));
        // Its writer holds it until the write is done.
        if (!Sperren(k.fd, LOCK_EX, ziel, ds, fehler)) return Rückholung::Besetzt;
        // Still the copy the file names, under its name.
        struct stat noch {};
        if (AttributWert(datei.fd) != wert || ::fstat(k.fd, &ks) != 0 || ::lstat(kopie.c_str(), &noch) != 0 ||
            noch.st_ino != ks.st_ino || noch.st_dev != ks.st_dev)
            continue;
        if (ks.st_nlink != 1) return fremd(DS("sie ist zugleich unter einem anderen Namen abgelegt."));
        const auto kopf = KopfPrüfen(k.fd, ks, ds, grenze);
        if (!kopf || kopf->HashAlt != vermerk->HashAlt || kopf->HashNeu != vermerk->HashNeu)
            return fremd(DS("sie ist nicht die Kopie, die die Datei nennt."));
        std::string jetzt;
        const std::string hashJetzt = Inhaltshash(datei.fd, &jetzt);
        // Not begun, or done: nothing to put back, the copy only goes.
        if (hashJetzt == vermerk->HashAlt || hashJetzt == vermerk->HashNeu) {
            KopieWegräumen(kopie, k.fd, leerbar, ks, ds.st_uid, ordner);
            if (schreibbar) KopieattributEntfernen(datei.fd);
            else bleibt();
            return Rückholung::Keine;
        }
        std::string bytes;
        int fehlernummer = 0;
        if (!AllesLesen(k.fd, bytes, fehlernummer)) return fremd(Systemfehler::Text(fehlernummer));
        const std::string_view alt = std::string_view(bytes).substr(kopf->Länge, kopf->AltLänge),
                               neu = std::string_view(bytes).substr(kopf->Länge + kopf->AltLänge);
        if (Hashwert({alt}) != vermerk->HashAlt || Hashwert({neu}) != vermerk->HashNeu)
            return fremd(DS("sie ist nicht die Kopie, die die Datei nennt."));
        if (!Zwischenstand(jetzt, alt, neu))
            return fremd(
                DS("die Datei ist nicht so, wie ein abgebrochenes Speichern mit dieser Kopie sie hinterlässt."));
        auto nichtAngewandt = [&](const std::string& warum) {
            melden(fehler, Nebenan(kopie, ", der Inhalt der Datei vor einem abgebrochenen Speichern.") +
                               " " + DS("Er wurde nicht zurückgeschrieben:") + " " + warum);
            bleibt();
            return Rückholung::Unmöglich;
        };
        if (!schreibbar) return nichtAngewandt(DS("Sie dürfen die Datei nicht schreiben."));
        if (!AllesSchreiben(datei.fd, alt, fehlernummer)) return nichtAngewandt(Systemfehler::Text(fehlernummer));
        // Applied once only: the copy goes, and the file no longer names it
        // (an attribute left by a crash in between names nothing there).
        KopieWegräumen(kopie, k.fd, leerbar, ks, ds.st_uid, ordner);
        KopieattributEntfernen(datei.fd);
        // Who began that save, and when, nothing here can prove: whoever
        // may write the folder can rename a file into the copy's name, and
        // a file's owner can set its times.
        anfügen(hinweis, DS("Ein Speichern dieser Datei durch einen Benutzer, der sie schreiben darf, wurde "
                            "abgebrochen. Die Datei hat wieder den Inhalt, den dieses Speichern als ihren Inhalt vor "
                            "dem Speichern festgehalten hat. Wer gespeichert hat und wann, lässt sich nicht belegen: "
                            "Bitte prüfen Sie den Inhalt."));
        return Rückholung::Erledigt;
    }
    melden(fehler, DS("die Datei wird gerade von einem anderen Programm geschrieben"));
    return Rückholung::Besetzt;
}

} // namespace Intern
} // namespace Dateien
