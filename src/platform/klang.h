#pragma once
// The sound layer: plays one of the program's WAVE resources asynchronously.
// Only one sound plays at a time; a new one cuts the one playing. The output
// sits behind a small interface so tests can record what was asked for.

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

class QSoundEffect;

namespace zorvan {

// Where sounds go: the real output or a recorder.
class TKlangAusgabe {
  public:
    virtual ~TKlangAusgabe() = default;
    // Stops what is playing and starts the sound at the resource path.
    virtual void Abspielen(const QString& pfad) = 0;
    virtual void Anhalten() = 0;
};

// Qt Multimedia output: one sound effect whose source is swapped per sound.
class TQtKlangAusgabe final : public TKlangAusgabe {
  public:
    TQtKlangAusgabe();
    ~TQtKlangAusgabe() override;
    void Abspielen(const QString& pfad) override;
    void Anhalten() override;
    // The effect itself, for tests that wait for it to load.
    const QSoundEffect& Effekt() const { return *effekt_; }

  private:
    std::unique_ptr<QSoundEffect> effekt_;
};

// Keeps every request: the resource paths played, and how often it was stopped.
class TKlangAufzeichnung final : public TKlangAusgabe {
  public:
    void Abspielen(const QString& pfad) override { gespielt.push_back(pfad); }
    void Anhalten() override { ++angehalten; }

    std::vector<QString> gespielt;
    int angehalten = 0;
};

class TKlaenge {
  public:
    // Without an output the Qt one is made on the first sound.
    explicit TKlaenge(std::unique_ptr<TKlangAusgabe> ausgabe = nullptr);
    ~TKlaenge();

    // Switched off, nothing is played; switching off stops what is playing.
    void Einschalten(bool an);
    bool Eingeschaltet() const { return an_; }

    // Plays WAVE resource n (1..15); any other n plays nothing.
    void WaveSpielen(int n);
    // One of the capture sounds 10..15 or move sounds 3..9, picked by the
    // run-time random source (never a match's generator).
    void ZugSpielen(bool schlag);
    // The spoken check: 1 German, 2 English (language 1).
    void SchachSpielen(uint8_t sprache);

  private:
    std::unique_ptr<TKlangAusgabe> ausgabe_;
    bool an_ = true;
};

}  // namespace zorvan
