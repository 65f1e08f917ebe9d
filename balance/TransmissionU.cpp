// Transmission of the envelope parts that do not border outside air: parts
// against unheated rooms or the earth (reduced by a b-factor), partitions
// against a room of known temperature and partitions against another heated
// zone of the project (table U of the main window).
#include "mainwindow/frmZIRVO3801.h"

#include "balance/Eingabebereich.h"
#include "balance/Gebaeudehuelle.h"
#include "balance/Klimastation_MB2028.h"
#include "balance/Transmissionshilfe.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVOCompute.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVOFehler.h"
#include "frame/basZIRVO_Array.h"
#include "frame/basZIRVO_Format.h"
#include "project/ProjektGlobal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Computes the monthly transmission losses of table U's rows for the current zone and stores them,
// with per-code sums of area and U·A, in the project. BerechnenQtU first checks the zone's EBF,
// the climate station and the zone values, then walks the rows: the code picks a column, a part or
// thermal-bridge number fills the U cell, and exactly one of bu, bG or a neighbour temperature or
// zone code decides how each month's loss is reduced. A row error ends the run with true, and
// nothing is stored. Only a run that passes every row stores the sums, sets the labels and returns
// false.
constexpr std::string_view CodesU = "DWBlp";


} // namespace

using namespace Transmissionshilfe;

