// The program finds its sound and picture folders beside itself (a build tree) or in the
// share/kriebelklas of the prefix it is installed in, wherever it is started from.

#include "platform/DataFolder.h"
#include "sound_support.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kk::test::TempWorkDir;

namespace {

void makeData(const fs::path& dir) {
    fs::create_directories(dir / "geluiden");
    fs::create_directories(dir / "figuren");
}

TEST(DataFolderTest, LooksBesideTheProgramThenInShareThenInTheConfiguredFolder) {
    const auto c = kk::dataFolderCandidates("/opt/kk/bin", "/usr/share/kriebelklas");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], fs::path("/opt/kk/bin"));
    EXPECT_EQ(c[1], fs::path("/opt/kk/share/kriebelklas"));
    EXPECT_EQ(c[2], fs::path("/usr/share/kriebelklas"));
    // Installed where it was configured to go, the last two are the same folder.
    EXPECT_EQ(kk::dataFolderCandidates("/usr/bin", "/usr/share/kriebelklas").size(), 2u);
}

TEST(DataFolderTest, TakesTheFirstFolderWithBothSoundsAndPictures) {
    const TempWorkDir tmp;
    const fs::path& root = tmp.root();
    fs::create_directories(root / "build" / "geluiden"); // a half-made build tree: no pictures
    makeData(root / "share" / "kriebelklas");
    makeData(root / "other");
    const auto candidates = kk::dataFolderCandidates(root / "build", root / "other");
    EXPECT_EQ(kk::findDataFolder(candidates), root / "share" / "kriebelklas");

    makeData(root / "build");
    EXPECT_EQ(kk::findDataFolder(candidates), root / "build");
    EXPECT_EQ(kk::findDataFolder(kk::dataFolderCandidates(root / "nowhere" / "bin", "")), std::nullopt);
}

} // namespace
