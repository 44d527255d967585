// Text form and listing of a general section model (format and contracts in
// section_text.h).

#include "gensection/section_text.h"

#include <cstring>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "gensection/section_model.h"
#include "gensection/stress_strain_line.h"

namespace {

// The room of the reader's two text tokens, the terminator excluded; the
// scan formats below spell the same widths.
constexpr int kLetterRoom = 20;
constexpr int kNameRoom = 99;
constexpr const char* kUnnamed = "???";

const SectionElementHeader* Header_Of(const void* element) {
    return static_cast<const SectionElementHeader*>(element);
}

int Stream_Ok(FILE* stream) { return std::ferror(stream) ? 0 : 1; }

const char* Name_Or_Unnamed(const char* name) { return name != nullptr && name[0] != '\0' ? name : kUnnamed; }

template <typename T>
T* Entry(const PtrArr* family, int i) {
    return static_cast<T*>(PtrArr_Get(family, i));
}

int Family_Size(const PtrArr* family) { return family != nullptr ? PtrArr_Count(family) : 0; }

bool Read_Count(FILE* stream, int* count) { return std::fscanf(stream, " %d", count) == 1 && *count >= 0; }

// Copies number and id read into an element's header.
void Take_Header(void* element, const SectionElementHeader& read) {
    auto* h = static_cast<SectionElementHeader*>(element);
    h->number = read.number;
    h->id = read.id;
}

}  // namespace

// ---- Writers.

int Write_Element_Header(FILE* stream, const void* element) {
    if (stream == nullptr || element == nullptr) return 0;
    const SectionElementHeader* h = Header_Of(element);
    if (h->type == nullptr) return 0;
    Stream_Printf(stream, "%s %d %d\n", h->type->letter, h->number, h->id);
    return Stream_Ok(stream);
}

int Write_Section_Node(FILE* stream, const SectionNode* node) {
    if (!Write_Element_Header(stream, node)) return 0;
    Stream_Printf(stream, "%.6g %.6g\n", node->y, node->z);
    return Stream_Ok(stream);
}

int Write_Section_Edge(FILE* stream, const SectionEdge* edge) {
    if (edge == nullptr || edge->start == nullptr || edge->end == nullptr) return 0;
    if (!Write_Element_Header(stream, edge)) return 0;
    Stream_Printf(stream, "%d %d %d %.6g\n", edge->arc, edge->start->header.id, edge->end->header.id,
                  edge->sagitta);
    return Stream_Ok(stream);
}

int Write_Stress_Strain_Line(FILE* stream, const StressStrainLine* line) {
    if (!Write_Element_Header(stream, line)) return 0;
    uint32_t flags = line->flags | kTextLineHasCount;
    if (line->ref != nullptr) flags |= kTextLineHasReference;
    Stream_Printf(stream, cp850("%d «%s»\n"), static_cast<int>(flags), Name_Or_Unnamed(line->name));
    if (!(line->flags & kLawExtern)) {
        Stream_Printf(stream, " %d", kLawValueCount);
        for (double v : line->values) Stream_Printf(stream, " %.6g", v);
        Stream_Printf(stream, "\n");
    }
    if (line->ref != nullptr) Stream_Printf(stream, " %lf %d\n", line->ref_factor, line->ref_id);
    return Stream_Ok(stream);
}

