// A colleague who may write a shared folder but not read a file in it: he
// puts a file of his own (0666) beside it, keeps a descriptor of it open,
// and exchanges the two names with renameat2(RENAME_EXCHANGE), again and
// again (Dauernd) or once for each save, timed by inotify (ProSpeichern):
// just after the file's name was closed from a read, and back just after a
// write, or a moment later. He deletes, writes and replaces nothing. At the
// end his file is under its own name again, and he tells what it holds, as
// his descriptor reads it.
#pragma once

#include "tests/support/Fremdbenutzer.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Testhilfe {

class Vertauscher {
public:
    enum class Art { Dauernd, ProSpeichern };

    // datei: the file; seine: his file's name beside it, made with inhalt.
    Vertauscher(const passwd& wer, const std::vector<gid_t>& gruppen, const std::string& datei,
                const std::string& seine, const std::string& inhalt, Art art) {
        if (::pipe(los_) != 0 || ::pipe(antwort_) != 0) return;
        kind_ = std::make_unique<Kindprozess>(AlsBenutzerSchritt(wer, gruppen, [=, this] {
            ::alarm(120);
            ::close(los_[1]);
            ::close(antwort_[0]);
            return Tauschen(datei, seine, inhalt, art);
        }));
        ::close(los_[0]);
        ::close(antwort_[1]);
        char c = 0;
        bereit_ = ::read(antwort_[0], &c, 1) == 1 && c == 'b';
    }
    Vertauscher(const Vertauscher&) = delete;
    Vertauscher& operator=(const Vertauscher&) = delete;
    ~Vertauscher() { Ende(); }

    bool Bereit() const { return bereit_; }
    // Dauernd: he begins. ProSpeichern: he waits for the next save's read.
    void Scharf() const {
        char c = 0;
        if (::write(los_[1], "s", 1) == 1) (void)::read(antwort_[0], &c, 1);
    }
    // ProSpeichern, after the save: true where he exchanged the names for it
    // (and back).
    bool Abwarten() const {
        char c = 0;
        return ::read(antwort_[0], &c, 1) == 1 && c == 'g';
    }
    // He stops: "N|" (how often he exchanged the names) and what his file
    // holds.
    std::string Ende() {
        if (!kind_) return ergebnis_;
        (void)::write(los_[1], "q", 1);
        ergebnis_ = kind_->Ergebnis().value_or("(Kind abgebrochen)");
        kind_.reset();
        ::close(los_[1]);
        ::close(antwort_[0]);
        return ergebnis_;
    }

private:
    std::string Tauschen(const std::string& datei, const std::string& seine, const std::string& inhalt, Art art) {
        const int fd = ::open(seine.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        struct stat eigen {};
        if (fd < 0 || ::fchmod(fd, 0666) != 0 ||
            ::write(fd, inhalt.data(), inhalt.size()) != static_cast<ssize_t>(inhalt.size()) ||
            ::fstat(fd, &eigen) != 0)
            return "(seine Datei nicht angelegt)";
        const auto name = [](const std::string& p) { return p.substr(p.rfind('/') + 1); };
        const std::string dateiname = name(datei), seinName = name(seine);
        const int beobachter = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (beobachter < 0 || ::inotify_add_watch(beobachter, datei.substr(0, datei.rfind('/')).c_str(),
                                                  IN_CLOSE_NOWRITE | IN_CLOSE_WRITE | IN_MODIFY) < 0)
            return "(kein inotify)";
        long anzahl = 0;
        auto tauschen = [&] {
            if (::renameat2(AT_FDCWD, seine.c_str(), AT_FDCWD, datei.c_str(), RENAME_EXCHANGE) == 0) ++anzahl;
        };
        auto antworten = [this](char c) { return ::write(antwort_[1], &c, 1) == 1; };
        antworten('b');
        enum class Stand { Ruhe, Scharf, Getauscht } stand = Stand::Ruhe;
        using Uhr = std::chrono::steady_clock;
        Uhr::time_point bis{};
        bool dauernd = false;
        for (;;) {
            if (dauernd) tauschen();
            int warten = -1;
            if (dauernd) warten = 0;
            else if (stand != Stand::Ruhe)
                warten = static_cast<int>(std::max<long>(
                    0, std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count()));
            pollfd p[2] = {{los_[0], POLLIN, 0}, {beobachter, POLLIN, 0}};
            if (::poll(p, 2, warten) < 0) continue;
            if (p[0].revents) {
                char c = 0;
                if (::read(los_[0], &c, 1) != 1 || c == 'q') break;
                // Ready: earlier events are past.
                char alte[4096];
                while (::read(beobachter, alte, sizeof alte) > 0) {}
                if (art == Art::Dauernd) dauernd = true;
                else {
                    stand = Stand::Scharf;
                    bis = Uhr::now() + std::chrono::seconds(3);
                }
                antworten('a');
                continue;
            }
            if (p[1].revents) {
                alignas(inotify_event) char puffer[4096];
                const ssize_t n = ::read(beobachter, puffer, sizeof puffer);
                for (ssize_t i = 0; i < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
                    const std::string wen = e->len ? e->name : "";
                    i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                    if (stand == Stand::Scharf && (e->mask & IN_CLOSE_NOWRITE) && wen == dateiname) {
                        tauschen();
                        stand = Stand::Getauscht;
                        bis = Uhr::now() + std::chrono::milliseconds(300);
                    } else if (stand == Stand::Getauscht && (e->mask & (IN_CLOSE_WRITE | IN_MODIFY)) &&
                               (wen == dateiname || wen == seinName)) {
                        tauschen();
                        stand = Stand::Ruhe;
                        antworten('g');
                    }
                }
                continue;
            }
            // No write came (or no read): back, and the save is told.
            if (stand == Stand::Getauscht) tauschen();
            if (stand != Stand::Ruhe) antworten(stand == Stand::Getauscht ? 'g' : 'n');
            stand = Stand::Ruhe;
        }
        // His own file under its own name again.
        struct stat dort {};
        if (::lstat(seine.c_str(), &dort) == 0 && dort.st_ino != eigen.st_ino) tauschen();
        std::string text;
        char puffer[65536];
        for (ssize_t n; (n = ::pread(fd, puffer, sizeof puffer, static_cast<off_t>(text.size()))) > 0;)
            text.append(puffer, static_cast<std::size_t>(n));
        return std::to_string(anzahl) + "|" + text;
    }

    int los_[2] = {-1, -1}, antwort_[2] = {-1, -1};
    bool bereit_ = false;
    std::unique_ptr<Kindprozess> kind_;
    std::string ergebnis_;
};

} // namespace Testhilfe
