// The thin-walled model builder (contract in thin_walled_builder.h).
//
// Order of a build: form the key; compare it with the stored key; on a new
// description store it, reset the model and the stress state, then build by
// the key's kind (given values, imported block, database template or
// family), centre and turn, place, apply catalogue or formula values, and
// calculate. A failure leaves the stored key in place with force mode 0, so
// that the same description fails again at once until the cache is reset.

#include "section/thin_walled_builder.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "base/checked_scan.h"
#include "base/stream_print.h"
#include "base/text_tokens.h"
#include "section/analytic_values.h"
#include "section/family_line_model.h"
#include "section/lixa_input.h"
#include "section/lixa_link.h"
#include "section/model_table.h"
#include "section/profil_data.h"
#include "section/profil_file.h"
#include "section/record_values.h"
#include "section/section_line_model.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/section_calc.h"
#include "thinwall/section_description.h"
#include "thinwall/stress_points.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int kImportedLineSize = 100;
constexpr int kImportedReplacementLineSize = 200;
constexpr int kImportFailed = 99;

int value_options = kSectionValueOptionsInitial;

DwqbModel& Model() { return *Dwqb_Current_Model(); }

// The key's name as a terminated text (the key holds 36 bytes, zero-filled).
void Key_Name(const SectionDescription& key, char* out /* 37 bytes */) {
    std::memcpy(out, key.name, sizeof key.name);
    out[sizeof key.name] = '\0';
}

void Set_Key_Name(SectionDescription* key, const char* text) {
    std::memset(key->name, 0, sizeof key->name);
    std::size_t n = std::strlen(text);
    if (n > sizeof key->name) n = sizeof key->name;
    std::memcpy(key->name, text, n);
}

void Set_Model_Label(const char* text) {
    char* label = Model().label;
    std::memset(label, 0, sizeof Model().label);
    std::size_t n = strnlen(text, sizeof Model().label - 1);
    std::memcpy(label, text, n);
}

// The value path of flats and round bars: the exact values of the shape into
// the key, relative to the centroid.
void Simple_Values_Into_Key(SectionDescription* key, int shape, float first, float second, int* mode) {
    const float pair[2] = {first, second};
    double out[kShapeValueCount];
    Simple_Shape_Values(shape, pair, out, kShapeValueCount);
    std::memset(key->values, 0, sizeof key->values);
    float* v = key->values;
    v[0] = static_cast<float>(out[kShapeA]);
    v[1] = static_cast<float>(out[kShapeIy]);
    v[2] = static_cast<float>(out[kShapeWyPos]);
    v[3] = static_cast<float>(out[kShapeWyNeg]);
    v[4] = static_cast<float>(out[kShapeAvz]);
    v[5] = static_cast<float>(out[kShapeIz]);
    v[6] = static_cast<float>(out[kShapeWzPos]);
    v[7] = static_cast<float>(out[kShapeWzNeg]);
    v[8] = static_cast<float>(out[kShapeAvy]);
    v[9] = static_cast<float>(out[kShapeWT]);
    v[10] = static_cast<float>(out[kShapeIT]);
    v[13] = static_cast<float>(out[kShapeYmin] - out[kShapeYs]);
    v[14] = static_cast<float>(out[kShapeYmax] - out[kShapeYs]);
    v[15] = static_cast<float>(out[kShapeZmin] - out[kShapeZs]);
    v[16] = static_cast<float>(out[kShapeZmax] - out[kShapeZs]);
    key->kind = -1;
    key->rolled = 0;
    if (*mode == 1) *mode = 5;
    else if (*mode == 2) *mode = 6;
}

// The catalogue's values of a rolled name into the key (zero when unknown),
// with the message of an unknown section.
void Look_Up_Into_Key(SectionDescription* key, FILE* messages) {
    char name[sizeof key->name + 1];
    Key_Name(*key, name);
    std::memset(key->values, 0, sizeof key->values);
    char code[5] = {'E', 'R', 'R', 0, 0};
    Lookup_Rolled_Section(name, key->values, code);
    if (code[0] == 'E' && messages) Stream_Printf(messages, " %s\n", "Profil nicht bekannt.");
}

