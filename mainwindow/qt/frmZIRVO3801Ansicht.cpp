/*
 * Builds the main window on top of the model `frmZIRVO3801` and keeps the two in step. The
 * constructor creates the widgets of the central area and ties each one to a model state through
 * `beobachten` and `platzBinden`, so that moves and visibility changes in the model reposition the
 * widgets. It also installs the model's callbacks into this window; they hold weak pointers to a
 * shared pointer-to-self that the destructor sets to null. User actions reach the model through
 * `befehl`, which runs a handler and then calls `Abgleichen` to carry caption, bars and scroll
 * state back onto the screen. `Form_Load` must run before the layout works, and `closeEvent`
 * writes the window placement back into the model before it asks whether to unload.
 */
#include "mainwindow/qt/frmZIRVO3801Ansicht.h"

#include "balance/frmGewinn.h"
#include "balance/frmLueftung.h"
#include "balance/frmQh.h"
#include "balance/frmWaermeleistungsbedarf.h"
#include "balance/qt/frmGewinnAnsicht.h"
#include "balance/qt/frmLueftungAnsicht.h"
#include "balance/qt/frmQhAnsicht.h"
#include "balance/qt/frmTabellenRechnerAnsicht.h"
#include "balance/qt/frmWaermeleistungsbedarfAnsicht.h"
#include "components/qt/frmBauteilAnsicht.h"
#include "dialogs/qt/frmNutzungAnsicht.h"
#include "dialogs/qt/frmNutzungZoneAnsicht.h"
#include "dialogs/basZIRVOBauteile.h"
#include "dialogs/frmBauteilVerluste.h"
#include "dialogs/frmEnergien.h"
#include "dialogs/frmFlaechen.h"
#include "dialogs/qt/TextberichtAnsicht.h"
#include "dialogs/qt/frmEnergienAnsicht.h"
#include "dialogs/qt/frmProjektAnsicht.h"
#include "frame/qt/Bildschirmschrift.h"
#include "frame/qt/Bindung.h"
#include "frame/qt/EingabeTabelleWidget.h"
#include "frame/qt/Fensterlage.h"
#include "frame/qt/Hilfefenster.h"
#include "frame/qt/RichTextAnsicht.h"
#include "mainwindow/frmZIRVO3801.h"
#include "mainwindow/qt/BauteillisteAnsicht.h"
#include "mainwindow/qt/frmZIRVO3801AnsichtTeile.h"
#include "proofs/frmNachweis3801.h"
#include "proofs/frmNachweisEB.h"
#include "proofs/qt/frmNachweis3801Ansicht.h"
#include "printing/frmDruckIni.h"
#include "printing/frmDrucken.h"
#include "printing/qt/frmDruckIniAnsicht.h"
#include "printing/qt/frmDruckenAnsicht.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>

using Bindung::Pixel;
using Bindung::Twips;
using namespace Hauptfensterteile;

