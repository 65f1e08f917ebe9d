/*
 * Builds the Qt view of the project dialog as five tab pages. Each line edit, radio button, combo
 * box and label on them is bound to a control state of the frmProjekt model. Clicks, station
 * picks, tab changes and Ctrl+S or Ctrl+L in the author address boxes go to the model's event
 * methods. The model drives the view back through FokusSetzen, Schliessen and a tab observer,
 * which the constructor installs and the destructor removes. Construction first builds and binds
 * every page, then runs Form_Load if needed, then copies tab captions, title and button texts from
 * the model. Form_Resize runs at the first show.
 */
#include "dialogs/qt/frmProjektAnsicht.h"

#include "dialogs/frmProjekt.h"
#include "frame/basZIRVO3801.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/qt/Bindung.h"
#include "frame/qt/Fensterlage.h"
#include "frame/qt/Hilfefenster.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Fixed captions of labels and frames go through DS, while texts taken from the model use Q
// directly.
QString T(const char* text) { return Q(DS(text)); }

QLineEdit* Feld(TextBox& zustand, QWidget* eltern, int breite = 0) {
    auto* w = new QLineEdit(eltern);
    // A width of 0, the default, leaves the box free to stretch with its layout.
    if (breite > 0) w->setFixedWidth(breite);
    Bindung::binden(zustand, w);
    return w;
}

QRadioButton* Option(OptionButton& zustand, QWidget* eltern) {
    auto* w = new QRadioButton(eltern);
    Bindung::binden(zustand, w);
    return w;
}

QComboBox* Liste(ComboBox& zustand, QWidget* eltern) {
    auto* w = new QComboBox(eltern);
    w->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Bindung::binden(zustand, w);
    return w;
}

// Which author block a box belongs to (for the address copy keys).
const char* const EigenschaftBlock = "zirvoAdressblock";
// Holds the box's position 0 to 7 within its block, read back by eventFilter.
const char* const EigenschaftIndex = "zirvoIndex";

} // namespace

frmProjektAnsicht::frmProjektAnsicht(frmProjekt& modell, QWidget* eigentümer) : QDialog(eigentümer), m_(modell) {
    setObjectName("frmProjekt");
    QtHilfe::KontextBinden(this, [this] { return m_.HelpContextID; });
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("tabProjekt");
    // The tabs start without captions; TabsAbgleichen later gives tab i the model's list entry i,
    // so page order here pairs with that list by index.
    tabs_->addTab(SeiteProjekt(), QString());
    tabs_->addTab(SeiteAdressen(), QString());
    tabs_->addTab(SeiteAnforderungen(), QString());
    tabs_->addTab(SeiteKlima(), QString());
    tabs_->addTab(SeiteHimmelsrichtung(), QString());

    auto* knöpfe = new QDialogButtonBox(this);
    auto* ok = knöpfe->addButton(QString(), QDialogButtonBox::AcceptRole);
    auto* abbrechen = knöpfe->addButton(QString(), QDialogButtonBox::RejectRole);
    ok->setObjectName("cmdOK");
    abbrechen->setObjectName("cmdAbbrechen");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { m_.cmdOK_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { m_.cmdAbbrechen_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(knöpfe);

    // The model's tabs follow the tab widget and back.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        // Stops the echo: when TabsAbgleichen selects the model's tab, this signal fires with the
        // index the model already holds, and nothing is sent back.
        if (m_.tabProjekt.ListIndex() == i) return;
        m_.tabProjekt.setListIndex(i);
        m_.tabProjekt_Click();
    });
    // The id is kept for the destructor; any change the model reports for its tab state re-syncs
    // captions and selection.
    tabBeobachter_ = m_.tabProjekt.beobachten([this](const Steuerelement&) { TabsAbgleichen(); });

    // OK refuses only the altitude, at its box.
    m_.FokusSetzen = [this](Steuerelement& s) {
        // Focus requests for any other control are ignored; only the altitude box is kept for
        // this.
        if (&s == &m_.txtMueM) mueM_->setFocus();
    };
    m_.Schliessen = [this] {
        // Marks the close, so that reject does not send a second cancel to the model.
        geschlossen_ = true;
        // The result follows the model's confirmation, so a cancel closing through this same hook
        // yields Rejected.
        QDialog::done(m_.Bestätigt() ? QDialog::Accepted : QDialog::Rejected);
    };

    // Runs only after every page is built and bound; the title and button texts below are read
    // after it.
    if (!m_.Geladen()) m_.Form_Load();
    TabsAbgleichen();
    setWindowTitle(Q(m_.Caption));
    ok->setText(Q(m_.cmdOK.Caption()));
    abbrechen->setText(Q(m_.cmdAbbrechen.Caption()));
}

