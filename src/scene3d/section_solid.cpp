// Solids of members from their cross-sections (see section_solid.h).
//
// Each line of the thin-walled model has an outline block of ten pieces,
// taken in slot order. A piece counts when it is present (bit 28), not
// excluded from the outline (bit 31) and longer than minLength. A counted
// piece gives its start point; an arc piece (bit 29) gives in addition either
// an arc edge through its middle point or, without arc edges, the points that
// cut it into straight pieces.

#include "scene3d/section_solid.h"

#include <algorithm>

#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"
#include "section/cross_section_record.h"
#include "section/profil_file.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/section_values.h"

// Turns a member's cross-section into closed outlines and sweeps them along a vector into a union
// of simple solids. Build_Section_Outlines has the section library build its current model at
// position x, then reads one outline per model line, or computes two half rings for a round tube.
// Build_Section_Solid extrudes one such list, while Build_Haunched_Section_Solid pairs the lists
// of two positions index by index. The current model is shared state that the next build replaces,
// so the outlines are copied out of it first. The outline lists are working data, freed before the
// builders return.
const SectionSolidOptions kSectionSolidDefaults = {0.01, 1e-6, 1000000, 1, {0, 0}};

namespace {

constexpr int kPiecesPerLine = 10;
constexpr int kRoundTubeKind = 6;
constexpr int kRoundTubeFamily = 6;

bool Is_Round_Tube(const CrossSectionRecord* section) {
    // A parametric section states its kind directly; for others the family is looked up by name.
    // The two constants belong to different numberings, though both are 6.
    if (section->parametric) return section->kind == kRoundTubeKind;
    return Section_Family_Class(section->name) == kRoundTubeFamily;
}

// The two half rings of a round tube: D the first dimension, t the sixth,
// each blended at x.
void Round_Tube_Outlines(const CrossSectionRecord* section, double x, double sc, SectionOutlineList& list) {
    // Linear blend between the member's ends: D from 100 to 200 at x = 0.25 gives 75 + 50 = 125.
    const double D = section->start[0] * (1.0 - x) + section->end[0] * x;
    const double t = section->start[5] * (1.0 - x) + section->end[5] * x;
    const double r = D / 2.0;
    for (int half = 0; half < 2; ++half) {
        // The sign flips y and z together, which turns the first half by 180 degrees into the
        // second, so both outlines run in the same sense.
        const double s = half == 0 ? 1.0 : -1.0;
        SectionOutline o;
        // Two outer points, then two inner ones in reverse order. With D = 100, t = 10 and sc =
        // 0.01 the first half has y = 0.5, -0.5, -0.4, 0.4.
        o.points = {{0.0, s * sc * r, 0.0}, {0.0, -s * sc * r, 0.0}, {0.0, -s * sc * (r - t), 0.0},
                    {0.0, s * sc * (r - t), 0.0}};
        // The arcs start at points 0 and 2 and pass through z = 0.5 and 0.4 in that example. The
        // edges from 1 to 2 and from 3 to 0 stay straight and form the cut at z = 0.
        o.arcs = {{{0.0, 0.0, s * sc * r}, 0}, {{0.0, 0.0, s * sc * (r - t)}, 2}};
        list.push_back(std::move(o));
    }
}

bool Piece_Counts(const DwqbOutlinePiece& piece, double min_length) {
    if ((piece.flags & kPieceSet) == 0 || (piece.flags & kPieceUnset) != 0) return false;
    double y1, z1, y2, z2;
    // The parameter runs from -1 at the piece's start through 0 at its middle to 1 at its end.
    Calc_DWQB_Line_Point(-1.0, &piece, &y1, &z1);
    Calc_DWQB_Line_Point(1.0, &piece, &y2, &z2);
    const double dy = y2 - y1, dz = z2 - z1;
    // Compares squares, which saves the root. The length is the straight distance between the end
    // points, also for an arc, and is taken in model coordinates before scaling.
    return dy * dy + dz * dz > min_length * min_length;
}

Vector3 Piece_Point(const DwqbOutlinePiece& piece, double s, double sc) {
    double y, z;
    Calc_DWQB_Line_Point(s, &piece, &y, &z);
    return {0.0, sc * y, sc * z};
}

// The outline of one line's block.
SectionOutline Line_Outline(const DwqbOutlinePiece* block, const SectionSolidOptions& opt) {
    SectionOutline o;
    const double sc = opt.scale;
    for (int slot = 0; slot < kPiecesPerLine; ++slot) {
        const DwqbOutlinePiece& piece = block[slot];
        if (!Piece_Counts(piece, opt.minLength)) continue;
        const bool arc = (piece.flags & kPieceArc) != 0;
        if (opt.arcsAsEdges) {
            // Only the start point is stored, as the next counted piece supplies the end. When a
            // piece is left out, the outline runs straight on to the next counted start.
            o.points.push_back(Piece_Point(piece, -1.0, sc));
            if (arc && piece.subdivisions >= 2) {
                // The index is that of the start point just added, so the push above must come
                // first.
                o.arcs.push_back({Piece_Point(piece, 0.0, sc), static_cast<int>(o.points.size()) - 1});
            }
        } else if (!arc || piece.subdivisions <= 1) {
            o.points.push_back(Piece_Point(piece, -1.0, sc));
        } else {
            int n = piece.subdivisions;
            if (slot == 2 || slot == 7) n *= 2;
            // The lower bound is applied last, so an arc gets at least 2 pieces even when
            // maxArcSegments is smaller.
            n = std::max(2, std::min(n, opt.maxArcSegments));
            // The end at s = 1 is left to the next piece, which avoids a double point. With n = 4
            // the parameters are -1, -0.5, 0 and 0.5.
            for (int j = 0; j < n; ++j) o.points.push_back(Piece_Point(piece, -1.0 + 2.0 * j / n, sc));
        }
    }
    return o;
}

// One extrusion of an outline, along the vector.
KSVDraw3dExtrusion* Outline_Extrusion(const SectionOutline& o, const Vector3& extrusion) {
    auto* e = new KSVDraw3dExtrusion(0, KSVDraw3d_EmptyName);
    e->origin = {0.0, 0.0, 0.0};
    e->outline.points = o.points;
    for (const OutlineArc& arc : o.arcs) {
        auto* edge = new Draw3dEdge;
        Draw3dEdge_Init(edge, 1, arc.index);
        Draw3dEdge_SetArc(edge, arc.mid.x, arc.mid.y, arc.mid.z);
        e->outline.edges.push_back(edge);
    }
    e->vector = extrusion;
    return e;
}

}  // namespace

