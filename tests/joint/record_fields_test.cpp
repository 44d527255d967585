// The copy, comparison, writer and reader of the connection record against
// a field table written from the struct and the record's contract (see
// support/record_fields.h). The comparison is the snapshot that tells a
// changed connection from the saved one, so a field it forgets is a change
// the user is never asked to save; a field the writer forgets is lost with
// the input file.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "support/connection_fixture.h"
#include "support/record_fields.h"
#include "support/record_tables.h"

namespace {

using namespace record_fields;

constexpr unsigned kCW = kCopied | kWritten;
constexpr unsigned kCC = kCopied | kCompared;

// One side. Its layouts use two vertical rows and one horizontal row at
// both beams: the distances in use are compared, copied and written, the
// slots behind them are not part of the record's data. The working values
// of the data check are copied and compared but computed again by a read;
// the side's summary belongs to the results. The embedded sections, plates
// and fasteners are written and read by their own blocks (their tables are
// checked on their own); a read of the connection then runs the data check,
// which gives them their derived values (the plates from the cleat, the
// fasteners' table values), so here they are checked for copy and compare.
std::vector<Field> Side_Fields() {
    using S = ConnectionSide;
    return Join({
        {RECORD_FIELD(S, present, kAll), RECORD_FIELD(S, side_option, kAll)},
        RECORD_NESTED(S, beam, Section_Fields(0), kCC),
        RECORD_NESTED(S, cleat, Section_Fields(0), kCC),
        RECORD_NESTED(S, plates[0], Plate_Fields(), kCC),
        RECORD_NESTED(S, plates[1], Plate_Fields(), kCC),
        {
            RECORD_FIELD(S, b_a, kAll),
            RECORD_FIELD(S, e_o, kAll),
            RECORD_FIELD(S, e_u, kAll),
            RECORD_FIELD(S, a_o, kAll),
            RECORD_FIELD(S, a_u, kAll),
            RECORD_FIELD(S, s, kAll),
            RECORD_FIELD(S, ue_o, kAll),
            RECORD_FIELD(S, h_o, kAll),
            RECORD_FIELD(S, notch_ep_o, kAll),
            RECORD_FIELD(S, notch_ep_u, kAll),
            RECORD_FIELD(S, notch_drilled, kAll),
            RECORD_FIELD(S, r_notch, kAll),
            RECORD_FIELD(S, centred, kAll),
            RECORD_FIELD(S, web_reinforced, kAll),
        },
        RECORD_NESTED(S, fastener_a, Fastener_Fields(), kCC),
        {
            RECORD_FIELD(S, bolt_opts_ht, kAll),
            RECORD_FIELD(S, n_z_ht, kSkip),
            RECORD_SLOTS(S, e_z_ht, 0, 2, kAll),
            RECORD_SLOTS(S, e_z_ht, 2, kLayoutSlots, kNone),
            RECORD_FIELD(S, n_x_ht, kAll),
            RECORD_FIELD(S, e_x0_ht, kAll),
            RECORD_FIELD(S, p_x_ht, kAll),
        },
        RECORD_NESTED(S, fastener_b, Fastener_Fields(), kCC),
        {
            RECORD_FIELD(S, bolt_opts_nt, kAll),
            RECORD_FIELD(S, n_z, kSkip),
            RECORD_SLOTS(S, d_z, 0, 2, kAll),
            RECORD_SLOTS(S, d_z, 2, kLayoutSlots, kNone),
            RECORD_FIELD(S, n_y, kSkip),
            RECORD_SLOTS(S, d_y, 0, 1, kAll),
            RECORD_SLOTS(S, d_y, 1, kLayoutSlots, kNone),
            RECORD_FIELD(S, a_w, kAll),
            RECORD_FIELD(S, a_w2, kAll),
            RECORD_FIELD(S, ue_u, kCC),
            RECORD_FIELD(S, h_u, kCC),
            RECORD_FIELD(S, notch_o, kCC),
            RECORD_FIELD(S, notch_u, kCC),
            RECORD_FIELD(S, e_x, kCopied),
            RECORD_FIELD(S, e_z_w, kCopied),
            RECORD_FIELD(S, e_x_w, kCopied),
            RECORD_FIELD(S, e_z_w_FB, kCopied),
            RECORD_FIELD(S, V_Rd_HT, kNone),
            RECORD_FIELD(S, N_Rd_HT, kNone),
            RECORD_FIELD(S, V_Rd_NT, kNone),
            RECORD_FIELD(S, N_Rd_NT, kNone),
            RECORD_FIELD(S, V_Rd_bearing_HT, kNone),
            RECORD_FIELD(S, bearing_check_no_HT, kNone),
            RECORD_FIELD(S, t_req_HT, kNone),
            RECORD_FIELD(S, U_max, kNone),
        },
    });
}

// The load cases are owned arrays with their own tests.
std::vector<Field> Load_Set_Fields() {
    return {
        RECORD_FIELD(JointLoadSet, count, kSkip),
        RECORD_FIELD(JointLoadSet, active, kCW),
        RECORD_FIELD(JointLoadSet, cases_a, kNone),
        RECORD_FIELD(JointLoadSet, cases_b, kNone),
        // The loads page's V_y columns: copied, never stored (a read sets it).
        RECORD_FIELD(JointLoadSet, lateral_shear_off, kCopied),
    };
}

// The print control; its preface is an owned text with its own tests.
std::vector<Field> Print_Control_Fields() {
    using P = PrintControl;
    return {
        RECORD_FIELD(P, graphics, kCW),
        RECORD_FIELD(P, additional_info, kCW),
        RECORD_FIELD(P, safety_factors, kCW),
        RECORD_FIELD(P, input_parameters, kCW),
        RECORD_FIELD(P, annex_parameters, kCW),
        RECORD_FIELD(P, regulations, kCW),
        RECORD_FIELD(P, design_values, kCW),
        RECORD_FIELD(P, intermediate_results, kCW),
        RECORD_FIELD(P, explanatory_sketches, kCW),
        RECORD_FIELD(P, results_level, kCW),
        RECORD_FIELD(P, detail, kCW),
        RECORD_FIELD(P, suppress_numbering, kCW),
        RECORD_FIELD(P, photorealistic, kCW),
        RECORD_FIELD(P, drawing_scale, kCW),
        RECORD_FIELD(P, tolerance, kCW),
        RECORD_FIELD(P, preface, kNone),
    };
}

// The record: the geometry is compared (main beam, type, support, the
// sides, D1 and D2); the codes, switches, factors, the uniform grade and
// bolts, methods and options are copied and written only; the derived
// values are copied; the load cases and the preface are owned arrays with
// their own tests; the results are neither copied nor written.
std::vector<Field> Connection_Fields() {
    using R = ConnectionRecord;
    return Join({
        {
            RECORD_FIELD(R, code, kCW),
            RECORD_FIELD(R, verify, kCW),
            RECORD_FIELD(R, check_connection, kCW),
            RECORD_FIELD(R, check_section, kCW),
            RECORD_FIELD(R, section_method, kCW),
            RECORD_FIELD(R, notch_region_only, kCW),
            RECORD_FIELD(R, check_welds, kCW),
            RECORD_FIELD(R, gamma_M, kCW),
        },
        RECORD_NESTED(R, safety, Safety_Fields(), kCopied),
        {
            RECORD_FIELD(R, type, kAll),
            RECORD_FIELD(R, weld_method, kCW),
            RECORD_FIELD(R, method, kCW),
            RECORD_FIELD(R, support, kAll),
            RECORD_FIELD(R, hinge_at_main_beam, kCW),
        },
        RECORD_NESTED(R, main_beam, Section_Fields(0), kCC),
        RECORD_NESTED(R, side[0], Side_Fields(), kAll),
        RECORD_NESTED(R, side[1], Side_Fields(), kAll),
        {RECORD_FIELD(R, uniform_grade, kCW)},
        RECORD_NESTED(R, uniform_material, Material_Fields(), kCW),
        {RECORD_FIELD(R, uniform_bolts, kCW)},
        RECORD_NESTED(R, fastener, Fastener_Fields(), kCW),
        {
            RECORD_FIELD(R, uniform_thread, kCW),
            RECORD_FIELD(R, check_spacings, kCW),
            RECORD_FIELD(R, model_safety, kCW),
            RECORD_FIELD(R, ignore_prerequisites, kCW),
            RECORD_FIELD(R, no_contact_pressure, kCW),
            RECORD_FIELD(R, contact_height, kCW),
            RECORD_FIELD(R, bearing_share_slotted, kCW),
            RECORD_FIELD(R, no_bearing_limit, kCW),
            RECORD_FIELD(R, derived_spare, kCopied),
            RECORD_FIELD(R, main_height, kCC),
            RECORD_FIELD(R, e_HT, kCC),
            RECORD_FIELD(R, subcomponent_a, kCopied),
            RECORD_FIELD(R, subcomponent_b, kCopied),
            RECORD_FIELD(R, derived_flag, kCopied),
        },
        RECORD_NESTED(R, loads, Load_Set_Fields(), kAll),
        RECORD_NESTED(R, print_control, Print_Control_Fields(), kAll),
        {
            RECORD_FIELD(R, results, kNone),
            RECORD_FIELD(R, results_count, kNone),
            RECORD_FIELD(R, U_max, kNone),
            RECORD_FIELD(R, U_ct_max, kNone),
            RECORD_FIELD(R, governing, kNone),
            RECORD_FIELD(R, not_provable, kNone),
            RECORD_FIELD(R, prerequisites_waived, kNone),
            RECORD_FIELD(R, viewer_on, kCW),
            RECORD_FIELD(R, active_cases, kNone),
            RECORD_FIELD(R, verifying, kNone),
            RECORD_FIELD(R, notes, kNone),
            RECORD_FIELD(R, verdict, kNone),
        },
    });
}

// The defaults with parametric welded sections of the user's steel, own
// fasteners and steel on each side, and both sides present, so that no
// value of the record is derived from another when it is read back.
void Connection_Base(ConnectionRecord* r) {
    ConnectionRecord_Init(r);
    ConnectionRecord_SetDefaults(r);
    Release_Section_Record(&r->main_beam);
    Section_Base(&r->main_beam, 0);
    for (ConnectionSide& s : r->side) {
        s.present = 1;
        Release_Section_Record(&s.beam);
        Release_Section_Record(&s.cleat);
        Section_Base(&s.beam, 0);
        Section_Base(&s.cleat, 0);
        s.cleat.type = 3;  // an angle 100 × 100 × 10
        s.cleat.h = s.cleat.b_fo = 100;
        s.cleat.t_w = s.cleat.t_fo = 10;
        User_Plate(&s.plates[0], 20.0);
        User_Plate(&s.plates[1], 12.0);
        User_Material(&s.fastener_a.material);
        User_Material(&s.fastener_b.material);
    }
    r->uniform_grade = 0;
    r->uniform_bolts = 0;
    User_Material(&r->uniform_material);
    User_Material(&r->fastener.material);
}

class ConnectionRecordFields : public JointTest {};

TEST_F(ConnectionRecordFields, CopyCompareWriteAndReadEveryField) {
    RecordOps<ConnectionRecord> ops;
    ops.make_base = Connection_Base;
    ops.copy = [](const ConnectionRecord* source, ConnectionRecord* destination) {
        ConnectionRecord_Copy(source, destination);
    };
    ops.equal = [](const ConnectionRecord* a, const ConnectionRecord* b) { return ConnectionRecord_Compare(a, b) == 1; };
    ops.write = [](FILE* f, const ConnectionRecord* r) {
        ConnectionRecord copy = *r;  // the writer takes a non-const record and leaves it as it is
        return ConnectionRecord_Write(f, &copy);
    };
    ops.read = ConnectionRecord_Read;
    ops.release = ConnectionRecord_Release;
    Check_Record(ops, Connection_Fields());
}

// The print control on its own: every switch, the scale and the tolerance
// are copied, written and read (its preface has its own tests).
TEST_F(ConnectionRecordFields, PrintControl) {
    RecordOps<PrintControl> ops;
    ops.make_base = [](PrintControl* p) {
        *p = PrintControl{};
        PrintControl_Init(p);
    };
    ops.copy = [](const PrintControl* source, PrintControl* target) { PrintControl_Copy(source, target); };
    ops.write = [](FILE* f, const PrintControl* p) {
        PrintControl copy = *p;  // the writer takes a non-const block; without a preface it leaves it as it is
        return PrintControl_Write(f, &copy);
    };
    ops.read = PrintControl_Read;
    ops.release = PrintControl_Release;
    Check_Record(ops, Print_Control_Fields());
}

}  // namespace

