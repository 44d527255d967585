// The annex files of a run are read from disk once: a later open gives the
// same bytes (a missing file stays missing) until the files are forgotten,
// which the annex editor does for the sets it may have changed.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "annex/nad_file_cache.h"
#include "annex_pages/nad_selection.h"
#include "annex_fixture.h"

namespace {

using NadFileCache = AnnexTest;

std::string Read_All(FILE* file) {
    std::string bytes;
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    return bytes;
}

TEST_F(NadFileCache, ALaterOpenReadsTheFirstBytesUntilTheFilesAreForgotten) {
    const std::string path = user.file("set.NAD");
    ASSERT_TRUE(user.write("set.NAD", "#NAD\nerste\n 1.5"));  // no line end at the end
    FILE* first = Open_Annex_File(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Read_All(first), "#NAD\nerste\n 1.5");
    ASSERT_EQ(std::fseek(first, 5, SEEK_SET), 0);  // readers seek back to a key line
    EXPECT_EQ(Read_All(first), "erste\n 1.5");
    std::fclose(first);

    ASSERT_TRUE(user.write("set.NAD", "#NAD\nzweite\n"));
    FILE* again = Open_Annex_File(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Read_All(again), "#NAD\nerste\n 1.5");
    Forget_Annex_Files();  // the stream still open keeps its bytes
    EXPECT_EQ(std::fseek(again, 0, SEEK_SET), 0);
    EXPECT_EQ(Read_All(again), "#NAD\nerste\n 1.5");
    std::fclose(again);

    FILE* fresh = Open_Annex_File(path);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Read_All(fresh), "#NAD\nzweite\n");
    std::fclose(fresh);
}

TEST_F(NadFileCache, MissingAndEmptyFiles) {
    const std::string path = user.file("later.NAD");
    EXPECT_EQ(Open_Annex_File(path), nullptr);
    ASSERT_TRUE(user.write("later.NAD", "#NAD\n"));
    EXPECT_EQ(Open_Annex_File(path), nullptr);  // still missing for this run
    Forget_Annex_Files();
    FILE* found = Open_Annex_File(path);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Read_All(found), "#NAD\n");
    std::fclose(found);

    ASSERT_TRUE(user.write("empty.NAD", ""));
    FILE* empty = Open_Annex_File(user.file("empty.NAD"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(Read_All(empty), "");
    std::fclose(empty);
}

// The editor changes the active set's file: the set read afterwards is the
// changed one, also without a reset of the run.
TEST_F(NadFileCache, TheAnnexEditorsChangesAreRead) {
    Write_User_File(1, Minimal_Set(5, "Eigen", 0));
    Set_Active_NAD("Eigen");
    ASSERT_EQ(Get_Active_NAD_Code(), 5);
    const std::string script = "#!/bin/sh\nprintf 'NAD/Version 1\\n\\n 7 \\256Eigen\\257 0\\n' > \"" +
                               user.file("NADS/1.NAD") + "\"\n";
    ASSERT_TRUE(exec.write("Vendrimo", script));
    ASSERT_EQ(chmod(exec.file("Vendrimo").c_str(), 0755), 0);
    EXPECT_EQ(Start_NAD_Editor_Tool(), 0);
    Set_Active_NAD("Eigen");
    EXPECT_EQ(Get_Active_NAD_Code(), 7);
}

}  // namespace
