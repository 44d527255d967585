// Cutting solids out of solids, so that the viewer shows a notched flange cut
// back, a bolt hole as a hole and a member's end cut as a slanted end.
//
// The solids are closed polygon meshes (SceneMesh). The cut is a boolean
// difference on binary space partition trees of the two meshes: each mesh is
// turned into convex polygons, the polygons of either solid that lie inside
// the other are clipped away, and the cutter's polygons inside the solid are
// kept, turned inside out, as the walls of the opening. Faces of the two that
// lie in one plane (a notch cutter flush with the beam's top and end) are
// told apart by their facing, so they leave no slivers.
//
// A half space is a cutter of its own kind: everything on the side its
// direction points to is cut away, and the cut face closes the solid.

#ifndef GK_TOOLS_LUMAGRAM_SOLID_CUTS_H
#define GK_TOOLS_LUMAGRAM_SOLID_CUTS_H

#include <vector>

#include "scene3d/geometry3d.h"
#include "scene_meshes.h"

struct SceneCutter {
    bool half_space = false;
    // A half space: the points p with (p - origin)·dir > 0 are cut away.
    Vector3 origin;
    Vector3 dir{1.0, 0.0, 0.0};
    // Otherwise a closed solid.
    SceneMesh mesh;
};

// The solid with every cutter taken away, in the solid's colour and id. The
// result's polygons are convex and face outwards; where nothing is cut it is
// the solid itself. A solid cut away whole has no polygons.
SceneMesh Cut_Solid(const SceneMesh& solid, const std::vector<const SceneCutter*>& cutters);

// The enclosed volume of a closed mesh: positive when its polygons face
// outwards, negative when they face inwards.
double Mesh_Signed_Volume(const SceneMesh& mesh);

// Turns every polygon round when the mesh faces inwards.
void Face_Outwards(SceneMesh* mesh);

// The box of the mesh's points (empty for a mesh without points).
BoundingBox Mesh_Bounds(const SceneMesh& mesh);

#endif
