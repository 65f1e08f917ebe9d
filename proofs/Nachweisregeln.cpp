// The rules of the single-component proof: row by row, the U-value of a
// component, window or door (the psi or chi value of a thermal bridge)
// against the value of the standard's table for its code, corrected for the
// room temperature. Pass 1 takes the values of the project items the rows
// name by number, pass 2 writes table value, effective value and verdict.
// Every value is read back from its cell as shown, so each verdict judges
// the rounded numbers the engineer sees. The first faulty row ends a run:
// no row then shows a verdict the run did not reach (pass 1 still brings
// every row's values up to its item, so none shows a U its item no longer
// has), and the faulty cell is marked.
#include "proofs/frmNachweisEB.h"

#include "balance/Einzelbauteil.h"
#include "components/Bauteile.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVOFehler.h"
#include "frame/basZIRVO_Format.h"
#include "project/ProjektGlobal.h"

#include <utility>

namespace {

std::string Code(const TextBox& zelle) { return basZIRVO_Format::TextRechtsTrimmen(zelle.Text()); }
double Zahl(const TextBox& zelle) { return ZahlLesen(zelle.Text()); }
int Nummer(const TextBox& zelle) { return ZahlLesenInt(zelle.Text()); }

} // namespace

std::optional<frmNachweisEB::Bauteilwerte> frmNachweisEB::BauteilHolen(int nr) {
    auto b = Bauteil::Lesen(Global::Projekt, nr);
    if (!b) return std::nullopt;
    // A component with a value no building has (from a file) has no U to judge.
    std::string fehler = b->Fehler();
    if (!fehler.empty()) return Bauteilwerte{0, b->Bez, DSFormat("Bauteil Nr. @: ", std::to_string(nr)) + fehler};
    return Bauteilwerte{b->U, b->Bez, {}};
}

std::optional<frmNachweisEB::Fensterwerte> frmNachweisEB::FensterHolen(int nr) {
    auto f = Fenster::Lesen(Global::Projekt, nr);
    if (!f) return std::nullopt;
    // Each row starts from nothing: a g or frame factor outside 0..1 is
    // not taken, and nothing of another window stands in for it.
    Fensterwerte w;
    w.U = f->U;
    w.Bez = f->Bez;
    if (f->g >= 0 && f->g <= 1) w.g = f->g;
    if (f->FF >= 0 && f->FF <= 1) w.FF = f->FF;
    return w;
}

std::optional<frmNachweisEB::Wärmebrückenwerte> frmNachweisEB::WärmebrückeHolen(int nr) {
    auto w = Wärmebrücke::Lesen(Global::Projekt, nr);
    if (!w) return std::nullopt;
    return Wärmebrückenwerte{w->Psi, w->Bez};
}

void frmNachweisEB::BezeichnungNachArtwechsel(int r, bool fenster, int nr, const std::string& neueBez) {
    const std::string bez = basZIRVO_Format::TextRechtsTrimmen(txtBtBez[r].Text());
    if (bez.empty()) return;
    // The item of the other kind under this number, as the row would have
    // taken its name.
    std::string vorher;
    if (fenster) {
        const auto b = BauteilHolen(nr);
        if (!b) return;
        vorher = basZIRVO_Format::TextRechtsTrimmen(b->Bez);
    } else {
        const auto f = FensterHolen(nr);
        if (!f) return;
        vorher = basZIRVO_Format::TextRechtsTrimmen(f->Bez);
    }
    if (bez == vorher) ZelleSetzen(txtBtBez[r], neueBez);
}

void frmNachweisEB::HaltmarkeLöschen(int k) {
    Haltemarke& m = halt_[static_cast<std::size_t>(k)];
    if (!m.Zelle) return;
    m.Zelle->setBackColor(m.FarbeVorher);
    m.Zelle->setToolTipText(m.TippVorher);
    m = Haltemarke{};
}

bool frmNachweisEB::Anhalten(int k, std::string text, TextBox& zelle) {
    Eingabefehler.Beginnen(0, 0);
    Eingabefehler.Setzen(text, &zelle);
    // A new stop is brought into view: the verdicts are gone, and the
    // cell that says why may lie below the rows shown.
    Sichtstand& sicht = sicht_[static_cast<std::size_t>(k)];
    if (sicht.Zelle != &zelle || sicht.Text != text) sicht = Sichtstand{&zelle, text, true};
    // Tinted as the error display tints it, the message as its tip.
    HaltmarkeLöschen(k);
    halt_[static_cast<std::size_t>(k)] = Haltemarke{&zelle, zelle.BackColor(), zelle.ToolTipText()};
    zelle.setBackColor(FarbeFehler);
    zelle.setToolTipText(std::move(text));
    HaltZeigen(k);
    return true;
}

