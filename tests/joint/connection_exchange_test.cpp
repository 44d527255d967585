// The exchange file: export through a new file renamed over the name,
// import into a copy that is taken only when the whole file was read.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "annex/active_nad.h"
#include "base/cp850.h"
#include "base/run_switches.h"
#include "joint/connection_exchange.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::File_Content;
using platform_test::Path_Exists;

// Drives the exchange file through full round trips in a temporary folder: one record is exported,
// the bytes on disk are checked or spoiled on purpose, and an import into a second record shows
// what it takes over. Export and import return 0 on success and 1 on failure, and each test also
// looks at the message that went with it. Tests of a refused import copy the record beforehand and
// compare afterwards, since ConnectionRecord_Compare returns 1 for equal records. That comparison
// passes over the loads, so load cases and the column switch are checked on their own.
class Exchange : public JointTest {
protected:
    std::string Exchange_File() const { return temp_folder.file("Q8-DI3VK#export.dat"); }
    // Gives "" when there is no message or the last one has no lines, so a test that searches for
    // a text fails its expectation instead of reading past an empty list.
    std::string Last_Message() const {
        const auto all = messages.messages();
        return all.empty() || all.back().lines.empty() ? "" : all.back().lines.back();
    }
};

TEST_F(Exchange, ExportWritesTheRecordAndTheAnnexBlock) {
    OwnedRecord r;
    ConnectionRecord_SetDefaults(r.get());
    ASSERT_EQ(Export_Connection_Data(r.get()), 0);
    const std::string bytes = File_Content(Exchange_File());
    EXPECT_EQ(bytes.rfind(" 5\n", 0), 0u);
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and the D of Deutschland is one.
    EXPECT_NE(bytes.find("\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n"), std::string::npos);
    EXPECT_NE(Last_Message().find("erfolgreich exportiert"), std::string::npos);
    EXPECT_EQ(temp_folder.names(), (std::vector<std::string>{"Q8-DI3VK#export.dat"}));  // no new file left behind
}

TEST_F(Exchange, APlantedLinkDoesNotRedirectTheExport) {
    platform_test::TempFolder elsewhere;
    ASSERT_TRUE(elsewhere.write("victim.txt", "keep me"));
    // Opening the name for writing would follow the link and overwrite victim.txt; a rename onto
    // the name replaces the link itself.
    ASSERT_EQ(symlink(elsewhere.file("victim.txt").c_str(), Exchange_File().c_str()), 0);
    OwnedRecord r;
    ConnectionRecord_SetDefaults(r.get());
    ASSERT_EQ(Export_Connection_Data(r.get()), 0);
    EXPECT_EQ(File_Content(elsewhere.file("victim.txt")), "keep me");
    EXPECT_EQ(File_Content(Exchange_File()).rfind(" 5\n", 0), 0u);
}

TEST_F(Exchange, AnExportThatCannotBeWrittenSaysSo) {
    // TEMP points to a folder that does not exist, so no file can be created there.
    platform_test::EnvironmentOverride missing("TEMP", (temp_folder.path() + "/no/such/folder").c_str());
    OwnedRecord r;
    ConnectionRecord_SetDefaults(r.get());
    EXPECT_EQ(Export_Connection_Data(r.get()), 1);
    EXPECT_NE(Last_Message().find("nicht exportiert"), std::string::npos) << Last_Message();
    EXPECT_EQ(Last_Message().find("erfolgreich"), std::string::npos);
}

TEST_F(Exchange, ImportTakesAWholeFileWithItsAnnexSet) {
    OwnedRecord exported, current;
    ConnectionRecord_SetDefaults(exported.get());
    exported->side[kSideRight].s = 25.0;
    ASSERT_EQ(Export_Connection_Data(exported.get()), 0);
    // Init leaves both sides absent and sets another connection type than the defaults, so
    // equality with the exported record can only come from the file.
    ConnectionRecord_Init(current.get());
    ASSERT_EQ(current->loads.lateral_shear_off, 1) << "a new connection hides the V_y columns";
    ASSERT_EQ(Import_Connection_Data(current.get()), 0);
    EXPECT_EQ(current->loads.lateral_shear_off, 0) << "an imported file shows them";
    EXPECT_EQ(ConnectionRecord_Compare(exported.get(), current.get()), 1);
    EXPECT_EQ(current->side[kSideRight].s, 25.0);
    EXPECT_NE(Last_Message().find("erfolgreich importiert"), std::string::npos);
}

