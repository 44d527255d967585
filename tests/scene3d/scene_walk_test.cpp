// The walk over object lists and the searches by id.

#include "scene3d/scene_walk.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scene3d/scene_parts.h"
#include "scene_objects_fixture.h"

namespace {

// Records every visit and answers a fixed set of flags, or 1 for one id.
struct Recorder {
    std::vector<int> visited;
    // The default 0 means go on, without entering the object's content.
    int answer = 0;
    // No object in these scenes has the id -1, so the default never stops a walk.
    int stop_at = -1;
};

int Record_Visit(KSVDraw3dBaseObject* obj, void* arg) {
    auto* r = static_cast<Recorder*>(arg);
    // The visit is recorded before the answer is chosen, so an object that stops the walk is still
    // the last entry in the list.
    r->visited.push_back(obj->id);
    return obj->id == r->stop_at ? kWalkStop : r->answer;
}

// objects: shared box 1, assembly 2 { box 3, assembly 4 { box 5, shared box 1 }, reference 6 -> shared box 1 },
// reference 7 -> box 8 (owned by the reference), an empty slot, box 9 without further content.
class SceneWalkTest : public SceneObjectsTest {
protected:
    KSVDraw3dBox* shared = nullptr;
    KSVDraw3dAssembly* outer = nullptr;
    KSVDraw3dAssembly* inner = nullptr;
    KSVDraw3dBox* owned_by_reference = nullptr;

    void SetUp() override {
        // The base set-up has to run first, because the lines after it already use scene.
        SceneObjectsTest::SetUp();
        shared = new KSVDraw3dBox(1, "shared");
        // Sharing puts box 1 into the scene's object list before anything else, which is why it
        // leads the expected orders that include shared objects.
        shared->shareInScene(*scene);
        outer = new KSVDraw3dAssembly(2, "outer");
        outer->addObject(new KSVDraw3dBox(3, "in outer"));
        inner = new KSVDraw3dAssembly(4, "inner");
        inner->addObject(new KSVDraw3dBox(5, "in inner"));
        // The same box now sits both in the top list and two levels deep, so a walk can meet it
        // more than once.
        inner->addObject(shared);
        outer->addObject(inner);
        outer->addObject(new KSVDraw3dObjectReference(6, "to shared", shared));
        KSVDraw3d_Hold(scene->objects, outer);
        owned_by_reference = new KSVDraw3dBox(8, "behind reference");
        KSVDraw3d_Hold(scene->objects, new KSVDraw3dObjectReference(7, "to owned", owned_by_reference));
        // The walk must step over a null entry and still reach box 9 behind it.
        scene->objects.push_back(nullptr);
        KSVDraw3d_Hold(scene->objects, new KSVDraw3dBox(9, "last"));
    }
};

}  // namespace

