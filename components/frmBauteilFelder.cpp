// The fields of the component editor: their format codes, how a value is
// written into a field, what focus, leaving and keys do, the layer grid's
// keys and row commands, and the U-value.
#include "components/frmBauteil.h"

#include "balance/Eingabebereich.h"
#include "balance/Einzelbauteil.h"
#include "frame/Plattform.h"
#include "frame/Statusmeldung.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVO_Format.h"
#include "mainwindow/frmZIRVO3801.h"

namespace {

constexpr std::int16_t TasteEnter = 13, TasteTab = 9, TasteLinks = 37, TasteOben = 38, TasteRechts = 39,
                       TasteUnten = 40, Rücktaste = 8;

std::string Rechts(const TextBox& t) { return basZIRVO_Format::TextRechtsTrimmen(t.Text()); }

bool In(const std::string& name, std::initializer_list<const char*> namen) {
    for (const char* n : namen)
        if (name == n) return true;
    return false;
}

constexpr const char* CRLF = "\r\n";

// The number fields: the name a message gives them (a layer cell's with
// its row), the quantity whose range they hold, and whether the message of
// a value outside it names the field first (the quantity's name alone does
// not tell it: the U-values, a layer's row).
struct Zahlfeld {
    const char* Steuerelement;
    const char* Name;
    Eingabebereich::Größe Größe;
    bool Vorspann;
};
constexpr Zahlfeld Zahlfelder[] = {
    {"txtBU", "U", Eingabebereich::Größe::UWert, true},
    {"txtBAi", "Rsi", Eingabebereich::Größe::Rsi, false},
    {"txtBAa", "Rse", Eingabebereich::Größe::Rse, false},
    {"txtBtDi", "Dicke", Eingabebereich::Größe::Schichtdicke, true},
    {"txtBtRo", "Rohdichte", Eingabebereich::Größe::Rohdichte, true},
    {"txtBtLa", "Lambda", Eingabebereich::Größe::Lambda, true},
    {"txtBtR", "R", Eingabebereich::Größe::Wärmedurchlasswiderstand, true},
    {"txtFU", "U", Eingabebereich::Größe::UWert, true},
    {"txtFg", "g", Eingabebereich::Größe::GWert, false},
    {"txtFF", "F'F", Eingabebereich::Größe::Rahmenfaktor, false},
    {"txtFRUf", "Uf", Eingabebereich::Größe::UWert, true},
    {"txtFGUg", "Ug", Eingabebereich::Größe::UWert, true},
    {"txtWPsi", "Psi, Chi", Eingabebereich::Größe::Psi, false},
};

const Zahlfeld* ZahlfeldVon(const std::string& name) {
    for (const Zahlfeld& z : Zahlfelder)
        if (name == z.Steuerelement) return &z;
    return nullptr;
}

// Why a field's value is refused: it lies outside its quantity's range; ""
// when it lies within. A thermal bridge's value is a Psi, or a Chi where
// the bridge's code names a point bridge (without a code, either).
std::string Bereichsfehler(const Zahlfeld& z, double wert, const std::string& brückencode) {
    if (z.Größe == Eingabebereich::Größe::Psi) return Einzelbauteil::WärmebrückenwertFehler(brückencode, wert);
    return Eingabebereich::Innerhalb(z.Größe, wert) ? std::string() : Eingabebereich::Meldung(z.Größe, wert);
}

} // namespace

Steuerelementfeld<TextBox>& frmBauteil::Schichtspalte(int spalte) {
    switch (spalte) {
    case 1: return txtBtDi;
    case 2: return txtBtRo;
    case 3: return txtBtLa;
    case 4: return txtBtR;
    case 5: return txtBtUe;
    default: return txtBtBez;
    }
}

// --- formats ---

void frmBauteil::p_ETF_Initialisieren() {
    feldformate_.Leeren();
    const std::pair<const char*, const char*> einträge[] = {
        {"txtBBez", ""},        {"txtBKom", ""},         {"txtBU", "z52"},      {"txtBUg", "z52"},
        {"txtBAi", "z32b"},     {"txtBAa", "z32b"},      {"txtBtBez", "t---0"}, {"txtBtDi", "z52b1"},
        {"txtBtRo", "z50-2"},   {"txtBtLa", "z53b3"},    {"txtBtR", "z53b4"},   {"txtBtUe", "t---5"},
        {"txtFBez", ""},        {"txtFKom", ""},         {"txtFU", "z52"},      {"txtFUg", "z52"},
        {"txtFg", "z42"},       {"txtFF", "z42"},        {"txtFRahmen", ""},    {"txtFRUf", "z52"},
        {"txtFGlas", ""},       {"txtFGUg", "z52"},      {"txtWBez", ""},       {"txtWKom", ""},
        {"txtWPsi", "z52"},     {"txtWText1", ""}};
    for (const auto& [name, code] : einträge) feldformate_.SpalteRegistrieren(name, code);
}

