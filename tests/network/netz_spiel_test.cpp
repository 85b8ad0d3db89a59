// A network game with a host and clients in one process: relayed moves,
// actions, draw offers and moves that reach the host before its own start.

#include <gtest/gtest.h>

#include "../rules/regeltest.h"
#include "netztest.h"
#include "protocol/nachrichten.h"
#include "rules/partieende.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

class NetzSpielTest : public NetzTest {
  protected:
    std::vector<std::unique_ptr<TInstanz>> spieler;

    // Host watching, one client per team given, all joined.
    void Lobby(const std::vector<int32_t>& teams) {
        host->netz->einstellungen.zuschauer = true;
        host->netz->einstellungen.maxSpieler = 8;
        Hosten();
        std::vector<TInstanz*> alle;
        for (size_t i = 0; i < teams.size(); ++i) {
            auto c = Beitreten(std::string(1, static_cast<char>('A' + i)) + "spieler", alle);
            c->netz->einstellungen.team = teams[i];
            c->netz->SpielerEinstellungSenden();
            alle.push_back(c.get());
            spieler.push_back(std::move(c));
        }
        ASSERT_TRUE(Warten([&] {
            for (const auto& e : host->kontext.LobbyListe) {
                if (!e.benutzt || e.zuschauer) continue;
                if (e.team != teams[static_cast<size_t>(e.id - 1)]) return false;
            }
            return true;
        }));
        ASSERT_TRUE(Gleich(Alle()));
    }

    std::vector<TInstanz*> Alle() const {
        std::vector<TInstanz*> alle{host.get()};
        for (const auto& c : spieler) alle.push_back(c.get());
        return alle;
    }

    void Countdown() {
        ASSERT_TRUE(host->netz->SpeedButton9Click());
        for (int i = 0; i < 6; ++i) host->netz->Timer1Timer();
    }

    void Starten(const std::vector<int32_t>& teams) {
        Lobby(teams);
        Countdown();
        for (TInstanz* i : Alle()) {
            ASSERT_TRUE(Warten([&] { return i->kontext.Netzmodus == NetzSpiel; }));
        }
    }

    // The instance whose own player has this index in the match.
    TInstanz* Von(int32_t index) const {
        for (const auto& c : spieler) {
            if (c->kontext.EigeneIdentitaet.spielerIndex == index) return c.get();
        }
        return nullptr;
    }

    int32_t MitFarbe(int32_t brett, int32_t farbe) const {
        return SpielerMitFarbe(host->kontext.Spiel, brett, farbe);
    }

    bool AlleGleich() const {
        for (TInstanz* i : Alle()) {
            if (!(i->kontext.Spiel == host->kontext.Spiel)) return false;
        }
        return true;
    }

    bool ZuegeUeberall(int32_t anzahl) const {
        for (TInstanz* i : Alle()) {
            if (i->kontext.Spiel.bretter[0].mitschrift.anzahl != anzahl) return false;
        }
        return true;
    }

    // The other player of the player's team.
    int32_t Partner(int32_t spieler) const {
        const auto& s = host->kontext.Spiel.spieler;
        for (size_t i = 0; i < s.size(); ++i) {
            if (static_cast<int32_t>(i) != spieler &&
                s[i].team == s[static_cast<size_t>(spieler)].team)
                return static_cast<int32_t>(i);
        }
        return -1;
    }

    // Moves on board 0, each sent by the player to move and relayed to all.
    void Ziehen(const std::vector<std::pair<std::string, std::string>>& zuege) {
        for (const auto& [von, nach] : zuege) {
            const int32_t anzahl = host->kontext.Spiel.bretter[0].mitschrift.anzahl;
            TInstanz* am = Von(host->kontext.Spiel.bretter[0].amZug);
            ASSERT_NE(am, nullptr);
            ASSERT_TRUE(am->netz->ZugSenden(Zug(am->kontext.Spiel, 0, von, nach)));
            ASSERT_TRUE(Warten([&] { return ZuegeUeberall(anzahl + 1); })) << von << "-" << nach;
        }
    }