TEST_F(Exchange, ADamagedImportLeavesTheConnectionAsItWas) {
    OwnedRecord exported, current, before;
    ConnectionRecord_SetDefaults(exported.get());
    ASSERT_EQ(Export_Connection_Data(exported.get()), 0);
    const std::string bytes = File_Content(Exchange_File());
    // The first half still opens with a valid version line, so reading gets under way before the
    // data runs out and a partly read record could leak through.
    ASSERT_TRUE(temp_folder.write("Q8-DI3VK#export.dat", bytes.substr(0, bytes.size() / 2)));

    ConnectionRecord_SetDefaults(current.get());
    current->type = kTypeFinPlate;
    current->side[kSideRight].s = 33.0;
    JointLoads_Alloc(&current->loads, 2, kLoadTableFirst);
    current->loads.cases_a[1].V1z = 9000.0;
    current->loads.lateral_shear_off = 1;  // the V_y columns hidden, as for a new connection
    // Taken after the last edit and before the import, so it holds exactly the state that must
    // survive.
    ConnectionRecord_Copy(current.get(), before.get());
    // Set after the export, so an import that took over the annex of the file would show in the
    // name checked below.
    Set_Active_NAD("EC-Standardparameter");
    EXPECT_EQ(Import_Connection_Data(current.get()), 1);
    EXPECT_EQ(ConnectionRecord_Compare(before.get(), current.get()), 1);
    EXPECT_EQ(current->type, kTypeFinPlate);
    // Needed besides the comparison above, which would not notice a changed load case.
    EXPECT_TRUE(Same_Loads(before->loads, current->loads));
    EXPECT_EQ(current->loads.lateral_shear_off, 1) << "a failed import shows no V_y columns it did not read";
    EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
    const auto all = messages.messages();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().title, "Lesefehler");
    EXPECT_EQ(Get_Import_Flag(), 1);  // a newer file would have been named the import file
}

// An exchange file with a line doubled is refused like the input file: the
// window names the line, the connection stays as it was.
TEST_F(Exchange, AnImportWithADoubledLineIsRefusedNamingTheLine) {
    OwnedRecord exported, current, before;
    ConnectionRecord_SetDefaults(exported.get());
    ASSERT_EQ(Export_Connection_Data(exported.get()), 0);
    std::string bytes = File_Content(Exchange_File());
    // The fourth line (type and methods) twice.
    size_t start = 0;
    // Each round moves start past one line end: after three rounds it stands on the first
    // character of the fourth line.
    for (int line = 1; line < 4; ++line) start = bytes.find('\n', start) + 1;
    const size_t end = bytes.find('\n', start) + 1;
    bytes.insert(start, bytes.substr(start, end - start));
    ASSERT_TRUE(temp_folder.write("Q8-DI3VK#export.dat", bytes));
    ConnectionRecord_SetDefaults(current.get());
    current->side[kSideRight].s = 33.0;
    ConnectionRecord_Copy(current.get(), before.get());
    EXPECT_EQ(Import_Connection_Data(current.get()), 1);
    EXPECT_EQ(ConnectionRecord_Compare(before.get(), current.get()), 1);
    const auto all = messages.messages();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().title, "Lesefehler");
    ASSERT_EQ(all.back().lines.size(), 3u);
    // Lines count from 1: the fourth line reads well, and the copy behind it is the one refused.
    EXPECT_EQ(all.back().lines[2].rfind("Grund: line 5", 0), 0u) << all.back().lines[2];
}

TEST_F(Exchange, NoExchangeFileToImport) {
    OwnedRecord current;
    ConnectionRecord_Init(current.get());
    EXPECT_EQ(Import_Connection_Data(current.get()), 1);
    // Message texts are in code page 850, so a search text with an umlaut has to be converted
    // before it can match.
    EXPECT_NE(Last_Message().find(cp850("Dateiöffnung")), std::string::npos);
}

}  // namespace