SectionOutlineList* Build_Section_Outlines(const CrossSectionRecord* section, double x,
                                           const SectionSolidOptions* options) {
    if (section == nullptr) return nullptr;
    const SectionSolidOptions& opt = options ? *options : kSectionSolidDefaults;
    // This must come before the current model is read below. It also runs for a round tube, whose
    // outlines need only the section's dimensions, so a failed build gives null there too.
    if (!Build_Cross_Section_Model_At(section, x, nullptr, 1)) return nullptr;
    const DwqbModel* model = Dwqb_Current_Model();
    if (model->error_code != kDwqbOk) return nullptr;
    // Outline blocks are expected when either the model's own option or the library's global
    // switch asks for them.
    if ((model->options & kDwqbOptOutline) == 0 && !Get_DWQB_Outline_Switch()) return nullptr;
    auto* list = new SectionOutlineList;
    if (Is_Round_Tube(section)) {
        Round_Tube_Outlines(section, x, opt.scale, *list);
        return list;
    }
    for (int k = 0; k < model->table.line_count; ++k) {
        const DwqbOutlinePiece* block = Get_DWQB_Line_Result(model->table.line_id[k]);
        if (block == nullptr) {
            // One line without a block discards the outlines gathered so far; a partial section is
            // never returned.
            Free_Section_Outlines(list);
            return nullptr;
        }
        // Outlines with few or no points are kept here, so that position k means the same line in
        // lists built at different x. The solid builders skip them.
        list->push_back(Line_Outline(block, opt));
    }
    return list;
}