// Step 4 of the key: the values by kind.
void Form_Key(const double* placement, const int* ints, const char* name, const float* floats, int* mode,
              FILE* messages, SectionDescription* key) {
    std::memset(key, 0, sizeof *key);
    key->kind = ints[5];
    key->rolled = ints[3];
    key->turn = name[0];

    char trimmed[sizeof key->name + 1];
    std::size_t n = strnlen(name + 4, sizeof key->name);
    std::memcpy(trimmed, name + 4, n);
    trimmed[n] = '\0';
    Trim_Text_Ends(trimmed, 3);
    Set_Key_Name(key, trimmed);

    if (placement && (placement[0] != 0.0 || placement[1] != 0.0 || placement[2] != 0.0)) {
        key->placed = 1;
        key->y = placement[0];
        key->z = placement[1];
        key->angle = placement[2];
    }

    const float* g = floats + 20;
    if (key->kind < 0) {
        key->values[0] = static_cast<float>(10000.0 * g[0]);
        key->values[1] = static_cast<float>(100000000.0 * g[1]);
        key->values[2] = static_cast<float>(std::fabs(1000000.0 * g[3]));
        key->values[3] = static_cast<float>(-std::fabs(1000000.0 * g[2]));
    } else if (key->kind == kDescriptionImported) {
        // no values
    } else if (key->rolled > 0) {
        int family = Section_Family(trimmed);
        if (family != 11 && family != 12) {
            key->kind = kDescriptionByName;
            const SectionDescription* stored = Thin_Walled_Model_Key();
            if (stored->kind == kDescriptionByName && stored->rolled == key->rolled &&
                std::memcmp(stored->name, key->name, sizeof key->name) == 0) {
                std::memcpy(key->values, stored->values, sizeof key->values);
            } else {
                Look_Up_Into_Key(key, messages);
            }
        } else {
            Look_Up_Into_Key(key, messages);
            float v0 = key->values[0], v1 = key->values[1];
            if (family == 11) {
                if (key->turn == '-') Simple_Values_Into_Key(key, 1, v0, v1, mode);
                else Simple_Values_Into_Key(key, 1, v1, v0, mode);
            } else {
                Simple_Values_Into_Key(key, 4, v0, 0.0f, mode);
            }
        }
    } else if (key->kind == 11) {
        Simple_Values_Into_Key(key, 1, g[1], g[0], mode);
    } else if (key->kind == 12) {
        Simple_Values_Into_Key(key, 4, g[0], g[1], mode);
    } else {
        Fill_Parametric_Values(key->kind, key->values, floats, key->name);
        if (key->kind == kDescriptionTurnedI) key->turn = '-';
    }
}

double Reciprocal(double v) { return v != 0.0 ? 1.0 / v : 0.0; }

