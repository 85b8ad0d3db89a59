/*
 * Runs the program's internet transfers on worker threads and reports their results through Qt
 * signals on the owner's thread. Uploads and deletions of one's own announcement share a queue and
 * a single thread, so they run one after another. The download of others' announcements and the
 * public address lookup each have their own thread, and only one of each kind can run at a time.
 * Every job gets a copy of the limits holding a pointer to abbrechen_; the destructor sets that
 * flag and waits for all threads, so no job outlives the object.
 */
#include "platform/internetauftraege.h"

#include <QThread>

#include <memory>
#include <optional>

#include "lobby/offenespiele.h"

namespace zorvan {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Waits for the thread and frees it.
void Beenden(QThread*& thread) {
    if (thread == nullptr) return;
    thread->wait();
    delete thread;
    thread = nullptr;
}

// The same from a slot of the thread's own finished signal: freed later.
void Abraeumen(QThread*& thread) {
    // Runs after the thread's run has ended, so wait returns at once; deleteLater defers the
    // delete until control is back in the event loop, after this slot.
    thread->wait();
    thread->deleteLater();
    thread = nullptr;
}

}  // namespace

TAuftragsErgebnis TEinSpielHochladen::Execute() const {
    TAuftragsErgebnis e;
    std::optional<std::string> nachschlageText;
    // A failed lookup leaves nachschlageText empty, and HochladeAdresse builds the address from
    // that.
    try {
        std::string text;
        HoleOeffentlicheIP(seiten, grenzen, text);
        nachschlageText = std::move(text);
    } catch (const std::exception&) {
        // The announcement then says the address is unknown.
    }
    THochladeSpiel h = spiel;
    h.adresse = HochladeAdresse(nachschlageText, sprache);
    e.adresse = h.adresse;
    // The code becomes a file name both locally and on the server, so it is checked before any
    // file is written.
    if (!IstAnkuendigungsName(h.code)) {
        e.fehler = "Ungültiger Code \"" + h.code + "\"";
        return e;
    }
    const std::string datei = temporaerOrdner + "/" + h.code;
    if (!HochladeSpielSchreiben(h, datei, e.fehler)) return e;
    // The announcement is first written to a file in the temporary folder named by its code, then
    // uploaded under that same name.
    e.ok = DateiHochladen(std::string(AnkuendigungsOrdner), datei, h.code, zugang, grenzen, e.fehler);
    return e;
}

TAuftragsErgebnis TEinSpielLoeschen::Execute() const {
    TAuftragsErgebnis e;
    if (!IstAnkuendigungsName(code)) {
        e.fehler = "Ungültiger Code \"" + code + "\"";
        return e;
    }
    e.ok = DateiLoeschen(std::string(AnkuendigungsOrdner) + "/" + code, zugang, grenzen, e.fehler);
    return e;
}

TSpieleRunterladen::TErgebnis TSpieleRunterladen::Execute() const {
    TErgebnis e;
    e.versucht = AlleDateienRunterladen(std::string(AnkuendigungsOrdner), internetOrdner, e.namen,
                                        zugang, grenzen, e.fehler);
    return e;
}

TInternetTransfers::TInternetTransfers(std::string temporaerOrdner, std::string internetOrdner,
                                       QObject* eltern)
    : QObject(eltern),
      temporaerOrdner_(std::move(temporaerOrdner)),
      internetOrdner_(std::move(internetOrdner)) {}

TInternetTransfers::~TInternetTransfers() {
    // The flag is set first, so jobs that watch it through their limits can stop early while the
    // waits below block.
    abbrechen_.store(true);
    warteschlange_.clear();
    Beenden(eigenerThread_);
    Beenden(ladeThread_);
    Beenden(adressThread_);
}

void TInternetTransfers::zugangSetzen(const TFTPZugang& zugang, const TIPSeiten& seiten) {
    zugang_ = zugang;
    seiten_ = seiten;
}

void TInternetTransfers::grenzenSetzen(const TTransferGrenzen& grenzen) { grenzen_ = grenzen; }

TTransferGrenzen TInternetTransfers::grenzen() const {
    TTransferGrenzen g = grenzen_;
    // Each job gets a copy of the current limits, so later calls to grenzenSetzen do not change
    // jobs already queued.
    g.abbrechen = &abbrechen_;
    return g;
}