int Write_Section_Group(FILE* stream, const SectionGroup* group) {
    if (group == nullptr || group->kind < kPointGroup || group->kind > kLineGroup) return 0;
    if (!Write_Element_Header(stream, group)) return 0;
    Stream_Printf(stream, "%d %d\n", group->kind, group->line != nullptr ? group->line->header.id : 0);
    if (group->kind == kCircleGroup) {
        if (group->centre == nullptr) return 0;
        Stream_Printf(stream, "%d %.6g\n", group->centre->header.id, group->radius);
        return Stream_Ok(stream);
    }
    const int n = Family_Size(group->members);
    Stream_Printf(stream, "%d\n", n);
    for (int i = 0; i < n; ++i) {
        void* member = PtrArr_Get(group->members, i);
        if (member == nullptr) return 0;
        if (group->kind == kPointGroup) {
            const auto* p = static_cast<const GroupPoint*>(member);
            if (p->node == nullptr) return 0;
            Stream_Printf(stream, "%d %.6g\n", p->node->header.id, p->area);
        } else if (group->kind == kAreaGroup) {
            Stream_Printf(stream, "%d\n", static_cast<const SectionEdge*>(member)->header.id);
        } else {
            const auto* l = static_cast<const GroupLine*>(member);
            if (l->edge == nullptr) return 0;
            Stream_Printf(stream, "%d %.6g\n", l->edge->header.id, l->thickness);
        }
        if (!Stream_Ok(stream)) return 0;
    }
    return Stream_Ok(stream);
}

int Write_Section_Model(FILE* stream, const SectionModel* model) {
    if (!Write_Element_Header(stream, model)) return 0;
    const int nodes = Family_Size(model->nodes);
    Stream_Printf(stream, "%d\n", nodes);
    for (int i = 0; i < nodes; ++i)
        if (!Write_Section_Node(stream, Entry<SectionNode>(model->nodes, i))) return 0;
    const int edges = Family_Size(model->edges);
    Stream_Printf(stream, "%d\n", edges);
    for (int i = 0; i < edges; ++i)
        if (!Write_Section_Edge(stream, Entry<SectionEdge>(model->edges, i))) return 0;
    const int lines = Family_Size(model->lines);
    Stream_Printf(stream, "%d\n", lines);
    for (int i = 0; i < lines; ++i)
        if (!Write_Stress_Strain_Line(stream, Entry<StressStrainLine>(model->lines, i))) return 0;
    const int groups = Family_Size(model->groups);
    Stream_Printf(stream, "%d\n", groups);
    for (int i = 0; i < groups; ++i)
        if (!Write_Section_Group(stream, Entry<SectionGroup>(model->groups, i))) return 0;
    return Stream_Ok(stream);
}

// ---- Readers.

int Read_Element_Header(FILE* stream, const ElementTypeDescriptor* descriptor, SectionElementHeader* header) {
    if (stream == nullptr || descriptor == nullptr || header == nullptr) return 0;
    char letter[kLetterRoom + 1] = {};
    int number = 0, id = 0;
    static_assert(kLetterRoom == 20, "the scan width below");
    if (std::fscanf(stream, " %20s %d %d", letter, &number, &id) != 3) return 0;
    if (std::strcmp(letter, descriptor->letter) != 0) return 0;
    *header = SectionElementHeader{descriptor, number, id, 0};
    return 1;
}

SectionNode* Read_Section_Node(FILE* stream, SectionModel* model) {
    SectionElementHeader h{};
    if (!Read_Element_Header(stream, &kSectionNodeType, &h)) return nullptr;
    double y = 0.0, z = 0.0;
    if (std::fscanf(stream, " %lf %lf", &y, &z) != 2) return nullptr;
    SectionNode* node = Create_Section_Node(h.number, y, z);
    if (node == nullptr) return nullptr;
    Take_Header(node, h);
    if (model != nullptr && !Add_Section_Node(model, node)) {
        Free_Section_Node(node);
        return nullptr;
    }
    return node;
}

