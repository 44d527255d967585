// The profile database on a small database file written here: presence of the
// manager, search by name and alias, the cache, the decoding rules and the
// lookup through the database.

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/memory.h"
#include "section/profil_data.h"
#include "section/profil_file.h"
#include "section/section_text.h"
#include "thinwall/dwqb_model.h"
#include "section_fixture.h"

namespace {

// One database record as the file's producer writes it: each name byte
// rotated left by the count in the low four bits of byte 0.
struct DbEntry {
    int shape_index;  // 0..9 for D U T L R K Z E F O, 10 for none
    std::string name, alias;
    int series;
    std::vector<float> fields;  // fields 9.. in order
    int name_length = -1;       // written length (default: the name's)
};

unsigned char Scramble(unsigned char c, int count) {
    int n = count & 7;
    return n == 0 ? c : static_cast<unsigned char>((c << n) | (c >> (8 - n)));
}

void Write_Database(const std::string& path, const std::vector<DbEntry>& entries) {
    std::ofstream out(path, std::ios::binary);
    int rotation = 3;
    for (const DbEntry& e : entries) {
        unsigned char raw[kProfilDataRecordSize] = {};
        raw[0] = static_cast<unsigned char>(e.shape_index << 4 | rotation);
        raw[1] = static_cast<unsigned char>(e.name_length >= 0 ? e.name_length : int(e.name.size()));
        raw[2] = static_cast<unsigned char>(e.alias.size());
        raw[3] = static_cast<unsigned char>(e.series);
        raw[4] = 0xC5;
        std::string text = e.name + e.alias;
        text.resize(kProfilDataNameField, 'Q');
        for (int i = 0; i < kProfilDataNameField; ++i) raw[5 + i] = Scramble(static_cast<unsigned char>(text[i]), rotation);
        for (std::size_t i = 0; i < e.fields.size() && i < 39; ++i) Section_Put_F32(raw + 44 + 4 * i, e.fields[i]);
        out.write(reinterpret_cast<char*>(raw), sizeof raw);
        rotation = (rotation + 5) & 15;
    }
}

std::vector<float> Fields(float h, float b, float tw) {
    std::vector<float> f(39, 0.0f);
    for (int i = 0; i < 39; ++i) f[i] = 100.0f + i;  // field k holds 91 + k
    f[0] = h;
    f[1] = b;
    f[2] = tw;
    f[24 - 9] = -1.0f;  // a negative value the lookup raises to 0
    f[39 - 9] = -2.0f;
    return f;
}

}  // namespace

class ProfilDatabase : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        std::vector<DbEntry> entries = {
            {0, "AAA100", "", 1, Fields(10, 10, 1)},
            {0, "HEA300", "HE300A", 15, Fields(29, 30, 0.85f)},
            {0, "IPE300", "IPE300", 1, Fields(30, 15, 0.71f)},
            {3, "L100X10", "", 32, Fields(10, 10, 1)},
            {6, "Z100", "", 60, Fields(10, 5.5f, 0.5f)},
            {10, "ZZZ", "", 99, Fields(1, 1, 1)},
        };
        Write_Database((folder_ / "ProfilData.bin").string(), entries);
        setenv("DATA", folder_.c_str(), 1);
        setenv("EXEC", folder_.c_str(), 1);
        std::ofstream((folder_ / "Tubilox.exe").string()) << "stand-in";
        chmod((folder_ / "Tubilox.exe").c_str(), 0755);
    }
};

TEST_F(ProfilDatabase, PresentOnlyInManagerModeAndProbedOnce) {
    EXPECT_EQ(Profile_Manager_Present(), 0);  // mode off, although Tubilox.exe exists
    Set_DWQB_Outline_Switch(0);
    Enable_Profile_Manager_Mode();
    EXPECT_EQ(Get_DWQB_Outline_Switch(), 1);  // the mode switches the thin-walled outlines on
    Set_DWQB_Outline_Switch(0);
    EXPECT_EQ(Profile_Manager_Present(), 1);
    std::remove((folder_ / "Tubilox.exe").c_str());
    EXPECT_EQ(Profile_Manager_Present(), 1);  // the answer holds for the run
}

TEST_F(ProfilDatabase, FindsByNameAndAliasAndCachesTheEntry) {
    ProfilDataRecord* first = Find_ProfilData_Section("aaa100");  // the first record
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->shape, 'D');
    ProfilDataRecord* last = Find_ProfilData_Section("ZZZ");  // the last record, no shape letter
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->shape, 0);
    ProfilDataRecord* by_alias = Find_ProfilData_Section("he300a");
    ASSERT_NE(by_alias, nullptr);
    EXPECT_STREQ(by_alias->name, "HEA300");
    EXPECT_EQ(by_alias->series, 15);
    EXPECT_EQ(by_alias->flag7, 1);
    EXPECT_EQ(by_alias->flag6, 1);
    EXPECT_EQ(by_alias->group3, 0);
    EXPECT_EQ(by_alias->group0, 5);
    EXPECT_FLOAT_EQ(by_alias->values[21 - 9], 11.2f);  // fields 21, 22 stored tenfold
    EXPECT_FLOAT_EQ(by_alias->values[22 - 9], 11.3f);
    // Without the file, the cache still answers by name and by alias.
    std::remove((folder_ / "ProfilData.bin").c_str());
    EXPECT_EQ(Find_ProfilData_Section("HEA300"), by_alias);
    EXPECT_EQ(Find_ProfilData_Section("HE300A"), by_alias);
    EXPECT_EQ(Find_ProfilData_Section("IPE300"), nullptr);
}

