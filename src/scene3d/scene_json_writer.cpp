// The writer of the scene archive.
//
// The format (the viewer and the scene reader depend on it):
// - One JSON array of group objects, one per non-empty group, in the order
//   tools, objects, presentations, selections. A group object has "type" (the
//   group's name) and its elements under "parts" ("cases" for selections).
//   An empty scene is "[]". No line break follows the closing bracket.
// - Layout of rapidjson's PrettyWriter: blank indents, single-line arrays;
//   compact text has no whitespace. Doubles have at most maxDecimalPlaces
//   decimals, an integral double keeps one ("2.0").
// - Strings are the stored bytes (object names are code page 1252); only the
//   quotation mark, the backslash and bytes below 0x20 are escaped.
// - Object record, members in order: "id" (left out for 0); "classid" when the
//   flags ask for it and the class id is not 0, else "type" (left out when
//   empty) and, for "part", "prim" (the sub-type, even when empty); "name" and
//   "description" (left out when empty); the class keys; then, for the
//   object family, the object-level keys "state" (not 0), "scale" (set-mask
//   4), "transform" (steps as [kind, a, b, c, d]), "cut", "appearance"
//   ({"toolid": id} for a shared one, else its keys) and "transparency"
//   (set-mask 2).
// - Class keys by class id:
//     1 reference      "refid" (target present, id not 0)
//     2 include        "file" (not empty)
//     3 box            "origin", "geometry" [3]
//     4 cylinder       "origin", "geometry" [2], "dir" (unless (0, 0, 1))
//     5 extrusion      "origin", "geometry" {"points", "edges", "vector"}
//     6 mounting       "origin", "flags", "spring" [7]
//     7, 9, 18         "parts" (always, also empty)
//     10 NULL, 8, 0    none
//     11 haunchedbeam  "origin", "geometry" {"points0", "edges0", "points1",
//                      "edges1", "vector"}
//     12 halfspace     "origin", "dir"
//     13 bolt          "origin", "bolt", "iparam", "rparam", "dir"
//     14 weld          "origin", "weld", "iparam", "rparam"
//     15 mat           "origin", "rmat", "iparam", "rparam"
//     16 mat polygon   as 15, then "geometry" {"points", "edges"}
//     17 plate         "origin", "geometry" as 5, "thickness" [5 vectors]
//     19 appearance    "material", "texture" (names, when their set-mask bit
//                      is set), "color" (set-mask 1), "state" (not 0)
//     23 dimension     "refid", "flags", "pnt1", "pnt2", "dir", "flyout"
//     24 selection     "stype" (the category of the object) and "refid"
//     25 tree          as 24, "cases", "flags"
//     26 pload         "refid", "ltype", "flags", "pnt", "dir", "load",
//                      "scale", "appearance" (arrow appearance: {"toolid"}
//                      when shared, else its keys)
//     28 arrowapp      "color", "rparam" [3], "state" (not 0)
//     29 sphere        "origin", "geometry" [1]
//   "origin" is left out when it is (0, 0, 0); "iparam" and "rparam" have the
//   counts of the parameter type and are left out when the count is 0.
//   Outline edges: "type", "index", then "iparam"/"rparam" by the counts of
//   the edge type; the edges key is left out when there are no records.

#include "scene3d/scene_json_writer.h"

#include <cmath>
#include <cstdio>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/file_replace.h"
#include "scene3d/scene_parts.h"

const JsonWriteOptions kJsonSceneFileOptions{true, 2, 6, 0};

// ---------------------------------------------------------------------------
// The write archive.

struct JsonWriteArchive::Impl {
    rapidjson::StringBuffer buffer;
    bool pretty;
    rapidjson::Writer<rapidjson::StringBuffer> plain;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> indented;

    explicit Impl(const JsonWriteOptions& options) : pretty(options.pretty), plain(buffer), indented(buffer) {
        if (pretty) {
            indented.SetIndent(' ', static_cast<unsigned>(options.indent < 0 ? 0 : options.indent));
            indented.SetFormatOptions(rapidjson::kFormatSingleLineArray);
            indented.SetMaxDecimalPlaces(options.maxDecimalPlaces);
        } else {
            plain.SetMaxDecimalPlaces(options.maxDecimalPlaces);
        }
    }

