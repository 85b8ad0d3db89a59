#pragma once
// The three transfers of the open-games list as jobs for worker threads, and
// the object on the GUI thread that starts them and hands their results back
// as signals on the GUI thread. The GUI thread never waits on a transfer: a
// short timer, running only while a transfer does, picks up finished ones.
//
// Uploads and deletions of the own announcement run one after another in the
// order of their triggers, so leaving right after hosting cannot leave a stale
// file; a trigger equal to the last one still pending or running is dropped.
// A download trigger while a download runs starts none.

#include <QObject>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "internet/internet.h"
#include "lobby/onlinezugang.h"
#include "rules/satzdateien.h"

class QTimer;

namespace zorvan {

struct TAuftragsErgebnis {
    bool ok = false;
    std::string adresse;  // upload: what the announcement carries as host address
    std::string fehler;
};

// Looks up the public address, writes the announcement into the temporary
// folder under the own code and uploads it as "schach/" + code.
struct TEinSpielHochladen {
    THochladeSpiel spiel;  // filled on the GUI thread, all but the address
    uint8_t sprache = 0;
    TFTPZugang zugang;
    TIPSeiten seiten;
    std::string temporaerOrdner;
    TTransferGrenzen grenzen;

    TAuftragsErgebnis Execute() const;
};

// Deletes "schach/" + code on the server.
struct TEinSpielLoeschen {
    std::string code;
    TFTPZugang zugang;
    TTransferGrenzen grenzen;

    TAuftragsErgebnis Execute() const;
};

// Fetches every announcement into the download folder.
struct TSpieleRunterladen {
    TFTPZugang zugang;
    std::string internetOrdner;
    TTransferGrenzen grenzen;

    struct TErgebnis {
        int32_t versucht = 0;
        std::vector<std::string> namen;  // fetched whole
        std::string fehler;
    };
    TErgebnis Execute() const;
};

class TInternetTransfers : public QObject {
    Q_OBJECT

  public:
    // `temporaerOrdner` takes the own announcement, `internetOrdner` the
    // downloads; nothing is written elsewhere.
    TInternetTransfers(std::string temporaerOrdner, std::string internetOrdner,
                       QObject* eltern = nullptr);
    // Calls running transfers off and waits for them (bounded by the timeouts).
    // When the last own trigger was a deletion that has not ended, it is then
    // run once more, to its end.
    ~TInternetTransfers() override;

    // Used by the transfers started afterwards.
    void zugangSetzen(const TFTPZugang& zugang, const TIPSeiten& seiten);
    void grenzenSetzen(const TTransferGrenzen& grenzen);

    // Triggers; false when dropped.
    bool EinSpielHochladen(const THochladeSpiel& spiel, uint8_t sprache);
    bool EinSpielLoeschen(const std::string& code);
    bool SpieleRunterladen();
    // The public address for the lobby memo; false while a lookup runs.
    bool AdresseNachschlagen();

    bool runterladenLaeuft() const { return laden_.arbeit != nullptr; }
    bool eigeneLaufen() const { return eigener_.arbeit != nullptr || !warteschlange_.empty(); }
    // Names fetched by the last download that has ended; emptied when one starts.
    const std::vector<std::string>& Internetdateien() const { return internetdateien_; }

  signals:
    void HochladenFertig(bool ok, const QString& adresse, const QString& fehler);
    void LoeschenFertig(bool ok, const QString& fehler);
    void RunterladenFertig(const QStringList& namen, const QString& fehler);
    // The address, or the lookup's error text.
    void AdresseNachgeschlagen(bool gefunden, const QString& text);

  private:
    using TEigenerAuftrag = std::variant<TEinSpielHochladen, TEinSpielLoeschen>;

    // One worker thread; `fertig` turns true (release) as its last step.
    class TArbeit {
      public:
        explicit TArbeit(std::function<void()> tun);
        ~TArbeit();  // joins
        bool fertig() const { return fertig_.load(std::memory_order_acquire); }

      private:
        std::atomic<bool> fertig_{false};
        std::thread thread_;
    };

    // A running transfer and what the GUI thread does once it has ended.
    struct TLauf {
        std::unique_ptr<TArbeit> arbeit;
        std::function<void()> abschluss;
    };

    void starten(TLauf& lauf, std::function<void()> tun, std::function<void()> abschluss);
    void abholen();
    bool einreihen(TEigenerAuftrag auftrag);
    void naechsterEigener();
    TTransferGrenzen grenzen() const;

    std::string temporaerOrdner_;
    std::string internetOrdner_;
    TFTPZugang zugang_;
    TIPSeiten seiten_;
    TTransferGrenzen grenzen_;
    std::atomic<bool> abbrechen_{false};

    std::deque<TEigenerAuftrag> warteschlange_;
    std::shared_ptr<const TEigenerAuftrag> laufenderEigener_;  // the last own one started
    TLauf eigener_;
    TLauf laden_;
    TLauf adresse_;
    QTimer* abholer_ = nullptr;
    std::vector<std::string> internetdateien_;
};

}  // namespace zorvan
