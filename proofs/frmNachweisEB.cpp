/*
 * The single-component proof window's behaviour: captions, column formats and the two input grids
 * are set up on loading, and the window, tab, option and cell events lead into the rule passes and
 * the error display. Laden runs Form_Load once and builds the grids when grid 1 is missing. The
 * passes write their fault into Eingabefehler, and FehlerAnzeigen shows it. FehlerAngezeigt then
 * makes the cells' focus events idle until a key is pressed in a cell. StillPrüfen runs both
 * passes but puts the pending input error back, so activation and item changes recheck rows
 * without disturbing a message in progress.
 */
#include "proofs/frmNachweisEB.h"

#include "balance/Anzeigezahl.h"
#include "balance/Eingabebereich.h"
#include "balance/Einzelbauteil.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVOFehler.h"
#include "frame/basZIRVO_Format.h"
#include "frame/Statusmeldung.h"
#include "frame/frmZIRVO3801Start.h"
#include "mainwindow/frmZIRVO3801.h"
#include "project/ProjektGlobal.h"

#include <utility>

// Empty until the view installs it.
std::function<void(frmNachweisEB&)> frmNachweisEB::Anzeigen;

namespace {

// The format of every column: number ("z") or text ("t"), digits,
// decimals, "b" when leaving a cell runs the rules, navigation column.
constexpr std::pair<const char*, const char*> Formate[] = {
    {"txtBtC", "t--b0"},     {"txtBtBez", "t---1"},   {"txtBtNr", "z20b2"},   {"txtBtU", "z42b3"},
    {"txtBtG", "z32b4"},     {"txtBtTi", "z20b5"},    {"txtBtGrTab", "z42b6"}, {"txtBtGrEff", "z42b7"},
    {"txtBtGrErf", "t---8"}, {"txtWbC", "t--b0"},     {"txtWbBez", "t---1"},  {"txtWbNr", "z20b2"},
    {"txtWbPsi", "z42b3"},   {"txtWbGr", "z42b3"},    {"txtWbErf", "t---7"},
};

// Help topics of the pages "A", "B", "W", "G".
constexpr std::int32_t HilfeAllgemein = 6110, HilfeBauteile = 6120, HilfeWb = 6130, HilfeGrenzwerte = 6140;

} // namespace

// The grids are built later by TabelleInitialisieren, not here.
frmNachweisEB::frmNachweisEB() = default;

// --- loading and the grids ---

void frmNachweisEB::Laden() {
    if (!geladen_) Form_Load();
    // Tabellen[1] is the component grid; its absence means TabelleInitialisieren has not run.
    if (!Tabellen[1]) TabelleInitialisieren();
}

void frmNachweisEB::Form_Load() {
    basZIRVO3801::FormularIconSetzen(*this);
    BeschriftungenSetzen();
    picAllgemein.setBackColor(0x8000000Fu); // the system's button face
    FeldformateSetzen();
    geladen_ = true;
    sortierung_ = false;
    // Selecting "Neubau" and raising its click by hand fills the limit list for that group when
    // the window loads.
    optGrNeubau.setValue(true);
    optGrNeubau_Click();
    // Only when no tab is selected yet, so a reload keeps the page the user was on.
    if (tabNachweis.SelectedIndex() < 0) {
        tabNachweis.setSelectedIndex(0);
        tabNachweis_Click();
    }
    // Printing is offered only when the view has installed the print dialog; Form_Activate repeats
    // this check.
    cmdDrucken.setEnabled(static_cast<bool>(DruckenAnzeigen));
}

