/*
 * Tests the formula evaluator: operator precedence, numbers in comma or point input, brackets,
 * error codes and which one wins, overflow, remarks after an apostrophe, expressions over memory
 * slots, error texts, and braced formulas inside a text box cell. The helpers send a formula
 * through FormelBerechnen and return its error code, its value, or both. Every test first builds a
 * Testhilfe::Testumgebung, whose message list later shows whether anything was displayed.
 */
#include "frame/Steuerelemente.h"
#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVOCompute.h"
#include "frame/basZIRVOFehler.h"
#include "tests/support/Testplattform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace basZIRVOCompute;

namespace {

// Pairs the code FormelBerechnen returns with the value it wrote to its out parameter.
struct Ergebnis {
    std::int16_t Fehler;
    double Wert;
};

Ergebnis Rechnen(std::string_view formel) {
    // Starts the out value at -12345, so a call that never writes it returns that number rather
    // than an uninitialised one.
    double wert = -12345;
    std::int16_t e = FormelBerechnen(formel, wert);
    return {e, wert};
}

double Wert(std::string_view formel) {
    Ergebnis r = Rechnen(formel);
    // Fails the test without stopping it when the code is not 0, naming the formula; the value is
    // returned either way.
    EXPECT_EQ(r.Fehler, 0) << formel;
    return r.Wert;
}

// Drops the value; error tests compare only the code.
std::int16_t Fehler(std::string_view formel) { return Rechnen(formel).Fehler; }

} // namespace

TEST(Formel, PunktVorStrichUndVonLinksNachRechts) {
    Testhilfe::Testumgebung umgebung;
    // The product is formed before the sum: 1+2*3 is 1+6 = 7, and 1-2-3 is (1-2)-3 = -4, not
    // 1-(2-3) = 2.
    EXPECT_EQ(Wert("1+2*3"), 7);
    EXPECT_EQ(Wert("2*3+4"), 10);
    EXPECT_EQ(Wert("1-2-3"), -4);
    EXPECT_EQ(Wert("8/2/2"), 2);
    EXPECT_EQ(Wert("1+2*3*4"), 25);
    EXPECT_EQ(Wert("2-3*4-5"), -15);
    EXPECT_EQ(Wert("12/4*3"), 9);
    EXPECT_EQ(Wert("7"), 7);
    EXPECT_EQ(Wert("  2 *  3 - 1 "), 5);
    EXPECT_EQ(Wert("1-2*3+4/2-1"), -4);
    // The same operations in the same order as written: exactly 0.1+0.2.
    EXPECT_EQ(Wert("0.1+0.2"), 0.1 + 0.2);
    // The C++ side does the same operations in the same order, so exact equality holds even where
    // rounding occurs.
    EXPECT_EQ(Wert("1/3*3"), 1.0 / 3 * 3);
}

TEST(Formel, ZahlenInDerEingabeform) {
    Testhilfe::Testumgebung umgebung;
    // By default a comma is the decimal mark and a point groups thousands: "1.000,5+1" reads
    // 1000.5 and then gives 1001.5.
    EXPECT_EQ(Wert("1,5*2"), 3);
    EXPECT_EQ(Wert("1.000,5+1"), 1001.5);
    EXPECT_EQ(Wert("12,5*3"), 37.5);
    EXPECT_EQ(Wert("2.5*2"), 5);
    // A lone separator, or one too many, is no number (it would read as
    // another one).
    EXPECT_EQ(Fehler("1+."), FormelUngültigeZahl);
    EXPECT_EQ(Fehler(",+2"), FormelUngültigeZahl);
    EXPECT_EQ(Fehler("0.0.1*5"), FormelUngültigeZahl);
    EXPECT_EQ(Fehler("1,2,5"), FormelUngültigeZahl);
    EXPECT_EQ(Wert("1.000.000,5"), 1000000.5);
    // A sign directly in front of a number belongs to it.
    EXPECT_EQ(Wert("-5"), -5);
    // A minus right after an operator is the number's sign: 2*-3 = -6, and 2--3 is 2 minus -3 = 5.
    EXPECT_EQ(Wert("2*-3"), -6);
    EXPECT_EQ(Wert("2--3"), 5);
    EXPECT_EQ(Wert("+4/-2"), -2);
    EXPECT_EQ(Wert("-,5*4"), -2);
    // With point input a comma is no decimal mark: "1,5" would read as 1.
    basVB6NumCvt::KommaEingabeSetzen(false);
    EXPECT_EQ(Fehler("1,5*2"), FormelUngültigeZahl);
    EXPECT_EQ(Fehler("1.000,5+1"), FormelUngültigeZahl);
    EXPECT_EQ(Wert("1.5*2"), 3);
}

