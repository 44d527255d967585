// The import engine and the polygon import (contracts in section_qimport.h).
//
// The line models are drawn in mm with y to the right and z downwards from
// the top edge of the section, and stored x 0.1 (cm). Fillets are given per
// line in the order first face at the start, second face at the start,
// first face at the end, second face at the end (the first face is the left
// one of the line's direction).
//
// A line model is handed to the engine once per run: its imported section
// is kept (with a use of its own, so the list keeps it) together with the
// model it came from, and the same model again takes that section without
// writing the exchange, model, conversion and input files anew. The files
// on disk stay those of the last new model. A kept section is taken only
// while it is still the same entry with the same text, and only while the
// cross-section program's input file, from which the section is described
// by its number, is the one last written whole under the name in force with
// no entry gone from the list since (Lixa_Input_Lists_Sections): another work
// folder, a failed write or a renumbered list forgets every kept model, and
// each is written anew as at the start of a run.

#include "section/section_qimport.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/run_file_set.h"
#include "base/run_settings.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/work_path.h"
#include "platform/window/messages.h"
#include "section/cross_section_record.h"
#include "section/imported_section_text.h"
#include "section/lixa_input.h"
#include "section/section_record.h"
#include "section/section_values.h"
#include "section/stiffener_geometry.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Converts both ways: the record's angle in degrees is divided by it before it is written, and the
// .ALF value, held in radians, is multiplied by it on import.
constexpr double kDegreesPerRadian = 57.29577951308232;
// Upper limit for the nodes and for the lines of one imported section, tested before the arrays
// are allocated; exactly 10000 still passes.
constexpr int kMaxImportedItems = 10000;

// From mm to cm, applied once by Node and Set_Model_Line as they fill the tables; a caller hands
// them plain mm.
double scale = 0.1;
// The model under construction, shared by the builder, the callbacks and the kept models. Slot i
// holds the node with id i + 1, and the lines refer to nodes by that id.
XprtNode node_table[kQImportTableSize];
XprtLine line_table[kQImportTableSize];
int node_count = 0;
int line_count = 0;

// A model handed to the engine and the imported section it gave. The
// model's tables lie apart from the rest (kept_models, same index): the
// few bytes of every slot that are set up at start and looked at for each
// model then share a page, and a table's pages are touched only when a
// model is kept in it.
struct KeptImport {
    int node_count = 0, line_count = 0;
    // Null marks a free slot; the other fields then mean nothing.
    ImportedSection* entry = nullptr;  // one use held here
    // Its text pointer is set only while Kept_Import compares, and is null otherwise.
    ImportedSection copy;              // kind, length and name as made (no text)
    // Own copy of the bytes, so that a change made to the entry's text in place is noticed.
    std::string text;
};

struct KeptModel {
    XprtNode nodes[kQImportTableSize];
    XprtLine lines[kQImportTableSize];
};

// The slots are filled in turn, so a ninth model replaces the oldest one.
constexpr int kKeptImports = 8;
KeptImport kept[kKeptImports];
KeptModel kept_models[kKeptImports];
int kept_next = 0;
// The count of Imported_Sections_Held_Deleted when the kept entries were last known to be valid; a
// different count means that the entry pointers may dangle.
unsigned kept_held_deleted = 0;

