// Cutting solids out of solids: the volume and the bounds of what is left,
// worked out by hand, and where the opening is.

#include "solid_cuts.h"

#include <gtest/gtest.h>

#include "mesh_probe.h"

namespace {

using mesh_probe::Box;
using mesh_probe::Inside;
using mesh_probe::Polygon_Area;
using mesh_probe::Prism_Z;

SceneCutter Half_Space(Vector3 origin, Vector3 dir) {
    SceneCutter c;
    c.half_space = true;
    c.origin = origin;
    c.dir = dir;
    return c;
}

SceneCutter Solid(SceneMesh mesh) {
    SceneCutter c;
    c.mesh = std::move(mesh);
    return c;
}

SceneMesh Cut(const SceneMesh& solid, const std::vector<SceneCutter>& cutters) {
    std::vector<const SceneCutter*> pointers;
    for (const SceneCutter& c : cutters) pointers.push_back(&c);
    return Cut_Solid(solid, pointers);
}

TEST(SolidCuts, AHalfSpaceCutsAwayTheSideItsDirectionPointsTo) {
    struct Case {
        const char* what;
        SceneMesh solid;
        SceneCutter cutter;
        double volume, max_x;
    };
    const Case cases[] = {
        // The cube 10 x 10 x 10 halved at x = 5: 500.
        {"a cube halved", Box(0, 0, 0, 10, 10, 10), Half_Space({5, 0, 0}, {1, 0, 0}), 500.0, 5.0},
        // A beam's slanted end cut: 60 x 15 x 30 cm, the plane through
        // (60, 0, 0) with the direction (4, 0, 1) takes x > 60 - z/4: a wedge
        // of 7.5 x 30 / 2 = 112.5 cm² over the width 15, 1687.5 cm³ of
        // 27 000 cm³. The top edge stays at x = 60.
        {"a slanted end cut", Box(0, -7.5, 0, 60, 15, 30), Half_Space({60, 0, 0}, {4, 0, 1}), 25312.5, 60.0},
        // A plane beyond the solid leaves it whole.
        {"a plane that misses", Box(0, 0, 0, 10, 10, 10), Half_Space({20, 0, 0}, {1, 0, 0}), 1000.0, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SceneMesh cut = Cut(c.solid, {c.cutter});
        EXPECT_NEAR(Mesh_Signed_Volume(cut), c.volume, 1e-6);
        EXPECT_NEAR(Mesh_Bounds(cut).max_x, c.max_x, 1e-9);
    }
    // A solid wholly on the cut side is gone.
    EXPECT_TRUE(Cut(Box(0, 0, 0, 10, 10, 10), {Half_Space({-1, 0, 0}, {1, 0, 0})}).polygons.empty());
}

// A bolt hole: the plate 20 x 20 x 1 cm with a 32-sided cylinder of radius
// 1.1 cm standing out of both faces. 32/2 · 1.1² · sin(11.25°) = 3.7769486
// cm² of hole, 400 - 3.7769486 = 396.2230514 cm³ of plate.
TEST(SolidCuts, ABoltHoleGoesThroughThePlate) {
    const SceneMesh plate = Box(0, 0, 0, 20, 20, 1);
    const SceneMesh cut = Cut(plate, {Solid(Prism_Z(10, 10, 1.1, -0.1, 1.1, 32))});
    EXPECT_NEAR(Polygon_Area(1.1, 32), 3.7769486, 1e-7);
    EXPECT_NEAR(Mesh_Signed_Volume(cut), 400.0 - Polygon_Area(1.1, 32), 1e-6);
    const BoundingBox box = Mesh_Bounds(cut);
    EXPECT_NEAR(box.min_x, 0, 1e-9);
    EXPECT_NEAR(box.max_x, 20, 1e-9);
    EXPECT_NEAR(box.max_z, 1, 1e-9);
    EXPECT_FALSE(Inside(cut, {10, 10, 0.5})) << "the hole's axis";
    EXPECT_FALSE(Inside(cut, {10.9, 10.1, 0.5})) << "inside the hole near its wall";
    EXPECT_TRUE(Inside(cut, {11.3, 10.1, 0.5})) << "just outside the hole";
    EXPECT_TRUE(Inside(cut, {3, 3, 0.5}));
}

// A notch cutter flush with the beam's top face and its end: the flange
// 50 x 15 x 1.07 cm loses its first 10 cm, 40 · 15 · 1.07 = 642 cm³ stay,
// and nothing of it is left before x = 10 (no sliver on the shared faces).
TEST(SolidCuts, ANotchFlushWithTheTopAndTheEndCutsTheFlangeBack) {
    const SceneMesh flange = Box(0, -7.5, 0, 50, 15, 1.07);
    const SceneMesh cut = Cut(flange, {Solid(Box(0, -15, 0, 10, 30, 3))});
    EXPECT_NEAR(Mesh_Signed_Volume(cut), 642.0, 1e-6);
    EXPECT_NEAR(Mesh_Bounds(cut).min_x, 10.0, 1e-9);
    EXPECT_FALSE(Inside(cut, {5, 0.3, 0.5}));
    EXPECT_TRUE(Inside(cut, {15, 0.3, 0.5}));
}

// Several cutters in turn: two holes of radius 1 (32 sides) and the end
// cut of the first example. 25312.5 cm³ less two holes through 30 cm:
// 2 · 30 · 16 · sin(11.25°) = 187.2867 cm³.
TEST(SolidCuts, EveryCutterTakesItsShare) {
    const SceneMesh beam = Box(0, -7.5, 0, 60, 15, 30);
    const std::vector<SceneCutter> cutters = {Solid(Prism_Z(10, 0, 1, -1, 31, 32)),
                                              Solid(Prism_Z(30, 0, 1, -1, 31, 32)),
                                              Half_Space({60, 0, 0}, {4, 0, 1})};
    const SceneMesh cut = Cut(beam, cutters);
    EXPECT_NEAR(Mesh_Signed_Volume(cut), 25312.5 - 2 * 30 * Polygon_Area(1, 32), 1e-5);
    EXPECT_FALSE(Inside(cut, {10, 0.1, 15}));
    EXPECT_FALSE(Inside(cut, {30, 0.1, 15}));
    EXPECT_TRUE(Inside(cut, {20, 0.1, 15}));
    EXPECT_FALSE(Inside(cut, {59, 0.1, 29}));
}

// A cutter that does not reach the solid leaves it as it was, and a mesh
// facing inwards is turned to face outwards either way.
TEST(SolidCuts, ACutterThatMissesLeavesTheSolidAndItFacesOutwards) {
    SceneMesh inside_out = Box(0, 0, 0, 2, 3, 4);
    for (std::vector<int>& p : inside_out.polygons) std::reverse(p.begin(), p.end());
    EXPECT_NEAR(Mesh_Signed_Volume(inside_out), -24.0, 1e-12);
    const SceneMesh cut = Cut(inside_out, {Solid(Box(10, 10, 10, 1, 1, 1))});
    EXPECT_NEAR(Mesh_Signed_Volume(cut), 24.0, 1e-12);
    EXPECT_EQ(cut.points.size(), 8u);
    EXPECT_EQ(cut.polygons.size(), 6u);
    SceneMesh faced = inside_out;
    Face_Outwards(&faced);
    EXPECT_NEAR(Mesh_Signed_Volume(faced), 24.0, 1e-12);
    // A cutter facing inwards cuts as well as one facing outwards.
    SceneMesh tool = Box(-1, -1, 2, 4, 5, 3);
    for (std::vector<int>& p : tool.polygons) std::reverse(p.begin(), p.end());
    EXPECT_NEAR(Mesh_Signed_Volume(Cut(Box(0, 0, 0, 2, 3, 4), {Solid(tool)})), 12.0, 1e-9);
}

// A cap that is not convex (an L-shaped outline, as the sections' outlines
// are) is cut into convex pieces before the cut: the L of 3 x 3 less 2 x 2,
// 5 cm² over 2 cm, 10 cm³; a hole of 0.5 x 0.5 through its corner leaves
// 10 - 0.5 = 9.5 cm³.
TEST(SolidCuts, AnOutlineThatIsNotConvexIsCutAsItIs) {
    SceneMesh l;
    const double outline[6][2] = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (int z = 0; z < 2; ++z)
        for (const auto& p : outline) l.points.push_back({p[0], p[1], 2.0 * z});
    l.polygons = {{5, 4, 3, 2, 1, 0}, {6, 7, 8, 9, 10, 11}};
    for (int i = 0; i < 6; ++i) l.polygons.push_back({i, (i + 1) % 6, 6 + (i + 1) % 6, 6 + i});
    EXPECT_NEAR(Mesh_Signed_Volume(l), 10.0, 1e-12);
    const SceneMesh cut = Cut(l, {Solid(Box(0.25, 0.25, -1, 0.5, 0.5, 4))});
    EXPECT_NEAR(Mesh_Signed_Volume(cut), 9.5, 1e-9);
    EXPECT_FALSE(Inside(cut, {0.5, 0.5, 1}));
    EXPECT_TRUE(Inside(cut, {0.5, 2.5, 1}));
    EXPECT_FALSE(Inside(cut, {2, 2, 1})) << "the L's empty corner";
}

}  // namespace
