// What the zone computation takes over instead of computing again gives
// exactly what computing again gives: the tables as the load computed them,
// and the kept computation of a zone whose cells, tool tips and total
// labels were changed and changed back (their change counts) in between.
#include "balance/Gebaeudehuelle.h"
#include "frame/basZIRVOFehler.h"
#include "mainwindow/frmZIRVO3801.h"
#include "project/ProjektGlobal.h"
#include "tests/support/Goldenprojekt.h"
#include "tests/support/Projektbeschreibung.h"
#include "tests/support/Zonenprojekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Testhilfe::Zahltext;

// Everything a computation leaves, each figure under a name that says
// where it is.
using Figuren = std::map<std::string, std::string>;

void Ausschreiben(Figuren& f, const std::string& ort, const Kollektion& k) {
    for (std::int32_t i = 1; i <= k.Anzahl(); ++i) {
        const std::string name = ort + "/" + std::to_string(i) + k.Schlüssel(i);
        const Kollektion::Wert* w = k.Eintrag(i);
        if (const auto* text = std::get_if<std::string>(w)) f[name] = "'" + *text;
        else if (const auto* zahl = std::get_if<double>(w)) f[name] = Zahltext(*zahl);
        else if (const auto* koll = std::get_if<KollektionZeiger>(w); koll && *koll) Ausschreiben(f, name, **koll);
        else f[name] = "(nichts)";
    }
}

// The stored values of every zone and every envelope record.
void ZonenAusschreiben(Figuren& f) {
    const Projekt& p = Global::Projekt;
    for (std::int16_t z = 0; z < p.ZonenAnzahl(); ++z) {
        const std::string zone = "Zone " + std::to_string(z);
        if (const Kollektion* werte = p.Zonenwerte(z)) Ausschreiben(f, zone, *werte);
        for (const GebäudehülleElement& e : Gebäudehülle::Instanz().Zonenzeilen(z)) {
            std::string s = e.Code + "|" + Zahltext(e.Fläche) + "|" + std::to_string(e.Bt) + "|" + Zahltext(e.U) +
                            "|" + (e.Heizung ? "H" : "") + "|" + e.Orientierung + "|" + std::to_string(e.Neigung) +
                            "|" + Zahltext(e.bu) + "|" + Zahltext(e.bG) + "|" + e.Tin;
            for (double x : {e.g, e.FF, e.fS1, e.fS23, e.fS2, e.fS3}) s += "|" + Zahltext(x);
            for (const auto* reihe : {&e.Verlust, &e.Gewinn}) {
                s += "|";
                for (double x : *reihe) s += " " + Zahltext(x);
            }
            f[zone + " Hülle " + std::to_string(e.Art) + "," + std::to_string(e.Zeile)] = s;
        }
    }
}

// What the window shows of the zone's computation: cells, tool tips, total
// labels, and the pending input error.
void FensterAusschreiben(Figuren& f, const std::string& ort, frmZIRVO3801& F) {
    for (TextBox* zelle : Testhilfe::AlleZellen(F)) {
        const std::string name = ort + " " + zelle->Name + "(" + std::to_string(zelle->Index) + ")";
        f[name] = zelle->Text();
        f[name + " Tipp"] = zelle->ToolTipText();
    }
    for (Label* summe : Testhilfe::AlleSummen(F)) f[ort + " " + summe->Name] = summe->Caption();
    f[ort + " Fehler"] = std::to_string(Eingabefehler.Tabelle) + " " + Eingabefehler.Text + " " +
                         (Eingabefehler.Steuerelement ? Eingabefehler.Steuerelement->Name + "(" +
                                                            std::to_string(Eingabefehler.Steuerelement->Index) + ")"
                                                      : std::string("-"));
}

// The figures that differ between the two runs (a few named).
void Vergleichen(const Figuren& erwartet, const Figuren& erhalten) {
    int gemeldet = 0;
    for (const auto& [name, wert] : erwartet) {
        const auto it = erhalten.find(name);
        const std::string anders = it == erhalten.end() ? "(fehlt)" : it->second;
        if (anders == wert) continue;
        if (++gemeldet <= 5) ADD_FAILURE() << name << ": «" << anders << "», erwartet «" << wert << "»";
    }
    EXPECT_EQ(gemeldet, 0) << "Werte verschieden";
    EXPECT_EQ(erwartet.size(), erhalten.size());
}

// A change made to the opened project before its zones are computed.
struct Vorgeschichte {
    const char* Name;
    std::function<void(Projekt&)> Ändern;
};