// Sections given by values: no plate lines, the values and four or two
// stress points set directly.
int Build_From_Values(const SectionDescription& key, int mode) {
    DwqbModel& m = Model();
    DwqbSectionBlock& b = m.values;
    const float* v = key.values;
    auto val = [v](int i) { return static_cast<double>(v[i]); };
    b.A = val(0);
    b.I_y0 = b.I_y = b.I_1 = val(1);
    b.I_z0 = b.I_z = b.I_2 = val(5);
    b.y_s = val(11);
    b.z_s = val(12);
    b.y_min = val(13), b.y_max = val(14), b.z_min = val(15), b.z_max = val(16);
    double t = std::fmin(val(14) - val(13), val(16) - val(15));

    ThinWalledStressState* state = Thin_Walled_Stress_State();
    DwqbStressPointTables* tb = state->tables;
    Note_DWQB_Stress_Points_Used(tb, 4, 0);
    double inv_A = Reciprocal(b.A);
    if (mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7) {
        b.I_T = val(10);
        b.W_1_zeta_max = val(2), b.W_1_zeta_min = val(3);
        b.W_2_eta_max = val(6), b.W_2_eta_min = val(7);
        // The moduli about y belong to the upper and lower edge, those about
        // z to the right and left edge.
        const double py[4] = {b.y_max, b.y_min, b.y_max, b.y_min};
        const double pz[4] = {b.z_max, b.z_max, b.z_min, b.z_min};
        bool solid = mode == 5 || mode == 6 || mode == 7;
        for (int i = 0; i < 4; ++i) {
            tb->points[i].y = py[i];
            tb->points[i].z = pz[i];
            tb->points[i].t = t;
            tb->points[i].c_N = inv_A;
            tb->points[i].c_M1 = Reciprocal(i < 2 ? val(2) : val(3));
            tb->points[i].c_M2 = Reciprocal(i == 0 || i == 2 ? val(6) : val(7));
            tb->points[i].c_Tt = Reciprocal(val(9));
            tb->points[i].c_V1 = solid ? 1.5 * inv_A : Reciprocal(val(8));
            tb->points[i].c_V2 = solid ? 1.5 * inv_A : Reciprocal(val(4));
        }
        tb->n_points = 4;
    } else {
        b.W_1_zeta_max = val(2), b.W_1_zeta_min = val(3);
        const double pz[2] = {b.z_max, b.z_min};
        for (int i = 0; i < 2; ++i) {
            tb->points[i].y = 0.0;
            tb->points[i].z = pz[i];
            tb->points[i].t = t;
            tb->points[i].c_N = inv_A;
            tb->points[i].c_M1 = Reciprocal(i == 0 ? val(2) : val(3));
            tb->points[i].c_V2 = Reciprocal(val(4));
        }
        tb->n_points = 2;
    }
    tb->n_positions = 0;
    if (key.placed) {
        double c = std::cos(key.angle), s = std::sin(key.angle);
        auto move = [&](double* y, double* z) {
            double yy = *y + key.y, zz = *z + key.z;
            *y = c * yy - s * zz;
            *z = s * yy + c * zz;
        };
        move(&b.y_s, &b.z_s);
        move(&b.y_M, &b.z_M);
        Model_Table_Transform(key.y, key.z, key.angle);
        double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
        bool first = true;
        auto widen = [&](double y, double z) {
            if (first || y < ylo) ylo = y;
            if (first || y > yhi) yhi = y;
            if (first || z < zlo) zlo = z;
            if (first || z > zhi) zhi = z;
            first = false;
        };
        for (int i = 0; i < m.table.node_count; ++i) widen(m.table.node_y[i], m.table.node_z[i]);
        for (int i = 0; i < tb->n_points; ++i) {
            move(&tb->points[i].y, &tb->points[i].z);
            widen(tb->points[i].y, tb->points[i].z);
        }
        b.y_min = ylo, b.y_max = yhi, b.z_min = zlo, b.z_max = zhi;
    }
    state->force_mode = mode;
    return 0;
}

// Reads one line of at most size - 1 characters (the rest of a longer line
// is skipped); 0 at the end of the file.
int Read_Line(FILE* input, char* buffer, int size) {
    if (std::fgets(buffer, size, input) == nullptr) return 0;
    std::size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[n - 1] = '\0';
    } else if (!std::feof(input)) {
        int c;
        while ((c = std::fgetc(input)) != EOF && c != '\n') {
        }
    }
    return 1;
}

struct ImportedNode {
    int id;
    double y, z;
};

struct ImportedLine {
    int id, start_id, end_id, type;
    double p[9];
};

int Import_Failed_With(FILE* messages, const char* text) {
    if (messages) Stream_Printf(messages, " %s\n", text);
    return kImportFailed;
}

