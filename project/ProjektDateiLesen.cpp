// Reading the project file (its form is described in ProjektDatei.cpp): the
// file itself, the token reader, the head and every object of the body.
#include "project/Projekt.h"

#include "frame/dateien/Dateien.h"
#include "project/ProjektDateiteile.h"
#include "project/Sdbase.h"

#include <array>
#include <filesystem>

namespace {

// Code for a document that ends inside a section or an object.
constexpr std::int32_t FehlerUnvollständig = 14;
// Code for a failure outside the document's checks (out of memory and the like).
constexpr std::int32_t FehlerUnerwartet = 99;

} // namespace

using namespace ProjektDateiteile;

// Returns 0 with the file's content in Text, 1 when the file does not exist, 2 when Dateien::Lesen
// gives nothing, and Sdbase::FehlerZuLang when the file exceeds Sdbase::MaxLänge. Text and datei
// are written only on success.
std::int32_t Projekt::ProjektdateiLesen(const std::string& Pfad, std::string& Text, std::string* grund,
                                        std::string* hinweis, Dateien::Dateikennung* datei) {
    if (!Dateien::Vorhanden(Pfad)) return 1;
    // What a save killed midway left beside the file.
    Dateien::SchreibresteEntfernen(Pfad, Dateien::Restealter);
    // The size is checked before reading, so an oversized file is refused without loading it. If
    // file_size fails, ec is set and this check is skipped, but the length test after the read
    // still applies.
    std::error_code ec;
    auto grösse = std::filesystem::file_size(Pfad, ec);
    if (!ec && grösse > Sdbase::MaxLänge) return Sdbase::FehlerZuLang;
    Dateien::Nebenkopie kopie{Sdbase::MaxLänge, {}};
    auto inhalt = Dateien::Lesen(Pfad, grund, &kopie);
    // This is set before the success test, so a note from the read reaches the caller even when
    // the read fails.
    if (hinweis) *hinweis = kopie.Hinweis;
    if (!inhalt) return 2;
    if (inhalt->size() > Sdbase::MaxLänge) return Sdbase::FehlerZuLang;
    Text = std::move(*inhalt);
    if (datei) *datei = kopie.Datei;
    return 0;
}

// Returns the kind of the next token from NextItem, or -1. Kind 1 opens an object, kind 3 is an
// item, and kind 0 is the proper end accepted by KopfLesen and InhaltLesen. Once leseende_ is set,
// every later call returns -1 without touching the document, so each nested reader sees the end
// and unwinds.
std::int16_t Projekt::Nächstes(std::string& Name, std::string& Wert) {
    if (leseende_) return -1;
    // Every token advances the read position by at least two characters: a
    // document of n characters holds fewer than n tokens.
    if (++tokenzahl_ > tokengrenze_) {
        // Going over the token limit is reported with the same code as a premature end.
        lesefehler_ = FehlerUnvollständig;
        leseende_ = true;
        return -1;
    }
    std::int16_t art = dokument_->NextItem(Name, Wert);
    // A reader error wins over the returned kind and is kept in lesefehler_, which TextLesen then
    // returns.
    if (dokument_->LastError() != 0) {
        lesefehler_ = dokument_->LastError();
        leseende_ = true;
        return -1;
    }
    if (art == -1) {
        // A section or an object left open before the end of the document.
        lesefehler_ = FehlerUnvollständig;
        leseende_ = true;
    }
    return art;
}

// Consumes the rest of the current object. Items are dropped, nested objects are skipped
// recursively, and any other kind, including -1, returns.
void Projekt::ObjektÜberspringen() {
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 1) ObjektÜberspringen();
        else if (art != 3) return;
        if (leseende_) return;
    }
}

