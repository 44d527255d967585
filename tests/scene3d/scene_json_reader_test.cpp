// The scene reader: whole texts read into a scene, the keys of each class,
// the links between objects, the failures, and what the scene keeps.

#include "scene3d/scene_json_reader.h"

#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "scene3d/scene_parts.h"
#include "scene_objects_fixture.h"

namespace {

// All tests share the fixture's scene, and one test may read into it several times. A later read
// of a group replaces what that group held, so pointers taken from an earlier read must not be
// used after the next one.
class SceneReaderTest : public SceneObjectsTest {
protected:
    // Reads the text into the scene; answers what was printed.
    std::string Read(const std::string& text, bool* ok) {
        // The capture ends in this same method, so the messages of one read never mix with those
        // of the next. Google Test allows a single stdout capture at a time, so a test must not
        // call this while its own capture is running.
        testing::internal::CaptureStdout();
        *ok = Json_ReadScene(scene.get(), text);
        return testing::internal::GetCapturedStdout();
    }
    // Reads one record as the only object of the objects group.
    KSVDraw3dBaseObject* Read_Object(const std::string& record, bool* ok, std::string* printed = nullptr) {
        // The record is pasted in unchecked as the single element of the group's array, so broken
        // JSON in it shows up as a parse error and leaves the former objects in place.
        const std::string out = Read("[{\"type\":\"objects\",\"parts\":[" + record + "]}]", ok);
        if (printed) *printed = out;
        // Null has two meanings: the group does not hold exactly one slot, or its one slot is
        // empty because no object was made. Tests that must tell them apart look at scene->objects
        // themselves.
        return scene->objects.size() == 1 ? scene->objects[0] : nullptr;
    }
};

// Exact comparison is right here, because the coordinates expected in these tests are small whole
// numbers, which a double holds without rounding.
void Expect_Vec(const Vector3& v, double x, double y, double z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

}  // namespace

// The parse comes before any change to the scene: a text that fails there must not even clear the
// old groups. A text that parses but fails later behaves differently, see FailureKeepsWhatWasRead.
TEST_F(SceneReaderTest, TextsThatDoNotParseLeaveTheSceneAsItWas) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    // The number in brackets is the offset at which the parser gave up. In "[] []" the second
    // value starts at offset 3, and "[1," is three characters long, so the missing value is
    // reported at 3 as well.
    const Case cases[] = {
        {"empty", "", "JSON parse error: The document is empty. (0)\n"},
        {"blanks", "   ", "JSON parse error: The document is empty. (3)\n"},
        {"second value", "[] []", "JSON parse error: The document root must not be followed by other values. (3)\n"},
        {"cut short", "[1,", "JSON parse error: Invalid value. (3)\n"},
    };
    // The box stands for an earlier scene. The loop compares the pointer and not just the count,
    // so a scene that was cleared and refilled would not pass.
    auto* box = new KSVDraw3dBox(1, "");
    box->shareInScene(*scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = true;
        EXPECT_EQ(Read(c.text, &ok), c.message);
        EXPECT_FALSE(ok);
        ASSERT_EQ(scene->objects.size(), 1u);
        EXPECT_EQ(scene->objects[0], box);
    }
    // An empty array is a valid scene without groups: it succeeds silently and empties the
    // objects. The box pointer is not used after this read, since the group that held it has let
    // it go.
    bool ok = false;
    EXPECT_EQ(Read("[]", &ok), "");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(scene->objects.empty());
}