// The block of an imported section in the cross-section program's input file.
int Build_From_Imported_Block(const SectionDescription& key, FILE* input, FILE* messages) {
    DwqbModel& m = Model();
    Set_Model_Label(" ?????");
    m.table.node_count = m.table.line_count = 0;
    m.kind = 1;
    m.options = 0;
    if (input == nullptr) return kImportFailed;
    char name[sizeof key.name + 1];
    Key_Name(key, name);
    if (!Seek_Keyword_Line(input, name, 1)) return kImportFailed;

    char line[kImportedReplacementLineSize];
    if (!Read_Line(input, line, kImportedLineSize)) return kImportFailed;
    int source = 0, extended = 0;
    int got = Scan_Text(line, " %i %i", &source, &extended);
    if (got < 1) return kImportFailed;
    m.kind = source;
    m.id1 = m.id2 = 0;
    bool extended_part = got == 2 && extended > 0;

    if (!Read_Line(input, line, kImportedLineSize)) return kImportFailed;
    if (const char* open = std::strchr(line, '\'')) {
        const char* close = std::strchr(open + 1, '\'');
        std::size_t n = close ? static_cast<std::size_t>(close - open - 1) : std::strlen(open + 1);
        if (n > sizeof m.label - 1) n = sizeof m.label - 1;
        std::memset(m.label, 0, sizeof m.label);
        std::memcpy(m.label, open + 1, n);
    }

    static ImportedNode nodes[kDwqbMaxNodes];
    static ImportedLine lines[kDwqbMaxLines];
    int node_count = 0, line_count = 0;
    if (!Read_Line(input, line, kImportedLineSize) || Scan_Text(line, " %d", &node_count) != 1) return kImportFailed;
    if (node_count > kDwqbMaxNodes) return Import_Failed_With(messages, "Es sind zuviele Knoten im Q8-LIXA-Profil vorhanden.");
    if (node_count < 0) return kImportFailed;
    for (int i = 0; i < node_count; ++i) {
        if (!Read_Line(input, line, kImportedLineSize)) return kImportFailed;
        if (Scan_Text(line, " %d%lf%lf", &nodes[i].id, &nodes[i].y, &nodes[i].z) != 3) return kImportFailed;
    }
    if (!Read_Line(input, line, kImportedLineSize) || Scan_Text(line, " %d", &line_count) != 1) return kImportFailed;
    if (line_count > kDwqbMaxLines) return Import_Failed_With(messages, "Es sind zuviele Kanten im Q8-LIXA-Profil vorhanden.");
    if (line_count < 0) return kImportFailed;
    for (int i = 0; i < line_count; ++i) {
        ImportedLine& l = lines[i];
        double t = 0.0;
        if (!Read_Line(input, line, kImportedLineSize)) return kImportFailed;
        if (Scan_Text(line, " %d%d%d%lf", &l.id, &l.start_id, &l.end_id, &t) != 4) return kImportFailed;
        int start = -1, end = -1;
        for (int k = 0; k < node_count && (start < 0 || end < 0); ++k) {
            if (nodes[k].id == l.start_id) start = k;
            if (nodes[k].id == l.end_id) end = k;
        }
        if (start < 0 || end < 0) return kImportFailed;
        l.type = 0;
        const double p[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
        std::memcpy(l.p, p, sizeof p);
    }

    if (extended_part && Lixa_Link_Available()) {
        int n = 0;
        if (!Read_Line(input, line, kImportedLineSize) || Scan_Text(line, " %d", &n) != 1) return kImportFailed;
        if (n > line_count) n = line_count;
        for (int j = 0; j < n; ++j) {
            if (!Read_Line(input, line, kImportedReplacementLineSize)) return kImportFailed;
            int type, unused[3];
            double f[9];
            if (Scan_Text(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &type, &unused[0], &unused[1],
                            &unused[2], &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]) != 13) {
                return kImportFailed;
            }
            // The file holds t_a, t_b, sagitta, the four fillets and the two
            // cut angles; the model takes the cut angles before the fillets.
            ImportedLine& l = lines[j];
            l.type = type;
            const double p[9] = {f[0], f[1], f[2], f[7], f[8], f[3], f[4], f[5], f[6]};
            std::memcpy(l.p, p, sizeof p);
        }
        if (!Read_Line(input, line, kImportedLineSize)) return kImportFailed;
        int mask = 0;
        double x[8] = {};
        int items = Scan_Text(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &mask, &x[0], &x[1], &x[2], &x[3], &x[4],
                                &x[5], &x[6], &x[7]);
        if (items < 1) return kImportFailed;
        DwqbSectionBlock& b = m.values;
        if ((mask & 4) && items >= 2) {
            b.I_T = x[0];
            m.options |= kDwqbOptGivenTorsion;
        }
        if ((mask & 8) && items >= 3) {
            b.I_omega = x[1];
            m.options |= kDwqbOptGivenWarping;
        }
        if ((mask & 32) && items >= 9) {
            b.I_omega_ref = x[2];
            b.y_M = x[3];
            b.z_M = x[4];
            b.r_omega = x[5];
            b.I_omega_z = x[6];
            b.I_omega_y = x[7];
            m.options |= kDwqbOptGivenShear;
        }
    }

    for (int i = 0; i < node_count; ++i) Model_Table_Add_Node(nodes[i].id, nodes[i].y, nodes[i].z);
    for (int i = 0; i < line_count; ++i) {
        const ImportedLine& l = lines[i];
        Model_Table_Add_Line(l.id, l.type, l.start_id, l.end_id, l.p);
    }
    return 0;
}

