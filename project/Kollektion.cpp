/*
 * Keeps an ordered list of values (text, number or a shared pointer to a nested collection) with
 * optional keys that match without regard to case. Keys live in three vectors parallel to werte_:
 * the key as given, its folded form and an FNV-1a hash of that form. A lookup folds the key, scans
 * the hashes for equal ones and confirms each hit on the folded text. Callers count positions from
 * 1, while the vectors are indexed from 0. Setzen with an empty collection pointer removes the
 * keyed entry.
 */
#include "project/Kollektion.h"

#include <algorithm>
#include <cstring>

#include "frame/basVB6NumCvt.h"

namespace {

// Folds the letters of a key in place, as Vergleichsform gives them.
void falten(char* aus, std::size_t n) {
    // Bytes are folded one at a time, and a 0xC3 lead byte takes its continuation byte with it, so
    // "Ä" (C3 84) becomes "ä" (C3 A4), while "ß" (C3 9F) is left as it is because 0x9F lies above
    // 0x9E.
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(aus[i]);
        if (c >= 'A' && c <= 'Z') {
            aus[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < n) {
            // UTF-8 of U+00C0..U+00DE (À..Þ without ×): the lower-case letter is 0x20 further.
            unsigned char d = static_cast<unsigned char>(aus[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) aus[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
}

} // namespace

std::string Kollektion::Vergleichsform(std::string_view schlüssel) {
    std::string aus(schlüssel);
    falten(aus.data(), aus.size());
    return aus;
}

// Equal folded forms give equal hashes, so the hash only narrows the candidates; SuchenGefaltet
// still compares the text.
std::uint32_t Kollektion::Prüfwert(std::string_view vergleich) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (char c : vergleich) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

std::int32_t Kollektion::SuchenGefaltet(std::string_view vergleich, std::uint32_t prüfwert) const {
    const auto anfang = prüfwerte_.begin(), ende = prüfwerte_.end();
    // Each index whose hash matches is checked against the stored folded form, so keys whose
    // hashes collide are still told apart; the first full match is returned.
    for (auto it = std::find(anfang, ende, prüfwert); it != ende; it = std::find(it + 1, ende, prüfwert)) {
        const auto i = static_cast<std::size_t>(it - anfang);
        if (vergleich_[i] == vergleich) return static_cast<std::int32_t>(i);
    }
    return -1;
}

Kollektion::Wert& Kollektion::Anhängen(std::string_view schlüssel, std::string vergleich, std::uint32_t prüfwert) {
    // Once keys are kept, keyless entries also extend the key vectors, which keeps every index
    // aligned with werte_.
    if (!schlüssel.empty() || MitSchlüsseln()) {
        // At the first key the entries before it get none.
        schlüssel_.resize(werte_.size());
        vergleich_.resize(werte_.size());
        prüfwerte_.resize(werte_.size(), 0);
        schlüssel_.emplace_back(schlüssel);
        vergleich_.push_back(std::move(vergleich));
        prüfwerte_.push_back(prüfwert);
    }
    // The slot is returned default-constructed for the caller to fill, after the key vectors have
    // grown, so all four vectors end at the same length.
    return werte_.emplace_back();
}

void Kollektion::Löschen(std::size_t i) {
    const auto stelle = static_cast<std::ptrdiff_t>(i);
    werte_.erase(werte_.begin() + stelle);
    // The key vectors are erased at the same index only when keys are kept, so they stay aligned
    // with werte_.
    if (!MitSchlüsseln()) return;
    schlüssel_.erase(schlüssel_.begin() + stelle);
    vergleich_.erase(vergleich_.begin() + stelle);
    prüfwerte_.erase(prüfwerte_.begin() + stelle);
}

std::int32_t Kollektion::Suchen(std::string_view schlüssel) const {
    // An empty key never matches, even though keyless entries hold an empty folded form and hash
    // 0.
    if (schlüssel.empty()) return -1;
    // A key is short: folded on the stack.
    char puffer[64];
    // Keys longer than 64 bytes take the heap path through Vergleichsform; both paths fold alike
    // and give the same hash.
    if (schlüssel.size() > sizeof puffer) {
        const std::string v = Vergleichsform(schlüssel);
        return SuchenGefaltet(v, Prüfwert(v));
    }
    std::memcpy(puffer, schlüssel.data(), schlüssel.size());
    falten(puffer, schlüssel.size());
    const std::string_view v(puffer, schlüssel.size());
    return SuchenGefaltet(v, Prüfwert(v));
}

bool Kollektion::WertHinzufügen(Wert wert, std::string_view schlüssel) {
    std::string v;
    std::uint32_t prüfwert = 0;
    if (!schlüssel.empty()) {
        v = Vergleichsform(schlüssel);
        prüfwert = Prüfwert(v);
        // A key already present in any spelling of case is refused: adding "Wand" after "WAND"
        // returns false and stores nothing.
        if (SuchenGefaltet(v, prüfwert) >= 0) return false;
    }
    Anhängen(schlüssel, std::move(v), prüfwert) = std::move(wert);
    return true;
}

bool Kollektion::Ersetzen(std::int32_t position, Wert wert) {
    if (position < 1 || position > Anzahl()) return false;
    Wert& alt = werte_[static_cast<std::size_t>(position - 1)];
    // An equal value by Gleich gives false, so the result tells whether anything changed.
    if (Gleich(alt, wert)) return false;
    alt = std::move(wert);
    return true;
}

KollektionZeiger Kollektion::ZeilenErsetzt(const Kollektion& tabelle,
                                           const std::function<bool(Kollektion& zeile)>& ändern) {
    // Each non-null row is copied and handed to ändern. The table itself is copied only at the
    // first row reported as changed, so a table with no changes gives a null pointer and tabelle
    // is never modified.
    std::shared_ptr<Kollektion> neu;
    for (std::int32_t i = 1; i <= tabelle.Anzahl(); ++i) {
        const KollektionZeiger zeile = tabelle.Koll(i);
        if (!zeile) continue;
        auto kopie = std::make_shared<Kollektion>(*zeile);
        if (!ändern(*kopie)) continue;
        if (!neu) neu = std::make_shared<Kollektion>(tabelle);
        neu->Ersetzen(i, KollektionZeiger(std::move(kopie)));
    }
    return neu;
}

bool Kollektion::Setzen(Wert wert, std::string_view schlüssel) {
    const auto* k = std::get_if<KollektionZeiger>(&wert);
    // An empty KollektionZeiger means removal; with no key, or no entry matching the key, nothing
    // happens and false is returned.
    const bool entfernen = k && !*k;
    if (schlüssel.empty()) {
        if (entfernen) return false;
        // Without a key the value is always appended, even when an equal value is already there.
        WertHinzufügen(std::move(wert));
        return true;
    }
    std::string v = Vergleichsform(schlüssel);
    const std::uint32_t prüfwert = Prüfwert(v);
    const std::int32_t i = SuchenGefaltet(v, prüfwert);
    if (i < 0) {
        if (entfernen) return false;
        Anhängen(schlüssel, std::move(v), prüfwert) = std::move(wert);
        return true;
    }
    if (entfernen) {
        Löschen(static_cast<std::size_t>(i));
        return true;
    }
    // Found by its key: the collection keeps keys.
    const auto stelle = static_cast<std::size_t>(i);
    bool geändert = false;
    // The match ignores case, so the found entry may be spelled differently. Setting "WAND" over
    // "Wand" takes the new spelling and returns true even when the value is equal.
    if (schlüssel_[stelle] != schlüssel) {
        schlüssel_[stelle].assign(schlüssel);
        geändert = true;
    }
    if (!Gleich(werte_[stelle], wert)) {
        werte_[stelle] = std::move(wert);
        geändert = true;
    }
    return geändert;
}

bool Kollektion::Gleich(const Wert& a, const Wert& b) {
    // Different alternatives never compare equal, so text "1" and number 1 differ.
    if (a.index() != b.index()) return false;
    if (const auto* t = std::get_if<std::string>(&a)) return *t == std::get<std::string>(b);
    if (const auto* z = std::get_if<double>(&a)) {
        // Bit for bit: 0 and -0 differ, a NaN equals only itself.
        const double y = std::get<double>(b);
        return std::memcmp(z, &y, sizeof y) == 0;
    }
    return Gleich(std::get<KollektionZeiger>(a), std::get<KollektionZeiger>(b));
}

bool Kollektion::Gleich(const KollektionZeiger& a, const KollektionZeiger& b) {
    // The same pointer, or two null pointers, count as equal; otherwise the nested collections are
    // compared in depth.
    if (a == b) return true;
    if (!a || !b) return false;
    return Gleich(*a, *b);
}

bool Kollektion::Gleich(const Kollektion& a, const Kollektion& b) {
    if (&a == &b) return true;
    // Equal length is required, then each position needs the same Schlüssel and an equal value.
    if (a.werte_.size() != b.werte_.size()) return false;
    for (std::int32_t position = 1; position <= a.Anzahl(); ++position)
        if (a.Schlüssel(position) != b.Schlüssel(position) || !Gleich(*a.Eintrag(position), *b.Eintrag(position)))
            return false;
    return true;
}

bool Kollektion::Hinzufügen(std::string text, std::string_view schlüssel) {
    // in_place_index picks the alternative: 0 for text, 1 for a number, 2 for a nested collection.
    // The int overload stores a double.
    return WertHinzufügen(Wert(std::in_place_index<0>, std::move(text)), schlüssel);
}
bool Kollektion::Hinzufügen(const char* text, std::string_view schlüssel) {
    // A null char pointer is stored as empty text.
    return WertHinzufügen(Wert(std::in_place_index<0>, text ? text : ""), schlüssel);
}
bool Kollektion::Hinzufügen(double zahl, std::string_view schlüssel) {
    return WertHinzufügen(Wert(std::in_place_index<1>, zahl), schlüssel);
}
bool Kollektion::Hinzufügen(int zahl, std::string_view schlüssel) {
    return WertHinzufügen(Wert(std::in_place_index<1>, static_cast<double>(zahl)), schlüssel);
}
bool Kollektion::Hinzufügen(KollektionZeiger kollektion, std::string_view schlüssel) {
    return WertHinzufügen(Wert(std::in_place_index<2>, std::move(kollektion)), schlüssel);
}

bool Kollektion::Entfernen(std::string_view schlüssel) {
    // This uses the same case-blind match as Suchen; a missing or empty key returns false.
    std::int32_t i = Suchen(schlüssel);
    if (i < 0) return false;
    Löschen(static_cast<std::size_t>(i));
    return true;
}

bool Kollektion::Entfernen(std::int32_t position) {
    if (position < 1 || position > Anzahl()) return false;
    Löschen(static_cast<std::size_t>(position - 1));
    return true;
}

const Kollektion::Wert* Kollektion::Eintrag(std::string_view schlüssel) const {
    std::int32_t i = Suchen(schlüssel);
    return i < 0 ? nullptr : &werte_[static_cast<std::size_t>(i)];
}

std::string Kollektion::AlsText(const Wert* wert) {
    // A missing entry or a nested collection gives empty text, and numbers go through ZahlText.
    if (!wert) return {};
    if (auto* t = std::get_if<std::string>(wert)) return *t;
    if (auto* z = std::get_if<double>(wert)) return ZahlText(*z);
    return {};
}

double Kollektion::AlsZahl(const Wert* wert) {
    // Text is read with ZahlLesenDbl, while a missing entry or a collection gives 0.
    if (!wert) return 0;
    if (auto* z = std::get_if<double>(wert)) return *z;
    if (auto* t = std::get_if<std::string>(wert)) return ZahlLesenDbl(*t);
    return 0;
}

std::string Kollektion::Text(std::int32_t position) const { return AlsText(Eintrag(position)); }
std::string Kollektion::Text(std::string_view schlüssel) const { return AlsText(Eintrag(schlüssel)); }
double Kollektion::Zahl(std::int32_t position) const { return AlsZahl(Eintrag(position)); }
double Kollektion::Zahl(std::string_view schlüssel) const { return AlsZahl(Eintrag(schlüssel)); }

KollektionZeiger Kollektion::Koll(std::int32_t position) const {
    const Wert* w = Eintrag(position);
    // Only the shared pointer is returned, never a copy of the collection; entries of other kinds
    // give null.
    if (auto* k = w ? std::get_if<KollektionZeiger>(w) : nullptr) return *k;
    return nullptr;
}

KollektionZeiger Kollektion::Koll(std::string_view schlüssel) const {
    const Wert* w = Eintrag(schlüssel);
    if (auto* k = w ? std::get_if<KollektionZeiger>(w) : nullptr) return *k;
    return nullptr;
}