    // Calls f on the writer in use.
    template <class F>
    void with(F f) {
        if (pretty) {
            f(indented);
        } else {
            f(plain);
        }
    }
};

JsonWriteArchive::JsonWriteArchive(JsonArchiveContext* context, const JsonWriteOptions& options)
    : context_(context), impl_(std::make_unique<Impl>(options)) {}

JsonWriteArchive::~JsonWriteArchive() = default;

void JsonWriteArchive::startObject() {
    if (refused_) return;
    impl_->with([](auto& w) { w.StartObject(); });
}

void JsonWriteArchive::endObject() {
    if (refused_) return;
    impl_->with([](auto& w) { w.EndObject(); });
}

void JsonWriteArchive::startArray(unsigned& /*count*/) {
    if (refused_) return;
    impl_->with([](auto& w) { w.StartArray(); });
}

void JsonWriteArchive::endArray() {
    if (refused_) return;
    impl_->with([](auto& w) { w.EndArray(); });
}

void JsonWriteArchive::key(const char* name) {
    lastKey_ = name;
    if (refused_) return;
    impl_->with([name](auto& w) { w.Key(name); });
}

void JsonWriteArchive::writeInt(int value) {
    if (refused_) return;
    impl_->with([value](auto& w) { w.Int(value); });
}

void JsonWriteArchive::writeUint(unsigned value) {
    if (refused_) return;
    impl_->with([value](auto& w) { w.Uint(value); });
}

void JsonWriteArchive::writeBool(bool value) {
    if (refused_) return;
    impl_->with([value](auto& w) { w.Bool(value); });
}

void JsonWriteArchive::writeNull() {
    if (refused_) return;
    impl_->with([](auto& w) { w.Null(); });
}

void JsonWriteArchive::writeDouble(double value) {
    if (refused_) return;
    if (!std::isfinite(value)) {
        refused_ = true;
        const int obj_id = currentObject != nullptr ? currentObject->id : 0;
        const char* obj_name = currentObject != nullptr ? currentObject->name.c_str() : "";
        std::printf("Json_SceneToString: object(%d, %s, ...): \"%s\" ist keine endliche Zahl, "
                    "die Szene wird nicht geschrieben\n",
                    obj_id, obj_name, lastKey_.c_str());
        return;
    }
    impl_->with([value](auto& w) { w.Double(value); });
}

void JsonWriteArchive::writeString(const char* text, unsigned length) {
    if (refused_) return;
    impl_->with([text, length](auto& w) { w.String(text, length); });
}

void JsonWriteArchive::writeString(const std::string& text) {
    writeString(text.data(), static_cast<unsigned>(text.size()));
}

const char* JsonWriteArchive::getString() const { return impl_->buffer.GetString(); }

// ---------------------------------------------------------------------------
// Writing steps.

