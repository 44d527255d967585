// The connection record: initial values and defaults, copy and compare, the
// getters, and the text form with its version rules and read errors.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "base/run_switches.h"
#include "support/connection_fixture.h"
#include "material/fastener_record.h"
#include "support/list_capture.h"

namespace {

// Takes the connection record through its life: set up by ConnectionRecord_Init or
// ConnectionRecord_SetDefaults, edited, copied, compared, written as text and read back. Reading
// returns 0 for a record taken, 1 for a refused text and 2 where a negative version gives the
// defaults. ConnectionRecord_Compare returns 1 for equal but passes over the loads, gamma_M and
// the print control, so tests that depend on loads or print control compare them separately.
// Old_Format writes the layouts of earlier versions, which the version tests feed to the same
// reader.
class ConnectionRecordTest : public JointTest {};

TEST_F(ConnectionRecordTest, InitialValuesOfAComponentWithoutInputFile) {
    OwnedRecord r;
    ConnectionRecord_Init(r.get());
    // The order of this list must match the expected values below: the two arrays are compared as
    // one block, so a failure does not say which flag differs.
    const int flags[] = {r->code, r->verify, r->check_connection, r->check_section, r->section_method,
                         r->notch_region_only, r->check_welds};
    const int expected[] = {0, 1, 1, 1, 0, 1, 1};
    EXPECT_EQ(std::memcmp(flags, expected, sizeof flags), 0);
    EXPECT_EQ(r->viewer_on, 0);
    EXPECT_EQ(r->type, kTypeCleatsBoltedWelded);
    EXPECT_EQ(r->weld_method, 1);
    EXPECT_EQ(r->hinge_at_main_beam, 1);
    EXPECT_EQ(r->uniform_grade, 1);
    EXPECT_EQ(r->uniform_bolts, 1);
    EXPECT_EQ(r->side[kSideRight].present, 0);
    EXPECT_EQ(r->side[kSideLeft].present, 0);
    EXPECT_EQ(r->loads.count, 1);
    EXPECT_STREQ(r->loads.cases_a[0].name, " ");
    EXPECT_NE(r->results, nullptr);
    EXPECT_EQ(r->governing, -1);
    EXPECT_EQ(r->print_control.results_level, kResultsTabular);
}

TEST_F(ConnectionRecordTest, ResultArrayFollowsTheLoadCases) {
    OwnedRecord r;
    ConnectionRecord_Init(r.get());
    // Results are sized by the number of load cases, so a count of 0 has to be raised to 1 before
    // results[0] can be used.
    r->loads.count = 0;  // a record with no load case gets one entry
    CombinationResults_Alloc(r.get());
    EXPECT_EQ(r->loads.count, 1);
    // Values left over from an earlier calculation, set so that the second allocation has
    // something to clear.
    r->results[0].U_v[0] = 0.5;
    r->side[kSideLeft].U_max = 0.9;
    r->U_max = 0.9;
    r->governing = 3;
    // The load table comes first, because the result array takes its length from loads.count:
    // seven cases, seven entries.
    JointLoads_Alloc(&r->loads, 7, kLoadTableFirst);
    CombinationResults_Alloc(r.get());
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r->results[i].U_v[0], 0.0);  // zero-filled, all seven usable
    EXPECT_EQ(r->side[kSideLeft].U_max, 0.0);
    EXPECT_EQ(r->U_max, 0.0);
    EXPECT_EQ(r->governing, -1);
}