namespace {

using namespace record_fields;

// The load cases live in two owned arrays, which the byte-wise check of a
// record does not reach; this check changes each field of a first, a middle
// and a last case of either array and expects the copy and a write and
// read to bring the whole set back.
std::vector<Field> Load_Case_Fields() {
    const unsigned kCW = kCopied | kWritten;
    return {
        RECORD_FIELD(JointLoadCase, name, kCW), RECORD_FIELD(JointLoadCase, N1, kCW),
        RECORD_FIELD(JointLoadCase, V1z, kCW),  RECORD_FIELD(JointLoadCase, V1y, kCW),
        RECORD_FIELD(JointLoadCase, N2, kCW),   RECORD_FIELD(JointLoadCase, V2z, kCW),
        RECORD_FIELD(JointLoadCase, V2y, kCW),
    };
}

constexpr int kBaseCases = 3;

// Three cases in either array, all values different, the second in force.
void Load_Base(JointLoadSet* set) {
    JointLoads_Alloc(set, kBaseCases, kLoadTableSecond);
    JointLoadCase* arrays[] = {set->cases_a, set->cases_b};
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < kBaseCases; ++i) {
            JointLoadCase& c = arrays[k][i];
            std::snprintf(c.name, sizeof c.name, "LF %c%d", 'a' + k, i + 1);
            const double base = 1000.0 * (10 * k + i + 1);
            c.N1 = base + 1, c.V1z = base + 2, c.V1y = base + 3;
            c.N2 = -(base + 4), c.V2z = base + 5, c.V2y = -(base + 6);
        }
    }
}

