// The read archive: parse errors, the walk over objects and arrays, typed
// reads and the sticky failed flag.

#include "scene3d/json_read_archive.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Parses the text and answers what it printed.
std::string Parse_Output(JsonReadArchive& ar, const char* text, bool* parsed) {
    // The capture opens before the parse and closes right after it, so the returned text is just
    // what parse printed. The parse result has to travel through the pointer, because the return
    // value is taken by that text. gtest permits one stdout capture at a time.
    testing::internal::CaptureStdout();
    *parsed = ar.parse(text, nullptr);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

// The number in parentheses is the offset where parsing stopped: three blanks are skipped and give
// 3, the second root in "[] []" starts at 3, and "[1," runs out at 3.
TEST(JsonReadArchive, ParseErrorsNameTheParserTextAndOffset) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", "JSON parse error: The document is empty. (0)\n"},
        {"blanks", "   ", "JSON parse error: The document is empty. (3)\n"},
        {"two roots", "[] []", "JSON parse error: The document root must not be followed by other values. (3)\n"},
        {"comment", "[] // x", "JSON parse error: The document root must not be followed by other values. (3)\n"},
        {"unterminated", "[1,", "JSON parse error: Invalid value. (3)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonReadArchive ar;
        // Starts as true, so the check for false shows that the parse answer really arrived.
        bool parsed = true;
        EXPECT_EQ(Parse_Output(ar, c.text, &parsed), c.message);
        EXPECT_FALSE(parsed);
        EXPECT_TRUE(ar.failed());
        // No value is current: every later operation does nothing.
        unsigned n = 99;
        EXPECT_FALSE(ar.startArray(n));
        // The marker 99 survives, so a refused startArray leaves the caller's count alone.
        EXPECT_EQ(n, 99u);
    }
}

TEST(JsonReadArchive, WalksObjectsAndArraysInAnyKeyOrder) {
    JsonReadArchive ar;
    bool parsed = false;
    // Member "b" comes first in the text but is read after "a". An empty output means that a
    // successful parse prints nothing.
    EXPECT_EQ(Parse_Output(ar, R"({"b": [1, "x", {"c": true}], "a": 2.5, "n": -7, "skipped": null})", &parsed),
              "");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(ar.startObject());
    EXPECT_TRUE(ar.hasMember("a"));
    // Keys match by case and full length. A miss here only answers false and does not set the
    // failed flag, since the steps below still succeed.
    EXPECT_FALSE(ar.hasMember("A"));
    EXPECT_FALSE(ar.hasMember("ab"));
    double a = 0;
    // member makes the value current for the read that follows. After the read the object is
    // current again, which lets member("b") come next.
    EXPECT_TRUE(ar.member("a") && ar.readDouble(a));
    EXPECT_EQ(a, 2.5);
    unsigned count = 0;
    EXPECT_TRUE(ar.member("b") && ar.startArray(count));
    EXPECT_EQ(count, 3u);
    int one = 0;
    std::string x;
    bool c = false;
    // Inside an array no member call is needed: a read moves on to the next element, so the reads
    // must follow the order of the text.
    EXPECT_TRUE(ar.readInt(one));
    EXPECT_TRUE(ar.readString(x));
    // endObject also steps past the object as third element. Without it endArray would still find
    // an element pending.
    EXPECT_TRUE(ar.startObject() && ar.member("c") && ar.readBool(c) && ar.endObject());
    EXPECT_TRUE(ar.endArray());
    unsigned n = 0;
    int ni = 0;
    EXPECT_FALSE(ar.hasMember("n") && ar.member("n") && ar.readUint(n));  // negative: no unsigned
    EXPECT_TRUE(ar.failed());
    // -7 would fit an int, but the failed readUint has already set the sticky flag, so ni keeps
    // its 0.
    EXPECT_FALSE(ar.readInt(ni));
    EXPECT_EQ(one, 1);
    EXPECT_EQ(x, "x");
    EXPECT_TRUE(c);
    EXPECT_EQ(ni, 0);
    // Failed: hasMember answers false, nothing moves.
    EXPECT_FALSE(ar.hasMember("a"));
    EXPECT_FALSE(ar.endObject());
}

