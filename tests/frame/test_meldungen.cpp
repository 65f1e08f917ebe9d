/*
 * Checks the message helpers, error reporting, program-wide values and the controls against
 * expected texts and counts. DSFormat fills one "@" with its value, and DSFormat2 fills two. The
 * global Eingabefehler is filled with Beginnen and Setzen, then shown by FehlerMelden through the
 * test environment's recorded messages. Controls report each real change to their observers and to
 * a shared group counter.
 */
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVOFehler.h"
#include "frame/Steuerelemente.h"
#include "tests/support/Testplattform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

TEST(Meldungstexte, PlatzhalterWerdenGefüllt) {
    Testhilfe::Testumgebung umgebung;
    EXPECT_EQ(DSFormat("Ungültige Himmelsrichtung: @", "X"), "Ungültige Himmelsrichtung: X");
    // With no "@" in the text, the value is appended at the end.
    EXPECT_EQ(DSFormat("Zeile ", "3"), "Zeile 3");
    EXPECT_EQ(DSFormat("Energiebezugsfläche @ und @", "1"), "Energiebezugsfläche 1 und @");
    EXPECT_EQ(DSFormat2("Energiebezugsfläche @ und @", "1", "2"), "Energiebezugsfläche 1 und 2");
    // A first value that holds "@" itself takes the second value there.
    EXPECT_EQ(DSFormat2("A @ B @", "x@y", "z"), "A xzy B @");
}

TEST(Meldungstexte, VorDemEinschaltenLeer) {
    // Sprachflag is global and is restored at the end so later tests see it unchanged.
    bool alt = basZIRVODialogSprache::Sprachflag;
    basZIRVODialogSprache::Sprachflag = false;
    EXPECT_EQ(DS("Fehler"), "");
    EXPECT_FALSE(basZIRVODialogSprache::SpracheSetzen());
    // SpracheSetzen returns false here, yet afterwards DS gives back its key text.
    EXPECT_EQ(DS("Fehler"), "Fehler");
    basZIRVODialogSprache::Sprachflag = alt;
}

TEST(Eingabefehler, MeldungMitTitelSymbolUndNummer) {
    Testhilfe::Testumgebung umgebung;
    TextBox zelle("txtDaFl", 4);
    Eingabefehler.Beginnen(2, basZIRVOFehler::TabelleA);
    Eingabefehler.Setzen(DS("Ungültige Fläche"), &zelle);
    basZIRVOFehler::FehlerMelden();
    ASSERT_EQ(umgebung.meldungen.Gezeigt.size(), 1u);
    const auto& m = umgebung.meldungen.Nr(0);
    EXPECT_EQ(m.Text, "Ungültige Fläche");
    EXPECT_EQ(m.Titel, "Bauphysik ZIRVO:  Fehler");
    EXPECT_EQ(m.Symbol, Plattform::Symbol::Fehler);
    EXPECT_EQ(Eingabefehler.Steuerelement->Name, "txtDaFl");
    EXPECT_EQ(Eingabefehler.Steuerelement->Index, 4);

    Eingabefehler.Art = basZIRVOFehler::ArtWarnung;
    Eingabefehler.Nummer = 17;
    basZIRVOFehler::FehlerMelden();
    // A nonzero Nummer is appended after a blank line.
    EXPECT_EQ(umgebung.meldungen.Nr(1).Text, "Ungültige Fläche\n\nFehlernummer:  17");
    EXPECT_EQ(umgebung.meldungen.Nr(1).Titel, "Bauphysik ZIRVO:  Warnung");
    EXPECT_EQ(umgebung.meldungen.Nr(1).Symbol, Plattform::Symbol::Warnung);

    Eingabefehler.Art = basZIRVOFehler::ArtHinweis;
    basZIRVOFehler::FehlerMelden();
    EXPECT_EQ(umgebung.meldungen.Nr(2).Symbol, Plattform::Symbol::Information);

    // Art 0 shows nothing, so the count stays at three.
    Eingabefehler.Art = 0;
    basZIRVOFehler::FehlerMelden();
    EXPECT_EQ(umgebung.meldungen.Gezeigt.size(), 3u);
    // Eingabefehler is global and is cleared so no later test inherits its control or number.
    Eingabefehler = {};
}

