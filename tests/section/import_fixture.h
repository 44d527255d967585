// Shared helpers of the tests of imported sections and the section values:
// a work path "POS12345" in the test's own folder with the component's file
// names of File-Id 1, and empty imported-section and link state.

#ifndef GK_TESTS_SECTION_IMPORT_FIXTURE_H
#define GK_TESTS_SECTION_IMPORT_FIXTURE_H

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/run_settings.h"
#include "base/work_path.h"
#include "builder_fixture.h"
#include "section/imported_section.h"
#include "section/lixa_files.h"
#include "section/lixa_input.h"
#include "section/lixa_link.h"
#include "section/section_lookup.h"
#include "section/section_qimport.h"
#include "section/section_values.h"

class ImportTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        Reset_Imported_Sections();
        Reset_Lixa_Files();
        Reset_Lixa_Input();
        Reset_Lixa_Link();
        Reset_Section_Values();
        work_ = (folder_ / "POS12345").string();
        Set_Work_Path(work_.c_str());
        RunSettings settings;
        std::snprintf(settings.file_number_suffix, sizeof settings.file_number_suffix, "%s", "_01");
        Set_Run_Settings(settings);
        Set_Import_File_Suffix("_01.GRQ");
        Set_Lixa_Input_File_Name("_01.QIN");
    }
    void TearDown() override {
        Reset_Section_Values();
        Reset_Imported_Sections();
        Reset_Lixa_Files();
        Reset_Lixa_Input();
        Reset_Lixa_Link();
        Reset_Run_Settings();
        Reset_Work_Path_State();
        BuilderTest::TearDown();
    }
    std::string File(const std::string& name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool Exists(const std::string& path) { return std::ifstream(path).good(); }
    // Dummy cross-section programs in a program folder of the test's own:
    // Q.EXE runs the script body (the exchange file is its third argument).
    void Plant_Programs(const std::string& q_body = "exit 0\n") {
        std::string exec = (folder_ / "exec").string();
        std::filesystem::create_directories(exec + "/Q8-LIXA");
        for (const char* name : {"Q.EXE", "Skizzobau.exe"}) {
            std::string path = exec + "/Q8-LIXA/" + name;
            std::ofstream(path) << "#!/bin/sh\n" << (std::string(name) == "Q.EXE" ? q_body : "exit 0\n");
            chmod(path.c_str(), 0755);
        }
        setenv("EXEC", exec.c_str(), 1);
    }
    std::string work_;
};

#endif