// Compares the bits, not the values: 0.0 and -0.0 count as different and a NaN equals its own
// copy. A needless difference costs only a new engine run, never a wrong section.
bool Same_Double(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Same_Node(const XprtNode& a, const XprtNode& b) {
    return a.id == b.id && Same_Double(a.y, b.y) && Same_Double(a.z, b.z);
}

// Every field of the line that the engine can be given takes part; one left out would let a
// changed model take the section of another.
bool Same_Line(const XprtLine& a, const XprtLine& b) {
    if (a.id != b.id || a.node_a != b.node_a || a.node_b != b.node_b || a.line_kind != b.line_kind) return false;
    for (int i = 0; i < 4; ++i) {
        if (!Same_Double(a.fillet[i], b.fillet[i])) return false;
    }
    return Same_Double(a.t_a, b.t_a) && Same_Double(a.t_b, b.t_b) && Same_Double(a.sagitta, b.sagitta) &&
           Same_Double(a.cut_start, b.cut_start) && Same_Double(a.cut_end, b.cut_end);
}

// Forgets every kept section; the uses are given back unless the entries
// were deleted under their holders.
void Drop_Kept_Imports(bool give_back) {
    for (KeptImport& k : kept) {
        // With give_back false the entry is not touched at all, since it may no longer exist.
        if (give_back && k.entry) Use_Imported_Section(k.entry, -1);
        k.entry = nullptr;
        k.node_count = k.line_count = 0;
        k.text.clear();
    }
    kept_next = 0;
}

// The kept section of the model in the tables, still the same entry with
// the same text and listed under its number in the input file under the
// prefix; none otherwise.
ImportedSection* Kept_Import(int nodes, int lines, const char* prefix) {
    // Must come before any use of k.entry, because the entries compared below are read through
    // that pointer.
    if (kept_held_deleted != Imported_Sections_Held_Deleted()) {
        // Entries held here may be gone: nothing kept can be trusted.
        Drop_Kept_Imports(false);
        kept_held_deleted = Imported_Sections_Held_Deleted();
        return nullptr;
    }
    for (int slot = 0; slot < kKeptImports; ++slot) {
        KeptImport& k = kept[slot];
        // The counts are compared first, so the large tables of a slot are read only for a model
        // of the same size.
        if (k.entry == nullptr || k.node_count != nodes || k.line_count != lines) continue;
        const KeptModel& m = kept_models[slot];
        bool same = true;
        for (int i = 0; i < nodes && same; ++i) same = Same_Node(m.nodes[i], node_table[i]);
        for (int i = 0; i < lines && same; ++i) same = Same_Line(m.lines[i], line_table[i]);
        if (!same) continue;
        // Asked only once a model has matched. The answer concerns the file as a whole, so on a no
        // every slot is forgotten, not just this one.
        if (!Lixa_Input_Lists_Sections(prefix)) {
            // The section would be looked up in a file that does not hold it,
            // or under a number that names another section there.
            Drop_Kept_Imports(true);
            return nullptr;
        }
        // Lends the stored text to the copy for the comparison; an empty one is passed as null,
        // the form in which Keep_Import found an entry without text.
        k.copy.text = k.text.empty() ? nullptr : k.text.data();
        // The entry must still have a number in the list, where 0 means none, and must equal the
        // copy made when it was kept.
        const bool unchanged =
            Imported_Section_Number(k.entry) != 0 && !Imported_Sections_Differ(k.entry, &k.copy);
        k.copy.text = nullptr;
        return unchanged ? k.entry : nullptr;
    }
    return nullptr;
}

// Expects the tables to hold the very model that gave the entry, so it has to run before the next
// Clear_Tables. The use taken here is given back when the slot is overwritten or forgotten.
void Keep_Import(int nodes, int lines, ImportedSection* entry) {
    KeptImport& k = kept[kept_next];
    KeptModel& m = kept_models[kept_next];
    // The slot's former section loses its use here; without this it would stay held for good once
    // its pointer is overwritten.
    if (k.entry) Use_Imported_Section(k.entry, -1);
    k.node_count = nodes;
    k.line_count = lines;
    for (int i = 0; i < nodes; ++i) m.nodes[i] = node_table[i];
    for (int i = 0; i < lines; ++i) m.lines[i] = line_table[i];
    k.entry = entry;
    Use_Imported_Section(entry, +1);
    k.copy.kind = entry->kind;
    k.copy.text_length = entry->text_length;
    std::memcpy(k.copy.name, entry->name, sizeof k.copy.name);
    // Copies by the stated length rather than up to a terminating zero; a null text becomes an
    // empty string.
    k.text.assign(entry->text ? entry->text : "", entry->text ? static_cast<std::size_t>(entry->text_length) : 0);
    kept_next = (kept_next + 1) % kKeptImports;
}

// Clears the whole tables and not only the used part, because the callbacks hand out any slot
// within the table size, filled or not.
void Clear_Tables() {
    std::memset(node_table, 0, sizeof node_table);
    std::memset(line_table, 0, sizeof line_table);
    node_count = line_count = 0;
}

// Appends a node (mm) and returns its id.
int Node(double y, double z) {
    // A full table gives 0, which is no node's id since the ids start at 1.
    if (node_count >= kQImportTableSize) return 0;
    XprtNode& n = node_table[node_count++];
    // The count has already been raised, so the first node gets id 1.
    n.id = node_count;
    n.y = y * scale;
    n.z = z * scale;
    return n.id;
}

// Appends a line between two node ids, with thickness and fillets in mm. A line beyond the table
// is dropped without notice, and the ids are not checked.
void Line(int a, int b, double t, double f0 = 0, double f1 = 0, double f2 = 0, double f3 = 0) {
    if (line_count >= kQImportTableSize) return;
    ModelLineProps props{t, 0.0, {f0, f1, f2, f3}};
    Set_Model_Line(line_count + 1, a, b, &props);
    line_count++;
}

// A plate of 0.001 mm or less in either direction counts as absent, so that no line without length
// or thickness enters the model.
bool Present(double width, double thickness) { return width > 0.001 && thickness > 0.001; }

// The mid-line model of the record's type; fillets F[0..3] = f1..f4.
void Build_Model(const SectionRecord* r, const double* F) {
    double h = r->h, tw = r->t_w, bo = r->b_fo, to = r->t_fo, bu = r->b_fu, tu = r->t_fu;
    double F1 = F[0], F2 = F[1], F3 = F[2], F4 = F[3];
    switch (r->type) {
        case 1:
            // The two Node calls may run in either order, so which end gets id 1 is open; the line
            // starts at the top edge all the same.
            Line(Node(0, 0), Node(0, h), tw);
            break;
        // A ring of 32 chords round the origin. Type 2 takes a radius of h/4 and a thickness of
        // h/2, which fills the disc: h = 100 gives radius 25 and thickness 50, covering 0 to 50.
        // Type 9 with h = 100 and tw = 10 gives radius 45 and thickness 10, covering 40 to 50.
        case 2: case 9: {
            double R = r->type == 2 ? h / 4.0 : (h - tw) / 2.0, t = r->type == 2 ? h / 2.0 : tw;
            for (int i = 1; i <= 32; ++i) {
                // Node 1 lies at angle 0, that is at (0, R), and node 9 a quarter turn on at (R,
                // 0).
                double phi = (i - 1) * 2.0 * kPi / 32.0;
                Node(R * std::sin(phi), R * std::cos(phi));
            }
            // Relies on the ids 1 to 32, hence on tables that were empty before; the last chord
            // returns to node 1 and closes the ring.
            for (int i = 1; i <= 32; ++i) Line(i, i == 32 ? 1 : i + 1, t);
            break;
        }
        // The upright leg stands at the right: bo = 100 and tw = 10 put its centre line at y = 45.
        // It starts at the top edge itself, as no plate crosses it there. F1 belongs to the corner
        // of the legs, F3 and F4 to their free ends.
        case 3: {
            int top = Node((bo - tw) / 2.0, 0);
            if (Present(bo, to)) {
                int tip = Node(-bo / 2.0, h - to / 2.0);
                int corner = Node((bo - tw) / 2.0, h - to / 2.0);
                Line(tip, corner, to, 0, F4, 0, F1);
                Line(top, corner, tw, F3, 0, F1, 0);
            } else {
                int corner = Node((bo - tw) / 2.0, h - to / 2.0);
                Line(top, corner, tw, F3, 0, F1, 0);
            }
            break;
        }
        // One web with an upper plate, a lower plate, both or neither. Each plate is drawn as two
        // halves that end in the web's node, because lines are joined only through a common node.
        // With h = 200 and plates 10 thick the web's line runs from z = 5 to z = 195.
        case 4: case 5: case 7: case 10: case 13: {
            bool top = Present(bo, to), bottom = Present(bu, tu);
            int tr = 0, tl = 0, br = 0, bl = 0;
            if (top) tr = Node(bo / 2.0, to / 2.0);
            int tm = Node(0, to / 2.0);
            if (top) tl = Node(-bo / 2.0, to / 2.0);
            if (bottom) br = Node(bu / 2.0, h - tu / 2.0);
            int bm = Node(0, h - tu / 2.0);
            if (bottom) bl = Node(-bu / 2.0, h - tu / 2.0);
            if (top) {
                // Both halves run from the tip to the web, so in opposite directions; the outer
                // and inner faces change places, and the fillets change places with them. F3 sits
                // at the tip, F1 at the web.
                Line(tr, tm, to, 0, F3, 0, F1);
                Line(tl, tm, to, F3, 0, F1, 0);
            }
            if (bottom) {
                Line(br, bm, tu, F4, 0, F2, 0);
                Line(bl, bm, tu, 0, F4, 0, F2);
            }
            Line(tm, bm, tw, F1, F1, F2, F2);
            break;
        }
        // Web at the right, both plates pointing left and both taken from bo and to. For bo = 80
        // and tw = 6 the web lies at y = 37 and the tips at y = -40.
        case 6: case 12: {
            double web = (bo - tw) / 2.0;
            if (Present(bo, to)) {
                int a = Node(-bo / 2.0, to / 2.0), b = Node(web, to / 2.0);
                int c = Node(-bo / 2.0, h - to / 2.0), d = Node(web, h - to / 2.0);
                Line(a, b, to, F3, 0, F1, 0);
                Line(c, d, to, 0, F3, 0, F1);
                Line(b, d, tw, F1, 0, F1, 0);
            } else {
                int b = Node(web, to / 2.0), d = Node(web, h - to / 2.0);
                Line(b, d, tw, F1, 0, F1, 0);
            }
            break;
        }
        // A closed box whose corners are the crossings of the centre lines: bo = 100 and tw = 6
        // give y = 47 and -47. Every line end has F1 on one face and F3 on the other; the order
        // depends on the line's direction.
        case 8: {
            double y1 = (bo - tw) / 2.0;
            int a = Node(y1, to / 2.0), b = Node(-y1, to / 2.0), c = Node(y1, h - to / 2.0), d = Node(-y1, h - to / 2.0);
            Line(a, b, to, F1, F3, F1, F3);
            Line(c, d, to, F3, F1, F3, F1);
            Line(a, c, tw, F3, F1, F3, F1);
            Line(b, d, tw, F1, F3, F1, F3);
            break;
        }
        // The web ends at the lower edge z = h, where no plate crosses it. The two plate halves
        // run on in one direction here, so the faces stay and F1 and F3 change between start and
        // end instead.
        case 11: case 15: {
            if (Present(bo, to)) {
                int right = Node(bo / 2.0, to / 2.0), mid = Node(0, to / 2.0), left = Node(-bo / 2.0, to / 2.0);
                int foot = Node(0, h);
                Line(right, mid, to, 0, F3, 0, F1);
                Line(mid, left, to, 0, F1, 0, F3);
                Line(mid, foot, tw, F1, F1, 0, 0);
            } else {
                int mid = Node(0, to / 2.0), foot = Node(0, h);
                Line(mid, foot, tw, F1, F1, 0, 0);
            }
            break;
        }
        // The upper plate points right and the lower one left. The shape is its own image after
        // half a turn, so both plates take the same fillet order, and the web has F1 on opposite
        // faces at its two ends.
        case 14: {
            if (Present(bo, to)) {
                int a = Node(bo / 2.0, to / 2.0), b = Node(0, to / 2.0);
                int c = Node(-bo / 2.0, h - to / 2.0), d = Node(0, h - to / 2.0);
                Line(a, b, to, 0, F3, 0, F1);
                Line(c, d, to, 0, F3, 0, F1);
                Line(b, d, tw, 0, F1, F1, 0);
            } else {
                int b = Node(0, to / 2.0), d = Node(0, h - to / 2.0);
                Line(b, d, tw, 0, F1, F1, 0);
            }
            break;
        }
        // A box with plates that may stand out past the webs, drawn without fillets. With bo =
        // 300, tw = 10 and b_uo = 20 the upper nodes lie at y = 170, 145, -145 and -170.
        case 16: {
            int top_ids[4], nt = 0, bottom_ids[4], nb = 0;
            int top_right = 0, top_left = 0, bottom_right = 0, bottom_left = 0;
            if (r->b_uo > 0.001) top_ids[nt++] = Node(bo / 2.0 + r->b_uo, to / 2.0);
            top_ids[nt++] = top_right = Node((bo - tw) / 2.0, to / 2.0);
            top_ids[nt++] = top_left = Node(-(bo - tw) / 2.0, to / 2.0);
            if (r->b_uo > 0.001) top_ids[nt++] = Node(-bo / 2.0 - r->b_uo, to / 2.0);
            if (r->b_uu > 0.001) bottom_ids[nb++] = Node(bu / 2.0 + r->b_uu, h - tu / 2.0);
            bottom_ids[nb++] = bottom_right = Node((bu - tw) / 2.0, h - tu / 2.0);
            bottom_ids[nb++] = bottom_left = Node(-(bu - tw) / 2.0, h - tu / 2.0);
            if (r->b_uu > 0.001) bottom_ids[nb++] = Node(-bu / 2.0 - r->b_uu, h - tu / 2.0);
            // Joins neighbours in the order collected: four nodes give three lines, and two nodes,
            // without overhang, give one.
            for (int i = 0; i + 1 < nt; ++i) Line(top_ids[i], top_ids[i + 1], to);
            for (int i = 0; i + 1 < nb; ++i) Line(bottom_ids[i], bottom_ids[i + 1], tu);
            Line(top_right, bottom_right, tw);
            Line(top_left, bottom_left, tw);
            break;
        }
        // Two webs and the upper plate in one chain from foot to foot; no line joins the feet, so
        // the shape stays open below.
        case 17: {
            double w1, w2, w3;
            Sloped_Section_Widths(r, 0.0, nullptr, &w1, &w2, &w3);
            // The top plate's centre line lies half its thickness below the
            // top edge, where the widths place the tops of the webs.
            int a = Node((bu - w1) / 2.0, h), b = Node(-(bu - w1) / 2.0, h);
            int c = Node(w2 - w3, to / 2.0), d = Node(w3 - w2, to / 2.0);
            Line(b, c, tw);
            Line(c, d, to);
            Line(d, a, tw);
            break;
        }
        // Any other type draws nothing and leaves both counts at 0.
        default:
            break;
    }
}

// The model file's name under the prefix of the section import's files.
int Model_File_Name(const char* prefix, char* buffer) {
    // The buffer must hold kWorkPathMax + 1 characters. The returned length leaves out the closing
    // zero, so a length up to kWorkPathMax fits and a name that was cut short is refused.
    const int n = std::snprintf(buffer, kWorkPathMax + 1, "%s%s.XPR", prefix, Section_File_Number_Suffix());
    return n >= 0 && n <= kWorkPathMax;
}

// Adds the record's second moments and angle to the finished model file. A failure is noted with
// the run's files but not returned, so the caller's result does not depend on it.
void Append_Values(const char* path, const SectionRecord* r) {
    FILE* f = std::fopen(path, "a");
    if (f == nullptr) {
        Run_Set_Note_File_Failure(path, errno, 1);
        return;
    }
    double a = r->alpha / kDegreesPerRadian;
    double I11 = r->I_y, I22 = r->I_z, angle = a;
    // Up to 0.001 rad the record's axes count as the principal ones and its values are written as
    // they stand.
    if (std::fabs(a) > 0.001) {
        double diff = r->I_y - r->I_z;
        // Turns to the principal axes by tan(2 theta) = -2 I_yz / (I_y - I_z). With I_y = 180, I_z
        // = 100 and I_yz = 30, theta is -0.322 rad and the moments come to 190 and 90. For equal
        // moments the quotient does not exist, and the sign of I_yz picks the 45 degree turn that
        // makes I11 the larger one.
        double theta = diff != 0.0 ? 0.5 * std::atan(-2.0 * r->I_yz / diff) : (r->I_yz > 0.0 ? -kPi / 4.0 : kPi / 4.0);
        double mean = (r->I_y + r->I_z) / 2.0;
        I11 = mean + diff / 2.0 * std::cos(2.0 * theta) - r->I_yz * std::sin(2.0 * theta);
        I22 = mean + r->I_yz * std::sin(2.0 * theta) - diff / 2.0 * std::cos(2.0 * theta);
        angle = theta;
    }
    Stream_Printf(f, "\nVALUES\n");
    Stream_Printf(f, ".EY_ %lf\n", 0.0);
    Stream_Printf(f, ".EZ_ %lf\n", 0.0);
    // From mm to the fourth power to cm to the fourth power; the import multiplies by 10000 again.
    Stream_Printf(f, ".I11 %lf\n", I11 * 0.0001);
    Stream_Printf(f, ".I22 %lf\n", I22 * 0.0001);
    Stream_Printf(f, ".ALF %lf\n", angle);
    Stream_Printf(f, "\n");
    // Saved before the close, which may overwrite the code of an earlier failed write. Buffered
    // text may also fail only at the close, so both results are tested.
    const int earlier = errno;
    const bool written = std::ferror(f) == 0;
    errno = 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) Run_Set_Note_File_Failure(path, !written && earlier != 0 ? earlier : errno, 1);
}