// Reads the head section: item p goes to DrL, object D goes to DokumentLesen, other objects are
// skipped and other items ignored. The result is true only when the section ends with kind 0; -1
// or any other kind gives false.
bool Projekt::KopfLesen() {
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 3) {
            if (name == "p") PSetStr(dokument_->ValStr(wert), "DrL");
        } else if (art == 1) {
            if (name == "D") DokumentLesen();
            else ObjektÜberspringen();
        } else {
            return art == 0;
        }
        // A nested reader may have ended reading; false here makes TextLesen report lesefehler_.
        if (leseende_) return false;
    }
}

// Copies items i, b, n and s of the D object into Id, Bez, AktNr and Stand. Unknown items are
// ignored, nested objects are skipped, and any other kind ends the object.
void Projekt::DokumentLesen() {
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 3) {
            if (name == "i") PSetStr(dokument_->ValStr(wert), "Id");
            else if (name == "b") PSetStr(dokument_->ValStr(wert), "Bez");
            else if (name == "n") PSetStr(dokument_->ValStr(wert), "AktNr");
            else if (name == "s") PSetStr(dokument_->ValStr(wert), "Stand");
        } else if (art == 1) {
            ObjektÜberspringen();
        } else {
            return;
        }
        if (leseende_) return;
    }
}

// Dispatches the body's top-level objects by name and skips unknown ones; top-level items are
// ignored. The result is true only when the body ends with kind 0.
bool Projekt::InhaltLesen() {
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 1) {
            if (name == "P") {
                ProjektObjektLesen();
            } else if (name == "Z") {
                // A project holds at most 8 zones: further zone objects are
                // skipped and the rest of the file is still read.
                if (ZoneNeu() == 0) {
                    ZoneObjektLesen();
                } else {
                    ObjektÜberspringen();
                    ++übergangeneZonen_;
                }
            } else if (name == "B") {
                BauteileObjektLesen();
            } else if (name == "EB") {
                EBObjektLesen();
            } else {
                ObjektÜberspringen();
            }
        } else if (art != 3) {
            // SetNZone(0) is called on both outcomes, before the result is returned.
            SetNZone(0);
            return art == 0;
        }
        if (leseende_) return false;
    }
}

// Maps the items of the P object to project values, reading numbers through ValNum and texts
// through ValStr. Each b item becomes one line of the collection later stored under Bv. Bh, Pv and
// Nv objects go to BeteiligteLesen.
void Projekt::ProjektObjektLesen() {
    auto bv = Kollektion::Neu();
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 3) {
            std::string t = dokument_->ValStr(wert);
            if (name == "b") bv->Hinzufügen(ZeileLeseform(t));
            else if (name == "a") PSetNum(dokument_->ValNum(wert), "BvArt");
            else if (name == "x") PSetNum(dokument_->ValNum(wert), "ArtB");
            else if (name == "n") PSetNum(dokument_->ValNum(wert), "NwAnf");
            else if (name == "v") PSetStr(t, "NwKt");
            else if (name == "g") PSetStr(t, "GS");
            else if (name == "h") PSetNum(dokument_->ValNum(wert), "MueM");
            else if (name == "q") PSetStr(t, "Kanton");
            else if (name == "k") PSetStr(t, "KlSt");
            else if (name == "t") PSetNum(dokument_->ValNum(wert), "JMT");
            else if (name == "H_N") PSetStr(t, "Nord");
            else if (name == "Hl_e") PSetNum(dokument_->ValNum(wert), "HL_EtaV");
            else if (name == "Hl_e_b") PSetStr(t, "HL_EtaV_Bem");
            else if (name == "Hl_f") PSetNum(dokument_->ValNum(wert), "HL_fV");
            else if (name == "Hl_f_b") PSetStr(t, "HL_fV_Bem");
        } else if (art == 1) {
            if (name == "Bh" || name == "Pv" || name == "Nv") BeteiligteLesen(name);
            else ObjektÜberspringen();
        } else {
            // Bv is stored only when the object closed normally; then it is stored even when it is
            // empty.
            if (!leseende_) PSetColl(bv, "Bv");
            return;
        }
        if (leseende_) return;
    }
}