void Free_Section_Outlines(SectionOutlineList* list) { delete list; }

void Free_Section_Outlines_If(SectionOutlineList* list) {
    if (list != nullptr) Free_Section_Outlines(list);
}

KSVDraw3dUnion* Build_Section_Solid(int id, const std::string& name, double x, const CrossSectionRecord* section,
                                    const Vector3& extrusion, const SectionSolidOptions* options) {
    SectionOutlineList* outlines = Build_Section_Outlines(section, x, options);
    if (outlines == nullptr) return nullptr;
    auto* solid = new KSVDraw3dUnion(id, name);
    for (const SectionOutline& o : *outlines) {
        // Fewer than three points enclose no area.
        if (o.points.size() < 3) continue;
        solid->addObject(Outline_Extrusion(o, extrusion));
    }
    Free_Section_Outlines(outlines);
    return solid;
}

KSVDraw3dUnion* Build_Haunched_Section_Solid(int id, const std::string& name, double x0, double x1,
                                             const CrossSectionRecord* section, const Vector3& extrusion,
                                             const SectionSolidOptions* options) {
    SectionOutlineList* a = Build_Section_Outlines(section, x0, options);
    // This second build replaces the current model, which is harmless because list a holds its own
    // points. It is skipped when the first failed.
    SectionOutlineList* b = a ? Build_Section_Outlines(section, x1, options) : nullptr;
    if (a == nullptr || b == nullptr || a->size() != b->size()) {
        Free_Section_Outlines_If(a);
        Free_Section_Outlines_If(b);
        return nullptr;
    }
    auto* solid = new KSVDraw3dUnion(id, name);
    for (size_t k = 0; k < a->size(); ++k) {
        const SectionOutline& oa = (*a)[k];
        const SectionOutline& ob = (*b)[k];
        // Each point at x0 is joined to the point of the same index at x1, so the counts must
        // agree. They can differ when a piece is too short to count at one end only.
        if (oa.points.size() != ob.points.size()) {
            // The new union has count 0, so it is raised to 1 and released again to end it through
            // its reference count instead of a direct delete.
            KSVDraw3dBaseObject_addRef(solid);
            KSVDraw3dBaseObject_release(solid);
            Free_Section_Outlines(a);
            Free_Section_Outlines(b);
            return nullptr;
        }
        if (oa.points.size() < 3) continue;
        auto* beam = new KSVDraw3dHaunchedBeam(0, KSVDraw3d_EmptyName);
        beam->outline0.points = oa.points;
        beam->outline1.points = ob.points;
        // Each end gets its own edges, because the middle points of its arcs follow the section's
        // size there.
        for (const OutlineArc& arc : oa.arcs) {
            auto* edge = new Draw3dEdge;
            Draw3dEdge_Init(edge, 1, arc.index);
            Draw3dEdge_SetArc(edge, arc.mid.x, arc.mid.y, arc.mid.z);
            beam->outline0.edges.push_back(edge);
        }
        for (const OutlineArc& arc : ob.arcs) {
            auto* edge = new Draw3dEdge;
            Draw3dEdge_Init(edge, 1, arc.index);
            Draw3dEdge_SetArc(edge, arc.mid.x, arc.mid.y, arc.mid.z);
            beam->outline1.edges.push_back(edge);
        }
        beam->vector = extrusion;
        solid->addObject(beam);
    }
    Free_Section_Outlines(a);
    Free_Section_Outlines(b);
    return solid;
}
