/*
 * A dialog for editing the material database. On load it opens the database file and fills a combo
 * box with every record's designation, keeping each record's id at the same index in ItemData; the
 * selected record is shown in the text fields. Saving checks the four number fields first, then
 * writes into the current record or a new one and rebuilds the list; deleting asks for
 * confirmation first. When another program copy has changed the database in the meantime
 * (Überholt), the list is rebuilt from the database as it is now. Each use of the hooks Anzeigen,
 * Drucken, FokusSetzen and Schliessen first checks that the hook is set.
 */
#include "components/frmBaustoff.h"

#include "balance/Anzeigezahl.h"
#include "balance/Eingabebereich.h"
#include "components/Baustoff.h"
#include "frame/Initialisierung.h"
#include "frame/Plattform.h"
#include "frame/Statusmeldung.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVO_Format.h"
#include "frame/cVB6_NumCvt.h"

#include <cmath>

namespace {

constexpr const char* CRLF = "\r\n";

std::string Getrimmt(const TextBox& t) { return basZIRVO_Format::TextRechtsTrimmen(t.Text()); }

} // namespace

// Static hooks shared by every instance. While Anzeigen is unset the dialog is never shown; while
// Drucken is unset the print entry is disabled.
std::function<void(frmBaustoff&)> frmBaustoff::Anzeigen;
std::function<bool(Baustoff&, bool&)> frmBaustoff::Drucken;

// Holds a reference rather than a copy, so the database object must outlive the dialog.
frmBaustoff::frmBaustoff(Baustoff& datenbank) : db_(datenbank) {
    // Whoever changes the monitoring field (typing, pasting, the program),
    // only "0", "1", "2" or nothing stays.
    txtUe.beobachten([this](const Steuerelement&) { txtUe_Change(); });
}
frmBaustoff::frmBaustoff() : frmBaustoff(Global::Baustoff) {}

// Runs one cycle: load, let the Anzeigen hook run the dialog, then unload, which closes the
// database. If the database did not open, the function returns before any of that.
void frmBaustoff::Aufruf() {
    frmBaustoff fenster;
    fenster.Form_Load();
    if (!fenster.Geladen()) return;
    if (Anzeigen) Anzeigen(fenster);
    fenster.Form_Unload();
}

std::string frmBaustoff::ZahlAnzeige(double wert) {
    // Zero and non-finite values show as an empty field, so a material without a Lambda shows a
    // blank field rather than 0.
    if (wert == 0 || !std::isfinite(wert)) return {};
    return Anzeigezahl::Zahltext(wert);
}

void frmBaustoff::Form_Load() {
    basZIRVO3801::FormularIconSetzen(*this);
    Caption = DS("Baustoffe");
    cmdNeu.setCaption(DS("&Neu"));
    cmdSpeichern.setCaption(DS("&Speichern"));
    cmdLöschen.setCaption(DS("Löschen"));
    cmdSchliessen.setCaption(DS("Schliessen"));
    mnuBearbeiten.setCaption(DS("&Bearbeiten"));
    mnuBearbeitenNeu.setCaption(DS("Neu"));
    mnuBearbeitenSpeichern.setCaption(DS("Speichern"));
    mnuBearbeitenLöschen.setCaption(DS("Löschen"));
    mnuBearbeitenDrucken.setCaption(DS("Baustoffliste drucken"));
    // Printing is offered only when a Drucken hook is set.
    mnuBearbeitenDrucken.setEnabled(static_cast<bool>(Drucken));
    mnuBearbeitenSchliessen.setCaption(DS("Schliessen"));
    // Holds the one-character monitoring class.
    txtUe.setMaxLength(1);

    const std::string pfad = basZIRVO3801::BaustoffDatenbankDatei();
    // With no database path, or when opening fails, geladen_ stays false. That makes every menu
    // action do nothing and makes Aufruf return early.
    if (pfad.empty() || !db_.DBOpen(pfad)) return;
    geladen_ = true;
    ListeFüllen();
    // The click handler is called directly to fill the fields for the first entry.
    if (cboBaustoff.ListCount() > 0) {
        cboBaustoff.setListIndex(0);
        cboBaustoff_Click();
    }
}

void frmBaustoff::Form_Unload() {
    // The guard makes a second call harmless: closing from the menu and then again in Aufruf
    // closes the database only once.
    if (!geladen_) return;
    db_.DBClose();
    geladen_ = false;
    Visible = false;
    if (Schliessen) Schliessen();
}

