// The start page: the name entry, the sheet buttons that prepare the chooser, and a sheet picture
// that cannot be read.
#include "app/SharedState.h"
#include "app_support.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>

namespace kk::test {
namespace {

class StartPage : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        startProgram();
    }
    FrmOPSTART& page() { return frmOPSTART(); }
    TextBox& nameBox() { return page().textBox("txtNAAM"); }
    // Asks for both halves of the change: the two parts of the sheet choice shown and the three
    // parts of the name entry hidden. A page that showed both at once would give false.
    [[nodiscard]] bool inSheetChoice() {
        return page().frame("fraOEFENINGEN").visible() && page().label("lblUITLEG").visible() &&
               !page().frame("fraSPELERS").visible() && !nameBox().visible() &&
               !page().label("lblNAAM").visible();
    }
    void paste(const QString& text) {
        // Replaces the contents of the clipboard, then presses Ctrl+V on the box's own widget, so
        // the text goes through the box's paste handling.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(nameBox().widget(), Qt::Key_V, Qt::ControlModifier);
        processEvents();
    }
};

TEST_F(StartPage, OpensAtTheNameEntryWithItsTuneInTheBackground) {
    EXPECT_EQ(front(), &page());
    EXPECT_EQ(page().caption(), "Zonnesprong");
    ASSERT_EQ(sound.calls().size(), 1U);
    EXPECT_EQ(sound.calls()[0].path, kStartTune);
    EXPECT_EQ(sound.calls()[0].flags, 3);
    // Waiting would have moved the test clock on by the length of the tune, as the farewell tune
    // does.
    EXPECT_EQ(clock.nowMs(), 0) << "the tune is not waited for";
    EXPECT_TRUE(page().frame("fraSPELERS").visible());
    EXPECT_FALSE(page().frame("fraOEFENINGEN").visible());
    EXPECT_FALSE(page().label("lblUITLEG").visible());
    EXPECT_TRUE(nameBox().hasFocus()) << "the child can type the name at once";
}

TEST_F(StartPage, EnterInAnEmptyBoxShowsTheSheetButtons) {
    pressEnter(page());
    EXPECT_TRUE(inSheetChoice());
    EXPECT_EQ(gPlayerName, "");
    // The blank belongs to the fixed part of the caption, so an empty name leaves it in front.
    EXPECT_EQ(page().label("lblSPELER").caption(), " speelt.");
    for (int k = 0; k <= 10; ++k)
        EXPECT_TRUE(page().button("cmdSTART", k).shown()) << k;
}

TEST_F(StartPage, BlanksAroundTheNameAreLeftOut) {
    enterName("  Jan Piet  ");
    EXPECT_TRUE(inSheetChoice());
    EXPECT_EQ(gPlayerName, "Jan Piet");
    EXPECT_EQ(page().label("lblSPELER").caption(), "Jan Piet speelt.");
}

TEST_F(StartPage, ALongNameIsShownWholeInTheNameLabel) {
    struct Case {
        std::string name;
        bool smaller; // drawn in a smaller font than the layout's
        bool whole;   // every character of the caption is drawn
    };
    // Three outcomes: a name that fits as it is, one that fits in a smaller font, and one of 300
    // letters without a blank that has to be cut even in a smaller font.
    const Case cases[] = {
        {"Jan", false, true},
        {"Anna Maria Jozefien Wilhelmina Catharina Theodora Bernadette de Vries", true, true},
        {std::string(300, 'x'), true, false},
    };
    const double scale = 2.0;
    for (const Case& c : cases) {
        // The page takes a name once after loading, so each case starts from a page loaded anew.
        Forms::instance().reset();
        startProgram();
        enterName(QString::fromStdString(c.name));
        const Label& label = page().label("lblSPELER");
        const QFont layoutFont = mapFont(label.font(), scale);
        const QFont drawn = label.drawnFont(scale);
        const QFontMetricsF fm(drawn);
        const QStringList lines = label.lines(scale);
        EXPECT_EQ(drawn.pixelSize() < layoutFont.pixelSize(), c.smaller) << c.name;
        // Layout sizes count 15 units to a pixel. At scale 2 a height of 300 units gives 300 / 15
        // * 2 = 40 device pixels, less 2 at each edge and plus 0.5 for rounding: 36.5.
        const double inset = scale;
        EXPECT_LE(fm.height() * static_cast<double>(lines.size()),
                  label.height() / 15.0 * scale - 2 * inset + 0.5)
            << c.name;
        for (const QString& line : lines)
            EXPECT_LE(fm.horizontalAdvance(line), label.width() / 15.0 * scale - 2 * inset + 0.5) << c.name;
        // Puts back the blank at which a line was broken, so a caption drawn whole compares equal
        // however many lines it takes.
        QString shown = lines.join(QLatin1Char(' '));
        EXPECT_EQ(shown == QString::fromStdString(label.caption()), c.whole) << c.name;
        if (!c.whole) {
            EXPECT_TRUE(shown.contains(QChar(0x2026))) << "cut with an ellipsis";
        }
    }
}

