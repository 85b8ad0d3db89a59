#pragma once
// The transfers of the open-games list through libcurl: upload, download and
// deletion of announcement files on the FTP account, and the lookup of the
// public address on what-is-my-IP pages. Each routine blocks until done and
// is meant for a worker thread; each FTP routine is one connection from login
// to quit. Every transfer is bounded by the connect and transfer timeouts and
// every body read by a size limit. The password reaches libcurl only through
// its user and password options: it is in no address, error text or log.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/onlinezugang.h"

namespace zorvan {

inline constexpr std::string_view AnkuendigungsOrdner = "schach";

// The texts of the address lookup.
inline constexpr std::string_view UnbekannterFehlerText = "Unknown error";
inline constexpr std::string_view KeineAdresseText = "IP address not found";
inline constexpr std::string_view UngueltigeAdresseText = "Invalid address: ";

struct TTransferGrenzen {
    long verbindenMs = 10'000;   // connect, login included
    long transferMs = 30'000;    // one page, listing or file
    long gesamtMs = 120'000;     // all files of one download together
    size_t seiteMax = 256 * 1024;  // bytes of a page that are read and searched
    size_t listeMax = 64 * 1024;   // bytes of a name listing that are read
    size_t namenMax = 500;         // announcement names fetched by one download
    size_t dateiMax = 796;         // bytes of one announcement file, fetched or stored
    // Set from another thread, ends the running transfer soon.
    const std::atomic<bool>* abbrechen = nullptr;
    // Sees every address handed to libcurl (for tests).
    std::function<void(std::string_view)> adresseGesehen;
};

// Stores the local file as serverOrdner/serverName, replacing a file of that
// name; a missing server folder is made. False with a text in `fehler` when
// the local file cannot be read, is larger than dateiMax, or the transfer fails.
bool DateiHochladen(const std::string& serverOrdner, const std::string& lokaleDatei,
                    const std::string& serverName, const TFTPZugang& zugang,
                    const TTransferGrenzen& grenzen, std::string& fehler);

// Lists serverOrdner and fetches every file named like an announcement (at
// most namenMax) into lokalerOrdner/name, overwriting; the folder is made when
// missing. `namen` becomes the names fetched whole; a file larger than
// dateiMax or failing otherwise is skipped and not written. Returns the number of files attempted; `fehler`
// holds the last failure (empty when none).
int32_t AlleDateienRunterladen(const std::string& serverOrdner, const std::string& lokalerOrdner,
                               std::vector<std::string>& namen, const TFTPZugang& zugang,
                               const TTransferGrenzen& grenzen, std::string& fehler);

// Deletes the file at serverPfad ("folder/name"). False with a text when the
// path holds a line break or the server refuses.
bool DateiLoeschen(const std::string& serverPfad, const TFTPZugang& zugang,
                   const TTransferGrenzen& grenzen, std::string& fehler);

// Asks the pages in order until one shows a valid address. True with the
// normalised dotted address in `text`; otherwise false with the last outcome:
// "Unknown error" when no page was asked, a transfer's error text (an HTTP
// error status counts as an error), "IP address not found", or
// "Invalid address: " followed by the match (a part above 255, or 0.0.0.0).
bool HoleOeffentlicheIP(const TIPSeiten& seiten, const TTransferGrenzen& grenzen,
                        std::string& text);

}  // namespace zorvan
