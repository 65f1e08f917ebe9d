/*
 * Shows a zone's annual heating-demand balance and, for the proof task, compares the heating
 * demand and the specific heat load with their limits. The window reads the monthly arrays and
 * values the zone already holds: Einlesen first has the main window recompute the zone, while
 * Berechnen only redisplays. NachweiswerteRechnen gathers the annual figures and derives the
 * envelope ratio and limit. ErgebnisAnzeigen fills the labels and writes the derived values back
 * into the zone. geladen_ and berechnet_ make the first activation after a load compute once.
 */
#include "balance/frmQh.h"

#include "balance/Anzeigezahl.h"
#include "balance/Gebaeudekategorie.h"
#include "balance/Monatsbilanz.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "mainwindow/frmZIRVO3801.h"
#include "project/ProjektGlobal.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

using Anzeigezahl::Endlich;
using Anzeigezahl::Festkomma;
using Anzeigezahl::Zahltext;

std::function<void(frmQh&)> frmQh::Anzeigen;

frmQh::frmQh() = default;

void frmQh::Form_Load() {
    basZIRVO3801::FormularIconSetzen(*this);
    Caption = DS("Heizwärmebedarf");
    geladen_ = true;
    berechnet_ = false;
    fraNachweis.setVisible(true);
    // Height starts at 0; ErgebnisAnzeigen sets it by task.
    Height = 0;
}

void frmQh::Laden() {
    if (!geladen_) Form_Load();
}

void frmQh::Form_Activate() {
    Laden();
    // Only the first activation after loading computes; later ones keep what is shown.
    if (!berechnet_) ZoneBerechnenUndAnzeigen();
}

void frmQh::Form_KeyPress(std::int16_t& KeyAscii) {
    // 27 is the Escape key code; any other key is ignored here.
    if (KeyAscii != 27) return;
    // closing unloads the window: the next opening computes again
    Visible = false;
    geladen_ = false;
    berechnet_ = false;
}

bool frmQh::Einlesen() {
    Laden();
    return ZoneBerechnenUndAnzeigen();
}

bool frmQh::Berechnen() {
    Laden();
    // Only redisplays what the zone holds, without recomputing it.
    return ErgebnisAnzeigen();
}

bool frmQh::ZoneBerechnenUndAnzeigen() {
    // A zone that cannot be computed is not reported here: the window shows
    // what the zone holds.
    Global::frmZIRVO3801.ProjektZoneBerechnen();
    ErgebnisAnzeigen();
    berechnet_ = true;
    return false;
}

// Index 12 of each monthly array holds the annual value. With zero EBF only the read figures and
// Ae are set; the ratio, limits and heat-load values keep their initial values.
frmQh::Nachweiswerte frmQh::NachweiswerteRechnen() {
    const auto& projekt = Global::Projekt;
    constexpr std::size_t J = 12;
    Nachweiswerte w;
    Monatsarray Qt{}, Qug{}, Qh{};
    projekt.ZGetArr1(Qt, "Qt");
    projekt.ZGetArr1(Qug, "Qug");
    projekt.ZGetArr1(Qh, "Qh");
    w.Qt = Qt[J];
    w.Qug = Qug[J];
    w.Qh = Qh[J];
    w.EBF = projekt.ZGetNum("EBF");
    w.AeA = projekt.ZGetNum("AeA");
    w.AeU = projekt.ZGetNum("AeU");
    w.AeF = projekt.ZGetNum("AeF");
    w.Ae = w.AeA + w.AeU + w.AeF;
    w.Gk = projekt.ZGetInt("Gk");
    w.JMT = projekt.PGetNum("JMT");
    if (w.EBF == 0) return w;
    w.AEBF = w.Ae / w.EBF;
    // The limit is the category's base value plus its slope times the envelope ratio, raised by 6
    // % per kelvin that the annual mean lies below 9.4 °C. Example: JMT 7.4 gives a factor of
    // 1.12, and JMT 10.4 gives 0.94.
    w.HgNw = (Global::Gebäudekategorie.Hg0(w.Gk) + Global::Gebäudekategorie.DeltaHg(w.Gk) * w.AEBF) *
             (1 + (9.4 - w.JMT) * 0.06);
    w.Grenzwert = Grenzwert(w.HgNw, projekt.PGetInt("BvArt"), projekt.PGetInt("NwAnf"));
    w.PhNw = basZIRVO3801::ZoneHeizleistungKennwert();
    w.PhNwGw = basZIRVO3801::ZoneHeizleistungGrenzwert();
    return w;
}

