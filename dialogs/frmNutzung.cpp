/*
 * Edits the use data of the project's zones. For the current zone it covers a building category,
 * eight standard-use values with remarks and four calculation values, and a zones page adds,
 * renames, deletes and reorders zones. Values are read from and written to the zone current in
 * Global::Projekt. The tables Standardzeilen and Wertzeilen tie each box, remark box, zone key and
 * decimals together, so display, checking and storing loop over them. ZonenwertePrüfen checks the
 * boxes and, when all pass, stores them; it runs before a zone switch, before leaving the use page
 * and on OK. A failure keeps the user in place with a message and focus on the faulty box.
 */
#include "dialogs/frmNutzung.h"

#include "balance/Anzeigezahl.h"
#include "balance/Eingabebereich.h"
#include "balance/Gebaeudekategorie.h"
#include "dialogs/frmNutzungZone.h"
#include "frame/Plattform.h"
#include "frame/Statusmeldung.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVOBildschirmschrift.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVO_Format.h"
#include "project/ProjektGlobal.h"

#include <string_view>

// Shared by all dialogs: the direction in which Sortieren moves a zone, 1 towards the end of the
// list, -1 towards its start; it flips at either end.
std::int16_t frmNutzung::SortierRichtung = 1;
std::function<void(frmNutzung&)> frmNutzung::Anzeigen;

namespace {

// The eight standard-use values: input, remark, the label of the
// category's standard, the zone key, the standard's member and the decimals
// of the input box.
struct Standardzeile {
    TextBox frmNutzung::*Box;
    TextBox frmNutzung::*Bem;
    Label frmNutzung::*Standard;
    const char* Schlüssel;
    // Reads the category's standard for a given category number.
    double (Gebäudekategorie::*Wert)(std::int16_t) const;
    // 0 or 2; 2 also selects fixed-point display for the standard label.
    int Nachkommastellen;
};

const Standardzeile Standardzeilen[] = {
    {&frmNutzung::txtTi, &frmNutzung::txtTiBem, &frmNutzung::lblTi, "Ti", &Gebäudekategorie::Innentemperatur, 0},
    {&frmNutzung::txtPFl, &frmNutzung::txtPFlBem, &frmNutzung::lblPersFl, "PFl", &Gebäudekategorie::Personenfläche,
     0},
    {&frmNutzung::txtPWP, &frmNutzung::txtPWPBem, &frmNutzung::lblWPers, "PWP", &Gebäudekategorie::Wärmeabgabe, 0},
    {&frmNutzung::txtPPr, &frmNutzung::txtPPrBem, &frmNutzung::lblPZeit, "PPr", &Gebäudekategorie::Präsenzzeit, 0},
    {&frmNutzung::txtEl, &frmNutzung::txtElBem, &frmNutzung::lblEl, "El", &Gebäudekategorie::Elektroverbrauch, 0},
    {&frmNutzung::txtfe, &frmNutzung::txtfeBem, &frmNutzung::lblElRed, "fe", &Gebäudekategorie::ElektroReduktion,
     2},
    {&frmNutzung::txtAVE, &frmNutzung::txtAVEBem, &frmNutzung::lblLuft, "AVE",
     &Gebäudekategorie::AussenluftVolumenstrom, 2},
    {&frmNutzung::txtWW, &frmNutzung::txtWWBem, &frmNutzung::lblWW, "WW", &Gebäudekategorie::Warmwasser, 0},
};

// The calculation values; "RZ" has no decimals: its text is only trimmed.
constexpr int OhneFormat = -1;

struct Wertzeile {
    TextBox frmNutzung::*Box;
    TextBox frmNutzung::*Bem;
    const char* Schlüssel;
    int Nachkommastellen;
};

// Unlike the standard rows these store what is typed, 0 included.
const Wertzeile Wertzeilen[] = {
    {&frmNutzung::txtC, &frmNutzung::txtCBem, "C", 2},
    {&frmNutzung::txtRR, &frmNutzung::txtRRBem, "RZ", OhneFormat},
    {&frmNutzung::txtVTHB, &frmNutzung::txtVTHBBem, "VTHB", 0},
    {&frmNutzung::txtVTHF, &frmNutzung::txtVTHFBem, "VTHF", 0},
};

// Blanks off both ends.

std::string Zoneneintrag(const Projekt& p) { return p.ZGetStr("Bez") + "  [" + p.ZGetStr("Code") + "]"; }

// Returns the row whose item data equals wert, or -1 when none does; cboZonen, lstZonen and
// cboGebKat all map rows this way.
int EintragMitDaten(const std::vector<std::int16_t>& daten, std::int16_t wert) {
    for (std::size_t i = 0; i < daten.size(); ++i)
        if (daten[i] == wert) return static_cast<int>(i);
    return -1;
}

} // namespace

