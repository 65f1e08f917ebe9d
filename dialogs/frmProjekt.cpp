/*
 * Models the project-data window over a Projekt: it reads the project into the controls on load
 * and writes them back only after OK. Aufruf runs the sequence Form_Load, Form_Resize, then the
 * Anzeigen hook, and cancels any window that is still loaded afterwards. Every option click goes
 * through AnforderungenFreigeben, which enables the dependent controls and settles their values.
 * cmdOK_Click checks the altitude, then Form_Unload copies akzeptiert_ into bestätigt_ and stores
 * the values through ProjektdatenSpeichern. The anzeigen_ flag and the kept-station fields shield
 * the loaded project from checks and from losing an unknown station.
 */
#include "dialogs/frmProjekt.h"

#include "balance/Anzeigezahl.h"
#include "balance/Eingabebereich.h"
#include "balance/Klimastation_MB2028.h"
#include "balance/basZIRVOMeteo.h"
#include "balance/basZIRVONorm.h"
#include "frame/Initialisierung.h"
#include "frame/Plattform.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVO_Format.h"
#include "frame/basZIRVO_HiRi.h"
#include "frame/cVB6_NumCvt.h"
#include "project/ProjektGlobal.h"

#include <vector>

namespace {

// The system's button face (a system colour: the widget keeps its own).
constexpr Farbe FarbeKnopf = 0x8000000Fu;

// Separates the eight boxes of an address block in the single text kept in the settings; it is
// character 127, which typed input does not normally contain.
constexpr char Trennzeichen = '\x7F';

// The kind of construction: code stored for each option, and option shown for each code.
constexpr std::int16_t ArtCode[4] = {0, 2, 1, 3};
// Inverse of ArtCode: stored code 1 gives option 2 ("Umbau") and ArtCode[2] gives 1 back, so the
// mapping round-trips. Any unknown code falls back to option 0.
int ArtOption(std::int16_t code) {
    switch (code) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 3;
    default: return 0;
    }
}

// Clears every other button before setting the chosen one. An index outside the array, such as -1,
// leaves all buttons unselected.
void Wählen(Steuerelementfeld<OptionButton>& feld, int index) {
    for (int i = feld.LBound(); i <= feld.UBound(); ++i)
        if (i != index) feld[i].setValue(false);
    if (feld.Enthält(index)) feld[index].setValue(true);
}

// Returns the first selected index, or -1 when nothing is selected; callers store -1 as 0.
int Gewählt(const Steuerelementfeld<OptionButton>& feld) {
    for (int i = feld.LBound(); i <= feld.UBound(); ++i)
        if (feld[i].Value()) return i;
    return -1;
}

// The entry the drop-down list shows, "" without a selection.
std::string ListenText(const ComboBox& liste) {
    return liste.ListIndex() >= 0 ? liste.ListEntry(liste.ListIndex()) : std::string();
}

// Project collections are 1-based and boxes are 0-based, so item i goes into box i-1. Copying
// stops at the shorter of the two. A missing block, or boxes beyond the block's length, keep their
// text, which Zurücksetzen has already emptied.
void BlockAnzeigen(const Projekt& projekt, std::string_view schlüssel, Steuerelementfeld<TextBox>& boxen) {
    KollektionZeiger block = projekt.PGetColl(schlüssel);
    if (!block) return;
    for (int i = 1; i <= block->Anzahl() && i <= boxen.Anzahl(); ++i) boxen[i - 1].setText(block->Text(i));
}

// Adds one entry per box, empty ones included, so the block keeps its length and positions when it
// is shown again.
KollektionZeiger BlockLesen(const Steuerelementfeld<TextBox>& boxen) {
    auto block = Kollektion::Neu();
    for (int i = 0; i < boxen.Anzahl(); ++i) block->Hinzufügen(boxen[i].Text());
    return block;
}

// Sets a flag for as long as the object lives.
class Schalter {
public:
    // Stores the previous value so the destructor restores it rather than forcing false; nested
    // uses keep the outer flag set.
    explicit Schalter(bool& flag) : flag_(flag), alt_(flag) { flag_ = true; }
    ~Schalter() { flag_ = alt_; }
    Schalter(const Schalter&) = delete;
    Schalter& operator=(const Schalter&) = delete;

private:
    bool& flag_;
    bool alt_;
};

} // namespace