void frmNachweisEB::HaltZeigen(int k) {
    Sichtstand& sicht = sicht_[static_cast<std::size_t>(k)];
    EingabeTabelle* t = Tabelle(static_cast<std::int16_t>(k));
    if (!sicht.Offen || !t || t->ZeilenSichtbar < 1) return;
    sicht.Offen = false;
    if (const EingabeTabelle::Zelle* z = t->ZelleVon(*sicht.Zelle)) t->InSichtRollen(z->Zeile);
}

TextBox* frmNachweisEB::Haltezelle(std::int16_t k) const {
    return k == 1 || k == 2 ? halt_[static_cast<std::size_t>(k)].Zelle : nullptr;
}

bool frmNachweisEB::BauteileNachweisen() {
    const Einzelbauteil& tabelle = Global::Einzelbauteil;
    const bool ohneWärmebrücken = chkWBN.Value() != 0;
    const bool grenzwerte = optAnf[0].Value();
    const int n = Zeilenzahl(1);
    HaltmarkeLöschen(1);

    const auto ergebnisLeeren = [this](int r) {
        ZelleSetzen(txtBtGrTab[r], 0.0);
        ZelleSetzen(txtBtGrEff[r], 0.0);
        ZelleSetzen(txtBtGrErf[r], "");
    };
    // From row r on the run did not get to the verdicts.
    const auto angehalten = [&](int r, std::string text, TextBox& zelle) {
        for (; r < n; ++r) ergebnisLeeren(r);
        return Anhalten(1, std::move(text), zelle);
    };

    // Pass 1: U, g and designation from the items the rows name. The first
    // fault is the one reported; the rows after it take their items' values
    // all the same, and a row whose item is missing shows none.
    const char* fehler = nullptr;
    TextBox* fehlerzelle = nullptr;
    std::string bauteilfehler;
    const auto merken = [&](const char* text, TextBox& zelle) {
        if (!fehler) {
            fehler = text;
            fehlerzelle = &zelle;
        }
    };
    for (int r = 0; r < n; ++r) {
        const int nr = Nummer(txtBtNr[r]);
        if (nr == 0) continue;
        const bool fenster = tabelle.BauteilCodeIstFenster(Code(txtBtC[r]));
        const auto f = fenster ? FensterHolen(nr) : std::nullopt;
        const auto b = fenster ? std::nullopt : BauteilHolen(nr);
        if (!f && !b) {
            ZelleSetzen(txtBtU[r], 0.0);
            ZelleSetzen(txtBtG[r], 0.0);
            merken(fenster ? "Fenster nicht gefunden" : "Bauteil nicht gefunden", txtBtNr[r]);
        } else if (f) {
            ZelleSetzen(txtBtU[r], f->U);
            ZelleSetzen(txtBtG[r], f->g);
            BezeichnungNachArtwechsel(r, true, nr, f->Bez);
            if (f->FF > 0 && f->g < 0.3)
                merken("Fenster mit einem Gesamtenergiedurchlassgrad kleiner als 0,3 sind bei "
                       "Einzelbauteilnachweisen nicht erlaubt.",
                       txtBtNr[r]);
        } else {
            ZelleSetzen(txtBtU[r], b->U);
            ZelleSetzen(txtBtG[r], 0.0);
            if (txtBtBez[r].Text().empty()) ZelleSetzen(txtBtBez[r], b->Bez);
            else BezeichnungNachArtwechsel(r, false, nr, b->Bez);
            if (!b->Fehler.empty() && !fehler) {
                bauteilfehler = b->Fehler;
                merken(bauteilfehler.c_str(), txtBtNr[r]);
            }
        }
    }
    if (fehler) return angehalten(0, DS(fehler), *fehlerzelle);

    // Pass 2: table value, effective value, verdict.
    for (int r = 0; r < n; ++r) {
        ergebnisLeeren(r);
        const std::string code = Code(txtBtC[r]);
        if (!Einzelbauteil::HatAnforderung(code)) continue;
        const std::int32_t i = tabelle.Index(code);
        const std::int32_t t = tabelle.GrTyp(code);
        if (i < 0) return angehalten(r + 1, DS("Ungültiger Code"), txtBtC[r]);

        // The table keeps single precision; the cell shows two decimals.
        float tabellenwert;
        if (ohneWärmebrücken && t == 0) tabellenwert = static_cast<float>(tabelle.Grenzwert(i, 2));
        else if (grenzwerte) tabellenwert = static_cast<float>(tabelle.Grenzwert(i, t));
        else tabellenwert = static_cast<float>(tabelle.Zielwert(i, t));
        ZelleSetzen(txtBtGrTab[r], tabellenwert);

        const double Ti = Zahl(txtBtTi[r]);
        if (Ti == 0) return angehalten(r + 1, DS("Ungültige Raumtemperatur"), txtBtTi[r]);

        // 5 % per kelvin from 20 °C, above 20 °C never below the code's
        // target value.
        double v = Zahl(txtBtGrTab[r]);
        if (Ti != 20) {
            v = ((20 - Ti) * 0.05 + 1) * v;
            const double boden = tabelle.Zielwert(i, t);
            if (v < boden) v = boden;
        }
        ZelleSetzen(txtBtGrEff[r], basZIRVO3801::Runden(v, 2));

        // A coded row without a U-value proves nothing. A row that names an
        // item takes its U from the item at every run: then the item lacks
        // it, and the message points at the number, not at the U the run
        // overwrites.
        const double U = Zahl(txtBtU[r]);
        if (!(U > 0)) {
            const int nr = Nummer(txtBtNr[r]);
            if (nr == 0) return angehalten(r + 1, DS("Ungültiger U-Wert"), txtBtU[r]);
            const char* vorlage = tabelle.BauteilCodeIstFenster(code) ? "Das Fenster Nr. @ hat keinen U-Wert."
                                                                        : "Das Bauteil Nr. @ hat keinen U-Wert.";
            return angehalten(r + 1, DSFormat(vorlage, std::to_string(nr)), txtBtNr[r]);
        }
        ZelleSetzen(txtBtGrErf[r], U <= Zahl(txtBtGrEff[r]) ? DS("ja") : DS("nein"));
    }
    sicht_[1] = Sichtstand{};
    return false;
}