// Frees the arrays the record owns and sets them to null, so that a second call does not free them
// again. The imported entry and poly_kind stay as they are.
void Clear_Polygons(SectionRecord* rec) {
    Track_Free(__FILE__, __LINE__, "section nodes", rec->nodes);
    Track_Free(__FILE__, __LINE__, "section lines", rec->lines);
    rec->nodes = nullptr;
    rec->lines = nullptr;
    rec->node_count = rec->line_count = 0;
    rec->object_a = rec->object_b = 0;
    for (double& v : rec->imp_values) v = 0.0;
}

template <typename T>
T* New_Items(int count, const char* tag) {
    void* block = Track_Calloc(__FILE__, __LINE__, tag, static_cast<std::size_t>(count), sizeof(T));
    if (block == nullptr) Fatal_Out_Of_Memory();
    T* items = static_cast<T*>(block);
    // Gives each item its type's own defaults, which zeroed memory alone would not. The record
    // owns the block until Clear_Polygons.
    for (int i = 0; i < count; ++i) items[i] = T{};
    return items;
}

// The record without arrays, values and entry.
int Import_Failed(SectionRecord* rec) {
    Clear_Polygons(rec);
    // Gives back the record's own use of the entry. The entry must not be read after this, so
    // callers return the result at once.
    Use_Imported_Section(rec->imported, -1);
    rec->imported = nullptr;
    return 1;
}

}  // namespace