TEST_F(ConnectionRecordTest, DefaultsAreAnIpe300WithBoltedCleatsOnTheRight) {
    OwnedRecord r;
    EXPECT_EQ(ConnectionRecord_SetDefaults(r.get()), 0);
    EXPECT_EQ(r->gamma_M, 1.1);
    EXPECT_EQ(r->safety.normed, 1);
    // Only a lower bound, since the value depends on the annex in force.
    EXPECT_GT(r->safety.gamma_M2, 1.0);  // taken from the active annex
    EXPECT_EQ(r->type, kTypeCleatsBolted);
    // Six letters and 33 blanks give a name of 39 characters; a comparison with the bare name
    // would fail.
    EXPECT_EQ(std::string(r->main_beam.name), std::string("IPE400").append(33, ' '));  // padded, as read
    EXPECT_EQ(r->main_beam.h, 400.0);
    const ConnectionSide& right = r->side[kSideRight];
    const ConnectionSide& left = r->side[kSideLeft];
    EXPECT_EQ(right.present, 1);
    EXPECT_EQ(std::string(right.beam.name).substr(0, 7), "IPE300 ");
    EXPECT_EQ(right.beam.h, 300.0);
    EXPECT_EQ(right.cleat.type, 3);
    EXPECT_EQ(right.cleat.h, 100.0);
    // The data check at the end makes the present side's plates follow its
    // cleats: thickness t_o = 10, length b_a = 150, width 2·100 + t_w 7.1.
    EXPECT_EQ(right.plates[kEndPlate].t, 10.0);
    EXPECT_EQ(right.plates[kEndPlate].l, 150.0);
    EXPECT_NEAR(right.plates[kEndPlate].b, 207.1, 1e-4);
    // The fin plate stands upright with its b and the end plate with its l, so the same cleat
    // length of 150 lands in different fields of the two plates.
    EXPECT_EQ(right.plates[kFinPlate].b, 150.0);
    EXPECT_EQ(right.notch_ep_o, 1);
    EXPECT_EQ(right.e_o, 40.0);
    EXPECT_EQ(right.r_notch, 8.5);
    EXPECT_EQ(right.n_z_ht, 2);
    // Slot 0 of a layout holds the edge distance, and slot 1 the pitch from the first row to the
    // second.
    EXPECT_EQ(right.e_z_ht[1], 70.0);
    EXPECT_EQ(right.n_y, 1);
    EXPECT_EQ(right.a_w, 4.0);
    EXPECT_EQ(r->fastener.d, 20.0);  // the checked default bolt, M20
    EXPECT_EQ(r->check_spacings, 1);
    EXPECT_EQ(r->model_safety, 1);
    EXPECT_EQ(r->print_control.drawing_scale, 7.5);
    // The left side is the right side as the defaults set it up, not
    // present; the check leaves a side that is not present as it is.
    EXPECT_EQ(left.present, 0);
    EXPECT_EQ(Compare_Section_Records(&left.beam, &right.beam), 1);
    EXPECT_EQ(Compare_Section_Records(&left.cleat, &right.cleat), 1);
    // 20 and 12 are the thicknesses the defaults set; on the right the check has replaced the end
    // plate's 20 with the 10 of the cleat.
    EXPECT_EQ(left.plates[kEndPlate].t, 20.0);
    EXPECT_EQ(left.plates[kFinPlate].t, 12.0);
    EXPECT_EQ(left.b_a, right.b_a);
    EXPECT_EQ(left.n_z_ht, right.n_z_ht);
    EXPECT_EQ(left.e_z_ht[1], right.e_z_ht[1]);
    EXPECT_EQ(left.n_z, right.n_z);
    EXPECT_EQ(left.n_y, right.n_y);
    EXPECT_EQ(left.d_y[0], right.d_y[0]);
    EXPECT_EQ(left.e_x, 0.0);  // no bolt-group positions for it
}

TEST_F(ConnectionRecordTest, CompareToleratesFiveThousandthsAndIgnoresLoads) {
    OwnedRecord a, b;
    ConnectionRecord_SetDefaults(a.get());
    ConnectionRecord_Copy(a.get(), b.get());
    EXPECT_EQ(ConnectionRecord_Compare(a.get(), b.get()), 1);
    // A difference of 0.005 passes as equal and one of 0.02 does not.
    b->side[kSideRight].s = a->side[kSideRight].s + 0.005;
    EXPECT_EQ(ConnectionRecord_Compare(a.get(), b.get()), 1);
    b->side[kSideRight].s = a->side[kSideRight].s + 0.02;
    EXPECT_EQ(ConnectionRecord_Compare(a.get(), b.get()), 0);
    // Put back to the exact value, so the edits that follow are the only differences left.
    b->side[kSideRight].s = a->side[kSideRight].s;
    b->loads.cases_a[0].V1z = 12345.0;
    b->gamma_M = 1.5;
    b->print_control.graphics = 0;
    EXPECT_EQ(ConnectionRecord_Compare(a.get(), b.get()), 1);
    b->side[kSideLeft].d_z[1] = 71.0;  // a pitch in use on the absent side still counts
    EXPECT_EQ(ConnectionRecord_Compare(a.get(), b.get()), 0);
    // A missing record is reported as different.
    EXPECT_EQ(ConnectionRecord_Compare(a.get(), nullptr), 0);
}

TEST_F(ConnectionRecordTest, SideCopyMovesOnlyThePitchesInUse) {
    ConnectionSide source, copy;
    source.n_z = 3;
    // Every slot gets its own value, 10 for slot 0, 11 for slot 1 and so on, so a slot copied too
    // many or to the wrong place shows up.
    for (int i = 0; i < kLayoutSlots; ++i) source.d_z[i] = 10.0 + i;
    source.present = 1;
    ConnectionSide_Copy(&source, &copy);
    EXPECT_EQ(copy.n_z, 3);
    EXPECT_EQ(copy.d_z[0], 10.0);
    EXPECT_EQ(copy.d_z[1], 11.0);
    EXPECT_EQ(copy.d_z[2], 12.0);
    // Three rows need the edge distance and two pitches, slots 0 to 2; what the source holds
    // beyond them must not reach the copy.
    for (int i = 3; i < kLayoutSlots; ++i) EXPECT_EQ(copy.d_z[i], 0.0) << i;
    ConnectionSide_CopyChecked(nullptr, &copy);  // passed over
    EXPECT_EQ(copy.present, 1);
}

