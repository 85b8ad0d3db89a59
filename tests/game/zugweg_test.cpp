// The road of a move: routing by network mode, sounds, the repaint after a
// move and the promotion by chooser or by a piece from another board.

#include <QTimer>

#include "mausfenster.h"
#include "platform/ressourcen.h"
#include "protocol/zugnachricht.h"

namespace zorvan::test {
namespace {

// The move as a receiver reads it from the MOVE message's lines.
TZug VomDraht(const std::string& text) {
    // Splits the text at each '\r': the first piece is looked up as the command, the rest become
    // message lines. A tail without a closing '\r' is dropped, so the text must end in '\r', as
    // ZugCode's output does.
    TNachricht nachricht;
    size_t anfang = 0;
    for (size_t ende = text.find('\r'); ende != std::string::npos; ende = text.find('\r', anfang)) {
        const std::string zeile = text.substr(anfang, ende - anfang);
        if (anfang == 0) {
            nachricht.nummer = BefehlSuchen(zeile);
        } else {
            nachricht.zeilen.push_back(zeile);
        }
        anfang = ende + 1;
    }
    TZug zug;
    std::string fehler;
    // A parse failure is recorded as a test failure with the error text, but a default move is
    // still returned.
    EXPECT_TRUE(ZugLesen(nachricht, zug, fehler)) << fehler;
    return zug;
}

// One routing case: the network mode, whether the client link is up, the expected result of
// ZugVerarbeitung, how many moves reach the network, and whether the local match changes.
struct TRoute {
    uint8_t modus;
    bool verbunden;
    bool ergebnis;
    size_t gesendet;
    bool ausgefuehrt;
};

class Routing : public ::testing::TestWithParam<TRoute> {};

TEST_P(Routing, ByNetworkMode) {
    const TRoute& r = GetParam();
    TMausFenster f;
    f.Anna();
    TForm2& form = f.ZeigenMitKlang();
    TNetzAufzeichnung netz;
    netz.clientVerbunden = r.verbunden;
    form.NetzAnbindungSetzen(&netz);
    f.kontext->Netzmodus = r.modus;
    const TBildschirmKoordinaten z = f.Zelle("e2");
    // e2 is selected first, so that HoleZugdaten takes the selected piece as the mover to e4.
    form.NeueMarkierung(z.ansicht, z.spalte, false, z.zeile);
    const TFigur figur = FigurAufFeld(f.Spiel(), 0, f.Feld("e2"), false);
    TZug zug;
    form.HoleZugdaten(zug, 0, false, figur.slot, f.Feld("e4").x, f.Feld("e4").y);
    zug.typ = ZugArtBrett;
    // The match is snapshotted; it stays equal exactly when the move was not executed locally.
    const TTandemBrett vorher = f.Spiel();
    EXPECT_EQ(form.ZugVerarbeitung(figur, zug), r.ergebnis);
    EXPECT_EQ(netz.zuege.size(), r.gesendet);
    EXPECT_EQ(f.Spiel() == vorher, !r.ausgefuehrt);
    if (r.gesendet == 1) {
        const std::string anna = std::to_string(f.Index("Anna"));
        const std::string text = ZugCode(netz.zuege[0]);
        // The expected wire text of e2-e4, with Anna's player index inserted as the second line.
        EXPECT_EQ(text, "MOVE\r0\r" + anna + "\r1\r0\r3\r1\r0\r0\r3\r3\r0\r-1\r-1\r-1\r-1\r");
        // The move counts once the relay brings it back.
        TZug zurueck = VomDraht(text);
        const TFigur stein = FigurAufFeld(f.Spiel(), 0, f.Feld("e2"), false);
        // Receiving the echoed move executes it and writes the notation, as the assertions below
        // check.
        EXPECT_TRUE(form.ZugEmpfangsverarbeitung(stein, zurueck, true));
        EXPECT_EQ(FigurAufFeld(f.Spiel(), 0, f.Feld("e4"), false).art, Bauer);
        EXPECT_EQ(f.Notation(), "1. e2-e4 ");
    }
}

// Mode 0 executes locally, mode 1 refuses, and mode 2 sends one move without executing it, or
// sends nothing when the link is down while still returning true. Modes 3 and 7 accept, but
// neither send nor execute.
INSTANTIATE_TEST_SUITE_P(Fenster, Routing,
                         ::testing::Values(TRoute{0, true, true, 0, true},
                                           TRoute{1, true, false, 0, false},
                                           TRoute{2, true, true, 1, false},
                                           TRoute{2, false, true, 0, false},
                                           TRoute{3, true, true, 0, false},
                                           TRoute{7, true, true, 0, false}),
                         [](const auto& info) {
                             // Case names such as "Mode2" or "Mode2LinkDown".
                             return "Mode" + std::to_string(info.param.modus) +
                                    (info.param.verbunden ? "" : "LinkDown");
                         });

TEST(Zugweg, NetworkGameNeedsOwnBoardAndTurn) {
    TMausFenster f;
    f.Anna();
    TForm2& form = f.ZeigenMitKlang();
    TNetzAufzeichnung netz;
    form.NetzAnbindungSetzen(&netz);
    f.kontext->Netzmodus = NetzSpiel;
    // Anna1 is a local seat by name, but in a network game only the own seat moves.
    f.MausZug("e2", "e4");
    // Anna's own move is sent once and is not executed until it comes back.
    ASSERT_EQ(netz.zuege.size(), 1u);
    TZug zurueck = VomDraht(ZugCode(netz.zuege[0]));
    EXPECT_TRUE(form.ZugEmpfangsverarbeitung(FigurAufFeld(f.Spiel(), 0, f.Feld("e2"), false),
                                             zurueck, true));
    // Anna1's move by mouse is neither sent nor executed, so the count stays at 1.
    f.MausZug("e7", "e5");
    EXPECT_EQ(netz.zuege.size(), 1u);
    // A received move of the other seat is executed.
    TZug schwarz = Zug(f.Spiel(), 0, "e7", "e5");
    // The received black move is built directly, with farbe set to -1, and is still executed.
    schwarz.farbe = -1;
    EXPECT_TRUE(form.ZugEmpfangsverarbeitung(FigurAufFeld(f.Spiel(), 0, f.Feld("e7"), false),
                                             schwarz, true));
    EXPECT_EQ(f.Notation(), "1. e2-e4 e7-e5 ");
}

TEST(Zugweg, NetworkGameSendsComputerMovesOnlyFromTheHost) {
    TMausFenster f;
    f.Anna();
    f.Spiel().spieler[static_cast<size_t>(f.Index("Anna1"))].computer = true;
    // After white's e2-e4, black, a computer seat, is to move.
    ASSERT_TRUE(Ziehen(f.Spiel(), 0, "e2", "e4"));
    TForm2& form = f.ZeigenMitKlang();
    TNetzAufzeichnung netz;
    form.NetzAnbindungSetzen(&netz);
    f.kontext->Netzmodus = NetzSpiel;
    const TFigur figur = FigurAufFeld(f.Spiel(), 0, f.Feld("e7"), false);
    // Non-host first, then host. The recorded moves accumulate, so the count must be 0 after the
    // first pass and 1 after the second.
    for (const bool host : {false, true}) {
        netz.serverOffen = host;
        TZug zug = Zug(f.Spiel(), 0, "e7", "e5");
        EXPECT_EQ(form.ZugVerarbeitung(figur, zug), host);
        EXPECT_EQ(netz.zuege.size(), host ? 1u : 0u);
    }
}

// "M" a move sound 3..9, "C" a capture sound 10..15, "1"/"2" the spoken check.
std::string Klaenge(const std::vector<QString>& gespielt) {
    // Each played path is compared with every KlangPfad; a path matching none adds no letter,
    // which the size check in the test then catches. For example, the path of sound 12 gives "C".
    std::string text;
    for (const QString& pfad : gespielt) {
        for (int n = 1; n <= KlangAnzahl; ++n) {
            if (pfad != KlangPfad(n)) continue;
            text += n <= 2 ? std::to_string(n) : n <= 9 ? "M" : "C";
        }
    }
    return text;
}

// One sound case: the language, the moves dragged in order, and the expected letter string.
struct TKlangFall {
    const char* name;
    uint8_t sprache;
    std::vector<std::pair<std::string, std::string>> zuege;
    const char* klaenge;
};

class Klang : public ::testing::TestWithParam<TKlangFall> {};

TEST_P(Klang, MoveCaptureAndSpokenCheck) {
    const TKlangFall& k = GetParam();
    TMausFenster f;
    f.Anna();
    f.Optionen().sprache = k.sprache;
    f.ZeigenMitKlang();
    const TZufallsGenerator zufall = f.Spiel().optionen.Zufall;
    // Dragged: both seats are the user's, so a press on a piece of the other
    // seat would select it rather than name the target.
    for (const auto& [von, nach] : k.zuege) f.Schleppen(f.Punkt(von), f.Punkt(nach));
    // Each drag must have produced exactly one recorded move.
    EXPECT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, static_cast<int32_t>(k.zuege.size()));
    EXPECT_EQ(Klaenge(f.klang->gespielt), k.klaenge);
    EXPECT_EQ(f.klang->gespielt.size(), std::string(k.klaenge).size());
    // Playing the sounds leaves the match's random generator equal to its state before the moves.
    EXPECT_TRUE(f.Spiel().optionen.Zufall == zufall);
}

// Six German moves give eight letters: a move sound for each quiet move, "1" after the checking
// Qh5 and Qxg6, and "C" for both captures. In the English case the check is "2"; a mate gets no
// spoken check.
INSTANTIATE_TEST_SUITE_P(
    Fenster, Klang,
    ::testing::Values(
        TKlangFall{"GermanCheckAndCaptures", 0,
                   {{"e2", "e4"}, {"f7", "f5"}, {"d1", "h5"}, {"g7", "g6"}, {"h5", "g6"}, {"h7", "g6"}},
                   "MMM1MC1C"},
        TKlangFall{"EnglishCheck", 1, {{"e2", "e4"}, {"f7", "f5"}, {"d1", "h5"}}, "MMM2"},
        TKlangFall{"MateSpeaksNoCheck", 0,
                   {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}}, "MMMM"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zugweg, NoSoundWhenSwitchedOff) {
    TMausFenster f;
    f.Anna();
    f.Optionen().geraeusche = false;
    f.ZeigenMitKlang();
    f.MausZug("e2", "e4");
    EXPECT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, 1);
    EXPECT_TRUE(f.klang->gespielt.empty());
}

// A move executed elsewhere (here by the rules as for a computer) and handed to the update.
TZug Ausfuehren(TMausFenster& f, const std::string& von, const std::string& nach, TFigur& figur) {
    // The piece is read from the source square before execution, so figur describes the mover as
    // it stood before the move.
    TZug zug = Zug(f.Spiel(), 0, von, nach);
    figur = FigurAufFeld(f.Spiel(), 0, f.Feld(von), false);
    EXPECT_TRUE(ZugAusfuehren(f.Spiel(), figur, zug, AusfuehrenComputer));
    return zug;
}

TEST(Zugweg, RepaintAfterMoveWithBothAidsOff) {
    TMausFenster f;
    f.Anna();
    for (TSpieler& s : f.Spiel().spieler) s.computer = true;
    f.Optionen().letztenZugMarkieren = false;
    f.Optionen().moeglicheZuegeAnzeigen = false;
    TForm2& form = f.ZeigenMitKlang();
    TMalProtokoll& p = form.Malprotokoll();
    TFigur figur;

    TZug zug = Ausfuehren(f, "f2", "f3", figur);
    // A move starting a new round repaints view 0 alone, with no single cells.
    ASSERT_EQ(zug.flags, FlagNeueRunde);
    p = {};
    form.nachzugoberflaecheneu(figur, zug, true);
    EXPECT_EQ(p.alleAnsichten, 0);
    EXPECT_EQ(p.ansichten[0], 1);
    EXPECT_TRUE(p.zellen.empty());

    zug = Ausfuehren(f, "e7", "e5", figur);
    // A plain move with no flags repaints only its two cells, with no whole view.
    ASSERT_EQ(zug.flags, 0);
    p = {};
    form.nachzugoberflaecheneu(figur, zug, true);
    const TBildschirmKoordinaten e7 = f.Zelle("e7");
    const TBildschirmKoordinaten e5 = f.Zelle("e5");
    // Each entry is (view, column, row, 0): the source cell e7 first, then the target e5.
    const std::vector<std::array<int32_t, 4>> zwei = {{0, e7.spalte, e7.zeile, 0},
                                                       {0, e5.spalte, e5.zeile, 0}};
    EXPECT_EQ(p.zellen, zwei);
    EXPECT_EQ(p.alleAnsichten, 0);
    EXPECT_EQ(p.ansichten[0], 0);
    // The cells show the move: e7 empty, e5 with the pawn, as a full repaint does.
    const TBitmap e5Zelle = f.BrettZelle(e5);
    form.FelderMalen();
    EXPECT_TRUE(GleicheBilder(e5Zelle, f.BrettZelle(e5)));

    // The user's own move selects its target, which repaints all views once.
    f.Spiel().spieler[static_cast<size_t>(f.Index("Anna"))].computer = false;
    zug = Ausfuehren(f, "g2", "g4", figur);
    p = {};
    form.nachzugoberflaecheneu(figur, zug, true);
    EXPECT_EQ(p.alleAnsichten, 1);
    EXPECT_TRUE(p.zellen.empty());
    EXPECT_EQ(form.Auswahl().brettX, f.Feld("g4").x);
    EXPECT_EQ(form.Auswahl().brettY, f.Feld("g4").y);

    // With an aid on, all views.
    f.Optionen().letztenZugMarkieren = true;
    zug = Ausfuehren(f, "d7", "d6", figur);
    p = {};
    form.nachzugoberflaecheneu(figur, zug, true);
    EXPECT_EQ(p.alleAnsichten, 1);
    EXPECT_TRUE(p.zellen.empty());
}

// Four tandem boards; white of board 2 (index 1) is "Anna1", the own player
// "Anna" is black there. Pieces by board: white's, then black's.
struct TViererTandem : TMausFenster {
    // Starts four tandem boards, names the seats, then places the pieces of each board by each
    // seat's colour, so stuecke[b][0] goes to white and stuecke[b][1] to black.
    void Aufbauen(const std::array<std::array<std::string, 2>, 4>& stuecke) {
        TSpielOptionen o;
        o.BrettAnzahl = 4;
        o.NeueFigur = 1;
        Starten(o, {1, 2, 1, 2, 1, 2, 1, 2});
        ASSERT_TRUE(Spiel().optionen.Tandem);
        ASSERT_EQ(Spiel().optionen.NeueFigur, 1);
        Benennen({{"Bert", "Bert1"}, {"Anna1", "Anna"}, {"Bert2", "Bert3"}, {"Bert4", "Bert5"}},
                 "Anna", "Anna");
        for (int32_t b = 0; b < 4; ++b) {
            const TBrett& brett = Spiel().bretter[static_cast<size_t>(b)];
            std::vector<std::pair<int32_t, std::string>> liste;
            for (const int32_t sitz : brett.sitze) {
                const TSpieler& s = Spiel().spieler[static_cast<size_t>(sitz)];
                liste.emplace_back(sitz, stuecke[static_cast<size_t>(b)][static_cast<size_t>(s.farbe)]);
            }
            Aufstellen(Spiel(), b, liste);
        }
    }
};

// The white pawn on e7 of board index 1 can promote. A queen on board index 0 and a rook on board
// index 2 are the two candidates, reported one-based as "board 1, 3"; board index 3 holds kings
// only.
const std::array<std::array<std::string, 2>, 4> MitKandidaten = {
    {{"Kh1 Qd1", "Kh8"}, {"Ka1 Pe7", "Kh6"}, {"Kh1 Ra1", "Kh8"}, {"Kh1", "Kh8"}}};

struct TAnderesBrett {
    uint8_t sprache;
    const char* chat;
};

class VomAnderenBrett : public ::testing::TestWithParam<TAnderesBrett> {};

TEST_P(VomAnderenBrett, ChatPendingPickAndCompletion) {
    TViererTandem f;
    f.Aufbauen(MitKandidaten);
    f.Optionen().sprache = GetParam().sprache;
    TForm2& form = f.ZeigenMitKlang();
    ASSERT_TRUE(form.Ansicht(1).brett.sichtbar);
    const TTandemBrett vorher = f.Spiel();
    // The promotion on board index 1 leaves the match unchanged and waits for a piece to be
    // picked.
    f.MausZug("e7", "e8", 1);
    EXPECT_EQ(f.Chat(), GetParam().chat);
    EXPECT_TRUE(form.Auswahl().wartet);
    EXPECT_TRUE(f.Spiel() == vorher);
    EXPECT_EQ(form.EinsetzInformation().kandidatenAnzahl, 2);

    // The rook of board 3 is on another tab; the queen of board 1 is taken.
    f.Klicken(f.Punkt("d1", 0));
    EXPECT_FALSE(form.Auswahl().wartet);
    ASSERT_EQ(f.Spiel().bretter[1].mitschrift.anzahl, 1);
    const TZug& zug = f.Spiel().bretter[1].mitschrift.zuege.back();
    // The new piece came from board index 0, where d1 is now empty; the notation records it as
    // {1/d1}.
    EXPECT_EQ(zug.anderesBrett, 0);
    EXPECT_EQ(zug.umwandlungsArt, Dame);
    EXPECT_EQ(FigurIndexAufFeld(f.Spiel(), 0, f.Feld("d1"), false), -1);
    const char* erwartet = GetParam().sprache == 0 ? "1. [2w]e7-e8D<{1/d1} " : "1. [2w]e7-e8Q<{1/d1} ";
    EXPECT_EQ(f.Notation(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Fenster, VomAnderenBrett,
    ::testing::Values(
        TAnderesBrett{0, "Es gibt 2 einsetzbare Figuren auf Brett 1, 3.\nDame [ Brett 1 / Feld d1 ]"},
        TAnderesBrett{1, "There are 2 useful pieces on board 1, 3.\nQueen [ Board 1 / Square d1 ]"}),
    [](const auto& info) { return info.param.sprache == 0 ? "German" : "English"; });

// Escape cancels the pending pick, so a later click on the candidate's square changes nothing.
TEST(Zugweg, EscapeAndNewGameCancelThePendingPick) {
    TViererTandem f;
    f.Aufbauen(MitKandidaten);
    TForm2& form = f.ZeigenMitKlang();
    f.MausZug("e7", "e8", 1);
    ASSERT_TRUE(form.Auswahl().wartet);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.Auswahl().wartet);
    const TTandemBrett vorher = f.Spiel();
    f.Klicken(f.Punkt("d1", 0));
    EXPECT_TRUE(f.Spiel() == vorher);

    f.MausZug("e7", "e8", 1);
    ASSERT_TRUE(form.Auswahl().wartet);
    // Starting over clears both the pending pick and the selection.
    form.formshowangleich();
    EXPECT_FALSE(form.Auswahl().wartet);
    EXPECT_FALSE(form.Auswahl().aktiv);
}

TEST(Zugweg, WithoutCandidatesThePawnMovesUnpromoted) {
    TViererTandem f;
    // The other boards hold only kings, so no piece can be brought in.
    f.Aufbauen({{{"Kh1", "Kh8"}, {"Ka1 Pe7", "Kh6"}, {"Kh1", "Kh8"}, {"Kh1", "Kh8"}}});
    TForm2& form = f.ZeigenMitKlang();
    // What an earlier chooser left behind must not become the new piece.
    form.Auswahl().gewaehlteArt = Dame;
    form.Auswahl().anderesBrett = 0;
    f.MausZug("e7", "e8", 1);
    EXPECT_EQ(f.Chat(), "Es gibt keine einsetzbaren Figuren.");
    ASSERT_EQ(f.Spiel().bretter[1].mitschrift.anzahl, 1);
    const TZug& zug = f.Spiel().bretter[1].mitschrift.zuege.back();
    // Neither a piece kind nor a source board is recorded, despite the stale chooser values.
    EXPECT_EQ(zug.umwandlungsArt, -1);
    EXPECT_EQ(zug.anderesBrett, -1);
    EXPECT_EQ(FigurAufFeld(f.Spiel(), 1, f.Feld("e8"), false).art, Bauer);
}

// Plain chess, black to move with a pawn on a2.
struct TWahlFenster : TMausFenster {
    // Black, seat Anna1, is to move, so a2-a1 promotes and opens the chooser.
    void Aufbauen() {
        Anna();
        Aufstellen(Spiel(), 0, {{Index("Anna"), "Ke1"}, {Index("Anna1"), "Kh8 Pa2"}});
        Spiel().bretter[0].amZug = Index("Anna1");
    }
};

// What image i of the chooser must show: the sprite on white in a black frame.
QImage Erwartet(int sprite) {
    // A 64 by 64 image filled white, with the sprite drawn over it and a one-pixel black frame on
    // all four edges.
    QImage bild(64, 64, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.drawImage(0, 0, FigurenBild(64, sprite));
    maler.end();
    for (int k = 0; k < 64; ++k) {
        for (const QPoint p : {QPoint(k, 0), QPoint(k, 63), QPoint(0, k), QPoint(63, k)}) {
            bild.setPixel(p, qRgb(0, 0, 0));
        }
    }
    return bild;
}

// What happens while the chooser is open, as clocks, computers and relays may.
enum class TEingriff { Keiner, Zeitablauf, Pause, Weitergeleitet };

struct TWahl {
    const char* name;
    int bild;  // 1..4 clicks that image, 0 closes the chooser
    TEingriff eingriff;
};

class Figurenwahl : public ::testing::TestWithParam<TWahl> {};

TEST_P(Figurenwahl, ChooserDecidesTheNewPieceAndTheMoveIsCheckedAgain) {
    const TWahl& w = GetParam();
    TWahlFenster f;
    f.Aufbauen();
    TForm2& form = f.ZeigenMitKlang();
    bool gezeigt = false;
    // The callback runs while the chooser is open, as the gezeigt flag confirms: it checks the
    // images, applies the intervention, then clicks or closes.
    QTimer::singleShot(0, [&] {
        TForm6& wahl = form.Figurenwahl();
        gezeigt = wahl.isVisible();
        for (int i = 1; i <= 4; ++i) {
            // Chooser images 1..4 must show sprites 7..10.
            EXPECT_EQ(wahl.Bild(i)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                      Erwartet(6 + i))
                << i;
        }
        const int32_t anna1 = f.Index("Anna1");
        if (w.eingriff == TEingriff::Zeitablauf) {
            SpielerZustandSetzen(f.Spiel(), anna1, ZustandZeitAbgelaufen);
        } else if (w.eingriff == TEingriff::Pause) {
            PhaseSetzen(f.Spiel(), PhasePausiert);
        } else if (w.eingriff == TEingriff::Weitergeleitet) {
            // Black's king move arrives while the chooser is open, so the pending promotion no
            // longer belongs to the current position.
            TZug zug = Zug(f.Spiel(), 0, "h8", "g8");
            EXPECT_TRUE(form.ZugEmpfangsverarbeitung(
                FigurAufFeld(f.Spiel(), 0, f.Feld("h8"), false), zug, true));
        }
        if (w.bild == 0) {
            wahl.reject();
        } else {
            QTest::mouseClick(wahl.Bild(w.bild), Qt::LeftButton);
        }
    });
    f.MausZug("a2", "a1");
    EXPECT_TRUE(gezeigt);
    const TBrett& b = f.Spiel().bretter[0];
    // After any intervention the promotion is dropped: the pawn stays on a2, a1 stays empty, and
    // only a relayed move appears in the record.
    if (w.eingriff != TEingriff::Keiner) {
        EXPECT_EQ(b.mitschrift.anzahl, w.eingriff == TEingriff::Weitergeleitet ? 1 : 0);
        EXPECT_EQ(FigurAufFeld(f.Spiel(), 0, f.Feld("a2"), false).art, Bauer);
        EXPECT_EQ(FigurIndexAufFeld(f.Spiel(), 0, f.Feld("a1"), false), -1);
        return;
    }
    // Image n gives piece kind n; closing the chooser gives a queen.
    const int32_t art = w.bild == 0 ? Dame : w.bild;
    ASSERT_EQ(b.mitschrift.anzahl, 1);
    EXPECT_EQ(FigurAufFeld(f.Spiel(), 0, f.Feld("a1"), false).art, art);
    EXPECT_EQ(b.mitschrift.zuege.back().umwandlungsArt, art);
}

INSTANTIATE_TEST_SUITE_P(
    Fenster, Figurenwahl,
    ::testing::Values(TWahl{"Knight", 1, TEingriff::Keiner}, TWahl{"Bishop", 2, TEingriff::Keiner},
                      TWahl{"Rook", 3, TEingriff::Keiner}, TWahl{"Queen", 4, TEingriff::Keiner},
                      TWahl{"ClosedGivesQueen", 0, TEingriff::Keiner},
                      TWahl{"ForfeitWhileOpen", 1, TEingriff::Zeitablauf},
                      TWahl{"PauseWhileOpen", 1, TEingriff::Pause},
                      TWahl{"RelayedMoveWhileOpen", 4, TEingriff::Weitergeleitet}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvan::test
