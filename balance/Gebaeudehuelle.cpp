/*
 * Keeps one record per envelope row, keyed by zone, kind and row, in a vector with a hash index
 * from the packed key to the position and, for each zone index of 0 or more, a list of its
 * positions. Every public method except Instanz passes through StandPrüfen before it touches
 * records, so a changed project structure empties everything first. The GH_ methods enter rows
 * through ZeileEintragen and ElementSuchen. The sums read the records back, counting only zones
 * that exist in the project. One counter, zähler_, stamps each write: per zone for Zonenstand, and
 * per record for Eintragsstand and ZurücksetzenAusser.
 */
#include "balance/Gebaeudehuelle.h"

#include "project/ProjektGlobal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr std::size_t Monate = 12;
using Monatsreihe = std::array<double, Monate>;

// Sums the half-open range of months [von, bis); von equal to bis gives 0.
double SummeMonate(const Monatsreihe& werte, std::size_t von, std::size_t bis) {
    double s = 0;
    for (std::size_t m = von; m < bis; ++m) s += werte[m];
    return s;
}

// The months of a row's entry (missing months are zeros).
void Übernehmen(Monatsreihe& nach, std::span<const double> von) {
    // Zeros first, then as many values as both hold: an entry of 5 months leaves months 5..11 at
    // 0, and an entry of more than 12 is cut at 12.
    nach.fill(0);
    std::copy_n(von.begin(), std::min(von.size(), nach.size()), nach.begin());
}

// The code letter occurs in the list of letters (case-sensitive).
bool CodeIn(std::string_view codes, const std::string& code) {
    // The empty code is excluded because find of an empty string matches at position 0 in any
    // list; a code of several letters matches when it occurs as a run, such as "DW" in "DWB".
    return !code.empty() && codes.find(code) != std::string_view::npos;
}

void Kopieren(const Monatsreihe& von, Monatsarray& nach) {
    nach.fill(0);
    std::copy(von.begin(), von.end(), nach.begin());
}

} // namespace

// A function-local static, created on the first call; C++ makes that creation thread-safe.
Gebäudehülle& Gebäudehülle::Instanz() {
    static Gebäudehülle instanz;
    return instanz;
}

// zähler_ is not reset, so marks stay unique for the run; leerstand_ takes a new value so that
// every zone's Zonenstand differs from any mark given before the drop, even for zones never
// written since.
void Gebäudehülle::StandPrüfen() {
    const std::uint64_t stand = Global::Projekt.Strukturstand();
    if (stand == strukturstand_) return;
    elemente_.clear();
    eingetragen_.clear();
    zonenzeilen_.clear();
    index_.clear();
    strukturstand_ = stand;
    zonenstände_.clear();
    andereStände_.clear();
    leerstand_ = ++zähler_;
}

bool Gebäudehülle::ZoneImProjekt(std::int16_t Zone) { return Zone >= 0 && Zone < Global::Projekt.ZonenAnzahl(); }

// Each part is taken as an unsigned 16-bit value: zone in bits 32-47, kind in 16-31, row in 0-15.
// Zone 2, kind 3, row 5 gives 0x0000000200030005; zone -1 becomes 0xFFFF and cannot collide with a
// positive zone.
std::uint64_t Gebäudehülle::Schlüssel(std::int16_t Zone, std::int16_t Art, std::int16_t Zeile) {
    return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(Zone)) << 32) |
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(Art)) << 16) |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(Zeile));
}

std::int32_t Gebäudehülle::Anzahl() {
    StandPrüfen();
    return static_cast<std::int32_t>(elemente_.size());
}

// Positions never move while the structure mark holds, because records are only appended, so
// index_, zonenzeilen_ and eingetragen_ stay aligned with elemente_. A new record has entry mark
// 0. Records of a negative zone are not listed per zone; FürZone scans for them.
std::size_t Gebäudehülle::ElementSuchen(std::int16_t Zone, std::int16_t Art, std::int16_t Zeile) {
    const std::uint64_t schlüssel = Schlüssel(Zone, Art, Zeile);
    if (auto it = index_.find(schlüssel); it != index_.end()) return it->second;
    GebäudehülleElement neu;
    neu.Zone = Zone;
    neu.Art = Art;
    neu.Zeile = Zeile;
    elemente_.push_back(std::move(neu));
    eingetragen_.push_back(0);
    index_.emplace(schlüssel, elemente_.size() - 1);
    if (Zone >= 0) {
        const auto z = static_cast<std::size_t>(Zone);
        if (zonenzeilen_.size() <= z) zonenzeilen_.resize(z + 1);
        zonenzeilen_[z].push_back(elemente_.size() - 1);
    }
    return elemente_.size() - 1;
}

