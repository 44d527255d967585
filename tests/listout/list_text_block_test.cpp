// The printed list's head as the component's list is opened anew, and an
// error list collected in a text block and shown as a table.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/work_path.h"
#include "listout/list_text_block.h"
#include "platform/listlib/list_tables.h"
#include "platform/listlib/listlib.h"
#include "support/platform_fixtures.h"

namespace {

class ListTextBlock : public ::testing::Test {
protected:
    platform_test::TempFolder folder;

    void SetUp() override {
        Listlib_Reset();
        List_Tables_Reset();
        Reset_List_Text_Block();
        Set_Work_Path((folder.path() + "/B001").c_str());
    }
    void TearDown() override {
        Reset_Work_Path_State();
        Reset_List_Text_Block();
        List_Tables_Reset();
        Listlib_Reset();
    }
};

// At the start of a list the list library holds the flags and the layout
// back until its next directive or the close, so that the list begins with
// its own first record; behind the page break they follow at once.
TEST_F(ListTextBlock, TheListOpensWithItsContentsLine) {
    struct Case {
        const char* what;
        int no_page_break;
        std::string want;
    };
    const std::string layout = "#LAYOUT FLAGS 0x380\n#LAYOUT LAYOUT 4115\n";
    const std::string contents = "#CONTENTS\n POS. 12: Decke\n";
    const Case cases[] = {
        {"on a new page", 0, "#NEWPAGE\n" + layout + contents},
        {"on the page the list is at", 1, contents + layout},
    };
    Set_List_File_Name("_07.VUZ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(folder.write("B001_07.VUZ", "old list\n"));
        FILE* list = Open_List_With_Contents("12", "Decke", c.no_page_break);
        ASSERT_NE(list, nullptr);
        VUZ_flushDirectives(list);
        std::fclose(list);
        EXPECT_EQ(platform_test::File_Content(folder.file("B001_07.VUZ")), c.want);
    }
    Set_List_File_Name("missing/_07.VUZ");
    EXPECT_EQ(Open_List_With_Contents("12", "Decke", 0), nullptr);
}

struct SheetSeen {
    std::string title;
    std::vector<std::string> lines;
    int calls = 0;
};
SheetSeen seen;
void Record_Sheet(const char* title, int, const VUZTable* table, const int*) {
    seen.title = title;
    seen.lines = table->lines;
    ++seen.calls;
}

TEST_F(ListTextBlock, AnErrorListIsShownAsATable) {
    seen = SheetSeen{};
    Set_VUZ_Table_Sheet_Backend(Record_Sheet);
    FILE* block = Open_VUZ_Text_Block("_07.ERR");
    ASSERT_NE(block, nullptr);
    Write_VUZ_Text_Line(block, 0, "Fehler 1");
    Write_VUZ_Text_Line(block, 0, "Fehler 2");
    Show_Error_List(block);
    std::fclose(block);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.title, "Fehlermeldungen");
    EXPECT_EQ(seen.lines, (std::vector<std::string>{"#SHOWTABLE", "0 0 0", "0 0 -1 -1", " Fehler 1", " Fehler 2",
                                                    "#END_OF_TEXT"}));
    Show_Error_List(nullptr);
    EXPECT_EQ(seen.calls, 1);
}

}  // namespace
