// Where a dialog opens again: one that keeps its place (the area and the
// loss reports) at the same place at every opening, and where the user
// left it once she moved it; one that keeps none (the use dialog) over the
// middle of the main window each time. Also on a desktop that takes the
// corner given to a window's frame for that of its inner area until it has
// drawn the frame, and that puts the inner area of a window it lets go of
// where the frame stood (as openbox does, the window then a title bar too
// high or too low to Qt).
#include "dialogs/frmBauteilVerluste.h"
#include "dialogs/frmFlaechen.h"
#include "dialogs/frmNutzung.h"
#include "dialogs/qt/TextberichtAnsicht.h"
#include "dialogs/qt/frmNutzungAnsicht.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/qt/Fensterlage.h"
#include "tests/support/Goldenprojekt.h"
#include "tests/support/Zonenprojekt.h"
#include "tests/support/qt/Widgethilfe.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The desktop lets go of a window that is hidden: its inner area goes where
// its frame stood. Installed before the placement's watch, so the watch
// sees the hiding first, as it does on a desktop that answers later.
struct Loslassen : QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = o->isWidgetType() ? static_cast<QWidget*>(o) : nullptr;
        if (e->type() == QEvent::Hide && w && w->isWindow() && w->windowHandle() && !e->spontaneous()) {
            w->windowHandle()->setPosition(w->frameGeometry().topLeft());
            QApplication::processEvents();
        }
        return false;
    }
};

std::string Text(const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

struct Fall {
    const char* name;
    std::function<void()> öffnen;
    bool merkt; // keeps its place
};

} // namespace

TEST(Dialoglage, OeffnetWiederWoErWar) {
    Testhilfe::Zonenprojekt z;
    ASSERT_EQ(Testhilfe::ProjektÖffnen(Testhilfe::Projektordner() / "AlleZeilenarten.zirvo9"), "");
    basZIRVODialogSprache::SpracheSetzen();
    Loslassen loslassen;
    qApp->installEventFilter(&loslassen);
    Fensterlage::Wächter wächter;
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget haupt(nullptr, Qt::Window);
    haupt.setGeometry(frei.adjusted(1, 20, -7, -80));
    haupt.show();
    QApplication::processEvents();
    Fensterlage::HauptfensterSetzen(&haupt);
    TextberichtAnsicht::Einrichten();
    frmNutzungAnsicht::Einrichten();

    // Until the desktop has taken the dialog over, Qt knows no frame.
    bool übernommen = false;
    QString name;
    Fensterlage::AußenmaßSetzen([&](const QWidget* w) {
        return !übernommen && w->objectName() == name ? w->geometry() : w->frameGeometry();
    });
    struct Zurück {
        ~Zurück() {
            Fensterlage::AußenmaßSetzen(nullptr);
            Fensterlage::HauptfensterSetzen(nullptr);
        }
    } zurück;

    const Fall fälle[] = {
        {"frmFlächen", [] { frmFlächen::Aufruf(); }, true},
        {"frmBauteilVerluste", [] { frmBauteilVerluste::Aufruf(); }, true},
        {"frmNutzung", [] { frmNutzung::Aufruf(); }, false},
    };
    for (const Fall& f : fälle) {
        name = f.name;
        QPoint gezogen; // where the user puts it
        std::vector<QPoint> ecken;
        for (int mal = 0; mal < 5; ++mal) {
            SCOPED_TRACE(std::string(f.name) + ", opening " + std::to_string(mal + 1));
            übernommen = false;
            Testhilfe::Modal(f.öffnen, [&](QDialog& d) {
                ASSERT_EQ(d.objectName(), f.name);
                QApplication::processEvents();
                // The desktop takes the dialog over: it puts its inner area
                // at the corner given to its frame, then draws the frame.
                const QPoint gegeben = d.frameGeometry().topLeft();
                d.windowHandle()->setPosition(gegeben);
                übernommen = true;
                QApplication::processEvents();
                ecken.push_back(d.frameGeometry().topLeft());
                EXPECT_EQ(Text(ecken.back()), Text(gegeben)) << "back where it was placed";
                if (mal == 2) {
                    gezogen = Fensterlage::Eingepasst(d.frameGeometry().translated(-25, 30), frei).topLeft();
                    ASSERT_NE(gezogen, ecken.back());
                    d.windowHandle()->setFramePosition(gezogen);
                    QApplication::processEvents();
                }
            });
            QApplication::processEvents();
        }
        ASSERT_EQ(ecken.size(), 5u);
        for (int mal = 1; mal < 5; ++mal) {
            const QPoint soll = f.merkt && mal > 2 ? gezogen : ecken[0];
            EXPECT_EQ(Text(ecken[static_cast<std::size_t>(mal)]), Text(soll)) << f.name << ", opening " << mal + 1;
        }
    }
    frmNutzung::Anzeigen = nullptr;
    frmFlächen::Anzeigen = nullptr;
    frmBauteilVerluste::Anzeigen = nullptr;
}