TEST_F(ConnectionRecordTest, CopyIsDeepAndItsResultsFollowTheCases) {
    OwnedRecord a, b;
    ConnectionRecord_SetDefaults(a.get());
    JointLoads_Alloc(&a->loads, 3, kLoadTableSecond);
    a->loads.cases_b[2].V2z = 500.0;
    // Allocated with malloc to match the free at the end of the test; six bytes hold the five
    // letters and the terminator.
    a->print_control.preface = static_cast<char*>(std::malloc(6));
    std::strcpy(a->print_control.preface, "Hallo");
    a->viewer_on = 1;
    a->U_max = 0.7;
    ASSERT_EQ(ConnectionRecord_Copy(a.get(), b.get()), 0);
    EXPECT_TRUE(Same_Loads(a->loads, b->loads));
    EXPECT_TRUE(Same_Print_Control(a->print_control, b->print_control));
    // Equal content is not enough: with shared arrays, an edit or release of one record would
    // damage the other.
    EXPECT_NE(b->loads.cases_b, a->loads.cases_b);
    EXPECT_NE(b->print_control.preface, a->print_control.preface);
    EXPECT_EQ(b->viewer_on, 1);
    // The source had 0.7, but results belong to a calculation and start empty in the copy.
    EXPECT_EQ(b->U_max, 0.0);
    // Writing to the third entry requires that the copy sized its results by the three copied
    // cases.
    b->results[2].U_a[1] = 1.0;  // one entry per case
    EXPECT_EQ(ConnectionRecord_Compare(a.get(), b.get()), 1);
    std::free(a->print_control.preface);
    // Cleared after the free so that nothing that handles the record later meets a dead pointer.
    a->print_control.preface = nullptr;
}

TEST_F(ConnectionRecordTest, ElementGettersByConnectionType) {
    ConnectionSide s;
    s.present = 1;
    s.b_a = 150;
    s.cleat.h = 100;
    s.cleat.b_fo = 90;
    s.cleat.t_w = 10;
    s.cleat.t_fo = 11;
    s.beam.t_w = 8;
    // The order is material, t, b, l: this end plate is 20 thick, 120 wide and 200 high.
    s.plates[kEndPlate] = {{}, 20, 120, 200};
    // Here b = 160 is the height along the beam's web and l = 110 the projection from the main
    // beam, the other way round from the end plate.
    s.plates[kFinPlate] = {{}, 12, 160, 110};
    struct Case { int type; double height, projection, half_width, t_nt, t_ht; };
    // Half widths are measured from the middle of the beam's web of 8. Cleats add their leg to
    // half the web, 90 + 4 = 94; the end plate gives half its width, 120 / 2 = 60; the fin plate
    // lies on one face of the web, 4 + 12 = 16. An end plate has no thickness for NT and a fin
    // plate none for HT, so those getters give 0, as every getter does for no connection type.
    const Case cases[] = {
        {kTypeCleatsBoltedWelded, 150, 100, 90 + 4, 10, 11},
        {kTypeCleatsBolted, 150, 100, 90 + 4, 10, 11},
        {kTypeEndPlate, 200, 20, 60, 0, 20},
        {kTypeFinPlate, 160, 110, 4 + 12, 12, 0},
        {kTypeNone, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Side_Element_Height(c.type, &s), c.height);
        EXPECT_EQ(Side_Element_Projection(c.type, &s), c.projection);
        EXPECT_EQ(Side_Element_HalfWidth(c.type, &s), c.half_width);
        EXPECT_EQ(Side_Element_Thickness_NT(c.type, &s), c.t_nt);
        EXPECT_EQ(Side_Element_Thickness_HT(c.type, &s), c.t_ht);
    }
    // A hollow secondary beam: half the leg at the main beam.
    s.beam.type = 8;
    EXPECT_EQ(Side_Is_Hollow(&s), 1);
    // The web is left out here: 90 / 2 = 45 instead of 90 + 4.
    EXPECT_EQ(Side_Element_HalfWidth(kTypeCleatsBolted, &s), 45);
    s.present = 0;
    // The section type is still the hollow one, but a side that is not present does not count.
    EXPECT_EQ(Side_Is_Hollow(&s), 0);
    // A null side gives 0, so callers need not test for it first.
    EXPECT_EQ(Side_Element_Height(kTypeCleatsBolted, nullptr), 0);
}

TEST_F(ConnectionRecordTest, SlottedHolesCountForBoltedCleatsAndFinPlatesOnly) {
    OwnedRecord r;
    ConnectionRecord_Init(r.get());
    r->type = kTypeFinPlate;
    r->fastener.hole_kind = kHoleShortSlotAcross;
    // Init has switched uniform bolts on, so the record's own fastener decides, even with neither
    // side present.
    EXPECT_EQ(Has_Slotted_Holes(r.get()), 1);
    r->uniform_bolts = 0;
    // Now the fasteners of the sides decide, and no side is present, so the slotted hole still set
    // in the uniform fastener no longer counts.
    EXPECT_EQ(Has_Slotted_Holes(r.get()), 0);
    r->side[kSideLeft].present = 1;
    r->side[kSideLeft].fastener_b.hole_kind = kHoleLongSlotAlong;
    // One present side with a slotted hole in fastener_b is enough.
    EXPECT_EQ(Has_Slotted_Holes(r.get()), 1);
    r->type = kTypeEndPlate;
    // The slotted hole is still set on the left side; the change of type alone turns the answer to
    // 0.
    EXPECT_EQ(Has_Slotted_Holes(r.get()), 0);
}

