// The joint model: the scene of a connection record, written as the scene
// file and read back through the project's scene reader, checked by its ids,
// names, appearances, extents, welds, holes and bolts, and the faults it must
// survive (a member without a solid, a joint too small to draw, a file that
// cannot be written, tube welds whose angles are not finite).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "scene3d/joint_model.h"
#include "scene3d/scene_json_reader.h"
#include "scene3d/scene_json_writer.h"
#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

class JointModelTest : public JointTest {
protected:
    void TearDown() override {
        JointTest::TearDown();
        EXPECT_EQ(KSVDraw3d_LiveObjects(), 0) << "a scene object outlived the test";
    }
};

const char* const kExampleFolders[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

// The example's record as the data check leaves it.
void Load_Example(const char* folder, ConnectionRecord* r) {
    const std::string path = std::string(GK_SOURCE_DIR) + "/examples/" + folder + "/POS1_01.INP";
    FILE* in = std::fopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr) << path;
    ASSERT_EQ(ConnectionRecord_Read(in, r), 0);
    std::fclose(in);
    Check_Connection_Data(r->code, r, nullptr, 0, 0);
}

// The scene of the record as the viewer gets it: built, written as the scene
// file's text and read back with the scene reader. What the build and the
// reader say goes into `said`; without it they must say nothing (every
// reference of the file is resolved on reading).
std::unique_ptr<KSVDraw3dScene> Scene_Of(const ConnectionRecord* r, std::string* text_out = nullptr,
                                         std::string* said = nullptr) {
    testing::internal::CaptureStdout();
    auto read = std::make_unique<KSVDraw3dScene>();
    std::string text;
    {
        KSVDraw3dScene built;
        EXPECT_EQ(Build_Joint_3D_Scene(r, &built), 1);
        EXPECT_TRUE(Json_SceneToString(built, text, kJsonSceneFileOptions));
        EXPECT_TRUE(Json_ReadScene(read.get(), text));
    }
    const std::string output = testing::internal::GetCapturedStdout();
    if (said) {
        *said = output;
    } else {
        EXPECT_EQ(output, "");
    }
    if (text_out) *text_out = text;
    return read;
}

template <class T>
T* Find(KSVDraw3dScene& scene, int id) {
    return dynamic_cast<T*>(scene.findObject(id));
}

// Every object of the tree below obj: children, cuts and reference targets.
void Collect(KSVDraw3dBaseObject* obj, std::vector<KSVDraw3dObject*>& out, std::set<KSVDraw3dBaseObject*>& seen) {
    auto* o = dynamic_cast<KSVDraw3dObject*>(obj);
    if (o == nullptr || !seen.insert(o).second) return;
    out.push_back(o);
    for (KSVDraw3dBaseObject* c : o->cut) Collect(c, out, seen);
    if (auto* a = dynamic_cast<KSVDraw3dAssembly*>(o)) {
        for (KSVDraw3dBaseObject* c : a->children) Collect(c, out, seen);
    }
    if (auto* ref = dynamic_cast<KSVDraw3dObjectReference*>(o)) Collect(ref->target, out, seen);
}

std::vector<KSVDraw3dObject*> All_Objects(KSVDraw3dScene& scene) {
    std::vector<KSVDraw3dObject*> out;
    std::set<KSVDraw3dBaseObject*> seen;
    for (KSVDraw3dBaseObject* o : scene.objects) Collect(o, out, seen);
    return out;
}

std::vector<int> Child_Ids(const KSVDraw3dAssembly* a) {
    std::vector<int> ids;
    for (KSVDraw3dBaseObject* c : a->children) ids.push_back(c ? c->id : -1);
    return ids;
}

// The instances of an assembly: references to targets, with their steps.
std::vector<KSVDraw3dObjectReference*> Instances(const KSVDraw3dAssembly* a) {
    std::vector<KSVDraw3dObjectReference*> out;
    for (KSVDraw3dBaseObject* c : a->children) {
        if (auto* r = dynamic_cast<KSVDraw3dObjectReference*>(c)) out.push_back(r);
    }
    return out;
}

// The last translation step of an object.
Vector3 Last_Translation(const KSVDraw3dObject* o) {
    for (auto it = o->transform.rbegin(); it != o->transform.rend(); ++it) {
        if (it->kind == 0) return {it->a, it->b, it->c};
    }
    return {0.0, 0.0, 0.0};
}

// The bolt group's bolt and the weld assembly's welds.
KSVDraw3dBolt* Group_Bolt(const KSVDraw3dAssembly* group) {
    for (KSVDraw3dObjectReference* r : Instances(group)) {
        if (auto* bolt = dynamic_cast<KSVDraw3dBolt*>(r->target)) return bolt;
    }
    return nullptr;
}

