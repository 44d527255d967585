// Building the current thin-walled model with its tables (contract in
// model_table.h).

#include "section/model_table.h"

#include <cmath>

#include "thinwall/dwqb_model.h"

namespace {

// The table position of the node with the id (the last of several, as the
// model's own line lookup takes it), -1 when there is none.
int Node_Position(const DwqbSectionTable& table, int id) {
    int found = -1;
    for (int i = 0; i < table.node_count; ++i) {
        if (table.node_id[i] == id) found = i;
    }
    return found;
}

}  // namespace

void Model_Table_Add_Node(int id, double y, double z) {
    Add_DWQB_Node(id, y, z);
    DwqbSectionTable& table = Dwqb_Current_Model()->table;
    if (table.node_count < 0) table.node_count = 0;
    if (table.node_count >= kDwqbMaxNodes) return;
    int k = table.node_count++;
    table.node_id[k] = id;
    table.node_y[k] = static_cast<float>(y);
    table.node_z[k] = static_cast<float>(z);
}

void Model_Table_Add_Line(int id, int type, int start_id, int end_id, const double p[9]) {
    Add_DWQB_Line(id, type, start_id, end_id, p);
    DwqbSectionTable& table = Dwqb_Current_Model()->table;
    if (table.line_count < 0) table.line_count = 0;
    if (table.line_count >= kDwqbMaxLines) return;
    int k = table.line_count++;
    table.line_id[k] = id;
    table.line_start[k] = Node_Position(table, start_id);
    table.line_end[k] = Node_Position(table, end_id);
    table.line_t[k] = static_cast<float>(p ? (p[0] + p[1]) / 2.0 : 0.0);
}

void Model_Table_Add_Line_Constant(int id, int start_id, int end_id, double t) {
    const double p[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
    Model_Table_Add_Line(id, 0, start_id, end_id, p);
}

void Model_Table_Transform(double dy, double dz, double angle) {
    const double v[3] = {dy, dz, angle};
    Transform_DWQB_Model(v);
    DwqbSectionTable& table = Dwqb_Current_Model()->table;
    double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < table.node_count && i < kDwqbMaxNodes; ++i) {
        double y = table.node_y[i] + dy, z = table.node_z[i] + dz;
        table.node_y[i] = static_cast<float>(c * y - s * z);
        table.node_z[i] = static_cast<float>(s * y + c * z);
    }
}
