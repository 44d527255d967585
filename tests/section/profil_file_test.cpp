// The rolled-section file: bisection over the generated catalogue, the
// lookup with its cache and its failures, and the family of a name.

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "section/profil_file.h"
#include "section_fixture.h"

namespace {

std::vector<std::string> Catalogue_Names() {
    std::vector<std::string> names;
    FILE* f = std::fopen((Built_Data_Folder() + "/PROFIL").c_str(), "rb");
    if (f == nullptr) return names;
    unsigned char raw[kProfilRecordSize];
    while (std::fread(raw, 1, sizeof raw, f) == sizeof raw) {
        std::string name(reinterpret_cast<char*>(raw), kProfilNameField);
        names.push_back(name.substr(0, name.find(' ')));
    }
    std::fclose(f);
    return names;
}

}  // namespace

using ProfilFile = SectionTest;

TEST_F(ProfilFile, EveryRecordIsFoundByBisection) {
    std::vector<std::string> names = Catalogue_Names();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kProfilRecordCount));
    FILE* f = std::fopen((Built_Data_Folder() + "/PROFIL").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::vector<char> name(names[k].begin(), names[k].end());
        name.push_back('\0');
        float values[kProfilValueCount];
        char code[5];
        ASSERT_EQ(Search_Profil_File(name.data(), f, kProfilRecordCount, values, code), static_cast<int>(k + 1))
            << names[k];
    }
    std::fclose(f);
}

