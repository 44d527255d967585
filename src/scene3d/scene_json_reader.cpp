// The scene reader. Each object record is read in one fixed order: "id",
// "classid" (or "type" and, for parts, "prim"), "name", "description", the
// class's own keys, then for the object family the common keys. Keys are
// looked up by name, so their order in the text does not matter; keys read
// only "when present" are optional, all others are required, and a missing
// required key fails the archive. After a failure every read does nothing,
// so the remaining records make no objects and the caller sees the failure
// at the end.
//
// Fixed-size vectors follow the array rule: the values are set to 0, the
// array's first elements read into them, surplus ones read and dropped.
// Cylinder and sphere "geometry" and plate "thickness" must have exactly
// their size, a transform step at most five elements.

#include "scene3d/scene_json_reader.h"

#include <cstdio>
#include <iterator>

#include "scene3d/scene_json_archive.h"
#include "scene3d/scene_walk.h"

namespace {

// Records nest in records through "parts", "cut" and "cases". A scene of the
// joint model nests a few levels; a text nested deeper than this is refused,
// since reading, writing and releasing such a scene recurse once per level.
constexpr size_t kMaxRecordDepth = 256;

KSVDraw3dScene* Scene_Of(const JsonReadArchive& ar) {
    return ar.context() ? ar.context()->scene : nullptr;
}

// A found object may be linked unless its record is still being read.
KSVDraw3dBaseObject* Linkable(const JsonReadArchive& ar, KSVDraw3dBaseObject* found) {
    return found && !ar.isOpen(found) ? found : nullptr;
}

// An optional int key into value; true when it was present and read.
bool Read_Optional_Int(JsonReadArchive& ar, const char* key, int& value) {
    if (!ar.hasMember(key)) return false;
    return ar.member(key) && ar.readInt(value);
}

void Read_Required_Int(JsonReadArchive& ar, const char* key, int& value) {
    if (ar.member(key)) ar.readInt(value);
}

void Read_Required_Double(JsonReadArchive& ar, const char* key, double& value) {
    if (ar.member(key)) ar.readDouble(value);
}

void Read_Optional_String(JsonReadArchive& ar, const char* key, std::string& value) {
    if (ar.hasMember(key) && ar.member(key)) ar.readString(value);
}

// A key holding a vector, read by the array rule.
void Read_Vector(JsonReadArchive& ar, const char* key, Vector3& v) {
    if (!ar.member(key)) return;
    double xyz[3];
    unsigned count = 0;
    jsonArchiverReadVec3(ar, xyz, count);
    if (ar.failed()) return;
    v = Vector3{xyz[0], xyz[1], xyz[2]};
}

// A key holding n doubles by the array rule.
void Read_Doubles(JsonReadArchive& ar, const char* key, double* v, unsigned n) {
    if (!ar.member(key)) return;
    unsigned count = n;
    jsonArchiverReadDoubles(ar, v, count);
}

// A key holding exactly n doubles; another length fails the archive.
void Read_Exact_Doubles(JsonReadArchive& ar, const char* key, double* v, unsigned n) {
    if (!ar.member(key)) return;
    double read[3] = {0.0, 0.0, 0.0};
    unsigned count = n;
    jsonArchiverReadDoubles(ar, read, count);
    if (ar.failed()) return;
    if (count != n) {
        ar.fail();
        return;
    }
    for (unsigned i = 0; i < n; ++i) v[i] = read[i];
}

// The "iparam" and "rparam" of a bolt, weld or mat of the given counts.
void Read_Params(JsonReadArchive& ar, int ints, int doubles, int* iparam, double* rparam) {
    if (ints > 0 && ar.member("iparam")) {
        unsigned count = static_cast<unsigned>(ints);
        jsonArchiverReadInts(ar, iparam, count);
    }
    if (doubles > 0 && ar.member("rparam")) {
        unsigned count = static_cast<unsigned>(doubles);
        jsonArchiverReadDoubles(ar, rparam, count);
    }
}

// "geometry" of an extrusion or a plate: the outline and the vector.
void Read_Extrusion_Geometry(JsonReadArchive& ar, KSVDraw3dExtrusion* e) {
    if (!ar.member("geometry") || !ar.startObject()) return;
    jsonArchiverReadOutline(ar, e->outline, "points", "edges");
    Read_Vector(ar, "vector", e->vector);
    ar.endObject();
}

// "thickness" of a plate: exactly five triples, the three points, the three
// values and the three factors.
void Read_Plate_Thickness(JsonReadArchive& ar, KSVDraw3dPlate* plate) {
    unsigned n = 0;
    if (!ar.member("thickness") || !ar.startArray(n)) return;
    if (n != 5) {
        ar.fail();
        return;
    }
    double t[5][3];
    for (auto& triple : t) {
        unsigned count = 0;
        jsonArchiverReadVec3(ar, triple, count);
    }
    if (!ar.endArray()) return;
    for (int i = 0; i < 3; ++i) plate->thicknessPoints[i] = Vector3{t[i][0], t[i][1], t[i][2]};
    for (int i = 0; i < 3; ++i) {
        plate->thicknessValues[i] = t[3][i];
        plate->thicknessFactors[i] = t[4][i];
    }
}

// The children of an assembly, union or compound, then their owner.
void Read_Parts(JsonReadArchive& ar, KSVDraw3dAssembly* group) {
    if (!ar.member("parts")) return;
    Json_Read_Object_Vector(ar, group->children);
    KSVDraw3d_WalkObjects(group->children, KSVDraw3dAssembly_setOwner_Fct, group, 0, nullptr);
}

// "refid" of an object reference: the target among the scene's objects.
void Read_Reference_Target(JsonReadArchive& ar, KSVDraw3dObjectReference* ref) {
    int refid = 0;
    if (!Read_Optional_Int(ar, "refid", refid)) return;
    KSVDraw3dScene* scene = Scene_Of(ar);
    if (!scene) return;
    KSVDraw3dBaseObject* found = Linkable(ar, scene->findObject(refid));
    if (!found || !found->isKindOf(kClassObject)) {
        std::printf("jsonArchiverBegin(Reader): KSVDraw3dObjectReference: object == NULL\n");
        return;
    }
    auto* target = static_cast<KSVDraw3dObject*>(found);
    if (KSVDraw3dObject* owner = target->owner()) {
        std::printf(" jsonArchiverBegin(%d, %s, ...): obj(%d, %s, ...) wird bereits von owner(%d, %s, ...) "
                    "verwendet\n",
                    ref->id, ref->name.c_str(), target->id, target->name.c_str(), owner->id, owner->name.c_str());
        return;
    }
    if (!target->isShared()) target->setOwner(ref);
    ref->holdTarget(target);
}

// "appearance" of an object or a point load: a link to a tool of the class
// tool_class ("toolid") or the holder's own values. clear_and_own gives the
// holder an appearance of its own before anything is read; link_tool hands it
// the tool found, read_own reads its own values. A link to no such tool
// leaves the own appearance and says so (missing names the class).
template <class ClearAndOwn, class LinkTool, class ReadOwn>
void Read_Appearance_Link(JsonReadArchive& ar, int tool_class, const char* missing, ClearAndOwn clear_and_own,
                          LinkTool link_tool, ReadOwn read_own) {
    if (!ar.hasMember("appearance")) return;
    clear_and_own();
    if (!ar.member("appearance") || !ar.startObject()) return;
    int toolid = 0;
    if (ar.hasMember("toolid")) {
        if (Read_Optional_Int(ar, "toolid", toolid)) {
            KSVDraw3dScene* scene = Scene_Of(ar);
            KSVDraw3dBaseObject* tool = scene ? Linkable(ar, scene->findTool(toolid)) : nullptr;
            if (tool && tool->isKindOf(tool_class)) {
                link_tool(tool);
            } else {
                std::printf("jsonArchiverEnd(Reader): %s: object == NULL\n", missing);
            }
        }
    } else {
        read_own();
    }
    ar.endObject();
}

void Read_Object_Appearance(JsonReadArchive& ar, KSVDraw3dObject* obj) {
    Read_Appearance_Link(
        ar, kClassAppearance, "KSVDraw3dObjectAppearance",
        [obj] {
            obj->clearAppearance();
            obj->ownAppearance();
        },
        [obj](KSVDraw3dBaseObject* tool) { obj->setAppearance(static_cast<KSVDraw3dObjectAppearance*>(tool)); },
        [&ar, obj] { jsonArchiverReadAppearance(ar, obj->appearance); });
}

void Read_Arrow_Appearance_Link(JsonReadArchive& ar, KSVDraw3dPointLoad* load) {
    Read_Appearance_Link(
        ar, kClassArrowAppearance, "KSVDraw3dArrowAppearance",
        [load] {
            load->clearArrowAppearance();
            load->ownArrowAppearance();
        },
        [load](KSVDraw3dBaseObject* tool) { load->setArrowAppearance(static_cast<KSVDraw3dArrowAppearance*>(tool)); },
        [&ar, load] { jsonArchiverReadArrowAppearance(ar, load->arrowAppearance); });
}

// The type of a bolt or weld ("bolt", "weld") and the parameters of that
// type; without a type the part keeps the one it has and reads none.
template <class TypedPart>
void Read_Typed_Part(JsonReadArchive& ar, const char* key, TypedPart* part) {
    int type = 0;
    if (!ar.member(key) || !ar.readInt(type)) return;
    part->setType(type);
    int ints = 0, doubles = 0;
    TypedPart::paramCounts(part->type, &ints, &doubles);
    Read_Params(ar, ints, doubles, part->iparam.get(), part->rparam.get());
}

// The class id of the record: "classid", else "type" (and "prim" for parts)
// looked up in the registry; 0 when nothing matches.
int Read_Class_Id(JsonReadArchive& ar) {
    int classId = 0;
    Read_Optional_Int(ar, "classid", classId);
    if (classId != 0) return classId;
    std::string type;
    Read_Optional_String(ar, "type", type);
    if (type == "part") {
        std::string prim;
        if (ar.member("prim")) ar.readString(prim);
        if (ar.failed()) return 0;
        return Draw3dClass_FindByTypeAndSType(type, prim);
    }
    return Draw3dClass_FindByType(type);
}

bool Is_Object_Family(int classId) {
    return (classId >= 1 && classId <= 7) || (classId >= 9 && classId <= 18) || classId == kClassSphere;
}

bool Has_Reader(int classId) {
    return Is_Object_Family(classId) || classId == kClassAppearance || classId == kClassDimension ||
           classId == kClassSelection || classId == kClassSelectionTree || classId == kClassPointLoad ||
           classId == kClassArrowAppearance;
}

// The class keys of one object.
void Read_Class_Keys(JsonReadArchive& ar, int classId, KSVDraw3dBaseObject* obj) {
    switch (classId) {
    case kClassReference:
        Read_Reference_Target(ar, static_cast<KSVDraw3dObjectReference*>(obj));
        break;
    case kClassFileInclude:
        Read_Optional_String(ar, "file", static_cast<KSVDraw3dFileInclude*>(obj)->file);
        break;
    case kClassBox: {
        auto* box = static_cast<KSVDraw3dBox*>(obj);
        jsonArchiverReadOrigin(ar, box);
        Read_Doubles(ar, "geometry", box->geometry, 3);
        break;
    }
    case kClassCylinder: {
        auto* cyl = static_cast<KSVDraw3dCylinder*>(obj);
        jsonArchiverReadOrigin(ar, cyl);
        Read_Exact_Doubles(ar, "geometry", cyl->geometry, 2);
        if (ar.hasMember("dir")) Read_Vector(ar, "dir", cyl->dir);
        break;
    }
    case kClassExtrusion: {
        auto* e = static_cast<KSVDraw3dExtrusion*>(obj);
        jsonArchiverReadOrigin(ar, e);
        Read_Extrusion_Geometry(ar, e);
        break;
    }
    case kClassMounting: {
        auto* m = static_cast<KSVDraw3dMounting*>(obj);
        jsonArchiverReadOrigin(ar, m);
        Read_Required_Int(ar, "flags", m->flags);
        Read_Doubles(ar, "spring", m->spring, 7);
        break;
    }
    case kClassAssembly:
    case kClassUnion:
    case kClassCompound:
        Read_Parts(ar, static_cast<KSVDraw3dAssembly*>(obj));
        break;
    case kClassNull:
        break;
    case kClassHaunchedBeam: {
        auto* h = static_cast<KSVDraw3dHaunchedBeam*>(obj);
        jsonArchiverReadOrigin(ar, h);
        if (ar.member("geometry") && ar.startObject()) {
            jsonArchiverReadOutline(ar, h->outline0, "points0", "edges0");
            jsonArchiverReadOutline(ar, h->outline1, "points1", "edges1");
            Read_Vector(ar, "vector", h->vector);
            ar.endObject();
        }
        break;
    }
    case kClassHalfspace: {
        auto* hs = static_cast<KSVDraw3dHalfspace*>(obj);
        jsonArchiverReadOrigin(ar, hs);
        Read_Vector(ar, "dir", hs->dir);
        break;
    }
    case kClassBolt: {
        auto* bolt = static_cast<KSVDraw3dBolt*>(obj);
        jsonArchiverReadOrigin(ar, bolt);
        Read_Typed_Part(ar, "bolt", bolt);
        Read_Vector(ar, "dir", bolt->dir);
        break;
    }
    case kClassWeld: {
        auto* weld = static_cast<KSVDraw3dWeld*>(obj);
        jsonArchiverReadOrigin(ar, weld);
        Read_Typed_Part(ar, "weld", weld);
        break;
    }
    case kClassReinforcingMat:
        jsonArchiverReadReinforcingMat(ar, static_cast<KSVDraw3dReinforcingMat*>(obj));
        break;
    case kClassReinforcingMatPolygon: {
        auto* mat = static_cast<KSVDraw3dReinforcingMatPolygon*>(obj);
        jsonArchiverReadReinforcingMat(ar, mat);
        if (ar.member("geometry") && ar.startObject()) {
            jsonArchiverReadOutline(ar, mat->outline, "points", "edges");
            ar.endObject();
        }
        break;
    }
    case kClassPlate: {
        auto* plate = static_cast<KSVDraw3dPlate*>(obj);
        jsonArchiverReadOrigin(ar, plate);
        Read_Extrusion_Geometry(ar, plate);
        Read_Plate_Thickness(ar, plate);
        break;
    }
    case kClassAppearance:
        jsonArchiverReadAppearance(ar, static_cast<KSVDraw3dObjectAppearance*>(obj));
        break;
    case kClassDimension: {
        auto* dim = static_cast<KSVDraw3dDimension*>(obj);
        jsonArchiverReadRefId(ar, dim);
        Read_Required_Int(ar, "flags", dim->flags);
        Read_Vector(ar, "pnt1", dim->pnt1);
        Read_Vector(ar, "pnt2", dim->pnt2);
        Read_Vector(ar, "dir", dim->dir);
        Read_Required_Double(ar, "flyout", dim->flyout);
        break;
    }
    case kClassSelection:
        jsonArchiverReadSelection(ar, static_cast<KSVDraw3dSelection*>(obj));
        break;
    case kClassSelectionTree: {
        auto* tree = static_cast<KSVDraw3dSelectionTree*>(obj);
        jsonArchiverReadSelection(ar, tree);
        if (ar.member("cases")) Json_Read_Object_Vector(ar, tree->entries);
        Read_Required_Int(ar, "flags", tree->flags);
        break;
    }
    case kClassPointLoad: {
        auto* load = static_cast<KSVDraw3dPointLoad*>(obj);
        jsonArchiverReadRefId(ar, load);
        Read_Required_Int(ar, "ltype", load->ltype);
        Read_Required_Int(ar, "flags", load->flags);
        Read_Vector(ar, "pnt", load->pnt);
        Read_Vector(ar, "dir", load->dir);
        Read_Required_Double(ar, "load", load->load);
        Read_Required_Double(ar, "scale", load->scale);
        Read_Arrow_Appearance_Link(ar, load);
        break;
    }
    case kClassArrowAppearance:
        jsonArchiverReadArrowAppearance(ar, static_cast<KSVDraw3dArrowAppearance*>(obj));
        break;
    case kClassSphere: {
        auto* sphere = static_cast<KSVDraw3dSphere*>(obj);
        jsonArchiverReadOrigin(ar, sphere);
        Read_Exact_Doubles(ar, "geometry", sphere->geometry, 1);
        break;
    }
    default:
        break;
    }
}

// One transform step: five elements are the kind and a, b, c, d; fewer fill
// a, b, c, d from the first, with kind 1 for exactly four and 0 otherwise.
void Read_Transform_Step(JsonReadArchive& ar, TransformStep& step) {
    unsigned n = 0;
    if (!ar.startArray(n)) return;
    if (n > 5) {
        ar.fail();
        return;
    }
    double* values[4] = {&step.a, &step.b, &step.c, &step.d};
    if (n == 5) {
        ar.readInt(step.kind);
        for (double* v : values) ar.readDouble(*v);
    } else {
        for (unsigned i = 0; i < n; ++i) ar.readDouble(*values[i]);
        step.kind = n == 4 ? kStepRotation : kStepTranslation;
    }
    ar.endArray();
}

}  // namespace