bool frmNachweisEB::WärmebrückenNachweisen() {
    const Einzelbauteil& tabelle = Global::Einzelbauteil;
    const bool grenzwerte = optAnf[0].Value();
    const int n = Zeilenzahl(2);
    HaltmarkeLöschen(2);

    const auto ergebnisLeeren = [this](int r) {
        ZelleSetzen(txtWbGr[r], 0.0);
        ZelleSetzen(txtWbErf[r], "");
    };
    const auto angehalten = [&](int r, const char* text, TextBox& zelle) {
        for (; r < n; ++r) ergebnisLeeren(r);
        return Anhalten(2, DS(text), zelle);
    };

    TextBox* fehlt = nullptr;
    for (int r = 0; r < n; ++r) {
        const int nr = Nummer(txtWbNr[r]);
        if (nr == 0) continue;
        const auto w = WärmebrückeHolen(nr);
        if (!w) {
            ZelleSetzen(txtWbPsi[r], 0.0);
            if (!fehlt) fehlt = &txtWbNr[r];
            continue;
        }
        ZelleSetzen(txtWbPsi[r], w->Psi);
        if (txtWbBez[r].Text().empty()) ZelleSetzen(txtWbBez[r], w->Bez);
    }
    if (fehlt) return angehalten(0, "Wärmebrücke nicht gefunden", *fehlt);

    // Thermal bridges have no temperature correction and no code suffix.
    for (int r = 0; r < n; ++r) {
        ergebnisLeeren(r);
        const std::string code = Code(txtWbC[r]);
        if (!Einzelbauteil::HatAnforderung(code)) continue;
        const std::int32_t i = tabelle.Index(code);
        if (i < 0) return angehalten(r + 1, "Ungültiger Code", txtWbC[r]);
        ZelleSetzen(txtWbGr[r], grenzwerte ? tabelle.Grenzwert(i, 0) : tabelle.Zielwert(i, 0));
        ZelleSetzen(txtWbErf[r], Zahl(txtWbPsi[r]) <= Zahl(txtWbGr[r]) ? DS("ja") : DS("nein"));
    }
    sicht_[2] = Sichtstand{};
    return false;
}
