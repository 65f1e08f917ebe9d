/*
 * Builds a font dialog from an editable family box, an editable size box and a sample label, and
 * checks the choice only when OK is pressed. The family list is fixed at construction from the
 * caller's characters. Each text change in either box redraws the sample, reading the size
 * leniently. accept checks the family first, then the size. Each failed check warns and keeps the
 * dialog open, and only a size read there or set by setCurrentFont reaches gelesen_, which
 * currentFont reports.
 */
#include "frame/qt/Schriftdialog.h"

#include "frame/basZIRVODialogSprache.h"
#include "frame/qt/Schriftzeichen.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Grössentext(double x) { return QString::number(x, 'g', 4); }

} // namespace

// A font sized in pixels has a point size of -1, so gelesen_ starts non-positive and currentFont
// leaves the size unset until one is read.
Schriftdialog::Schriftdialog(const QFont& start, const Plattform::Schrift& bereich, QWidget* eigentümer)
    : QDialog(eigentümer), bereich_(bereich), familien_(QtSchriftzeichen::Familien(bereich.Zeichen)),
      gelesen_(start.pointSizeF()) {
    setObjectName("dlgSchrift");
    setWindowTitle(Q(DS("Schrift")));
    familie_ = new QComboBox(this);
    familie_->setObjectName("cboSchrift");
    familie_->setEditable(true);
    familie_->setInsertPolicy(QComboBox::NoInsert);
    familie_->addItems(familien_);
    // Completion offers the families a typed name begins, in a list to
    // choose from; it never writes a longer name into the field.
    auto* vervollständigung = new QCompleter(familien_, familie_);
    vervollständigung->setCaseSensitivity(Qt::CaseInsensitive);
    vervollständigung->setCompletionMode(QCompleter::PopupCompletion);
    familie_->setCompleter(vervollständigung);
    grösse_ = new QComboBox(this);
    grösse_->setObjectName("cboGrösse");
    grösse_->setEditable(true);
    // NoInsert keeps typed text out of the item list, so the items stay the offered sizes.
    grösse_->setInsertPolicy(QComboBox::NoInsert);
    // Whole and half points of the caller's range, else the usual sizes;
    // any other size can be typed.
    if (bereich.GrösseBis > 0)
        for (double g = bereich.GrösseVon; g <= bereich.GrösseBis + 1e-9; g += 0.5) grösse_->addItem(::Grössentext(g));
    else
        for (int g : QFontDatabase::standardSizes()) grösse_->addItem(QString::number(g));
    // Takes up to three whole digits and up to two decimals after a point or comma, e.g. "10",
    // "9,5", "12.25". Since every part is optional, an empty field or "9," passes while typing,
    // and the range is left to SchriftgrösseLesen on OK.
    grösse_->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(R"(\d{0,3}([.,]\d{0,2})?)"), grösse_));
    muster_ = new QLabel("AaBbYyZz ÄÖÜäöü 0123456789", this);
    muster_->setMinimumSize(320, 60);
    muster_->setAlignment(Qt::AlignCenter);
    muster_->setFrameShape(QFrame::StyledPanel);

    auto* form = new QFormLayout;
    form->addRow(Q(DS("Schrift")), familie_);
    form->addRow(Q(DS("Schriftgrösse")), grösse_);
    auto* knöpfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knöpfe->button(QDialogButtonBox::Cancel)->setText(Q(DS("Abbrechen")));
    auto* außen = new QVBoxLayout(this);
    außen->addLayout(form);
    außen->addWidget(muster_);
    außen->addWidget(knöpfe);
    connect(knöpfe, &QDialogButtonBox::accepted, this, &Schriftdialog::accept);
    connect(knöpfe, &QDialogButtonBox::rejected, this, &Schriftdialog::reject);
    connect(familie_, &QComboBox::currentTextChanged, this, [this] { MusterZeigen(); });
    connect(grösse_, &QComboBox::currentTextChanged, this, [this] { MusterZeigen(); });
    setCurrentFont(start);
}