// Count, table in force and every field of every case agree.
void Expect_Same_Set(const JointLoadSet& got, const JointLoadSet& want, const char* what) {
    ASSERT_EQ(got.count, want.count) << what;
    EXPECT_EQ(got.active, want.active) << what;
    ASSERT_NE(got.cases_a, nullptr) << what;
    ASSERT_NE(got.cases_b, nullptr) << what;
    const JointLoadCase* got_arrays[] = {got.cases_a, got.cases_b};
    const JointLoadCase* want_arrays[] = {want.cases_a, want.cases_b};
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < want.count; ++i) {
            for (const Field& f : Load_Case_Fields()) {
                EXPECT_TRUE(Same_Element(Bytes(got_arrays[k][i]), Bytes(want_arrays[k][i]), f, f.offset))
                    << what << ": array " << k << ", case " << i << ", " << f.name;
            }
        }
    }
}

// The copy of changed into a set of other contents, and changed written
// and read back into a set of other contents, both equal changed.
void Expect_Carried(JointLoadSet* changed) {
    JointLoadSet copy;
    JointLoads_Alloc(&copy, 1, kLoadTableFirst);
    JointLoads_Copy(changed, &copy);
    Expect_Same_Set(copy, *changed, "copy");
    JointLoads_Release(&copy);

    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(JointLoads_Write(file, changed), 0);
    std::rewind(file);
    JointLoadSet back;
    JointLoads_Alloc(&back, 1, kLoadTableFirst);
    EXPECT_EQ(JointLoads_Read(file, &back), 0);
    std::fclose(file);
    Expect_Same_Set(back, *changed, "write and read");
    JointLoads_Release(&back);
}

