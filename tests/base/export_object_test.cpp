// Export objects: the object's text form field by field (header, type word,
// values, own text block, typed data, end lines), objects of unknown types
// skipped whole, the header and terminator objects, the info and frame
// accessors, and damaged objects refused without reserving what the file
// cannot hold.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>

#include "base/export_object.h"
#include "base/ptr_array.h"
#include "exchange_streams.h"

namespace {

// An object of type word 268435457: values, its own text, value data.
const std::string kFullObject = std::string(
    "\n0x3 2 \xAE" "Stab 1\xAF 7 0\n"
    "268435457\n"
    "2 1 1\n 5 6\n 1.500000e+00\n\xAE" "s\xAF\n"
    "TXB2\n\xAE" "hi\xAF\n"
    "#ZPW_OBJECT_EOC\n"
    "1\n"
    "1 2 0\n 9\n 2.000000e+00 3.000000e+00\n"
    "\n#ZPW_OBJECT_EOD\n");

// unique_ptr does not call its deleter for a null pointer, so a refused read needs no special
// handling in the tests.
struct ObjectDeleter {
    void operator()(ExportObject* o) const { Free_KSVExport_Obj(o); }
};
using Object = std::unique_ptr<ExportObject, ObjectDeleter>;

// The rest is taken before the stream is closed. The object is used after that, so it must not
// depend on the stream.
Object Read_From(const std::string& bytes, std::string* rest = nullptr) {
    FILE* f = Stream_Of(bytes);
    Object object(Read_KSVExport_Obj(f));
    if (rest) *rest = Rest_Of(f);
    std::fclose(f);
    return object;
}

// The writer's result is checked inside the lambda, so a failed write is reported even where the
// bytes are not compared.
std::string Object_Bytes(const ExportObject* object) {
    return Bytes_Written([&](FILE* f) { EXPECT_EQ(Write_KSVExport_Obj(f, object), 1); });
}

// The cast is unchecked. It holds only for objects whose type is Export_Value_Data_Type(), and
// data can still be null when a read found the value data damaged.
const ExportValueData* Data_Of(const ExportObject* object) {
    return static_cast<const ExportValueData*>(object->data);
}

// The type word 268435457 is 268435456 + 1: the high bit (2 to the power 28) announces the
// object's own text block, and the remaining 1 selects value data.
TEST(ExportObjectRead, TextBitReadsValuesOwnTextThenValueDataAndSkipsToTheEnd) {
    std::string rest;
    Object o = Read_From(kFullObject + "NEXT\n", &rest);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->header.type, 3);
    EXPECT_EQ(o->header.number, 2);
    // The header line runs type in hexadecimal, number, name, id, and last a flag for a header
    // text block, here 3, 2, "Stab 1", 7 and 0.
    EXPECT_EQ(o->header.id, 7);
    EXPECT_STREQ(o->header.name, "Stab 1");
    ASSERT_EQ(o->values.int_count, 2);
    EXPECT_EQ(o->values.ints[1], 6);
    EXPECT_EQ(o->values.reals[0], 1.5);
    EXPECT_STREQ(o->values.strings[0], "s");
    ASSERT_NE(o->text, nullptr);
    EXPECT_STREQ(o->text, "hi");
    ASSERT_EQ(o->type, Export_Value_Data_Type());
    ASSERT_NE(o->data, nullptr);
    // The flags are the line after #ZPW_OBJECT_EOC. The counts and values that follow belong to
    // the data and are separate from the object's own values.
    EXPECT_EQ(Data_Of(o.get())->flags, 1);
    EXPECT_EQ(Data_Of(o.get())->values.int_count, 1);
    EXPECT_EQ(Data_Of(o.get())->values.reals[1], 3.0);
    // The reader consumes the end line together with its line break, so the next object can be
    // read straight from here.
    EXPECT_EQ(rest, "NEXT\n");
}

