// General section model: elements, families, placement and preparation.
//
// Ownership: elements are created outside a model and owned by it once added;
// a removed element belongs to the caller again. Use counts are bookkeeping
// only: nothing is freed when one reaches 0. The model frees groups before
// lines, edges and nodes, so its own teardown never leaves a reference to a
// freed element behind.
//
// Derived data (placed node coordinates, strain limits, compiled lines, the
// scan of the groups' initial strains) is valid while its state bit is set;
// Prepare_Section_Model brings back whatever is stale.

#include "gensection/section_model.h"

#include <cmath>
#include <cstring>

#include "gensection/section_alloc.h"
#include "gensection/section_calc_modes.h"
#include "gensection/section_properties.h"
#include "gensection/strain_plane.h"
#include "gensection/stress_strain_line.h"

const ElementTypeDescriptor kStressStrainLineType = {"Spannungsdehnungslinie", "M", 0};
const ElementTypeDescriptor kSectionNodeType = {"Querschnittsknoten", "N", 1};
const ElementTypeDescriptor kSectionEdgeType = {"Querschnittskante", "E", 2};
const ElementTypeDescriptor kSectionGroupType = {"Querschnittsgruppe", "G", 3};
const ElementTypeDescriptor kSectionModelType = {"Querschnitt", "Q", 4};

