// The walk over lists of scene objects and the searches by id built on it.
//
// A walk calls a visitor for each object of a list; the visitor's answer, a
// set of walk flags, steers what happens next: stop, descend into an
// assembly's children or a selection tree's entries, follow an object
// reference to its target, and whether shared objects are visited. The
// nested lists are walked with the visitor's answer as their flags. A
// parent stack, when given, records the assemblies and trees descended
// through.

#ifndef GK_SCENE3D_SCENE_WALK_H
#define GK_SCENE3D_SCENE_WALK_H

#include <vector>

#include "scene3d/scene_objects.h"

// Walk flags (the visitor's answer, and the flags a walk is entered with).
constexpr int kWalkStop = 1;              // the walk ends and answers false
constexpr int kWalkDescend = 2;           // into an assembly's children
constexpr int kWalkFollowReference = 4;   // to an object reference's target
constexpr int kWalkShared = 8;            // visit shared objects too
constexpr int kWalkSelectionTree = 16;    // into a selection tree's entries
constexpr int kWalkStopToo = 4096;        // stops as kWalkStop does

// The parents descended through: items[0 .. depth-1] is the path of the
// current descent. The array only grows; depth falls back as descents end.
struct KSVDraw3dParentStack {
    std::vector<KSVDraw3dBaseObject*> items;
    int depth = 0;
};

using KSVDraw3dVisitor = int (*)(KSVDraw3dBaseObject* obj, void* arg);

// Visits the list's entries in order (empty slots skipped; shared entries
// only when flags has kWalkShared). Answers false when a visitor's answer
// stopped the walk or there is no visitor, true at the end of the list.
// A followed reference's target is visited, its answer steering as for an
// entry of the list, and the walk goes on with the next entry.
bool KSVDraw3d_WalkObjects(const KSVDraw3dObjectList& list, KSVDraw3dVisitor visitor, void* arg, int flags,
                           KSVDraw3dParentStack* stack);

// A search by id: the id sought, the walk flags of the descent, and the
// first match (null at the start).
struct KSVDraw3dSearchRequest {
    int id = 0;
    int flags = 0;
    KSVDraw3dBaseObject* result = nullptr;
};

// The search's visitor: a match is stored and stops the walk; any other
// object answers the request's flags.
int KSVDraw3d_FindById_Fct(KSVDraw3dBaseObject* obj, void* request);
// The walk with that visitor. Every entry of the top list is compared,
// shared ones included; nested lists are walked with the request's flags.
void KSVDraw3d_FindById(const KSVDraw3dObjectList& list, KSVDraw3dSearchRequest* request,
                        KSVDraw3dParentStack* stack);

// The first object with the id: in the list only; descending into
// assemblies and references (flags 6); with the caller's flags.
KSVDraw3dBaseObject* KSVDraw3d_FindInList(const KSVDraw3dObjectList& list, int id,
                                          KSVDraw3dParentStack* stack = nullptr);
KSVDraw3dBaseObject* KSVDraw3d_FindInListDeep(const KSVDraw3dObjectList& list, int id,
                                              KSVDraw3dParentStack* stack = nullptr);
KSVDraw3dBaseObject* KSVDraw3d_FindInListWithFlags(const KSVDraw3dObjectList& list, int id, int flags,
                                                   KSVDraw3dParentStack* stack = nullptr);

// The visitor that gives the direct children of an assembly (arg) their
// owner: a child that has an owner keeps it and is named in a message; a
// shared child stays without owner; any other object of the object family
// gets the assembly. Answers 0: every child visited, none descended into.
int KSVDraw3dAssembly_setOwner_Fct(KSVDraw3dBaseObject* obj, void* assembly);

#endif