namespace {

bool Is_Zero(const Vector3& v) { return v.x == 0.0 && v.y == 0.0 && v.z == 0.0; }

void Write_Vector(JsonWriteArchive& ar, const Vector3& v) {
    unsigned n = 3;
    ar.startArray(n);
    ar.writeDouble(v.x);
    ar.writeDouble(v.y);
    ar.writeDouble(v.z);
    ar.endArray();
}

void Write_Vector_Key(JsonWriteArchive& ar, const char* key, const Vector3& v) {
    ar.key(key);
    Write_Vector(ar, v);
}

void Write_Doubles(JsonWriteArchive& ar, const double* values, int count) {
    unsigned n = static_cast<unsigned>(count);
    ar.startArray(n);
    for (int i = 0; i < count; ++i) ar.writeDouble(values[i]);
    ar.endArray();
}

void Write_Ints(JsonWriteArchive& ar, const int* values, int count) {
    unsigned n = static_cast<unsigned>(count);
    ar.startArray(n);
    for (int i = 0; i < count; ++i) ar.writeInt(values[i]);
    ar.endArray();
}

void Write_Doubles_Key(JsonWriteArchive& ar, const char* key, const double* values, int count) {
    ar.key(key);
    Write_Doubles(ar, values, count);
}

// A list of object records (group elements, "parts", "cases", "cut").
void Write_Object_List(JsonWriteArchive& ar, const KSVDraw3dObjectList& list) {
    unsigned n = static_cast<unsigned>(list.size());
    ar.startArray(n);
    for (const KSVDraw3dBaseObject* obj : list) {
        if (obj != nullptr) jsonArchiverWriteObject(ar, *obj);
    }
    ar.endArray();
}

void jsonArchiverWriteOrigin(JsonWriteArchive& ar, const KSVDraw3dPart& part) {
    if (!Is_Zero(part.origin)) Write_Vector_Key(ar, "origin", part.origin);
}

void jsonArchiverWriteOutline(JsonWriteArchive& ar, const Draw3dOutline& outline, const char* pointsKey,
                              const char* edgesKey) {
    ar.key(pointsKey);
    unsigned n = static_cast<unsigned>(outline.points.size());
    ar.startArray(n);
    for (const Vector3& p : outline.points) Write_Vector(ar, p);
    ar.endArray();
    if (outline.edges.empty()) return;
    ar.key(edgesKey);
    unsigned m = static_cast<unsigned>(outline.edges.size());
    ar.startArray(m);
    for (const Draw3dEdge* edge : outline.edges) {
        if (edge == nullptr) continue;
        ar.startObject();
        ar.key("type");
        ar.writeInt(edge->type);
        ar.key("index");
        ar.writeInt(edge->index);
        int ints = 0;
        int doubles = 0;
        Draw3dEdge_ParamCounts(edge->type, &ints, &doubles);
        if (ints != 0 && edge->iparam != nullptr) {
            ar.key("iparam");
            Write_Ints(ar, edge->iparam, ints);
        }
        if (doubles != 0 && edge->rparam != nullptr) Write_Doubles_Key(ar, "rparam", edge->rparam, doubles);
        ar.endObject();
    }
    ar.endArray();
}

void jsonArchiverWriteExtrusion(JsonWriteArchive& ar, const KSVDraw3dExtrusion& extrusion) {
    jsonArchiverWriteOrigin(ar, extrusion);
    ar.key("geometry");
    ar.startObject();
    jsonArchiverWriteOutline(ar, extrusion.outline, "points", "edges");
    Write_Vector_Key(ar, "vector", extrusion.vector);
    ar.endObject();
}

// "iparam" and "rparam" of a bolt, weld or mat by the counts of its type.
void Write_Params(JsonWriteArchive& ar, bool (*counts)(int, int*, int*), int type, const int* iparam,
                  const double* rparam) {
    int ints = 0;
    int doubles = 0;
    counts(type, &ints, &doubles);
    if (ints != 0 && iparam != nullptr) {
        ar.key("iparam");
        Write_Ints(ar, iparam, ints);
    }
    if (doubles != 0 && rparam != nullptr) Write_Doubles_Key(ar, "rparam", rparam, doubles);
}

void jsonArchiverWriteReinforcingMat(JsonWriteArchive& ar, const KSVDraw3dReinforcingMat& mat) {
    jsonArchiverWriteOrigin(ar, mat);
    ar.key("rmat");
    ar.writeInt(mat.type);
    Write_Params(ar, &KSVDraw3dReinforcingMat::paramCounts, mat.type, mat.iparam.get(), mat.rparam.get());
}

void jsonArchiverWriteArrowAppearance(JsonWriteArchive& ar, const KSVDraw3dArrowAppearance& app) {
    Write_Doubles_Key(ar, "color", app.color, 3);
    Write_Doubles_Key(ar, "rparam", app.rparam, 3);
    if (app.state != 0) {
        ar.key("state");
        ar.writeInt(app.state);
    }
}

// The head: "id", the class ("classid" or "type"/"prim"), "name",
// "description".
void Write_Head(JsonWriteArchive& ar, const KSVDraw3dBaseObject& obj) {
    if (obj.id != 0) {
        ar.key("id");
        ar.writeInt(obj.id);
    }
    const int flags = ar.context() != nullptr ? ar.context()->flags : 0;
    if ((flags & kJsonWriteClassId) != 0 && obj.entry->id != 0) {
        ar.key("classid");
        ar.writeInt(obj.entry->id);
    } else if (!obj.entry->type.empty()) {
        ar.key("type");
        ar.writeString(obj.entry->type);
        if (obj.entry->type == "part") {
            ar.key("prim");
            ar.writeString(obj.entry->stype);
        }
    }
    if (!obj.name.empty()) {
        ar.key("name");
        ar.writeString(obj.name);
    }
    if (!obj.description.empty()) {
        ar.key("description");
        ar.writeString(obj.description);
    }
}

void Write_RefId(JsonWriteArchive& ar, const KSVDraw3dBaseObject* target) {
    if (target == nullptr || target->id == 0) return;
    ar.key("refid");
    ar.writeInt(target->id);
}

// The class keys; false when the object's class does not match its entry
// (then nothing of the class is written, as for an object without class).
bool Write_Class_Keys(JsonWriteArchive& ar, const KSVDraw3dBaseObject& obj) {
    switch (obj.entry->id) {
    case kClassReference: {
        auto* ref = dynamic_cast<const KSVDraw3dObjectReference*>(&obj);
        if (ref == nullptr) return false;
        Write_RefId(ar, ref->target);
        return true;
    }
    case kClassFileInclude: {
        auto* inc = dynamic_cast<const KSVDraw3dFileInclude*>(&obj);
        if (inc == nullptr) return false;
        if (!inc->file.empty()) {
            ar.key("file");
            ar.writeString(inc->file);
        }
        return true;
    }
    case kClassBox: {
        auto* box = dynamic_cast<const KSVDraw3dBox*>(&obj);
        if (box == nullptr) return false;
        jsonArchiverWriteOrigin(ar, *box);
        Write_Doubles_Key(ar, "geometry", box->geometry, 3);
        return true;
    }
    case kClassCylinder: {
        auto* cyl = dynamic_cast<const KSVDraw3dCylinder*>(&obj);
        if (cyl == nullptr) return false;
        jsonArchiverWriteOrigin(ar, *cyl);
        Write_Doubles_Key(ar, "geometry", cyl->geometry, 2);
        if (!(cyl->dir.x == 0.0 && cyl->dir.y == 0.0 && cyl->dir.z == 1.0)) Write_Vector_Key(ar, "dir", cyl->dir);
        return true;
    }
    case kClassExtrusion: {
        auto* ext = dynamic_cast<const KSVDraw3dExtrusion*>(&obj);
        if (ext == nullptr) return false;
        jsonArchiverWriteExtrusion(ar, *ext);
        return true;
    }
    case kClassMounting: {
        auto* mnt = dynamic_cast<const KSVDraw3dMounting*>(&obj);
        if (mnt == nullptr) return false;
        jsonArchiverWriteOrigin(ar, *mnt);
        ar.key("flags");
        ar.writeInt(mnt->flags);
        Write_Doubles_Key(ar, "spring", mnt->spring, 7);
        return true;
    }
    case kClassAssembly:
    case kClassUnion:
    case kClassCompound: {
        auto* asm_ = dynamic_cast<const KSVDraw3dAssembly*>(&obj);
        if (asm_ == nullptr) return false;
        ar.key("parts");
        Write_Object_List(ar, asm_->children);
        return true;
    }
    case kClassNull:
        return dynamic_cast<const KSVDraw3dObject*>(&obj) != nullptr;
    case kClassHaunchedBeam: {
        auto* hb = dynamic_cast<const KSVDraw3dHaunchedBeam*>(&obj);
        if (hb == nullptr) return false;
        jsonArchiverWriteOrigin(ar, *hb);
        ar.key("geometry");
        ar.startObject();
        jsonArchiverWriteOutline(ar, hb->outline0, "points0", "edges0");
        jsonArchiverWriteOutline(ar, hb->outline1, "points1", "edges1");
        Write_Vector_Key(ar, "vector", hb->vector);
        ar.endObject();
        return true;
    }
    case kClassHalfspace: {
        auto* hs = dynamic_cast<const KSVDraw3dHalfspace*>(&obj);
        if (hs == nullptr) return false;
        jsonArchiverWriteOrigin(ar, *hs);
        Write_Vector_Key(ar, "dir", hs->dir);
        return true;
    }
    case kClassBolt: {
        auto* bolt = dynamic_cast<const KSVDraw3dBolt*>(&obj);
        if (bolt == nullptr) return false;
        jsonArchiverWriteOrigin(ar, *bolt);
        ar.key("bolt");
        ar.writeInt(bolt->type);
        Write_Params(ar, &KSVDraw3dBolt::paramCounts, bolt->type, bolt->iparam.get(), bolt->rparam.get());
        Write_Vector_Key(ar, "dir", bolt->dir);
        return true;
    }
    case kClassWeld: {
        auto* weld = dynamic_cast<const KSVDraw3dWeld*>(&obj);
        if (weld == nullptr) return false;
        jsonArchiverWriteOrigin(ar, *weld);
        ar.key("weld");
        ar.writeInt(weld->type);
        Write_Params(ar, &KSVDraw3dWeld::paramCounts, weld->type, weld->iparam.get(), weld->rparam.get());
        return true;
    }
    case kClassReinforcingMat: {
        auto* mat = dynamic_cast<const KSVDraw3dReinforcingMat*>(&obj);
        if (mat == nullptr) return false;
        jsonArchiverWriteReinforcingMat(ar, *mat);
        return true;
    }
    case kClassReinforcingMatPolygon: {
        auto* mat = dynamic_cast<const KSVDraw3dReinforcingMatPolygon*>(&obj);
        if (mat == nullptr) return false;
        jsonArchiverWriteReinforcingMat(ar, *mat);
        ar.key("geometry");
        ar.startObject();
        jsonArchiverWriteOutline(ar, mat->outline, "points", "edges");
        ar.endObject();
        return true;
    }
    case kClassPlate: {
        auto* plate = dynamic_cast<const KSVDraw3dPlate*>(&obj);
        if (plate == nullptr) return false;
        jsonArchiverWriteExtrusion(ar, *plate);
        ar.key("thickness");
        unsigned n = 5;
        ar.startArray(n);
        for (const Vector3& p : plate->thicknessPoints) Write_Vector(ar, p);
        Write_Doubles(ar, plate->thicknessValues, 3);
        Write_Doubles(ar, plate->thicknessFactors, 3);
        ar.endArray();
        return true;
    }
    case kClassAppearance: {
        auto* app = dynamic_cast<const KSVDraw3dObjectAppearance*>(&obj);
        if (app == nullptr) return false;
        jsonArchiverWriteAppearance(ar, *app);
        return true;
    }
    case kClassDimension: {
        auto* dim = dynamic_cast<const KSVDraw3dDimension*>(&obj);
        if (dim == nullptr) return false;
        Write_RefId(ar, dim->object);
        ar.key("flags");
        ar.writeInt(dim->flags);
        Write_Vector_Key(ar, "pnt1", dim->pnt1);
        Write_Vector_Key(ar, "pnt2", dim->pnt2);
        Write_Vector_Key(ar, "dir", dim->dir);
        ar.key("flyout");
        ar.writeDouble(dim->flyout);
        return true;
    }
    case kClassSelection: {
        auto* sel = dynamic_cast<const KSVDraw3dSelection*>(&obj);
        if (sel == nullptr) return false;
        jsonArchiverWriteSelection(ar, *sel);
        return true;
    }
    case kClassSelectionTree: {
        auto* tree = dynamic_cast<const KSVDraw3dSelectionTree*>(&obj);
        if (tree == nullptr) return false;
        jsonArchiverWriteSelection(ar, *tree);
        ar.key("cases");
        Write_Object_List(ar, tree->entries);
        ar.key("flags");
        ar.writeInt(tree->flags);
        return true;
    }
    case kClassPointLoad: {
        auto* load = dynamic_cast<const KSVDraw3dPointLoad*>(&obj);
        if (load == nullptr) return false;
        Write_RefId(ar, load->object);
        ar.key("ltype");
        ar.writeInt(load->ltype);
        ar.key("flags");
        ar.writeInt(load->flags);
        Write_Vector_Key(ar, "pnt", load->pnt);
        Write_Vector_Key(ar, "dir", load->dir);
        ar.key("load");
        ar.writeDouble(load->load);
        ar.key("scale");
        ar.writeDouble(load->scale);
        if (const KSVDraw3dArrowAppearance* app = load->arrowAppearance; app != nullptr) {
            ar.key("appearance");
            ar.startObject();
            if ((app->state & kStateArrowShared) != 0) {
                ar.key("toolid");
                ar.writeInt(app->id);
            } else {
                jsonArchiverWriteArrowAppearance(ar, *app);
            }
            ar.endObject();
        }
        return true;
    }
    case kClassArrowAppearance: {
        auto* app = dynamic_cast<const KSVDraw3dArrowAppearance*>(&obj);
        if (app == nullptr) return false;
        jsonArchiverWriteArrowAppearance(ar, *app);
        return true;
    }
    case kClassSphere: {
        auto* sph = dynamic_cast<const KSVDraw3dSphere*>(&obj);
        if (sph == nullptr) return false;
        jsonArchiverWriteOrigin(ar, *sph);
        Write_Doubles_Key(ar, "geometry", sph->geometry, 1);
        return true;
    }
    default:
        return false;
    }
}

// The class ids whose records end with the object-level keys.
bool Has_Object_Keys(int classId) {
    switch (classId) {
    case kClassReference:
    case kClassFileInclude:
    case kClassBox:
    case kClassCylinder:
    case kClassExtrusion:
    case kClassMounting:
    case kClassAssembly:
    case kClassUnion:
    case kClassNull:
    case kClassHaunchedBeam:
    case kClassHalfspace:
    case kClassBolt:
    case kClassWeld:
    case kClassReinforcingMat:
    case kClassReinforcingMatPolygon:
    case kClassPlate:
    case kClassCompound:
    case kClassSphere:
        return true;
    default:
        return false;
    }
}

}  // namespace