// The line-model template of a database shape: the number of nodes and
// lines, the line-model node of each model node, the line-model line of each
// model line and whether it runs reversed.
struct ProfileLineTemplate {
    char shape;
    int nodes, lines;
    int node_of[6];
    int line_of[5];
    int reversed[5];
};

const ProfileLineTemplate kTemplates[] = {
    {'D', 6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}},
    {'L', 3, 2, {0, 1, 2}, {0, 1}, {0, 1}},
    {'R', 4, 4, {2, 3, 0, 1}, {3, 2, 0, 1}, {1, 1, 0, 0}},
    {'T', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 1}},
    {'U', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 0}},
    {'Z', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 1}},
};

// The model from the profile database's line model; 0 when there is no
// usable template for the name (the family model is built instead).
int Build_From_Template(const SectionDescription& key) {
    char name[sizeof key.name + 1];
    Key_Name(key, name);
    const ProfilDataRecord* entry = Find_ProfilData_Section(name);
    if (entry == nullptr) return 0;
    const ProfileLineTemplate* row = nullptr;
    for (const ProfileLineTemplate& t : kTemplates) {
        if (t.shape == entry->shape) row = &t;
    }
    if (row == nullptr) return 0;
    SectionLineModel* lm = Build_Section_Line_Model(entry);
    if (lm == nullptr) return 0;
    if (lm->node_count != row->nodes || lm->line_count != row->lines) {
        Free_Section_Line_Model(lm);
        return 0;
    }
    double b = key.values[1], h = key.values[0];
    int model_node_of[6] = {};  // line-model node -> model node id
    for (int k = 0; k < row->nodes; ++k) {
        int j = row->node_of[k];
        model_node_of[j] = k + 1;
        Model_Table_Add_Node(k + 1, lm->nodes[j]->y - b, lm->nodes[j]->z - h);
    }
    for (int k = 0; k < row->lines; ++k) {
        const LineModelLine& l = *lm->lines[row->line_of[k]];
        int start = model_node_of[l.start_node], end = model_node_of[l.end_node];
        if (!row->reversed[k]) {
            const double p[9] = {l.t_start, l.t_end, l.arc_height, l.angle_a * kRadiansPerDegree,
                                 l.angle_b * kRadiansPerDegree, l.r_start_left, l.r_start_right, l.r_end_left,
                                 l.r_end_right};
            Model_Table_Add_Line(k + 1, 0, start, end, p);
        } else {
            const double p[9] = {l.t_end, l.t_start, -l.arc_height, l.angle_b * kRadiansPerDegree,
                                 l.angle_a * kRadiansPerDegree, l.r_end_right, l.r_end_left, l.r_start_right,
                                 l.r_start_left};
            Model_Table_Add_Line(k + 1, 0, end, start, p);
        }
    }
    Free_Section_Line_Model(lm);
    Set_Model_Label(name);
    return 1;
}