bool Json_ReadScene(KSVDraw3dScene* scene, const std::string& text) {
    JsonArchiveContext context;
    context.scene = scene;
    context.flags = 0;
    JsonReadArchive ar;
    // Parse before anything is cleared: a text that does not parse must not
    // cost the scene the caller holds.
    if (!ar.parse(text.c_str(), &context)) return false;
    scene->clear();
    jsonArchiverReadGroups(ar, *scene);
    return !ar.failed();
}

std::istream& Json_ReadScene_Stream(KSVDraw3dScene* scene, std::istream& in) {
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!Json_ReadScene(scene, text)) in.setstate(std::ios::badbit);
    return in;
}

void jsonArchiverReadGroups(JsonReadArchive& ar, KSVDraw3dScene& scene) {
    unsigned groups = 0;
    if (!ar.startArray(groups)) return;
    for (unsigned i = 0; i < groups && !ar.failed(); ++i) {
        if (!ar.startObject()) break;
        std::string type;
        if (ar.member("type")) ar.readString(type);
        if (type == "tools") {
            if (ar.member("parts")) Json_Read_Object_Vector(ar, scene.tools);
        } else if (type == "objects") {
            if (ar.member("parts")) Json_Read_Object_Vector(ar, scene.objects);
        } else if (type == "presentations") {
            if (ar.member("parts")) Json_Read_Object_Vector(ar, scene.presentations);
        } else if (type == "selections") {
            if (ar.member("cases")) Json_Read_Object_Vector(ar, scene.selections);
        }
        ar.endObject();
    }
    ar.endArray();
}