const char* Section_File_Number_Suffix() { return Run_Settings().file_number_suffix; }

void Reset_QImport_Cache() {
    // The uses are given back only if no held entry has been deleted since the last look;
    // otherwise the pointers are just dropped.
    Drop_Kept_Imports(kept_held_deleted == Imported_Sections_Held_Deleted());
    kept_held_deleted = Imported_Sections_Held_Deleted();
}

// Fills the slot of the given id, in mm, without touching line_count; Line raises that itself. An
// id outside the table is ignored, and null props leave the slot blank with id 0.
void Set_Model_Line(int id, int node_a, int node_b, const ModelLineProps* props) {
    if (id < 1 || id > kQImportTableSize) return;
    XprtLine& l = line_table[id - 1];
    l = XprtLine{};
    if (props == nullptr) return;
    l.id = id;
    l.node_a = node_a;
    l.node_b = node_b;
    l.line_kind = 0;
    l.t_a = l.t_b = props->t * scale;
    l.sagitta = props->sagitta * scale;
    for (int i = 0; i < 4; ++i) l.fillet[i] = props->fillet[i] * scale;
}

// k counts from 0. The limit is the table size and not node_count, so a slot not filled gives a
// zeroed node and still returns 1.
int Model_Node_Callback(int k, XprtNode* out, void*) {
    if (k < 0 || k >= kQImportTableSize || out == nullptr) return 0;
    *out = node_table[k];
    return 1;
}