std::vector<KSVDraw3dWeld*> Welds(const KSVDraw3dAssembly* a) {
    std::vector<KSVDraw3dWeld*> out;
    for (KSVDraw3dObjectReference* r : Instances(a)) {
        if (auto* w = dynamic_cast<KSVDraw3dWeld*>(r->target)) out.push_back(w);
    }
    return out;
}

// ----------------------------------------------------------------- structure

// Right side only (every bundled example): the objects group ends with the
// whole joint, whose parts are the right side and then the main member,
// with the steel appearance; the tools are the five appearances in order.
TEST_F(JointModelTest, TheSceneOfARightSideHoldsTheJointAndItsFiveAppearances) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ASSERT_FALSE(record->side[kSideLeft].present);
    std::string text;
    auto scene = Scene_Of(record.get(), &text);

    ASSERT_FALSE(scene->objects.empty());
    auto* joint = dynamic_cast<KSVDraw3dAssembly*>(scene->objects.back());
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->id, 10000);
    EXPECT_EQ(joint->name, "Gelenkiger Tr\xE4geranschluss");
    EXPECT_EQ(Child_Ids(joint), (std::vector<int>{10002, 10001}));
    EXPECT_EQ(dynamic_cast<KSVDraw3dAssembly*>(joint->children[0])->name, "Anschluss rechts");
    EXPECT_EQ(dynamic_cast<KSVDraw3dAssembly*>(joint->children[1])->name, "Haupttr\xE4ger");
    ASSERT_NE(joint->appearance, nullptr);
    EXPECT_EQ(joint->appearance->id, 10015);
    EXPECT_EQ(Find<KSVDraw3dObject>(*scene, 10003), nullptr);

    struct Tool {
        int id;
        bool coloured;
        double r, g, b;
    };
    const Tool tools[] = {{10015, false, 1.0, 1.0, 1.0},
                          {10016, true, 0.5, 0.5, 0.8},
                          {10017, true, 0.5, 0.8, 0.5},
                          {10018, true, 0.8, 0.5, 0.5},
                          {10019, true, 0.8, 0.8, 0.8}};
    ASSERT_EQ(scene->tools.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(tools[k].id);
        auto* app = dynamic_cast<KSVDraw3dObjectAppearance*>(scene->tools[k]);
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->id, tools[k].id);
        EXPECT_EQ(app->material, 1);
        EXPECT_EQ(app->texture, 1);
        EXPECT_EQ(app->state, 2);
        EXPECT_EQ((app->setMask & kSetColor) != 0, tools[k].coloured);
        EXPECT_EQ(app->color[0], tools[k].r);
        EXPECT_EQ(app->color[1], tools[k].g);
        EXPECT_EQ(app->color[2], tools[k].b);
    }
    // The steel appearance as the file carries it.
    EXPECT_NE(text.find("{\n        \"id\": 10015,\n        \"type\": \"appearance\",\n        \"material\": \"steel\",\n"
                        "        \"texture\": \"steel\",\n        \"state\": 2\n      }"),
              std::string::npos);
    EXPECT_NE(text.find("\"color\": [0.5, 0.5, 0.8]"), std::string::npos);
}