namespace {

// The state word a new model starts with.
uint32_t default_model_state = 0;

// The registered current model of the section-model drivers.
SectionModel* current_model = nullptr;
bool current_relative = false;

SectionElementHeader* Header(void* element) { return static_cast<SectionElementHeader*>(element); }
const SectionElementHeader* Header(const void* element) {
    return static_cast<const SectionElementHeader*>(element);
}

// ---- Family helpers on a PtrArr of elements.

int Family_Add(SectionModel* model, PtrArr* family, void* element) {
    if (model == nullptr || family == nullptr || element == nullptr) return 0;
    SectionElementHeader* h = Header(element);
    const int32_t old_id = h->id;
    const int32_t old_highest = model->highest_id;
    if (h->id < 1) {
        h->id = ++model->highest_id;
    } else if (h->id > model->highest_id) {
        model->highest_id = h->id;
    }
    if (!Section_Array_Append(__LINE__, family, element)) {
        h->id = old_id;
        model->highest_id = old_highest;
        return 0;
    }
    return 1;
}

void* Family_Remove(PtrArr* family, int i) {
    if (family == nullptr) return nullptr;
    return PtrArr_Remove_At(family, i);
}

int Family_Count(const PtrArr* family) { return family == nullptr ? 0 : PtrArr_Count(family); }

int Family_Index(const PtrArr* family, const void* element) {
    if (family == nullptr || element == nullptr) return -1;
    const int n = PtrArr_Count(family);
    for (int i = 0; i < n; ++i)
        if (PtrArr_Get(family, i) == element) return i;
    return -1;
}

void* Family_Get(const PtrArr* family, int i) {
    return family == nullptr ? nullptr : PtrArr_Get(family, i);
}

void* Family_Find(const PtrArr* family, int32_t value, bool by_id) {
    if (family == nullptr) return nullptr;
    const int n = PtrArr_Count(family);
    for (int i = 0; i < n; ++i) {
        const SectionElementHeader* h = Header(static_cast<const void*>(PtrArr_Get(family, i)));
        if (h == nullptr) continue;
        if ((by_id ? h->id : h->number) == value) return PtrArr_Get(family, i);
    }
    return nullptr;
}

SectionGroup* New_Group(int32_t number, StressStrainLine* line, int32_t kind, bool with_members) {
    if (line == nullptr) return nullptr;
    auto* group = static_cast<SectionGroup*>(Section_Calloc(__LINE__, 1, sizeof(SectionGroup)));
    if (group == nullptr) return nullptr;
    if (with_members) {
        group->members = Section_Array_Create(__LINE__);
        if (group->members == nullptr) {
            Section_Free(__LINE__, group);
            return nullptr;
        }
    }
    Init_Element_Header(group, &kSectionGroupType, number, 0);
    group->kind = kind;
    group->line = line;
    group->mode = 0;
    group->factor = 1.0;
    Retain_Element(line);
    return group;
}

// Inverts a placement in place.
void Invert_Placement(double p[3]) {
    if (p[0] == 0.0 && p[1] == 0.0) {
        p[2] = -p[2];
        return;
    }
    const double c = std::cos(p[2]), s = std::sin(p[2]);
    const double y0 = -(p[0] * c + p[1] * s);
    const double z0 = s * p[0] - c * p[1];
    p[0] = y0;
    p[1] = z0;
    p[2] = -p[2];
}

void Place_Nodes(SectionModel* model) {
    const double y0 = model->placement[0], z0 = model->placement[1];
    const double c = std::cos(model->placement[2]), s = std::sin(model->placement[2]);
    const int n = PtrArr_Count(model->nodes);
    for (int i = 0; i < n; ++i) {
        auto* node = static_cast<SectionNode*>(PtrArr_Get(model->nodes, i));
        if (node == nullptr) continue;
        node->yp = c * (node->y - y0) + s * (node->z - z0);
        node->zp = c * (node->z - z0) - s * (node->y - y0);
    }
    std::memcpy(model->applied, model->placement, sizeof model->applied);
    model->state |= kStatePlaced;
}

void Calc_Strain_Limits(SectionModel* model) {
    SectionStrainLimits& L = model->limits;
    L.eps_cu = kSectionFloatMax;
    L.eps_su_min = kSectionFloatMax;
    L.eps_c2 = -kSectionFloatMax;
    L.eps_su_max = -kSectionFloatMax;
    const int n = PtrArr_Count(model->lines);
    for (int i = 0; i < n; ++i) {
        const auto* line = static_cast<const StressStrainLine*>(PtrArr_Get(model->lines, i));
        if (line == nullptr) continue;
        const double epsu = std::fabs(line->values[kEpsU]);
        if (Stress_Strain_Line_Two_Sided(line)) {
            if (-epsu < L.eps_su_min) L.eps_su_min = -epsu;
            if (epsu > L.eps_su_max) L.eps_su_max = epsu;
        } else {
            if (-epsu < L.eps_cu) L.eps_cu = -epsu;
            if (line->values[kEpsD] > L.eps_c2) L.eps_c2 = line->values[kEpsD];
        }
    }
    const bool one_sided = L.eps_cu <= L.eps_c2;
    const bool two_sided = L.eps_su_min <= L.eps_su_max;
    if (one_sided && !two_sided) {
        L.eps_su_min = L.eps_cu;
        L.eps_su_max = L.eps_c2;
    } else if (!one_sided && two_sided) {
        L.eps_cu = L.eps_su_min;
        L.eps_c2 = L.eps_su_max;
    } else if (!one_sided && !two_sided) {
        L = SectionStrainLimits{0.0, 0.0, 0.0, 0.0};
    }
    model->state |= kStateLimits;
}

}  // namespace

// ---- Element headers.

void Init_Element_Header(void* element, const ElementTypeDescriptor* type, int32_t number,
                         int32_t use_count) {
    if (element == nullptr) return;
    SectionElementHeader* h = Header(element);
    h->type = type;
    h->number = number;
    h->id = 0;
    h->use_count = use_count;
}

void Copy_Element_Header(void* target, const void* source) {
    if (target == nullptr || source == nullptr) return;
    *Header(target) = *Header(source);
}