void Json_Read_Object_Vector(JsonReadArchive& ar, KSVDraw3dObjectList& list) {
    unsigned n = 0;
    if (!ar.startArray(n)) return;
    KSVDraw3d_ReleaseAll(list);
    list.assign(n, nullptr);
    for (unsigned i = 0; i < n && !ar.failed(); ++i) {
        jsonArchiverBegin(ar, &list[i]);
        KSVDraw3dBaseObject_addRef(list[i]);
    }
    ar.endArray();
}

void jsonArchiverBegin(JsonReadArchive& ar, KSVDraw3dBaseObject** slot) {
    if (ar.openDepth() >= kMaxRecordDepth) ar.fail();
    if (!ar.startObject()) return;
    int id = 0;
    Read_Optional_Int(ar, "id", id);
    const int classId = Read_Class_Id(ar);
    std::string name, description;
    Read_Optional_String(ar, "name", name);
    Read_Optional_String(ar, "description", description);
    if (ar.failed() || !Has_Reader(classId)) {
        ar.endObject();
        return;
    }
    KSVDraw3dBaseObject* obj = Draw3dClass_Create(classId, id, name);
    if (!obj) {
        ar.endObject();
        return;
    }
    *slot = obj;
    // Bolts, welds and mats are read over a type-1 part with its defaults.
    if (classId == kClassBolt) static_cast<KSVDraw3dBolt*>(obj)->setType(1);
    if (classId == kClassWeld) static_cast<KSVDraw3dWeld*>(obj)->setType(1);
    if (classId == kClassReinforcingMat || classId == kClassReinforcingMatPolygon) {
        static_cast<KSVDraw3dReinforcingMat*>(obj)->setType(1);
    }
    ar.pushOpen(obj);
    Read_Class_Keys(ar, classId, obj);
    if (Is_Object_Family(classId)) jsonArchiverEnd(ar, static_cast<KSVDraw3dObject*>(obj));
    ar.popOpen();
    obj->description = description;
    ar.endObject();
}