frmNutzung::frmNutzung() {
    txtBez.setMaxLength(30);
    // Remark boxes take at most 30 characters, as the name box does.
    for (const auto& z : Standardzeilen) (this->*z.Bem).setMaxLength(30);
    for (const auto& z : Wertzeilen) (this->*z.Bem).setMaxLength(30);
}

// --- opening and closing ---------------------------------------------------

void frmNutzung::Form_Load() {
    basZIRVO3801::FormularIconSetzen(*this);
    basZIRVOBildschirmschrift::BildschirmschriftSetzen(*this);
    Caption = DS("Nutzung");
    tabNutzung = {{"N", DS("Nutzung"), 2010}, {"Z", DS("Zonen"), 2020}};
    tabNutzungAuswahl = 0;
    cmdZoneNeu.setCaption(DS("Neu..."));
    cmdZoneUmbenennen.setCaption(DS("Umbenennen"));
    cmdZoneLöschen.setCaption(DS("Löschen"));
    cmdSortieren.setCaption(DS("Sortieren"));
    cmdOK.setCaption(DS("OK"));
    cmdAbbrechen.setCaption(DS("Abbrechen"));
    geladen_ = true;
    Visible = true;

    // laden_ keeps cboZonen_Click from checking and storing the still empty boxes while the first
    // zone is selected.
    laden_ = true;
    GebäudekategorienFüllen();
    ZonenlisteFüllen();
    laden_ = false;
}

void frmNutzung::Form_Resize() {
    // Always returns to the use page.
    tabNutzungAuswahl = 0;
    SeiteZeigen(0);
}

void frmNutzung::Form_QueryUnload(std::int16_t&, std::int16_t) {}

void frmNutzung::Unload() {
    if (!geladen_) return;
    geladen_ = false;
    Visible = false;
    if (BeimEntladen) BeimEntladen();
}

void frmNutzung::Aufruf() {
    // A fresh dialog for each call: only the static members outlive it.
    frmNutzung dialog;
    dialog.Form_Load();
    dialog.Form_Resize();
    // Without a hook nothing is shown and the dialog is unloaded at once.
    if (Anzeigen) Anzeigen(dialog);
    dialog.Unload();
}

void frmNutzung::cmdOK_Click() {
    // ZonenwerteSpeichern returns true on failure, so OK closes only after the zone's values were
    // checked and stored.
    if (!ZonenwerteSpeichern()) Unload();
}

// Cancel stores nothing of the current zone; values stored earlier by zone or page changes remain
// in the project.
void frmNutzung::cmdAbbrechen_Click() { Unload(); }

// --- pages -----------------------------------------------------------------

void frmNutzung::SeiteZeigen(int Index) {
    if (Index < 0 || Index >= static_cast<int>(tabNutzung.size())) return;
    const auto& karte = tabNutzung[static_cast<std::size_t>(Index)];
    picNutzung.setVisible(karte.Key == "N");
    picZonen.setVisible(karte.Key == "Z");
    // The help context follows the page shown: 2010 for the use page, 2020 for zones.
    HelpContextID = karte.HelpContextID;
}