bool TInternetTransfers::EinSpielHochladen(const THochladeSpiel& spiel, uint8_t sprache) {
    return einreihen(TEinSpielHochladen{spiel, sprache, zugang_, seiten_, temporaerOrdner_, grenzen()});
}

bool TInternetTransfers::EinSpielLoeschen(const std::string& code) {
    return einreihen(TEinSpielLoeschen{code, zugang_, grenzen()});
}

bool TInternetTransfers::einreihen(TEigenerAuftrag auftrag) {
    // A job is refused when it is of the same kind as the last one queued, or, with the queue
    // empty, as the one running. For example, while an upload runs, a second upload gives false,
    // but a deletion is queued, and an upload after that is queued again.
    const bool gleichWieLetzter =
        !warteschlange_.empty() ? warteschlange_.back().index() == auftrag.index()
                                : eigenerThread_ != nullptr && laufendeArt_ == auftrag.index();
    if (gleichWieLetzter) return false;
    warteschlange_.push_back(std::move(auftrag));
    naechsterEigener();
    return true;
}

void TInternetTransfers::naechsterEigener() {
    if (eigenerThread_ != nullptr || warteschlange_.empty()) return;
    // The job is moved into shared ownership so the thread's function and the finished slot can
    // both keep it alive.
    auto auftrag = std::make_shared<const TEigenerAuftrag>(std::move(warteschlange_.front()));
    warteschlange_.pop_front();
    laufendeArt_ = auftrag->index();
    auto ergebnis = std::make_shared<TAuftragsErgebnis>();
    // The result is written only by the worker thread and read in the finished slot, after that
    // thread has ended.
    eigenerThread_ = QThread::create([auftrag, ergebnis] {
        *ergebnis = std::visit([](const auto& a) { return a.Execute(); }, *auftrag);
    });
    connect(eigenerThread_, &QThread::finished, this, [this, auftrag, ergebnis] {
        Abraeumen(eigenerThread_);
        // The next one starts before the signal, so a handler that triggers
        // again queues behind it.
        naechsterEigener();
        if (std::holds_alternative<TEinSpielHochladen>(*auftrag)) {
            emit HochladenFertig(ergebnis->ok, Q(ergebnis->adresse), Q(ergebnis->fehler));
        } else {
            emit LoeschenFertig(ergebnis->ok, Q(ergebnis->fehler));
        }
    });
    eigenerThread_->start();
}

bool TInternetTransfers::SpieleRunterladen() {
    if (ladeThread_ != nullptr) return false;
    // A failed download then lists nothing old.
    internetdateien_.clear();
    const TSpieleRunterladen auftrag{zugang_, internetOrdner_, grenzen()};
    auto ergebnis = std::make_shared<TSpieleRunterladen::TErgebnis>();
    // The job holds copies of the access data and folder, so zugangSetzen during a download does
    // not affect it.
    ladeThread_ = QThread::create([auftrag, ergebnis] { *ergebnis = auftrag.Execute(); });
    connect(ladeThread_, &QThread::finished, this, [this, ergebnis] {
        Abraeumen(ladeThread_);
        internetdateien_ = std::move(ergebnis->namen);
        QStringList namen;
        for (const std::string& n : internetdateien_) namen.push_back(Q(n));
        emit RunterladenFertig(namen, Q(ergebnis->fehler));
    });
    ladeThread_->start();
    return true;
}

bool TInternetTransfers::AdresseNachschlagen() {
    if (adressThread_ != nullptr) return false;
    auto ergebnis = std::make_shared<TAuftragsErgebnis>();
    // Copies of the pages and limits are captured, so changing them later does not affect a lookup
    // already running.
    adressThread_ = QThread::create([seiten = seiten_, g = grenzen(), ergebnis] {
        ergebnis->ok = HoleOeffentlicheIP(seiten, g, ergebnis->adresse);
    });
    connect(adressThread_, &QThread::finished, this, [this, ergebnis] {
        Abraeumen(adressThread_);
        emit AdresseNachgeschlagen(ergebnis->ok, Q(ergebnis->adresse));
    });
    adressThread_->start();
    return true;
}

}  // namespace zorvan
