// The component editor ("Bauteile"): one page each for the project's opaque
// components with their material layers, its windows and its thermal
// bridges. A drop-down list on each page selects the item number 1 to 99;
// the fields show that item. The main window opens it modeless beside
// itself, so the user works in both windows.
//
// The item shown is written into the project whenever the editor loses the
// activation, switches item or page, prints or closes, and whenever the
// main window saves the project (ElementSpeichern), so the main window's
// pick list, the calculations and the saved file always see what was typed;
// an item that changed is shown at once as it is now in the envelope tables
// on screen and in the single-component proof (frmZIRVO3801.ElementGeändert).
// A copy or a deletion the engineer confirmed is stored at once, and a
// component copied in is checked as an opened project's are
// (UAbweichungKopieMelden). A component's U-value is computed from its
// surface resistances and layers (Bauteil::UAusSchichten) whenever a field
// that carries the recompute mark (Rsi, Rse, thickness, Lambda, R) is left,
// changed or not, a row is inserted or deleted, or a material is put into a
// row, so the U shown and stored always follows the layers: a U typed over
// layers that give one is replaced at the next of these. A layer gives a
// resistance only with a thickness and its Lambda, or with an R; where no
// layer gives one, the layers give no U, whatever the surface resistances,
// and the U the engineer typed (or the item brought, when its layers did
// not give it) stands, or none. A number field left with a text that is no
// number shows the number read from it, with a word; a value outside the
// range a building's can have (Eingabebereich) is refused with a message at
// its field, and while one stands the component has no U; a component shown
// with one (from a file, or copied in) shows no U either, and says which.
// Layers are filled from the material database (the editor's own Baustoff
// object, read again before a material is offered or filled where the file
// has changed since: a save of the material window or of another program
// copy) by a pop-up list, by category, or by typing a short designation.
#pragma once