void Turn_Catalogue_Values(const SectionDescription& key) {
    DwqbModel& m = Model();
    DwqbSectionBlock& b = m.values;
    if (m.options & kDwqbOptGivenSection) {
        double y = b.y_s, z = b.z_s;
        b.y_s = -z;
        b.z_s = y;
        std::swap(b.I_1, b.I_2);
        double w1p = b.W_1_zeta_max, w1n = b.W_1_zeta_min, w2p = b.W_2_eta_max, w2n = b.W_2_eta_min;
        b.W_1_zeta_max = -w2n;
        b.W_1_zeta_min = -w2p;
        b.W_2_eta_max = w1p;
        b.W_2_eta_min = w1n;
    }
    if ((m.options & kDwqbOptGivenPlastic) && !(key.placed && key.angle != 0.0)) std::swap(b.W_pl_y, b.W_pl_z);
}

// The catalogue's values of a rolled section (c_y, c_z: the centre of the
// outline box before centring).
void Apply_Catalogue_Values(const SectionDescription& key, double c_y, double c_z) {
    DwqbModel& m = Model();
    DwqbSectionBlock& b = m.values;
    const float* v = key.values;
    auto val = [v](int i) { return static_cast<double>(v[i]); };
    if (value_options & 0x2) {
        m.options |= kDwqbOptGivenSection;
        b.A = val(4);
        // The catalogue gives the centroid from the right edge; a section
        // centred on its vertical axis may store 0 for it.
        double from_right = val(7) != 0.0 ? val(7) : val(1) / 2.0;
        b.y_s = -from_right - c_y;
        b.z_s = -val(6) - c_z;
        b.alpha = std::atan(val(8));
        b.I_1 = val(13);
        b.I_2 = val(18);
        // The catalogue holds the extreme fibre distances of the principal
        // axes (cm); the model takes moduli.
        b.W_1_zeta_max = std::fabs(val(15)) > 0.0 ? b.I_1 / std::fabs(val(15)) : 0.0;
        b.W_1_zeta_min = std::fabs(val(14)) > 0.0 ? -b.I_1 / std::fabs(val(14)) : 0.0;
        b.W_2_eta_max = std::fabs(val(20)) > 0.0 ? b.I_2 / std::fabs(val(20)) : 0.0;
        b.W_2_eta_min = std::fabs(val(19)) > 0.0 ? -b.I_2 / std::fabs(val(19)) : 0.0;
    }
    if ((value_options & 0x10) && val(17) > 0.0 && val(22) > 0.0) {
        m.options |= kDwqbOptGivenPlastic;
        b.W_pl_y = val(17);
        b.W_pl_z = val(22);
    }
    if ((value_options & 0x4) && val(23) > 0.0) {
        m.options |= kDwqbOptGivenTorsion;
        b.I_T = val(23);
    }
    if ((value_options & 0x8) && val(24) > 0.0) {
        m.options |= kDwqbOptGivenWarping;
        b.I_omega = val(24);
    }
    if (key.turn == '-') Turn_Catalogue_Values(key);
}

