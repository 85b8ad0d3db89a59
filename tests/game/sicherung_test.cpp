// Saving the live match: the automatic save with its name and limits, and the
// file read back.

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "../app/apptest.h"
#include "partietest.h"

namespace zorvan::test {
namespace {

namespace fs = std::filesystem;

// Four-player options are the plain chess options with Viererschach set; they are used with the
// four-seat team list {1, 2, 1, 2}.
TSpielOptionen Vierer() {
    TSpielOptionen o = Schach();
    o.Viererschach = true;
    return o;
}

// Is false only when the last byte is a UTF-8 lead byte (bits 11xxxxxx), the case where a cut
// stopped after the first byte of a multi-byte character. For example "ä" is C3 A4, so cutting
// after C3 leaves C3 last, C3 & C0 is C0, and the result is false. An empty text counts as valid.
bool GueltigesUtf8Ende(const std::string& text) {
    return text.empty() || (static_cast<unsigned char>(text.back()) & 0xC0) != 0xC0;
}

// A case gives the player names in seat order, the own seat (-1 for none) and the expected base
// name that SicherungsBasis builds for the date "05.03.2024".
struct TBasisFall {
    const char* fall;
    bool vierer;
    std::vector<std::string> namen;
    int eigenerSitz;
    std::string basis;
};

// The own player's name comes first and the others follow, joined by ", ". Four seats keep seat
// order. With no own player the base is the date followed by "_". Characters that cannot stand in
// a file name, and control characters, are dropped rather than replaced.
TEST(Sicherung, BaseNameTable) {
    const std::vector<TBasisFall> faelle{
        {"own first", false, {"Anna", "Bert"}, 0, "Anna, Bert"},
        {"own second", false, {"Anna", "Bert"}, 1, "Bert, Anna"},
        {"four seats in seat order",
         true,
         {"Anna", "Bert", "Cleo", "Dora"},
         0,
         "Anna, Bert, Cleo, Dora"},
        {"no own player", false, {"Anna", "Bert"}, -1, "05.03.2024_"},
        {"signs a file cannot hold", false, {"A/n:n*a", "B?e\"r\\t"}, 0, "Anna, Bert"},
        {"control characters", false, {"An\nna", "Be\trt"}, 0, "Anna, Bert"},
    };
    for (const TBasisFall& f : faelle) {
        TPartieFenster p;
        p.Starten(f.vierer ? Vierer() : Schach(),
                  f.vierer ? std::vector<int>{1, 2, 1, 2} : std::vector<int>{1, 2});
        // Benennen names the seats in order, so the name list must match the seat count of board 0
        // before the base name is checked.
        ASSERT_EQ(p.Spiel().bretter[0].sitze.size(), f.namen.size()) << f.fall;
        p.Benennen(f.namen, f.eigenerSitz);
        EXPECT_EQ(
            SicherungsBasis(p.Spiel(), p.kontext->EigeneIdentitaet.spielerIndex, "05.03.2024"),
            f.basis)
            << f.fall;
    }
}

TEST(Sicherung, LongNamesAreCutBetweenCharacters) {
    TPartieFenster p;
    p.Starten(Schach(), {1, 2});
    // 150 two-byte letters: 300 bytes each, from the network.
    std::string lang;
    // Each "ä" is two bytes, so the names are 300 and 301 bytes, far over the file name limit.
    for (int i = 0; i < 150; ++i) lang += "ä";
    p.Benennen({lang, "x" + lang});
    const std::string basis =
        SicherungsBasis(p.Spiel(), p.kontext->EigeneIdentitaet.spielerIndex, "");
    // The base must leave eight bytes free under DateinameMaxBytes, room for ".par" and four more
    // bytes.
    EXPECT_LE(basis.size() + 4 + 4, DateinameMaxBytes);
    // The cut wastes at most nine bytes below the limit, so it shortens only as far as it must.
    EXPECT_GE(basis.size(), DateinameMaxBytes - 9);
    EXPECT_TRUE(GueltigesUtf8Ende(basis));
    // The own name comes first and starts with whole characters, so the first four bytes are two
    // complete "ä".
    EXPECT_EQ(basis.substr(0, 4), "ää");
}

TEST(Sicherung, DateAndTimeTexts) {
    // Day and month are padded to two digits and the year is written as given, so 999 stays three
    // digits. Hours and minutes are padded to two digits.
    EXPECT_EQ(DatumText(5, 3, 2024), "05.03.2024");
    EXPECT_EQ(DatumText(31, 12, 999), "31.12.999");
    EXPECT_EQ(UhrzeitText(9, 7), "09:07");
    EXPECT_EQ(UhrzeitText(23, 59), "23:59");
}

TEST(Sicherung, FileSize) {
    QTemporaryDir ordner;
    const std::string datei = ordner.filePath("a.par").toStdString();
    // A missing file gives -1.
    EXPECT_EQ(DateiGroesse(datei), -1);
    // The temporary stream is flushed and closed at the end of this statement, so the size read
    // next is 5.
    std::ofstream(datei) << "12345";
    EXPECT_EQ(DateiGroesse(datei), 5);
    EXPECT_EQ(DateiGroesse(ordner.path().toStdString()), -1);  // a folder is no file
}

// Returns the names of all entries in the folder, sorted so that comparisons do not depend on the
// order of directory iteration.
std::vector<std::string> Dateien(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Anna (own, white) against Bert after `zuege` moves.
void AnnaGegenBert(TPartieFenster& p, size_t zuege) {
    p.Starten(Schach(), {1, 2});
    p.Benennen({"Anna", "Bert"});
    for (size_t i = 0; i < zuege; ++i) p.Ziehen(Eroeffnung()[i].first, Eroeffnung()[i].second);
    // The window is shown only after the moves have been made.
    p.Zeigen();
}

// A case switches off exactly one condition of the automatic save, whether by the option, the
// network mode or the move count.
struct TOhneDateiFall {
    const char* fall;
    bool option;
    uint8_t modus;
    size_t zuege;
};

// Each case breaks one condition: the option is off, the editor mode is on, or fewer than two
// moves were made. In each case no file may appear.
TEST(Sicherung, AutomaticSaveOnlyWhenOnOutsideEditorWithTwoMoves) {
    const std::vector<TOhneDateiFall> faelle{
        {"option off", false, NetzLokal, 4},
        {"editor mode", true, NetzEditor, 4},
        {"one move", true, NetzLokal, 1},
        {"no move", true, NetzLokal, 0},
    };
    for (const TOhneDateiFall& f : faelle) {
        TPartieFenster p;
        AnnaGegenBert(p, f.zuege);
        // The option and the mode are set after the match has started, so they override whatever
        // Starten left there.
        p.Optionen().automatischSpeichern = f.option;
        p.kontext->Netzmodus = f.modus;
        p.form->partiesicherung();
        EXPECT_TRUE(Dateien(p.Partien()).empty()) << f.fall;
    }
}

TEST(Sicherung, TwoSavesOfOnePairingAreNumberedAndReadBackEqual) {
    TPartieFenster p;
    AnnaGegenBert(p, 2);
    p.form->partiesicherung();
    // A base name gets the lowest free number before ".par", starting at 1. The second save of the
    // same pairing therefore becomes 2 and does not overwrite 1.
    EXPECT_EQ(Dateien(p.Partien()), std::vector<std::string>{"Anna, Bert1.par"});
    p.form->partiesicherung();
    EXPECT_EQ(Dateien(p.Partien()),
              (std::vector<std::string>{"Anna, Bert1.par", "Anna, Bert2.par"}));

    TPartie gelesen;
    std::string fehler;
    ASSERT_TRUE(PartieLaden(gelesen, p.Partien() + "/Anna, Bert1.par", fehler)) << fehler;
    // The file is exactly the image of the match stamped at saving.
    TPartie erwartet;
    PartieAusSpiel(p.Spiel(), erwartet);
    // The save stamps the clock time, which the test cannot predict, so the date and time are
    // taken from the file. The rest must then be identical byte for byte to PartieBild of the live
    // match.
    erwartet.tag = gelesen.tag;
    erwartet.monat = gelesen.monat;
    erwartet.jahr = gelesen.jahr;
    erwartet.stunde = gelesen.stunde;
    erwartet.minute = gelesen.minute;
    std::vector<uint8_t> bild;
    ASSERT_TRUE(PartieBild(erwartet, bild, fehler)) << fehler;
    std::ifstream datei(p.Partien() + "/Anna, Bert1.par", std::ios::binary);
    const std::vector<uint8_t> inhalt((std::istreambuf_iterator<char>(datei)),
                                      std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, bild);
    EXPECT_EQ(gelesen.zuege.anzahl, 2);
    EXPECT_EQ(gelesen.spieler[0].name, "Anna");
    EXPECT_EQ(gelesen.zuege.zuege[1].nach, p.Spiel().mitschrift.zuege[1].nach);
}

TEST(Sicherung, FourSeatsNameTheFileInSeatOrder) {
    TPartieFenster p;
    p.Starten(Vierer(), {1, 2, 1, 2});
    p.Benennen({"Anna", "Bert", "Cleo", "Dora"});
    // Two entries are placed in the transcript directly and the count is set to match. This
    // reaches the two-move threshold without playing four-player moves.
    p.Spiel().mitschrift.zuege.resize(2);
    p.Spiel().mitschrift.anzahl = 2;
    p.Zeigen();
    p.form->partiesicherung();
    EXPECT_EQ(Dateien(p.Partien()), std::vector<std::string>{"Anna, Bert, Cleo, Dora1.par"});
}

TEST(Sicherung, ANameOfThreeHundredBytesGivesAFileOfAtMost255) {
    TPartieFenster p;
    AnnaGegenBert(p, 2);
    // The name of seat 1 on board 0 is set to 300 bytes directly, bypassing Benennen.
    p.Spiel().spieler[static_cast<size_t>(p.Spiel().bretter[0].sitze[1])].name =
        std::string(300, 'b');
    p.form->partiesicherung();
    const std::vector<std::string> namen = Dateien(p.Partien());
    ASSERT_EQ(namen.size(), 1u);
    EXPECT_LE(namen[0].size(), DateinameMaxBytes);
    // The name is cut inside the base, so the number 1 and ".par" survive intact at the end.
    EXPECT_EQ(namen[0].substr(namen[0].size() - 5), "1.par");
}

TEST(Sicherung, AllNumbersTakenWritesNothingAndSaysSo) {
    TPartieFenster p;
    AnnaGegenBert(p, 2);
    // Empty files occupy every number from 1 to SicherungMaxNummer, leaving the save no free name.
    for (int n = 1; n <= SicherungMaxNummer; ++n) {
        std::ofstream(p.Partien() + "/Anna, Bert" + std::to_string(n) + ".par");
    }
    // The TMeldungen object must exist before the save so that it catches the message box text.
    TMeldungen meldungen;
    p.form->partiesicherung();
    EXPECT_EQ(Dateien(p.Partien()).size(), static_cast<size_t>(SicherungMaxNummer));
    // No fallback name such as "notfound" may be written, neither in the games folder nor in the
    // current folder.
    EXPECT_FALSE(fs::exists(p.Partien() + "/notfound"));
    EXPECT_FALSE(fs::exists("notfound"));
    ASSERT_EQ(meldungen.texte.size(), 1);
    // Exactly one message is expected, and it names the base whose numbers are used up.
    EXPECT_TRUE(meldungen.texte[0].contains("Anna, Bert")) << meldungen.texte[0].toStdString();
}

TEST(Sicherung, AFailedSaveIsReported) {
    TPartieFenster p;
    AnnaGegenBert(p, 2);
    // The data folder is a plain file: no "partien" can be made in it.
    const std::string datei = p.ordner.filePath("datei").toStdString();
    // A plain file stands where the data folder should be, so creating the games folder below it
    // fails. The failure must reach the user as exactly one message.
    std::ofstream(datei) << "x";
    p.kontext->Datenordner = datei;
    TMeldungen meldungen;
    p.form->partiesicherung();
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte[0].startsWith("Die Partie konnte nicht gespeichert werden"));
}

TEST(Sicherung, SaveOnDemandMakesTheExtensionPar) {
    // Each choice ends as "meine.par": ".txt" is replaced, a missing extension is added, and
    // ".par" is kept.
    for (const char* gewaehlt : {"meine.txt", "meine", "meine.par"}) {
        TPartieFenster p;
        AnnaGegenBert(p, 1);
        const QString datei = QString::fromStdString(p.Partien()) + "/" + gewaehlt;
        // The dialog is modal, so Mitschriftspeichern1Click blocks in its event loop. The zero
        // timer fires inside that loop, finds the dialog as the active modal widget, selects the
        // file and accepts.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(datei);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        p.form->Mitschriftspeichern1Click();
        EXPECT_EQ(Dateien(p.Partien()), std::vector<std::string>{"meine.par"}) << gewaehlt;
    }
}

// Reads the whole file as bytes; the result is empty if the file cannot be opened.
std::vector<uint8_t> Inhalt(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Types the name into the save dialog and accepts it, once the answer has
// returned to the event loop (Qt's own checks may open a box of their own).
std::function<void(QWidget*)> NameEingeben(const QString& datei) {
    // The file name is captured by value because the callback runs after the caller's QString may
    // be gone.
    return [datei](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr) << "the save dialog";
        dialog->selectFile(datei);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
}

// Cleo against Dora after three moves saved as "alt.par" (or the name
// given); the window then plays Anna against Bert after one move. Returns the
// path of the file.
std::string AltGespeichert(TPartieFenster& p, const std::string& name = "alt.par") {
    p.Starten(Schach(), {1, 2});
    p.Benennen({"Cleo", "Dora"});
    for (size_t i = 0; i < 3; ++i) p.Ziehen(Eroeffnung()[i].first, Eroeffnung()[i].second);
    // The game between Cleo and Dora is written under `name` with its date, and the path is kept.
    const std::string alt = p.Schreiben(p.PartieMitDatum(), name);
    // The window then switches to a different game (Anna, one move), so a file that was replaced
    // can be told apart from one that was kept.
    AnnaGegenBert(p, 1);
    return alt;
}

// Language 1 gives the English text and any other value gives the German one. Both name the file
// with its ".par" extension.
QString ErsetzenFrage(uint8_t sprache) {
    return sprache == 1 ? "The file \"alt.par\" already exists. Do you want to replace it?"
                        : "Die Datei „alt.par“ gibt es schon. Wollen Sie sie ersetzen?";
}

struct TErsetzenFall {
    const char* getippt;
    QMessageBox::StandardButton antwort;
    uint8_t sprache;
};

// Saves through the dialog, typing `f.getippt` while "alt.par" exists, and
// answers the question with `f.antwort`.
void UeberAltSpeichern(const TErsetzenFall& f) {
    // Dialoge answers the dialogs in queue order: first the name in the save dialog, then the
    // button on the question. After "No" a third answer records what the reopened dialog shows and
    // rejects it.
    const bool ja = f.antwort == QMessageBox::Yes;
    TPartieFenster p;
    const std::string alt = AltGespeichert(p);
    const std::vector<uint8_t> vorher = Inhalt(alt);
    p.Optionen().sprache = f.sprache;
    const QString ordner = QString::fromStdString(p.Partien());
    Dialoge d;
    d.Antwort(NameEingeben(ordner + "/" + f.getippt));
    d.Knopf(f.antwort);
    QStringList wiedergezeigt;
    if (!ja) {
        d.Antwort([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr) << "the save dialog again";
            wiedergezeigt = dialog->selectedFiles();
            dialog->reject();
        });
    }
    p.form->Mitschriftspeichern1Click();
    // Whether typed as "alt", "alt.txt" or "alt.par", the target is the one file "alt.par", and no
    // second file appears.
    EXPECT_EQ(Dateien(p.Partien()), std::vector<std::string>{"alt.par"});
    if (ja) {
        TPartie gelesen;
        std::string fehler;
        EXPECT_TRUE(PartieLaden(gelesen, alt, fehler)) << fehler;
        EXPECT_EQ(gelesen.spieler[0].name, "Anna");
        EXPECT_EQ(gelesen.zuege.anzahl, 1);
    } else {
        EXPECT_TRUE(Inhalt(alt) == vorher) << "alt.par was changed";
        EXPECT_EQ(wiedergezeigt, QStringList{ordner + "/alt.par"});
    }
    EXPECT_TRUE(d.alleBeantwortet());
    EXPECT_EQ(d.unerwartet(), 0);
    // The dialogs seen are the save dialog and the question, plus the reopened save dialog after
    // "No".
    EXPECT_EQ(d.gesehen().size(), ja ? 2u : 3u);
    ASSERT_GE(d.gesehen().size(), 2u);
    // Index 1 is the question, which follows the save dialog at index 0.
    const Gesehen& frage = d.gesehen()[1];
    EXPECT_EQ(frage.text, ErsetzenFrage(f.sprache));
    EXPECT_EQ(frage.titel, QString(f.sprache == 1 ? "Save" : "Speichern"));
    EXPECT_EQ(frage.symbol, QMessageBox::Question);
    // "No" is the default button, so pressing Enter does not replace the game.
    EXPECT_EQ(frage.standard, QMessageBox::No);
}

// Every name that is saved as "alt.par" asks the program's one question
// about "alt.par" first. "No" leaves it as it was, writes nothing else and
// shows the dialog again with "alt.par" chosen; "Yes" replaces it.
TEST(Sicherung, SavingOverAGameAsksFirstAboutTheParFile) {
    // The six cases pair three spellings with both answers and alternate the two languages.
    const std::vector<TErsetzenFall> faelle{
        {"alt", QMessageBox::No, 0},      {"alt.txt", QMessageBox::No, 1},
        {"alt.par", QMessageBox::No, 0},  {"alt", QMessageBox::Yes, 1},
        {"alt.txt", QMessageBox::Yes, 0}, {"alt.par", QMessageBox::Yes, 1},
    };
    for (const TErsetzenFall& f : faelle) {
        SCOPED_TRACE(std::string(f.getippt) + (f.antwort == QMessageBox::Yes ? ", Yes" : ", No"));
        UeberAltSpeichern(f);
    }
}

// The question names the file as typed, in either language: a name that looks
// like markup is not read as such. Before, "<img src=x>alt.par" read as a box
// (the picture "x" Qt looked for) followed by "alt.par".
TEST(Sicherung, TheQuestionShowsTheFileNameAsTyped) {
    for (const uint8_t sprache : {0, 1}) {
        SCOPED_TRACE(sprache == 1 ? "English" : "German");
        TPartieFenster p;
        const std::string alt = AltGespeichert(p, "<img src=x>alt.par");
        const std::vector<uint8_t> vorher = Inhalt(alt);
        p.Optionen().sprache = sprache;
        const QString ordner = QString::fromStdString(p.Partien());
        Dialoge d;
        // The name is typed without an extension, so it becomes "<img src=x>alt.par", the file
        // just written.
        d.Antwort(NameEingeben(ordner + "/<img src=x>alt"));
        d.Knopf(QMessageBox::No);
        d.Abbrechen();
        p.form->Mitschriftspeichern1Click();
        EXPECT_TRUE(d.alleBeantwortet());
        EXPECT_EQ(d.unerwartet(), 0);
        ASSERT_EQ(d.gesehen().size(), 3u);
        // The expected question is ErsetzenFrage with the literal typed name put in place of
        // "alt.par".
        const QString frage = ErsetzenFrage(sprache).replace("alt.par", "<img src=x>alt.par");
        EXPECT_EQ(d.gesehen()[1].text, frage);
        EXPECT_EQ(d.gesehen()[1].gezeigt, frage);
        EXPECT_TRUE(Inhalt(alt) == vorher) << "the game was replaced after \"No\"";
    }
}

// After "No" the user saves under another name: written without a question,
// the old game untouched.
TEST(Sicherung, AfterNoAnotherNameIsSaved) {
    TPartieFenster p;
    const std::string alt = AltGespeichert(p);
    const std::vector<uint8_t> vorher = Inhalt(alt);
    const QString ordner = QString::fromStdString(p.Partien());
    Dialoge d;
    // The answers are "alt", then "No", then "neu". The third dialog is the reopened save dialog,
    // and "neu.par" does not exist, so no further question appears.
    d.Antwort(NameEingeben(ordner + "/alt"));
    d.Knopf(QMessageBox::No);
    d.Antwort(NameEingeben(ordner + "/neu"));
    p.form->Mitschriftspeichern1Click();
    EXPECT_TRUE(d.alleBeantwortet());
    EXPECT_EQ(d.unerwartet(), 0);
    EXPECT_EQ(d.gesehen().size(), 3u);
    EXPECT_EQ(Dateien(p.Partien()), (std::vector<std::string>{"alt.par", "neu.par"}));
    EXPECT_TRUE(Inhalt(alt) == vorher) << "alt.par was changed";
    TPartie gelesen;
    std::string fehler;
    ASSERT_TRUE(PartieLaden(gelesen, ordner.toStdString() + "/neu.par", fehler)) << fehler;
    // The new file holds the window's current game, Anna against Bert, and not the old one.
    EXPECT_EQ(gelesen.spieler[0].name, "Anna");
}

// A folder of the name is no game to replace: no question, the failed write
// is reported and the folder stays.
TEST(Sicherung, SavingOntoAFolderIsReportedWithoutAQuestion) {
    TPartieFenster p;
    AnnaGegenBert(p, 1);
    const QString ordner = QString::fromStdString(p.Partien());
    // A folder with the target name stands in the way; the save must neither ask about it nor
    // remove it.
    ASSERT_TRUE(QDir(ordner).mkdir("alt.par"));
    TMeldungen meldungen;
    Dialoge d;
    d.Antwort(NameEingeben(ordner + "/alt"));
    p.form->Mitschriftspeichern1Click();
    EXPECT_TRUE(d.alleBeantwortet());
    // Only the save dialog appears; no replace question follows.
    EXPECT_EQ(d.gesehen().size(), 1u);
    EXPECT_EQ(d.unerwartet(), 0);
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte[0].startsWith("Die Partie konnte nicht gespeichert werden"))
        << meldungen.texte[0].toStdString();
    EXPECT_TRUE(fs::is_directory(p.Partien() + "/alt.par"));
    EXPECT_EQ(Dateien(p.Partien()), std::vector<std::string>{"alt.par"});
}

// Three moves meet the two-move threshold, so closing saves as number 1.
TEST(Sicherung, ClosingTheWindowSavesTheGame) {
    TPartieFenster p;
    AnnaGegenBert(p, 3);
    p.form->close();
    EXPECT_EQ(Dateien(p.Partien()), std::vector<std::string>{"Anna, Bert1.par"});
}

// A window given no data folder keeps its games where the main window keeps
// its data (ZORVAN_DATA here), never in the folder the process runs in.
TEST(Sicherung, WithoutADataFolderNothingLandsInTheCurrentFolder) {
    QTemporaryDir daten;
    QTemporaryDir arbeitsordner;
    // Both the value and whether it was set are kept, so the environment can be restored exactly,
    // including unsetting it.
    const bool vorherGesetzt = qEnvironmentVariableIsSet("ZORVAN_DATA");
    const QByteArray vorherDaten = qgetenv("ZORVAN_DATA");
    const QString vorherOrdner = QDir::currentPath();
    qputenv("ZORVAN_DATA", daten.path().toUtf8());
    ASSERT_TRUE(QDir::setCurrent(arbeitsordner.path()));
    {
        TPartieFenster p;
        AnnaGegenBert(p, 2);
        // With the data folder empty, the games folder is taken from ZORVAN_DATA.
        p.kontext->Datenordner.clear();
        // The explicit save writes number 1 and closing saves again as number 2.
        p.form->partiesicherung();
        p.form->close();
    }
    QDir::setCurrent(vorherOrdner);
    if (vorherGesetzt) {
        qputenv("ZORVAN_DATA", vorherDaten);
    } else {
        qunsetenv("ZORVAN_DATA");
    }
    // Hidden entries are listed too, so no file of any kind may land in the working folder.
    EXPECT_EQ(QDir(arbeitsordner.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                  .join(", ")
                  .toStdString(),
              "");
    // The games are found in the "schach/partien" folder below the folder named by ZORVAN_DATA.
    EXPECT_EQ(Dateien(daten.filePath("schach/partien").toStdString()),
              (std::vector<std::string>{"Anna, Bert1.par", "Anna, Bert2.par"}));
    // Without a data folder there is no folder of games and no file name.
    EXPECT_EQ(PartienOrdner(""), "");
    EXPECT_EQ(SicherungsDatei("", "Anna, Bert"), "");
}

}  // namespace
}  // namespace zorvan::test