    // Four players on two tandem boards; a piece may go to any team-mate.
    // White and Black of board 0 each take a pawn, which go to their partners.
    void TandemMitHandfiguren() {
        host->kontext.SpielOptionen.FarbRegel = 1;
        Starten({1, 2, 1, 2});
        ASSERT_EQ(host->kontext.Spiel.brettAnzahl, 2);
        ASSERT_NO_FATAL_FAILURE(Ziehen({{"e2", "e4"}, {"d7", "d5"}, {"e4", "d5"}, {"d8", "d5"}}));
        ASSERT_TRUE(AlleGleich());
    }

    // A chat line from `von` that every instance has shown: what was sent
    // before it has been handled everywhere.
    void Abgleichen(TInstanz& von, const std::string& text) {
        von.netz->SpeedButton10Click(text);
        for (TInstanz* i : Alle()) {
            ASSERT_TRUE(Warten([&] {
                return !i->anzeige.chat.empty() &&
                       i->anzeige.chat.back().find(text) != std::string::npos;
            }));
        }
    }
};

TEST_F(NetzSpielTest, FoolsMateIsRelayedToEveryInstance) {
    Starten({1, 2});
    const int32_t weiss = MitFarbe(0, 0);
    const int32_t schwarz = MitFarbe(0, 1);
    ASSERT_GE(weiss, 0);
    ASSERT_GE(schwarz, 0);
    TInstanz* w = Von(weiss);
    TInstanz* s = Von(schwarz);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(host->kontext.EigeneIdentitaet.spielerIndex, KeinSpieler);
    ASSERT_TRUE(AlleGleich());

    // Black sends White's move: the server drops it, as it names another's seat.
    s->netz->ZugSenden(Zug(s->kontext.Spiel, 0, "f2", "f3"));
    Abgleichen(*s, "nach dem fremden Zug");
    EXPECT_TRUE(ZuegeUeberall(0));

    const std::vector<std::pair<std::string, std::string>> zuege = {
        {"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}};
    for (size_t k = 0; k < zuege.size(); ++k) {
        SCOPED_TRACE(zuege[k].first + "-" + zuege[k].second);
        TInstanz* am = k % 2 == 0 ? w : s;
        TZug zug = Zug(am->kontext.Spiel, 0, zuege[k].first, zuege[k].second);
        ASSERT_TRUE(am->netz->ZugSenden(zug));
        // The mover's own match changes only when the relay comes back.
        ASSERT_TRUE(Warten([&] { return ZuegeUeberall(static_cast<int32_t>(k + 1)); }));
        EXPECT_TRUE(AlleGleich());
    }
    for (TInstanz* i : Alle()) {
        EXPECT_EQ(i->kontext.Spiel.spieler[static_cast<size_t>(weiss)].zustand, ZustandSchachmatt);
    }
}

TEST_F(NetzSpielTest, ResignationReachesEveryInstance) {
    Starten({1, 2});
    const int32_t p = MitFarbe(0, 1);
    TInstanz* wer = Von(p);
    ASSERT_NE(wer, nullptr);
    std::string relayed;
    host->netz->mitschnitt = [&](const TNachricht& n) {
        if (n.nummer == BefehlACT) relayed = NachrichtBauen(n);
    };
    ASSERT_TRUE(wer->netz->AktionSenden(p, AktionAufgabe, -1));
    for (TInstanz* i : Alle()) {
        ASSERT_TRUE(Warten([&] {
            return i->kontext.Spiel.spieler[static_cast<size_t>(p)].zustand == ZustandAufgegeben;
        }));
        EXPECT_EQ(i->anzeige.aktionen, 1);
    }
    const int32_t id = wer->kontext.EigeneIdentitaet.lobbyId;
    EXPECT_EQ(relayed, "ACT\r" + std::to_string(id) + "\r" + std::to_string(p) + "\r1\r\r");
    EXPECT_TRUE(AlleGleich());
}

// Two boards, the host watching: an offer on board 0, its decline, a second
// offer and its acceptance reach every instance alike, the host's and those of
// board 1's players included. The drawn board ends everywhere while board 1
// plays on; a draw there too ends the match on every instance with the same
// points and ratings. Before, only the instances of board 0's players applied
// board 0's draw, so the others kept its clocks running and never ended the match.
TEST_F(NetzSpielTest, DrawActionsOfOneBoardReachEveryInstance) {
    Starten({1, 2, 1, 2});
    ASSERT_EQ(host->kontext.Spiel.brettAnzahl, 2);
    int zaehler = 0;
    // The player sends the draw action (ACT kind 0 with the wire's argument);
    // every instance has applied it once it has shown one more action.
    auto senden = [&](int32_t p, int32_t argument) {
        TInstanz* wer = Von(p);
        ASSERT_NE(wer, nullptr);
        ASSERT_TRUE(wer->netz->AktionSenden(p, AktionRemis, argument));
        ++zaehler;
        for (TInstanz* i : Alle()) {
            ASSERT_TRUE(Warten([&] { return i->anzeige.aktionen == zaehler; }));
        }
        EXPECT_TRUE(AlleGleich());
    };
    const int32_t a = MitFarbe(0, 0);
    const int32_t b = MitFarbe(0, 1);
    const auto& spiel = host->kontext.Spiel;
    auto remis = [&](int32_t p) { return spiel.spieler[static_cast<size_t>(p)].remisAngebot; };

    ASSERT_NO_FATAL_FAILURE(senden(a, 2));  // offer
    EXPECT_EQ(remis(a), 1);
    EXPECT_EQ(remis(b), 4);
    ASSERT_NO_FATAL_FAILURE(senden(b, 0));  // decline
    EXPECT_EQ(remis(a), 0);
    EXPECT_EQ(remis(b), 0);
    ASSERT_NO_FATAL_FAILURE(senden(a, 2));
    ASSERT_NO_FATAL_FAILURE(senden(b, 1));  // accept
    for (TInstanz* i : Alle()) {
        const TTandemBrett& s = i->kontext.Spiel;
        EXPECT_TRUE(s.bretter[0].beendet);
        EXPECT_FALSE(s.bretter[1].beendet);
        EXPECT_EQ(s.spieler[static_cast<size_t>(a)].zustand, ZustandRemis);
        EXPECT_EQ(s.bretter[0].sitzPunkte, (std::vector<double>{0.5, 0.5}));
        EXPECT_EQ(s.phase, PhaseLaeuft);
    }

    // Board 1 still plays: its first move reaches everybody.
    const int32_t c = MitFarbe(1, 0);
    const int32_t d = MitFarbe(1, 1);
    TInstanz* weiss1 = Von(c);
    ASSERT_NE(weiss1, nullptr);
    ASSERT_TRUE(weiss1->netz->ZugSenden(Zug(weiss1->kontext.Spiel, 1, "e2", "e4")));
    for (TInstanz* i : Alle()) {
        ASSERT_TRUE(Warten([&] { return i->kontext.Spiel.bretter[1].mitschrift.anzahl == 1; }));
    }
    ASSERT_NO_FATAL_FAILURE(senden(d, 2));
    ASSERT_NO_FATAL_FAILURE(senden(c, 1));
    EXPECT_EQ(spiel.phase, PhaseBeendet);
    EXPECT_EQ(TeamPunkte(spiel, 1), 1.0);
    EXPECT_EQ(TeamPunkte(spiel, 2), 1.0);
    EXPECT_TRUE(AlleGleich()) << "the same results, points and ratings everywhere";
}

// A draw action with an argument the wire does not know, or for a player
// index outside the match or another connection's seat, changes nothing on
// any instance.
TEST_F(NetzSpielTest, ABadDrawActionChangesNothingAnywhere) {
    Starten({1, 2, 1, 2});
    const int32_t p = MitFarbe(0, 0);
    const int32_t q = MitFarbe(0, 1);
    TInstanz* wer = Von(p);
    ASSERT_NE(wer, nullptr);
    struct TFall {
        const char* name;
        int32_t spieler;
        std::string argument;
    };
    const std::vector<TFall> faelle{
        {"argument 4", p, "4"},
        {"argument -1", p, "-1"},
        {"unreadable argument", p, "remis"},
        {"empty argument", p, ""},
        {"player index past the match", 4, "2"},
        {"player index far past the match", 400, "2"},
        {"negative player index", -1, "2"},
        {"another connection's seat", q, "2"},
    };
    const TTandemBrett vorher = host->kontext.Spiel;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TNachricht act{BefehlACT, {"-1", std::to_string(f.spieler), "0", f.argument}};
        ASSERT_TRUE(wer->netz->ClientSenden(NachrichtBauen(act)));
        ASSERT_NO_FATAL_FAILURE(Abgleichen(*wer, f.name));
        for (TInstanz* i : Alle()) EXPECT_TRUE(i->kontext.Spiel == vorher);
    }
}

// The host's own client has not taken GO yet when a player's first move
// arrives: the server keeps it and relays it once its own client runs the game.
TEST_F(NetzSpielTest, MoveBeforeTheHostsOwnStartIsHeldNotLost) {
    Lobby({1, 2});
    QTcpSocket* eigener = host->netz->clientSocket();
    eigener->blockSignals(true);
    Countdown();
    for (const auto& c : spieler) {
        ASSERT_TRUE(Warten([&] { return c->kontext.Netzmodus == NetzSpiel; }));
    }
    EXPECT_EQ(host->kontext.Netzmodus, NetzLobby);
    const int32_t weiss = MitFarbe(0, 0);
    (void)weiss;  // the host has no match yet: find White on a client
    TInstanz* w = nullptr;
    for (const auto& c : spieler) {
        const auto& sp = c->kontext.Spiel.spieler;
        const uint8_t e = c->kontext.EigeneIdentitaet.spielerIndex;
        if (e < sp.size() && sp[e].farbe == 0) w = c.get();
    }
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->netz->ZugSenden(Zug(w->kontext.Spiel, 0, "f2", "f3")));
    Ruhen(150);
    for (const auto& c : spieler) EXPECT_EQ(c->kontext.Spiel.bretter[0].mitschrift.anzahl, 0);

    eigener->blockSignals(false);
    emit eigener->readyRead();
    ASSERT_TRUE(Warten([&] { return ZuegeUeberall(1); }));
    EXPECT_TRUE(AlleGleich());
}

