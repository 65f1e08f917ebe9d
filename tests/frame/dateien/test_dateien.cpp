/*
 * Tests for the file helpers: Windows-1252 conversion to and from UTF-8, whole-file replacement by
 * SicherSchreiben read back with Lesen, German reason texts from Systemfehler, a write past the
 * file-size limit in a forked child, and how leftover temporary files are recognised and removed.
 * Tests that compare German texts call basZIRVODialogSprache::SpracheSetzen first. Each test works
 * in its own temporary folder and removes it at the end.
 */
#include "frame/dateien/Dateien.h"
#include "frame/Systemfehler.h"
#include "frame/basZIRVODialogSprache.h"
#include "frame/Windows1252.h"
#include "tests/support/Temppfad.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Windows1252, HinUndZurück) {
    std::string utf8 = "Zürich €5 „Gäste“ – Œuvre";
    std::string cp = Windows1252::AusUtf8(utf8);
    // The code page has one byte per character, so index 1 is the 'ü' of "Zürich" and index 7,
    // after "Zürich ", is the euro sign.
    EXPECT_EQ(static_cast<unsigned char>(cp[1]), 0xFC);
    EXPECT_EQ(static_cast<unsigned char>(cp[7]), 0x80);
    EXPECT_EQ(Windows1252::NachUtf8(cp), utf8);
    // Every byte survives the way through UTF-8 and back.
    std::string alle;
    // All 256 byte values, so that bytes without a printable character must also survive the round
    // trip.
    for (int i = 0; i < 256; ++i) alle += static_cast<char>(i);
    EXPECT_EQ(Windows1252::AusUtf8(Windows1252::NachUtf8(alle)), alle);
    // A character outside the code page and a stray byte that is not UTF-8 each become exactly one
    // '?'.
    EXPECT_EQ(Windows1252::AusUtf8("漢\xFF"), "??");
    // A lead byte with no continuation byte is not UTF-8, while the replacement character U+FFFD
    // counts as valid.
    EXPECT_FALSE(Windows1252::IstUtf8("a\xC3"));
    EXPECT_TRUE(Windows1252::IstUtf8("ä\xEF\xBF\xBD"));
}

