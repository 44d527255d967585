// Fixtures of the annex tests: every module of the annex back at the start of
// a run, a user folder (DRAM) and a program folder (EXEC) of their own, the
// shipped annex sets of the source tree as the data folder, and text files
// to read from.

#ifndef GK_TESTS_ANNEX_ANNEX_FIXTURE_H
#define GK_TESTS_ANNEX_ANNEX_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/list_capture.h"
#include "support/platform_fixtures.h"

#include "annex/nad_file_cache.h"
#include "annex/nad_set.h"

// Resets the module state of every annex module and the run switches.
void Reset_Annex_State();

// A set as the active set is reset: country 19, "EC-Standard", the defaults
// of every block (EC1 tables without definitions).
NadSet Defaults_Set();

// A temporary stream holding the text, positioned at its start; closed when
// the object goes.
class TextStream {
public:
    explicit TextStream(const std::string& text);
    ~TextStream();
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;
    FILE* get() const { return file_; }

private:
    FILE* file_ = nullptr;
};

// The bytes a writer puts into a stream.
template <typename Writer>
std::string Written_By(Writer write) {
    ListCapture capture;
    write(capture.stream());
    return capture.close();
}

// One item of an annex page as the view area holds it: texts (x1, y1, the
// text, the font without style bits), lines and rects (their corners), check
// boxes ("check": x2 the bound value, value the variable), radio buttons
// ("radio": x2 the button's choice, value the variable), number fields
// ("field": the format as text, number the value), pictures ("bitmap": the
// file as text) and owner-drawn boxes ("box": data the user data); enabled
// is the enabling int of a control.
struct PageItem {
    std::string kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    int font = 0;
    int colour = 0;
    int* value = nullptr;
    int* enabled = nullptr;
    double* number = nullptr;
    void* data = nullptr;
};
std::vector<PageItem> Page_Items(int area);

// View areas 0 to 3 reserved (without a sheet) for the pages to fill; freed
// when the object goes.
class ReservedPageAreas {
public:
    ReservedPageAreas();
    ~ReservedPageAreas();
    ReservedPageAreas(const ReservedPageAreas&) = delete;
    ReservedPageAreas& operator=(const ReservedPageAreas&) = delete;
};

class AnnexTest : public ::testing::Test {
protected:
    platform_test::TempFolder user;
    platform_test::TempFolder exec;
    platform_test::EnvironmentOverride dram{"DRAM", user.path().c_str()};
    platform_test::EnvironmentOverride data{"DATA", GK_SOURCE_DIR "/data"};
    platform_test::EnvironmentOverride exec_env{"EXEC", exec.path().c_str()};
    platform_test::EnvironmentOverride app_number{"KSV_APPLICATION_NUMBER", nullptr};

    void SetUp() override { Reset_Annex_State(); }
    void TearDown() override { Reset_Annex_State(); }

    // Writes a user set file DRAM/NADS/<n>.NAD (the folder NADS is made), as
    // the annex editor does: the run then forgets the annex files it read and
    // lists the folder anew.
    void Write_User_File(int number, const std::string& content) const {
        ASSERT_TRUE(user.write("NADS/" + std::to_string(number) + ".NAD", content));
        Forget_Annex_Files();
    }
    // A user file holding only the header and the name line.
    static std::string Minimal_Set(int country, const std::string& name, int variant) {
        return "NAD/Version 1\n\n " + std::to_string(country) + " \xAE" + name + "\xAF " +
               std::to_string(variant) + "\n";
    }
};

#endif

// Draws a page on the headless screen in one view area of a sheet over the
// whole screen and writes it as PNG files <name>_<k>.png into the test
// temporary folder, one per screenful scrolled down, until the content
// ends. fill(area) adds the items. Returns the number of files written.
int Write_Page_Pictures(const std::string& name, void (*fill)(int area));