void Set_Element_Id(void* element, int32_t id) {
    if (element != nullptr) Header(element)->id = id;
}
void Retain_Element(void* element) {
    if (element != nullptr) ++Header(element)->use_count;
}
void Release_Element(void* element) {
    if (element != nullptr) --Header(element)->use_count;
}
int32_t Element_Use_Count(const void* element) {
    return element == nullptr ? 0 : Header(element)->use_count;
}
int32_t Element_Number(const void* element) {
    return element == nullptr ? 0 : Header(element)->number;
}
int32_t Element_Id(const void* element) { return element == nullptr ? 0 : Header(element)->id; }
const ElementTypeDescriptor* Element_Type(const void* element) {
    return element == nullptr ? nullptr : Header(element)->type;
}

// ---- Nodes and edges.

SectionNode* Create_Section_Node(int32_t number, double y, double z) {
    auto* node = static_cast<SectionNode*>(Section_Calloc(__LINE__, 1, sizeof(SectionNode)));
    if (node == nullptr) return nullptr;
    Init_Element_Header(node, &kSectionNodeType, number, 0);
    node->y = node->yp = y;
    node->z = node->zp = z;
    return node;
}

int Set_Section_Node(SectionNode* node, double y, double z) {
    if (node == nullptr) return 0;
    node->y = y;
    node->z = z;
    return 1;
}

void Free_Section_Node(SectionNode* node) { Section_Free(__LINE__, node); }

SectionEdge* Create_Section_Edge(int32_t number, SectionNode* start, SectionNode* end,
                                 double sagitta) {
    if (start == nullptr || end == nullptr) return nullptr;
    auto* edge = static_cast<SectionEdge*>(Section_Calloc(__LINE__, 1, sizeof(SectionEdge)));
    if (edge == nullptr) return nullptr;
    Init_Element_Header(edge, &kSectionEdgeType, number, 0);
    edge->start = start;
    edge->end = end;
    Set_Section_Edge_Sagitta(edge, sagitta);
    Retain_Element(start);
    Retain_Element(end);
    return edge;
}

int Set_Section_Edge_Sagitta(SectionEdge* edge, double sagitta) {
    if (edge == nullptr) return 0;
    edge->sagitta = sagitta;
    edge->arc = sagitta != 0.0 ? 1 : 0;
    return 1;
}

void Free_Section_Edge(SectionEdge* edge) {
    if (edge == nullptr) return;
    Release_Element(edge->start);
    Release_Element(edge->end);
    Section_Free(__LINE__, edge);
}

// ---- Groups.

SectionGroup* Create_Point_Group(int32_t number, StressStrainLine* line) {
    return New_Group(number, line, kPointGroup, true);
}
SectionGroup* Create_Area_Group(int32_t number, StressStrainLine* line) {
    return New_Group(number, line, kAreaGroup, true);
}
SectionGroup* Create_Line_Group(int32_t number, StressStrainLine* line) {
    return New_Group(number, line, kLineGroup, true);
}
SectionGroup* Create_Circle_Group(int32_t number, StressStrainLine* line, SectionNode* centre,
                                  double radius) {
    if (centre == nullptr) return nullptr;
    SectionGroup* group = New_Group(number, line, kCircleGroup, false);
    if (group == nullptr) return nullptr;
    group->centre = centre;
    group->radius = radius;
    Retain_Element(centre);
    return group;
}

GroupPoint* Add_Group_Point(SectionGroup* group, SectionNode* node, double area) {
    if (group == nullptr || node == nullptr || group->kind != kPointGroup) return nullptr;
    auto* entry = static_cast<GroupPoint*>(Section_Calloc(__LINE__, 1, sizeof(GroupPoint)));
    if (entry == nullptr) return nullptr;
    entry->node = node;
    entry->area = area;
    if (!Section_Array_Append(__LINE__, group->members, entry)) {
        Section_Free(__LINE__, entry);
        return nullptr;
    }
    Retain_Element(node);
    return entry;
}

int Add_Group_Edge(SectionGroup* group, SectionEdge* edge) {
    if (group == nullptr || edge == nullptr || group->kind != kAreaGroup) return 0;
    if (!Section_Array_Append(__LINE__, group->members, edge)) return 0;
    Retain_Element(edge);
    return 1;
}