int Model_Line_Callback(int k, XprtLine* out, void*) {
    if (k < 0 || k >= kQImportTableSize || out == nullptr) return 0;
    *out = line_table[k];
    return 1;
}

// Builds the model in the tables, then describes the cross section from a kept import or from a
// new engine run. Returns 0 on success and 1 on failure. Without a cross section the model file is
// what the call leaves behind.
int Section_Values_By_QImport(CrossSectionRecord* cross, int code, int code2, const SectionRecord* rec) {
    if (rec == nullptr || rec->kind != 0) return 1;
    char prefix[kWorkPathMax + 1];
    Exchange_Work_Path(prefix);
    char model_path[kWorkPathMax + 1];
    if (!Model_File_Name(prefix, model_path)) return 1;

    double F[4];
    Section_Corner_Fillets(rec, &F[0], &F[1], &F[2], &F[3]);
    if (rec->rolled == 0) F[0] = F[1] = F[2] = F[3] = 0.0;  // welds are not modelled
    scale = 0.1;
    Clear_Tables();
    Build_Model(rec, F);
    // A kept section writes no files, so it serves only a caller who wants the cross section
    // described.
    if (cross) {
        if (ImportedSection* known = Kept_Import(node_count, line_count, prefix)) {
            return Set_Imported_Cross_Section(cross, code, code2, known) ? 0 : 1;
        }
    }
    // Removed before the engine runs, so that a failed run leaves no old model behind and the
    // rename below finds its name free.
    std::remove(model_path);

    // The callbacks read the shared tables, which therefore must not change until the engine has
    // returned.
    XprtDescription d{"DWQB_QImport", 14, node_count, line_count, Model_Node_Callback, Model_Line_Callback, nullptr,
                      nullptr};
    ImportedSection* entry = Write_Xprt_Section(&d);
    if (entry == nullptr) return 1;
    bool stored = true;
    if (cross) {
        // Described first and kept afterwards, so that only a section that could be described is
        // ever reused.
        if (!Set_Imported_Cross_Section(cross, code, code2, entry)) return 1;
        Keep_Import(node_count, line_count, entry);
        // A failed store does not stop the work: the model file is still completed, and the
        // failure is returned at the end.
        stored = Store_Imported_Sections() != 0;
    } else {
        // The conversion needs a cross section, so a passing one stands in. It is released and the
        // list purged before the result is looked at, so the failing path leaves nothing behind
        // either.
        CrossSectionRecord temporary;
        Init_Cross_Section(&temporary);
        int described = Set_Imported_Cross_Section(&temporary, code, code2, entry);
        Release_Cross_Section(&temporary);
        Purge_Imported_Sections();
        if (!described) return 1;
    }
    char exchange[kWorkPathMax + 1];
    if (Xprt_File_Path(exchange) && std::rename(exchange, model_path) != 0) {
        Run_Set_Note_File_Failure(model_path, errno, 1);
        return 1;
    }
    // Comes after the rename, as the values are appended under the new name.
    Append_Values(model_path, rec);
    return stored ? 0 : 1;
}