void frmNachweisEB::BeschriftungenSetzen() {
    Caption = DS("Nachweis Einzelbauteile SIA 380/1");
    tabNachweis.setTabs({{"A", DS("Allgemein")},
                         {"B", DS("Bauteile und Fenster")},
                         {"W", DS("Wärmebrücken")},
                         {"G", DS("Grenz- und Zielwerte")}});
    Frame2.setCaption(DS("Angaben zum Einzelbauteilnachweis"));
    Label11.setCaption(DS("Energiebezugsfläche EBF"));
    Label1.setCaption(DS("[m²]"));
    chkWBN.setCaption(DS("Erhöhte Anforderung der flächigen Bauteile anstelle Nachweis der Wärmebrücken"));
    Frame1.setCaption(DS("Einzelbauteil-Anforderung"));
    optAnf[0].setCaption(DS("Grenzwerte"));
    optAnf[1].setCaption(DS("Zielwerte"));
    // Neither option set means a fresh window; limit values are then the default.
    if (!optAnf[0].Value() && !optAnf[1].Value()) optAnf[0].setValue(true);
    Label3.setCaption(DS("Klimastation"));
    Label6.setCaption(DS("Jahresmitteltemperatur"));
    Label8.setCaption(DS("°C"));

    const char* bt[] = {"Bauteil /Fenster", "Code", "Bezeichnung", "Nr.", "U", "[W/m²K]", "g", "[-]",
                        "Ti", "[°C]", "Grenzwert  U", "(Tab.)", "(effektiv)", "Erfüllt", "(ja/nein)"};
    // The index runs to lblBt.Anzahl(), so bt must keep one caption per label (15); the same holds
    // for wb and lblWb (9).
    for (int i = 0; i < lblBt.Anzahl(); ++i) lblBt[i].setCaption(DS(bt[i]));
    lblCodeHinweis.setCaption(DS("Code mit u (B1u): Werte für Umbauten; mit * (B1*): Grenzwert ohne "
                                 "Wärmebrückennachweis. Die Liste der Codes setzt sie ohne u und * ein."));
    const char* wb[] = {"Wärmebrücke", "Code", "Bezeichnung", "Nr.", "psi [W/mK]", "chi [W/K]",
                        "Grenzwert", "Erfüllt", "(ja/nein)"};
    for (int i = 0; i < lblWb.Anzahl(); ++i) lblWb[i].setCaption(DS(wb[i]));

    optGrNeubau.setCaption(DS("Neubau"));
    optGrUmbau.setCaption(DS("Umbau"));
    optGrOhneWb.setCaption(DS("Ohne Wärmebrückennachweis"));
    cmdGrZiSortierung.setCaption(DS("Sortierung"));
    cmdDrucken.setCaption(DS("Einzelbauteilnachweis drucken"));
    cmdSchliessen.setCaption(DS("Schliessen"));
    cmdCode.setCaption("...");
    // The picker appears only when a code or number cell gets the focus (Zelle_GotFocus).
    cmdCode.setVisible(false);
    lstCode.setVisible(false);
}

void frmNachweisEB::FeldformateSetzen() {
    // Cleared first so a second Form_Load does not register each column twice.
    feldformate_.Leeren();
    for (const auto& [name, code] : Formate) feldformate_.SpalteRegistrieren(name, code);
}

Feldformat frmNachweisEB::FeldformatLesen(std::string_view Name) const { return feldformate_.FeldFormatLesen(Name); }

void frmNachweisEB::TabelleInitialisieren() {
    if (!geladen_) Form_Load();
    struct Plan {
        std::int16_t nummer;
        PictureBox* box;
        std::int16_t zeilen;
        std::vector<Steuerelementfeld<TextBox>*> spalten; // input columns, then results
        int eingaben;
        Steuerelementfeld<Label>* labels;
        vb6CCVScrollBar* balken;
    };
    // In each plan, the first `eingaben` columns take input and the rest are results: grid 1 has 6
    // inputs (code to Ti) and 3 locked result columns, grid 2 has 4 inputs and 2 results.
    const Plan pläne[] = {
        {1, &picBauteile, ZeilenBt,
         {&txtBtC, &txtBtBez, &txtBtNr, &txtBtU, &txtBtG, &txtBtTi, &txtBtGrTab, &txtBtGrEff, &txtBtGrErf}, 6, &lblBt,
         &sbrBtVScroll},
        {2, &picWb, ZeilenWb, {&txtWbC, &txtWbBez, &txtWbNr, &txtWbPsi, &txtWbGr, &txtWbErf}, 4, &lblWb,
         &sbrWbVScroll},
    };
    for (const Plan& plan : pläne) {
        basZIRVO3801::ZahlLabelAktualisieren();
        auto tabelle = std::make_unique<EingabeTabelle>();
        tabelle->KeyNr = plan.nummer;
        tabelle->setTab(*plan.box);
        // Row 0 of the first column anchors the grid, which gets the plan's row count.
        tabelle->setTabelleZeilen((*plan.spalten.front())[0], plan.zeilen);
        for (int i = 0; i < plan.labels->Anzahl(); ++i) tabelle->setLabel((*plan.labels)[i], false);
        for (std::int16_t r = 0; r < plan.zeilen; ++r)
            for (int s = 0; s < static_cast<int>(plan.spalten.size()); ++s) {
                TextBox& zelle = (*plan.spalten[static_cast<std::size_t>(s)])[r];
                const bool ergebnis = s >= plan.eingaben;
                // Input cells get their column index for navigation; result cells get -1 and are
                // locked so the user cannot type in them.
                tabelle->setTabText(zelle, r, ergebnis ? -1 : static_cast<std::int16_t>(s));
                zelle.setLocked(ergebnis);
            }
        tabelle->setVScrollbar(*plan.balken);
        tabelle->SetTabIndex();
        // A stop found before the grid had room is shown once it has.
        tabelle->beobachten([this, k = plan.nummer](EingabeTabelle::Meldung m) {
            if (m == EingabeTabelle::Meldung::Anzeige) HaltZeigen(k);
        });
        // Stored at its table number, so slot 0 of Tabellen stays empty.
        Tabellen[static_cast<std::size_t>(plan.nummer)] = std::move(tabelle);
    }
}