frmZIRVO3801Ansicht::frmZIRVO3801Ansicht(frmZIRVO3801& modell, QWidget* parent)
    : QMainWindow(parent), m_(modell), z_(std::make_unique<Zustand>()) {
    setObjectName("frmZIRVO3801");
    // The callbacks keep weak pointers to this shared slot; once the destructor sets the slot to
    // null, a callback that still locks it finds null and does nothing.
    z_->selbst = std::make_shared<frmZIRVO3801Ansicht*>(this);
    // The owner of the windows the commands open.
    Fensterlage::HauptfensterSetzen(this);

    auto* fläche = new Fläche(this);
    fläche->setObjectName("Innenfläche");
    fläche_ = fläche;
    setCentralWidget(fläche_);
    // Each resize of the central area passes its size to the model in twips; `Form_Resize` runs
    // only after `Form_Load` has set `geladen_`, so a resize during construction does not start
    // the model's layout.
    fläche->Grösse = [this] {
        m_.ScaleWidth = Twips(fläche_->width());
        m_.ScaleHeight = Twips(fläche_->height());
        if (geladen_) m_.Form_Resize();
    };
    // The click goes through `befehl`, so whatever the model changes in its click handler is shown
    // afterwards.
    fläche->Klick = [this] { befehl([this] { m_.Form_Click(); }); };

    statusleiste_ = new QStatusBar(fläche_);
    statusleiste_->setObjectName("sbrStatusbar");
    statusleiste_->setSizeGripEnabled(false);
    auto* statustext = new QLabel(statusleiste_);
    statusleiste_->addWidget(statustext, 1);
    Bindung::binden(m_.sbrStatusbarText, statustext);
    auto* projekttext = new QLabel(statusleiste_);
    projekttext->setObjectName("sbrStatusbarProjekt");
    statusleiste_->addPermanentWidget(projekttext);
    Bindung::binden(m_.sbrStatusbarProjekt, projekttext);

    trHilfe_ = new Teiler(m_, fläche_);
    trHilfe_->setObjectName("picTrHilfe");
    auto* hilfe = new QFrame(fläche_);
    hilfe->setObjectName("picHilfe");
    hilfe->setFrameShape(QFrame::StyledPanel);
    hilfe_ = hilfe;
    rtbInfo_ = new QTextBrowser(hilfe_);
    rtbInfo_->setObjectName("rtbInfo");
    rtbInfo_->setFrameShape(QFrame::NoFrame);
    {
        auto* l = new QHBoxLayout(hilfe_);
        l->setContentsMargins(1, 1, 1, 1);
        l->addWidget(rtbInfo_);
    }
    // A change of selection in the help text runs the model's handler through `befehl`.
    RichTextAnsicht::binden(m_.rtbInfo, rtbInfo_, [this] { befehl([this] { m_.rtbInfo_SelChange(); }); });
    QtHilfe::KontextBinden(this, [this] { return m_.HelpContextID; });

    // Two title strips, indices 0 and 1. Each is redrawn when its model box changes and is placed
    // by `platzBinden`. `Danach` resynchronises the whole window after the strip has acted.
    for (std::int16_t i = 0; i < 2; ++i) {
        auto* t = new Titelwidget(m_, i, fläche_);
        t->Danach = [this] { Abgleichen(); };
        t->hide();
        z_->titel.push_back(t);
        beobachten(m_.picTitel[i], [t] { t->update(); });
        platzBinden(m_.picTitel[i], t);
    }

    auto* zeiger = new QFrame(fläche_);
    zeiger->setObjectName("picTrennZeiger");
    zeiger->setAutoFillBackground(true);
    {
        QPalette p = zeiger->palette();
        // The window role takes the palette's dark colour; with auto-fill on, the thin bar shows
        // as a solid dark line.
        p.setColor(QPalette::Window, p.color(QPalette::Dark));
        zeiger->setPalette(p);
    }
    trennzeiger_ = zeiger;
    zeiger->hide();
    platzBinden(m_.picTrennZeiger, zeiger);

    neuereVersion_ = new QLabel(fläche_);
    neuereVersion_->setObjectName("lblNeuereVersionVorhanden");
    neuereVersion_->setTextFormat(Qt::PlainText);
    {
        QPalette p = neuereVersion_->palette();
        p.setColor(QPalette::WindowText, QColor(192, 0, 0));
        neuereVersion_->setPalette(p);
    }
    neuereVersion_->hide();
    // The label's text, placement and visibility are recomputed on every change of the model's
    // label state.
    beobachten(m_.lblNeuereVersionVorhanden, [this] { versionLage(); });

    // The bar that scrolls panes narrower than the tables.
    querbalken_ = new QScrollBar(Qt::Horizontal, fläche_);
    querbalken_->setObjectName("hsbPanes");
    querbalken_->hide();
    platzBinden(m_.hsbPanes, querbalken_);
    beobachten(m_.hsbPanes, [this] { querbalkenAbgleichen(); });
    QObject::connect(querbalken_, &QScrollBar::valueChanged, this, [this](int wert) {
        // The comparison breaks the loop. When `querbalkenAbgleichen` sets the value from the
        // model's `PaneVersatz`, the two are equal and no command runs; only a value the user
        // moved to, say 30 px, is sent to the model as `Twips(30)`.
        if (Pixel(m_.PaneVersatz) != wert) befehl([this, wert] { m_.hsbPanes_Change(Twips(wert)); });
    });

    platzBinden(m_.picHilfe, hilfe_);
    platzBinden(m_.picTrHilfe, trHilfe_);
    platzBinden(m_.sbrStatusbar, statusleiste_);
    // The pick list of item numbers in the tables.
    new BauteillisteAnsicht(*this);

    // The window's side of the model.
    m_.FensterAnwenden = [w = std::weak_ptr(z_->selbst)] {
        // Each hook locks the weak pointer and checks that the slot is not null, so calls that
        // arrive after the window is gone have no effect.
        if (auto s = w.lock(); s && *s) (*s)->fensterAnwenden();
    };
    m_.TitelAnzeigen = [w = std::weak_ptr(z_->selbst)] {
        if (auto s = w.lock(); s && *s) (*s)->titelAbgleichen();
    };
    m_.FokusSetzen = [w = std::weak_ptr(z_->selbst)](Steuerelement& zustand) {
        if (auto s = w.lock(); s && *s) (*s)->fokusSetzen(zustand);
    };
    m_.Schliessen = [w = std::weak_ptr(z_->selbst)] {
        if (auto s = w.lock(); s && *s) (*s)->close();
    };
    // The windows the commands open, as far as they are built (their views
    // are set up by Einrichten).
    m_.LüftungAnzeigen = [] {
        // An `Anzeigen` hook that is not set yet makes the command do nothing rather than call an
        // empty function.
        if (frmLüftung::Anzeigen) frmLüftung::Anzeigen(Global::frmLüftung);
    };
    m_.GewinnAnzeigen = [] {
        if (frmGewinn::Anzeigen) frmGewinn::Anzeigen(Global::frmGewinn);
    };
    m_.QhAnzeigen = [] {
        if (frmQh::Anzeigen) frmQh::Anzeigen(Global::frmQh);
    };
    m_.EnergienAnzeigen = [] { frmEnergien::Aufruf(); };
    m_.FlächenAnzeigen = [] { frmFlächen::Aufruf(); };
    m_.BauteilverlusteTabelle = [] { basZIRVOBauteile::BauteilverlusteTabelle(); };
    m_.BauteilVerlusteAnzeigen = [] { frmBauteilVerluste::Aufruf(); };
    m_.WärmeleistungsbedarfAnzeigen = [] {
        if (frmWärmeleistungsbedarf::Anzeigen) frmWärmeleistungsbedarf::Anzeigen(Global::frmWärmeleistungsbedarf);
    };
    m_.Nachweis3801Anzeigen = [] {
        if (frmNachweis3801::Anzeigen) frmNachweis3801::Anzeigen(Global::frmNachweis3801);
    };
    m_.NachweisEBAnzeigen = [] {
        if (frmNachweisEB::Anzeigen) frmNachweisEB::Anzeigen(Global::frmNachweisEB);
    };
    m_.NachweisEBEinlesen = [] { Global::frmNachweisEB.Einlesen(); };
    m_.NachweisEBSpeichern = [] { Global::frmNachweisEB.VorDemSpeichern(); };
    m_.NachweisEBNachrechnen = [] { Global::frmNachweisEB.Nachrechnen(); };
    m_.NachweisEBKlimastation = [] { Global::frmNachweisEB.KlimastationAnzeigen(); };
    m_.DruckIniAnzeigen = [] { frmDruckIni::Aufruf(); };
    m_.DruckenAnzeigen = [] { frmDrucken::Aufruf(); };
    m_.TabellenRechnerAnzeigen = [w = std::weak_ptr(z_->selbst)] {
        auto s = w.lock();
        if (!s || !*s) return;
        // One calculator at a time, beside the main window.
        static QPointer<frmTabellenRechnerAnsicht> offen;
        if (!offen) {
            offen = new frmTabellenRechnerAnsicht(*s);
            offen->setAttribute(Qt::WA_DeleteOnClose);
        }
        offen->show();
        offen->raise();
        offen->activateWindow();
    };
}