// Each example's named objects, and the appearances of elements, welds and
// bolts; every unnamed object has its own id, counted from 1 without a gap.
TEST_F(JointModelTest, EachExampleHasItsNamedAssembliesAndCountedIds) {
    struct Named {
        int id;
        const char* name;
        int appearance;  // 0: none of its own
    };
    struct Case {
        const char* folder;
        std::vector<Named> named;
        std::vector<int> absent;
    };
    const Case cases[] = {
        {"cleats_bolted_welded",
         {{10006, "Winkel rechts", 10018}, {10010, "Schwei\xDFn\xE4hte rechts", 10017},
          {10004, "Nebentr\xE4ger rechts", 0}, {10012, "Schrauben", 0}, {10014, "Tr\xE4ger", 0}},
         {10008, 10013}},
        {"cleats_bolted",
         {{10006, "Winkel rechts", 10018}, {10008, "Schrauben rechts", 0}, {10004, "Nebentr\xE4ger rechts", 0},
          {10012, "Schrauben", 0}, {10014, "Tr\xE4ger", 0}},
         {10010}},
        {"end_plate",
         {{10006, "Stirnplatte rechts", 10018}, {10010, "Schwei\xDFn\xE4hte rechts", 10017},
          {10012, "Schrauben", 0}, {10014, "Tr\xE4ger", 0}},
         {10008}},
        {"fin_plate",
         {{10006, "Fahnenblech rechts", 10018}, {10010, "Schwei\xDFn\xE4hte rechts", 10017},
          {10008, "Schrauben rechts", 0}, {10014, "Tr\xE4ger", 0}},
         {10012}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        OwnedRecord record;
        Load_Example(c.folder, record.get());
        auto scene = Scene_Of(record.get());
        for (const Named& n : c.named) {
            SCOPED_TRACE(n.id);
            auto* o = Find<KSVDraw3dObject>(*scene, n.id);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->name, n.name);
            if (n.appearance) {
                ASSERT_NE(o->appearance, nullptr);
                EXPECT_EQ(o->appearance->id, n.appearance);
            }
        }
        for (int id : c.absent) EXPECT_EQ(Find<KSVDraw3dObject>(*scene, id), nullptr) << id;

        // A shared object that is also a part of an assembly is written in
        // both places, so an id may come back twice: count each id once.
        std::set<int> counted;
        for (KSVDraw3dObject* o : All_Objects(*scene)) {
            if (auto* bolt = dynamic_cast<KSVDraw3dBolt*>(o)) {
                ASSERT_NE(bolt->appearance, nullptr);
                EXPECT_EQ(bolt->appearance->id, 10016);
            }
            if (o->id > 0 && o->id < 10000) counted.insert(o->id);
            EXPECT_TRUE(o->id == 0 || o->id < 10000 || (o->id >= 10000 && o->id <= 10014)) << o->id;
        }
        ASSERT_FALSE(counted.empty());
        EXPECT_EQ(*counted.begin(), 1);
        EXPECT_EQ(*counted.rbegin(), static_cast<int>(counted.size()));
    }
}

// ------------------------------------------------------------------- extents

// A connection of the end-plate example changed by hand (no data check), the
// reference height H set as the check would set it.
void Hand_Record(ConnectionRecord* r) { Load_Example("end_plate", r); }

// The secondary beam's solid: its extrusions' vectors give the drawn length D.
Vector3 Beam_Extrusion(KSVDraw3dScene& scene, int side) {
    auto* beam = Find<KSVDraw3dObjectReference>(scene, 10004 + side);
    if (beam == nullptr) return {-1.0, -1.0, -1.0};
    auto* solid = dynamic_cast<KSVDraw3dUnion*>(beam->target);
    if (solid == nullptr || solid->children.empty()) return {-2.0, -2.0, -2.0};
    return dynamic_cast<KSVDraw3dExtrusion*>(solid->children[0])->vector;
}

