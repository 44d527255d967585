// Section records: init, release, defaults, copy, compare, and the block of
// the input file (contract in section_record.h).
//
// The block, every line opening with a blank, reals as "%lf":
//    " %d\n"                                   version (11; 12 with an imported entry)
//    " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n"
//                                              kind, type, h, t_w, b_fo, t_fo, b_fu, t_fu,
//                                              rolled, r_o, a_o, a_u
//    " %s\n"                                   name, '~' for every blank
//    the material block
//    " %lf %d\n"                               r2_o, profile_manager
//    " %lf %lf %d %d\n"                        b_uo, b_uu, weld_o, weld_u
//    " %d %lf %lf\n"                           hot_finished, r_u, r2_u
// Version 12 is written only for an imported section (kind 2) that holds its
// list entry; without the entry the section would be lost on reading, so
// the block then goes on with
//    " %d %d %d %d %d\n"                       poly_kind, object_a, object_b, node count, line count
//    " %d %lf %lf %lf %d\n" per node           id, y, z, w, polygon
//    " %d %d %d %lf %lf %lf %lf %lf %lf %lf\n" per line: id, node_a, node_b, t_a, t_b, sagitta,
//                                              the four fillets
//    15 × " %lf", "\n"                         imp_values
//    " %d %d " «name» text "\n"                the entry: kind, text length (with its NUL),
//                                              the name between 0xAE and 0xAF, then the text's
//                                              bytes without the NUL
// Every other section keeps version 11, so files without imported sections
// stay readable by readers that know only version 11.
//
// What older versions add (a field a version lacks keeps its initial value):
//   0 kind, type, dimensions, rolled, r_o, a_o, a_u, material; 1 the name
//   line; 2 the present type numbering (older blocks: types above 1 are one
//   lower); 3 r2_o; 4 profile_manager; 5 b_uo, b_uu; 6 weld_o, weld_u;
//   10 hot_finished; 11 r_u, r2_u (older blocks: copies of r_o and r2_o).
//
// Module state: the once-per-run flags of the two profile-manager messages.

#include "section/section_record.h"

#include <cmath>
#include <cstring>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/markup_bytes.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/text_fields.h"
#include "base/text_tokens.h"
#include "material/plate_record.h"
#include "platform/window/messages.h"
#include "section/section_check.h"
#include "section/section_lookup.h"
#include "section/section_types.h"

