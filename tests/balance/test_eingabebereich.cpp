// The table of ranges: its bounds are inclusive, "none" passes where the
// quantity has one, and its message names the value, the range and the unit.
#include "balance/Eingabebereich.h"
#include "frame/basZIRVODialogSprache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Eingabebereich::Größe;

TEST(Eingabebereich, GrenzenUndMeldungen) {
    basZIRVODialogSprache::SpracheSetzen();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        Größe größe;
        double wert;
        bool innerhalb;
        const char* meldung; // for a value outside
    };
    const Fall fälle[] = {
        {Größe::Raumtemperatur, 5, true, ""},
        {Größe::Raumtemperatur, 40, true, ""},
        {Größe::Raumtemperatur, 4.9, false, "Die Raumtemperatur (4.9 °C) muss zwischen 5 und 40 °C sein."},
        {Größe::Raumtemperatur, -100, false, "Die Raumtemperatur (-100 °C) muss zwischen 5 und 40 °C sein."},
        {Größe::Raumtemperatur, 0, false, "Die Raumtemperatur (0 °C) muss zwischen 5 und 40 °C sein."},
        {Größe::Raumtemperatur, nan, false, nullptr},
        {Größe::Leistung, -100, false, "Die Leistung (-100 W) darf nicht negativ sein."},
        {Größe::ReduktionsfaktorEl, 1.1, false, "Der Reduktionsfaktor Elektroverbrauch (1.1) muss zwischen 0 und 1 sein."},
        {Größe::Personenfläche, 0, true, ""}, // no persons
        {Größe::Personenfläche, 1e-6, false, nullptr},
        {Größe::Personenfläche, -40, false, "Die Personenfläche (-40 m²/P) muss zwischen 1 und 10000 m²/P sein."},
        {Größe::Lambda, 0, true, ""}, // no value given
        {Größe::Lambda, 0.001, true, ""},
        {Größe::Lambda, 1e6, false, nullptr},
        {Größe::Psi, -0.3, true, ""},
        {Größe::Psi, -100, false, nullptr},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(Eingabebereich::Von(f.größe).Name) + " " + std::to_string(f.wert));
        EXPECT_EQ(Eingabebereich::Innerhalb(f.größe, f.wert), f.innerhalb);
        if (!f.innerhalb && f.meldung) {
            EXPECT_EQ(Eingabebereich::Meldung(f.größe, f.wert), f.meldung);
        }
    }
}

// Every quantity has a range that a value can lie in, a name and its place.
TEST(Eingabebereich, TabelleVollständig) {
    std::size_t i = 0;
    for (const Eingabebereich::Bereich& b : Eingabebereich::Tabelle()) {
        SCOPED_TRACE(b.Name);
        EXPECT_EQ(static_cast<std::size_t>(b.größe), i++);
        EXPECT_LT(b.min, b.max);
        EXPECT_FALSE(b.Name.empty());
    }
}