QString Schriftdialog::Familie() const {
    const QString text = familie_->currentText().trimmed();
    // The exact match comes first so that, of two families differing only by case, the typed one
    // wins. Otherwise the first family equal but for case is returned, e.g. "dejavu sans" gives
    // "DejaVu Sans".
    if (familien_.contains(text, Qt::CaseSensitive)) return text;
    for (const QString& f : familien_)
        if (f.compare(text, Qt::CaseInsensitive) == 0) return f;
    return {};
}

QFont Schriftdialog::currentFont() const {
    // A name not in the list is still passed on as typed. The size is the last one read, not what
    // the size field shows now.
    QFont f(Familie().isEmpty() ? familie_->currentText().trimmed() : Familie());
    if (gelesen_ > 0) f.setPointSizeF(gelesen_);
    return f;
}

void Schriftdialog::setCurrentFont(const QFont& f) {
    // The family as the list names it (a face found under a foundry's name
    // is that family).
    const QString name = QtSchriftzeichen::OhneGiesserei(QFontInfo(f).family());
    // Whole text with its case, so "DejaVu Sans" never selects "DejaVu Sans Condensed".
    const int i = familie_->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i >= 0) familie_->setCurrentIndex(i);
    // Setting the edit text after the index lets a name missing from the list still show in the
    // field, where accept then reports it.
    familie_->setEditText(i >= 0 ? familie_->itemText(i) : name);
    if (f.pointSizeF() > 0) {
        gelesen_ = f.pointSizeF();
        GrössentextSetzen(::Grössentext(gelesen_));
    }
    MusterZeigen();
}

QString Schriftdialog::Grössentext() const { return grösse_->currentText(); }

void Schriftdialog::GrössentextSetzen(const QString& text) { grösse_->setEditText(text); }

void Schriftdialog::MusterZeigen() {
    std::string fehler;
    // While no listed family is named, the sample keeps the dialog's own family. A size that does
    // not read leaves the sample's size as is, and its error text is dropped.
    QFont f(Familie().isEmpty() ? font().family() : Familie());
    if (const auto g = Plattform::SchriftgrösseLesen(grösse_->currentText().toStdString(), bereich_, fehler))
        f.setPointSizeF(*g);
    muster_->setFont(f);
}

char32_t Schriftdialog::Fehlendes(const QString& name, bool& fett) const {
    // Searches all system families, not only the offered ones, so a typed face left out of the
    // list can be named with the character it lacks. The first family equal without foundry,
    // ignoring case, is asked.
    for (const QString& f : QFontDatabase::families())
        if (QtSchriftzeichen::OhneGiesserei(f).compare(name, Qt::CaseInsensitive) == 0)
            return QtSchriftzeichen::Fehlendes(QtSchriftzeichen::OhneGiesserei(f), bereich_.Zeichen, &fett);
    return 0;
}

void Schriftdialog::accept() {
    const auto warnen = [this](const std::string& text, QWidget* feld) {
        Plattform::meldungen().Zeigen(text, windowTitle().toStdString(), Plattform::Symbol::Warnung,
                                      Plattform::Knöpfe::OK);
        feld->setFocus();
    };
    if (Familie().isEmpty()) {
        const QString getippt = familie_->currentText().trimmed();
        bool fett = false;
        // A system face lacking a report character is named with that character and with whether
        // upright or bold lacks it. Any other name gets the general message.
        if (const char32_t z = Fehlendes(getippt, fett)) {
            warnen(Plattform::FremdeZeichen(getippt.toStdString(), z, fett), familie_);
            return;
        }
        warnen(DSFormat("Die Schrift «@» steht nicht in der Liste: die Liste zeigt die Schriften, die alle Zeichen "
                        "der Ausdrucke mit eigenen Zeichen drucken.",
                        getippt.toStdString()),
               familie_);
        return;
    }
    std::string fehler;
    const auto g = Plattform::SchriftgrösseLesen(grösse_->currentText().toStdString(), bereich_, fehler);
    if (!g) {
        warnen(fehler, grösse_);
        return;
    }
    // Only a successful read on OK updates gelesen_, so Cancel keeps the size read before.
    gelesen_ = *g;
    QDialog::accept();
}
