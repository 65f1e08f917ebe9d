// The rules of the single-component proof: row by row, the U-value of a
// component, window or door (the psi or chi value of a thermal bridge)
// against the value of the standard's table for its code, corrected for the
// room temperature. Pass 1 takes the values of the project items the rows
// name by number, pass 2 writes table value, effective value and verdict.
// Every value is read back from its cell as shown, so each verdict judges
// the rounded numbers the engineer sees. The first faulty row ends a run:
// no row then shows a verdict the run did not reach (pass 1 still brings
// every row's values up to its item, so none shows a U its item no longer
// has), and the faulty cell is marked. A row is judged only against a
// requirement its code has in its grid under the chosen kind, and only with
// values a building can have: anything else stops the run at its cell.
#include "proofs/frmNachweisEB.h"

#include "balance/Eingabebereich.h"
#include "balance/Einzelbauteil.h"
#include "components/Bauteile.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVOFehler.h"
#include "frame/basZIRVO_Format.h"
#include "frame/Statusmeldung.h"
#include "mainwindow/frmZIRVO3801.h"
#include "project/ProjektGlobal.h"

#include <algorithm>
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
    return Fensterwerte{f->U, f->g, f->FF, f->Bez};
}

double frmNachweisEB::Fensterwerte::gZelle() const {
    return Eingabebereich::Innerhalb(Eingabebereich::Größe::GWert, g) ? g : 0.0;
}

TextBox* frmNachweisEB::KeineZahl(std::initializer_list<Zahlspalte> Spalten, std::string& Text) {
    for (const Zahlspalte& spalte : Spalten) {
        for (int r = 0; r < spalte.Feld->Anzahl(); ++r) {
            TextBox& zelle = (*spalte.Feld)[r];
            const std::string getippt = zelle.Text();
            if (basZIRVO_Format::TextTrimmen(getippt).empty() || Statusmeldung::IstZahl(getippt)) continue;
            // The cell shows at once the number it is read as, as every
            // number cell does when it is left.
            ZelleSetzen(zelle, basZIRVO_Format::TextTrimmen(getippt));
            Text = DSFormat2("@ in Zeile @: ", DS(spalte.Name), std::to_string(r + 1)) +
                   Statusmeldung::Zahlfeldhinweis(getippt, zelle.Text());
            return &zelle;
        }
    }
    return nullptr;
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
    const bool zielwerte = !optAnf[0].Value();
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

    // A text that is no number is refused before anything is read from it.
    std::string fehler;
    if (TextBox* zelle = KeineZahl({{&txtBtNr, "Nr."}, {&txtBtU, "U"}, {&txtBtG, "g"}, {&txtBtTi, "Ti"}}, fehler))
        return angehalten(0, std::move(fehler), *zelle);

    // Pass 1: U, g and designation from the items the rows name. The first
    // fault is the one reported; the rows after it take their items' values
    // all the same, and a row whose item is missing shows none.
    TextBox* fehlerzelle = nullptr;
    const auto merken = [&](std::string text, TextBox& zelle) {
        if (!fehlerzelle) {
            fehler = std::move(text);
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
            merken(DS(fenster ? "Fenster nicht gefunden" : "Bauteil nicht gefunden"), txtBtNr[r]);
        } else if (f) {
            ZelleSetzen(txtBtU[r], f->U);
            ZelleSetzen(txtBtG[r], f->gZelle());
            BezeichnungNachArtwechsel(r, true, nr, f->Bez);
            // A g or frame factor no window has; then a glazing (a g or a
            // frame factor given) that lets less than 0.3 through.
            using Eingabebereich::Größe;
            const std::string fensterNr = DSFormat("Fenster Nr. @: ", std::to_string(nr));
            if (!Eingabebereich::Innerhalb(Größe::GWert, f->g))
                merken(fensterNr + Eingabebereich::Meldung(Größe::GWert, f->g), txtBtNr[r]);
            else if (!Eingabebereich::Innerhalb(Größe::Rahmenfaktor, f->FF))
                merken(fensterNr + Eingabebereich::Meldung(Größe::Rahmenfaktor, f->FF), txtBtNr[r]);
            else if ((f->FF > 0 || f->g > 0) && f->g < 0.3)
                merken(DS("Fenster mit einem Gesamtenergiedurchlassgrad kleiner als 0,3 sind bei "
                          "Einzelbauteilnachweisen nicht erlaubt."),
                       txtBtNr[r]);
        } else {
            ZelleSetzen(txtBtU[r], b->U);
            ZelleSetzen(txtBtG[r], 0.0);
            if (txtBtBez[r].Text().empty()) ZelleSetzen(txtBtBez[r], b->Bez);
            else BezeichnungNachArtwechsel(r, false, nr, b->Bez);
            if (!b->Fehler.empty()) merken(b->Fehler, txtBtNr[r]);
        }
    }
    if (fehlerzelle) return angehalten(0, std::move(fehler), *fehlerzelle);

    // Pass 2: table value, effective value, verdict.
    for (int r = 0; r < n; ++r) {
        ergebnisLeeren(r);
        const std::string code = Code(txtBtC[r]);
        if (!Einzelbauteil::HatAnforderung(code)) continue;
        const Einzelbauteil::Anforderung anforderung =
            tabelle.BauteilAnforderung(code, zielwerte, ohneWärmebrücken);
        if (!anforderung.Fehler.empty()) return angehalten(r, anforderung.Fehler, txtBtC[r]);
        ZelleSetzen(txtBtGrTab[r], anforderung.Wert);

        const double Ti = Zahl(txtBtTi[r]);
        if (std::string f = Einzelbauteil::RaumtemperaturFehler(Ti); !f.empty())
            return angehalten(r + 1, std::move(f), txtBtTi[r]);

        // 5 % per kelvin from 20 °C, above 20 °C never below the code's
        // target value.
        double v = Zahl(txtBtGrTab[r]);
        if (Ti != 20) {
            v = ((20 - Ti) * 0.05 + 1) * v;
            if (v < anforderung.Boden) v = anforderung.Boden;
        }
        ZelleSetzen(txtBtGrEff[r], basZIRVO3801::Runden(v, 2));

        // A coded row without a U-value proves nothing. A row that names an
        // item takes its U from the item at every run: then the item lacks
        // it, and the message points at the number, not at the U the run
        // overwrites.
        const double U = Zahl(txtBtU[r]);
        if (std::string f = Einzelbauteil::UWertFehler(U); !f.empty()) {
            const int nr = Nummer(txtBtNr[r]);
            if (nr == 0) return angehalten(r + 1, std::move(f), txtBtU[r]);
            const bool fenster = tabelle.BauteilCodeIstFenster(code);
            if (U == 0)
                f = DSFormat(fenster ? "Das Fenster Nr. @ hat keinen U-Wert." : "Das Bauteil Nr. @ hat keinen U-Wert.",
                             std::to_string(nr));
            else
                f = DSFormat(fenster ? "Fenster Nr. @: " : "Bauteil Nr. @: ", std::to_string(nr)) + f;
            return angehalten(r + 1, std::move(f), txtBtNr[r]);
        }
        if (std::string f = Einzelbauteil::GWertFehler(Zahl(txtBtG[r])); !f.empty())
            return angehalten(r + 1, std::move(f), txtBtG[r]);
        ZelleSetzen(txtBtGrErf[r], U <= Zahl(txtBtGrEff[r]) ? DS("ja") : DS("nein"));
    }
    sicht_[1] = Sichtstand{};
    return false;
}