void frmBaustoff::ListeFüllen() {
    cboBaustoff.Clear();
    ItemData.clear();
    // ItemData index i holds the id of combo entry i. ListeFüllen and NeuerEintrag keep the two
    // lists in step, and every selection lookup relies on this.
    for (bool ok = db_.FindFirst(); ok; ok = db_.FindNext()) {
        cboBaustoff.AddItem(db_.Bez());
        ItemData.push_back(db_.IndexNr());
    }
}

// Returns false and clears the selection when the id is no longer listed, for example after
// another program removed it.
bool frmBaustoff::EintragWählen(std::int64_t id) {
    for (int i = 0; i < cboBaustoff.ListCount(); ++i) {
        if (ItemData[static_cast<std::size_t>(i)] != id) continue;
        cboBaustoff.setListIndex(i);
        cboBaustoff_Click();
        return true;
    }
    cboBaustoff.setListIndex(-1);
    return false;
}

void frmBaustoff::NeuerEintrag() {
    AusgewählteId = 0;
    // The label is the record count plus one. An id of 0 in ItemData marks the entry as unsaved,
    // so the next save creates a new record.
    cboBaustoff.AddItem(DS("Baustoff") + " " + std::to_string(db_.Count() + 1));
    ItemData.push_back(0);
    cboBaustoff.setListIndex(cboBaustoff.ListCount() - 1);
}

void frmBaustoff::cboBaustoff_Click() {
    const int i = cboBaustoff.ListIndex();
    // No selection (-1) and an index beyond ItemData both map to id 0.
    AusgewählteId = i >= 0 && i < static_cast<int>(ItemData.size()) ? ItemData[static_cast<std::size_t>(i)] : 0;
    // For 0, or an id another program removed, the fields show empty.
    db_.Find(AusgewählteId);
    txtBez.setText(db_.Bez());
    txtKBez.setText(db_.KBez());
    txtKat.setText(db_.Kat());
    txtRho.setText(ZahlAnzeige(db_.Rho()));
    txtDicke.setText(ZahlAnzeige(db_.Dicke()));
    txtLambda.setText(ZahlAnzeige(db_.Lambda()));
    txtR.setText(ZahlAnzeige(db_.R()));
    txtUe.setText(db_.Ueberwachung());
}

void frmBaustoff::txtUe_Change() {
    const std::string t = Getrimmt(txtUe);
    // Anything other than empty, 0, 1 or 2 is cleared. Clearing fires the observer again with
    // empty text, which passes the check and stops there.
    if (!t.empty() && t != "0" && t != "1" && t != "2") txtUe.setText({});
}

void frmBaustoff::mnuBearbeitenNeu_Click() {
    if (!geladen_) return;
    NeuerEintrag();
    cboBaustoff_Click();
    // Cleared again here, so the new entry starts blank whatever the database object held after
    // the click handler.
    for (TextBox* t : {&txtBez, &txtKBez, &txtKat, &txtRho, &txtDicke, &txtLambda, &txtR, &txtUe}) t->setText({});
    if (FokusSetzen) FokusSetzen(txtBez);
}

bool frmBaustoff::ZahlenPrüfen() {
    using Eingabebereich::Größe;
    const struct {
        TextBox& feld;
        const char* name;
        Größe größe;
    } zahlen[] = {{txtRho, "Rohdichte", Größe::Rohdichte},
                  {txtDicke, "Dicke", Größe::Schichtdicke},
                  {txtLambda, "Lambda", Größe::Lambda},
                  {txtR, "R", Größe::Wärmedurchlasswiderstand}};
    // Goes through density, thickness, Lambda and R in that order and stops at the first problem.
    // A text that is not cleanly a number is reported before the range check, and the field is
    // then focused.
    for (const auto& z : zahlen) {
        const std::string text = basZIRVO_Format::TextTrimmen(z.feld.Text());
        std::string fehler;
        if (const std::string h = Statusmeldung::Zahlfeldhinweis(text, Anzeigezahl::Zahltext(ZahlLesen(text)));
            !h.empty())
            fehler = DS(z.name) + ": " + h;
        else if (const double wert = ZahlLesen(text); !Eingabebereich::Innerhalb(z.größe, wert))
            fehler = Eingabebereich::Meldung(z.größe, wert);
        if (fehler.empty()) continue;
        Plattform::meldungen().Zeigen(fehler + CRLF + CRLF + DS("Der Baustoff wurde nicht gespeichert."),
                                      basZIRVO3801::ProgrammTitel, Plattform::Symbol::Fehler, Plattform::Knöpfe::OK);
        if (FokusSetzen) FokusSetzen(z.feld);
        return false;
    }
    return true;
}