TEST_F(ConnectionRecordTest, UniformBoltsAndGradeReachEveryPart) {
    OwnedRecord r;
    ConnectionRecord_SetDefaults(r.get());
    r->uniform_thread = 1;
    r->fastener.hole_kind = kHoleOversized;
    Apply_Uniform_Grade_And_Bolts(r.get());
    // Covers the left side too, which the defaults leave not present: the uniform values are
    // handed to both.
    for (const ConnectionSide& s : r->side) {
        EXPECT_EQ(s.fastener_b.size_index, r->fastener.size_index);
        EXPECT_EQ(s.fastener_b.hole_kind, kHoleOversized);
        // The uniform hole kind goes to fastener_b alone; fastener_a keeps normal holes although
        // it takes the same bolt size.
        EXPECT_EQ(s.fastener_a.hole_kind, kHoleNormal);
        // Both bolt option fields take the value of uniform_thread set above.
        EXPECT_EQ(s.bolt_opts_ht, 1);
        EXPECT_EQ(s.bolt_opts_nt, 1);
        EXPECT_EQ(s.plates[kEndPlate].material.fy, r->uniform_material.fy1);  // 20 mm: first range
    }
    EXPECT_EQ(r->main_beam.material.index, r->uniform_material.index);
}

// The uniform grade's own values ("Vorgabe", f_y,40 = 275) reach the
// connection plates and cleats it names, never the beams: their grade stays
// what they show.
TEST_F(ConnectionRecordTest, UniformGradeValuesOfItsOwnReachTheConnectionPlatesOnly) {
    OwnedRecord r;
    ConnectionRecord_SetDefaults(r.get());
    Apply_Uniform_Grade_And_Bolts(r.get());
    // Copied by value after a first pass, so that what differs later comes from the grade's own
    // values and not from the first spreading of the grade.
    const MaterialRecord main_before = r->main_beam.material;
    const MaterialRecord beam_before = r->side[kSideRight].beam.material;
    // If the beam already had 275, the checks below could not tell an unchanged value from an
    // overwritten one.
    ASSERT_NE(main_before.fy, 275.0);
    r->uniform_material.user_values = 1;
    r->uniform_material.fy1 = 275.0;
    Apply_Uniform_Grade_And_Bolts(r.get());
    EXPECT_EQ(r->main_beam.material.fy, main_before.fy);
    EXPECT_EQ(r->main_beam.material.user_values, main_before.user_values);
    EXPECT_EQ(r->main_beam.material.index, main_before.index);
    for (const ConnectionSide& s : r->side) {
        // The right beam serves as reference for both sides, which works because the defaults give
        // the left side the same beam.
        EXPECT_EQ(s.beam.material.fy, beam_before.fy);
        EXPECT_EQ(s.beam.material.user_values, 0);
        EXPECT_EQ(s.plates[kEndPlate].material.fy, 275.0);
        EXPECT_EQ(s.plates[kFinPlate].material.fy, 275.0);
    }
}

// ------------------------------------------------------------ text form

TEST_F(ConnectionRecordTest, DefaultsWrittenAndReadBackAreEqual) {
    OwnedRecord a, b;
    ConnectionRecord_SetDefaults(a.get());
    JointLoads_Alloc(&a->loads, 2, kLoadTableSecond);
    std::snprintf(a->loads.cases_b[1].name, kJointLoadNameSize, "Wind links");
    // Negative and with a fraction that six decimals hold exactly, so sign and decimals must both
    // come back unchanged.
    a->loads.cases_b[1].V2z = -12500.25;
    a->print_control.preface = static_cast<char*>(std::malloc(32));
    // The line break checks that a text of more than one line survives a format that is itself
    // read in lines.
    std::strcpy(a->print_control.preface, "Zwei Zeilen\nText");
    const std::string bytes = Written_Record(a.get());
    const std::vector<std::string> lines = Lines_Of(bytes);
    // Guards the two accesses by index that follow.
    ASSERT_GT(lines.size(), 3u);
    // The format version stands on the first line and the sub-version on the third, with a line of
    // flags between them.
    EXPECT_EQ(lines[0], " 5");
    EXPECT_EQ(lines[2], " 10");
    ASSERT_EQ(Read_Record(bytes, b.get()), 0) << ConnectionRecord_Read_Error();
    EXPECT_EQ(ConnectionRecord_Compare(a.get(), b.get()), 1);
    EXPECT_TRUE(Same_Loads(a->loads, b->loads));
    EXPECT_TRUE(Same_Print_Control(a->print_control, b->print_control));
    EXPECT_EQ(b->model_safety, 1);
    EXPECT_EQ(b->no_bearing_limit, 0);
    EXPECT_EQ(b->loads.lateral_shear_off, 0);  // cleared by every read that succeeds
    // The same record writes the same bytes again.
    EXPECT_EQ(Written_Record(b.get()), bytes);
    std::free(a->print_control.preface);
    a->print_control.preface = nullptr;
}