TEST(LoadSetFields, EveryFieldOfEveryCaseIsCopiedWrittenAndRead) {
    const std::vector<Field> fields = Load_Case_Fields();
    Expect_Covers(fields, sizeof(JointLoadCase), alignof(JointLoadCase));
    for (int k = 0; k < 2; ++k) {
        for (int i : {0, 1, kBaseCases - 1}) {
            for (const Field& f : fields) {
                SCOPED_TRACE("array " + std::to_string(k) + ", case " + std::to_string(i) + ", " + f.name);
                JointLoadSet changed;
                Load_Base(&changed);
                JointLoadCase& c = (k == 0 ? changed.cases_a : changed.cases_b)[i];
                ASSERT_TRUE(Change(reinterpret_cast<unsigned char*>(&c), f, f.offset));
                Expect_Carried(&changed);
                JointLoads_Release(&changed);
            }
        }
    }
}

// The table in force and the count are carried too; a larger set is not
// cut to the destination's size.
TEST(LoadSetFields, TableInForceAndCountAreCarried) {
    for (int active : {kLoadTableFirst, kLoadTableSecond, kLoadTableNone}) {
        SCOPED_TRACE(active);
        JointLoadSet changed;
        Load_Base(&changed);
        changed.active = active;
        Expect_Carried(&changed);
        JointLoads_Release(&changed);
    }
    JointLoadSet larger;
    JointLoads_Alloc(&larger, 7, kLoadTableFirst);
    larger.cases_a[6].N1 = 12345.0;
    larger.cases_b[6].V2y = -678.0;
    std::snprintf(larger.cases_b[6].name, sizeof larger.cases_b[6].name, "Wind");
    Expect_Carried(&larger);
    JointLoads_Release(&larger);
}

}  // namespace
