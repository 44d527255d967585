// The walk over object lists, the searches by id, and the scene's and the
// selection tree's search calls.
//
// The walk never changes the lists; only the parent stack moves. A visitor
// must not add to or remove from a list being walked.

#include "scene3d/scene_walk.h"

#include <algorithm>
#include <cstdio>

namespace {

// Walks lists of scene objects depth first and builds the searches by id on that walk. The list
// loop hands each entry to a visitor, and the visitor's answer decides whether the walk stops,
// goes on, or enters nested objects, which leads back into the same loop. Next carries a stop up
// through the nested levels, so one match ends the whole walk. The scene's and the selection
// tree's find calls differ in the list they start from and the flags they pass.
enum class Next { kGoOn, kStop };

// Walks a nested list with the parent recorded on the stack.
Next Descend(KSVDraw3dBaseObject* parent, const KSVDraw3dObjectList& children, KSVDraw3dVisitor visitor,
             void* arg, int flags, KSVDraw3dParentStack* stack) {
    if (stack) {
        // The stack grows only when this depth has not been reached before. At depth 2 the array
        // needs three items, and the parent goes into items[2].
        if (static_cast<int>(stack->items.size()) < stack->depth + 1) stack->items.resize(stack->depth + 1);
        stack->items[stack->depth] = parent;
        ++stack->depth;
    }
    const bool completed = KSVDraw3d_WalkObjects(children, visitor, arg, flags, stack);
    // The depth falls back after a stop too, so it is one lower again when the call returns,
    // whatever the outcome. The max keeps it from going below 0.
    if (stack) stack->depth = std::max(stack->depth, 1) - 1;
    return completed ? Next::kGoOn : Next::kStop;
}

// Visits one object and does what the visitor's answer asks of it.
Next Visit(KSVDraw3dBaseObject* obj, KSVDraw3dVisitor visitor, void* arg, KSVDraw3dParentStack* stack) {
    const int r = visitor(obj, arg);
    // Stop bits are tested first and win over any descend bits in the same answer.
    if (r & (kWalkStop | kWalkStopToo)) return Next::kStop;
    if (!(r & (kWalkDescend | kWalkFollowReference | kWalkSelectionTree))) return Next::kGoOn;
    if (!obj->hasChildren()) return Next::kGoOn;
    if ((r & kWalkDescend) && obj->isKindOf(kClassAssembly)) {
        // The visitor's answer r becomes the flags of the nested walk, so shared children are
        // visited only if r itself holds kWalkShared, whatever flags the outer walk had.
        return Descend(obj, static_cast<KSVDraw3dAssembly*>(obj)->children, visitor, arg, r, stack);
    }
    if ((r & kWalkFollowReference) && obj->isKindOf(kClassReference)) {
        KSVDraw3dObject* target = static_cast<KSVDraw3dObjectReference*>(obj)->target;
        if (!target) return Next::kGoOn;
        // The target is not an entry of the walked list, so the loop's filter for shared objects
        // never saw it and the test is repeated here.
        if (!(r & kWalkShared) && target->isShared()) return Next::kGoOn;
        // No parent is pushed for a followed reference, so the path on the stack does not show it.
        // The target's own answer decides whether its children are entered.
        return Visit(target, visitor, arg, stack);
    }
    if ((r & kWalkSelectionTree) && obj->isKindOf(kClassSelectionTree)) {
        return Descend(obj, static_cast<KSVDraw3dSelectionTree*>(obj)->entries, visitor, arg, r, stack);
    }
    return Next::kGoOn;
}

KSVDraw3dBaseObject* Search(const KSVDraw3dObjectList& list, int id, int flags, KSVDraw3dParentStack* stack) {
    KSVDraw3dSearchRequest request;
    request.id = id;
    request.flags = flags;
    KSVDraw3d_FindById(list, &request, stack);
    return request.result;
}

}  // namespace

