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

#include "base/work_path.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "scene3d/joint_model.h"
#include "scene3d/scene_json_reader.h"
#include "scene3d/scene_json_writer.h"
#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"
#include "scene3d/section_solid.h"
#include "scene3d/transform3d.h"
#include "section/cross_section_record.h"
#include "section/section_values.h"
#include "support/connection_fixture.h"
#include "thinwall/dwqb_model.h"

namespace {

using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

// The section library writes its exchange files beside the work prefix: a
// work folder of the test's own keeps them out of the current folder.
class JointModelTest : public JointTest {
protected:
    TempFolder work;

    void SetUp() override {
        JointTest::SetUp();
        Set_Work_Path(work.file("POS1").c_str());
    }
    void TearDown() override {
        Reset_Work_Path_State();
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

// --------------------------------------------------------------------- welds

// End plate: L_web = l_p - (t_o - ü_o) = 200 - (13.5 - 5) = 191.5 mm (the
// bottom edge ü_u = 20 lies below the flange t_u = 13.5), both welds from
// z = 0.1 max(ü_o, t_o) = 1.35 cm, at the plate's face x = 0.1 t_p and the
// web's faces y = -+0.05 t_w.
TEST_F(JointModelTest, TheEndPlateWeldsRunAlongTheWebBetweenTheFlanges) {
    OwnedRecord record;
    Hand_Record(record.get());
    ConnectionSide& s = record->side[kSideRight];
    s.ue_o = 5.0;
    s.ue_u = 20.0;
    s.beam.t_fo = s.beam.t_fu = 13.5;
    s.plates[kEndPlate].l = 200.0;
    s.a_w = 4.0;
    auto scene = Scene_Of(record.get());
    auto* welds = Find<KSVDraw3dAssembly>(*scene, 10010);
    ASSERT_NE(welds, nullptr);
    const auto inst = Instances(welds);
    ASSERT_EQ(inst.size(), 2u);
    const double t_p = s.plates[kEndPlate].t, t_w = s.beam.t_w;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        auto* weld = dynamic_cast<KSVDraw3dWeld*>(inst[k]->target);
        ASSERT_NE(weld, nullptr);
        KSVDraw3dWeldParams p;
        ASSERT_TRUE(weld->getParams(p));
        EXPECT_NEAR(p.rparam[0], 19.15, 1e-9);
        EXPECT_EQ(p.rparam[2], 4.0);
        EXPECT_EQ(p.rparam[3], 90.0);
        EXPECT_NEAR(p.rparam[4], 0.4, 1e-12);
        EXPECT_EQ(p.rparam[7], 0.1);
        const Vector3 at = Last_Translation(inst[k]);
        EXPECT_NEAR(at.x, 0.1 * t_p, 1e-12);
        EXPECT_NEAR(at.y, (k == 0 ? -0.05 : 0.05) * t_w, 1e-12);
        EXPECT_NEAR(at.z, 1.35, 1e-12);
    }
    // No throat, no weld assembly.
    s.a_w = 0.01;
    auto bare = Scene_Of(record.get());
    EXPECT_EQ(Find<KSVDraw3dObject>(*bare, 10010), nullptr);
}

// Cleats welded to the web: the weld assembly is there even without welds;
// the end welds at the legs come with their flag and their own throat.
TEST_F(JointModelTest, TheCleatWeldAssemblyIsAlwaysThere) {
    struct Case {
        double a_w;
        int end_welds;
        double a_2;
        size_t want;
    };
    const Case cases[] = {{0.0, 0, 0.0, 0}, {0.0, 1, 4.0, 2}, {5.0, 0, 4.0, 6}, {5.0, 1, 4.0, 8}, {5.0, 1, 0.01, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a_w " << c.a_w << " end welds " << c.end_welds << " a_2 " << c.a_2);
        OwnedRecord record;
        Load_Example("cleats_bolted_welded", record.get());
        ConnectionSide& s = record->side[kSideRight];
        s.a_w = c.a_w;
        s.web_reinforced = c.end_welds;
        s.a_w2 = c.a_2;
        auto scene = Scene_Of(record.get());
        auto* welds = Find<KSVDraw3dAssembly>(*scene, 10010);
        ASSERT_NE(welds, nullptr);
        EXPECT_EQ(welds->name, "Schwei\xDFn\xE4hte rechts");
        const auto w = Welds(welds);
        ASSERT_EQ(w.size(), c.want);
        if (c.end_welds && c.a_2 > 0.01) {
            KSVDraw3dWeldParams p;
            ASSERT_TRUE(w.back()->getParams(p));
            EXPECT_EQ(p.rparam[2], c.a_2);
            EXPECT_NEAR(p.rparam[0], 0.1 * s.b_a, 1e-12);
        }
    }
}

// A fin plate through a hollow secondary beam: six welds at the tube. Round
// tube D_t = 200, a_2 = 5, t = 10: psi = 2 asin(2 * 5 / 200) = 2 asin(0.05)
// = 5.7320 degrees, so the four welds along the tube have the angle 95.732;
// f = 200 sin²(asin(10/200) / 2) = 200 * 0.0250104² = 0.12510 mm. A
// rectangular tube: psi = 0, the welds lie at z = 0 and z = h.
TEST_F(JointModelTest, TheWeldsAtAHollowSectionFollowTheTubeWall) {
    struct Case {
        const char* what;
        int type;
        double angle;  // of welds 1, 2, 4, 5
        double f;      // mm
    };
    const Case cases[] = {{"round", 9, 95.732, 0.12510}, {"rectangular", 8, 90.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedRecord record;
        Load_Example("fin_plate", record.get());
        ConnectionSide& s = record->side[kSideRight];
        s.beam.kind = 0;
        s.beam.type = c.type;
        s.beam.h = 200.0;
        s.beam.t_w = 10.0;
        s.beam.b_fo = s.beam.b_fu = 200.0;
        s.beam.t_fo = s.beam.t_fu = 10.0;
        s.plates[kFinPlate].t = 10.0;
        s.a_w2 = 5.0;
        ASSERT_TRUE(Side_Is_Hollow(&s));
        std::string said;
        auto scene = Scene_Of(record.get(), nullptr, &said);
        EXPECT_EQ(said.find("Reader"), std::string::npos) << said;
        auto* welds = Find<KSVDraw3dAssembly>(*scene, 10008);
        ASSERT_NE(welds, nullptr);
        EXPECT_EQ(welds->name, "Schwei\xDFn\xE4hte am Hohlprofil rechts");
        ASSERT_NE(welds->appearance, nullptr);
        EXPECT_EQ(welds->appearance->id, 10017);
        const auto inst = Instances(welds);
        ASSERT_EQ(inst.size(), 6u);
        const double want_angle[6] = {c.angle, c.angle, 90.0, c.angle, c.angle, 90.0};
        const double want_z[6] = {0.1 * c.f, 0.1 * c.f, 0.0, 0.1 * (200.0 - c.f), 0.1 * (200.0 - c.f), 20.0};
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k + 1);
            KSVDraw3dWeldParams p;
            ASSERT_TRUE(dynamic_cast<KSVDraw3dWeld*>(inst[k]->target)->getParams(p));
            EXPECT_NEAR(p.rparam[3], want_angle[k], 5e-4);
            EXPECT_EQ(p.rparam[2], 5.0);
            EXPECT_NEAR(Last_Translation(inst[k]).z, want_z[k], 1e-5);
        }
        // The tube is drawn, its bolts are not: the plate is welded.
        EXPECT_NE(Find<KSVDraw3dObject>(*scene, 10004), nullptr);
        for (KSVDraw3dObject* o : All_Objects(*scene)) EXPECT_EQ(dynamic_cast<KSVDraw3dBolt*>(o), nullptr);
    }
}

// The tube welds' angles are not finite when a_2 > D_t/2 (asin of more than
// 1) or t > D_t: those four welds are left out with a message, the two
// across the slot stay, and no NaN reaches the file, which is written.
TEST_F(JointModelTest, TubeWeldsWithoutFiniteAnglesAreLeftOut) {
    struct Case {
        const char* what;
        double a_2, t;
    };
    const Case cases[] = {{"throat above half the diameter", 101.0, 10.0}, {"slot wider than the tube", 5.0, 201.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedRecord record;
        Load_Example("fin_plate", record.get());
        ConnectionSide& s = record->side[kSideRight];
        s.beam.kind = 0;
        s.beam.type = 9;
        s.beam.h = 200.0;
        s.beam.t_w = 10.0;
        s.plates[kFinPlate].t = c.t;
        s.a_w2 = c.a_2;
        std::string said, text;
        auto scene = Scene_Of(record.get(), &text, &said);
        EXPECT_NE(said.find("Hohlprofil rechts"), std::string::npos) << said;
        EXPECT_NE(said.find("ausgelassen"), std::string::npos) << said;
        auto* welds = Find<KSVDraw3dAssembly>(*scene, 10008);
        ASSERT_NE(welds, nullptr);
        const auto w = Welds(welds);
        ASSERT_EQ(w.size(), 2u);
        for (KSVDraw3dWeld* weld : w) {
            KSVDraw3dWeldParams p;
            ASSERT_TRUE(weld->getParams(p));
            EXPECT_EQ(p.rparam[3], 90.0);
        }
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
        TempFolder folder;
        testing::internal::CaptureStdout();
        EXPECT_EQ(Build_Joint_3D_Model(record.get(), folder.file("POS1_01.json").c_str()), 1);
        testing::internal::GetCapturedStdout();
    }
}

// ------------------------------------------------------------ holes and bolts

// The cutter set that drills the fin plate: the target of its element cut.
KSVDraw3dAssembly* Element_Cutters(KSVDraw3dScene& scene) {
    auto* element = Find<KSVDraw3dAssembly>(scene, 10006);
    if (element == nullptr || element->cut.empty()) return nullptr;
    auto* ref = dynamic_cast<KSVDraw3dObjectReference*>(element->cut[0]);
    return ref ? dynamic_cast<KSVDraw3dAssembly*>(ref->target) : nullptr;
}

// Slotted holes in a fin plate T_NT = 10 for d = 20, c_n = 2 and the slot
// length v = 10: cylinders of radius 0.05 (20 + 2) = 1.1 and height 0.12 * 10
// = 1.2 at x = +-0.05 v = +-0.5, a box (0.1 v, 0.12 T_NT, 2 r) = (1.0, 1.2,
// 2.2) moved by (-0.5, -0.6, -1.1); kinds 3 and 5 stand upright (90 degrees
// about y). The web's holes are round, of radius 1.1, in a set of their own.
TEST_F(JointModelTest, SlottedHolesAreTwoCylindersAndABox) {
    for (int kind : {2, 3, 4, 5}) {
        SCOPED_TRACE(kind);
        OwnedRecord record;
        Load_Example("fin_plate", record.get());
        ConnectionSide& s = record->side[kSideRight];
        ASSERT_NEAR(s.plates[kFinPlate].t, 10.0, 1e-9);
        s.fastener_b.hole_kind = kind;
        s.fastener_b.d = 20.0;
        s.fastener_b.clearance = 2.0;
        s.fastener_b.enlarged_clearance = 10.0;
        auto scene = Scene_Of(record.get());
        KSVDraw3dAssembly* set = Element_Cutters(*scene);
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->children.size(), static_cast<size_t>(s.n_y * s.n_z));
        auto* slot = dynamic_cast<KSVDraw3dAssembly*>(Instances(set)[0]->target);
        ASSERT_NE(slot, nullptr);
        const bool upright = kind == 3 || kind == 5;
        ASSERT_EQ(slot->transform.size(), upright ? 1u : 0u);
        if (upright) {
            const TransformStep& t = slot->transform[0];
            EXPECT_EQ(t.kind, 1);
            EXPECT_EQ(t.a, 0.0);
            EXPECT_EQ(t.b, 1.0);
            EXPECT_EQ(t.c, 0.0);
            EXPECT_EQ(t.d, 90.0);
        }
        const auto parts = Instances(slot);
        ASSERT_EQ(parts.size(), 3u);
        for (int k = 0; k < 2; ++k) {
            auto* cyl = dynamic_cast<KSVDraw3dCylinder*>(parts[k]->target);
            ASSERT_NE(cyl, nullptr);
            EXPECT_NEAR(cyl->geometry[0], 1.1, 1e-12);
            EXPECT_NEAR(cyl->geometry[1], 1.2, 1e-12);
            EXPECT_EQ(cyl->dir.y, -1.0);
            EXPECT_NEAR(Last_Translation(parts[k]).x, k == 0 ? 0.5 : -0.5, 1e-12);
        }
        auto* box = dynamic_cast<KSVDraw3dBox*>(parts[2]->target);
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->geometry[0], 1.0, 1e-12);
        EXPECT_NEAR(box->geometry[1], 1.2, 1e-12);
        EXPECT_NEAR(box->geometry[2], 2.2, 1e-12);
        ASSERT_EQ(box->transform.size(), 1u);
        EXPECT_NEAR(box->transform[0].a, -0.5, 1e-12);
        EXPECT_NEAR(box->transform[0].b, -0.6, 1e-12);
        EXPECT_NEAR(box->transform[0].c, -1.1, 1e-12);
        EXPECT_TRUE(parts[2]->transform.empty());
    }
}

// Normal holes: element and web share one set of radius 0.05 (d + c_n);
// oversized holes (v = 4): the element's radius is 0.05 (d + 4), the web
// keeps its normal holes in a set of its own.
TEST_F(JointModelTest, OversizedHolesLeaveTheWebItsNormalHoles) {
    struct Case {
        int kind;
        double want_element_r;
        bool own_web_set;
    };
    for (const Case& c : {Case{0, 1.1, false}, Case{1, 1.2, true}}) {
        SCOPED_TRACE(c.kind);
        OwnedRecord record;
        Load_Example("fin_plate", record.get());
        ConnectionSide& s = record->side[kSideRight];
        s.fastener_b.hole_kind = c.kind;
        s.fastener_b.d = 20.0;
        s.fastener_b.clearance = 2.0;
        s.fastener_b.enlarged_clearance = 4.0;
        auto scene = Scene_Of(record.get());
        KSVDraw3dAssembly* set = Element_Cutters(*scene);
        ASSERT_NE(set, nullptr);
        auto* cyl = dynamic_cast<KSVDraw3dCylinder*>(Instances(set)[0]->target);
        ASSERT_NE(cyl, nullptr);
        EXPECT_NEAR(cyl->geometry[0], c.want_element_r, 1e-12);
        // The beam's last cut is the web's set.
        auto* beam = Find<KSVDraw3dObjectReference>(*scene, 10004);
        ASSERT_NE(beam, nullptr);
        auto* web_ref = dynamic_cast<KSVDraw3dObjectReference*>(beam->cut.back());
        ASSERT_NE(web_ref, nullptr);
        auto* web_set = dynamic_cast<KSVDraw3dAssembly*>(web_ref->target);
        ASSERT_NE(web_set, nullptr);
        EXPECT_EQ(web_set->id != set->id, c.own_web_set);
        auto* web_cyl = dynamic_cast<KSVDraw3dCylinder*>(Instances(web_set)[0]->target);
        ASSERT_NE(web_cyl, nullptr);
        EXPECT_NEAR(web_cyl->geometry[0], 1.1, 1e-12);
        // A set of its own reaches through the web, the shared one through the plate.
        const double through = c.own_web_set ? s.beam.t_w : s.plates[kFinPlate].t;
        EXPECT_NEAR(web_cyl->geometry[1], 0.12 * through, 1e-12);
    }
}

// The bolts at the secondary beam: one bolt per group, its record from the
// fastener, the grip g = 2 T_NT + t_w through two cleats (shank d - 1) or
// T_NT + t_w through a fin plate (shank 0.9 d); every instance turned 25
// degrees further about -y.
TEST_F(JointModelTest, TheSecondaryBeamBoltsCarryTheirGrip) {
    for (const char* folder : {"cleats_bolted", "fin_plate"}) {
        SCOPED_TRACE(folder);
        OwnedRecord record;
        Load_Example(folder, record.get());
        const ConnectionRecord* r = record.get();
        const ConnectionSide& s = r->side[kSideRight];
        const FastenerRecord& f = s.fastener_b;
        const double T_NT = Side_Element_Thickness_NT(r->type, &s);
        const bool cleats = r->type == kTypeCleatsBolted;
        const double g = cleats ? 2.0 * T_NT + s.beam.t_w : T_NT + s.beam.t_w;
        auto scene = Scene_Of(r);
        auto* group = Find<KSVDraw3dAssembly>(*scene, 10008);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->name, "Schrauben rechts");
        const auto inst = Instances(group);
        ASSERT_EQ(inst.size(), static_cast<size_t>(s.n_y * s.n_z));
        KSVDraw3dBolt* bolt = Group_Bolt(group);
        ASSERT_NE(bolt, nullptr);
        KSVDraw3dBoltParams p;
        ASSERT_TRUE(bolt->getParams(p));
        EXPECT_NEAR(p.rparam[0], cleats ? f.d - 1.0 : 0.9 * f.d, 1e-12);
        EXPECT_EQ(p.rparam[1], f.d);
        EXPECT_EQ(p.rparam[2], f.t_k);
        EXPECT_EQ(p.rparam[3], f.t_m);
        EXPECT_EQ(p.rparam[4], f.s);
        EXPECT_EQ(p.rparam[5], f.d_p);
        EXPECT_EQ(p.rparam[6], f.t_p);
        EXPECT_NEAR(p.rparam[7], 0.2 * g, 1e-12);
        EXPECT_NEAR(p.rparam[8], f.t_p + ((s.bolt_opts_nt & 1) ? 0.1 : 0.9) * g, 1e-12);
        EXPECT_NEAR(p.rparam[9], g, 1e-12);
        EXPECT_EQ(p.rparam[13], 25.0);
        EXPECT_EQ(p.rparam[17], 0.1);
        EXPECT_EQ(p.iparam[0], f.washer_sides == 2 ? 23 : 21);
        EXPECT_EQ(bolt->dir.y, -1.0);
        for (size_t k = 0; k < inst.size(); ++k) {
            ASSERT_EQ(inst[k]->transform.size(), 2u);
            EXPECT_EQ(inst[k]->transform[0].kind, 1);
            EXPECT_EQ(inst[k]->transform[0].b, -1.0);
            EXPECT_EQ(inst[k]->transform[0].d, 25.0 * k);
        }
        const double want_y = cleats ? 0.05 * g : 0.1 * (0.5 * s.beam.t_w + T_NT);
        EXPECT_NEAR(Last_Translation(inst[0]).y, want_y, 1e-12);
        // The first column lies e_x0 inside the element's outer end, the
        // first row e_z0 below its top edge.
        const double P = Side_Element_Projection(r->type, &s);
        EXPECT_NEAR(Last_Translation(inst[0]).x, 0.1 * (P - s.d_y[0]), 1e-12);
        EXPECT_NEAR(Last_Translation(inst[0]).z, 0.1 * (s.d_z[0] + s.ue_o), 1e-12);
    }
}

