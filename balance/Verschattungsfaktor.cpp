/*
 * Turns horizon, overhang and side-fin angles into shading factors by linear interpolation in
 * three constant tables, each read from its text rows into numbers on first use. fS1 and fS23
 * reduce an orientation to table rows: "H" gets its own rule, a three-letter code averages its two
 * neighbours, and a diagonal uses the mean of two rows. The _Parse members check and read the
 * entered text, call these, and keep recent results per thread. Winkelfehler and WinkellisteTeilen
 * split and check an entry by the same angle syntax (istWinkel) as the parsing.
 */
#include "balance/Verschattungsfaktor.h"

#include "balance/Eingabebereich.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVO_Format.h"

#include <array>
#include <cmath>

namespace Tabelleninterpolation {

// Splits at blanks only; runs of blanks and leading or trailing blanks give no empty entries, so
// "0  10 20 " reads as {0, 10, 20}.
std::vector<double> Zahlen(std::string_view text) {
    std::vector<double> werte;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) werte.push_back(ZahlLesenDbl(text.substr(start, i - start)));
    }
    return werte;
}

// Example: X {0, 10, 20}, Y {1, .96, .82}, x 15: the interval 10..20 is the first whose upper end
// is not below 15, giving .96 + 5 · (.82 − .96) / 10 = .89. An x below X[0] falls in the first
// interval and is extrapolated; a single axis value gives 0.
double Interpolieren(const std::vector<double>& X, const std::vector<double>& Y, double x) {
    if (X.empty() || X.size() != Y.size()) return 0.0;
    for (std::size_t i = 0; i + 1 < X.size(); ++i) {
        if (x <= X[i + 1]) {
            double dx = X[i + 1] - X[i];
            // Two equal neighbouring axis values form a step: the left value is taken instead of
            // dividing by zero.
            if (dx == 0.0) return Y[i];
            return Y[i] + (x - X[i]) * (Y[i + 1] - Y[i]) / dx;
        }
    }
    // Reached past the last axis value and for NaN, since every comparison with NaN is false; the
    // callers here clamp and test for NaN first.
    return 0.0;
}

double Interpolieren(std::string_view X, std::string_view Y, double x) {
    return Interpolieren(Zahlen(X), Zahlen(Y), x);
}

} // namespace Tabelleninterpolation

namespace {

struct Tabelle {
    std::string_view Achse;
    std::string_view S;  // south
    std::string_view EW; // east and west
    std::string_view N;  // north
};

// Every row of a table holds as many numbers as its axis; a row of another length would make
// Interpolieren return 0 for every angle.
constexpr Tabelle TabelleFS1 = {"0 10 20 30 40 50 60 70", "1 .96 .82 .59 .45 .36 .27 .19",
                                "1 .94 .81 .68 .6 .5 .4 .3", "1 1 .97 .94 .9 .86 .82 .78"};
constexpr Tabelle TabelleFS2 = {"0 15 30 45 60 75", "1 .95 .91 .75 .52 .26", "1 .95 .89 .77 .59 .34",
                                "1 .96 .91 .8 .66 .48"};
constexpr Tabelle TabelleFS3 = {"0 15 30 45 60 75", "1 .97 .94 .84 .72 .57", "1 .96 .92 .84 .75 .65",
                                "1 1 1 1 1 1"};

// Element-wise mean over the shorter of the two rows.
std::vector<double> mittel(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> m(a.size() < b.size() ? a.size() : b.size());
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = (a[i] + b[i]) / 2.0;
    return m;
}

// A table with its rows read into numbers, the diagonal rows formed and a
// row of zeros for any other orientation.
struct Gelesen {
    std::vector<double> Achse, S, EW, N, SESW, NENW, Null;

    explicit Gelesen(const Tabelle& t) {
        using Tabelleninterpolation::Zahlen;
        Achse = Zahlen(t.Achse);
        S = Zahlen(t.S);
        EW = Zahlen(t.EW);
        N = Zahlen(t.N);
        SESW = mittel(S, EW);
        NENW = mittel(N, EW);
        // Same length as the axis, so an unknown orientation interpolates to 0 at every angle.
        Null.assign(Achse.size(), 0.0);
    }