#include "balance/Feldformat.h"
#include "components/Baustoff.h"
#include "components/Bauteile.h"
#include "frame/Steuerelemente.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class frmBauteil : public Formular {
public:
    static constexpr int Schichtzeilen = Bauteil::MaxSchichten;
    // Keys of the three tabs, in page order.
    static constexpr std::array<std::string_view, 3> TabSchlüssel = {"B", "F", "W"};

    frmBauteil();

    // --- tab strip and pages ---
    // The tabs' captions in List, the selected tab in ListIndex.
    ListBox tabBauteil{"tabBauteil"};
    Label picBauteil{"picBauteil"};
    Label picFenster{"picFenster"};
    Label picWb{"picWb"};
    std::int32_t HelpContextID = 0;

    // --- component page ---
    ComboBox cboBauteilListe{"cboBauteilListe"};
    CommandButton cmdBtSuchen{"cmdBtSuchen"};
    TextBox txtBBez{"txtBBez"};
    TextBox txtBKom{"txtBKom"};
    TextBox txtBU{"txtBU"};
    TextBox txtBUg{"txtBUg"}; // hidden: the second U-value
    TextBox txtBCodeGr{"txtBCodeGr"};
    TextBox txtBAi{"txtBAi"};
    TextBox txtBAa{"txtBAa"};
    // The layer grid, rows 0 (inside) to 14 (outside).
    Steuerelementfeld<TextBox> txtBtBez{"txtBtBez", Schichtzeilen};
    Steuerelementfeld<TextBox> txtBtDi{"txtBtDi", Schichtzeilen};
    Steuerelementfeld<TextBox> txtBtRo{"txtBtRo", Schichtzeilen};
    Steuerelementfeld<TextBox> txtBtLa{"txtBtLa", Schichtzeilen};
    Steuerelementfeld<TextBox> txtBtR{"txtBtR", Schichtzeilen};
    Steuerelementfeld<TextBox> txtBtUe{"txtBtUe", Schichtzeilen};

    // --- window page ---
    ComboBox cboFensterListe{"cboFensterListe"};
    CommandButton cmdFeSuchen{"cmdFeSuchen"};
    TextBox txtFBez{"txtFBez"};
    TextBox txtFKom{"txtFKom"};
    TextBox txtFU{"txtFU"};
    TextBox txtFUg{"txtFUg"}; // hidden: the second U-value
    TextBox txtFCodeGr{"txtFCodeGr"};
    TextBox txtFg{"txtFg"};
    TextBox txtFF{"txtFF"};
    TextBox txtFRahmen{"txtFRahmen"};
    TextBox txtFRUf{"txtFRUf"};
    TextBox txtFGlas{"txtFGlas"};
    TextBox txtFGUg{"txtFGUg"};

    // --- thermal-bridge page ---
    ComboBox cboWbListe{"cboWbListe"};
    CommandButton cmdWbSuchen{"cmdWbSuchen"};
    TextBox txtWBez{"txtWBez"};
    TextBox txtWKom{"txtWKom"};
    TextBox txtWText1{"txtWText1"};
    TextBox txtWPsi{"txtWPsi"};
    TextBox txtWCodeGr{"txtWCodeGr"};

    // --- menus ---
    Menüeintrag mnuBauteil{"mnuBauteil"};
    Menüeintrag mnuBauteilKopieren{"mnuBauteilKopieren"};
    Menüeintrag mnuBauteilLöschen{"mnuBauteilLöschen"};
    Menüeintrag mnuBauteilDrucken{"mnuBauteilDrucken"};
    Menüeintrag mnuBauteilSchliessen{"mnuBauteilSchliessen"};
    Menüeintrag mnuBearbeiten{"mnuBearbeiten"};
    Menüeintrag mnuBearbZeileEinfügen{"mnuBearbZeileEinfügen"};
    Menüeintrag mnuBearbZeileLöschen{"mnuBearbZeileLöschen"};
    // The category menu of the material list: entry 0 "- " (all), 1..26 the letters.
    Menüeintrag mnuBKat{"mnuBKat"};
    Steuerelementfeld<Menüeintrag> mnuBKatAZ{"mnuBKatAZ", 27};

    // --- material pick ---
    Label picBstListe{"picBstListe"}; // the pop-up panel
    ListBox lstBstListe{"lstBstListe"};
    std::vector<std::int64_t> lstBstListeItemData; // record id of each entry
    Label lblKat{"lblKat"};
    CommandButton cmdBstListe{"cmdBstListe"};

    // --- window state ---
    // 0 components, 1 windows, 2 thermal bridges.
    std::int16_t Seitenart = 0;
    // The item number shown on each page, 0 = none yet.
    std::array<int, 3> Nummer{};
    // The control that has the focus (the view reports every focus change of
    // a field), null when none.
    Steuerelement* ActiveControl = nullptr;
    // The view's hooks: give a control the focus (and select its whole text),
    // and close the real window once the model has unloaded.
    std::function<void(Steuerelement&, bool alles)> FokusSetzen;
    std::function<void()> Schliessen;

    // --- items (storing and loading) ---
    void ElementSpeichern();
    void EingabeAbschliessen();
    // Shows an item on the current page: quelle, or (null) the item of the
    // current number in the project.
    void ElementLaden(const KollektionZeiger& quelle = nullptr);
    void BauteilSpeichern();
    void FensterSpeichern();
    void WärmebrückeSpeichern();
    void BauteilLaden(const KollektionZeiger& quelle = nullptr);
    void FensterLaden(const KollektionZeiger& quelle = nullptr);
    void WärmebrückeLaden(const KollektionZeiger& quelle = nullptr);

    // --- the window ---
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    // Stores the item shown; the window then closes (Form_Unload).
    void Form_QueryUnload();
    void Form_Unload();
    void tabBauteil_Click();
    void cboBauteilListe_Click();
    void cboFensterListe_Click();
    void cboWbListe_Click();
    void cmdBtSuchen_Click();
    void cmdFeSuchen_Click();
    void cmdWbSuchen_Click();
    void mnuBauteilKopieren_Click();
    void mnuBauteilLöschen_Click();
    void mnuBauteilDrucken_Click();
    void mnuBauteilSchliessen_Click();
    void mnuBearbZeileEinfügen_Click();
    void mnuBearbZeileLöschen_Click();
    void ElementAusListeKopieren();
    void ElementLöschen();
    bool SeiteIstLeer() const;
    void SeiteLeeren();
    bool Geladen() const { return geladen_; }
    // The project was replaced (new, opened, read back after Save As): the
    // editor shows the items of the new project under its numbers, storing
    // nothing. (File > Close closes the editor.)
    void ProjektGewechselt();

    // --- fields (formats, shared handlers) ---
    void p_ETF_Initialisieren();
    // Decodes the format of the named control; the column, 0 for an unknown name.
    std::int16_t p_ETF(std::string_view name, bool& istZahl, bool& berechnen, std::int16_t& stellen,
                       std::int16_t& dezimalen) const;
    void TextFeldSetzen(TextBox& feld, std::string_view wert);
    void TextFeldSetzen(TextBox& feld, double wert);
    // The events of every field of the three pages; the view hands them on.
    // Each runs what the field's column or name asks for. KeyCode or
    // KeyAscii 0: the key was taken. (A change of a designation field
    // updates its selector entry by itself, whoever made it.)
    void Feld_GotFocus(TextBox& feld);
    void Feld_LostFocus(TextBox& feld);
    void Feld_KeyDown(TextBox& feld, std::int16_t& KeyCode, std::int16_t Shift);
    void Feld_KeyPress(TextBox& feld, std::int16_t& KeyAscii);

    // --- layer grid and U-value ---
    void UWertBerechnen();
    void SchichtZeileEinfügenLöschen(bool Löschen);
    bool SchichtTasteAuswerten(std::int16_t& KeyCode, std::int16_t Shift, int Zeile, int Spalte);
    // The six cells of a grid column (0 Baustoff .. 5 Überwachung).
    Steuerelementfeld<TextBox>& Schichtspalte(int spalte);
    // Layers of a loaded item beyond the 15 grid rows: not shown, but kept
    // with the item, counted in its U-value and moved up by a row delete.
    const std::vector<Schicht>& WeitereSchichten() const { return weitereSchichten_; }

    // --- material pick ---
    struct Materialeintrag {
        std::string Bez;
        std::int64_t IndexNr = 0;
        std::string Kat;
        std::string KBez;
    };
    // 0 not loaded, 1 loaded, 2 loading failed.
    std::int16_t BaustoffStatus = 0;
    std::vector<Materialeintrag> Materialindex;
    std::string Kategoriefilter;
    // Row of the "Baustoff" cell that last had the focus (-1: none).
    int Materialzeile = -1;
    // Opens the database and reads the materials when they are not loaded,
    // or reads them again when the file has changed since they were read.
    void BaustoffeLaden();
    void BaustofflisteFüllen();
    void ListenknopfZeigen(int zeile);
    void ListenknopfVerbergen();
    void BaustofflisteZeigen();
    // Puts the database's current material into the row and recomputes U.
    void BaustoffInZeile(int zeile);
    bool BaustoffKurzbezeichnungSuchen(const std::string& text);
    void cmdBstListe_MouseDown();
    void mnuBKatAZ_Click(int Index);
    void lstBstListe_DblClick();
    void lstBstListe_KeyUp(std::int16_t KeyCode);
    void lstBstListe_LostFocus();
    Baustoff& Materialdatenbank() { return baustoff_; }

    // Prints the data sheet of an item from the project; until the print
    // engine installs it, the print entry stays disabled.
    static std::function<void(Elementart, int nummer)> Drucken;