// Both sides on a beam web: one group "Schrauben" through the web and both
// elements, G = t_w + T_HT(right) + T_HT(left) = 8.6 + 10 + 10 = 28.6 mm for
// the end plates on an IPE400; the left element is cut by a second
// reference to the right side's cutters, and there is no left group.
TEST_F(JointModelTest, BoltsThroughABeamWebHoldBothSides) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    ConnectionSide_Copy(&r->side[kSideRight], &r->side[kSideLeft]);
    r->side[kSideLeft].h_o = 20.0;
    auto scene = Scene_Of(r);
    auto* group = Find<KSVDraw3dAssembly>(*scene, 10012);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name, "Schrauben");
    EXPECT_EQ(Find<KSVDraw3dObject>(*scene, 10013), nullptr);
    KSVDraw3dBoltParams p;
    ASSERT_TRUE(Group_Bolt(group)->getParams(p));
    EXPECT_NEAR(p.rparam[9], r->main_beam.t_w + 10.0 + 10.0, 1e-12);
    EXPECT_NEAR(p.rparam[9], 28.6, 1e-9);
    EXPECT_NEAR(p.rparam[0], 0.9 * r->side[kSideRight].fastener_a.d, 1e-12);
    EXPECT_EQ(Group_Bolt(group)->dir.x, -1.0);
    ASSERT_EQ(group->transform.size(), 1u);
    EXPECT_NEAR(group->transform[0].a, 1.0, 1e-12);  // 0.1 T_HT

    auto* left = Find<KSVDraw3dAssembly>(*scene, 10007);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->name, "Stirnplatte links");
    ASSERT_EQ(left->cut.size(), 1u);
    auto* cut = dynamic_cast<KSVDraw3dObjectReference*>(left->cut[0]);
    ASSERT_EQ(cut->transform.size(), 2u);
    EXPECT_NEAR(cut->transform[0].c, -2.0, 1e-12);  // -0.1 h_o of the left side
    EXPECT_NEAR(cut->transform[1].a, 1.0, 1e-12);

    // The left side: turned about z, moved by the web, then down by h_o.
    auto* side = Find<KSVDraw3dAssembly>(*scene, 10003);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->name, "Anschluss links");
    ASSERT_EQ(side->transform.size(), 3u);
    const TransformStep& turn = side->transform[0];
    EXPECT_EQ(turn.kind, 1);
    EXPECT_EQ(turn.c, 1.0);
    EXPECT_EQ(turn.d, -180.0);
    EXPECT_NEAR(side->transform[1].a, -0.1 * r->main_beam.t_w, 1e-12);
    EXPECT_NEAR(side->transform[2].c, 2.0, 1e-12);
    auto* joint = Find<KSVDraw3dAssembly>(*scene, 10000);
    EXPECT_EQ(Child_Ids(joint), (std::vector<int>{10002, 10003, 10001}));
}

