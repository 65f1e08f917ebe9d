// The material template Baustoff.dbi that ships beside the program is made
// from the catalogue of common building materials (shared/data/baustoffe.txt):
// per category its title record, then one record per material with its
// designation, short designation (upper case, as the short-designation
// pick compares it), category, density and lambda.
//
// After a change of the catalogue the template is written anew with
//   build/zirvo_tests --gtest_also_run_disabled_tests --gtest_filter='BaustoffVorlage.DISABLED_Schreiben'
#include "components/Baustoff.h"
#include "frame/dateien/Dateien.h"
#include "frame/basVB6NumCvt.h"
#include "tests/components/Komponentenhilfe.h"
#include "tests/support/Testplattform.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

const std::string Katalog = std::string(ZIRVO_SHARED_DATA) + "/baustoffe.txt";
const std::string Vorlage = std::string(ZIRVO_TESTDATEN) + "/../components/Baustoff.dbi";

std::string Getrimmt(const std::string& t) {
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::size_t a = 0;
    for (std::size_t e; (e = zeile.find(" | ", a)) != std::string::npos; a = e + 3) f.push_back(Getrimmt(zeile.substr(a, e - a)));
    f.push_back(Getrimmt(zeile.substr(a)));
    return f;
}

// The template's text, written through the database class itself.
std::string AusKatalog(const std::string& katalog) {
    Testhilfe::Testordner ordner("vorlage");
    const std::string pfad = ordner.Datei("Baustoff.dbk");
    // No template in the program folder: the database starts empty.
    Testhilfe::SkriptUmgebung umgebung;
    umgebung.Programm = ordner.Datei("leer");
    Plattform::DiensteSetzen dienste{Plattform::Dienste{&Plattform::meldungen(), nullptr, nullptr, nullptr, &umgebung}};
    Baustoff db;
    if (!db.DBOpen(pfad)) return {};
    std::istringstream ein(katalog);
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile[0] == '#') continue;
        const std::vector<std::string> f = Felder(zeile);
        db.NewRecord();
        db.setKat(f[0]);
        db.setBez(f.at(1));
        if (f.size() > 2) {
            std::string kurz = f.at(2);
            for (char& c : kurz)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            db.setKBez(kurz);
            db.setRho(ZahlLesenDbl(f.at(3)));
            db.setLambda(ZahlLesenDbl(f.at(4)));
        }
        if (db.Save() < 0) return {};
    }
    return Dateien::Lesen(pfad).value_or("");
}

TEST(BaustoffVorlage, EntsprichtDemKatalog) {
    Testhilfe::Testumgebung test;
    auto katalog = Dateien::Lesen(Katalog);
    // The catalogue lies beside the repository, not in it: a checkout
    // without it tests the template's form only (the other tests).
    if (!katalog) GTEST_SKIP() << "catalogue not present: " << Katalog;
    const std::string erwartet = AusKatalog(*katalog);
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(Dateien::Lesen(Vorlage).value_or("<fehlt>"), erwartet)
        << "Baustoff.dbi neu schreiben (siehe Kopf dieser Datei)";

    // A database made from the template: the template is copied, titles
    // and materials read as the catalogue has them.
    Testhilfe::SkriptUmgebung umgebung;
    Testhilfe::Testordner ordner("vorlage_kopie");
    umgebung.Programm = (ordner.pfad / "programm").string();
    std::filesystem::create_directories(umgebung.Programm);
    ASSERT_TRUE(Dateien::SicherSchreiben(umgebung.Programm + "/Baustoff.dbi", erwartet));
    Plattform::DiensteSetzen dienste{Plattform::Dienste{&test.meldungen, nullptr, nullptr, nullptr, &umgebung}};
    Baustoff db;
    ASSERT_TRUE(db.DBOpen(ordner.Datei("Baustoff.dbk")));
    EXPECT_EQ(Dateien::Lesen(ordner.Datei("Baustoff.dbk")), erwartet);
    int titel = 0, stoffe = 0;
    bool kalkputz = false;
    for (bool ok = db.FindFirst(); ok; ok = db.FindNext()) {
        if (db.KBez().empty()) {
            ++titel;
            EXPECT_EQ(db.Lambda(), 0);
        } else {
            ++stoffe;
            EXPECT_GT(db.Lambda(), 0) << db.Bez();
            EXPECT_GT(db.Rho(), 0) << db.Bez();
        }
        if (db.KBez() == "KP") {
            kalkputz = true;
            EXPECT_EQ(db.Bez(), "Kalkputz");
            EXPECT_EQ(db.Kat(), "P");
            EXPECT_EQ(db.Rho(), 1800);
            EXPECT_EQ(db.Lambda(), 1.0);
        }
    }
    EXPECT_EQ(titel, 6);
    EXPECT_EQ(stoffe, 56);
    EXPECT_TRUE(kalkputz);
}

TEST(BaustoffVorlage, DISABLED_Schreiben) {
    Testhilfe::Testumgebung test;
    auto katalog = Dateien::Lesen(Katalog);
    ASSERT_TRUE(katalog);
    const std::string text = AusKatalog(*katalog);
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(Dateien::SicherSchreiben(Vorlage, text));
}

} // namespace
