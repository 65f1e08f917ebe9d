/*
 * Shows a text report model in a modal Qt dialog. The model's rich text fills a text browser that
 * does not wrap lines. The dialog reuses the model's remembered place and size, or works out a
 * first width from the report. Every move or resize is written back to the model in twips.
 * Einrichten routes the two report windows' Anzeigen to this dialog, and the model can close the
 * dialog through Schliessen while the dialog lives.
 */
#include "dialogs/qt/TextberichtAnsicht.h"

#include "dialogs/Textbericht.h"
#include "dialogs/frmBauteilVerluste.h"
#include "dialogs/frmFlaechen.h"
#include "frame/qt/Bildschirmschrift.h"
#include "frame/qt/Bindung.h"
#include "frame/qt/Dialoghilfe.h"
#include "frame/qt/Fensterlage.h"
#include "frame/qt/RichTextAnsicht.h"

#include <QApplication>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>

using Bindung::Pixel;
using Bindung::Twips;

TextberichtAnsicht::TextberichtAnsicht(Textbericht& modell, const char* name, QSize grösse, QWidget* eigentümer)
    : QDialog(eigentümer), m_(modell) {
    setObjectName(name);
    setWindowTitle(Dialoghilfe::Q(m_.Caption));
    setSizeGripEnabled(true);
    QtBildschirmschrift::Anwenden(this, m_);
    rtbT_ = new QTextBrowser(this);
    rtbT_->setObjectName("rtbT");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(rtbT_);
    // A row of the report stays on its line: a window narrower than the
    // row scrolls sideways.
    rtbT_->setLineWrapMode(QTextEdit::NoWrap);
    RichTextAnsicht::binden(m_.rtbT, rtbT_);
    if (m_.PositionGemerkt()) {
        move(Pixel(m_.Left), Pixel(m_.Top));
        resize(Pixel(m_.Width), Pixel(m_.Height));
    } else {
        // At its first opening the window shows its widest row whole: the
        // tab stops widen with the screen font, and so does the report.
        const QTextDocument* d = rtbT_->document();
        // The ideal width of the widest row plus the document margin on both sides, rounded up,
        // then the frame on both sides and room for a vertical scroll bar; e.g. an ideal width of
        // 700.3 with a margin of 4 gives 709 before frame and scroll bar.
        const int zeile = static_cast<int>(std::ceil(d->idealWidth() + 2 * d->documentMargin())) +
                          2 * rtbT_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // The given width is a minimum: a narrower report keeps it, and the height stays the given
        // one.
        resize(std::max(grösse.width(), zeile), grösse.height());
    }
    // Reports the starting place at once, so the model holds it before any move or resize event.
    lageMelden();
    m_.Schliessen = [this] { QDialog::done(QDialog::Rejected); };
}

// Clears the hook set in the constructor, whose lambda captures this dialog.
TextberichtAnsicht::~TextberichtAnsicht() { m_.Schliessen = nullptr; }

void TextberichtAnsicht::Einrichten() {
    frmFlächen::Anzeigen = [](frmFlächen& modell) {
        TextberichtAnsicht ansicht(modell, "frmFlächen", QSize(560, 520), Fensterlage::Eigentümer());
        ansicht.exec();
    };
    frmBauteilVerluste::Anzeigen = [](frmBauteilVerluste& modell) {
        TextberichtAnsicht ansicht(modell, "frmBauteilVerluste", QSize(820, 520), Fensterlage::Eigentümer());
        ansicht.exec();
    };
}

// Esc and the close box: the model closes the window.
void TextberichtAnsicht::reject() {
    std::int16_t taste = 27;
    m_.Form_KeyPress(taste);
    // The model may already have closed the window while handling the key; only if it is still
    // shown is it closed here.
    if (isVisible()) QDialog::done(QDialog::Rejected);
}

void TextberichtAnsicht::lageMelden() {
    const QPoint ecke = Fensterlage::Ecke(this);
    m_.Left = Twips(ecke.x());
    m_.Top = Twips(ecke.y());
    m_.Width = Twips(width());
    m_.Height = Twips(height());
}

void TextberichtAnsicht::moveEvent(QMoveEvent* ereignis) {
    QDialog::moveEvent(ereignis);
    lageMelden();
}

void TextberichtAnsicht::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    lageMelden();
}