void frmNutzung::tabNutzung_BeforeClick(std::int16_t& Cancel) {
    if (tabNutzungAuswahl < 0 || tabNutzungAuswahl >= static_cast<int>(tabNutzung.size())) return;
    // Only leaving the use page checks and stores; leaving the zones page never blocks.
    if (tabNutzung[static_cast<std::size_t>(tabNutzungAuswahl)].Key != "N") return;
    if (ZonenwerteSpeichern()) Cancel = 1;
}

void frmNutzung::tabNutzung_Click() {
    SeiteZeigen(tabNutzungAuswahl);
    ZonenlisteFüllen();
}

void frmNutzung::RegisterkarteWählen(int Index) {
    if (Index < 0 || Index >= static_cast<int>(tabNutzung.size()) || Index == tabNutzungAuswahl) return;
    // Replays a tab click in the control's order: BeforeClick may cancel, then the index changes,
    // then Click runs.
    std::int16_t Cancel = 0;
    tabNutzung_BeforeClick(Cancel);
    if (Cancel) return;
    tabNutzungAuswahl = Index;
    tabNutzung_Click();
}

// --- lists -----------------------------------------------------------------

void frmNutzung::GebäudekategorienFüllen() {
    cboGebKat.Clear();
    cboGebKatItemData.clear();
    // Lists categories 1 to 12; each row's item data is its category number.
    for (std::int16_t gk = 1; gk <= 12; ++gk) {
        cboGebKat.AddItem(Global::Gebäudekategorie.Bezeichnung(gk) + "    [" + Global::Gebäudekategorie.Code(gk) +
                          "]");
        cboGebKatItemData.push_back(gk);
    }
}

void frmNutzung::ZonenlisteFüllen() {
    Projekt& p = Global::Projekt;
    const std::int16_t anzahl = p.ZonenAnzahl();
    // With one zone its name is edited in txtBez; with several the combo picks the zone and names
    // come from the zones page.
    txtBez.setVisible(anzahl <= 1);
    cboZonen.setVisible(anzahl > 1);

    const std::int16_t aktuell = p.GetNZone();
    cboZonen.Clear();
    cboZonenItemData.clear();
    lstZonen.Clear();
    lstZonenItemData.clear();
    // Reading each entry makes that zone current, so the zone current before is restored
    // afterwards.
    for (std::int16_t i = 0; i < anzahl; ++i) {
        p.SetNZone(i);
        std::string eintrag = Zoneneintrag(p);
        cboZonen.AddItem(eintrag);
        cboZonenItemData.push_back(i);
        lstZonen.AddItem(eintrag);
        lstZonenItemData.push_back(i);
    }
    p.SetNZone(aktuell);
    int k = EintragMitDaten(cboZonenItemData, aktuell);
    // Selecting the current entry goes through cboZonen_Click, which shows that zone's values.
    if (k >= 0) cboZonenWählen(k);
}

void frmNutzung::cboZonenWählen(int Index) {
    cboZonen.setListIndex(Index);
    cboZonen_Click();
}

void frmNutzung::cboZonen_Click() {
    // sperre_ keeps the quiet reselection below from running this handler again.
    if (sperre_) return;
    const int gewählt = cboZonen.ListIndex();
    if (gewählt < 0 || gewählt >= static_cast<int>(cboZonenItemData.size())) return;
    Projekt& p = Global::Projekt;
    const std::int16_t bisher = p.GetNZone();
    // Outside loading, the zone being left is checked and, when it passes, stored before
    // switching; a failing check keeps it.
    if (!laden_ && ZonenwertePrüfen()) {
        // The zone is not left: its entry is chosen again, quietly.
        sperre_ = true;
        cboZonen.setListIndex(EintragMitDaten(cboZonenItemData, bisher));
        sperre_ = false;
        if (fehlerElement_) Fokussieren(*fehlerElement_);
        Fehlermeldung(meldung_);
        return;
    }
    p.SetNZone(cboZonenItemData[static_cast<std::size_t>(gewählt)]);
    ZonenwerteAnzeigen();
}