// Builds a block of eight texts stored under the object's own name. Slots 0 to 3 hold the first
// four a lines in order, and later a lines are dropped. Slots 4 to 7 hold s, t, f and e. Missing
// items stay empty, so with two a lines, slots 2 and 3 are empty strings.
void Projekt::BeteiligteLesen(const std::string& Name) {
    std::array<std::string, 8> texte;
    int zeilen = 0;
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 3) {
            std::string t = dokument_->ValStr(wert);
            if (name == "a") {
                if (zeilen < 4) texte[static_cast<std::size_t>(zeilen++)] = ZeileLeseform(t);
            } else if (name == "s") texte[4] = t;
            else if (name == "t") texte[5] = t;
            else if (name == "f") texte[6] = t;
            else if (name == "e") texte[7] = t;
        } else if (art == 1) {
            ObjektÜberspringen();
        } else {
            // Nothing is stored when reading ended inside the object.
            if (leseende_) return;
            auto block = Kollektion::Neu();
            for (auto& t : texte) block->Hinzufügen(std::move(t));
            PSetColl(block, Name);
            return;
        }
        if (leseende_) return;
    }
}

void Projekt::ZoneObjektLesen() {
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 3) {
            std::string t = dokument_->ValStr(wert);
            if (name == "a") {
                ZSetNum(dokument_->ValNum(wert), "Gk");
            } else if (name == "b") {
                ZSetStr(t, "Bez");
            } else if (name == "c") {
                ZSetStr(t, "Code");
            } else if (name == "r") {
                // Older files: the control surcharge as a factor.
                double r = dokument_->ValNum(wert);
                // Only the exact factors 1.0, 0.9 and 0.8 map to RZ 0, 1 and 2; any other value
                // leaves RZ unchanged.
                if (r == 1.0) ZSetNum(0, "RZ");
                else if (r == 0.9) ZSetNum(1, "RZ");
                else if (r == 0.8) ZSetNum(2, "RZ");
            } else if (name == "Rb") {
                // A remark that is empty or made only of blanks is not stored.
                auto a = t.find_first_not_of(' ');
                if (a != std::string::npos) ZSetStr(t, "RZ_B");
            } else {
                // Take an entry whose letter is, say, 'k': item k sets the entry's key as a
                // number, and item Kb sets the key plus _B as a text. The first matching entry
                // wins, and names that match no entry are ignored.
                for (const auto& w : Nutzungswerte) {
                    if (name.size() == 1 && name[0] == w.Buchstabe) {
                        ZSetNum(dokument_->ValNum(wert), w.Schlüssel);
                        break;
                    }
                    if (name.size() == 2 && name[1] == 'b' && name[0] == w.Buchstabe - 'a' + 'A') {
                        ZSetStr(t, std::string(w.Schlüssel) + "_B");
                        break;
                    }
                }
            }
        } else if (art == 1) {
            // Each table object goes to TabelleLesen with its zone key and cell layout; L and G
            // have their own readers.
            if (name == "E") TabelleLesen("Ah_", ZellenEBF);
            else if (name == "A") TabelleLesen("A_", ZellenA);
            else if (name == "U") TabelleLesen("U_", ZellenU);
            else if (name == "F") TabelleLesen("F_", ZellenF);
            else if (name == "L") LüftungLesen();
            else if (name == "G") GewinnLesen();
            else ObjektÜberspringen();
        } else {
            return;
        }
        if (leseende_) return;
    }
}


