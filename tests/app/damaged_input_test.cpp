// Damaged input files made from the bundled examples: a count one up or one
// down, a value added to or taken from a line, an empty name, a deleted or
// doubled line, text after the record or after its annex block. Read by
// values regardless of lines, each of them shifts every following value
// into another field and the list proves a connection the file does not
// hold. Each must be refused by the batch run: one line on the standard
// error stream naming the file, the line and what the record holds there,
// no list, and the input file unchanged.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/example_batch_run.h"
#include "support/platform_fixtures.h"

namespace {

using platform_test::File_Content;
using platform_test::TempFolder;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The index of the nth line (from 1) that is exactly the text; -1 if none.
int Find_Line(const std::vector<std::string>& lines, const std::string& text, int nth = 1) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == text && --nth == 0) return static_cast<int>(i);
    }
    return -1;
}

struct Damage {
    const char* what;
    const char* example;
    const char* line;  // the line damaged, as the example holds it
    int nth;           // its occurrence
    enum { kReplace, kDelete, kDouble, kInsertBefore, kAppend } how;
    const char* text;      // the replacement or the line inserted or appended
    const char* expected;  // what the error line says after the file's name
};

const Damage kDamages[] = {
    // The fin plate's left side is absent; its vertical rows are the second
    // such line. 2 rows write 2 pitches: " 2 d0 p1 p2".
    {"an absent side's bolt count 2 -> 3", "fin_plate", " 2 40.000000 70.000000 0.000000", 2, Damage::kReplace,
     " 3 40.000000 70.000000 0.000000", "line 106 holds 4 values where the record has 5"},
    {"the right side's bolt count 2 -> 1", "fin_plate", " 2 40.000000 70.000000 0.000000", 1, Damage::kReplace,
     " 1 40.000000 70.000000 0.000000", "line 55 holds 4 values where the record has 3"},
    {"the horizontal rows 1 -> 2", "end_plate", " 1 40.000000 0.000000", 1, Damage::kReplace,
     " 2 40.000000 0.000000", "line 56 holds 3 values where the record has 4"},
    {"the main-beam rows 2 -> 3", "cleats_bolted", " 2 40.000000 0.000000 2 50.000000 0.000000 70.000000 0.000000", 1,
     Damage::kReplace, " 3 40.000000 0.000000 2 50.000000 0.000000 70.000000 0.000000",
     "line 132 holds 8 values where the record has 9"},
    {"the number of load cases 1 -> 2", "fin_plate", " 0 1 0", 3, Damage::kReplace, " 0 2 0",
     "line 142: print control"},
    {"a value added to the type line", "cleats_bolted_welded", " 1 1 0 1 1.100000", 1, Damage::kReplace,
     " 1 1 0 1 1.100000 0", "line 4 holds 6 values where the record has 5"},
    {"a value taken from the end plate's line", "end_plate", " 10.000000 170.000000 150.000000", 1,
     Damage::kReplace, " 10.000000 170.000000", "line 44 holds 2 values where the record has 3"},
    {"an empty material name", "fin_plate", " ~~~~~~~~~~~~~~~~~~~~~~~~~", 1, Damage::kReplace, " ",
     "line 10 holds 0 values where the record has 1"},
    {"an empty section name", "work", " IPE300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", 1, Damage::kReplace, "",
     "line 25 holds 0 values where the record has 1"},
    {"the load case's name line deleted", "fin_plate", " G~+~S~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", 1,
     Damage::kDelete, "", "line 137 holds 6 values where the record has 1"},
    {"the horizontal rows' line deleted", "cleats_bolted", " 1 40.000000 0.000000", 1, Damage::kDelete, "",
     "line 56 holds 9 values where the record has 6"},
    {"a section line doubled", "end_plate", " IPE400~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", 1, Damage::kDouble, "",
     "line 15: main-beam section"},
    {"the record's last line with a value more", "fin_plate", " 1 0", 1, Damage::kReplace, " 1 0 1",
     "line 144 holds 3 values where the record has 2"},
    {"text between the record and the annex block", "fin_plate", "ACTIV_NADNAME", 1, Damage::kInsertBefore,
     " 7 7", "line 147: text after the record"},
    {"the annex set's name line deleted", "end_plate", "\xAE" "Deutschland" "\xAF", 1, Damage::kDelete, "",
     "line 148 holds no name of an annex set"},
    {"the annex block's key line doubled", "end_plate", "ACTIV_NADNAME", 1, Damage::kDouble, "",
     "line 148 holds no name of an annex set"},
    {"text after the annex block", "cleats_bolted", "", 0, Damage::kAppend, "garbage",
     "line 153: text after the annex block"},
};

std::string Damaged(const Damage& d, const std::string& original) {
    std::vector<std::string> lines = Lines(original);
    if (d.how == Damage::kAppend) {
        lines.push_back(d.text);
        return Joined(lines);
    }
    const int at = Find_Line(lines, d.line, d.nth);
    if (at < 0) return "";
    switch (d.how) {
        case Damage::kReplace: lines[at] = d.text; break;
        case Damage::kDelete: lines.erase(lines.begin() + at); break;
        case Damage::kDouble: lines.insert(lines.begin() + at, lines[at]); break;
        case Damage::kInsertBefore: lines.insert(lines.begin() + at, d.text); break;
        case Damage::kAppend: break;
    }
    return Joined(lines);
}

