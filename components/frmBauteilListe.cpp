/*
 * Runs one chooser window for the whole program run. The user picks a component, window or thermal
 * bridge from the open project or from a project file, and the chooser hands the chosen record
 * back to the caller. Aufruf loads the global window, lets the installed Anzeigen hook show it,
 * then unloads it and reads gewählt_ and bestätigt_. The click handlers pick a source, either the
 * open project or a project read into eigenes_, and ElementeAuflisten fills lstBauteile with item
 * numbers. The three detail methods write text, heading spans and tab stops into rtbT and set
 * gewählt_. The added project files, the last list row and the source choice outlive each unload;
 * quelle_ and eigenes_ are dropped.
 */
#include "components/frmBauteilListe.h"

#include "balance/Anzeigezahl.h"
#include "components/Bauteile.h"
#include "frame/Plattform.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/cVB6_NumCvt.h"
#include "project/ProjektGlobal.h"

#include <cmath>
#include <iterator>

namespace Global {
::frmBauteilListe frmBauteilListe;
} // namespace Global

namespace {

constexpr const char* CRLF = "\r\n";

// Kind 1 gives the word for windows, 2 for thermal bridges, and any other value for components;
// the word is passed through DS like the other captions.
std::string Wort(std::int16_t art) { return DS(art == 1 ? "Fenster" : art == 2 ? "Wärmebrücke" : "Bauteil"); }

} // namespace

std::function<void(frmBauteilListe&)> frmBauteilListe::Anzeigen;

frmBauteilListe::frmBauteilListe() = default;
frmBauteilListe::~frmBauteilListe() = default;

// Works on the one global window, so the added projects, last row and source choice from earlier
// calls remain; only the kind, the choice and the confirmation are reset here.
bool frmBauteilListe::Aufruf(std::int16_t art, KollektionZeiger& element, Herkunft* herkunft) {
    frmBauteilListe& f = Global::frmBauteilListe;
    f.art_ = art;
    f.gewählt_ = nullptr;
    f.Form_Load();
    // Caption and frame title are set after Form_Load, which does not touch them.
    f.Caption = DS("Auswahl") + " " + Wort(art);
    f.fraBauteil.setCaption(Wort(art));
    f.bestätigt_ = false;
    // Without an installed hook nothing is shown, bestätigt_ stays false and the call returns
    // false.
    if (Anzeigen) Anzeigen(f);
    // A confirm or cancel has already unloaded and cleared geladen_, so this second call then
    // returns at once.
    f.Form_Unload();
    // Only a confirmed choice counts; a chosen but cancelled item leaves element and herkunft
    // untouched.
    if (!f.gewählt_ || !f.bestätigt_) return false;
    element = f.gewählt_;
    if (herkunft) *herkunft = f.gewähltHerkunft_;
    return true;
}

std::string frmBauteilListe::ProjektEintrag(const std::string& Bez, const std::string& Id) {
    // Example: Bez "Haus" and Id "P1" give "Haus  [P1]".
    return Bez + "  [" + Id + "]";
}

bool frmBauteilListe::ProjektKopfLesen(std::string& Id, std::string& Bez, const std::string& Pfad) {
    Projekt p;
    // A read error, or a project that reports it does not exist, yields false and leaves Id and
    // Bez unchanged.
    if (p.ProjektEinlesen(Pfad) != 0 || !p.Exist()) return false;
    Id = p.PGetStr("Id");
    Bez = p.PGetStr("Bez");
    return true;
}

std::string frmBauteilListe::ZahlSpalte(double x, int breite, int dezimalen) {
    // Non-finite values are blanked like zero.
    if (x == 0 || !std::isfinite(x)) return {};
    const std::string s = Anzeigezahl::Festkomma(x, dezimalen);
    // Example: breite 6 and a formatted text of 4 characters give fehlt 2, so four blanks lead; a
    // text as wide or wider is returned as is.
    const int fehlt = breite - static_cast<int>(s.size());
    return fehlt > 0 ? std::string(static_cast<std::size_t>(2 * fehlt), ' ') + s : s;
}

// --- the window ---