Feldformat frmBauteil::Format(std::string_view name) const { return feldformate_.FeldFormatLesen(name); }

std::int16_t frmBauteil::p_ETF(std::string_view name, bool& istZahl, bool& berechnen, std::int16_t& stellen,
                               std::int16_t& dezimalen) const {
    const Feldformat f = Format(name);
    // A control without an entry leaves the caller's values as they are.
    if (f.Zahl || f.Berechnen || f.Stellen != 0 || f.NKSt != 0 || f.Spalte != 0) {
        istZahl = f.Zahl;
        berechnen = f.Berechnen;
        stellen = f.Stellen;
        dezimalen = f.NKSt;
    }
    return f.Spalte;
}

// A number that is too wide for its field is shown whole rather than as
// "#" marks, which would read back as 0 when the item is stored.
void frmBauteil::TextFeldSetzen(TextBox& feld, std::string_view wert) {
    feld.setText(frmZIRVO3801::Zellanzeige(Format(feld.Name), wert));
}

void frmBauteil::TextFeldSetzen(TextBox& feld, double wert) {
    feld.setText(frmZIRVO3801::Zellanzeige(Format(feld.Name), wert));
}

// --- the shared handlers ---

void frmBauteil::Feld_GotFocus(TextBox& feld) {
    if (!geladen_) return;
    ActiveControl = &feld;
    if (feld.Name == "txtBtBez") ListenknopfZeigen(feld.Index);
}

std::string frmBauteil::Feldname(const TextBox& feld) const {
    const Zahlfeld* z = ZahlfeldVon(feld.Name);
    const std::string name = z ? DS(z->Name) : feld.Name;
    if (feld.Index < 0) return name;
    return DSFormat("Schicht @", std::to_string(feld.Index + 1)) + ", " + name;
}

void frmBauteil::Hinweisen(const std::string& text, TextBox& feld) {
    Plattform::meldungen().Zeigen(text, basZIRVO3801::ProgrammTitel, Plattform::Symbol::Fehler,
                                  Plattform::Knöpfe::OK);
    Fokus(feld);
}

void frmBauteil::Feld_LostFocus(TextBox& feld) {
    if (!geladen_) return;
    if (ActiveControl == &feld) ActiveControl = nullptr;
    const std::string& n = feld.Name;
    const bool zelle = feld.Index >= 0;
    if (!zelle && !In(n, {"txtBBez", "txtBU", "txtBAi", "txtBAa", "txtFBez", "txtFU", "txtFg", "txtFF", "txtFRUf",
                          "txtFGUg", "txtWBez", "txtWPsi"}))
        return; // these keep their text as typed until the item is stored
    if (n == "txtBtBez") ListenknopfVerbergen();

    // Reformat by the field's code: a number field shows at once the number
    // it holds, also where a text that is no number was typed (said below).
    const Feldformat f = Format(n);
    const std::string getippt = feld.Text();
    feld.setText(frmZIRVO3801::Zellanzeige(f, getippt));
    std::vector<std::string> meldungen;
    if (f.Zahl) {
        if (const std::string h = Statusmeldung::Zahlfeldhinweis(getippt, feld.Text()); !h.empty())
            meldungen.push_back(Feldname(feld) + ": " + h);
    }
    // A value outside its range stays, refused: the component has no U
    // while it stands, and the message names field, value and range.
    bool ausserhalb = false;
    if (const Zahlfeld* z = ZahlfeldVon(n)) {
        const std::string m =
            Bereichsfehler(*z, ZahlLesen(feld.Text()), basZIRVO_Format::TextTrimmen(txtWCodeGr.Text()));
        ausserhalb = !m.empty();
        if (ausserhalb && zelle) meldungen.push_back(DSFormat("Schicht @", std::to_string(feld.Index + 1)) + ": " + m);
        else if (ausserhalb) meldungen.push_back(z->Vorspann ? DS(z->Name) + ": " + m : m);
    }
    // The U-value where the code asks, and after any layer value while one
    // is refused (the density too, so that the U comes back once all are
    // mended); every field is as it stays before a message box takes the
    // activation and so stores the page.
    if (f.Berechnen || (zelle && f.Zahl && (ausserhalb || !gesagt_.empty()))) {
        const std::string grund = UWertRechnen();
        if (!grund.empty() && grund != gesagt_ &&
            std::find(meldungen.begin(), meldungen.end(), grund) == meldungen.end())
            meldungen.push_back(grund);
        gesagt_ = grund;
    }

    // A short designation typed into a "Baustoff" cell fills the row.
    if (n == "txtBtBez") {
        std::string t = feld.Text();
        const std::size_t a = t.find_first_not_of(' ');
        t = a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
        std::size_t zeichen = 0;
        for (char c : t)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zeichen;
        if (zeichen >= 1 && zeichen <= 4) {
            for (char& c : t)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            if (BaustoffKurzbezeichnungSuchen(t)) BaustoffInZeile(feld.Index);
        }
    }
    if (meldungen.empty()) return;
    std::string text;
    for (const std::string& m : meldungen) text += (text.empty() ? "" : std::string(CRLF) + CRLF) + m;
    if (ausserhalb) Hinweisen(text, feld);
    else Plattform::meldungen().Zeigen(text, basZIRVO3801::ProgrammTitel, Plattform::Symbol::Warnung,
                                       Plattform::Knöpfe::OK);
}