// The order matters: first the pick list, then the self slot, then the global owner, then the
// observers.
frmZIRVO3801Ansicht::~frmZIRVO3801Ansicht() {
    // The pick list goes first, while the tables it stands over are whole:
    // closing the window must not reach the model through it.
    delete findChild<QObject*>("Bauteilliste", Qt::FindDirectChildrenOnly);
    *z_->selbst = nullptr;
    // The global owner is cleared only if it still points to this window, so an owner set later is
    // left alone.
    if (Fensterlage::Hauptfenster() == this) Fensterlage::HauptfensterSetzen(nullptr);
    // The model's hooks into this window do nothing from now on.
    for (auto& [zustand, id] : z_->beobachtet) zustand->nichtMehrBeobachten(id);
}

// Sets up the view side of the windows the commands open. Until this has run, the guarded
// `Anzeigen` hooks stay empty and their commands do nothing.
void frmZIRVO3801Ansicht::Einrichten() {
    frmProjektAnsicht::Einrichten();
    frmNutzungAnsicht::Einrichten();
    frmNutzungZoneAnsicht::Einrichten();
    frmLüftungAnsicht::Einrichten();
    frmGewinnAnsicht::Einrichten();
    frmQhAnsicht::Einrichten();
    frmWärmeleistungsbedarfAnsicht::Einrichten();
    frmEnergienAnsicht::Einrichten();
    TextberichtAnsicht::Einrichten();
    frmBauteilAnsicht::Einrichten();
    frmNachweis3801Ansicht::Einrichten();
    frmDruckIniAnsicht::Einrichten();
    frmDruckenAnsicht::Einrichten();
}