void jsonArchiverEnd(JsonReadArchive& ar, KSVDraw3dObject* obj) {
    Read_Optional_Int(ar, "state", obj->state);
    if (ar.hasMember("scale") && ar.member("scale") && ar.readDouble(obj->scale)) obj->setMask |= kSetScale;
    unsigned steps = 0;
    if (ar.hasMember("transform") && ar.member("transform") && ar.startArray(steps)) {
        obj->transform.assign(steps, TransformStep{});
        for (unsigned i = 0; i < steps && !ar.failed(); ++i) Read_Transform_Step(ar, obj->transform[i]);
        ar.endArray();
    }
    if (ar.hasMember("cut") && ar.member("cut")) Json_Read_Object_Vector(ar, obj->cut);
    Read_Object_Appearance(ar, obj);
    std::string material, texture;
    if (ar.hasMember("material") && ar.member("material") && ar.readString(material)) {
        const int index = KSVDraw3d_MaterialIndex(material.c_str());
        if (index != -1) obj->setMaterial(index);
    }
    if (ar.hasMember("texture") && ar.member("texture") && ar.readString(texture)) {
        const int index = KSVDraw3d_TextureIndex(texture.c_str());
        if (index != -1) obj->setTexture(index);
    }
    if (ar.hasMember("color") && ar.member("color")) {
        double rgb[3];
        unsigned count = 3;
        jsonArchiverReadDoubles(ar, rgb, count);
        if (!ar.failed()) obj->setColor(rgb[0], rgb[1], rgb[2]);
    }
    if (ar.hasMember("transparency") && ar.member("transparency") && ar.readDouble(obj->transparency)) {
        obj->setMask |= kSetTransparency;
    }
}