TEST_F(StartPage, KeysAfterTheNameIsTakenGoNowhere) {
    enterName("Jan");
    typeText(page(), "x");
    // A second Enter that still reached the box would take "Janx" as the name.
    pressEnter(page());
    EXPECT_EQ(gPlayerName, "Jan") << "the hidden name box takes no more keys";
    EXPECT_EQ(page().label("lblSPELER").caption(), "Jan speelt.");
    EXPECT_FALSE(nameBox().hasFocus());
}

// Anything a child or a parent types or pastes is taken without a hang or a crash; the label shows
// what fits and cuts the rest.
struct NameCase {
    const char* what;
    QString text;
    // Chooses the way in, and with it the check: typed text must arrive exactly, pasted text may
    // be changed by the box.
    bool pasted;
};

class NameBox : public StartPage, public testing::WithParamInterface<NameCase> {};

TEST_P(NameBox, TakesWhateverIsTypedOrPasted) {
    const NameCase& c = GetParam();
    if (c.pasted)
        paste(c.text);
    else
        typeText(page(), c.text);
    // Read before Enter, because the expected name is worked out from what the box kept, not from
    // what was offered.
    const std::string inBox = nameBox().text();
    if (c.pasted) {
        EXPECT_FALSE(inBox.empty()) << "the paste arrived";
    } else {
        EXPECT_EQ(inBox, c.text.toStdString()) << "typed as typed";
    }
    pressEnter(page());
    EXPECT_TRUE(inSheetChoice());
    std::string expected = inBox;
    // With blanks alone the search finds nothing, so the erase takes the whole text; the next
    // search then gives npos, and npos + 1 is 0, where erasing an empty string is allowed. Tabs
    // and line breaks are not trimmed.
    expected.erase(0, expected.find_first_not_of(' '));
    expected.erase(expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(gPlayerName, expected);
    EXPECT_EQ(page().label("lblSPELER").caption(), expected + " speelt.");
    // Grabbing the window paints it, so the label is really drawn with this text.
    const QImage shot = page().window()->grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NameBox,
    testing::Values(NameCase{"accents", QStringLiteral("Zoë Ångström-Çelik"), false},
                    NameCase{"emoji", QStringLiteral("Jan 🦊🐶"), false},
                    NameCase{"long_typed", QString(300, QLatin1Char('w')), false},
                    NameCase{"very_long_paste", QStringLiteral("Ab ").repeated(40000), true},
                    NameCase{"control_characters", QStringLiteral("Mi\tra\x01\x7f\u200b\r\nNieuwe regel"),
                             true},
                    NameCase{"only_blanks", QStringLiteral("       "), false}),
    [](const testing::TestParamInfo<NameCase>& p) { return std::string(p.param.what); });

// ---- the sheet buttons -------------------------------------------------------------------------

struct SheetCase {
    // Index in cmdSTART; the number stored in gSheet is one higher, and the number in the caption
    // is a different one. Button 8 stores 9 and reads "Blaadje 26".
    int button;
    const char* caption;
    const char* picture;
    // Whether buttons 1 and 2 of cmdSOORT are shown; buttons 0 and 3 are expected for each sheet.
    bool variant1, variant2;
};
// Must stay in button order, since tests below use the button as the index.
const std::array<SheetCase, 10> kSheets = {{
    {0, "Blaadje 2", "figuren\\02R.gif", true, false},
    {1, "Blaadje 4", "figuren\\04R.gif", true, true},
    {2, "Blaadje 7", "figuren\\07R.gif", true, true},
    {3, "Blaadje 11", "figuren\\11R.gif", true, true},
    {4, "Blaadje 14", "figuren\\14R1.gif", true, false},
    {5, "Blaadje 17", "figuren\\17R.gif", true, false},
    {6, "Blaadje 20", "figuren\\20R.gif", true, true},
    {7, "Blaadje 24", "figuren\\24R.gif", true, true},
    {8, "Blaadje 26", "figuren\\26R.gif", false, false},
    {9, "Blaadje 29", "figuren\\29R.gif", true, true},
}};

class SheetButtons : public StartPage {
  protected:
    void SetUp() override {
        StartPage::SetUp();
        enterName("Jan");
    }
    // Checks the parts that an earlier sheet may have left behind as well, so it serves both for a
    // fresh chooser and for one updated in place.
    void expectChooserFor(const SheetCase& s) {
        FrmSTART0001& chooser = frmSTART0001();
        EXPECT_EQ(front(), &chooser);
        EXPECT_EQ(chooser.caption(), "Kriebelklas...");
        EXPECT_EQ(gSheet, s.button + 1);
        EXPECT_TRUE(chooser.button("cmdSOORT", 0).visible());
        EXPECT_EQ(chooser.button("cmdSOORT", 1).visible(), s.variant1);
        EXPECT_EQ(chooser.button("cmdSOORT", 2).visible(), s.variant2);
        EXPECT_TRUE(chooser.button("cmdSOORT", 3).visible());
        const QImage expected = loadPictureFile(s.picture).image;
        ASSERT_FALSE(expected.isNull()) << s.picture << " is generated into the build tree";
        Image& picture = chooser.image("Image1");
        EXPECT_EQ(picture.picture(), expected) << "the sheet picture replaces the layout's";
        EXPECT_EQ(picture.left(), 1485);
        EXPECT_EQ(picture.top(), 1155);
        // 15 layout units to a pixel: a picture 100 pixels wide must give 1500.
        EXPECT_EQ(picture.width(), static_cast<float>(expected.width() * 15)) << "shown at its own size";
        EXPECT_EQ(picture.height(), static_cast<float>(expected.height() * 15));
    }
};

TEST_F(SheetButtons, EachSheetShowsItsPictureAndItsVariantButtons) {
    for (const SheetCase& s : kSheets) {
        SCOPED_TRACE(s.caption);
        EXPECT_EQ(page().button("cmdSTART", s.button).caption(), s.caption);
        EXPECT_FALSE(page().button("cmdSTART", s.button).picture().isNull()) << "the sheet's pictogram";
        const int tunes = countOf(kChooserTune);
        chooseSheet(s.button);
        expectChooserFor(s);
        EXPECT_EQ(countOf(kChooserTune), tunes + 1) << "a chooser loaded anew plays its tune";
        click(frmSTART0001().button("cmdSOORT", 3)); // "Naar beginpagina"
        EXPECT_FALSE(frmSTART0001().isLoaded());
        EXPECT_EQ(front(), &page());
        EXPECT_TRUE(inSheetChoice()) << "the start page comes back as it was left";
    }
}

TEST_F(SheetButtons, ASheetButtonWhileTheChooserIsStillLoadedUpdatesItWithoutATune) {
    // Sheet 26 hides both variant buttons; the sheets after it must show them again.
    chooseSheet(8);
    ASSERT_EQ(countOf(kChooserTune), 1);
    // The order turns each variant button both on and off: from none to both, one, none, both,
    // one.
    for (int button : {1, 4, 8, 9, 0}) {
        const SheetCase& s = kSheets[static_cast<std::size_t>(button)];
        SCOPED_TRACE(s.caption);
        page().show(); // brought back over the chooser by other means
        // A wrong caption put in first shows that choosing a sheet sets it again, rather than
        // leaving it from loading.
        frmSTART0001().setCaption("something else");
        ASSERT_EQ(front(), &page());
        chooseSheet(button);
        idle(1000);
        expectChooserFor(s);
    }
    EXPECT_EQ(countOf(kChooserTune), 1) << "the chooser was never loaded again";
}

// A sheet picture that cannot be read: the chooser opens without it and one line names the file.
TEST_F(SheetButtons, ASheetPictureThatCannotBeReadLeavesTheChooserWithoutAPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path base = dir.path().toStdString();
    std::filesystem::create_directory(base / "figuren");
    // Begins like a GIF but holds no picture; 26R.gif is not made at all, so both an unreadable
    // and an absent file are tried.
    std::ofstream(base / "figuren" / "02R.gif") << "GIF89a, but not really";
    // Destroyed before dir, being declared after it, so the old working directory is back before
    // the temporary one is removed, also when a fatal check leaves early.
    struct WorkingDirectory {
        std::filesystem::path before = std::filesystem::current_path();
        explicit WorkingDirectory(const std::filesystem::path& to) { std::filesystem::current_path(to); }
        ~WorkingDirectory() { std::filesystem::current_path(before); }
    } inTemporaryDir(base);

    struct Case {
        int button;
        const char* file;
    };
    for (const Case c : {Case{8, "figuren\\26R.gif"}, Case{0, "figuren\\02R.gif"}}) {
        SCOPED_TRACE(c.file);
        testing::internal::CaptureStderr();
        chooseSheet(c.button);
        const std::string told = testing::internal::GetCapturedStderr();
        FrmSTART0001& chooser = frmSTART0001();
        EXPECT_EQ(front(), &chooser);
        EXPECT_TRUE(chooser.image("Image1").picture().isNull()) << "not even the layout's placeholder";
        EXPECT_EQ(chooser.image("Image1").width(), 0.0F);
        EXPECT_EQ(chooser.button("cmdSOORT", 1).visible(),
                  kSheets[static_cast<std::size_t>(c.button)].variant1);
        EXPECT_EQ(gSheet, c.button + 1);
        // A file is named once a run (a test repeated in one process hears nothing the second time).
        static std::set<std::string> namedBefore;
        // insert reports true the first time a name goes in. The set is static so that it outlives
        // the test body and still knows the name when the test is repeated.
        const bool first = namedBefore.insert(c.file).second;
        EXPECT_EQ(told.find(c.file) != std::string::npos, first) << told;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), first ? 1 : 0) << told;
        click(chooser.button("cmdSOORT", 3));
    }
}

TEST_F(SheetButtons, TheStopButtonOpensTheFarewellScreenOnly) {
    // A copy, because gSheet itself is what a mistaken choice would change.
    const auto sheet = gSheet;
    click(page().button("cmdSTART", 10));
    EXPECT_FALSE(frmSTART0001().isLoaded()) << "the chooser is not touched";
    EXPECT_EQ(gSheet, sheet);
    EXPECT_EQ(front()->name(), "frmEINDE");
}

} // namespace
} // namespace kk::test
