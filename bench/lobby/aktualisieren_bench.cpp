// Refresh time of the open-games list: download of all announcements from a
// loopback FTP server, then reading and filtering the fetched files, for one
// announcement and for the capped number of them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "internet/internet.h"
#include "lobby/offenespiele.h"

namespace {

namespace fs = std::filesystem;
using namespace zorvan;

// One folder per process, named with its process id, holds the server's files, the served tree
// under "wurzel" and every download target; main deletes it at the end.
const fs::path Ordner = fs::temp_directory_path() / ("zorvan-bench-" + std::to_string(::getpid()));
const std::string Kennwort = "bench-Kennwort";
int FtpPort = 0;

// Starting counts as successful only if the script exits with 0 and leaves a positive port number
// in the file "ports". A missing or unreadable file leaves FtpPort at 0, so the start fails.
bool ServerStarten() {
    const std::string befehl = std::string("/usr/bin/python3 ") + ZORVAN_SERVER_SKRIPT + " start " +
                               Ordner.string() + " zorvan " + Kennwort;
    if (std::system(befehl.c_str()) != 0) return false;
    std::ifstream ein(Ordner / "ports");
    ein >> FtpPort;
    return FtpPort > 0;
}

// The script's exit code is ignored. main calls this only after all benchmarks have run and before
// it deletes the folder.
void ServerStoppen() {
    const std::string befehl =
        std::string("/usr/bin/python3 ") + ZORVAN_SERVER_SKRIPT + " stop " + Ordner.string();
    std::system(befehl.c_str());
}

// `anzahl` current announcements in the server folder `name`.
void Fuellen(const std::string& name, size_t anzahl) {
    const fs::path ordner = Ordner / "wurzel" / name;
    fs::create_directories(ordner);
    // One record is reused for every file, and only its code changes. The date and hour come from
    // JetztLokal(), the same clock the refresh passes in, so both agree unless an hour boundary
    // falls between them.
    THochladeSpiel h;
    const TDatumZeit jetzt = JetztLokal();
    h.adresse = "203.0.113.7";
    h.spielName = "Neues Spiel";
    h.spielerMaximal = 4;
    h.tag = jetzt.tag;
    h.monat = jetzt.monat;
    h.jahr = jetzt.jahr;
    h.stunde = jetzt.stunde;
    h.bedenkzeit = 300;
    for (size_t i = 0; i < anzahl; ++i) {
        std::string code = std::to_string(i);
        // The index is left-padded with 'A' to 32 characters. For example, i = 7 gives 31 'A's
        // followed by "7". The file names are therefore distinct and all the same length. A size_t
        // has at most 20 digits, so the pad length never goes negative.
        code = std::string(32 - code.size(), 'A') + code;
        h.code = code;
        std::string fehler;
        // The error text is discarded. A failed write just leaves fewer files, which shows up as a
        // lower "gelistet" counter.
        HochladeSpielSchreiben(h, (ordner / code).string(), fehler);
    }
}

// Each iteration times the download of every file in serverOrdner into a local folder kept apart
// per server folder, plus the rebuild of the list from those files. "gelistet" reports the row
// count of the last iteration.
void Aktualisieren(benchmark::State& state, const std::string& serverOrdner) {
    const TFTPZugang zugang{"127.0.0.1:" + std::to_string(FtpPort), "zorvan", Kennwort};
    const fs::path internet = Ordner / ("internet-" + serverOrdner);
    fs::create_directories(internet);
    size_t gelistet = 0;
    for (auto _ : state) {
        std::vector<std::string> namen;
        std::string fehler;
        AlleDateienRunterladen(serverOrdner, internet.string(), namen, zugang, TTransferGrenzen{},
                               fehler);
        const TAktualisierung a =
            OffeneSpieleAktualisieren(internet.string(), namen, JetztLokal(), 0);
        gelistet = a.zeilen.size();
        benchmark::DoNotOptimize(gelistet);
    }
    state.counters["gelistet"] = static_cast<double>(gelistet);
}

}  // namespace

int main(int argc, char** argv) {
    if (!ServerStarten()) {
        std::fprintf(stderr, "FTP server did not start\n");
        return 1;
    }
    // "viele" is filled with exactly the default name cap, so the larger benchmark reaches the cap
    // without going past it.
    const size_t kappe = TTransferGrenzen{}.namenMax;
    Fuellen("eins", 1);
    Fuellen("viele", kappe);
    // One refresh first, so the server's start-up is not timed.
    {
        std::vector<std::string> namen;
        std::string fehler;
        // The warm-up downloads into its own folder, and its result is ignored.
        AlleDateienRunterladen("eins", (Ordner / "aufwaermen").string(), namen,
                               TFTPZugang{"127.0.0.1:" + std::to_string(FtpPort), "zorvan", Kennwort},
                               TTransferGrenzen{}, fehler);
    }
    // Wall-clock time is used because most of the work is waiting on the server, which runs in
    // another process and is not counted as CPU time here.
    benchmark::RegisterBenchmark("Aktualisieren/1", Aktualisieren, std::string("eins"))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("Aktualisieren/" + std::to_string(kappe)).c_str(), Aktualisieren,
                                 std::string("viele"))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ServerStoppen();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing at exit.
    fs::remove_all(Ordner, ec);
    return 0;
}
