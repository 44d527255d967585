// The scene object model: the class tree and registry, reference counts and
// their cascades, owners and shared objects, appearances, placement steps,
// presentations and selections, and the scene's groups.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"
#include "scene_objects_fixture.h"

namespace {

// Runs body with stdout redirected and returns the text it printed. The flush comes before the
// capture ends so that text still in the stdio buffer is counted here and does not leak into later
// output. Googletest allows one stdout capture at a time, so body must not call Captured itself.
std::string Captured(const std::function<void()>& body) {
    testing::internal::CaptureStdout();
    body();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Vector3_Transform overwrites its argument, so p is taken by value and the caller's point stays
// as it was.
Vector3 Apply(const Transform3d& t, Vector3 p) {
    Vector3_Transform(&p, &t);
    return p;
}

// The tolerance is needed because a turn goes through sines and cosines: the cosine of 90 degrees
// comes out near 6e-17 in double arithmetic, so an exact comparison with 0 would fail.
void Expect_Point(const Vector3& got, double x, double y, double z) {
    EXPECT_NEAR(got.x, x, 1e-12);
    EXPECT_NEAR(got.y, y, 1e-12);
    EXPECT_NEAR(got.z, z, 1e-12);
}

// ---------------------------------------------------------------------------
// Class tree and registry.

TEST_F(SceneObjectsTest, EveryClassAnswersItsKindsChildrenAndGroup) {
    // One row per class. make is a factory and not a finished object, so each object is built
    // inside the capture and dies before the next row starts. kinds must be the complete set,
    // because an id missing from it is checked to answer false.
    struct Case {
        const char* what;
        std::function<KSVDraw3dBaseObject*()> make;
        int entry_id;
        std::set<int> kinds;
        int category;
    };
    // A row's kinds are the class's own id and those of its ancestors: a plate is {5, 17, 21, 22},
    // so it also passes as an extrusion (5). The first two rows report class id 0 although their
    // kinds are 20 and 21, which have no registry entry. The category need not follow from a
    // shared kind: both appearance rows give 1, yet the arrow appearance does not answer to 19.
    const Case cases[] = {
        {"base object", [] { return new KSVDraw3dBaseObject(1, "b", nullptr); }, 0, {20}, 0},
        {"object", [] { return new KSVDraw3dObject(1, "o", nullptr); }, 0, {21}, 2},
        {"reference", [] { return new KSVDraw3dObjectReference(1, "r", nullptr); }, 1, {1, 21}, 2},
        {"include", [] { return new KSVDraw3dFileInclude(1, "i"); }, 2, {2, 21}, 2},
        {"box", [] { return new KSVDraw3dBox(1, "b"); }, 3, {3, 21, 22}, 2},
        {"cylinder", [] { return new KSVDraw3dCylinder(1, "c"); }, 4, {4, 21, 22}, 2},
        {"extrusion", [] { return new KSVDraw3dExtrusion(1, "e"); }, 5, {5, 21, 22}, 2},
        {"mounting", [] { return new KSVDraw3dMounting(1, "m"); }, 6, {6, 21, 22}, 2},
        {"assembly", [] { return new KSVDraw3dAssembly(1, "a"); }, 7, {7, 21}, 2},
        {"presentation", [] { return new KSVDraw3dPresentation(1, "p", nullptr, Draw3dClass_Entry(8)); }, 8,
         {8, 20}, 3},
        {"union", [] { return new KSVDraw3dUnion(1, "u"); }, 9, {7, 9, 21}, 2},
        {"NULL", [] { return new KSVDraw3dNULL(1, "n"); }, 10, {10, 21}, 2},
        {"haunched beam", [] { return new KSVDraw3dHaunchedBeam(1, "h"); }, 11, {11, 21, 22}, 2},
        {"half space", [] { return new KSVDraw3dHalfspace(1, "h"); }, 12, {12, 21, 22}, 2},
        {"bolt", [] { return new KSVDraw3dBolt(1, "b"); }, 13, {13, 21, 22}, 2},
        {"weld", [] { return new KSVDraw3dWeld(1, "w"); }, 14, {14, 21, 22}, 2},
        {"mat", [] { return new KSVDraw3dReinforcingMat(1, "m"); }, 15, {15, 21, 22}, 2},
        {"mat polygon", [] { return new KSVDraw3dReinforcingMatPolygon(1, "m"); }, 16, {15, 16, 21, 22}, 2},
        {"plate", [] { return new KSVDraw3dPlate(1, "p"); }, 17, {5, 17, 21, 22}, 2},
        {"compound", [] { return new KSVDraw3dCompound(1, "c"); }, 18, {7, 18, 21}, 2},
        {"appearance", [] { return new KSVDraw3dObjectAppearance(1, "a"); }, 19, {19, 20}, 1},
        {"dimension", [] { return new KSVDraw3dDimension(1, "d", nullptr); }, 23, {8, 20, 23}, 3},
        {"selection", [] { return new KSVDraw3dSelection(1, "s", nullptr, Draw3dClass_Entry(24)); }, 24,
         {20, 24}, 0},
        {"selection tree", [] { return new KSVDraw3dSelectionTree(1, "t", nullptr); }, 25, {20, 24, 25}, 0},
        {"point load", [] { return new KSVDraw3dPointLoad(1, "l", nullptr); }, 26, {8, 20, 26}, 3},
        {"arrow appearance", [] { return new KSVDraw3dArrowAppearance(1, "a"); }, 28, {20, 28}, 1},
        {"sphere", [] { return new KSVDraw3dSphere(1, "s"); }, 29, {21, 22, 29}, 2},
    };
    // One capture spans the whole loop, so a message printed by any other row would break the
    // comparison after it.
    std::string messages = Captured([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            KSVDraw3dBaseObject* obj = c.make();
            // A new object starts with a count of 0. This hold makes it 1, so that the release at
            // the end of the row brings it back to 0 and destroys the object.
            KSVDraw3dBaseObject_addRef(obj);
            EXPECT_EQ(obj->classId(), c.entry_id);
            // The range reaches past both ends of the ids in the table and includes 0, 27 and 30,
            // which are in no row's set, so a class that claims too many kinds fails just as one
            // that claims too few.
            for (int id = -1; id <= 31; ++id) EXPECT_EQ(obj->isKindOf(id), c.kinds.count(id) == 1) << id;
            EXPECT_EQ(obj->category(), c.category);
            EXPECT_FALSE(obj->hasChildren());
            EXPECT_FALSE(obj->isShared());
            KSVDraw3dBaseObject_release(obj);
        }
    });
    // Only the reference without target complains.
    EXPECT_EQ(messages, "KSVDraw3dObjectReference::KSVDraw3dObjectReference(1, r, ...): object == NULL\n");
}

TEST(SceneRegistry, LookupsByTypeAndSubType) {
    // want is 0 where nothing matches, which is also the id of the default entry.
    struct Case {
        const char* type;
        const char* stype;   // null: look up by type alone
        int want;
    };
    // Matching is exact: "Part" and "part " find nothing. The type "part" is common to many
    // entries, and a lookup by type alone gives 3, the lowest of their ids here. An empty sub type
    // is a value to match and not a wildcard: it finds the assembly but no part.
    const Case cases[] = {
        {"part", nullptr, 3},           {"part", "sphere", 29},      {"arrowapp", nullptr, 28},
        {"pload", nullptr, 26},         {"reference", nullptr, 1},   {"selectiontree", nullptr, 25},
        {"part", "reinfmatpoly", 16},   {"part", "plate", 17},       {"assembly", "", 7},
        {"nothing", nullptr, 0},        {"Part", nullptr, 0},        {"part ", nullptr, 0},
        {"part", "Box", 0},             {"part", "", 0},             {"", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + (c.stype ? c.stype : "-"));
        EXPECT_EQ(c.stype ? Draw3dClass_FindByTypeAndSType(c.type, c.stype) : Draw3dClass_FindByType(c.type),
                  c.want);
    }
}

TEST(SceneRegistry, SlotsHoldTheEntriesInTheirOrder) {
    // A slot is a position and an id is a name, and the two agree only for part of the range.
    // Slots 20 to 22 are empty, and since no entry has id 27, slot 27 holds id 28 and slot 28
    // holds id 29.
    for (int slot = 0; slot < 20; ++slot) {
        ASSERT_NE(Draw3dClass_Slot(slot), nullptr) << slot;
        EXPECT_EQ(Draw3dClass_Slot(slot)->id, slot);
    }
    for (int slot : {20, 21, 22, 29, -1, 30}) EXPECT_EQ(Draw3dClass_Slot(slot), nullptr) << slot;
    for (int slot = 23; slot <= 26; ++slot) EXPECT_EQ(Draw3dClass_Slot(slot)->id, slot);
    EXPECT_EQ(Draw3dClass_Slot(27)->id, 28);
    EXPECT_EQ(Draw3dClass_Slot(28)->id, 29);
    EXPECT_EQ(Draw3dClass_DefaultEntry()->id, 0);
    EXPECT_TRUE(Draw3dClass_DefaultEntry()->type.empty());
    // Entry looks up by id where Slot goes by position, so 27 gives null here although slot 27 is
    // filled.
    EXPECT_EQ(Draw3dClass_Entry(27), nullptr);
    EXPECT_EQ(Draw3dClass_Entry(21), nullptr);
}

// ---------------------------------------------------------------------------
// Reference counts.

TEST_F(SceneObjectsTest, ReleasingAnAssemblysOnlyHolderDestroysItsUnheldTree) {
    auto* top = new KSVDraw3dAssembly(1, "top");
    auto* inner = new KSVDraw3dAssembly(2, "inner");
    auto* kept = new KSVDraw3dBox(3, "kept");
    top->addObject(new KSVDraw3dBox(4, "a"));
    top->addObject(inner);
    inner->addObject(new KSVDraw3dCylinder(5, "b"));
    inner->addObject(kept);
    inner->children[0]->description = "x";
    // children[0] is the cylinder, the first object added to inner. The cut hangs one level below
    // it, so the cascade has to pass through the cut list as well as through the lists of
    // children.
    static_cast<KSVDraw3dObject*>(inner->children[0])->addCut(new KSVDraw3dHalfspace(6, "cut"));
    KSVDraw3dBaseObject_addRef(kept);   // a second holder of one leaf
    KSVDraw3d_Hold(scene->objects, top);
    // Two assemblies, two boxes, the cylinder and its cut make six.
    EXPECT_EQ(KSVDraw3d_LiveObjects(), 6);

    // The scene has the only hold on top, so its count goes from 1 to 0 and the release runs down
    // the tree. Five objects die; kept goes from 2 to 1 because of the extra hold taken above.
    KSVDraw3d_ReleaseAll(scene->objects);
    EXPECT_EQ(KSVDraw3d_LiveObjects(), 1);
    EXPECT_EQ(kept->refCount, 1);
    EXPECT_EQ(kept->owner(), nullptr);   // its owner went
    // Gives back the test's own hold; without it the live count in TearDown would be 1.
    KSVDraw3dBaseObject_release(kept);
}

TEST_F(SceneObjectsTest, NullIsIgnoredByTheHolders) {
    KSVDraw3dBaseObject_addRef(nullptr);
    KSVDraw3dBaseObject_release(nullptr);
    KSVDraw3d_Hold(scene->objects, nullptr);
    EXPECT_TRUE(scene->objects.empty());
    auto* box = new KSVDraw3dBox(1, "b");
    box->addCut(nullptr);
    EXPECT_TRUE(box->cut.empty());
    // With its count left at 0, no release can try to delete this stack object. It is destroyed
    // when the test body ends, before TearDown counts the live objects.
    KSVDraw3dAssembly assembly_holder_for_test(9, "a");   // lives on the stack, never held
    EXPECT_EQ(assembly_holder_for_test.addObject(nullptr), nullptr);
    // A missing target must not leave an empty reference behind in the list, which the next check
    // confirms.
    EXPECT_EQ(KSVDraw3d_AddInstance(scene->objects, nullptr, Vector3{1, 2, 3}), nullptr);
    EXPECT_TRUE(scene->objects.empty());
    // Until here nothing holds the box. Handing it to the scene lets TearDown destroy it.
    KSVDraw3d_Hold(scene->objects, box);
}

TEST_F(SceneObjectsTest, ObjectAtRefusesAnIndexOutsideTheList) {
    KSVDraw3d_Hold(scene->objects, new KSVDraw3dBox(1, "b"));
    EXPECT_EQ(KSVDraw3d_ObjectAt(scene->objects, 0)->id, 1);
    EXPECT_THROW(KSVDraw3d_ObjectAt(scene->objects, 1), std::out_of_range);
    // The index is signed, so a negative one has to be refused on its own account and not only by
    // a comparison with the size.
    EXPECT_THROW(KSVDraw3d_ObjectAt(scene->objects, -1), std::out_of_range);
}

TEST_F(SceneObjectsTest, ClearEmptiesThreeGroupsAndKeepsTheSelections) {
    auto* box = new KSVDraw3dBox(1, "b");
    box->shareInScene(*scene);
    KSVDraw3dObjectAppearance::create(2, "steel", 1, -1)->share(scene->tools);
    KSVDraw3d_Hold(scene->presentations, new KSVDraw3dDimension(3, "d", box));
    KSVDraw3d_Hold(scene->selections, new KSVDraw3dSelection(4, "s", box, Draw3dClass_Entry(24)));
    // The three holds are the scene's object list, the dimension and the selection.
    EXPECT_EQ(box->refCount, 3);

    // Dropping the objects and the presentations takes two of the box's three holds. The
    // appearance and the dimension die, which leaves the box and the selection as the two live
    // objects.
    scene->clear();
    EXPECT_TRUE(scene->tools.empty());
    EXPECT_TRUE(scene->objects.empty());
    EXPECT_TRUE(scene->presentations.empty());
    ASSERT_EQ(scene->selections.size(), 1u);
    EXPECT_EQ(box->refCount, 1);   // the selection still holds it
    EXPECT_EQ(KSVDraw3d_LiveObjects(), 2);
}

// ---------------------------------------------------------------------------
// Owners and shared objects.

TEST_F(SceneObjectsTest, AnOwnedObjectCannotJoinASecondAssembly) {
    auto* first = new KSVDraw3dAssembly(1, "first");
    auto* second = new KSVDraw3dAssembly(2, "second");
    auto* box = new KSVDraw3dBox(7, "box");
    KSVDraw3d_Hold(scene->objects, first);
    KSVDraw3d_Hold(scene->objects, second);
    // addObject returns the object it was given when it accepts it and null when it refuses, so a
    // caller can tell the cases apart without reading the output.
    ASSERT_EQ(first->addObject(box), box);
    EXPECT_EQ(box->owner(), first);

    // Preset to a non-null value, so that the null checked below can only come from the refused
    // call.
    KSVDraw3dObject* result = box;
    std::string out = Captured([&] { result = second->addObject(box); });
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(out, " KSVDraw3dAssembly(2, second, ...)::addObject: object(7, box, ...) wird bereits von "
                   "owner(1, first, ...) verwendet\n");
    EXPECT_TRUE(second->children.empty());
    // A refusal takes no hold: the count is still the one from the first assembly.
    EXPECT_EQ(box->refCount, 1);

    // The present owner refuses the object too, which keeps an owned object from appearing twice
    // in the same list.
    out = Captured([&] { result = first->addObject(box); });
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(out, " KSVDraw3dAssembly(1, first, ...)::addObject: object(7, box, ...) wird bereits von "
                   "owner(1, first, ...) verwendet\n");
    EXPECT_EQ(first->children.size(), 1u);
}

TEST_F(SceneObjectsTest, ASharedObjectGoesAnywhereWithoutOwner) {
    auto* bolt = new KSVDraw3dBolt(5, "bolt");
    bolt->shareInScene(*scene);
    EXPECT_TRUE(bolt->isShared());
    // Sharing a new object sets this one bit and no other.
    EXPECT_EQ(bolt->state, kStateShared);
    for (int i = 0; i < 3; ++i) {
        auto* assembly = new KSVDraw3dAssembly(10 + i, "a");
        KSVDraw3d_Hold(scene->objects, assembly);
        EXPECT_EQ(assembly->addObject(bolt), bolt);
        // The reference goes straight into the child list and not through addObject, so it has no
        // owner although the assembly holds it.
        KSVDraw3dObjectReference* ref = KSVDraw3d_AddInstance(assembly->children, bolt, Vector3{1.0 * i, 0, 0});
        ASSERT_NE(ref, nullptr);
        EXPECT_EQ(ref->target, bolt);
        EXPECT_EQ(ref->owner(), nullptr);
        // The offset is (i, 0, 0). For i = 0 it is zero and no step is stored; for 1 and 2 there
        // is a single step.
        EXPECT_EQ(ref->transform.size(), i == 0 ? 0u : 1u);
    }
    EXPECT_EQ(bolt->owner(), nullptr);
    EXPECT_EQ(bolt->refCount, 7);   // the scene, three assemblies, three references
}

TEST_F(SceneObjectsTest, ReferenceConstructorTakesOnlyAFreeTarget) {
    auto* assembly = new KSVDraw3dAssembly(1, "asm");
    auto* owned = new KSVDraw3dBox(2, "owned");
    auto* unnamed = new KSVDraw3dBox(0, "anon");
    KSVDraw3d_Hold(scene->objects, assembly);
    assembly->addObject(owned);

    KSVDraw3dObjectReference* ref1 = nullptr;
    std::string out = Captured([&] { ref1 = new KSVDraw3dObjectReference(10, "r1", owned); });
    EXPECT_EQ(out, " KSVDraw3dObjectReference::KSVDraw3dObjectReference(10, r1, ...): object(2, owned, ...) wird "
                   "bereits von owner(1, asm, ...) verwendet\n");
    // A refused target is not linked and not held, but the reference itself still exists and has
    // to be released like any other object.
    EXPECT_EQ(ref1->target, nullptr);
    EXPECT_EQ(owned->refCount, 1);

    KSVDraw3dObjectReference* ref2 = nullptr;
    // An id of 0 only causes a message. Unlike an owned target, the unnamed box is still taken,
    // and the reference becomes its owner.
    out = Captured([&] { ref2 = new KSVDraw3dObjectReference(11, "r2", unnamed); });
    EXPECT_EQ(out, "KSVDraw3dObjectReference::KSVDraw3dObjectReference(11, r2, ...): object.id == 0, "
                   "object.name = anon\n");
    EXPECT_EQ(ref2->target, unnamed);
    EXPECT_EQ(unnamed->owner(), ref2);
    EXPECT_TRUE(ref2->hasChildren());
    EXPECT_FALSE(ref1->hasChildren());
    // Both references have a count of 0 until now; the scene takes them over so that they are
    // released in TearDown.
    KSVDraw3d_Hold(scene->objects, ref1);
    KSVDraw3d_Hold(scene->objects, ref2);
}

// The owner link is not a reference: when the owner dies while the object
// lives on in another holder, the link must be cleared, never left pointing
// at freed memory (the owner messages read the owner's id and name).
TEST_F(SceneObjectsTest, OwnerLinkIsClearedWhenTheOwnerGoes) {
    // make_owner returns an owner that nobody holds yet; the loop takes and drops the only hold on
    // it.
    struct Case {
        const char* what;
        std::function<KSVDraw3dObject*(KSVDraw3dObject*)> make_owner;
    };
    const Case cases[] = {
        {"assembly",
         [](KSVDraw3dObject* obj) {
             auto* a = new KSVDraw3dAssembly(1, "old");
             a->addObject(obj);
             return a;
         }},
        {"compound",
         [](KSVDraw3dObject* obj) {
             auto* a = new KSVDraw3dCompound(1, "old");
             a->addObject(obj);
             return a;
         }},
        {"reference", [](KSVDraw3dObject* obj) { return new KSVDraw3dObjectReference(1, "old", obj); }},
        {"owner set by hand, holding nothing",
         [](KSVDraw3dObject* obj) {
             // The owner is named without holding the box, so walking its own child list at
             // destruction would not find the link that has to be cleared.
             auto* a = new KSVDraw3dAssembly(1, "old");
             obj->setOwner(a);
             return a;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = new KSVDraw3dBox(7, "box");
        // Without this hold the box would die together with its owner in the first three cases,
        // and there would be no link left to look at.
        KSVDraw3d_Hold(scene->objects, box);   // the box lives on here
        KSVDraw3dObject* owner = c.make_owner(box);
        KSVDraw3dBaseObject_addRef(owner);
        ASSERT_EQ(box->owner(), owner);
        // The last hold on the owner goes, so it is destroyed here. In the first three cases the
        // box drops from 2 holds to 1; in the last it had just the scene's hold all along.
        KSVDraw3dBaseObject_release(owner);
        EXPECT_EQ(box->owner(), nullptr);

        auto* next = new KSVDraw3dAssembly(2, "new");
        KSVDraw3d_Hold(scene->objects, next);
        // A link left standing would make addObject refuse the box and print the old owner's id
        // and name. Acceptance with no output shows that the box counts as free again.
        std::string out = Captured([&] { EXPECT_EQ(next->addObject(box), box); });
        EXPECT_EQ(out, "");
        EXPECT_EQ(box->owner(), next);
        // The box is held by the scene list and by next, and both holds go here, so each case
        // starts with no live objects.
        KSVDraw3d_ReleaseAll(scene->objects);
        EXPECT_EQ(KSVDraw3d_LiveObjects(), 0);
    }
}

TEST_F(SceneObjectsTest, AnOwnedObjectThatDiesFirstLeavesItsOwnerSound) {
    auto* assembly = new KSVDraw3dAssembly(1, "asm");
    KSVDraw3d_Hold(scene->objects, assembly);
    auto* box = new KSVDraw3dBox(2, "box");
    box->setOwner(assembly);        // owner named, but the assembly does not hold it
    KSVDraw3dBaseObject_addRef(box);
    // An owner also clears the links of objects it merely owns, as the case set by hand above
    // shows. A box that dies first must therefore leave nothing behind that the assembly would
    // still follow when it is used below or destroyed in TearDown.
    KSVDraw3dBaseObject_release(box);   // dies while its owner lives
    auto* other = new KSVDraw3dBox(3, "other");
    assembly->addObject(other);
    // Sharing cuts the owner link even though the assembly keeps its hold on the object.
    other->setShared();
    EXPECT_EQ(other->owner(), nullptr);
    EXPECT_TRUE(other->isShared());
}

// ---------------------------------------------------------------------------
// Appearances.

TEST(SceneAppearanceNames, MaterialNamesAndIndices) {
    struct Case {
        const char* name;
        int index;
    };
    // Indices start at 1, and -1 stands for no match, which covers the empty name, a null name and
    // a different case. Materials and textures share the same names and numbers.
    const Case cases[] = {{"steel", 1}, {"concrete", 2}, {"wood", 3}, {"Steel", -1}, {"", -1}, {"glass", -1},
                          {nullptr, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        EXPECT_EQ(KSVDraw3d_MaterialIndex(c.name), c.index);
        EXPECT_EQ(KSVDraw3d_TextureIndex(c.name), c.index);
    }
    EXPECT_EQ(KSVDraw3d_MaterialName(0), nullptr);
    EXPECT_STREQ(KSVDraw3d_MaterialName(2), "concrete");
    EXPECT_STREQ(KSVDraw3d_TextureName(3), "wood");
    EXPECT_EQ(KSVDraw3d_MaterialName(4), nullptr);
    EXPECT_EQ(KSVDraw3d_TextureName(-1), nullptr);
}

TEST_F(SceneObjectsTest, MaterialAndTextureStoreOnlyValidIndices) {
    struct Case {
        int index;
        int stored;
        bool bit;
    };
    // Valid indices run from 1 to 3. Any other index is not ignored but resets the stored value to
    // -1 and clears the bit.
    const Case cases[] = {{0, -1, false}, {4, -1, false}, {-3, -1, false}, {2, 2, true}, {1, 1, true},
                          {3, 3, true}};
    auto* box = new KSVDraw3dBox(1, "b");
    KSVDraw3d_Hold(scene->objects, box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        box->setMaterial(2);   // a set bit first, so that a refusal shows
        box->setMaterial(c.index);
        EXPECT_EQ(box->material(), c.stored);
        // isSet returns the matching bits and not a truth value, hence the comparison with 0.
        EXPECT_EQ(box->isSet(kSetMaterial) != 0, c.bit);
        box->setTexture(3);
        box->setTexture(c.index);
        EXPECT_EQ(box->texture(), c.stored);
        EXPECT_EQ(box->isSet(kSetTexture) != 0, c.bit);
    }
}

TEST_F(SceneObjectsTest, AnObjectWithoutAppearanceShowsTheDefault) {
    auto* box = new KSVDraw3dBox(1, "b");
    KSVDraw3d_Hold(scene->objects, box);
    // Preset to 0 so that outputs left unwritten would fail; the default colour is white, 1.0 in
    // each component, which adds up to 3.0.
    double r = 0, g = 0, b = 0;
    box->color(r, g, b);
    EXPECT_EQ(box->material(), -1);
    EXPECT_EQ(box->texture(), -1);
    EXPECT_EQ(r + g + b, 3.0);
    EXPECT_EQ(box->isSet(31), 0);
    // The first setter gives the box an appearance of its own, with id 0, and so leaves the common
    // default unchanged.
    box->setColor(0.5, 0.25, 0.125);
    ASSERT_NE(box->appearance, nullptr);
    EXPECT_EQ(box->appearance->id, 0);
    box->color(r, g, b);
    EXPECT_EQ(r, 0.5);
    EXPECT_EQ(b, 0.125);
    // Asks for two bits and gets back only the one that is set.
    EXPECT_EQ(box->isSet(kSetColor | kSetScale), kSetColor);
    box->setTransparency(0.3);
    EXPECT_EQ(box->isSet(31), kSetColor | kSetTransparency);
}

TEST_F(SceneObjectsTest, SharedAppearanceIsHeldPlainOneIsCopied) {
    auto* shared = KSVDraw3dObjectAppearance::create(5, "shared", 1, 1, 0.1, 0.2, 0.3);
    shared->share(scene->tools);
    auto* plain = KSVDraw3dObjectAppearance::create(6, "plain", 2, -1);
    // Nobody else holds plain, so the test does it by hand and releases it at the end.
    KSVDraw3dBaseObject_addRef(plain);
    plain->state = 4;
    auto* a = new KSVDraw3dBox(1, "a");
    auto* b = new KSVDraw3dBox(2, "b");
    KSVDraw3d_Hold(scene->objects, a);
    KSVDraw3d_Hold(scene->objects, b);

    a->setAppearance(shared);
    b->setAppearance(shared);
    EXPECT_EQ(a->appearance, shared);
    // One hold from the scene's tools and one from each box.
    EXPECT_EQ(shared->refCount, 3);
    // Setting the same appearance again has to balance its hold and release; the count must not
    // creep up to 4.
    a->setAppearance(shared);   // the one it already links: stays alive
    EXPECT_EQ(shared->refCount, 3);
    // The setter writes into the linked appearance and makes no private copy first, so a change
    // through one box reaches every object that shares it.
    a->setColor(1.0, 0.0, 0.0);   // through one object, shown on both
    double r = 0, g = 0, bl = 0;
    b->color(r, g, bl);
    EXPECT_EQ(r, 1.0);

    b->clearAppearance();
    EXPECT_EQ(shared->refCount, 2);
    // An appearance without the shared bit is copied, state included, and the box holds the copy.
    // The count of plain therefore stays at 1, the test's own hold.
    b->setAppearance(plain);
    ASSERT_NE(b->appearance, nullptr);
    EXPECT_NE(b->appearance, plain);
    EXPECT_EQ(b->appearance->material, 2);
    EXPECT_EQ(b->appearance->state, 4);
    EXPECT_EQ(b->appearance->setMask, kSetMaterial);
    EXPECT_EQ(plain->refCount, 1);
    b->setAppearance(nullptr);
    EXPECT_EQ(b->appearance, nullptr);
    KSVDraw3dBaseObject_release(plain);
}

TEST_F(SceneObjectsTest, AppearanceCopiesNeverCarryTheSharedBit) {
    auto* shared = KSVDraw3dObjectAppearance::create(5, "s", 3, 2, 0.1, 0.2, 0.3);
    shared->share(scene->tools);
    // A second bit besides the shared one, to tell a state that is copied without the shared bit
    // from one that is simply reset to 0.
    shared->state |= 8;
    auto* copy = KSVDraw3dObjectAppearance::create(6, "c", shared);
    KSVDraw3d_Hold(scene->tools, copy);
    EXPECT_EQ(copy->state, 8);
    EXPECT_EQ(copy->material, 3);
    EXPECT_EQ(copy->texture, 2);
    EXPECT_EQ(copy->setMask, kSetMaterial | kSetTexture | kSetColor);
    EXPECT_EQ(copy->color[2], 0.3);

    // Creation checks its indices just as the setters do: 0 and 9 both end up as -1 with no bit
    // set.
    auto* invalid = KSVDraw3dObjectAppearance::create(7, "i", 0, 9);
    KSVDraw3d_Hold(scene->tools, invalid);
    EXPECT_EQ(invalid->material, -1);
    EXPECT_EQ(invalid->texture, -1);
    EXPECT_EQ(invalid->setMask, 0);

    auto* box = new KSVDraw3dBox(1, "b");
    KSVDraw3d_Hold(scene->objects, box);
    box->setPredefinedAppearance(2);
    EXPECT_EQ(box->material(), 2);
    EXPECT_EQ(box->texture(), 2);
    EXPECT_EQ(box->appearance->setMask, kSetMaterial | kSetTexture);
    // Copies even a shared appearance, where setAppearance would link it. The box's state is 8,
    // without the shared bit.
    box->copyAppearance(*shared);
    EXPECT_EQ(box->appearance->state, 8);
    box->setPredefinedAppearance(4);   // no such slot: unchanged
    // Still 3, the material that came with the copy above.
    EXPECT_EQ(box->material(), 3);
    // Slot 0 is the default appearance itself, the same object and not an equal one.
    EXPECT_EQ(KSVDraw3d_PredefinedAppearance(0), KSVDraw3d_DefaultAppearance());
    EXPECT_EQ(KSVDraw3d_PredefinedAppearance(1)->material, 1);

    // Clearing puts the colour back to white and drops its bit, while the material and texture
    // stay set.
    copy->clearColor();
    EXPECT_EQ(copy->setMask, kSetMaterial | kSetTexture);
    EXPECT_EQ(copy->color[0], 1.0);
    copy->reset();
    EXPECT_EQ(copy->material, -1);
    EXPECT_EQ(copy->state, 0);
}

// ---------------------------------------------------------------------------
// Placement.

TEST_F(SceneObjectsTest, StepsActInListOrderAndTheScaleLast) {
    // in is the point before the placement and want the point after it; steps fills the list of a
    // fresh box.
    struct Case {
        const char* what;
        std::function<void(KSVDraw3dObject&)> steps;
        Vector3 in;
        Vector3 want;
    };
    const Case cases[] = {
        {"translation then quarter turn about z",
         [](KSVDraw3dObject& o) {
             // (1, 0, 0) moves to (11, 0, 0) and the turn takes it to (0, 11, 0). In the opposite
             // order the result would be (10, 1, 0), so the case fixes the order of the steps.
             o.addTranslation(10, 0, 0);
             o.addRotation(0, 0, 1, 90);
         },
         {1, 0, 0},
         {0, 11, 0}},
        {"quarter turn about z through (5, 0, 0)",
         [](KSVDraw3dObject& o) { o.addRotationAbout(Vector3{0, 0, 1}, 90, Vector3{5, 0, 0}); },
         {6, 0, 0},
         {5, 1, 0}},
        {"the fixed point of a turn stays",
         [](KSVDraw3dObject& o) {
             // (5, 0, 0) goes to the origin, where the turn has no effect, and then back to (5, 0,
             // 0).
             o.addTranslation(-5, 0, 0);
             o.addRotation(0, 0, 1, 90);
             o.addTranslation(5, 0, 0);
         },
         {5, 0, 0},
         {5, 0, 0}},
        // (3, 0, 0) - (1, 0, 0) = (2, 0, 0), times 2 = (4, 0, 0), + (1, 0, 0)
        {"scaling by 2 about (1, 0, 0)", [](KSVDraw3dObject& o) { o.addScaling(2, Vector3{1, 0, 0}); },
         {3, 0, 0},
         {5, 0, 0}},
        // (1, 0, 0) + (1, 0, 0) = (2, 0, 0), then the object's scale 3
        {"object scale after the steps",
         [](KSVDraw3dObject& o) {
             o.addTranslation(1, 0, 0);
             // The scale is a field and not a step, so its place does not depend on when it is
             // set. Applied before the translation it would give 3 + 1 = 4 and not 6.
             o.scale = 3.0;
         },
         {1, 0, 0},
         {6, 0, 0}},
        {"unknown step kinds are skipped",
         [](KSVDraw3dObject& o) { o.transform.push_back(TransformStep{9, 9, 9, 9, 7}); },
         {1, 2, 3},
         {1, 2, 3}},
        {"a zero axis turns nothing", [](KSVDraw3dObject& o) { o.addRotation(0, 0, 0, 90); }, {1, 2, 3},
         {1, 2, 3}},
        // quaternion of a quarter turn about x: (0, 1, 0) goes to (0, 0, 1)
        {"quaternion rotation",
         [](KSVDraw3dObject& o) { o.addQuaternionRotation(Quaternion{std::sqrt(0.5), std::sqrt(0.5), 0, 0}); },
         {0, 1, 0},
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new box for each case, so no steps carry over. It lives on the stack and must not be
        // held.
        KSVDraw3dBox box(1, "b");
        c.steps(box);
        Expect_Point(Apply(box.totalTransform(), c.in), c.want.x, c.want.y, c.want.z);
    }
}

TEST_F(SceneObjectsTest, RotationAboutAPointNeedsThreeStepsOnlyOffTheOrigin) {
    KSVDraw3dBox box(1, "b");
    box.addRotationAbout(Vector3{0, 0, 1}, 90, Vector3{0, 0, 0});
    ASSERT_EQ(box.transform.size(), 1u);
    // Kind 1 is a rotation, with its axis in a, b, c and the angle in degrees in d.
    EXPECT_EQ(box.transform[0].kind, 1);
    EXPECT_EQ(box.transform[0].d, 90.0);

    box.clearTransform();
    box.addRotationAbout(Vector3{0, 0, 1}, 90, Vector3{5, 0, 0});
    // The point is moved to the origin, the turn is made there, and the point is moved back: for
    // (5, 0, 0) the steps carry -5, the angle and +5. Thus (6, 0, 0) becomes (1, 0, 0), (0, 1, 0)
    // and finally (5, 1, 0).
    ASSERT_EQ(box.transform.size(), 3u);
    EXPECT_EQ(box.transform[0].kind, 0);
    EXPECT_EQ(box.transform[0].a, -5.0);
    EXPECT_EQ(box.transform[1].kind, 1);
    EXPECT_EQ(box.transform[2].kind, 0);
    EXPECT_EQ(box.transform[2].a, 5.0);
    EXPECT_EQ(box.transform[2].d, 0.0);

    box.clearTransform();
    box.addRotationAbout(Vector3{0, 0, 1}, 90, Vector3{0, 0, -0.0});   // -0.0 equals 0
    EXPECT_EQ(box.transform.size(), 1u);

    // A half turn about z as a quaternion: axis (0, 0, 1), 180 degrees.
    box.clearTransform();
    // The scalar part comes first. Here it is 0, the cosine of half the angle, so the angle is 180
    // degrees; the step list stores it as axis and angle, not as a quaternion.
    box.addQuaternionRotationAbout(Quaternion{0, 0, 0, 1}, Vector3{1, 0, 0});
    ASSERT_EQ(box.transform.size(), 3u);
    EXPECT_NEAR(box.transform[1].c, 1.0, 1e-12);
    EXPECT_NEAR(box.transform[1].d, 180.0, 1e-12);
}

// ---------------------------------------------------------------------------
// Presentations and selections.

TEST_F(SceneObjectsTest, PresentationsAndSelectionsResolveToTheirObject) {
    auto* box = new KSVDraw3dBox(1, "b");
    box->shareInScene(*scene);
    auto* dim = new KSVDraw3dDimension(2, "d", box);
    KSVDraw3d_Hold(scene->presentations, dim);
    auto* sel = new KSVDraw3dSelection(3, "s", dim, Draw3dClass_Entry(24));
    auto* outer = new KSVDraw3dSelection(4, "o", sel, Draw3dClass_Entry(24));
    KSVDraw3d_Hold(scene->selections, outer);
    // The lookup follows the whole chain, from outer to sel to dim to box, and does not stop at
    // the first target. sel is held by outer alone, so it goes when the scene drops outer.
    EXPECT_EQ(outer->resolveObject(), box);
    EXPECT_EQ(dim->resolveObject(), box);

    auto* app = KSVDraw3dObjectAppearance::create(5, "a", 1, 1);
    app->share(scene->tools);
    auto* on_tool = new KSVDraw3dSelection(6, "t", app, Draw3dClass_Entry(24));
    KSVDraw3d_Hold(scene->selections, on_tool);
    // An appearance is a valid target, but it is not an object of the object tree, so there is
    // nothing to resolve to.
    EXPECT_EQ(on_tool->resolveObject(), nullptr);
    auto* empty = new KSVDraw3dPresentation(7, "e", nullptr, nullptr);
    KSVDraw3d_Hold(scene->presentations, empty);
    EXPECT_EQ(empty->resolveObject(), nullptr);
    // Without a registry entry the class id is 0, the id of the default entry.
    EXPECT_EQ(empty->classId(), 0);
}

TEST_F(SceneObjectsTest, PresentationOfAnUnnamedObjectSaysSoAndHoldsIt) {
    auto* box = new KSVDraw3dBox(0, "anon");
    box->shareInScene(*scene);
    std::string out = Captured([&] {
        // The point load reports under the name of its base class, because the message is printed
        // by the KSVDraw3dPresentation constructor.
        KSVDraw3d_Hold(scene->presentations, new KSVDraw3dPointLoad(3, "load", box));
        KSVDraw3d_Hold(scene->selections, new KSVDraw3dSelection(4, "sel", box, Draw3dClass_Entry(24)));
    });
    EXPECT_EQ(out, "KSVDraw3dPresentation::KSVDraw3dPresentation(3, load, ...): object.id == 0, object.name = anon\n"
                   "KSVDraw3dSelection::KSVDraw3dSelection(4, sel, ...): object.id == 0, object.name = anon\n");
    // The scene, the point load and the selection each hold the box. Unlike a reference, neither
    // of the last two becomes its owner.
    EXPECT_EQ(box->refCount, 3);
    EXPECT_EQ(box->owner(), nullptr);
}

TEST_F(SceneObjectsTest, SelectionTreeReleasesItsEntries) {
    auto* tree = new KSVDraw3dSelectionTree(1, "tree", nullptr);
    KSVDraw3d_Hold(scene->selections, tree);
    EXPECT_FALSE(tree->hasChildren());
    // The entries go straight into the tree's list, so the tree has the only hold on them.
    KSVDraw3d_Hold(tree->entries, new KSVDraw3dSelection(2, "s", nullptr, Draw3dClass_Entry(24)));
    KSVDraw3d_Hold(tree->entries, new KSVDraw3dSelectionTree(3, "t", nullptr));
    EXPECT_TRUE(tree->hasChildren());
    // The tree and its two entries. The scene holds just the tree, so the zero count checked in
    // TearDown is reached only if the tree releases its entries when it is destroyed.
    EXPECT_EQ(KSVDraw3d_LiveObjects(), 3);
}

}  // namespace
