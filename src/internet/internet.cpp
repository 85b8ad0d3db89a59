/*
 * Implements the blocking FTP and HTTP transfers declared in the header on top of libcurl's easy
 * interface. Each public routine first checks its input, then builds a TCurl. A TCurl sets up one
 * easy handle with the protocol list, the timeouts and a progress callback that watches the cancel
 * flag and a deadline; the routine then points it at an address and runs it. Bodies arrive through
 * Empfangen into a size-capped TEmpfang, and uploads leave through Senden from a TSenden cursor.
 * The download reuses one handle for the listing and for every file, so all of them share one
 * login, and each fetched file reaches the disk through KopieSchreiben.
 */
#include "internet/internet.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>

#include "internet/ipsuche.h"
#include "lobby/offenespiele.h"
#include "rules/bilddatei.h"

namespace zorvan {

namespace {

using Uhr = std::chrono::steady_clock;

// Runs curl_global_init exactly once per process, even when several worker threads build a TCurl
// at the same moment.
void CurlStarten() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Bytes received, up to a limit; more make the write fail and set `ueberlauf`.
struct TEmpfang {
    std::string daten;
    size_t max = 0;
    bool ueberlauf = false;
};

// Write callback: n is the byte count of this chunk, and the room left is max minus what is
// already held. When the chunk does not fit, only the room is kept and 0 is returned, which
// libcurl treats as a write error that stops the transfer. Example: max 796, 700 held, chunk of
// 200: 96 bytes are appended, the data ends at exactly 796 and ueberlauf is set.
size_t Empfangen(char* ptr, size_t groesse, size_t anzahl, void* nutzer) {
    auto* e = static_cast<TEmpfang*>(nutzer);
    const size_t n = groesse * anzahl;
    if (n > e->max - e->daten.size()) {
        e->daten.append(ptr, e->max - e->daten.size());
        e->ueberlauf = true;
        return 0;
    }
    e->daten.append(ptr, n);
    return n;
}

struct TSenden {
    std::string_view daten;
    size_t pos = 0;
};

// Read callback for uploads: copies at most the buffer size libcurl offers, starting at pos, and
// advances pos. Once pos reaches the end it returns 0, which tells libcurl the upload is complete.
size_t Senden(char* ziel, size_t groesse, size_t anzahl, void* nutzer) {
    auto* s = static_cast<TSenden*>(nutzer);
    const size_t n = std::min(groesse * anzahl, s->daten.size() - s->pos);
    std::copy_n(s->daten.data() + s->pos, n, ziel);
    s->pos += n;
    return n;
}

// Read by Fortschritt: the cancel flag, which may be null, and a deadline that stays at max, and
// so is never reached, until frist() sets one.
struct TAbbruch {
    const std::atomic<bool>* abbrechen = nullptr;
    Uhr::time_point frist = Uhr::time_point::max();
};

// Called by libcurl while a transfer runs; a nonzero return aborts the transfer. The flag is read
// relaxed because only its own value matters. The deadline lets a batch of downloads stop in the
// middle of a transfer rather than after it.
int Fortschritt(void* nutzer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* a = static_cast<const TAbbruch*>(nutzer);
    if (a->abbrechen != nullptr && a->abbrechen->load(std::memory_order_relaxed)) return 1;
    return Uhr::now() > a->frist ? 1 : 0;
}

// One easy handle; reused transfers keep its connection, and freeing it ends
// the FTP session with QUIT.
class TCurl {
  public:
    // A failed curl_easy_init leaves h_ null with no options set, and every caller checks h()
    // before use. grenzen is held by reference, so it must outlive the object. The response
    // timeout is in whole seconds with a minimum of 1: transferMs 30000 gives 30, and 500 gives 0,
    // which is raised to 1. NOPROGRESS must be 0, or the progress callback, and with it the cancel
    // and the deadline, would never run.
    TCurl(const TTransferGrenzen& grenzen, const char* protokolle) : grenzen_(grenzen) {
        CurlStarten();
        h_ = curl_easy_init();
        if (h_ == nullptr) return;
        abbruch_.abbrechen = grenzen.abbrechen;
        curl_easy_setopt(h_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h_, CURLOPT_ERRORBUFFER, fehler_);
        curl_easy_setopt(h_, CURLOPT_PROTOCOLS_STR, protokolle);
        curl_easy_setopt(h_, CURLOPT_CONNECTTIMEOUT_MS, grenzen.verbindenMs);
        curl_easy_setopt(h_, CURLOPT_TIMEOUT_MS, grenzen.transferMs);
        curl_easy_setopt(h_, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, grenzen.transferMs / 1000));
        curl_easy_setopt(h_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(h_, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h_, CURLOPT_XFERINFOFUNCTION, Fortschritt);
        curl_easy_setopt(h_, CURLOPT_XFERINFODATA, &abbruch_);
    }
    TCurl(const TCurl&) = delete;
    TCurl& operator=(const TCurl&) = delete;
    ~TCurl() {
        if (h_ != nullptr) curl_easy_cleanup(h_);
    }