private:
    bool geladen_ = false;
    bool aktiviert_ = false;
    Baustoff baustoff_;
    Spaltenliste feldformate_;
    std::vector<Schicht> weitereSchichten_;
    // The U typed into the U field, or that the item brought where its
    // layers did not give it, as text; "" for none.
    std::string getippterU_;
    bool uSetzen_ = false;   // the editor itself writes the U field
    std::string gesagt_;     // why the layers give no U, as last said

    Elementart Art() const { return static_cast<Elementart>(Seitenart); }
    ComboBox& Auswahlliste(std::int16_t art);
    TextBox& Bezeichnungsfeld(std::int16_t art);
    void Elementwechsel(std::int16_t art);
    void AuswahllisteFüllen(std::int16_t art);
    void AuswahleintragSetzen(std::int16_t art);
    void SeiteZeigen(std::int16_t art);
    std::vector<TextBox*> Seitenfelder(std::int16_t art);
    Feldformat Format(std::string_view name) const;
    void Fokus(Steuerelement& s, bool alles = false);
    int LetzteBenutzteZeile() const;
    // Stores the page shown as it stands (no field is left first).
    void SeiteSpeichern();
    // The U field, written by the editor (not the engineer's U): a value by
    // its format, or a text as it stands.
    void UZeigen(double wert);
    void UZeigen(std::string_view text);
    // Rsi and Rse show 0 as 0.00 where the layers give a U, so that a 0
    // that enters it is told from one not given.
    void WiderständeZeigen(bool schichtenGebenU);
    // The name of a field in a message: "Rsi", "Schicht 3, Lambda".
    std::string Feldname(const TextBox& feld) const;
    // A message about the field, which then gets the focus again.
    void Hinweisen(const std::string& text, TextBox& feld);
    // Writes the U-value of the component page into txtBU (UWertBerechnen
    // without its message): why the layers give none, "" when they give one
    // or no value is refused.
    std::string UWertRechnen();
    // The surface resistances and layers as the fields show them, the layers
    // beyond the grid included: what the U is computed from.
    Bauteil Schichtwerte() const;
    // Why these values give no U (one lies outside the range a building's
    // can have): then no U is shown, nor a Rsi or Rse of 0. "" when all are
    // possible; nothing changes then.
    std::string UVerweigern(const Bauteil& werte);
    // Shows why the layers give no U, once for the same reason and again
    // once it has changed; "" shows nothing.
    void GrundSagen(const std::string& grund);
    // Shows a layer in grid row r, each value by its cell's format.
    void SchichtZeigen(int r, const Schicht& s);
    // The category menu from the materials read.
    void KategorienAufbauen();
};

namespace Global {
extern ::frmBauteil frmBauteil;
} // namespace Global
