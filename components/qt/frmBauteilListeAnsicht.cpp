/*
 * Shows the chooser model frmBauteilListe as a Qt dialog and keeps the two in step. The
 * constructor binds model controls to widgets through Bindung and routes widget signals to the
 * model's click handlers. The model closes the dialog through its Schliessen hook, which also
 * stores the window corner in twips. Whenever the model's rtbT text changes, DetailsZeigen
 * rebuilds the detail view from the text, the heading spans, KopfEnde and the tab stops.
 * Einrichten installs the dialog as the model's Anzeigen hook, so frmBauteilListe::Aufruf shows it
 * modally.
 */
#include "components/qt/frmBauteilListeAnsicht.h"

#include "components/frmBauteilListe.h"
#include "frame/qt/Bildschirmschrift.h"
#include "frame/qt/Bindung.h"
#include "frame/qt/Fensterlage.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QStyle>

#include <algorithm>
#include <cmath>

using namespace Dialoghilfe;

namespace {

// A piece of the details text as Qt shows it: UTF-8 to QString, line ends as "\n".
QString Stück(const std::string& text, std::size_t von, std::size_t bis) {
    // von and bis are byte offsets into the UTF-8 text; dropping '\r' turns each CRLF into a
    // single line end, so every line becomes one text block.
    QString s = QString::fromUtf8(text.data() + von, static_cast<qsizetype>(bis - von));
    s.remove('\r');
    return s;
}

// The tab stops were set for the small dialog font of the classic desktop
// (about 5 pixels a character); a wider font widens the columns with it.
QList<QTextOption::Tab> Tabs(const std::vector<std::int32_t>& twips, double mass) {
    QList<QTextOption::Tab> tabs;
    // Example: with mass 1.4 each stop lies 1.4 times as far right as its plain pixel position.
    for (std::int32_t t : twips) tabs.append(QTextOption::Tab(Bindung::Pixel(t) * mass, QTextOption::LeftTab));
    return tabs;
}

} // namespace

