// Where the viewer's window opens, and its place kept in the viewer's own
// settings file.

#include "window_place.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/platform_fixtures.h"

namespace {

TEST(ViewerWindowPlace, BesideTheSheetOnTheSideWithTheMostRoom) {
    struct Case {
        const char* what;
        ScreenRect screen, sheet;
        ScreenRect want;
    };
    // Every room leaves the window manager's frame on the screen: 8 px
    // across, 32 px down.
    const Case cases[] = {
        // 2240 - 1280 - 8 - 8 = 944 px on the right: the whole 900 x 700.
        {"room on the right", {0, 0, 2240, 1100}, {0, 0, 1280, 1024}, {1288, 0, 900, 700}},
        // 1920 - 1880 - 16 = 24 on the right, 600 - 16 = 584 on the left:
        // the window narrowed to 584, level with the sheet's top.
        {"more room on the left", {0, 0, 1920, 1080}, {600, 50, 1280, 1000}, {0, 50, 584, 700}},
        // 304 on the right is narrower than the smallest window (320);
        // below, 1600 - 800 - 8 - 32 = 760 px.
        {"room below only", {0, 0, 1600, 1600}, {0, 0, 1280, 800}, {0, 808, 900, 700}},
        // Below: 1000 - 700 - 8 - 32 = 260 px high; above 100 - 40 = 60:
        // below, 260 high, from the sheet's left edge.
        {"low room below", {0, 0, 1300, 1000}, {100, 100, 1100, 600}, {100, 708, 900, 260}},
        // A sheet centred on 1920 x 1200: 1920 - 1601 - 16 = 303 px on
        // either side, less than the smallest window but a strip: the window
        // shrinks into the right one, level with the sheet's top; its frame
        // ends at 1609 + 303 + 8 = 1920.
        {"a strip beside a centred sheet", {0, 0, 1920, 1200}, {319, 77, 1282, 1046}, {1609, 77, 303, 700}},
        // 104 px on the right and 36 below, no strip: over the sheet, a
        // third of the screen (466 x 366) in its bottom right corner with
        // the frame on the screen: 1400 - 8 - 466 = 926, 1100 - 32 - 366 =
        // 702, far below the tab row and bar (80).
        {"no room anywhere", {0, 0, 1400, 1100}, {0, 0, 1280, 1024}, {926, 702, 466, 366}},
        // The sheet fills a 1280 x 1024 screen: 426 x 341 at 1280 - 8 - 426
        // = 846, 1024 - 32 - 341 = 651.
        {"a sheet filling the screen", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {846, 651, 426, 341}},
        // On 640 x 480 the smallest window, 320 x 240, at 640 - 8 - 320 =
        // 312, 480 - 32 - 240 = 208.
        {"a small screen", {0, 0, 640, 480}, {0, 0, 640, 480}, {312, 208, 320, 240}},
        // A sheet lower than the viewer's place would reach: lifted so that
        // the window and its frame stay on the screen (1100 - 32 - 700).
        {"kept on the screen", {0, 0, 2240, 1100}, {0, 600, 1280, 480}, {1288, 368, 900, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenRect at = Viewer_Window_Place(c.screen, &c.sheet, nullptr, 900, 700);
        EXPECT_EQ(at.x, c.want.x);
        EXPECT_EQ(at.y, c.want.y);
        EXPECT_EQ(at.width, c.want.width);
        EXPECT_EQ(at.height, c.want.height);
        const std::string what = c.what;
        if (what != "no room anywhere" && what != "a sheet filling the screen" && what != "a small screen") {
            EXPECT_FALSE(Rects_Overlap(at, c.sheet));
        } else {
            EXPECT_GE(at.y, c.sheet.y + kSheetHeaderHeight) << "over the sheet's tab row and bar";
        }
        EXPECT_LE(at.x + at.width + kViewerFrameWidth, c.screen.x + c.screen.width) << "the frame leaves the screen";
        EXPECT_LE(at.y + at.height + kViewerFrameHeight, c.screen.y + c.screen.height);
    }
    // Without a sheet: the top right corner, the frame on the screen.
    const ScreenRect at = Viewer_Window_Place({0, 0, 2240, 1100}, nullptr, nullptr, 900, 700);
    EXPECT_EQ(at, (ScreenRect{1332, 0, 900, 700}));
}

TEST(ViewerWindowPlace, TheSavedPlaceWinsWhileEnoughOfItIsOnTheScreen) {
    const ScreenRect screen{0, 0, 2240, 1100}, sheet{0, 0, 1280, 1024};
    struct Case {
        const char* what;
        ScreenRect saved, want;
    };
    const Case cases[] = {
        {"on the screen, over the sheet too", {100, 200, 700, 500}, {100, 200, 700, 500}},
        {"off the screen", {5000, 200, 700, 500}, {1288, 0, 900, 700}},
        // Only 240 of its 700 px across on the screen (the smallest is 320).
        {"mostly off the screen", {2000, 100, 700, 500}, {1288, 0, 900, 700}},
        // A small window wholly on the screen counts, however small.
        {"a small one", {2100, 1000, 100, 80}, {2100, 1000, 100, 80}},
        {"larger than the screen", {0, 0, 3000, 2000}, {0, 0, 2240, 1100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Viewer_Window_Place(screen, &sheet, &c.saved, 900, 700), c.want);
    }
}

TEST(ViewerWindowPlace, ThePlaceIsKeptInTheViewersOwnSettingsFile) {
    platform_test::TempFolder folder;
    const std::string path = folder.file("Q8#Lumagram.ini");
    ScreenRect place;
    EXPECT_FALSE(Read_Saved_Window_Place(path, &place)) << "no file";
    ASSERT_TRUE(Write_Saved_Window_Place(path, {-20, 35, 640, 480}));
    ASSERT_TRUE(Read_Saved_Window_Place(path, &place));
    EXPECT_EQ(place, (ScreenRect{-20, 35, 640, 480}));
    {
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "[Window]\nPlace=\"-20 35 640 480\"\n");
    }
    // Written again: the file holds the new place only, and no scratch file
    // stays beside it.
    ASSERT_TRUE(Write_Saved_Window_Place(path, {1, 2, 3, 4}));
    ASSERT_TRUE(Read_Saved_Window_Place(path, &place));
    EXPECT_EQ(place, (ScreenRect{1, 2, 3, 4}));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);

    struct Bad {
        const char* what;
        const char* text;
    };
    const Bad bad[] = {
        {"another section", "[Other]\nPlace=\"1 2 3 4\"\n"},
        {"no size", "[Window]\nPlace=\"1 2 0 4\"\n"},
        {"three numbers", "[Window]\nPlace=\"1 2 3\"\n"},
        {"no closing quote", "[Window]\nPlace=\"1 2 3 4\n"},
        {"letters", "[Window]\nPlace=\"a b c d\"\n"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << b.text;
        place = {7, 7, 7, 7};
        EXPECT_FALSE(Read_Saved_Window_Place(path, &place));
        EXPECT_EQ(place, (ScreenRect{7, 7, 7, 7}));
    }
    // Line ends of the other platform are read too.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "[Window]\r\nPlace=\"5 6 700 500\"\r\n";
    EXPECT_TRUE(Read_Saved_Window_Place(path, &place));
    EXPECT_EQ(place, (ScreenRect{5, 6, 700, 500}));
    // A folder that does not exist: nothing written.
    EXPECT_FALSE(Write_Saved_Window_Place(folder.file("missing/x.ini"), {1, 2, 3, 4}));
}

}  // namespace
