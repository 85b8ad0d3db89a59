/*
 * Runs the jobs of the open-games list on worker threads and brings their results back to the GUI
 * thread. Each TLauf holds one TArbeit thread and a completion step. starten launches the thread
 * and starts a timer, and abholen, on each tick, joins finished threads and runs their steps,
 * which emit the signals. Own uploads and deletions pass through a queue so that only one runs at
 * a time, started by naechsterEigener, while the download and the lookup have one slot each. Every
 * job gets a copy of the settings whose cancel pointer leads to abbrechen_, which the destructor
 * sets before joining.
 */
#include "internet/internetauftraege.h"

#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "lobby/offenespiele.h"

namespace zorvan {

namespace {

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// How often the GUI thread looks for finished transfers while any runs.
constexpr int AbholenMs = 10;

// The longest the withdrawal made at the end may take.
constexpr long SchlussLoeschenMs = 5000;

}  // namespace

// The address is looked up even when the code turns out to be invalid, and e.adresse is filled
// before any check, so every result carries it. Only a lookup that throws leaves nachschlageText
// empty; a lookup that merely fails still passes on its error text.
TAuftragsErgebnis TEinSpielHochladen::Execute() const {
    TAuftragsErgebnis e;
    std::optional<std::string> nachschlageText;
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
    if (!IstAnkuendigungsName(h.code)) {
        e.fehler = "Ungültiger Code \"" + h.code + "\"";
        return e;
    }
    std::error_code ec;
    // The error is ignored; a missing folder shows up as a failure of HochladeSpielSchreiben.
    std::filesystem::create_directories(temporaerOrdner, ec);
    const std::string datei = temporaerOrdner + "/" + h.code;
    if (!HochladeSpielSchreiben(h, datei, e.fehler)) return e;
    e.ok = DateiHochladen(std::string(AnkuendigungsOrdner), datei, h.code, zugang, grenzen, e.fehler);
    return e;
}

TAuftragsErgebnis TEinSpielLoeschen::Execute() const {
    TAuftragsErgebnis e;
    // An invalid code never reaches the server.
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

// The timer is owned through Qt parenting and stays stopped until starten runs.
TInternetTransfers::TInternetTransfers(std::string temporaerOrdner, std::string internetOrdner,
                                       QObject* eltern)
    : QObject(eltern),
      temporaerOrdner_(std::move(temporaerOrdner)),
      internetOrdner_(std::move(internetOrdner)),
      abholer_(new QTimer(this)) {
    abholer_->setInterval(AbholenMs);
    connect(abholer_, &QTimer::timeout, this, &TInternetTransfers::abholen);
}

TInternetTransfers::~TInternetTransfers() {
    // A withdrawal of the own announcement that has not got through is made
    // anew once the others are called off: the host has left, and a file left
    // behind would be listed for hours.
    std::optional<TEinSpielLoeschen> loeschen;
    // With jobs queued, only the last one decides, since later triggers follow earlier ones. With
    // an empty queue, the running job is taken only while it has not finished.
    if (!warteschlange_.empty()) {
        if (const auto* l = std::get_if<TEinSpielLoeschen>(&warteschlange_.back())) loeschen = *l;
    } else if (eigener_.arbeit != nullptr && !eigener_.arbeit->fertig()) {
        if (const auto* l = std::get_if<TEinSpielLoeschen>(laufenderEigener_.get())) loeschen = *l;
    }
    // The flag is set before the resets because each reset joins a thread through TArbeit's
    // destructor, and the raised flag makes that thread's progress callback abort. Queued entries
    // that are cleared here never run.
    abbrechen_.store(true);
    warteschlange_.clear();
    eigener_.arbeit.reset();
    laden_.arbeit.reset();
    adresse_.arbeit.reset();
    if (loeschen) {
        // The program is ending: a silent server holds it up a few seconds at most.
        TTransferGrenzen& g = loeschen->grenzen;
        // The copy still points at abbrechen_, which is now true and would abort it at once.
        // Example: a verbindenMs of 10000 becomes 5000, while a transferMs of 3000 stays 3000.
        g.abbrechen = nullptr;
        g.verbindenMs = std::min(g.verbindenMs, SchlussLoeschenMs);
        g.transferMs = std::min(g.transferMs, SchlussLoeschenMs);
        loeschen->Execute();
    }
}

// The thread starts inside the initialiser. fertig_ is declared before thread_, so it is already
// false when the thread runs. The lambda captures this, and the TArbeit is held through
// unique_ptr, so its address stays fixed.
TInternetTransfers::TArbeit::TArbeit(std::function<void()> tun)
    : thread_([this, tun = std::move(tun)] {
          // Any error ends the transfer with its failure result; an exception
          // leaving the thread would end the program.
          try {
              tun();
          } catch (...) {
          }
          fertig_.store(true, std::memory_order_release);
      }) {}

// Called from abholen only after fertig(), or from the destructor after the cancel flag is raised.
TInternetTransfers::TArbeit::~TArbeit() { thread_.join(); }

void TInternetTransfers::starten(TLauf& lauf, std::function<void()> tun,
                                 std::function<void()> abschluss) {
    // abschluss is stored before the thread exists, so it is in place whenever the thread
    // finishes. Starting a timer that already runs merely restarts it.
    lauf.abschluss = std::move(abschluss);
    lauf.arbeit = std::make_unique<TArbeit>(std::move(tun));
    abholer_->start();
}

void TInternetTransfers::abholen() {
    // The acquire in fertig() pairs with the worker's release, so the result the job wrote into
    // its shared object is visible here. reset joins the ended thread and empties the slot before
    // the step runs, so the step finds the slot free.
    for (TLauf* lauf : {&eigener_, &laden_, &adresse_}) {
        if (lauf->arbeit == nullptr || !lauf->arbeit->fertig()) continue;
        lauf->arbeit.reset();
        // Moved out first: the step may start the next transfer of this kind.
        const std::function<void()> abschluss = std::move(lauf->abschluss);
        abschluss();
    }
    // The next starten starts the timer again.
    if (!eigener_.arbeit && !laden_.arbeit && !adresse_.arbeit) abholer_->stop();
}

// Queued and running jobs keep the copies they were given.
void TInternetTransfers::zugangSetzen(const TFTPZugang& zugang, const TIPSeiten& seiten) {
    zugang_ = zugang;
    seiten_ = seiten;
}

void TInternetTransfers::grenzenSetzen(const TTransferGrenzen& grenzen) { grenzen_ = grenzen; }

// The pointer stays valid for each job's whole life because the destructor joins every thread
// before this object goes.
TTransferGrenzen TInternetTransfers::grenzen() const {
    TTransferGrenzen g = grenzen_;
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
    // Jobs are compared by kind only. Example: while an upload runs with an empty queue, a second
    // upload is dropped but a deletion is queued; a further upload then compares with that queued
    // deletion and is queued as well.
    const bool gleichWieLetzter =
        !warteschlange_.empty()
            ? warteschlange_.back().index() == auftrag.index()
            : eigener_.arbeit != nullptr && laufenderEigener_->index() == auftrag.index();
    if (gleichWieLetzter) return false;
    warteschlange_.push_back(std::move(auftrag));
    naechsterEigener();
    return true;
}

void TInternetTransfers::naechsterEigener() {
    if (eigener_.arbeit != nullptr || warteschlange_.empty()) return;
    // The job is shared by the worker and the completion step, so it lives until both are done.
    // laufenderEigener_ is read by einreihen and the destructor only while a thread is still held.
    auto auftrag = std::make_shared<const TEigenerAuftrag>(std::move(warteschlange_.front()));
    warteschlange_.pop_front();
    laufenderEigener_ = auftrag;
    auto ergebnis = std::make_shared<TAuftragsErgebnis>();
    starten(
        eigener_,
        [auftrag, ergebnis] {
            *ergebnis = std::visit([](const auto& a) { return a.Execute(); }, *auftrag);
        },
        [this, auftrag, ergebnis] {
            // The next one starts before the signal, so a handler that
            // triggers again queues behind it.
            naechsterEigener();
            if (std::holds_alternative<TEinSpielHochladen>(*auftrag)) {
                emit HochladenFertig(ergebnis->ok, Q(ergebnis->adresse), Q(ergebnis->fehler));
            } else {
                emit LoeschenFertig(ergebnis->ok, Q(ergebnis->fehler));
            }
        });
}

bool TInternetTransfers::SpieleRunterladen() {
    // A trigger during a download is dropped, not queued.
    if (laden_.arbeit != nullptr) return false;
    // A failed download then lists nothing old.
    internetdateien_.clear();
    auto auftrag = std::make_shared<const TSpieleRunterladen>(
        TSpieleRunterladen{zugang_, internetOrdner_, grenzen()});
    auto ergebnis = std::make_shared<TSpieleRunterladen::TErgebnis>();
    // The names fetched whole may be fewer than the files attempted, and versucht is not passed
    // on.
    starten(
        laden_, [auftrag, ergebnis] { *ergebnis = auftrag->Execute(); },
        [this, ergebnis] {
            internetdateien_ = std::move(ergebnis->namen);
            QStringList namen;
            for (const std::string& n : internetdateien_) namen.push_back(Q(n));
            emit RunterladenFertig(namen, Q(ergebnis->fehler));
        });
    return true;
}

bool TInternetTransfers::AdresseNachschlagen() {
    if (adresse_.arbeit != nullptr) return false;
    auto ergebnis = std::make_shared<TAuftragsErgebnis>();
    // The pages and the settings are copied into the lambda, so a later zugangSetzen does not
    // affect a running lookup.
    starten(
        adresse_,
        [seiten = seiten_, g = grenzen(), ergebnis] {
            ergebnis->ok = HoleOeffentlicheIP(seiten, g, ergebnis->adresse);
        },
        [this, ergebnis] { emit AdresseNachgeschlagen(ergebnis->ok, Q(ergebnis->adresse)); });
    return true;
}

}  // namespace zorvan