namespace {

int manager_missing_shown = 0;
int manager_present_shown = 0;

constexpr double kTolerance = 0.01;
constexpr int kMaxPolygonItems = 10000;        // as many as an import accepts
constexpr int kMaxImportedText = 16 << 20;     // bytes of an entry's text
constexpr int kNameWidth = kSectionNameSize - 1;

constexpr const char* kManagerMissing = cp850(
    "!! ACHTUNG !!\nDer neue Redavevodirur ist nicht verfügbar.\n"
    "Die betroffenen Profile werden parametrisiert angezeigt.");
constexpr const char* kManagerPresent = cp850(
    "!! Der neue Redavevodirur ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile.");

int Differ(double a, double b) { return std::fabs(a - b) > kTolerance; }

void Show_Once(int* shown, const char* text) {
    if (*shown) return;
    *shown = 1;
    if (!Batch_Mode) PrintMessage("%s", text);
}

template <typename T>
T* New_Array(int count, const char* tag) {
    void* block = Track_Calloc(__FILE__, __LINE__, tag, static_cast<size_t>(count), sizeof(T));
    if (block == nullptr) Fatal_Out_Of_Memory();
    T* items = static_cast<T*>(block);
    for (int i = 0; i < count; ++i) items[i] = T{};
    return items;
}

int Compare_Polygons(const SectionRecord* a, const SectionRecord* b) {
    if (a->poly_kind != b->poly_kind) return 0;
    if (a->node_count != b->node_count || a->line_count != b->line_count) return 0;
    if (a->node_count > 0 && (a->nodes == nullptr || b->nodes == nullptr)) return 0;
    if (a->line_count > 0 && (a->lines == nullptr || b->lines == nullptr)) return 0;
    for (int i = 0; i < a->node_count; ++i) {
        const PolygonNode& p = a->nodes[i];
        const PolygonNode& q = b->nodes[i];
        if (p.id != q.id || p.polygon != q.polygon || Differ(p.y, q.y) || Differ(p.z, q.z)) return 0;
    }
    for (int i = 0; i < a->line_count; ++i) {
        const PolygonLine& p = a->lines[i];
        const PolygonLine& q = b->lines[i];
        if (p.id != q.id || p.node_a != q.node_a || p.node_b != q.node_b) return 0;
        if (Differ(p.t_a, q.t_a) || Differ(p.t_b, q.t_b)) return 0;
        for (int k = 0; k < 4; ++k) {
            if (Differ(p.fillet[k], q.fillet[k])) return 0;
        }
    }
    if (a->object_a != b->object_a || a->object_b != b->object_b) return 0;
    for (int k = 0; k < kSectionImpValueCount; ++k) {
        if (Differ(a->imp_values[k], b->imp_values[k])) return 0;
    }
    return 1;
}

int Compare_Geometry(const SectionRecord* a, const SectionRecord* b) {
    if (a->type != b->type || std::strcmp(a->name, b->name) != 0) return 0;
    if (Differ(a->h, b->h) || Differ(a->t_w, b->t_w) || Differ(a->b_fo, b->b_fo) || Differ(a->t_fo, b->t_fo) ||
        Differ(a->b_fu, b->b_fu) || Differ(a->t_fu, b->t_fu) || Differ(a->b_uo, b->b_uo) || Differ(a->b_uu, b->b_uu))
        return 0;
    if (a->rolled != b->rolled) return 0;
    if (a->rolled) {
        if (Differ(a->r_o, b->r_o) || Differ(a->r_u, b->r_u) || Differ(a->r2_o, b->r2_o) || Differ(a->r2_u, b->r2_u))
            return 0;
    } else {
        if (a->weld_o != b->weld_o || a->weld_u != b->weld_u) return 0;
        if (Differ(a->a_o, b->a_o) || Differ(a->a_u, b->a_u)) return 0;
    }
    return a->hot_finished == b->hot_finished;
}

// The end of a version-12 block: the polygon arrays, the imported values and
// the list entry. 0 on success, 1 on a failed write.
int Write_Imported_Part(FILE* file, const SectionRecord* rec) {
    int nodes = rec->nodes ? rec->node_count : 0;
    int lines = rec->lines ? rec->line_count : 0;
    if (nodes < 0) nodes = 0;
    if (lines < 0) lines = 0;
    if (Stream_Printf(file, " %d %d %d %d %d\n", rec->poly_kind, rec->object_a, rec->object_b, nodes, lines) < 0)
        return 1;
    for (int i = 0; i < nodes; ++i) {
        const PolygonNode& n = rec->nodes[i];
        if (Stream_Printf(file, " %d %lf %lf %lf %d\n", n.id, n.y, n.z, n.w, n.polygon) < 0) return 1;
    }
    for (int i = 0; i < lines; ++i) {
        const PolygonLine& l = rec->lines[i];
        if (Stream_Printf(file, " %d %d %d %lf %lf %lf %lf %lf %lf %lf\n", l.id, l.node_a, l.node_b, l.t_a, l.t_b,
                          l.sagitta, l.fillet[0], l.fillet[1], l.fillet[2], l.fillet[3]) < 0)
            return 1;
    }
    for (double v : rec->imp_values) {
        if (Stream_Printf(file, " %lf", v) < 0) return 1;
    }
    const ImportedSection* entry = rec->imported;
    int length = entry->text ? entry->text_length : 0;
    if (length < 0) length = 0;
    if (Stream_Printf(file, "\n %d %d ", entry->kind, length) < 0) return 1;
    if (Write_Delimited_Name(file, entry->name) != 0) return 1;
    if (length > 1 && std::fwrite(entry->text, 1, static_cast<size_t>(length - 1), file) != static_cast<size_t>(length - 1))
        return 1;
    return Stream_Printf(file, "\n") < 0 ? 1 : 0;
}

// Reads what Write_Imported_Part wrote. The record takes one use of the
// entry, which is merged with an equal entry of the list. 0 on success, 1
// for a short read or counts and lengths that do not fit.
int Read_Imported_Part(FILE* file, SectionRecord* rec) {
    int poly_kind = 0, object_a = 0, object_b = 0, nodes = 0, lines = 0;
    if (Scan_File(file, "%d%d%d%d%d", &poly_kind, &object_a, &object_b, &nodes, &lines) != 5) return 1;
    if (nodes < 0 || nodes > kMaxPolygonItems || lines < 0 || lines > kMaxPolygonItems) return 1;
    rec->poly_kind = poly_kind;
    rec->object_a = object_a;
    rec->object_b = object_b;
    if (nodes > 0) {
        rec->nodes = New_Array<PolygonNode>(nodes, "section nodes");
        rec->node_count = nodes;
        for (int i = 0; i < nodes; ++i) {
            PolygonNode& n = rec->nodes[i];
            if (Scan_File(file, "%d%lf%lf%lf%d", &n.id, &n.y, &n.z, &n.w, &n.polygon) != 5) return 1;
        }
    }
    if (lines > 0) {
        rec->lines = New_Array<PolygonLine>(lines, "section lines");
        rec->line_count = lines;
        for (int i = 0; i < lines; ++i) {
            PolygonLine& l = rec->lines[i];
            if (Scan_File(file, "%d%d%d%lf%lf%lf%lf%lf%lf%lf", &l.id, &l.node_a, &l.node_b, &l.t_a, &l.t_b,
                            &l.sagitta, &l.fillet[0], &l.fillet[1], &l.fillet[2], &l.fillet[3]) != 10)
                return 1;
        }
    }
    for (double& v : rec->imp_values) {
        if (Scan_File(file, "%lf", &v) != 1) return 1;
    }

    int kind = 0, length = 0;
    if (Scan_File(file, "%d%d", &kind, &length) != 2) return 1;
    if (length < 0 || length > kMaxImportedText) return 1;
    // The name between 0xAE and 0xAF; without the opening byte there is no
    // entry to read.
    int opening = Skip_Blank_Chars(file);
    if (opening != static_cast<unsigned char>(kNameOpen)) return 1;
    std::ungetc(opening, file);
    char name[kDelimitedNameMax + 1];
    if (Read_Delimited_Name(file, name) > kImportedNameLength) return 1;
    char* text = nullptr;
    if (length > 1) {
        text = static_cast<char*>(Track_Malloc(__FILE__, __LINE__, "imported text", static_cast<size_t>(length)));
        if (text == nullptr) Fatal_Out_Of_Memory();
        size_t want = static_cast<size_t>(length - 1);
        if (std::fread(text, 1, want, file) != want) {
            Track_Free(__FILE__, __LINE__, "imported text", text);
            return 1;
        }
        text[length - 1] = '\0';
    }
    ImportedSection* entry = New_Imported_Section();
    entry->kind = kind;
    Set_Imported_Section_Name(entry, name);
    if (text) {
        entry->text = text;
        entry->text_length = length;
    }
    entry->use_count = 1;  // the record's use
    rec->imported = Merge_Imported_Section(entry);
    return 0;
}

// Reads the name line into the record: at most 39 characters, '~' turned
// back into blanks, padded to 39. A longer token is a read error.
int Read_Name(FILE* file, SectionRecord* rec) {
    char token[kSectionNameSize];
    if (Scan_File(file, "%39s", token) != 1) return 1;
    int next = std::fgetc(file);
    if (next != EOF) {
        if (next != ' ' && next != '\t' && next != '\n' && next != '\r') return 1;
        std::ungetc(next, file);
    }
    Tilde_To_Blank(token);
    std::memcpy(rec->name, token, sizeof token);
    Pad_Blanks_In_Place(rec->name, sizeof rec->name);
    return 0;
}

// A library default: looked up by name, the name kept unpadded, the default
// material, checked.
int Library_Default(SectionRecord* rec, int type, const char* name) {
    if (rec == nullptr) return 1;
    Release_Section_Record(rec);
    rec->kind = 1;
    rec->type = type;
    SectionLookup lookup;
    rec->profile_manager = Init_Section_Lookup(&lookup);
    Set_Section_Lookup_Name(&lookup, name);
    Copy_Lookup_To_SectionRecord(&lookup, rec);
    Trim_Blanks_In_Place(rec->name);
    Init_Material_Checked(&rec->material);
    return Check_Section_Description(rec, nullptr, 0, "");
}

}  // namespace