// Reads the items of the object being read into the cells named by Zellen
// (later items of one name win), up to the end of the object. Items and
// objects that are no cells go to sonst(art, name, wert), which returns
// false for an object it did not take (that object is then skipped).
// False when reading ended inside the object.
template <class Sonst>
bool Projekt::ZellenLesen(std::string_view Zellen, std::vector<Kollektion::Wert>& Werte, Sonst&& sonst) {
    // Zellen lists each cell as a pair: the one-letter item name at 2k and the type at 2k+1.
    // Number cells ('N') start at 0.0 and other cells at a default Wert, so a cell without an item
    // still has a value. For example, with the pairs a,T and b,N, an item b of 2.5 sets Werte[1]
    // and leaves Werte[0] at its default.
    const std::size_t anzahl = Zellenzahl(Zellen);
    Werte.assign(anzahl, Kollektion::Wert());
    for (std::size_t k = 0; k < anzahl; ++k)
        if (Zellen[2 * k + 1] == 'N') Werte[k] = 0.0;
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 3) {
            bool zelle = false;
            if (name.size() == 1)
                for (std::size_t k = 0; k < anzahl; ++k)
                    if (Zellen[2 * k] == name[0]) {
                        // Only type 'T' is read as text; every other type letter is read as a
                        // number.
                        if (Zellen[2 * k + 1] == 'T') Werte[k] = dokument_->ValStr(wert);
                        else Werte[k] = dokument_->ValNum(wert);
                        zelle = true;
                        break;
                    }
            // For items, sonst's result is ignored; only for objects does it decide whether the
            // object is skipped.
            if (!zelle) sonst(art, name, wert);
        } else if (art == 1) {
            if (!sonst(art, name, wert)) ObjektÜberspringen();
        } else {
            return !leseende_;
        }
        if (leseende_) return false;
    }
}

// Builds a row whose values follow the cell order of Zellen. Nested objects are skipped and
// non-cell items are ignored. The result is nullptr when reading ended inside the row, so no
// partial row is kept.
KollektionZeiger Projekt::ZeileLesen(std::string_view Zellen) {
    std::vector<Kollektion::Wert> werte;
    if (!ZellenLesen(Zellen, werte, [](std::int16_t, const std::string&, const std::string&) { return false; }))
        return nullptr;
    auto zeile = Kollektion::Neu();
    zeile->Reservieren(static_cast<std::int32_t>(werte.size()));
    for (auto& w : werte) zeile->WertHinzufügen(std::move(w));
    return zeile;
}

// Collects every Z object as a row and stores the table in the zone under Schlüssel. Other objects
// are skipped and items are ignored. The table, even an empty one, is stored only when its object
// closed normally.
void Projekt::TabelleLesen(std::string_view Schlüssel, std::string_view Zellen) {
    auto tabelle = Kollektion::Neu();
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 1) {
            if (name == "Z") {
                if (KollektionZeiger zeile = ZeileLesen(Zellen)) tabelle->Hinzufügen(zeile);
            } else {
                ObjektÜberspringen();
            }
        } else if (art != 3) {
            if (!leseende_) ZSetColl(tabelle, Schlüssel);
            return;
        }
        if (leseende_) return;
    }
}

// The ventilation cells become a single row, wrapped in a one-row collection under Lm_. Items m,
// a, x, y and d set zone values at once, so they stay set even if the object is incomplete. The
// callback returns true for every item and false for every object, so objects are skipped.
void Projekt::LüftungLesen() {
    std::vector<Kollektion::Wert> werte;
    bool ganz = ZellenLesen(ZellenLüftung, werte, [this](std::int16_t art, const std::string& name,
                                                          const std::string& wert) {
        if (art != 3) return false;
        if (name == "m") ZSetNum(dokument_->ValNum(wert), "ML");
        else if (name == "a") ZSetNum(dokument_->ValNum(wert), "MLAnteil");
        else if (name == "x") ZSetNum(dokument_->ValNum(wert), "LmAVw");
        else if (name == "y") ZSetNum(dokument_->ValNum(wert), "LmAVa");
        else if (name == "d") ZSetStr(dokument_->ValStr(wert), "LmBem");
        return true;
    });
    if (!ganz) return;
    auto zeile = Kollektion::Neu();
    zeile->Reservieren(static_cast<std::int32_t>(werte.size()));
    for (auto& w : werte) zeile->WertHinzufügen(std::move(w));
    auto geräte = Kollektion::Neu();
    geräte->Hinzufügen(KollektionZeiger(zeile));
    ZSetColl(geräte, "Lm_");
}

