// The Eurocode 1 tables: definitions, values of the built-in and the user
// sets, records of one name, the variant marks, and bounds on the sizes.

#include <gtest/gtest.h>

#include <string>

#include "annex/active_nad.h"
#include "annex/nad_ec1_tables.h"
#include "annex/nad_file_cache.h"
#include "annex_fixture.h"

namespace {

// Writes small definition and value files into temporary folders, loads them through the table
// functions and checks what arrives in the tables. Definitions create the tables and fix their
// sizes; values only reach tables that are already defined, so the definitions are always loaded
// first. Table n of a file is found at index n - 1. The files are cached per run, so the helpers
// drop the cache after each write. The later tests save, reload, compare and copy user sets and
// switch the active annex.
class NadEc1 : public AnnexTest {
protected:
    // The folder is declared before the override because members are initialised in this order and
    // the override takes the folder's path. Destruction runs the other way, so DATA is restored
    // before the folder goes.
    platform_test::TempFolder data_folder;
    platform_test::EnvironmentOverride data_env{"DATA", data_folder.path().c_str()};
    NadEc1Tables tables{};

    // The tables are released before the base fixture takes down its own environment.
    void TearDown() override {
        NadEc1Tables_Free(&tables);
        AnnexTest::TearDown();
    }
    // A file written anew is read as a new run reads it (a run reads each
    // annex file once).
    void Definitions(const std::string& text) {
        ASSERT_TRUE(data_folder.write("NAD/ZEDA-Tabs.def", text));
        Forget_Annex_Files();
    }
    void Shipped_Values(const std::string& text) {
        ASSERT_TRUE(data_folder.write("NAD/ZEDA-Tabs.val", text));
        Forget_Annex_Files();
    }
};

// The two coordinate lines give the size by difference: 110 - 10 is a width of 100 and 70 - 20 a
// height of 50. The last line holds columns, rows and the number format.
std::string Definition(int n, const char* title, int columns, int rows) {
    return "#TAB" + std::to_string(n) + "\n" + title + "\nUntertitel\n 10 20 1 2\n 110 70 3 4\n " +
           std::to_string(columns) + " " + std::to_string(rows) + " %6.2f\n";
}

TEST_F(NadEc1, DefinitionsDefineTheirTablesOnly) {
    // The text before the first #TAB is skipped, table 11 is not counted, and the tables need not
    // come in ascending order: the two that count land at indices 2 and 7.
    Definitions("Kopf\n" + Definition(11, "Elf", 2, 2) + Definition(3, "Drei", 2, 3) + "#TAB8\nAcht\nU\n 0 0 0 0\n 5 5 0 0\n 1 1 f");
    EXPECT_EQ(NadEc1Tables_Load_Definitions(&tables), 2);
    for (int i = 0; i < kNadEc1TableCount; ++i) {
        if (i == 2 || i == 7) continue;
        EXPECT_EQ(tables.tables[i], nullptr) << i;
    }
    const NadEc1Table* three = tables.tables[2];
    ASSERT_NE(three, nullptr);
    EXPECT_STREQ(three->title, "Drei");
    EXPECT_STREQ(three->subtitle, "Untertitel");
    EXPECT_STREQ(three->format, "%6.2f");
    EXPECT_EQ(three->width, 100);
    EXPECT_EQ(three->height, 50);
    EXPECT_EQ(three->extra_4, 4);
    EXPECT_EQ(three->columns * three->rows, 6);
    // The last definition ends without a line end: nothing of it is lost.
    ASSERT_NE(tables.tables[7], nullptr);
    EXPECT_STREQ(tables.tables[7]->format, "f");
}

TEST_F(NadEc1, TitleWithoutLineEndKeepsItsLastCharacter) {
    Definitions("#TAB1\nTitel");
    EXPECT_EQ(NadEc1Tables_Load_Definitions(&tables), 0);  // incomplete: not defined
    EXPECT_EQ(tables.tables[0], nullptr);
    // The same definition with CR LF line ends: the carriage return must not remain at the end of
    // the title.
    Definitions("#TAB1\r\nTitel\r\nU\r\n 0 0 0 0\r\n 1 1 0 0\r\n 1 1 f\r\n");
    EXPECT_EQ(NadEc1Tables_Load_Definitions(&tables), 1);
    EXPECT_STREQ(tables.tables[0]->title, "Titel");
}

TEST_F(NadEc1, SizesBeyondTheBoundsAreRefused) {
    // Two million by two million is 4 * 10^12 values, far beyond a 32-bit int. Table 3 is valid
    // but stands behind the refused one, so it stays undefined too.
    Definitions(Definition(1, "Riesig", 2000000, 2000000) + Definition(2, "Negativ", -3, 4) + Definition(3, "Gut", 1, 1));
    EXPECT_EQ(NadEc1Tables_Load_Definitions(&tables), 0);  // the first bad definition ends the reading
    EXPECT_EQ(tables.tables[0], nullptr);
    EXPECT_EQ(tables.tables[2], nullptr);
}

TEST_F(NadEc1, ValuesOfASetTheLaterRecordWinsAndUndefinedTablesAreSkipped) {
    Definitions(Definition(1, "Eins", 2, 1) + Definition(9, "Neun", 1, 1));
    NadEc1Tables_Load_Definitions(&tables);
    // The first and third records share a name, with another set between them whose 7 7 must not
    // be taken. The third has no ~DATA, so 5 and 6 of the first remain; it replaces only table 1
    // and adds table 9.
    Shipped_Values(
        "#NAD\nEC-Standardparameter\n1\n\n~DATA\n1 5 6\n\n~TAB1\nerste Werte\n 1.5 2.5\n\n"
        "~TAB4\nnicht definiert\n 9 9 9\n\n~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n"
        "#NAD\nAnderer Satz\n2\n~TAB1\nfremd\n 7 7\n"
        "#NAD\nEC-Standardparameter\n1\n~TAB1\nspaeter\n 3.5 4.5\n~TAB9\nneun\n 9\n");
    NadEc1Tables_Defaults(&tables);
    EXPECT_EQ(tables.data_a, 5);
    EXPECT_EQ(tables.data_b, 6);
    EXPECT_EQ(tables.mode, 1);
    EXPECT_STREQ(tables.tables[0]->label, "spaeter");
    EXPECT_DOUBLE_EQ(tables.tables[0]->values[0], 3.5);
    EXPECT_DOUBLE_EQ(tables.tables[0]->values[1], 4.5);
    EXPECT_EQ(tables.tables[0]->filled, 1);
    // Without a choice in the file each entry holds its own table number, counted from 1.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(tables.choices[i], i + 1);

    // A German set loses table 9, a recommended set table 8.
    NadEc1Tables_Set_Variant(&tables, 1);
    // The third record had filled table 9, so its empty state here comes from the variant; table 1
    // keeps its values.
    EXPECT_EQ(tables.mode, 2);
    EXPECT_EQ(tables.tables[8]->filled, 0);
    EXPECT_EQ(tables.tables[8]->label, nullptr);
    EXPECT_EQ(tables.tables[0]->filled, 1);
}

TEST_F(NadEc1, UserValuesRoundTripAndCompare) {
    Definitions(Definition(2, "Zwei", 2, 2));
    NadEc1Tables_Load_Definitions(&tables);
    tables.mode = 2;
    tables.tables[1]->filled = 1;
    // 0, 0.25, 0.5 and 0.75 are exact both in binary and with two decimals, so writing them as
    // text and reading them back loses nothing.
    for (int i = 0; i < 4; ++i) tables.tables[1]->values[i] = 0.25 * i;
    tables.choices[3] = 7;
    ASSERT_EQ(NadEc1Tables_Save_User(0, "Mein Satz", &tables), 1);
    // The second set must leave the first one readable, since "Mein Satz" is loaded below.
    ASSERT_EQ(NadEc1Tables_Save_User(1, "Noch einer", &tables), 1);

    // A separate block needs its own definitions before it can take values, and its own release at
    // the end, because TearDown frees only the fixture's tables.
    NadEc1Tables read{};
    NadEc1Tables_Load_Definitions(&read);
    NadEc1Tables_Defaults(&read);
    EXPECT_EQ(NadEc1Tables_Differs(&read, &tables), 1);
    NadEc1Tables_Load(1, "Mein Satz", &read);
    EXPECT_EQ(read.mode, 2);
    EXPECT_EQ(NadEc1Tables_Differs(&read, &tables), 0);
    // A change of 0.001 counts as a difference although the table's format shows only two
    // decimals.
    read.tables[1]->values[3] += 0.001;
    EXPECT_EQ(NadEc1Tables_Differs(&read, &tables), 1);

    NadEc1Tables_Copy(&read, &tables);
    EXPECT_EQ(NadEc1Tables_Differs(&read, &tables), 0);
    EXPECT_STREQ(read.tables[1]->label, "benutzerdefiniert, editierbar");
    NadEc1Tables_Free(&read);
}

TEST_F(NadEc1, TheActiveSetLoadsTheCatalogueOnceAndResetsItsValues) {
    Definitions(Definition(1, "Eins", 1, 1));
    // Each source has its own number: 1 for the standard values, 2 for DIN 1055 and 3 for the
    // user's set, so the value read tells where it came from.
    Shipped_Values("#NAD\nEC-Standardparameter\n1\n~TAB1\nstandard\n 1\n"
                   "#NAD\nDIN 1055-(4+5)\n1\n~TAB1\ndin\n 2\n");
    Write_User_File(1, Minimal_Set(5, "Eigen", 0));
    ASSERT_TRUE(user.write("ZEDA-NADs.def", "#NAD\nEigen\n1\n~TAB1\neigen\n 3\n"));
    // The pointer is fetched once and used to the end: changing the annex replaces the values in
    // place.
    NadEc1Tables* ec1 = Active_NAD_EC1();
    ASSERT_NE(ec1->tables[0], nullptr);
    EXPECT_DOUBLE_EQ(ec1->tables[0]->values[0], 1);
    Set_Active_NAD("Eigen");
    EXPECT_DOUBLE_EQ(ec1->tables[0]->values[0], 3);
    Use_DIN1055_EC1_Tables();
    EXPECT_DOUBLE_EQ(ec1->tables[0]->values[0], 2);
    ASSERT_TRUE(user.write("ZEDA-NADs.def", ""));
    Forget_Annex_Files();  // a run reads a changed file after the annex editor
    Set_Active_NAD("Eigen");  // no record of its own: the recommended values, nothing of before
    EXPECT_DOUBLE_EQ(ec1->tables[0]->values[0], 1);
}

}  // namespace