void frmNutzung::cboGebKat_Click() {
    const int gewählt = cboGebKat.ListIndex();
    if (gewählt < 0 || gewählt >= static_cast<int>(cboGebKatItemData.size())) {
        // No category: no standard to show (never the former zone's).
        for (const auto& z : Standardzeilen) (this->*z.Standard).setCaption("");
        return;
    }
    const std::int16_t gk = cboGebKatItemData[static_cast<std::size_t>(gewählt)];
    for (const auto& z : Standardzeilen) {
        // Rows with two decimals show the standard in fixed point; the others use Zahltext.
        double standard = (Global::Gebäudekategorie.*z.Wert)(gk);
        (this->*z.Standard)
            .setCaption(z.Nachkommastellen == 2 ? Anzeigezahl::Festkomma(standard, 2) : Anzeigezahl::Zahltext(standard));
    }
}

// --- showing a zone ----------------------------------------------------------

void frmNutzung::ZonenwerteAnzeigen() {
    const Projekt& p = Global::Projekt;
    const std::int16_t gk = p.ZGetInt("Gk");
    // A number that is no category selects none, so a zone never shows
    // (and stores) the category of the zone shown before.
    cboGebKat.setListIndex(gk != 0 ? EintragMitDaten(cboGebKatItemData, gk) : -1);
    // Refreshes the standard labels for the category just selected, or blanks them.
    cboGebKat_Click();
    txtBez.setText(p.ZGetStr("Bez"));
    // The standards come from the zone's stored category number gk, even when it matches no list
    // row.
    for (const auto& z : Standardzeilen)
        StandardwertAnzeigen(this->*z.Box, this->*z.Bem, z.Schlüssel, (Global::Gebäudekategorie.*z.Wert)(gk),
                             z.Nachkommastellen);
    for (const auto& z : Wertzeilen) WertAnzeigen(this->*z.Box, this->*z.Bem, z.Schlüssel, z.Nachkommastellen);
}

void frmNutzung::StandardwertAnzeigen(TextBox& Box, TextBox& BoxBem, const char* Schlüssel, double Standard,
                                      int Nachkommastellen) {
    const Projekt& p = Global::Projekt;
    const double wert = p.ZGetNum(Schlüssel);
    // A value equal to the category's standard shows as an empty box, which storing turns back
    // into the standard: stored 20 with standard 20 shows "", stored 22 shows 22.
    if (wert != Standard) {
        Box.setText(Anzeigezahl::Zahltext(wert));
        FeldFormatieren(Box, Nachkommastellen);
    } else {
        Box.setText("");
    }
    // The remark sits under the key with "_B" appended, e.g. "Ti_B".
    BoxBem.setText(p.ZGetStr(std::string(Schlüssel) + "_B"));
}

void frmNutzung::WertAnzeigen(TextBox& Box, TextBox& BoxBem, const char* Schlüssel, int Nachkommastellen) {
    const Projekt& p = Global::Projekt;
    Box.setText(Anzeigezahl::Zahltext(p.ZGetNum(Schlüssel)));
    FeldFormatieren(Box, Nachkommastellen);
    BoxBem.setText(p.ZGetStr(std::string(Schlüssel) + "_B"));
}

void frmNutzung::FeldFormatieren(TextBox& Box, int Nachkommastellen) {
    // RZ keeps its text apart from outer blanks, so whatever was typed reaches the check.
    if (Nachkommastellen == OhneFormat) {
        Box.setText(basZIRVO_Format::TextTrimmen(Box.Text()));
        return;
    }
    const std::string getippt = Box.Text();
    const double wert = ZahlLesen(getippt);
    // An entry read as 0 becomes an empty box; any other is rewritten with the row's decimals.
    Box.setText(wert == 0 ? std::string() : Anzeigezahl::Festkomma(wert, Nachkommastellen));
    Statusmeldung::ZahlfeldVerlassen(getippt, Box.Text());
}

// --- checking and storing ----------------------------------------------------