TEST(JsonReadArchive, WrongTypesAndMisplacedStepsFail) {
    struct Case {
        const char* what;
        const char* text;
        // Answers whether the output variables hold the expected values. The walks ignore the
        // result of single steps and leave it to the sticky flag, which is compared with good
        // afterwards.
        bool (*walk)(JsonReadArchive&);
        bool good;
    };
    // How a number is written decides its type: 5.0 and 5e0 are whole but are refused as int,
    // while 5 is accepted as double.
    const Case cases[] = {
        {"int from 5.0", R"({"id": 5.0})",
         [](JsonReadArchive& ar) { int v = -1; ar.startObject(); ar.member("id"); ar.readInt(v); return v == -1; },
         false},
        {"int from 5e0", R"({"id": 5e0})",
         [](JsonReadArchive& ar) { int v = -1; ar.startObject(); ar.member("id"); ar.readInt(v); return v == -1; },
         false},
        {"int beyond 32 bits", "[2147483648]",
         [](JsonReadArchive& ar) { unsigned n; int v = -1; ar.startArray(n); ar.readInt(v); return v == -1; },
         false},
        {"int at the 32-bit limit", "[-2147483648]",
         [](JsonReadArchive& ar) {
             unsigned n;
             int v = 0;
             ar.startArray(n);
             ar.readInt(v);
             ar.endArray();
             // The limit is built by subtraction because the literal 2147483648 does not fit a
             // 32-bit int.
             return v == -2147483647 - 1;
         },
         true},
        {"double from 5", R"({"load": 5})",
         [](JsonReadArchive& ar) {
             double v = 0;
             ar.startObject();
             ar.member("load");
             ar.readDouble(v);
             ar.endObject();
             return v == 5.0;
         },
         true},
        {"absent key", R"({"a": 1})",
         [](JsonReadArchive& ar) { ar.startObject(); ar.member("b"); return true; }, false},
        {"member of an empty object", "{}",
         [](JsonReadArchive& ar) { ar.startObject(); ar.member("a"); return true; }, false},
        {"member before startObject", R"({"a": 1})",
         [](JsonReadArchive& ar) { ar.member("a"); return true; }, false},
        {"object entered twice", "{}",
         [](JsonReadArchive& ar) { ar.startObject(); ar.startObject(); return true; }, false},
        {"array entered twice", "[[]]",
         [](JsonReadArchive& ar) {
             // n becomes 1 for the outer array, then 0 for the inner one. Ending the inner array
             // uses up the outer's only element, so the third start finds nothing and m stays 7.
             unsigned n = 0, m = 7;
             ar.startArray(n);
             ar.startArray(n);  // the inner one: fine
             ar.endArray();     // inner ends, outer exhausted
             ar.startArray(m);  // outer again: fails
             return m == 7;
         },
         false},
        {"array end before its elements are read", "[1, 2]",
         [](JsonReadArchive& ar) {
             unsigned n = 0;
             double v = 0;
             ar.startArray(n);
             ar.readDouble(v);
             ar.endArray();
             return v == 1.0;
         },
         false},
        {"object as array", "{}",
         [](JsonReadArchive& ar) { unsigned n = 3; ar.startArray(n); return n == 3; }, false},
        {"endObject on an array", "[]",
         [](JsonReadArchive& ar) { unsigned n; ar.startArray(n); ar.endObject(); return true; }, false},
        {"empty array", "[]",
         [](JsonReadArchive& ar) {
             // With no elements pending, the array may be ended at once; n drops from 9 to 0.
             unsigned n = 9;
             ar.startArray(n);
             ar.endArray();
             return n == 0;
         },
         true},
        {"reading past the root", "1",
         [](JsonReadArchive& ar) {
             int v = 0, w = 0;
             ar.readInt(v);
             ar.readInt(w);  // nothing is current any more
             return v == 1 && w == 0;
         },
         false},
        {"string from a number", R"(["a", 1])",
         [](JsonReadArchive& ar) {
             // The first read replaces "keep" with "a"; the second meets the number 1, fails and
             // leaves "a" in place.
             unsigned n;
             std::string s = "keep";
             ar.startArray(n);
             ar.readString(s);
             ar.readString(s);
             return s == "a";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonReadArchive ar;
        // The text itself must parse, so that a set flag can only come from the walk.
        ASSERT_TRUE(ar.parse(c.text, nullptr));
        EXPECT_TRUE(c.walk(ar));
        EXPECT_EQ(!ar.failed(), c.good);
    }
}

TEST(JsonReadArchive, StringsComeBackByteForByte) {
    JsonReadArchive ar;
    // code-page-1252 "Träger" (raw 0xE4) and an escaped zero byte
    ASSERT_TRUE(ar.parse("[\"Tr\xE4ger\", \"ab\\u0000cd\"]", nullptr));
    unsigned n = 0;
    std::string name, cut;
    ar.startArray(n);
    ar.readString(name);
    ar.readString(cut);
    EXPECT_TRUE(ar.endArray());
    EXPECT_EQ(name, "Tr\xE4ger");
    // The text holds five characters after unescaping, but the string read back ends at the zero
    // byte.
    EXPECT_EQ(cut, "ab");
}

TEST(JsonReadArchive, FixedArraysZeroFillAndDropSurplus) {
    struct Case {
        const char* what;
        const char* text;
        double want[3];
        // The number of elements in the text, not of those stored: "[3, 4, 5, 6]" gives 4. It
        // stays 99 if no array was there.
        unsigned length;
        bool good;
    };
    const Case cases[] = {
        {"two elements", "[1, 2]", {1, 2, 0}, 2, true},
        {"four elements", "[3, 4, 5, 6]", {3, 4, 5}, 4, true},
        {"none", "[]", {0, 0, 0}, 0, true},
        {"integers convert", "[7, 8.5, -1]", {7, 8.5, -1}, 3, true},
        // surplus elements are read, so one of the wrong type fails
        {"surplus string", R"([1, 2, 3, "x"])", {1, 2, 3}, 4, false},
        {"not an array", "5", {0, 0, 0}, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonReadArchive ar;
        ASSERT_TRUE(ar.parse(c.text, nullptr));
        // The nines show that missing elements are overwritten with zero: "[1, 2]" gives 1, 2, 0.
        double v[3] = {9, 9, 9};
        unsigned count = 99;
        jsonArchiverReadVec3(ar, v, count);
        EXPECT_EQ(v[0], c.want[0]);
        EXPECT_EQ(v[1], c.want[1]);
        EXPECT_EQ(v[2], c.want[2]);
        EXPECT_EQ(count, c.length);
        EXPECT_EQ(!ar.failed(), c.good);
    }

    JsonReadArchive ar;
    ASSERT_TRUE(ar.parse("[[1, 2, 3, 4, 5, 6, 7, 8], [4]]", nullptr));
    unsigned outer = 0;
    ar.startArray(outer);
    double seven[7];
    // count goes in as the capacity and comes back as the element count: 7 in, 8 out, with the
    // eighth value dropped.
    unsigned count = 7;
    jsonArchiverReadDoubles(ar, seven, count);
    EXPECT_EQ(count, 8u);
    EXPECT_EQ(seven[6], 7.0);
    int ints[2] = {5, 5};
    // Must be set again, since count now holds 8 and would be taken as the capacity of a
    // two-element array.
    count = 2;
    jsonArchiverReadInts(ar, ints, count);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(ints[0], 4);
    EXPECT_EQ(ints[1], 0);
    // Succeeds only if both helpers consumed their whole inner array, surplus included.
    EXPECT_TRUE(ar.endArray());
    EXPECT_FALSE(ar.failed());
}