void frmBaustoff::mnuBearbeitenSpeichern_Click() {
    if (!geladen_) return;
    // Nothing is saved while a number field holds a text that is no number
    // or a value no material has; what was typed stays.
    if (!ZahlenPrüfen()) return;
    // Id 0 means an unsaved entry, and a failed Find means the record is gone; in both cases a new
    // record is written.
    if (AusgewählteId == 0) db_.NewRecord();
    else if (!db_.Find(AusgewählteId)) db_.NewRecord(); // removed by another program: saved anew
    db_.setBez(Getrimmt(txtBez));
    db_.setKBez(Getrimmt(txtKBez));
    db_.setKat(Getrimmt(txtKat));
    db_.setUeberwachung(Getrimmt(txtUe));
    db_.setRho(ZahlLesen(txtRho.Text()));
    db_.setDicke(ZahlLesen(txtDicke.Text()));
    db_.setLambda(ZahlLesen(txtLambda.Text()));
    db_.setR(ZahlLesen(txtR.Text()));
    // A negative id means the save failed.
    const std::int64_t id = db_.Save();
    // Not saved: the message has been shown, the window keeps what was typed.
    // When another program copy had changed or deleted the record, the list
    // shows the database as it is now and what was typed stands in a new
    // entry, so the next save stores it as a new record.
    if (id < 0) {
        if (db_.Überholt()) {
            ListeFüllen();
            // NeuerEintrag sets AusgewählteId to 0 and leaves the text fields alone, so the typed
            // values stay and the next save inserts them.
            NeuerEintrag();
        }
        return;
    }
    AusgewählteId = id;
    ListeFüllen();
    // Rebuilding the list picks up a changed designation, then the saved record is selected again
    // by its id.
    EintragWählen(id);
}

void frmBaustoff::mnuBearbeitenLöschen_Click() {
    // An unsaved entry has nothing to delete.
    if (!geladen_ || AusgewählteId == 0) return;
    // Positions the database object on the record, so the prompt names it and Delete acts on it.
    db_.Find(AusgewählteId);
    const std::string text = DS("Baustoff") + ":  " + db_.Bez() + CRLF + CRLF +
                             DS("Soll dieser Baustoff wirklich gelöscht werden?");
    if (Plattform::meldungen().Zeigen(text, DS("Baustoff löschen"), Plattform::Symbol::Frage, Plattform::Knöpfe::JaNein,
                                      Plattform::Antwort::Nein) != Plattform::Antwort::Ja)
        return;
    const std::int64_t id = AusgewählteId;
    // Delete reports success as 0.
    const bool gelöscht = db_.Delete() == 0;
    // A plain failure, without a change by another program, leaves the list as it was.
    if (!gelöscht && !db_.Überholt()) return;
    // Deleted, or changed by another program copy meanwhile (said in a
    // message): the list shows the database as it is now, with the record
    // under that id if there still is one, else the first.
    ListeFüllen();
    if (!gelöscht && EintragWählen(id)) return;
    // Falls back to the first entry, or, for an empty list, to no selection with id 0.
    cboBaustoff.setListIndex(cboBaustoff.ListCount() > 0 ? 0 : -1);
    cboBaustoff_Click();
}

void frmBaustoff::mnuBearbeitenDrucken_Click() {
    // Printing needs the loaded database, the hook and the enabled menu entry.
    if (!geladen_ || !Drucken || !mnuBearbeitenDrucken.Enabled()) return;
    if (!basZIRVO::DruckEingerichtet()) return;
    bool fehler = false;
    basZIRVO::SanduhrZähler(-1);
    const bool gedruckt = Drucken(db_, fehler);
    basZIRVO::SanduhrZähler(0);
    // A false result means nothing was printed and no message follows. The fehler flag matters
    // only when printing took place.
    if (!gedruckt) return;
    if (fehler)
        Plattform::meldungen().Zeigen(DS("Fehler beim Ausdruck."), basZIRVO3801::ProgrammTitel,
                                      Plattform::Symbol::Fehler, Plattform::Knöpfe::OK);
    else
        Plattform::meldungen().Zeigen(DS("OK, Ausdruck abgeschlossen."), basZIRVO3801::ProgrammTitel,
                                      Plattform::Symbol::Information, Plattform::Knöpfe::OK);
}

void frmBaustoff::mnuBearbeitenSchliessen_Click() { Form_Unload(); }

// The buttons go through the menu handlers, so each guard exists in one place.
void frmBaustoff::cmdNeu_Click() { mnuBearbeitenNeu_Click(); }
void frmBaustoff::cmdSpeichern_Click() { mnuBearbeitenSpeichern_Click(); }
void frmBaustoff::cmdLöschen_Click() { mnuBearbeitenLöschen_Click(); }
void frmBaustoff::cmdSchliessen_Click() { mnuBearbeitenSchliessen_Click(); }