void frmBauteil::Feld_KeyDown(TextBox& feld, std::int16_t& KeyCode, std::int16_t Shift) {
    if (!geladen_ || feld.Index < 0) return;
    if (feld.Name == "txtBtBez" && KeyCode == TasteUnten && Shift == 4) {
        Materialzeile = feld.Index;
        BaustofflisteZeigen();
        KeyCode = 0;
        return;
    }
    SchichtTasteAuswerten(KeyCode, Shift, feld.Index, Format(feld.Name).Spalte);
}

void frmBauteil::Feld_KeyPress(TextBox& feld, std::int16_t& KeyAscii) {
    if (!geladen_ || feld.Index < 0) return;
    if (KeyAscii == TasteEnter) KeyAscii = 0;
    if (feld.Name == "txtBtUe" && KeyAscii != '0' && KeyAscii != '1' && KeyAscii != '2' && KeyAscii != Rücktaste)
        KeyAscii = 0;
}

// --- U-value ---

void frmBauteil::UWertBerechnen() { GrundSagen(UWertRechnen()); }

void frmBauteil::GrundSagen(const std::string& grund) {
    // Said once for the same reason, and again once it has changed.
    if (!grund.empty() && grund != gesagt_)
        Plattform::meldungen().Zeigen(grund, basZIRVO3801::ProgrammTitel, Plattform::Symbol::Fehler,
                                      Plattform::Knöpfe::OK);
    gesagt_ = grund;
}

Bauteil frmBauteil::Schichtwerte() const {
    Bauteil b;
    b.Rsi = ZahlLesen(txtBAi.Text());
    b.Rse = ZahlLesen(txtBAa.Text());
    for (int r = 0; r < Schichtzeilen; ++r) {
        Schicht s;
        s.Dicke = ZahlLesen(txtBtDi[r].Text());
        s.Rohdichte = ZahlLesen(txtBtRo[r].Text());
        s.Lambda = ZahlLesen(txtBtLa[r].Text());
        s.R = ZahlLesen(txtBtR[r].Text());
        b.Schichten.push_back(s);
    }
    b.Schichten.insert(b.Schichten.end(), weitereSchichten_.begin(), weitereSchichten_.end());
    return b;
}

std::string frmBauteil::UVerweigern(const Bauteil& werte) {
    // A value no building has gives no U: none is shown, and the message
    // says which, until it is mended. Nothing is emptied.
    std::string grund = Bauteil::Werteprüfung(werte.Rsi, werte.Rse, werte.Schichten);
    if (!grund.empty()) {
        UZeigen(std::string_view());
        WiderständeZeigen(false);
    }
    return grund;
}

std::string frmBauteil::UWertRechnen() {
    const Bauteil werte = Schichtwerte();
    if (std::string grund = UVerweigern(werte); !grund.empty()) return grund;
    // The R typed into a row counts only where the row has no Lambda; a row
    // with Lambda loses it.
    for (int r = 0; r < Schichtzeilen; ++r)
        if (werte.Schichten[static_cast<std::size_t>(r)].Lambda != 0) txtBtR[r].setText({});
    // Where no layer gives a resistance, the layers give no U: the U the
    // engineer typed (or the item brought) stands, or none.
    const std::optional<double> u = Bauteil::UAusSchichten(werte.Rsi, werte.Rse, werte.Schichten);
    if (u) UZeigen(*u);
    else UZeigen(getippterU_);
    WiderständeZeigen(u.has_value());
    return {};
}