std::function<void(frmProjekt&)> frmProjekt::Anzeigen;

frmProjekt::frmProjekt(Projekt& projekt) : projekt_(projekt) {}
frmProjekt::frmProjekt() : frmProjekt(Global::Projekt) {}

// Works on a fresh dialog each time, so no state from an earlier call carries over.
bool frmProjekt::Aufruf() {
    frmProjekt dialog;
    dialog.Form_Load();
    dialog.Form_Resize();
    if (Anzeigen) Anzeigen(dialog);
    // A window that closed without OK, or none at all, discards.
    if (dialog.Geladen()) dialog.cmdAbbrechen_Click();
    // Valid only after the unload: Form_Unload sets it from akzeptiert_.
    return dialog.Bestätigt();
}

// The controls as the window is designed: captions, empty fields, nothing chosen.
void frmProjekt::Zurücksetzen() {
    // Also clears the OK, anzeigen and kept-station state, so every load starts from the designed
    // state before the project is shown.
    Caption = DS("Projektangaben");
    tabProjekt.Clear();
    for (const char* t : {"Projekt", "Adressen", "Anforderungen", "Klimadaten", "Himmelsrichtung"})
        tabProjekt.AddItem(DS(t));
    tabProjekt.setListIndex(0);
    SeiteNachVorne(picProjekt, 1010);

    for (TextBox* t : {&txtID, &txtBez, &txtAktenNr, &txtStand, &txtGebSt, &txtMueM, &txtKanton, &txtKlH, &txtKlT})
        t->setText({});
    for (auto* feld : {&txtBV, &txtBH, &txtPV, &txtNV, &txtAT, &txtGS})
        for (int i = 0; i < feld->Anzahl(); ++i) (*feld)[i].setText({});
    // The climate fields only display station data and are filled by cboKlimastation_Click, so
    // they stay locked.
    txtKlH.setLocked(true);
    txtKlT.setLocked(true);
    for (int i = 0; i < txtAT.Anzahl(); ++i) txtAT[i].setLocked(true);
    for (int i = 0; i < txtGS.Anzahl(); ++i) txtGS[i].setLocked(true);
    lblATJahr.setCaption({});

    const char* art[] = {"Neubau", "Anbau (Neubau)", "Umbau", "Umnutzung (Umbau)"};
    for (int i = 0; i < 4; ++i) optArt[i].setCaption(DS(art[i]));
    const char* aufgabe[] = {"&Nachweis", "&Optimierung", "&Messwertvergleich"};
    for (int i = 0; i < 3; ++i) optArtB[i].setCaption(DS(aufgabe[i]));
    optNwGrZi[0].setCaption(DS("Grenzwert"));
    optNwGrZi[1].setCaption(DS("Zielwert"));
    optAnf[0].setCaption(DS("Anforderung gemäss Norm SIA 380/1 (Ausgabe 2016)"));
    optAnf[1].setCaption(DS("Kantonale Wärmedämmvorschrift"));
    optNord.setCaption(DS("Himmelsrichtung wie eingegeben (Standard)"));
    optNordNNE.setCaption(DS("Himmelsrichtung 'N' entspricht 'NNE'"));
    optNordNNW.setCaption(DS("Himmelsrichtung 'N' entspricht 'NNW'"));
    cmdOK.setCaption(DS("OK"));
    cmdAbbrechen.setCaption(DS("Abbrechen"));
    for (auto* feld : {&optArt, &optArtB, &optNwGrZi, &optAnf})
        for (int i = 0; i < feld->Anzahl(); ++i) {
            (*feld)[i].setValue(false);
            (*feld)[i].setEnabled(true);
        }
    for (OptionButton* o : {&optNord, &optNordNNE, &optNordNNW}) o->setValue(false);
    for (ComboBox* c : {&cboKanton, &cboKlimastation, &cboBeZw}) {
        c->Clear();
        c->setText({});
        c->setEnabled(true);
    }

    akzeptiert_ = false;
    bestätigt_ = false;
    stationBehalten_ = false;
    behalteneStation_.clear();
    behalteneJMT_ = 0;
}

