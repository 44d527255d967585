// Export blocks: key lines and their matching, blocks found by key among
// others, the value tables that name a block's reals, and the keyword lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/export_block.h"
#include "exchange_streams.h"

namespace {

// Items not given stay -1, which is also what the reader leaves for integers missing from a short
// line, so Key({3, 4}) stands for 3|4|-1|-1|-1|-1|-1. The list is copied without a bounds check,
// so it must not be longer than the key.
ExportBlockKey Key(std::initializer_list<int> items) {
    ExportBlockKey key;
    for (int& item : key.items) item = -1;
    int i = 0;
    for (int item : items) key.items[i++] = item;
    return key;
}

// Uses EXPECT rather than ASSERT, so one run reports each item that differs, with its index.
void Expect_Key(const ExportBlockKey& got, const ExportBlockKey& want) {
    for (int i = 0; i < kExportKeyLength; ++i) EXPECT_EQ(got.items[i], want.items[i]) << "item " << i;
}

TEST(ExportBlockKey, ReadsIntegersJoinedByBarsUpToTheLineEnd) {
    struct Case {
        const char* what;
        std::string line;
        int result;
        ExportBlockKey want;
        // What the reader must leave unread. On a failing row an empty string means that the
        // position is not checked.
        std::string rest;
    };
    const Case cases[] = {
        {"two integers: the rest missing", "3|4\nnext", 1, Key({3, 4}), "next"},
        {"all seven, the rest of the line skipped", "1|2|3|4|5|6|7|junk here\nnext", 1,
         Key({1, 2, 3, 4, 5, 6, 7}), "next"},
        {"seven, then the line ends", "1|2|3|4|5|6|-7\nnext", 1, Key({1, 2, 3, 4, 5, 6, -7}), "next"},
        {"a semicolon fails", "3;4\n", 0, Key({3}), "4\n"},
        {"a blank before the bar fails", "3 |4\n", 0, Key({3}), "|4\n"},
        {"no integer at all", "|\n", 0, Key({}), "|\n"},
        {"the file ends after an integer", "3", 0, Key({}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream_Of(c.line);
        // Filled with 9s beforehand, so a -1 in the result must have been stored by the reader and
        // cannot be left over from the setup.
        ExportBlockKey key = Key({9, 9, 9, 9, 9, 9, 9});
        EXPECT_EQ(Read_Export_Block_Key(f, &key), c.result);
        // After a failure the key's contents are not compared, so the want of a failing row is
        // only informative.
        if (c.result == 1) Expect_Key(key, c.want);
        // The rest shows which character stopped a failed read: "3;4" leaves "4", so the semicolon
        // was consumed, while "3 |4" loses the blank but keeps the bar.
        if (c.result == 1 || !c.rest.empty()) {
            EXPECT_EQ(Rest_Of(f), c.rest);
        }
        std::fclose(f);
    }
}

TEST(ExportBlockKey, WantedMinusOneMatchesAnyValue) {
    const ExportBlockKey key = Key({3, 4});
    const ExportBlockKey any_4 = Key({-1, 4});
    const ExportBlockKey other = Key({3, 5});
    // Written out in full, this equals key, because Key pads with the same -1. Its last five items
    // would match other values just as well.
    const ExportBlockKey exact = Key({3, 4, -1, -1, -1, -1, -1});
    EXPECT_EQ(Match_Export_Block_Key(&key, &any_4), 1);
    EXPECT_EQ(Match_Export_Block_Key(&key, &exact), 1);
    EXPECT_EQ(Match_Export_Block_Key(&key, &other), 0);
    // A null wanted key places no condition and matches.
    EXPECT_EQ(Match_Export_Block_Key(&key, nullptr), 1);
    EXPECT_EQ(Export_Block_Key_Item(&key, 1), 4);
    // Valid indices run from 0 to 6. An index outside gives 0, which a caller cannot tell from a
    // stored 0.
    EXPECT_EQ(Export_Block_Key_Item(&key, 7), 0);
    EXPECT_EQ(Export_Block_Key_Item(&key, -1), 0);
    // The writer puts out all seven items, fillers included, although the reader also accepts a
    // shorter line.
    EXPECT_EQ(Bytes_Written([&](FILE* f) { Write_Export_Block_Key(f, &key); }), "3|4|-1|-1|-1|-1|-1\n");
}

TEST(ExportBlockRead, FindsTheFirstBlockWhoseKeyMatches) {
    ExportBlock first, second;
    ExportBlock_Init(&first);
    ExportBlock_Init(&second);
    first.key = Key({1, 2, 0, 0, 0, 0, 0});
    second.key = Key({1, 3, 0, 0, 0, 0, 0});
    // One integer, one real and no string. The resize has to come first, since the two assignments
    // below write into the arrays it provides.
    ExportBlock_Resize(&second, 1, 1, 0);
    second.values.ints[0] = 42;
    second.values.reals[0] = -2.5;
    const std::string bytes = Bytes_Written([&](FILE* f) {
        EXPECT_EQ(Write_Export_Block(f, &first), 1);
        EXPECT_EQ(Write_Export_Block(f, &second), 1);
    });
    // The line after the key holds the counts of integers, reals and strings. A block without
    // values ends there, and otherwise a line for each kind present follows.
    EXPECT_EQ(bytes, "\n<ZPW\n1|2|0|0|0|0|0\n0 0 0\n"
                     "\n<ZPW\n1|3|0|0|0|0|0\n1 1 0\n 42\n -2.500000e+00\n");

    // The semicolon spoils the first key, so that block must be passed over, not end the search.
    FILE* f = Stream_Of("<ZPW\n3;3\n1 0 0\n 7\n" + bytes);  // a damaged key first
    ExportBlock got;
    ExportBlock_Init(&got);
    // Matches on the second item alone: block 1|2 is skipped and block 1|3 is found, whatever its
    // first item is.
    const ExportBlockKey wanted = Key({-1, 3});
    ASSERT_EQ(Read_Export_Block(f, &wanted, &got), 1);
    EXPECT_EQ(Export_Block_Int(&got, 0), 42);
    EXPECT_EQ(Export_Block_Real(&got, 0), -2.5);
    // The block has no strings, and the accessor answers with an empty string, not a null pointer.
    EXPECT_STREQ(Export_Block_String(&got, 0), "");
    ExportBlock_Reset(&got);
    // The search goes on from the stream's position, which is now behind the last block. It does
    // not start over.
    EXPECT_EQ(Read_Export_Block(f, &wanted, &got), 0);  // none left
    std::fclose(f);
    ExportBlock_Clear_Values(&first);
    ExportBlock_Clear_Values(&second);
    ExportBlock_Reset(&got);
}

TEST(ExportBlockValues, ValuesByIdFollowTheTableOfTheKind) {
    ExportBlock* block = ExportBlock_Create();
    ASSERT_NE(block, nullptr);
    ExportBlock_Resize(block, 1, 13, 0);
    // Each real carries its own index, so a result names the place it came from: 112.0 is index
    // 12.
    for (int i = 0; i < 13; ++i) block->values.reals[i] = 100.0 + i;
    block->values.ints[0] = 8;
    struct Case {
        const char* what;
        int kind;
        std::vector<int> ids;
        int result;
        std::vector<double> want;
    };
    const Case cases[] = {
        {"kind 0: id 7 is index 7, id 99 none", 0, {7, 99}, 1, {107.0, 0.0}},
        {"kind 2: the member table, kmod id 24 at index 12", 2, {24, 0}, 1, {112.0, 100.0}},
        {"kind 1: the support table, id 19 is index 7", 1, {19, 7}, 1, {107.0, 0.0}},
        {"kind 5 has no table", 5, {7, 8}, 0, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last key item is the kind, which selects the table that translates ids into indices.
        block->key.items[6] = c.kind;
        // Starting from -1 shows that the zeros expected for an unknown id or a kind without a
        // table are written by the call. An unknown id still gives result 1, a missing table gives
        // 0.
        double out[2] = {-1, -1};
        EXPECT_EQ(Export_Block_Values_By_Id(block, c.ids.data(), 2, out), c.result);
        EXPECT_EQ(out[0], c.want[0]);
        EXPECT_EQ(out[1], c.want[1]);
    }
    double first[3];
    // Kind 5 has no table, yet the call below succeeds, because without ids the reals are taken by
    // position.
    block->key.items[6] = 5;
    EXPECT_EQ(Export_Block_Values_By_Id(block, nullptr, 3, first), 1);  // no ids: the first n reals
    EXPECT_EQ(first[2], 102.0);
    EXPECT_EQ(Export_Block_Values_By_Id(nullptr, nullptr, 3, first), 0);
    // first[0] held 100.0 from the call before, so the output is zeroed even when there is no
    // block.
    EXPECT_EQ(first[0], 0.0);

    block->key.items[6] = 3;
    EXPECT_EQ(Export_Block_Kmod(block), 112.0);
    EXPECT_EQ(Export_Block_First_Int(block), 8);
    // For kind 1 both accessors give 0, although ints[0] still holds 8 and the real at index 12 is
    // still 112.0.
    block->key.items[6] = 1;
    EXPECT_EQ(Export_Block_Kmod(block), 0.0);
    EXPECT_EQ(Export_Block_First_Int(block), 0);
    ExportBlock_Free(block);
}

TEST(ExportBlockValues, TablesNameEachRealWithItsUnit) {
    const ExportValueTable* member = Export_Value_Table(0);
    ASSERT_NE(member, nullptr);
    // Compares pointers: kinds 0 and 2 share one table, not two equal copies.
    EXPECT_EQ(member, Export_Value_Table(2));
    EXPECT_EQ(Export_Value_Table(4), nullptr);
    EXPECT_EQ(Export_Value_Table(-1), nullptr);
    const ExportValueName* vz = Export_Value_Entry(member, 7);
    ASSERT_NE(vz, nullptr);
    EXPECT_STREQ(vz->name, "V\xC1");
    EXPECT_STREQ(vz->unit, "kN");
    EXPECT_STREQ(Export_Value_Entry(member, 3)->unit, "\x89");
    EXPECT_EQ(Export_Value_Index(Export_Value_Table(3), 23), 11);
    EXPECT_STREQ(Export_Value_Entry(Export_Value_Table(1), 18)->name, "APr");
    // An id that the table lacks gives -1, so the result must be checked before it is used as an
    // index.
    EXPECT_EQ(Export_Value_Index(member, 12), -1);
}

TEST(ExportKeywords, ByIndexWrittenAndSought) {
    EXPECT_STREQ(Export_Keyword(3), "#ZPW_OBJECTS");
    EXPECT_STREQ(Export_Keyword(4), "#ZPW_PARAM");
    // An index outside the list on either side gives a placeholder text, never null, so the result
    // can be printed directly.
    EXPECT_STREQ(Export_Keyword(5), "#ZPW_??????");
    EXPECT_STREQ(Export_Keyword(-1), "#ZPW_??????");
    const std::string bytes = Bytes_Written([](FILE* f) {
        Write_Export_Keyword(f, 1);
        Write_Export_Keyword(f, 3);
        std::fputs("after\n", f);
    });
    // Each keyword is written with a line break before and after it, so it stands on a line of its
    // own even if the text before it did not end its line.
    EXPECT_EQ(bytes, "\n#ZPW_HEADER\n\n#ZPW_OBJECTS\nafter\n");
    FILE* f = Stream_Of(bytes);
    EXPECT_EQ(Seek_Export_Keyword(f, 3, 0), 1);
    EXPECT_EQ(Rest_Of(f), "after\n");
    // Rest_Of has read to the end, so a search from the current position finds nothing, although
    // the keyword stands earlier in the file.
    EXPECT_EQ(Seek_Export_Keyword(f, 1, 0), 0);
    EXPECT_EQ(Seek_Export_Keyword(f, 1, 1), 1);  // from the start
    std::fclose(f);
}

}  // namespace