void jsonArchiverWriteAppearance(JsonWriteArchive& ar, const KSVDraw3dObjectAppearance& app) {
    if ((app.setMask & kSetMaterial) != 0) {
        if (const char* material = KSVDraw3d_MaterialName(app.material); material != nullptr) {
            ar.key("material");
            ar.writeString(material);
        }
    }
    if ((app.setMask & kSetTexture) != 0) {
        if (const char* texture = KSVDraw3d_TextureName(app.texture); texture != nullptr) {
            ar.key("texture");
            ar.writeString(texture);
        }
    }
    if ((app.setMask & kSetColor) != 0) Write_Doubles_Key(ar, "color", app.color, 3);
    if (app.state != 0) {
        ar.key("state");
        ar.writeInt(app.state);
    }
}

void jsonArchiverWriteSelection(JsonWriteArchive& ar, const KSVDraw3dSelection& sel) {
    const KSVDraw3dBaseObject* obj = sel.object;
    if (obj == nullptr || obj->id == 0) return;
    const int category = obj->category();
    if (category < 1 || category > 3) return;
    ar.key("stype");
    ar.writeInt(category);
    ar.key("refid");
    ar.writeInt(obj->id);
}

void jsonArchiverWriteObjectCommon(JsonWriteArchive& ar, const KSVDraw3dObject& obj) {
    if (obj.state != 0) {
        ar.key("state");
        ar.writeInt(obj.state);
    }
    if ((obj.setMask & kSetScale) != 0) {
        ar.key("scale");
        ar.writeDouble(obj.scale);
    }
    if (!obj.transform.empty()) {
        ar.key("transform");
        unsigned n = static_cast<unsigned>(obj.transform.size());
        ar.startArray(n);
        for (const TransformStep& step : obj.transform) {
            unsigned five = 5;
            ar.startArray(five);
            ar.writeInt(step.kind);
            ar.writeDouble(step.a);
            ar.writeDouble(step.b);
            ar.writeDouble(step.c);
            ar.writeDouble(step.d);
            ar.endArray();
        }
        ar.endArray();
    }
    if (!obj.cut.empty()) {
        ar.key("cut");
        Write_Object_List(ar, obj.cut);
    }
    if (const KSVDraw3dObjectAppearance* app = obj.appearance; app != nullptr) {
        ar.key("appearance");
        ar.startObject();
        if ((app->state & kStateShared) != 0) {
            ar.key("toolid");
            ar.writeInt(app->id);
        } else {
            jsonArchiverWriteAppearance(ar, *app);
        }
        ar.endObject();
    }
    if ((obj.setMask & kSetTransparency) != 0) {
        ar.key("transparency");
        ar.writeDouble(obj.transparency);
    }
}