void Reset_Section_Record_Messages() {
    manager_missing_shown = 0;
    manager_present_shown = 0;
}

void Init_Section_Record(SectionRecord* rec) {
    if (rec == nullptr) return;
    *rec = SectionRecord{};
    Init_Material(&rec->material);
    rec->profile_manager = Init_Section_Lookup(nullptr);
    Pad_Blanks_In_Place(rec->name, sizeof rec->name);
}

void Release_Section_Record(SectionRecord* rec) {
    if (rec == nullptr) return;
    Track_Free(__FILE__, __LINE__, "section nodes", rec->nodes);
    Track_Free(__FILE__, __LINE__, "section lines", rec->lines);
    Use_Imported_Section(rec->imported, -1);
    Init_Section_Record(rec);
}

void Copy_Section_Record(const SectionRecord* src, SectionRecord* dst) {
    if (dst == nullptr || src == dst) return;
    Release_Section_Record(dst);
    if (src == nullptr) return;
    int profile_manager = dst->profile_manager;
    *dst = *src;
    dst->profile_manager = profile_manager;
    Copy_Material(&src->material, &dst->material);

    dst->nodes = nullptr;
    dst->node_count = 0;
    if (src->node_count > 0 && src->nodes) {
        dst->nodes = New_Array<PolygonNode>(src->node_count, "section nodes");
        std::memcpy(dst->nodes, src->nodes, sizeof(PolygonNode) * static_cast<size_t>(src->node_count));
        dst->node_count = src->node_count;
    }
    dst->lines = nullptr;
    dst->line_count = 0;
    if (src->line_count > 0 && src->lines) {
        dst->lines = New_Array<PolygonLine>(src->line_count, "section lines");
        std::memcpy(dst->lines, src->lines, sizeof(PolygonLine) * static_cast<size_t>(src->line_count));
        dst->line_count = src->line_count;
    }
    Use_Imported_Section(dst->imported, +1);
}

