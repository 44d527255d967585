// The context of one run of the scene archive, shared by the writer and the
// reader: the scene being written or filled, and the flags word of the run.

#ifndef GK_SCENE3D_SCENE_JSON_ARCHIVE_H
#define GK_SCENE3D_SCENE_JSON_ARCHIVE_H

class KSVDraw3dScene;

// Bit of the flags word: write the numeric class id ("classid") in place of
// the type names ("type", "prim").
constexpr int kJsonWriteClassId = 1;

struct JsonArchiveContext {
    KSVDraw3dScene* scene = nullptr;   // not owned
    int flags = 0;                     // the writer's option flags; readers pass 0
};

#endif
