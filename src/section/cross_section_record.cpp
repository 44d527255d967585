// The cross-section record (contracts in cross_section_record.h).

#include "section/cross_section_record.h"

#include <cmath>
#include <initializer_list>
#include <cstring>
#include <utility>

#include "base/checked_scan.h"
#include "base/stream_print.h"
#include "base/text_tokens.h"
#include "section/circular_hollow.h"
#include "section/lixa_files.h"
#include "section/lixa_input.h"
#include "section/lixa_link.h"
#include "section/profil_file.h"
#include "section/section_kinds.h"
#include "section/thin_walled_builder.h"

namespace {

constexpr int kDatabaseRow = 65536;

bool Is_Rolled(const CrossSectionRecord* rec) { return !rec->parametric && rec->kind != kCrossSectionImported; }

void Copy_Name(CrossSectionRecord* rec, const char* name) {
    std::memset(rec->name, 0, sizeof rec->name);
    if (name) std::memcpy(rec->name, name, strnlen(name, kCrossSectionNameSize - 1));
}

void Blend(const double* start, const double* end, double x, double* out) {
    for (int i = 0; i < 10; ++i) out[i] = (1.0 - x) * start[i] + x * end[i];
}

// The catalogue's values of the record's name; the result of the lookup.
int Rolled_Values(const CrossSectionRecord* rec, float* q) {
    char name[kCrossSectionNameSize];
    std::memcpy(name, rec->name, sizeof name);
    name[kCrossSectionNameSize - 1] = '\0';
    char code[5];
    int found = Lookup_Rolled_Section(name, q, code);
    if (found < 1) std::memset(q, 0, sizeof(float) * kProfilValueCount);
    return found;
}

// The sketch parameters of one end from its dimensions d.
void Parameters_Of(const CrossSectionRecord* rec, const double* d, double* p) {
    const double fallback[10] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
    std::memcpy(p, fallback, sizeof fallback);
    if (rec == nullptr || rec->kind == kCrossSectionImported) return;
    if (Is_Rolled(rec)) {
        float qf[kProfilValueCount];
        if (Rolled_Values(rec, qf) < 1) return;
        double q[4] = {qf[0], qf[1], qf[2], qf[3]};
        char first = rec->name[0];
        if (first == 'Z') {
            double w = (q[1] + q[2]) / 2.0;
            const double v[10] = {q[0], w, q[2], q[3], w, w, 2 * q[2], 2 * q[2], q[3], q[3]};
            std::memcpy(p, v, sizeof v);
        } else if (first == 'F' && rec->turned) {
            const double v[10] = {q[1], q[2], q[0], q[3], q[2], q[2], 2 * q[0], 2 * q[0], q[3], q[3]};
            std::memcpy(p, v, sizeof v);
        } else if (first == 'F') {
            const double v[10] = {q[0], q[2], q[1], q[3], q[2], q[2], 2 * q[1], 2 * q[1], q[3], q[3]};
            std::memcpy(p, v, sizeof v);
        } else {
            const double v[10] = {q[0], q[1], q[2], q[3], q[1], q[1], 2 * q[2], 2 * q[2], q[3], q[3]};
            std::memcpy(p, v, sizeof v);
        }
        return;
    }
    switch (rec->kind) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: {
            const double v[10] = {d[0], d[1], d[6], d[5], d[1], 0.4 * d[1], 0.2 * d[1], 0.2 * d[1], d[5], d[5]};
            std::memcpy(p, v, sizeof v);
            break;
        }
        case 7: {
            const double v[10] = {d[3], d[2], d[1], d[0], d[2], 2 * d[4], d[4], d[4], d[0], d[0]};
            std::memcpy(p, v, sizeof v);
            break;
        }
        case 8: {
            const double v[10] = {d[0], d[1], d[3], d[4], d[1], d[2], d[6], d[7], d[4], d[5]};
            std::memcpy(p, v, sizeof v);
            break;
        }
        case 9: {
            const double v[10] = {d[0], d[1], d[2], d[3], d[1], 2 * d[6], d[5], d[6], d[3], d[4]};
            std::memcpy(p, v, sizeof v);
            break;
        }
        case 10: {
            const double v[10] = {d[0], d[0], d[1], d[1], d[0], 0.4 * d[0], 0.2 * d[0], 0.2 * d[0], d[1], d[1]};
            std::memcpy(p, v, sizeof v);
            break;
        }
        case 11: {
            const double v[10] = {10 * d[0], 10 * d[0], d[0], d[0], 10 * d[0], 4 * d[0], 2 * d[0], 2 * d[0], d[0], d[0]};
            std::memcpy(p, v, sizeof v);
            break;
        }
        case 12: {
            const double v[10] = {d[0], d[1], d[6], d[5], d[1], d[2], 0.2 * d[1], 0.2 * d[1], d[5], d[4]};
            std::memcpy(p, v, sizeof v);
            break;
        }
        default:
            break;
    }
}

