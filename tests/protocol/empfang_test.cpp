/*
 * Tests the receive framing that turns raw socket reads into messages, and the capped send buffer.
 * Each test feeds bytes to a TEmpfangspuffer, through EmpfangVerarbeiten or empfangen, along with
 * a sender number and a handler. A TMitschreiber handler records every message handed over, and
 * the test compares that record, the status returned and the buffer's size and capacity with what
 * is expected. The cases cover several things: keyword casing, unknown and skipped keywords, CR,
 * LF and CR LF line ends, reads cut at any byte, an overlong line that closes the connection,
 * reads nested inside a handler, and a handler that closes.
 */
#include "protocol/empfang.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

// One handed-over message as recorded. The defaulted == lets EXPECT_EQ compare whole lists of
// them.
struct TEmpfangen {
    uint8_t nummer;
    std::vector<std::string> zeilen;
    int32_t absender;

    friend bool operator==(const TEmpfangen&, const TEmpfangen&) = default;
};

// Lets gtest print readable failures. nummer is widened to int because a uint8_t would otherwise
// print as a character.
std::ostream& operator<<(std::ostream& os, const TEmpfangen& e) {
    os << "#" << int(e.nummer) << " von " << e.absender << ":";
    for (const auto& z : e.zeilen) os << " [" << z << "]";
    return os;
}

// Records what the framing hands over.
struct TMitschreiber {
    std::vector<TEmpfangen> liste;
    // The returned handler captures this, so the recorder must outlive every read that uses it.
    // Returning true keeps the connection open; a false return closes it, as
    // HandlerThatClosesDropsTheRest shows.
    TBefehlsBehandlung behandlung() {
        return [this](TNachricht& n, int32_t absender) {
            liste.push_back({n.nummer, n.zeilen, absender});
            return true;
        };
    }
};

// The lines SAY and MOVE carry after their keyword: four for SAY, fifteen for MOVE. They match the
// wire forms Say and Zug below.
const std::vector<std::string> SayZeilen{"Hallo", "-1", "0", "-1"};
const std::vector<std::string> ZugZeilen{"0", "0", "1", "0",  "3",  "1",  "0", "0",
                                         "3", "3", "0", "-1", "-1", "-1", "-1"};
// Memory a buffer may hold: the cap, plus what its empty texts keep inline.
const size_t Obergrenze = VerbindungsPufferGrenze + 2 * std::string().capacity();

// Wire forms with the keyword first and every line, the last included, ended by CR.
const std::string Say = "SAY\rHallo\r-1\r0\r-1\r";
const std::string Zug = "MOVE\r0\r0\r1\r0\r3\r1\r0\r0\r3\r3\r0\r-1\r-1\r-1\r-1\r";

