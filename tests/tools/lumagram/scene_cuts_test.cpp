// The scene's cut solids as the viewer draws them: where a cut lies (in the
// frame of the object that carries it), what it reaches (every part below
// that object, nothing beside it), and the joint model's own cuts: a
// notched flange cut back, the slanted end of a beam, the bolt holes of a
// fin plate.

#include <gtest/gtest.h>

#include <memory>

#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "mesh_probe.h"
#include "scene3d/joint_model.h"
#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"
#include "scene3d/transform3d.h"
#include "scene_meshes.h"
#include "solid_cuts.h"
#include "support/connection_fixture.h"

namespace {

using mesh_probe::Inside;
using mesh_probe::Polygon_Area;

const SceneMesh* Mesh_Of(const std::vector<SceneMesh>& meshes, int id) {
    for (const SceneMesh& m : meshes) {
        if (m.object_id == id) return &m;
    }
    return nullptr;
}

class SceneCuts : public ::testing::Test {
protected:
    std::unique_ptr<KSVDraw3dScene> scene = std::make_unique<KSVDraw3dScene>();
    void TearDown() override {
        scene.reset();
        EXPECT_EQ(KSVDraw3d_LiveObjects(), 0) << "a scene object outlived the test";
    }

    KSVDraw3dBox* Plate(int id, double x, double y, double z) {
        auto* box = new KSVDraw3dBox(id, "");
        box->geometry[0] = x;
        box->geometry[1] = y;
        box->geometry[2] = z;
        return box;
    }
    KSVDraw3dCylinder* Pin(int id, Vector3 origin, double radius, double length) {
        auto* c = new KSVDraw3dCylinder(id, "");
        c->origin = origin;
        c->geometry[0] = radius;
        c->geometry[1] = length;
        c->dir = {0, 0, 1};
        return c;
    }
};

// A plate 40 x 10 x 2 shown through a reference moved by (100, 0, 0); the
// reference cuts a pin of radius 1 at (5, 5) of its own frame. The hole is
// where the plate's (5, 5) went: (105, 5). 800 - 2 · 16 · sin(11.25°) =
// 793.7578 cm³ stay.
TEST_F(SceneCuts, ACutMovesWithTheStepsOfTheObjectThatCarriesIt) {
    KSVDraw3dBox* plate = Plate(1, 40, 10, 2);
    plate->shareInScene(*scene);
    auto* shown = new KSVDraw3dObjectReference(2, "", plate);
    shown->addTranslation(100, 0, 0);
    shown->addCut(Pin(3, {5, 5, -1}, 1.0, 4.0));
    KSVDraw3d_Hold(scene->objects, shown);

    const std::vector<SceneMesh> meshes = Scene_Meshes(*scene);
    const SceneMesh* mesh = Mesh_Of(meshes, 1);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(Mesh_Of(meshes, 3), nullptr) << "a cutter is not drawn";
    EXPECT_NEAR(Mesh_Signed_Volume(*mesh), 800 - 2 * Polygon_Area(1.0, 32), 1e-6);
    EXPECT_NEAR(Mesh_Bounds(*mesh).min_x, 100, 1e-9);
    EXPECT_FALSE(Inside(*mesh, {105, 5, 1}));
    EXPECT_TRUE(Inside(*mesh, {5 + 100 + 2, 5, 1}));
}

// An assembly's cuts reach every part below it, through its references:
// two plates in the assembly, a cutter set of two pins placed by instances,
// the set shared and cut through a reference. A plate beside the assembly
// keeps its whole volume, and a half space cuts only its own solid.
TEST_F(SceneCuts, AnAssemblysCutsReachEveryPartBelowItAndNothingBesideIt) {
    auto* top = new KSVDraw3dAssembly(10, "");
    auto* holed = new KSVDraw3dAssembly(11, "");
    KSVDraw3dBox* first = Plate(1, 10, 10, 1);
    KSVDraw3dBox* second = Plate(2, 10, 10, 1);
    second->addTranslation(0, 0, 5);
    holed->addObject(first);
    holed->addObject(second);
    auto* pins = new KSVDraw3dAssembly(12, "");
    KSVDraw3dCylinder* pin = Pin(13, {0, 0, -1}, 1.0, 8.0);
    pin->shareInScene(*scene);
    KSVDraw3d_AddInstance(pins->children, pin, {3, 3, 0});
    KSVDraw3d_AddInstance(pins->children, pin, {7, 7, 0});
    pins->shareInScene(*scene);
    holed->addCut(new KSVDraw3dObjectReference(14, "", pins));
    top->addObject(holed);
    // Beside it: a plate cut only by its own half space, x > 8 going.
    KSVDraw3dBox* beside = Plate(3, 10, 10, 1);
    beside->addTranslation(0, 20, 0);
    auto* half = new KSVDraw3dHalfspace(0, "");
    half->origin = {8, 0, 0};
    half->dir = {1, 0, 0};
    beside->addCut(half);
    top->addObject(beside);
    KSVDraw3d_Hold(scene->objects, top);

    const std::vector<SceneMesh> meshes = Scene_Meshes(*scene);
    ASSERT_EQ(meshes.size(), 3u) << "two holed plates and the one beside; no pins, no half space";
    const double holed_volume = 100 - 2 * Polygon_Area(1.0, 32);
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        const SceneMesh* m = Mesh_Of(meshes, id);
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(Mesh_Signed_Volume(*m), holed_volume, 1e-6);
        const double z = id == 1 ? 0.5 : 5.5;
        EXPECT_FALSE(Inside(*m, {3, 3, z}));
        EXPECT_FALSE(Inside(*m, {7, 7, z}));
        EXPECT_TRUE(Inside(*m, {3, 7, z}));
    }
    const SceneMesh* b = Mesh_Of(meshes, 3);
    ASSERT_NE(b, nullptr);
    // The cut lies in the plate's own frame and moved with it to y = 20.
    EXPECT_NEAR(Mesh_Signed_Volume(*b), 80.0, 1e-9);
    EXPECT_NEAR(Mesh_Bounds(*b).max_x, 8.0, 1e-9);
    EXPECT_NEAR(Mesh_Bounds(*b).min_y, 20.0, 1e-9);
}