// A column with both sides: a group per side through its flange, the left
// one turned and moved back by the column: -(0.1 G + 0.1 (h - t_o)). With
// column code 4 four bolts per row, turned 0, 25, 50, 75 degrees in the
// first row and on in the next.
TEST_F(JointModelTest, BoltsThroughAColumnFormAGroupPerSide) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    ConnectionRecord* r = record.get();
    r->support = kSupportColumnFlange;
    ConnectionSide_Copy(&r->side[kSideRight], &r->side[kSideLeft]);
    r->side[kSideRight].n_x_ht = 4;
    r->side[kSideRight].p_x_ht = 30.0;
    r->main_height = 300.0;
    auto scene = Scene_Of(r);
    auto* right = Find<KSVDraw3dAssembly>(*scene, 10012);
    auto* left = Find<KSVDraw3dAssembly>(*scene, 10013);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(right->name, "Schrauben rechts");
    EXPECT_EQ(left->name, "Schrauben links");
    EXPECT_EQ(Group_Bolt(right)->dir.x, -1.0);
    EXPECT_EQ(Group_Bolt(left)->dir.x, 1.0);
    const SectionRecord& m = r->main_beam;
    const double G_left = m.t_fo + 10.0;
    ASSERT_EQ(left->transform.size(), 1u);
    EXPECT_NEAR(left->transform[0].a, -(0.1 * G_left + 0.1 * (m.h - m.t_fo)), 1e-12);
    KSVDraw3dBoltParams p;
    ASSERT_TRUE(Group_Bolt(right)->getParams(p));
    EXPECT_NEAR(p.rparam[9], m.t_fu + 10.0, 1e-12);
    EXPECT_EQ(Find<KSVDraw3dObjectReference>(*scene, 10014)->name, "St\xFCtze");

    const auto inst = Instances(right);
    ASSERT_EQ(inst.size(), static_cast<size_t>(4 * r->side[kSideRight].n_z_ht));
    for (size_t k = 0; k < inst.size(); ++k) EXPECT_EQ(inst[k]->transform[0].d, 25.0 * k);
    ASSERT_GE(inst.size(), 8u);
    const double y_w = 0.1 * (Side_Element_HalfWidth(r->type, &r->side[kSideRight]) - r->side[kSideRight].e_x0_ht);
    const double ys[4] = {y_w, -y_w, y_w - 3.0, 3.0 - y_w};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(Last_Translation(inst[k]).y, ys[k], 1e-12);
}