double frmQh::Grenzwert(double HgNw, int BvArt, int NwAnf) {
    // Example: HgNw 40 gives 60 for BvArt 1 or 3 even with NwAnf 1, otherwise 24 for NwAnf 1 and
    // else 40.
    if (BvArt == 1 || BvArt == 3) return HgNw * 1.5; // a conversion never gets the target factor
    if (NwAnf == 1) return HgNw * 0.6;
    return HgNw;
}

namespace {

// "name value unit", the value as the windows show numbers: with its
// decimals, or (none given) as it is.
std::string Angabe(std::string_view name, double wert, std::string_view einheit, int dezimalen = -1) {
    std::string s = DS(name) + " " + (dezimalen < 0 ? Zahltext(wert) : Festkomma(wert, dezimalen));
    if (!einheit.empty()) (s += ' ') += einheit;
    return s;
}

// The message on a figure that cannot be shown, or "" when it can: one
// that would show negative (at its one decimal), or one that is no number.
std::string Kennzahlfehler(std::string_view name, double wert, std::string_view einheit,
                           std::initializer_list<std::string> eingaben) {
    std::string text;
    // Negativity is judged at one decimal: −0.04 rounds to −0.0 and passes, while −0.06 rounds to
    // −0.1 and is reported.
    if (!std::isfinite(wert))
        text = DSFormat("@ lässt sich aus diesen Eingaben nicht berechnen.", DS(name));
    else if (basZIRVO3801::Runden(wert, 1) < 0)
        text = DSFormat2("@ (@) wäre negativ und kann nicht ausgewiesen werden.", DS(name),
                         Festkomma(wert, 1) + (einheit.empty() ? "" : " " + std::string(einheit)));
    else
        return {};
    // The inputs follow on a new line, joined by commas and closed by a period.
    text += "\r\n" + DS("Berechnet aus") + ": ";
    bool erste = true;
    for (const std::string& e : eingaben) {
        if (!erste) text += ", ";
        text += e;
        erste = false;
    }
    return text + ".";
}

} // namespace

std::string frmQh::Unmöglich(const Nachweiswerte& w) {
    // The first figure that fails gives the message, in this order: heating demand, then envelope
    // area. With zero EBF nothing further is checked; otherwise the limit, the specific heat load
    // and its limit follow. An empty result means every figure can be shown.
    std::string fehler = Kennzahlfehler("Der Heizwärmebedarf", w.Qh, "kWh/m²",
                                        {Angabe("Gesamtwärmeverlust", w.Qt, "kWh/m²", 1),
                                         Angabe("Genutzte Wärmeeinträge", w.Qug, "kWh/m²", 1)});
    if (fehler.empty())
        fehler = Kennzahlfehler("Die Gebäudehüllfläche", w.Ae, "m²",
                                {Angabe("gegen Aussenluft", w.AeA, "m²", 1),
                                 Angabe("gegen unbeheizte Räume und Erdreich", w.AeU, "m²", 1),
                                 Angabe("Fenster und Türen", w.AeF, "m²", 1)});
    if (!fehler.empty() || w.EBF == 0) return fehler;
    const auto& kategorie = Global::Gebäudekategorie;
    fehler = Kennzahlfehler("Der Grenzwert des Heizwärmebedarfs", w.Grenzwert, "kWh/m²",
                            {DS("Gebäudekategorie") + " " + kategorie.Code(w.Gk),
                             Angabe("Gebäudehüllzahl", w.AEBF, "", 2), Angabe("Jahresmitteltemperatur", w.JMT, "°C")});
    if (!fehler.empty()) return fehler;
    std::int16_t Gk = 0;
    double H = 0, Luftrate = 0, TaMin = 0, Gewinne = 0;
    // The heat-load inputs are read for the messages; the category read here, not w.Gk, names the
    // heat-load limit.
    basZIRVO3801::HeizlastKennwerteLesen(Gk, H, Luftrate, TaMin, Gewinne);
    const double Ti = Global::Projekt.ZGetInt("Ti");
    fehler = Kennzahlfehler("Die spezifische Heizlast", w.PhNw, "W/m²",
                            {Angabe("Raumtemperatur", Ti, "°C"), Angabe("Auslegungstemperatur", TaMin, "°C"),
                             Angabe("Wärmeverlust H", H, "W/K", 1), Angabe("EBF", w.EBF, "m²", 1),
                             Angabe("Interne Wärmeeinträge", Gewinne, "W/m²")});
    if (!fehler.empty()) return fehler;
    return Kennzahlfehler("Der Grenzwert der Heizlast", w.PhNwGw, "W/m²",
                          {DS("Gebäudekategorie") + " " + kategorie.Code(Gk), Angabe("Raumtemperatur", Ti, "°C"),
                           Angabe("Auslegungstemperatur", TaMin, "°C")});
}