int Compare_Section_Records(const SectionRecord* a, const SectionRecord* b) {
    if (a == nullptr || b == nullptr) return 0;
    if (a->kind != b->kind) return 0;
    if ((a->kind == 0 || a->kind == 1) && !Compare_Geometry(a, b)) return 0;
    if (!Compare_Material(&a->material, &b->material)) return 0;
    if (a->kind == 2 && !Compare_Polygons(a, b)) return 0;
    return 1;
}

int Write_Section_Record(FILE* file, const SectionRecord* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    int with_entry = rec->kind == 2 && rec->imported != nullptr;
    int version = with_entry ? kSectionBlockVersionImported : kSectionBlockVersion;
    if (Stream_Printf(file, " %d\n", version) < 0) return 1;
    if (Stream_Printf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", rec->kind, rec->type, rec->h, rec->t_w,
                      rec->b_fo, rec->t_fo, rec->b_fu, rec->t_fu, rec->rolled, rec->r_o, rec->a_o, rec->a_u) < 0)
        return 1;
    // The name as one token: '~' for every blank, and an empty name as the
    // 39 blanks it reads back as (an empty token would swallow the next line).
    char name[kSectionNameSize];
    std::memcpy(name, rec->name, sizeof name);
    name[kNameWidth] = '\0';
    if (name[0] == '\0') Pad_Blanks_In_Place(name, sizeof name);
    Blank_To_Tilde(name);
    if (Stream_Printf(file, " %s\n", name) < 0) return 1;
    if (Write_Material(file, &rec->material) != 0) return 1;
    if (Stream_Printf(file, " %lf %d\n", rec->r2_o, rec->profile_manager) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf %d %d\n", rec->b_uo, rec->b_uu, rec->weld_o, rec->weld_u) < 0) return 1;
    if (Stream_Printf(file, " %d", rec->hot_finished) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf\n", rec->r_u, rec->r2_u) < 0) return 1;
    if (with_entry) return Write_Imported_Part(file, rec);
    return 0;
}

int Read_Section_Record(FILE* file, SectionRecord* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    Release_Section_Record(rec);

    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kSectionBlockVersionImported, 0)) return 1;
    if (Scan_File(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf", &rec->kind, &rec->type, &rec->h, &rec->t_w,
                    &rec->b_fo, &rec->t_fo, &rec->b_fu, &rec->t_fu, &rec->rolled, &rec->r_o, &rec->a_o,
                    &rec->a_u) != 12)
        return 1;
    if (version > 0 && Read_Name(file, rec) != 0) return 1;
    if (Read_Material(file, &rec->material) != 0) return 1;

    int available = Init_Section_Lookup(nullptr);
    if (version <= 1) {
        if (rec->kind == 1) {
            char name[kSectionNameSize];
            std::memcpy(name, rec->name, sizeof name);
            Set_Section_From_Name(rec, name);
        } else if (rec->type > 1) {
            rec->type += 1;
        }
    } else if (version >= 3) {
        if (Scan_File(file, "%lf", &rec->r2_o) != 1) return 1;
    }
    if (version >= 4) {
        int stored = 0;
        if (Scan_File(file, "%d", &stored) != 1) return 1;
        if (!available && stored != 0 && rec->kind == 1) {
            // The section keeps its dimensions as a parametric section.
            Show_Once(&manager_missing_shown, kManagerMissing);
            rec->kind = 0;
        }
        rec->profile_manager = available;
    } else {
        rec->profile_manager = available;
        if (available && rec->kind == 1) Show_Once(&manager_present_shown, kManagerPresent);
    }

    if (version >= 5 && Scan_File(file, "%lf%lf", &rec->b_uo, &rec->b_uu) != 2) return 1;
    if (version >= 6 && Scan_File(file, "%d%d", &rec->weld_o, &rec->weld_u) != 2) return 1;
    if (version >= 10 && Scan_File(file, "%d", &rec->hot_finished) != 1) return 1;
    if (version < 11) {
        rec->r_u = rec->r_o;
        rec->r2_u = rec->r2_o;
        return 0;
    }
    if (Scan_File(file, "%lf %lf", &rec->r_u, &rec->r2_u) != 2) return 1;
    if (version >= kSectionBlockVersionImported && rec->kind == 2) return Read_Imported_Part(file, rec);
    return 0;
}

