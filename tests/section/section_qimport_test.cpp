// The import engine: the line models by type written as exchange and model
// files, their values block, the kept models and when they are written
// again, and the polygon import of an imported record.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "import_fixture.h"
#include "material/material_record.h"
#include "section/cross_section_record.h"
#include "section/imported_section_text.h"
#include "section/section_record.h"

namespace {

class QImportTest : public ImportTest {
protected:
    SectionRecord Parametric(int type, double h, double t_w, double b_fo = 0, double t_fo = 0) {
        SectionRecord r;
        Init_Section_Record(&r);
        r.kind = 0;
        r.type = type;
        r.h = h, r.t_w = t_w, r.b_fo = r.b_fu = b_fo, r.t_fo = r.t_fu = t_fo;
        return r;
    }
};

TEST_F(QImportTest, TubeModelFileWithItsValues) {
    SectionRecord tube = Parametric(9, 88.9, 5.0);
    tube.I_y = tube.I_z = 1e6;  // mm⁴: .I11 100 cm⁴
    CrossSectionRecord cross;
    Init_Cross_Section(&cross);
    ASSERT_EQ(Section_Values_By_QImport(&cross, 65541, 100, &tube), 0);
    EXPECT_EQ(cross.kind, kCrossSectionImported);
    ASSERT_NE(cross.imported, nullptr);
    EXPECT_EQ(cross.imported->use_count, 2);  // the record's and the engine's, which keeps the model
    EXPECT_FALSE(Exists(File("POS1XPRT.TMP")));  // renamed to the model file
    std::string xpr = Read(File("POS12345_01.XPR"));
    EXPECT_EQ(xpr.rfind("\nOBJECT\n1 13 14\n\xAE" "DWQB_QImport            " "\xAF" "\n", 0), 0u);
    EXPECT_NE(xpr.find("\nNODES 32\n1 0 4.195\n"), std::string::npos);
    EXPECT_NE(xpr.find("\nLINES 32\n1 1 2 0.5\n"), std::string::npos);
    EXPECT_NE(xpr.find("\nNEWLINES\n1 1 2 0 0 0.5 0.5 0 0 0 0 0 0 1 0 0 0\n"), std::string::npos);
    EXPECT_NE(xpr.find("32 32 1 0 0 0.5 0.5 0 0 0 0 0 0 1 0 0 0\n -1\n"), std::string::npos);
    EXPECT_NE(xpr.find("\nVALUES\n.EY_ 0.000000\n.EZ_ 0.000000\n.I11 100.000000\n.I22 100.000000\n.ALF 0.000000\n\n"),
              std::string::npos);
    // The list, its conversion file and the input file are stored.
    EXPECT_TRUE(Exists(File("POS1_01.GRQ")));
    EXPECT_NE(Read(File("POS12345_01.QIN")).find("\n#Q000001\n 1 0 /\n 'DWQB_QImport            ' /\n 32 /\n"),
              std::string::npos);

    // The same model again writes no file and keeps its one entry; another
    // model deletes the old model file first.
    std::ofstream(File("POS12345_01.XPR"), std::ios::app) << "ALT\n";
    ASSERT_EQ(Section_Values_By_QImport(&cross, 65541, 100, &tube), 0);
    EXPECT_NE(Read(File("POS12345_01.XPR")).find("ALT"), std::string::npos);
    EXPECT_EQ(Imported_Section_Count(), 1);
    SectionRecord thicker = tube;
    thicker.t_w = 6.0;
    ASSERT_EQ(Section_Values_By_QImport(&cross, 65541, 100, &thicker), 0);
    EXPECT_EQ(Read(File("POS12345_01.XPR")).find("ALT"), std::string::npos);
    EXPECT_EQ(Imported_Section_Count(), 2);
    Release_Cross_Section(&cross);
}

// Sections described side by side, as the notch checks of every load case
// do: each model is written once, each keeps its own entry, and the
// cross-section program's input file lists every kept entry under its
// number in the list, so the model built from it is the section's own.
TEST_F(QImportTest, EachModelIsWrittenOnceAndKeepsItsOwnEntry) {
    const SectionRecord sections[] = {Parametric(9, 88.9, 5.0), Parametric(8, 200, 8, 100, 8),
                                      Parametric(1, 100, 10), Parametric(9, 88.9, 5.0000001)};
    CrossSectionRecord cross;
    Init_Cross_Section(&cross);
    ImportedSection* first[4] = {};
    std::string first_text[4];
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Section_Values_By_QImport(&cross, 65541, 100, &sections[i]), 0);
        first[i] = cross.imported;
        first_text[i] = cross.imported->text;
    }
    EXPECT_EQ(Imported_Section_Count(), 4);
    const std::string input = Read(File("POS12345_01.QIN"));
    for (int pass = 0; pass < 3; ++pass) {
        for (int i : {2, 0, 3, 1}) {
            SCOPED_TRACE(i);
            std::remove(File("POS12345_01.QIN").c_str());
            ASSERT_EQ(Section_Values_By_QImport(&cross, 65541, 100, &sections[i]), 0);
            EXPECT_EQ(cross.imported, first[i]);
            EXPECT_EQ(std::string(cross.imported->text), first_text[i]);
            EXPECT_FALSE(Exists(File("POS12345_01.QIN")));  // nothing written
            EXPECT_NE(input.find("\n#Q00000" + std::to_string(Imported_Section_Number(cross.imported)) + "\n"),
                      std::string::npos);
        }
    }
    for (int i = 1; i < 4; ++i) EXPECT_NE(first_text[i], first_text[i - 1]);
    EXPECT_EQ(Imported_Section_Count(), 4);
    Release_Cross_Section(&cross);
}