// Wraps `folgen` so that it runs only while the window exists, registers it on the state, and runs
// it once at once so the widget starts in step with the model.
void frmZIRVO3801Ansicht::beobachten(Steuerelement& zustand, std::function<void()> folgen, bool dauerhaft) {
    std::weak_ptr<frmZIRVO3801Ansicht*> w = z_->selbst;
    int id = zustand.beobachten([w, folgen](const Steuerelement&) {
        if (auto s = w.lock(); s && *s) folgen();
    });
    // States that live as long as the model are let go when the window
    // goes; the others (tool-bar buttons) take their observers with them.
    if (dauerhaft) z_->beobachtet.emplace_back(&zustand, id);
    folgen();
}

void frmZIRVO3801Ansicht::platzBinden(PictureBox& box, QWidget* widget) {
    // The box is captured by reference, so the box must outlive the registration; the destructor's
    // clean-up covers this only for permanent registrations.
    beobachten(box, [&box, widget] {
        // A box whose width and height are both zero, as before `Form_Load` sizes it, leaves the
        // widget's geometry as it is. Visibility changes only on a mismatch.
        if (box.Height() > 0 || box.Width() > 0) {
            QRect soll(Pixel(box.Left()), Pixel(box.Top()), Pixel(box.Width()), Pixel(box.Height()));
            if (widget->geometry() != soll) widget->setGeometry(soll);
        }
        if (widget->isHidden() == box.Visible()) widget->setVisible(box.Visible());
        // Raising each visible widget on every update keeps the most recently changed one on top.
        if (box.Visible()) widget->raise();
    });
}

// --- the start ---

void frmZIRVO3801Ansicht::Form_Load() {
    // Prefers the window's own screen and falls back to the primary screen; with neither, the
    // model's screen size stays unset.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        m_.ScreenWidth = Twips(s->availableGeometry().width());
        m_.ScreenHeight = Twips(s->availableGeometry().height());
    }
    // The model's load runs with the screen size already in place; the fonts, menus and bars
    // follow it.
    m_.Form_Load();
    QtBildschirmschrift::Anwenden(this, m_);
    menüsBauen();
    leistenBauen();

    // The heights the layout needs: bars, title strips, splitter bar.
    const QFontMetrics fm(font());
    // The title strips take the font's line height plus 8 px; with a 16 px font that is 24 px,
    // stored in twips. Left, top and width stay as they are.
    for (int i = 0; i < 2; ++i) {
        auto& s = m_.picTitel[i];
        s.Move(s.Left(), s.Top(), s.Width(), Twips(fm.height() + 8));
    }
    // The zeros in these `Move` calls leave the rest of the placement to the model's layout; only
    // the heights given here count, and for `picHilfe` only the width of 200 twips.
    m_.picTrennZeiger.Move(0, 0, 0, Twips(4));
    m_.sbrStatusbar.Move(0, 0, 0, Twips(statusleiste_->sizeHint().height()));
    m_.hsbPanes.Move(0, 0, 0, Twips(querbalken_->sizeHint().height()));
    m_.picHilfe.Move(0, 0, Twips(200), 0);
    // `geladen_` is set first, so the size passed next and any later resize reach `Form_Resize`.
    geladen_ = true;
    m_.ScaleWidth = Twips(fläche_->width());
    m_.ScaleHeight = Twips(fläche_->height());
    Abgleichen();
}