std::int16_t frmNachweisEB::Zeilenzahl(std::int16_t Tabelle) const {
    // Looked up by KeyNr; an unbuilt grid or any other number gives 0.
    for (const auto& t : Tabellen)
        if (t && t->KeyNr == Tabelle) return t->EingabeZeilen;
    return 0;
}

EingabeTabelle* frmNachweisEB::Tabelle(std::int16_t k) const {
    // Only 1 and 2 index Tabellen; 0 (page "A") and anything else give null.
    return k >= 1 && k <= 2 ? Tabellen[static_cast<std::size_t>(k)].get() : nullptr;
}

std::int16_t frmNachweisEB::TabelleVon(const TextBox& Zelle) const {
    for (std::int16_t k = 1; k <= 2; ++k)
        if (Tabelle(k) && Tabelle(k)->IsMember(Zelle)) return k;
    return 0;
}

void frmNachweisEB::ZelleSetzen(TextBox& Zelle, double Wert) {
    // The cell's name selects its format, so a value written into any row of a column is formatted
    // alike.
    Zelle.setText(frmZIRVO3801::Zellanzeige(FeldformatLesen(Zelle.Name), Wert));
}

void frmNachweisEB::ZelleSetzen(TextBox& Zelle, std::string_view Wert) {
    Zelle.setText(frmZIRVO3801::Zellanzeige(FeldformatLesen(Zelle.Name), Wert));
}

// --- window events ---

void frmNachweisEB::Form_Activate() {
    // Grids must exist before StillPrüfen runs on them.
    Laden();
    Visible = true;
    KlimastationAnzeigen();
    cmdDrucken.setEnabled(static_cast<bool>(DruckenAnzeigen));
    // An item may have changed since the rules last ran (the component
    // editor, while the window was hidden or behind it).
    StillPrüfen();
}

void frmNachweisEB::KlimastationAnzeigen() {
    const Projekt& P = Global::Projekt;
    lblKlimastation.setCaption(P.Exist() ? P.PGetStr("KlSt") : std::string());
    lblJMT.setCaption(P.Exist() ? Anzeigezahl::Festkomma(P.PGetNum("JMT"), 1) : std::string());
}

void frmNachweisEB::Nachrechnen() {
    // A hidden or unloaded window skips the run; Form_Activate catches up when it is shown.
    if (geladen_ && Visible) StillPrüfen();
}

bool frmNachweisEB::Form_QueryUnload(std::int16_t UnloadMode) {
    if (UnloadMode != 0) return false;
    cmdSchliessen_Click();
    return true;
}

void frmNachweisEB::txtEBF_Validate() {
    if (EBFPrüfen()) FehlerAnzeigen();
}

bool frmNachweisEB::EBFPrüfen() {
    using Eingabebereich::Größe;
    // The field is rewritten to the number read from the trimmed text, one decimal. The hint then
    // compares the typed text with that display, and the range is checked only when there is no
    // hint.
    const std::string getippt = basZIRVO_Format::TextTrimmen(txtEBF.Text());
    const double a = ZahlLesen(getippt);
    txtEBF.setText(Anzeigezahl::Festkomma(a, 1));
    std::string text = Statusmeldung::Zahlfeldhinweis(getippt, txtEBF.Text());
    if (text.empty() && !Eingabebereich::Innerhalb(Größe::Energiebezugsfläche, a))
        text = Eingabebereich::Meldung(Größe::Energiebezugsfläche, a);
    if (text.empty()) return false;
    Eingabefehler.Beginnen(0, 0);
    Eingabefehler.Setzen(DS("Energiebezugsfläche EBF") + ": " + text, &txtEBF);
    return true;
}

