// The thin-walled model and its building interface (contracts in
// dwqb_model.h), with the run state of the calculation.
//
// Invariants: the node and line lists keep their insertion order; records
// taken off a list go to its free list and are reused, never given back; the
// one-entry line lookup never outlives the line it names; the error code, once
// set, stays until Free_DWQB_Model.

#include "thinwall/dwqb_model.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "thinwall/dwqb_state.h"
#include "thinwall/line_outline.h"
#include "thinwall/model_callbacks.h"
#include "thinwall/outline_model.h"
#include "thinwall/topology.h"

namespace {

DwqbModel model = [] {
    DwqbModel m{};
    m.label[0] = ' ';
    m.kind = -1;
    m.id1 = -1;
    m.id2 = -1;
    return m;
}();

DwqbRunState run{};

int outline_switch = 0;
int thick_wall_switch = 0;
unsigned model_generation = 0;

DwqbNode* free_nodes = nullptr;
DwqbLine* free_lines = nullptr;

int lookup_id = 0;
DwqbLine* lookup_line = nullptr;

DwqbNode* New_Node() {
    DwqbNode* node = free_nodes;
    if (node != nullptr) {
        free_nodes = node->next;
        return node;
    }
    return static_cast<DwqbNode*>(Dwqb_Malloc(9150, sizeof(DwqbNode)));
}

DwqbLine* New_Line() {
    DwqbLine* line = free_lines;
    if (line != nullptr) {
        free_lines = line->next;
        return line;
    }
    return static_cast<DwqbLine*>(Dwqb_Malloc(9211, sizeof(DwqbLine)));
}

void Init_Line_Geometry_From_Nodes(DwqbLine* line) {
    Init_DWQB_Line_Geometry(line->start->y, line->start->z, line->end->y, line->end->z, line->p[2], line->p[0],
                            line->p[1], 0.001, &line->geom);
}

void Set_Error(int code) {
    if (model.error_code == 0) model.error_code = code;
}

// One point of the extents with half the thickness across the line.
void Widen(double* lo, double* hi, double value) {
    if (value < *lo) *lo = value;
    if (value > *hi) *hi = value;
}

}  // namespace

DwqbModel* Dwqb_Current_Model() { return &model; }
DwqbRunState& Dwqb_Run() { return run; }

void Set_DWQB_Outline_Switch(int on) { outline_switch = on; }
int Get_DWQB_Outline_Switch() { return outline_switch; }
void Set_DWQB_Thick_Wall_Switch(int on) { thick_wall_switch = on; }
int Get_DWQB_Thick_Wall_Switch() { return thick_wall_switch; }

int Dwqb_Outlines_Enabled() { return (outline_switch != 0 || (model.options & kDwqbOptOutline) != 0) ? 1 : 0; }

void Dwqb_Drop_Result_Tree() {
    // The outline models are built from the tree and go with it.
    Free_DWQB_Outline_Models();
    run.section = nullptr;
    run.shear = nullptr;
    run.part_count = 0;
    run.line_count = 0;
    run.props = nullptr;
    run.shear_centre = nullptr;
    run.principal = nullptr;
    for (DwqbLine* line = model.line_head; line; line = line->next) line->result = nullptr;
}

void Dwqb_Release_Run_Buffers() {
    run.records.Release(4411);
    run.refs.Release(4411);
    run.slots.Release(4419);
    run.cell_matrix.Release(4500);
}

unsigned Dwqb_Model_Generation() { return model_generation; }

void Dwqb_Note_Model_Change() { ++model_generation; }

void Free_DWQB_Model() {
    ++model_generation;
    Dwqb_Drop_Result_Tree();
    model.error_code = 0;
    if (model.line_head) {
        model.line_tail->next = free_lines;
        free_lines = model.line_head;
    }
    if (model.node_head) {
        model.node_tail->next = free_nodes;
        free_nodes = model.node_head;
    }
    model.line_head = model.line_tail = nullptr;
    model.node_head = model.node_tail = nullptr;
    lookup_id = 0;
    lookup_line = nullptr;
    Release_DWQB_Model_At_Position();
}

