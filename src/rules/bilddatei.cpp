#include "rules/bilddatei.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvan {

namespace {

std::string Systemfehler(const std::string& was, const std::string& datei) {
    return was + " \"" + datei + "\": " + std::strerror(errno);
}

class Deskriptor {
  public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    ~Deskriptor() { schliessen(); }
    int fd() const { return fd_; }
    bool schliessen() {
        if (fd_ < 0) return true;
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0;
    }

  private:
    int fd_;
};

bool AllesSchreiben(int fd, std::span<const uint8_t> bild) {
    while (!bild.empty()) {
        const ssize_t n = ::write(fd, bild.data(), bild.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bild = bild.subspan(static_cast<size_t>(n));
    }
    return true;
}

// Created with 0666, so the kernel applies the user's umask to a new file as
// it would to any other; the name is unique to this process and call.
int TemporaerAnlegen(const std::string& ordner, std::string& temp) {
    static std::atomic<unsigned> zaehler{0};
    for (int versuch = 0; versuch < 100; ++versuch) {
        temp = ordner + ".zorvan-neu-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A replaced file keeps its permissions.
bool RechteUebernehmen(int fd, const std::string& datei) {
    struct stat st {};
    if (::stat(datei.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    return ::fchmod(fd, st.st_mode & 07777) == 0;
}

bool TemporaerSchreiben(const std::string& temp, int fd, const std::string& datei,
                        std::span<const uint8_t> bild, std::string& fehler) {
    if (!RechteUebernehmen(fd, datei)) {
        fehler = Systemfehler("Rechte nicht setzbar", temp);
        return false;
    }
    if (!AllesSchreiben(fd, bild) || ::fsync(fd) != 0) {
        fehler = Systemfehler("Schreiben fehlgeschlagen", temp);
        return false;
    }
    return true;
}

// A symbolic link is written through: the file it points to is replaced and
// the link stays. A link whose target cannot be resolved is replaced itself.
std::string Ziel(const std::string& datei) {
    struct stat st {};
    if (::lstat(datei.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return datei;
    std::unique_ptr<char, decltype(&std::free)> echt(::realpath(datei.c_str(), nullptr), &std::free);
    return echt ? std::string(echt.get()) : datei;
}

}  // namespace

bool BildDateiSchreiben(const std::string& name, std::span<const uint8_t> bild,
                        std::string& fehler) {
    if (name.empty()) {
        fehler = "Kein Dateiname angegeben";
        return false;
    }
    const std::string datei = Ziel(name);
    // Beside the target, so the rename stays on one file system; the name holds
    // no extension of the target, so listings of "*.par" never show it.
    const size_t schnitt = datei.find_last_of('/');
    std::string temp;
    Deskriptor fd(TemporaerAnlegen(schnitt == std::string::npos ? std::string() : datei.substr(0, schnitt + 1),
                                   temp));
    if (fd.fd() < 0) {
        fehler = Systemfehler("Temporäre Datei nicht anlegbar", temp);
        return false;
    }
    bool ok = TemporaerSchreiben(temp, fd.fd(), datei, bild, fehler);
    if (!fd.schliessen() && ok) {
        fehler = Systemfehler("Schließen fehlgeschlagen", temp);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), datei.c_str()) != 0) {
        fehler = Systemfehler("Ersetzen fehlgeschlagen", datei);
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool BildDateiLesen(const std::string& datei, std::vector<uint8_t>& bild, size_t maxGroesse,
                    std::string& fehler) {
    // Without O_NONBLOCK opening a named pipe would wait for a writer; for a
    // regular file the flag changes nothing.
    Deskriptor fd(::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.fd() < 0) {
        fehler = Systemfehler("Datei nicht lesbar", datei);
        return false;
    }
    struct stat st {};
    if (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
        fehler = "\"" + datei + "\" ist keine Datei";
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > maxGroesse) {
        fehler = "\"" + datei + "\" ist zu groß (" + std::to_string(st.st_size) + " Bytes)";
        return false;
    }
    std::vector<uint8_t> daten(static_cast<size_t>(st.st_size));
    size_t gelesen = 0;
    while (gelesen < daten.size()) {
        const ssize_t n = ::read(fd.fd(), daten.data() + gelesen, daten.size() - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fehler = Systemfehler("Lesen fehlgeschlagen", datei);
            return false;
        }
        if (n == 0) break;  // the file shrank meanwhile: keep what is there
        gelesen += static_cast<size_t>(n);
    }
    daten.resize(gelesen);
    bild = std::move(daten);
    return true;
}

}  // namespace zorvan