void frmZIRVO3801Ansicht::Zeigen() {
    // State 2 is maximised; the stored size is then not applied here.
    if (m_.WindowState == 2) {
        showMaximized();
        return;
    }
    // The placement is the inner size; the desktop adds its frame. A window
    // that then reaches beyond the screen (the first start takes the whole
    // width) is made to fit by the placement watch, as it shows and once
    // the desktop has framed it.
    show();
}

void frmZIRVO3801Ansicht::NeuereVersionAnzeigen(const std::string& text) { m_.NeuereVersionAnzeigen(text); }

void frmZIRVO3801Ansicht::ProjektEinlesenBeimProgrammstart(const std::string& datei) {
    // Routed through `befehl` so the caption and bars show the loaded project.
    befehl([this, datei] { m_.ProjektEinlesenBeimProgrammstart(datei); });
}

// --- commands ---

// Runs a handler of the model, then brings what the model changed without
// telling (caption, button states) onto the screen.
void frmZIRVO3801Ansicht::befehl(const std::function<void()>& handler) {
    // The handler may close and delete the window, for example through `Schliessen`; the guard
    // then skips `Abgleichen` on a destroyed object.
    QPointer<frmZIRVO3801Ansicht> selbst(this);
    handler();
    if (selbst) Abgleichen();
}

void frmZIRVO3801Ansicht::titelAbgleichen() {
    const QString titel = Q(m_.Caption);
    if (windowTitle() != titel) setWindowTitle(titel);
}

void frmZIRVO3801Ansicht::Abgleichen() {
    titelAbgleichen();
    m_.SymbolleistenAbgleichen();
    m_.StatusleisteAbgleichen();
    querbalkenAbgleichen();
    // Only buttons that carry a drop-down menu have it rebuilt; the first part of the key is the
    // bar index, counted from zero.
    for (const auto& [schlüssel, knopf] : z_->knöpfe)
        if (knopf->menu()) knopfMenüAbgleichen(schlüssel.first, knopf);
}

// --- the window on the desktop ---

void frmZIRVO3801Ansicht::fensterAnwenden() {
    // The model keeps the placement in twips; Qt takes pixels.
    move(Pixel(m_.Left), Pixel(m_.Top));
    // No larger than the screen it stands on (a size from another screen or
    // a damaged settings file); the placement then keeps the size it got.
    const QScreen* s = QGuiApplication::screenAt(pos());
    // `screenAt` returns null when the position lies off every screen, so the fallback chain is
    // needed.
    if (!s) s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize grösste = s ? s->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Both sizes are at least 1 px. `max(1, …)` keeps the upper bound from falling below the lower
    // one, which `std::clamp` requires.
    resize(std::clamp(Pixel(m_.Width), 1, std::max(1, grösste.width())),
           std::clamp(Pixel(m_.Height), 1, std::max(1, grösste.height())));
    if (m_.WindowState == 2) setWindowState(windowState() | Qt::WindowMaximized);
    else setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    // The window stands where the desktop put it.
    if (m_.WindowState == 0) {
        m_.Left = Twips(x());
        m_.Top = Twips(y());
        m_.Width = Twips(width());
        m_.Height = Twips(height());
    }
}