// -------------------------------------------------- members that cannot be drawn

// A section the library cannot describe leaves its member out with a
// message: the main member takes its holes and bolt groups with it (the
// empty assembly 10001 stays), a secondary beam leaves the rest of its side.
TEST_F(JointModelTest, AMemberWithoutASectionIsLeftOut) {
    struct Case {
        const char* what;
        bool main;
        std::vector<int> absent;
        std::vector<int> present;
    };
    const Case cases[] = {
        {"main member", true, {10014, 10012}, {10001, 10002, 10004, 10006}},
        {"secondary beam", false, {10004}, {10001, 10002, 10006, 10010, 10012, 10014}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedRecord record;
        Load_Example("cleats_bolted_welded", record.get());
        SectionRecord& section = c.main ? record->main_beam : record->side[kSideRight].beam;
        section.kind = 7;  // no kind of section the library knows
        std::string said;
        auto scene = Scene_Of(record.get(), nullptr, &said);
        EXPECT_NE(said.find("ausgelassen"), std::string::npos) << said;
        for (int id : c.absent) EXPECT_EQ(Find<KSVDraw3dObject>(*scene, id), nullptr) << id;
        for (int id : c.present) EXPECT_NE(Find<KSVDraw3dObject>(*scene, id), nullptr) << id;
        if (c.main) {
            EXPECT_TRUE(Find<KSVDraw3dAssembly>(*scene, 10001)->children.empty());
        }
    }
}

// A section that the library describes but whose solid cannot be built (the
// thin-walled model without its outlines): every member is left out with a
// message, nothing acts on a missing solid, and the scene is still written.
TEST_F(JointModelTest, MembersWithoutASolidAreLeftOut) {
    for (const char* folder : kExampleFolders) {
        SCOPED_TRACE(folder);
        OwnedRecord record;
        Load_Example(folder, record.get());
        Scene_Of(record.get());  // the section library's modes are set up
        Set_DWQB_Outline_Switch(0);
        std::string said;
        auto scene = Scene_Of(record.get(), nullptr, &said);
        Set_DWQB_Outline_Switch(1);
        EXPECT_NE(said.find("kein Volumenkoerper"), std::string::npos) << said;
        for (int id : {10004, 10014}) EXPECT_EQ(Find<KSVDraw3dObject>(*scene, id), nullptr) << id;
        for (int id : {10000, 10001, 10002}) EXPECT_NE(Find<KSVDraw3dObject>(*scene, id), nullptr) << id;
        for (KSVDraw3dObject* o : All_Objects(*scene)) {
            EXPECT_EQ(dynamic_cast<KSVDraw3dUnion*>(o), nullptr);
            if (auto* ref = dynamic_cast<KSVDraw3dObjectReference*>(o)) {
                EXPECT_NE(ref->target, nullptr);
            }
        }
        TempFolder out;
        testing::internal::CaptureStdout();
        Set_DWQB_Outline_Switch(0);
        EXPECT_EQ(Build_Joint_3D_Model(record.get(), out.file("POS1_01.json").c_str()), 1);
        Set_DWQB_Outline_Switch(1);
        testing::internal::GetCapturedStdout();
    }
}

// ------------------------------------------------------------ members' cuts

// The end cut of a rolled member sits 0.0125 h inside its ends (the outline
// is centred); a parametric one at the ends themselves.
TEST_F(JointModelTest, TheMainMembersEndCutsFollowItsKind) {
    for (int kind : {1, 0}) {
        SCOPED_TRACE(kind);
        OwnedRecord record;
        Load_Example("end_plate", record.get());
        ConnectionRecord* r = record.get();
        if (kind == 0) {
            r->main_beam.kind = 0;
            r->main_beam.rolled = 0;
        }
        auto scene = Scene_Of(r);
        auto* member = Find<KSVDraw3dObjectReference>(*scene, 10014);
        ASSERT_NE(member, nullptr);
        auto* solid = dynamic_cast<KSVDraw3dUnion*>(member->target);
        ASSERT_NE(solid, nullptr);
        const double L_M = dynamic_cast<KSVDraw3dExtrusion*>(solid->children[0])->vector.x;
        const double c = kind == 1 ? 0.0125 * r->main_beam.h : 0.0;
        std::vector<KSVDraw3dHalfspace*> cuts;
        for (KSVDraw3dBaseObject* o : solid->cut) cuts.push_back(dynamic_cast<KSVDraw3dHalfspace*>(o));
        ASSERT_EQ(cuts.size(), 2u);
        EXPECT_NEAR(cuts[0]->origin.x, L_M - c, 1e-9);
        EXPECT_EQ(cuts[0]->dir.x, 4.0);
        EXPECT_EQ(cuts[0]->dir.z, 1.0);
        EXPECT_NEAR(cuts[1]->origin.x, c, 1e-9);
        EXPECT_EQ(cuts[1]->dir.x, -4.0);
        EXPECT_EQ(cuts[1]->dir.z, -1.0);
        EXPECT_EQ(cuts[0]->state & kStateHalfspace, kStateHalfspace);
        // L_M = 0.1 H + 2 D; beam web: turned about z and moved by half the web.
        ASSERT_GE(solid->transform.size(), 2u);
        const TransformStep& turn = solid->transform[solid->transform.size() - 2];
        EXPECT_EQ(turn.kind, 1);
        EXPECT_EQ(turn.c, 1.0);
        EXPECT_EQ(turn.d, 90.0);
    }
}

// A notch gets a cutter only when its flag is set and both its depth and
// length exceed 0.1 mm (values of 0.01 mm or less count as no notch).
TEST_F(JointModelTest, SmallNotchesGetNoCutter) {
    struct Case {
        double e_o, a_o;
        int flag;
        bool cutter;
    };
    const Case cases[] = {{40.0, 90.0, 1, true}, {0.005, 90.0, 1, false}, {40.0, 0.05, 1, false},
                          {40.0, 90.0, 0, false}, {0.2, 0.2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "e_o " << c.e_o << " a_o " << c.a_o << " flag " << c.flag);
        OwnedRecord record;
        Load_Example("end_plate", record.get());
        ConnectionSide& s = record->side[kSideRight];
        s.notch_o = c.flag;
        s.e_o = c.e_o;
        s.a_o = c.a_o;
        s.notch_u = 0;
        auto scene = Scene_Of(record.get());
        auto* beam = Find<KSVDraw3dObjectReference>(*scene, 10004);
        ASSERT_NE(beam, nullptr);
        int cutters = 0;
        for (KSVDraw3dBaseObject* o : beam->cut) {
            auto* e = dynamic_cast<KSVDraw3dExtrusion*>(o);
            if (e == nullptr) continue;
            ++cutters;
            ASSERT_EQ(e->outline.points.size(), 5u);
            EXPECT_NEAR(e->outline.points[2].x, 0.1 * (c.a_o - s.r_notch), 1e-12);
            EXPECT_NEAR(e->outline.points[1].y, 0.1 * c.e_o, 1e-12);
            EXPECT_NEAR(e->vector.z, 0.2 * s.beam.b_fo, 1e-12);
        }
        EXPECT_EQ(cutters, c.cutter ? 1 : 0);
    }
}

// ------------------------------------------------------------ section solids

// A round tube becomes two half rings. Outside diameter 21.9 cm, wall 0.8
// cm, scale 1: r = 10.95, r - t = 10.15.
TEST_F(JointModelTest, ARoundTubeIsTwoHalfRings) {
    CrossSectionRecord tube;
    Init_Cross_Section(&tube);
    ASSERT_TRUE(Set_Parametric_Cross_Section(&tube, 5, 100, 6, 0, nullptr, nullptr));
    tube.start[0] = tube.end[0] = 21.9;
    tube.start[5] = tube.end[5] = 0.8;
    Set_DWQB_Outline_Switch(1);
    const SectionSolidOptions options{1.0, 1e-6, 1000000, 1, {0, 0}};
    SectionOutlineList* list = Build_Section_Outlines(&tube, 0.5, &options);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    const double want[2][4] = {{10.95, -10.95, -10.15, 10.15}, {-10.95, 10.95, 10.15, -10.15}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const SectionOutline& o = (*list)[k];
        ASSERT_EQ(o.points.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(o.points[i].x, 0.0);
            EXPECT_NEAR(o.points[i].y, want[k][i], 1e-12);
            EXPECT_EQ(o.points[i].z, 0.0);
        }
        ASSERT_EQ(o.arcs.size(), 2u);
        EXPECT_EQ(o.arcs[0].index, 0);
        EXPECT_NEAR(o.arcs[0].mid.z, k == 0 ? 10.95 : -10.95, 1e-12);
        EXPECT_EQ(o.arcs[1].index, 2);
        EXPECT_NEAR(o.arcs[1].mid.z, k == 0 ? 10.15 : -10.15, 1e-12);
    }
    Free_Section_Outlines(list);
    Release_Cross_Section(&tube);
}

// An I section: one outline per plate strip of its thin-walled model (five:
// four half flanges and the web), each closed by at least three points. A
// piece no longer than minLength is left out: with a minLength above every
// piece the outlines are empty and the solid is a union without children.
// The solid is a union of one extrusion per outline; the haunched solid one
// haunched beam each.
TEST_F(JointModelTest, AnISectionIsOneExtrusionPerStrip) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    SectionRecord beam;
    Init_Section_Record(&beam);
    Copy_Section_Record(&record->side[kSideRight].beam, &beam);
    const CrossSectionRecord* cross = Calc_Section_Values(&beam, 0, 1);
    ASSERT_NE(cross, nullptr);
    CrossSectionRecord copy;
    Init_Cross_Section(&copy);
    Copy_Cross_Section(&copy, cross);

    auto count_points = [&](const SectionSolidOptions& o) {
        SectionOutlineList* list = Build_Section_Outlines(&copy, 0.5, &o);
        EXPECT_NE(list, nullptr);
        if (list == nullptr) return std::vector<size_t>{};
        std::vector<size_t> points;
        for (const SectionOutline& outline : *list) {
            points.push_back(outline.points.size());
            for (const OutlineArc& a : outline.arcs) {
                EXPECT_GE(a.index, 0);
                EXPECT_LT(a.index, static_cast<int>(outline.points.size()));
            }
        }
        EXPECT_EQ(static_cast<int>(list->size()), Dwqb_Current_Model()->table.line_count);
        Free_Section_Outlines(list);
        return points;
    };
    const std::vector<size_t> points = count_points({1.0, 1e-6, 1000000, 1, {0, 0}});
    ASSERT_EQ(points.size(), 5u);
    for (size_t n : points) EXPECT_GE(n, 3u);
    for (size_t n : count_points({1.0, 1000.0, 1000000, 1, {0, 0}})) EXPECT_EQ(n, 0u);
    const SectionSolidOptions nothing_long{1.0, 1000.0, 1000000, 1, {0, 0}};
    KSVDraw3dUnion* empty = Build_Section_Solid(6, "", 0.5, &copy, {50.0, 0.0, 0.0}, &nothing_long);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->children.empty());
    KSVDraw3dBaseObject_addRef(empty);
    KSVDraw3dBaseObject_release(empty);

    KSVDraw3dUnion* solid = Build_Section_Solid(7, "I", 0.5, &copy, {50.0, 0.0, 0.0}, nullptr);
    ASSERT_NE(solid, nullptr);
    KSVDraw3dBaseObject_addRef(solid);
    EXPECT_EQ(solid->id, 7);
    EXPECT_EQ(static_cast<int>(solid->children.size()), Dwqb_Current_Model()->table.line_count);
    for (KSVDraw3dBaseObject* c : solid->children) {
        auto* e = dynamic_cast<KSVDraw3dExtrusion*>(c);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->id, 0);
        EXPECT_EQ(e->vector.x, 50.0);
    }
    KSVDraw3dBaseObject_release(solid);

    KSVDraw3dUnion* haunched = Build_Haunched_Section_Solid(8, "", 0.0, 1.0, &copy, {50.0, 0.0, 0.0}, nullptr);
    ASSERT_NE(haunched, nullptr);
    KSVDraw3dBaseObject_addRef(haunched);
    EXPECT_FALSE(haunched->children.empty());
    for (KSVDraw3dBaseObject* c : haunched->children) EXPECT_NE(dynamic_cast<KSVDraw3dHaunchedBeam*>(c), nullptr);
    KSVDraw3dBaseObject_release(haunched);

    EXPECT_EQ(Build_Section_Outlines(nullptr, 0.5, nullptr), nullptr);
    EXPECT_EQ(Build_Section_Solid(1, "", 0.5, nullptr, {1.0, 0.0, 0.0}, nullptr), nullptr);
    EXPECT_EQ(Build_Haunched_Section_Solid(1, "", 0.0, 1.0, nullptr, {1.0, 0.0, 0.0}, nullptr), nullptr);
    Free_Section_Outlines_If(nullptr);
    Release_Cross_Section(&copy);
    Release_Section_Record(&beam);
}