bool KSVDraw3d_WalkObjects(const KSVDraw3dObjectList& list, KSVDraw3dVisitor visitor, void* arg, int flags,
                           KSVDraw3dParentStack* stack) {
    if (!visitor) return false;
    for (KSVDraw3dBaseObject* entry : list) {
        if (!entry) continue;
        // The flags serve only this filter; descending depends on the visitor's answer. With flags
        // 0, a list of null, a shared object and an unshared one leads to a single visit.
        if (!(flags & kWalkShared) && entry->isShared()) continue;
        if (Visit(entry, visitor, arg, stack) == Next::kStop) return false;
    }
    return true;
}

int KSVDraw3d_FindById_Fct(KSVDraw3dBaseObject* obj, void* request) {
    auto* r = static_cast<KSVDraw3dSearchRequest*>(request);
    if (obj->id == r->id) {
        r->result = obj;
        return kWalkStop;
    }
    // The flags answered here steer the descent below this object. A deep search answers 6, which
    // lacks kWalkShared, so shared objects below the top list are not compared.
    return r->flags;
}

void KSVDraw3d_FindById(const KSVDraw3dObjectList& list, KSVDraw3dSearchRequest* request,
                        KSVDraw3dParentStack* stack) {
    // kWalkShared is added for the top list only; the request keeps its own flags, and those are
    // what the visitor answers.
    KSVDraw3d_WalkObjects(list, KSVDraw3d_FindById_Fct, request, request->flags | kWalkShared, stack);
}

KSVDraw3dBaseObject* KSVDraw3d_FindInList(const KSVDraw3dObjectList& list, int id, KSVDraw3dParentStack* stack) {
    return Search(list, id, 0, stack);
}

KSVDraw3dBaseObject* KSVDraw3d_FindInListDeep(const KSVDraw3dObjectList& list, int id,
                                              KSVDraw3dParentStack* stack) {
    return Search(list, id, kWalkDescend | kWalkFollowReference, stack);
}

KSVDraw3dBaseObject* KSVDraw3d_FindInListWithFlags(const KSVDraw3dObjectList& list, int id, int flags,
                                                   KSVDraw3dParentStack* stack) {
    return Search(list, id, flags, stack);
}

KSVDraw3dBaseObject* KSVDraw3dScene::findObject(int id, KSVDraw3dParentStack* stack) {
    return Search(objects, id, kWalkDescend | kWalkFollowReference, stack);
}

KSVDraw3dBaseObject* KSVDraw3dScene::findTool(int id, KSVDraw3dParentStack* stack) {
    return Search(tools, id, 0, stack);
}

KSVDraw3dBaseObject* KSVDraw3dScene::findPresentation(int id, KSVDraw3dParentStack* stack) {
    return Search(presentations, id, 0, stack);
}

KSVDraw3dBaseObject* KSVDraw3dScene::findAppearance(int id, KSVDraw3dParentStack* stack) {
    KSVDraw3dBaseObject* found = Search(tools, id, 0, stack);
    // The first tool with the id settles the answer: if it is not an appearance the result is
    // null, and the search does not go on to later tools.
    return found && found->isKindOf(kClassAppearance) ? found : nullptr;
}

KSVDraw3dBaseObject* KSVDraw3dSelectionTree::find(int id, KSVDraw3dParentStack* stack) {
    // The tree itself is not compared with the id, only its entries and those of nested trees.
    return Search(entries, id, kWalkSelectionTree, stack);
}

int KSVDraw3dAssembly_setOwner_Fct(KSVDraw3dBaseObject* obj, void* assembly) {
    auto* group = static_cast<KSVDraw3dObject*>(assembly);
    // The cast below is valid only for the object family, so other kinds are passed over first.
    if (!obj->isKindOf(kClassObject)) return 0;
    auto* child = static_cast<KSVDraw3dObject*>(obj);
    // The owner is not compared with the assembly, so a child already owned by this same assembly
    // is reported as well.
    if (KSVDraw3dObject* owner = child->owner()) {
        std::printf(" KSVDraw3dAssembly_setOwner_Fct(%d, %s, ...): object(%d, %s, ...) wird bereits von "
                    "owner(%d, %s, ...) verwendet\n",
                    group->id, group->name.c_str(), child->id, child->name.c_str(), owner->id, owner->name.c_str());
        return 0;
    }
    if (!child->isShared()) child->setOwner(group);
    return 0;
}