void frmBauteilListe::Form_Load() {
    basZIRVO3801::FormularIconSetzen(*this);
    fraProjekt.setCaption(DS("Projekt"));
    optProjAktuell[0].setCaption(DS("Aktuelles Projekt"));
    optProjAktuell[1].setCaption({});
    // Both options start cleared; the branches below set at most one of them again.
    for (int i = 0; i < 2; ++i) optProjAktuell[i].setValue(false);
    cmdProjHinzufügen.setCaption(DS("Hinzufügen"));
    cmdProjEntfernen.setCaption(DS("Entfernen"));
    cmdAuswahl.setCaption(DS("Auswählen"));
    cmdAbbrechen.setCaption(DS("Abbrechen"));
    lstBauteile.Clear();
    lstBauteileItemData.clear();
    // Drops the details and heading spans of the previous call.
    DetailsLeeren();
    geladen_ = true;

    // The project list is rebuilt from projekte_, each row's item data being its index there, so
    // right after loading row i maps to projekte_[i].
    lstProjekte.Clear();
    lstProjekteItemData.clear();
    for (std::size_t i = 0; i < projekte_.size(); ++i) {
        lstProjekte.AddItem(ProjektEintrag(projekte_[i].Bez, projekte_[i].Id));
        lstProjekteItemData.push_back(static_cast<int>(i));
    }
    if (quelleOffen_) {
        // The open project was the source last time: it is chosen again,
        // so the list shows what the choice says.
        optProjAktuell[0].setValue(true);
        optProjAktuell_Click(0);
    } else if (letztePosition_ >= 0 && letztePosition_ < lstProjekte.ListCount()) {
        optProjAktuell[1].setValue(true);
        optProjAktuell_Click(1);
        lstProjekte.setListIndex(letztePosition_);
        lstProjekte_Click();
    } else {
        // With no source chosen neither option is set, but the list and its buttons stay usable so
        // a project can be picked or added.
        lstProjekte.setEnabled(true);
        cmdProjHinzufügen.setEnabled(true);
        cmdProjEntfernen.setEnabled(true);
    }
}

void frmBauteilListe::Form_Unload() {
    if (!geladen_) return;
    // The row is remembered only for the list source and only when one is selected; the
    // open-project choice is kept in quelleOffen_ instead.
    if (!quelleOffen_ && lstProjekte.ListIndex() >= 0) letztePosition_ = lstProjekte.ListIndex();
    quelle_ = nullptr;
    // Releases the project read from a file; the open project is only referred to, never owned
    // here.
    eigenes_.reset();
    // From the first close on, the view places the window at Left/Top, which its Schliessen hook
    // records.
    PositionGemerkt = true;
    geladen_ = false;
    Visible = false;
    if (Schliessen) Schliessen();
}

void frmBauteilListe::optProjAktuell_Click(int Index) {
    if (Index != 0 && Index != 1) return;
    quelleOffen_ = Index == 0;
    optProjAktuell[Index].setValue(true);
    optProjAktuell[1 - Index].setValue(false);
    // Choosing the open project deselects any file row and locks the list and its buttons.
    if (quelleOffen_) lstProjekte.setListIndex(-1);
    lstProjekte.setEnabled(!quelleOffen_);
    cmdProjHinzufügen.setEnabled(!quelleOffen_);
    cmdProjEntfernen.setEnabled(!quelleOffen_);
    // Switching source always drops the choice; with the list source the items stay empty until a
    // project row is clicked.
    gewählt_ = nullptr;
    if (quelleOffen_) {
        ElementeAuflisten("");
    } else {
        quelle_ = nullptr;
        eigenes_.reset();
        lstBauteile.Clear();
        lstBauteileItemData.clear();
        DetailsLeeren();
    }
}

void frmBauteilListe::cmdProjHinzufügen_Click() {
    auto pfad = Plattform::dateidialoge().Öffnen(DS("Projekt auswählen"), DS("ZIRVO-Projekte") + " *.zirvo9|*.zirvo9",
                                                 std::string());
    // A cancelled dialog (no value) or an empty path adds nothing.
    if (!pfad || pfad->empty()) return;
    std::string id, bez;
    // Only files whose head can be read are added; on failure an error box is shown and the list
    // is unchanged.
    if (!ProjektKopfLesen(id, bez, *pfad)) {
        Plattform::meldungen().Zeigen(DS("Fehler beim Lesen des Projekts"), basZIRVO3801::ProgrammTitel,
                                      Plattform::Symbol::Fehler, Plattform::Knöpfe::OK);
        return;
    }
    lstProjekte.AddItem(ProjektEintrag(bez, id));
    // The item data is the index the new record will get, taken before push_back: with three
    // projects already stored it is 3.
    lstProjekteItemData.push_back(static_cast<int>(projekte_.size()));
    projekte_.push_back({id, bez, *pfad});
}

void frmBauteilListe::cmdProjEntfernen_Click() {
    const int i = lstProjekte.ListIndex();
    if (i < 0 || i >= static_cast<int>(lstProjekteItemData.size())) return;
    // Only the row and its item-data entry go; projekte_ keeps the record, so the indices held by
    // the other rows stay valid.
    lstProjekte.RemoveItem(i);
    lstProjekteItemData.erase(lstProjekteItemData.begin() + i);
    lstProjekte.setListIndex(-1);
    // The removed project may have been the listed one, so source, items, details and choice are
    // all dropped.
    quelle_ = nullptr;
    eigenes_.reset();
    gewählt_ = nullptr;
    lstBauteile.Clear();
    lstBauteileItemData.clear();
    DetailsLeeren();
}