void frmNachweisEB::optAnf_Click(int Index) {
    // The option chosen is the one set; the other one is cleared.
    if (optAnf.Enthält(Index)) {
        optAnf[Index].setValue(true);
        optAnf[1 - Index].setValue(false);
    }
    TeilPrüfen(1);
    TeilPrüfen(2);
}

void frmNachweisEB::chkWBN_Click() {
    TeilPrüfen(1);
    TeilPrüfen(2);
}

void frmNachweisEB::tabNachweis_Click() {
    const std::string key = tabNachweis.SelectedKey();
    // Every page is hidden first so exactly one stays visible for the keys "A", "B", "W", "G";
    // page "G" leaves AktuelleTabelle as it was.
    for (PictureBox* p : {&picAllgemein, &picBauteile, &picWb, &picGrenzwerte}) p->setVisible(false);
    if (key == "A") {
        picAllgemein.setVisible(true);
        AktuelleTabelle = 0;
        HelpContextID = HilfeAllgemein;
    } else if (key == "B") {
        picBauteile.setVisible(true);
        AktuelleTabelle = 1;
        HelpContextID = HilfeBauteile;
    } else if (key == "W") {
        picWb.setVisible(true);
        AktuelleTabelle = 2;
        HelpContextID = HilfeWb;
    } else if (key == "G") {
        picGrenzwerte.setVisible(true);
        HelpContextID = HilfeGrenzwerte;
    }
    // A grid is shown only while the page it lives on is visible.
    for (auto& t : Tabellen)
        if (t) t->setVisible(t->getTab() && t->getTab()->Visible());
}

void frmNachweisEB::cmdDrucken_Click() {
    // Order matters: without the dialog nothing happens, a faulty row stops printing and is shown,
    // and a failed store stops it too.
    if (!DruckenAnzeigen) return;
    if (NachweisPrüfen()) return;
    bool fehlgeschlagen = false;
    Speichern(fehlgeschlagen);
    if (!fehlgeschlagen) DruckenAnzeigen();
}

void frmNachweisEB::cmdSchliessen_Click() {
    bool fehlgeschlagen = false;
    Speichern(fehlgeschlagen);
    // The window stays open if storing failed.
    if (!fehlgeschlagen) Visible = false;
}

// --- passes and the error display ---

bool frmNachweisEB::TeilPrüfen(std::int16_t Art) {
    // Art 0 (page "A") and any other number report no fault, so TabellePrüfen on page "A" shows
    // nothing.
    if (Art == 1) return BauteileNachweisen();
    if (Art == 2) return WärmebrückenNachweisen();
    return false;
}

void frmNachweisEB::StillPrüfen() {
    // A copy is taken before the passes overwrite Eingabefehler, and it is restored after them.
    const basZIRVOFehler::EingabefehlerDaten fehler = Eingabefehler;
    TeilPrüfen(1);
    TeilPrüfen(2);
    Eingabefehler = fehler;
}

bool frmNachweisEB::TabellePrüfen() {
    if (!TeilPrüfen(AktuelleTabelle)) return false;
    FehlerAnzeigen();
    return true;
}

bool frmNachweisEB::NachweisPrüfen() {
    const char* seite = nullptr;
    // The first fault wins: a faulty area skips both grid passes, and a faulty component grid
    // skips the thermal-bridge pass.
    if (EBFPrüfen()) seite = "A";
    else if (TeilPrüfen(1)) seite = "B";
    else if (TeilPrüfen(2)) seite = "W";
    if (!seite) return false;
    tabNachweis.SelectKey(seite);
    tabNachweis_Click();
    FehlerAnzeigen();
    return true;
}