// The dimensions of one end from its sketch parameters p.
void Dimensions_Of(const CrossSectionRecord* rec, const double* p, double* d) {
    int kind = Is_Rolled(rec) || rec->kind == kCrossSectionImported ? 0 : rec->kind;
    switch (kind) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6:
            d[0] = p[0], d[1] = p[1], d[5] = p[3], d[6] = p[2];
            break;
        case 7:
            d[0] = p[3], d[1] = p[2], d[2] = p[1], d[3] = p[0], d[4] = p[6];
            break;
        case 8:
            d[0] = p[0], d[1] = p[4], d[2] = p[5], d[3] = p[2], d[4] = p[8], d[5] = p[9], d[6] = p[6], d[7] = p[7];
            break;
        case 9:
            d[0] = p[0], d[1] = p[4], d[2] = p[2], d[3] = p[8], d[4] = p[9], d[5] = p[6], d[6] = p[7];
            break;
        case 10:
            d[0] = p[0], d[1] = p[2];
            break;
        case 11:
            d[0] = p[2];
            break;
        case 12:
            d[0] = p[0], d[1] = p[4], d[2] = p[5], d[4] = p[9], d[5] = p[8], d[6] = p[2];
            break;
        default:
            break;
    }
}

void Reinitialise(CrossSectionRecord* rec, int material, int code2) {
    Release_Cross_Section(rec);
    Init_Cross_Section(rec);
    rec->material = material;
    rec->code2 = code2;
}

}  // namespace

int Init_Cross_Section(CrossSectionRecord* rec) {
    if (rec == nullptr) return 0;
    std::memset(rec, 0, sizeof *rec);
    rec->kind = 0;
    rec->material = 5;
    rec->code2 = 110;
    rec->table_group = 5;
    rec->table_row = 32;
    rec->record_number = 311;
    rec->marker = 7319;
    rec->carried[0] = 180.0;
    rec->carried[1] = 1.0;
    Copy_Name(rec, "IPE300");
    rec->imported = nullptr;
    return 1;
}

void Release_Cross_Section(CrossSectionRecord* rec) {
    if (rec == nullptr) return;
    Use_Imported_Section(rec->imported, -1);
    rec->imported = nullptr;
}

int Set_Rolled_Cross_Section(CrossSectionRecord* rec, int material, int code2, const char* name) {
    if (rec == nullptr) return 0;
    Reinitialise(rec, material, code2);
    if (name == nullptr) return 1;
    Copy_Name(rec, name);
    Complete_Rolled_Cross_Section(rec);
    return 1;
}

int Set_Parametric_Cross_Section(CrossSectionRecord* rec, int material, int code2, int kind, int tapered,
                                 const double* start, const double* end) {
    if (rec == nullptr) return 0;
    Reinitialise(rec, material, code2);
    rec->parametric = 1;
    rec->kind = kind;
    rec->tapered = tapered != 0 ? 1 : 0;
    if (start && end) Set_Cross_Section_Parameters(rec, start, end);
    return 1;
}

int Set_Imported_Cross_Section(CrossSectionRecord* rec, int material, int code2, ImportedSection* imported) {
    if (rec == nullptr) return 0;
    Reinitialise(rec, material, code2);
    rec->kind = kCrossSectionImported;
    rec->imported = imported;
    Use_Imported_Section(imported, +1);
    return 1;
}

int Copy_Cross_Section(CrossSectionRecord* destination, const CrossSectionRecord* source) {
    if (destination == nullptr || source == nullptr) return 0;
    if (destination == source) return 1;
    Release_Cross_Section(destination);
    *destination = *source;
    Use_Imported_Section(destination->imported, +1);
    return 1;
}

int Cross_Section_Copy_At(CrossSectionRecord* destination, const CrossSectionRecord* source, double x) {
    if (!Copy_Cross_Section(destination, source)) return 0;
    if (destination->tapered) {
        double blended[10];
        Blend(source->start, source->end, x, blended);
        std::memcpy(destination->start, blended, sizeof blended);
        std::memcpy(destination->end, blended, sizeof blended);
        destination->tapered = 0;
    } else {
        std::memcpy(destination->end, destination->start, sizeof destination->start);
    }
    return 1;
}

