/*
 * Connects the program's platform services to Qt: message boxes, file and font dialogs, the
 * printer list and print jobs, a blocking HTTP GET and small environment helpers. Meldungsfenster
 * builds each message box, widens it to its title and lets a long text scroll, and
 * QtMeldungen::Zeigen runs it modally under the owner window that Fensterlage gives. Printing goes
 * through QtDruckfläche, either to a system printer or to the PDF printer named by PdfDrucker, and
 * measuring falls back to the PDF page. Holen runs an event loop of its own until the reply
 * finishes or its time limit passes. Dienste gathers pointers to its service members into one
 * Plattform::Dienste.
 */
#include "frame/qt/QtPlattform.h"
#include "frame/qt/Schriftdialog.h"
#include "frame/qt/Schriftzeichen.h"

#include "frame/qt/Fensterlage.h"
#include "frame/qt/QtDruckflaeche.h"

#include <QApplication>
#include <QAuthenticator>
#include <QNetworkProxy>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace QtPlattform {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }
} // namespace

// The labels and patterns alternate in the input. For example, "Projekt (*.zirvo9)|*.zirvo9|Alle
// (*.*)|*.*" becomes "Projekt (*.zirvo9);;Alle (*.*)".
QString FilterNachQt(const std::string& filter) {
    // "Projekt (*.zirvo9)|*.zirvo9|Alle (*.*)|*.*": every second piece is a pattern.
    QStringList teile = q(filter).split('|');
    QStringList aus;
    // A last label with no pattern after it is dropped, because the loop needs both pieces of a
    // pair.
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        QString muster = teile[i + 1];
        // Qt separates patterns with spaces, so "*.a;*.b" becomes "*.a *.b".
        muster.replace(';', ' ');
        // Only the label text before its first "(" is kept, so the pattern is not shown twice.
        aus << teile[i].section('(', 0, 0).trimmed() + " (" + muster + ")";
    }
    return aus.join(";;");
}

int TitelBreite(const QString& titel) {
    // The window manager draws the title in a font of its own, mostly bold
    // and a little larger than the dialog's; beside it stand the window's
    // icon and its buttons.
    QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
    schrift.setBold(true);
    const int text = QFontMetrics(schrift).horizontalAdvance(titel);
    // This is an estimate: the text width plus one eighth of it, plus TitelleisteRand. For
    // example, a title 200 pixels wide gives 225 + TitelleisteRand.
    return text + text / 8 + TitelleisteRand;
}