GroupLine* Add_Group_Line(SectionGroup* group, SectionEdge* edge, double thickness) {
    if (group == nullptr || edge == nullptr || group->kind != kLineGroup) return nullptr;
    auto* entry = static_cast<GroupLine*>(Section_Calloc(__LINE__, 1, sizeof(GroupLine)));
    if (entry == nullptr) return nullptr;
    entry->edge = edge;
    entry->thickness = thickness;
    if (!Section_Array_Append(__LINE__, group->members, entry)) {
        Section_Free(__LINE__, entry);
        return nullptr;
    }
    Retain_Element(edge);
    return entry;
}

int Count_Group_Points(const SectionGroup* group) {
    return group != nullptr && group->kind == kPointGroup ? PtrArr_Count(group->members) : 0;
}
GroupPoint* Get_Group_Point(const SectionGroup* group, int i) {
    if (group == nullptr || group->kind != kPointGroup) return nullptr;
    return static_cast<GroupPoint*>(PtrArr_Get(group->members, i));
}
int Count_Group_Edges(const SectionGroup* group) {
    return group != nullptr && group->kind == kAreaGroup ? PtrArr_Count(group->members) : 0;
}
SectionEdge* Get_Group_Edge(const SectionGroup* group, int i) {
    if (group == nullptr || group->kind != kAreaGroup) return nullptr;
    return static_cast<SectionEdge*>(PtrArr_Get(group->members, i));
}
int Count_Group_Lines(const SectionGroup* group) {
    return group != nullptr && group->kind == kLineGroup ? PtrArr_Count(group->members) : 0;
}
GroupLine* Get_Group_Line(const SectionGroup* group, int i) {
    if (group == nullptr || group->kind != kLineGroup) return nullptr;
    return static_cast<GroupLine*>(PtrArr_Get(group->members, i));
}

int Set_Group_Entry_Value(GroupPoint* entry, double value) {
    if (entry == nullptr) return 0;
    entry->area = value;
    return 1;
}
int Set_Group_Entry_Value(GroupLine* entry, double value) {
    if (entry == nullptr) return 0;
    entry->thickness = value;
    return 1;
}

int Set_Circle_Group_Radius(SectionGroup* group, double radius) {
    if (group == nullptr || group->kind != kCircleGroup) return 0;
    group->radius = radius;
    return 1;
}

int Set_Group_Line(SectionGroup* group, StressStrainLine* line) {
    if (group == nullptr || line == nullptr) return 0;
    if (group->line == line) return 1;
    Release_Element(group->line);
    group->line = line;
    Retain_Element(line);
    return 1;
}

int Set_Group_Initial_Strain(SectionGroup* group, const InitialStrainRecord* record) {
    if (group == nullptr) return 0;
    if (record != nullptr && Group_Initial_Strain_Active(record))
        group->initial = *record;
    else
        group->initial = InitialStrainRecord{};
    return 1;
}

GroupOptions Get_Group_Options(const SectionGroup* group) {
    if (group == nullptr) return GroupOptions{0, 1.0};
    return GroupOptions{group->mode, group->factor};
}

GroupOptions Swap_Group_Options(SectionGroup* group, const GroupOptions* options) {
    if (group == nullptr || options == nullptr) return GroupOptions{0, 1.0};
    const GroupOptions old{group->mode, group->factor};
    group->mode = options->mode;
    group->factor = options->factor;
    return old;
}

void Free_Section_Group(SectionGroup* group) {
    if (group == nullptr) return;
    const int n = group->members != nullptr ? PtrArr_Count(group->members) : 0;
    for (int i = 0; i < n; ++i) {
        void* member = PtrArr_Get(group->members, i);
        if (member == nullptr) continue;
        switch (group->kind) {
            case kPointGroup:
                Release_Element(static_cast<GroupPoint*>(member)->node);
                Section_Free(__LINE__, member);
                break;
            case kLineGroup:
                Release_Element(static_cast<GroupLine*>(member)->edge);
                Section_Free(__LINE__, member);
                break;
            default:
                Release_Element(member);
                break;
        }
    }
    if (group->members != nullptr) PtrArr_Destroy(group->members);
    Release_Element(group->centre);
    Release_Element(group->line);
    Section_Free(__LINE__, group);
}

