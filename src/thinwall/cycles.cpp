// Spanning tree and closed cycles (contracts in cycles.h).
//
// Tree records live in a grow-only array, one per node in breadth-first
// order; record 0 holds the first node. A record's partner list starts with
// its parent, then one entry per chord that reached it; its working counter
// counts the chord partners still to be offered as walk starts. Cycle
// entries are indices into one grow-only pool, linked as chains.

#include "thinwall/cycles.h"

#include <cstdio>

#include "thinwall/dwqb_memory.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"

namespace {

struct Partner {
    int record;
    DwqbLine* line;  // the tree line to the parent, or the chord
};

struct DwqbTreeRecord {
    DwqbNode* node;
    int parent;             // -1 for the root
    DwqbLine* tree_line;    // line to the parent
    DwqbBuffer<Partner> partners;
    int n_partners;
    DwqbBuffer<int> children;
    int n_children;
    int counter;
};

struct DwqbCycleEntry {
    DwqbNode* a;
    DwqbNode* b;
    DwqbLine* line;
    int prev;
    int next;
};

DwqbBuffer<DwqbTreeRecord> records;
int records_in_use = 0;
DwqbBuffer<DwqbCycleEntry> entries;
int n_entries = 0;
DwqbBuffer<int> heads;      // first entry of each cycle
DwqbBuffer<double> psi;     // cycle constants
int last_cycle = -1;

// Iteration state of Next_DWQB_Cycle_Line.
int current_entry = -1;
int current_other = -1;

// A new entry; the pool has been grown for the whole chain beforehand.
int New_Entry(DwqbNode* a, DwqbNode* b, DwqbLine* line) {
    DwqbCycleEntry& e = entries.data[n_entries];
    e.a = a;
    e.b = b;
    e.line = line;
    e.prev = -1;
    e.next = -1;
    return n_entries++;
}

int Grow_Entries(int n) {
    if (n <= entries.capacity) return 1;
    int want = entries.capacity * 2 > n ? entries.capacity * 2 : n + 16;
    return entries.Reserve(7400, want);
}

// Puts the entry at the head of the cycle's chain when its node b is the
// head's node a, otherwise at the tail.
void Chain_Entry(int cycle, int entry, int* tail) {
    int head = heads.data[cycle];
    if (head < 0) {
        heads.data[cycle] = entry;
        *tail = entry;
        return;
    }
    if (entries.data[entry].b == entries.data[head].a) {
        entries.data[entry].next = head;
        entries.data[head].prev = entry;
        heads.data[cycle] = entry;
    } else {
        entries.data[*tail].next = entry;
        entries.data[entry].prev = *tail;
        *tail = entry;
    }
}

int Is_Ancestor(int ancestor, int record) {
    for (int r = record; r >= 0; r = records.data[r].parent) {
        if (r == ancestor) return 1;
    }
    return 0;
}

int Append_Partner(DwqbTreeRecord* r, int record, DwqbLine* line) {
    if (!r->partners.Reserve(7300, r->n_partners + 4)) return 0;
    r->partners.data[r->n_partners++] = Partner{record, line};
    return 1;
}

// One cycle for the chord from record i to record f. 0 when memory runs out.
int Build_Cycle(int f, int i, DwqbLine* chord) {
    int cycle = last_cycle + 1;
    if (!heads.Reserve(7350, cycle + 1) || !psi.Reserve(7350, cycle + 1)) return 0;
    heads.data[cycle] = -1;
    psi.data[cycle] = 0.0;
    last_cycle = cycle;
    // Enough room for the longest possible chain: two tree paths and the chord.
    if (!Grow_Entries(n_entries + 2 * records_in_use + 2)) return 0;
    int tail = -1;
    DwqbTreeRecord* rf = &records.data[f];
    int p = rf->parent;
    Chain_Entry(cycle, New_Entry(p >= 0 ? records.data[p].node : nullptr, rf->node, rf->tree_line), &tail);
    while (p >= 0 && !Is_Ancestor(p, i)) {
        DwqbTreeRecord* rp = &records.data[p];
        int pp = rp->parent;
        Chain_Entry(cycle, New_Entry(pp >= 0 ? records.data[pp].node : nullptr, rp->node, rp->tree_line), &tail);
        p = pp;
    }
    Chain_Entry(cycle, New_Entry(rf->node, records.data[i].node, chord), &tail);
    for (int r = i; r >= 0 && r != p; r = records.data[r].parent) {
        DwqbTreeRecord* rr = &records.data[r];
        int parent = rr->parent;
        Chain_Entry(cycle, New_Entry(rr->node, parent >= 0 ? records.data[parent].node : nullptr, rr->tree_line),
                    &tail);
    }
    return 1;
}

void Report(int cycles) { Dwqb_Current_Model()->cell_count = cycles; }

}  // namespace

void Dwqb_Release_Cycles() {
    n_entries = 0;
    last_cycle = -1;
    current_entry = -1;
}