namespace {

// A text taller than half the screen (a notice that names many components)
// scrolls inside the box, so that the box and its buttons stay on the
// screen and every line can be read.
void TextRollbar(QMessageBox& box) {
    // This relies on the object name of QMessageBox's text label. When the label is not found, or
    // is not in the grid, the box is left as it is.
    auto* text = box.findChild<QLabel*>("qt_msgbox_label");
    auto* raster = qobject_cast<QGridLayout*>(box.layout());
    const int i = raster && text ? raster->indexOf(text) : -1;
    if (i < 0) return;
    const QRect schirm = (box.screen() ? box.screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // As wide as the box lays out a long text: at most half the screen, 500 pixels.
    text->setWordWrap(false);
    // On a screen 1920 pixels wide the limit is min(unwrapped width, 960, 500), so it is at most
    // 500.
    const int breite = std::min({text->sizeHint().width(), schirm.width() / 2, 500});
    text->setWordWrap(true);
    // A text whose wrapped height fits into half the screen height keeps its plain label.
    if (text->heightForWidth(breite) <= schirm.height() / 2) return;
    int zeile = 0, spalte = 0, zeilen = 1, spalten = 1;
    // The label's cell is read before the label is removed, so that the scroll area takes exactly
    // that cell.
    raster->getItemPosition(i, &zeile, &spalte, &zeilen, &spalten);
    raster->removeWidget(text);
    auto* rolle = new QScrollArea(&box);
    rolle->setObjectName("qt_msgbox_rolle");
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With widgetResizable the label follows the area's width and wraps at it.
    rolle->setWidgetResizable(true);
    rolle->setWidget(text);
    // The scroll bar's width is added so that the wrapped text keeps the width it was measured at,
    // and the area is half the screen tall.
    rolle->setMinimumSize(breite + rolle->verticalScrollBar()->sizeHint().width(), schirm.height() / 2);
    raster->addWidget(rolle, zeile, spalte, zeilen, spalten);
}

} // namespace

std::unique_ptr<QMessageBox> Meldungsfenster(const std::string& text, const std::string& titel,
                                             Plattform::Symbol symbol, Plattform::Knöpfe knöpfe,
                                             Plattform::Antwort vorgabe, QWidget* eltern) {
    using Plattform::Antwort;
    auto box = std::make_unique<QMessageBox>(eltern);
    box->setWindowTitle(q(titel));
    box->setText(q(text));
    switch (symbol) {
    case Plattform::Symbol::Fehler: box->setIcon(QMessageBox::Critical); break;
    case Plattform::Symbol::Frage: box->setIcon(QMessageBox::Question); break;
    case Plattform::Symbol::Warnung: box->setIcon(QMessageBox::Warning); break;
    case Plattform::Symbol::Information: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    switch (knöpfe) {
    case Plattform::Knöpfe::OK: box->setStandardButtons(QMessageBox::Ok); break;
    case Plattform::Knöpfe::OKAbbrechen: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Plattform::Knöpfe::JaNeinAbbrechen:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Plattform::Knöpfe::JaNein: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    switch (vorgabe) {
    case Antwort::Ja: box->setDefaultButton(QMessageBox::Yes); break;
    case Antwort::Nein: box->setDefaultButton(QMessageBox::No); break;
    case Antwort::Abbrechen: box->setDefaultButton(QMessageBox::Cancel); break;
    default: break;
    }
    // The box is at least as wide as its title: a row of that width below
    // the text and the buttons (the box sizes itself to its layout).
    if (auto* raster = qobject_cast<QGridLayout*>(box->layout())) {
        // The spacer sits inside the layout's margins, so those margins are taken off the title
        // width. std::max keeps the width from going negative when the title is short.
        const int breite = TitelBreite(box->windowTitle()) - raster->contentsMargins().left() -
                           raster->contentsMargins().right();
        // The spacer goes in a new row below everything else and spans every column, so it widens
        // the whole box without moving any widget.
        raster->addItem(new QSpacerItem(std::max(0, breite), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                        raster->rowCount(), 0, 1, raster->columnCount());
    }
    TextRollbar(*box);
    return box;
}

Plattform::Antwort QtMeldungen::Zeigen(const std::string& text, const std::string& titel, Plattform::Symbol symbol,
                                       Plattform::Knöpfe knöpfe, Plattform::Antwort vorgabe) {
    using Plattform::Antwort;
    // The box is parented to the owner window that Fensterlage gives, which can be null.
    auto box = Meldungsfenster(text, titel, symbol, knöpfe, vorgabe, Fensterlage::Eigentümer());
    // Should the window that owns the box go while it is open, the box goes
    // with it: then it counts as cancelled, and is not deleted twice.
    QPointer<QMessageBox> wache(box.get());
    const int gewählt = box->exec();
    // When the parent has already deleted the box, the unique_ptr lets it go without deleting it
    // again.
    if (!wache) {
        (void)box.release();
        return Antwort::Abbrechen;
    }
    switch (gewählt) {
    case QMessageBox::Ok: return Antwort::OK;
    case QMessageBox::Yes: return Antwort::Ja;
    case QMessageBox::No: return Antwort::Nein;
    // Any other result, Cancel included, counts as cancelled.
    default: return Antwort::Abbrechen;
    }
}

std::optional<std::string> QtDateidialoge::Öffnen(const std::string& titel, const std::string& filter,
                                                  const std::string& ordner) {
    // An empty name means the user cancelled the dialog.
    QString f = QFileDialog::getOpenFileName(Fensterlage::Eigentümer(), q(titel), q(ordner), FilterNachQt(filter));
    if (f.isEmpty()) return std::nullopt;
    return s(f);
}

std::optional<std::string> QtDateidialoge::Speichern(const std::string& titel, const std::string& filter,
                                                     const std::string& ordner, const std::string& vorschlag) {
    QString start = q(ordner);
    // The suggested name is joined to the folder. It is used alone when there is no folder.
    if (!vorschlag.empty()) start = start.isEmpty() ? q(vorschlag) : start + "/" + q(vorschlag);
    // The callers ask about an existing file themselves.
    QString f = QFileDialog::getSaveFileName(Fensterlage::Eigentümer(), q(titel), start, FilterNachQt(filter),
                                             nullptr, QFileDialog::DontConfirmOverwrite);
    if (f.isEmpty()) return std::nullopt;
    return s(f);
}

std::optional<std::string> QtDateidialoge::OrdnerWählen(const std::string& titel, const std::string& ordner) {
    QString f = QFileDialog::getExistingDirectory(Fensterlage::Eigentümer(), q(titel), q(ordner));
    if (f.isEmpty()) return std::nullopt;
    return s(f);
}

std::optional<Plattform::Schrift> QtDateidialoge::SchriftWählen(const Plattform::Schrift& vorgabe) {
    // The dialog lists faces, not the names that stand for one ("Arial" is
    // the carried Liberation Sans): it opens on the face the font prints
    // with, and a face that comes back unchanged keeps the name it had.
    const QString gedruckt =
        QtSchriftzeichen::OhneGiesserei(QFontInfo(QtDruckfläche::Druckfont({vorgabe.Name, 9, vorgabe.Fett})).family());
    QFont start(gedruckt);
    if (vorgabe.Grösse > 0) start.setPointSizeF(vorgabe.Grösse);
    // Should the window that owns the dialog go while it is open, the
    // dialog goes with it: then it counts as cancelled.
    auto dialog = std::make_unique<Schriftdialog>(start, vorgabe, Fensterlage::Eigentümer());
    QPointer<Schriftdialog> wache(dialog.get());
    const int antwort = dialog->exec();
    if (!wache) {
        (void)dialog.release();
        return std::nullopt;
    }
    if (antwort != QDialog::Accepted) return std::nullopt;
    const QFont f = dialog->currentFont();
    // The match ignores case. Only the family is compared; the size is always taken from the
    // dialog.
    const bool gleich = f.family().compare(gedruckt, Qt::CaseInsensitive) == 0;
    // Every field other than Name and Grösse, the weight among them, is kept from vorgabe.
    Plattform::Schrift gewählt = vorgabe;
    gewählt.Name = gleich ? vorgabe.Name : s(f.family());
    gewählt.Grösse = f.pointSizeF();
    return gewählt;
}

std::vector<std::string> QtDrucker::DruckerListe() {
    std::vector<std::string> liste;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) liste.push_back(s(n));
    // The PDF printer is always last in the list, and it is the only entry when the system has no
    // printers.
    liste.push_back(PdfDrucker);
    return liste;
}

std::string QtDrucker::StandardDrucker() {
    QString n = QPrinterInfo::defaultPrinterName();
    // With no default system printer, the PDF printer stands in.
    return n.isEmpty() ? std::string(PdfDrucker) : s(n);
}

bool QtDrucker::Beidseitig(const std::string& drucker) {
    // The PDF printer counts as two-sided because QtDruckfläche takes whatever duplex mode is
    // asked for.
    if (drucker == PdfDrucker) return true;
    const QList<QPrinter::DuplexMode> arten = QPrinterInfo::printerInfo(q(drucker)).supportedDuplexModes();
    // A printer that can only turn the sheet along its short side does not count as two-sided.
    return arten.contains(QPrinter::DuplexLongSide) || arten.contains(QPrinter::DuplexAuto);
}

std::unique_ptr<Plattform::Druckfläche> QtDrucker::Auftrag(const std::string& drucker, const std::string& ziel,
                                                           std::string& fehler) {
    QString grund;
    std::unique_ptr<QtDruckfläche> f =
        drucker == PdfDrucker ? QtDruckfläche::Pdf(q(ziel), grund) : QtDruckfläche::System(q(drucker), grund);
    fehler = s(grund);
    return f;
}

std::unique_ptr<Plattform::Druckfläche> QtDrucker::Messfläche(const std::string& drucker) {
    QString grund;
    // A system printer that cannot be set up falls back to the PDF page, and its reason is
    // dropped. This covers a printer that is not installed, not valid or refusing jobs.
    std::unique_ptr<QtDruckfläche> f = drucker == PdfDrucker ? nullptr : QtDruckfläche::System(q(drucker), grund);
    if (!f) f = QtDruckfläche::Messung();
    return f;
}

Plattform::HttpAntwort QtHttp::Holen(const Plattform::HttpAnfrage& anfrage) {
    Plattform::HttpAntwort antwort;
    // The manager, the loop and the timer all live on this stack frame, so the call blocks until
    // it returns.
    QNetworkAccessManager netz;
    // Credentials are given once each; a second request for them fails the read.
    bool serverVersucht = false, proxyVersucht = false;
    QObject::connect(&netz, &QNetworkAccessManager::authenticationRequired,
                     [&](QNetworkReply*, QAuthenticator* a) {
                         if (serverVersucht || anfrage.Benutzer.empty() || anfrage.Passwort.empty()) return;
                         serverVersucht = true;
                         a->setUser(q(anfrage.Benutzer));
                         a->setPassword(q(anfrage.Passwort));
                     });
    QObject::connect(&netz, &QNetworkAccessManager::proxyAuthenticationRequired,
                     [&](const QNetworkProxy&, QAuthenticator* a) {
                         if (proxyVersucht || anfrage.ProxyBenutzer.empty() || anfrage.ProxyPasswort.empty()) return;
                         proxyVersucht = true;
                         a->setUser(q(anfrage.ProxyBenutzer));
                         a->setPassword(q(anfrage.ProxyPasswort));
                     });
    QNetworkRequest req{QUrl(q(anfrage.Url))};
    // The transfer timeout only fires when no data moves for that long. The wecker timer below
    // also bounds the whole call.
    req.setTransferTimeout(anfrage.ZeitlimitMs);
    // The request bypasses the local cache, is not stored in it, and asks any server or proxy in
    // between for a fresh copy.
    if (anfrage.OhneCache) {
        req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        req.setRawHeader("Cache-Control", "no-cache");
        req.setRawHeader("Pragma", "no-cache");
    }
    QNetworkReply* reply = netz.get(req);
    QEventLoop schleife;
    QTimer wecker;
    wecker.setSingleShot(true);
    QObject::connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    wecker.start(anfrage.ZeitlimitMs);
    // A reply that already finished would never emit finished again, so the loop is only entered
    // while the reply is still pending.
    if (!reply->isFinished()) schleife.exec();
    // The loop ended without the reply finishing, so it was the timer that stopped it.
    if (!reply->isFinished()) {
        reply->abort();
        antwort.Fehlertext = "Zeitüberschreitung";
    }
    // The status is 0 when no HTTP response arrived.
    antwort.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status of 0 without a timeout is a network failure, and Qt's error text explains it.
    if (antwort.Status == 0 && antwort.Fehlertext.empty()) antwort.Fehlertext = s(reply->errorString());
    // An HTTP error status such as 404 still reads the body and the headers. Only a timeout or a
    // network failure skips them.
    if (antwort.Fehlertext.empty()) {
        antwort.Inhalt = reply->readAll().toStdString();
        QVariant länge = reply->header(QNetworkRequest::ContentLengthHeader);
        // Länge is set only when the server sent a Content-Length header.
        if (länge.isValid()) antwort.Länge = länge.toLongLong();
        antwort.Geändert = reply->rawHeader("Last-Modified").toStdString();
        antwort.Inhaltstyp = reply->rawHeader("Content-Type").toStdString();
    }
    reply->deleteLater();
    return antwort;
}

std::string QtUmgebung::Programmordner() { return s(QCoreApplication::applicationDirPath()); }
std::string QtUmgebung::Konfigurationsordner() { return Plattform::StandardKonfigurationsordner(); }
std::time_t QtUmgebung::Jetzt() { return std::time(nullptr); }

void QtUmgebung::Sanduhr(bool an) {
    // Each call that turns the cursor on pushes one more override cursor.
    if (an)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool QtUmgebung::StrgGedrückt() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void QtUmgebung::TasteSenden(int code) {
    // Each code this table lists is mapped to a Qt key. Any other code is ignored.
    static const std::pair<int, Qt::Key> tasten[] = {
        {112, Qt::Key_F1},  {13, Qt::Key_Return}, {33, Qt::Key_PageUp}, {34, Qt::Key_PageDown},
        {35, Qt::Key_End},  {36, Qt::Key_Home},   {37, Qt::Key_Left},   {38, Qt::Key_Up},
        {39, Qt::Key_Right}, {40, Qt::Key_Down},
    };
    QWidget* ziel = QApplication::focusWidget();
    // Without a focused widget there is nothing to send the key to, so nothing is sent.
    if (!ziel) return;
    for (const auto& [vk, taste] : tasten) {
        if (vk != code) continue;
        // Posted, not sent: the key arrives when the caller returns to the event loop.
        QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier));
        QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyRelease, taste, Qt::NoModifier));
        return;
    }
}

// The pointers point at this object's own members, so they stay valid only while this object
// lives.
Dienste::Dienste()
    : gesetzt_(Plattform::Dienste{&meldungen, &dateidialoge, &drucker, &http, &umgebung, &hilfe}) {}

} // namespace QtPlattform