// The first stored row of a zone's table with an area (and a component
// number, where `nummer` asks for one) whose entry `position` holds a
// number, as a copy with that number replaced (none: the table unchanged).
void ErsteZahlErsetzen(Projekt& P, const char* tabelle, std::int32_t position, double zahl, bool nummer) {
    const KollektionZeiger alt = P.ZGetColl(tabelle);
    if (!alt) return;
    auto neu = Kollektion::Neu();
    bool ersetzt = false;
    for (std::int32_t r = 1; r <= alt->Anzahl(); ++r) {
        const KollektionZeiger zeile = alt->Koll(r);
        if (ersetzt || !zeile || zeile->Zahl(3) == 0 || (nummer && zeile->Zahl(4) == 0) ||
            !std::get_if<double>(zeile->Eintrag(position))) {
            neu->WertHinzufügen(*alt->Eintrag(r), alt->Schlüssel(r));
            continue;
        }
        auto kopie = Kollektion::Neu();
        for (std::int32_t i = 1; i <= zeile->Anzahl(); ++i) {
            if (i == position) kopie->Hinzufügen(zahl, zeile->Schlüssel(i));
            else kopie->WertHinzufügen(*zeile->Eintrag(i), zeile->Schlüssel(i));
        }
        neu->Hinzufügen(KollektionZeiger(std::move(kopie)), alt->Schlüssel(r));
        ersetzt = true;
    }
    P.ZSetColl(std::move(neu), tabelle);
}

// In every zone, one after another.
void JedeZone(Projekt& P, const std::function<void(Projekt&)>& ändern) {
    for (std::int16_t z = 0; z < P.ZonenAnzahl(); ++z) {
        P.SetNZone(z);
        ändern(P);
    }
    P.SetNZone(0);
}

const std::vector<Vorgeschichte>& Vorgeschichten() {
    static const std::vector<Vorgeschichte> liste = {
        {"wie gespeichert", [](Projekt&) {}},
        // The load computes the tables over no heating month; the
        // ventilation computed next makes months heating months again.
        {"alte Lüftungsverluste",
         [](Projekt& P) {
             JedeZone(P, [](Projekt& p) {
                 Monatsarray Qv{};
                 Qv.fill(-1e6);
                 p.ZSetArr1(Qv, "Qv");
             });
         }},
        // The heating months after the first table are those after the
        // last, but not those in between: the second table sums its year
        // over none.
        {"alte Transmission, gegenläufig",
         [](Projekt& P) {
             JedeZone(P, [](Projekt& p) {
                 Monatstabelle QtU{}, QtF{};
                 for (std::size_t m = 0; m < QtU.size(); ++m) {
                     QtU[m][5] = 1e6;
                     QtF[m][5] = -1e6;
                 }
                 p.ZSetArr2(QtU, "QtU");
                 p.ZSetArr2(QtF, "QtF");
             });
         }},
        // A component number nothing answers to: the table stops there.
        {"Bauteil fehlt",
         [](Projekt& P) { JedeZone(P, [](Projekt& p) { ErsteZahlErsetzen(p, "A_", 4, 987, false); }); }},
        // A U value typed where the row names a component: the load
        // writes the component's value into the cell.
        {"U-Wert überschrieben",
         [](Projekt& P) { JedeZone(P, [](Projekt& p) { ErsteZahlErsetzen(p, "A_", 5, 9.87, true); }); }},
    };
    return liste;
}

// The project opened, every zone loaded, computed and stored as the check
// of all zones does it, the project changed and every zone computed so
// again, each time with or without the tables the load computed taken
// over. (The first pass stores the cells as the tables show them; the
// memo of the zone computation is forgotten before the second.)
Figuren Durchrechnen(const fs::path& datei, const Vorgeschichte& v, bool übernehmen) {
    Testhilfe::Zonenprojekt z;
    z.F.TabellenvorlaufNutzen = übernehmen;
    Figuren f;
    const std::string fehler = Testhilfe::ProjektÖffnen(datei);
    EXPECT_EQ(fehler, "");
    for (int durchgang = 1; durchgang <= 2 && fehler.empty(); ++durchgang) {
        z.F.ZonenrechnungenVergessen();
        if (durchgang == 2) v.Ändern(z.P);
        for (std::int16_t zone = 0; zone < z.P.ZonenAnzahl(); ++zone) {
            const std::string ort = std::to_string(durchgang) + ". Zone " + std::to_string(zone);
            z.P.SetNZone(zone);
            z.F.ProjektZoneEinlesen();
            FensterAusschreiben(f, ort + " geladen", z.F);
            f[ort + " gerechnet"] = z.F.ProjektZoneBerechnen() ? "Fehler" : "ja";
            FensterAusschreiben(f, ort + " gerechnet", z.F);
            z.F.ProjektZoneSpeichern();
        }
    }
    ZonenAusschreiben(f);
    z.F.TabellenvorlaufNutzen = true;
    z.F.ZonenrechnungenVergessen();
    return f;
}

} // namespace