SectionEdge* Read_Section_Edge(FILE* stream, SectionModel* model) {
    if (model == nullptr) return nullptr;
    SectionElementHeader h{};
    if (!Read_Element_Header(stream, &kSectionEdgeType, &h)) return nullptr;
    int arc = 0, start_id = 0, end_id = 0;
    double sagitta = 0.0;
    if (std::fscanf(stream, " %d %d %d %lf", &arc, &start_id, &end_id, &sagitta) != 4) return nullptr;
    SectionNode* start = Find_Section_Node_By_Id(model, start_id);
    SectionNode* end = Find_Section_Node_By_Id(model, end_id);
    if (start == nullptr || end == nullptr) return nullptr;
    SectionEdge* edge = Create_Section_Edge(h.number, start, end, sagitta);
    if (edge == nullptr) return nullptr;
    Take_Header(edge, h);
    if (!Add_Section_Edge(model, edge)) {
        Free_Section_Edge(edge);
        return nullptr;
    }
    return edge;
}

StressStrainLine* Read_Stress_Strain_Line(FILE* stream, SectionModel* model) {
    SectionElementHeader h{};
    if (!Read_Element_Header(stream, &kStressStrainLineType, &h)) return nullptr;
    int flags_read = 0;
    char name[kNameRoom + 1] = {};
    int closed = -1;
    static_assert(kNameRoom == 99, "the scan width below");
    // %n after the closing byte tells whether the name ended within its room.
    if (std::fscanf(stream, cp850(" %i «%99[^»]»%n"), &flags_read, name, &closed) != 2 || closed < 0)
        return nullptr;
    const auto flags = static_cast<uint32_t>(flags_read);

    double values[kLawValueCount] = {};
    if (flags & kLawExtern) {
        const StressStrainLine* builtin = Find_Builtin_Stress_Strain_Line(name);
        if (builtin == nullptr) return nullptr;
        std::memcpy(values, builtin->values, sizeof values);
    } else {
        int count = 10;
        if ((flags & kTextLineHasCount) && std::fscanf(stream, " %d", &count) != 1) return nullptr;
        for (int i = 0; i < count; ++i) {
            double v = 0.0;
            if (std::fscanf(stream, " %lf", &v) != 1) return nullptr;
            if (i < kLawValueCount) values[i] = v;
        }
    }
    StressStrainLine* line =
        Create_Stress_Strain_Line(h.number, flags & ~(kTextLineHasCount | kTextLineHasReference), name, values);
    if (line == nullptr) return nullptr;

    if (flags & kTextLineHasReference) {
        double factor = 0.0;
        int ref_id = 0;
        if (std::fscanf(stream, " %lf %d", &factor, &ref_id) != 2) {
            Free_Stress_Strain_Line(line);
            return nullptr;
        }
        line->ref_factor = factor;
        line->ref_id = ref_id;
        if (ref_id >= 1) {
            StressStrainLine* referenced = model != nullptr ? Find_Section_Law_By_Id(model, ref_id) : nullptr;
            if (referenced == nullptr) {
                Free_Stress_Strain_Line(line);
                return nullptr;
            }
            Set_Stress_Strain_Line_Reference(line, referenced, factor);
        }
    }
    Take_Header(line, h);
    if (model != nullptr && !Add_Section_Law(model, line)) {
        Free_Stress_Strain_Line(line);
        return nullptr;
    }
    return line;
}

namespace {

// Reads the members of a point, area or line group; false on the first
// member that cannot be read or found.
bool Read_Group_Members(FILE* stream, SectionModel* model, SectionGroup* group) {
    int count = 0;
    if (!Read_Count(stream, &count)) return false;
    for (int i = 0; i < count; ++i) {
        int id = 0;
        double value = 0.0;
        if (group->kind == kAreaGroup) {
            if (std::fscanf(stream, " %d", &id) != 1) return false;
            SectionEdge* edge = Find_Section_Edge_By_Id(model, id);
            if (edge == nullptr || !Add_Group_Edge(group, edge)) return false;
            continue;
        }
        if (std::fscanf(stream, " %d %lf", &id, &value) != 2) return false;
        if (group->kind == kPointGroup) {
            SectionNode* node = Find_Section_Node_By_Id(model, id);
            if (node == nullptr || Add_Group_Point(group, node, value) == nullptr) return false;
        } else {
            SectionEdge* edge = Find_Section_Edge_By_Id(model, id);
            if (edge == nullptr || Add_Group_Line(group, edge, value) == nullptr) return false;
        }
    }
    return true;
}

}  // namespace