// A kept entry that the list no longer holds (the conversion file read
// anew replaces the list) is never taken: the model is written again.
TEST_F(QImportTest, AReplacedListWritesTheModelAgain) {
    const SectionRecord tube = Parametric(9, 88.9, 5.0);
    CrossSectionRecord cross;
    Init_Cross_Section(&cross);
    ASSERT_EQ(Section_Values_By_QImport(&cross, 65541, 100, &tube), 0);
    const std::string text = cross.imported->text;
    Release_Cross_Section(&cross);
    Reset_Imported_Sections();
    std::remove(File("POS12345_01.QIN").c_str());
    ASSERT_EQ(Section_Values_By_QImport(&cross, 65541, 100, &tube), 0);
    EXPECT_TRUE(Exists(File("POS12345_01.QIN")));
    EXPECT_EQ(Imported_Section_Count(), 1);
    EXPECT_EQ(std::string(cross.imported->text), text);
    EXPECT_EQ(cross.imported->use_count, 2);
    Release_Cross_Section(&cross);
}

// A kept section is described by its number from the cross-section
// program's input file. Where that file is not the one written with it (a
// run in another work folder, or the run's files removed), the model is
// written anew, as in a fresh run, and the tube is described from it again.
// Tube 88.9 x 5: A = pi (4.445² - 3.945²) = 13.18 cm².
TEST_F(QImportTest, AKeptModelIsWrittenAgainWhereItsInputFileIsNot) {
    SectionRecord tube = Parametric(9, 88.9, 5.0);
    Init_Material_Checked(&tube.material);
    ASSERT_NE(Calc_Section_Values(&tube, 0, 0), nullptr);
    const double A = Dwqb_Current_Model()->values.A;
    EXPECT_NEAR(A, 13.18, 0.01 * 13.18);

    std::filesystem::create_directories(File("next"));
    const std::string next = File("next/POS12345");
    auto described_again = [&](const char* what) {
        SCOPED_TRACE(what);
        const CrossSectionRecord* cross = Calc_Section_Values(&tube, 0, 0);
        ASSERT_NE(cross, nullptr);
        EXPECT_DOUBLE_EQ(Dwqb_Current_Model()->values.A, A);
        const std::string block = "\n#Q00000" + std::to_string(Imported_Section_Number(cross->imported)) +
                                  "\n 1 0 /\n 'DWQB_QImport            ' /\n 32 /\n";
        EXPECT_NE(Read(next + "_01.QIN").find(block), std::string::npos);
        EXPECT_TRUE(Exists(next + "_01.XPR"));
    };
    Set_Work_Path(next.c_str());
    described_again("another work folder");
    std::remove((next + "_01.QIN").c_str());
    std::remove((next + "_01.XPR").c_str());
    Note_Lixa_Input_Removed();
    described_again("the run's files removed");
}

