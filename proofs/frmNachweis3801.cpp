/*
 * Fills a list with one row per zone, comparing the heating demand QH with its limit QH,li, then
 * adds a blank row and a building row with sums and area-weighted means. NachweisAnzeigen makes
 * each zone current in turn. It reloads that zone into the main window and the heat-demand window
 * before reading its values, and afterwards returns to the zone that was current before. Vergleich
 * gives each row its verdict from the rounded texts. Gemeinsam decides whether the building row
 * can name one category and one room temperature.
 */
#include "proofs/frmNachweis3801.h"

#include "balance/Anzeigezahl.h"
#include "balance/Gebaeudekategorie.h"
#include "balance/frmQh.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "mainwindow/frmZIRVO3801.h"
#include "project/ProjektGlobal.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using Anzeigezahl::Festkomma;

std::function<void(frmNachweis3801&)> frmNachweis3801::Anzeigen;

namespace {

using Ausrichtung = ListView::Ausrichtung;

// QH and QH,li as shown, and the verdict on the shown values.
struct Anzeige {
    std::string Qh, Grenze, Erfüllt;
};

// Both values are rounded to one decimal and the verdict is read back from those texts, so a QH of
// 100.04 against a limit of 100.0 shows 100.0 against 100.0 and passes.
Anzeige Vergleich(double Qh, double Grenze) {
    Anzeige a{Festkomma(basZIRVO3801::Runden(Qh, 1), 1), Festkomma(basZIRVO3801::Runden(Grenze, 1), 1), {}};
    a.Erfüllt = ZahlLesen(a.Grenze) >= ZahlLesen(a.Qh) ? DS("Ja") : DS("Nein");
    return a;
}

// A value that all zones share: unset, one value, or differing.
template <class T> class Gemeinsam {
public:
    // The first value is kept, and any later different value marks the result as differing for
    // good, so zones at 20, 20 and 22 °C share no temperature.
    void Hinzufügen(const T& wert) {
        if (!wert_) wert_ = wert;
        else if (*wert_ != wert) verschieden_ = true;
    }
    // Null both when nothing was added and when the added values differ.
    const T* Wert() const { return wert_ && !verschieden_ ? &*wert_ : nullptr; }

private:
    std::optional<T> wert_;
    bool verschieden_ = false;
};

} // namespace

void frmNachweis3801::Form_Load() {
    basZIRVO3801::FormularIconSetzen(*this);
    Caption = DS("Nachweis SIA 380/1");
    tabNachweis.setTabs({{"S", DS("Systemanforderung")}});
    tabNachweis.setSelectedIndex(0);
    cmdSchliessen.setCaption(DS("Schliessen"));
    // Set before the list is filled; closing the window clears it again.
    geladen_ = true;
    NachweisAnzeigen();
}

void frmNachweis3801::cmdSchliessen_Click() {
    Visible = false;
    geladen_ = false;
}