frmProjektAnsicht::~frmProjektAnsicht() {
    m_.Schliessen = nullptr;
    m_.FokusSetzen = nullptr;
    // The hooks and the observer all capture this dialog, so all three are removed before it goes
    // away.
    m_.tabProjekt.nichtMehrBeobachten(tabBeobachter_);
}

void frmProjektAnsicht::Einrichten() {
    frmProjekt::Anzeigen = [](frmProjekt& modell) {
        // An unloaded model is not shown; the view lives on the stack for the modal run and
        // unhooks itself when it leaves scope.
        if (!modell.Geladen()) return;
        frmProjektAnsicht ansicht(modell, Fensterlage::Eigentümer());
        ansicht.exec();
    };
}

// The tab captions and the selected tab as the model holds them.
void frmProjektAnsicht::TabsAbgleichen() {
    const auto& liste = m_.tabProjekt.List();
    // Copies only as many captions as both the tab widget and the list hold; e.g. a list of 3
    // leaves the last two of the five tabs unchanged.
    for (int i = 0; i < tabs_->count() && i < static_cast<int>(liste.size()); ++i)
        tabs_->setTabText(i, Q(liste[static_cast<std::size_t>(i)]));
    // A negative model index leaves the current tab as it is.
    if (m_.tabProjekt.ListIndex() >= 0 && tabs_->currentIndex() != m_.tabProjekt.ListIndex())
        tabs_->setCurrentIndex(m_.tabProjekt.ListIndex());
}

void frmProjektAnsicht::reject() {
    // The close box and Escape discard like Cancel.
    if (!geschlossen_) m_.cmdAbbrechen_Click();
    if (!geschlossen_) {
        geschlossen_ = true;
        QDialog::reject();
    }
}

void frmProjektAnsicht::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Form_Resize runs on the first show only, not on later ones.
    if (gezeigt_) return;
    gezeigt_ = true;
    m_.Form_Resize();
}

bool frmProjektAnsicht::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Only Ctrl+S and Ctrl+L are forwarded, as codes 19 and 12; any other key keeps code 0 and
        // passes on untouched.
        std::int16_t code = 0;
        if (taste->modifiers() & Qt::ControlModifier) {
            if (taste->key() == Qt::Key_S) code = 19;
            else if (taste->key() == Qt::Key_L) code = 12;
        }
        if (code != 0) {
            // A box without these properties reads 0 and matches no block; only boxes of blocks 1
            // and 2 carry them.
            int block = objekt->property(EigenschaftBlock).toInt();
            int index = objekt->property(EigenschaftIndex).toInt();
            if (block == 1) m_.txtPV_KeyPress(index, code);
            else if (block == 2) m_.txtNV_KeyPress(index, code);
            // The model clears the code when it takes the key, and the key press is then
            // swallowed; otherwise the box handles it as usual.
            if (code == 0) return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

QWidget* frmProjektAnsicht::SeiteProjekt() {
    auto* seite = new QWidget;
    seite->setObjectName("picProjekt");
    auto* g = new QGridLayout(seite);
    int z = 0;
    auto zeile = [&](const char* text, QWidget* w) {
        g->addWidget(new QLabel(T(text), seite), z, 0);
        // Each field spans both right-hand columns; the altitude row instead splits them between
        // its fixed-width box and its unit.
        g->addWidget(w, z, 1, 1, 2);
        ++z;
    };
    zeile("Identifikation", Feld(m_.txtID, seite));
    zeile("Bezeichnung", Feld(m_.txtBez, seite));
    zeile("Akten-Nr.", Feld(m_.txtAktenNr, seite));
    zeile("Stand, Version", Feld(m_.txtStand, seite));

    auto* bv = new QGroupBox(T("Bauvorhaben"), seite);
    auto* gb = new QGridLayout(bv);
    gb->addWidget(new QLabel(T("Adresse"), bv), 0, 0, Qt::AlignTop);
    // The five address lines fill rows 0 to 4 of column 1, with the single label beside row 0.
    for (int i = 0; i < 5; ++i) gb->addWidget(Feld(m_.txtBV[i], bv), i, 1);
    auto* arten = new QWidget(bv);
    auto* va = new QVBoxLayout(arten);
    va->setContentsMargins(12, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* o = Option(m_.optArt[i], arten);
        va->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { m_.optArt_Click(i); });
    }
    va->addStretch();
    // The four type options sit in column 2, spanning all five address rows.
    gb->addWidget(arten, 0, 2, 5, 1);
    gb->setColumnStretch(1, 1);
    g->addWidget(bv, z++, 0, 1, 3);

    zeile("Standort", Feld(m_.txtGebSt, seite));
    g->addWidget(new QLabel(T("Meereshöhe"), seite), z, 0);
    // Kept so FokusSetzen can put the focus here when OK refuses the altitude.
    mueM_ = Feld(m_.txtMueM, seite, 90);
    g->addWidget(mueM_, z, 1);
    g->addWidget(new QLabel(T("[m]"), seite), z, 2);
    ++z;
    zeile("Kanton", Feld(m_.txtKanton, seite));
    g->setColumnStretch(2, 1);
    // Stretching the row below the last field keeps the fields at the top of a taller page.
    g->setRowStretch(z, 1);
    return seite;
}