int Cut_Tapered_Cross_Section(CrossSectionRecord* rec, double x1, double x2) {
    if (rec == nullptr) return 0;
    if (!rec->tapered) return 1;
    bool keep_start = std::fabs(x1) <= 1e-6, keep_end = std::fabs(x2 - 1.0) <= 1e-6;
    double start[10], end[10];
    Blend(rec->start, rec->end, x1, start);
    Blend(rec->start, rec->end, x2, end);
    if (!keep_start) std::memcpy(rec->start, start, sizeof start);
    if (!keep_end) std::memcpy(rec->end, end, sizeof end);
    return 1;
}

int Cross_Section_At(const CrossSectionRecord* rec, double x, int* ints, float* floats, char* name) {
    if (rec == nullptr || ints == nullptr || floats == nullptr || name == nullptr) return 0;
    double d[10];
    if (rec->tapered) Blend(rec->start, rec->end, x, d);
    else std::memcpy(d, rec->start, sizeof d);
    ints[1] = rec->material;
    ints[3] = 0;
    ints[6] = 0;
    ints[5] = -1;
    if (rec->kind == kCrossSectionImported) {
        int number = Imported_Section_Number(rec->imported);
        if (number < 1) return 0;
        std::snprintf(name, kDescriptionNameSize, "    #Q%06d", number);
        ints[5] = kImportedDescriptionKind;
        return 1;
    }
    if (rec->parametric) {
        if (rec->kind < 0 || rec->kind > 12) return 0;
        ints[5] = Cross_Section_Kind_Family(rec->kind);
        float* g = floats + 20;
        auto f = [](double v) { return static_cast<float>(v); };
        switch (rec->kind) {
            case 0: case 1: case 2: case 3: case 4: case 5:
                g[0] = f(d[0]), g[1] = f(d[1]), g[2] = f(d[6]), g[3] = f(d[5]);
                break;
            case 6:
                g[0] = f(d[0]), g[2] = f(d[5]);
                break;
            case 7: {
                const float v[8] = {f(d[2]), f(d[0]), f(d[4]), 0.0f, f(d[2]), f(d[0]), f(2 * d[1]), f(d[3])};
                std::memcpy(g, v, sizeof v);
                break;
            }
            case 8: {
                const float v[8] = {f(d[2]), f(d[5]), f(d[6]), f(d[7]), f(d[1]), f(d[4]), f(2 * d[3]), f(d[0])};
                std::memcpy(g, v, sizeof v);
                break;
            }
            case 9: {
                const float v[8] = {f(d[1]), f(d[4]), f(d[5]), f(d[6]), f(d[1]), f(d[3]), f(2 * d[2]), f(d[0])};
                std::memcpy(g, v, sizeof v);
                break;
            }
            case 10:
                g[0] = f(d[0]), g[1] = f(d[1]);
                break;
            case 11:
                g[0] = f(d[0]), g[1] = 0.0f;
                break;
            case 12: {
                const float v[6] = {f(d[0]), f(d[5]), f(d[4]), f(d[6]), f(d[1]), f(d[2])};
                std::memcpy(g, v, sizeof v);
                break;
            }
        }
        return 1;
    }
    char padded[kCrossSectionNameSize];
    std::memcpy(padded, rec->name, sizeof padded);
    padded[kCrossSectionNameSize - 1] = '\0';
    std::snprintf(name, kDescriptionNameSize, "%s%-35.35s", rec->turned ? "-   " : "    ", padded);
    ints[5] = kDescriptionByName;
    ints[3] = rec->record_number;
    return 1;
}

int Build_Cross_Section_Model_At(const CrossSectionRecord* rec, double x, const double* placement, int mode) {
    int ints[kDescriptionInts] = {};
    float floats[kDescriptionFloats] = {};
    char name[kDescriptionNameSize];
    std::memset(name, ' ', sizeof name - 1);
    name[sizeof name - 1] = '\0';
    if (!Cross_Section_At(rec, x, ints, floats, name)) return 0;
    const int result = Build_Thin_Walled_Model_Reading_Lixa(placement, ints, name, floats, mode, nullptr);
    return result < 1 ? 1 : 0;
}