bool frmNutzung::ZonenwertePrüfen() {
    Projekt& p = Global::Projekt;
    // Name and code are edited here only for a lone zone; with several zones the zones page sets
    // them.
    const bool eineZone = p.ZonenAnzahl() == 1;
    // Records message and box for the caller and returns true, which is this function's failure
    // value.
    auto fehler = [this](std::string_view text, Steuerelement& element) {
        meldung_ = DS(text);
        fehlerElement_ = &element;
        return true;
    };
    if (eineZone && basZIRVO_Format::TextRechtsTrimmen(txtBez.Text()).empty())
        return fehler("Bitte Bezeichnung der Zone angeben.", txtBez);
    const int kat = cboGebKat.ListIndex();
    if (kat < 0 || kat >= static_cast<int>(cboGebKatItemData.size()))
        return fehler("Bitte Gebäudekategorie auswählen.", cboGebKat);
    const std::string rz = basZIRVO_Format::TextTrimmen(txtRR.Text());
    // RZ accepts exactly "0", "1" or "2" after trimming, so "" or "1.0" fail.
    if (rz != "0" && rz != "1" && rz != "2")
        return fehler("Bitte Regelungszuschlag zur Raumtemperatur (0-2[K]) angeben.", txtRR);
    // A heat capacity read as 0, an empty box included, is refused.
    if (ZahlLesen(txtC.Text()) == 0) return fehler(DSFormat("Bitte Wärmespeicherfähigkeit angeben (z.B. @).", Anzeigezahl::Festkomma(0.08, 2)), txtC);
    // Every number lies in its range as it will be stored (an empty box of
    // a standard-use value stores the category's standard, which does).
    const auto ausserhalb = [&](TextBox& box, const char* schlüssel) {
        const double wert = ZahlLesen(box.Text());
        const Eingabebereich::Größe* größe = Eingabebereich::Nutzungsgrösse(schlüssel);
        // Keys without a known range are not checked.
        if (!größe || Eingabebereich::Innerhalb(*größe, wert)) return false;
        meldung_ = Eingabebereich::Meldung(*größe, wert);
        fehlerElement_ = &box;
        return true;
    };
    // Empty or zero standard boxes are skipped, since they store the standard.
    for (const auto& z : Standardzeilen)
        if (ZahlLesen((this->*z.Box).Text()) != 0 && ausserhalb(this->*z.Box, z.Schlüssel)) return true;
    // RZ is skipped here; its own check above covers it.
    for (const auto& z : Wertzeilen)
        if (z.Nachkommastellen != OhneFormat && ausserhalb(this->*z.Box, z.Schlüssel)) return true;

    // All checks passed: from here on the boxes are written to the current zone, and false reports
    // success.
    const std::int16_t gk = cboGebKatItemData[static_cast<std::size_t>(kat)];
    p.ZSetInt(gk, "Gk");
    if (eineZone) {
        p.ZSetStr(basZIRVO_Format::TextRechtsTrimmen(txtBez.Text()), "Bez");
        // The code is cleared for a lone zone, as deleting down to one zone also does.
        p.ZSetStr("", "Code");
    }
    for (const auto& z : Standardzeilen)
        StandardwertSpeichern(this->*z.Box, this->*z.Bem, z.Schlüssel, (Global::Gebäudekategorie.*z.Wert)(gk));
    for (const auto& z : Wertzeilen) WertSpeichern(this->*z.Box, this->*z.Bem, z.Schlüssel);
    return false;
}

void frmNutzung::StandardwertSpeichern(const TextBox& Box, const TextBox& BoxBem, const char* Schlüssel,
                                       double Standard) {
    Projekt& p = Global::Projekt;
    double wert = ZahlLesen(Box.Text());
    // An entry read as 0 stores the category's standard.
    if (wert == 0) wert = Standard;
    p.ZSetNum(wert, Schlüssel);
    p.ZSetStr(basZIRVO_Format::TextRechtsTrimmen(BoxBem.Text()), std::string(Schlüssel) + "_B");
}

