// The layout calls write the documented directive lines into the list, keep
// the list's head ("#CONTENTS" first), never break a writer's line without
// marking it, never carry held lines into another stream, and read back
// through the directive reader exactly as they were made.

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "directive_reader.h"
#include "platform/listlib/listlib.h"
#include "platform/os/stdio_table.h"
#include "support/platform_fixtures.h"

using platform_test::File_Content;
using platform_test::TempFolder;

namespace {

// A list file in a scratch folder, opened as the list file code opens it
// (write only) unless another mode is asked for.
class ListFile {
public:
    explicit ListFile(const char* mode = "w", const char* name = "_01.VUZ") : path_(folder_.file(name)) {
        stream_ = std::fopen(path_.c_str(), mode);
    }
    ~ListFile() {
        if (stream_) std::fclose(stream_);
    }
    FILE* stream() const { return stream_; }
    // Closes the list and returns its bytes.
    std::string Close() {
        if (stream_) std::fclose(stream_);
        stream_ = nullptr;
        return File_Content(path_);
    }
    const std::string& path() const { return path_; }

private:
    TempFolder folder_;
    std::string path_;
    FILE* stream_ = nullptr;
};

class LayoutDirectives : public ::testing::Test {
protected:
    void SetUp() override {
        Listlib_Reset();
        KSVSetStdioFctPtr(nullptr);
    }
    void TearDown() override {
        Listlib_Reset();
        KSVSetStdioFctPtr(nullptr);
    }
};

TEST_F(LayoutDirectives, EachCallWritesItsLine) {
    struct Case { const char* what; std::function<void(FILE*)> call; std::string line; };
    const Case cases[] = {
        {"move down", [](FILE* f) { VUZ_setYPositionCM(f, 1, 0.254f); }, "#LAYOUT YPOS 1 0.2540\n"},
        {"move up", [](FILE* f) { VUZ_setYPositionCM(f, 1, -0.5f); }, "#LAYOUT YPOS 1 -0.5000\n"},
        {"below all", [](FILE* f) { VUZ_setYPositionCM(f, 4, 0.0f); }, "#LAYOUT YPOS 4 0.0000\n"},
        {"rounded to 4 places", [](FILE* f) { VUZ_setYPositionCM(f, 1, 12.345678f); }, "#LAYOUT YPOS 1 12.3457\n"},
        {"reserve", [](FILE* f) { VUZ_reserveSpaceCM(f, 3.0f); }, "#LAYOUT RESERVE 3.0000\n"},
        {"margins", [](FILE* f) { VUZ_setMarginsCM(f, 1, 12.0f, 0.0f); }, "#LAYOUT MARGINS 1 12.0000 0.0000\n"},
        {"push", [](FILE* f) { VUZ_pushMargins(f); }, "#LAYOUT PUSHMARGINS\n"},
        {"pop", [](FILE* f) { VUZ_popMargins(f, 0x100000); }, "#LAYOUT POPMARGINS 0x100000\n"},
        {"reset max", [](FILE* f) { VUZ_resetMaxMargin(f); }, "#LAYOUT RESETMAXMARGIN\n"},
        {"open bookmark", [](FILE* f) { VUZ_setBookmark(f, 16, "\xCE@1 Eingabe"); },
         "#LAYOUT BOOKMARK 16 \xAE\xCE@1 Eingabe\xAF\n"},
        {"close bookmark", [](FILE* f) { VUZ_setBookmark(f, 17, nullptr); }, "#LAYOUT BOOKMARK 17 -\n"},
        {"anchor", [](FILE* f) { VUZ_setBookmark(f, 15, ""); }, "#LAYOUT BOOKMARK 15 \xAE\xAF\n"},
        {"store", [](FILE* f) { VUZ_storeYPosition(f, 2); }, "#LAYOUT STOREY 2\n"},
        {"restore", [](FILE* f) { VUZ_restoreYPosition(f, 9); }, "#LAYOUT RESTOREY 9\n"},
        {"flags", [](FILE* f) { VUZ_setFlags(f, 0x380); }, "#LAYOUT FLAGS 0x380\n"},
        {"no flags", [](FILE* f) { VUZ_setFlags(f, 0); }, "#LAYOUT FLAGS 0x0\n"},
        {"conversion", [](FILE* f) { VUZ_setConvertionFlags(f, 1); }, "#LAYOUT CONVERSION 1\n"},
        {"layout", [](FILE* f) { VUZ_setLayout(f, 4115); }, "#LAYOUT LAYOUT 4115\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListFile list;
        std::fputs("#CONTENTS\n", list.stream());
        c.call(list.stream());
        EXPECT_EQ(list.Close(), "#CONTENTS\n" + c.line);
    }
}

TEST_F(LayoutDirectives, BookmarkTextLosesDelimitersAndLineEnds) {
    ListFile list;
    std::fputs("#CONTENTS\n", list.stream());
    VUZ_setBookmark(list.stream(), 0, "a\xAE" "b\xAF" "c\nd\re");
    EXPECT_EQ(list.Close(), "#CONTENTS\n#LAYOUT BOOKMARK 0 \xAE" "abc d e\xAF\n");
}

// The list file code reserves space before it writes "#CONTENTS"; the list
// still begins with it, and the reserve follows at the next directive.
TEST_F(LayoutDirectives, AListBeginsWithContentsAndTheHeldReserveComesNext) {
    ListFile list;
    FILE* f = list.stream();
    VUZ_reserveSpaceCM(f, 16.0f);
    std::fputs("#CONTENTS\n POS. 12: Tr\x84ger\n", f);
    VUZ_storeYPosition(f, 1);
    VUZ_setMarginsCM(f, 1, 12.0f, 0.0f);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESQ8-DI3 5.1\n#END_OF_TEXT\n", f);
    VUZ_restoreYPosition(f, 1);
    VUZ_setMarginsCM(f, 1, 0.0f, 0.0f);
    VUZ_flushDirectives(f);
    EXPECT_EQ(list.Close(),
              "#CONTENTS\n POS. 12: Tr\x84ger\n"
              "#LAYOUT RESERVE 16.0000\n"
              "#LAYOUT STOREY 1\n"
              "#LAYOUT MARGINS 1 12.0000 0.0000\n"
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESQ8-DI3 5.1\n#END_OF_TEXT\n"
              "#LAYOUT RESTOREY 1\n"
              "#LAYOUT MARGINS 1 0.0000 0.0000\n");
}

TEST_F(LayoutDirectives, HeldCallsKeepTheirOrderAndTheFlushWritesThemOnce) {
    ListFile list;
    FILE* f = list.stream();
    VUZ_setFlags(f, 0x380);
    VUZ_setLayout(f, 4115);
    std::fputs("#CONTENTS\n POS. 1: T\n", f);
    VUZ_flushDirectives(f);
    VUZ_flushDirectives(f);
    std::fputs("#NEWPAGE\n", f);
    EXPECT_EQ(list.Close(), "#CONTENTS\n POS. 1: T\n#LAYOUT FLAGS 0x380\n#LAYOUT LAYOUT 4115\n#NEWPAGE\n");
}

TEST_F(LayoutDirectives, AFlushOfAnEmptyListWritesTheHeldCalls) {
    ListFile list;
    VUZ_reserveSpaceCM(list.stream(), 6.0f);
    VUZ_flushDirectives(list.stream());
    EXPECT_EQ(list.Close(), "#LAYOUT RESERVE 6.0000\n");
}

// A writer inside a line (" Text" without its line end): the directive goes
// on a line of its own after a break line, whatever kind of stream it is.
TEST_F(LayoutDirectives, ACallInsideALineEndsItWithABreakLine) {
    const std::string want = "\n#SHOWPARA\n0x0\n4\n-1\n Text\n#LAYOUT BREAK\n#LAYOUT YPOS 1 -0.5000\nmore\n";
    struct Case { const char* what; const char* mode; bool flush_before; };
    const Case cases[] = {
        {"write-only file", "w", false},
        {"write-only file, flushed before the call", "w", true},
        {"read-write file, flushed before the call", "w+", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListFile list(c.mode);
        FILE* f = list.stream();
        std::fputs("\n#SHOWPARA\n0x0\n4\n-1\n Text", f);
        if (c.flush_before) std::fflush(f);
        VUZ_setYPositionCM(f, 1, -0.5f);
        std::fputs("more\n", f);
        EXPECT_EQ(list.Close(), want);
    }
    // A file without a name (the list capture of the writer tests).
    FILE* unnamed = std::tmpfile();
    ASSERT_NE(unnamed, nullptr);
    std::fputs("\n#SHOWPARA\n0x0\n4\n-1\n Text", unnamed);
    VUZ_setYPositionCM(unnamed, 1, -0.5f);
    std::fputs("more\n", unnamed);
    std::rewind(unnamed);
    std::string bytes;
    for (int c; (c = std::fgetc(unnamed)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(unnamed);
    EXPECT_EQ(bytes, want) << "file without a name";
}

TEST_F(LayoutDirectives, OnlyTheFirstOfSeveralCallsInsideALineBreaksIt) {
    ListFile list;
    FILE* f = list.stream();
    std::fputs("#CONTENTS\n Text", f);
    VUZ_storeYPosition(f, 1);
    VUZ_setMarginsCM(f, 1, 5.0f, 0.0f);
    std::fputs("\n", f);  // the writer ends its line at once: the rest is empty
    EXPECT_EQ(list.Close(),
              "#CONTENTS\n Text\n#LAYOUT BREAK\n#LAYOUT STOREY 1\n#LAYOUT MARGINS 1 5.0000 0.0000\n\n");
}

TEST_F(LayoutDirectives, HeldLinesFlushedInsideALineAreBrokenOutToo) {
    ListFile list;
    FILE* f = list.stream();
    VUZ_reserveSpaceCM(f, 3.0f);
    std::fputs("#CONTENTS\n Text", f);
    VUZ_flushDirectives(f);
    EXPECT_EQ(list.Close(), "#CONTENTS\n Text\n#LAYOUT BREAK\n#LAYOUT RESERVE 3.0000\n");
}

// A list closed without its flush: what it held must not show up in the next
// list, even when the C runtime hands out the same FILE* address again.
TEST_F(LayoutDirectives, AForgottenStreamsHeldCallsNeverReachALaterStream) {
    struct Case { const char* what; bool same_file; };
    for (const Case& c : {Case{"another file", false}, Case{"the same file again", true}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        FILE* first = std::fopen(folder.file("_01.VUZ").c_str(), "w");
        ASSERT_NE(first, nullptr);
        VUZ_reserveSpaceCM(first, 16.0f);
        std::fputs("#CONTENTS\n", first);
        std::fclose(first);  // forgotten: no VUZ_flushDirectives

        const std::string second_name = folder.file(c.same_file ? "_01.VUZ" : "_02.VUZ");
        FILE* second = std::fopen(second_name.c_str(), "w");
        ASSERT_NE(second, nullptr);
        // Another file is told apart by the library itself; a new list of the
        // same file is announced by the list file code that opens it.
        if (c.same_file) Listlib_New_Stream(second);
        RecordProperty(c.same_file ? "same_address_same_file" : "same_address_other_file",
                       second == first ? "yes" : "no");
        std::fputs("#CONTENTS\n", second);
        VUZ_setFlags(second, 0x380);
        VUZ_flushDirectives(second);
        std::fclose(second);
        EXPECT_EQ(File_Content(second_name), "#CONTENTS\n#LAYOUT FLAGS 0x380\n");
    }
}

TEST_F(LayoutDirectives, TwoOpenListsKeepTheirHeldCallsApart) {
    ListFile a("w", "_01.VUZ");
    ListFile b("w", "_02.VUZ");
    VUZ_reserveSpaceCM(a.stream(), 6.0f);
    VUZ_reserveSpaceCM(b.stream(), 16.0f);
    std::fputs("#CONTENTS\n", b.stream());
    VUZ_setFlags(b.stream(), 0x380);
    std::fputs("#CONTENTS\n", a.stream());
    VUZ_flushDirectives(a.stream());
    EXPECT_EQ(b.Close(), "#CONTENTS\n#LAYOUT RESERVE 16.0000\n#LAYOUT FLAGS 0x380\n");
    EXPECT_EQ(a.Close(), "#CONTENTS\n#LAYOUT RESERVE 6.0000\n");
}

// The program's stdio table: directives are written through its functions.
int table_writes = 0;
int Counting_Fputs(const char* text, FILE* f) {
    ++table_writes;
    return std::fputs(text, f);
}

TEST_F(LayoutDirectives, WritesGoThroughTheInstalledStdioTable) {
    KSVStdioTable table{};
    table.count = 18;
    table.fputs = Counting_Fputs;
    KSVSetStdioFctPtr(&table);
    EXPECT_EQ(KSV_STDIO_FCT, &table);
    table_writes = 0;
    ListFile list;
    VUZ_reserveSpaceCM(list.stream(), 3.0f);
    EXPECT_EQ(table_writes, 0) << "held, not written";
    std::fputs("#CONTENTS\n", list.stream());
    VUZ_setFlags(list.stream(), 0x380);
    EXPECT_EQ(table_writes, 1);
    KSVSetStdioFctPtr(nullptr);
    VUZ_setLayout(list.stream(), 4115);
    EXPECT_EQ(table_writes, 1) << "without a table the runtime is called directly";
    EXPECT_EQ(list.Close(), "#CONTENTS\n#LAYOUT RESERVE 3.0000\n#LAYOUT FLAGS 0x380\n#LAYOUT LAYOUT 4115\n");
}

// A null stream: no call writes anything (nothing reaches the stdio table),
// nothing is held for it, and a list written afterwards holds only its own
// lines.
TEST_F(LayoutDirectives, ANullStreamWritesNothing) {
    KSVStdioTable table{};
    table.count = 18;
    table.fputs = Counting_Fputs;
    KSVSetStdioFctPtr(&table);
    table_writes = 0;
    VUZ_setYPositionCM(nullptr, 1, 1.0f);
    VUZ_reserveSpaceCM(nullptr, 1.0f);
    VUZ_setMarginsCM(nullptr, 1, 1.0f, 1.0f);
    VUZ_pushMargins(nullptr);
    VUZ_popMargins(nullptr, 0);
    VUZ_resetMaxMargin(nullptr);
    VUZ_setBookmark(nullptr, 16, "x");
    VUZ_storeYPosition(nullptr, 1);
    VUZ_restoreYPosition(nullptr, 1);
    VUZ_setFlags(nullptr, 1);
    VUZ_setConvertionFlags(nullptr, 1);
    VUZ_setLayout(nullptr, 1);
    VUZ_flushDirectives(nullptr);
    EXPECT_EQ(table_writes, 0);

    ListFile list;
    VUZ_setFlags(list.stream(), 0x2);
    std::fputs("#CONTENTS\n", list.stream());
    VUZ_flushDirectives(list.stream());
    EXPECT_EQ(table_writes, 1);
    EXPECT_EQ(list.Close(), "#CONTENTS\n#LAYOUT FLAGS 0x2\n");
}

// A list as the program writes one: reserve at the head, contents, program
// line beside a stored position, headings with bookmarks and margins, a
// paragraph interrupted inside a line. The reader gives back every call with
// its arguments, where it applies, and the writers' bytes unchanged.
TEST_F(LayoutDirectives, AWholeListRoundTripsThroughTheReader) {
    ListFile list;
    FILE* f = list.stream();
    std::string written;  // what the writers write, byte for byte
    auto write = [&](const std::string& s) {
        std::fputs(s.c_str(), f);
        written += s;
    };
    VUZ_reserveSpaceCM(f, 16.0f);
    write("#CONTENTS\n POS. 12: Tr\x84ger\n");
    const std::size_t after_contents = written.size();
    VUZ_storeYPosition(f, 1);
    VUZ_setMarginsCM(f, 1, 12.0f, 0.0f);
    write("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESQ8-DI3 5.1\n#END_OF_TEXT\n");
    VUZ_restoreYPosition(f, 1);
    VUZ_setMarginsCM(f, 1, 0.0f, 0.0f);
    VUZ_setYPositionCM(f, 1, 0.254f);
    VUZ_reserveSpaceCM(f, 3.0f);
    VUZ_setBookmark(f, 16, "\xCE@1 Eingabeprotokoll");
    write("\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1 Eingabeprotokoll\n#END_OF_TEXT\n0x0\n-1\n");
    VUZ_pushMargins(f);
    VUZ_setMarginsCM(f, 1, 1.4f, 0.0f);
    write("\n#SHOWPARA\n0x0\n4\n-1\n Stahl");
    const std::size_t inside_line = written.size();
    VUZ_setFlags(f, 0x280);
    write(" S235\n#END_OF_TEXT\n0x0\n-1\n");
    VUZ_popMargins(f, 0x100000);
    VUZ_setYPositionCM(f, 4, 0.0f);
    VUZ_resetMaxMargin(f);
    VUZ_setBookmark(f, 17, nullptr);
    VUZ_setConvertionFlags(f, 0);
    VUZ_setLayout(f, 4115);
    VUZ_flushDirectives(f);
    const std::string bytes = list.Close();

    ASSERT_EQ(bytes.rfind("#CONTENTS", 0), 0u) << "the list begins with its contents record";
    const ReadList read = Read_Directive_List(bytes);
    EXPECT_TRUE(read.errors.empty()) << read.errors.front();
    EXPECT_EQ(read.content, written) << "the writers' bytes come back unchanged";

    struct Want { std::string word; std::vector<std::string> args; std::string text; std::size_t at; bool interrupted; };
    const Want want[] = {
        {"RESERVE", {"16.0000"}, "", after_contents, false},
        {"STOREY", {"1"}, "", after_contents, false},
        {"MARGINS", {"1", "12.0000", "0.0000"}, "", after_contents, false},
        {"RESTOREY", {"1"}, "", 0, false},
        {"MARGINS", {"1", "0.0000", "0.0000"}, "", 0, false},
        {"YPOS", {"1", "0.2540"}, "", 0, false},
        {"RESERVE", {"3.0000"}, "", 0, false},
        {"BOOKMARK", {"16"}, "\xCE@1 Eingabeprotokoll", 0, false},
        {"PUSHMARGINS", {}, "", 0, false},
        {"MARGINS", {"1", "1.4000", "0.0000"}, "", 0, false},
        {"FLAGS", {"0x280"}, "", inside_line, true},
        {"POPMARGINS", {"0x100000"}, "", 0, false},
        {"YPOS", {"4", "0.0000"}, "", 0, false},
        {"RESETMAXMARGIN", {}, "", 0, false},
        {"BOOKMARK", {"17"}, "", 0, false},
        {"CONVERSION", {"0"}, "", 0, false},
        {"LAYOUT", {"4115"}, "", 0, false},
    };
    ASSERT_EQ(read.directives.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const ReadDirective& d = read.directives[i];
        EXPECT_EQ(d.word, want[i].word);
        EXPECT_EQ(d.args, want[i].args);
        EXPECT_EQ(d.text, want[i].text);
        EXPECT_EQ(d.has_text, !want[i].text.empty());
        if (want[i].at != 0) {
            EXPECT_EQ(d.at, want[i].at);
        }
        EXPECT_EQ(d.interrupted_line, want[i].interrupted);
    }
}

TEST(DirectiveReader, RefusesLinesThatBreakTheForm) {
    const char* bad[] = {
        "#LAYOUT YPOS 1 0.5\n",          "#LAYOUT YPOS 1\n",        "#LAYOUT RESERVE 3,0000\n",
        "#LAYOUT FLAGS 896\n",           "#LAYOUT PUSHMARGINS 1\n", "#LAYOUT BOOKMARK 16 text\n",
        "#LAYOUT BOOKMARK x -\n",        "#LAYOUT NOSUCHWORD\n",    "#LAYOUT STOREY 1",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(Read_Directive_List(std::string("#CONTENTS\n") + line).errors.empty());
    }
}

TEST(MarkupLength, EscapesTakeNoRoom) {
    struct Case { const char* text; int want; };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xCE" "babc\xCEr", 3},
        {"\xCE{C 1 230 0 0}rot\xCE{C 768}", 3},
        {"f\xCE\\ck\xCEr", 3},
        {"x\xCE", 1},             // an escape at the very end
        {"x\xCE{C 1 2", 1},       // a brace command never closed
        {"\xAE" "a\xAF", 3},       // delimiters are characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MT_String_Length(c.text), c.want);
    }
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

}  // namespace