QWidget* frmProjektAnsicht::SeiteAdressen() {
    auto* seite = new QWidget;
    seite->setObjectName("picAdressen");
    auto* v = new QVBoxLayout(seite);
    struct Block {
        const char* Titel;
        Steuerelementfeld<TextBox>* Boxen;
        int Kopiertasten; // 0 none, 1 project author, 2 proof author
    };
    const Block blöcke[] = {{"Bauherrschaft oder Vertreter", &m_.txtBH, 0},
                            {"Projektverfasser", &m_.txtPV, 1},
                            {"Nachweisverfasser", &m_.txtNV, 2}};
    // The four address lines are free; their captions say what usually goes there.
    const char* links[] = {"Name / Firma", "Zusatz", "Strasse", "PLZ Ort"};
    const char* rechts[] = {"Sachbearbeiter", "Telefon", "Fax", "E-Mail"};
    for (const auto& b : blöcke) {
        auto* rahmen = new QGroupBox(T(b.Titel), seite);
        auto* g = new QGridLayout(rahmen);
        // Each block has eight boxes, 0 to 3 on the left and 4 to 7 on the right, in row i % 4;
        // e.g. box 5 goes to row 1, with its label in column 2 and the box in column 3.
        for (int i = 0; i < 8; ++i) {
            QLineEdit* w = Feld((*b.Boxen)[i], rahmen);
            // Only the project and proof author blocks get the properties and the filter, so
            // eventFilter sees only their boxes.
            if (b.Kopiertasten != 0) {
                w->setProperty(EigenschaftBlock, b.Kopiertasten);
                w->setProperty(EigenschaftIndex, i);
                w->installEventFilter(this);
            }
            const int spalte = i < 4 ? 0 : 2;
            auto* beschriftung = new QLabel(T(i < 4 ? links[i] : rechts[i - 4]), rahmen);
            beschriftung->setBuddy(w);
            g->addWidget(beschriftung, i % 4, spalte);
            g->addWidget(w, i % 4, spalte + 1);
        }
        // The left box column takes three parts of any extra width, the right one two.
        g->setColumnStretch(1, 3);
        g->setColumnStretch(3, 2);
        v->addWidget(rahmen);
    }
    v->addStretch();
    return seite;
}

QWidget* frmProjektAnsicht::SeiteAnforderungen() {
    auto* seite = new QWidget;
    seite->setObjectName("picAnforderung");
    auto* v = new QVBoxLayout(seite);

    auto* aufgabe = new QGroupBox(T("&Aufgabenstellung"), seite);
    auto* va = new QVBoxLayout(aufgabe);
    for (int i = 0; i < 3; ++i) {
        auto* o = Option(m_.optArtB[i], aufgabe);
        va->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { m_.optArtB_Click(i); });
        // Right after the first task option comes the group with the two limit or target options,
        // indented by 24 pixels.
        if (i == 0) {
            // The limit or target value belongs to the proof.
            auto* nachweis = new QGroupBox(aufgabe);
            nachweis->setObjectName("fraNachweis");
            auto* vn = new QHBoxLayout(nachweis);
            vn->addWidget(Option(m_.optNwGrZi[0], nachweis));
            vn->addWidget(Option(m_.optNwGrZi[1], nachweis));
            vn->addStretch();
            auto* einzug = new QHBoxLayout;
            einzug->addSpacing(24);
            einzug->addWidget(nachweis);
            va->addLayout(einzug);
        }
    }
    v->addWidget(aufgabe);

    auto* anforderung = new QGroupBox(T("Anforderung &Systemnachweis"), seite);
    auto* g = new QGridLayout(anforderung);
    for (int i = 0; i < 2; ++i) {
        auto* o = Option(m_.optAnf[i], anforderung);
        g->addWidget(o, i, 0);
        connect(o, &QRadioButton::clicked, this, [this, i] { m_.optAnf_Click(i); });
    }
    // The canton list stands beside the second requirement option, in row 1.
    g->addWidget(Liste(m_.cboKanton, anforderung), 1, 1);
    g->setColumnStretch(2, 1);
    v->addWidget(anforderung);
    v->addStretch();
    return seite;
}