int Build_Model_From_Description(const double* placement, const int* ints, const float* floats, const char* name,
                                 int mode) {
    if (ints == nullptr || floats == nullptr || name == nullptr) return 0;
    const int result = Build_Thin_Walled_Model_Reading_Lixa(placement, ints, name, floats, mode, nullptr);
    return result < 1 ? 1 : 0;
}

void Cross_Section_Sketch_Parameters(const CrossSectionRecord* rec, double* start, double* end) {
    if (start == nullptr) return;
    Parameters_Of(rec, rec ? rec->start : nullptr, start);
    if (end && rec && rec->tapered) Parameters_Of(rec, rec->end, end);
}

void Set_Cross_Section_Parameters(CrossSectionRecord* rec, const double* start, const double* end) {
    if (rec == nullptr || start == nullptr) return;
    Dimensions_Of(rec, start, rec->start);
    if (rec->tapered && end && rec->kind != 6) Dimensions_Of(rec, end, rec->end);
    else std::memcpy(rec->end, rec->start, sizeof rec->start);
}

int Complete_Rolled_Cross_Section(CrossSectionRecord* rec) {
    if (rec == nullptr || !Is_Rolled(rec)) return 1;
    float q[kProfilValueCount];
    int found = Rolled_Values(rec, q);
    rec->record_number = found > 0 ? found : 0;
    double p[10];
    Parameters_Of(rec, rec->start, p);
    rec->start[0] = p[0], rec->start[1] = p[1], rec->start[5] = p[3], rec->start[6] = p[2];
    std::memcpy(rec->end, rec->start, sizeof rec->start);
    return 1;
}

int Store_Imported_Sections() {
    Purge_Imported_Sections();
    // Both files are written whatever the other's fate: the input file must
    // never keep blocks of an older list.
    const int saved = Save_Imported_Sections(-1);
    const int written = Write_Lixa_Input();
    return saved && written ? 1 : 0;
}

int Reload_Imported_Sections() {
    Load_Imported_Sections(-1);
    return Write_Lixa_Input();
}

int Edit_Imported_Cross_Section(CrossSectionRecord* rec) {
    if (rec == nullptr || rec->kind != kCrossSectionImported) return 0;
    ImportedSection* copy = Duplicate_Imported_Section(rec->imported);
    ImportedSection* result = Run_Lixa_Program(1, copy);
    if (result) result = Merge_Imported_Section(result);
    if (result && Imported_Sections_Differ(result, rec->imported)) {
        Use_Imported_Section(result, +1);
        Use_Imported_Section(rec->imported, -1);
        rec->imported = result;
    }
    Purge_Imported_Sections();
    return Write_Lixa_Input();
}

int Change_Cross_Section_Kind(int kind, CrossSectionRecord* rec) {
    if (rec == nullptr) return 0;
    double p[10], pe[10];
    Cross_Section_Sketch_Parameters(rec, p, pe);
    if (!rec->tapered) std::memcpy(pe, p, sizeof p);
    if (kind == kCrossSectionImported) {
        rec->kind = kCrossSectionImported;
        rec->parametric = 0;
        rec->start[0] = p[0], rec->start[1] = p[1], rec->start[5] = p[3], rec->start[6] = p[2];
        std::memcpy(rec->end, rec->start, sizeof rec->start);
        return 1;
    }
    if (Is_Rolled(rec) && kind >= 0 && kind <= 5) {
        static const int kKeep[6][6] = {{3, 4, 5, 7, 9, 12}, {8}, {11, 2}, {10, 1}, {6}, {13}};
        static const int kDefault[6] = {5, 8, 2, 10, 6, 13};
        int group = kDefault[kind];
        for (int g : kKeep[kind]) {
            if (g != 0 && g == rec->table_group) group = g;
        }
        if (rec->table_row != kDatabaseRow) {
            int row = rec->table_row < 0 ? 0 : rec->table_row;
            int last = Default_Section_Group_Count(group) - 1;
            if (row > last) row = last < 0 ? 0 : last;
            const char* name = Default_Section_Name(group, row);
            if (name) Copy_Name(rec, name);
            rec->table_row = row;
        }
        rec->table_group = group;
        rec->kind = kind;
        rec->tapered = 0;
        Complete_Rolled_Cross_Section(rec);
        return 1;
    }
    if (Is_Rolled(rec) && kind == 6) {
        if (rec->table_row != kDatabaseRow) {
            char name[16];
            Circular_Hollow_Name(rec->table_row, rec->thickness_index, name);
            Trim_Text_Ends(name, 3);
            Copy_Name(rec, name);
        }
        rec->kind = 6;
        Complete_Rolled_Cross_Section(rec);
        return 1;
    }
    if (Is_Rolled(rec) && kind == 10 && rec->table_row == kDatabaseRow) {
        rec->table_group = 4097;
        rec->kind = 10;
        return 1;
    }
    // Every other change makes a parametric record.
    if (!rec->parametric || rec->kind == kCrossSectionImported) Release_Cross_Section(rec);
    if (kind == 6) rec->tapered = 0;
    rec->parametric = 1;
    rec->kind = kind;
    Set_Cross_Section_Parameters(rec, p, pe);
    return 1;
}