void frmNutzung::WertSpeichern(const TextBox& Box, const TextBox& BoxBem, const char* Schlüssel) {
    Projekt& p = Global::Projekt;
    p.ZSetNum(ZahlLesen(Box.Text()), Schlüssel);
    p.ZSetStr(basZIRVO_Format::TextRechtsTrimmen(BoxBem.Text()), std::string(Schlüssel) + "_B");
}

bool frmNutzung::ZonenwerteSpeichern() {
    // Passing checks have already stored the values; failures are reported here and true is
    // returned.
    if (!ZonenwertePrüfen()) return false;
    if (fehlerElement_) Fokussieren(*fehlerElement_);
    Fehlermeldung(meldung_);
    return true;
}

void frmNutzung::Fokussieren(Steuerelement& Element) {
    Fokus = &Element;
    // Fokus keeps the element for the model; FokusSetzen lets the view move the real focus.
    if (FokusSetzen) FokusSetzen(Element);
}

void frmNutzung::Fehlermeldung(const std::string& Text) {
    Plattform::meldungen().Zeigen(Text, basZIRVO3801::ProgrammTitel, Plattform::Symbol::Fehler,
                                  Plattform::Knöpfe::OK);
}

// --- zone operations ---------------------------------------------------------

void frmNutzung::cmdZoneNeu_Click() {
    Projekt& p = Global::Projekt;
    const std::int16_t bisher = p.GetNZone();
    const bool eineZone = p.ZonenAnzahl() == 1;

    auto& dialog = Global::frmNutzungZone;
    dialog.Bezeichnung.clear();
    dialog.Code.clear();
    dialog.OhneCode = false;
    dialog.NeueZone = true;
    dialog.Zeigen();
    // An empty code means the dialog was cancelled or gave none; no zone is created.
    if (dialog.Code.empty()) return;

    if (p.ZoneNeu() != 0) {
        Fehlermeldung(DS("Keine Zone mehr möglich."));
        return;
    }
    // Name and code go to the zone current after ZoneNeu, and only then is the previous zone made
    // current again, so the code fix-up below reaches it: a new "Z" leaves the old zone "Z0", any
    // other code leaves it "Z".
    p.ZSetStr(dialog.Bezeichnung, "Bez");
    p.ZSetStr(dialog.Code, "Code");
    p.SetNZone(bisher);
    // The zone that was alone had no code; now it needs one.
    if (eineZone) p.ZSetStr(dialog.Code == "Z" ? "Z0" : "Z", "Code");
    ZonenlisteFüllen();
}

void frmNutzung::cmdZoneUmbenennen_Click() {
    const int gewählt = lstZonen.ListIndex();
    if (gewählt < 0 || gewählt >= static_cast<int>(lstZonenItemData.size())) return;
    Projekt& p = Global::Projekt;
    // The zone is made current and shown first, so the dialog starts from its stored name and
    // code.
    p.SetNZone(lstZonenItemData[static_cast<std::size_t>(gewählt)]);
    ZonenwerteAnzeigen();

    auto& dialog = Global::frmNutzungZone;
    dialog.Bezeichnung = p.ZGetStr("Bez");
    dialog.Code = p.ZGetStr("Code");
    // A lone zone is renamed without a code.
    dialog.OhneCode = p.ZonenAnzahl() == 1;
    dialog.NeueZone = false;
    dialog.Zeigen();
    // An empty name counts as cancel.
    if (dialog.Bezeichnung.empty()) return;

    p.ZSetStr(dialog.Bezeichnung, "Bez");
    p.ZSetStr(dialog.Code, "Code");
    ZonenwerteAnzeigen();
    ZonenlisteFüllen();
}