// Two sections in a row: a flat bar that a record holds, then the tube, kept,
// behind it in the list and in the input file. When the flat bar's entry
// leaves the list, the tube moves up to the number that names the flat bar
// in the file as written: the tube is described from a file written anew,
// never from the flat bar's block. Flat bar 100 x 10: A = 10 x 1 = 10 cm²;
// tube 88.9 x 5: 13.18 cm².
TEST_F(QImportTest, ASectionThatMovedUpInTheListIsNotReadUnderItsOldNumber) {
    SectionRecord flat = Parametric(1, 100, 10);
    SectionRecord tube = Parametric(9, 88.9, 5.0);
    SectionRecord welded = Parametric(4, 300, 8, 200, 10);  // described without the engine
    for (SectionRecord* r : {&flat, &tube, &welded}) Init_Material_Checked(&r->material);
    CrossSectionRecord record;
    Init_Cross_Section(&record);
    ASSERT_EQ(Section_Values_By_QImport(&record, 65541, 100, &flat), 0);
    Reset_QImport_Cache();  // the record's use alone holds the flat bar
    ASSERT_NE(Calc_Section_Values(&tube, 0, 0), nullptr);
    const double A = Dwqb_Current_Model()->values.A;
    EXPECT_NEAR(A, 13.18, 0.01 * 13.18);
    const CrossSectionRecord* library = Section_Library_Record();
    ASSERT_EQ(Imported_Section_Number(library->imported), 2);

    Release_Cross_Section(&record);
    Purge_Imported_Sections();
    ASSERT_EQ(Imported_Section_Number(library->imported), 1);
    ASSERT_NE(Calc_Section_Values(&welded, 0, 0), nullptr);
    ASSERT_NE(Calc_Section_Values(&tube, 0, 0), nullptr);
    EXPECT_DOUBLE_EQ(Dwqb_Current_Model()->values.A, A) << "the flat bar has 10 cm²";
    const std::string block = "\n#Q00000" + std::to_string(Imported_Section_Number(library->imported)) +
                              "\n 1 0 /\n 'DWQB_QImport            ' /\n 32 /\n";
    EXPECT_NE(Read(File("POS12345_01.QIN")).find(block), std::string::npos);
}

// Another input file renamed over the program's own, of the same size and
// with the same times, whose block 1 gives the tube half its wall (the rule
// of section/input_key.h). The model kept from the program's own file is
// the tube's and stands; a model built anew would read the other file, and
// that read is refused: the description fails, it never takes the thinner
// wall, until the program writes its file again. Tube 88.9 x 5: A = pi
// (4.445² - 3.945²) = 13.18 cm²; with a wall of 2.5 mm about 6.8 cm².
TEST_F(QImportTest, AnInputFileReplacedByAnotherIsNotReadAsTheLists) {
    SectionRecord tube = Parametric(9, 88.9, 5.0);
    SectionRecord welded = Parametric(4, 300, 8, 200, 10);
    for (SectionRecord* r : {&tube, &welded}) Init_Material_Checked(&r->material);
    const std::string path = File("POS12345_01.QIN");
    auto replace = [&]() {
        std::string text = Read(path);
        std::string thinner;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            int id = 0, a = 0, b = 0;
            double t = 0.0;
            char slash = 0;
            if (std::sscanf(line.c_str(), " %d %d %d %lf %c", &id, &a, &b, &t, &slash) == 5 && t == 0.5) {
                line = line.substr(0, line.rfind("0.500000")) + "0.250000 /";
            }
            thinner += line + "\n";
        }
        ASSERT_EQ(thinner.size(), text.size());
        ASSERT_NE(thinner, text);
        std::ofstream(path + ".new", std::ios::binary) << thinner;
        struct stat before;
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, (path + ".new").c_str(), times, 0), 0);
        ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    };

    ASSERT_NE(Calc_Section_Values(&tube, 0, 0), nullptr);
    const double A = Dwqb_Current_Model()->values.A;
    EXPECT_NEAR(A, 13.18, 0.01 * 13.18);
    unsigned built = Dwqb_Model_Generation();
    // The same description again: the model stands.
    ASSERT_NE(Calc_Section_Values(&tube, 0, 0), nullptr);
    EXPECT_EQ(Dwqb_Model_Generation(), built);

    // Replaced under the kept model: the model of the program's own file.
    replace();
    ASSERT_NE(Calc_Section_Values(&tube, 0, 0), nullptr);
    EXPECT_EQ(Dwqb_Model_Generation(), built);
    EXPECT_DOUBLE_EQ(Dwqb_Current_Model()->values.A, A);

    // Another model in between: the tube's is built anew from the file,
    // which is not the program's.
    ASSERT_NE(Calc_Section_Values(&welded, 0, 0), nullptr);
    EXPECT_EQ(Calc_Section_Values(&tube, 0, 0), nullptr) << "the thinner wall gives about 6.8 cm²";

    // Written again by the program: the tube's own values.
    ASSERT_EQ(Write_Lixa_Input(), 1);
    ASSERT_NE(Calc_Section_Values(&tube, 0, 0), nullptr);
    EXPECT_DOUBLE_EQ(Dwqb_Current_Model()->values.A, A);
    EXPECT_EQ(Read(path).find("0.250000 /"), std::string::npos);
}