TEST(Globale, MonatstageUndTitel) {
    basZIRVO3801::GlobaleSetzen();
    // Index 1 holds February: the array starts with January at 0, and its days add up to 365.
    EXPECT_EQ(Monatstage[1], 28);
    double summe = 0;
    for (double t : Monatstage) summe += t;
    EXPECT_EQ(summe, 365);
    EXPECT_EQ(basZIRVO3801::ProgrammTitel, "Bauphysik ZIRVO 380/1");
    EXPECT_EQ(basZIRVO3801::ProgrammTitelPräfix, basZIRVO3801::ProgrammTitel);
    Formular f;
    basZIRVO3801::FormularIconSetzen(f);
    EXPECT_EQ(f.Icon, basZIRVO3801::ProgrammIcon);
}

TEST(Steuerelemente, BeobachterHörenÄnderungen) {
    TextBox t("txtAVE");
    int meldungen = 0;
    int id = t.beobachten([&](const Steuerelement&) { ++meldungen; });
    t.setText("12");
    t.setText("12");
    t.setBackColor(FarbeFehler);
    // Setting the same text again gives no notice, while the colour change counts: 1 for the text
    // plus 1 for the colour.
    EXPECT_EQ(meldungen, 2);
    t.nichtMehrBeobachten(id);
    t.setText("13");
    EXPECT_EQ(meldungen, 2);

    ComboBox c("cboKlSt");
    c.AddItem("Basel");
    c.AddItem("Zürich");
    c.setListIndex(1);
    EXPECT_EQ(c.Text(), "Zürich");
    // An index outside the list gives -1 rather than keeping the last choice.
    c.setListIndex(5);
    EXPECT_EQ(c.ListIndex(), -1);

    Steuerelementfeld<TextBox> feld("txtDaFl", 50, 1);
    EXPECT_EQ(feld[1].Index, 1);
    EXPECT_EQ(feld[50].Name, "txtDaFl");
    // The field was made for indexes 1 to 50, so 0 and 51 lie outside.
    EXPECT_FALSE(feld.Enthält(0));
    EXPECT_FALSE(feld.Enthält(51));
}

// Each change of a state counts for it and for its group; setting what it
// holds already counts nowhere, and a state taken out of its group counts
// only for itself.
TEST(Steuerelemente, GruppeZähltJedeÄnderung) {
    // Every member of the group holds this counter through a pointer and adds to it.
    std::uint64_t gruppe = 0;
    TextBox a("txtA"), b("txtB");
    Label l("lblL");
    a.GruppeSetzen(&gruppe);
    b.GruppeSetzen(&gruppe);
    l.GruppeSetzen(&gruppe);
    struct Schritt {
        const char* Name;
        std::function<void()> Ändern;
        // The expected totals after the step: Gruppe for the shared counter and A for control a's
        // own count.
        std::uint64_t Gruppe, A;
    };
    const std::vector<Schritt> schritte = {
        {"Text", [&] { a.setText("1"); }, 1, 1},
        {"derselbe Text", [&] { a.setText("1"); }, 1, 1},
        {"Tipp", [&] { a.setToolTipText("x"); }, 2, 2},
        {"Farbe", [&] { a.setBackColor(FarbeFehler); }, 3, 3},
        {"anderes Mitglied", [&] { b.setText("2"); }, 4, 3},
        {"Beschriftung", [&] { l.setCaption("3"); }, 5, 3},
        {"zurück", [&] { a.setText(""); }, 6, 4},
        {"aus der Gruppe", [&] {
             a.GruppeSetzen(nullptr);
             a.setText("5");
         }, 6, 5},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.Name);
        s.Ändern();
        EXPECT_EQ(gruppe, s.Gruppe);
        EXPECT_EQ(a.Änderungen(), s.A);
    }
}