// R, L, V and D by support. A plate of t_w = 20 with a 300 deep beam and an
// end plate P = 10: R = max(10 + 20/2, 0) + 300 = 320 mm, D = 0.1 * 320 + 30
// = 62.0 cm. A beam web: R = max(a_o + s + t_w/2, a_u + s + t_w/2, b/2,
// P + t_w/2) + M/2. A column: R = max(P + h/2, 0) + M/2.
TEST_F(JointModelTest, TheDrawnLengthFollowsTheReachOfTheJoint) {
    struct Case {
        const char* what;
        int support;
        double main_h, main_t_w, main_b;
        double a_o, s;
        double want_D;
    };
    const Case cases[] = {
        // max(10 + 10, 0) + 300 = 320; 32 + 30
        {"plate", kSupportPlate, 400.0, 20.0, 0.0, 0.0, 10.0, 62.0},
        // IPE300 beam, b 150, M 300: max(90 + 10 + 4.3, 90 + 10 + 4.3, 75, 10 + 4.3) + 150 = 254.3
        {"beam web", kSupportBeamWeb, 400.0, 8.6, 180.0, 90.0, 10.0, 55.43},
        // max(10 + 200/2, 0) + 150 = 260
        {"column", kSupportColumnFlange, 200.0, 9.0, 200.0, 0.0, 10.0, 56.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedRecord record;
        Hand_Record(record.get());
        ConnectionRecord* r = record.get();
        r->support = c.support;
        r->main_beam.kind = 0;
        r->main_beam.type = c.support == kSupportPlate ? 1 : 4;
        r->main_beam.h = c.main_h;
        r->main_beam.t_w = c.main_t_w;
        r->main_beam.b_fo = r->main_beam.b_fu = c.main_b;
        r->main_beam.t_fo = r->main_beam.t_fu = c.support == kSupportPlate ? 0.0 : 13.5;
        r->main_height = c.support == kSupportColumnFlange ? 300.0 : c.main_h;
        ConnectionSide& s = r->side[kSideRight];
        ASSERT_EQ(r->type, kTypeEndPlate);
        ASSERT_NEAR(s.plates[kEndPlate].t, 10.0, 1e-9);
        ASSERT_NEAR(s.beam.h, 300.0, 1e-9);
        ASSERT_NEAR(s.beam.b_fo, 150.0, 1e-9);
        s.a_o = s.a_u = c.a_o;
        s.s = c.s;
        auto scene = Scene_Of(r);
        const Vector3 v = Beam_Extrusion(*scene, kSideRight);
        EXPECT_NEAR(v.x, c.want_D, 1e-9);
        EXPECT_EQ(v.y, 0.0);
        EXPECT_EQ(v.z, 0.0);
    }
}

// ---------------------------------------------------------------- the faults

// Too small to draw: nothing built, nothing written, an old file kept, the
// caller told.
TEST_F(JointModelTest, AJointTooSmallToDrawWritesNothingAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        void (*change)(ConnectionRecord*);
        int built;
    };
    const Case cases[] = {
        {"H - V below 1", [](ConnectionRecord* r) { r->main_height = 0.5; }, 0},
        // V gathers only negative offsets: 0.5 - (-0.6) = 1.1 is drawn,
        // positive ones leave 0.5.
        {"H - V raised by a negative offset",
         [](ConnectionRecord* r) {
             r->main_height = 0.5;
             r->side[kSideRight].h_o = -0.6;
         },
         1},
        {"H - V not raised by a positive offset",
         [](ConnectionRecord* r) {
             r->main_height = 0.5;
             r->side[kSideRight].h_o = 50.0;
             r->side[kSideRight].h_u = 50.0;
         },
         0},
        // No side: R + L = b/2 + b/2 of the main beam = 0.8.
        {"R + L below 1",
         [](ConnectionRecord* r) {
             r->side[kSideRight].present = 0;
             r->main_beam.b_fo = r->main_beam.b_fu = 0.8;
         },
         0},
        {"R + L of the main beam alone",
         [](ConnectionRecord* r) {
             r->side[kSideRight].present = 0;
             r->main_beam.b_fo = r->main_beam.b_fu = 1.2;
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedRecord record;
        Hand_Record(record.get());
        c.change(record.get());
        TempFolder folder;
        const std::string path = folder.file("POS1_01.json");
        FILE* old = std::fopen(path.c_str(), "w");
        std::fputs("the last good scene", old);
        std::fclose(old);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Build_Joint_3D_Model(record.get(), path.c_str()), c.built);
        const std::string said = testing::internal::GetCapturedStdout();
        if (c.built) {
            KSVDraw3dScene scene;
            EXPECT_TRUE(Json_ReadScene(&scene, File_Content(path)));
            EXPECT_NE(scene.findObject(10000), nullptr);
            continue;
        }
        EXPECT_NE(said.find("zu klein"), std::string::npos) << said;
        EXPECT_EQ(File_Content(path), "the last good scene");
        KSVDraw3dScene scene;
        testing::internal::CaptureStdout();
        EXPECT_EQ(Build_Joint_3D_Scene(record.get(), &scene), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(scene.objects.empty());
        EXPECT_TRUE(scene.tools.empty());
    }
}

// A file that cannot be written: the caller is told, nothing is left behind.
TEST_F(JointModelTest, AnUnwritableSceneFileIsReported) {
    OwnedRecord record;
    Hand_Record(record.get());
    TempFolder folder;
    const std::string missing = folder.file("no such folder/POS1_01.json");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Build_Joint_3D_Model(record.get(), missing.c_str()), 0);
    // A folder standing where the file should go is not replaced.
    const std::string taken = folder.file("POS1_01.json");
    std::filesystem::create_directory(taken);
    EXPECT_EQ(Build_Joint_3D_Model(record.get(), taken.c_str()), 0);
    EXPECT_EQ(Build_Joint_3D_Model(record.get(), nullptr), 0);
    EXPECT_EQ(Build_Joint_3D_Model(nullptr, taken.c_str()), 0);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("nicht geschrieben"), std::string::npos) << said;
    EXPECT_FALSE(Path_Exists(missing));
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // And the same record into a writable place: the file is the scene.
    const std::string good = folder.file("POS1_02.json");
    EXPECT_EQ(Build_Joint_3D_Model(record.get(), good.c_str()), 1);
    KSVDraw3dScene scene;
    EXPECT_TRUE(Json_ReadScene(&scene, File_Content(good)));
    EXPECT_NE(scene.findObject(10000), nullptr);
}

}  // namespace