    // The row for a main orientation.
    const std::vector<double>& Zeile(const std::string& o) const {
        if (o == "S") return S;
        if (o == "E" || o == "W") return EW;
        if (o == "N") return N;
        if (o == "SE" || o == "SW") return SESW;
        if (o == "NE" || o == "NW") return NENW;
        return Null;
    }
};

// The constant tables are read once, on first use.
const Gelesen& FS1() {
    static const Gelesen t(TabelleFS1);
    return t;
}
const Gelesen& FS2() {
    static const Gelesen t(TabelleFS2);
    return t;
}
const Gelesen& FS3() {
    static const Gelesen t(TabelleFS3);
    return t;
}

double interpolieren(const Gelesen& t, const std::string& o, double x) {
    return Tabelleninterpolation::Interpolieren(t.Achse, t.Zeile(o), x);
}

// The two neighbours of an intermediate orientation; false for none.
bool nachbarn(std::string_view code, std::string& a, std::string& b) {
    struct Paar {
        std::string_view Code, A, B;
    };
    // Each three-letter code lies between a diagonal and a main direction and takes the mean of
    // their factors.
    static constexpr Paar Paare[] = {{"SSE", "SE", "S"}, {"ESE", "E", "SE"},  {"SSW", "S", "SW"},
                                     {"WSW", "SW", "W"}, {"NNE", "N", "NE"},  {"ENE", "NE", "E"},
                                     {"NNW", "NW", "N"}, {"WNW", "W", "NW"}};
    for (const auto& p : Paare) {
        if (p.Code == code) {
            a = p.A;
            b = p.B;
            return true;
        }
    }
    return false;
}

// Negative angles count as 0, angles above the table's last axis value as that value: 80 with
// grenze 70 reads as 70.
double begrenzen(double x, double grenze) {
    if (x < 0) return 0;
    if (x > grenze) return grenze;
    return x;
}


// True when the whole text is one number as the user enters it: an
// optional sign, digits and at most one decimal point or comma. Text that
// holds no number or more than one is an invalid entry, not an angle of 0.
bool istWinkel(std::string_view t) {
    // "-12,5" and "7." pass; "", ".", "1.2.3" and "1e3" do not, the last two because text is left
    // over after the number.
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t ziffern = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++ziffern;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++ziffern;
    }
    return ziffern > 0 && i == t.size();
}

} // namespace

// Example: fS1("SE", 15) interpolates the mean of the S and E/W rows, {1, .95, .815, …}, between
// 10 and 20: .95 + 5 · (.815 − .95) / 10 = .8825.
double Verschattungsfaktor::fS1(const std::string& Orientierung, double Alpha) const {
    if (Orientierung == "H")
        return fS1("E", Alpha) * fS1("S", Alpha) * fS1("W", Alpha) * fS1("N", Alpha);
    // Only the first three letters are matched, so any longer code is read as its three-letter
    // prefix; an unknown one gives 0.
    if (Orientierung.size() > 2) {
        std::string a, b;
        if (!nachbarn(std::string_view(Orientierung).substr(0, 3), a, b)) return 0.0;
        return (fS1(a, Alpha) + fS1(b, Alpha)) / 2.0;
    }
    if (std::isnan(Alpha)) return 0.0;
    return interpolieren(FS1(), Orientierung, begrenzen(Alpha, 70));
}

double Verschattungsfaktor::fS23(const std::string& Orientierung, double Beta, double GammaL,
                                 double GammaR) const {
    // A horizontal orientation has no overhang or fin shading.
    if (Orientierung == "H") return 1.0;
    if (Orientierung.size() > 2) {
        std::string a, b;
        if (!nachbarn(std::string_view(Orientierung).substr(0, 3), a, b)) return 0.0;
        return (fS23(a, Beta, GammaL, GammaR) + fS23(b, Beta, GammaL, GammaR)) / 2.0;
    }
    if (std::isnan(Beta) || std::isnan(GammaL) || std::isnan(GammaR)) return 0.0;
    double f2 = interpolieren(FS2(), Orientierung, begrenzen(Beta, 75));
    double fl = interpolieren(FS3(), Orientierung, begrenzen(GammaL, 75));
    double fr = interpolieren(FS3(), Orientierung, begrenzen(GammaR, 75));
    double f3 = 1.0;
    const std::string& o = Orientierung;
    // Both fins shade south and its diagonals; east only the right fin, west only the left; north
    // and its diagonals keep f3 at 1.
    if (o == "S" || o == "SE" || o == "SW") f3 = fl * fr;
    else if (o == "E") f3 = fr;
    else if (o == "W") f3 = fl;
    return f2 * f3;
}