// Every write into a file fails while one stands, as on a full disk: a
// file-size limit of no byte, its signal ignored so that the write fails
// instead of ending the test.
class FullDisk {
public:
    FullDisk() {
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &limit_);
        rlimit none = limit_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit limit_{};
    void (*handler_)(int) = SIG_DFL;
};

// The flat bar and the tube, each held by a record, are listed as 1 and 2
// in the input file. The flat bar leaves the list, the tube moves up to 1,
// and the store of the list fails on a full disk: the file as written
// before, whose block 1 is the flat bar, must not describe the tube. It is
// gone, the tube cannot be described, and a file left standing (one that a
// folder would not let go) is not read either, until a write succeeds.
// Flat bar 100 x 10: A = 10 x 1 = 10 cm²; tube 88.9 x 5: A = pi (4.445² -
// 3.945²) = 13.18 cm².
TEST_F(QImportTest, AFailedStoreLeavesNoInputFileToDescribeFrom) {
    const SectionRecord flat = Parametric(1, 100, 10);
    const SectionRecord tube = Parametric(9, 88.9, 5.0);
    CrossSectionRecord flat_record, tube_record;
    Init_Cross_Section(&flat_record);
    Init_Cross_Section(&tube_record);
    ASSERT_EQ(Section_Values_By_QImport(&flat_record, 65541, 100, &flat), 0);
    ASSERT_EQ(Section_Values_By_QImport(&tube_record, 65541, 100, &tube), 0);
    ASSERT_EQ(Imported_Section_Number(tube_record.imported), 2);
    ASSERT_EQ(Build_Cross_Section_Model_At(&tube_record, 0.5, nullptr, 2), 1);
    const double A = Dwqb_Current_Model()->values.A;
    EXPECT_NEAR(A, 13.18, 0.01 * 13.18);
    const std::string path = File("POS12345_01.QIN");
    const std::string before = Read(path);
    ASSERT_NE(before.find("\n#Q000001\n 1 0 /\n 'DWQB_QImport            ' /\n 2 /\n"), std::string::npos);

    Release_Cross_Section(&flat_record);
    Reset_QImport_Cache();  // the record's use alone holds the tube
    {
        FullDisk full;
        EXPECT_EQ(Store_Imported_Sections(), 0);
    }
    ASSERT_EQ(Imported_Section_Number(tube_record.imported), 1);
    EXPECT_FALSE(Exists(path));
    auto not_described = [&](const char* what) {
        SCOPED_TRACE(what);
        Reset_Thin_Walled_Model_Cache();
        const int built = Build_Cross_Section_Model_At(&tube_record, 0.5, nullptr, 2);
        if (built) {
            EXPECT_DOUBLE_EQ(Dwqb_Current_Model()->values.A, A) << "the flat bar has 10 cm²";
        }
        EXPECT_EQ(built, 0);
    };
    not_described("the file removed");
    std::ofstream(path, std::ios::binary) << before;
    not_described("the old file left standing");

    EXPECT_EQ(Store_Imported_Sections(), 1);
    Reset_Thin_Walled_Model_Cache();
    ASSERT_EQ(Build_Cross_Section_Model_At(&tube_record, 0.5, nullptr, 2), 1);
    EXPECT_DOUBLE_EQ(Dwqb_Current_Model()->values.A, A);
    Release_Cross_Section(&tube_record);
}

