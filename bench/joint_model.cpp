// The 3D model of the bundled end-plate example, its side mirrored to the
// left: building the scene alone, and building and writing it as the scene
// file the viewer reads (through a new file renamed over the old one).
//
// Run from the source folder with its data folder: DATA=data build/bench/bench_joint_model

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/work_path.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "scene3d/joint_model.h"
#include "scene3d/scene_objects.h"

namespace {

// A folder of its own under the system's temporary folder, removed with
// everything in it when it goes; empty path when it could not be made.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gk_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// The example's record, both sides, as the data check leaves it; false
// (with the reason in the state) when it cannot be read.
bool Example_Record(benchmark::State& state, ConnectionRecord* record) {
    ConnectionRecord_SetDefaults(record);
    FILE* input = std::fopen("examples/end_plate/POS1_01.INP", "r");
    if (input == nullptr || ConnectionRecord_Read(input, record) != 0) {
        if (input) std::fclose(input);
        state.SkipWithError("run from the source folder: examples/end_plate/POS1_01.INP cannot be read");
        return false;
    }
    std::fclose(input);
    ConnectionSide_Copy(&record->side[kSideRight], &record->side[kSideLeft]);
    if (Check_Connection_Data(record->code, record, nullptr, 0, 0) != 0) {
        state.SkipWithError("the connection does not pass its data check (is DATA set to the data folder?)");
        return false;
    }
    return true;
}

void BM_BuildJointScene(benchmark::State& state) {
    ScratchFolder scratch;
    if (scratch.path.empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    Set_Work_Path((scratch.path + "/POS1").c_str());
    ConnectionRecord record;
    if (Example_Record(state, &record)) {
        for (auto _ : state) {
            KSVDraw3dScene scene;
            benchmark::DoNotOptimize(Build_Joint_3D_Scene(&record, &scene));
        }
    }
    ConnectionRecord_Release(&record);
}
BENCHMARK(BM_BuildJointScene)->Unit(benchmark::kMillisecond);

void BM_BuildAndWriteJointScene(benchmark::State& state) {
    ScratchFolder scratch;
    if (scratch.path.empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    Set_Work_Path((scratch.path + "/POS1").c_str());
    ConnectionRecord record;
    if (Example_Record(state, &record)) {
        const std::string file = scratch.path + "/POS1_01.json";
        for (auto _ : state) {
            if (Build_Joint_3D_Model(&record, file.c_str()) != 1) {
                state.SkipWithError("the scene file was not written");
                break;
            }
        }
        std::error_code ignored;
        state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file, ignored));
    }
    ConnectionRecord_Release(&record);
}
BENCHMARK(BM_BuildAndWriteJointScene)->Unit(benchmark::kMillisecond);

}  // namespace
