// Game paths reach their files whatever the letter case and never reach anything outside the
// working directory.

#include "platform/GamePath.h"
#include "sound_support.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kk::resolveGamePath;
using kk::test::TempWorkDir;
using kk::test::writeFile;

namespace {

// Checks that resolveGamePath() turns a game's path, with either slash and any letter case, into
// the real file below a base folder, and gives an empty result for everything else. The fixture
// builds a small tree in a temporary directory, with the base folder one level down so that there
// is something real outside it to reach. Tests add further files, folders or links and compare the
// returned path with the spelling on disk. Several put names side by side that differ only in
// case, so they need a case-sensitive file system.
class GamePathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFile(game / "geluiden" / "R02.wav", {1});
        writeFile(game / "figuren" / "02R.gif", {1});
        // If this file did not exist, an escape would fail for lack of a target and the refusals
        // would prove nothing.
        writeFile(work.root() / "x.wav", {1}); // beside the game folder, i.e. outside it
    }
    TempWorkDir work;
    // Built from work, which must therefore be declared first.
    fs::path game = work.root() / "game";
};

TEST_F(GamePathTest, MatchesEveryComponentWithoutRegardToCase) {
    const fs::path r02 = game / "geluiden" / "R02.wav";
    for (const char* spelling : {"geluiden\\R02.wav", "geluiden\\r02.wav", "GELUIDEN\\r02.WAV",
                                 "geluiden/r02.wav", "Geluiden/R02.wav"}) {
        EXPECT_EQ(resolveGamePath(spelling, game), r02) << spelling;
    }
    EXPECT_EQ(resolveGamePath("figuren\\02r.GIF", game), game / "figuren" / "02R.gif");
}

TEST_F(GamePathTest, UsesTheWorkingDirectoryByDefault) {
    fs::current_path(game);
    EXPECT_EQ(resolveGamePath("geluiden\\r02.wav"), fs::current_path() / "geluiden" / "R02.wav");
}

TEST_F(GamePathTest, PrefersTheExactSpellingAndOtherwiseChoosesTheSameFileEveryTime) {
    // 'A' is byte 65 and 'a' is 97, so the three names sort as AA, Aa, aa.
    writeFile(game / "geluiden" / "aa.wav", {1});
    writeFile(game / "geluiden" / "AA.wav", {1});
    writeFile(game / "geluiden" / "Aa.wav", {1});
    EXPECT_EQ(resolveGamePath("geluiden\\aa.wav", game), game / "geluiden" / "aa.wav");
    EXPECT_EQ(resolveGamePath("geluiden\\Aa.wav", game), game / "geluiden" / "Aa.wav");
    // No exact match: the first by byte order, not whatever the directory lists first.
    EXPECT_EQ(resolveGamePath("geluiden\\aA.wav", game), game / "geluiden" / "AA.wav");
}

TEST_F(GamePathTest, SkipsEntriesOfTheWrongKind) {
    // The folder matches the asked spelling exactly, yet the file must win: kind counts before
    // spelling.
    fs::create_directories(game / "geluiden" / "dir.wav");
    writeFile(game / "geluiden" / "DIR.wav", {1});
    EXPECT_EQ(resolveGamePath("geluiden\\dir.wav", game), game / "geluiden" / "DIR.wav");
    writeFile(game / "Geluiden", {1}); // a file named like the folder does not hide the folder
    EXPECT_EQ(resolveGamePath("GELUIDEN\\r02.wav", game), game / "geluiden" / "R02.wav");
    EXPECT_FALSE(resolveGamePath("figuren", game)) << "a folder is not a sound";
}

TEST_F(GamePathTest, RefusesAnythingThatIsNotAPlainRelativeName) {
    writeFile(game / "x.wav", {1});
    // The length 10 is 5 for "x.wav", 1 for the NUL and 4 for ".txt". Without it the string would
    // end at "x.wav", which exists.
    const std::string withNul("x.wav\0.txt", 10);
    for (const std::string& path : std::vector<std::string>{
             "", "..\\x.wav", "../x.wav", "geluiden\\..\\x.wav", "geluiden\\..\\..\\x.wav", ".\\x.wav",
             "/etc/passwd", "\\etc\\passwd", "\\x.wav", "C:\\x.wav", "C:x.wav", "c:/x.wav", "x.wav:stream",
             "geluiden\\\\R02.wav", "geluiden\\R02.wav\\", withNul, "geluiden\\missing.wav",
             "missing\\R02.wav"}) {
        EXPECT_FALSE(resolveGamePath(path, game)) << path;
    }
    EXPECT_TRUE(resolveGamePath("x.wav", game)) << "the same name inside the folder is fine";
}

TEST_F(GamePathTest, RefusesSymlinksThatLeadOutOfTheFolder) {
    fs::create_symlink(work.root() / "x.wav", game / "geluiden" / "out.wav");
    // Relative to geluiden, two steps up is the directory above game.
    fs::create_symlink("../../x.wav", game / "geluiden" / "up.wav");
    fs::create_directory_symlink(work.root(), game / "uplink");
    fs::create_symlink("R02.wav", game / "geluiden" / "in.wav");
    fs::create_directory_symlink("geluiden", game / "sounds");

    EXPECT_FALSE(resolveGamePath("geluiden\\out.wav", game));
    EXPECT_FALSE(resolveGamePath("geluiden\\UP.wav", game));
    EXPECT_FALSE(resolveGamePath("uplink\\x.wav", game));
    EXPECT_FALSE(resolveGamePath("uplink\\game\\geluiden\\..\\..\\x.wav", game));
    // Links that stay inside are ordinary files and folders.
    EXPECT_EQ(resolveGamePath("geluiden\\IN.wav", game), game / "geluiden" / "in.wav");
    // The result keeps the link's name and does not become the target's path.
    EXPECT_EQ(resolveGamePath("sounds\\r02.wav", game), game / "sounds" / "R02.wav");
}

} // namespace