// Every way of storing the imported sections reports a file it could not
// write: the conversion file alone (a folder stands under its name), and the
// input file on a full disk through the edit (the cross-section program is
// absent here, so the edit keeps the section) and the reload.
TEST_F(QImportTest, AFailedWriteOfTheImportedSectionsIsAFailure) {
    const SectionRecord tube = Parametric(9, 88.9, 5.0);
    CrossSectionRecord record;
    Init_Cross_Section(&record);
    ASSERT_EQ(Section_Values_By_QImport(&record, 65541, 100, &tube), 0);
    ASSERT_EQ(Store_Imported_Sections(), 1);
    ASSERT_EQ(Edit_Imported_Cross_Section(&record), 1);

    const std::string conversion = File("POS1_01.GRQ");
    const std::string input = File("POS12345_01.QIN");
    ASSERT_TRUE(Exists(conversion));
    std::filesystem::remove(conversion);
    std::filesystem::create_directory(conversion);
    std::ofstream(conversion + "/keep") << "x";
    std::filesystem::remove(input);
    EXPECT_EQ(Store_Imported_Sections(), 0);
    EXPECT_TRUE(Exists(input));  // the input file is written all the same
    std::filesystem::remove_all(conversion);
    ASSERT_EQ(Store_Imported_Sections(), 1);

    {
        FullDisk full;
        EXPECT_EQ(Edit_Imported_Cross_Section(&record), 0);
    }
    EXPECT_EQ(Edit_Imported_Cross_Section(&record), 1);
    Release_Cross_Section(&record);

    // The reload replaces the list by the conversion file's tube.
    ASSERT_TRUE(Exists(conversion));
    {
        FullDisk full;
        EXPECT_EQ(Reload_Imported_Sections(), 0);
    }
    EXPECT_EQ(Reload_Imported_Sections(), 1);
}

// A section whose input file cannot be written (its name does not fit) is
// not described: the import reports the failure, and the values are none.
TEST_F(QImportTest, AnInputFileThatCannotBeWrittenFailsTheDescription) {
    const std::string name = "_01" + std::string(93, 'Q') + ".QIN";  // 100 characters
    const std::string folder = File(std::string(60, 'a') + "/" + std::string(60, 'b'));
    std::filesystem::create_directories(folder);
    Set_Work_Path((folder + "/POS12345").c_str());
    Set_Lixa_Input_File_Name(name.c_str());
    char path[kWorkPathMax + 1];
    ASSERT_EQ(Lixa_Input_File_Path(path), 0);

    SectionRecord tube = Parametric(9, 88.9, 5.0);
    Init_Material_Checked(&tube.material);
    CrossSectionRecord cross;
    Init_Cross_Section(&cross);
    EXPECT_EQ(Section_Values_By_QImport(&cross, 65541, 100, &tube), 1);
    Release_Cross_Section(&cross);
    EXPECT_EQ(Calc_Section_Values(&tube, 0, 0), nullptr);
}

TEST_F(QImportTest, ModelsByType) {
    struct Case { const char* what; SectionRecord rec; int nodes, lines; };
    SectionRecord no_top = Parametric(4, 300, 7, 150, 10);
    no_top.b_fo = 0;
    SectionRecord single_leg = Parametric(3, 100, 10, 0, 10);
    SectionRecord box = Parametric(16, 500, 10, 300, 20);
    box.b_uo = 50;
    SectionRecord trapezoid = Parametric(17, 100, 5, 100, 6);
    trapezoid.b_fu = 200;
    const Case cases[] = {
        {"flat", Parametric(1, 100, 10), 2, 1},
        {"round", Parametric(2, 40, 0), 32, 32},
        {"I without top flange", no_top, 4, 3},
        {"angle with both legs", Parametric(3, 100, 10, 80, 10), 3, 2},
        {"angle without second leg", single_leg, 2, 1},
        {"channel", Parametric(6, 200, 8, 80, 11), 4, 3},
        {"rectangular hollow", Parametric(8, 200, 8, 100, 8), 4, 4},
        {"tee", Parametric(11, 100, 8, 100, 10), 4, 3},
        {"Z", Parametric(14, 200, 8, 150, 10), 4, 3},
        {"box with top overhangs", box, 6, 6},
        {"trapezoid", trapezoid, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Section_Values_By_QImport(nullptr, 65541, 100, &c.rec), 0);
        ASSERT_EQ(Imported_Section_Count(), 0);  // no record keeps the entry
        std::string xpr = Read(File("POS12345_01.XPR"));
        int nodes = std::stoi(xpr.substr(xpr.find("NODES ") + 6));
        int lines = std::stoi(xpr.substr(xpr.find("\nLINES ") + 7));
        EXPECT_EQ(nodes, c.nodes);
        EXPECT_EQ(lines, c.lines);
    }
    SectionRecord unknown = Parametric(0, 100, 10);
    EXPECT_EQ(Section_Values_By_QImport(nullptr, 5, 100, &unknown), 1);  // an empty model
    SectionRecord library = Parametric(4, 300, 7, 150, 10);
    library.kind = 1;
    EXPECT_EQ(Section_Values_By_QImport(nullptr, 5, 100, &library), 1);
}