SectionGroup* Read_Section_Group(FILE* stream, SectionModel* model) {
    if (model == nullptr) return nullptr;
    SectionElementHeader h{};
    if (!Read_Element_Header(stream, &kSectionGroupType, &h)) return nullptr;
    int kind = 0, line_id = 0;
    if (std::fscanf(stream, " %d %d", &kind, &line_id) != 2) return nullptr;
    StressStrainLine* line = Find_Section_Law_By_Id(model, line_id);
    if (line == nullptr) return nullptr;
    SectionGroup* group = nullptr;
    switch (kind) {
        case kCircleGroup: {
            int centre_id = 0;
            double radius = 0.0;
            if (std::fscanf(stream, " %d %lf", &centre_id, &radius) != 2) return nullptr;
            SectionNode* centre = Find_Section_Node_By_Id(model, centre_id);
            if (centre == nullptr) return nullptr;
            group = Create_Circle_Group(h.number, line, centre, radius);
            if (group == nullptr) return nullptr;
            break;
        }
        case kPointGroup: group = Create_Point_Group(h.number, line); break;
        case kAreaGroup: group = Create_Area_Group(h.number, line); break;
        case kLineGroup: group = Create_Line_Group(h.number, line); break;
        default: return nullptr;
    }
    if (group == nullptr) return nullptr;
    if (kind != kCircleGroup && !Read_Group_Members(stream, model, group)) {
        Free_Section_Group(group);
        return nullptr;
    }
    Take_Header(group, h);
    if (!Add_Section_Group(model, group)) {
        Free_Section_Group(group);
        return nullptr;
    }
    return group;
}

SectionModel* Read_Section_Model(FILE* stream) {
    SectionElementHeader h{};
    if (!Read_Element_Header(stream, &kSectionModelType, &h)) return nullptr;
    SectionModel* model = Create_Section_Model(0, 0);
    if (model == nullptr) return nullptr;
    Take_Header(model, h);
    model->highest_id = 0;

    bool ok = true;
    int count = 0;
    ok = Read_Count(stream, &count);
    for (int i = 0; ok && i < count; ++i) ok = Read_Section_Node(stream, model) != nullptr;
    ok = ok && Read_Count(stream, &count);
    for (int i = 0; ok && i < count; ++i) ok = Read_Section_Edge(stream, model) != nullptr;
    ok = ok && Read_Count(stream, &count);
    for (int i = 0; ok && i < count; ++i) ok = Read_Stress_Strain_Line(stream, model) != nullptr;
    ok = ok && Read_Count(stream, &count);
    for (int i = 0; ok && i < count; ++i) ok = Read_Section_Group(stream, model) != nullptr;
    if (!ok) {
        Free_Section_Model(model);
        return nullptr;
    }
    return model;
}

// ---- Listings.

void List_Element_Header(FILE* stream, const void* element) {
    if (stream == nullptr || element == nullptr) return;
    const SectionElementHeader* h = Header_Of(element);
    Stream_Printf(stream, " %s %d (%d, R%d)\n", h->type != nullptr ? h->type->name : "", h->number, h->id,
                  h->use_count);
}

void List_Section_Node(FILE* stream, const SectionNode* node) {
    if (stream == nullptr || node == nullptr) return;
    List_Element_Header(stream, node);
    Stream_Printf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void List_Section_Edge(FILE* stream, const SectionEdge* edge) {
    if (stream == nullptr || edge == nullptr) return;
    List_Element_Header(stream, edge);
    Stream_Printf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->arc,
                  edge->start != nullptr ? edge->start->header.number : 0,
                  edge->end != nullptr ? edge->end->header.number : 0, edge->sagitta);
}