void Apply_Formula_Values(const SectionDescription& key) {
    ThinWalledFormulaValues out;
    int flags = (value_options >> 12) & 0x1E;
    if (!Thin_Walled_Formula_Values(key.kind, key.values, flags, &out)) return;
    DwqbModel& m = Model();
    DwqbSectionBlock& b = m.values;
    if (out.flags & 0x2) {
        m.options |= kDwqbOptGivenSection;
        b.A = out.A;
        b.y_s = out.y_S;
        b.z_s = out.z_S;
        b.alpha = out.alpha;
        b.I_1 = out.I_1;
        b.I_2 = out.I_2;
        b.W_1_zeta_max = out.W_1pos;
        b.W_1_zeta_min = out.W_1neg;
        b.W_2_eta_max = out.W_2pos;
        b.W_2_eta_min = out.W_2neg;
    }
    if (out.flags & 0x10) {
        m.options |= kDwqbOptGivenPlastic;
        b.W_pl_y = out.pair[0];
        b.W_pl_z = out.pair[1];
    }
    if (out.flags & 0x4) {
        m.options |= kDwqbOptGivenTorsion;
        b.I_T = out.I_T;
    }
    if (out.flags & 0x8) {
        m.options |= kDwqbOptGivenWarping;
        b.I_omega = out.warping;
    }
}

void Place_Given_Values(const SectionDescription& key) {
    if (!key.placed) return;
    DwqbModel& m = Model();
    DwqbSectionBlock& b = m.values;
    double c = std::cos(key.angle), s = std::sin(key.angle);
    auto move = [&](double* y, double* z) {
        double yy = *y + key.y, zz = *z + key.z;
        *y = c * yy - s * zz;
        *z = s * yy + c * zz;
    };
    bool turned = false;
    if (m.options & kDwqbOptGivenSection) {
        move(&b.y_s, &b.z_s);
        b.alpha += key.angle;
        turned = true;
    }
    if (m.options & kDwqbOptGivenShear) {
        move(&b.y_M, &b.z_M);
        if (!turned) b.alpha += key.angle;
    }
}

bool Is_Parametric_Kind(int kind) { return (kind >= 1 && kind <= 10) || kind == 13 || kind == 14; }

// Builds the model of a new key; the result of the build.
int Build_New_Model(const SectionDescription& key, int mode, FILE* input, FILE* messages) {
    if (key.kind < 0) return Build_From_Values(key, mode);

    bool family_built = false;
    if (key.kind == kDescriptionImported) {
        int failed = Build_From_Imported_Block(key, input, messages);
        if (failed) return failed;
    } else {
        bool templated = key.rolled > 0 && Profile_Manager_Present() && Build_From_Template(key);
        if (!templated) {
            char name[sizeof key.name + 1];
            Key_Name(key, name);
            int found = 0;
            Build_Family_Line_Model(key.rolled, name, key.values, &found);
            family_built = found != 0;
            Set_Model_Label(name);
        }
    }

    double c_y = 0.0, c_z = 0.0;
    if (key.kind != kDescriptionImported) {
        double y_min, z_min, y_max, z_max;
        Calc_DWQB_Extents(&y_min, &z_min, &y_max, &z_max);
        c_y = (y_min + y_max) / 2.0;
        c_z = (z_min + z_max) / 2.0;
        if (key.turn == '-') {
            Model_Table_Transform(-c_y, -c_z, kPi / 2.0);
        } else if (c_y != 0.0 || c_z != 0.0) {
            Model_Table_Transform(-c_y, -c_z, 0.0);
        }
    }
    if (key.placed) Model_Table_Transform(key.y, key.z, key.angle);

    if (key.kind == kDescriptionByName && key.rolled > 0 && (value_options & 0x1E) != 0) {
        Apply_Catalogue_Values(key, c_y, c_z);
    } else if (Is_Parametric_Kind(key.kind) && (value_options & 0x1E000) != 0) {
        Apply_Formula_Values(key);
    }
    Place_Given_Values(key);

    int result = Calc_DWQB_Section();
    if (result >= 1) return result;
    int coefficients = Calc_DWQB_Stress_Coefficients();
    if (coefficients > 0) return coefficients;
    ThinWalledStressState* state = Thin_Walled_Stress_State();
    if (family_built) {
        state->force_mode = mode;
        return coefficients;
    }
    int collected = Collect_DWQB_Plate_Lines();
    if (collected < 1) state->force_mode = mode;
    return collected;
}

}  // namespace

int Section_Value_Options() { return value_options; }

void Set_Section_Value_Options(int options) { value_options = options; }

