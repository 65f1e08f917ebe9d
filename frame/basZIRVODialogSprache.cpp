#include "frame/basZIRVODialogSprache.h"

namespace basZIRVODialogSprache {

bool Sprachflag = false;

bool SpracheSetzen() {
    Sprachflag = true;
    return false;
}

void DialogSpracheBeenden() {}

std::string DS(std::string_view text) { return Sprachflag ? std::string(text) : std::string(); }

namespace {
// The value in place of the text's first "@", or after its end when it has none.
void einsetzen(std::string& text, std::string_view wert) {
    const auto pos = text.find('@');
    if (pos == std::string::npos) text.append(wert);
    else text.replace(pos, 1, wert);
}
} // namespace

// Without the texts on, DS gives "" and the value alone remains.
std::string DSFormat(std::string_view vorlage, std::string_view wert) {
    if (!Sprachflag) return std::string(wert);
    std::string text;
    text.reserve(vorlage.size() + wert.size());
    text.assign(vorlage);
    einsetzen(text, wert);
    return text;
}

// The first value goes into the text, the second into the result: one text
// made, with room for both.
std::string DSFormat2(std::string_view vorlage, std::string_view wert1, std::string_view wert2) {
    if (!Sprachflag) return std::string(wert2);
    std::string text;
    text.reserve(vorlage.size() + wert1.size() + wert2.size());
    text.assign(vorlage);
    einsetzen(text, wert1);
    einsetzen(text, wert2);
    return text;
}

} // namespace basZIRVODialogSprache