TEST_F(ProfilDatabase, ZEntryWidthAndBisection) {
    ProfilDataRecord* z = Read_ProfilData_Section("Z100");
    ASSERT_NE(z, nullptr);
    EXPECT_FLOAT_EQ(z->values[1], 10.5f);  // 2 * 5.5 - 0.5
    Free_ProfilData_Record_Texts(z);
    Track_Free(__FILE__, __LINE__, "test", z);
    ProfilDataRecord* l = Read_ProfilData_Section("L100X10");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->shape, 'L');
    Free_ProfilData_Record_Texts(l);
    Track_Free(__FILE__, __LINE__, "test", l);
    EXPECT_EQ(Read_ProfilData_Section("NOPE"), nullptr);
}

TEST_F(ProfilDatabase, LengthsFromTheFileNeverReachPastTheNameField) {
    DbEntry wild{0, "WILD", "ALIAS", 1, Fields(1, 1, 1), 250};
    Write_Database((folder_ / "wild.bin").string(), {wild});
    FILE* f = std::fopen((folder_ / "wild.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ProfilDataRecord r;
    ASSERT_EQ(Read_ProfilData_Record(f, &r), 1);
    ASSERT_NE(r.name, nullptr);
    EXPECT_EQ(std::strlen(r.name), static_cast<std::size_t>(kProfilDataNameField));
    EXPECT_EQ(r.alias, nullptr);
    Free_ProfilData_Record_Texts(&r);
    EXPECT_EQ(Read_ProfilData_Record(f, &r), 0);
    std::fclose(f);
}

TEST_F(ProfilDatabase, LookupThroughTheDatabase) {
    Enable_Profile_Manager_Mode();
    float values[kProfilValueCount];
    char code[5];
    EXPECT_EQ(Lookup_Rolled_Section("IPE300", values, code), kProfilDatabaseResult);
    EXPECT_STREQ(code, "0   ");
    EXPECT_FLOAT_EQ(values[0], 30.0f);
    EXPECT_FLOAT_EQ(values[8], 108.0f);   // field 17
    EXPECT_FLOAT_EQ(values[9], 110.0f);   // field 19
    EXPECT_FLOAT_EQ(values[14], -1.0f);   // field 24: only values 24..27 and 29..33 are raised
    EXPECT_EQ(values[28], 0.0f);
    EXPECT_EQ(values[29], 0.0f);          // field 39, negative, raised to 0
    EXPECT_EQ(values[34], 0.0f);
    EXPECT_EQ(Lookup_Rolled_Section("NOPE", values, code), 0);
    EXPECT_STREQ(code, "ERR");
    EXPECT_EQ(Section_Family("L100X10"), 5);
    EXPECT_EQ(Section_Family("Z100"), 6);
    int result = 0, length = 6;
    Lookup_Rolled_Section_Ref(&result, values, "IPE300", &length);
    EXPECT_EQ(result, kProfilDatabaseResult);

    ProfilValues* pv = Find_Profil_Values("  HEA300 ");
    ASSERT_NE(pv, nullptr);
    EXPECT_EQ(pv->type, 'D');
    EXPECT_STREQ(pv->name, "HE300A");
    EXPECT_STREQ(Find_Profil_Values("AAA100")->name, "neues Profil   ");
}

TEST_F(ProfilDatabase, ShearAreasBySeries) {
    ProfilDataRecord* he = Find_ProfilData_Section("HEA300");  // series 15: web, flanges, A - 2 b tf + (tw + r) tf
    ASSERT_NE(he, nullptr);
    float web, flanges, shear;
    EXPECT_EQ(Shear_Areas_From_ProfilData(he, &web, &flanges, &shear), 1);
    // h 29, b 30, tw 0.85, tf 103, A 104, r 126 (fields 12, 13, 35)
    EXPECT_FLOAT_EQ(web, (29.0f - 2 * 103.0f) * 0.85f);
    EXPECT_FLOAT_EQ(flanges, 2 * 30.0f * 103.0f);
    EXPECT_FLOAT_EQ(shear, 104.0f - 2 * 30.0f * 103.0f + (0.85f + 126.0f) * 103.0f);
    EXPECT_EQ(Shear_Areas_From_ProfilData(Find_ProfilData_Section("ZZZ"), &web, &flanges, &shear), 0);
    EXPECT_EQ(web + flanges + shear, 0.0f);
}

using ProfilValuesFromFile = SectionTest;

TEST_F(ProfilValuesFromFile, TrimsOnlyTheEndsAndComparesFifteenCharacters) {
    Use_Built_Catalogue();
    ProfilValues* pv = Find_Profil_Values(" ipe300 ");
    ASSERT_NE(pv, nullptr);
    EXPECT_EQ(pv->type, 'D');
    EXPECT_STREQ(pv->name, "IPE300         ");
    EXPECT_FLOAT_EQ(pv->values[0], 30.0f);
    EXPECT_EQ(Find_Profil_Values("ipe 300"), nullptr);
    EXPECT_NE(Find_Profil_Values("MSH100X100X5   and more"), nullptr);  // first 15 characters count
    EXPECT_EQ(Find_Profil_Values(""), nullptr);
    EXPECT_EQ(Find_Profil_Values(nullptr), nullptr);
}