TEST_F(SceneWalkTest, VisitorAnswersSteerTheWalk) {
    // Without a visitor the walk reports false, as a stopped walk does, and not an empty success.
    EXPECT_FALSE(KSVDraw3d_WalkObjects(scene->objects, nullptr, nullptr, kWalkShared, nullptr));

    struct Case {
        const char* what;
        int flags, answer, stop_at;
        bool completed;
        std::vector<int> visited;
    };
    // The flags argument governs the list passed in, while a visitor's answer governs what lies
    // below the object just visited. In "descend with shared" the flags are 0, so box 1 is skipped
    // in the top list, but the answer carries kWalkShared, so the same box is visited inside
    // assembly 4. With following added it appears again right after reference 6. Objects come
    // before their content, and a target comes after its reference.
    const Case cases[] = {
        {"top list only, shared skipped", 0, 0, -1, true, {2, 7, 9}},
        {"top list with shared", kWalkShared, 0, -1, true, {1, 2, 7, 9}},
        {"stop at the first", kWalkShared, 0, 1, false, {1}},
        {"stop with 4096", 0, kWalkStopToo, -1, false, {2}},
        // descend: the non-shared objects of every assembly at any depth
        {"descend", 0, kWalkDescend, -1, true, {2, 3, 4, 5, 6, 7, 9}},
        {"descend with shared", 0, kWalkDescend | kWalkShared, -1, true, {2, 3, 4, 5, 1, 6, 7, 9}},
        // follow: the reference's target is visited, shared ones only with 8
        {"descend and follow", 0, kWalkDescend | kWalkFollowReference, -1, true, {2, 3, 4, 5, 6, 7, 8, 9}},
        {"descend, follow, shared", 0, kWalkDescend | kWalkFollowReference | kWalkShared, -1, true,
         {2, 3, 4, 5, 1, 6, 1, 7, 8, 9}},
        {"stop deep inside", 0, kWalkDescend, 5, false, {2, 3, 4, 5}},
        {"stop at a followed target", 0, kWalkFollowReference, 8, false, {2, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder r;
        r.answer = c.answer;
        r.stop_at = c.stop_at;
        // The result is false just for the rows where a visitor's answer ended the walk; skipped
        // objects do not make it incomplete.
        EXPECT_EQ(KSVDraw3d_WalkObjects(scene->objects, Record_Visit, &r, c.flags, nullptr), c.completed);
        EXPECT_EQ(r.visited, c.visited);
    }
}

TEST_F(SceneWalkTest, ParentStackFollowsTheDescent) {
    struct Probe {
        // The visitor is not handed the stack, so the probe carries a pointer to the one the walk
        // is pushing to and popping from.
        KSVDraw3dParentStack* stack;
        std::vector<std::vector<int>> paths;
    } probe;
    KSVDraw3dParentStack stack;
    probe.stack = &stack;
    // The lambda captures nothing, which lets it convert to the plain function pointer the walk
    // takes. Its state travels through arg.
    auto visitor = [](KSVDraw3dBaseObject*, void* arg) {
        auto* p = static_cast<Probe*>(arg);
        std::vector<int> path;
        // depth is the valid length, not items.size(): entries above depth are left over from
        // deeper levels.
        for (int i = 0; i < p->stack->depth; ++i) path.push_back(p->stack->items[i]->id);
        p->paths.push_back(path);
        return kWalkDescend;
    };
    EXPECT_TRUE(KSVDraw3d_WalkObjects(scene->objects, visitor, &probe, 0, &stack));
    // One path for each visit, in the order 2, 3, 4, 5, 6, 7, 9. An object is not on its own path:
    // assembly 4 sees {2} and box 5 sees {2, 4}. Reference 6 sees {2} again, so 4 was taken off
    // after its children.
    const std::vector<std::vector<int>> want = {{}, {2}, {2}, {2, 4}, {2}, {}, {}};
    EXPECT_EQ(probe.paths, want);
    EXPECT_EQ(stack.depth, 0);
    EXPECT_EQ(stack.items.size(), 2u);  // the array only grows
}

TEST_F(SceneWalkTest, SearchesById) {
    struct Case {
        const char* what;
        int id;
        KSVDraw3dBaseObject* (*find)(KSVDraw3dScene&, int);
        int want;  // -1: none
    };
    // The four wrappers give searches of different shape one signature, so the table can name
    // them.
    auto object = [](KSVDraw3dScene& s, int id) { return s.findObject(id); };
    auto in_list = [](KSVDraw3dScene& s, int id) { return KSVDraw3d_FindInList(s.objects, id); };
    auto deep = [](KSVDraw3dScene& s, int id) { return KSVDraw3d_FindInListDeep(s.objects, id); };
    auto shared_deep = [](KSVDraw3dScene& s, int id) {
        return KSVDraw3d_FindInListWithFlags(s.objects, id, kWalkDescend | kWalkFollowReference | kWalkShared);
    };
    // Id 3 shows the difference between the list searches: it lies inside assembly 2, so the flat
    // search gives null and the deep one finds it. Box 8 is reached through reference 7 because it
    // is not shared.
    const Case cases[] = {
        {"shared, top level", 1, object, 1},
        {"non-shared, nested two deep", 5, object, 5},
        {"a reference itself", 6, object, 6},
        {"a non-shared target behind a reference", 8, object, 8},
        {"after an empty slot", 9, object, 9},
        {"absent", 42, object, -1},
        {"top list only", 3, in_list, -1},
        {"deep", 3, deep, 3},
        {"shared nested found with flag 8", 1, shared_deep, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KSVDraw3dBaseObject* found = c.find(*scene, c.id);
        if (c.want < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            // This must be an ASSERT, since the next line reads through the pointer.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->id, c.want);
        }
    }
}

// A shared object reached only through a reference is not found: the
// search does not follow a reference to a shared target.
TEST_F(SceneObjectsTest, SearchDoesNotFollowReferencesToSharedTargets) {
    auto* hidden = new KSVDraw3dBox(1, "hidden");
    // setShared only marks the box. Unlike shareInScene it doesn't enter it in the scene's list,
    // so the reference is the only way to it at first.
    hidden->setShared();
    KSVDraw3d_Hold(scene->objects, new KSVDraw3dObjectReference(2, "", hidden));
    EXPECT_EQ(scene->findObject(1), nullptr);
    // The reference itself is still found by its own id; only the step to its target is left out.
    ASSERT_NE(scene->findObject(2), nullptr);
    auto* assembly = new KSVDraw3dAssembly(3, "");
    assembly->addObject(hidden);
    KSVDraw3d_Hold(scene->objects, assembly);
    EXPECT_EQ(scene->findObject(1), nullptr);  // shared inside an assembly: skipped too
}

TEST_F(SceneObjectsTest, SearchForIdZeroFindsTheFirstUnnumbered) {
    auto* assembly = new KSVDraw3dAssembly(1, "");
    auto* unnumbered = new KSVDraw3dBox(0, "first");
    assembly->addObject(unnumbered);
    KSVDraw3d_Hold(scene->objects, assembly);
    KSVDraw3d_Hold(scene->objects, new KSVDraw3dBox(0, "second"));
    // Id 0 is searched like any other number. The walk enters assembly 1 before it goes on in the
    // top list, so the nested box comes before the second one. Both have id 0, so the pointers are
    // compared.
    EXPECT_EQ(scene->findObject(0), unnumbered);
}

TEST_F(SceneObjectsTest, ToolPresentationAppearanceAndTreeSearches) {
    auto* appearance = KSVDraw3dObjectAppearance::create(1, "", 1, 0);
    appearance->share(scene->tools);
    auto* arrow = KSVDraw3dArrowAppearance::create(2, "", 1, 0, 0);
    arrow->share(scene->tools);
    auto* box = new KSVDraw3dBox(3, "");
    box->shareInScene(*scene);
    KSVDraw3d_Hold(scene->presentations, new KSVDraw3dDimension(4, "", nullptr));

    EXPECT_EQ(scene->findTool(1), appearance);
    EXPECT_EQ(scene->findTool(2), arrow);
    EXPECT_EQ(scene->findAppearance(1), appearance);
    // The appearance search looks among the tools but also checks the class, so the arrow with id
    // 2 is found by findTool and not here.
    EXPECT_EQ(scene->findAppearance(2), nullptr);  // not an object appearance
    EXPECT_EQ(scene->findTool(3), nullptr);         // objects are not tools
    ASSERT_NE(scene->findPresentation(4), nullptr);
    EXPECT_EQ(scene->findPresentation(4)->id, 4);
    EXPECT_EQ(scene->findPresentation(3), nullptr);

    auto* tree = new KSVDraw3dSelectionTree(10, "", nullptr);
    auto* nested = new KSVDraw3dSelectionTree(11, "", nullptr);
    auto* deep = new KSVDraw3dSelection(12, "", box, Draw3dClass_Entry(kClassSelection));
    KSVDraw3d_Hold(nested->entries, deep);
    KSVDraw3d_Hold(tree->entries, nested);
    KSVDraw3d_Hold(scene->selections, tree);
    EXPECT_EQ(tree->find(11), nested);
    // The tree search goes down through nested trees: 12 is an entry of 11, not of the tree
    // searched.
    EXPECT_EQ(tree->find(12), deep);
    EXPECT_EQ(tree->find(3), nullptr);  // the selected object is not an entry
}

TEST_F(SceneObjectsTest, OwnerVisitorGivesDirectChildrenTheirAssembly) {
    auto* group = new KSVDraw3dAssembly(1, "Gruppe");
    // The children are put into the list with KSVDraw3d_Hold and not with addObject, so they have
    // no owner from this group until the visitor runs.
    KSVDraw3d_Hold(scene->objects, group);
    auto* free_child = new KSVDraw3dBox(2, "frei");
    auto* shared_child = new KSVDraw3dBox(3, "geteilt");
    shared_child->setShared();
    auto* other = new KSVDraw3dAssembly(4, "Tr\xE4ger");
    KSVDraw3d_Hold(scene->objects, other);
    auto* owned_child = new KSVDraw3dBox(5, "besetzt");
    // addObject does set the owner, which creates the conflict that the visitor must report.
    other->addObject(owned_child);
    auto* nested = new KSVDraw3dAssembly(6, "innen");
    auto* grandchild = new KSVDraw3dBox(7, "tief");
    KSVDraw3d_Hold(nested->children, grandchild);
    // The braced list needs one element type, hence the casts from the different classes to the
    // base pointer.
    for (KSVDraw3dBaseObject* c : {static_cast<KSVDraw3dBaseObject*>(free_child), static_cast<KSVDraw3dBaseObject*>(shared_child),
                                   static_cast<KSVDraw3dBaseObject*>(owned_child), static_cast<KSVDraw3dBaseObject*>(nested)}) {
        KSVDraw3d_Hold(group->children, c);
    }
    testing::internal::CaptureStdout();
    // The group travels as the visitor's argument. With flags 0 the shared box is not visited, so
    // it gets no owner, and a conflict is reported without stopping the walk.
    EXPECT_TRUE(KSVDraw3d_WalkObjects(group->children, KSVDraw3dAssembly_setOwner_Fct, group, 0, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " KSVDraw3dAssembly_setOwner_Fct(1, Gruppe, ...): object(5, besetzt, ...) wird bereits von "
              "owner(4, Tr\xE4ger, ...) verwendet\n");
    EXPECT_EQ(free_child->owner(), group);
    EXPECT_EQ(shared_child->owner(), nullptr);
    // The first owner is kept when another assembly also lists the object.
    EXPECT_EQ(owned_child->owner(), other);
    EXPECT_EQ(nested->owner(), group);
    EXPECT_EQ(grandchild->owner(), nullptr);  // no descent
}