void frmNachweisEB::FehlerAnzeigen() {
    Steuerelement* element = Eingabefehler.Steuerelement;
    // Set before the message so focus changes it causes do not start another check.
    FehlerAngezeigt = true;
    if (element) {
        // Tinted while the message is open, then as before.
        const Farbe farbe = element->BackColor();
        element->setBackColor(FarbeFehler);
        basZIRVOFehler::FehlerMelden();
        element->setBackColor(farbe);
        // Only a text box is focused afterwards; other controls keep the focus where it was.
        if (auto* zelle = dynamic_cast<TextBox*>(element)) ZelleFokussieren(*zelle);
    } else {
        basZIRVOFehler::FehlerMelden();
    }
}

void frmNachweisEB::ZelleFokussieren(TextBox& Zelle) {
    // A grid cell is reached through its grid; any other text box, such as txtEBF, goes through
    // the view's FokusSetzen, and nothing happens when neither applies.
    if (EingabeTabelle* t = Tabelle(TabelleVon(Zelle))) {
        // The grid scrolls the cell into view and gives it the focus.
        t->TabSetTextBox(Zelle);
        t->TabSetFocus();
    } else if (FokusSetzen) {
        FokusSetzen(Zelle);
    }
}

// --- the cells ---

void frmNachweisEB::Zelle_GotFocus(TextBox& Zelle) {
    // Kept current even while an error is shown, because Zelle_LostFocus reads it.
    ActiveControl = &Zelle;
    if (FehlerAngezeigt) return;
    EingabeTabelle* t = Tabelle(AktuelleTabelle);
    // Only cells of the grid on the page shown take part; other cells keep the picker hidden.
    if (!t || !t->IsMember(Zelle)) return;
    t->TabSetTextBox(Zelle);

    // Code and number cells get the picker beside them.
    const std::string& name = Zelle.Name;
    // For a number cell the mode depends on the code in the same row: a window code gives the
    // window list, any other code the component list.
    if (name == "txtBtC") modus_ = ModusBauteilCode;
    else if (name == "txtBtNr")
        modus_ = Global::Einzelbauteil.BauteilCodeIstFenster(
                     basZIRVO_Format::TextRechtsTrimmen(txtBtC[Zelle.Index].Text()))
                     ? ModusFenster
                     : ModusBauteil;
    else if (name == "txtWbC") modus_ = ModusWbCode;
    else if (name == "txtWbNr") modus_ = ModusWärmebrücke;
    else return;
    ziel_ = &Zelle;
    cmdCode.setVisible(true);
}

void frmNachweisEB::Zelle_KeyDown(TextBox& Zelle, std::int16_t& KeyCode, std::int16_t Shift) {
    FehlerAngezeigt = false;
    EingabeTabelle* t = Tabelle(AktuelleTabelle);
    if (!t) return;
    // A cell without an index (-1) counts as row 0.
    const std::int16_t zeile = static_cast<std::int16_t>(Zelle.Index < 0 ? 0 : Zelle.Index);
    // The column passed is the format's navigation column, not the cell's position.
    t->KeyDown(KeyCode, Shift, zeile, FeldformatLesen(Zelle.Name).Spalte);
}

void frmNachweisEB::Zelle_KeyPress(TextBox&, std::int16_t& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0; // no beep
}

void frmNachweisEB::Zelle_LostFocus(TextBox& Zelle) {
    // The picker stays when the focus went into its list, so a choice there can still reach the
    // cell.
    if (&Zelle == ziel_ && ActiveControl != &lstCode) cmdCode.setVisible(false);
    if (FehlerAngezeigt) return;
    const Feldformat f = FeldformatLesen(Zelle.Name);
    // Only columns marked "b" and not locked run the rules.
    const bool prüfen = f.Berechnen && !Zelle.Locked();
    // A text that is no number is left to the rules: they refuse it, and
    // the cell shows the number it is read as.
    const std::string text = basZIRVO_Format::TextTrimmen(Zelle.Text());
    const bool keineZahl = !text.empty() && !Statusmeldung::IstZahl(text);
    // Example: "1,5x" in the U column keeps its text so the rules can refuse it; an empty or
    // numeric text is reformatted at once.
    if (!(prüfen && f.Zahl && keineZahl)) Zelle.setText(frmZIRVO3801::Zellanzeige(f, Zelle.Text()));
    // The grid of the page shown is checked, and its fault is shown at once.
    if (prüfen) TabellePrüfen();
}

namespace Global {
::frmNachweisEB frmNachweisEB;
} // namespace Global
