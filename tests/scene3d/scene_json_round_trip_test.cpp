// Writing a scene, reading the text back and writing again gives the same
// text, for a scene that holds every class the archive knows with each of
// its keys in use.

#include <string>

#include <gtest/gtest.h>

#include "scene3d/scene_json_reader.h"
#include "scene3d/scene_json_writer.h"
#include "scene3d/scene_parts.h"
#include "scene_objects_fixture.h"

namespace {

// Returns a heap edge of kind 1 with its three arc numbers set. Nothing here frees it; the callers
// push it straight into an outline's edge list. The index goes in through Init, the coordinates
// through SetArc, and the text carries them as "index" and "rparam".
Draw3dEdge* Arc(int index, double x, double y, double z) {
    auto* edge = new Draw3dEdge;
    Draw3dEdge_Init(edge, 1, index);
    Draw3dEdge_SetArc(edge, x, y, z);
    return edge;
}

// The kind 0 counterpart of Arc. It sets no arc numbers, so its record has "type" and "index" but
// no "rparam", which gives the reader both edge forms.
Draw3dEdge* Straight(int index) {
    auto* edge = new Draw3dEdge;
    Draw3dEdge_Init(edge, 0, index);
    return edge;
}

// Every class of the archive, ids 1 to 29 but the classless 8, 20 to 22
// and 27, with the optional keys both present and absent.
void Fill_Scene_Of_Every_Class(KSVDraw3dScene& scene) {
    // Has to be the first object shared into the tools: LinksComeBackAsLinks expects the box's
    // appearance at scene->tools[0].
    auto* steel = KSVDraw3dObjectAppearance::create(1, "Stahl", 1, 2, 0.5, 0.25, 0.125);
    steel->share(scene.tools);
    auto* arrow = KSVDraw3dArrowAppearance::create(2, "Pfeil", 1, 0, 0);
    arrow->setRParam(0, 0.5);
    arrow->share(scene.tools);
    KSVDraw3d_Hold(scene.tools, KSVDraw3dObjectAppearance::create(3, "", 3, -1));  // not shared

    // \xE4 is a single byte above 0x7F and not UTF-8 on its own, so the reader has to take over
    // the stored bytes without decoding them.
    auto* shared_box = new KSVDraw3dBox(10, "Tr\xE4ger");
    shared_box->geometry[0] = 1.5;
    shared_box->geometry[1] = 2;
    // Has no exact six-decimal form. The text holds 0.333333, so the box read back differs
    // slightly in value, yet it must be written as 0.333333 again. That is why the texts are
    // compared and not the numbers.
    shared_box->geometry[2] = 1.0 / 3.0;
    shared_box->description = "Hauptt\xE4ger \"HEB\"";
    shared_box->setAppearance(steel);
    shared_box->shareInScene(scene);

    auto* model = new KSVDraw3dAssembly(11, "Modell");
    model->addRotation(0, 0, 1, 90);
    model->addTranslation(1, 2, 3);
    model->addScaling(2, Vector3{1, 1, 1});
    model->setTransparency(0.5);
    model->scale = 0.1;
    model->setMask |= kSetScale;
    KSVDraw3d_Hold(scene.objects, model);

    // Must stay the first thing added to the model, and the reference 13 the second, because
    // LinksComeBackAsLinks takes them as children[0] and children[1].
    KSVDraw3d_AddInstance(model->children, shared_box, Vector3{5, 0, 0});
    // A reference's own target is written where it stands in the scene,
    // ahead of the reference, which names it by id.
    auto* owned_target = new KSVDraw3dNULL(12, "");
    // Places the target between the shared box and the model, so its record comes before the
    // reference nested in the model. A plain insert stores just the pointer, so the addRef below
    // counts the group's hold on it.
    scene.objects.insert(scene.objects.begin() + 1, owned_target);
    KSVDraw3dBaseObject_addRef(owned_target);
    model->addObject(new KSVDraw3dObjectReference(13, "Verweis", owned_target));

    auto* include = new KSVDraw3dFileInclude(14, "");
    include->file = "C:\\teile\\platte.json";
    model->addObject(include);

    auto* cylinder = new KSVDraw3dCylinder(15, "");
    cylinder->geometry[0] = 0.8;
    cylinder->geometry[1] = 4;
    // Off the z axis, so "dir" is written. The upright cylinder below keeps its default direction
    // and covers the record without that key.
    cylinder->dir = Vector3{1, 0, 0};
    cylinder->setColor(1, 0, 0);
    cylinder->setTexture(2);
    model->addObject(cylinder);
    auto* upright = new KSVDraw3dCylinder(16, "");
    upright->geometry[0] = 1;
    model->addObject(upright);

    auto* extrusion = new KSVDraw3dExtrusion(17, "");
    extrusion->origin = Vector3{0, -1, 2};
    extrusion->outline.points = {Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{2, 2, 0}, Vector3{0, 2, 0}};
    // Four points but edge records for indices 1 and 3 alone, one with arc numbers and one
    // without, so the indices have to survive by value and cannot be taken from the position in
    // the list.
    extrusion->outline.edges.push_back(Arc(1, 2.5, 1, 0));
    extrusion->outline.edges.push_back(Straight(3));
    extrusion->vector = Vector3{0, 0, 10};
    auto* cutter = new KSVDraw3dHalfspace(18, "Schnitt");
    cutter->dir = Vector3{0, 0, -1};
    extrusion->addCut(cutter);
    model->addObject(extrusion);

    auto* mounting = new KSVDraw3dMounting(19, "");
    mounting->flags = 5;
    // Gives 0, 0.5, 1 and so on up to 3, seven different values, so a swapped or shifted spring
    // changes the second text.
    for (int i = 0; i < 7; ++i) mounting->spring[i] = i * 0.5;
    model->addObject(mounting);

    auto* welds = new KSVDraw3dUnion(20, "Schwei\xDFn\xE4hte rechts");
    auto* weld = new KSVDraw3dWeld(21, "");
    weld->setType(1);
    KSVDraw3dWeldParams weld_params;
    weld_params.rparam[0] = 12.5;
    weld_params.rparam[4] = 0.4;
    weld->place(weld_params, Vector3{1, 2, 3}, Vector3{0, 1, 0}, Vector3{0, 0, 1});
    welds->addObject(weld);
    welds->addObject(new KSVDraw3dWeld(22, ""));  // type 0
    model->addObject(welds);

    model->addObject(new KSVDraw3dNULL(23, ""));

    auto* beam = new KSVDraw3dHaunchedBeam(24, "");
    beam->outline0.points = {Vector3{0, 0, 0}, Vector3{1, 0, 0}};
    // The two outlines differ on purpose: two points and no edges against one point and an arc.
    // The first has no edge key in the text, the second has one, and a reader that mixed them up
    // would be noticed.
    beam->outline1.points = {Vector3{0, 0, 5}};
    beam->outline1.edges.push_back(Arc(0, 0.5, 0.5, 5));
    beam->vector = Vector3{3, 0, 0};
    model->addObject(beam);

    auto* bolt = new KSVDraw3dBolt(25, "");
    bolt->setType(1);
    KSVDraw3dBoltParams bolt_params;
    // A bolt set to type 1 starts with 20 as its first real parameter and 23 as its first integer
    // one. With 18 and 21 here, a reader that restored the type but skipped the arrays would give
    // a different text.
    bolt_params.rparam[0] = 18;
    bolt_params.iparam[0] = 21;
    bolt->setParams(bolt_params);
    bolt->dir = Vector3{0, 1, 0};
    bolt->origin = Vector3{4, 4, 4};
    model->addObject(bolt);
    model->addObject(new KSVDraw3dBolt(26, ""));  // type 0

    auto* mat = new KSVDraw3dReinforcingMat(27, "");
    mat->setType(1);
    model->addObject(mat);
    auto* mat_polygon = new KSVDraw3dReinforcingMatPolygon(28, "");
    mat_polygon->outline.points = {Vector3{0, 0, 0}, Vector3{1, 1, 0}};
    model->addObject(mat_polygon);

    auto* plate = new KSVDraw3dPlate(29, "Stirnblech");
    plate->outline.points = {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{1, 1, 0}};
    plate->vector = Vector3{0, 0, 1.2};
    // Written as five triples: the point 1,2,3, the same point moved by one in x, then by one in
    // y, then 1.2 three times and 0.25 three times. The reader has to get the three values back
    // out of them.
    plate->setThicknessFrom(KSVDraw3dPlateThickness{Vector3{1, 2, 3}, 1.2, 0.25});
    plate->setPredefinedAppearance(2);
    model->addObject(plate);

    auto* compound = new KSVDraw3dCompound(30, "");
    auto* sphere = new KSVDraw3dSphere(31, "");
    sphere->geometry[0] = 2.25;
    sphere->state = 4;
    compound->addObject(sphere);
    model->addObject(compound);

    auto* empty_group = new KSVDraw3dAssembly(32, "");
    KSVDraw3d_Hold(scene.objects, empty_group);

    // The first presentation, which LinksComeBackAsLinks reads as presentations[0]. It names the
    // box by id and holds one of the four references counted there.
    auto* dimension = new KSVDraw3dDimension(40, "Ma\xDF", shared_box);
    dimension->flags = 1;
    dimension->pnt1 = Vector3{0, 0, 0};
    dimension->pnt2 = Vector3{10, 0, 0};
    dimension->flyout = 1.5;
    KSVDraw3d_Hold(scene.presentations, dimension);
    // Its target, the bolt, lies inside the model and not directly in a scene group, so the id has
    // to be found at depth.
    auto* load = new KSVDraw3dPointLoad(41, "V", bolt);
    load->ltype = 2;
    load->load = 75.5;
    load->scale = 0.01;
    load->setArrowAppearance(arrow);
    KSVDraw3d_Hold(scene.presentations, load);
    auto* own_load = new KSVDraw3dPointLoad(42, "", nullptr);
    // An arrow appearance of the load's own is written out in place, while the load above names
    // the shared one by its id.
    own_load->ownArrowAppearance();
    own_load->arrowAppearance->setColor(0, 1, 0);
    KSVDraw3d_Hold(scene.presentations, own_load);

    auto* selection_entry = Draw3dClass_Entry(kClassSelection);
    // The selections and the tree point at a tool, objects and presentations, so each of the three
    // target groups occurs. The box selection must remain the second entry, since selections[1] is
    // checked later.
    KSVDraw3d_Hold(scene.selections, new KSVDraw3dSelection(50, "", steel, selection_entry));
    KSVDraw3d_Hold(scene.selections, new KSVDraw3dSelection(51, "", shared_box, selection_entry));
    auto* tree = new KSVDraw3dSelectionTree(52, "Auswahl", load);
    tree->flags = 3;
    KSVDraw3d_Hold(tree->entries, new KSVDraw3dSelection(53, "", dimension, selection_entry));
    KSVDraw3d_Hold(tree->entries, new KSVDraw3dSelectionTree(54, "", nullptr));
    KSVDraw3d_Hold(scene.selections, tree);
}

class SceneRoundTripTest : public SceneObjectsTest {};

}  // namespace

