// Any bytes read as a national-annex set file, as the old store's sets, as
// the annex block of an input file, as the EC1 definition and values files
// and as an application registry file: no crash and nothing written past a
// field.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex/nad_di3_params.h"
#include "annex/nad_ec1_tables.h"
#include "annex/nad_file.h"
#include "annex/nad_input_block.h"
#include "annex/nad_set.h"

namespace {

// A folder of the fuzzer's own that serves as program, data and user folder,
// with one application subfolder and the data folder's NAD folder.
const std::string& Program_Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/gk_fuzz_registry_XXXXXX";
        const char* made = mkdtemp(pattern);
        std::string path = made ? made : "";
        if (!path.empty()) {
            mkdir((path + "/Q8").c_str(), 0700);
            mkdir((path + "/NAD").c_str(), 0700);
        }
        return path;
    }();
    return folder;
}

FILE* Open_Bytes(const uint8_t* data, size_t size) {
    FILE* file = std::tmpfile();
    if (!file) return nullptr;
    if (size) std::fwrite(data, 1, size, file);
    std::rewind(file);
    return file;
}

void Write_Bytes(const std::string& path, const uint8_t* data, size_t size) {
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (FILE* file = Open_Bytes(data, size)) {
        NadSet set{};
        NadEc0Params_Defaults(&set.ec0);
        NadEc2Params_Defaults(&set.ec2);
        NadDi3Params_Defaults(&set.di3);
        NadEc5Params_Defaults(&set.ec5);
        NadEc6Params_Defaults(&set.ec6);
        NadEc9Params_Defaults(&set.ec9);
        Read_NAD_File(file, &set);
        std::rewind(file);
        NadDi3Params old_layout;
        NadDi3Params_Read(file, &old_layout, 0);
        std::fclose(file);
    }

    const std::string& folder = Program_Folder();
    if (folder.empty()) return 0;
    setenv("DATA", folder.c_str(), 1);
    setenv("DRAM", folder.c_str(), 1);

    // The bytes as the annex block of an input file.
    Reset_Active_NAD();
    Reset_Legacy_NAD();
    if (FILE* file = Open_Bytes(data, size)) {
        Read_Input_NAD_Block(file);
        std::fclose(file);
    }

    // The bytes as the EC1 definition file and as a values file.
    Write_Bytes(folder + "/NAD/ZEDA-Tabs.def", data, size);
    Write_Bytes(folder + "/NAD/ZEDA-Tabs.val", data, size);
    NadEc1Tables tables{};
    NadEc1Tables_Load_Definitions(&tables);
    NadEc1Tables_Defaults(&tables);
    NadEc1Tables_Search((folder + "/NAD/ZEDA-Tabs.val").c_str(), "", &tables);
    NadEc1Tables_Free(&tables);

    Write_Bytes(folder + "/Q8/APP0150.DEF", data, size);
    setenv("EXEC", folder.c_str(), 1);
    setenv("KSV_APPLICATION_NUMBER", "150", 1);
    Reset_App_Registry();
    Load_App_Registry();
    for (int e = 0; e < 12; ++e) {
        for (int i = 0; i < 40; ++i) App_NAD_Item_Enabled(e, i);
    }
    App_Has_NAD_Lists();
    return 0;
}