// Order matters: the requirement controls and the station list must exist before
// ProjektdatenAnzeigen selects entries in them. geladen_ is set last, so an unload during loading
// stores nothing.
void frmProjekt::Form_Load() {
    Zurücksetzen();
    basZIRVO3801::FormularIconSetzen(*this);
    fraNachweis.setBackColor(FarbeKnopf);

    cboBeZw.Clear();
    for (std::int16_t i = 0; i <= 3; ++i) cboBeZw.AddItem(basZIRVOMeteo::StrahlungsverteilungText(i));

    // The cantonal requirement has no list of cantons, so it stays unavailable.
    cboKanton.Clear();
    // Selecting the standard's requirement first leaves cboKanton disabled and empty before
    // optAnf[1] is disabled.
    Wählen(optAnf, 0);
    optAnf_Click(0);
    optAnf[1].setEnabled(false);
    cboKanton.setListIndex(-1);

    KlimastationenFüllen();
    ProjektdatenAnzeigen();
    geladen_ = true;
}

// Shows the page "Projekt" but keeps the current HelpContextID rather than setting that page's
// number.
void frmProjekt::Form_Resize() { SeiteNachVorne(picProjekt, HelpContextID); }

// bestätigt_ is taken before ProjektdatenSpeichern because that call clears akzeptiert_. Returning
// when the window is not loaded makes a second unload a no-op.
void frmProjekt::Form_Unload() {
    if (!geladen_) return;
    bestätigt_ = akzeptiert_;
    ProjektdatenSpeichern();
    geladen_ = false;
    Visible = false;
    if (Schliessen) Schliessen();
}

void frmProjekt::cmdOK_Click() {
    // An altitude that is no number, or none a building has, is not stored:
    // the window stays open at its field.
    const std::string höhe = basZIRVO_Format::TextTrimmen(txtMueM.Text());
    // An empty altitude counts as valid and is later stored as whatever ZahlLesen makes of "".
    // Otherwise Textmeldung returns a non-empty text exactly when the value is refused.
    const std::string fehler =
        höhe.empty() ? std::string() : Eingabebereich::Textmeldung(Eingabebereich::Größe::Meereshöhe, höhe);
    if (!fehler.empty()) {
        // Setting the list index does not fire the click handler here, so the handler is called to
        // bring the page to the front.
        tabProjekt.setListIndex(0);
        tabProjekt_Click();
        if (FokusSetzen) FokusSetzen(txtMueM);
        Plattform::meldungen().Zeigen(fehler, basZIRVO3801::ProgrammTitel, Plattform::Symbol::Fehler,
                                      Plattform::Knöpfe::OK);
        return;
    }
    akzeptiert_ = true;
    Form_Unload();
}

void frmProjekt::cmdAbbrechen_Click() {
    akzeptiert_ = false;
    Form_Unload();
}

void frmProjekt::SeiteNachVorne(Label& seite, std::int32_t hilfe) {
    // Shows exactly one page and records its help number.
    for (Label* s : {&picProjekt, &picAdressen, &picAnforderung, &picKlima, &picHimm}) s->setVisible(s == &seite);
    HelpContextID = hilfe;
}

void frmProjekt::tabProjekt_Click() {
    int i = tabProjekt.ListIndex();
    // Ignores a missing or out-of-range selection, leaving the current page in front.
    if (i < 0 || i >= static_cast<int>(TabSchlüssel.size())) return;
    std::string_view schlüssel = TabSchlüssel[static_cast<std::size_t>(i)];
    if (schlüssel == "P") SeiteNachVorne(picProjekt, 1010);
    else if (schlüssel == "A") SeiteNachVorne(picAdressen, 1020);
    else if (schlüssel == "V") SeiteNachVorne(picAnforderung, 1030);
    else if (schlüssel == "K") SeiteNachVorne(picKlima, 1040);
    else if (schlüssel == "H") SeiteNachVorne(picHimm, 1050);
}

void frmProjekt::KlimastationenFüllen() {
    std::vector<std::string> namen;
    Klimastation_MB2028 stationen;
    stationen.AlleStationsnamen(namen);
    // The combo box receives the names already sorted; its own order is not relied on.
    basZIRVO::StringArraySortierenAlle(namen);
    cboKlimastation.Clear();
    for (auto& n : namen) cboKlimastation.AddItem(n);
}

