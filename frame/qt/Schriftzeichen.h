// Which faces draw a text's characters with glyphs of their own, and the
// faces the font dialog offers.
//
// A face is asked without Qt's font merging, so that a character it lacks
// is not found in another face; a symbol face (one whose letters are signs
// or Greek letters at the places of Latin ones, "Standard Symbols PS") is
// taken to lack every Latin letter, although its character map answers for
// them.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QStringList>

#include <functional>
#include <string_view>

namespace QtSchriftzeichen {

// The first character of zeichen that the face f resolves to does not draw
// with a glyph of its own; 0 when it draws them all.
char32_t Fehlendes(const QFont& f, std::u32string_view zeichen);

// The same by what is known of a face: whether its character map has a
// character, and the writing systems its family is read under. A symbol
// face of the PostScript kind comes as Type 1 files, whose signs give no
// language (Qt's "Symbol", which is also "Other"), and as an OpenType file
// that puts the same signs at the places of Latin letters (Latin): a family
// read under these two alone lacks every Latin letter. A family that is
// also read under other scripts (Greek, Cyrillic) has letters of its own:
// that one of its faces is read under no language (a bold that lacks the
// accented letters, so that fontconfig names no language for it) makes it
// no symbol face, and it lacks what its map lacks. So does a face read
// under no Latin language at all (a mathematical face with letters of its
// own but no umlauts).
char32_t Fehlendes(std::u32string_view zeichen, const std::function<bool(char32_t)>& hat,
                   const QList<QFontDatabase::WritingSystem>& schriften);

// The same for a family as the print font has it, upright, else bold (fett,
// where given, says which lacks it).
char32_t Fehlendes(const QString& familie, std::u32string_view zeichen, bool* fett = nullptr);

// The family without its foundry: "Nimbus Sans" for "Nimbus Sans [urw]".
QString OhneGiesserei(const QString& familie);

// The families of the system for the print font, sorted, each once by its
// name (without foundry): only those with an upright regular style, no
// names that stand for another family ("Sans Serif", "Monospace"), and only
// faces that draw every character of zeichen with their own glyphs,
// upright and bold.
QStringList Familien(std::u32string_view zeichen);

} // namespace QtSchriftzeichen
