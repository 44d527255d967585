// The rendering tests of the printed lists: each list is laid out by the
// list viewer's command (vuzview) into a PDF, and the word boxes poppler's
// pdftotext -bbox-layout reads back from it are compared pairwise. A pair
// of words counts as written over each other when the boxes share more
// than a quarter of the smaller box. A picture the viewer has no drawing
// for would show as a placeholder with its ".OCM" name.
//
// A third test holds the lists' printed text lines (everything outside the
// graphic blocks but the layout directives) against a committed copy, so a
// list written anew for a moved label shows that no printed number moved:
//
//     GK_WRITE_TEXT_LINES=1 build/tests/test_app --gtest_filter='RenderedLists.*'
//
// writes that copy (tests/fixtures/lists/<example>.lines) from the committed
// lists; do it only where a printed line changes on purpose. With
// GK_KEEP_RENDERED_LIST=<folder> the list with every drawing is kept there.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::TempFolder;

const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

std::string Example_List(const std::string& folder) {
    return std::string(GK_SOURCE_DIR) + "/examples/" + folder + "/POS1_01.VUZ";
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Runs a command line of the test's own tools and returns its standard output.
std::string Run(const std::string& command, int* status) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int rc = pclose(p);
    *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

struct Word {
    int page;
    double x1, y1, x2, y2;
    std::string text;
};

// The words of every page of a PDF with their boxes (points).
std::vector<Word> Pdf_Words(const std::string& pdf) {
    int status = 0;
    const std::string xml = Run("pdftotext -bbox-layout " + Quote(pdf) + " - 2>/dev/null", &status);
    std::vector<Word> words;
    if (status != 0) return words;
    static const std::regex word_re(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    int page = 0;
    std::istringstream lines(xml);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<page ") != std::string::npos) ++page;
        std::smatch m;
        if (!std::regex_search(line, m, word_re)) continue;
        words.push_back(Word{page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return words;
}

double Area(const Word& w) { return (w.x2 - w.x1) * (w.y2 - w.y1); }

// Every pair of words of one page whose boxes share more than a quarter of
// the smaller box, one line each.
std::vector<std::string> Overlapping_Pairs(const std::vector<Word>& words) {
    std::vector<std::string> pairs;
    for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
            const Word &a = words[i], &b = words[j];
            const double w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
            const double h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
            if (w <= 0 || h <= 0) continue;
            if (w * h > 0.25 * std::min(Area(a), Area(b))) {
                pairs.push_back("page " + std::to_string(a.page) + ": \"" + a.text + "\" / \"" + b.text + "\"");
            }
        }
    }
    return pairs;
}

// Renders a list to a PDF in the folder; the viewer's messages go to *errors.
bool Render(const std::string& list, const TempFolder& work, std::string* pdf, std::string* errors) {
    *pdf = work.file("list.pdf");
    // The build's data folder holds the shipped pictures the lists name.
    EnvironmentOverride data_env("DATA", (std::string(GK_BINARY_DIR) + "/data").c_str());
    int status = 0;
    Run(Quote(std::string(GK_BIN_DIR) + "/vuzview") + " " + Quote(list) + " -o " + Quote(*pdf) + " 2>" +
            Quote(work.file("viewer.txt")),
        &status);
    *errors = File_Content(work.file("viewer.txt"));
    return status == 0;
}

void Expect_Reads_Cleanly(const std::string& list) {
    TempFolder work;
    std::string pdf, errors;
    ASSERT_TRUE(Render(list, work, &pdf, &errors)) << errors;
    EXPECT_EQ(errors, "");
    const std::vector<Word> words = Pdf_Words(pdf);
    ASSERT_GT(words.size(), 100u);
    for (const std::string& pair : Overlapping_Pairs(words)) ADD_FAILURE() << "words over each other, " << pair;
    for (const Word& w : words) {
        std::string lower = w.text;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(lower.find(".ocm"), std::string::npos) << "placeholder on page " << w.page << ": " << w.text;
    }
}

// The printed text lines of a list: every line outside the graphic blocks
// ("#SHOWGRAFIC", its captions up to "-1", the extents, the commands up to
// "-1", with or without its leading blank) that is not a layout directive.
std::string Text_Lines(const std::string& list) {
    std::istringstream in(list);
    std::string out;
    enum { kText, kCaptions, kExtents, kCommands } state = kText;
    for (std::string line; std::getline(in, line);) {
        switch (state) {
            case kText:
                if (line == "#SHOWGRAFIC") {
                    state = kCaptions;
                } else if (line.empty() || line[0] != '#') {
                    out += line + "\n";
                }
                break;
            case kCaptions:
                if (line == "-1") state = kExtents;
                break;
            case kExtents: state = kCommands; break;
            case kCommands:
                if (line.find_first_not_of(' ') != std::string::npos &&
                    line.substr(line.find_first_not_of(' ')) == "-1") {
                    state = kText;
                }
                break;
        }
    }
    return out;
}

std::string Lines_Fixture(const std::string& folder) {
    return std::string(GK_SOURCE_DIR) + "/tests/fixtures/lists/" + folder + ".lines";
}

bool Writing_Text_Lines() {
    const char* write = std::getenv("GK_WRITE_TEXT_LINES");
    return write != nullptr && std::string(write) == "1";
}

class RenderedLists : public JointTest {};

TEST_F(RenderedLists, TheOverlapCheckFindsWordsWrittenOverEachOther) {
    // Two words of 10 × 10 points: a shift of 6 leaves 4 × 10 = 40 % shared,
    // a shift of 8 leaves 20 %, and on another page nothing counts.
    const std::vector<Word> words = {{1, 0, 0, 10, 10, "a"}, {1, 6, 0, 16, 10, "b"}, {1, 28, 0, 38, 10, "c"},
                                     {1, 36, 0, 46, 10, "d"}, {2, 0, 0, 10, 10, "e"}};
    const std::vector<std::string> pairs = Overlapping_Pairs(words);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0], "page 1: \"a\" / \"b\"");
}