bool frmZIRVO3801::BerechnenQtU() {
    Projekt& P = Global::Projekt;
    const std::int16_t zone = P.GetNZone();
    Eingabefehler.Beginnen(zone, basZIRVOFehler::TabelleU);
    SummenLeeren(TabelleU);

    const double EBF = P.Zone__Energiebezugsfläche();
    const double Ti = P.Zone__RaumtemperaturKorr();
    const double VTB = P.Zone__VorlauftemperaturB();
    if (EBF == 0) return Fehler(DS("Fehlende EBF"), nullptr);
    if (!Global::Klimastation_MB2028.Vorhanden()) return Fehler(DS("Fehlende Klimastation"), nullptr);
    if (ZonenwerteAusserhalb(TabelleU)) return true;
    std::array<double, 12> Te{};
    Global::Klimastation_MB2028.MonatsTemperaturen(Te);

    // Columns follow the letters of CodesU (D, W, B, l, p as 0 to 4). ersterAbzug keeps the first
    // row with a negative value per code, or -1 if there is none.
    std::array<double, 5> ATot{}, AU{};
    std::array<int, 5> ersterAbzug{-1, -1, -1, -1, -1};
    Monatstabelle QtU{};
    double AeU = 0;

    const int zeilen = Zeilenzahl(*this, TabelleU, txtDuC.Anzahl());
    const Feldformat formatU = FeldformatLesen(txtDuU[0].Name);
    for (int i = 0; i < zeilen; ++i) {
        std::array<double, 12> zeile{};

        double formelwert = 0;
        // A result of 1 ends the run as an error. A result of -1 writes the computed value into
        // the area cell before that cell is read.
        std::int16_t formel = FormelAuswerten(txtDuBez[i], formelwert);
        if (formel == 1) return true;
        if (formel == -1) TextFeldSetzen(txtDuFl[i], formelwert);

        const double Fl = ZahlLesen(txtDuFl[i].Text());
        // A row whose area reads as 0 is skipped entirely: it gets no check, no sum and no
        // building-envelope entry.
        if (Fl == 0) continue;

        const std::string C = basZIRVO_Format::TextTrimmen(txtDuC[i].Text());
        // Only a single letter of CodesU is valid: "W" gives 1, while "Wa" or "" gives -1.
        const int col = Codespalte(C, CodesU);
        if (col < 0) return Fehler(DS("Keinen gültigen Code."), &txtDuC[i]);
        if (Ausserhalb(i, Flächengrösse(C), Fl, txtDuFl[i])) return true;

        const std::int16_t Bt = ZahlLesenInt(txtDuBt[i].Text());
        if (Bt != 0) {
            double wert = 0;
            std::string bez;
            // The area codes D, W and B fetch a building part; l and p fetch a thermal bridge.
            if (col <= 2) {
                if (!BauteilHolen(Bt, wert, bez)) return Fehler(DS("Bauteil nicht gefunden"), &txtDuBt[i]);
            } else {
                if (!WärmebrückeHolen(Bt, wert, bez)) return Fehler(DS("Wärmebrücke nicht gefunden"), &txtDuBt[i]);
            }
            // The fetched value always overwrites the U cell. The description is filled only when
            // it is empty.
            ZelleAnzeigen(txtDuU[i], formatU, wert);
            if (basZIRVO_Format::TextRechtsTrimmen(txtDuBez[i].Text()).empty()) TextFeldSetzen(txtDuBez[i], bez);
        }

        const double U = ZahlLesen(txtDuU[i].Text());
        // With a number, a U value out of range is reported on the number cell and named with the
        // item.
        if (UAusserhalb(U, i, Bt, C, col <= 2 ? "Bauteil" : "Wärmebrücke", txtDuBt[i], txtDuU[i])) return true;

        double dT = 0;
        const std::string H = basZIRVO_Format::TextRechtsTrimmen(txtDuH[i].Text());
        if (!H.empty()) {
            if (col > 2) return Fehler(DS("Bauteilheizung nur bei Dach-, Wand- oder Bodenfläche."), &txtDuH[i]);
            if (Ausserhalb(i, Eingabebereich::Größe::VorlauftemperaturB, VTB, txtDuH[i])) return true;
            if (!(VTB > Ti)) return Fehler(DS("Unkorrekte Vorlauftemperatur für Bauteilheizung."), &txtDuH[i]);
            // The heating raises every month's temperature difference by a quarter of the flow
            // temperature's excess. For example, VTB 40 and a zone Ti of 20 give dT = 5.
            dT = (VTB - P.ZGetNum("Ti")) / 4;
            if (H != "*") TextFeldSetzen(txtDuH[i], std::string_view("*"));
        }

        const std::string O = basZIRVO_Format::TextRechtsTrimmen(txtDuO[i].Text());
        if (col == 1 && O.empty())
            return Fehler(DS("Die Orientierung muss bei Wandflächen angegeben werden."), &txtDuO[i]);

        // The reduction: exactly one of b-factor bu, b-factor bG, or the
        // temperature (or zone code) of the neighbouring room.
        const std::string Bu = basZIRVO_Format::TextRechtsTrimmen(txtDuBu[i].Text());
        const std::string BG = basZIRVO_Format::TextRechtsTrimmen(txtDuBG[i].Text());
        const std::string Tin = basZIRVO_Format::TextRechtsTrimmen(txtDuTin[i].Text());
        // Each filled cell counts 1, so this counts how many of the three reduction cells are
        // filled.
        const int angaben = !Bu.empty() + !BG.empty() + !Tin.empty();
        if (angaben != 1) {
            // The error cell is bu when nothing is given, bG when bu and bG are both filled, and
            // the neighbour cell otherwise.
            Steuerelement* zelle = &txtDuTin[i];
            if (angaben == 0) zelle = &txtDuBu[i];
            else if (!Bu.empty() && !BG.empty()) zelle = &txtDuBG[i];
            return Fehler(DS("Es muss entweder ein b-Faktor (bu, bG) oder eine Raumtemperatur (resp. Zonencode) "
                             "des Nachbarraums angegeben werden."),
                          zelle);
        }

        // In b mode the loss runs against the outside temperature, scaled by b. Otherwise it runs
        // against the neighbour temperature Tn, with no b.
        bool bModus = true;
        double b = 0, Tn = 0;
        if (!Bu.empty() || !BG.empty()) {
            // A b-factor is the share of the loss against outside air that
            // the unheated room or the earth lets through: 0 to all of it.
            b = ZahlLesen(Bu.empty() ? BG : Bu);
            if (Ausserhalb(i, Bu.empty() ? Eingabebereich::Größe::BFaktorBG : Eingabebereich::Größe::BFaktorBu, b,
                           Bu.empty() ? txtDuBG[i] : txtDuBu[i]))
                return true;
        } else if (IstZahltext(Tin)) {
            // A room temperature counts in whole degrees.
            bModus = false;
            // For example, "18.4" becomes 18, and the cell is rewritten to show 18.
            Tn = basZIRVO3801::Runden(ZahlLesen(Tin), 0);
            if (Tin != ZahlText(Tn)) TextFeldSetzen(txtDuTin[i], Tn);
            if (Ausserhalb(i, Eingabebereich::Größe::Nachbartemperatur, Tn, txtDuTin[i])) return true;
        } else {
            bModus = false;
            if (NachbarzoneTemperatur(Tin, Tn, true))
                return Fehler(DSFormat("Es gibt keine Nachbarzone mit dem Code '@'.", Tin), &txtDuTin[i]);
            // A partition heated by component heating on the other side
            // raises the neighbour's temperature by a quarter of the flow
            // temperature's excess over the neighbour's room temperature.
            double VT = 0;
            // For example, with Tn 20, VT 40 and T0 20, Tn becomes 25. The raise applies only when
            // the lookup returns false and yields a VT above Tn.
            if (!NachbarzeileVorlauftemperatur(Tin, C, Fl, Bt, U, O, P.ZGetStr("Code"), VT) && VT != 0 && VT > Tn) {
                double T0 = 0;
                NachbarzoneTemperatur(Tin, T0, false);
                Tn += (VT - T0) / 4;
            }
            // The neighbour zone's own values are checked with it; what this
            // row takes of them is checked here.
            if (!Eingabebereich::Innerhalb(Eingabebereich::Größe::Nachbartemperatur, Tn))
                return Fehler(basZIRVOFehler::Zeilenangabe(i) + DSFormat("Nachbarzone @", Tin) + ": " +
                                  Eingabebereich::Meldung(Eingabebereich::Größe::Nachbartemperatur, Tn),
                              &txtDuTin[i]);
        }

        // A part of code D, W or B must have a non-zero U. A thermal bridge may have 0.
        if (col <= 2 && UWertFehlt(U, i, Bt, "Das Bauteil Nr. @ hat keinen U-Wert.", txtDuBt[i], txtDuU[i]))
            return true;

        // U·Fl·0.024 is kWh per day and kelvin (24 h, W to kW), per m² of EBF.
        const double h = U * Fl * 0.024 / EBF;
        std::array<double, 12> q{};
        for (std::size_t m = 0; m < 12; ++m) {
            // For example, U 0.3, Fl 100 and EBF 200 give h = 0.0036. With b 0.5, Ti 20, Te 0 and
            // 31 days, q = 1.116 kWh/m², and the row holds 223.2 kWh.
            q[m] = bModus ? (Ti - Te[m] + dT) * Monatstage[m] * h * b : (Ti - Tn + dT) * Monatstage[m] * h;
            zeile[m] = q[m] * EBF;
        }

        // A negative area is a deduction. The first one per code is kept so that AbzugZuGross can
        // point at it.
        if (Fl < 0 && ersterAbzug[col] < 0) ersterAbzug[col] = i;
        ATot[col] += Fl;
        AU[col] += U * Fl;
        for (std::size_t m = 0; m < 12; ++m) {
            QtU[m][col] += q[m];
            // Column 5 sums all codes.
            QtU[m][5] += q[m];
        }
        // AeU counts only the D, W and B rows reduced by a b-factor, not rows against a neighbour
        // temperature.
        if (bModus && col <= 2) AeU += Fl;

        Gebäudehülle::Instanz().GH_U(zone, static_cast<std::int16_t>(i), C, Fl, Bt, U, !H.empty(), O, ZahlLesen(Bu),
                                     ZahlLesen(BG), Tin, zeile);
    }

    // Deductions can only be judged against the complete per-code totals, so this check runs after
    // the loop.
    if (AbzugZuGross({CodesU, ATot, AU, ersterAbzug}, txtDuFl)) return true;
    std::vector<double> ATotX(ATot.begin(), ATot.end()), AUX(5);
    // A code with no area gets a mean U of 0.
    for (std::size_t c = 0; c < 5; ++c) AUX[c] = Mittelwert(AU[c], ATot[c]);

    P.ZSetArr2(QtU, "QtU");
    P.ZSetArrX(ATotX, "ATotU");
    P.ZSetArrX(AUX, "AUTotU");
    P.ZSetNum(AeU, "AeU");
    P.SetMtOK();
    P.SetJahressumme2(QtU);

    std::array<Label*, 5> fl{&lblDuFl, &lblWuFl, &lblBuFl, &lblluFl, &lblpuFl};
    std::array<Label*, 5> u{&lblDuU, &lblWuU, &lblBuU, &lblluU, &lblpuU};
    std::array<Label*, 5> qt{&lblDuQt, &lblWuQt, &lblBuQt, &lblluQt, &lblpuQt};
    for (std::size_t c = 0; c < 5; ++c) {
        LabelSetzen(*fl[c], ATotX[c]);
        LabelSetzen(*u[c], AUX[c]);
        LabelSetzen(*qt[c], QtU[12][c]);
    }
    return false;
}