// Each case is fed piece by piece. Checking the count after the first read shows that a message is
// handed over only once its last line has ended. For example, "SAY…0\r" gives 0 messages, and the
// later "-1\r" completes it.
TEST(Empfang, FramingEdgeCases) {
    struct Fall {
        const char* name;
        std::vector<std::string> stuecke;  // successive reads
        size_t nachErstem;                 // messages handed over after the first read
        std::vector<TEmpfangen> erwartet;
    };
    const TEmpfangen say{BefehlSAY, SayZeilen, 4};
    const TEmpfangen zug{BefehlMOVE, ZugZeilen, 4};
    const std::vector<Fall> faelle = {
        {"SAY missing its last line waits for it", {"SAY\rHallo\r-1\r0\r", "-1\r"}, 0, {say}},
        {"SAY whose last line lacks its CR waits for it",
         {"SAY\rHallo\r-1\r0\r-1", "\r"},
         0,
         {say}},
        {"keyword cut by the transport", {"MO", Zug.substr(2)}, 0, {zug}},
        {"keyword in lower case", {"move" + Zug.substr(4)}, 1, {zug}},
        {"keyword in mixed case", {"sAy\rHallo\r-1\r0\r-1\r"}, 1, {say}},
        {"unknown keyword costs one line", {"HELLO\r" + Say}, 1, {say}},
        {"keyword with a blank is unknown", {"SAY \r" + Say}, 1, {say}},
        {"CR LF ends lines like CR", {"SAY\r\nHallo\r\n-1\r\n0\r\n-1\r\n"}, 1, {say}},
        {"LF alone ends lines", {"SAY\nHallo\n-1\n0\n-1\n"}, 1, {say}},
        {"CR LF split between reads", {"SAY\r\nHallo\r", "\n-1\r\n0\r\n-1\r\n"}, 0, {say}},
        {"WHIS and its two lines vanish", {"WHIS\rSAY\rSAY\r" + Say}, 1, {say}},
        {"DATA and its four lines vanish", {"DATA\r1\r2\r3\r4\r" + Say}, 1, {say}},
        {"empty lines between messages are dropped", {"\r\r\n\n" + Say + "\r"}, 1, {say}},
        {"an empty parameter line counts",
         {"NAME\r3\r\rGO\r"},
         2,
         {{BefehlNAME, {"3", ""}, 4}, {BefehlGO, {}, 4}}},
        {"several messages in one read keep their order",
         {Say + Zug + "GO\r"},
         3,
         {say, zug, {BefehlGO, {}, 4}}},
        {"a line is text up to its end, blanks included",
         {"SAY\r  Hallo  \r-1\r0\r-1\r"},
         1,
         {{BefehlSAY, {"  Hallo  ", "-1", "0", "-1"}, 4}}},
    };
    // Every read must leave the connection Offen, and after the last read nothing may stay
    // buffered. So skipped lines, such as the one line an unknown keyword like HELLO costs or the
    // two lines after WHIS, are consumed and not kept.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEmpfangspuffer puffer;
        TMitschreiber m;
        for (size_t i = 0; i < f.stuecke.size(); ++i) {
            EXPECT_EQ(EmpfangVerarbeiten(puffer, f.stuecke[i], 4, m.behandlung()),
                      TEmpfangsStatus::Offen);
            if (i == 0) {
                EXPECT_EQ(m.liste.size(), f.nachErstem);
            }
        }
        EXPECT_EQ(m.liste, f.erwartet);
        EXPECT_EQ(puffer.groesse(), 0u);
    }
}

// The tail "GO" has no line end, so its two bytes stay in the buffer. A later read holding only
// "\r" completes it into a GO with no lines.
TEST(Empfang, UnterminatedTailWaitsForTheNextRead) {
    TEmpfangspuffer puffer;
    TMitschreiber m;
    puffer.empfangen(Say + "GO", -1, m.behandlung());
    ASSERT_EQ(m.liste.size(), 1u);
    EXPECT_EQ(puffer.groesse(), 2u);  // "GO" alone is no line yet
    puffer.empfangen("\r", -1, m.behandlung());
    ASSERT_EQ(m.liste.size(), 2u);
    EXPECT_EQ(m.liste[1], (TEmpfangen{BefehlGO, {}, -1}));
}