struct Strips {
    std::vector<const SceneMesh*> meshes;
};

bool Inside(const Strips& strips, Vector3 p) {
    for (const SceneMesh* m : strips.meshes) {
        if (mesh_probe::Inside(*m, p)) return true;
    }
    return false;
}

BoundingBox Mesh_Bounds(const Strips& strips) {
    BoundingBox box;
    for (const SceneMesh* m : strips.meshes) {
        const BoundingBox b = ::Mesh_Bounds(*m);
        if (box.empty) {
            box = b;
            continue;
        }
        box.min_x = std::min(box.min_x, b.min_x);
        box.max_x = std::max(box.max_x, b.max_x);
        box.min_y = std::min(box.min_y, b.min_y);
        box.max_y = std::max(box.max_y, b.max_y);
        box.min_z = std::min(box.min_z, b.min_z);
        box.max_z = std::max(box.max_z, b.max_z);
    }
    return box;
}

class JointCuts : public JointTest {
protected:
    void TearDown() override {
        JointTest::TearDown();
        EXPECT_EQ(KSVDraw3d_LiveObjects(), 0) << "a scene object outlived the test";
    }

    void Load_Example(const char* folder, ConnectionRecord* r) {
        const std::string path = std::string(GK_SOURCE_DIR) + "/examples/" + folder + "/POS1_01.INP";
        FILE* in = std::fopen(path.c_str(), "r");
        ASSERT_NE(in, nullptr) << path;
        ASSERT_EQ(ConnectionRecord_Read(in, r), 0);
        std::fclose(in);
        Check_Connection_Data(r->code, r, nullptr, 0, 0);
    }
};

// The end-plate example with a top notch of 40 mm depth and 90 mm length on
// the right beam: the secondary beam's top flange is gone from the beam's
// end to 90 mm from it and stays beyond; at its far end the slanted end cut
// takes the bottom flange's corner and leaves the top one.
TEST_F(JointCuts, ANotchedBeamsFlangeIsCutBackAndItsFarEndIsSlanted) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionSide& s = record->side[kSideRight];
    s.notch_o = 1;
    s.e_o = 40.0;
    s.a_o = 90.0;
    s.notch_u = 0;
    KSVDraw3dScene scene;
    testing::internal::CaptureStdout();
    ASSERT_EQ(Build_Joint_3D_Scene(record.get(), &scene), 1);
    testing::internal::GetCapturedStdout();
    auto* beam = dynamic_cast<KSVDraw3dObjectReference*>(scene.findObject(10004));
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(beam->target, nullptr);
    // The beam's solid is a union of one extrusion per strip of its
    // section (flanges and web), the strips without ids: they are the
    // meshes that start at the gap and reach far beyond the notch (the end
    // plate ends at the gap, the main member lies behind it). A point is in
    // the beam when it is in one of them.
    const std::vector<SceneMesh> meshes = Scene_Meshes(scene);
    Strips strips;
    for (const SceneMesh& m : meshes) {
        const BoundingBox b = ::Mesh_Bounds(m);
        if (b.min_x > 0.1 * s.s - 1e-6 && b.max_x > 0.1 * (s.s + 300)) strips.meshes.push_back(&m);
    }
    ASSERT_GE(strips.meshes.size(), 3u);
    const Strips* mesh = &strips;

    // Scene cm: the side sits 0.1 h_o down, the beam 0.1 s off the main
    // member; halfway across one half of the top flange, in its middle.
    const double x0 = 0.1 * s.s, z_top = 0.1 * (s.h_o + s.beam.t_fo / 2);
    const double y = 0.1 * s.beam.b_fo / 4;
    EXPECT_FALSE(Inside(*mesh, {x0 + 0.1 * 10, y, z_top})) << "the notch's start";
    EXPECT_FALSE(Inside(*mesh, {x0 + 0.1 * 80, y, z_top})) << "inside the notch";
    EXPECT_TRUE(Inside(*mesh, {x0 + 0.1 * 110, y, z_top})) << "beyond the notch";
    // The web below the notch's depth stays.
    EXPECT_TRUE(Inside(*mesh, {x0 + 0.1 * 45, 0.0, 0.1 * (s.h_o + 60)})) << "the web below the notch";

    const BoundingBox box = Mesh_Bounds(*mesh);
    const double z_bottom = 0.1 * (s.h_o + s.beam.h - s.beam.t_fu / 2);
    // The cut plane leans by a quarter of the depth: 0.5 cm from the end it
    // has not reached the top flange's middle (0.53 cm down), the bottom
    // flange's middle (29.5 cm down) lies 7.4 cm inside it.
    EXPECT_TRUE(Inside(*mesh, {box.max_x - 0.5, y, z_top})) << "the top corner of the far end";
    EXPECT_FALSE(Inside(*mesh, {box.max_x - 0.5, y, z_bottom})) << "the bottom corner of the far end";
    EXPECT_TRUE(Inside(*mesh, {box.max_x - 0.1 * 0.5 * s.beam.h, y, z_bottom})) << "before the end cut";
}