int Flat_Bar_Dimensions_At(const CrossSectionRecord* rec, double x, double* first, double* second) {
    double a = 0.0, b = 0.0;
    int result = 0;
    if (rec && rec->parametric && rec->kind == 10) {
        a = rec->start[0], b = rec->start[1];
        if (rec->tapered) {
            a = (1.0 - x) * rec->start[0] + x * rec->end[0];
            b = (1.0 - x) * rec->start[1] + x * rec->end[1];
        }
        result = 1;
    } else if (rec && Is_Rolled(rec) && Section_Family_Class(rec->name) == 10) {
        float q[kProfilValueCount];
        if (Rolled_Values(rec, q) == rec->record_number && rec->record_number > 0) {
            a = q[0], b = q[1];
            if (rec->turned) std::swap(a, b);
            result = 1;
        }
    }
    if (first) *first = a;
    if (second) *second = b;
    return result;
}

int Write_Cross_Section(FILE* stream, const CrossSectionRecord* rec) {
    if (stream == nullptr || rec == nullptr) return 0;
    const int ints[10] = {rec->parametric, rec->table_group, rec->table_row, rec->tapered, rec->thickness_index,
                          rec->record_number, rec->reserved_a, rec->turned, rec->reserved_b, rec->marker};
    if (Stream_Printf(stream, "%d %d %d\n", rec->kind, rec->material, rec->code2) < 0) return 0;
    for (int v : ints) {
        if (Stream_Printf(stream, " %d", v) < 0) return 0;
    }
    if (Stream_Printf(stream, "\n") < 0) return 0;
    for (const double* row : {rec->carried, rec->start, rec->end}) {
        for (int i = 0; i < 10; ++i) {
            if (Stream_Printf(stream, " %lf", row[i]) < 0) return 0;
        }
        if (Stream_Printf(stream, "\n") < 0) return 0;
    }
    char name[kCrossSectionNameSize];
    std::memcpy(name, rec->name, sizeof name);
    name[kCrossSectionNameSize - 1] = '\0';
    if (Write_Delimited_Name(stream, name) != 0 || Stream_Printf(stream, "\n") < 0) return 0;
    return Stream_Printf(stream, "%d\n", Imported_Section_Number(rec->imported)) >= 0 ? 1 : 0;
}

int Read_Cross_Section(FILE* stream, CrossSectionRecord* rec) {
    if (stream == nullptr || rec == nullptr) return 0;
    CrossSectionRecord r;
    Init_Cross_Section(&r);
    if (Scan_File(stream, " %d%d%d", &r.kind, &r.material, &r.code2) != 3) return 0;
    int* ints[10] = {&r.parametric, &r.table_group, &r.table_row, &r.tapered, &r.thickness_index,
                     &r.record_number, &r.reserved_a, &r.turned, &r.reserved_b, &r.marker};
    for (int* v : ints) {
        if (Scan_File(stream, " %d", v) != 1) return 0;
    }
    for (double* row : {r.carried, r.start, r.end}) {
        for (int i = 0; i < 10; ++i) {
            if (Scan_File(stream, " %lf", &row[i]) != 1) return 0;
        }
    }
    char name[kDelimitedNameMax + 1];
    if (Read_Delimited_Name(stream, name) < 1) return 0;
    Copy_Name(&r, name);
    int number = 0;
    if (Scan_File(stream, " %d", &number) != 1) return 0;
    ImportedSection* imported = nullptr;
    if (number != 0) {
        imported = Find_Imported_Section(number);
        if (imported == nullptr && r.kind == kCrossSectionImported) return 0;
    }
    Release_Cross_Section(rec);
    *rec = r;
    rec->imported = imported;
    Use_Imported_Section(imported, +1);
    return 1;
}