// ------------------------------------------------------- elements by side

// A fin plate on the left of a beam that is not hollow: its box is moved
// across the web, then back by the plate and the web, and its holes are cut
// from the web's other face: y = -0.05 (t_f + t_w).
TEST_F(JointModelTest, ALeftFinPlateLiesOnTheOtherFaceOfTheWeb) {
    OwnedRecord record;
    Load_Example("fin_plate", record.get());
    ConnectionRecord* r = record.get();
    ConnectionSide_Copy(&r->side[kSideRight], &r->side[kSideLeft]);
    const ConnectionSide& s = r->side[kSideLeft];
    const double t_w = s.beam.t_w, t_f = s.plates[kFinPlate].t, ue_o = s.ue_o;
    auto scene = Scene_Of(r);
    auto* element = Find<KSVDraw3dAssembly>(*scene, 10007);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->name, "Fahnenblech links");
    ASSERT_EQ(element->children.size(), 1u);
    auto* box = dynamic_cast<KSVDraw3dBox*>(element->children[0]);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->transform.size(), 2u);
    EXPECT_NEAR(box->transform[0].b, 0.05 * t_w, 1e-12);
    EXPECT_NEAR(box->transform[0].c, 0.1 * ue_o, 1e-12);
    EXPECT_NEAR(box->transform[1].b, -0.1 * (t_w + t_f), 1e-12);
    ASSERT_NE(box->appearance, nullptr);
    EXPECT_EQ(box->appearance->id, 10018);
    ASSERT_EQ(element->cut.size(), 1u);
    auto* cut = dynamic_cast<KSVDraw3dObjectReference*>(element->cut[0]);
    EXPECT_NEAR(Last_Translation(cut).y, -0.05 * (t_f + t_w), 1e-12);
    auto* bolts = Find<KSVDraw3dAssembly>(*scene, 10009);
    ASSERT_NE(bolts, nullptr);
    EXPECT_EQ(bolts->name, "Schrauben links");
    EXPECT_EQ(Group_Bolt(bolts)->dir.y, 1.0);
    EXPECT_NEAR(Last_Translation(Instances(bolts)[0]).y, -0.1 * (0.5 * t_w + t_f), 1e-12);
    auto* welds = Find<KSVDraw3dAssembly>(*scene, 10011);
    ASSERT_NE(welds, nullptr);
    EXPECT_EQ(Welds(welds).size(), 4u);
    EXPECT_NEAR(Last_Translation(welds).y, -0.1 * (t_w + t_f), 1e-12);
}

