// The result views on the screen: the monthly energy table as a list with
// its bold rows and its menu, the area report as a coloured text that Esc
// closes and that opens again where it was, and the text reports' rows each
// on its line, whole at the first opening.
#include "dialogs/frmBauteilVerluste.h"
#include "dialogs/frmEnergien.h"
#include "dialogs/frmFlaechen.h"
#include "dialogs/qt/TextberichtAnsicht.h"
#include "dialogs/qt/frmEnergienAnsicht.h"
#include "frame/basZIRVOBildschirmschrift.h"
#include "tests/support/Goldenprojekt.h"
#include "tests/support/Zonenprojekt.h"
#include "tests/support/qt/Widgethilfe.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

struct Ergebnis : ::testing::Test {
    Testhilfe::Zonenprojekt z;
    void SetUp() override {
        ASSERT_EQ(Testhilfe::ProjektÖffnen(Testhilfe::Projektordner() / "AlleZeilenarten.zirvo9"), "");
        ASSERT_TRUE(Testhilfe::AlleZonenBerechnen(z.F).empty());
    }
};

} // namespace

TEST_F(Ergebnis, Energientabelle) {
    frmEnergien m;
    m.Form_Load();
    frmEnergienAnsicht a(m);
    a.show();
    QTreeWidget* lvw = a.Liste();
    ASSERT_EQ(lvw->topLevelItemCount(), 32);
    ASSERT_EQ(lvw->columnCount(), 14);
    EXPECT_EQ(lvw->headerItem()->text(1).toStdString(), "Jahr");
    for (int r = 0; r < 32; ++r) {
        const auto& zeile = m.lvwEnergien.ListItems()[static_cast<std::size_t>(r)];
        EXPECT_EQ(lvw->topLevelItem(r)->font(0).bold(), zeile.Bold) << r;
        for (int c = 0; c < static_cast<int>(zeile.Texte.size()); ++c)
            EXPECT_EQ(lvw->topLevelItem(r)->text(c).toStdString(), zeile.Texte[static_cast<std::size_t>(c)]);
    }
    Testhilfe::Bild(a, "frmEnergien.png");
    auto* schliessen = a.findChild<QAction*>("mnuSchliessen");
    ASSERT_NE(schliessen, nullptr);
    EXPECT_FALSE(a.findChild<QAction*>("mnuDrucken")->isEnabled());
    schliessen->trigger();
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(m.Geladen());
}

TEST_F(Ergebnis, FlaechenberichtEscUndLage) {
    for (int mal = 0; mal < 2; ++mal) {
        frmFlächen m;
        m.Form_Load();
        TextberichtAnsicht a(m, "frmFlächen", QSize(500, 400));
        if (mal == 0) a.move(123, 45);
        a.show();
        QApplication::processEvents();
        EXPECT_EQ(a.pos(), QPoint(123, 45)) << mal;
        QTextBrowser* rtb = a.Textfeld();
        EXPECT_EQ(rtb->toPlainText().toStdString(), m.rtbT.Text());
        // The headings in their colour, the numbers not.
        const QTextDocument* d = rtb->document();
        auto farbe = [d](const QString& text) {
            const int pos = d->toPlainText().indexOf(text);
            QTextCursor c(const_cast<QTextDocument*>(d));
            c.setPosition(pos + 1);
            return c.charFormat().foreground().color();
        };
        EXPECT_EQ(farbe("Total (Geb"), QColor(31, 0, 127));
        EXPECT_EQ(farbe("125"), rtb->palette().text().color());
        // Tab stops of the body and of the head block.
        const auto rumpf = d->findBlock(d->toPlainText().indexOf("Dach")).blockFormat().tabPositions();
        const auto kopf = d->findBlock(d->toPlainText().indexOf("EBF")).blockFormat().tabPositions();
        ASSERT_EQ(rumpf.size(), 3);
        ASSERT_EQ(kopf.size(), 3);
        EXPECT_NEAR(kopf.at(0).position / rumpf.at(0).position, 1600.0 / 1800.0, 0.01);
        EXPECT_EQ(kopf.at(1).position, rumpf.at(1).position);
        if (mal == 0) Testhilfe::Bild(a, "frmFlaechen.png");
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(rtb, &esc);
        EXPECT_FALSE(a.isVisible());
        EXPECT_FALSE(m.Geladen());
        EXPECT_TRUE(m.PositionGemerkt());
    }
}

// The report of a model in a window opened for the first time in the run
// (the reports keep their windows' places for the whole run, and earlier
// tests have opened them), in the screen font of the desktop.
class ErstesÖffnen : public Textbericht {
public:
    explicit ErstesÖffnen(const Textbericht& bericht) : Textbericht(lage_) {
        Laden();
        rtbT.setText(bericht.rtbT.Text());
        for (const auto& t : bericht.rtbT.Tabstopps()) {
            rtbT.setSelStart(t.Anfang);
            rtbT.setSelLength(t.Länge);
            rtbT.setSelTabs(t.Tabs);
        }
    }

private:
    Lage lage_;
};

// Each row of a text report stays on its line, and the window at its first
// opening shows the widest row whole (a window's figures beside it, not
// under its designation as the figure of another row): on a desktop with
// the usual font and with a large one, whose tab stops are wider.
TEST_F(Ergebnis, TextberichtZeilenBleibenAufIhrerZeile) {
    frmFlächen flächen;
    flächen.Form_Load();
    frmBauteilVerluste verluste;
    verluste.Form_Load();
    const std::tuple<const char*, const Textbericht&, QSize> berichte[] = {
        {"frmFlächen", flächen, QSize(560, 520)},
        {"frmBauteilVerluste", verluste, QSize(820, 520)},
    };
    const std::string name = basZIRVOBildschirmschrift::BildschirmschriftName();
    const float grösse = basZIRVOBildschirmschrift::BildschirmschriftGrösse();
    struct Zurück {
        std::string name;
        float grösse;
        ~Zurück() { basZIRVOBildschirmschrift::DesktopSchriftSetzen(name, grösse); }
    } zurück{name, grösse};
    for (const double grösser : {1.0, 1.6})
        for (const auto& [fenster, bericht, anfang] : berichte) {
            SCOPED_TRACE(std::string(fenster) + ", font x" + std::to_string(grösser));
            basZIRVOBildschirmschrift::DesktopSchriftSetzen(name, grösse * grösser);
            ErstesÖffnen m(bericht);
            TextberichtAnsicht a(m, fenster, anfang);
            a.show();
            QApplication::processEvents();
            QTextBrowser* rtb = a.Textfeld();
            ASSERT_EQ(rtb->toPlainText().toStdString(), bericht.rtbT.Text());
            for (QTextBlock z = rtb->document()->begin(); z.isValid(); z = z.next())
                EXPECT_EQ(z.layout()->lineCount(), 1) << z.text().toStdString();
            EXPECT_EQ(rtb->horizontalScrollBar()->maximum(), 0);
        }
}