int Reset_DWQB_Model() {
    Free_DWQB_Model();
    std::memset(model.label, 0, sizeof model.label);
    model.label[0] = ' ';
    model.values = DwqbSectionBlock{};
    model.cell_count = 0;
    model.kind = -1;
    model.id1 = -1;
    model.id2 = -1;
    model.options = 0;
    model.table.node_count = 0;
    model.table.line_count = 0;
    return 0;
}

void Reset_DWQB_Module() {
    Reset_DWQB_Model();
    Dwqb_Release_Run_Buffers();
    Reset_DWQB_Outline_Models();
    Reset_DWQB_Model_Callbacks();
    run.values = DwqbSectionValues{};
    outline_switch = 0;
    thick_wall_switch = 0;
}

void Add_DWQB_Node(int id, double y, double z) {
    ++model_generation;
    DwqbNode* node = New_Node();
    if (node == nullptr) {
        Set_Error(kDwqbErrorMemory);
        return;
    }
    *node = DwqbNode{};
    node->id = id;
    node->y = y;
    node->z = z;
    node->prev = model.node_tail;
    if (model.node_tail) {
        model.node_tail->next = node;
    } else {
        model.node_head = node;
    }
    model.node_tail = node;
}

void Add_DWQB_Line(int id, int type, int start_id, int end_id, const double* p) {
    ++model_generation;
    DwqbLine* line = New_Line();
    if (line == nullptr) {
        Set_Error(kDwqbErrorMemory);
        return;
    }
    *line = DwqbLine{};
    for (DwqbOutlinePiece& piece : line->outline) {
        piece.flags = kPieceUnset;
        piece.u1 = -1.0;
        piece.u2 = 1.0;
        piece.w1 = -1.0;
        piece.w2 = -1.0;
    }
    line->geom.cos_theta = 1.0;
    line->geom.tolerance = 0.001;
    line->prev = model.line_tail;
    if (model.line_tail) {
        model.line_tail->next = line;
    } else {
        model.line_head = line;
    }
    model.line_tail = line;

    if (p) {
        for (int k = 0; k < 9; ++k) line->p[k] = p[k];
    }
    line->t_mean = (line->p[0] + line->p[1]) / 2.0;
    line->id = id;
    line->type = type;

    for (DwqbNode* node = model.node_head; node; node = node->next) {
        if (node->id == start_id) {
            line->start = node;
            ++node->line_count;
        }
        if (node->id == end_id) {
            line->end = node;
            ++node->line_count;
        }
    }
    if (model.node_head == nullptr || line->start == nullptr || line->end == nullptr) {
        Set_Error(kDwqbErrorUnknownNode);
        return;
    }
    Init_Line_Geometry_From_Nodes(line);
}

