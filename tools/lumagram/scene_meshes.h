// The solids of a scene as coloured triangle meshes in scene coordinates:
// every part that is drawn, placed by the transforms of the objects that
// contain it, with the colour of its appearance (its own, else that of the
// nearest assembly or reference above it that has one).
//
// Drawn: boxes, cylinders, extrusions and plates (their outline with arcs,
// moved along the extrusion vector), haunched beams (the one outline to the
// other), spheres, bolts (shank, head and nut) and welds (a triangular
// prism). Mountings and mats are not drawn; a part whose values are not
// finite or describe no solid is left out.
//
// The solids an object cuts away (its cut list: half spaces, notch cutters,
// hole cylinders and slots, through references and assemblies) are taken
// out of every part under it, the object's reference target included. A
// cut lies in the object's own frame, so the object's steps move it with
// the object. A half space is drawn only as the cut it makes. Every mesh
// faces outwards.

#ifndef GK_TOOLS_LUMAGRAM_SCENE_MESHES_H
#define GK_TOOLS_LUMAGRAM_SCENE_MESHES_H

#include <vector>

#include "scene3d/geometry3d.h"

class KSVDraw3dScene;

struct SceneMesh {
    std::vector<Vector3> points;
    std::vector<std::vector<int>> polygons;  // each a closed polygon of point indices
    double color[3] = {0.6, 0.6, 0.6};
    int object_id = 0;
};

// The colour of steel parts whose appearance names the material but no
// colour.
extern const double kSteelColour[3];

std::vector<SceneMesh> Scene_Meshes(KSVDraw3dScene& scene);

#endif