void frmProjekt::ProjektdatenAnzeigen() {
    // Keeps anzeigen_ true for the whole method, so optArtB_Click(0) below runs no standard-use
    // check.
    Schalter schalter(anzeigen_);
    const Projekt& p = projekt_;

    txtID.setText(p.PGetStr("Id"));
    txtBez.setText(p.PGetStr("Bez"));
    txtAktenNr.setText(p.PGetStr("AktNr"));
    txtStand.setText(p.PGetStr("Stand"));
    BlockAnzeigen(p, "Bv", txtBV);

    int art = ArtOption(p.PGetInt("BvArt"));
    Wählen(optArt, art);
    // Runs before the task is chosen, while all task buttons are still clear; optArtB_Click reruns
    // the same logic once the task is set.
    optArt_Click(art);

    BlockAnzeigen(p, "Bh", txtBH);
    BlockAnzeigen(p, "Pv", txtPV);
    BlockAnzeigen(p, "Nv", txtNV);

    // The task shown is the project's: the last task other than "Nachweis"
    // is the project's own, so showing it runs no check.
    std::int16_t artB = p.PGetInt("ArtB");
    // Any stored value other than 1 or 2 is shown as "Nachweis". Setting letzteAufgabe_ first
    // makes a later user switch to "Nachweis" compare against the project's task.
    int aufgabe = (artB == 1 || artB == 2) ? artB : 0;
    letzteAufgabe_ = aufgabe;
    Wählen(optArtB, aufgabe);
    optArtB_Click(aufgabe);
    // After optArtB_Click has forced a default, this overwrites it with the project's limit or
    // target value; a conversion then still shows the value stored.
    if (optArtB[0].Value()) Wählen(optNwGrZi, p.PGetInt("NwAnf") == 1 ? 1 : 0);

    std::string nwKt = p.PGetStr("NwKt");
    if (!nwKt.empty()) {
        Wählen(optAnf, 1);
        optAnf_Click(1);
        cboKanton.setListIndex(-1);
        for (int i = 0; i < cboKanton.ListCount(); ++i) {
            // Entries are matched on their first five characters, the same part that
            // ProjektdatenSpeichern stores. Without a match the list stays unselected.
            if (cboKanton.ListEntry(i).substr(0, 5) == nwKt) {
                cboKanton.setListIndex(i);
                break;
            }
        }
    } else {
        Wählen(optAnf, 0);
        optAnf_Click(0);
    }

    txtGebSt.setText(p.PGetStr("GS"));
    txtMueM.setText(Anzeigezahl::Zahltext(p.PGetNum("MueM")));
    txtKanton.setText(p.PGetStr("Kanton"));

    std::string station = p.PGetStr("KlSt");
    if (!station.empty()) {
        int gefunden = -1;
        for (int i = 0; i < cboKlimastation.ListCount(); ++i) {
            // Matching requires exact equality with the list entry.
            if (cboKlimastation.ListEntry(i) == station) {
                gefunden = i;
                break;
            }
        }
        if (gefunden >= 0) {
            cboKlimastation.setListIndex(gefunden);
            // The click handler fills the read-only climate fields and clears any kept station.
            cboKlimastation_Click();
        } else {
            // Kept as the project holds it, so OK does not lose it.
            stationBehalten_ = true;
            behalteneStation_ = station;
            behalteneJMT_ = p.PGetNum("JMT");
            Plattform::meldungen().Zeigen(DSFormat("Die Klimastation [@] konnte nicht gefunden werden.", station),
                                          basZIRVO3801::ProgrammTitel, Plattform::Symbol::Information,
                                          Plattform::Knöpfe::OK);
        }
    }

    std::string nord = p.PGetStr("Nord");
    optNordNNE.setValue(nord == "NNE");
    optNordNNW.setValue(nord == "NNW");
    // Any value other than "NNE" or "NNW", including "", selects the standard orientation.
    optNord.setValue(nord != "NNE" && nord != "NNW");
}

