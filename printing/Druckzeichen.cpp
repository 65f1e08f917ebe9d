#include "printing/Druckzeichen.h"

#include "frame/Plattform.h"
#include "printing/Druckeinstellungen.h"

namespace Druckzeichen {

namespace {

// The first character of the set that the face of w lacks, upright or else
// bold (fett says which); 0 when it has them all.
char32_t Fehlendes(Plattform::Druckfläche& f, const Druckeinstellungen::Werte& w, const std::u32string& zeichen,
                   bool& fett) {
    for (const bool b : {false, true}) {
        fett = b;
        f.Schrift({w.Schrift, w.Grösse, fett});
        if (const char32_t z = f.FehlendesZeichen(zeichen)) return z;
    }
    return 0;
}

} // namespace

std::u32string Zeichen() {
    std::u32string z;
    for (char32_t c = U'A'; c <= U'Z'; ++c) z += c;
    for (char32_t c = U'a'; c <= U'z'; ++c) z += c;
    z += U"ÄÖÜäöüàâçéèêëîïôùûìò";
    for (char32_t c = U'0'; c <= U'9'; ++c) z += c;
    for (char32_t c = U'!'; c <= U'~'; ++c)
        if (!(c >= U'0' && c <= U'9') && !(c >= U'A' && c <= U'Z') && !(c >= U'a' && c <= U'z')) z += c;
    z += U"²³°·…–«»";
    return z;
}

std::string Fehler(Plattform::Druckfläche& f, const Druckeinstellungen::Werte& w) {
    bool fett = false;
    const char32_t z = Fehlendes(f, w, Zeichen(), fett);
    return z ? Plattform::FremdeZeichen(w.Schrift, z, fett) : std::string();
}

} // namespace Druckzeichen