frmBauteilListeAnsicht::frmBauteilListeAnsicht(frmBauteilListe& modell, QWidget* eigentümer)
    : QDialog(eigentümer), m_(modell) {
    setObjectName("frmBauteilListe");
    setWindowTitle(Q(m_.Caption));
    QtBildschirmschrift::Anwenden(this, m_);

    // --- the source ---
    auto* projekt = new QGroupBox(Q(m_.fraProjekt.Caption()), this);
    projekt->setObjectName("fraProjekt");
    auto* aktuell = new QRadioButton(projekt);
    aktuell->setObjectName("optProjAktuell(0)");
    Bindung::binden(m_.optProjAktuell[0], aktuell);
    auto* liste = new QRadioButton(projekt);
    liste->setObjectName("optProjAktuell(1)");
    Bindung::binden(m_.optProjAktuell[1], liste);
    // Each radio button calls the model handler with its index in the model's option array.
    connect(aktuell, &QRadioButton::clicked, this, [this] { m_.optProjAktuell_Click(0); });
    connect(liste, &QRadioButton::clicked, this, [this] { m_.optProjAktuell_Click(1); });
    auto* projekte = new QListWidget(projekt);
    projekte->setObjectName("lstProjekte");
    Bindung::binden(m_.lstProjekte, projekte);
    // Only clicks on a row list a project; other selection changes do not call the model.
    connect(projekte, &QListWidget::itemClicked, this, [this] { m_.lstProjekte_Click(); });
    auto* hinzufügen = beobachtet_.Knopf(m_.cmdProjHinzufügen, projekt);
    auto* entfernen = beobachtet_.Knopf(m_.cmdProjEntfernen, projekt);
    connect(hinzufügen, &QPushButton::clicked, this, [this] { m_.cmdProjHinzufügen_Click(); });
    connect(entfernen, &QPushButton::clicked, this, [this] { m_.cmdProjEntfernen_Click(); });
    auto* pg = new QGridLayout(projekt);
    pg->addWidget(aktuell, 0, 0, 1, 2);
    pg->addWidget(liste, 1, 0, Qt::AlignTop);
    pg->addWidget(projekte, 1, 1);
    auto* pk = new QHBoxLayout;
    pk->addStretch();
    pk->addWidget(hinzufügen);
    pk->addWidget(entfernen);
    pg->addLayout(pk, 2, 1);

    // --- the items and their details ---
    auto* bauteil = new QGroupBox(this);
    bauteil->setObjectName("fraBauteil");
    // The frame title follows the model's fraBauteil caption, which Aufruf sets after loading.
    beobachtet_.RahmenFolgen(m_.fraBauteil, bauteil, true);
    auto* elemente = new QListWidget(bauteil);
    elemente->setObjectName("lstBauteile");
    elemente->setMinimumWidth(220);
    Bindung::binden(m_.lstBauteile, elemente);
    // currentRowChanged rather than a click drives the details, so keyboard moves also show the
    // item and update the choice.
    connect(elemente, &QListWidget::currentRowChanged, this, [this](int) { m_.lstBauteile_Click(); });
    connect(elemente, &QListWidget::itemDoubleClicked, this, [this] { m_.lstBauteile_DblClick(); });
    details_ = new QTextEdit(bauteil);
    details_->setObjectName("rtbT");
    details_->setReadOnly(true);
    details_->setLineWrapMode(QTextEdit::NoWrap);
    // As wide as the layer table: its last tab stop, widened like the
    // stops (see Tabs), and the monitoring code after it, so the R and
    // "Üb." columns are in view at the window's first size.
    {
        const QFontMetricsF fm(details_->font());
        // Example: an average character width of 7 pixels gives mass 1.4; fonts 5 pixels wide or
        // narrower keep 1.
        const double mass = std::max(1.0, fm.averageCharWidth() / 5.0);
        std::int32_t letzter = 0;
        // The largest stop, 6000 twips, starts the monitoring column.
        for (std::int32_t t : frmBauteilListe::BauteilTabstopps) letzter = std::max(letzter, t);
        const double text = Bindung::Pixel(letzter) * mass + fm.horizontalAdvance(QString("  ") + T("Üb.") + "  ");
        // Adds both document margins, the frame on both sides, room for a vertical scroll bar and
        // four pixels of slack.
        const double rand = 2 * details_->document()->documentMargin() + 2 * details_->frameWidth() +
                            details_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, details_) + 4;
        details_->setMinimumWidth(std::max(480, static_cast<int>(std::ceil(text + rand))));
    }
    // Every change of the model's detail text redraws the view; the registration is kept in
    // beobachtet_.
    beobachtet_.hinzufügen(m_.rtbT, m_.rtbT.beobachten([this](const Steuerelement&) { DetailsZeigen(); }));
    auto* bh = new QHBoxLayout(bauteil);
    bh->addWidget(elemente);
    bh->addWidget(details_, 1);

    auto* auswahl = beobachtet_.Knopf(m_.cmdAuswahl, this);
    auto* abbrechen = beobachtet_.Knopf(m_.cmdAbbrechen, this);
    auswahl->setAutoDefault(true);
    auswahl->setDefault(true);
    connect(auswahl, &QPushButton::clicked, this, [this] { m_.cmdAuswahl_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { m_.cmdAbbrechen_Click(); });

    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(projekt);
    oben->addWidget(bauteil, 1);
    layout->addLayout(oben, 1);
    layout->addLayout(Knopfzeile({auswahl, abbrechen}));
    // At least 1000 pixels wide, wider if the layout asks for more; the height starts at 420.
    resize(std::max(1000, sizeHint().width()), 420);
    // A remembered place is applied now and again in showEvent, where it is also fitted to the
    // screen.
    if (m_.PositionGemerkt) move(Bindung::Pixel(m_.Left), Bindung::Pixel(m_.Top));

    // The model calls this from Form_Unload; geschlossen_ tells reject that the model has already
    // closed the dialog.
    m_.Schliessen = [this] {
        geschlossen_ = true;
        const QPoint ecke = Fensterlage::Ecke(this);
        m_.Left = Bindung::Twips(ecke.x());
        m_.Top = Bindung::Twips(ecke.y());
        // Always ends with Accepted; whether the user confirmed is read from the model, not from
        // the dialog result.
        QDialog::done(QDialog::Accepted);
    };
    DetailsZeigen();
}

