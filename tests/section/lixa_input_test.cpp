// The cross-section program's input file written from the list of imported
// sections, with and without the program installed.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "import_fixture.h"

namespace {

const char* kThinWalled =
    "\nOBJECT\n1 0 1\n\xAE" "Blech                   " "\xAF" "\n"
    "\nNODES 2\n1 0 0\n2 0 10\n"
    "\nLINES 1\n1 1 2 1\n"
    "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 90 0 0\n -1\n";

class LixaInputTest : public ImportTest {
protected:
    ImportedSection* Entry(int kind, const std::string& text) {
        ImportedSection* e = New_Imported_Section();
        e->kind = kind;
        Set_Imported_Section_Name(e, "Blech                   ");
        Set_Imported_Section_Text(e, text.c_str(), static_cast<int>(text.size()) + 1);
        return e;
    }
    std::string Written() {
        EXPECT_EQ(Write_Lixa_Input(), 1);
        return Read(File("POS12345_01.QIN"));
    }
};

TEST_F(LixaInputTest, EmptyListGivesAnEmptyFile) {
    EXPECT_EQ(Written(), "");
    FILE* f = Open_Lixa_Input("r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

TEST_F(LixaInputTest, WithoutTheProgramThePlainBlock) {
    Entry(1, kThinWalled);
    EXPECT_EQ(Written(), "\n#Q000001\n"
                         " 1 0 /\n"
                         " 'Blech                   ' /\n"
                         " 2 /\n 1 0.000000 0.000000 /\n 2 0.000000 10.000000 /\n"
                         " 1 /\n 1 1 2 1.000000 /\n");
}

TEST_F(LixaInputTest, WithTheProgramFullLinesAndValues) {
    Plant_Programs();
    Entry(1, std::string(kThinWalled) + "FEMVALUES\n2 1.5 2.5\n");
    Entry(1, std::string(kThinWalled) + "FEMVALUES\n1 7\n");
    Entry(1, std::string(kThinWalled));
    std::string text = Written();
    std::string block = " 1 1 /\n"
                        " 'Blech                   ' /\n"
                        " 2 /\n 1 0.000000 0.000000 /\n 2 0.000000 10.000000 /\n"
                        " 1 /\n 1 1 2 1.000000 /\n"
                        " 1 /\n 0 1 1 2 1.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1.570796 "
                        "0.000000 /\n";
    std::string six_zeros = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000";
    std::string expected = "\n#Q000001\n" + block + " 12 1.500000 2.500000" + six_zeros + " /\n" +
                           "\n#Q000002\n" + block + " 4 7.000000 0.000000" + six_zeros + " /\n" +
                           "\n#Q000003\n" + block + " 0 0.000000 0.000000" + six_zeros + " /\n";
    EXPECT_EQ(text, expected);
}

TEST_F(LixaInputTest, CountsBeyondTheTextEndTheBlock) {
    // NODES announces 5 nodes, the text holds 2.
    Entry(1, "\nNODES 5\n1 0 0\n2 0 10\n");
    Entry(1, "\nNODES 1\n1 0 0\nLINES 9\n1 1 1 1\n");
    Entry(1, "\nLINES 1\n1 1 2 1\n");  // no NODES
    Entry(2, "\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0\n");
    Entry(2, "nothing");
    Entry(0, "");
    std::string text = Written();
    EXPECT_EQ(text, "\n#Q000001\n 1 0 /\n 'Blech                   ' /\n"
                    " 5 /\n 1 0.000000 0.000000 /\n 2 0.000000 10.000000 /\n -1\n"
                    "\n#Q000002\n 1 0 /\n 'Blech                   ' /\n"
                    " 1 /\n 1 0.000000 0.000000 /\n 9 /\n 1 1 1 1.000000 /\n -1\n"
                    "\n#Q000003\n 1 0 /\n 'Blech                   ' /\n -1\n"
                    "\n#Q000004\n 2 0 /\n 'Blech                   ' /\n"
                    " 0 /\n 3 /\n 1 0.000000 0.000000 0.000000 /\n 2 1.000000 0.000000 0.000000 /\n -1\n"
                    "\n#Q000005\n 2 0 /\n 'Blech                   ' /\n -1\n"
                    "\n#Q000006\n 0 0 /\n 'Blech                   ' /\n");
}

TEST_F(LixaInputTest, BlockReadByTheModelBuilder) {
    Plant_Programs();
    Enable_Lixa_Link();
    Entry(1, std::string(kThinWalled) + "FEMVALUES\n2 1.5 2.5\n");
    Write_Lixa_Input();
    FILE* in = Open_Lixa_Input("r");
    ASSERT_NE(in, nullptr);
    Description d;
    d.ints[5] = kDescriptionImported;
    std::snprintf(d.name, sizeof d.name, "    #Q%06d", 1);
    // One plate line: the calculation refuses a flat plate, but the block was read.
    int result = d.Build(2, nullptr, in, nullptr);
    EXPECT_NE(result, 99);
    std::fclose(in);
    EXPECT_EQ(Dwqb_Line_Count(), 1);
    EXPECT_STREQ(Dwqb_Current_Model()->label, "Blech                   ");
    // The extended part: the cut angle of the line and the two given values.
    EXPECT_NEAR(Dwqb_Current_Model()->line_head->p[3], 1.570796, 1e-6);
    EXPECT_EQ(Dwqb_Current_Model()->options & (kDwqbOptGivenTorsion | kDwqbOptGivenWarping),
              kDwqbOptGivenTorsion | kDwqbOptGivenWarping);
}

// The builder opens the input file for an imported section only where it
// reads it: the description that is the current model already builds without
// the file, the same description after the model cache is reset needs it.
TEST_F(LixaInputTest, FileIsOpenedOnlyForAModelBuiltAnew) {
    const std::string block = "\n#Q000001\n 1 0 /\n 'Winkel' /\n"
                              " 3 /\n 1 0.000000 0.000000 /\n 2 0.000000 10.000000 /\n 3 5.000000 10.000000 /\n"
                              " 2 /\n 1 1 2 1.000000 /\n 2 2 3 1.000000 /\n";
    std::ofstream(File("POS12345_01.QIN")) << block;
    Description d;
    d.ints[5] = kDescriptionImported;
    std::snprintf(d.name, sizeof d.name, "    #Q%06d", 1);
    EXPECT_LE(Build_Thin_Walled_Model_Reading_Lixa(nullptr, d.ints, d.name, d.floats, 2, nullptr), 0);
    EXPECT_EQ(Dwqb_Node_Count(), 3);
    EXPECT_STREQ(Dwqb_Current_Model()->label, "Winkel");
    EXPECT_EQ(State().force_mode, 2);

    ASSERT_EQ(std::remove(File("POS12345_01.QIN").c_str()), 0);
    EXPECT_LE(Build_Thin_Walled_Model_Reading_Lixa(nullptr, d.ints, d.name, d.floats, 3, nullptr), 0);
    EXPECT_EQ(State().force_mode, 3);
    EXPECT_EQ(Dwqb_Node_Count(), 3);

    Reset_Thin_Walled_Model_Cache();
    EXPECT_EQ(Build_Thin_Walled_Model_Reading_Lixa(nullptr, d.ints, d.name, d.floats, 2, nullptr), 99);
    EXPECT_EQ(State().force_mode, 0);

    // Another kind builds without the file: a flat bar of 10 cm by 1 cm.
    Description flat = Description::Parametric(11, {10.0f, 1.0f});
    EXPECT_EQ(Build_Thin_Walled_Model_Reading_Lixa(nullptr, flat.ints, flat.name, flat.floats, 1, nullptr), 0);
    EXPECT_NEAR(Model().values.A, 10.0, 1e-6);
}

// The file for the model builder is read once and held while it stands: the
// same file gives its bytes again, a file written anew by the program, one
// changed in place by another (same name, new times), one put in its place,
// or none at all are read as they are then.
TEST_F(LixaInputTest, HeldBytesOnlyWhileTheFileStands) {
    const std::string path = File("POS12345_01.QIN");
    auto read_all = []() {
        FILE* f = Read_Lixa_Input();
        if (f == nullptr) return std::string("(none)");
        std::string text;
        for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
        std::fclose(f);
        return text;
    };
    EXPECT_EQ(read_all(), "(none)");
    std::ofstream(path) << "first\n";
    EXPECT_EQ(read_all(), "first\n");
    EXPECT_EQ(read_all(), "first\n");

    // Changed in place later, the same size: its times tell (set a second
    // on, as a later change gets them).
    {
        struct stat before;
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        std::FILE* f = std::fopen(path.c_str(), "r+");
        ASSERT_NE(f, nullptr);
        std::fputs("FIRST\n", f);
        std::fclose(f);
        timespec times[2] = {before.st_atim, before.st_mtim};
        times[1].tv_sec += 1;
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    EXPECT_EQ(read_all(), "FIRST\n");

    // Another file put in its place.
    std::ofstream(path + ".new") << "second\n";
    ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    EXPECT_EQ(read_all(), "second\n");

    // Written by the program: an empty list gives an empty file.
    EXPECT_EQ(Write_Lixa_Input(), 1);
    EXPECT_EQ(read_all(), "");

    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_EQ(read_all(), "(none)");
}

// Runs the read with no descriptor left to open: a read that opens the
// file finds none, one from the held bytes needs none.
std::string Read_Without_Descriptors(const std::function<std::string()>& read) {
    const int lowest = open("/dev/null", O_RDONLY);
    if (lowest < 0) return "(no descriptor)";
    close(lowest);
    struct rlimit old;
    getrlimit(RLIMIT_NOFILE, &old);
    struct rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(lowest);
    setrlimit(RLIMIT_NOFILE, &tight);
    std::string text = read();
    setrlimit(RLIMIT_NOFILE, &old);
    return text;
}

// The held bytes follow the rule of input_key.h: the same file read again
// is read from them without opening it; another file of the same size and
// times renamed over it, or another name, is read anew.
TEST_F(LixaInputTest, TheSameFileReadTwiceIsReadFromTheHeldBytes) {
    const std::string path = File("POS12345_01.QIN");
    auto read = []() {
        FILE* f = Read_Lixa_Input();
        if (f == nullptr) return std::string("(none)");
        std::string text;
        for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
        std::fclose(f);
        return text;
    };
    std::ofstream(path) << "first\n";
    EXPECT_EQ(Read_Without_Descriptors(read), "(none)");
    EXPECT_EQ(read(), "first\n");
    EXPECT_EQ(Read_Without_Descriptors(read), "first\n");

    std::ofstream(path + ".new") << "other\n";
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, (path + ".new").c_str(), times, 0), 0);
    ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    EXPECT_EQ(Read_Without_Descriptors(read), "(none)");
    EXPECT_EQ(read(), "other\n");
    EXPECT_EQ(Read_Without_Descriptors(read), "other\n");

    std::ofstream(File("POS12345_02.QIN")) << "second\n";
    Set_Lixa_Input_File_Name("_02.QIN");
    EXPECT_EQ(Read_Without_Descriptors(read), "(none)");
    EXPECT_EQ(read(), "second\n");
}

// Once the program has written the file, another file renamed over it (of
// the same size and times) is not read at all: its blocks may name other
// sections than the list's. The next write of the program is read again.
TEST_F(LixaInputTest, AnotherFileOverTheProgramsOwnIsNotRead) {
    const std::string path = File("POS12345_01.QIN");
    Entry(1, kThinWalled);
    ASSERT_EQ(Write_Lixa_Input(), 1);
    const std::string own = Read(path);
    FILE* f = Read_Lixa_Input();
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    std::string other = own;
    other[other.find("Blech")] = 'X';
    std::ofstream(path + ".new", std::ios::binary) << other;
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, (path + ".new").c_str(), times, 0), 0);
    ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    EXPECT_EQ(Read_Lixa_Input(), nullptr);

    ASSERT_EQ(Write_Lixa_Input(), 1);
    f = Read_Lixa_Input();
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(Read(path), own);
}

}  // namespace
