#pragma once
// The game window's link to the network: it sends a move, an action or a chat
// line and asks whether its client link is up and whether it hosts the game.
// The protocol unit puts the message codec (`ZugCode` for a move) and the
// sockets behind it; tests use the recording stand-in. Plain C++, no Qt.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/nachrichten.h"
#include "rules/spiel.h"

namespace zorvan {

class TNetzAnbindung {
  public:
    virtual ~TNetzAnbindung() = default;
    // The move as one MOVE message; dropped when the client link is down.
    virtual void ZugSenden(const TZug& zug) = 0;
    // An action (kind 0 draw, 1 resignation, 2 pause, 3 pass) of a player with its argument.
    virtual void AktionSenden(int32_t spieler, int32_t art, int32_t argument) = 0;
    // One SAY to the host: the text, sender -1 (the host writes in the
    // connection), the scope (0 everybody, 1 team) and the target team.
    virtual void ChatSenden(const std::string& text, int32_t bereich, int32_t ziel) = 0;
    virtual bool ClientVerbunden() const = 0;
    // This instance's server socket is open: it hosts the game.
    virtual bool ServerOffen() const = 0;
};

// Keeps everything sent, chat lines as the SAY messages that would go out;
// the link state is set by the test.
class TNetzAufzeichnung final : public TNetzAnbindung {
  public:
    struct TAktion {
        int32_t spieler = -1;
        int32_t art = -1;
        int32_t argument = -1;
    };

    void ZugSenden(const TZug& zug) override {
        if (clientVerbunden) zuege.push_back(zug);
    }
    void AktionSenden(int32_t spieler, int32_t art, int32_t argument) override {
        if (clientVerbunden) aktionen.push_back({spieler, art, argument});
    }
    void ChatSenden(const std::string& text, int32_t bereich, int32_t ziel) override {
        if (clientVerbunden) chat.push_back(SayBauen(text, SagerClient, bereich, ziel));
    }
    bool ClientVerbunden() const override { return clientVerbunden; }
    bool ServerOffen() const override { return serverOffen; }

    bool clientVerbunden = true;
    bool serverOffen = false;
    std::vector<TZug> zuege;
    std::vector<TAktion> aktionen;
    std::vector<std::string> chat;
};

}  // namespace zorvan