TEST_F(SceneReaderTest, BoxWithObjectLevelKeys) {
    bool ok = false;
    // The arrays deliberately have the wrong length. The origin [1,2] gets z = 0, and the fourth
    // number of the geometry [3,4,5,6] is passed over without failing the read.
    auto* obj = Read_Object(
        R"({"id":4,"type":"part","prim":"box","origin":[1,2],"geometry":[3,4,5,6],"scale":2,)"
        R"("transparency":0.25,"transform":[[1,0,0,90],[5,6,7]]})",
        &ok);
    EXPECT_TRUE(ok);
    ASSERT_NE(obj, nullptr);
    ASSERT_EQ(obj->classId(), kClassBox);
    auto* box = static_cast<KSVDraw3dBox*>(obj);
    EXPECT_EQ(box->id, 4);
    // The group is the only holder. A count of 2 would mean that the reader kept its own reference
    // from making the object, and the box would outlive the scene.
    EXPECT_EQ(box->refCount, 1);
    Expect_Vec(box->origin, 1, 2, 0);
    EXPECT_EQ(box->geometry[0], 3.0);
    EXPECT_EQ(box->geometry[1], 4.0);
    EXPECT_EQ(box->geometry[2], 5.0);
    EXPECT_EQ(box->scale, 2.0);
    EXPECT_EQ(box->transparency, 0.25);
    // The mask records just the optional values that the text gave. Origin, geometry and transform
    // were given too but have no part in it.
    EXPECT_EQ(box->setMask, kSetScale | kSetTransparency);
    // The length of a step decides its kind: [1,0,0,90] has four numbers and becomes kind 1 with
    // 90 in d, while [5,6,7] has three and becomes kind 0 with d left at 0.
    ASSERT_EQ(box->transform.size(), 2u);
    EXPECT_EQ(box->transform[0].kind, 1);
    EXPECT_EQ(box->transform[0].a, 1.0);
    EXPECT_EQ(box->transform[0].d, 90.0);
    EXPECT_EQ(box->transform[1].kind, 0);
    EXPECT_EQ(box->transform[1].a, 5.0);
    EXPECT_EQ(box->transform[1].b, 6.0);
    EXPECT_EQ(box->transform[1].c, 7.0);
    EXPECT_EQ(box->transform[1].d, 0.0);
}