TEST_F(SceneRoundTripTest, WriteReadWriteGivesTheSameText) {
    Fill_Scene_Of_Every_Class(*scene);
    const JsonWriteOptions pretty = kJsonSceneFileOptions;
    const JsonWriteOptions compact_ids{false, 0, 6, kJsonWriteClassId};
    for (const JsonWriteOptions& options : {pretty, compact_ids}) {
        SCOPED_TRACE(options.pretty ? "scene file layout" : "compact with class ids");
        std::string first;
        ASSERT_TRUE(Json_SceneToString(*scene, first, options));
        KSVDraw3dScene back;
        // The reader's messages go to stdout. Capturing them lets a complaint fail the test even
        // when the read returns true, and the capture ends before the checks so that their own
        // output is not swallowed.
        testing::internal::CaptureStdout();
        const bool ok = Json_ReadScene(&back, first);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ok);
        EXPECT_EQ(printed, "");
        std::string second;
        ASSERT_TRUE(Json_SceneToString(back, second, options));
        // Finds whatever the reader loses or alters. Something the writer left out would be
        // missing from both texts and still match, hence the search for the class ids after the
        // loop.
        EXPECT_EQ(second, first);
    }
    // Every class of the archive is in the text.
    std::string text;
    ASSERT_TRUE(Json_SceneToString(*scene, text, JsonWriteOptions{false, 0, 6, kJsonWriteClassId}));
    for (int id : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26, 28, 29}) {
        const std::string key = "\"classid\":" + std::to_string(id);
        // The character after the number matters: "classid":1 is also the beginning of
        // "classid":10, so a bare search for 1 would succeed without class 1 being there.
        EXPECT_TRUE(text.find(key + ",") != std::string::npos || text.find(key + "}") != std::string::npos) << id;
    }
}