TEST(Formel, Klammern) {
    Testhilfe::Testumgebung umgebung;
    EXPECT_EQ(Wert("((1+2)*3)"), 9);
    EXPECT_EQ(Wert("(1+2)*(3+4)"), 21);
    EXPECT_EQ(Wert("2*(3+4)-(1)"), 13);
    EXPECT_EQ(Wert("(2)/(4)"), 0.5);
    EXPECT_EQ(Wert("-5*(2+2)"), -20);
    // Eight pairs evaluate, a ninth "(" is one too many.
    EXPECT_EQ(Wert("((((((((1+1))))))))"), 2);
    EXPECT_EQ(Wert("(1)+(2)+(3)+(4)+(5)+(6)+(7)+(8)"), 36);
    EXPECT_EQ(Fehler("(((((((((1+1)))))))))"), FormelZuVieleKlammern);
    EXPECT_EQ(Fehler("(1)+(2)+(3)+(4)+(5)+(6)+(7)+(8)+(9)"), FormelZuVieleKlammern);
}

TEST(Formel, SyntaxfehlerUndUngültigeZeichen) {
    Testhilfe::Testumgebung umgebung;
    // Every character here is allowed; only their order is wrong. "-(1+2)" and "- 5" fail because
    // a sign must stand directly before a number.
    for (const char* f : {"", "   ", "1+", "1+*2", "1 2", "-(1+2)", "- 5", "()", "2(3)", "(3)2", "(1)(2)", "*2",
                          "1++", "+", "-", "1--", "+-1", "1 +"})
        EXPECT_EQ(Fehler(f), FormelSyntaxfehler) << '"' << f << '"';
    // Exponent forms such as "1e5" are rejected, and a tab counts as an invalid character rather
    // than a blank.
    for (const char* f : {"2a", "1e5", "1E999", "3x4", "2^3", "1;2", "{1}", "1\t+2", "A+1", "1\r\n"})
        EXPECT_EQ(Fehler(f), FormelUngültigeZeichen) << '"' << f << '"';
    EXPECT_EQ(Fehler(std::string("1+\xC3\xA4")), FormelUngültigeZeichen);
    EXPECT_EQ(Fehler(std::string("1\xFF")), FormelUngültigeZeichen);
    // The explicit length of 3 keeps the NUL inside the string, so it reaches the character check.
    EXPECT_EQ(Fehler(std::string("1\0" "2", 3)), FormelUngültigeZeichen);
}

TEST(Formel, KlammerzählungUndFalscheReihenfolge) {
    Testhilfe::Testumgebung umgebung;
    // Unbalanced counts are reported by the side that has more brackets.
    EXPECT_EQ(Fehler("(1+2"), FormelLinkeKlammerZuviel);
    EXPECT_EQ(Fehler("1+2)"), FormelRechteKlammerZuviel);
    EXPECT_EQ(Fehler("(((1)"), FormelLinkeKlammerZuviel);
    EXPECT_EQ(Fehler(")"), FormelRechteKlammerZuviel);
    // Balanced counts in the wrong order end in a syntax error, never in a failure.
    EXPECT_EQ(Fehler("1)(2"), FormelSyntaxfehler);
    EXPECT_EQ(Fehler(")1("), FormelSyntaxfehler);
    EXPECT_EQ(Fehler("(1)+2)+(3"), FormelSyntaxfehler);
    // The bracket order is rejected before the hidden 1/0 is ever evaluated.
    EXPECT_EQ(Fehler("(1)+1/0)+(2"), FormelSyntaxfehler);
    EXPECT_EQ(Fehler(")("), FormelSyntaxfehler);
}

TEST(Formel, DivisionDurchNull) {
    Testhilfe::Testumgebung umgebung;
    EXPECT_EQ(Fehler("1/0"), FormelDivisionDurchNull);
    EXPECT_EQ(Fehler("1/(2-2)"), FormelDivisionDurchNull);
    EXPECT_EQ(Fehler("0/0"), FormelDivisionDurchNull);
    EXPECT_EQ(Fehler("5/0,0"), FormelDivisionDurchNull);
    EXPECT_EQ(Fehler("1+2/0*3"), FormelDivisionDurchNull);
    EXPECT_EQ(Wert("0/5"), 0);
    EXPECT_EQ(Wert("0*1/1"), 0);
}

