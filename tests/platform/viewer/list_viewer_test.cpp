// Quick_VUZ_View and Quick_VUZ_Print: the list becomes a PDF in the run's
// own folder in TEMP (never beside the list) and goes to the viewer or print
// command the environment names, as one argument, never through a shell;
// the folder goes when the run ends.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/window/list_viewer.h"
#include "viewer_test_support.h"

namespace {

using viewer_test::TempDir;

// A program that writes its arguments, one per line, into a file, and ends
// with the given exit code.
std::string Recorder(const TempDir& dir, const std::string& name, int exit_code) {
    std::string path = dir.File(name);
    viewer_test::Write_File(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.part\"\n"
                                      "mv \"$0.args.part\" \"$0.args\"\nexit " +
                                      std::to_string(exit_code) + "\n");
    chmod(path.c_str(), 0755);
    return path;
}

// Waits up to ten seconds for a file that a program started without waiting
// writes.
std::string Wait_For(const std::string& path) {
    // The recorder renames its whole file into place, so once it exists it is complete.
    for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return viewer_test::Read_File(path);
}

class QuickView : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("KSV_PDF_VIEWER");
        unsetenv("KSV_PRINT_COMMAND");
        std::filesystem::create_directory(dir_.File("temp"));
        const char* temp = std::getenv("TEMP");
        old_temp_ = temp ? temp : "";
        had_temp_ = temp != nullptr;
        setenv("TEMP", dir_.File("temp").c_str(), 1);
        // A name with blanks and shell characters: it must reach the program unchanged.
        list_ = dir_.File("B001 ;touch x;_07.VUZ");
        std::filesystem::copy_file(viewer_test::Fixture("headings.VUZ"), list_);
    }
    void TearDown() override {
        Remove_Shown_Lists();
        unsetenv("KSV_PDF_VIEWER");
        unsetenv("KSV_PRINT_COMMAND");
        if (had_temp_) setenv("TEMP", old_temp_.c_str(), 1);
        else unsetenv("TEMP");
    }
    // The PDF of the list, in the run's folder made by the first showing.
    std::string Pdf(const std::string& name = "B001 ;touch x;_07.pdf") const {
        const char* folder = Shown_List_Folder();
        return folder ? std::string(folder) + "/" + name : std::string("(no folder)");
    }
    TempDir dir_;
    std::string list_, old_temp_;
    bool had_temp_ = false;
};

TEST_F(QuickView, WithoutAViewerThePdfIsWrittenAndItsPathTold) {
    // A PATH without the desktop's opener.
    std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", dir_.Path().c_str(), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_VUZ_View(dir_.File("B001").c_str(), list_.c_str()), 0);
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Pdf() + "\n");
    EXPECT_EQ(viewer_test::Pdf_Pages(Pdf()), 3);
}

TEST_F(QuickView, WithoutAViewerTheDesktopOpenerGetsThePdfWhenInstalled) {
    std::string opener = Recorder(dir_, "xdg-open", 0);
    std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir_.Path() + ":" + old_path).c_str(), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_VUZ_View("", list_.c_str()), 0);
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Wait_For(opener + ".args"), Pdf() + "\n");
    // Printing never falls back to it.
    std::filesystem::remove(opener + ".args");
    setenv("PATH", (dir_.Path() + ":" + old_path).c_str(), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_VUZ_Print("", list_.c_str()), 0);
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Pdf() + "\n");
    EXPECT_FALSE(std::filesystem::exists(opener + ".args"));
}

TEST_F(QuickView, TheConfiguredViewerGetsThePdfAsItsOnlyArgument) {
    std::string viewer = Recorder(dir_, "viewer", 0);
    setenv("KSV_PDF_VIEWER", viewer.c_str(), 1);
    EXPECT_EQ(Quick_VUZ_View("", list_.c_str()), 0);
    EXPECT_EQ(Wait_For(viewer + ".args"), Pdf() + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir_.File("x")));
}

TEST_F(QuickView, AViewerNamedWithoutAFolderIsFoundInThePath) {
    std::string viewer = Recorder(dir_, "mein-viewer", 0);
    std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir_.Path() + ":" + old_path).c_str(), 1);
    setenv("KSV_PDF_VIEWER", "mein-viewer", 1);
    EXPECT_EQ(Quick_VUZ_View("", list_.c_str()), 0);
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_EQ(Wait_For(viewer + ".args"), Pdf() + "\n");
}

TEST_F(QuickView, AViewerThatCannotStartLeavesThePdfAndTellsItsPath) {
    setenv("KSV_PDF_VIEWER", dir_.File("kein-viewer").c_str(), 1);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Quick_VUZ_View("", list_.c_str()), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Pdf() + "\n");
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(viewer_test::Pdf_Pages(Pdf()), 3);
}

TEST_F(QuickView, PrintingHandsThePdfToThePrintCommandAndWaitsForIt) {
    std::string printer = Recorder(dir_, "drucker", 0);
    setenv("KSV_PRINT_COMMAND", printer.c_str(), 1);
    EXPECT_EQ(Quick_VUZ_Print("", list_.c_str()), 0);
    EXPECT_EQ(viewer_test::Read_File(printer + ".args"), Pdf() + "\n");  // written before the call returned
}

TEST_F(QuickView, AFailedPrintCommandIsReported) {
    setenv("KSV_PRINT_COMMAND", Recorder(dir_, "drucker", 2).c_str(), 1);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Quick_VUZ_Print("", list_.c_str()), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Pdf() + "\n");
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(QuickView, WithoutAPrintCommandThePdfStaysAndItsPathIsTold) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_VUZ_Print("", list_.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Pdf() + "\n");
    EXPECT_EQ(viewer_test::Pdf_Pages(Pdf()), 3);
}

TEST_F(QuickView, AListThatCannotBeReadOrAPdfThatCannotBeWritten) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Quick_VUZ_View("", dir_.File("fehlt.VUZ").c_str()), 1);
    EXPECT_EQ(Quick_VUZ_Print("", nullptr), 1);
    testing::internal::GetCapturedStderr();
    // A folder stands where the PDF is to go.
    std::filesystem::copy_file(list_, dir_.File("L.VUZ"));
    ASSERT_NE(Shown_List_Folder(), nullptr);
    std::filesystem::create_directory(Pdf("L.pdf"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Quick_VUZ_View("", dir_.File("L.VUZ").c_str()), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

// The PDF shows data the user may not save: nothing of it lies beside the
// list, and the run's folder in TEMP goes with every PDF in it at the end;
// the next showing makes a new folder.
TEST_F(QuickView, ThePdfLiesInTheRunsTemporaryFolderAndGoesAtTheEnd) {
    setenv("KSV_PRINT_COMMAND", Recorder(dir_, "drucker", 0).c_str(), 1);
    ASSERT_EQ(Quick_VUZ_Print("", list_.c_str()), 0);
    const std::string first = Pdf();
    EXPECT_EQ(std::filesystem::path(first).parent_path().parent_path(), std::filesystem::path(dir_.File("temp")));
    EXPECT_EQ(std::filesystem::path(first).parent_path().filename().string().rfind(kShownListPrefix, 0), 0u);
    EXPECT_EQ(viewer_test::Pdf_Pages(first), 3);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("B001 ;touch x;_07.pdf")));
    const std::string folder = Shown_List_Folder();
    Remove_Shown_Lists();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(Shown_List_Folder(), nullptr);
    ASSERT_EQ(Quick_VUZ_Print("", list_.c_str()), 0);
    EXPECT_EQ(viewer_test::Pdf_Pages(Pdf()), 3);
}

}  // namespace
