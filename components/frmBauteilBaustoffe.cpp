// The material pick of the component editor: the pop-up list of materials
// beside the layer grid, its category menu, and the short designations
// typed into a "Baustoff" cell. It reads the editor's own database object,
// opened each time the window loads and read again, before a material is
// offered or filled, where the file has changed since.
#include "components/frmBauteil.h"

#include "frame/Initialisierung.h"
#include "frame/Windows1252.h"
#include "frame/basZIRVO_Format.h"

namespace {

// A material's entry in the list.
std::string Listeneintrag(const std::string& bez, const std::string& kbez) {
    return kbez.empty() ? bez : bez + "  [" + kbez + "]";
}

} // namespace

void frmBauteil::BaustoffeLaden() {
    // Materials saved or deleted since the editor read the database, in the
    // material window or by another program copy on the same (shared)
    // folder, while the editor stays open: where the file has changed, the
    // editor reads it again, so that it offers and fills what the file
    // holds now.
    const bool neuLesen = BaustoffStatus == 1 && baustoff_.Veraltet();
    if (BaustoffStatus != 0 && !neuLesen) return;
    Materialindex.clear();
    bool gelesen;
    if (neuLesen) {
        gelesen = baustoff_.NeuLesen();
    } else {
        const std::string pfad = basZIRVO3801::BaustoffDatenbankDatei();
        gelesen = !pfad.empty() && baustoff_.DBOpen(pfad);
    }
    if (!gelesen) {
        // A database that could be read before (held by a save of another
        // program copy for a moment) is tried again at the next use.
        BaustoffStatus = neuLesen ? 0 : 2;
        lstBstListe.Clear();
        lstBstListeItemData.clear();
    } else {
        for (bool ok = baustoff_.FindFirst(); ok; ok = baustoff_.FindNext())
            Materialindex.push_back({baustoff_.Bez(), baustoff_.IndexNr(), baustoff_.Kat(), baustoff_.KBez()});
        BaustoffStatus = 1;
        BaustofflisteFüllen();
    }
    KategorienAufbauen();
}

void frmBauteil::KategorienAufbauen() {
    // Item 0 all categories, then A to Z with the title of the category's
    // first title record.
    std::array<std::string, 26> titel;
    std::array<bool, 26> gefunden{};
    if (BaustoffStatus == 1) {
        for (bool ok = baustoff_.FindFirst(); ok; ok = baustoff_.FindNext()) {
            const std::string kat = baustoff_.Kat();
            if (kat.size() != 1 || kat[0] < 'A' || kat[0] > 'Z') continue;
            const std::size_t i = static_cast<std::size_t>(kat[0] - 'A');
            if (gefunden[i] || !baustoff_.KBez().empty() || baustoff_.Rho() != 0 || baustoff_.Dicke() != 0 ||
                baustoff_.Lambda() != 0 || baustoff_.R() != 0 || !baustoff_.Ueberwachung().empty())
                continue;
            gefunden[i] = true;
            std::string t = baustoff_.Bez();
            if (std::size_t gleich = t.find('='); gleich != std::string::npos)
                t = basZIRVO_Format::TextTrimmen(t.substr(gleich + 1));
            titel[i] = t;
        }
    }
    mnuBKatAZ[0].setCaption("- ");
    for (int i = 1; i <= 26; ++i) {
        const std::string buchstabe(1, static_cast<char>('A' + i - 1));
        const std::string& t = titel[static_cast<std::size_t>(i - 1)];
        mnuBKatAZ[i].setCaption(t.empty() ? buchstabe : buchstabe + "\t" + t);
    }
    lblKat.setToolTipText(mnuBKat.Caption());
}

void frmBauteil::BaustofflisteFüllen() {
    if (BaustoffStatus != 1) return;
    lstBstListe.Clear();
    lstBstListeItemData.clear();
    for (const Materialeintrag& m : Materialindex) {
        if (!Kategoriefilter.empty() && m.Kat != Kategoriefilter) continue;
        lstBstListe.AddItem(Listeneintrag(m.Bez, m.KBez));
        lstBstListeItemData.push_back(m.IndexNr);
    }
}

void frmBauteil::mnuBKatAZ_Click(int Index) {
    if (!mnuBKatAZ.Enthält(Index)) return;
    const std::string caption = mnuBKatAZ[Index].Caption();
    const std::string zeichen = caption.empty() ? std::string("-") : caption.substr(0, 1);
    lblKat.setCaption(zeichen);
    Kategoriefilter = zeichen == "-" ? std::string() : zeichen;
    BaustoffeLaden();
    BaustofflisteFüllen();
}

