#pragma once
// Temporary folders and injected write failures for the file tests. The tests
// run as root, so permissions cannot make a write fail; a file-size limit in a
// forked child does (with SIGXFSZ ignored the write returns EFBIG).

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zorvan::test {

class TempOrdner {
  public:
    TempOrdner() {
        std::string muster = (std::filesystem::temp_directory_path() / "zorvan-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        pfad_ = muster;
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    ~TempOrdner() {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    std::string datei(const std::string& name) const { return (pfad_ / name).string(); }
    // Names in the folder, to see that no temporary file was left behind.
    std::vector<std::string> namen() const {
        std::vector<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(pfad_)) {
            n.push_back(e.path().filename().string());
        }
        std::sort(n.begin(), n.end());
        return n;
    }

  private:
    std::filesystem::path pfad_;
};

inline std::vector<uint8_t> DateiBytes(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

inline void BytesSchreiben(const std::string& datei, const std::vector<uint8_t>& bytes) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs `tun` in a child process after `vorbereiten`. Returns the child's exit
// code: 0 when `tun` returned false with an error text (the expected outcome),
// 1 when it reported success, 2 when it failed without a text, 100 + the signal
// when the child died.
inline int ImKind(const std::function<void()>& vorbereiten,
                  const std::function<bool(std::string&)>& tun) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        vorbereiten();
        std::string fehler;
        const bool ok = tun(fehler);
        ::_exit(ok ? 1 : (fehler.empty() ? 2 : 0));
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// `schreiben` in a child whose files may not grow beyond `grenze` bytes.
inline int MitDateiGrenze(size_t grenze, const std::function<bool(std::string&)>& schreiben) {
    return ImKind(
        [grenze] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit r{grenze, grenze};
            ::setrlimit(RLIMIT_FSIZE, &r);
        },
        schreiben);
}

// `lesen` in a child that is killed after `sekunden`, so a read that blocks
// shows as a failure (100 + SIGALRM) instead of stopping the suite.
inline int MitZeitgrenze(unsigned sekunden, const std::function<bool(std::string&)>& lesen) {
    return ImKind([sekunden] { ::alarm(sekunden); }, lesen);
}

// Builds expected file images byte by byte, independently of the program's own
// image writer. Texts are given in Windows-1252 already.
struct TBytes {
    std::vector<uint8_t> v;

    TBytes& le(uint64_t wert, size_t breite) {
        for (size_t i = 0; i < breite; ++i) v.push_back(static_cast<uint8_t>(wert >> (8 * i)));
        return *this;
    }
    TBytes& u8(uint64_t w) { return le(w, 1); }
    TBytes& u16(uint64_t w) { return le(w, 2); }
    TBytes& u32(uint64_t w) { return le(w, 4); }
    TBytes& i32(int32_t w) { return le(static_cast<uint32_t>(w), 4); }
    TBytes& f64(double w) {
        uint64_t bits = 0;
        std::memcpy(&bits, &w, 8);
        return le(bits, 8);
    }
    TBytes& null(size_t n) {
        v.insert(v.end(), n, 0);
        return *this;
    }
    // Length byte, the characters, zeros to 256 bytes.
    TBytes& text(const std::string& cp1252) {
        v.push_back(static_cast<uint8_t>(cp1252.size()));
        v.insert(v.end(), cp1252.begin(), cp1252.end());
        return null(255 - cp1252.size());
    }
    TBytes& bytes(const std::vector<uint8_t>& b) {
        v.insert(v.end(), b.begin(), b.end());
        return *this;
    }
};

}  // namespace zorvan::test
