// Fuzz target: the files of imported sections read from arbitrary bytes, the
// same bytes as the conversion file of the list, as the cross-section
// program's input file that the thin-walled model builder reads a block
// from, and as a cross-section record's text block. No reader may read past
// the bytes it was given or allocate beyond them, and every entry loaded must
// be written out again and released cleanly.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/run_switches.h"
#include "base/work_path.h"
#include "section/cross_section_record.h"
#include "section/imported_section.h"
#include "section/lixa_files.h"
#include "section/lixa_input.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/section_description.h"

namespace {

// A work folder of this run for the files of the list.
const std::string& Work_Path() {
    static std::string work = [] {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gk_fuzz_imported_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) return std::string();
        return pattern + "/POS1";
    }();
    return work;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Batch_Mode(1);
    if (Work_Path().empty()) return 0;
    Set_Work_Path(Work_Path().c_str());
    Set_Import_File_Suffix("_01.GRQ");
    Set_Lixa_Input_File_Name("_01.QIN");

    char path[kWorkPathMax + 1];
    if (Conversion_File_Path(-1, path)) {
        if (FILE* f = std::fopen(path, "wb")) {
            std::fwrite(data, 1, size, f);
            std::fclose(f);
            Load_Imported_Sections(-1);
            Write_Lixa_Input();
            Save_Imported_Sections(-1);
        }
    }

    if (FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "r")) {
        int ints[10] = {};
        float floats[230] = {};
        char name[40];
        std::snprintf(name, sizeof name, "    #Q%06d", 1);
        ints[5] = kDescriptionImported;
        Reset_Thin_Walled_Model_Cache();
        Build_Thin_Walled_Model(nullptr, ints, name, floats, 2, in, nullptr);
        std::fclose(in);
    }

    if (FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "r")) {
        CrossSectionRecord rec;
        Init_Cross_Section(&rec);
        if (Read_Cross_Section(in, &rec)) {
            if (FILE* out = std::tmpfile()) {
                Write_Cross_Section(out, &rec);
                std::fclose(out);
            }
        }
        Release_Cross_Section(&rec);
        std::fclose(in);
    }
    Reset_Imported_Sections();
    Reset_DWQB_Model();
    return 0;
}