void List_Stress_Strain_Line(FILE* stream, const StressStrainLine* line) {
    if (stream == nullptr || line == nullptr) return;
    List_Element_Header(stream, line);
    Stream_Printf(stream, "     typ = %d, fkt = %d (%s)\n", static_cast<int>(Law_Type(line->flags)),
                  static_cast<int>(Law_Curve_Form(line->flags)), (line->flags & kLawExtern) ? "extern" : "intern");
    Stream_Printf(stream, "     name = %s\n", Name_Or_Unnamed(line->name));
    static const char* const kValueLines[8] = {
        "     betaD = %.6g (Druckfestigkeit in kN/m2)\n",
        "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n",
        "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
        "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
        "     epsu = %.6g (Grenzdehnung in mm/m)\n",
        "     epsV = %.6g (Vordehnung in mm/m)\n",
        "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
        "     steigung = %.6g (Steigung ftd/fyk)\n",
    };
    for (int i = 0; i < 8; ++i) Stream_Printf(stream, kValueLines[i], line->values[i]);
}

void List_Section_Group(FILE* stream, const SectionGroup* group) {
    if (stream == nullptr || group == nullptr) return;
    List_Element_Header(stream, group);
    List_Element_Header(stream, group->line);
    const int n = Family_Size(group->members);
    switch (group->kind) {
        case kPointGroup:
            Stream_Printf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", n);
            for (int i = 0; i < n; ++i) {
                const auto* p = Entry<const GroupPoint>(group->members, i);
                if (p == nullptr) continue;
                Stream_Printf(stream, " Flaeche %.6g bei ", p->area);
                List_Element_Header(stream, p->node);
            }
            break;
        case kAreaGroup:
            Stream_Printf(stream, " Querschnittsflaeche mit %d Kanten:\n", n);
            for (int i = 0; i < n; ++i) List_Element_Header(stream, PtrArr_Get(group->members, i));
            break;
        case kCircleGroup:
            Stream_Printf(stream, " Querschnittskreis mit Radius %.6g und ", group->radius);
            List_Element_Header(stream, group->centre);
            break;
        case kLineGroup:
            Stream_Printf(stream, " Querschnittsliniengruppe mit %d Linien:\n", n);
            for (int i = 0; i < n; ++i) {
                const auto* l = Entry<const GroupLine>(group->members, i);
                if (l == nullptr) continue;
                Stream_Printf(stream, " Dicke %.6g bei ", l->thickness);
                List_Element_Header(stream, l->edge);
            }
            break;
        default:
            break;
    }
}

void List_Section_Model(FILE* stream, const SectionModel* model) {
    if (stream == nullptr || model == nullptr) return;
    List_Element_Header(stream, model);
    Stream_Printf(stream, " Groesste interne Elementnummer: %d\n", model->highest_id);
    const int nodes = Family_Size(model->nodes);
    Stream_Printf(stream, " *** %d Querschnittsknoten ***\n", nodes);
    for (int i = 0; i < nodes; ++i) List_Section_Node(stream, Entry<const SectionNode>(model->nodes, i));
    const int edges = Family_Size(model->edges);
    Stream_Printf(stream, " *** %d Querschnittskanten ***\n", edges);
    for (int i = 0; i < edges; ++i) List_Section_Edge(stream, Entry<const SectionEdge>(model->edges, i));
    const int lines = Family_Size(model->lines);
    Stream_Printf(stream, " *** %d Spannungsdehnungslinien ***\n", lines);
    for (int i = 0; i < lines; ++i) List_Stress_Strain_Line(stream, Entry<const StressStrainLine>(model->lines, i));
    const int groups = Family_Size(model->groups);
    Stream_Printf(stream, " *** %d Querschnittsgruppen ***\n", groups);
    for (int i = 0; i < groups; ++i) List_Section_Group(stream, Entry<const SectionGroup>(model->groups, i));
}