TEST(DamagedInput, EachDamagedFileIsRefusedNamingTheFileTheLineAndWhatTheRecordHolds) {
    TempFolder work;
    const platform_test::EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(std::string(d.what) + " (" + d.example + ")");
        const std::string original =
            File_Content(std::string(GK_SOURCE_DIR) + "/examples/" + d.example + "/POS1_01.INP");
        const std::string input = Damaged(d, original);
        if (input.empty() || input == original) {
            ADD_FAILURE() << "the example has no line \"" << d.line << "\"";
            continue;
        }
        EXPECT_TRUE(Example_Batch_List(work, d.example, input).empty()) << "a list was written";
        const std::string errors = File_Content(work.file("out.txt"));
        const std::string want =
            "gelenkanschl: cannot read the input file " + work.file("run/POS1_01.INP") + ": " + d.expected;
        const size_t line_start = errors.find("gelenkanschl: cannot read");
        ASSERT_NE(line_start, std::string::npos) << errors;
        const std::string line = errors.substr(line_start);
        EXPECT_EQ(line.substr(0, want.size()), want) << errors;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << errors;
        EXPECT_NE(line.find("; no list is written\n"), std::string::npos) << errors;
        EXPECT_EQ(File_Content(work.file("run/POS1_01.INP")), input);
    }
}

// A byte that is neither a value's nor a blank, tab, carriage return or
// line end, in a value's place or beside it. The scanner of the values
// skips a vertical tab or a form feed as white space where the line check
// counted a value, so the fin plate's type (line 4's third value) replaced
// by one read every later value one place on; a control byte would be read
// into a name. Each is refused before any value is read, naming its line.
struct ByteDamage {
    const char* line;  // the fin plate's line, as the example holds it
    int nth;
    std::string text;  // the line with the byte
    const char* where;  // what the error says after the byte's code: its line and column
};

std::string With_Byte(const char* before, unsigned char byte, const char* after) {
    return std::string(before) + static_cast<char>(byte) + after;
}

TEST(DamagedInput, AByteThatIsNeitherAValuesNorASeparatorIsRefusedNamingItsLine) {
    TempFolder work;
    const platform_test::EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    const std::string original = File_Content(std::string(GK_SOURCE_DIR) + "/examples/fin_plate/POS1_01.INP");
    std::vector<unsigned char> bytes;
    for (int b = 0x00; b < 0x20; ++b) {
        if (b != '\t' && b != '\n' && b != '\r') bytes.push_back(static_cast<unsigned char>(b));
    }
    bytes.push_back(0x7F);
    bytes.push_back(0xFF);
    for (const unsigned char byte : bytes) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(byte));
        const ByteDamage damages[] = {
            // In the type's place, beside a value and at the line's end.
            {" 1 1 3 1 1.100000", 1, With_Byte(" 1 1 ", byte, " 1 1.100000"), "at column 6"},
            {" 1 1 3 1 1.100000", 1, With_Byte(" 1 1 3", byte, " 1 1.100000"), "at column 7"},
            {" 1 1 3 1 1.100000", 1, With_Byte(" 1 1 3 1 1.100000", byte, ""), "at column 18"},
            // In the format version's place, in a name and in the last line.
            {" 5", 1, With_Byte(" ", byte, ""), "at column 2"},
            {" G~+~S~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", 1, With_Byte(" G~+~S", byte, "~~~~~~~~~~~~~~~~"),
             "at column 7"},
            {" 1 0", 1, With_Byte(" 1", byte, "0"), "at column 3"},
        };
        for (const ByteDamage& d : damages) {
            SCOPED_TRACE(std::string(code) + " in \"" + d.line + "\" " + d.where);
            std::vector<std::string> lines = Lines(original);
            const int at = Find_Line(lines, d.line, d.nth);
            ASSERT_GE(at, 0) << "the example has no line \"" << d.line << "\"";
            lines[at] = d.text;
            const std::string input = Joined(lines);
            EXPECT_TRUE(Example_Batch_List(work, "fin_plate", input).empty()) << "a list was written";
            const std::string errors = File_Content(work.file("out.txt"));
            const std::string want = "gelenkanschl: cannot read the input file " + work.file("run/POS1_01.INP") +
                                     ": line " + std::to_string(at + 1) + " holds the byte " + code;
            const size_t line_start = errors.find("gelenkanschl: cannot read");
            ASSERT_NE(line_start, std::string::npos) << errors;
            const std::string line = errors.substr(line_start);
            EXPECT_EQ(line.substr(0, want.size()), want) << errors;
            EXPECT_NE(line.find(d.where), std::string::npos) << errors;
            EXPECT_EQ(line.find('\n'), line.size() - 1) << errors;
            EXPECT_NE(line.find("; no list is written\n"), std::string::npos) << errors;
            EXPECT_EQ(File_Content(work.file("run/POS1_01.INP")), input);
        }
    }
}

// The same files undamaged, and saved with CR LF line ends, read and give
// the list the example gives.
TEST(DamagedInput, TheBundledExamplesReadAsTheyAreAndWithCarriageReturns) {
    TempFolder work;
    const platform_test::EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    for (const char* example : {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"}) {
        SCOPED_TRACE(example);
        const std::string original =
            File_Content(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP");
        const std::string list = Example_Batch_List(work, example, original);
        EXPECT_EQ(File_Content(work.file("out.txt")), "");
        EXPECT_TRUE(list == File_Content(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.VUZ"));
        std::string crlf;
        for (const char c : original) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        EXPECT_TRUE(Example_Batch_List(work, example, crlf) == list);
        EXPECT_EQ(File_Content(work.file("out.txt")), "");
    }
}

}  // namespace