void frmBauteilListe::lstProjekte_Click() {
    const int i = lstProjekte.ListIndex();
    if (i < 0 || i >= static_cast<int>(lstProjekteItemData.size())) return;
    // Goes through item data rather than the row number, since rows and projekte_ stop matching
    // once a row is removed.
    const int p = lstProjekteItemData[static_cast<std::size_t>(i)];
    if (p < 0 || p >= static_cast<int>(projekte_.size())) return;
    ElementeAuflisten(projekte_[static_cast<std::size_t>(p)].Pfad);
}

void frmBauteilListe::ElementeAuflisten(const std::string& Pfad) {
    // quellePfad_ becomes the Herkunft file of any item chosen from this listing; for the open
    // project it is that project's own file name.
    quellePfad_ = quelleOffen_ ? Global::Projekt.Dateiname() : Pfad;
    if (quelleOffen_) {
        eigenes_.reset();
        quelle_ = &Global::Projekt;
    } else {
        // Read anew at every click; a file that can no longer be read lists nothing.
        eigenes_ = std::make_unique<Projekt>();
        if (eigenes_->ProjektEinlesen(Pfad) != 0) eigenes_ = std::make_unique<Projekt>();
        // quelle_ is never null after this branch: a failed read leaves a fresh empty project,
        // which has no items.
        quelle_ = eigenes_.get();
    }
    lstBauteile.Clear();
    lstBauteileItemData.clear();
    // What was chosen belongs to the list that was shown.
    gewählt_ = nullptr;
    // Each row shows number and name; its item data is the item number, which Element maps back to
    // the record.
    for (int n : Elemente::Nummern(*quelle_, static_cast<Elementart>(art_))) {
        lstBauteile.AddItem(std::to_string(n) + " - " + Elemente::Bezeichnung(*Element(n)));
        lstBauteileItemData.push_back(n);
    }
    DetailsLeeren();
}

KollektionZeiger frmBauteilListe::Element(int n) const {
    // Without a source there is no item; the detail methods then show a default record.
    return quelle_ ? Elemente::Holen(*quelle_, static_cast<Elementart>(art_), n) : nullptr;
}

void frmBauteilListe::lstBauteile_Click() {
    const int i = lstBauteile.ListIndex();
    if (i < 0 || i >= static_cast<int>(lstBauteileItemData.size())) return;
    const int n = lstBauteileItemData[static_cast<std::size_t>(i)];
    // Dispatches on the kind: 1 windows, 2 thermal bridges, any other value components; each
    // method also sets gewählt_.
    if (art_ == 1) FensterAnzeigen(n);
    else if (art_ == 2) WärmebrückeAnzeigen(n);
    else BauteilAnzeigen(n);
}

// A double click acts like the select button, so it closes only when an item is chosen.
void frmBauteilListe::lstBauteile_DblClick() { cmdAuswahl_Click(); }

void frmBauteilListe::cmdAuswahl_Click() {
    // With nothing chosen the button does nothing and the window stays open.
    if (!gewählt_) return;
    bestätigt_ = true;
    Form_Unload();
}

void frmBauteilListe::cmdAbbrechen_Click() {
    bestätigt_ = false;
    Form_Unload();
}

// --- details ---

void frmBauteilListe::DetailsLeeren() {
    // The text is emptied before the spans, so a redraw on that change meets old spans that no
    // longer fit the empty text.
    rtbT.setText({});
    Überschriften.clear();
    Tabstopps.clear();
    KopfEnde = 0;
    KopfTabstopp = 0;
}

void frmBauteilListe::TextAnhängen(const std::string& text) { rtbT.setText(rtbT.Text() + text); }

void frmBauteilListe::TitelAnhängen(const std::string& text) {
    // The span is recorded before its text is appended, starting at the current byte length; on an
    // empty text "Kommentar:" gives {0, 10}.
    Überschriften.push_back({rtbT.Text().size(), text.size()});
    TextAnhängen(text);
}

void frmBauteilListe::ZeileAnhängen(const std::string& titel, const std::string& wert) {
    TitelAnhängen(titel);
    TextAnhängen("\t" + wert + CRLF);
}