bool frmNachweisEB::WärmebrückenNachweisen() {
    const Einzelbauteil& tabelle = Global::Einzelbauteil;
    const bool zielwerte = !optAnf[0].Value();
    // The raised requirement of the components replaces the proof of the
    // thermal bridges: rows left in their grid are not judged.
    const bool ohneWärmebrücken = chkWBN.Value() != 0;
    const int n = Zeilenzahl(2);
    HaltmarkeLöschen(2);

    const auto ergebnisLeeren = [this](int r) {
        ZelleSetzen(txtWbGr[r], 0.0);
        ZelleSetzen(txtWbErf[r], "");
    };
    const auto angehalten = [&](int r, std::string text, TextBox& zelle) {
        for (; r < n; ++r) ergebnisLeeren(r);
        return Anhalten(2, std::move(text), zelle);
    };

    // Rows that are not judged stop nothing, not even with a text that is
    // no number; they still take their items' values below.
    std::string fehler;
    if (TextBox* zelle = ohneWärmebrücken ? nullptr : KeineZahl({{&txtWbNr, "Nr."}, {&txtWbPsi, "psi/chi"}}, fehler))
        return angehalten(0, std::move(fehler), *zelle);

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
    if (ohneWärmebrücken) {
        for (int r = 0; r < n; ++r) ergebnisLeeren(r);
        sicht_[2] = Sichtstand{};
        return false;
    }
    if (fehlt) return angehalten(0, DS("Wärmebrücke nicht gefunden"), *fehlt);

    // Thermal bridges have no temperature correction and no code suffix.
    for (int r = 0; r < n; ++r) {
        ergebnisLeeren(r);
        const std::string code = Code(txtWbC[r]);
        if (!Einzelbauteil::HatAnforderung(code)) continue;
        const Einzelbauteil::Anforderung anforderung = tabelle.WärmebrückeAnforderung(code, zielwerte);
        if (!anforderung.Fehler.empty()) return angehalten(r, anforderung.Fehler, txtWbC[r]);
        ZelleSetzen(txtWbGr[r], anforderung.Wert);
        const double psi = Zahl(txtWbPsi[r]);
        if (std::string f = Einzelbauteil::WärmebrückenwertFehler(code, psi); !f.empty()) {
            const int nr = Nummer(txtWbNr[r]);
            if (nr == 0) return angehalten(r + 1, std::move(f), txtWbPsi[r]);
            return angehalten(r + 1, DSFormat("Wärmebrücke Nr. @: ", std::to_string(nr)) + f, txtWbNr[r]);
        }
        ZelleSetzen(txtWbErf[r], psi <= Zahl(txtWbGr[r]) ? DS("ja") : DS("nein"));
    }
    sicht_[2] = Sichtstand{};
    return false;
}