void jsonArchiverReadOutline(JsonReadArchive& ar, Draw3dOutline& outline, const char* pointsKey,
                             const char* edgesKey) {
    unsigned n = 0;
    if (!ar.member(pointsKey) || !ar.startArray(n)) return;
    outline.points.assign(n, Vector3{});
    for (unsigned i = 0; i < n && !ar.failed(); ++i) {
        double xyz[3];
        unsigned count = 0;
        jsonArchiverReadVec3(ar, xyz, count);
        if (!ar.failed()) outline.points[i] = Vector3{xyz[0], xyz[1], xyz[2]};
    }
    if (!ar.endArray()) return;

    unsigned m = 0;
    if (!ar.hasMember(edgesKey) || !ar.member(edgesKey) || !ar.startArray(m)) return;
    Draw3dEdge_FreeList(&outline.edges);
    outline.edges.assign(m, nullptr);
    for (unsigned i = 0; i < m && !ar.failed(); ++i) {
        if (!ar.startObject()) break;
        int type = 0;
        if (ar.member("type") && ar.readInt(type)) {
            auto* edge = new Draw3dEdge;
            Draw3dEdge_Init(edge, type, 0);
            outline.edges[i] = edge;
            Read_Required_Int(ar, "index", edge->index);
            int ints = 0, doubles = 0;
            Draw3dEdge_ParamCounts(type, &ints, &doubles);
            // An arc's record has room for its three doubles and no ints.
            Read_Params(ar, ints, doubles, edge->iparam, edge->rparam);
        }
        ar.endObject();
    }
    ar.endArray();
}