TEST_F(ConnectionRecordTest, ALayoutLineWritesAPitchPerRow) {
    OwnedRecord a, b;
    ConnectionRecord_SetDefaults(a.get());
    ConnectionSide& right = a->side[kSideRight];
    right.n_z = 3;
    right.d_z[1] = 65.0;
    right.d_z[2] = 75.0;
    right.d_z[3] = 99.0;  // beyond the last row: written, but it means nothing
    const std::string bytes = Written_Record(a.get());
    // A layout line holds the row count and then one value more than that count: for 3 rows the
    // edge distance 40, the pitches 65 and 75, and the unused slot with 99.
    EXPECT_NE(bytes.find("\n 3 40.000000 65.000000 75.000000 99.000000\n"), std::string::npos);
    ASSERT_EQ(Read_Record(bytes, b.get()), 0);
    EXPECT_EQ(b->side[kSideRight].n_z, 3);
    EXPECT_EQ(b->side[kSideRight].d_z[2], 75.0);
    EXPECT_EQ(ConnectionRecord_Compare(a.get(), b.get()), 1);
}

// The loads page's lateral-shear column switch follows the reads that
// succeed: a file read (or one holding no data, which gives the defaults)
// shows the V_y columns; a read that fails leaves the switch as it was,
// whichever it was, for the caller keeps its record or falls back to one.
// The text form holds no switch: the bytes are the same either way.
TEST_F(ConnectionRecordTest, OnlyAReadThatSucceedsShowsTheLateralShearColumns) {
    OwnedRecord a;
    ConnectionRecord_SetDefaults(a.get());
    const std::string bytes = Written_Record(a.get());
    a->loads.lateral_shear_off = 0;
    EXPECT_EQ(Written_Record(a.get()), bytes);
    const std::string damaged = bytes.substr(0, bytes.size() / 2);
    // Both starting values are needed: a failed read that always cleared the switch would pass
    // with 0 alone, and one that always set it would pass with 1 alone.
    for (const int before : {0, 1}) {
        SCOPED_TRACE(before);
        OwnedRecord b;
        b->loads.lateral_shear_off = before;
        EXPECT_EQ(Read_Record(damaged, b.get()), 1);
        EXPECT_EQ(b->loads.lateral_shear_off, before);
        // Set to 1 so that the 0 after the read can only come from the read itself.
        b->loads.lateral_shear_off = 1;
        ASSERT_EQ(Read_Record(bytes, b.get()), 0) << ConnectionRecord_Read_Error();
        EXPECT_EQ(b->loads.lateral_shear_off, 0);
        b->loads.lateral_shear_off = 1;
        // A result of 2 means the defaults were taken, and it counts as a read that succeeded for
        // the switch.
        EXPECT_EQ(Read_Record(" -1\n", b.get()), 2);
        EXPECT_EQ(b->loads.lateral_shear_off, 0);
    }
    // A copy takes the switch along; a new connection hides the columns.
    OwnedRecord c;
    a->loads.lateral_shear_off = 1;
    ConnectionRecord_Copy(a.get(), c.get());
    EXPECT_EQ(c->loads.lateral_shear_off, 1);
    // Cleared first, so the 1 below shows that Init sets the switch and does not merely leave the
    // copied value standing.
    c->loads.lateral_shear_off = 0;
    ConnectionRecord_Init(c.get());
    EXPECT_EQ(c->loads.lateral_shear_off, 1);
}

