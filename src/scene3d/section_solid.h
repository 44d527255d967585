// Solids of members from their cross-sections: the outline of a section,
// taken from the thin-walled model that the section library builds for it,
// extruded along the member. An extrusion has one closed outline without
// holes, so a section becomes a union of extrusions: one per plate strip of
// the thin-walled model (each strip's outline with its fillets), or two half
// rings for a round tube.
//
// Outlines lie in the plane x = 0 of the member: points (0, y, z) in the
// section's own axes times the scale. The builders rebuild the section
// library's one current thin-walled model and keep nothing between calls.

#ifndef GK_SCENE3D_SECTION_SOLID_H
#define GK_SCENE3D_SECTION_SOLID_H

#include <string>
#include <vector>

#include "scene3d/geometry3d.h"

struct CrossSectionRecord;
class KSVDraw3dUnion;

struct SectionSolidOptions {
    double scale;        // model coordinates to scene coordinates
    double minLength;    // segments with end points this close or closer are left out
    int maxArcSegments;  // most points of one arc cut into straight pieces
    int arcsAsEdges;     // nonzero: arcs become arc edges of the outline
    int reserved[2];
};

// The built-in defaults: scale 0.01, minLength 1e-6, 1000000 segments per
// arc, arcs as edges.
extern const SectionSolidOptions kSectionSolidDefaults;

// An arc of an outline: from point `index` to the next, through `mid`.
struct OutlineArc {
    Vector3 mid;
    int index;
};

// One closed outline: straight between consecutive points (and from the last
// back to the first) unless an arc starts at the point.
struct SectionOutline {
    std::vector<Vector3> points;
    std::vector<OutlineArc> arcs;
};

using SectionOutlineList = std::vector<SectionOutline>;

// The outlines of the section at the relative position x (0 start, 1 end).
// Null for a null section, a model that cannot be built or has no outlines,
// or a line without its outline block; the caller frees the list with
// Free_Section_Outlines. Null options mean the defaults.
SectionOutlineList* Build_Section_Outlines(const CrossSectionRecord* section, double x,
                                           const SectionSolidOptions* options);
void Free_Section_Outlines(SectionOutlineList* list);
// The same; null ignored.
void Free_Section_Outlines_If(SectionOutlineList* list);

// A union (count 0, owned by the caller) of one extrusion per outline with
// three points or more, each along `extrusion`; null when there are no
// outlines. A union without children is not a failure.
KSVDraw3dUnion* Build_Section_Solid(int id, const std::string& name, double x, const CrossSectionRecord* section,
                                    const Vector3& extrusion, const SectionSolidOptions* options);

// A union of haunched beams from the outlines at x0 and x1 of a tapered
// member; null when either side has no outlines or the two differ in the
// number of outlines or of points of one outline.
KSVDraw3dUnion* Build_Haunched_Section_Solid(int id, const std::string& name, double x0, double x1,
                                             const CrossSectionRecord* section, const Vector3& extrusion,
                                             const SectionSolidOptions* options);

#endif