namespace {

// An empty or non-numeric entry, or a rounded angle outside 0..89, gives 0, the mark of an invalid
// entry; "-" gives 1.
double fS1Lesen(const Verschattungsfaktor& v, const std::string& Winkeltext, const std::string& Orientierung) {
    std::string t = basZIRVO_Format::TextTrimmen(Winkeltext);
    if (t.empty()) return 0.0;
    if (t == "-") return 1.0;
    if (!istWinkel(t)) return 0.0;
    double alpha = basZIRVO3801::Runden(ZahlLesen(t), 0);
    if (alpha < 0 || alpha > 89) return 0.0;
    return v.fS1(Orientierung, alpha);
}

// Parts not given count as 0: "30" is β 30 with no fins, ",20," a left fin of 20 only. Since each
// table's value at angle 0 is 1, calling fS23 with the other angles at 0 isolates fS2 or fS3.
double fS23Lesen(const Verschattungsfaktor& v, const std::string& Winkeltext, const std::string& Orientierung,
                 double& fS2, double& fS3) {
    fS2 = 0.0;
    fS3 = 0.0;
    std::string t = basZIRVO_Format::TextTrimmen(Winkeltext);
    if (t.empty()) return 0.0;
    if (t == "-") {
        fS2 = 1.0;
        fS3 = 1.0;
        return 1.0;
    }
    // Up to three comma-separated angles; a fourth makes the entry invalid.
    const Verschattungsfaktor::Winkelliste liste = Verschattungsfaktor::WinkellisteTeilen(t);
    if (liste.zuViele) return 0.0;
    double winkel[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < liste.teile.size(); ++i) {
        const std::string& teil = liste.teile[i];
        if (teil.empty()) continue;
        if (!istWinkel(teil)) return 0.0;
        winkel[i] = ZahlLesen(teil);
    }
    double f = v.fS23(Orientierung, winkel[0], winkel[1], winkel[2]);
    // An invalid result leaves both factors at 0, as set above.
    if (f == 0.0) return 0.0;
    fS2 = v.fS23(Orientierung, winkel[0], 0, 0);
    fS3 = v.fS23(Orientierung, 0, winkel[1], winkel[2]);
    return f;
}

// The factors of the last few entries read. They depend on the entry, the
// orientation and whether a comma is read as the decimal point, and on
// nothing else (the tables are constant): an entry found again under all
// three is its result. Each thread keeps its own.
class Gelesene {
public:
    struct Eintrag {
        std::string text, orientierung;
        bool komma = false;
        double f = 0, fS2 = 0, fS3 = 0;
    };
    // Linear search over the filled slots; the comma setting must match because ZahlLesen reads
    // the same text differently under it.
    const Eintrag* Suchen(const std::string& text, const std::string& orientierung) const {
        for (std::size_t i = 0; i < belegt_; ++i) {
            const Eintrag& e = einträge_[i];
            if (e.komma == basVB6NumCvt::KommaEingabe && e.text == text && e.orientierung == orientierung) return &e;
        }
        return nullptr;
    }
    // Ring of 16 slots: once full, each new entry overwrites the oldest.
    void Merken(const std::string& text, const std::string& orientierung, double f, double fS2, double fS3) {
        Eintrag& e = einträge_[nächster_];
        e.text = text;
        e.orientierung = orientierung;
        e.komma = basVB6NumCvt::KommaEingabe;
        e.f = f;
        e.fS2 = fS2;
        e.fS3 = fS3;
        nächster_ = (nächster_ + 1) % einträge_.size();
        if (belegt_ < einträge_.size()) ++belegt_;
    }

private:
    std::array<Eintrag, 16> einträge_;
    std::size_t nächster_ = 0, belegt_ = 0;
};

} // namespace

