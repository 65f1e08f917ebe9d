#include "frame/Statusmeldung.h"

#include "frame/basVB6NumCvt.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/basZIRVO_Format.h"

#include <algorithm>

namespace Statusmeldung {

std::function<void(const std::string&)> Anzeigen;

namespace {

std::string letzte;

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

} // namespace

void Melden(const std::string& text) {
    letzte = text;
    if (Anzeigen) Anzeigen(text);
}

const std::string& Letzte() { return letzte; }

void Zurücknehmen(const std::string& text) {
    if (!text.empty() && letzte.find(text) != std::string::npos) Melden(std::string());
}

bool IstZahl(std::string_view text) {
    std::string t = basZIRVO_Format::TextTrimmen(text);
    // As the input form reads it (basVB6NumCvt::ZahlLesen): with comma input,
    // a text with "," has "." and "'" as group marks and "," as the decimal
    // point; any other text "'" as group marks. Then the whole text must be
    // one number, so that what is read is all that was typed ("0.0.4" or
    // "1.000.000" without a comma are not: they read as 0 and 1).
    const bool komma = basVB6NumCvt::KommaEingabe && t.find(',') != std::string::npos;
    std::erase_if(t, [komma](char c) { return c == '\'' || (komma && c == '.'); });
    if (komma) {
        if (std::count(t.begin(), t.end(), ',') > 1) return false;
        std::replace(t.begin(), t.end(), ',', '.');
    }
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool ziffer = false, punkt = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (Ziffer(c)) ziffer = true;
        else if (c == '.' && !punkt) punkt = true;
        else break;
    }
    if (!ziffer) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i == t.size() || !Ziffer(t[i])) return false;
        while (i < t.size() && Ziffer(t[i])) ++i;
    }
    return i == t.size();
}

void ZahlfeldVerlassen(std::string_view getippt, std::string_view angezeigt) {
    const std::string text = Zahlfeldhinweis(getippt, angezeigt);
    if (!text.empty()) Melden(text);
}

std::string Zahlfeldhinweis(std::string_view getippt, std::string_view angezeigt) {
    const std::string typ = basZIRVO_Format::TextTrimmen(getippt);
    if (typ.empty() || IstZahl(typ)) return {};
    const std::string jetzt = basZIRVO_Format::TextTrimmen(angezeigt);
    // Put together piece by piece: the typed text may hold any character.
    std::string text = DS("Keine Zahl") + ": " + std::string(typ) + " – ";
    if (jetzt.empty()) text += DS("Eingabe verworfen");
    else text += DS("gelesen als") + " " + std::string(jetzt);
    return text;
}

} // namespace Statusmeldung