// Cleats at a hollow secondary beam are a T-profile in a slot of the tube,
// welded at the tube (L_e = h_e, t = t_e of the tee): no bolts at the beam,
// and the tube is cut by the element's own shape.
TEST_F(JointModelTest, CleatsAtAHollowBeamAreATeeInTheTube) {
    OwnedRecord record;
    Load_Example("cleats_bolted_welded", record.get());
    ConnectionSide& s = record->side[kSideRight];
    s.beam.kind = 0;
    s.beam.type = 8;
    s.beam.h = 200.0;
    s.beam.b_fo = s.beam.b_fu = 100.0;
    s.beam.t_w = s.beam.t_fo = s.beam.t_fu = 8.0;
    s.a_w2 = 4.0;
    auto scene = Scene_Of(record.get());
    auto* element = Find<KSVDraw3dAssembly>(*scene, 10006);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->name, "T-Profil rechts");
    ASSERT_EQ(element->children.size(), 1u);
    auto* welds = Find<KSVDraw3dAssembly>(*scene, 10008);
    ASSERT_NE(welds, nullptr);
    const auto w = Welds(welds);
    ASSERT_EQ(w.size(), 6u);
    KSVDraw3dWeldParams p;
    ASSERT_TRUE(w[0]->getParams(p));
    EXPECT_NEAR(p.rparam[0], 0.1 * (s.cleat.h - s.s), 1e-12);
    ASSERT_TRUE(w[2]->getParams(p));
    EXPECT_NEAR(p.rparam[0], 0.1 * s.cleat.t_w, 1e-12);
    EXPECT_EQ(Find<KSVDraw3dObject>(*scene, 10010), nullptr);
    auto* beam = Find<KSVDraw3dObjectReference>(*scene, 10004);
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(beam->cut.size(), 1u);
    auto* cut = dynamic_cast<KSVDraw3dObjectReference*>(beam->cut[0]);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(dynamic_cast<KSVDraw3dAssembly*>(cut->target)->name, "T-Profil rechts");
}