// The scene read back links as the written one did: the shared box is one
// object behind its instance, the dimension and a selection.
TEST_F(SceneRoundTripTest, LinksComeBackAsLinks) {
    Fill_Scene_Of_Every_Class(*scene);
    std::string text;
    ASSERT_TRUE(Json_SceneToString(*scene, text, kJsonSceneFileOptions));
    // Drops the written scene before the text is read, so the pointers compared below can come
    // from the reader alone.
    scene = std::make_unique<KSVDraw3dScene>();
    ASSERT_TRUE(Json_ReadScene(scene.get(), text));
    KSVDraw3dBaseObject* box = scene->findObject(10);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isShared());
    // The casts here are unchecked. They hold because the fill function makes id 11 an assembly
    // and puts references, a dimension and a selection at the indices used.
    auto* model = static_cast<KSVDraw3dAssembly*>(scene->findObject(11));
    ASSERT_NE(model, nullptr);
    auto* instance = static_cast<KSVDraw3dObjectReference*>(model->children[0]);
    EXPECT_EQ(instance->target, box);
    EXPECT_EQ(static_cast<KSVDraw3dDimension*>(scene->presentations[0])->object, box);
    EXPECT_EQ(static_cast<KSVDraw3dSelection*>(scene->selections[1])->object, box);
    EXPECT_EQ(static_cast<KSVDraw3dObject*>(box)->appearance, scene->tools[0]);
    // the scene group, the instance, the dimension, the selection
    EXPECT_EQ(box->refCount, 4);
    auto* owned = static_cast<KSVDraw3dObjectReference*>(model->children[1]);
    ASSERT_NE(owned->target, nullptr);
    // Object 12 was handed to the reference and not shared. It is also listed in the objects
    // group, yet its owner after reading must be the reference.
    EXPECT_EQ(owned->target->owner(), owned);
    EXPECT_EQ(owned->owner(), model);
}