TEST_F(ProfilFile, SearchIgnoresCaseAndCutsAtTheFirstBlankInsideTheText) {
    FILE* f = std::fopen((Built_Data_Folder() + "/PROFIL").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    float values[kProfilValueCount];
    char code[5];
    // The name in a heap block of exactly its size: a write past it would be caught.
    std::unique_ptr<char[]> lower(new char[7]);
    std::memcpy(lower.get(), "ipe300", 7);
    int k = Search_Profil_File(lower.get(), f, kProfilRecordCount, values, code);
    EXPECT_GT(k, 0);
    EXPECT_STREQ(code, "IPED");
    EXPECT_FLOAT_EQ(values[0], 30.0f);

    std::unique_ptr<char[]> tail(new char[9]);
    std::memcpy(tail.get(), "IPE300 X", 9);
    EXPECT_EQ(Search_Profil_File(tail.get(), f, kProfilRecordCount, values, code), k);
    EXPECT_STREQ(tail.get(), "IPE300");  // callers rely on the cut

    std::unique_ptr<char[]> none(new char[10]);
    std::memcpy(none.get(), "NOSUCHSEC", 10);
    for (float& v : values) v = 7.0f;
    EXPECT_EQ(Search_Profil_File(none.get(), f, kProfilRecordCount, values, code), 0);
    EXPECT_EQ(Profil_Name_Missing(none.get(), f, kProfilRecordCount, values, code), 1);
    for (float v : values) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(std::memcmp(code, "ERR\0", 4), 0);

    char empty[1] = {'\0'};
    EXPECT_EQ(Search_Profil_File(empty, f, kProfilRecordCount, values, code), 0);
    std::fclose(f);
}

// A count far beyond the file: the bisection's middle records are formed
// without overflow (the sanitizer build stops at a signed overflow), and the
// records past the end of the file are a read failure, not a hit.
TEST_F(ProfilFile, ACountNearTheIntLimitIsNoOverflow) {
    FILE* f = std::fopen((Built_Data_Folder() + "/PROFIL").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    for (int count : {INT_MAX, INT_MAX - 1, INT_MAX / 2 + 2}) {
        SCOPED_TRACE(count);
        char name[] = "IPE300";
        float values[kProfilValueCount];
        char code[5];
        EXPECT_EQ(Search_Profil_File(name, f, count, values, code), 0);
        EXPECT_STREQ(code, "ERR");
    }
    std::fclose(f);
}

TEST_F(ProfilFile, LookupAnswersARepeatedNameFromTheCache) {
    Use_Built_Catalogue();
    float values[kProfilValueCount];
    char code[5];
    int k = Lookup_Rolled_Section("  HE280A ", values, code);
    ASSERT_GT(k, 0);
    EXPECT_STREQ(code, "HE D");
    // With the data folder gone the file cannot be opened again: the answer
    // comes from the cache.
    setenv("DATA", folder_.c_str(), 1);
    float again[kProfilValueCount] = {};
    EXPECT_EQ(Lookup_Rolled_Section("HE280A", again, code), k);
    EXPECT_EQ(std::memcmp(values, again, sizeof values), 0);
}

TEST_F(ProfilFile, LookupWithoutDataFolderOrFileLeavesTheOutputsAlone) {
    float values[kProfilValueCount];
    char code[5] = "KEEP";
    for (float& v : values) v = 3.0f;
    EXPECT_EQ(Lookup_Rolled_Section("IPE300", values, code), 0);  // DATA unset
    setenv("DATA", folder_.c_str(), 1);                            // no PROFIL there
    EXPECT_EQ(Lookup_Rolled_Section("IPE300", values, code), 0);
    EXPECT_STREQ(code, "KEEP");
    for (float v : values) EXPECT_EQ(v, 3.0f);
}

TEST_F(ProfilFile, LookupMissAndEmptyNameGiveZerosAndErr) {
    Use_Built_Catalogue();
    float values[kProfilValueCount];
    char code[5];
    EXPECT_EQ(Lookup_Rolled_Section("IPE301", values, code), 0);
    EXPECT_STREQ(code, "ERR");
    for (float v : values) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(Lookup_Rolled_Section("", values, code), 0);
    EXPECT_EQ(Lookup_Rolled_Section(nullptr, values, code), 0);
}

TEST_F(ProfilFile, FamilyByFirstCharacterWithoutDatabase) {
    struct Case {
        const char* name;
        int family;
    };
    const Case cases[] = {
        {"\xAB" "IPE300", 2}, {"1/2IPE300", 2}, {"RR100X100X5", 4}, {"R101.6X5", 7}, {"QR80X80X4", 4},
        {"Q80", 0},           {"", 0},          {"ipe300", 1},       {"HE280A", 1},   {"U200", 3},
        {"C150X51X12.2", 3},  {"MSH100X100X5", 4}, {"L100X10", 5},  {"Z100", 6},     {"F100X10", 11},
        {"X", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Section_Family(c.name), c.family);
    }
    EXPECT_EQ(Section_Family(nullptr), 0);
    EXPECT_EQ(Section_Family_Class("Q80"), -1);
    EXPECT_EQ(Section_Family_Class("IPE300"), 0);
    EXPECT_EQ(Section_Family_Class("T50"), 3);
    EXPECT_EQ(Section_Family_Class("R101.6X5"), 6);
    EXPECT_EQ(Section_Family_Class("F100X10"), 10);
}

TEST_F(ProfilFile, RegisteredSectionsKeepTheirIds) {
    Use_Built_Catalogue();
    int id = Register_Rolled_Section(" IPE300 ");
    EXPECT_EQ(id, kRegisteredIdBase + 1);
    EXPECT_EQ(Register_Rolled_Section("IPE300"), id);
    EXPECT_EQ(Register_Rolled_Section("NOSUCH"), 0);
    int second = Register_Rolled_Section("L100X10");
    EXPECT_EQ(second, kRegisteredIdBase + 2);
    EXPECT_EQ(Register_Rolled_Section("HE280A"), kRegisteredIdBase + 3);
    const char* more[] = {"IPE80", "IPE100", "IPE120", "IPE140", "IPE160", "IPE180", "IPE200", "IPE220", "IPE240"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Register_Rolled_Section(more[i]), kRegisteredIdBase + 4 + i);  // grows past 10

    float values[40];
    int family = -5;
    EXPECT_EQ(Find_Registered_Section("IPE300", values, 40, &family), id);
    EXPECT_FLOAT_EQ(values[0], 30.0f);
    EXPECT_EQ(values[39], 0.0f);
    EXPECT_EQ(family, 1);

    char name[5];
    EXPECT_EQ(Get_Registered_Section(second, name, sizeof name, values, 2, &family), second);
    EXPECT_STREQ(name, "L100");
    EXPECT_EQ(family, 5);
    EXPECT_EQ(Get_Registered_Section(kRegisteredIdBase + 99, name, sizeof name, values, 2, &family), 0);

    int result = 0, length = 10, n = 3;
    char padded[10];
    Get_Registered_Section_Ref(&result, &id, values, &n, &family, padded, &length);
    EXPECT_EQ(result, id);
    EXPECT_EQ(std::string(padded, 10), "IPE300    ");
    const char fixed[8] = {'H', 'E', '2', '8', '0', 'A', ' ', ' '};
    length = 8;
    Register_Rolled_Section_Ref(&result, fixed, &length);
    EXPECT_EQ(result, kRegisteredIdBase + 3);
    Find_Registered_Section_Ref(&result, values, &n, &family, fixed, &length);
    EXPECT_EQ(result, kRegisteredIdBase + 3);
    Lookup_Rolled_Section_Ref(&result, values, fixed, &length);
    EXPECT_EQ(result, -1);  // only with the profile database
}
