// A lock that guards a folder (the installers' lock on a program folder):
// its writers are those who may write the folder, and what a message says
// of a file under the lock name speaks of the folder and of an
// installation, never of a file "…/" or of a save.
#include "frame/basZIRVODialogSprache.h"
#include "frame/dateien/Sperrdatei.h"
#include "tests/support/Fremdbenutzer.h"
#include "tests/support/Temppfad.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Ordnersperre, NennenDenOrdnerUndDieInstallation) {
    std::string grund;
    const auto niemand = Testhilfe::Niemand(grund);
    if (!niemand) GTEST_SKIP() << grund;
    basZIRVODialogSprache::SpracheSetzen();
    const gid_t gruppe = Testhilfe::FreieGruppe();
    passwd installierer = *niemand;
    installierer.pw_uid = installierer.pw_gid = 47999;
    const fs::path wurzel = Testhilfe::Temppfad("zirvo_test_ordnersperre");
    struct Fall {
        const char* Titel;
        mode_t Ordnermodus;  // the program folder's, group gruppe
        bool gehalten;       // the installer has the lock
        const char* Meldung; // what Ersetzt or Hindernis says, <O> for the folder
    };
    const Fall fälle[] = {
        {"Gruppenordner: die Datei eines Lesers wird ersetzt", 02770, true,
         "Sie war keine Sperre einer Installation (nobody darf den Ordner \"<O>\" nicht schreiben) und wurde "
         "entfernt"},
        {"Mit Sticky-Bit: sie bleibt und wird genannt", 03770, false,
         "und nobody darf den Ordner \"<O>\" nicht schreiben: Sie ist keine Sperre einer Installation, und niemand "
         "installiert gerade."},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.Titel);
        fs::remove_all(wurzel);
        const fs::path ordner = wurzel / "ZIRVO-V9";
        fs::create_directories(ordner);
        ::chmod(wurzel.c_str(), 0755);
        ASSERT_EQ(::chown(ordner.c_str(), 0, gruppe), 0);
        ASSERT_EQ(::chmod(ordner.c_str(), f.Ordnermodus), 0);
        const std::string sperre = (ordner / ".ZIRVOSP.sperre").string();
        std::ofstream(sperre).close();
        ASSERT_EQ(::chown(sperre.c_str(), niemand->pw_uid, niemand->pw_gid), 0);
        ASSERT_EQ(::chmod(sperre.c_str(), 0600), 0);
        const std::string ordnername = ordner.string() + "/";
        const auto text = Testhilfe::AlsBenutzer(installierer, {gruppe}, [&] {
            Sperrdatei s(sperre, true, ordnername);
            return std::string(s.Gehalten() ? "1" : "0") + (s.Gehalten() ? s.Ersetzt() : s.Hindernis());
        });
        ASSERT_TRUE(text);
        EXPECT_EQ(text->substr(0, 1), f.gehalten ? "1" : "0") << *text;
        std::string erwartet = f.Meldung;
        erwartet.replace(erwartet.find("<O>"), 3, ordnername);
        EXPECT_NE(text->find(erwartet), std::string::npos) << *text;
        EXPECT_EQ(text->find("Speicher"), std::string::npos) << *text;
        EXPECT_EQ(text->find("Datei \"" + ordnername + "\""), std::string::npos) << *text;
    }
    fs::remove_all(wurzel);
}
