// Codec throughput: messages framed and read, and messages built, per second.
// Run by hand in the release preset: build/release/bench/protocol/protocol_codec_bench

#include <benchmark/benchmark.h>

#include <string>

#include "protocol/empfang.h"
#include "protocol/nachrichten.h"
#include "protocol/spieleinstellung.h"
#include "protocol/zugnachricht.h"

namespace zorvan {
namespace {

// ZugInit fills the remaining fields. Player 0 then moves from (3,1) to (3,3) on board 0.
TZug E2E4() {
    TZug z;
    ZugInit(z);
    z.spieler = 0;
    z.typ = ZugArtBrett;
    z.von = {0, 3, 1, false};
    z.nach = {0, 3, 3, false};
    return z;
}

// Every field is set, so RDY carries and reads back a full entry. The code is exactly 32
// characters.
TLobbySpieler Eintrag() {
    TLobbySpieler e;
    e.benutzt = true;
    e.name = "Anna";
    e.id = 3;
    e.team = 2;
    e.wertung = 1234.5;
    e.code = "AbCdEfGhIjKlMnOpQrStUvWxYz012345";
    e.reihenfolge = 3000;
    return e;
}

// A stream of many copies of one message, framed in reads of 1460 bytes (one
// Ethernet segment) and every message read into its record.
template <typename Lesen>
void Zerlegen(benchmark::State& state, const std::string& nachricht, Lesen lesen) {
    // Only whole copies are added until the stream reaches at least 256 KiB, so anzahl is exact.
    // For example, a 40-byte message gives 6554 copies and 262,160 bytes.
    std::string strom;
    while (strom.size() < 256 * 1024) strom += nachricht;
    const size_t anzahl = strom.size() / nachricht.size();
    // One buffer serves all iterations. A message cut at a 1460-byte boundary is completed by the
    // next read, and because the stream ends on a message boundary, nothing carries over between
    // iterations.
    TEmpfangspuffer puffer;
    int64_t gelesen = 0;
    const TBefehlsBehandlung behandlung = [&](TNachricht& n, int32_t) {
        lesen(n);
        ++gelesen;
        return true;
    };
    for (auto _ : state) {
        // The last read may be shorter, because substr clamps to the end of the stream.
        for (size_t pos = 0; pos < strom.size(); pos += 1460) {
            puffer.empfangen(std::string_view(strom).substr(pos, 1460), 1, behandlung);
        }
    }
    // Every iteration must deliver exactly anzahl messages to the handler; otherwise the run is
    // reported as lost.
    if (gelesen != static_cast<int64_t>(anzahl) * state.iterations()) state.SkipWithError("lost");
    state.SetItemsProcessed(gelesen);
    state.SetBytesProcessed(static_cast<int64_t>(strom.size()) * state.iterations());
}

void BM_MoveZerlegenUndLesen(benchmark::State& state) {
    Zerlegen(state, ZugCode(E2E4()), [](const TNachricht& n) {
        TZug z;
        std::string fehler;
        benchmark::DoNotOptimize(ZugLesen(n, z, fehler));
    });
}
BENCHMARK(BM_MoveZerlegenUndLesen);

void BM_SayZerlegenUndLesen(benchmark::State& state) {
    Zerlegen(state, SayBauen("Guten Abend allerseits, wer spielt mit?", -1, 0, -1),
             [](const TNachricht& n) { benchmark::DoNotOptimize(SayLesen(n)); });
}
BENCHMARK(BM_SayZerlegenUndLesen);

void BM_RdyZerlegenUndLesen(benchmark::State& state) {
    Zerlegen(state, RdyBauen(Eintrag()), [](const TNachricht& n) {
        TLobbySpieler e;
        RdyLesen(n, e);
        benchmark::DoNotOptimize(e);
    });
}
BENCHMARK(BM_RdyZerlegenUndLesen);

void BM_SetZerlegenUndLesen(benchmark::State& state) {
    Zerlegen(state, SetBauen(SpielOptionenStandard(), "Neues Spiel"), [](const TNachricht& n) {
        TSpielOptionen o;
        std::string name, fehler;
        benchmark::DoNotOptimize(SetLesen(n, o, name, fehler));
    });
}
BENCHMARK(BM_SetZerlegenUndLesen);

// The worst a peer can do within the cap: a 60 KiB line sent one byte per
// read must still cost time linear in its length.
void BM_LangeZeileByteweise(benchmark::State& state) {
    // The message is one SAY of 61,453 bytes: 4 bytes of header, 61,440 of text and 9 trailing
    // bytes.
    const std::string zeile = "SAY\r" + std::string(60 * 1024, 'x') + "\r-1\r0\r-1\r";
    int64_t gelesen = 0;
    const TBefehlsBehandlung behandlung = [&](TNachricht&, int32_t) {
        ++gelesen;
        return true;
    };
    for (auto _ : state) {
        // A fresh buffer for each iteration means each starts empty and must deliver exactly one
        // message.
        TEmpfangspuffer puffer;
        for (char c : zeile) puffer.empfangen(std::string_view(&c, 1), 1, behandlung);
    }
    if (gelesen != state.iterations()) state.SkipWithError("lost");
    state.SetBytesProcessed(static_cast<int64_t>(zeile.size()) * state.iterations());
}
BENCHMARK(BM_LangeZeileByteweise);

void BM_MoveBauen(benchmark::State& state) {
    const TZug z = E2E4();
    // Each iteration builds one message, so the item count equals the iteration count.
    for (auto _ : state) benchmark::DoNotOptimize(ZugCode(z));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveBauen);

void BM_SayBauen(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SayBauen("Guten Abend allerseits, wer spielt mit?", -1, 0, -1));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SayBauen);

void BM_RdyBauen(benchmark::State& state) {
    const TLobbySpieler e = Eintrag();
    for (auto _ : state) benchmark::DoNotOptimize(RdyBauen(e));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RdyBauen);

void BM_SetBauen(benchmark::State& state) {
    const TSpielOptionen o = SpielOptionenStandard();
    for (auto _ : state) benchmark::DoNotOptimize(SetBauen(o, "Neues Spiel"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetBauen);

}  // namespace
}  // namespace zorvan