TEST_F(SceneReaderTest, TransformStepsByTheirLength) {
    struct Case {
        const char* what;
        const char* step;
        bool good;
        int kind;
        double a, b, c, d;
    };
    // With five numbers the first is the kind and the others move up: [2,1,2,3,4] gives kind 2 and
    // a to d = 1, 2, 3, 4. An empty step is accepted and stays all zero, whereas six numbers, or a
    // kind of 1.5, fail the read.
    const Case cases[] = {
        {"four: a rotation", "[0.5,1,2,3]", true, 1, 0.5, 1, 2, 3},
        {"three: a translation", "[1,2,3]", true, 0, 1, 2, 3, 0},
        {"five: kind first", "[2,1,2,3,4]", true, 2, 1, 2, 3, 4},
        {"empty", "[]", true, 0, 0, 0, 0, 0},
        {"six fail", "[0,1,2,3,4,5]", false, 0, 0, 0, 0, 0},
        {"kind must be an integer", "[1.5,1,2,3,4]", false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from the opposite of the expected answer means that a result that was never
        // written would fail the next check.
        bool ok = !c.good;
        auto* obj = Read_Object(std::string(R"({"type":"NULL","transform":[)") + c.step + "]}", &ok);
        EXPECT_EQ(ok, c.good);
        ASSERT_NE(obj, nullptr);
        auto* o = static_cast<KSVDraw3dObject*>(obj);
        // The step has its place in the list even when its content fails the read, so the count is
        // 1 for the bad cases too. Their values are not checked.
        ASSERT_EQ(o->transform.size(), 1u);
        if (!c.good) continue;
        EXPECT_EQ(o->transform[0].kind, c.kind);
        EXPECT_EQ(o->transform[0].a, c.a);
        EXPECT_EQ(o->transform[0].b, c.b);
        EXPECT_EQ(o->transform[0].c, c.c);
        EXPECT_EQ(o->transform[0].d, c.d);
    }
}

TEST_F(SceneReaderTest, ClassSelectionAndRequiredKeys) {
    struct Case {
        const char* what;
        const char* record;
        bool good;
        int class_id;  // 0: empty slot
    };
    // Three outcomes must be kept apart. A class that is unknown or not given is no failure and
    // leaves an empty slot. A missing or wrong key of a known class fails the read, but the object
    // already made stays in its slot. A part without prim and an id of 5.0 fail before any object
    // is made, so the slot is empty and the read has failed.
    const Case cases[] = {
        {"sphere by classid", R"({"classid":29,"geometry":[2.5]})", true, kClassSphere},
        {"sphere of two numbers", R"({"classid":29,"geometry":[2.5,1]})", false, kClassSphere},
        {"half space without dir", R"({"classid":12})", false, kClassHalfspace},
        {"no class for 22", R"({"classid":22,"id":3})", true, 0},
        {"no class for 27", R"({"classid":27})", true, 0},
        {"no class for 40", R"({"classid":40})", true, 0},
        {"no class for 8", R"({"type":"presentation"})", true, 0},
        {"unknown type", R"({"type":"teapot"})", true, 0},
        {"no type at all", R"({"id":5})", true, 0},
        {"bolt by classid", R"({"classid":13,"bolt":0,"dir":[0,0,1]})", true, kClassBolt},
        {"bolt by type and prim", R"({"type":"part","prim":"bolt","bolt":0,"dir":[0,0,1]})", true, kClassBolt},
        {"part without prim", R"({"type":"part","geometry":[1,2,3]})", false, 0},
        {"id 5.0", R"({"id":5.0,"type":"NULL"})", false, 0},
        {"cylinder of three numbers", R"({"type":"part","prim":"cylinder","geometry":[1,2,3]})", false,
         kClassCylinder},
        {"cylinder of two", R"({"type":"part","prim":"cylinder","geometry":[1,2]})", true, kClassCylinder},
        {"mat without rmat", R"({"type":"part","prim":"reinforcingmat"})", false, kClassReinforcingMat},
        {"mat 1 without iparam", R"({"type":"part","prim":"reinforcingmat","rmat":1,"rparam":[1]})", false,
         kClassReinforcingMat},
        {"mat 0", R"({"type":"part","prim":"reinforcingmat","rmat":0})", true, kClassReinforcingMat},
        {"mounting without spring", R"({"type":"part","prim":"mounting","flags":1})", false, kClassMounting},
        {"dimension complete", R"({"type":"dimension","flags":0,"pnt1":[0,0,0],"pnt2":[1,0,0],"dir":[0,0,1],)"
                               R"("flyout":2})", true, kClassDimension},
        {"dimension without flyout", R"({"type":"dimension","flags":0,"pnt1":[0,0,0],"pnt2":[1,0,0],)"
                                     R"("dir":[0,0,1]})", false, kClassDimension},
        {"plate of four triples", R"({"type":"part","prim":"plate","geometry":{"points":[],"vector":[0,0,1]},)"
                                  R"("thickness":[[0,0,0],[1,0,0],[0,1,0],[1,1,1]]})", false, kClassPlate},
        {"extrusion without vector", R"({"type":"part","prim":"extrusion","geometry":{"points":[]}})", false,
         kClassExtrusion},
        {"assembly without parts", R"({"type":"assembly"})", false, kClassAssembly},
        {"selection tree without cases", R"({"type":"selectiontree","flags":0})", false, kClassSelectionTree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = !c.good;
        // The returned pointer is ignored because null would not tell an empty slot from a missing
        // one. The size check below does: a record without a class still takes up its place in the
        // array.
        Read_Object(c.record, &ok);
        EXPECT_EQ(ok, c.good);
        ASSERT_EQ(scene->objects.size(), 1u);
        if (c.class_id == 0) {
            EXPECT_EQ(scene->objects[0], nullptr);
        } else {
            ASSERT_NE(scene->objects[0], nullptr);
            EXPECT_EQ(scene->objects[0]->classId(), c.class_id);
        }
    }
    // The table checks only success and class, so the sphere is read once more to see that its one
    // number arrives in the geometry.
    bool ok = false;
    auto* sphere = Read_Object(R"({"classid":29,"geometry":[2.5]})", &ok);
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(static_cast<KSVDraw3dSphere*>(sphere)->geometry[0], 2.5);
}

// After the first failure the rest of the array makes no objects and no
// further group is read; what was read stays in the scene.
TEST_F(SceneReaderTest, FailureKeepsWhatWasRead) {
    bool ok = true;
    // Record 2 is a half space without its dir, which is the failure. Record 3 and the
    // presentations group come after it and must have no effect.
    Read(R"([{"type":"objects","parts":[{"type":"NULL","id":1},{"classid":12,"id":2},{"type":"NULL","id":3}]},)"
         R"({"type":"presentations","parts":[{"type":"dimension","id":4}]}])",
         &ok);
    EXPECT_FALSE(ok);
    // The group has a slot for each record of the array, including those after the failure, which
    // stay null. Code that walks a scene after a failed read must expect such slots.
    ASSERT_EQ(scene->objects.size(), 3u);
    ASSERT_NE(scene->objects[0], nullptr);
    EXPECT_EQ(scene->objects[0]->id, 1);
    ASSERT_NE(scene->objects[1], nullptr);  // made before its missing key was found
    EXPECT_EQ(scene->objects[1]->id, 2);
    EXPECT_EQ(scene->objects[2], nullptr);
    // A group that had been started would have one slot here, even if its record failed, as the
    // objects above show. Size 0 proves that it was not begun.
    EXPECT_TRUE(scene->presentations.empty());
}

TEST_F(SceneReaderTest, GroupsByType) {
    bool ok = false;
    // The "extras" group is of no known type: it is passed over with its contents, so the
    // meaningless record in it does not fail the read.
    Read(R"([{"type":"tools","parts":[{"type":"appearance","id":1}]},{"type":"extras","parts":[{"bad":1}]},)"
         R"({"type":"objects","parts":[{"type":"NULL","id":2}]},{"type":"objects","parts":[{"type":"NULL","id":3}]}])",
         &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(scene->tools.size(), 1u);
    EXPECT_EQ(scene->tools[0]->classId(), kClassAppearance);
    // A group read twice replaces the first reading.
    ASSERT_EQ(scene->objects.size(), 1u);
    EXPECT_EQ(scene->objects[0]->id, 3);

    // An unknown type is tolerated, but a missing one is an error, even when the group's array is
    // empty.
    Read(R"([{"parts":[]}])", &ok);
    EXPECT_FALSE(ok);  // a group without type
}

TEST_F(SceneReaderTest, SelectionsStayUnlessTheTextHasThem) {
    // Selection 9 is put in by hand to stand for one made before the read. Objects vanish when the
    // text has no group for them, but selections must survive that.
    KSVDraw3d_Hold(scene->selections, new KSVDraw3dSelection(9, "", nullptr, Draw3dClass_Entry(kClassSelection)));
    bool ok = false;
    Read(R"([{"type":"objects","parts":[{"type":"NULL","id":1}]}])", &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(scene->selections.size(), 1u);
    EXPECT_EQ(scene->selections[0]->id, 9);
    // A selections group has its array under "cases", not "parts". Once the text has the group, it
    // replaces the old selections: 10 takes the place of 9.
    Read(R"([{"type":"selections","cases":[{"type":"selection","id":10}]}])", &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(scene->selections.size(), 1u);
    EXPECT_EQ(scene->selections[0]->id, 10);
}

TEST_F(SceneReaderTest, OutlinesAndEdges) {
    bool ok = false;
    // Points are filled or cut to three numbers: [1,2,3,4] becomes (1,2,3) and [1] becomes
    // (1,0,0). The edges cover an arc with one number too many, an unknown type with an unusable
    // rparam, and a plain edge without rparam.
    auto* obj = Read_Object(
        R"({"type":"part","prim":"extrusion","geometry":{"points":[[1,2,3,4],[1],[5,6,7]],)"
        R"("edges":[{"type":1,"index":2,"rparam":[1,2,3,4]},{"type":7,"index":0,"rparam":"skipped"},)"
        R"({"type":0,"index":1}],"vector":[0,0,2]}})",
        &ok);
    EXPECT_TRUE(ok);
    ASSERT_NE(obj, nullptr);
    auto* e = static_cast<KSVDraw3dExtrusion*>(obj);
    ASSERT_EQ(e->outline.points.size(), 3u);
    Expect_Vec(e->outline.points[0], 1, 2, 3);
    Expect_Vec(e->outline.points[1], 1, 0, 0);
    Expect_Vec(e->vector, 0, 0, 2);
    ASSERT_EQ(e->outline.edges.size(), 3u);
    double arc[3];
    // The helper answers true only if the edge is an arc with its point, and copies the three
    // numbers out. The fourth number of rparam is dropped.
    EXPECT_TRUE(Draw3dEdge_GetArc(e->outline.edges[0], arc));
    EXPECT_EQ(e->outline.edges[0]->index, 2);
    EXPECT_EQ(arc[0], 1.0);
    EXPECT_EQ(arc[1], 2.0);
    EXPECT_EQ(arc[2], 3.0);
    // The unknown type 7 is stored as 0. Its rparam is a string, and since the read still
    // succeeds, the key is not looked at for such an edge.
    EXPECT_EQ(e->outline.edges[1]->type, 0);
    EXPECT_EQ(e->outline.edges[1]->rparam, nullptr);
    EXPECT_EQ(e->outline.edges[2]->index, 1);

    Read_Object(R"({"type":"part","prim":"extrusion","geometry":{"points":[],"edges":[{"type":1,"index":0}],)"
                R"("vector":[0,0,2]}})",
                &ok);
    EXPECT_FALSE(ok);  // an arc needs its point
}

TEST_F(SceneReaderTest, ParameterPartsTakeTheirTypesCounts) {
    bool ok = false;
    // A bolt of a type without parameters reads neither array.
    auto* obj = Read_Object(R"({"type":"part","prim":"bolt","bolt":0,"iparam":"x","rparam":"y","dir":[0,1,0]})", &ok);
    EXPECT_TRUE(ok);
    ASSERT_NE(obj, nullptr);
    auto* bolt = static_cast<KSVDraw3dBolt*>(obj);
    EXPECT_EQ(bolt->type, 0);
    EXPECT_EQ(bolt->iparam, nullptr);
    Expect_Vec(bolt->dir, 0, 1, 0);

    // The arrays are sized by the bolt type, not by the text: one integer and two reals are given,
    // yet iparam[1] and rparam[17] exist and are 0.
    obj = Read_Object(R"({"type":"part","prim":"bolt","bolt":1,"iparam":[21],"rparam":[18,20],"dir":[1,0,0]})", &ok);
    EXPECT_TRUE(ok);
    bolt = static_cast<KSVDraw3dBolt*>(obj);
    ASSERT_EQ(bolt->type, 1);
    EXPECT_EQ(bolt->iparam[0], 21);
    EXPECT_EQ(bolt->iparam[1], 0);   // missing entries are 0, not the defaults
    EXPECT_EQ(bolt->rparam[1], 20.0);
    EXPECT_EQ(bolt->rparam[17], 0.0);

    obj = Read_Object(R"({"type":"part","prim":"weld","weld":1,"iparam":[3,4],"rparam":[1,2,3,4,5,6,7,8,9]})", &ok);
    EXPECT_TRUE(ok);
    auto* weld = static_cast<KSVDraw3dWeld*>(obj);
    EXPECT_EQ(weld->iparam[0], 3);
    EXPECT_EQ(weld->rparam[7], 8.0);

    // This class takes parameters and an outline together. One real is given, and the entries up
    // to rparam[6] must still exist as zeros.
    obj = Read_Object(R"({"type":"part","prim":"reinfmatpoly","rmat":1,"iparam":[1,2,3,4],"rparam":[7],)"
                      R"("geometry":{"points":[[1,1,1]]}})",
                      &ok);
    EXPECT_TRUE(ok);
    auto* mat = static_cast<KSVDraw3dReinforcingMatPolygon*>(obj);
    EXPECT_EQ(mat->iparam[3], 4);
    EXPECT_EQ(mat->rparam[0], 7.0);
    EXPECT_EQ(mat->rparam[6], 0.0);
    ASSERT_EQ(mat->outline.points.size(), 1u);
}

TEST_F(SceneReaderTest, NumbersAndStrings) {
    bool ok = false;
    // The objects group comes first in the text, so object 1 already exists when the load's refid
    // 1 is looked up. The load is written as the integer 5 and must arrive as the double 5.0.
    Read(R"([{"type":"objects","parts":[{"type":"NULL","id":1}]},{"type":"presentations","parts":[)"
         R"({"type":"pload","id":2,"refid":1,"ltype":3,"flags":1,"pnt":[1,2,3],"dir":[0,0,-1],"load":5,"scale":1}]}])",
         &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(scene->presentations.size(), 1u);
    auto* load = static_cast<KSVDraw3dPointLoad*>(scene->presentations[0]);
    EXPECT_EQ(load->load, 5.0);
    EXPECT_EQ(load->ltype, 3);
    EXPECT_EQ(load->object, scene->objects[0]);
    EXPECT_EQ(load->arrowAppearance, nullptr);

    auto* obj = Read_Object("{\"type\":\"NULL\",\"name\":\"Tr\xE4ger\",\"description\":\"a\\u0000b\"}", &ok);
    EXPECT_TRUE(ok);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->name, "Tr\xE4ger");
    // The decoded zero character ends the string, so "b" is lost.
    EXPECT_EQ(obj->description, "a");
}

TEST_F(SceneReaderTest, ObjectAppearanceMaterialAndTexture) {
    struct Case {
        const char* what;
        const char* keys;
        int material, texture, set_mask;
        double red;
    };
    // Names are matched by exact case: "steel" gives material 1, "Steel" gives none. An unknown
    // name is no failure. Inside an appearance record it still leaves an appearance with mask 0,
    // but at object level it creates none, which the table marks with a mask of -1. The state of 4
    // adds nothing to the mask.
    const Case cases[] = {
        {"own appearance", R"("appearance":{"material":"wood","texture":"steel","color":[0.5,1,1],"state":4})", 3, 1,
         kSetMaterial | kSetTexture | kSetColor, 0.5},
        {"unknown material in the appearance", R"("appearance":{"material":"Steel"})", -1, -1, 0, 1.0},
        {"object-level material", R"("material":"steel")", 1, -1, kSetMaterial, 1.0},
        {"object-level unknown texture", R"("texture":"glass")", -1, -1, -1, 1.0},
        {"object-level colour", R"("color":[0.25,0,0])", -1, -1, kSetColor, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = false;
        auto* obj = static_cast<KSVDraw3dObject*>(Read_Object(std::string(R"({"type":"NULL",)") + c.keys + "}", &ok));
        EXPECT_TRUE(ok);
        ASSERT_NE(obj, nullptr);
        if (c.set_mask < 0) {
            EXPECT_EQ(obj->appearance, nullptr);  // nothing changed
            continue;
        }
        ASSERT_NE(obj->appearance, nullptr);
        EXPECT_EQ(obj->material(), c.material);
        EXPECT_EQ(obj->texture(), c.texture);
        EXPECT_EQ(obj->appearance->setMask, c.set_mask);
        double r, g, b;
        obj->color(r, g, b);
        EXPECT_EQ(r, c.red);
    }
}

TEST_F(SceneReaderTest, LinksResolveAgainstWhatWasReadBefore) {
    bool ok = false;
    // Each link is looked up at the moment its record is read, so the order of the records
    // matters. Reference 10 names box 11 before that box exists and stays empty, while 13, with
    // the same refid, finds it.
    const std::string printed = Read(
        R"([{"type":"tools","parts":[{"type":"appearance","id":1,"material":"steel","state":2},)"
        R"({"type":"part","prim":"box","id":2,"geometry":[1,1,1]},{"type":"arrowapp","id":3,"state":16}]},)"
        R"({"type":"objects","parts":[)"
        R"({"type":"reference","id":10,"refid":11},)"
        R"({"type":"part","prim":"box","id":11,"geometry":[1,1,1],"appearance":{"toolid":1}},)"
        R"({"type":"part","prim":"box","id":12,"geometry":[1,1,1],"appearance":{"toolid":2}},)"
        R"({"type":"reference","id":13,"refid":11},)"
        R"({"type":"reference","id":14,"refid":11}]},)"
        R"({"type":"presentations","parts":[{"type":"pload","id":20,"refid":99,"ltype":0,"flags":0,"pnt":[0,0,0],)"
        R"("dir":[0,0,1],"load":1,"scale":1,"appearance":{"toolid":3}},)"
        R"({"type":"pload","id":21,"ltype":0,"flags":0,"pnt":[0,0,0],"dir":[0,0,1],"load":1,"scale":1,)"
        R"("appearance":{"toolid":1}}]},)"
        R"({"type":"selections","cases":[{"type":"selection","id":30,"stype":1,"refid":1},)"
        R"({"type":"selection","id":31,"stype":2,"refid":1},{"type":"selection","id":32,"stype":4,"refid":1},)"
        R"({"type":"selection","id":33,"stype":3,"refid":20}]}])",
        &ok);
    EXPECT_TRUE(ok);
    // The lines come in reading order: reference 10 is too early, box 12 names a tool that is a
    // box, reference 14 wants a box already taken by 13, and load 21 names a tool that is no arrow
    // appearance. The refid 99 of load 20 and the failed selections 31 and 32 print nothing.
    EXPECT_EQ(printed,
              "jsonArchiverBegin(Reader): KSVDraw3dObjectReference: object == NULL\n"
              "jsonArchiverEnd(Reader): KSVDraw3dObjectAppearance: object == NULL\n"
              " jsonArchiverBegin(14, , ...): obj(11, , ...) wird bereits von owner(13, , ...) verwendet\n"
              "jsonArchiverEnd(Reader): KSVDraw3dArrowAppearance: object == NULL\n");
    ASSERT_EQ(scene->objects.size(), 5u);
    auto* later = static_cast<KSVDraw3dObjectReference*>(scene->objects[0]);
    auto* box = static_cast<KSVDraw3dBox*>(scene->objects[1]);
    auto* tool_box = static_cast<KSVDraw3dBox*>(scene->objects[2]);
    auto* first = static_cast<KSVDraw3dObjectReference*>(scene->objects[3]);
    auto* second = static_cast<KSVDraw3dObjectReference*>(scene->objects[4]);
    EXPECT_EQ(later->target, nullptr);
    EXPECT_EQ(box->appearance, scene->tools[0]);  // shared: linked, not copied
    EXPECT_EQ(scene->tools[0]->refCount, 3);       // the group, the box, selection 30
    ASSERT_NE(tool_box->appearance, nullptr);     // a fresh own appearance stays
    EXPECT_NE(tool_box->appearance, scene->tools[0]);
    EXPECT_EQ(first->target, box);
    // Linking a reference also makes it the owner of its target. An object has one owner at most,
    // so the second reference to the same box gets no target at all.
    EXPECT_EQ(box->owner(), first);
    EXPECT_EQ(second->target, nullptr);

    auto* load = static_cast<KSVDraw3dPointLoad*>(scene->presentations[0]);
    EXPECT_EQ(load->object, nullptr);
    EXPECT_EQ(load->arrowAppearance, scene->tools[2]);
    // Tool 1 is an appearance of the wrong class for a load. As with box 12, the load is left with
    // an arrow appearance of its own and not with null.
    auto* copied = static_cast<KSVDraw3dPointLoad*>(scene->presentations[1]);
    ASSERT_NE(copied->arrowAppearance, nullptr);
    EXPECT_NE(copied->arrowAppearance, scene->tools[2]);

    // The stype picks the group that refid is searched in: 1 for tools, 2 for objects, 3 for
    // presentations. The same refid 1 therefore finds the appearance with stype 1 and nothing with
    // stype 2.
    auto object_of = [&](int i) { return static_cast<KSVDraw3dSelection*>(scene->selections[i])->object; };
    EXPECT_EQ(object_of(0), scene->tools[0]);
    EXPECT_EQ(object_of(1), nullptr);  // id 1 is no object
    EXPECT_EQ(object_of(2), nullptr);  // no group 4
    EXPECT_EQ(object_of(3), load);
}

TEST_F(SceneReaderTest, AssemblyGivesItsPartsTheirOwner) {
    bool ok = false;
    const std::string printed = Read(
        R"([{"type":"objects","parts":[{"type":"assembly","id":1,"name":"A","parts":[)"
        R"({"type":"NULL","id":2},{"type":"NULL","id":3,"state":2},{"type":"reference","id":4,"refid":2},)"
        R"({"type":"union","id":5,"parts":[{"type":"NULL","id":6}]}]}]}])",
        &ok);
    EXPECT_TRUE(ok);
    auto* assembly = static_cast<KSVDraw3dAssembly*>(scene->objects[0]);
    ASSERT_EQ(assembly->children.size(), 4u);
    auto child = [&](int i) { return static_cast<KSVDraw3dObject*>(assembly->children[i]); };
    // Object 2 became the reference's while the parts were read.
    EXPECT_EQ(printed, " KSVDraw3dAssembly_setOwner_Fct(1, A, ...): object(2, , ...) wird bereits von "
                       "owner(4, , ...) verwendet\n");
    // Object 2 keeps the reference as its owner; the assembly reports the conflict and does not
    // take it over. It still reaches the object through the reference, which it does own.
    EXPECT_EQ(child(0)->owner(), child(2));
    // Object 3 differs from its neighbours by its state of 2: it gets no owner, and no message is
    // printed for it.
    EXPECT_EQ(child(1)->owner(), nullptr);
    EXPECT_EQ(child(2)->owner(), assembly);
    EXPECT_EQ(child(3)->owner(), assembly);
    // A union is read into the same class as an assembly, so the cast holds, and it owns its parts
    // in the same way. The outer assembly owns the union but not object 6.
    auto* inner = static_cast<KSVDraw3dAssembly*>(child(3));
    EXPECT_EQ(static_cast<KSVDraw3dObject*>(inner->children[0])->owner(), inner);
}

// A link to an object whose record is still being read would make it hold
// itself or its own container: such a cycle of references is never freed.
TEST_F(SceneReaderTest, LinksToARecordStillBeingReadStayEmpty) {
    bool ok = false;
    // The records try a link to the enclosing assembly, to the reference itself, to the box whose
    // cut list holds the reference, and to the record itself from a dimension, an appearance and a
    // selection tree.
    const std::string printed = Read(
        R"([{"type":"objects","parts":[{"type":"assembly","id":1,"parts":[{"type":"reference","id":2,"refid":1},)"
        R"({"type":"reference","id":3,"refid":3}]},)"
        R"({"type":"part","prim":"box","id":4,"geometry":[1,1,1],"cut":[{"type":"reference","refid":4}]},)"
        R"({"type":"dimension","id":5,"refid":5,"flags":0,"pnt1":[0,0,0],"pnt2":[1,0,0],"dir":[0,0,1],"flyout":0}]},)"
        R"({"type":"tools","parts":[{"type":"NULL","id":6,"appearance":{"toolid":6}}]},)"
        R"({"type":"presentations","parts":[{"type":"selectiontree","id":7,"stype":3,"refid":7,"cases":[],"flags":0}]}])",
        &ok);
    EXPECT_TRUE(ok);
    // Only the three references and the appearance report their empty link. The dimension and the
    // selection tree stay silent, so they are checked by their pointers below. The reference in
    // the box's cut list is checked by its message alone.
    EXPECT_EQ(printed,
              "jsonArchiverBegin(Reader): KSVDraw3dObjectReference: object == NULL\n"
              "jsonArchiverBegin(Reader): KSVDraw3dObjectReference: object == NULL\n"
              "jsonArchiverBegin(Reader): KSVDraw3dObjectReference: object == NULL\n"
              "jsonArchiverEnd(Reader): KSVDraw3dObjectAppearance: object == NULL\n");
    auto* assembly = static_cast<KSVDraw3dAssembly*>(scene->objects[0]);
    EXPECT_EQ(static_cast<KSVDraw3dObjectReference*>(assembly->children[0])->target, nullptr);
    EXPECT_EQ(static_cast<KSVDraw3dObjectReference*>(assembly->children[1])->target, nullptr);
    EXPECT_EQ(static_cast<KSVDraw3dDimension*>(scene->objects[2])->object, nullptr);
    EXPECT_EQ(static_cast<KSVDraw3dSelection*>(scene->presentations[0])->object, nullptr);
    // The fixture checks that releasing the scene frees every object.
}

TEST_F(SceneReaderTest, StreamVariantSetsTheBadState) {
    auto* box = new KSVDraw3dBox(1, "");
    box->shareInScene(*scene);
    struct Case {
        const char* what;
        const char* text;
        bool bad;
        size_t objects;
    };
    // The order matters: the first case counts the box put in above, which a failed parse leaves
    // alone. In the second case the 1 is a different object, the half space that was made before
    // its missing dir failed the read.
    const Case cases[] = {
        {"parse error", "[1,", true, 1},
        {"failed read", R"([{"type":"objects","parts":[{"classid":12}]}])", true, 1},
        {"good", R"([{"type":"objects","parts":[{"type":"NULL"},{"type":"NULL"}]}])", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        testing::internal::CaptureStdout();
        std::istream& back = Json_ReadScene_Stream(scene.get(), in);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(&back, &in);
        // Only bad() tells the caller that the read failed. Reaching the end of the text is normal
        // and does not set it.
        EXPECT_EQ(in.bad(), c.bad);
        EXPECT_EQ(scene->objects.size(), c.objects);
    }
}

// Deep nesting neither exhausts the stack in the parser nor in the reader:
// a million brackets parse, and records nested beyond 256 fail the read.
TEST_F(SceneReaderTest, DeepNestingFailsWithoutExhaustingTheStack) {
    bool ok = true;
    const int brackets = 1000000;
    // The empty output shows that the parser accepted the text, since a parse error would print
    // its message. The failure comes from the reader.
    EXPECT_EQ(Read(std::string(brackets, '[') + std::string(brackets, ']'), &ok), "");
    EXPECT_FALSE(ok);  // the groups are no objects

    // Builds assemblies nested inside one another: every level opens one record, and the second
    // loop closes them all. The innermost assembly has an empty parts array, so depth is the only
    // thing that can fail.
    auto nested = [](int levels) {
        std::string text = R"([{"type":"objects","parts":[)";
        for (int i = 0; i < levels; ++i) text += R"({"type":"assembly","parts":[)";
        for (int i = 0; i < levels; ++i) text += "]}";
        return text + "]}]";
    };
    // 256 and 257 pin both sides of the limit. The depth of 100000 then shows that the reader
    // stops at the limit and does not first descend to the bottom.
    Read(nested(256), &ok);
    EXPECT_TRUE(ok);
    Read(nested(257), &ok);
    EXPECT_FALSE(ok);
    Read(nested(100000), &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(scene->objects.size(), 1u);  // what was read stays, and is freed with the scene
}
