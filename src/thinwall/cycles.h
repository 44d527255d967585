// Spanning tree and closed cycles of the current model: a breadth-first tree
// over the nodes from the first node, one closed cycle per chord of it (the
// chord and the two tree paths to their nearest common ancestor), the walk
// starts of the centre-line engine and the iteration of a cycle's lines with
// their orientation.
//
// Every entry of a cycle knows the very line it stands for (the tree line of
// its node or the chord), so that two lines joining the same pair of nodes
// form a proper cycle of two different lines.

#ifndef GK_THINWALL_CYCLES_H
#define GK_THINWALL_CYCLES_H

struct DwqbLine;
struct DwqbNode;

// Builds the tree and the cycles. The model's number of cells becomes the
// number of cycles, -1 when a node cannot be reached from the first node, -2
// when memory runs out.
void Find_DWQB_Cycles();

// Number of cycles found (0 when none or after a failure).
int Dwqb_Cycle_Count();

// The next node from which the centre-line engine starts a walk, or null.
// *line becomes null, or the chord to walk next from that node.
DwqbNode* Next_DWQB_Walk_Start(DwqbLine** line);

// Loads every tree record's working counter from its entry count (before a walk).
void Dwqb_Reset_Walk_Starts();

// Sets the entry list to iterate: the entries of cycle `cycle`; with other < 0
// Next_DWQB_Cycle_Line returns every line of the cycle, with other >= 0 only
// the lines it shares with cycle `other`.
void Begin_DWQB_Cycle_Lines(int cycle, int other);

// The next line and its sign: with other < 0 +1 when the entry's node a is the
// line's start node; with other >= 0 +1 when both cycles walk the line in the
// same direction. Null when the list is exhausted.
DwqbLine* Next_DWQB_Cycle_Line(double* sign);

// Sign of the line in the cycle (first entry with the line): +1 when walked
// from its start, -1 from its end, 0 when the cycle does not contain it.
double Dwqb_Cycle_Line_Sign(int cycle, const DwqbLine* line);

// The cycle constants psi_k (St Venant circulation per unit twist), kept for
// the warping step.
void Dwqb_Set_Cycle_Psi(int cycle, double psi);
double Dwqb_Cycle_Psi(int cycle);

// Releases the cycles (the last cycle index becomes -1).
void Dwqb_Release_Cycles();

#endif