int Fill_Parametric_Values(int kind, float* values, const float* floats, char* name) {
    const float* g = floats + 20;
    static const char* const kGeneric[] = {nullptr,           "I-Querschnitt  ", "T-Querschnitt  ", "U-Querschnitt  ",
                                           "M-Querschnitt  ", "L-Querschnitt  ", "Z-Querschnitt  ", "R-Querschnitt  "};
    auto set_name = [name](const char* text) {
        std::memset(name, 0, 36);
        std::memcpy(name, text, std::strlen(text));
    };
    int n;
    std::memset(values, 0, 36 * sizeof(float));
    if (kind == 8 || kind == 9 || kind == 10) {
        for (int i = 0; i < 8; ++i) values[i] = g[i];
        set_name(kind == 8 ? "Q31" : (kind == 9 ? "Q23" : "Q24"));
        n = 8;
    } else if (kind == 13) {
        for (int i = 0; i < 6; ++i) values[i] = g[i];
        set_name("Q22");
        n = 6;
    } else if (kind == 6) {
        values[0] = g[0];
        values[1] = 2.0f * g[1] - g[2];
        values[2] = g[2];
        values[3] = g[3];
        set_name(kGeneric[6]);
        n = 4;
    } else {
        for (int i = 0; i < 4; ++i) values[i] = g[i];
        if (kind == 14) set_name(kGeneric[1]);
        else if (kind >= 1 && kind <= 7) set_name(kGeneric[kind]);
        n = 4;
    }
    return n;
}

namespace {

// The build with the given input, or, when open_lixa is set and the input is
// none, with the cross-section program's input file opened for an imported
// description that is built anew.
int Build_Model(const double* placement, const int* ints, const char* name, const float* floats, int mode,
                FILE* input, bool open_lixa, FILE* messages) {
    ThinWalledStressState* state = Thin_Walled_Stress_State();
    if (ints == nullptr || name == nullptr || floats == nullptr) {
        state->force_mode = 0;
        return 1;
    }
    SectionDescription key;
    Form_Key(placement, ints, name, floats, &mode, messages, &key);

    int result;
    if (Compare_Section_Description(&key, Thin_Walled_Model_Key()) == 0) {
        if (state->force_mode == 0) {
            result = 1;
        } else {
            state->force_mode = mode;
            result = 0;
        }
    } else if (!Copy_Section_Description(Thin_Walled_Model_Key(), &key)) {
        state->force_mode = 0;
        result = 1;
    } else {
        Reset_DWQB_Model();
        Reset_Point_Stress_State();
        FILE* opened = nullptr;
        if (open_lixa && input == nullptr && key.kind == kDescriptionImported) input = opened = Read_Lixa_Input();
        result = Build_New_Model(key, mode, input, messages);
        if (opened) std::fclose(opened);
        if (result >= 1) state->force_mode = 0;
    }
    Free_Section_Description(&key);
    return result;
}

}  // namespace

int Build_Thin_Walled_Model(const double* placement, const int* ints, const char* name, const float* floats,
                            int mode, FILE* input, FILE* messages) {
    return Build_Model(placement, ints, name, floats, mode, input, false, messages);
}

int Build_Thin_Walled_Model_Reading_Lixa(const double* placement, const int* ints, const char* name,
                                         const float* floats, int mode, FILE* messages) {
    return Build_Model(placement, ints, name, floats, mode, nullptr, true, messages);
}

int Build_Thin_Walled_Model_At_Origin(const int* ints, const char* name, const float* floats, int mode, FILE* input,
                                      FILE* messages) {
    return Build_Thin_Walled_Model(nullptr, ints, name, floats, mode, input, messages);
}

void Reset_Thin_Walled_Builder() {
    value_options = kSectionValueOptionsInitial;
    Free_Section_Description(Thin_Walled_Model_Key());
    Init_Section_Description(Thin_Walled_Model_Key());
    Reset_Point_Stress_State();
    Reset_Section_Values_Cache();
}