void frmBauteilListe::BauteilAnzeigen(int n) {
    DetailsLeeren();
    // Components use the five fixed column stops; the head block's own stop is set further down.
    Tabstopps.assign(std::begin(BauteilTabstopps), std::end(BauteilTabstopps));
    KollektionZeiger k = Element(n);
    // A missing record shows as a default Bauteil.
    const Bauteil b = k ? Bauteil::AusKollektion(*k) : Bauteil{};
    ZeileAnhängen(DS("Bezeichnung") + ":", b.Bez);
    ZeileAnhängen(DS("Kommentar") + ":", b.Kom);
    TitelAnhängen(DS("U-Wert") + ":");
    TextAnhängen("\t" + Anzeigezahl::Festkomma(b.U, 2));
    TitelAnhängen("         ( " + DS("Rsi") + ": ");
    TextAnhängen(Anzeigezahl::Festkomma(b.Rsi, 2));
    TitelAnhängen(" ,  " + DS("Rse") + ": ");
    TextAnhängen(Anzeigezahl::Festkomma(b.Rse, 2));
    TitelAnhängen(" )");
    TextAnhängen(CRLF);
    // KopfEnde marks the end of the name, comment and U-value lines; the view gives that block the
    // single stop KopfTabstopp and the layer table the column stops.
    KopfEnde = rtbT.Text().size();
    KopfTabstopp = 1600;
    TextAnhängen(CRLF);
    // The whole column header, tabs included, is one heading span.
    TitelAnhängen(DS("Baustoff") + "\t" + DS("Dicke") + "\t" + DS("Rohd.") + "\t" + DS("Lambda") + "\t" + "  " +
                  DS("R") + "\t" + DS("Üb.") + CRLF);
    TextAnhängen(CRLF);
    for (const Schicht& s : b.Schichten) {
        // Layers that report themselves unused get no row.
        if (!s.Benutzt()) continue;
        TextAnhängen(s.Bez + "\t" + ZahlSpalte(s.Dicke, 6, 2) + "\t" + ZahlSpalte(s.Rohdichte, 5, 0) + "\t" +
                     ZahlSpalte(s.Lambda, 6, 3) + "\t" + ZahlSpalte(s.R, 6, 3) + "\t" + "  " + s.Ueberwachung + CRLF);
    }
    // The choice is set after the details are built and always to the item shown; a missing record
    // gives null, so the select button does nothing.
    gewählt_ = k;
    gewähltHerkunft_ = {quellePfad_, n};
}

void frmBauteilListe::FensterAnzeigen(int n) {
    DetailsLeeren();
    // Windows use two stops and no head block; KopfTabstopp stays 0 from DetailsLeeren.
    Tabstopps = {1600, 3400};
    KollektionZeiger k = Element(n);
    const Fenster f = k ? Fenster::AusKollektion(*k) : Fenster{};
    ZeileAnhängen(DS("Bezeichnung") + ":", f.Bez);
    ZeileAnhängen(DS("Kommentar") + ":", f.Kom);
    ZeileAnhängen(DS("U-Wert") + ":", Anzeigezahl::Festkomma(f.U, 2));
    TextAnhängen(CRLF);
    ZeileAnhängen(DS("Gesamtenergiedurchlassgrad  g") + ":", Anzeigezahl::Festkomma(f.g, 2));
    ZeileAnhängen(DS("Abminderungsfaktor für Fensterrahmen  F'F") + ":", Anzeigezahl::Festkomma(f.FF, 2));
    TextAnhängen(CRLF);
    ZeileAnhängen(DS("Rahmenmaterial") + ":", f.Rahmenmaterial);
    ZeileAnhängen("   " + DS("U-Wert") + "  (" + DS("Uf") + "):", Anzeigezahl::Festkomma(f.Uf, 2));
    TextAnhängen(CRLF);
    ZeileAnhängen(DS("Verglasung") + ":", f.Verglasung);
    ZeileAnhängen("   " + DS("U-Wert") + "  (" + DS("Ug") + "):", Anzeigezahl::Festkomma(f.Ug, 2));
    gewählt_ = k;
    gewähltHerkunft_ = {quellePfad_, n};
}

void frmBauteilListe::WärmebrückeAnzeigen(int n) {
    DetailsLeeren();
    // One stop for all lines; there is no head block either.
    Tabstopps = {1600};
    KollektionZeiger k = Element(n);
    const Wärmebrücke w = k ? Wärmebrücke::AusKollektion(*k) : Wärmebrücke{};
    ZeileAnhängen(DS("Bezeichnung") + ":", w.Bez);
    ZeileAnhängen(DS("Kommentar") + ":", w.Kom);
    ZeileAnhängen(DS("Psi, Chi") + ":", Anzeigezahl::Festkomma(w.Psi, 2));
    TextAnhängen(CRLF);
    ZeileAnhängen(DS("Beschreibung") + ":", w.Beschreibung);
    gewählt_ = k;
    gewähltHerkunft_ = {quellePfad_, n};
}
