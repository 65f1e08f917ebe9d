// The four kinds of file the program writes (project, material database,
// settings, PDF), each saved and opened as the program does, for the tests
// of files that several users share.
#pragma once

#include "components/Baustoff.h"
#include "frame/Initialisierung.h"
#include "frame/qt/QtDruckflaeche.h"
#include "project/Projekt.h"
#include "tests/support/Testplattform.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <vector>

namespace Testhilfe {

// One entry of the list the shared-file tests loop over: Titel labels the trace, and Name is the
// file name each test joins to its own folder.
struct Schreiber {
    const char* Titel;
    const char* Name;
    // Saves the n-th content (the larger n, the longer); "" or the message.
    std::function<std::string(const std::string& pfad, int n)> Speichern;
    // Opens the file as the program does: what it told.
    std::function<std::string(const std::string& pfad)> Öffnen;
};

// Reads every byte unchanged. A missing or unreadable file gives an empty string, because the
// stream simply fails. The extra parentheses keep the line from parsing as a function declaration.
inline std::string Roh(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// Owner, group, mode, the file itself and its access-control list.
inline std::string Merkmale(const std::string& pfad) {
    // Includes the inode, so a save that replaces the file by rename changes the result, while one
    // that writes into the file itself does not.
    struct stat st {};
    char liste[1024];
    // getxattr returns -1 where there is no list or it exceeds 1024 bytes; the max with 0 below
    // turns that into an empty tail.
    const ssize_t n = ::getxattr(pfad.c_str(), "system.posix_acl_access", liste, sizeof liste);
    return ::stat(pfad.c_str(), &st) != 0 ? "fehlt"
                                            : std::to_string(st.st_uid) + " " + std::to_string(st.st_gid) + " " +
                                                  std::to_string(st.st_mode & 07777) + " " + std::to_string(st.st_ino) +
                                                  " " + std::string(liste, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
}

// test and umgebung are declared before dienste because its initializer takes their addresses, and
// members are built in declaration order.
struct Umgebung {
    Testhilfe::Testumgebung test;
    Testhilfe::SkriptUmgebung umgebung;
    Plattform::DiensteSetzen dienste{
        Plattform::Dienste{&test.meldungen, &test.dateidialoge, nullptr, nullptr, &umgebung}};
    // The last message shown, or "" if none; the writers return it as their failure text.
    std::string Letzte() const { return test.meldungen.Gezeigt.empty() ? "" : test.meldungen.Gezeigt.back().Text; }
    std::string Alle() const {
        std::string alle;
        for (const auto& m : test.meldungen.Gezeigt) alle += m.Text + "\n";
        return alle;
    }
};

// Every lambda captures u by reference, so the returned writers must not outlive that Umgebung.
inline std::vector<Schreiber> AlleSchreiber(Umgebung& u) {
    return {
        {"Projektdatei", "Haus.zirvo9",
         [&u](const std::string& pfad, int n) {
             Projekt p;
             p.ProjektNeu();
             // The length grows with n: n=2 gives 600 'h', and n=6 gives 1800, so a later save is
             // always longer.
             p.PSetStr("Haus " + std::string(static_cast<std::size_t>(n) * 300, 'h'), "Bez");
             // A result of 0 counts as saved.
             return p.ProjektSpeichern(pfad) == 0 ? std::string() : u.Letzte();
         },
         [](const std::string& pfad) {
             std::string grund, hinweis;
             (void)Projekt().ProjektEinlesen(pfad, &grund, &hinweis);
             // Only the notice is reported; the result and grund are dropped.
             return hinweis;
         }},
        {"Baustoff-Datenbank", "Baustoff.dbk",
         [&u](const std::string& pfad, int n) {
             Baustoff db;
             if (!db.DBOpen(pfad)) return u.Letzte();
             db.NewRecord();
             db.setBez("Satz " + std::string(static_cast<std::size_t>(n) * 300, 'b'));
             // A result above 0 counts as saved.
             return db.Save() > 0 ? std::string() : u.Letzte();
         },
         [&u](const std::string& pfad) {
             (void)Baustoff().DBOpen(pfad);
             return u.Alle();
         }},
        {"Einstellungen", "ZIRVO3801.ini",
         [](const std::string&, int n) {
             Initialisierung ini;
             ini.ProgrammSetzen("", "", "", "");
             ini.Projektverfasser = "Verfasser " + std::string(static_cast<std::size_t>(n) * 300, 'v');
             std::string fehler;
             return ini.RegistrierungSpeichern(&fehler) ? std::string() : fehler;
         },
         [&u](const std::string&) {
             Initialisierung().RegistrierungEinlesen();
             return u.Alle();
         }},
        {"PDF", "Nachweis.pdf",
         [](const std::string& pfad, int n) {
             QString fehler;
             auto f = QtDruckfläche::Pdf(QString::fromStdString(pfad), fehler);
             if (!f) return fehler.toStdString();
             f->Schrift({"Arial", 10, false});
             // n*20 lines half a unit apart: n=1 writes 20 lines, and n=6 writes 120.
             for (int i = 0; i < n * 20; ++i) f->Text(1, 0.5 * i, "Zeile " + std::to_string(i) + " von " + std::to_string(n));
             std::string grund;
             return f->Beenden(grund) ? std::string() : grund;
         },
         [&u](const std::string& pfad) {
             QString fehler;
             (void)QtDruckfläche::Pdf(QString::fromStdString(pfad), fehler);
             // Messages shown so far, followed by the error the failed creation reported.
             return u.Alle() + fehler.toStdString();
         }},
    };
}

} // namespace Testhilfe