// The fin-plate example: the fin plate keeps its box less one hole of the
// scene's cutter radius (a 32-sided cylinder) through its thickness for
// every bolt of the cutter set.
TEST_F(JointCuts, TheFinPlatesBoltHolesAreHoles) {
    OwnedRecord record;
    Load_Example("fin_plate", record.get());
    KSVDraw3dScene scene;
    testing::internal::CaptureStdout();
    ASSERT_EQ(Build_Joint_3D_Scene(record.get(), &scene), 1);
    testing::internal::GetCapturedStdout();
    auto* element = dynamic_cast<KSVDraw3dAssembly*>(scene.findObject(10006));
    ASSERT_NE(element, nullptr);
    ASSERT_EQ(element->children.size(), 1u);
    auto* plate = dynamic_cast<KSVDraw3dBox*>(element->children[0]);
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(element->cut.size(), 1u);
    auto* cut = dynamic_cast<KSVDraw3dObjectReference*>(element->cut[0]);
    ASSERT_NE(cut, nullptr);
    auto* set = dynamic_cast<KSVDraw3dAssembly*>(cut->target);
    ASSERT_NE(set, nullptr);
    ASSERT_FALSE(set->children.empty());
    auto* first = dynamic_cast<KSVDraw3dObjectReference*>(set->children[0]);
    ASSERT_NE(first, nullptr);
    auto* hole = dynamic_cast<KSVDraw3dCylinder*>(first->target);
    ASSERT_NE(hole, nullptr) << "the example's holes are round";
    const double r = hole->geometry[0];
    const int holes = static_cast<int>(set->children.size());

    const std::vector<SceneMesh> meshes = Scene_Meshes(scene);
    const SceneMesh* mesh = Mesh_Of(meshes, plate->id);
    ASSERT_NE(mesh, nullptr);
    const double t = plate->geometry[1];
    const double whole = plate->geometry[0] * plate->geometry[1] * plate->geometry[2];
    EXPECT_NEAR(Mesh_Signed_Volume(*mesh), whole - holes * Polygon_Area(r, 32) * t, 1e-6 * whole);
    EXPECT_GT(holes, 1);
    // The first hole's axis, placed as the scene places it, goes through the
    // plate's middle: no material there, and some beside the hole.
    Vector3 centre = hole->origin;
    for (const KSVDraw3dObject* o : {static_cast<const KSVDraw3dObject*>(hole), static_cast<const KSVDraw3dObject*>(first),
                                     static_cast<const KSVDraw3dObject*>(cut),
                                     static_cast<const KSVDraw3dObject*>(element),
                                     dynamic_cast<const KSVDraw3dObject*>(scene.findObject(10002)),
                                     dynamic_cast<const KSVDraw3dObject*>(scene.findObject(10000))}) {
        ASSERT_NE(o, nullptr);
        const Transform3d step = o->totalTransform();
        Transform3d_ApplyToPoint(&centre, &centre, &step);
    }
    const BoundingBox box = Mesh_Bounds(*mesh);
    centre.y = (box.min_y + box.max_y) / 2;
    EXPECT_FALSE(Inside(*mesh, centre)) << centre.x << " " << centre.y << " " << centre.z;
    EXPECT_TRUE(Inside(*mesh, {centre.x, centre.y, centre.z + r + 0.2}));
}

}  // namespace