// ---- The model.

SectionModel* Create_Section_Model(int32_t number, uint32_t extra_bytes) {
    auto* model =
        static_cast<SectionModel*>(Section_Calloc(__LINE__, 1, sizeof(SectionModel) + extra_bytes));
    if (model == nullptr) return nullptr;
    Init_Element_Header(model, &kSectionModelType, number, 0);
    model->extra_size = extra_bytes;
    model->state = default_model_state;
    model->nodes = Section_Array_Create(__LINE__);
    model->edges = model->nodes ? Section_Array_Create(__LINE__) : nullptr;
    model->lines = model->edges ? Section_Array_Create(__LINE__) : nullptr;
    model->groups = model->lines ? Section_Array_Create(__LINE__) : nullptr;
    if (model->groups == nullptr) {
        if (model->state & kStateNotOwned) return nullptr;
        Free_Section_Model(model);
        return nullptr;
    }
    return model;
}

void Free_Section_Model(SectionModel* model) {
    if (model == nullptr || (model->state & kStateNotOwned)) return;
    for (int i = 0; i < Family_Count(model->groups); ++i)
        Free_Section_Group(static_cast<SectionGroup*>(PtrArr_Get(model->groups, i)));
    // A line may refer to another line of the model: those references go
    // first, so that no line gives back a use count to one already freed.
    for (int i = 0; i < Family_Count(model->lines); ++i) {
        auto* line = static_cast<StressStrainLine*>(PtrArr_Get(model->lines, i));
        if (line != nullptr && line->ref != nullptr && Family_Index(model->lines, line->ref) >= 0)
            line->ref = nullptr;
    }
    for (int i = 0; i < Family_Count(model->lines); ++i)
        Free_Stress_Strain_Line(static_cast<StressStrainLine*>(PtrArr_Get(model->lines, i)));
    for (int i = 0; i < Family_Count(model->edges); ++i)
        Free_Section_Edge(static_cast<SectionEdge*>(PtrArr_Get(model->edges, i)));
    for (int i = 0; i < Family_Count(model->nodes); ++i)
        Free_Section_Node(static_cast<SectionNode*>(PtrArr_Get(model->nodes, i)));
    if (model->groups) PtrArr_Destroy(model->groups);
    if (model->lines) PtrArr_Destroy(model->lines);
    if (model->edges) PtrArr_Destroy(model->edges);
    if (model->nodes) PtrArr_Destroy(model->nodes);
    Section_Free(__LINE__, model->hull);
    Section_Free(__LINE__, model);
}

void* Section_Model_Extra(SectionModel* model) {
    if (model == nullptr || model->extra_size == 0) return nullptr;
    return reinterpret_cast<unsigned char*>(model) + sizeof(SectionModel);
}

int Copy_Section_Placement(const double placement[3], double out[3], uint8_t flags) {
    if (placement == nullptr || out == nullptr) return 0;
    double p[3] = {placement[0], placement[1], placement[2]};
    if (flags & 0x1) Invert_Placement(p);
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
    return 1;
}

int Set_Section_Model_Transform(SectionModel* model, double y0, double z0, double angle,
                                int32_t flags) {
    const double p[3] = {y0, z0, angle};
    return Set_Section_Model_Transform_From(model, p, flags);
}

int Set_Section_Model_Transform_From(SectionModel* model, const double placement[3],
                                     int32_t flags) {
    if (model == nullptr || placement == nullptr) return 0;
    return Copy_Section_Placement(placement, model->placement, static_cast<uint8_t>(flags & 0x1));
}