void frmBauteil::UZeigen(double wert) {
    uSetzen_ = true;
    TextFeldSetzen(txtBU, wert);
    uSetzen_ = false;
}

void frmBauteil::UZeigen(std::string_view text) {
    uSetzen_ = true;
    txtBU.setText(std::string(text));
    uSetzen_ = false;
}

void frmBauteil::WiderständeZeigen(bool schichtenGebenU) {
    for (TextBox* feld : {&txtBAi, &txtBAa}) {
        if (ZahlLesen(feld->Text()) != 0) continue;
        feld->setText(schichtenGebenU ? frmZIRVO3801::Labelanzeige(Format(feld->Name), 0) : std::string());
    }
}

// --- layer grid ---

void frmBauteil::SchichtZeigen(int r, const Schicht& s) {
    TextFeldSetzen(txtBtBez[r], s.Bez);
    TextFeldSetzen(txtBtDi[r], s.Dicke);
    TextFeldSetzen(txtBtRo[r], s.Rohdichte);
    TextFeldSetzen(txtBtLa[r], s.Lambda);
    TextFeldSetzen(txtBtR[r], s.R);
    TextFeldSetzen(txtBtUe[r], s.Ueberwachung);
}

void frmBauteil::SchichtZeileEinfügenLöschen(bool Löschen) {
    if (!geladen_) return;
    auto* zelle = dynamic_cast<TextBox*>(ActiveControl);
    if (!zelle || zelle->Index < 0 || zelle->Index >= Schichtzeilen) return;
    const int zeile = zelle->Index;
    int spalte = -1;
    for (int s = 0; s < 5; ++s)
        if (zelle == &Schichtspalte(s)[zeile]) spalte = s;
    if (spalte < 0) return;

    const int letzte = Schichtzeilen - 1;
    if (!Löschen) {
        // A layer in the last row would be pushed out of the grid: no insert.
        for (int s = 0; s < 6; ++s)
            if (!Rechts(Schichtspalte(s)[letzte]).empty()) return;
        for (int r = letzte; r > zeile; --r)
            for (int s = 0; s < 6; ++s) Schichtspalte(s)[r].setText(Schichtspalte(s)[r - 1].Text());
        for (int s = 0; s < 6; ++s) Schichtspalte(s)[zeile].setText({});
    } else {
        for (int r = zeile; r < letzte; ++r)
            for (int s = 0; s < 6; ++s) Schichtspalte(s)[r].setText(Schichtspalte(s)[r + 1].Text());
        // The first layer beyond the grid moves into its last row.
        if (!weitereSchichten_.empty()) {
            SchichtZeigen(letzte, weitereSchichten_.front());
            weitereSchichten_.erase(weitereSchichten_.begin());
        } else {
            for (int s = 0; s < 6; ++s) Schichtspalte(s)[letzte].setText({});
        }
    }
    UWertBerechnen();
}

void frmBauteil::mnuBearbZeileEinfügen_Click() { SchichtZeileEinfügenLöschen(false); }
void frmBauteil::mnuBearbZeileLöschen_Click() { SchichtZeileEinfügenLöschen(true); }

bool frmBauteil::SchichtTasteAuswerten(std::int16_t& KeyCode, std::int16_t Shift, int Zeile, int Spalte) {
    const bool umschalt = Shift == 1;
    int r = Zeile, s = Spalte;
    switch (KeyCode) {
    case TasteEnter:
        if (!umschalt) {
            if (++s > 5) s = 0, ++r;
        } else if (--s < 0) {
            s = 5, --r;
        }
        break;
    case TasteTab: r += umschalt ? -1 : 1; break;
    case TasteUnten:
        if (!umschalt) return false;
        ++r;
        break;
    case TasteOben:
        if (!umschalt) return false;
        --r;
        break;
    case TasteRechts:
        if (!umschalt) return false;
        ++s;
        break;
    case TasteLinks:
        if (!umschalt) return false;
        --s;
        break;
    default: return false;
    }
    KeyCode = 0;
    if (r >= 0 && r < Schichtzeilen && s >= 0 && s <= 5) Fokus(Schichtspalte(s)[r]);
    return true;
}