void frmNutzung::cmdZoneLöschen_Click() {
    Projekt& p = Global::Projekt;
    const int gewählt = lstZonen.ListIndex();
    // The last remaining zone cannot be deleted.
    if (gewählt < 0 || gewählt >= static_cast<int>(lstZonenItemData.size()) || p.ZonenAnzahl() < 2) return;
    p.SetNZone(lstZonenItemData[static_cast<std::size_t>(gewählt)]);
    ZonenwerteAnzeigen();

    const std::string frage = DS("Zone") + ":  " + Zoneneintrag(p) + "\n\n" +
                              DS("Wollen Sie diese Zone wirklich löschen?");
    if (Plattform::meldungen().Zeigen(frage, basZIRVO3801::ProgrammTitel, Plattform::Symbol::Frage,
                                      Plattform::Knöpfe::JaNein, Plattform::Antwort::Nein) != Plattform::Antwort::Ja)
        return;
    if (p.ZoneLöschen() != 0) {
        Fehlermeldung(DS("Zone konnte nicht gelöscht werden."));
        return;
    }
    // After deleting, the first zone becomes current.
    p.SetNZone(0);
    // A zone alone carries no code.
    if (p.ZonenAnzahl() == 1) p.ZSetStr("", "Code");
    ZonenwerteAnzeigen();
    ZonenlisteFüllen();
}

void frmNutzung::cmdSortieren_Click() {
    Projekt& p = Global::Projekt;
    const std::int16_t n = p.ZonenAnzahl();
    const int i = lstZonen.ListIndex();
    // i is used as the zone number, since ZonenlisteFüllen fills lstZonen in zone order.
    if (n < 2 || i < 0 || i >= n) return;
    // Example: with 3 zones and direction 1, the last zone (i 2) flips the direction to -1 and
    // moves to 1; reaching the first zone flips it back to 1.
    if (i == n - 1 && SortierRichtung == 1) SortierRichtung = -1;
    if (SortierRichtung == -1 && i == 0) SortierRichtung = 1;
    const auto nach = static_cast<std::int16_t>(i + SortierRichtung);
    // On failure nothing is refreshed.
    if (p.ZoneSortieren(static_cast<std::int16_t>(i), nach) != 0) return;
    p.SetNZone(nach);
    ZonenwerteAnzeigen();
    ZonenlisteFüllen();
    // Reselects the moved zone so repeated clicks keep moving it.
    lstZonen.setListIndex(EintragMitDaten(lstZonenItemData, nach));
    Fokussieren(lstZonen);
}

// --- boxes ---------------------------------------------------------------------

void frmNutzung::txtC_GotFocus() {
    // An empty box is prefilled with the example value that the check message names.
    if (txtC.Text().empty()) txtC.setText(Anzeigezahl::Festkomma(0.08, 2));
}

void frmNutzung::txtVTHB_GotFocus() {
    if (txtVTHB.Text().empty()) txtVTHB.setText("50");
}

// Each box is reformatted on leaving with the decimals its table row uses.
void frmNutzung::txtTi_LostFocus() { FeldFormatieren(txtTi, 0); }
void frmNutzung::txtPFl_LostFocus() { FeldFormatieren(txtPFl, 0); }
void frmNutzung::txtPWP_LostFocus() { FeldFormatieren(txtPWP, 0); }
void frmNutzung::txtPPr_LostFocus() { FeldFormatieren(txtPPr, 0); }
void frmNutzung::txtEl_LostFocus() { FeldFormatieren(txtEl, 0); }
void frmNutzung::txtfe_LostFocus() { FeldFormatieren(txtfe, 2); }
void frmNutzung::txtAVE_LostFocus() { FeldFormatieren(txtAVE, 2); }
void frmNutzung::txtWW_LostFocus() { FeldFormatieren(txtWW, 0); }
void frmNutzung::txtC_LostFocus() { FeldFormatieren(txtC, 2); }
// RZ only has its outer blanks trimmed.
void frmNutzung::txtRR_LostFocus() { FeldFormatieren(txtRR, OhneFormat); }
void frmNutzung::txtVTHB_LostFocus() { FeldFormatieren(txtVTHB, 0); }
void frmNutzung::txtVTHF_LostFocus() { FeldFormatieren(txtVTHF, 0); }