void jsonArchiverReadOrigin(JsonReadArchive& ar, KSVDraw3dPart* part) {
    if (ar.hasMember("origin")) Read_Vector(ar, "origin", part->origin);
}

void jsonArchiverReadRefId(JsonReadArchive& ar, KSVDraw3dPresentation* presentation) {
    if (!ar.context()) return;
    int refid = 0;
    if (!Read_Optional_Int(ar, "refid", refid)) return;
    KSVDraw3dScene* scene = Scene_Of(ar);
    if (!scene) return;
    if (KSVDraw3dBaseObject* found = Linkable(ar, scene->findObject(refid))) presentation->holdObject(found);
}

void jsonArchiverReadSelection(JsonReadArchive& ar, KSVDraw3dSelection* selection) {
    if (!ar.context() || !ar.hasMember("refid") || !ar.hasMember("stype")) return;
    int stype = 0;
    if (!Read_Optional_Int(ar, "stype", stype) || stype < 1 || stype > 3) return;
    int refid = 0;
    if (!Read_Optional_Int(ar, "refid", refid)) return;
    KSVDraw3dScene* scene = Scene_Of(ar);
    if (!scene) return;
    KSVDraw3dBaseObject* found = nullptr;
    if (stype == 1) found = scene->findTool(refid);
    if (stype == 2) found = scene->findObject(refid);
    if (stype == 3) found = scene->findPresentation(refid);
    if ((found = Linkable(ar, found))) selection->holdObject(found);
}

