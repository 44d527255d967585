// The scene archive writer: the exact text of small scenes, the rules of
// each key, double formatting, string bytes, and the refusal of a scene that
// holds a non-finite value.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>

#include "scene3d/scene_json_writer.h"
#include "scene3d/scene_parts.h"
#include "scene_objects_fixture.h"

namespace {

// Both compact forms put the text on one line and keep at most six decimals. They differ in how a
// class is named: by "type" and "prim", or by its number in "classid".
constexpr JsonWriteOptions kCompact{false, 0, 6, 0};
constexpr JsonWriteOptions kCompactClassIds{false, 0, 6, kJsonWriteClassId};

// Write gives the text of the whole scene, Record the text of one object without the group around
// it. Tests whose objects refer to shared tools or other groups fill the scene themselves and use
// Write, since Record empties the scene first.
class SceneWriterTest : public SceneObjectsTest {
protected:
    std::string Write(const JsonWriteOptions& options) {
        // A starting value no scene can produce, so a write that reports success without filling
        // the string shows up in the comparison.
        std::string text = "(unchanged)";
        EXPECT_TRUE(Json_SceneToString(*scene, text, options));
        return text;
    }
    // The compact record of one object alone in the objects group.
    std::string Record(KSVDraw3dBaseObject* obj, const JsonWriteOptions& options = kCompact) {
        // Clearing takes away the object of the previous call, so a pointer passed to an earlier
        // Record must not be used afterwards. It also empties the other groups, which leaves the
        // objects group as the only one in the text and lets the fixed head and tail below match.
        scene->clear();
        KSVDraw3d_Hold(scene->objects, obj);
        const std::string text = Write(options);
        const std::string head = "[{\"type\":\"objects\",\"parts\":[";
        const std::string tail = "]}]";
        EXPECT_EQ(text.compare(0, head.size(), head), 0) << text;
        // An empty scene gives just "[]", shorter than head and tail together. The unsigned length
        // below would then wrap round and substr could throw, so the text is returned whole and
        // the caller's comparison fails with it on show.
        if (text.size() < head.size() + tail.size()) return text;
        // For example [{"type":"objects","parts":[{"type":"NULL"}]}] is cut down to
        // {"type":"NULL"}.
        return text.substr(head.size(), text.size() - head.size() - tail.size());
    }
};

TEST_F(SceneWriterTest, EmptySceneIsAnEmptyArray) {
    // Even the indented layout puts no line break into an array without entries.
    EXPECT_EQ(Write(kJsonSceneFileOptions), "[]");
    EXPECT_EQ(Write(kCompact), "[]");
}

TEST_F(SceneWriterTest, OneSharedBoxInTheSceneFileLayout) {
    auto* box = new KSVDraw3dBox(1, "");
    box->geometry[0] = 1;
    box->geometry[1] = 2;
    box->geometry[2] = 3;
    // Sharing puts the box into the objects group and is also where "state": 2 in the expected
    // texts comes from; the test sets no state itself.
    box->shareInScene(*scene);
    // Keys are indented by four and eight blanks, while the closing braces stand at two and six.
    // An array of objects opens on the line of its key, and an array of numbers stays on one line.
    EXPECT_EQ(Write(kJsonSceneFileOptions),
              "[{\n"
              "    \"type\": \"objects\",\n"
              "    \"parts\": [{\n"
              "        \"id\": 1,\n"
              "        \"type\": \"part\",\n"
              "        \"prim\": \"box\",\n"
              "        \"geometry\": [1.0, 2.0, 3.0],\n"
              "        \"state\": 2\n"
              "      }]\n"
              "  }]");
    // The class number 3 replaces "type" and "prim" together; the other keys stay as they are.
    EXPECT_EQ(Write(kCompactClassIds),
              "[{\"type\":\"objects\",\"parts\":[{\"id\":1,\"classid\":3,\"geometry\":[1.0,2.0,3.0],\"state\":2}]}]");
}

TEST_F(SceneWriterTest, GroupsComeInTheirOrderAndEmptyOnesAreLeftOut) {
    // The groups are filled out of order, selections first and tools second, so the expected order
    // can only come from the writer. Nothing goes into the objects, and their group is absent from
    // the text. Selections list their entries under "cases", the other groups under "parts".
    KSVDraw3d_Hold(scene->selections, new KSVDraw3dSelection(4, "", nullptr, Draw3dClass_Entry(24)));
    // Material 1 is written by name as "steel". The -1 for the texture leaves that key out, and
    // with no colour given there is no "color" either.
    KSVDraw3dObjectAppearance::create(1, "", 1, -1)->share(scene->tools);
    KSVDraw3d_Hold(scene->presentations, new KSVDraw3dDimension(3, "", nullptr));
    EXPECT_EQ(Write(kCompact),
              "[{\"type\":\"tools\",\"parts\":[{\"id\":1,\"type\":\"appearance\",\"material\":\"steel\",\"state\":2}]},"
              "{\"type\":\"presentations\",\"parts\":[{\"id\":3,\"type\":\"dimension\",\"flags\":0,"
              "\"pnt1\":[0.0,0.0,0.0],\"pnt2\":[1.0,0.0,0.0],\"dir\":[0.0,0.0,1.0],\"flyout\":0.0}]},"
              "{\"type\":\"selections\",\"cases\":[{\"id\":4,\"type\":\"selection\"}]}]");
}

TEST_F(SceneWriterTest, HeadKeysByTheirConditions) {
    // A case holds a function and not a finished object, so the object is built when its turn
    // comes and goes straight to the scene that holds it.
    struct Case {
        const char* what;
        std::function<KSVDraw3dBaseObject*()> make;
        JsonWriteOptions options;
        const char* want;
    };
    // Static, so the lambdas can name it without a capture and it outlives the objects that point
    // to it.
    static const Draw3dClassEntry part_without_stype(99, "part", "");
    const Case cases[] = {
        {"id 0, no name, no description", [] { return new KSVDraw3dNULL(0, ""); }, kCompact, "{\"type\":\"NULL\"}"},
        {"name and description",
         [] {
             auto* o = new KSVDraw3dNULL(5, "n");
             o->description = "d";
             return o;
         },
         kCompact, "{\"id\":5,\"type\":\"NULL\",\"name\":\"n\",\"description\":\"d\"}"},
        {"a part entry with an empty sub-type still writes prim",
         [] { return new KSVDraw3dObject(2, "", &part_without_stype); }, kCompact,
         "{\"id\":2,\"type\":\"part\",\"prim\":\"\"}"},
        {"no entry: no class at all", [] { return new KSVDraw3dObject(2, "x", nullptr); }, kCompact,
         "{\"id\":2,\"name\":\"x\"}"},
        {"no entry with class ids: no class either", [] { return new KSVDraw3dObject(2, "", nullptr); },
         kCompactClassIds, "{\"id\":2}"},
        {"class ids replace type and prim", [] { return new KSVDraw3dSphere(0, "s"); }, kCompactClassIds,
         "{\"classid\":29,\"name\":\"s\",\"geometry\":[0.0]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole record is compared, so a key too many or in another place fails as well. The
        // order is id, class, name, description, then the keys of the class.
        EXPECT_EQ(Record(c.make(), c.options), c.want);
    }
}

TEST_F(SceneWriterTest, ClassKeysByTheirConditions) {
    struct Case {
        const char* what;
        std::function<KSVDraw3dBaseObject*()> make;
        const char* want;
    };
    // Some keys depend on a value, such as "origin" and the "dir" of a cylinder. Others are there
    // whatever the value, such as the "dir" of a half space or bolt, or "rmat". The length of
    // "geometry" follows the class: three numbers for a box, two for a cylinder, one for a sphere.
    const Case cases[] = {
        {"a part at the origin writes no origin",
         [] {
             auto* b = new KSVDraw3dBox(1, "");
             // Assigned explicitly to show that the value decides, not whether the origin was ever
             // set.
             b->origin = Vector3{0, 0, 0};
             return b;
         },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"box\",\"geometry\":[0.0,0.0,0.0]}"},
        {"origin off zero in one component",
         [] {
             auto* b = new KSVDraw3dSphere(1, "");
             // One component other than zero is enough, and then all three are written, zeros
             // included.
             b->origin = Vector3{0, 0, -2.5};
             b->geometry[0] = 4;
             return b;
         },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"sphere\",\"origin\":[0.0,0.0,-2.5],\"geometry\":[4.0]}"},
        {"cylinder along z writes no dir", [] { return new KSVDraw3dCylinder(1, ""); },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"cylinder\",\"geometry\":[0.0,0.0]}"},
        {"cylinder along x writes dir",
         [] {
             auto* c = new KSVDraw3dCylinder(1, "");
             c->dir = Vector3{1, 0, 0};
             c->geometry[0] = 0.5;
             c->geometry[1] = 3;
             return c;
         },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"cylinder\",\"geometry\":[0.5,3.0],\"dir\":[1.0,0.0,0.0]}"},
        {"half space always writes dir", [] { return new KSVDraw3dHalfspace(1, ""); },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"halfspace\",\"dir\":[1.0,0.0,0.0],\"state\":1}"},
        {"bolt of type 0: no parameter arrays, still dir", [] { return new KSVDraw3dBolt(1, ""); },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"bolt\",\"bolt\":0,\"dir\":[1.0,0.0,0.0]}"},
        {"bolt of an invalid type writes neither array",
         [] {
             auto* b = new KSVDraw3dBolt(1, "");
             // Written to the field directly, past setType, to get a type without parameters. The
             // number still appears under "bolt"; just the two arrays are left out.
             b->type = 5;
             return b;
         },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"bolt\",\"bolt\":5,\"dir\":[1.0,0.0,0.0]}"},
        {"weld of type 1",
         [] {
             auto* w = new KSVDraw3dWeld(1, "");
             // Setting the type also fills the parameters with their starting values, which is why
             // the record shows full arrays though the case sets none.
             w->setType(1);
             return w;
         },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"weld\",\"weld\":1,\"iparam\":[0],"
         "\"rparam\":[1.0,0.0,6.0,60.0,0.0,0.0,0.0,0.001]}"},
        {"mat of type 0 still writes rmat", [] { return new KSVDraw3dReinforcingMat(1, ""); },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"reinforcingmat\",\"rmat\":0}"},
        {"mounting",
         [] {
             auto* m = new KSVDraw3dMounting(1, "");
             m->flags = 3;
             // The last of the seven springs, so the expected array proves that the writer goes
             // through to the end and puts the zeros before it.
             m->spring[6] = 7;
             return m;
         },
         "{\"id\":1,\"type\":\"part\",\"prim\":\"mounting\",\"flags\":3,"
         "\"spring\":[0.0,0.0,0.0,0.0,0.0,0.0,7.0]}"},
        {"empty assembly writes an empty parts array", [] { return new KSVDraw3dUnion(1, ""); },
         "{\"id\":1,\"type\":\"union\",\"parts\":[]}"},
        {"include without a file", [] { return new KSVDraw3dFileInclude(1, ""); },
         "{\"id\":1,\"type\":\"include\"}"},
        {"include with a file",
         [] {
             auto* i = new KSVDraw3dFileInclude(1, "");
             i->file = "a/b.json";
             return i;
         },
         "{\"id\":1,\"type\":\"include\",\"file\":\"a/b.json\"}"},
        {"reference without target",
         [] {
             // Whatever the constructor prints about the absent target is kept out of the test
             // output. It is not checked here; the record is what counts.
             testing::internal::CaptureStdout();
             auto* r = new KSVDraw3dObjectReference(1, "", nullptr);
             testing::internal::GetCapturedStdout();
             return r;
         },
         "{\"id\":1,\"type\":\"reference\"}"},
        {"reference names its target's id; the target itself is not written",
         [] { return new KSVDraw3dObjectReference(1, "", new KSVDraw3dBox(5, "")); },
         "{\"id\":1,\"type\":\"reference\",\"refid\":5}"},
        {"reference to a target with id 0 writes no refid",
         [] {
             testing::internal::CaptureStdout();
             // Id 0 stands for no id, as in the head keys, where it is not written either. There
             // is nothing to refer to by, so the record equals that of a reference without target.
             auto* r = new KSVDraw3dObjectReference(1, "", new KSVDraw3dBox(0, ""));
             testing::internal::GetCapturedStdout();
             return r;
         },
         "{\"id\":1,\"type\":\"reference\"}"},
        {"compound", [] { return new KSVDraw3dCompound(1, ""); }, "{\"id\":1,\"type\":\"compound\",\"parts\":[]}"},
        {"plain presentation: no class keys", [] { return new KSVDraw3dPresentation(1, "", nullptr, Draw3dClass_Entry(8)); },
         "{\"id\":1,\"type\":\"presentation\"}"},
        {"arrow appearance", [] { return new KSVDraw3dArrowAppearance(1, ""); },
         "{\"id\":1,\"type\":\"arrowapp\",\"color\":[0.0,0.0,1.0],\"rparam\":[0.033333,0.1,0.25],\"state\":2}"},
        {"appearance with nothing set", [] { return new KSVDraw3dObjectAppearance(1, ""); },
         "{\"id\":1,\"type\":\"appearance\"}"},
        {"appearance whose material bit has no name writes no material",
         [] {
             auto* a = new KSVDraw3dObjectAppearance(1, "");
             // Both bits are set, but a bit alone does not produce a key: material 0 has no name
             // and is skipped, while texture 3 is written as "wood".
             a->setMask = kSetMaterial | kSetTexture;
             a->material = 0;
             a->texture = 3;
             return a;
         },
         "{\"id\":1,\"type\":\"appearance\",\"texture\":\"wood\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Record(c.make()), c.want);
    }
}

TEST_F(SceneWriterTest, ObjectLevelKeysInTheirOrder) {
    // Shared under id 9, so the box below carries no copy of the material, just {"toolid":9}.
    auto* tool = KSVDraw3dObjectAppearance::create(9, "tool", 2, -1);
    tool->share(scene->tools);
    auto* box = new KSVDraw3dBox(1, "");
    box->state = 4;
    box->scale = 2.0;   // without its set-mask bit: not written
    // The steps are written in the order they were added, as transformations do not commute in
    // general. Each becomes five numbers: the kind (0 translation, 1 rotation, 2 scaling), a
    // vector and an amount. The rotation gives [1,0.0,0.0,1.0,90.0]. The scaling takes its factor
    // first in the call but has it last in the record.
    box->addTranslation(1, 2, 3);
    box->addRotation(0, 0, 1, 90);
    box->addScaling(0.5, Vector3{1, 1, 1});
    // The cut is nested in the box's record under "cut", in the same form as a part. With id 0 it
    // has no "id" key.
    box->addCut(new KSVDraw3dHalfspace(0, ""));
    box->setAppearance(tool);
    // Stands beside "appearance" on the part and not inside it, so a part can use a shared tool
    // and still have a transparency of its own.
    box->setTransparency(0.25);
    auto* sub = new KSVDraw3dBox(2, "");
    // No shared tool here, so the appearance is written in place with the values that were set,
    // without id or type.
    sub->setMaterial(3);
    sub->setColor(0.5, 0.5, 0.5);
    sub->scale = 3.0;
    // The counterpart to the box above, whose scale of 2.0 lacks the bit and is missing from the
    // text; here 3.0 appears.
    sub->setMask |= kSetScale;
    auto* asm_ = new KSVDraw3dAssembly(3, "");
    asm_->addObject(box);
    asm_->addObject(sub);
    KSVDraw3d_Hold(scene->objects, asm_);
    EXPECT_EQ(Write(kCompact),
              "[{\"type\":\"tools\",\"parts\":[{\"id\":9,\"type\":\"appearance\",\"name\":\"tool\","
              "\"material\":\"concrete\",\"state\":2}]},"
              "{\"type\":\"objects\",\"parts\":[{\"id\":3,\"type\":\"assembly\",\"parts\":["
              "{\"id\":1,\"type\":\"part\",\"prim\":\"box\",\"geometry\":[0.0,0.0,0.0],\"state\":4,"
              "\"transform\":[[0,1.0,2.0,3.0,0.0],[1,0.0,0.0,1.0,90.0],[2,1.0,1.0,1.0,0.5]],"
              "\"cut\":[{\"type\":\"part\",\"prim\":\"halfspace\",\"dir\":[1.0,0.0,0.0],\"state\":1}],"
              "\"appearance\":{\"toolid\":9},\"transparency\":0.25},"
              "{\"id\":2,\"type\":\"part\",\"prim\":\"box\",\"geometry\":[0.0,0.0,0.0],\"scale\":3.0,"
              "\"appearance\":{\"material\":\"wood\",\"color\":[0.5,0.5,0.5]}}]}]}]");
}

TEST_F(SceneWriterTest, PresentationsAndSelectionsName) {
    // Tool, arrow, box and load get the ids 1 to 4, so each "refid" or "toolid" in the expected
    // text points to exactly one of them.
    auto* tool = KSVDraw3dObjectAppearance::create(1, "", 1, 1);
    tool->share(scene->tools);
    auto* arrow = KSVDraw3dArrowAppearance::create(2, "", 1, 0, 0);
    arrow->share(scene->tools);
    auto* box = new KSVDraw3dBox(3, "");
    box->shareInScene(*scene);
    // Shared in the scene like the other box but without an id, for the selection that cannot name
    // its object.
    auto* unnamed = new KSVDraw3dBox(0, "");
    unnamed->shareInScene(*scene);

    auto* shared_load = new KSVDraw3dPointLoad(4, "", box);
    shared_load->setArrowAppearance(arrow);
    shared_load->load = 5;
    KSVDraw3d_Hold(scene->presentations, shared_load);
    auto* own_load = new KSVDraw3dPointLoad(5, "", nullptr);
    // Gives the load an arrow appearance with the starting values. It is written out in full under
    // "appearance", but without the id and type a tool in the group would have.
    own_load->ownArrowAppearance();
    KSVDraw3d_Hold(scene->presentations, own_load);

    auto entry = Draw3dClass_Entry(kClassSelection);
    // Output printed while the selections are built, some of them on targets that cannot be named,
    // is dropped. The test looks at the text alone.
    testing::internal::CaptureStdout();
    KSVDraw3d_Hold(scene->selections, new KSVDraw3dSelection(10, "", tool, entry));           // 1 tools
    KSVDraw3d_Hold(scene->selections, new KSVDraw3dSelection(11, "", box, entry));            // 2 objects
    KSVDraw3d_Hold(scene->selections, new KSVDraw3dSelection(12, "", shared_load, entry));    // 3 presentations
    KSVDraw3d_Hold(scene->selections, new KSVDraw3dSelection(13, "", nullptr, entry));        // none
    KSVDraw3d_Hold(scene->selections, new KSVDraw3dSelection(14, "", unnamed, entry));        // id 0
    // An object that is itself a selection belongs to none of the three numbered groups, so the
    // tree's record has neither "stype" nor "refid". The entry inside it points to the arrow and
    // shows that nested selections do get both keys.
    auto* tree = new KSVDraw3dSelectionTree(15, "", scene->selections[0]);                   // a selection
    tree->flags = 2;
    KSVDraw3d_Hold(tree->entries, new KSVDraw3dSelection(16, "", arrow, entry));
    KSVDraw3d_Hold(scene->selections, tree);
    testing::internal::GetCapturedStdout();

    const std::string text = Write(kCompact);
    const std::string presentations =
        "{\"type\":\"presentations\",\"parts\":["
        "{\"id\":4,\"type\":\"pload\",\"refid\":3,\"ltype\":0,\"flags\":0,\"pnt\":[0.0,0.0,0.0],"
        "\"dir\":[0.0,0.0,1.0],\"load\":5.0,\"scale\":0.0,\"appearance\":{\"toolid\":2}},"
        "{\"id\":5,\"type\":\"pload\",\"ltype\":0,\"flags\":0,\"pnt\":[0.0,0.0,0.0],\"dir\":[0.0,0.0,1.0],"
        "\"load\":0.0,\"scale\":0.0,\"appearance\":{\"color\":[0.0,0.0,1.0],\"rparam\":[0.033333,0.1,0.25],"
        "\"state\":2}}]}";
    const std::string selections =
        "{\"type\":\"selections\",\"cases\":["
        "{\"id\":10,\"type\":\"selection\",\"stype\":1,\"refid\":1},"
        "{\"id\":11,\"type\":\"selection\",\"stype\":2,\"refid\":3},"
        "{\"id\":12,\"type\":\"selection\",\"stype\":3,\"refid\":4},"
        "{\"id\":13,\"type\":\"selection\"},"
        "{\"id\":14,\"type\":\"selection\"},"
        "{\"id\":15,\"type\":\"selectiontree\",\"cases\":[{\"id\":16,\"type\":\"selection\",\"stype\":1,"
        "\"refid\":2}],\"flags\":2}]}]";
    // Searching for the two groups spares the test from spelling out the tools and objects, whose
    // keys other tests cover.
    EXPECT_NE(text.find(presentations), std::string::npos) << text;
    EXPECT_NE(text.find(selections), std::string::npos) << text;
    // The selections string includes the final bracket of the scene, and this shows that nothing
    // comes after it.
    EXPECT_EQ(text.size() - text.find(selections), selections.size());
}

TEST_F(SceneWriterTest, OutlinesPlatesAndParameterParts) {
    auto* plate = new KSVDraw3dPlate(1, "");
    // An outline turns "geometry" into an object with "points", "edges" and "vector", in place of
    // the plain number array of a box or sphere.
    plate->outline.points = {Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{2, 1, 0}};
    auto* arc = new Draw3dEdge;
    Draw3dEdge_Init(arc, 1, 1);
    Draw3dEdge_SetArc(arc, 2.5, 0.5, 0);
    plate->outline.edges.push_back(arc);
    plate->vector = Vector3{0, 0, 1.5};
    // The point 1,2,3 becomes three points, itself, 2,2,3 and 1,3,3, each shifted by one along x
    // or y. The two numbers follow as triples, 4,4,4 and 0.75,0.75,0.75, which makes five rows.
    plate->setThicknessFrom(KSVDraw3dPlateThickness{Vector3{1, 2, 3}, 4, 0.75});
    EXPECT_EQ(Record(plate),
              "{\"id\":1,\"type\":\"part\",\"prim\":\"plate\",\"geometry\":{\"points\":[[0.0,0.0,0.0],"
              "[2.0,0.0,0.0],[2.0,1.0,0.0]],\"edges\":[{\"type\":1,\"index\":1,\"rparam\":[2.5,0.5,0.0]}],"
              "\"vector\":[0.0,0.0,1.5]},\"thickness\":[[1.0,2.0,3.0],[2.0,2.0,3.0],[1.0,3.0,3.0],"
              "[4.0,4.0,4.0],[0.75,0.75,0.75]]}");

    // Two outlines share one "geometry", told apart by the digit in their keys. Empty points still
    // give "points0":[], but empty edges give no "edges0" at all. The single edge is of kind 0 and
    // so has no "rparam".
    auto* beam = new KSVDraw3dHaunchedBeam(2, "");
    beam->outline1.points = {Vector3{1, 1, 1}};
    auto* straight = new Draw3dEdge;
    Draw3dEdge_Init(straight, 0, 0);
    beam->outline1.edges.push_back(straight);
    EXPECT_EQ(Record(beam),
              "{\"id\":2,\"type\":\"part\",\"prim\":\"haunchedbeam\",\"geometry\":{\"points0\":[],"
              "\"points1\":[[1.0,1.0,1.0]],\"edges1\":[{\"type\":0,\"index\":0}],\"vector\":[0.0,0.0,0.0]}}");

    auto* mat = new KSVDraw3dReinforcingMatPolygon(3, "");
    // Type 1 brings four integer and seven real parameters with it. They come ahead of the
    // outline, and this geometry has points but no "vector".
    mat->setType(1);
    mat->origin = Vector3{1, 0, 0};
    EXPECT_EQ(Record(mat),
              "{\"id\":3,\"type\":\"part\",\"prim\":\"reinfmatpoly\",\"origin\":[1.0,0.0,0.0],\"rmat\":1,"
              "\"iparam\":[0,0,16,40],\"rparam\":[150.0,150.0,25.0,75.0,6.0,6.0,0.001],"
              "\"geometry\":{\"points\":[]}}");

    auto* bolt = new KSVDraw3dBolt(4, "");
    // The starting values of a type 1 bolt, 2 integers and 18 reals. A change to these defaults
    // has to be made in the expected text too, since the test sets none of them.
    bolt->setType(1);
    EXPECT_EQ(Record(bolt),
              "{\"id\":4,\"type\":\"part\",\"prim\":\"bolt\",\"bolt\":1,\"iparam\":[23,2],"
              "\"rparam\":[20.0,20.0,13.0,16.0,32.0,37.0,4.0,6.0,0.0,50.0,1.0,2.5,0.0,0.0,3.0,2.0,0.5,0.001],"
              "\"dir\":[1.0,0.0,0.0]}");

    // Nothing is set, yet the zero vector is written, unlike a zero origin, which is left out.
    auto* ext = new KSVDraw3dExtrusion(5, "");
    EXPECT_EQ(Record(ext),
              "{\"id\":5,\"type\":\"part\",\"prim\":\"extrusion\",\"geometry\":{\"points\":[],"
              "\"vector\":[0.0,0.0,0.0]}}");
}

TEST_F(SceneWriterTest, DoublesKeepAtMostSixDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // Pi is rounded as a double, so its cosines below are not exactly zero: about 6e-17 for pi / 2
    // and -2e-16 for 3 * pi / 2. Both are cut to zero, and the second keeps its sign as -0.0.
    const double pi = std::acos(-1.0);
    // Surplus digits are cut off, not rounded: 0.1234567 gives 0.123456 and not 0.123457. Numbers
    // in exponent form, 1.5e-7 and 1e21, keep it, and whole numbers get ".0" so that they still
    // read as doubles.
    const Case cases[] = {
        {2.0, "2.0"},
        {0.5, "0.5"},
        {1.0 / 3.0, "0.333333"},
        {std::cos(pi / 2), "0.0"},
        {std::cos(3 * pi / 2), "-0.0"},
        {1.5e-7, "1.5e-7"},
        {-12.25, "-12.25"},
        {123456789.0, "123456789.0"},
        {0.1234567, "0.123456"},
        {1e21, "1e21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* sphere = new KSVDraw3dSphere(0, "");
        sphere->geometry[0] = c.value;
        EXPECT_EQ(Record(sphere), std::string("{\"type\":\"part\",\"prim\":\"sphere\",\"geometry\":[") + c.text + "]}");
    }
}

TEST_F(SceneWriterTest, StringsAreTheStoredBytes) {
    struct Case {
        std::string name;
        std::string written;
    };
    const Case cases[] = {
        {"Tr\xE4ger", "Tr\xE4ger"},
        {"Schwei\xDFn\xE4hte rechts", "Schwei\xDFn\xE4hte rechts"},
        {"a\"b\\c/d", "a\\\"b\\\\c/d"},
        {"\b\t\n\f\r", "\\b\\t\\n\\f\\r"},
        {std::string("\x01\x1F\x7F", 3), "\\u0001\\u001F\x7F"},
        {std::string("a\0b", 3), "a\\u0000b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        auto* o = new KSVDraw3dNULL(0, c.name);
        EXPECT_EQ(Record(o), "{\"type\":\"NULL\",\"name\":\"" + c.written + "\"}");
    }
}

TEST_F(SceneWriterTest, StreamGetsTheWholeTextInOneWrite) {
    auto* box = new KSVDraw3dBox(1, "");
    box->shareInScene(*scene);
    std::ostringstream out;
    // The stream comes back to the caller, and its state is how success or failure is reported.
    EXPECT_TRUE(Json_WriteScene(*scene, out, kCompact).good());
    EXPECT_EQ(out.str(), "[{\"type\":\"objects\",\"parts\":[{\"id\":1,\"type\":\"part\",\"prim\":\"box\","
                         "\"geometry\":[0.0,0.0,0.0],\"state\":2}]}]");
}

// NaN and infinity have no JSON form; rapidjson stops mid-text on them. A
// scene holding one is refused whole: a message, no text, the old file kept.
TEST_F(SceneWriterTest, NonFiniteValuesRefuseTheWholeScene) {
    // Each case fills the scene itself, because the bad value may sit in a tool, a nested part or
    // a shared object. The message has to name the object by id and name, and the key that holds
    // the value.
    struct Case {
        const char* what;
        std::function<void(KSVDraw3dScene&)> fill;
        const char* message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"NaN in a weld's parameters",
         [nan](KSVDraw3dScene& s) {
             auto* asm_ = new KSVDraw3dAssembly(1, "Schwei\xDFn\xE4hte");
             auto* weld = new KSVDraw3dWeld(7, "Naht");
             weld->setType(1);
             // Set after setType, which fills the parameters and would overwrite it. The message
             // must name the weld 7 and not the assembly 1 around it.
             weld->rparam[3] = nan;
             asm_->addObject(weld);
             KSVDraw3d_Hold(s.objects, asm_);
         },
         "Json_SceneToString: object(7, Naht, ...): \"rparam\" ist keine endliche Zahl, "
         "die Szene wird nicht geschrieben\n"},
        {"infinite step angle",
         [inf](KSVDraw3dScene& s) {
             auto* box = new KSVDraw3dBox(2, "Tr\xE4ger");
             // A negative infinity counts as well. The angle is one of the five numbers of a step,
             // so the key reported is "transform".
             box->addRotation(0, 0, 1, -inf);
             box->shareInScene(s);
         },
         "Json_SceneToString: object(2, Tr\xE4ger, ...): \"transform\" ist keine endliche Zahl, "
         "die Szene wird nicht geschrieben\n"},
        {"NaN in a tool's colour",
         [nan](KSVDraw3dScene& s) { KSVDraw3dObjectAppearance::create(3, "a", 1, 1, nan, 0, 0)->share(s.tools); },
         "Json_SceneToString: object(3, a, ...): \"color\" ist keine endliche Zahl, "
         "die Szene wird nicht geschrieben\n"},
        {"NaN in the transparency after a cut",
         [nan](KSVDraw3dScene& s) {
             auto* box = new KSVDraw3dBox(4, "b");
             // The cut is written before the transparency, so the writer has been through object 5
             // by the time it meets the NaN. The message must name the box 4 again.
             box->addCut(new KSVDraw3dHalfspace(5, "h"));
             box->setTransparency(nan);
             box->shareInScene(s);
         },
         "Json_SceneToString: object(4, b, ...): \"transparency\" ist keine endliche Zahl, "
         "die Szene wird nicht geschrieben\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the bad object of the previous case would still be in the scene and could
        // be the one reported.
        scene->clear();
        c.fill(*scene);
        // Old content that has to survive the refusal, so a caller keeps what it had.
        std::string text = "old";
        testing::internal::CaptureStdout();
        const bool ok = Json_SceneToString(*scene, text, kJsonSceneFileOptions);
        // Moves what is still in the C output buffer into the capture before it is read.
        std::fflush(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
        EXPECT_FALSE(ok);
        EXPECT_EQ(text, "old");

        std::ostringstream out;
        testing::internal::CaptureStdout();
        // For a stream the refusal shows as its fail state, and not even the beginning of the text
        // may reach it. The message was checked above, so here it is just swallowed.
        EXPECT_TRUE(Json_WriteScene(*scene, out, kJsonSceneFileOptions).fail());
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(SceneWriterTest, SceneFileIsReplacedOnlyByAWholeText) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // directory, which matters for the file count below.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("scene_writer_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "_01.json").string();
    auto read = [&] {
        // Opened anew on each call, so it sees the file as it is on disk at that moment, and in
        // binary mode so that no byte is converted.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    auto* box = new KSVDraw3dBox(1, "");
    // The scene holds the box from here on, but the pointer stays in use: the test changes the
    // geometry through it between the writes.
    box->shareInScene(*scene);
    ASSERT_TRUE(Json_WriteSceneFile(*scene, path.c_str(), kCompact));
    const std::string good = read();
    EXPECT_EQ(good, Write(kCompact));

    // Makes the next write fail after a good file exists, which must then still have its old
    // content byte for byte.
    box->geometry[1] = std::nan("");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Json_WriteSceneFile(*scene, path.c_str(), kCompact));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(read(), good);
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1);   // no temporary left behind

    // Finite again, so the failure below can only come from the directory that does not exist, not
    // from the value.
    box->geometry[1] = 2.0;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Json_WriteSceneFile(*scene, (dir / "missing" / "x.json").string().c_str(), kCompact));
    testing::internal::GetCapturedStdout();
    std::filesystem::remove_all(dir);
}

}  // namespace