void Projekt::GewinnLesen() {
    auto verbraucher = Kollektion::Neu();
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 3) {
            if (name == "d") ZSetStr(dokument_->ValStr(wert), "GEBem");
        } else if (art == 1) {
            if (name == "Z") {
                if (KollektionZeiger zeile = ZeileLesen(ZellenGewinn)) verbraucher->Hinzufügen(zeile);
            } else {
                ObjektÜberspringen();
            }
        } else {
            // GE_ is stored only when the object closed normally and holds at least one row.
            if (!leseende_ && verbraucher->Anzahl() > 0) ZSetColl(verbraucher, "GE_");
            return;
        }
        if (leseende_) return;
    }
}

// Passes B, F and W objects to ElementLesen; other objects are skipped and items are ignored.
void Projekt::BauteileObjektLesen() {
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 1) {
            if (name == "B" || name == "F" || name == "W") ElementLesen(name);
            else ObjektÜberspringen();
        } else if (art != 3) {
            return;
        }
        if (leseende_) return;
    }
}

void Projekt::ElementLesen(const std::string& Art) {
    // Any kind other than B or F uses ZellenWärmebrücke; from BauteileObjektLesen, only W reaches
    // that branch.
    const std::string_view zellen = Art == "B" ? ZellenBauteil : Art == "F" ? ZellenFenster : ZellenWärmebrücke;
    double nummer = 0;
    std::string codeGr;
    auto schichten = Kollektion::Neu();
    std::vector<Kollektion::Wert> werte;
    // The callback takes items n and Cgr and ignores other non-cell items. Only B elements take
    // nested Z objects, each read with ZellenSchicht as one layer; all other objects are skipped.
    bool ganz = ZellenLesen(zellen, werte, [&](std::int16_t art, const std::string& name, const std::string& wert) {
        if (art == 3) {
            if (name == "n") nummer = GanzeZahl(dokument_->ValNum(wert));
            else if (name == "Cgr") codeGr = dokument_->ValStr(wert);
            return true;
        }
        if (Art == "B" && name == "Z") {
            if (KollektionZeiger schicht = ZeileLesen(ZellenSchicht)) schichten->Hinzufügen(schicht);
            return true;
        }
        return false;
    });
    // The element is dropped unless its object closed normally and its number lies between 1 and
    // 99. A missing n leaves nummer at 0, so the element is dropped.
    if (!ganz || nummer < 1 || nummer > 99) return;
    auto element = Kollektion::Neu();
    // Two extra slots are reserved: one for the layer collection (B only) and one for CodeGr,
    // which is stored even when empty.
    element->Reservieren(static_cast<std::int32_t>(werte.size()) + 2);
    for (auto& w : werte) element->WertHinzufügen(std::move(w));
    if (Art == "B") element->Hinzufügen(KollektionZeiger(schichten), "Z");
    element->Hinzufügen(std::move(codeGr), "CodeGr");
    // The key joins kind and number; for example, kind F with n 12 gives F-12.
    PSetColl(element, Art + "-" + std::to_string(static_cast<int>(nummer)));
}