QWidget* frmProjektAnsicht::SeiteKlima() {
    auto* seite = new QWidget;
    seite->setObjectName("picKlima");
    auto* v = new QVBoxLayout(seite);

    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(T("Klimastation"), seite), 0, 0);
    QComboBox* stationen = Liste(m_.cboKlimastation, seite);
    // activated fires only when the user picks an entry, so a selection set from the model does
    // not call cboKlimastation_Click.
    connect(stationen, &QComboBox::activated, this, [this](int) { m_.cboKlimastation_Click(); });
    kopf->addWidget(stationen, 0, 1, 1, 3);
    kopf->addWidget(new QLabel(T("Meereshöhe"), seite), 1, 0);
    kopf->addWidget(Feld(m_.txtKlH, seite, 70), 1, 1);
    kopf->addWidget(new QLabel(T("Ta min"), seite), 1, 2, Qt::AlignRight);
    kopf->addWidget(Feld(m_.txtKlT, seite, 70), 1, 3);
    kopf->setColumnStretch(4, 1);
    v->addLayout(kopf);

    const auto monate = basZIRVO3801::MonatsnamenInitialisieren();
    constexpr int Breite = 46;

    auto* temperatur = new QGroupBox(T("Aussentemperatur  [°C]"), seite);
    auto* gt = new QGridLayout(temperatur);
    gt->setHorizontalSpacing(3);
    for (int m = 0; m < 12; ++m) {
        // Months take columns 1 to 12, leaving column 0 empty in this grid.
        gt->addWidget(new QLabel(Q(monate[static_cast<std::size_t>(m)]), temperatur), 0, m + 1, Qt::AlignHCenter);
        gt->addWidget(Feld(m_.txtAT[m], temperatur, Breite), 1, m + 1);
    }
    auto* jahr = new QHBoxLayout;
    jahr->setSpacing(8);
    jahr->addWidget(new QLabel(T("Jahresmitteltemperatur:"), temperatur));
    auto* lblJahr = new QLabel(temperatur);
    Bindung::binden(m_.lblATJahr, lblJahr);
    jahr->addWidget(lblJahr);
    jahr->addStretch();
    // The annual mean spans all twelve month columns below the month boxes.
    gt->addLayout(jahr, 2, 1, 1, 12);
    v->addWidget(temperatur);

    auto* strahlung = new QGroupBox(T("Globale Sonnenstrahlung  [MJ/m2]"), seite);
    auto* gs = new QGridLayout(strahlung);
    gs->setHorizontalSpacing(3);
    const char* zeilen[] = {"H", "E", "S", "W", "N"};
    for (int m = 0; m < 12; ++m)
        gs->addWidget(new QLabel(Q(monate[static_cast<std::size_t>(m)]), strahlung), 0, m + 1, Qt::AlignHCenter);
    for (int z = 0; z < 5; ++z) {
        gs->addWidget(new QLabel(T(zeilen[z]), strahlung), z + 1, 0);
        // The boxes are stored row by row, twelve per row, at z * 12 + m; e.g. row S (z = 2) in
        // the third month (m = 2) is box 26, of 60 in all.
        for (int m = 0; m < 12; ++m) gs->addWidget(Feld(m_.txtGS[z * 12 + m], strahlung, Breite), z + 1, m + 1);
    }
    v->addWidget(strahlung);

    auto* zwischen = new QHBoxLayout;
    zwischen->addWidget(new QLabel(T("Berechnung Zwischenwerte"), seite));
    zwischen->addWidget(Liste(m_.cboBeZw, seite));
    zwischen->addStretch();
    v->addLayout(zwischen);
    v->addStretch();
    return seite;
}

QWidget* frmProjektAnsicht::SeiteHimmelsrichtung() {
    auto* seite = new QWidget;
    seite->setObjectName("picHimm");
    auto* v = new QVBoxLayout(seite);
    // The three options are bound but connected to no click handler.
    v->addWidget(Option(m_.optNord, seite));
    v->addWidget(Option(m_.optNordNNE, seite));
    v->addWidget(Option(m_.optNordNNW, seite));
    v->addStretch();
    return seite;
}