TEST_F(NetzSpielTest, DebugModeAddsFourLinesPerReceivedMove) {
    Starten({1, 2});
    const int32_t weiss = MitFarbe(0, 0);
    TInstanz* w = Von(weiss);
    ASSERT_NE(w, nullptr);
    host->kontext.Debugmodus = true;
    host->anzeige.chat.clear();
    ASSERT_TRUE(w->netz->ZugSenden(Zug(w->kontext.Spiel, 0, "e2", "e4")));
    ASSERT_TRUE(Warten([&] { return ZuegeUeberall(1); }));
    ASSERT_EQ(host->anzeige.chat.size(), 4u);
    EXPECT_EQ(host->anzeige.chat[0].rfind("Empfang: ", 0), 0u);
    EXPECT_NE(host->anzeige.chat[0].find(" Brett: 0"), std::string::npos);
    EXPECT_EQ(host->anzeige.chat[1],
              "Von " + host->kontext.Spiel.spieler[static_cast<size_t>(weiss)].name);
    EXPECT_EQ(host->anzeige.chat[2].rfind("Zufall: ", 0), 0u);
    EXPECT_EQ(host->anzeige.chat[3], "Aktiv: Sp(255)Br(0)Cl(0)");
}

// A pass goes through the host like every action: the named piece of the
// own hand, then with -1 the rest of it, each to the team-mate the rules
// choose, on every instance alike. Before, kind 3 was no action at all.
TEST_F(NetzSpielTest, APassIsMadeOnEveryInstanceWhenTheHostRelaysIt) {
    ASSERT_NO_FATAL_FAILURE(TandemMitHandfiguren());
    const int32_t p = Partner(MitFarbe(0, 0));
    ASSERT_GE(p, 0);
    TInstanz* wer = Von(p);
    ASSERT_NE(wer, nullptr);
    ASSERT_EQ(Hand(host->kontext.Spiel, p).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Ziehen({{"g1", "f3"}, {"d5", "a2"}}));  // Black takes again
    const std::vector<TFigur> hand = Hand(host->kontext.Spiel, p);
    ASSERT_EQ(hand.size(), 1u);

    const TSpieler& s = host->kontext.Spiel.spieler[static_cast<size_t>(p)];
    TTandemBrett erwartet = host->kontext.Spiel;
    GeschlageneFigurWeitergeben(erwartet, s.brett, hand[0], s.team, p);
    ASSERT_TRUE(wer->netz->AktionSenden(p, AktionWeitergabe, hand[0].slot));
    for (TInstanz* i : Alle()) {
        ASSERT_TRUE(Warten([&] { return Hand(i->kontext.Spiel, p).empty(); }));
    }
    EXPECT_TRUE(AlleGleich());
    EXPECT_TRUE(host->kontext.Spiel == erwartet);

    const int32_t q = Partner(MitFarbe(0, 1));
    TInstanz* anderer = Von(q);
    ASSERT_NE(anderer, nullptr);
    ASSERT_EQ(Hand(host->kontext.Spiel, q).size(), 2u);
    erwartet = host->kontext.Spiel;
    FigurenAnPartnerGeben(erwartet, q);
    ASSERT_TRUE(anderer->netz->AktionSenden(q, AktionWeitergabe, AlleHandfiguren));
    for (TInstanz* i : Alle()) {
        ASSERT_TRUE(Warten([&] { return Hand(i->kontext.Spiel, q).empty(); }));
    }
    EXPECT_TRUE(AlleGleich());
    EXPECT_TRUE(host->kontext.Spiel == erwartet);
}

