/*
 * Turns a system error number or a std::error_code into a reason for a message to the user. Common
 * errno values have a German text, which is passed through DS. Any other number, or a text that DS
 * leaves empty, falls back to a text that names the number. Error codes of the system and generic
 * categories go by their number. Codes of any other category give their own message.
 */
#include "frame/Systemfehler.h"

#include "frame/basZIRVODialogSprache.h"

#include <cerrno>
#include <string_view>

namespace Systemfehler {

namespace {

// The German text of the common reasons; "" for the others.
std::string_view Deutsch(int e) {
    // Some reasons share one text: EACCES with EPERM, and EMFILE with ENFILE.
    switch (e) {
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
    case EDQUOT: return "der zugeteilte Speicherplatz ist aufgebraucht";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case ENOENT: return "Datei oder Ordner nicht gefunden";
    case EFBIG: return "die Datei wird zu gross";
    case EISDIR: return "ist ein Ordner";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case EIO: return "Ein-/Ausgabefehler des Datenträgers";
    case ETXTBSY: return "die Datei wird gerade benutzt";
    case ENAMETOOLONG: return "der Name ist zu lang";
    case EEXIST: return "die Datei ist schon vorhanden";
    case ENOTEMPTY: return "der Ordner ist nicht leer";
    case EXDEV: return "Quelle und Ziel liegen auf verschiedenen Datenträgern";
    case ELOOP: return "zu viele symbolische Verknüpfungen";
    case ENODATA: return "ein erweitertes Attribut der Datei fehlt (die Datei wurde vielleicht eben ausgetauscht)";
    case ENOTSUP: return "das Laufwerk kann das nicht";
    case ENXIO: return "das Gerät oder die Gegenstelle ist nicht da";
    case EBUSY: return "die Datei oder das Gerät ist belegt";
    case EAGAIN: return "die Datei ist gerade nicht verfügbar";
    case EINTR: return "der Vorgang wurde unterbrochen";
    case ESTALE: return "die Datei ist auf dem Netzlaufwerk nicht mehr vorhanden";
    case EINVAL: return "der Vorgang ist hier nicht möglich";
    case ENOSYS: return "das System kennt diesen Vorgang nicht";
    case EBADF: return "die Datei ist nicht (mehr) geöffnet";
    case ENOMEM: return "nicht genügend Arbeitsspeicher";
    case ETIMEDOUT: return "die Gegenstelle hat nicht rechtzeitig geantwortet";
    default: return {};
    }
}

} // namespace

std::string Text(int fehlernummer) {
    if (const std::string_view d = Deutsch(fehlernummer); !d.empty()) {
        // DS can return "" for a text, as the fallback comment below says happens while the
        // program's texts are off; the numbered text then takes over.
        std::string text = DS(d);
        if (!text.empty()) return text;
    }
    // Any other reason by its number: the system's own text is English.
    // (Also while the program's texts are off, a reason is never empty.)
    const std::string text = DSFormat("Fehler des Betriebssystems Nummer @", std::to_string(fehlernummer));
    // If the numbered text is empty too, the bare number is given, for example "errno 9999", so
    // the result is never empty.
    return text.empty() ? "errno " + std::to_string(fehlernummer) : text;
}

std::string Text(const std::error_code& ec) {
    // Codes of these two categories carry their number into Text(int). Codes of any other
    // category, such as a library's own, use their category's message, which may be English.
    if (ec.category() == std::system_category() || ec.category() == std::generic_category()) return Text(ec.value());
    return ec.message();
}

} // namespace Systemfehler