void frmBauteil::ListenknopfZeigen(int zeile) {
    if (zeile < 0 || zeile >= Schichtzeilen) return;
    Materialzeile = zeile;
    cmdBstListe.setVisible(true);
}

void frmBauteil::ListenknopfVerbergen() {
    if (ActiveControl != &lstBstListe) cmdBstListe.setVisible(false);
}

void frmBauteil::cmdBstListe_MouseDown() { BaustofflisteZeigen(); }

void frmBauteil::BaustofflisteZeigen() {
    if (!geladen_ || Materialzeile < 0) return;
    BaustoffeLaden();
    const std::string t = basZIRVO_Format::TextRechtsTrimmen(txtBtBez[Materialzeile].Text());
    if (!t.empty()) {
        // The first entry not below the text, by character codes as the
        // list is sorted (those of the database file).
        const std::u32string gesucht = Windows1252::Sortierschlüssel(t);
        for (int i = 0; i < lstBstListe.ListCount(); ++i) {
            if (Windows1252::Sortierschlüssel(lstBstListe.ListEntry(i)) >= gesucht) {
                lstBstListe.setListIndex(i);
                break;
            }
        }
    }
    picBstListe.setVisible(true);
    Fokus(lstBstListe);
}

void frmBauteil::lstBstListe_DblClick() {
    cmdBstListe.setVisible(false);
    picBstListe.setVisible(false);
    if (Materialzeile < 0) return;
    TextBox& zelle = txtBtBez[Materialzeile];
    const int i = lstBstListe.ListIndex();
    if (i >= 0 && i < static_cast<int>(lstBstListeItemData.size())) {
        // The material as the database holds it now. One that another copy
        // has deleted, or renamed, since the list was shown (its id may even
        // have gone to another material) leaves the row as it is.
        const std::int64_t id = lstBstListeItemData[static_cast<std::size_t>(i)];
        const std::string eintrag = lstBstListe.ListEntry(i);
        BaustoffeLaden();
        if (baustoff_.Find(id) && Listeneintrag(baustoff_.Bez(), baustoff_.KBez()) == eintrag) {
            BaustoffInZeile(Materialzeile);
            // As Enter in the cell: on to the row's thickness.
            std::int16_t taste = 13;
            SchichtTasteAuswerten(taste, 0, Materialzeile, 0);
            return;
        }
    }
    Fokus(zelle);
}

void frmBauteil::lstBstListe_KeyUp(std::int16_t KeyCode) {
    if (KeyCode == 13) {
        lstBstListe_DblClick();
    } else if (KeyCode == 27) {
        lstBstListe.setListIndex(-1);
        lstBstListe_DblClick();
    }
}

void frmBauteil::lstBstListe_LostFocus() {
    if (ActiveControl == &lstBstListe) ActiveControl = nullptr;
    cmdBstListe.setVisible(false);
    picBstListe.setVisible(false);
}

// Every pick of a material (list or short designation, whichever key or
// click left the cell) comes here, so the component's U follows the row at
// once: nothing can show or store a U the layers no longer give. The row's
// resistance is the material's: its Lambda, or where it has none its R,
// never a value left from the material that stood there before. Thickness,
// density and monitoring class stay where the material gives none.
void frmBauteil::BaustoffInZeile(int zeile) {
    if (zeile < 0 || zeile >= Schichtzeilen) return;
    txtBtBez[zeile].setText(baustoff_.Bez());
    if (const double d = baustoff_.Dicke(); d != 0) TextFeldSetzen(txtBtDi[zeile], d);
    if (const double rho = baustoff_.Rho(); rho != 0) TextFeldSetzen(txtBtRo[zeile], rho);
    const double lambda = baustoff_.Lambda();
    TextFeldSetzen(txtBtLa[zeile], lambda);
    TextFeldSetzen(txtBtR[zeile], lambda != 0 ? 0.0 : baustoff_.R());
    if (const std::string ue = baustoff_.Ueberwachung(); !ue.empty()) txtBtUe[zeile].setText(ue);
    UWertBerechnen();
}

bool frmBauteil::BaustoffKurzbezeichnungSuchen(const std::string& text) {
    BaustoffeLaden();
    for (const Materialeintrag& m : Materialindex)
        if (m.KBez == text && baustoff_.Find(m.IndexNr)) return true;
    return false;
}