TEST(Dateien, SicheresSchreibenErsetztGanzOderGarNicht) {
    fs::path ordner = Testhilfe::Temppfad("zirvo_test_dateien");
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    std::string pfad = (ordner / "a.txt").string();
    ASSERT_TRUE(Dateien::SicherSchreiben(pfad, "eins"));
    // The second write replaces the first completely, so Lesen sees only "zwei".
    ASSERT_TRUE(Dateien::SicherSchreiben(pfad, "zwei"));
    EXPECT_EQ(*Dateien::Lesen(pfad), "zwei");
    std::string fehler;
    // A missing parent folder makes the write fail and fills the error text.
    EXPECT_FALSE(Dateien::SicherSchreiben((ordner / "fehlt" / "b.txt").string(), "x", &fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_FALSE(Dateien::SicherSchreiben(ordner.string(), "x"));
    // A file that does not exist gives an empty optional rather than an empty string.
    EXPECT_FALSE(Dateien::Lesen((ordner / "nichts").string()).has_value());
    // No temporary files are left behind.
    int anzahl = 0;
    for (auto& e : fs::directory_iterator(ordner)) { (void)e; ++anzahl; }
    // Only a.txt remains, so neither the successful nor the failed writes left a temporary file.
    EXPECT_EQ(anzahl, 1);
    fs::remove_all(ordner);
}

// The system's reasons in German for the common cases, the others by their
// number, the same for errno values and error codes.
TEST(Systemfehler, DeutscheGruende) {
    basZIRVODialogSprache::SpracheSetzen();
    const std::pair<int, const char*> fälle[] = {
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EROFS, "der Datenträger ist schreibgeschützt"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {ENOENT, "Datei oder Ordner nicht gefunden"},
        {EFBIG, "die Datei wird zu gross"},
        {EISDIR, "ist ein Ordner"},
        {EMFILE, "zu viele offene Dateien"},
        {ENFILE, "zu viele offene Dateien"},
    };
    for (const auto& [nummer, text] : fälle) {
        EXPECT_EQ(Systemfehler::Text(nummer), text) << nummer;
        EXPECT_EQ(Systemfehler::Text(std::error_code(nummer, std::generic_category())), text) << nummer;
        // The same number must give the same text whether it comes in the generic or the system
        // category.
        EXPECT_EQ(Systemfehler::Text(std::error_code(nummer, std::system_category())), text) << nummer;
    }
    EXPECT_EQ(Systemfehler::Text(std::make_error_code(std::errc::no_space_on_device)),
              "kein Platz mehr auf dem Datenträger");
    // Others by their number: the system's own text would be English.
    EXPECT_EQ(Systemfehler::Text(EBADMSG), "Fehler des Betriebssystems Nummer " + std::to_string(EBADMSG));
    // A code from another category keeps that category's own message.
    EXPECT_EQ(Systemfehler::Text(std::make_error_code(std::future_errc::no_state)),
              std::make_error_code(std::future_errc::no_state).message());

    // As a real failure reports it.
    fs::path ordner = fs::temp_directory_path() / ("zirvo_test_sf_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    std::string fehler;
    EXPECT_FALSE(Dateien::SicherSchreiben((ordner / "fehlt" / "a.txt").string(), "x", &fehler));
    EXPECT_EQ(fehler, "Datei oder Ordner nicht gefunden");
    EXPECT_FALSE(Dateien::SicherSchreiben(ordner.string(), "x", &fehler));
    // For a folder the message quotes the path, unlike the bare reason for a missing parent.
    EXPECT_EQ(fehler, "\"" + ordner.string() + "\" ist ein Ordner und keine gewöhnliche Datei.");
    EXPECT_FALSE(Dateien::Lesen((ordner / "fehlt.txt").string(), &fehler));
    EXPECT_EQ(fehler, "Datei oder Ordner nicht gefunden");
    fs::remove_all(ordner);
}

// With the signal ignored as the programs do at start, a write past the
// file-size limit fails with the reason and leaves the old file whole and
// no temporary file; the process is not killed.
TEST(Dateien, DateigrenzeWieVolleDisk) {
    basZIRVODialogSprache::SpracheSetzen();
    fs::path ordner = fs::temp_directory_path() / ("zirvo_test_fsize_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const std::string pfad = (ordner / "a.txt").string();
    ASSERT_TRUE(Dateien::SicherSchreiben(pfad, "alt"));
    // The lowered limit and the signal setting must apply only to the child, so the parent's tests
    // keep running normally.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        Dateien::DateigrössenSignalAbschalten();
        rlimit grenze{4096, 4096};
        // Each failed check sets its own bit in the exit code: 1 for setrlimit, 2 if the write
        // succeeded, 4 for a wrong reason, 8 for a changed old file, 16 for a leftover.
        int fehler = ::setrlimit(RLIMIT_FSIZE, &grenze) == 0 ? 0 : 1;
        std::string grund;
        // 100000 bytes lie far beyond the 4096-byte limit.
        if (Dateien::SicherSchreiben(pfad, std::string(100000, 'x'), &grund)) fehler |= 2;
        if (grund != "die Datei wird zu gross") fehler |= 4;
        if (Dateien::Lesen(pfad).value_or("") != "alt") fehler |= 8;
        if (Dateien::HatSchreibreste(pfad)) fehler |= 16;
        ::_exit(fehler);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    // If the signal still took effect, the child would end by that signal, and this assertion
    // reports its number.
    ASSERT_TRUE(WIFEXITED(status)) << "beendet durch Signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::remove_all(ordner);
}

// The names of the leftovers of an interrupted write, and their removal
// beside the file a link points to: only those whose writer no longer
// holds them; a user's own file that merely looks like one stays.
TEST(Dateien, Schreibreste) {
    // A leftover's name is a dot, the target's name, ".~zirvo-tmp-" and exactly six letters or
    // digits. The names that follow each break one of these rules.
    EXPECT_TRUE(Dateien::IstSchreibrest(".a.txt.~zirvo-tmp-Ab12Z9", "a.txt"));
    for (const char* kein : {"a.txt.~zirvo-tmp-Ab12Z9", ".a.txt.~zirvo-tmp-Ab12Z", ".a.txt.~zirvo-tmp-Ab12Z90",
                             ".a.txt.~zirvo-tmp-Ab-2Z9", ".b.txt.~zirvo-tmp-Ab12Z9", ".a.txt.tmpAb12Z9",
                             ".a.txt.tmpBackup", ".a.txt.~ZIRVO-TMP-Ab12Z9"})
        EXPECT_FALSE(Dateien::IstSchreibrest(kein, "a.txt")) << kein;
    // With an empty target name nothing counts as a leftover.
    EXPECT_FALSE(Dateien::IstSchreibrest(".~zirvo-tmp-Ab12Z9", ""));

    fs::path ordner = fs::temp_directory_path() / ("zirvo_test_reste_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    const fs::path echt = ordner / "echt";
    fs::create_directories(echt);
    std::ofstream(echt / "a.txt") << "a";
    // The leftovers are created beside the link's target in echt, not beside the link.
    fs::create_symlink(echt / "a.txt", ordner / "link.txt");
    for (const char* name : {".a.txt.~zirvo-tmp-Ab12Z9", ".a.txt.~zirvo-tmp-XXXXXX", ".a.txt.~zirvo-tmp-Halten",
                             ".a.txt.~zirvo-tmp-Ab12Z", ".a.txt.tmpBackup", ".a.txt.tmpAb12Z9"})
        std::ofstream(echt / name) << "rest";
    // A folder whose name matches the pattern.
    fs::create_directory(echt / ".a.txt.~zirvo-tmp-QwErTy");
    // A writer at work holds its file.
    const int gehalten = ::open((echt / ".a.txt.~zirvo-tmp-Halten").c_str(), O_RDONLY);
    ASSERT_GE(gehalten, 0);
    ASSERT_EQ(::flock(gehalten, LOCK_EX), 0);
    EXPECT_TRUE(Dateien::HatSchreibreste((ordner / "link.txt").string()));
    // Only Ab12Z9 and XXXXXX go. Halten is held by flock, Ab12Z is too short, and the folder is no
    // file.
    EXPECT_EQ(Dateien::SchreibresteEntfernen((ordner / "link.txt").string()), 2);
    EXPECT_TRUE(fs::exists(echt / ".a.txt.~zirvo-tmp-Halten"));
    ::close(gehalten);
    // With the lock released and Restealter passed, Halten is the one further removal.
    EXPECT_EQ(Dateien::SchreibresteEntfernen((ordner / "link.txt").string(), Dateien::Restealter), 1);
    // The matching folder is still there, yet no leftover is reported.
    EXPECT_FALSE(Dateien::HatSchreibreste((echt / "a.txt").string()));
    for (const char* bleibt : {".a.txt.~zirvo-tmp-Ab12Z", ".a.txt.tmpBackup", ".a.txt.tmpAb12Z9", "a.txt"})
        EXPECT_TRUE(fs::exists(echt / bleibt)) << bleibt;
    EXPECT_TRUE(fs::is_directory(echt / ".a.txt.~zirvo-tmp-QwErTy"));
    fs::remove_all(ordner);
}