void frmNachweis3801::NachweisAnzeigen() {
    lvwZonen.Clear();
    lvwZonen.setColumnHeaders({
        {DS("Nutzung"), 2400, Ausrichtung::Links},
        {DS("Gebäudekategorie"), 1650, Ausrichtung::Links},
        {DS("Ti"), 400, Ausrichtung::Rechts},
        {DS("EBF"), 900, Ausrichtung::Rechts},
        {DS("A"), 900, Ausrichtung::Rechts},
        {DS("A/EBF"), 720, Ausrichtung::Rechts},
        {DS("QH"), 750, Ausrichtung::Rechts},
        {DS("QH,li"), 750, Ausrichtung::Rechts},
        {DS("erfüllt"), 660, Ausrichtung::Links},
    });

    Projekt& P = Global::Projekt;
    frmZIRVO3801& F = Global::frmZIRVO3801;
    const std::int16_t BvArt = P.PGetInt("BvArt");
    const std::int16_t NwAnf = P.PGetInt("NwAnf");
    const std::int16_t vorher = P.GetNZone();

    // The building: the category and room temperature the zones share, the
    // sums, and the means weighted by the energy reference area. A zone
    // without area adds nothing to the means.
    Gemeinsam<std::int16_t> kategorie;
    Gemeinsam<double> raumtemperatur;
    double summeEBF = 0, summeA = 0, mittelQh = 0, mittelGrenze = 0;

    std::vector<ListView::Zeile> zeilen;
    // Switching the zone changes what every ZGet call reads, so vorher is restored after the loop.
    for (std::int16_t i = 0; i < P.ZonenAnzahl(); ++i) {
        P.SetNZone(i);
        F.ProjektZoneEinlesen();
        Global::frmQh.Einlesen();

        const std::int16_t Gk = P.ZGetInt("Gk");
        const double Ti = P.ZGetNum("Ti");
        const double EBF = P.ZGetNum("EBF");
        const double A = Anzeigezahl::Endlich(P.ZGetNum("AeA") + P.ZGetNum("AeU") + P.ZGetNum("AeF"));
        const double Qh = P.ZGetNum("QhNw");
        const double Grenze = frmQh::Grenzwert(P.ZGetNum("HgNw"), BvArt, NwAnf);
        const double AEBF = EBF == 0 ? 0 : Anzeigezahl::Endlich(A / EBF);

        const Anzeige a = Vergleich(Qh, Grenze);
        zeilen.push_back({{P.ZGetStr("Bez"), Global::Gebäudekategorie.Bezeichnung(Gk), Anzeigezahl::Zahltext(Ti),
                           Festkomma(EBF, 1), Festkomma(A, 1), Festkomma(AEBF, 2), a.Qh, a.Grenze, a.Erfüllt},
                          false});

        kategorie.Hinzufügen(Gk);
        raumtemperatur.Hinzufügen(Ti);
        if (EBF > 0) {
            // Running mean weighted by area: 100 m² at QH 50, then 300 m² at QH 30, gives (300·30
            // + 50·100)/400 = 35. summeEBF grows only after both means have used its old value.
            mittelQh = (EBF * Qh + mittelQh * summeEBF) / (EBF + summeEBF);
            mittelGrenze = (EBF * Grenze + mittelGrenze * summeEBF) / (EBF + summeEBF);
            summeEBF += EBF;
        }
        // The envelope area is summed for every zone, even one without energy reference area.
        summeA += A;
    }
    P.SetNZone(vorher);
    F.ProjektZoneEinlesen();

    // An empty row separates the zones from the building row.
    zeilen.push_back({{""}, false});
    ListView::Zeile gebäude{{DS("Gebäude")}, true};
    const std::int16_t* gk = kategorie.Wert();
    // A category is named only when all zones share it and its number is above zero.
    gebäude.Texte.push_back(gk && *gk > 0 ? Global::Gebäudekategorie.Bezeichnung(*gk) : std::string());
    // The shared room temperature as a whole number (halves to the even one).
    const double* ti = raumtemperatur.Wert();
    const double tiGanz = ti ? std::nearbyint(*ti) : 0;
    gebäude.Texte.push_back(tiGanz > 0 ? Festkomma(tiGanz, 0) : std::string());
    gebäude.Texte.push_back(Festkomma(summeEBF, 1));
    gebäude.Texte.push_back(Festkomma(summeA, 1));
    gebäude.Texte.push_back(Festkomma(summeEBF > 0 ? summeA / summeEBF : 0, 2));
    if (summeEBF > 0) {
        // Without any area there is no mean and no verdict.
        const Anzeige a = Vergleich(mittelQh, mittelGrenze);
        for (const std::string* t : {&a.Qh, &a.Grenze, &a.Erfüllt}) gebäude.Texte.push_back(*t);
    }
    zeilen.push_back(std::move(gebäude));
    lvwZonen.setListItems(std::move(zeilen));
}

namespace Global {
::frmNachweis3801 frmNachweis3801;
} // namespace Global