int Set_Section_Model_Options(SectionModel* model, const SectionModelOptions* options) {
    if (model == nullptr) return 0;
    const SectionModelOptions wanted = options != nullptr ? *options : SectionModelOptions{0, 0.0};
    // Compared as stored words, so that a change of the value's bits counts.
    if (std::memcmp(&wanted.flags, &model->options.flags, sizeof wanted.flags) != 0 ||
        std::memcmp(&wanted.value, &model->options.value, sizeof wanted.value) != 0)
        model->state &= ~kStateCompiled;
    model->options = wanted;
    return 1;
}

int Get_Section_Model_Options(const SectionModel* model, SectionModelOptions* out) {
    if (model == nullptr || out == nullptr) return 0;
    *out = model->options;
    return 1;
}

int Set_Section_Model_Hull_Planes(SectionModel* model, int32_t on) {
    if (model == nullptr) return 0;
    const int previous = (model->state & kStateHullPlanes) ? 1 : 0;
    if (on)
        model->state |= kStateHullPlanes;
    else
        model->state &= ~kStateHullPlanes;
    model->state &= ~kStateHull;
    return previous;
}

int Invalidate_Section_Model(SectionModel* model, uint32_t mask) {
    if (model == nullptr) return 0;
    model->state &= ~(mask & kStateDerivedMask);
    return 1;
}

int Check_Section_Model_Initial_Strains(SectionModel* model) {
    if (model == nullptr) return 0;
    model->state &= ~kStateHasInitial;
    const uint32_t saved = Get_Section_Model_Mode();
    Set_Section_Model_Mode(kModeInitialStrains);
    const int n = Family_Count(model->groups);
    for (int i = 0; i < n; ++i) {
        const auto* group = static_cast<const SectionGroup*>(PtrArr_Get(model->groups, i));
        if (group != nullptr && Group_Initial_Strain_Active(&group->initial)) {
            model->state |= kStateHasInitial;
            break;
        }
    }
    Set_Section_Model_Mode(saved);
    model->state |= kStateInitialChecked;
    return 1;
}

int Prepare_Section_Model(SectionModel* model, uint32_t mask) {
    if (model == nullptr) return 0;
    model->state &= ~(mask & kStateDerivedMask);
    if (!((model->state & kStatePlaced) &&
          std::memcmp(model->placement, model->applied, sizeof model->applied) == 0))
        Place_Nodes(model);
    if (!(model->state & kStateLimits)) Calc_Strain_Limits(model);
    int ok = 1;
    if (!(model->state & kStateCompiled)) {
        model->state &= ~kStateHull;
        ok = Compile_Section_Model_Lines(model);
    }
    if (!(model->state & kStateInitialChecked)) Check_Section_Model_Initial_Strains(model);
    return ok;
}

int Place_Strain_Plane(const StrainPlaneComponents* plane, double y0, double z0, double angle,
                       StrainPlaneComponents* out) {
    if (out == nullptr) return 0;
    if (plane == nullptr) {
        *out = StrainPlaneComponents{};
        return 0;
    }
    const double c = std::cos(angle), s = std::sin(angle);
    const StrainPlaneComponents p = *plane;
    out->eps0 = p.eps0 + p.kappa_y * y0 + p.kappa_z * z0;
    out->kappa_y = p.kappa_y * c + p.kappa_z * s;
    out->kappa_z = p.kappa_z * c - p.kappa_y * s;
    out->t = p.t;
    return 1;
}

// ---- Families.