int Set_Section_From_Name(SectionRecord* rec, const char* name) {
    if (rec == nullptr || name == nullptr) return 1;
    char given[kSectionNameSize];
    Copy_Trim_Pad(name, given, sizeof given, 3);
    MaterialRecord material = rec->material;
    Release_Section_Record(rec);
    rec->kind = 1;
    SectionLookup lookup;
    Init_Section_Lookup(&lookup);
    Set_Section_Lookup_Name(&lookup, given);
    Copy_Lookup_To_SectionRecord(&lookup, rec);
    int type = 0;
    int typed = Section_Type_From_Name(given, &type);
    rec->material = material;
    if (!typed) return 1;
    rec->type = type;
    if (!rec->profile_manager && rec->type == 6 && rec->r2_o > rec->r_o) {
        double r = rec->r_o;
        rec->r_o = rec->r2_o;
        rec->r2_o = r;
        rec->r_u = rec->r_o;
        rec->r2_u = rec->r2_o;
    }
    Check_Section_Description(rec, nullptr, 0, "");
    return 0;
}

int Default_Section_HE280A(SectionRecord* rec) { return Library_Default(rec, 5, "HE280A"); }

int Default_Section_IPE200(SectionRecord* rec) { return Library_Default(rec, 4, "IPE200"); }

int Default_Section_HE400A(SectionRecord* rec) { return Library_Default(rec, 5, "HE400A"); }

int Default_Section_L150X100X10(SectionRecord* rec) {
    return Library_Default(rec, 3, Init_Section_Lookup(nullptr) ? "L 150 X 100 X 10" : "L150X100X10");
}

int Default_Section_L120X10(SectionRecord* rec) {
    return Library_Default(rec, 3, Init_Section_Lookup(nullptr) ? "L 120 X 10" : "L120X10");
}

int Default_Section_L100X10(SectionRecord* rec) {
    return Library_Default(rec, 3, Init_Section_Lookup(nullptr) ? "L 100 X 10" : "L100X10");
}

int Default_Section_Half_IPE200(SectionRecord* rec) { return Library_Default(rec, 11, cp850("½ IPE200")); }

int Default_Section_Tube_88_9x5(SectionRecord* rec) { return Library_Default(rec, 9, "R 88.9 x 5.0(w)"); }

int Default_Section_Flat_100x10(SectionRecord* rec) {
    if (rec == nullptr) return 1;
    Release_Section_Record(rec);
    rec->kind = 0;
    rec->type = 1;
    rec->h = 100.0;
    rec->t_w = 10.0;
    Init_Material_Checked(&rec->material);
    return Check_Section_Description(rec, nullptr, 0, "");
}

int Section_From_Plate(const PlateRecord* plate, SectionRecord* rec) {
    if (plate == nullptr || rec == nullptr) return 1;
    Release_Section_Record(rec);
    rec->kind = 0;
    rec->type = 1;
    rec->h = plate->b;
    rec->t_w = plate->t;
    Copy_Material(&plate->material, &rec->material);
    return Check_Section_Description(rec, nullptr, 0, "");
}