bool frmQh::ErgebnisAnzeigen() {
    auto& projekt = Global::Projekt;
    constexpr std::size_t J = 12;

    Monatstabelle QtA{}, QtU{}, QtF{};
    Monatsarray Qv{}, Qvm{}, QgS{}, QgP{}, QgE{}, EtaG{};
    projekt.ZGetArr2(QtA, "QtA");
    projekt.ZGetArr2(QtU, "QtU");
    projekt.ZGetArr2(QtF, "QtF");
    projekt.ZGetArr1(Qv, "Qv");
    projekt.ZGetArr1(Qvm, "Qvm");
    projekt.ZGetArr1(QgS, "QgS");
    projekt.ZGetArr1(QgP, "QgP");
    projekt.ZGetArr1(QgE, "QgE");
    projekt.ZGetArr1(EtaG, "EtaG");
    const Nachweiswerte w = NachweiswerteRechnen();
    const std::string Bez = projekt.ZGetStr("Bez");

    const std::int16_t BvArt = projekt.PGetInt("BvArt");
    const bool Umbau = BvArt == 1 || BvArt == 3;
    const bool Zielwert = projekt.PGetInt("NwAnf") == 1;
    const std::int16_t ArtB = projekt.PGetInt("ArtB");
    const std::string NwKt = projekt.PGetStr("NwKt");
    const double HL_fV = projekt.PGetNum("HL_fV");
    const double HL_EtaV = projekt.PGetNum("HL_EtaV");

    // The proof frame belongs to the task "Nachweis" only.
    fraNachweis.setVisible(ArtB == 0);
    // Height is 0 for the proof task and HöheOhneNachweis otherwise.
    Height = ArtB == 0 ? 0 : HöheOhneNachweis;

    lblZone.setCaption(Bez);

    // annual balance
    lblQt.setCaption(Festkomma(QtA[J][5] + QtU[J][5] + QtF[J][5], 1));
    lblQv.setCaption(Festkomma(Qv[J] + Qvm[J], 1));
    lblQtot.setCaption(Festkomma(w.Qt, 1));
    lblQi.setCaption(Festkomma(QgP[J] + QgE[J], 1));
    lblQs.setCaption(Festkomma(QgS[J], 1));
    lblEtaG.setCaption(Festkomma(EtaG[J], 2));
    lblQug.setCaption(Festkomma(w.Qug, 1));
    lblQh.setCaption(Festkomma(w.Qh, 1));
    // QhNw is stored even when EBF is zero.
    projekt.ZSetNum(w.Qh, "QhNw");

    lblVorschrift.setCaption(NwKt.empty() ? DS("SIA 380/1:2016") : NwKt);
    const std::string anforderung = Zielwert ? DS("Zielwert") : DS("Grenzwert");
    lblAnf.setCaption((Umbau ? DS("Umbau") : DS("Neubau")) + ", " + anforderung);

    // the building
    const double Ae = Endlich(w.Ae);
    lblGebKat.setCaption(Global::Gebäudekategorie.Bezeichnung(w.Gk) + "    [" +
                         Global::Gebäudekategorie.Code(w.Gk) + "]");
    lblJMT.setCaption(Zahltext(w.JMT));
    lblAh.setCaption(Festkomma(w.EBF, 1));
    lblAe.setCaption(Festkomma(Ae, 1));

    if (w.EBF == 0) {
        // Without an energy reference area there is no envelope number, no
        // limit, no verdict and no heat load; nothing of an earlier zone or
        // computation may remain on view or in the zone.
        lblAeAh.setCaption("?");
        projekt.ZSetNum(Ae, "Ae");
        projekt.ZSetNum(0, "AEBF");
        projekt.ZSetNum(0, "HgNw");
        projekt.ZSetNum(0, "PhNw");
        projekt.ZSetNum(0, "PhNwGw");
        for (Label* l : {&lblQhNw, &lblHgNw, &lblGrenzZiel, &lblNachweis, &lblLüftVorh, &lblHL_fV, &lblHL_EtaV,
                         &lblPhNw, &lblPhGw, &lblNachweisPh})
            l->setCaption("");
        return false;
    }
    const double AEBF = Endlich(w.AEBF);
    lblAeAh.setCaption(Festkomma(AEBF, 2));
    projekt.ZSetNum(Ae, "Ae");
    projekt.ZSetNum(AEBF, "AEBF");

    // limit or target value of the heating demand
    projekt.ZSetNum(Endlich(w.HgNw), "HgNw");
    // The verdict compares the values rounded to one decimal, as shown: Qh 40.04 and a limit of
    // 40.0 both show 40.0, so the limit is met.
    const double QhR = basZIRVO3801::Runden(w.Qh, 1);
    const double HgR = basZIRVO3801::Runden(Endlich(w.Grenzwert), 1);
    lblQhNw.setCaption(Festkomma(QhR, 1));
    lblHgNw.setCaption(Festkomma(HgR, 1));
    lblGrenzZiel.setCaption(anforderung);
    const bool erfüllt = QhR <= HgR;
    if (Zielwert)
        lblNachweis.setCaption(erfüllt ? DS("Zielwert erfüllt") : DS("Zielwert nicht erfüllt"));
    else
        lblNachweis.setCaption(erfüllt ? DS("Grenzwert erfüllt") : DS("Grenzwert nicht erfüllt"));

    // heat load
    projekt.ZSetNum(w.PhNw, "PhNw");
    projekt.ZSetNum(w.PhNwGw, "PhNwGw");
    const double PhNw = basZIRVO3801::Runden(w.PhNw, 1);
    const double PhNwGw = basZIRVO3801::Runden(w.PhNwGw, 1);

    // Ventilation counts as present exactly when a non-zero effectiveness is stored.
    if (HL_fV != 0) {
        lblLüftVorh.setCaption(DS("ja"));
        lblHL_fV.setCaption(Festkomma(HL_fV, 1));
        lblHL_EtaV.setCaption(Festkomma(HL_EtaV, 2));
    } else {
        lblLüftVorh.setCaption(DS("nein"));
        lblHL_fV.setCaption("-");
        lblHL_EtaV.setCaption("-");
    }

    lblPhNw.setCaption(Festkomma(PhNw, 1));
    // The heat-load limit and its verdict stay empty for a conversion or when the limit rounds to
    // zero.
    if (PhNwGw == 0 || Umbau) {
        lblPhGw.setCaption("");
        lblNachweisPh.setCaption("");
    } else {
        lblPhGw.setCaption(Festkomma(PhNwGw, 1));
        lblNachweisPh.setCaption(PhNw <= PhNwGw ? DS("Grenzwert erfüllt") : DS("Grenzwert nicht erfüllt"));
    }
    return false;
}

namespace Global {
::frmQh frmQh;
}
