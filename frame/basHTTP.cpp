/*
 * Fetches web resources through the platform's HTTP service and turns each answer into a result
 * code. InternetReadUrl holds credentials and a time limit, and senden copies them into every
 * request. Vorprüfung then sorts out a missing answer (status 0) and refused log-ins (401, 407)
 * before each Read method judges the rest. ReadUrlToFile first reads the whole body into a string,
 * then writes it out. HttpTextLesen is a one-call form with a fresh reader and no cache.
 */
#include "frame/basHTTP.h"

#include "frame/dateien/Dateien.h"
#include "frame/Plattform.h"

namespace basHTTP {

void InternetReadUrl::SetProxyserver(const std::string& sProxyName, const std::string& sProxyPort, bool) {
    // An empty port leaves the name alone: "proxy" with "8080" gives "proxy:8080", "proxy" with ""
    // gives "proxy"; the bool is ignored.
    proxy_ = sProxyPort.empty() ? sProxyName : sProxyName + ":" + sProxyPort;
}

Plattform::HttpAntwort InternetReadUrl::senden(const std::string& url, bool ohneCache) const {
    Plattform::HttpAnfrage anfrage;
    anfrage.Url = url;
    anfrage.ZeitlimitMs = zeitlimitMs_;
    anfrage.OhneCache = ohneCache;
    anfrage.Benutzer = serverBenutzer_;
    anfrage.Passwort = serverPasswort_;
    anfrage.ProxyBenutzer = proxyBenutzer_;
    anfrage.ProxyPasswort = proxyPasswort_;
    return Plattform::http().Holen(anfrage);
}

namespace {
// The result of an answer before its status is judged: no answer, or a log-in refused.
long Vorprüfung(const Plattform::HttpAntwort& antwort) {
    if (antwort.Status == 0) return Fehlgeschlagen;
    if (antwort.Status == 401) return ServerAnmeldung;
    if (antwort.Status == 407) return ProxyAnmeldung;
    return Erfolg;
}
} // namespace

long InternetReadUrl::ReadUrlToString(const std::string& URL, std::string& FileString, bool NoChache) {
    Plattform::HttpAntwort antwort = senden(URL, NoChache);
    // Checked before Erfolg(), so a refused log-in comes back as its own code rather than a plain
    // failure.
    if (long e = Vorprüfung(antwort); e != Erfolg) return e;
    if (!antwort.Erfolg()) return Fehlgeschlagen;
    // FileString is only assigned on success and stays untouched on every failure path.
    FileString = std::move(antwort.Inhalt);
    return Erfolg;
}

long InternetReadUrl::ReadUrlToFile(const std::string& URL, const std::string& LocalFile, bool NoChache) {
    std::string inhalt;
    long e = ReadUrlToString(URL, inhalt, NoChache);
    if (e != Erfolg) return e;
    // No write happens unless the whole download succeeded.
    return Dateien::SicherSchreiben(LocalFile, inhalt) ? Erfolg : Fehlgeschlagen;
}

long InternetReadUrl::ReadUrlInfo(const std::string& URL, long long& ContentLength, std::string& LastModified,
                                  std::string& ContentType, long& ErrorCode) {
    // Outputs are reset first, so every early return leaves them zero or empty.
    ContentLength = 0;
    LastModified.clear();
    ContentType.clear();
    ErrorCode = 0;
    Plattform::HttpAntwort antwort = senden(URL, true);
    if (long e = Vorprüfung(antwort); e != Erfolg) return e;
    if (antwort.Status != 200) {
        ErrorCode = antwort.Status;
        // Any status other than 200 fails, even another 2xx; ErrorCode keeps it, e.g. 500, and 404
        // alone gives NichtGefunden.
        return antwort.Status == 404 ? NichtGefunden : Fehlgeschlagen;
    }
    // A negative length, meaning none was given, leaves ContentLength at 0.
    if (antwort.Länge >= 0) ContentLength = antwort.Länge;
    LastModified = antwort.Geändert;
    ContentType = antwort.Inhaltstyp;
    return Erfolg;
}

bool HttpTextLesen(const std::string& url, std::string& text) {
    InternetReadUrl leser;
    return leser.ReadUrlToString(url, text, true) == Erfolg;
}

} // namespace basHTTP