// Returns the index in the array, not the id; the first match counts, and -1 stands for no node or
// no array.
int Find_Section_Node(const SectionRecord* rec, int id) {
    if (rec == nullptr || rec->nodes == nullptr) return -1;
    for (int i = 0; i < rec->node_count; ++i) {
        if (rec->nodes[i].id == id) return i;
    }
    return -1;
}

// Reads the entry's text into the record's arrays and values, in mm. Returns 0 also where there is
// nothing to read, with no entry or no nodes; on failure it returns 1 and the record loses its
// entry as well.
int Import_Section_Polygon(SectionRecord* rec, int messages) {
    if (rec == nullptr) return 1;
    // Cleared before the entry is tested, so that a record without one does not keep an old
    // polygon.
    Clear_Polygons(rec);
    const ImportedSection* e = rec->imported;
    if (e == nullptr) return 0;
    const char* general = "Q8-LIXA - allgemeiner Fehler: Querschnitt kann nicht importiert werden";
    if (!Find_Imported_Section_Keyword(e, "OBJECT", nullptr)) return Import_Failed(rec);
    // Next_Imported_Line goes on from where the last keyword search stopped, so the order of
    // searches and reads matters throughout.
    const char* line = Next_Imported_Line();
    int kind = 0, a = 0, b = 0;
    if (line == nullptr || Scan_Text(line, "%d%d%d", &kind, &a, &b) != 3) return Import_Failed(rec);
    rec->object_a = a;
    rec->object_b = b;
    // The text counts kinds from 1: a 2 there becomes 1 and takes the polygon branch, any other
    // kind the branch with nodes and lines.
    rec->poly_kind = kind - 1;
    auto fail_general = [&]() {
        if (messages && !Batch_Mode) PrintMessage("%s", general);
        return Import_Failed(rec);
    };

    if (rec->poly_kind == 1) {
        // The polygons are read twice, first to count the points for the allocation and then to
        // store them.
        if (!Find_Imported_Section_Keyword(e, "NEWPOLYS", nullptr)) return fail_general();
        int points = 0;
        for (const char* header; (header = Next_Imported_Line()) != nullptr;) {
            int pk = 0, count = 0;
            // A negative kind or a line without a number ends the list; a header without a count
            // stands for no points.
            if (Scan_Text(header, "%d%d", &pk, &count) < 1 || pk < 0) break;
            if (count < 0) count = 0;
            points += count;
            if (points > kMaxImportedItems) {
                if (messages && !Batch_Mode) {
                    PrintMessage(cp850("Q8-LIXA: Querschnitte mit mehr als %d Knoten können nicht importiert werden"),
                                 kMaxImportedItems);
                }
                return Import_Failed(rec);
            }
            // Passes over the points so that the next line read is a header again.
            for (int i = 0; i < count; ++i) {
                if (Next_Imported_Line() == nullptr) break;
            }
        }
        if (points == 0) return 0;
        rec->nodes = New_Items<PolygonNode>(points, "section nodes");
        // Searching the keyword again takes the reading back to the first header.
        Find_Imported_Section_Keyword(e, "NEWPOLYS", nullptr);
        int n = 0, outer = 0, holes = 0;
        for (const char* header; n < points && (header = Next_Imported_Line()) != nullptr;) {
            int pk = 0, count = 0;
            if (Scan_Text(header, "%d%d", &pk, &count) < 1 || pk < 0) break;
            // Outer polygons count up from 1 and holes down from -1: the kinds 0, 1, 0 give 1, -1,
            // 2.
            int number = pk == 0 ? ++outer : -(++holes);
            for (int i = 0; i < count && n < points; ++i) {
                const char* p = Next_Imported_Line();
                PolygonNode& node = rec->nodes[n];
                int extra = 0;
                // Four numbers are required; the fifth may be absent and is not kept. A point
                // counts only once n is raised, so a line that fails leaves nothing within
                // node_count.
                if (p == nullptr || Scan_Text(p, "%d%lf%lf%lf%d", &node.id, &node.y, &node.z, &node.w, &extra) < 4) {
                    break;
                }
                node.y *= 10.0;
                node.z *= 10.0;
                node.polygon = number;
                ++n;
            }
        }
        rec->node_count = n;
    } else {
        int nodes = 0;
        if (!Find_Imported_Section_Keyword(e, "NODES", &nodes)) return fail_general();
        if (nodes > kMaxImportedItems) {
            if (messages && !Batch_Mode) {
                PrintMessage(cp850("Q8-LIXA: Querschnitte mit mehr als %d Knoten können nicht importiert werden"),
                             kMaxImportedItems);
            }
            return Import_Failed(rec);
        }
        if (nodes <= 0) return 0;
        rec->nodes = New_Items<PolygonNode>(nodes, "section nodes");
        int n = 0;
        for (; n < nodes; ++n) {
            const char* p = Next_Imported_Line();
            PolygonNode& node = rec->nodes[n];
            if (p == nullptr || Scan_Text(p, "%d%lf%lf", &node.id, &node.y, &node.z) != 3) break;
            node.y *= 10.0;
            node.z *= 10.0;
        }
        // May be less than announced, as reading stops at the first line that is not a node.
        rec->node_count = n;
        int lines = 0;
        if (!Find_Imported_Section_Keyword(e, "LINES", &lines)) return fail_general();
        if (lines > kMaxImportedItems) {
            if (messages && !Batch_Mode) {
                PrintMessage(cp850("Q8-LIXA: Querschnitte mit mehr als %d Linien können nicht importiert werden"),
                             kMaxImportedItems);
            }
            return Import_Failed(rec);
        }
        // Nodes without lines are a failure, whereas a section without nodes returned 0 above.
        if (lines <= 0) return Import_Failed(rec);
        rec->lines = New_Items<PolygonLine>(lines, "section lines");
        int stored = 0;
        if (Find_Imported_Section_Keyword(e, "NEWLINES", nullptr)) {
            for (const char* p; stored < lines && (p = Next_Imported_Line()) != nullptr;) {
                int id = 0, na = 0, nb = 0, x1, x2, lk = 0, x3;
                double ta, tb, sag, f[4], c1, c2;
                int got = Scan_Text(p, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &id, &na, &nb, &x1, &x2, &ta, &tb,
                                      &sag, &lk, &f[0], &f[1], &f[2], &f[3], &x3, &c1, &c2);
                if (got < 1 || id < 0) break;
                // Thirteen numbers reach up to the last fillet; the three after it may be absent.
                // A line of another kind is passed over without taking a place in the array.
                if (got < 13 || lk != 0) continue;
                PolygonLine& l = rec->lines[stored++];
                l.id = id, l.node_a = na, l.node_b = nb;
                l.t_a = ta * 10.0, l.t_b = tb * 10.0, l.sagitta = sag * 10.0;
                for (int i = 0; i < 4; ++i) l.fillet[i] = f[i] * 10.0;
            }
        }
        rec->line_count = stored;
        // Fewer lines than announced only bring the message; the import goes on with those stored.
        if (stored < lines && messages && !Batch_Mode) {
            PrintMessage("%s", "Q8-LIXA: Linien, die nicht vom Typ 'Blech' sind, werden nicht importiert");
        }
    }

    double* v = rec->imp_values;
    // The factors follow the dimension, from cm to mm: 10 for a length, 100 for an area, 10000 for
    // the fourth power and 1000000 for the sixth.
    auto value = [e](const char* key, double factor) {
        double x = 0.0;
        Get_Imported_Section_Value(e, key, &x);
        return x * factor;
    };
    v[0] = value(".A__", 100.0);
    v[1] = value(".U__", 10.0);
    v[2] = value(".EY_", 10.0);
    v[3] = value(".EZ_", 10.0);
    v[6] = value(".I11", 10000.0);
    v[7] = value(".I22", 10000.0);
    v[8] = value(".ALF", kDegreesPerRadian);
    v[9] = value(".IT_", 10000.0);
    v[10] = value(".CM_", 1000000.0);
    v[4] = value(".YM_", 10.0);
    v[5] = value(".ZM_", 10.0);
    double ymn, zmn;
    // The extent between the least and greatest coordinate: -5 and 15 cm give 200 mm. It is 0 if
    // the least value is not given.
    v[11] = Get_Imported_Section_Value(e, ".YMN", &ymn) ? 10.0 * (value(".YMX", 1.0) - ymn) : 0.0;
    v[12] = Get_Imported_Section_Value(e, ".ZMN", &zmn) ? 10.0 * (value(".ZMX", 1.0) - zmn) : 0.0;
    // Moves the origin to the greatest y and the least z, so a node at y = -50 with a greatest y
    // of 150 ends at -200.
    double y_shift = value(".YMX", 10.0), z_shift = value(".ZMN", 10.0);
    for (int i = 0; i < rec->node_count; ++i) {
        rec->nodes[i].y -= y_shift;
        rec->nodes[i].z -= z_shift;
    }
    v[2] -= y_shift;
    v[3] -= z_shift;
    // These two are moved only if v[9] is above 0.001; otherwise they stay as read.
    if (v[9] > 0.001) {
        v[4] -= y_shift;
        v[5] -= z_shift;
    }
    // Kept so that adding them to a coordinate leads back to the entry's own axes.
    v[13] = y_shift;
    v[14] = z_shift;
    return 0;
}