TEST(Formel, ÜberlaufIstEinFehler) {
    Testhilfe::Testumgebung umgebung;
    // 400 nines are far beyond the largest double, which is about 1.8e308.
    const std::string gross(400, '9');
    EXPECT_EQ(Fehler(gross), FormelÜberlauf);
    EXPECT_EQ(Fehler("1+" + gross), FormelÜberlauf);
    // Multiplying by 0 does not help: the overflow is caught when the number itself is read.
    EXPECT_EQ(Fehler("(" + gross + ")*0"), FormelÜberlauf);
    // 1E200 squared, and 1E300 divided by 1E-300.
    const std::string e200 = "1" + std::string(200, '0');
    EXPECT_EQ(Fehler(e200 + "*" + e200), FormelÜberlauf);
    EXPECT_EQ(Fehler("1" + std::string(300, '0') + "/0." + std::string(299, '0') + "1"), FormelÜberlauf);
    // Leading zeros and thousands points do not make a number big.
    EXPECT_EQ(Wert(std::string(500, '0') + "7"), 7);
    EXPECT_EQ(Wert("1" + std::string(308, '0')), 1e308);
    EXPECT_EQ(Wert("1.000.000,5"), 1000000.5);
    // Far below the smallest Double is simply 0.
    EXPECT_EQ(Wert("0," + std::string(400, '0') + "1"), 0);
}

TEST(Formel, ReihenfolgeDerPrüfungen) {
    Testhilfe::Testumgebung umgebung;
    // The character check comes first, then the bracket count, then the evaluation.
    EXPECT_EQ(Fehler("(2a"), FormelUngültigeZeichen);
    EXPECT_EQ(Fehler("(1/0"), FormelLinkeKlammerZuviel);
    EXPECT_EQ(Fehler("1/0)"), FormelRechteKlammerZuviel);
    // The first error of the evaluation ends it: inner brackets go first.
    EXPECT_EQ(Fehler("1+*2+(1/0)"), FormelDivisionDurchNull);
    EXPECT_EQ(Fehler("1/0+(1+)"), FormelSyntaxfehler);
}

TEST(Formel, Bemerkung) {
    Testhilfe::Testumgebung umgebung;
    EXPECT_EQ(Wert("2*3'Fläche Küche"), 6);
    EXPECT_EQ(Wert("2*3   ' mit Blanks davor"), 6);
    // The apostrophe starts a remark rather than grouping thousands, so "1'000" is 1.
    EXPECT_EQ(Wert("1'000"), 1);
    // What follows the apostrophe is not checked.
    EXPECT_EQ(Wert("4'(((a\xFF"), 4);
    // A remark alone leaves an empty formula, which is a syntax error just like "".
    EXPECT_EQ(Fehler("'nur Bemerkung"), FormelSyntaxfehler);
}

TEST(Formel, AusdruckMitSpeicherplätzen) {
    Testhilfe::Testumgebung umgebung;
    Formelspeicher speicher{};
    // Slots count from 0 for A, so A=3, B=4 and I=10: A*B+I = 3*4+10 = 22.
    speicher[0] = 3;
    speicher[1] = 4;
    speicher[8] = 10;
    double wert = 0;
    EXPECT_EQ(FormelAusdruckBerechnen("A*B+I", wert, speicher), 0);
    EXPECT_EQ(wert, 22);
    // A slot letter takes no sign, cannot follow a digit or precede a bracket, and Z is rejected.
    EXPECT_EQ(FormelAusdruckBerechnen("-A", wert, speicher), FormelSyntaxfehler);
    EXPECT_EQ(FormelAusdruckBerechnen("2A", wert, speicher), FormelSyntaxfehler);
    EXPECT_EQ(FormelAusdruckBerechnen("Z", wert, speicher), FormelSyntaxfehler);
    EXPECT_EQ(FormelAusdruckBerechnen("1(", wert, speicher), FormelSyntaxfehler);
    EXPECT_EQ(FormelKlammernAuflösen("(1+2)*(A)", wert), 0);
    EXPECT_EQ(wert, 9);
}

