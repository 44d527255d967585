// Any bytes read as a scene text: into an empty scene and into one that
// already holds objects and selections. A read must end with success or
// failure, never crash, leak or leave an object alive once the scene is
// released; whatever it read is then written again and read back, so that
// a state the reader lets through cannot break the writer either.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scene3d/scene_json_reader.h"
#include "scene3d/scene_json_writer.h"
#include "scene3d/scene_parts.h"

namespace {

void Fill_Old_Scene(KSVDraw3dScene& scene) {
    auto* box = new KSVDraw3dBox(1, "alt");
    box->shareInScene(scene);
    KSVDraw3d_Hold(scene.selections, new KSVDraw3dSelection(2, "", box, Draw3dClass_Entry(kClassSelection)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader's messages go to standard output; keep the run quiet.
    static FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        KSVDraw3dScene scene;
        Json_ReadScene(&scene, text);
        std::string written;
        if (Json_SceneToString(scene, written, kJsonSceneFileOptions)) {
            KSVDraw3dScene again;
            Json_ReadScene(&again, written);
        }
    }
    {
        KSVDraw3dScene scene;
        Fill_Old_Scene(scene);
        Json_ReadScene(&scene, text);
        std::string written;
        Json_SceneToString(scene, written, JsonWriteOptions{false, 0, 6, kJsonWriteClassId});
    }
    if (KSVDraw3d_LiveObjects() != 0) std::abort();
    return 0;
}
