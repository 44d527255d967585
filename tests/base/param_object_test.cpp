// Parameter objects: the header line with its hexadecimal type and optional
// text block, the value lists in their text form, and the operations that
// size, copy, read out and fill the lists.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/param_object.h"
#include "exchange_streams.h"

namespace {

std::string Header_Bytes(const ParamObject& object) {
    return Bytes_Written([&](FILE* f) { EXPECT_EQ(Write_ParamObject(f, &object), 1); });
}

std::string Values_Bytes(const ParamValues& list) {
    return Bytes_Written([&](FILE* f) { EXPECT_EQ(Write_ParamValues(f, &list), 1); });
}

TEST(ParamObjectHeader, IsWrittenWithTheTypeInHexadecimalAndReadsBack) {
    ParamObject object;
    Init_ParamObject(&object);
    ASSERT_EQ(Set_ParamObject(10, 3, 7, "Name", &object), 1);
    EXPECT_EQ(Header_Bytes(object), std::string("0xa 3 \xAE" "Name\xAF 7 0\n"));

    FILE* f = Stream_Of(Header_Bytes(object));
    ParamObject back;
    Init_ParamObject(&back);
    ASSERT_EQ(Read_ParamObject(f, &back), 1);
    EXPECT_EQ(back.type, 10);
    EXPECT_EQ(back.number, 3);
    EXPECT_EQ(back.id, 7);
    EXPECT_STREQ(back.name, "Name");
    EXPECT_EQ(back.text, nullptr);
    Release_ParamObject(&back);
    Release_ParamObject(&object);
    std::fclose(f);
}

TEST(ParamObjectHeader, CarriesItsTextBlockUpToTheEndLine) {
    ParamObject object;
    Init_ParamObject(&object);
    Set_ParamObject(2, 1, 0, nullptr, &object);
    char* text = static_cast<char*>(std::malloc(6));
    std::strcpy(text, "ab\ncd");
    Set_ParamObject_Text(text, &object);
    const std::string bytes = Header_Bytes(object);
    EXPECT_EQ(bytes, std::string("0x2 1 \xAE\xAF 0 1\nTXB5\n\xAE" "ab\x01" "cd\xAF\n#EOC\n"));

    FILE* f = Stream_Of(bytes + "next\n");
    ParamObject back;
    Init_ParamObject(&back);
    ASSERT_EQ(Read_ParamObject(f, &back), 1);
    EXPECT_STREQ(back.name, "");
    ASSERT_NE(back.text, nullptr);
    EXPECT_STREQ(back.text, "ab\ncd");
    EXPECT_EQ(Rest_Of(f), "next\n");
    Release_ParamObject(&back);
    Release_ParamObject(&object);
    std::fclose(f);
}

TEST(ParamObjectHeader, ReadsWhatALineHoldsAndRefusesALineWithoutTypeAndNumber) {
    const std::string long_name(250, 'n');
    struct Case {
        const char* what;
        std::string bytes;
        int result, type, number, id;
        std::string name, rest;
    };
    const Case cases[] = {
        {"a name without delimiters is empty; id and flag still come from the line",
         "0xa 3 x 5 0\nnext", 1, 10, 3, 5, "", "next"},
        {"a decimal type is accepted", "12 4 \xAEq\xAF 9 0\n", 1, 12, 4, 9, "q", ""},
        {"a missing id and flag are 0", "0x3 1 \xAEq\xAF\nnext", 1, 3, 1, 0, "q", "next"},
        {"a name longer than 199 characters is cut, the rest of the line still read",
         "0x1 2 \xAE" + long_name + "\xAF 8 0\nnext", 1, 1, 2, 8, long_name.substr(0, 199), "next"},
        {"no number after the type", "0xa \xAEq\xAF 1 0\n", 0, 10, 0, 0, "", ""},
        {"no header at all", "", 0, 0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream_Of(c.bytes);
        ParamObject object;
        Init_ParamObject(&object);
        EXPECT_EQ(Read_ParamObject(f, &object), c.result);
        if (c.result == 1) {
            EXPECT_EQ(object.type, c.type);
            EXPECT_EQ(object.number, c.number);
            EXPECT_EQ(object.id, c.id);
            ASSERT_NE(object.name, nullptr);
            EXPECT_EQ(std::string(object.name), c.name);
            EXPECT_EQ(Rest_Of(f), c.rest);
        }
        Release_ParamObject(&object);
        std::fclose(f);
    }
}

TEST(ParamValuesText, WritesEachGroupOnItsLineAndNoLineForAnEmptyGroup) {
    ParamValues list;
    Init_ParamValues(&list);
    EXPECT_EQ(Values_Bytes(list), "0 0 0\n");

    ASSERT_EQ(Resize_ParamValues(&list, 2, 1, 2), 1);
    list.ints[0] = 5;
    list.ints[1] = -6;
    list.reals[0] = 1.5;
    list.strings[1] = static_cast<char*>(std::malloc(3));
    std::strcpy(list.strings[1], "ab");
    // String 0 is none: an empty delimited name.
    EXPECT_EQ(Values_Bytes(list),
              std::string("2 1 2\n 5 -6\n 1.500000e+00\n\xAE\xAF\n\xAE" "ab\xAF\n"));

    FILE* f = Stream_Of(Values_Bytes(list));
    ParamValues back;
    Init_ParamValues(&back);
    ASSERT_EQ(Read_ParamValues(f, 0, 0, 0, &back, 1), 1);
    EXPECT_EQ(back.int_count, 2);
    EXPECT_EQ(back.real_count, 1);
    EXPECT_EQ(back.string_count, 2);
    EXPECT_EQ(back.ints[1], -6);
    EXPECT_DOUBLE_EQ(back.reals[0], 1.5);
    ASSERT_NE(back.strings[0], nullptr);  // read back as an empty string
    EXPECT_STREQ(back.strings[0], "");
    EXPECT_STREQ(back.strings[1], "ab");
    Free_ParamValues(&back);
    Free_ParamValues(&list);
    std::fclose(f);
}

TEST(ParamValuesText, ReadsTheAnnouncedCountsAndRefusesWhatTheTextCannotHold) {
    const std::string long_string(150, 's');
    struct Case {
        const char* what;
        std::string bytes;
        int result;
        int ints, reals, strings;  // counts of the list after a successful read
    };
    const Case cases[] = {
        {"counts 2, 0, 1 with two ints and a name", "2 0 1\n 1 2\n\xAEn\xAF\n", 1, 2, 0, 1},
        {"three reals announced, two before a name", "0 3 1\n 1.0 2.0\n\xAEn\xAF\n", 0, 0, 0, 0},
        {"an int missing", "3 0 0\n 1 2\n", 0, 0, 0, 0},
        {"a string without delimiters", "0 0 1\nname\n", 0, 0, 0, 0},
        {"a negative count", "-1 0 0\n", 0, 0, 0, 0},
        {"more ints than the text has bytes", "1000000 0 0\n 1 2 3\n", 0, 0, 0, 0},
        {"the largest count", "0 2147483647 0\n 1.0\n", 0, 0, 0, 0},
        {"more strings than the text can hold", "0 0 100\n\xAE\xAF\n", 0, 0, 0, 0},
        {"a count that is no number", "x 0 0\n", 0, 0, 0, 0},
        {"a count beyond an int", "99999999999 0 0\n", 0, 0, 0, 0},
        {"a real that is no finite number", "0 1 0\n nan\n", 0, 0, 0, 0},
        {"a long string is cut to 99 characters", "0 0 1\n\xAE" + long_string + "\xAF\n", 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream_Of(c.bytes);
        ParamValues list;
        Init_ParamValues(&list);
        EXPECT_EQ(Read_ParamValues(f, 0, 0, 0, &list, 1), c.result);
        if (c.result == 1) {
            EXPECT_EQ(list.int_count, c.ints);
            EXPECT_EQ(list.real_count, c.reals);
            EXPECT_EQ(list.string_count, c.strings);
            for (int i = 0; i < list.string_count; ++i) EXPECT_LE(std::strlen(list.strings[i]), 99u);
        }
        Free_ParamValues(&list);
        std::fclose(f);
    }
}

TEST(ParamValuesText, WithoutTheCountFlagTakesTheSizesAndDropsTheRest) {
    FILE* f = Stream_Of("3 0\n 7 8 9\nnext");
    ParamValues list;
    Init_ParamValues(&list);
    // One int wanted, no strings in the stream (size -1: no count there).
    ASSERT_EQ(Read_ParamValues(f, 1, 2, -1, &list, 0), 1);
    EXPECT_EQ(list.int_count, 1);
    EXPECT_EQ(list.ints[0], 7);
    EXPECT_EQ(list.real_count, 2);  // sized to the argument, nothing read
    EXPECT_EQ(list.reals[1], 0.0);
    EXPECT_EQ(list.string_count, 0);
    EXPECT_EQ(Rest_Of(f), "\nnext");
    Free_ParamValues(&list);
    std::fclose(f);
}

TEST(ParamValuesAccess, OutOfRangeAndNoneGiveTheNeutralValues) {
    ParamValues list;
    Init_ParamValues(&list);
    Resize_ParamValues(&list, 1, 1, 1);
    list.ints[0] = 4;
    list.reals[0] = 2.5;
    EXPECT_EQ(ParamValues_Int(&list, 0), 4);
    EXPECT_EQ(ParamValues_Int(&list, 1), 0);
    EXPECT_EQ(ParamValues_Int(&list, -1), 0);
    EXPECT_EQ(ParamValues_Real(&list, 0), 2.5);
    EXPECT_EQ(ParamValues_Real(&list, 1), 0.0);
    EXPECT_EQ(ParamValues_String(&list, 0), nullptr);  // a stored none
    EXPECT_STREQ(ParamValues_String(&list, 1), "");   // beyond the count
    EXPECT_STREQ(ParamValues_String(nullptr, 0), "");
    Free_ParamValues(&list);
}

TEST(ParamValuesSet, GrowsToTheTargetMapAndNeverShrinks) {
    ParamValues list;
    Init_ParamValues(&list);
    const int source[] = {9};
    const int to_four[] = {4};
    ASSERT_EQ(Set_ParamValues(&list, source, nullptr, 1, to_four, nullptr, nullptr, 0, nullptr, nullptr,
                              nullptr, 0, nullptr),
              1);
    ASSERT_EQ(list.int_count, 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.ints[i], 0);
    EXPECT_EQ(list.ints[4], 9);

    // Two values into a list of five: it stays five.
    const int two[] = {1, 2};
    Set_ParamValues(&list, two, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                    nullptr);
    EXPECT_EQ(list.int_count, 5);
    EXPECT_EQ(list.ints[1], 2);
    EXPECT_EQ(list.ints[4], 9);

    // Maps: a negative source index skips an int and leaves a string none; a
    // negative target index skips the entry.
    const double reals[] = {1.5, 2.5};
    const int real_from[] = {1, -1};
    const char* strings[] = {"a", "b"};
    const int string_from[] = {-1, 1};
    const int string_to[] = {0, 2};
    const int skip[] = {-1, 0};
    Set_ParamValues(&list, two, nullptr, 2, skip, reals, real_from, 2, nullptr, strings, string_from, 2,
                    string_to);
    EXPECT_EQ(list.ints[0], 2);
    ASSERT_EQ(list.real_count, 2);
    EXPECT_EQ(list.reals[0], 2.5);
    EXPECT_EQ(list.reals[1], 0.0);
    ASSERT_EQ(list.string_count, 3);
    EXPECT_EQ(list.strings[0], nullptr);
    EXPECT_EQ(list.strings[1], nullptr);
    EXPECT_STREQ(list.strings[2], "b");
    Free_ParamValues(&list);
}

TEST(ParamValuesSet, GetHandsOutValuesThenDefaults) {
    ParamValues list;
    Init_ParamValues(&list);
    const int ints[] = {3};
    const char* strings[] = {"x"};
    Set_ParamValues(&list, ints, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr, 1,
                    nullptr);
    int got_ints[3];
    const int int_defaults[] = {-1, -2, -3};
    double got_reals[2];
    const char* got_strings[2];
    ASSERT_EQ(Get_ParamValues(&list, got_ints, int_defaults, 3, got_reals, nullptr, 2, got_strings,
                              nullptr, 2),
              1);
    EXPECT_EQ(got_ints[0], 3);
    EXPECT_EQ(got_ints[1], -2);
    EXPECT_EQ(got_ints[2], -3);
    EXPECT_EQ(got_reals[0], 0.0);
    EXPECT_EQ(got_strings[0], list.strings[0]);  // the list's own text
    EXPECT_STREQ(got_strings[1], "");
    EXPECT_EQ(Get_ParamValues(nullptr, got_ints, nullptr, 1, nullptr, nullptr, 0, nullptr, nullptr, 0), 0);
    Free_ParamValues(&list);
}

TEST(ParamValuesSet, NotEmptyCountsNonZeroNumbersAndPresentStrings) {
    ParamValues list;
    Init_ParamValues(&list);
    EXPECT_EQ(ParamValues_Not_Empty(nullptr), 0);
    Resize_ParamValues(&list, 2, 2, 2);
    EXPECT_EQ(ParamValues_Not_Empty(&list), 0);
    list.reals[0] = -0.0;
    list.reals[1] = std::nan("");
    EXPECT_EQ(ParamValues_Not_Empty(&list), 0);  // neither less nor greater than 0
    list.strings[1] = static_cast<char*>(std::calloc(1, 1));
    EXPECT_EQ(ParamValues_Not_Empty(&list), 1);  // an empty string is present
    Clear_ParamValues(&list);
    EXPECT_EQ(list.string_count, 2);
    EXPECT_EQ(ParamValues_Not_Empty(&list), 0);
    list.ints[1] = -1;
    EXPECT_EQ(ParamValues_Not_Empty(&list), 1);
    Free_ParamValues(&list);
}

TEST(ParamValuesSet, CopyAndResizeKeepTheCountsAndArraysTogether) {
    ParamValues source, target;
    Init_ParamValues(&source);
    Init_ParamValues(&target);
    const char* strings[] = {"a", nullptr, "c"};
    Set_ParamValues(&source, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr,
                    3, nullptr);
    ASSERT_EQ(Copy_ParamValues(&target, &source), 1);
    ASSERT_EQ(target.string_count, 3);
    EXPECT_NE(target.strings[0], source.strings[0]);
    EXPECT_STREQ(target.strings[0], "a");
    EXPECT_EQ(target.strings[1], nullptr);

    ASSERT_EQ(Resize_ParamValues(&target, -4, 0, 1), 1);  // a negative size counts as 0
    EXPECT_EQ(target.int_count, 0);
    EXPECT_EQ(target.ints, nullptr);
    EXPECT_EQ(target.string_count, 1);
    EXPECT_STREQ(target.strings[0], "a");

    ASSERT_EQ(Copy_ParamValues(&target, nullptr), 1);  // no source empties the target
    EXPECT_EQ(target.string_count, 0);
    EXPECT_EQ(target.strings, nullptr);
    EXPECT_EQ(Copy_ParamValues(nullptr, &source), 0);
    Free_ParamValues(&source);
}

}  // namespace