// Pre-increment, so every mark handed out is at least 1 and 0 can mean "none".
void Gebäudehülle::Geändert(std::int16_t Zone) {
    ++zähler_;
    if (Zone < 0) {
        andereStände_[Zone] = zähler_;
        return;
    }
    const auto z = static_cast<std::size_t>(Zone);
    if (zonenstände_.size() <= z) zonenstände_.resize(z + 1);
    zonenstände_[z] = zähler_;
}

// A zone index past the lists has no records and f is never called.
template <class F> void Gebäudehülle::FürZone(std::int16_t Zone, F f) {
    if (Zone < 0) {
        for (std::size_t i = 0; i < elemente_.size(); ++i)
            if (elemente_[i].Zone == Zone) f(i);
    } else if (static_cast<std::size_t>(Zone) < zonenzeilen_.size()) {
        for (std::size_t i : zonenzeilen_[static_cast<std::size_t>(Zone)]) f(i);
    }
}

// No record's mark exceeds the largest uint64 value, so every record of the zone is emptied.
void Gebäudehülle::Zurücksetzen(std::int16_t Zone) { ZurücksetzenAusser(Zone, std::numeric_limits<std::uint64_t>::max()); }

std::uint64_t Gebäudehülle::Eintragsstand() {
    StandPrüfen();
    return zähler_;
}

// Geändert runs first, so rows entered after this call get marks above any earlier Eintragsstand.
// With seit 10, a record entered at mark 12 is kept and one entered at 7 is emptied, keeping only
// its key and its entry mark.
void Gebäudehülle::ZurücksetzenAusser(std::int16_t Zone, std::uint64_t seit) {
    StandPrüfen();
    Geändert(Zone);
    FürZone(Zone, [&](std::size_t i) {
        auto& e = elemente_[i];
        if (eingetragen_[i] > seit) return;
        GebäudehülleElement leer;
        leer.Zone = e.Zone;
        leer.Art = e.Art;
        leer.Zeile = e.Zeile;
        e = std::move(leer);
    });
}

// The record's entry mark is the value Geändert has just set, so it is above every Eintragsstand
// taken before this entry.
GebäudehülleElement& Gebäudehülle::ZeileEintragen(std::int16_t Zone, std::int16_t Art, std::int16_t Zeile,
                                                  const std::string& Code, double Fläche, std::int16_t Bt, double U,
                                                  bool Heizung, const std::string& Orientierung) {
    StandPrüfen();
    Geändert(Zone);
    const std::size_t i = ElementSuchen(Zone, Art, Zeile);
    eingetragen_[i] = zähler_;
    auto& e = elemente_[i];
    // A row entered holds what its entry gives and nothing of what the
    // record held before (the values of the other kinds stay empty).
    e.Neigung = 0;
    e.bu = e.bG = 0;
    e.Tin.clear();
    e.g = e.FF = e.fS1 = e.fS23 = e.fS2 = e.fS3 = 0;
    e.Verlust.fill(0);
    e.Gewinn.fill(0);
    e.Code = Code;
    e.Fläche = Fläche;
    e.Bt = Bt;
    e.U = U;
    e.Heizung = Heizung;
    e.Orientierung = Orientierung;
    return e;
}

void Gebäudehülle::GH_A(std::int16_t Zone, std::int16_t Zeile, const std::string& Code, double Fläche,
                        std::int16_t Bt, double U, bool Heizung, const std::string& Orientierung,
                        std::span<const double> Verlust) {
    // Kind 1 for outside air; GH_U uses 2 and GH_F uses 3, and the sums select rows by these
    // numbers.
    auto& e = ZeileEintragen(Zone, 1, Zeile, Code, Fläche, Bt, U, Heizung, Orientierung);
    Übernehmen(e.Verlust, Verlust);
}

void Gebäudehülle::GH_U(std::int16_t Zone, std::int16_t Zeile, const std::string& Code, double Fläche,
                        std::int16_t Bt, double U, bool Heizung, const std::string& Orientierung, double bu,
                        double bG, const std::string& Tin, std::span<const double> Verlust) {
    auto& e = ZeileEintragen(Zone, 2, Zeile, Code, Fläche, Bt, U, Heizung, Orientierung);
    e.bu = bu;
    e.bG = bG;
    e.Tin = Tin;
    Übernehmen(e.Verlust, Verlust);
}

void Gebäudehülle::GH_F(std::int16_t Zone, std::int16_t Zeile, const std::string& Code, double Fläche,
                        std::int16_t Bt, double U, bool Heizung, const std::string& Orientierung,
                        std::int16_t Neigung, double g, double FF, double fS1, double fS23, double fS2, double fS3,
                        std::span<const double> Verlust, std::span<const double> Gewinn) {
    auto& e = ZeileEintragen(Zone, 3, Zeile, Code, Fläche, Bt, U, Heizung, Orientierung);
    e.Neigung = Neigung;
    e.g = g;
    e.FF = FF;
    e.fS1 = fS1;
    e.fS23 = fS23;
    e.fS2 = fS2;
    e.fS3 = fS3;
    Übernehmen(e.Verlust, Verlust);
    Übernehmen(e.Gewinn, Gewinn);
}