// Every golden project, as stored and after changes that the load's
// computation of the tables meets: the zone computation after the load
// leaves every value as computing the tables again leaves it.
TEST(Zonenrechnung, TabellenDerLadungWieNeuGerechnet) {
    std::vector<fs::path> dateien;
    for (const auto& eintrag : fs::directory_iterator(Testhilfe::Projektordner()))
        if (eintrag.path().extension() == ".zirvo9") dateien.push_back(eintrag.path());
    std::sort(dateien.begin(), dateien.end());
    ASSERT_GE(dateien.size(), 5u);
    for (const fs::path& datei : dateien)
        for (const Vorgeschichte& v : Vorgeschichten()) {
            SCOPED_TRACE(datei.filename().string() + ", " + v.Name);
            const Figuren neu = Durchrechnen(datei, v, false);
            Vergleichen(neu, Durchrechnen(datei, v, true));
        }
}

namespace {

// Zone 0 of the project with several zones, its computation kept.
void Vorbereiten(Testhilfe::Zonenprojekt& z) {
    ASSERT_EQ(Testhilfe::ProjektÖffnen(Testhilfe::Projektordner() / "MehrereZonen.zirvo9"), "");
    for (int runde = 0; runde < 2; ++runde) EXPECT_EQ(Testhilfe::AlleZonenBerechnen(z.F), std::vector<std::string>{});
    z.P.SetNZone(0);
    z.F.ProjektZoneEinlesen();
}

// What the window and the project show after zone 0 is computed.
Figuren Nachher(frmZIRVO3801& F) {
    Figuren f;
    EXPECT_FALSE(F.ProjektZoneBerechnen()) << Eingabefehler.Text;
    FensterAusschreiben(f, "Zone 0", F);
    ZonenAusschreiben(f);
    return f;
}

} // namespace

// Zone 0's computation kept, then a cell typed (and typed back), a tool tip
// changed or the totals emptied: the next computation gives what a fresh
// computation of the cells as they finally are gives, and computes nothing
// when the cells hold what the kept computation read.
TEST(Zonenrechnung, ZwischendurchGeänderteZellenZählen) {
    struct Fall {
        const char* Name;
        std::function<void(frmZIRVO3801&, const std::string& bisher)> Ändern;
        // The area typed into the first row against outside air at the end,
        // or empty: the area as stored.
        std::string Fläche;
        // Zones computed by the last computation.
        std::uint64_t Gerechnet;
    };
    auto rechnen = [](frmZIRVO3801& F) { EXPECT_FALSE(F.ProjektZoneBerechnen()) << Eingabefehler.Text; };
    const std::vector<Fall> fälle = {
        {"getippt", [](frmZIRVO3801& F, const std::string&) { F.txtDaFl[0].setText("77.5"); }, "77.5", 1},
        {"getippt und zurückgetippt",
         [](frmZIRVO3801& F, const std::string& bisher) {
             F.txtDaFl[0].setText("77.5");
             F.txtDaFl[0].setText(bisher);
         },
         "", 0},
        // The computation of the typed area kept (its second one), then
        // the area typed back.
        {"getippt, gerechnet, zurückgetippt",
         [rechnen](frmZIRVO3801& F, const std::string& bisher) {
             F.txtDaFl[0].setText("77.5");
             rechnen(F);
             rechnen(F);
             F.txtDaFl[0].setText(bisher);
         },
         "", 1},
        {"Tipp einer Zelle geändert",
         [](frmZIRVO3801& F, const std::string&) { F.txtFFS1[0].setToolTipText(" fS1 = 0.500 "); }, "", 0},
        {"Summen geleert", [](frmZIRVO3801& F, const std::string&) { F.SummenLeeren(TabelleA); }, "", 0},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.Name);
        Figuren erwartet;
        {
            // The final cells computed afresh.
            Testhilfe::Zonenprojekt z;
            Vorbereiten(z);
            if (!fall.Fläche.empty()) z.F.txtDaFl[0].setText(fall.Fläche);
            z.F.ZonenrechnungenVergessen();
            erwartet = Nachher(z.F);
        }
        Testhilfe::Zonenprojekt z;
        Vorbereiten(z);
        const std::string bisher = z.F.txtDaFl[0].Text();
        fall.Ändern(z.F, bisher);
        const std::uint64_t gerechnet = z.F.Zonenberechnungen;
        Vergleichen(erwartet, Nachher(z.F));
        EXPECT_EQ(z.F.Zonenberechnungen - gerechnet, fall.Gerechnet);
    }
}
