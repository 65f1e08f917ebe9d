/*
 * Tests that format codes decode character by character, that decoded formats render cell and
 * label texts, and that a column list maps control names to codes. The Dezimalpunkt guard swaps
 * the global number converter and comma setting for one test and puts them back when it is
 * destroyed, so the format tests see a fixed decimal point.
 */
#include "balance/Feldformat.h"
#include "frame/Steuerelemente.h"
#include "frame/basVB6NumCvt.h"
#include "frame/cVB6_NumCvt.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Decimal point and comma input fixed for one test.
class Dezimalpunkt {
public:
    // Both settings are saved before being replaced so the destructor can restore exactly what
    // other tests had.
    Dezimalpunkt() : alt_(cVB6_NumCvt::Instanz()), komma_(basVB6NumCvt::KommaEingabe) {
        cVB6_NumCvt::InstanzSetzen(cVB6_NumCvt("Test", "xx-XX", ".", "'", ".", "'"));
        // With comma input on, "0,5" and "1234,56" read as decimals in the cases below.
        basVB6NumCvt::KommaEingabeSetzen(true);
    }
    ~Dezimalpunkt() {
        cVB6_NumCvt::InstanzSetzen(alt_);
        basVB6NumCvt::KommaEingabeSetzen(komma_);
    }

private:
    cVB6_NumCvt alt_;
    bool komma_;
};

// Checks all five decoded fields in one call, in the order the struct shows them.
void erwarte(const Feldformat& f, bool zahl, int stellen, int nkst, bool berechnen, int spalte) {
    EXPECT_EQ(f.Zahl, zahl);
    EXPECT_EQ(f.Stellen, stellen);
    EXPECT_EQ(f.NKSt, nkst);
    EXPECT_EQ(f.Berechnen, berechnen);
    EXPECT_EQ(f.Spalte, spalte);
}

} // namespace

TEST(Feldformat, CodesNachPosition) {
    // "z71b1" reads as 'z' for a number, 7 places, 1 decimal, 'b' for recompute and column 1.
    erwarte(Feldformat::Dekodieren("z71b1"), true, 7, 1, true, 1);
    erwarte(Feldformat::Dekodieren("t--b0"), false, 0, 0, true, 0);
    erwarte(Feldformat::Dekodieren("t--b10"), false, 0, 0, true, 10);
    erwarte(Feldformat::Dekodieren("t---0"), false, 0, 0, false, 0);
    erwarte(Feldformat::Dekodieren("t---5"), false, 0, 0, false, 5);
    erwarte(Feldformat::Dekodieren("z51"), true, 5, 1, false, 0);
    erwarte(Feldformat::Dekodieren("z42"), true, 4, 2, false, 0);
    // A '-' where 'b' would stand means no recompute, but the column digit after it is still read.
    erwarte(Feldformat::Dekodieren("z50-2"), true, 5, 0, false, 2);
    erwarte(Feldformat::Dekodieren("z32b9"), true, 3, 2, true, 9);
    // The letters are compared exactly.
    erwarte(Feldformat::Dekodieren("Z42b3"), false, 4, 2, true, 3);
    erwarte(Feldformat::Dekodieren("z42B3"), true, 4, 2, false, 3);
    // Short, empty and garbled codes read as 0 where a digit is missing.
    erwarte(Feldformat::Dekodieren(""), false, 0, 0, false, 0);
    erwarte(Feldformat::Dekodieren("z"), true, 0, 0, false, 0);
    erwarte(Feldformat::Dekodieren("zxyb\xFF\xFE"), true, 0, 0, true, 0);
    // The column takes at most two digits, so "123" yields 12.
    erwarte(Feldformat::Dekodieren("z42b123"), true, 4, 2, true, 12);
}

TEST(Feldformat, ZellenUndSummenlabels) {
    Dezimalpunkt punkt;
    Feldformat z42b3 = Feldformat::Dekodieren("z42b3");
    // A number too wide for the width is shown whole, never as marks that
    // would read as 0.
    EXPECT_EQ(z42b3.Zellentext(1234.56), "1234.56");
    // A zero cell is left empty, while a total label shows zero as a number.
    EXPECT_EQ(z42b3.Zellentext(0.0), "");
    EXPECT_EQ(z42b3.Zellentext(3.14159), "  3.14");
    // With 0 decimals, 8.5 rounds up to 9.
    EXPECT_EQ(Feldformat::Dekodieren("z40b2").Zellentext(8.5), "      9");
    // Leaving a cell rewrites its own text.
    Feldformat z60b1 = Feldformat::Dekodieren("z60b1");
    // The "'" thousands separator is dropped when the text is re-read.
    EXPECT_EQ(z60b1.Zellentext("1'500"), "    1500");
    EXPECT_EQ(z60b1.Zellentext("abc"), "");
    EXPECT_EQ(z60b1.Zellentext("0"), "");
    EXPECT_EQ(z60b1.Zellentext("1'234'567"), "1234567");
    Feldformat text = Feldformat::Dekodieren("t---0");
    EXPECT_EQ(text.Zellentext("Fenster Süd  "), "Fenster Süd");
    EXPECT_EQ(text.Zellentext(2.5), "2.5");
    // A total label shows 0 as a number.
    Feldformat z71 = Feldformat::Dekodieren("z71");
    EXPECT_EQ(z71.Labeltext("0"), std::string(10, ' ') + "0.0");
    EXPECT_EQ(z71.Labeltext("1234,56"), "    1234.6");
    EXPECT_EQ(z71.Labeltext("123456789"), "123456789.0");
    EXPECT_EQ(text.Labeltext("Total  "), "Total");
}

TEST(Spaltenliste, CodesNachSteuerelementname) {
    Spaltenliste liste;
    EXPECT_EQ(liste.Anzahl(), 0);
    TextBox txtBez("txtBez", 0), txtha("txtha", 3);
    liste.SpalteRegistrieren(txtBez, "t---0");
    liste.SpalteRegistrieren("txtLSt", "z60b1");
    liste.SpalteRegistrieren(txtha, "z40b2");
    liste.SpalteRegistrieren("txtWRG", "z30b3");
    liste.SpalteRegistrieren("txtQ", "z51");
    // Lookup returns the first entry with a matching name, so this one stays hidden, as the check
    // for "txtLSt" below shows.
    liste.SpalteRegistrieren("txtLSt", "z99b9"); // a later entry of the same name is never found
    EXPECT_EQ(liste.Anzahl(), 6);

    erwarte(liste.FeldFormatLesen("txtBez"), false, 0, 0, false, 0);
    erwarte(liste.FeldFormatLesen("txtLSt"), true, 6, 0, true, 1);
    erwarte(liste.FeldFormatLesen("txtha"), true, 4, 0, true, 2);
    erwarte(liste.FeldFormatLesen("txtWRG"), true, 3, 0, true, 3);
    erwarte(liste.FeldFormatLesen("txtQ"), true, 5, 1, false, 0);
    // Not registered, or another case: a text field without recompute in column 0.
    erwarte(liste.FeldFormatLesen("txtAnteilML"), false, 0, 0, false, 0);
    // Names are compared case-sensitively.
    erwarte(liste.FeldFormatLesen("txtlst"), false, 0, 0, false, 0);
    erwarte(liste.FeldFormatLesen(""), false, 0, 0, false, 0);

    // After clearing, every name falls back to the default text format.
    liste.Leeren();
    EXPECT_EQ(liste.Anzahl(), 0);
    erwarte(liste.FeldFormatLesen("txtLSt"), false, 0, 0, false, 0);
}