// Zone 0, for example, with an outside row of 10 m² at U 0.2 (2 W/K) and an earth row of 5 m² at U
// 0.3 with bu 0 and bG 0.5 (0.75 W/K) gives 2.75. A non-finite sum gives 0.
double Gebäudehülle::Faktor_H(std::int16_t Zone) {
    StandPrüfen();
    if (!ZoneImProjekt(Zone)) return 0;
    double summe = 0;
    FürZone(Zone, [&](std::size_t i) {
        const auto& e = elemente_[i];
        if (e.Art == 1 || e.Art == 3) {
            summe += e.Fläche * e.U;
        } else if (e.Art == 2 && e.Tin.empty()) {
            const double b = e.bu != 0 ? e.bu : e.bG;
            summe += e.Fläche * e.U * b;
        }
    });
    return std::isfinite(summe) ? summe : 0.0;
}

void Gebäudehülle::Gesamtwärmeverlust(std::int16_t Zone, const Monatsarray& Qt, const Monatsarray& EtaG) {
    StandPrüfen();
    Geändert(Zone);
    FürZone(Zone, [&](std::size_t i) {
        auto& e = elemente_[i];
        for (std::size_t m = 0; m < Monate; ++m) {
            // The months are those where Qt is above 0; the others keep neither losses nor gains.
            // The gains are scaled in place, so the record then holds utilised gains.
            if (Qt[m] > 0) {
                // a heating month: the gains of windows and doors as utilised
                if (e.Art == 3) {
                    const double g = e.Gewinn[m] * EtaG[m];
                    e.Gewinn[m] = std::isfinite(g) ? g : 0.0;
                }
            } else {
                e.Verlust[m] = 0;
                e.Gewinn[m] = 0;
            }
        }
    });
}

double Gebäudehülle::Systemnachweis_FS() {
    StandPrüfen();
    // Orientations compare as exact strings; a row whose orientation is none of these nine adds to
    // no direction.
    static constexpr std::array<std::string_view, 9> richtungen = {"S", "SW", "W", "NW", "N", "NE", "E", "SE", "H"};
    std::array<double, 9> flächen{};
    for (const auto& e : elemente_) {
        if (!ZoneImProjekt(e.Zone) || e.Code != "F") continue;
        for (std::size_t r = 0; r < richtungen.size(); ++r)
            if (e.Orientierung == richtungen[r]) flächen[r] += e.Fläche;
    }
    double grösste = 0;
    std::string_view haupt;
    for (std::size_t r = 0; r < richtungen.size(); ++r) {
        // Strictly greater, so on equal areas the direction earlier in the list wins. When every
        // area is 0, haupt stays empty and the result is 0.
        if (flächen[r] > grösste) {
            grösste = flächen[r];
            haupt = richtungen[r];
        }
    }
    if (haupt.empty()) return 0;
    double summeA = 0, summeF = 0;
    for (const auto& e : elemente_) {
        if (!ZoneImProjekt(e.Zone) || e.Code != "F" || e.Orientierung != haupt) continue;
        summeA += e.Fläche;
        // The area-weighted mean of fS1·fS23: 2 m² at 0.9·0.8 and 1 m² at 1·1 give (1.44 + 1) / 3
        // ≈ 0.813.
        summeF += e.Fläche * e.fS1 * e.fS23;
    }
    if (summeA == 0) return 0;
    const double fs = summeF / summeA;
    return std::isfinite(fs) ? fs : 0.0;
}

double Gebäudehülle::Systemnachweis_WB() {
    StandPrüfen();
    double summe = 0;
    for (const auto& e : elemente_)
        if (ZoneImProjekt(e.Zone) && e.Code == "l") summe += e.Fläche;
    return std::isfinite(summe) ? summe : 0.0;
}

bool Gebäudehülle::Systemnachweis_Bodenheizung() {
    StandPrüfen();
    for (const auto& e : elemente_)
        if (ZoneImProjekt(e.Zone) && e.Heizung && CodeIn("DWB", e.Code)) return true;
    return false;
}