TEST(ExportObjectRead, WritingAndReadingBackGivesTheSameBytes) {
    Object o = Read_From(kFullObject);
    ASSERT_NE(o, nullptr);
    // The bytes can be compared exactly because kFullObject is already in the writer's form: a
    // leading line break, a hexadecimal type and reals in exponent notation.
    EXPECT_EQ(Object_Bytes(o.get()), kFullObject);
}

TEST(ExportObjectRead, AnUnknownTypeIsReadWithoutDataAndSkippedWhole) {
    std::string rest;
    // Header and values come before the typed data and do not depend on the type, so they are
    // readable even for type 7. Whatever follows is skipped up to and including the end line.
    Object o = Read_From(std::string("0x5 1 \xAEq\xAF 2 0\n7\n1 0 0\n 4\n"
                                     "whatever type 7 writes\n 1 2 3\n#ZPW_OBJECT_EOD\nNEXT"),
                         &rest);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->type, nullptr);
    EXPECT_EQ(o->data, nullptr);
    EXPECT_EQ(o->values.ints[0], 4);
    EXPECT_EQ(rest, "NEXT");
}

TEST(ExportObjectRead, LongNamesAreCutAndTheObjectStillRead) {
    const std::string header_name(250, 'h');
    const std::string value_name(150, 'v');
    std::string rest;
    Object o = Read_From("0x1 1 \xAE" + header_name + "\xAF 4 0\n0\n0 0 2\n\xAE" + value_name +
                             "\xAF\n\xAE" "b\xAF\nNEXT",
                         &rest);
    ASSERT_NE(o, nullptr);
    // At most 199 characters of a header name are kept. The other 51 must still be consumed, or
    // the id 4 behind the name would not be found.
    EXPECT_EQ(std::string(o->header.name), header_name.substr(0, 199));
    EXPECT_EQ(o->header.id, 4);
    // Value strings are cut sooner, at 99 characters, and the string after the cut one must still
    // be read correctly.
    EXPECT_EQ(std::string(o->values.strings[0]), value_name.substr(0, 99));
    EXPECT_STREQ(o->values.strings[1], "b");
    // With type word 0 there is no typed data and no end line. Reading stops right behind the last
    // string's closing mark, so the line break is still there.
    EXPECT_EQ(rest, "\nNEXT");
}

