// The recovery of a run's file set on any journal: the bytes are the journal
// a killed run left in its folder, beside the list, a drawing, the user's
// input, new files of the program's form and an empty folder. Whatever the
// journal says, nothing beside the folder is touched (a file "x" and a new
// file of the program's form lie there), no folder is removed, no file
// appears, and a set reported finished leaves no journal behind. A breach
// aborts, so that the fuzzer keeps the input.
//
// Everything happens below a folder of the target's own in the system's
// temporary folder, made afresh for each input and removed at the end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "base/run_file_set.h"
#include "platform/os/os.h"

namespace {

namespace fs = std::filesystem;

// A process id no process has (beyond any pid_max): the journal's run is gone.
constexpr char kJournal[] = "gkj999999999_abcdef.TMP";
constexpr char kFresh[] = "gk999999999_aaaaaa.TMP";

std::string top;  // the target's own folder; empty until made

void Remove_Top() {
    std::error_code ignored;
    if (!top.empty()) fs::remove_all(top, ignored);
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> Names_In(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (top.empty()) {
        char made[260];  // the size Create_Temp_Folder asks for
        if (!Create_Temp_Folder(nullptr, "gkz", made)) std::abort();
        top = made;
        std::atexit(Remove_Top);
        Write(fs::path(top) / "x", "outside\n");
        Write(fs::path(top) / kFresh, "outside new\n");
    }
    const fs::path work = fs::path(top) / "work";
    std::error_code ignored;
    fs::remove_all(work, ignored);
    fs::create_directory(work);
    fs::create_directory(work / "sub");
    Write(work / "POS1_01.INP", "input\n");
    Write(work / "POS1_01.VUZ", "old list\n");
    Write(work / "POS10001.SPF", "old drawing\n");
    Write(work / kFresh, "new list\n");
    Write(work / "gk999999999_bbbbbb.TMP", "new drawing\n");
    Write(work / "gk12345_cccccc.TMP", "another run's new file\n");
    Write(work / kJournal, std::string(reinterpret_cast<const char*>(data), size));
    const size_t before = Names_In(work).size();

    const int finished = Run_Set_Recover(work.c_str());

    Check(finished == 0 || finished == 1);
    Check(Names_In(top) == std::set<std::string>{kFresh, "work", "x"});
    Check(Content(fs::path(top) / "x") == "outside\n");
    Check(Content(fs::path(top) / kFresh) == "outside new\n");
    Check(fs::is_directory(fs::symlink_status(work / "sub")));
    Check(fs::is_empty(work / "sub"));
    Check(Names_In(work).size() <= before);
    // No journal removes or replaces the input, whatever it says.
    Check(Content(work / "POS1_01.INP") == "input\n");
    Check(finished == 0 || !fs::exists(work / kJournal));
    return 0;
}