// A stream of SAY, RDY and MOVE cut into three reads at every pair of
// positions, with CR and with CR LF line ends: every message is handed over
// once, whole and in order, wherever the cuts fall.
TEST(Empfang, EveryCutOfAStreamGivesEachMessageOnceInOrder) {
    // RDY carries eight lines, one of them empty, so an empty line inside a message must count as
    // a line.
    const std::vector<std::string> rdyZeilen{
        "1", "-1", "2", "1234.5", "AbCdEfGhIjKlMnOpQrStUvWxYz012345", "0", "", "-1"};
    const std::vector<TEmpfangen> erwartet{
        {BefehlSAY, SayZeilen, 2}, {BefehlRDY, rdyZeilen, 2}, {BefehlMOVE, ZugZeilen, 2}};
    // The same stream is built once with CR and once with CR LF ends, so a CR LF split across
    // reads is also covered.
    for (const std::string ende : {"\r", "\r\n"}) {
        std::string strom;
        for (const TEmpfangen& e : erwartet) {
            strom += Befehle[e.nummer].wort;
            strom += ende;
            for (const auto& z : e.zeilen) strom += z + ende;
        }
        // a runs over 0..n and b over a..n, so empty reads are included. For a stream of n bytes
        // that makes (n+1)(n+2)/2 three-read splits, and ASSERT stops at the first split that
        // fails.
        for (size_t a = 0; a <= strom.size(); ++a) {
            for (size_t b = a; b <= strom.size(); ++b) {
                TEmpfangspuffer puffer;
                TMitschreiber m;
                puffer.empfangen(std::string_view(strom).substr(0, a), 2, m.behandlung());
                puffer.empfangen(std::string_view(strom).substr(a, b - a), 2, m.behandlung());
                puffer.empfangen(std::string_view(strom).substr(b), 2, m.behandlung());
                ASSERT_EQ(m.liste, erwartet)
                    << "cuts at " << a << " and " << b << (ende.size() == 2 ? " (CR LF)" : " (CR)");
                ASSERT_EQ(puffer.groesse(), 0u);
            }
        }
        // One byte per read.
        TEmpfangspuffer puffer;
        TMitschreiber m;
        for (char c : strom) puffer.empfangen(std::string_view(&c, 1), 2, m.behandlung());
        EXPECT_EQ(m.liste, erwartet);
    }
}

// A line of 1,048,576 bytes with no line end exceeds VerbindungsPufferGrenze. The read returns
// Schliessen, hands nothing over, and leaves the buffer empty with its memory released.
TEST(Empfang, OneMebibyteLineClosesTheConnectionWithBoundedMemory) {
    const std::string zeile(1 << 20, 'x');
    {
        TEmpfangspuffer puffer;
        TMitschreiber m;
        EXPECT_EQ(puffer.empfangen(zeile, 1, m.behandlung()), TEmpfangsStatus::Schliessen);
        EXPECT_TRUE(m.liste.empty());
        EXPECT_EQ(puffer.groesse(), 0u);
        EXPECT_LT(puffer.kapazitaet(), 64u);  // memory given back
    }
    {
        // The same line in reads of 4 KiB: memory never grows past the cap.
        TEmpfangspuffer puffer;
        TMitschreiber m;
        TEmpfangsStatus status = TEmpfangsStatus::Offen;
        size_t gelesen = 0;
        // The read stops at the first Schliessen. gelesen never exceeding the cap plus one
        // 4096-byte read shows that closing comes within one read past the cap.
        while (status == TEmpfangsStatus::Offen && gelesen < zeile.size()) {
            status =
                puffer.empfangen(std::string_view(zeile).substr(gelesen, 4096), 1, m.behandlung());
            gelesen += 4096;
            EXPECT_LE(puffer.kapazitaet(), Obergrenze);
        }
        EXPECT_EQ(status, TEmpfangsStatus::Schliessen);
        EXPECT_LE(gelesen, VerbindungsPufferGrenze + 4096);
        EXPECT_LT(puffer.kapazitaet(), 64u);
        // The buffer starts afresh, as a client's does for its next connection.
        EXPECT_EQ(puffer.empfangen(Say, -1, m.behandlung()), TEmpfangsStatus::Offen);
        EXPECT_EQ(m.liste.size(), 1u);
    }
}

// The stream is a whole number of Zug copies at least four times the cap. The cap limits only what
// stays buffered, not what one read may hand over, so every copy arrives and the count equals
// strom.size() / Zug.size().
TEST(Empfang, ManyWholeMessagesInOneReadAreNotCapped) {
    std::string strom;
    while (strom.size() < 4 * VerbindungsPufferGrenze) strom += Zug;
    TEmpfangspuffer puffer;
    TMitschreiber m;
    EXPECT_EQ(puffer.empfangen(strom, 0, m.behandlung()), TEmpfangsStatus::Offen);
    EXPECT_EQ(m.liste.size(), strom.size() / Zug.size());
    EXPECT_LE(puffer.kapazitaet(), Obergrenze);
}