void Add_DWQB_Line_Constant(int id, int start_id, int end_id, double t) {
    const double p[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(id, 0, start_id, end_id, p);
}

int Transform_DWQB_Model(const double v[3]) {
    ++model_generation;
    double c = std::cos(v[2]), s = std::sin(v[2]);
    for (DwqbNode* node = model.node_head; node; node = node->next) {
        double y = node->y + v[0], z = node->z + v[1];
        node->y = c * y - s * z;
        node->z = s * y + c * z;
    }
    for (DwqbLine* line = model.line_head; line; line = line->next) {
        if (line->start && line->end) Init_Line_Geometry_From_Nodes(line);
    }
    return 1;
}

int Calc_DWQB_Extents(double* y_min, double* z_min, double* y_max, double* z_max) {
    const DwqbSectionBlock& b = model.values;
    if (b.y_min < b.y_max && b.z_min < b.z_max) {
        *y_min = b.y_min;
        *z_min = b.z_min;
        *y_max = b.y_max;
        *z_max = b.z_max;
        return 0;
    }
    double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
    DwqbLine* first = model.line_head;
    while (first && (first->start == nullptr || first->end == nullptr)) first = first->next;
    if (first != nullptr && !Dwqb_Outlines_Enabled()) {
        ylo = yhi = first->start->y;
        zlo = zhi = first->start->z;
        for (DwqbLine* line = first; line; line = line->next) {
            if (line->start == nullptr || line->end == nullptr) continue;
            double dy = line->end->y - line->start->y, dz = line->end->z - line->start->z;
            double L = std::sqrt(dy * dy + dz * dz);
            double half = line->t_mean / 2.0;
            double hy = L != 0.0 ? std::fabs(half * dz / L) : std::fabs(half);
            double hz = L != 0.0 ? std::fabs(half * dy / L) : std::fabs(half);
            for (const DwqbNode* node : {line->start, line->end}) {
                Widen(&ylo, &yhi, node->y - hy);
                Widen(&ylo, &yhi, node->y + hy);
                Widen(&zlo, &zhi, node->z - hz);
                Widen(&zlo, &zhi, node->z + hz);
            }
        }
    } else if (first != nullptr && model.error_code == 0) {
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        int started = 0;
        for (DwqbLine* line = model.line_head; line; line = line->next) {
            for (const DwqbOutlinePiece& piece : line->outline) {
                if (!Dwqb_Piece_Counts(&piece)) continue;
                int m = (piece.flags & kPieceArc) ? 2 * piece.subdivisions : 1;
                if (m < 1) m = 1;
                for (int j = 0; j <= m; ++j) {
                    double y, z;
                    Calc_DWQB_Line_Point(-1.0 + 2.0 * j / m, &piece, &y, &z);
                    if (!started) {
                        ylo = yhi = y;
                        zlo = zhi = z;
                        started = 1;
                    }
                    Widen(&ylo, &yhi, y);
                    Widen(&zlo, &zhi, z);
                }
            }
        }
    }
    *y_min = ylo;
    *z_min = zlo;
    *y_max = yhi;
    *z_max = zhi;
    return 1;
}

int Fill_DWQB_Section_Table() {
    DwqbSectionTable& t = model.table;
    t.node_count = 0;
    t.line_count = 0;
    int index = 0;
    for (DwqbNode* node = model.node_head; node; node = node->next, ++index) {
        node->work_counter = index;
        if (index >= kDwqbMaxNodes) return 1;
        t.node_id[t.node_count] = node->id;
        t.node_y[t.node_count] = static_cast<float>(node->y);
        t.node_z[t.node_count] = static_cast<float>(node->z);
        ++t.node_count;
    }
    if (model.line_head == nullptr) return 0;
    for (DwqbLine* line = model.line_head; line; line = line->next) {
        if (t.line_count >= kDwqbMaxLines) return 1;
        int k = t.line_count;
        t.line_id[k] = line->id;
        t.line_start[k] = line->start ? line->start->work_counter : -1;
        t.line_end[k] = line->end ? line->end->work_counter : -1;
        t.line_t[k] = static_cast<float>(line->t_mean);
        ++t.line_count;
    }
    return 0;
}

DwqbLine* Find_DWQB_Line(int id) {
    if (lookup_line != nullptr && lookup_id == id) return lookup_line;
    for (DwqbLine* line = model.line_head; line; line = line->next) {
        if (line->id == id) {
            lookup_id = id;
            lookup_line = line;
            return line;
        }
    }
    return nullptr;
}

int Get_DWQB_Line_Omega(int id, double* omega_start, double* omega_end) {
    DwqbLine* line = Find_DWQB_Line(id);
    if (line == nullptr) return 0;
    if (omega_start) *omega_start = line->omega_start;
    if (omega_end) *omega_end = line->omega_end;
    return 1;
}

int Dwqb_Node_Count() {
    int n = 0;
    for (DwqbNode* node = model.node_head; node; node = node->next) ++n;
    return n;
}

int Dwqb_Line_Count() {
    int n = 0;
    for (DwqbLine* line = model.line_head; line; line = line->next) ++n;
    return n;
}