// ----------------------------------------------------------- where parts stand

struct Box3 {
    double lo[3] = {1e300, 1e300, 1e300};
    double hi[3] = {-1e300, -1e300, -1e300};
    void add(const Vector3& p) {
        const double v[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
};

// The corners of a solid in its own frame: an extrusion's outline at both
// ends, a box's eight corners, a union's children.
void Local_Points(const KSVDraw3dObject* o, std::vector<Vector3>& out) {
    if (auto* e = dynamic_cast<const KSVDraw3dExtrusion*>(o)) {
        for (const Vector3& p : e->outline.points) {
            out.push_back(p);
            out.push_back({p.x + e->vector.x, p.y + e->vector.y, p.z + e->vector.z});
        }
    } else if (auto* b = dynamic_cast<const KSVDraw3dBox*>(o)) {
        for (int k = 0; k < 8; ++k) {
            out.push_back({b->origin.x + ((k & 1) ? b->geometry[0] : 0.0), b->origin.y + ((k & 2) ? b->geometry[1] : 0.0),
                           b->origin.z + ((k & 4) ? b->geometry[2] : 0.0)});
        }
    } else if (auto* u = dynamic_cast<const KSVDraw3dAssembly*>(o)) {
        for (KSVDraw3dBaseObject* c : u->children) {
            auto* child = dynamic_cast<KSVDraw3dObject*>(c);
            if (child == nullptr) continue;
            std::vector<Vector3> inner;
            Local_Points(child, inner);
            const Transform3d t = child->totalTransform();
            for (Vector3& p : inner) {
                Transform3d_ApplyToPoint(&p, &p, &t);
                out.push_back(p);
            }
        }
    }
}

// The scene box of a solid reached through the chain of its holders, the
// innermost first (the solid itself, its reference, its assemblies).
Box3 World_Box(const std::vector<const KSVDraw3dObject*>& chain) {
    std::vector<Vector3> points;
    Local_Points(chain[0], points);
    Box3 box;
    for (Vector3 p : points) {
        for (const KSVDraw3dObject* o : chain) {
            const Transform3d t = o->totalTransform();
            Transform3d_ApplyToPoint(&p, &p, &t);
        }
        box.add(p);
    }
    return box;
}

// The end-plate example in the scene's frame (cm, x along the secondary
// beam, z down from the main member's top): the main beam's web ends at the
// face x = 0, the end plate stands on it from x = 0 to t_p, the secondary
// beam runs from the gap s for the drawn length, all hanging from the top.
TEST_F(JointModelTest, ThePartsOfTheEndPlateJointMeetWhereTheyShould) {
    OwnedRecord record;
    Load_Example("end_plate", record.get());
    const ConnectionRecord* r = record.get();
    const ConnectionSide& s = r->side[kSideRight];
    const SectionRecord& m = r->main_beam;
    auto scene = Scene_Of(r);
    auto* joint = Find<KSVDraw3dAssembly>(*scene, 10000);
    auto* main_assembly = Find<KSVDraw3dAssembly>(*scene, 10001);
    auto* member = Find<KSVDraw3dObjectReference>(*scene, 10014);
    auto* side = Find<KSVDraw3dAssembly>(*scene, 10002);
    auto* element = Find<KSVDraw3dAssembly>(*scene, 10006);
    auto* beam = Find<KSVDraw3dObjectReference>(*scene, 10004);
    ASSERT_TRUE(joint && main_assembly && member && side && element && beam);

    const Box3 main_box = World_Box({member->target, member, main_assembly, joint});
    EXPECT_NEAR(main_box.hi[0], -0.05 * m.t_w + 0.05 * m.b_fo, 1e-6);  // the flange's edge beyond the face
    EXPECT_NEAR(main_box.lo[2], 0.0, 1e-6);
    EXPECT_NEAR(main_box.hi[2], 0.1 * m.h, 1e-6);
    EXPECT_NEAR(main_box.lo[1], -main_box.hi[1], 1e-6);  // centred on the secondary beam

    auto* plate_ref = dynamic_cast<KSVDraw3dObjectReference*>(element->children[0]);
    const Box3 plate = World_Box({plate_ref->target, plate_ref, element, side, joint});
    const PlateRecord& p = s.plates[kEndPlate];
    EXPECT_NEAR(plate.lo[0], 0.0, 1e-9);
    EXPECT_NEAR(plate.hi[0], 0.1 * p.t, 1e-9);
    EXPECT_NEAR(plate.lo[1], -0.05 * p.b, 1e-9);
    EXPECT_NEAR(plate.hi[1], 0.05 * p.b, 1e-9);
    EXPECT_NEAR(plate.lo[2], 0.1 * (s.h_o + s.ue_o), 1e-9);
    EXPECT_NEAR(plate.hi[2], 0.1 * (s.h_o + s.ue_o + p.l), 1e-9);

    const Box3 secondary = World_Box({beam->target, beam, side, joint});
    EXPECT_NEAR(secondary.lo[0], 0.1 * s.s, 1e-6);
    EXPECT_NEAR(secondary.lo[2], 0.1 * s.h_o, 1e-6);
    EXPECT_NEAR(secondary.hi[2], 0.1 * (s.h_o + s.beam.h), 1e-6);
    EXPECT_NEAR(secondary.lo[1], -0.05 * s.beam.b_fo, 1e-6);
    EXPECT_NEAR(secondary.hi[1], 0.05 * s.beam.b_fo, 1e-6);
    // The plate sits on the beam's end: the gap is the plate.
    EXPECT_NEAR(0.1 * s.s, 0.1 * p.t, 1e-9);
}

}  // namespace