void frmProjekt::cboKlimastation_Click() {
    if (cboKlimastation.ListIndex() < 0) return;
    // A user's choice replaces a kept unknown station.
    stationBehalten_ = false;

    Klimastation_MB2028 station;
    station.KlimastationEinlesen(ListenText(cboKlimastation));
    if (!station.Vorhanden()) {
        txtKlH.setText({});
        txtKlT.setText({});
        for (int i = 0; i < txtAT.Anzahl(); ++i) txtAT[i].setText({});
        for (int i = 0; i < txtGS.Anzahl(); ++i) txtGS[i].setText({});
        lblATJahr.setCaption({});
        return;
    }
    // Example: station data of five months with rows H..N: row z=2 ("S"), month m=0 goes to box
    // 2*12+0 = 24.
    txtKlH.setText(std::to_string(station.Meereshöhe()));
    txtKlT.setText(Anzeigezahl::Zahltext(station.TaMin()));

    // Only the first twelve of each Werte13 row are shown.
    std::array<double, 12> T{};
    station.MonatsTemperaturen(T);
    for (int i = 0; i < 12; ++i) txtAT[i].setText(Anzeigezahl::Festkomma(T[static_cast<std::size_t>(i)], 1));
    double jahr = 0;
    station.JahresTemperatur(jahr);
    lblATJahr.setCaption(Anzeigezahl::Festkomma(jahr, 1));

    const Klimastation_MB2028::Werte13 zeilen[5] = {station.Globalstrahlung_H(), station.Globalstrahlung_E(),
                                                    station.Globalstrahlung_S(), station.Globalstrahlung_W(),
                                                    station.Globalstrahlung_N()};
    for (int z = 0; z < 5; ++z)
        for (int m = 0; m < 12; ++m)
            txtGS[z * 12 + m].setText(Anzeigezahl::Zahltext(zeilen[z][static_cast<std::size_t>(m)]));
}

// Rules: with "Nachweis", a new building can choose limit or target value and a conversion gets
// the limit value; cboBeZw is then fixed at entry 0. Optimisation and comparison clear and disable
// both. The standard's requirement clears and disables the canton list.
void frmProjekt::AnforderungenFreigeben() {
    const bool neubau = optArt[0].Value() || optArt[1].Value();
    if (optArtB[0].Value()) {
        if (neubau) {
            optNwGrZi[0].setEnabled(true);
            optNwGrZi[1].setEnabled(true);
            if (!optNwGrZi[0].Value() && !optNwGrZi[1].Value()) Wählen(optNwGrZi, 0);
        } else {
            // A conversion has no target value.
            optNwGrZi[0].setEnabled(false);
            optNwGrZi[1].setEnabled(false);
            Wählen(optNwGrZi, 0);
        }
        cboBeZw.setEnabled(false);
        cboBeZw.setListIndex(0);
    } else {
        optNwGrZi[0].setEnabled(false);
        optNwGrZi[1].setEnabled(false);
        Wählen(optNwGrZi, -1);
        cboBeZw.setEnabled(true);
    }
    if (optAnf[0].Value()) {
        cboKanton.setEnabled(false);
        cboKanton.setListIndex(-1);
    } else {
        cboKanton.setEnabled(true);
    }
}

void frmProjekt::optArt_Click(int) { AnforderungenFreigeben(); }

void frmProjekt::optAnf_Click(int) { AnforderungenFreigeben(); }

void frmProjekt::optArtB_Click(int Index) {
    if (Index == 1 || Index == 2) {
        letzteAufgabe_ = Index;
        AnforderungenFreigeben();
        return;
    }
    if (Index != 0) return;
    // Only the user's switch back to "Nachweis" is checked, never the showing of the project.
    if (letzteAufgabe_ != 0 && !anzeigen_) {
        if (!basZIRVO3801::StandardnutzungPrüfen(projekt_, DS("Es ist nicht möglich, einen Nachweis zu erstellen"))) {
            int zurück = letzteAufgabe_;
            Wählen(optArtB, zurück);
            optArtB_Click(zurück);
            return;
        }
    }
    AnforderungenFreigeben();
}

