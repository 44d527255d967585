// The 3D model of the pinned joint: the connection record turned into a scene
// (main member, each present side with its secondary beam, connecting
// element, bolts with their holes and welds, in named assemblies, and the
// five shared appearances) and written as the scene file the viewer shows.
//
// The scene is in cm (record lengths in mm times 0.1), x along the right
// secondary beam away from the main member, y across it, z downward from the
// top of the main member; the left side is built in the same local frame and
// turned by -180 degrees about z. Named objects have fixed ids (10000 the
// whole joint to 10019 the last appearance, see joint_model.cpp); every
// other object takes the next value of a counter that starts at 1 in every
// build.
//
// The model relies on the section library's one current section record and
// thin-walled model between describing a section and building its solid, so
// no other section calculation may run during a build.

#ifndef GK_SCENE3D_JOINT_MODEL_H
#define GK_SCENE3D_JOINT_MODEL_H

struct ConnectionRecord;
class KSVDraw3dScene;

// Builds the scene of the record into `scene`, which is cleared first.
// Returns 1 when the scene was built; 0 for a null argument or when the joint
// is too small to draw (the main member's reference height less the negative
// offsets below 1 mm, or the reach of the two sides from the main member's
// face below 1 mm), with a message on standard output and the scene left
// empty. A member whose section or solid cannot be built is left out with a
// message; a weld whose angles would not be finite is left out with a
// message, so the scene never holds a NaN.
int Build_Joint_3D_Scene(const ConnectionRecord* rec, KSVDraw3dScene* scene);

// Builds the scene of the record and writes it as the scene file `path` (the
// path the viewer link forms with Make_3D_Archive_Name). The file is replaced
// only by a whole text. Returns 1 when the file was written; 0 when nothing
// was written (a null argument, a joint too small to draw, a scene file that
// cannot be written): an older file is then left as it was, a message names
// the reason on standard output, and the caller must not tell the viewer that
// a new scene is there.
int Build_Joint_3D_Model(const ConnectionRecord* rec, const char* path);

#endif