// Items set EB- values at once, and B and W objects become rows of EBBt and EBWb. Each collection
// is created at its first row, so it is stored only when it has a row and the object closed
// normally.
void Projekt::EBObjektLesen() {
    std::shared_ptr<Kollektion> bauteile, brücken;
    std::string name, wert;
    for (;;) {
        std::int16_t art = Nächstes(name, wert);
        if (art == 3) {
            if (name == "e") PSetNum(dokument_->ValNum(wert), "EB-EBF");
            else if (name == "f") PSetNum(dokument_->ValNum(wert), "EB-F");
            else if (name == "t") PSetNum(dokument_->ValNum(wert), "EB-JMT");
            else if (name == "n") PSetNum(dokument_->ValNum(wert), "EB-Anf");
            else if (name == "w") PSetNum(dokument_->ValNum(wert), "EB-WBN");
        } else if (art == 1) {
            if (name == "B") {
                std::vector<Kollektion::Wert> werte;
                if (ZellenLesen(ZellenEBBauteil, werte,
                                [](std::int16_t, const std::string&, const std::string&) { return false; })) {
                    // std::get<double> needs the third cell to hold a double, which a number cell
                    // always does. Otherwise it throws std::bad_variant_access, which
                    // ProjektEinlesen turns into FehlerUnerwartet.
                    werte[2] = GanzeZahl(std::get<double>(werte[2]));   // the item number
                    auto zeile = Kollektion::Neu();
                    zeile->Reservieren(static_cast<std::int32_t>(werte.size()));
    for (auto& w : werte) zeile->WertHinzufügen(std::move(w));
                    if (!bauteile) bauteile = Kollektion::Neu();
                    bauteile->Hinzufügen(KollektionZeiger(zeile));
                }
            } else if (name == "W") {
                if (KollektionZeiger zeile = ZeileLesen(ZellenEBWärmebrücke)) {
                    if (!brücken) brücken = Kollektion::Neu();
                    brücken->Hinzufügen(zeile);
                }
            } else {
                ObjektÜberspringen();
            }
        } else {
            if (leseende_) return;
            if (bauteile) PSetColl(bauteile, "EBBt");
            if (brücken) PSetColl(brücken, "EBWb");
            return;
        }
        if (leseende_) return;
    }
}

// Parses Text into this object in the order ReadBegin, ReadHeader, head, ReadBody, body, ReadEnd.
// A nonzero reader code is returned as is. A failed head or body returns lesefehler_, or
// FehlerUnvollständig when no error was recorded. The read state is reset first, so an earlier
// read leaves no trace.
std::int32_t Projekt::TextLesen(const std::string& Text) {
    Sdbase dok;
    DokumentHalter halter(dokument_, dok);
    leseende_ = false;
    lesefehler_ = 0;
    tokenzahl_ = 0;
    // Per the bound in Nächstes, a 500-character text allows 500 tokens, and the 501st ends
    // reading.
    tokengrenze_ = Text.size();
    dok.SDFString(Text);
    if (std::int32_t code = dok.ReadBegin(); code != 0) return code;
    if (std::int32_t code = dok.ReadHeader(); code != 0) return code;
    bool kopf = KopfLesen();
    if (!kopf) return lesefehler_ != 0 ? lesefehler_ : FehlerUnvollständig;
    if (std::int32_t code = dok.ReadBody(); code != 0) return code;
    bool inhalt = InhaltLesen();
    // ReadEnd runs even when the body failed, and its result is not checked.
    dok.ReadEnd();
    if (!inhalt) return lesefehler_ != 0 ? lesefehler_ : FehlerUnvollständig;
    return 0;
}

// Reads into a fresh Projekt and moves it into *this only after full success, so any failure
// leaves this object as it was. Any std::exception gives FehlerUnerwartet.
std::int32_t Projekt::ProjektEinlesen(const std::string& Dateiname, std::string* grund, std::string* hinweis) {
    if (hinweis) hinweis->clear();
    try {
        std::string text;
        Dateien::Dateikennung datei;
        if (std::int32_t code = ProjektdateiLesen(Dateiname, text, grund, hinweis, &datei); code != 0) return code;
        Projekt neu;
        if (std::int32_t code = neu.TextLesen(text); code != 0) return code;
        // These describe the file rather than its text, so they are set only after a successful
        // parse.
        neu.dateiname_ = Dateiname;
        neu.dateistand_ = Dateien::Stand(text);
        neu.dateikennung_ = datei;
        neu.exist_ = true;
        // The heating-month flags belong to the last computation, not to the file.
        neu.monatOK_ = monatOK_;
        neu.leseende_ = false;
        *this = std::move(neu);
        return 0;
    } catch (const std::exception&) {
        return FehlerUnerwartet;
    }
}