void jsonArchiverReadAppearance(JsonReadArchive& ar, KSVDraw3dObjectAppearance* appearance) {
    std::string material, texture;
    Read_Optional_String(ar, "material", material);
    Read_Optional_String(ar, "texture", texture);
    appearance->material = KSVDraw3d_MaterialIndex(material.c_str());
    if (appearance->material != -1) appearance->setMask |= kSetMaterial;
    appearance->texture = KSVDraw3d_TextureIndex(texture.c_str());
    if (appearance->texture != -1) appearance->setMask |= kSetTexture;
    if (ar.hasMember("color")) {
        Read_Doubles(ar, "color", appearance->color, 3);
        if (!ar.failed()) appearance->setMask |= kSetColor;
    }
    Read_Optional_Int(ar, "state", appearance->state);
}

void jsonArchiverReadArrowAppearance(JsonReadArchive& ar, KSVDraw3dArrowAppearance* appearance) {
    if (ar.hasMember("color")) Read_Doubles(ar, "color", appearance->color, 3);
    if (ar.hasMember("rparam")) Read_Doubles(ar, "rparam", appearance->rparam, 3);
    Read_Optional_Int(ar, "state", appearance->state);
}

void jsonArchiverReadReinforcingMat(JsonReadArchive& ar, KSVDraw3dReinforcingMat* mat) {
    jsonArchiverReadOrigin(ar, mat);
    int type = 0;
    if (ar.member("rmat")) ar.readInt(type);
    if (ar.failed()) return;
    mat->setType(type);
    int ints = 0, doubles = 0;
    KSVDraw3dReinforcingMat::paramCounts(mat->type, &ints, &doubles);
    Read_Params(ar, ints, doubles, mat->iparam.get(), mat->rparam.get());
}