    CURL* h() const { return h_; }
    // Applies to every later transfer on this handle.
    void frist(Uhr::time_point t) { abbruch_.frist = t; }

    // The hook sees the exact URL before libcurl gets it.
    void adresse(const std::string& url) {
        if (grenzen_.adresseGesehen) grenzen_.adresseGesehen(url);
        curl_easy_setopt(h_, CURLOPT_URL, url.c_str());
    }

    void anmelden(const TFTPZugang& zugang) {
        curl_easy_setopt(h_, CURLOPT_USERNAME, zugang.Benutzer.c_str());
        curl_easy_setopt(h_, CURLOPT_PASSWORD, zugang.Kennwort.c_str());
    }

    // Runs the transfer set up; on failure `fehler` gets libcurl's text.
    bool ausfuehren(std::string& fehler) {
        // Cleared first so that a failure which writes no message falls back to the generic text
        // of the code, and not to the message of an earlier transfer on this handle.
        fehler_[0] = '\0';
        const CURLcode c = curl_easy_perform(h_);
        if (c == CURLE_OK) return true;
        fehler = fehler_[0] != '\0' ? std::string(fehler_) : std::string(curl_easy_strerror(c));
        return false;
    }

  private:
    const TTransferGrenzen& grenzen_;
    CURL* h_ = nullptr;
    TAbbruch abbruch_;
    char fehler_[CURL_ERROR_SIZE] = {};
};

// A host name, an IPv4 address or a bracketed IPv6 address, each with an
// optional port: nothing that could add a user, a path or a query to the URL.
bool IstHost(std::string_view host) {
    // Only the set of characters is checked, not their order.
    if (host.empty()) return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

std::string Escape(CURL* h, std::string_view teil) {
    // The result must be freed with curl_free, so it is copied into a std::string first. A null
    // result gives an empty part.
    char* e = curl_easy_escape(h, teil.data(), static_cast<int>(teil.size()));
    if (e == nullptr) return {};
    std::string s(e);
    curl_free(e);
    return s;
}

// "ftp://host/" followed by the escaped path parts, each ending in "/" except
// a file name.
std::string FtpAdresse(CURL* h, const std::string& host, std::string_view ordner,
                       std::string_view datei) {
    std::string url = "ftp://" + host + "/";
    size_t start = 0;
    while (start < ordner.size()) {
        size_t ende = ordner.find('/', start);
        if (ende == std::string_view::npos) ende = ordner.size();
        if (ende > start) url += Escape(h, ordner.substr(start, ende - start)) + "/";
        start = ende + 1;
    }
    return url + Escape(h, datei);
}

// Runs before any handle is made, so a bad host costs no connection.
bool ZugangPruefen(const TFTPZugang& zugang, std::string& fehler) {
    if (zugang.Host.empty()) {
        fehler = "Kein FTP-Server eingestellt";
        return false;
    }
    if (!IstHost(zugang.Host)) {
        fehler = "Ungültiger FTP-Server \"" + zugang.Host + "\"";
        return false;
    }
    return true;
}

// A downloaded file is a copy fetched anew by every refresh, so it is written
// without waiting for the disk: into a temporary name in the same folder, then
// renamed over the old copy (which replaces a link instead of writing through it).
bool KopieSchreiben(const std::string& datei, std::string_view daten, std::string& fehler) {
    // The temporary file sits beside the target so the rename stays within one file system. A
    // failed write or rename removes the temporary again and leaves the old copy untouched.
    const std::string teil = datei + ".teil";
    {
        std::ofstream aus(teil, std::ios::binary | std::ios::trunc);
        aus.write(daten.data(), static_cast<std::streamsize>(daten.size()));
        aus.close();
        // Checked after close so that an error while flushing the last bytes also counts.
        if (!aus) {
            fehler = "\"" + datei + "\" nicht geschrieben";
            std::error_code ec;
            std::filesystem::remove(teil, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(teil, datei, ec);
    if (ec) {
        fehler = "\"" + datei + "\" nicht geschrieben: " + ec.message();
        std::filesystem::remove(teil, ec);
        return false;
    }
    return true;
}

bool Fehler(const char* text, std::string& fehler) {
    fehler = text;
    return false;
}

}  // namespace

bool DateiHochladen(const std::string& serverOrdner, const std::string& lokaleDatei,
                    const std::string& serverName, const TFTPZugang& zugang,
                    const TTransferGrenzen& grenzen, std::string& fehler) {
    std::vector<uint8_t> bild;
    // The whole file is read into memory, and refused above dateiMax, before the account is
    // checked. Its exact size is given to the server through INFILESIZE.
    if (!BildDateiLesen(lokaleDatei, bild, grenzen.dateiMax, fehler)) return false;
    if (!ZugangPruefen(zugang, fehler)) return false;
    if (serverName.empty()) return Fehler("Kein Dateiname auf dem Server", fehler);
    TCurl curl(grenzen, "ftp");
    if (curl.h() == nullptr) return Fehler("libcurl nicht bereit", fehler);
    // senden points into bild, which lives until this function returns, after the transfer has
    // ended.
    TSenden senden{std::string_view(reinterpret_cast<const char*>(bild.data()), bild.size())};
    curl.adresse(FtpAdresse(curl.h(), zugang.Host, serverOrdner, serverName));
    curl.anmelden(zugang);
    curl_easy_setopt(curl.h(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.h(), CURLOPT_READFUNCTION, Senden);
    curl_easy_setopt(curl.h(), CURLOPT_READDATA, &senden);
    curl_easy_setopt(curl.h(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bild.size()));
    // CWD first; when it fails MKD and CWD again.
    curl_easy_setopt(curl.h(), CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    return curl.ausfuehren(fehler);
}

// One handle and one login serve both the listing and the files. The order matters: DIRLISTONLY is
// on for the listing and off before the files, and the deadline is set only after the listing, so
// gesamtMs covers the file fetches alone.
int32_t AlleDateienRunterladen(const std::string& serverOrdner, const std::string& lokalerOrdner,
                               std::vector<std::string>& namen, const TFTPZugang& zugang,
                               const TTransferGrenzen& grenzen, std::string& fehler) {
    namen.clear();
    fehler.clear();
    if (!ZugangPruefen(zugang, fehler)) return 0;
    TCurl curl(grenzen, "ftp");
    if (curl.h() == nullptr) {
        Fehler("libcurl nicht bereit", fehler);
        return 0;
    }
    curl.anmelden(zugang);
    curl_easy_setopt(curl.h(), CURLOPT_WRITEFUNCTION, Empfangen);

    // The names only (NLST). A listing over its limit keeps its whole lines.
    TEmpfang liste{{}, grenzen.listeMax};
    curl.adresse(FtpAdresse(curl.h(), zugang.Host, serverOrdner, ""));
    curl_easy_setopt(curl.h(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(curl.h(), CURLOPT_WRITEDATA, &liste);
    // An overflowing listing also makes perform fail, because the write callback returned 0. That
    // case carries on with the part that was read, and its error text is cleared below.
    if (!curl.ausfuehren(fehler) && !liste.ueberlauf) return 0;
    // Cuts after the last complete line. Example: "a\nb\nc" becomes "a\nb\n". With no newline at
    // all, npos + 1 wraps to 0 and the whole listing is dropped.
    if (liste.ueberlauf) liste.daten.erase(liste.daten.find_last_of('\n') + 1);
    fehler.clear();

    std::vector<std::string> gewaehlt;
    std::set<std::string> gesehen;
    size_t start = 0;
    // A trailing CR from CRLF lines is stripped. Only names that pass IstAnkuendigungsName are
    // kept, each of them once thanks to the set. The loop stops once namenMax names are chosen, so
    // rejected lines do not use up the quota.
    while (start < liste.daten.size() && gewaehlt.size() < grenzen.namenMax) {
        size_t ende = liste.daten.find('\n', start);
        if (ende == std::string::npos) ende = liste.daten.size();
        std::string name = liste.daten.substr(start, ende - start);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        start = ende + 1;
        if (IstAnkuendigungsName(name) && gesehen.insert(name).second) {
            gewaehlt.push_back(std::move(name));
        }
    }

    curl_easy_setopt(curl.h(), CURLOPT_DIRLISTONLY, 0L);
    std::error_code ec;
    // Its error is ignored; a folder that cannot be made shows up as a write failure in
    // KopieSchreiben for each file.
    std::filesystem::create_directories(lokalerOrdner, ec);
    const Uhr::time_point frist = Uhr::now() + std::chrono::milliseconds(grenzen.gesamtMs);
    curl.frist(frist);
    // Checked between files. Fortschritt also checks the deadline within a file, so an expired
    // deadline aborts the current file as well.
    const auto vorbei = [&] {
        return Uhr::now() > frist || (grenzen.abbrechen != nullptr && grenzen.abbrechen->load());
    };
    // Counts the files started, whether or not they succeed; a stop breaks out before counting.
    int32_t versucht = 0;
    for (const std::string& name : gewaehlt) {
        if (vorbei()) break;
        ++versucht;
        TEmpfang datei{{}, grenzen.dateiMax};
        curl.adresse(FtpAdresse(curl.h(), zugang.Host, serverOrdner, name));
        curl_easy_setopt(curl.h(), CURLOPT_WRITEDATA, &datei);
        std::string f;
        // A failure does not end the batch: its message replaces any earlier one, and the next
        // file is tried. An oversized file is reported with the limit instead of libcurl's
        // write-error text, and its partial bytes are never written.
        if (!curl.ausfuehren(f)) {
            fehler = datei.ueberlauf ? "\"" + name + "\" ist größer als " +
                                           std::to_string(grenzen.dateiMax) + " Bytes"
                                     : f;
            continue;
        }
        if (!KopieSchreiben(lokalerOrdner + "/" + name, datei.daten, f)) {
            fehler = f;
            continue;
        }
        // Only files that were stored successfully are listed.
        namen.push_back(name);
    }
    return versucht;
}

// Nothing is downloaded here: the URL names only the server root, for the login, and QUOTE sends
// DELE after the login. NOBODY suppresses the listing that URL would otherwise fetch. The path is
// sent unescaped, as given, and a line break would end the command early, so such a path is
// refused. befehle frees the list when the function returns, after perform has used it.
bool DateiLoeschen(const std::string& serverPfad, const TFTPZugang& zugang,
                   const TTransferGrenzen& grenzen, std::string& fehler) {
    if (!ZugangPruefen(zugang, fehler)) return false;
    if (serverPfad.empty() || serverPfad.find_first_of("\r\n") != std::string::npos) {
        return Fehler("Ungültiger Pfad auf dem Server", fehler);
    }
    TCurl curl(grenzen, "ftp");
    if (curl.h() == nullptr) return Fehler("libcurl nicht bereit", fehler);
    curl.adresse(FtpAdresse(curl.h(), zugang.Host, "", ""));
    curl.anmelden(zugang);
    const std::string befehl = "DELE " + serverPfad;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> befehle(
        curl_slist_append(nullptr, befehl.c_str()), curl_slist_free_all);
    curl_easy_setopt(curl.h(), CURLOPT_QUOTE, befehle.get());
    curl_easy_setopt(curl.h(), CURLOPT_NOBODY, 1L);
    return curl.ausfuehren(fehler);
}

// Each page gets a fresh handle, and text is overwritten by each outcome, so a false return
// carries the outcome of the last page tried. Empty entries are skipped without touching text, so
// a list of only empty entries yields the unknown-error text. FAILONERROR turns an HTTP status of
// 400 or above into a failure, and redirects stay on http or https, at most three of them.
bool HoleOeffentlicheIP(const TIPSeiten& seiten, const TTransferGrenzen& grenzen,
                        std::string& text) {
    text = UnbekannterFehlerText;
    for (const std::string& seite : seiten) {
        if (seite.empty()) continue;
        TCurl curl(grenzen, "http,https");
        if (curl.h() == nullptr) continue;
        TEmpfang empfang{{}, grenzen.seiteMax};
        curl.adresse(seite);
        curl_easy_setopt(curl.h(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl.h(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl.h(), CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(curl.h(), CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl.h(), CURLOPT_WRITEFUNCTION, Empfangen);
        curl_easy_setopt(curl.h(), CURLOPT_WRITEDATA, &empfang);
        std::string fehler;
        // A page over the limit is searched as far as it was read.
        if (!curl.ausfuehren(fehler) && !empfang.ueberlauf) {
            text = fehler;
            continue;
        }
        const std::optional<std::string_view> treffer = ErsteIPv4Stelle(empfang.daten);
        if (!treffer) {
            text = KeineAdresseText;
            continue;
        }
        const std::optional<std::string> adresse = IPv4Normalisieren(*treffer);
        if (!adresse || *adresse == "0.0.0.0") {
            text = std::string(UngueltigeAdresseText) + std::string(*treffer);
            continue;
        }
        text = *adresse;
        return true;
    }
    return false;
}

}  // namespace zorvan