TEST_F(QImportTest, WeldedSectionsHaveNoFillets) {
    SectionRecord welded = Parametric(4, 300, 7, 150, 10);
    welded.a_o = welded.a_u = 4;
    ASSERT_EQ(Section_Values_By_QImport(nullptr, 5, 100, &welded), 0);
    std::string xpr = Read(File("POS12345_01.XPR"));
    std::string newlines = xpr.substr(xpr.find("NEWLINES"));
    EXPECT_EQ(newlines.find("0.5657"), std::string::npos);
    EXPECT_NE(newlines.find("5 2 5 0 0 0.7 0.7 0 0 0 0 0 0 1 0 0 0"), std::string::npos);  // the web

    SectionRecord rolled = welded;
    rolled.rolled = 1;
    rolled.r_o = rolled.r_u = 15;
    ASSERT_EQ(Section_Values_By_QImport(nullptr, 5, 100, &rolled), 0);
    xpr = Read(File("POS12345_01.XPR"));
    EXPECT_NE(xpr.find("5 2 5 0 0 0.7 0.7 0 0 1.5 1.5 1.5 1.5 1 0 0 0"), std::string::npos);
}

TEST_F(QImportTest, PolygonImportOfAThinWalledEntry) {
    ImportedSection* e = New_Imported_Section();
    e->kind = 1;
    std::string text = "\nOBJECT\n1 3 4\n\nNODES 2\n1 0 0\n2 0 10\n\nLINES 2\n1 1 2 1\n2 2 1 1\n"
                       "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0.1 0.2 0.3 0.4 1 0 0 0\n2 2 1 0 0 1 1 0 7 0 0 0 0 1 0 0 0\n -1\n"
                       "\nVALUES\n.A__ 10\n.EY_ 0\n.EZ_ 5\n.IT_ 3\n.YM_ 0.5\n.YMX 0.5\n.YMN -0.5\n.ZMN 0\n.ZMX 10\n";
    Set_Imported_Section_Text(e, text.c_str(), static_cast<int>(text.size()) + 1);
    SectionRecord rec;
    Init_Section_Record(&rec);
    rec.kind = 2;
    rec.imported = e;
    Use_Imported_Section(e, +1);
    ASSERT_EQ(Import_Section_Polygon(&rec, 0), 0);
    EXPECT_EQ(rec.poly_kind, 0);
    EXPECT_EQ(rec.object_a, 3);
    EXPECT_EQ(rec.node_count, 2);
    EXPECT_EQ(rec.line_count, 1);  // the line of kind 7 is not a plate
    EXPECT_DOUBLE_EQ(rec.nodes[1].z, 100.0);
    EXPECT_DOUBLE_EQ(rec.nodes[1].y, -5.0);  // shifted by 10 x .YMX
    EXPECT_DOUBLE_EQ(rec.lines[0].fillet[3], 4.0);
    EXPECT_DOUBLE_EQ(rec.imp_values[0], 1000.0);
    EXPECT_DOUBLE_EQ(rec.imp_values[11], 10.0);   // width
    EXPECT_DOUBLE_EQ(rec.imp_values[12], 100.0);  // height
    EXPECT_DOUBLE_EQ(rec.imp_values[4], 0.0);     // y_M shifted too: I_T is given
    EXPECT_EQ(Find_Section_Node(&rec, 2), 1);
    EXPECT_EQ(Find_Section_Node(&rec, 9), -1);

    // A text without NODES fails and leaves the record without arrays and entry.
    ImportedSection* bad = New_Imported_Section();
    bad->kind = 1;
    Set_Imported_Section_Text(bad, "\nOBJECT\n1 3 4\n", 15);
    Release_Section_Record(&rec);
    rec.kind = 2;
    rec.imported = bad;
    Use_Imported_Section(bad, +1);
    EXPECT_EQ(Import_Section_Polygon(&rec, 1), 1);
    EXPECT_EQ(rec.imported, nullptr);
    EXPECT_EQ(rec.nodes, nullptr);
    EXPECT_EQ(bad->use_count, 0);
    Release_Section_Record(&rec);
}

}  // namespace