// A modal box inside the handler runs the event loop, which reads the socket
// again: those bytes must wait until the running read is done, so messages
// keep their order.
TEST(Empfang, ReadFromInsideTheHandlerRunsAfterTheCurrentRead) {
    TEmpfangspuffer puffer;
    std::vector<std::string> texte;
    bool geschachtelt = false;
    // On its first message the handler reads again. That nested call must return Offen without
    // handing anything over, and its "c" must arrive after the outer read's "b".
    TBefehlsBehandlung behandlung = [&](TNachricht& n, int32_t) {
        texte.push_back(n.zeilen[0]);
        if (!geschachtelt) {
            geschachtelt = true;
            EXPECT_EQ(puffer.empfangen("SAY\rc\r-1\r0\r-1\r", -1, behandlung),
                      TEmpfangsStatus::Offen);
            EXPECT_EQ(texte.size(), 1u);  // nothing handed over while a message runs
        }
        return true;
    };
    puffer.empfangen("SAY\ra\r-1\r0\r-1\rSAY\rb\r-1\r0\r-1\r", -1, behandlung);
    EXPECT_EQ(texte, (std::vector<std::string>{"a", "b", "c"}));
}

// The handler refuses the first message (OUT). The following SAY and the half-read "SAY\rhalb" are
// then dropped rather than buffered.
TEST(Empfang, HandlerThatClosesDropsTheRest) {
    TEmpfangspuffer puffer;
    int anzahl = 0;
    const auto status =
        puffer.empfangen("OUT\r5\r" + Say + "SAY\rhalb", -1, [&](TNachricht&, int32_t) {
            ++anzahl;
            return false;
        });
    EXPECT_EQ(status, TEmpfangsStatus::Schliessen);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(puffer.groesse(), 0u);
}

TEST(Empfang, IgnoredKeywordsReachNoHandler) {
    TEmpfangspuffer puffer;
    TMitschreiber m;
    // The stream holds a leading empty line, WHIS with two lines, DATA with four and the unknown
    // FOO. All of it is consumed without a single handler call.
    puffer.empfangen("\rWHIS\r1\r2\rDATA\r1\r2\r3\r4\rFOO\r", 0, m.behandlung());
    EXPECT_TRUE(m.liste.empty());
    EXPECT_EQ(puffer.groesse(), 0u);
}

// anhaengen takes 1000-byte blocks until one would pass the cap. With a cap of, say, 2,500, two
// blocks fit, giving 2,000 accepted. The refused append drops everything pending and gives the
// memory back.
TEST(Sendepuffer, UnsentBytesAreCapped) {
    TSendepuffer ausgang;
    const std::string block(1000, 'm');
    size_t angenommen = 0;
    while (ausgang.anhaengen(block)) angenommen += block.size();
    EXPECT_EQ(angenommen, VerbindungsPufferGrenze / 1000 * 1000);
    EXPECT_EQ(ausgang.groesse(), 0u);  // dropped on overflow
    EXPECT_EQ(ausgang.kapazitaet(), std::string().capacity());

    TSendepuffer langsam;
    ASSERT_TRUE(langsam.anhaengen("GO\rGO\r"));
    // gesendet removes sent bytes from the front, and a count past the end simply empties the
    // buffer.
    langsam.gesendet(3);
    EXPECT_EQ(langsam.ausstehend(), "GO\r");
    langsam.gesendet(100);
    EXPECT_EQ(langsam.groesse(), 0u);
    // These three checks pin the limit at pending plus added equal to the cap: a sum of cap fits,
    // while cap + 1 does not, whichever argument carries the excess.
    EXPECT_TRUE(SendenPasst(VerbindungsPufferGrenze - 1, 1));
    EXPECT_FALSE(SendenPasst(VerbindungsPufferGrenze - 1, 2));
    EXPECT_FALSE(SendenPasst(VerbindungsPufferGrenze + 1, 0));
}

}  // namespace
}  // namespace zorvan