void jsonArchiverWriteObject(JsonWriteArchive& ar, const KSVDraw3dBaseObject& obj) {
    const KSVDraw3dBaseObject* outer = ar.currentObject;
    ar.currentObject = &obj;
    ar.startObject();
    Write_Head(ar, obj);
    if (Write_Class_Keys(ar, obj) && Has_Object_Keys(obj.entry->id)) {
        if (auto* o = dynamic_cast<const KSVDraw3dObject*>(&obj); o != nullptr) jsonArchiverWriteObjectCommon(ar, *o);
    }
    ar.endObject();
    ar.currentObject = outer;
}

void jsonArchiverWriteGroup(JsonWriteArchive& ar, const KSVDraw3dObjectList& group, const char* groupName,
                            const char* elementKey) {
    ar.startObject();
    ar.key("type");
    ar.writeString(groupName);
    ar.key(elementKey);
    Write_Object_List(ar, group);
    ar.endObject();
}

void jsonArchiverWriteGroups(JsonWriteArchive& ar, const KSVDraw3dScene& scene) {
    unsigned n = 0;
    ar.startArray(n);
    if (!scene.tools.empty()) jsonArchiverWriteGroup(ar, scene.tools, "tools", "parts");
    if (!scene.objects.empty()) jsonArchiverWriteGroup(ar, scene.objects, "objects", "parts");
    if (!scene.presentations.empty()) jsonArchiverWriteGroup(ar, scene.presentations, "presentations", "parts");
    if (!scene.selections.empty()) jsonArchiverWriteGroup(ar, scene.selections, "selections", "cases");
    ar.endArray();
}