TEST(Formel, Fehlertexte) {
    Testhilfe::Testumgebung umgebung;
    // Codes 1 to 8 have texts; 0 and any other number give "".
    EXPECT_EQ(FormelFehlerText(0), "");
    EXPECT_EQ(FormelFehlerText(1), "Syntaxfehler");
    EXPECT_EQ(FormelFehlerText(2), "Ungültige Zeichen");
    EXPECT_EQ(FormelFehlerText(3), "Linke Klammer zuviel");
    EXPECT_EQ(FormelFehlerText(4), "Rechte Klammer zuviel");
    EXPECT_EQ(FormelFehlerText(5), "Division durch Null");
    EXPECT_EQ(FormelFehlerText(6), "Zu viele Klammern (höchstens acht Klammerpaare)");
    EXPECT_EQ(FormelFehlerText(7), "Zahl zu gross (Überlauf)");
    EXPECT_EQ(FormelFehlerText(8), "Ungültige Zahl");
    EXPECT_EQ(FormelFehlerText(9), "");
    EXPECT_EQ(FormelFehlerText(-1), "");
}

TEST(Formel, ZelleOhneUndMitFormel) {
    Testhilfe::Testumgebung umgebung;
    TextBox zelle("txtDaBez", 3);
    double wert = 42;
    zelle.setText("3*4");
    // With no braces the cell holds no formula: the call returns 0 and leaves wert at 42.
    EXPECT_EQ(FormelAuswerten(zelle, wert), 0);
    EXPECT_EQ(wert, 42);

    zelle.setText("Wand Süd {12,5*3} Ende");
    // The call returns -1 after evaluating the braced part, while the cell text stays unchanged.
    EXPECT_EQ(FormelAuswerten(zelle, wert), -1);
    EXPECT_EQ(wert, 37.5);
    EXPECT_EQ(zelle.Text(), "Wand Süd {12,5*3} Ende");

    // Without a closing brace the rest of the text is the formula.
    zelle.setText("{2+2");
    EXPECT_EQ(FormelAuswerten(zelle, wert), -1);
    EXPECT_EQ(wert, 4);
    // Only the first braced part counts: its remark is dropped, 2*3 = 6, and {9} is ignored.
    zelle.setText("Fenster {2*3'zwei Stück} x {9}");
    EXPECT_EQ(FormelAuswerten(zelle, wert), -1);
    EXPECT_EQ(wert, 6);
}

TEST(Formel, ZelleMitFehlerFülltDenEingabefehler) {
    Testhilfe::Testumgebung umgebung;
    TextBox andere("txtEBFBez", 0);
    // The old record names another control with text "alt", so the asserts below show that a
    // formula error replaces both.
    Eingabefehler.Beginnen(2, basZIRVOFehler::TabelleA);
    Eingabefehler.Setzen("alt", &andere);
    TextBox zelle("txtDaBez", 7);
    zelle.setText("Dach {1/(2-2) 'Test} Rest");
    double wert = 0;
    // On failure the call returns 1 and fills the record, keeping the zone and table set by
    // Beginnen.
    EXPECT_EQ(FormelAuswerten(zelle, wert), 1);
    EXPECT_EQ(Eingabefehler.Art, basZIRVOFehler::ArtFehler);
    EXPECT_EQ(Eingabefehler.Steuerelement, &zelle);
    // The formula is quoted exactly as written between the braces, remark included, followed by
    // the error text.
    EXPECT_EQ(Eingabefehler.Text, "Formel:  1/(2-2) 'Test\r\nFehler:  Division durch Null");
    EXPECT_EQ(Eingabefehler.Zone, 2);
    EXPECT_EQ(Eingabefehler.Tabelle, basZIRVOFehler::TabelleA);
    EXPECT_EQ(zelle.Text(), "Dach {1/(2-2) 'Test} Rest");
    // Nothing is shown here; the caller reports the record.
    EXPECT_TRUE(umgebung.meldungen.Gezeigt.empty());

    zelle.setText("{}");
    EXPECT_EQ(FormelAuswerten(zelle, wert), 1);
    EXPECT_EQ(Eingabefehler.Text, "Formel:  \r\nFehler:  Syntaxfehler");
    zelle.setText("{" + std::string(400, '9'));
    EXPECT_EQ(FormelAuswerten(zelle, wert), 1);
    // A very long formula is cut in the message.
    EXPECT_EQ(Eingabefehler.Text, "Formel:  " + std::string(250, '9') + "\u2026\r\nFehler:  Zahl zu gross (Überlauf)");
    // Resets the shared record so that later tests start with an empty one.
    Eingabefehler = {};
}
