#pragma once
// Framing of received bytes into whole messages, one buffer per connection
// (`Empfangspuffer` at the server holds one per connection, `Clientpuffer` is
// the client's), and the queue of unsent bytes of one connection. Both are
// capped, so a peer that never ends a line or never reads costs a bounded
// amount of memory and gets its connection closed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "protocol/befehle.h"

namespace zorvan {

// Received-but-unframed bytes and unsent bytes allowed per connection.
inline constexpr size_t VerbindungsPufferGrenze = 64 * 1024;

// Sender of received text: -1 the server (text on the client socket), else
// the index of the server connection it arrived on.
inline constexpr int32_t AbsenderServer = -1;

enum class TEmpfangsStatus {
    Offen,       // go on reading
    Schliessen,  // close this connection: over the cap, or the handler stopped
};

// Called once per complete message in arrival order; may change its lines
// before relaying them. Returns false when the connection is being closed:
// the rest of the buffer is then dropped.
using TBefehlsBehandlung = std::function<bool(TNachricht& nachricht, int32_t absender)>;

class TEmpfangspuffer {
  public:
    // Appends the bytes and dispatches every message they complete. A call
    // made from inside the handler (a modal box running the event loop) only
    // queues its bytes; the running call dispatches them after the current
    // message, so messages keep their order.
    TEmpfangsStatus empfangen(std::string_view daten, int32_t absender,
                              const TBefehlsBehandlung& behandlung);

    // A message from this buffer is being handled (and may run the event loop).
    bool beschaeftigt() const { return laeuft_; }

    // Drops everything held and frees its memory.
    void leeren();

    // Bytes held that do not yet form a whole message.
    size_t groesse() const { return daten_.size() - anfang_ + nachgereicht_.size(); }
    // Memory held for them.
    size_t kapazitaet() const { return daten_.capacity() + nachgereicht_.capacity(); }

  private:
    TEmpfangsStatus stueckweise(std::string_view daten, int32_t absender,
                                const TBefehlsBehandlung& behandlung);
    bool zerlegen(int32_t absender, const TBefehlsBehandlung& behandlung);
    bool naechsteZeile(size_t& pos, std::string_view& zeile);
    void vorneKuerzen();

    std::string daten_;
    size_t anfang_ = 0;  // bytes before it are dispatched
    // A message begun at `anfang_` whose lines have not all arrived: the lines
    // read so far are in `nachricht_`, the next one starts at `teilPos_`.
    bool teilweise_ = false;
    size_t teilZeilen_ = 0;
    size_t teilPos_ = 0;
    // Bytes ohneEndeVon_..ohneEndeBis_ hold no line end.
    size_t ohneEndeVon_ = std::string::npos;
    size_t ohneEndeBis_ = 0;
    std::string nachgereicht_;  // bytes that arrived while a message was handled
    bool laeuft_ = false;
    bool ueberlauf_ = false;
    TNachricht nachricht_;  // reused, so a steady stream allocates little
};

// `EmpfangVerarbeiten`: the bytes read from one socket, appended to its buffer.
inline TEmpfangsStatus EmpfangVerarbeiten(TEmpfangspuffer& puffer, std::string_view daten,
                                          int32_t absender, const TBefehlsBehandlung& behandlung) {
    return puffer.empfangen(daten, absender, behandlung);
}

// Hands one complete message to the handler. The empty line, WHIS, DATA and
// unknown keywords have no effect and reach no handler. False: stop reading.
bool BefehlAusfuehren(TNachricht& nachricht, int32_t absender,
                      const TBefehlsBehandlung& behandlung);

// Whether `neu` more bytes fit beside `belegt` bytes under the cap.
constexpr bool PasstUnterGrenze(size_t belegt, size_t neu) {
    return belegt <= VerbindungsPufferGrenze && neu <= VerbindungsPufferGrenze - belegt;
}

// Whether `neu` more bytes may be queued on a connection that still has
// `unterwegs` bytes unsent (a socket's own count of unsent bytes).
constexpr bool SendenPasst(size_t unterwegs, size_t neu) {
    return PasstUnterGrenze(unterwegs, neu);
}

// Bytes waiting for a slow peer, for a socket layer without its own queue.
class TSendepuffer {
  public:
    // False when the unsent bytes would pass the cap: everything held is then
    // dropped and its memory freed, and the caller closes the connection.
    bool anhaengen(std::string_view text);
    std::string_view ausstehend() const { return std::string_view(daten_).substr(anfang_); }
    // The socket took `anzahl` bytes from the front.
    void gesendet(size_t anzahl);
    size_t groesse() const { return daten_.size() - anfang_; }
    size_t kapazitaet() const { return daten_.capacity(); }
    void leeren();

  private:
    std::string daten_;
    size_t anfang_ = 0;
};

}  // namespace zorvan