TEST(ExportObjectRead, DamageIsARefusalNeverAnExhaustedMemory) {
    struct Case {
        const char* what;
        std::string bytes;
        bool read;  // an object comes back
    };
    // The order matters: rows 6 and 7 are read again by index after the loop, so a new row belongs
    // at the end.
    const Case cases[] = {
        {"no header", "", false},
        {"no type word", "0x1 1 \xAEq\xAF 0 0\n", false},
        {"a type word that is no number", "0x1 1 \xAEq\xAF 0 0\nabc\n", false},
        {"no values", "0x1 1 \xAEq\xAF 0 0\n0\n", false},
        {"a value count the file cannot hold", "0x1 1 \xAEq\xAF 0 0\n0\n0 2000000000 0\n 1.0\n", false},
        {"a string count the file cannot hold", "0x1 1 \xAEq\xAF 0 0\n0\n0 0 2000000000\n", false},
        // The data count is damaged: the object stays, without data.
        {"value data announcing more than the file holds",
         "0x1 1 \xAEq\xAF 0 0\n1\n0 0 0\n1\n2147483647 0 0\n 1\n#ZPW_OBJECT_EOD\n", true},
        // The text block claims 2 GB but holds two bytes: those are its text.
        {"a text block longer than its chunks",
         "0x1 1 \xAEq\xAF 0 0\n268435456\n0 0 0\nTXB2147483647\n\xAEhi\xAF\n#ZPW_OBJECT_EOC\n", true},
        // The reader looks for the block's end line and finds the file's end.
        {"a header text block announced but absent", "0x1 1 \xAEq\xAF 0 1\n0\n0 0 0\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object o = Read_From(c.bytes);
        EXPECT_EQ(o != nullptr, c.read);
    }
    // A type that is set does not promise data: the count 2147483647 is refused, the type stays
    // and data is null. Code that uses the data has to test data itself.
    Object damaged_data = Read_From(cases[6].bytes);
    ASSERT_NE(damaged_data, nullptr);
    EXPECT_EQ(damaged_data->type, Export_Value_Data_Type());
    EXPECT_EQ(damaged_data->data, nullptr);
    Object long_text = Read_From(cases[7].bytes);
    ASSERT_NE(long_text, nullptr);
    // The length announced in the block's first line is not relied on. The text is what the chunks
    // before the end line contain.
    EXPECT_STREQ(long_text->text, "hi");
}

TEST(ExportObjectWrite, ANoneStringIsAnEmptyNameAndReadsBackEmpty) {
    // The arguments are type, number, id, name, type word and data. The name is left null here to
    // see how it is written.
    Object o(Create_KSVExport_Obj(9, 2, 1, nullptr, 0, nullptr));
    ASSERT_NE(o, nullptr);
    Resize_ParamValues(&o->values, 0, 0, 1);
    Set_KSVExport_Obj_Text(o.get(), "");  // an empty text has no block: it would read back as none
    const std::string bytes = Object_Bytes(o.get());
    // Both the null name and the unset string become an empty pair of marks. The type word is 0
    // and no text block follows, so the empty text leaves no trace.
    EXPECT_EQ(bytes, std::string("\n0x9 2 \xAE\xAF 1 0\n0\n0 0 1\n\xAE\xAF\n"));
    Object back = Read_From(bytes);
    ASSERT_NE(back, nullptr);
    // The form has no way to mark a null string, so it comes back as an empty one. A round trip
    // does not preserve the difference.
    ASSERT_NE(back->values.strings[0], nullptr);
    EXPECT_STREQ(back->values.strings[0], "");
}

TEST(ExportObjectWrite, TheBlockTerminatorIsMadeOnceAndTakesEachNumber) {
    // The module keeps state between calls. Clearing it here and again at the end keeps this test
    // independent of the others and them of it.
    Reset_Export_Object_State();
    const std::string five = Bytes_Written([](FILE* f) { EXPECT_EQ(Write_Export_Block_End(f, 5), 1); });
    EXPECT_EQ(five, std::string("\n0x1 5 \xAE" "End_Of_KSVExportBlock\xAF -1 0\n0\n0 0 0\n"));
    // Apart from the number, the second terminator has the same bytes as the first, with the fixed
    // id -1 and no values.
    const std::string six = Bytes_Written([](FILE* f) { EXPECT_EQ(Write_Export_Block_End(f, 6), 1); });
    EXPECT_EQ(six, std::string("\n0x1 6 \xAE" "End_Of_KSVExportBlock\xAF -1 0\n0\n0 0 0\n"));
    Reset_Export_Object_State();
}

TEST(ExportObjectWrite, TheHeaderObjectDescribesTheProgramAndOnlyType2ReadsAsOne) {
    Object header(Create_Export_Header_Obj());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->header.type, 2);
    EXPECT_STREQ(header->header.name, "KSVExportObject_Header");
    ASSERT_EQ(header->values.int_count, 3);
    EXPECT_EQ(header->values.ints[0], 1);
    EXPECT_EQ(header->values.ints[1], 157);
    EXPECT_EQ(header->values.string_count, 6);
    // The header object carries its whole content in the ordinary values and has no typed data.
    EXPECT_EQ(header->type, nullptr);

    // Two header objects stand in the stream, and one call reads just one: the counts below are 3
    // and 6, not sums over both.
    FILE* f = Stream_Of(Object_Bytes(header.get()) + Object_Bytes(header.get()));
    Object back(Read_Export_Header_Obj(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->values.int_count, 3);
    EXPECT_EQ(back->values.real_count, 0);
    EXPECT_EQ(back->values.string_count, 6);
    std::fclose(f);

    Object other(Create_KSVExport_Obj(3, 1, 0, "x", 0, nullptr));
    f = Stream_Of(Object_Bytes(other.get()));
    // An object of header type 3 is well formed but is refused here, and null comes back.
    EXPECT_EQ(Read_Export_Header_Obj(f), nullptr);
    std::fclose(f);
}

TEST(ExportObjectValues, InfoLivesInTheValueDataOfType3) {
    // The type word 1 gives the object value data from the start. Set_Export_Obj_Info needs it, as
    // the object made with word 0 at the end of this test shows.
    Object o(Create_KSVExport_Obj(3, 1, 0, "Schnitt", 1, nullptr));
    ASSERT_NE(o, nullptr);
    ExportObjectInfo info{{1, 2, 3, 4, 5}, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5}, "Lastfall 1"};
    ASSERT_EQ(Set_Export_Obj_Info(o.get(), &info), 1);
    // Bit 0 of the flags records that info has been set. The clearing call below turns it off
    // again.
    EXPECT_EQ(Data_Of(o.get())->flags & 1, 1);

    // Reading back from the written bytes shows that the info goes into the file with the value
    // data and does not live only in memory.
    Object back = Read_From(Object_Bytes(o.get()));
    ASSERT_NE(back, nullptr);
    ExportObjectInfo got{};
    ASSERT_EQ(Get_Export_Obj_Info(back.get(), &got), 1);
    EXPECT_EQ(got.ints[4], 5);
    EXPECT_EQ(got.reals[7], 7.5);
    EXPECT_STREQ(got.text, "Lastfall 1");
    // The second argument is the header type the caller expects, the third the index: ints[2] is
    // 3. With a different type the answer is 0, even though the value exists.
    EXPECT_EQ(Export_Obj_Int(back.get(), 3, 2), 3);
    EXPECT_EQ(Export_Obj_Int(back.get(), 4, 2), 0);  // another header type
    EXPECT_EQ(Export_Obj_Real(back.get(), 3, 1), 1.5);
    EXPECT_STREQ(Export_Obj_String(back.get(), 3, 0), "Lastfall 1");
    // There is one string, so index 1 gives an empty string, not null.
    EXPECT_STREQ(Export_Obj_String(back.get(), 3, 1), "");

    ASSERT_EQ(Set_Export_Obj_Info(o.get(), nullptr), 1);  // cleared: bit 0 off, zeros, no text
    EXPECT_EQ(Data_Of(o.get())->flags & 1, 0);
    // Reading still succeeds after clearing. A result of 1 therefore says that the object has
    // value data, not that info was set.
    ASSERT_EQ(Get_Export_Obj_Info(o.get(), &got), 1);
    EXPECT_EQ(got.ints[0], 0);
    EXPECT_STREQ(got.text, "");

    Object plain(Create_KSVExport_Obj(3, 1, 0, "x", 0, nullptr));
    // Without value data, setting is refused and does not create any.
    EXPECT_EQ(Set_Export_Obj_Info(plain.get(), &info), 0);
    EXPECT_EQ(Get_Export_Obj_Info(plain.get(), &got), 0);
    EXPECT_EQ(Get_Export_Obj_Info(nullptr, &got), 0);
}

