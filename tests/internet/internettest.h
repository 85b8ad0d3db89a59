#pragma once
// The loopback FTP and HTTP servers that the ctest fixture starts
// (internet_server.py): their ports, the FTP root, the command log, and small
// helpers to set the server's files directly.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../rules/dateitest.h"
#include "internet/internet.h"
#include "lobby/onlinezugang.h"

namespace zorvan::test {

inline const std::string ServerOrdner = ZORVAN_INTERNET_SERVER;
inline const std::string ServerKennwort = ZORVAN_FTP_KENNWORT;
inline const std::string Wurzel = ServerOrdner + "/wurzel";
inline const std::string Code = "a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P6";

struct TPorts {
    int ftp = 0;
    int http = 0;
};

inline TPorts Ports() {
    TPorts p;
    std::ifstream ein(ServerOrdner + "/ports");
    ein >> p.ftp >> p.http;
    return p;
}

inline TFTPZugang Zugang() {
    return TFTPZugang{"127.0.0.1:" + std::to_string(Ports().ftp), "zorvan", ServerKennwort};
}

inline std::string Seite(const std::string& pfad) {
    return "http://127.0.0.1:" + std::to_string(Ports().http) + pfad;
}

// Short limits, so a failing case ends quickly.
inline TTransferGrenzen Grenzen() {
    TTransferGrenzen g;
    g.verbindenMs = 3000;
    g.transferMs = 5000;
    g.gesamtMs = 20000;
    return g;
}

// Lines of the server's command log (every command but PASS).
inline std::vector<std::string> Befehle() {
    std::ifstream ein(ServerOrdner + "/befehle.log");
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(ein, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(z);
    }
    return zeilen;
}

inline size_t Anzahl(const std::vector<std::string>& zeilen, const std::string& anfang) {
    size_t n = 0;
    for (const std::string& z : zeilen) n += z.rfind(anfang, 0) == 0 ? 1 : 0;
    return n;
}

// Every test starts from an empty FTP root and an empty log.
class ServerTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GT(Ports().ftp, 0) << "the server fixture did not start";
        std::filesystem::remove_all(Wurzel);
        std::filesystem::create_directories(Wurzel);
        std::filesystem::remove(ServerOrdner + "/befehle.log");
        std::filesystem::remove(ServerOrdner + "/nlst-extra");
        std::filesystem::remove(ServerOrdner + "/anmeldung-langsam");
    }

    void TearDown() override { std::filesystem::remove(ServerOrdner + "/anmeldung-langsam"); }

    // Every login answered `sekunden` late from now on, until the test ends.
    static void AnmeldungVerzoegern(double sekunden) {
        std::ofstream(ServerOrdner + "/anmeldung-langsam") << sekunden;
    }

    static void ServerDatei(const std::string& pfad, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(std::filesystem::path(Wurzel + "/" + pfad).parent_path());
        BytesSchreiben(Wurzel + "/" + pfad, bytes);
    }

    static void SchachDatei(const std::string& name, const std::vector<uint8_t>& bytes) {
        ServerDatei("schach/" + name, bytes);
    }

    TempOrdner ordner;
};

}  // namespace zorvan::test
