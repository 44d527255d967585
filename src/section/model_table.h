// The section records' side of building the current thin-walled model: every
// node and line goes into the model and, alongside, into the model's
// single-precision node and line table, which moves with every
// transformation of the model. The table keeps at most 100 nodes and 100
// lines; what lies beyond stays out of the table (the calculation refuses
// such a model anyway).

#ifndef GK_SECTION_MODEL_TABLE_H
#define GK_SECTION_MODEL_TABLE_H

// Add_DWQB_Node and a node-table entry (id, y, z).
void Model_Table_Add_Node(int id, double y, double z);

// Add_DWQB_Line and a line-table entry: the table positions of the start
// and end node (-1 when the id is not in the table) and the mean thickness
// (p[0] + p[1]) / 2.
void Model_Table_Add_Line(int id, int type, int start_id, int end_id, const double p[9]);

// Add_DWQB_Line_Constant with its table entry.
void Model_Table_Add_Line_Constant(int id, int start_id, int end_id, double t);

// Transform_DWQB_Model(dy, dz, angle) and the same move of the node table:
// (y, z) -> (cos (y + dy) - sin (z + dz), sin (y + dy) + cos (z + dz)).
void Model_Table_Transform(double dy, double dz, double angle);

#endif