#define GK_SECTION_FAMILY(Name, Type, field)                                              \
    int Add_Section_##Name(SectionModel* model, Type* element) {                          \
        return model == nullptr ? 0 : Family_Add(model, model->field, element);          \
    }                                                                                     \
    Type* Remove_Section_##Name(SectionModel* model, int i) {                             \
        return model == nullptr ? nullptr : static_cast<Type*>(Family_Remove(model->field, i)); \
    }                                                                                     \
    int Count_Section_##Name##s(const SectionModel* model) {                              \
        return model == nullptr ? 0 : Family_Count(model->field);                         \
    }                                                                                     \
    int Index_Of_Section_##Name(const SectionModel* model, const Type* element) {         \
        return model == nullptr ? -1 : Family_Index(model->field, element);               \
    }                                                                                     \
    Type* Get_Section_##Name(const SectionModel* model, int i) {                          \
        return model == nullptr ? nullptr : static_cast<Type*>(Family_Get(model->field, i)); \
    }                                                                                     \
    Type* Find_Section_##Name(const SectionModel* model, int32_t number) {                \
        return model == nullptr ? nullptr                                                 \
                                : static_cast<Type*>(Family_Find(model->field, number, false)); \
    }                                                                                     \
    Type* Find_Section_##Name##_By_Id(const SectionModel* model, int32_t id) {            \
        return model == nullptr ? nullptr                                                 \
                                : static_cast<Type*>(Family_Find(model->field, id, true)); \
    }

GK_SECTION_FAMILY(Node, SectionNode, nodes)
GK_SECTION_FAMILY(Edge, SectionEdge, edges)
GK_SECTION_FAMILY(Law, StressStrainLine, lines)
GK_SECTION_FAMILY(Group, SectionGroup, groups)

#undef GK_SECTION_FAMILY

// ---- The current model.

int Register_Current_Section_Model(void*, void*, void*, SectionModel* model, int32_t relative,
                                   int32_t reset_first) {
    if (reset_first) Release_Current_Section_Model();
    if (model == nullptr) return 0;
    current_model = model;
    current_relative = relative == 1;
    return 1;
}

int Release_Current_Section_Model() {
    if (current_model == nullptr) return 0;
    current_model = nullptr;
    current_relative = false;
    return 1;
}

int Calc_Current_Section_Model(int32_t mode, const double input[6], SectionCalcResult* result) {
    if (result == nullptr || input == nullptr) return 0;
    *result = SectionCalcResult{};
    SectionModel* model = current_model;
    if (model == nullptr) return 1;
    Invalidate_Section_Model(model, kStateDerivedMask);
    double forces[4] = {input[0], input[1], input[2], 0.0};
    if (!current_relative) {
        SectionModelProperties props{};
        Calc_Section_Model_Properties(model, 1, 1, &props);
        forces[1] = input[1] - props.v[2] * input[0];
        forces[2] = input[2] + props.v[1] * input[0];
    }
    int ok = 0;
    switch (mode) {
        case 1:
        case 5: {
            // The angle and the two strains are no forces: they pass as given.
            const double limits[3] = {input[0] * 0.017453292519943295, input[1], input[2]};
            const uint32_t flags = input[3] == 1.0 ? kCalcStrainsOnConcrete : kCalcStrainsOnSteel;
            ok = mode == 1 ? Xs_Model_Calc_Mode1(model, limits, flags, result)
                           : Xs_Model_Calc_Mode5(model, limits, flags, result);
            break;
        }
        case 2:
        case 3:
            for (int i = 0; i < 3; ++i) result->values[i] = forces[i];
            ok = mode == 2 ? Xs_Model_Calc_Mode2(model, forces, result) : Xs_Model_Calc_Mode3(model, forces, result);
            break;
        case 4: {
            for (int i = 0; i < 3; ++i) result->values[i] = forces[i];
            SectionModelProperties p2{}, p1{};
            Calc_Section_Model_Properties(model, 2, 0, &p2);
            Calc_Section_Model_Properties(model, 1, 0, &p1);
            const double A2 = p2.v[0], A1 = p1.v[0];
            const double parameters[4] = {A2 > 0.0 ? A1 / A2 * 0.01 * input[4] : 0.0,
                                          A1 * 100.0 * input[5], A2, input[3]};
            ok = Xs_Model_Calc_Mode4(model, forces, parameters, result);
            break;
        }
        default:
            ok = 1;
            break;
    }
    if (!ok) *result = SectionCalcResult{};
    return 1;
}
