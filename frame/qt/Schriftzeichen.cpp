/*
 * Tests which characters a face draws itself and builds, from the system's font database, the
 * family list of the font dialog. Each face test goes through Eigen, so a glyph is never borrowed
 * from another face. The QFont overload hands the raw font's character map and writing systems to
 * the pure check. The family overload runs it upright, then bold, and Familien runs that for each
 * candidate name.
 */
#include "frame/qt/Schriftzeichen.h"

#include "frame/qt/QtDruckflaeche.h"

#include <QChar>
#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace QtSchriftzeichen {

namespace {

// The face itself, no other face lending a glyph.
QRawFont Eigen(const QFont& f) {
    QFont g(f);
    g.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoFontMerging));
    return QRawFont::fromFont(g);
}

// An upright style of regular weight (a face's "Light" or "Book" counts).
bool AufrechtRegulär(const QString& familie) {
    const QStringList stile = QFontDatabase::styles(familie);
    return std::any_of(stile.begin(), stile.end(), [&](const QString& stil) {
        // Only Light through Medium weights count, so a family with only thin, bold or italic
        // styles is left out.
        const int gewicht = QFontDatabase::weight(familie, stil);
        return !QFontDatabase::italic(familie, stil) && gewicht >= QFont::Light && gewicht <= QFont::Medium;
    });
}

} // namespace

char32_t Fehlendes(const QFont& f, std::u32string_view zeichen) {
    const QRawFont roh = Eigen(f);
    // A face that gives no raw font is taken to lack the first character, or nothing for an empty
    // text.
    if (!roh.isValid()) return zeichen.empty() ? 0 : zeichen.front();
    return Fehlendes(
        zeichen, [&roh](char32_t z) { return roh.supportsCharacter(static_cast<uint>(z)); },
        QFontDatabase::writingSystems(roh.familyName()));
}

char32_t Fehlendes(std::u32string_view zeichen, const std::function<bool(char32_t)>& hat,
                   const QList<QFontDatabase::WritingSystem>& schriften) {
    const bool symbol = schriften.contains(QFontDatabase::Symbol) && schriften.contains(QFontDatabase::Latin) &&
                        std::all_of(schriften.begin(), schriften.end(), [](QFontDatabase::WritingSystem s) {
                            return s == QFontDatabase::Symbol || s == QFontDatabase::Latin;
                        });
    for (const char32_t z : zeichen) {
        if (!hat(z)) return z;
        // A symbol face answers for Latin letters with signs of its own.
        if (symbol && z < 0x250 && QChar::isLetter(static_cast<uint>(z))) return z;
    }
    return 0;
}

char32_t Fehlendes(const QString& familie, std::u32string_view zeichen, bool* fett) {
    for (const bool b : {false, true}) {
        // fett is set before each try, so after a find it names the style that lacks the
        // character. When neither lacks one, it is left true.
        if (fett) *fett = b;
        if (const char32_t z = Fehlendes(QtDruckfläche::Druckfont({familie.toStdString(), 9, b}), zeichen)) return z;
    }
    return 0;
}

QString OhneGiesserei(const QString& familie) {
    // Removes a trailing bracketed part and the blanks around it, so "Serif [abc]" gives "Serif".
    // A name without one comes back unchanged.
    static const QRegularExpression giesserei(QStringLiteral(R"(\s*\[[^\]]*\]\s*$)"));
    QString name = familie;
    return name.remove(giesserei);
}

QStringList Familien(std::u32string_view zeichen) {
    // Per name: whether one of its foundries has an upright regular style.
    std::map<QString, bool> namen;
    for (const QString& familie : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(familie)) continue;
        bool& aufrecht = namen[OhneGiesserei(familie)];
        aufrecht = aufrecht || AufrechtRegulär(familie);
    }
    QStringList liste;
    for (const auto& [name, aufrecht] : namen) {
        if (!aufrecht || name.isEmpty()) continue;
        const QFont f = QtDruckfläche::Druckfont({name.toStdString(), 9, false});
        // A name that stands for another family resolves to that one.
        if (OhneGiesserei(Eigen(f).familyName()).compare(name, Qt::CaseInsensitive) != 0) continue;
        // Tests upright and bold at size 9. A name that lacks any character in either style is
        // dropped.
        if (Fehlendes(name, zeichen)) continue;
        liste << name;
    }
    // The map ordered the names by code unit; the list is shown sorted regardless of case.
    liste.sort(Qt::CaseInsensitive);
    return liste;
}

} // namespace QtSchriftzeichen