void frmProjekt::ProjektdatenSpeichern() {
    // Stores nothing after Cancel or the close box.
    if (!akzeptiert_) return;
    Projekt& p = projekt_;

    // Applies the enabling rules once more so the dependent values are consistent before they are
    // written.
    AnforderungenFreigeben();
    p.PSetStr(txtID.Text(), "Id");
    p.PSetStr(txtBez.Text(), "Bez");
    p.PSetStr(txtAktenNr.Text(), "AktNr");
    p.PSetStr(txtStand.Text(), "Stand");
    p.PSetColl(BlockLesen(txtBV), "Bv");
    // An option with no selection is stored as 0.
    int art = Gewählt(optArt);
    p.PSetInt(art >= 0 ? ArtCode[art] : 0, "BvArt");
    p.PSetColl(BlockLesen(txtBH), "Bh");
    p.PSetColl(BlockLesen(txtPV), "Pv");
    p.PSetColl(BlockLesen(txtNV), "Nv");
    int aufgabe = Gewählt(optArtB);
    p.PSetInt(static_cast<std::int16_t>(aufgabe >= 0 ? aufgabe : 0), "ArtB");
    int anforderung = Gewählt(optNwGrZi);
    p.PSetInt(static_cast<std::int16_t>(anforderung >= 0 ? anforderung : 0), "NwAnf");

    std::string station = ListenText(cboKlimastation);
    // Without a loaded station the caption is empty. A kept station overrides both the name and
    // the annual mean temperature with the project's own values.
    double jmt = ZahlLesen(lblATJahr.Caption());
    if (stationBehalten_) {
        station = behalteneStation_;
        jmt = behalteneJMT_;
    }

    std::string nwKt;
    // substr(0, 5) of an empty entry is empty, so without a selected canton an empty string is
    // stored.
    if (!optAnf[0].Value()) nwKt = ListenText(cboKanton).substr(0, 5);
    p.PSetStr(nwKt, "NwKt");

    p.PSetStr(txtGebSt.Text(), "GS");
    p.PSetNum(ZahlLesen(txtMueM.Text()), "MueM");
    p.PSetStr(txtKanton.Text(), "Kanton");
    p.PSetStr(station, "KlSt");
    p.PSetNum(jmt, "JMT");

    // Reloads the program-wide climate station so it matches the stored name.
    Global::Klimastation_MB2028.KlimastationEinlesen(station);

    // The standard orientation is stored as "", which ProjektdatenAnzeigen reads back as the
    // standard.
    std::string nord = optNordNNE.Value() ? "NNE" : (optNordNNW.Value() ? "NNW" : "");
    p.PSetStr(nord, "Nord");
    basZIRVO_HiRi::NordAktuell = nord;

    // Cleared so a further unload cannot store again.
    akzeptiert_ = false;
}

std::string frmProjekt::AdresseLesen(const Steuerelementfeld<TextBox>& Boxen) {
    // Eight boxes give seven separators: boxes "A", "B  " and six empty ones give "A", 127, "B",
    // then six more separators.
    if (Boxen.Anzahl() != 8) return {};
    std::string text;
    for (int i = Boxen.LBound(); i <= Boxen.UBound(); ++i) {
        if (i > Boxen.LBound()) text += Trennzeichen;
        text += basZIRVO_Format::TextRechtsTrimmen(Boxen[i].Text());
    }
    return text;
}

// Splits at every separator; resize(8) pads with empty strings or drops parts beyond eight.
// "A"+127+"B" fills boxes 0 and 1 and empties 2..7. An empty text empties all eight.
void frmProjekt::AdresseSchreiben(Steuerelementfeld<TextBox>& Boxen, const std::string& Text) {
    if (Boxen.Anzahl() != 8) return;
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (true) {
        std::size_t ende = Text.find(Trennzeichen, anfang);
        teile.push_back(Text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    teile.resize(8);
    for (int i = 0; i < 8; ++i) Boxen[Boxen.LBound() + i].setText(teile[static_cast<std::size_t>(i)]);
}

// Setting KeyAscii to 0 swallows the key so no control character reaches the box.
void frmProjekt::AdresseTaste(Steuerelementfeld<TextBox>& Boxen, std::string& Ablage, std::int16_t& KeyAscii) {
    if (KeyAscii == 19) { // Ctrl+S
        Ablage = AdresseLesen(Boxen);
        KeyAscii = 0;
    } else if (KeyAscii == 12) { // Ctrl+L
        AdresseSchreiben(Boxen, Ablage);
        KeyAscii = 0;
    }
}

void frmProjekt::txtPV_KeyPress(int, std::int16_t& KeyAscii) {
    // The author's address is kept in Global::Initialisierung, so it can be copied into the
    // project author's block of any project.
    AdresseTaste(txtPV, Global::Initialisierung.Projektverfasser, KeyAscii);
}

void frmProjekt::txtNV_KeyPress(int, std::int16_t& KeyAscii) {
    // Uses the same mechanism as the project author, but with its own stored slot.
    AdresseTaste(txtNV, Global::Initialisierung.Nachweisverfasser, KeyAscii);
}