TEST_F(ConnectionRecordTest, RowCountsOutsideTheLayoutAreReadErrors) {
    OwnedRecord a;
    ConnectionRecord_SetDefaults(a.get());
    const std::string bytes = Written_Record(a.get());
    // Two rows: the count, the edge distance 40, the pitch 70 and the unused last slot. It must
    // match the written text to the last digit, which the assertion below makes sure of before
    // anything is replaced.
    const std::string vertical = "\n 2 40.000000 70.000000 0.000000\n";
    const size_t at = bytes.find(vertical);
    ASSERT_NE(at, std::string::npos);
    std::string pitches;
    // With 21 rows the line needs the edge distance and 21 more values. Supplying all of them
    // leaves the count as the only thing wrong.
    for (int i = 0; i < 21; ++i) pitches += " 70.000000";
    for (const std::string& line : {std::string("\n 21 40.000000") + pitches + "\n", std::string("\n -1 40.000000\n")}) {
        SCOPED_TRACE(line);
        // Each round starts again from the intact text, so the two damages never mix.
        std::string damaged = bytes;
        damaged.replace(at, vertical.size(), line);
        OwnedRecord b;
        EXPECT_EQ(Read_Record(damaged, b.get()), 1);
        // The reason is checked as well, since a result of 1 alone could come from any other read
        // error further on.
        EXPECT_NE(std::string(ConnectionRecord_Read_Error()).find("vertical bolt rows"), std::string::npos)
            << ConnectionRecord_Read_Error();
    }
    // Twenty rows fit.
    a->side[kSideLeft].n_z_ht = kLayoutMaxRows;
    // Starts at 1 because slot 0 is the edge distance; the last value sits at index
    // kLayoutMaxRows, so the array needs one slot more than there are rows.
    for (int i = 1; i <= kLayoutMaxRows; ++i) a->side[kSideLeft].e_z_ht[i] = 60.0;
    OwnedRecord c;
    ASSERT_EQ(Read_Record(Written_Record(a.get()), c.get()), 0);
    EXPECT_EQ(c->side[kSideLeft].n_z_ht, kLayoutMaxRows);
    EXPECT_EQ(c->side[kSideLeft].e_z_ht[kLayoutMaxRows], 60.0);
}

TEST_F(ConnectionRecordTest, DamagedFilesAreRefused) {
    OwnedRecord a;
    ConnectionRecord_SetDefaults(a.get());
    const std::string bytes = Written_Record(a.get());
    // The cuts run from an empty text through the bare version line of three characters to a text
    // that lacks only its last four, so a missing end must be noticed wherever it falls.
    for (size_t cut : {size_t(0), size_t(3), bytes.size() / 3, bytes.size() / 2, bytes.size() - 4}) {
        SCOPED_TRACE(cut);
        OwnedRecord b;
        EXPECT_EQ(Read_Record(bytes.substr(0, cut), b.get()), 1);
        EXPECT_STRNE(ConnectionRecord_Read_Error(), "");
    }
    OwnedRecord b;
    // Here the text does not just end early: a letter stands where a number is expected.
    EXPECT_EQ(Read_Record(" 5\n 0 1 x", b.get()), 1);
}

// Writes the connection block as a program of format version V and
// sub-version S wrote it: the values an older version lacks left out.
std::string Old_Format(ConnectionRecord* r, int V, int S) {
    ListCapture cap;
    FILE* f = cap.stream();
    // Later format versions put their flags at the end of this line, so the version decides how
    // many numbers follow: four at version 0, five at version 1 and six from version 2 on.
    std::fprintf(f, " %d\n %d %d %d %d", V, r->code, r->check_section, r->section_method, r->check_welds);
    if (V > 0) std::fprintf(f, " %d", r->check_connection);
    if (V > 1) std::fprintf(f, " %d", r->verify);
    // The sub-version comes before everything that depends on it, because the reader must know it
    // to tell which values to expect.
    std::fprintf(f, "\n %d\n %d %d %d %d %lf\n", S, r->model_safety, r->uniform_grade, r->type, r->weld_method,
                 r->gamma_M);
    Write_Safety_Factors(f, &r->safety);
    Write_Material(f, &r->uniform_material);
    Write_Section_Record(f, &r->main_beam);
    for (ConnectionSide& s : r->side) {
        std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf %lf %lf\n", s.present, s.b_a, s.e_o, s.e_u, s.a_o, s.a_u,
                     s.s, s.ue_o, s.h_o);
        Write_Section_Record(f, &s.beam);
        Write_Section_Record(f, &s.cleat);
        Write_Plate(f, &s.plates[kEndPlate]);
        Write_Plate(f, &s.plates[kFinPlate]);
        // The value count is n_z + 1: slot 0 is written with the row count, and the loop adds
        // slots 1 to n_z. The other layouts below follow the same pattern.
        std::fprintf(f, " %d %lf", s.n_z, s.d_z[0]);
        for (int i = 1; i <= s.n_z; ++i) std::fprintf(f, " %lf", s.d_z[i]);
        std::fprintf(f, "\n %d %lf", s.n_y, s.d_y[0]);
        for (int i = 1; i <= s.n_y; ++i) std::fprintf(f, " %lf", s.d_y[i]);
        // The fixed 0.0 fills a column between a_w and a_w2 that takes no field of the record.
        std::fprintf(f, "\n %lf 0.0 %lf %d %lf %d", s.a_w, s.a_w2, s.notch_drilled, s.r_notch, s.side_option);
        if (S > 1) {
            // From sub-version 2 on these three flags end the line and the two fasteners follow,
            // so the flags of later sub-versions come after the fasteners.
            std::fprintf(f, " %d %d %d\n", s.centred, s.bolt_opts_ht, s.bolt_opts_nt);
            Write_Fastener(f, &s.fastener_a);
            Write_Fastener(f, &s.fastener_b);
        }
        if (S > 3) std::fprintf(f, " %d", s.web_reinforced);
        if (S > 7) std::fprintf(f, " %d %d", s.notch_ep_o, s.notch_ep_u);
        std::fprintf(f, "\n");
    }
    Write_Fastener(f, &r->fastener);
    std::fprintf(f, " %d %d %d %d\n", r->uniform_thread, r->method, r->support, r->check_spacings);
    const ConnectionSide& right = r->side[kSideRight];
    // The main-beam layout of the right side stands after both side blocks, with
    // bearing_share_slotted, a value of the whole connection, in the middle of it. The left layout
    // below has no such column.
    std::fprintf(f, " %d %lf %lf %d %lf %lf", right.n_z_ht, right.e_z_ht[0], r->bearing_share_slotted, right.n_x_ht,
                 right.e_x0_ht, right.p_x_ht);
    for (int i = 1; i <= right.n_z_ht; ++i) std::fprintf(f, " %lf", right.e_z_ht[i]);
    std::fprintf(f, "\n");
    // Sub-version 0 has no layout for the left side, so the reader has to derive it from the right
    // one.
    if (S > 0) {
        const ConnectionSide& left = r->side[kSideLeft];
        std::fprintf(f, " %d %lf %d %lf %lf", left.n_z_ht, left.e_z_ht[0], left.n_x_ht, left.e_x0_ht, left.p_x_ht);
        for (int i = 1; i <= left.n_z_ht; ++i) std::fprintf(f, " %lf", left.e_z_ht[i]);
        std::fprintf(f, "\n");
    }
    // Each of these values joined the line with a later sub-version. They are only ever added at
    // the end, so a reader can stop after those its sub-version has.
    if (S > 2) std::fprintf(f, " %d", r->uniform_bolts);
    if (S > 4) std::fprintf(f, " %d", r->no_contact_pressure);
    if (S > 5) std::fprintf(f, " %d %lf", r->hinge_at_main_beam, r->contact_height);
    if (S > 6) std::fprintf(f, " %d", r->ignore_prerequisites);
    if (S > 8) std::fprintf(f, " %d", r->no_bearing_limit);
    std::fprintf(f, "\n");
    JointLoads_Write(f, &r->loads);
    PrintControl_Write(f, &r->print_control);
    // These two depend on the format version, not on the sub-version, and come last, after the
    // loads and the print control.
    if (V > 2) std::fprintf(f, " %d", r->notch_region_only);
    if (V >= 5) std::fprintf(f, " %d", r->viewer_on);
    std::fprintf(f, "\n");
    return cap.close();
}