double Gebäudehülle::Systemnachweis_FS123(std::int16_t Zone, const std::string& Orientierung, double& fS1) {
    StandPrüfen();
    // Set to 0 first, so every early return leaves fS1 at 0.
    fS1 = 0;
    if (Orientierung.empty() || !ZoneImProjekt(Zone)) return 0;
    double SA = 0, S1 = 0, S23 = 0;
    FürZone(Zone, [&](std::size_t i) {
        const auto& e = elemente_[i];
        if (e.Art != 3 || !(e.Code == "F" || e.Code == "T")) return;
        if (Orientierung != "*" && e.Orientierung != Orientierung) return;
        // Written as a negation so that an FF that is NaN is also skipped.
        if (!(e.FF > 0)) return;
        SA += e.Fläche;
        S1 += e.Fläche * e.fS1;
        S23 += e.Fläche * e.fS23;
    });
    if (SA == 0) return 0;
    const double mittel1 = S1 / SA;
    // A product of two separate means, not the mean of the products: areas 1 and 1 with fS1 1 and
    // 0.5 and fS23 0.5 and 1 give 0.75·0.75 = 0.5625, where the mean of the products would be 0.5.
    const double ergebnis = (S23 / SA) * mittel1;
    if (!std::isfinite(mittel1) || !std::isfinite(ergebnis)) return 0;
    fS1 = mittel1;
    return ergebnis;
}

double Gebäudehülle::Systemnachweis_Q(const std::string& Codes, std::int16_t Bt) {
    double fläche = 0, Q = 0, G = 0;
    Systemnachweis_Q_Monat(Codes, Bt, 0, fläche, Q, G);
    return Q;
}

bool Gebäudehülle::Systemnachweis_Q_Monat(const std::string& Codes, std::int16_t Bt, std::int16_t Monat,
                                          double& Fläche, double& Q, double& G) {
    StandPrüfen();
    Q = 0;
    G = 0;
    if (Codes.empty() || Bt == 0 || Monat < 0 || Monat > 12) return false;
    // Monat 3 gives the range [2, 3), March alone; Monat 0 gives [0, 12).
    const std::size_t von = Monat == 0 ? 0 : static_cast<std::size_t>(Monat - 1);
    const std::size_t bis = Monat == 0 ? Monate : von + 1;
    bool gefunden = false;
    double fläche = 0, L = 0, gewinn = 0;
    for (const auto& e : elemente_) {
        // Rows without an item never match, even when Bt itself is not 0.
        if (!ZoneImProjekt(e.Zone) || e.Bt == 0 || e.Bt != Bt || !CodeIn(Codes, e.Code)) continue;
        gefunden = true;
        fläche += e.Fläche;
        L += SummeMonate(e.Verlust, von, bis);
        if (e.Art == 3) gewinn += SummeMonate(e.Gewinn, von, bis);
    }
    const double netto = L - gewinn;
    // On a non-finite sum, false is returned, Q and G stay 0, and Fläche keeps the caller's value.
    if (!std::isfinite(fläche) || !std::isfinite(netto) || !std::isfinite(gewinn)) return false;
    Fläche = fläche;
    Q = netto;
    G = gewinn;
    return gefunden;
}

bool Gebäudehülle::FürTest__QMt(std::int16_t Zone, std::int16_t Art, std::int16_t Zeile, Monatsarray& Verlust,
                                Monatsarray& Gewinn) {
    StandPrüfen();
    // Only looks the key up; unlike ElementSuchen, it never appends a record.
    auto it = index_.find(Schlüssel(Zone, Art, Zeile));
    if (it == index_.end()) return false;
    const auto& e = elemente_[it->second];
    Kopieren(e.Verlust, Verlust);
    Kopieren(e.Gewinn, Gewinn);
    return true;
}

std::vector<GebäudehülleElement> Gebäudehülle::Zonenzeilen(std::int16_t Zone) {
    StandPrüfen();
    std::vector<GebäudehülleElement> zeilen;
    if (Zone >= 0 && static_cast<std::size_t>(Zone) < zonenzeilen_.size())
        zeilen.reserve(zonenzeilen_[static_cast<std::size_t>(Zone)].size());
    FürZone(Zone, [&](std::size_t i) { zeilen.push_back(elemente_[i]); });
    return zeilen;
}

// Zurücksetzen also moves the zone's mark. Copies of another zone are skipped, and a copy whose
// key is missing is appended as a new record.
void Gebäudehülle::ZonenzeilenEinsetzen(std::int16_t Zone, const std::vector<GebäudehülleElement>& Zeilen) {
    Zurücksetzen(Zone);
    for (const auto& z : Zeilen)
        if (z.Zone == Zone) elemente_[ElementSuchen(z.Zone, z.Art, z.Zeile)] = z;
}

std::uint64_t Gebäudehülle::Zonenstand(std::int16_t Zone) {
    StandPrüfen();
    if (Zone >= 0) {
        const auto z = static_cast<std::size_t>(Zone);
        // Written zones give their last mark. Zones never written since the last drop give
        // leerstand_, which changes at every drop.
        return z < zonenstände_.size() && zonenstände_[z] != 0 ? zonenstände_[z] : leerstand_;
    }
    const auto it = andereStände_.find(Zone);
    return it == andereStände_.end() ? leerstand_ : it->second;
}