// Each bundled example's list (the one its batch run writes, byte for byte,
// see BundledExamples) renders with no word over another and no placeholder.
TEST_F(RenderedLists, EveryBundledListHasNoWordsOverEachOtherAndNoPlaceholder) {
    for (const char* folder : kExamples) {
        SCOPED_TRACE(folder);
        Expect_Reads_Cleanly(Example_List(folder));
    }
}

// One list with every kind of drawing the program makes for a connection:
// the welded-cleat example with a secondary beam on both sides, each notched
// at top and bottom, gives the connection view, the sections A-A, B-B and
// C-C, the weld group's sketch and the notched sections' sketches.
TEST_F(RenderedLists, AListWithEveryKindOfDrawingHasNoWordsOverEachOther) {
    OwnedRecord record;
    FILE* in = std::fopen((std::string(GK_SOURCE_DIR) + "/examples/cleats_bolted_welded/POS1_01.INP").c_str(), "r");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(ConnectionRecord_Read(in, record.get()), 0);
    std::fclose(in);
    ConnectionRecord& r = *record.get();
    r.side[kSideLeft] = r.side[kSideRight];
    for (ConnectionSide& s : r.side) {
        s.present = 1;
        s.notch_o = s.notch_u = 1;
        s.e_o = s.e_u = 30;
        s.a_o = s.a_u = 80;
    }
    TempFolder work;
    FILE* out = std::fopen(work.file("POS1_01.INP").c_str(), "w");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(ConnectionRecord_Write(out, record.get()), 0);
    Write_Connection_Annex_Block(out);
    ASSERT_EQ(std::fclose(out), 0);
    std::filesystem::copy(std::string(GK_SOURCE_DIR) + "/examples/cleats_bolted_welded/POS1_01.TXT",
                          work.file("POS1_01.TXT"));
    EnvironmentOverride exec_env("EXEC", GK_BIN_DIR);
    EnvironmentOverride temp_env("TEMP", work.path().c_str());
    EnvironmentOverride dram_env("DRAM", work.path().c_str());
    const std::string command = std::string(GK_BIN_DIR) + "/gelenkanschl " + Quote(work.file("POS1")) +
                                " 0 1 1 -refresh > " + Quote(work.file("out.txt")) + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(File_Content(work.file("out.txt")), "");
    const std::string list = File_Content(work.file("POS1_01.VUZ"));
    for (const char* caption : {"Schnitt A-A:", "Schnitt B-B:", "Schnitt C-C:", "mit Ausklinkung"}) {
        EXPECT_NE(list.find(caption), std::string::npos) << caption;
    }
    Expect_Reads_Cleanly(work.file("POS1_01.VUZ"));
    // GK_KEEP_RENDERED_LIST=<folder> keeps the list there, to be looked at.
    const char* keep = std::getenv("GK_KEEP_RENDERED_LIST");
    if (keep != nullptr && *keep != '\0') {
        std::filesystem::copy_file(work.file("POS1_01.VUZ"), std::string(keep) + "/every_drawing.VUZ",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// The work example (two-sided bolted cleats, notched beams, six load cases)
// has no committed list: its batch run's list renders with no word over
// another. Its view of the cleats had the main member's name under the
// section letters "C" and "B" over the member's middle.
TEST_F(RenderedLists, TheWorkExampleListHasNoWordsOverEachOther) {
    TempFolder work;
    const std::string source = std::string(GK_SOURCE_DIR) + "/examples/work/";
    std::filesystem::copy(source + "POS1_01.INP", work.file("POS1_01.INP"));
    std::filesystem::copy(source + "POS1_01.TXT", work.file("POS1_01.TXT"));
    EnvironmentOverride exec_env("EXEC", GK_BIN_DIR);
    EnvironmentOverride data_env("DATA", GK_SOURCE_DIR "/data");
    EnvironmentOverride temp_env("TEMP", work.path().c_str());
    EnvironmentOverride dram_env("DRAM", work.path().c_str());
    const std::string command = std::string(GK_BIN_DIR) + "/gelenkanschl " + Quote(work.file("POS1")) +
                                " 0 1 1 -refresh > " + Quote(work.file("out.txt")) + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    Expect_Reads_Cleanly(work.file("POS1_01.VUZ"));
}

// The printed text lines of every bundled list are the committed ones: a
// label moved in a drawing changes no printed number.
TEST_F(RenderedLists, TheBundledListsPrintTheCommittedTextLines) {
    for (const char* folder : kExamples) {
        SCOPED_TRACE(folder);
        const std::string lines = Text_Lines(File_Content(Example_List(folder)));
        ASSERT_GT(lines.size(), 1000u);
        if (Writing_Text_Lines()) {
            std::filesystem::create_directories(std::filesystem::path(Lines_Fixture(folder)).parent_path());
            std::ofstream(Lines_Fixture(folder), std::ios::binary) << lines;
        }
        EXPECT_EQ(lines, File_Content(Lines_Fixture(folder)))
            << "a printed line changed; GK_WRITE_TEXT_LINES=1 only when that is meant (see the test's head)";
    }
}

// The text lines leave out exactly the graphic blocks and the directives.
TEST_F(RenderedLists, TextLinesLeaveOutTheGraphicBlocksAndTheDirectives) {
    const std::string list =
        "#LAYOUT YPOS 1 0.2\n"
        "V = 40.00 kN\n"
        "#SHOWGRAFIC\n 1 0 0\n Bild\n 0 0 0\n-1\n0 10 0 10\n 9 1 1 1 1 210 \xAE" "75\xAF\n -1\n"
        "U = 0.160\n"
        "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3 0 2.5\n27 0 2.5 %FONT%\\x.ocm\n-1\n"
        "max U = 0.227\n";
    EXPECT_EQ(Text_Lines(list), "V = 40.00 kN\nU = 0.160\nmax U = 0.227\n");
}

}  // namespace