double Verschattungsfaktor::fS1_Parse(const std::string& Winkeltext, const std::string& Orientierung) const {
    // fS1 and fS23 keep separate caches, as the same text and orientation mean different factors
    // in each; invalid entries (0) are cached as well.
    thread_local Gelesene gelesen;
    if (const auto* e = gelesen.Suchen(Winkeltext, Orientierung)) return e->f;
    const double f = fS1Lesen(*this, Winkeltext, Orientierung);
    gelesen.Merken(Winkeltext, Orientierung, f, 0, 0);
    return f;
}

double Verschattungsfaktor::fS23_Parse(const std::string& Winkeltext, const std::string& Orientierung,
                                       double& fS2, double& fS3) const {
    thread_local Gelesene gelesen;
    if (const auto* e = gelesen.Suchen(Winkeltext, Orientierung)) {
        fS2 = e->fS2;
        fS3 = e->fS3;
        return e->f;
    }
    const double f = fS23Lesen(*this, Winkeltext, Orientierung, fS2, fS3);
    gelesen.Merken(Winkeltext, Orientierung, f, fS2, fS3);
    return f;
}

// Messages come in the order of the parts, and a part's error comes before the count: "30,x,10,5"
// names "x", not the fourth angle.
std::string Verschattungsfaktor::Winkelfehler(std::string_view Winkeltext, bool überhang) {
    using Eingabebereich::Größe;
    const std::string t = basZIRVO_Format::TextTrimmen(Winkeltext);
    if (t.empty() || t == "-") return {};
    // One angle is a number: "." or "," its decimal point.
    // The horizon counts in whole degrees.
    const auto winkel = [](std::string_view teil, Größe größe) -> std::string {
        if (!istWinkel(teil))
            return DSFormat2("@ (@) ist keine Zahl.", DS(Eingabebereich::Von(größe).Name), std::string(teil));
        double w = ZahlLesen(teil);
        // Rounded before the range check, matching fS1Lesen: 89.4 is accepted as 89.
        if (größe == Größe::Horizontwinkel) w = basZIRVO3801::Runden(w, 0);
        return Eingabebereich::Innerhalb(größe, w) ? std::string() : Eingabebereich::Meldung(größe, w);
    };
    if (!überhang) return winkel(t, Größe::Horizontwinkel);
    const Winkelliste liste = WinkellisteTeilen(t);
    for (std::size_t k = 0; k < liste.teile.size(); ++k) {
        if (liste.teile[k].empty()) continue;
        std::string fehler = winkel(liste.teile[k], k == 0 ? Größe::Überhangwinkel : Größe::Seitenblendenwinkel);
        if (!fehler.empty()) return fehler;
    }
    if (liste.zuViele) return DSFormat("Für Überhang und Seitenblenden gibt es höchstens drei Winkel: @", t);
    return {};
}

// Example: "30,10," gives "30", "10", "" without excess; "30,10,5," is too many, because a fourth
// comma-separated part exists even when empty. An empty text gives three empty parts.
Verschattungsfaktor::Winkelliste Verschattungsfaktor::WinkellisteTeilen(std::string_view Winkeltext) {
    Winkelliste liste;
    std::size_t anfang = 0;
    for (std::size_t k = 0;; ++k) {
        const std::size_t komma = Winkeltext.find(',', anfang);
        if (k == liste.teile.size()) {
            liste.zuViele = true;
            return liste;
        }
        liste.teile[k] = basZIRVO_Format::TextTrimmen(
            Winkeltext.substr(anfang, komma == std::string_view::npos ? std::string_view::npos : komma - anfang));
        if (komma == std::string_view::npos) return liste;
        anfang = komma + 1;
    }
}

bool Verschattungsfaktor::IstWinkel(std::string_view text) { return istWinkel(text); }

// Created on the first call and shared by every later caller.
Verschattungsfaktor& Verschattungsfaktor::Instanz() {
    static Verschattungsfaktor instanz;
    return instanz;
}