// ---------------------------------------------------------------------------
// Entry points.

bool Json_SceneToString(const KSVDraw3dScene& scene, std::string& text, const JsonWriteOptions& options) {
    JsonArchiveContext context;
    context.scene = const_cast<KSVDraw3dScene*>(&scene);
    context.flags = options.flags;
    JsonWriteArchive archive(&context, options);
    jsonArchiverWriteGroups(archive, scene);
    if (archive.refused()) return false;
    text = archive.getString();
    return true;
}

std::ostream& Json_WriteScene(const KSVDraw3dScene& scene, std::ostream& out, const JsonWriteOptions& options) {
    std::string text;
    if (!Json_SceneToString(scene, text, options)) {
        out.setstate(std::ios::failbit);
        return out;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return out;
}

bool Json_WriteSceneFile(const KSVDraw3dScene& scene, const char* path, const JsonWriteOptions& options) {
    std::string text;
    if (!Json_SceneToString(scene, text, options)) return false;
    FileReplace replace;
    FILE* stream = File_Replace_Open(&replace, path);
    if (stream == nullptr) {
        std::printf("Json_WriteSceneFile: %s kann nicht geschrieben werden\n", path);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    if (!written) {
        File_Replace_Abandon(&replace);
        std::printf("Json_WriteSceneFile: %s kann nicht geschrieben werden\n", path);
        return false;
    }
    if (File_Replace_Commit(&replace) != 1) {
        std::printf("Json_WriteSceneFile: %s kann nicht geschrieben werden\n", path);
        return false;
    }
    return true;
}