TEST(ExportObjectValues, FrameFollowsTheHeaderTypeAndMode) {
    // Reals of a type-3 object: 1..3 origin, 4..12 the matrix, 13 the angle.
    Object o(Create_KSVExport_Obj(3, 1, 0, "x", 0, nullptr));
    // Index 0 is no part of the frame for type 3. The matrix elements 1 to 9 all differ, so a
    // swapped or transposed element shows up.
    double reals[14] = {0, 10, 20, 30, 1, 2, 3, 4, 5, 6, 7, 8, 9, std::numbers::pi / 2};
    Set_ParamValues(&o->values, nullptr, nullptr, 0, nullptr, reals, nullptr, 14, nullptr, nullptr, nullptr,
                    0, nullptr);
    struct Case {
        const char* what;
        int mode, transpose;
        // The frame's layout: three origin coordinates, then the nine matrix elements row by row.
        double want[12];
    };
    // In mode 1 the row (1, 2, 3) keeps its 1, and (2, 3) turns into (-3, 2). Mode 2 uses the
    // stored angle but not the stored matrix. The origin is the same in each mode.
    const Case cases[] = {
        {"mode 0: the matrix as stored", 0, 0, {10, 20, 30, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"transposed", 0, 1, {10, 20, 30, 1, 4, 7, 2, 5, 8, 3, 6, 9}},
        // (a, b) -> (a cos - b sin, a sin + b cos) with cos 0, sin 1: (-b, a).
        {"mode 1: each row turned by 90°", 1, 0, {10, 20, 30, 1, -3, 2, 4, -6, 5, 7, -9, 8}},
        // Rows (1, 0, 0), (0, cos, sin), (0, -sin, cos).
        {"mode 2: the rotation about the first axis", 2, 0, {10, 20, 30, 1, 0, 0, 0, 0, 1, 0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double frame[12];
        ASSERT_EQ(Export_Obj_Frame(o.get(), frame, c.mode, c.transpose), 1);
        // A tolerance is needed because the cosine of the double nearest to pi/2 is tiny but not
        // exactly zero.
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(frame[i], c.want[i], 1e-12) << i;
    }

    Object four(Create_KSVExport_Obj(4, 1, 0, "x", 0, nullptr));
    // For type 4 the frame starts at index 0, not 1, so twelve reals are enough and no angle
    // follows.
    Set_ParamValues(&four->values, nullptr, nullptr, 0, nullptr, reals, nullptr, 12, nullptr, nullptr,
                    nullptr, 0, nullptr);
    double frame[12];
    ASSERT_EQ(Export_Obj_Frame(four.get(), frame, 0, 0), 1);
    // The values are only copied, without arithmetic, so they can be compared exactly.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(frame[i], reals[i]);

    Object other(Create_KSVExport_Obj(5, 1, 0, "x", 0, nullptr));
    ASSERT_EQ(Export_Obj_Frame(other.get(), frame, 0, 0), 1);
    // Other header types give a zero origin and the unit matrix and still report success. Only the
    // missing object below gives 0.
    const double unit[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(frame[i], unit[i]);
    EXPECT_EQ(Export_Obj_Frame(nullptr, frame, 0, 0), 0);
}

TEST(ExportObjectValues, FindTakesIdAndTypeAndNamesAMiss) {
    Object a(Create_KSVExport_Obj(3, 1, 11, "a", 0, nullptr));
    Object b(Create_KSVExport_Obj(4, 1, 11, "b", 0, nullptr));
    // The list refers to the objects but does not own them: a and b free them at the end of the
    // test, after the list itself has been released.
    PtrArr list{};
    PtrArr_Set(&list, 0, a.get());
    PtrArr_Set(&list, 1, b.get());
    // Both objects have id 11, so only the type can tell them apart. The order is id, then type,
    // the reverse of the quiet variant's arguments below.
    const int key[2] = {11, 4};  // id, type
    // The capture covers the hit as well as the miss. The single message expected below thus also
    // shows that a hit prints nothing.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_KSVExportParam_Obj(key, &list), b.get());
    const int missing[2] = {12, 4};
    EXPECT_EQ(Find_KSVExportParam_Obj(missing, &list), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_KSVExportParam_Obj: (type=4, ID=12) nicht gefunden\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_KSVExportParam_Obj_Quiet(3, 11, &list), a.get());
    // The same kind of miss also gives null here, but nothing may reach standard output.
    EXPECT_EQ(Find_KSVExportParam_Obj_Quiet(3, 12, &list), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The object was created without integers, so the accessor has to give 0 and not read beyond
    // the array.
    EXPECT_EQ(Export_Obj_Third_Int(a.get()), 0);
    PtrArr_Release(&list);
}

}  // namespace