// A pass that names no piece of the acting player's hand changes nothing on
// any instance, and one for another player's seat does not get past the host.
TEST_F(NetzSpielTest, ABadPassChangesNothingAnywhere) {
    ASSERT_NO_FATAL_FAILURE(TandemMitHandfiguren());
    const int32_t p = Partner(MitFarbe(0, 0));
    const int32_t q = Partner(MitFarbe(0, 1));
    ASSERT_GE(p, 0);
    ASSERT_GE(q, 0);
    TInstanz* wer = Von(p);
    ASSERT_NE(wer, nullptr);
    const TTandemBrett& spiel = host->kontext.Spiel;
    const std::string fremdeHand = std::to_string(Hand(spiel, q).at(0).slot);
    int32_t aufDemBrett = -1;  // a piece of p's own on his board
    const TSpieler& s = spiel.spieler[static_cast<size_t>(p)];
    for (const TFigur& f : spiel.bretter[static_cast<size_t>(s.brett)].figuren) {
        if (f.existiert && !f.inHand && f.besitzer == p) aufDemBrett = f.slot;
    }
    ASSERT_GE(aufDemBrett, 0);
    struct TFall {
        const char* name;
        int32_t spieler;
        std::string art;
        std::string argument;
    };
    const std::vector<TFall> faelle{
        {"another player's hand piece", p, "3", fremdeHand},
        {"a piece on the board", p, "3", std::to_string(aufDemBrett)},
        {"a slot beyond the board's pieces", p, "3", "4000"},
        {"below -1", p, "3", "-2"},
        {"unreadable", p, "3", "alle"},
        {"empty", p, "3", ""},
        {"for another player's seat", q, "3", fremdeHand},
        {"for another player's seat, the whole hand", q, "3", "-1"},
        {"an unknown kind", p, "4", "-1"},
    };
    const TTandemBrett vorher = spiel;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TNachricht act{BefehlACT, {"-1", std::to_string(f.spieler), f.art, f.argument}};
        ASSERT_TRUE(wer->netz->ClientSenden(NachrichtBauen(act)));
        ASSERT_NO_FATAL_FAILURE(Abgleichen(*wer, f.name));
        for (TInstanz* i : Alle()) EXPECT_TRUE(i->kontext.Spiel == vorher);
    }
}

// The host goes away during the game: the clients mark the match as cut off.
TEST_F(NetzSpielTest, LosingTheServerDuringTheGameMarksTheMatch) {
    Starten({1, 2});
    host.reset();
    for (const auto& c : spieler) {
        ASSERT_TRUE(Warten([&] { return c->kontext.Netzmodus == NetzLokal; }));
        EXPECT_EQ(c->kontext.Spiel.phase, PhaseServerVerloren);
        EXPECT_EQ(c->anzeige.verloren, 1);
    }
}

}  // namespace
}  // namespace zorvan::test