void frmZIRVO3801Ansicht::fensterLesen() {
    // State 1 is minimised, 2 maximised and 0 normal. In the first two states the last normal
    // placement is kept, so it can be restored later.
    m_.WindowState = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    if (m_.WindowState != 0) return;
    m_.Left = Twips(x());
    m_.Top = Twips(y());
    m_.Width = Twips(width());
    m_.Height = Twips(height());
}

void frmZIRVO3801Ansicht::closeEvent(QCloseEvent* ereignis) {
    fensterLesen();
    // A true result from `Form_QueryUnload` cancels the close; `Abgleichen` then shows whatever
    // the model changed while it asked.
    if (m_.Form_QueryUnload()) {
        ereignis->ignore();
        Abgleichen();
        return;
    }
    // Every other window of the program closes first; one that stays open
    // keeps the program running.
    auto andere = [this] {
        std::vector<QWidget*> liste;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == this || !w->isVisible()) continue;
            const Qt::WindowType art = w->windowType();
            if (art != Qt::Window && art != Qt::Dialog) continue;
            liste.push_back(w);
        }
        return liste;
    };
    for (QWidget* w : andere()) w->close();
    // The list is built again after the close requests; if any window refused to close, this
    // window stays open and `Form_Unload` does not run.
    if (!andere().empty()) {
        ereignis->ignore();
        return;
    }
    m_.Form_Unload();
    ereignis->accept();
}

// --- the version notice ---

void frmZIRVO3801Ansicht::versionLage() {
    const Label& l = m_.lblNeuereVersionVorhanden;
    QString text = Q(l.Caption());
    // The model's caption uses CR LF line breaks; the plain-text label gets LF only.
    text.replace("\r\n", "\n");
    if (neuereVersion_->text() != text) neuereVersion_->setText(text);
    const auto& lage = m_.lblNeuereVersionLage;
    const QSize passt = neuereVersion_->sizeHint();
    // The stored placement gives the least size; the text's own size wins if it is larger. A
    // stored width of 100 px with a needed width of 140 px gives 140 px.
    neuereVersion_->setGeometry(Pixel(lage[0]), Pixel(lage[1]), std::max(Pixel(lage[2]), passt.width()),
                                std::max(Pixel(lage[3]), passt.height()));
    neuereVersion_->setVisible(l.Visible());
    // It lies beneath the panes and bars: a table shown over it covers it
    // and takes the clicks.
    neuereVersion_->lower();
}

// --- access ---

QAction* frmZIRVO3801Ansicht::Aktion(const Menüeintrag& eintrag) const {
    // Null for an entry that has no action built.
    auto it = z_->aktionen.find(&eintrag);
    return it == z_->aktionen.end() ? nullptr : it->second;
}

QToolButton* frmZIRVO3801Ansicht::Knopf(int leiste, std::string_view key) const {
    // `leiste` counts from 1 here, while the keys count bars from 0; `Knopf(1, key)` looks up `{0,
    // key}`. Null if no such button exists.
    auto it = z_->knöpfe.find({leiste - 1, std::string(key)});
    return it == z_->knöpfe.end() ? nullptr : it->second;
}

QToolBar* frmZIRVO3801Ansicht::Leiste(int leiste) const {
    // Bars are numbered 1 and 2; any other number gives null.
    return leiste == 1 || leiste == 2 ? z_->leisten[leiste - 1] : nullptr;
}

QWidget* frmZIRVO3801Ansicht::Titel(int i) const {
    return i == 0 || i == 1 ? z_->titel[static_cast<std::size_t>(i)] : nullptr;
}

EingabeTabelleWidget* frmZIRVO3801Ansicht::Tabelle(std::int16_t t) const {
    // The tables are stored at the indices 1 to 4 themselves; slot 0 is never returned.
    return t >= 1 && t <= 4 ? z_->tabellen[t] : nullptr;
}

QLineEdit* frmZIRVO3801Ansicht::Zelle(const TextBox& zelle) const {
    // Searches the tables in order, skips empty slots, and returns the first cell widget that
    // belongs to the given model cell, or null if none does.
    for (EingabeTabelleWidget* w : z_->tabellen)
        if (w)
            if (QLineEdit* f = w->Zellwidget(zelle)) return f;
    return nullptr;
}
