/*
 * Checks FreierDateiname, which picks the first unused numbered file name in a directory, and
 * DateienAuflisten and DateienZaehlen, which list or count directory entries by extension. A
 * fixture gives each test its own empty temporary directory and removes it afterwards.
 */
#include "util/dateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

class DateienTest : public testing::Test {
  protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the random seed make up the directory name; remove_all first clears
        // anything left under that name by an earlier run.
        verzeichnis_ = fs::temp_directory_path() /
                       (std::string("zorvan_dateien_") + info->name() + "_" +
                        std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(verzeichnis_);
        fs::create_directories(verzeichnis_);
    }
    void TearDown() override { fs::remove_all(verzeichnis_); }

    // Creates a one-byte file; only its name matters.
    void Anlegen(const std::string& name) { std::ofstream(verzeichnis_ / name) << "x"; }
    std::string Dir() const { return verzeichnis_.string(); }

    fs::path verzeichnis_;
};

TEST_F(DateienTest, FreierDateinameTakesTheFirstFreeNumber) {
    Anlegen("a001.par");
    Anlegen("a002.par");
    // Width 3 pads the number with zeros, and with a001 and a002 present a003 is the first free
    // name; a trailing slash on the directory is not doubled, true returns the bare name without
    // directory or extension, and an empty extension gives a001 since only .par files exist.
    EXPECT_EQ(FreierDateiname("a", "par", Dir(), false, 3, 999, 1), Dir() + "/a003.par");
    EXPECT_EQ(FreierDateiname("a", "par", Dir() + "/", false, 3, 999, 1), Dir() + "/a003.par");
    EXPECT_EQ(FreierDateiname("a", "par", Dir(), true, 3, 999, 1), "a003");
    EXPECT_EQ(FreierDateiname("a", "", Dir(), false, 3, 999, 1), Dir() + "/a001");
    // An upper bound of 2 with 1 and 2 taken, or a start of 2 above a bound of 1, gives the
    // literal text notfound.
    EXPECT_EQ(FreierDateiname("a", "par", Dir(), false, 3, 2, 1), "notfound");
    EXPECT_EQ(FreierDateiname("a", "par", Dir(), false, 3, 1, 2), "notfound");
    // The last number of the whole range ends the loop.
    EXPECT_EQ(FreierDateiname("a", "par", Dir(), true, 0, INT32_MAX, INT32_MAX), "a2147483647");
}

TEST_F(DateienTest, ListsMatchingNamesSortedByBytes) {
    // The lists show matching ignores case and also takes d.par.bak and the directory f.par, while
    // x.pa and e do not match; with the filter off every entry with a dot is listed.
    for (const char* name : {"b.par", "a.PAR", "C.par", "c.txt", "d.par.bak", "e", "x.pa"}) {
        Anlegen(name);
    }
    fs::create_directory(verzeichnis_ / "f.par");  // directories count too

    struct Fall {
        const char* endung;
        bool benutzen;
        std::vector<std::string> namen;
    };
    const Fall faelle[] = {
        {"par", true, {"C.par", "a.PAR", "b.par", "d.par.bak", "f.par"}},
        {"PaR", true, {"C.par", "a.PAR", "b.par", "d.par.bak", "f.par"}},
        {"txt", true, {"c.txt"}},
        {"par", false, {"C.par", "a.PAR", "b.par", "c.txt", "d.par.bak", "f.par", "x.pa"}},
    };
    for (const auto& f : faelle) {
        // liste starts with an entry so that the test shows a call that finds names replaces the
        // list rather than appending to it.
        std::vector<std::string> liste{"alt"};
        EXPECT_EQ(DateienAuflisten(Dir(), f.endung, false, liste, f.benutzen),
                  static_cast<int32_t>(f.namen.size()))
            << f.endung;
        EXPECT_EQ(liste, f.namen) << f.endung;
        EXPECT_EQ(DateienZaehlen(Dir(), f.endung, f.benutzen),
                  static_cast<int32_t>(f.namen.size()));
    }
}

TEST_F(DateienTest, WithPathAndWhenNothingIsFound) {
    Anlegen("z.par");
    std::vector<std::string> liste;
    // With true each entry carries the directory path.
    EXPECT_EQ(DateienAuflisten(Dir(), "par", true, liste, true), 1);
    EXPECT_EQ(liste, std::vector<std::string>{Dir() + "/z.par"});

    std::vector<std::string> alt{"bleibt"};
    // When nothing matches or the directory is missing, the result is 0 and the list keeps its old
    // contents.
    EXPECT_EQ(DateienAuflisten(Dir(), "xyz", false, alt, true), 0);
    EXPECT_EQ(DateienAuflisten(Dir() + "/fehlt", "par", false, alt, true), 0);
    EXPECT_EQ(alt, std::vector<std::string>{"bleibt"});
    EXPECT_EQ(DateienZaehlen(Dir() + "/fehlt", "par", true), 0);
}

}  // namespace
}  // namespace zorvan