void Find_DWQB_Cycles() {
    DwqbModel* model = Dwqb_Current_Model();
    Dwqb_Release_Cycles();
    records_in_use = 0;
    int n = 0;
    for (DwqbNode* node = model->node_head; node; node = node->next) {
        node->work_counter = 0;
        ++n;
    }
    for (DwqbLine* line = model->line_head; line; line = line->next) line->work_flag = 0;
    if (n == 0) {
        Report(0);
        return;
    }
    int old_capacity = records.capacity;
    if (!records.Reserve(7200, n)) {
        Report(-2);
        return;
    }
    for (int k = old_capacity; k < records.capacity; ++k) records.data[k] = DwqbTreeRecord{};
    for (int k = 0; k < n; ++k) {
        DwqbTreeRecord& r = records.data[k];
        r.node = nullptr;
        r.parent = -1;
        r.tree_line = nullptr;
        r.n_partners = 0;
        r.n_children = 0;
        r.counter = 0;
    }
    records_in_use = n;
    records.data[0].node = model->node_head;
    int filled = 1;
    for (int i = 0; i < n; ++i) {
        DwqbTreeRecord* ri = &records.data[i];
        if (ri->node == nullptr) {
            records_in_use = 0;
            Report(-1);
            return;
        }
        ri->n_children = 0;
        for (DwqbLine* line = model->line_head; line; line = line->next) {
            if (line->work_flag) continue;
            if (line->start != ri->node && line->end != ri->node) continue;
            line->work_flag = 1;
            DwqbNode* other = line->start == ri->node ? line->end : line->start;
            int f = -1;
            for (int k = 0; k < filled; ++k) {
                if (records.data[k].node == other) {
                    f = k;
                    break;
                }
            }
            if (f >= 0) {
                if (!Append_Partner(&records.data[f], i, line) || !Build_Cycle(f, i, line)) {
                    records_in_use = 0;
                    Report(-2);
                    return;
                }
                ri = &records.data[i];
            } else {
                if (filled >= n) continue;  // cannot happen for a node of the list
                DwqbTreeRecord* rn = &records.data[filled];
                rn->node = other;
                rn->parent = i;
                rn->tree_line = line;
                if (!Append_Partner(rn, i, line) || !ri->children.Reserve(7310, ri->n_children + 4)) {
                    records_in_use = 0;
                    Report(-2);
                    return;
                }
                ri->children.data[ri->n_children++] = filled;
                ++filled;
            }
        }
    }
    Report(last_cycle + 1);
}

int Dwqb_Cycle_Count() { return last_cycle + 1; }

void Dwqb_Reset_Walk_Starts() {
    for (int k = 0; k < records_in_use; ++k) records.data[k].counter = records.data[k].n_partners;
}

DwqbNode* Next_DWQB_Walk_Start(DwqbLine** line) {
    *line = nullptr;
    for (DwqbNode* node = Dwqb_Current_Model()->node_head; node; node = node->next) {
        if (node->work_counter == 1) return node;
    }
    for (int k = 0; k < records_in_use; ++k) {
        DwqbTreeRecord& r = records.data[k];
        if (r.counter > 1) {
            const Partner& partner = r.partners.data[r.counter - 1];
            --r.counter;
            *line = partner.line;
            return r.node;
        }
    }
    return nullptr;
}

void Begin_DWQB_Cycle_Lines(int cycle, int other) {
    current_entry = (cycle >= 0 && cycle <= last_cycle) ? heads.data[cycle] : -1;
    current_other = other;
}

double Dwqb_Cycle_Line_Sign(int cycle, const DwqbLine* line) {
    if (cycle < 0 || cycle > last_cycle || line == nullptr) return 0.0;
    for (int e = heads.data[cycle]; e >= 0; e = entries.data[e].next) {
        if (entries.data[e].line == line) return entries.data[e].a == line->start ? 1.0 : -1.0;
    }
    return 0.0;
}

DwqbLine* Next_DWQB_Cycle_Line(double* sign) {
    while (current_entry >= 0) {
        const DwqbCycleEntry& e = entries.data[current_entry];
        current_entry = e.next;
        if (e.line == nullptr) continue;
        if (current_other < 0) {
            *sign = e.a == e.line->start ? 1.0 : -1.0;
            return e.line;
        }
        for (int o = heads.data[current_other]; o >= 0; o = entries.data[o].next) {
            if (entries.data[o].line == e.line) {
                *sign = entries.data[o].a == e.a ? 1.0 : -1.0;
                return e.line;
            }
        }
    }
    return nullptr;
}

void Dwqb_Set_Cycle_Psi(int cycle, double value) {
    if (cycle >= 0 && cycle <= last_cycle) psi.data[cycle] = value;
}

double Dwqb_Cycle_Psi(int cycle) { return (cycle >= 0 && cycle <= last_cycle) ? psi.data[cycle] : 0.0; }