TEST_F(ConnectionRecordTest, OlderVersionsReadWithTheirRules) {
    using Check = std::function<void(const ConnectionRecord&)>;
    struct Case {
        const char* what;
        int V, S;
        // Changes the record that is written, not the one read back. An edit to a value the chosen
        // version leaves out therefore must not show in the result.
        std::function<void(ConnectionRecord&)> edit;  // before writing
        int result;
        Check check;
    };
    const Case cases[] = {
        {"V 5 S 10 as written", 5, 10, [](ConnectionRecord&) {}, 0,
         [](const ConnectionRecord& r) { EXPECT_EQ(r.viewer_on, 0); }},
        {"V 4 switches the viewer on", 4, 10, [](ConnectionRecord&) {}, 0,
         [](const ConnectionRecord& r) { EXPECT_EQ(r.viewer_on, 1); }},
        {"V 0 keeps connection check and verification at 1", 0, 10,
         [](ConnectionRecord& r) { r.check_connection = r.verify = 0; }, 0,
         [](const ConnectionRecord& r) {
             // Both were set to 0 before writing, but version 0 has no place for them, so the
             // values after reading are the reader's own.
             EXPECT_EQ(r.check_connection, 1);
             EXPECT_EQ(r.verify, 1);
             EXPECT_EQ(r.viewer_on, 1);
         }},
        {"V 3 without the section check: notch region only, elastic", 3, 10,
         [](ConnectionRecord& r) {
             r.check_section = 0;
             r.notch_region_only = 0;
             r.section_method = 1;
         },
         0,
         [](const ConnectionRecord& r) {
             // The file says no section check, yet the check comes back on, limited to the notch
             // region and with method 0 in place of the 1 written.
             EXPECT_EQ(r.check_section, 1);
             EXPECT_EQ(r.notch_region_only, 1);
             EXPECT_EQ(r.section_method, 0);
         }},
        {"S 7 derives the notch flags", 5, 7,
         [](ConnectionRecord& r) {
             // The two flags are set against the dimensions on purpose, and sub-version 7 does not
             // write them. A depth of 40 with a length of 90 must give a notch at the top, while a
             // depth of 0.005 is too small to be one at the bottom.
             ConnectionSide& s = r.side[kSideRight];
             s.e_o = 40;
             s.a_o = 90;
             s.e_u = 0.005;
             s.a_u = 90;
             s.notch_ep_o = 0;
             s.notch_ep_u = 1;
         },
         0,
         [](const ConnectionRecord& r) {
             EXPECT_EQ(r.side[kSideRight].notch_ep_o, 1);
             EXPECT_EQ(r.side[kSideRight].notch_ep_u, 0);
             EXPECT_EQ(r.no_bearing_limit, 1);  // S <= 8
             EXPECT_EQ(r.model_safety, 1);      // S > 5
         }},
        {"S 5 with the conventional method drops the model-safety check", 5, 5, [](ConnectionRecord&) {}, 0,
         [](const ConnectionRecord& r) {
             // The defaults have 1 here and the file carries it, so the 0 is the reader's doing.
             EXPECT_EQ(r.model_safety, 0);
             EXPECT_EQ(r.hinge_at_main_beam, 1);  // not in the file: the reset value
         }},
        // Without the sides' fasteners in the file, the sides take the
        // uniform bolts (M20, size index 6) the defaults switch on.
        {"S 1 reads no side fasteners: the sides take the uniform bolts", 5, 1,
         [](ConnectionRecord& r) { r.side[kSideRight].centred = 1; }, 0,
         [](const ConnectionRecord& r) {
             // The flag was set to 1 but is only written from sub-version 2 on, so it comes back
             // as 0.
             EXPECT_EQ(r.side[kSideRight].centred, 0);
             EXPECT_EQ(r.side[kSideRight].fastener_a.size_index, 6);
         }},
        {"S 0 converts the main-beam layouts", 5, 0,
         [](ConnectionRecord& r) {
             r.side[kSideLeft].ue_o = 80;  // the left side sits 20 mm lower on its beam
         },
         0,
         [](const ConnectionRecord& r) {
             const ConnectionSide& right = r.side[kSideRight];
             const ConnectionSide& left = r.side[kSideLeft];
             // Measured from the other edge: half width (b_o + t_w / 2) - 40.
             const double half = right.cleat.b_fo + right.beam.t_w / 2.0;
             // With a leg of 100 and a web of 7.1 the half width is 103.55, so a distance of 40 in
             // the file becomes 63.55.
             EXPECT_DOUBLE_EQ(right.e_x0_ht, half - 40.0);
             // The left layout follows the right one, shifted by (60 + 0) - (80 + 0).
             EXPECT_EQ(left.n_z_ht, 2);
             EXPECT_EQ(left.e_z_ht[1], 70.0);
             // The right side's edge distance of 40 plus the shift of 60 - 80 = -20 gives 20. The
             // pitch above stays at 70, since a shift moves the whole group and not the rows
             // against each other.
             EXPECT_DOUBLE_EQ(left.e_z_ht[0], 40.0 - 20.0);
             EXPECT_DOUBLE_EQ(left.d_z[0], 40.0 - 20.0);
             // The left side takes the converted distance of the right one; the unconverted 40
             // would be measured from the wrong edge.
             EXPECT_DOUBLE_EQ(left.e_x0_ht, half - 40.0);
         }},
        {"V 6 is newer than the program", 6, 10, [](ConnectionRecord&) {}, 1, [](const ConnectionRecord&) {}},
        {"S 11 is newer than the program", 5, 11, [](ConnectionRecord&) {}, 1, [](const ConnectionRecord&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Batch_Mode(1);
        OwnedRecord a, b;
        ConnectionRecord_SetDefaults(a.get());
        c.edit(a.record);
        // Written with the version of the case and read by the current reader. For the two
        // versions that are too new the check is empty, because only the refusal matters there.
        ASSERT_EQ(Read_Record(Old_Format(a.get(), c.V, c.S), b.get()), c.result) << ConnectionRecord_Read_Error();
        c.check(b.record);
    }
}

TEST_F(ConnectionRecordTest, ANegativeVersionGivesTheDefaults) {
    OwnedRecord b;
    EXPECT_EQ(Read_Record(" -1\n", b.get()), 2);
    // Init alone would give the bolted and welded cleats, so this type shows that the full
    // defaults were set up.
    EXPECT_EQ(b->type, kTypeCleatsBolted);
    EXPECT_EQ(std::string(b->side[kSideRight].beam.name).substr(0, 7), "IPE300 ");
    EXPECT_EQ(b->loads.lateral_shear_off, 0);
}

TEST_F(ConnectionRecordTest, ANewerFileIsRefusedWithItsMessage) {
    OwnedRecord a, b;
    ConnectionRecord_SetDefaults(a.get());
    // Here only the format version is too new; further down only the sub-version is, so both
    // limits are tested apart.
    EXPECT_EQ(Read_Record(Old_Format(a.get(), 6, 10), b.get()), 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_NE(messages.messages()[0].lines[0].find("Eingabedatei"), std::string::npos);
    // The import flag changes how the message names the file, from Eingabedatei to Importdatei.
    Set_Import_Flag(1);
    EXPECT_EQ(Read_Record(Old_Format(a.get(), 5, 11), b.get()), 1);
    // The messages of both reads add up: one window for each refused file, and the second one is
    // at index 1.
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_NE(messages.messages()[1].lines[0].find("Importdatei"), std::string::npos);
}

}  // namespace