// The hook is cleared so the run-long model never calls into a destroyed dialog.
frmBauteilListeAnsicht::~frmBauteilListeAnsicht() { m_.Schliessen = nullptr; }

void frmBauteilListeAnsicht::Einrichten() {
    // Registers this dialog type as the model's Anzeigen hook.
    GeladenModalZeigen<frmBauteilListeAnsicht>(frmBauteilListe::Anzeigen);
}

void frmBauteilListeAnsicht::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (m_.PositionGemerkt) {
        move(Bindung::Pixel(m_.Left), Bindung::Pixel(m_.Top));
        // Where it was closed, as far as the screen still shows it.
        Fensterlage::Einpassen(this);
    }
}

void frmBauteilListeAnsicht::reject() {
    // Escape and the close box cancel.
    if (!geschlossen_) m_.cmdAbbrechen_Click();
    // Cancelling unloads the model, which calls Schliessen and sets geschlossen_; only when that
    // did not happen, as with a model already unloaded, does the dialog close itself.
    if (!geschlossen_) QDialog::reject();
}

// The details: headings in their colour, the head block with its own first
// tab stop, the rest with the columns' stops.
void frmBauteilListeAnsicht::DetailsZeigen() {
    const std::string& text = m_.rtbT.Text();
    details_->clear();
    QTextCursor c(details_->document());
    QTextCharFormat normal;
    QTextCharFormat titel;
    const Farbe f = frmBauteilListe::Überschriftfarbe;
    // Red is read from the low byte, green from the next and blue from the third.
    titel.setForeground(QColor(static_cast<int>(f & 0xFF), static_cast<int>((f >> 8) & 0xFF),
                               static_cast<int>((f >> 16) & 0xFF)));
    std::size_t pos = 0;
    for (const auto& a : m_.Überschriften) {
        // Spans out of order or reaching past the text are skipped: TitelAnhängen records a span
        // before appending its text, and each append redraws, so the newest span may lie beyond
        // the end for one redraw.
        if (a.Anfang < pos || a.Anfang + a.Länge > text.size()) continue;
        c.insertText(Stück(text, pos, a.Anfang), normal);
        c.insertText(Stück(text, a.Anfang, a.Anfang + a.Länge), titel);
        pos = a.Anfang + a.Länge;
    }
    c.insertText(Stück(text, pos, text.size()), normal);

    // KopfEnde is a byte offset; converting the head text the same way as the view text turns it
    // into a character position comparable with block positions.
    const int kopfEnde = static_cast<int>(Stück(text, 0, std::min(m_.KopfEnde, text.size())).size());
    const double mass = std::max(1.0, QFontMetricsF(details_->font()).averageCharWidth() / 5.0);
    for (QTextBlock b = details_->document()->begin(); b.isValid(); b = b.next()) {
        QTextCursor bc(b);
        QTextBlockFormat bf = b.blockFormat();
        // A block belongs to the head when it starts before that position; kinds with KopfTabstopp
        // 0 use the column stops throughout.
        const bool kopf = m_.KopfTabstopp > 0 && b.position() < kopfEnde;
        bf.setTabPositions(Tabs(kopf ? std::vector<std::int32_t>{m_.KopfTabstopp} : m_.Tabstopps, mass));
        bc.setBlockFormat(bf);
    }
}
