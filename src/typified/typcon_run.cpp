// The run of one load case of a typified connection: the working record from
// the connection record, the drawing, the tension note, the calculation and
// printout of the type, and the utilisation of each side.
//
// Units: the connection record holds mm and N; the working record mm and kN.
// Side 0 of the connection record is the right side, side 1 the left.

#include "typified/typcon_run.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/text_fields.h"
#include "listout/print_stream.h"
#include "material/fastener_tables.h"
#include "material/material_grades.h"
#include "platform/listlib/listlib.h"
#include "typified/typcon_angle_cleats.h"
#include "typified/typcon_bolt_data.h"
#include "typified/typcon_bolted_angles.h"
#include "typified/typcon_draw.h"
#include "typified/typcon_end_plate.h"
#include "typified/typcon_fin_plate.h"
#include "typified/typcon_verdict.h"

namespace {

constexpr const char* kTextBlockHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
constexpr const char* kEndOfText = "#END_OF_TEXT\n";
constexpr int kUserGradeRow = 43;  // the grade-list row whose values are always the material's own
constexpr int kRight = 0;
constexpr int kLeft = 1;

constexpr int Fill_Result_Ok = 0;
constexpr int Fill_No_Right_Side = 1;
constexpr int Fill_Grade_Without_Values = 2;
constexpr int Fill_Bolt_Below_M12 = 3;
constexpr int Fill_Bolt_Class_Not_In_Din = 4;
constexpr int Fill_Bolt_Own_Size = 5;

// The mean pitch of a layout: the first pitch, or the mean of the n - 1
// pitches when there are more than two rows.
double Mean_Pitch(int n, const double* distances) {
    if (n <= 2) return distances[1];
    if (n > kLayoutMaxRows) n = kLayoutMaxRows;
    double sum = 0.0;
    for (int k = 1; k < n; ++k) sum += distances[k];
    return sum / (n - 1);
}

void Fill_Names(const SectionRecord& section, char* short_name, char* name) {
    TypCon_Copy_Text(short_name, section.name, 16);
    TypCon_Copy_Text(name, section.name, 32);
    Trim_Blanks_In_Place(name);
}

void Fill_Section(const SectionRecord& section, TypConSection* block) {
    block->Present = 1;
    if (section.kind == 1) {
        block->Kind = 2;
        Fill_Names(section, block->ShortName, block->Name);
    } else {
        block->Kind = 3;
    }
    block->H = section.h;
    block->B = section.b_fo;
    block->Tf = section.t_fo;
    block->Tw = section.t_w;
    block->R = section.r_o;
}

void Fill_Element(int type, const ConnectionSide& side, TypConElement* el) {
    const SectionRecord& cleat = side.cleat;
    el->Present = 1;
    if (cleat.kind == 1) {
        el->Kind = 1;
        Fill_Names(cleat, el->ShortName, el->Name);
        el->Gauge1 = el->Gauge3 = cleat.b_fo - side.e_x0_ht - (side.n_x_ht > 2 ? side.p_x_ht : 0.0);
    } else {
        el->Kind = 2;
        el->Gauge1 = el->Gauge2 = -1.0;
        el->Gauge3 = -0.5 * cleat.b_fo;
    }
    el->LegA = cleat.h;
    el->LegB = cleat.b_fo;
    el->AngleT = cleat.t_w;
    el->PlateH = side.b_a;
    el->WeldGap = std::fabs(cleat.t_fo - side.s) < 0.001 ? side.a_w2 : 0.0;
    el->ThroatsGiven = 1;
    el->ThroatEntered = side.a_w;
    // The end weld's throat of the cleats, where the legs reinforce the web.
    el->EndThroatEntered = type == 0 && side.web_reinforced ? side.a_w2 : 0.0;
    if (type == 2) {
        const PlateRecord& plate = side.plates[kEndPlate];
        el->PlateH = plate.l;
        el->PlateB = plate.b;
        el->PlateT = plate.t;
        el->Flag = 0;
    } else if (type == 3) {
        const PlateRecord& plate = side.plates[kFinPlate];
        el->PlateH = plate.b;
        el->PlateB = plate.l;
        el->PlateT = plate.t;
        el->BoltsHor = side.n_y;
        el->PitchHor = Mean_Pitch(side.n_y, side.d_y);
        el->EdgeHor = el->PlateB - (side.n_y - 1) * el->PitchHor - (side.s + side.d_y[0]);
    }
}

void Fill_Notch(const ConnectionSide& side, TypConNotch* notch) {
    const double t_o = side.e_o, t_u = side.e_u;
    int type = 0;
    if (t_o >= 0.01) type = t_u < 0.01 ? 1 : 2;
    else if (t_u >= 0.01) type = 2;
    if (type != 0 && side.notch_drilled == 0) type += 2;  // rounded corner
    notch->Type = type;
    notch->Depth = t_o;
    // The top notch's length; a beam notched at the bottom only has that one.
    notch->Length = t_o >= 0.01 || side.a_u < 0.01 ? side.a_o : side.a_u;
    notch->Gap = side.s;
    notch->Overhang = side.ue_o - t_o;
    notch->TopDist = side.h_o;
}

void Fill_Layout(const ConnectionRecord* c, TypConRecord* r) {
    r->LayoutFlag = 0;
    r->AutoLayout = 0;
    const ConnectionSide& side = c->side[c->side[kRight].present ? kRight : kLeft];
    const double m = (side.cleat.b_fo + side.beam.t_w) / 2.0;
    const double w = side.e_x0_ht;
    const double w2 = side.n_x_ht > 2 ? side.p_x_ht : 0.0;
    const int n = side.n_z_ht;
    const double p = Mean_Pitch(n, side.e_z_ht);
    const double e_1 = side.e_z_ht[0];
    switch (r->Type) {
    case 0: {
        r->RowsVert = n;
        r->PitchVert = p;
        r->EdgeVert = e_1 + side.ue_o + side.h_o;
        r->Cols2 = 2;
        const double c_w = w - m + w2;
        r->Gauge2Pos = side.beam.t_w / 2.0 + side.cleat.b_fo + c_w;
        r->Gauge2Dist = 2.0 * (c_w + side.cleat.b_fo) + side.beam.t_w;
        break;
    }
    case 1:
        r->RowsVert = n;
        r->EdgeVert = e_1;
        r->PitchVert = p;
        r->Rows2 = side.n_z;
        r->Pitch2 = Mean_Pitch(side.n_z, side.d_z);
        r->Edge2 = side.d_z[0];
        r->Cols2 = side.n_y;
        r->Gauge2Dist = Mean_Pitch(side.n_y, side.d_y);
        r->Gauge2Pos = side.cleat.h - side.d_y[0] - (r->Cols2 - 1) * r->Gauge2Dist;
        break;
    case 2: {
        // The bolt lines lie on the end plate: e_2 = w (+ w2) from each of
        // its edges, the plate's own width b_p apart less those.
        const double b_p = side.plates[kEndPlate].b;
        r->Cols2 = 2;
        r->Rows2 = n;
        r->Edge2 = e_1;
        r->Pitch2 = p;
        r->Gauge2Pos = w + w2;
        r->Gauge2Dist = b_p - 2.0 * (w + w2);
        break;
    }
    case 3:
        r->RowsVert = side.n_z;
        r->PitchVert = Mean_Pitch(side.n_z, side.d_z);
        r->EdgeVert = side.d_z[0] + side.h_o + side.ue_o;
        break;
    default:
        break;
    }
}

// The material set from the main beam's material. False when the grade has
// no values to DIN 18800 here. User strengths (and the values of the
// grade-list row that always carries the material's own) reach the
// calculations as they are, under the code 14 ("Sondermaterial").
bool Fill_Steel(const MaterialRecord& material, TypConMaterialSet* set) {
    set->Reserved = 0;
    set->UserBlocks = -1;
    const bool own_values = material.user_values != 0 || material.index == kUserGradeRow;
    const int code = own_values ? kTypConMaxGradeCode : Steel_Grade_Code(material.index);
    if (TypCon_SetSteelGradeCode(set, code) != 0) return false;
    if (!own_values) return true;
    if (!(material.fy1 > 0.0)) return false;
    for (TypConGrade& g : set->Grade) {
        g.Fy = material.fy1;
        g.FyThick = material.fy2 > 0.0 ? material.fy2 : material.fy1;
        g.Fu = material.fu1;
        if (material.E > 0.0) g.E = material.E;
        if (material.G > 0.0) g.G = material.G;
        g.Nu = material.nu;
    }
    set->UserBlocks = 0;  // the values stay
    return true;
}

// Bolt size and class indices of the fastener record: M12 is index 4, 4.6
// index 0. DIN 18800-1, Table 2 has the classes 4.6, 5.6, 8.8 and 10.9
// (indices 0, 2, 5, 6): each is designed as itself, another never as one
// of them.
int Fill_Bolt(const FastenerRecord& f, TypConBolt* bolt) {
    if (f.size_index < 4) return Fill_Bolt_Below_M12;
    bolt->Size = f.size_index >= 5 && f.size_index <= 11 ? f.size_index - 4 : 0;
    switch (f.class_index) {
    case 0: bolt->Class = 0; break;
    case 2: bolt->Class = 1; break;
    case 5: bolt->Class = 2; break;
    case 6: bolt->Class = 3; break;
    default: return Fill_Bolt_Class_Not_In_Din;
    }
    bolt->Mode = f.slip_resistant ? 2 : f.preloaded ? 1 : 0;
    bolt->HoleClearance = f.clearance;
    TypCon_Derive_Bolt(bolt);
    // Strengths of the user's own are the ones designed, not the class's.
    if (f.user_strengths != 0) {
        if (f.f_ub > 0.0) bolt->FuB = f.f_ub;
        if (f.f_yb > 0.0) bolt->FyB = f.f_yb;
    }
    return Fill_Result_Ok;
}


// The lines the calculation wrote, after a heading.
void Copy_Findings(FILE* list, FILE* messages) {
    if (messages == nullptr || std::ftell(messages) <= 0) return;
    std::rewind(messages);
    std::fputs(cp850(" \n ╬bDer Nachweis kann nicht geführt werden ==>╬r\n"), list);
    char piece[200];
    while (std::fgets(piece, sizeof piece, messages) != nullptr) std::fputs(piece, list);
}

// The error line of a record the typified calculation cannot take.
std::string Fill_Error_Line(int filled, const FastenerRecord& f) {
    if (filled == Fill_Grade_Without_Values) return cp850(" Fehler: Stahlsorte ohne Kennwerte nach DIN 18800!\n");
    if (filled == Fill_Bolt_Below_M12) return cp850(" Fehler: Schrauben kleiner als M12 sind hier nicht zulässig!\n");
    char line[240];
    if (filled == Fill_Bolt_Own_Size) {
        std::snprintf(line, sizeof line,
                      cp850(" Fehler DIN 18800: Schraubengröße nicht genormt (d = %.1f mm) wird bei DIN 18800 nicht "
                            "berücksichtigt (nur genormte Größen)!\n"),
                      f.d);
        return line;
    }
    // A strength of the user's own is named as entered, not by the class
    // the record derives from it.
    if (f.user_strengths != 0) {
        std::snprintf(line, sizeof line,
                      cp850(" Fehler: char. Zugfestigkeit der Schrauben f_ub = %.0f N/mm² (Vorgabe, nächst der "
                            "Festigkeitsklasse %s) ist nach DIN 18800-1 nicht zulässig (nur 4.6, 5.6, 8.8, 10.9)!\n"),
                      f.f_ub, Bolt_Class_Label(f.class_index));
        return line;
    }
    std::snprintf(line, sizeof line,
                  cp850(" Fehler: Schrauben der Festigkeitsklasse %s sind nach DIN 18800-1, Tab. 2 nicht zulässig (nur "
                        "4.6, 5.6, 8.8, 10.9)!\n"),
                  Bolt_Class_Label(f.class_index));
    return line;
}

void Error_Block(FILE* list, const char* line) {
    if (list == nullptr) return;
    std::fputs(kTextBlockHead, list);
    std::fputs(line, list);
    std::fputs(kEndOfText, list);
}

int Calculate(TypConRecord* r, FILE* messages) {
    switch (r->Type) {
    case 0: return TypCon_CalcAngleCleats(r, nullptr, nullptr);
    case 1: return TypCon_CalcBoltedAngles(r, messages);
    case 2: return TypCon_CalcEndPlate(r, messages, nullptr);
    case 3: return TypCon_CalcFinPlate(r, messages);
    default: return 0;
    }
}

void Print(FILE* list, TypConRecord* r) {
    switch (r->Type) {
    case 0: TypCon_Print_AngleCleats(list, r, 1); break;
    case 1: TypCon_Print_BoltedAngles(list, r, 1); break;
    case 2: TypCon_Print_EndPlate(list, r, 1); break;
    case 3: TypCon_Print_FinPlate(list, r, 1); break;
    default: break;
    }
}

double Ratio(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// The ratios of one side of the angle cleats (1 left, 2 right), with the
// bearing of the main web loaded from both sides.
double Cleat_Side_Utilisation(const TypConRecord* r, int i) {
    const CleatResults& c = r->Cleat;
    const double V = i == 1 ? r->ShearLeft : r->ShearRight;
    double list[5];
    int n = 0;
    list[n++] = c.BoltUtil[i];
    list[n++] = c.BoltHorUtil[i];
    list[n++] = c.VAngles[i] <= 0.05 ? Ratio(V, c.VRdBeam[i]) : Ratio(c.VAngles[i], c.VRdAngles[i]);
    // Angles whose legs are shorter than the notch leave the beam end alone.
    if (TypCon_Cleat_Beam_Checked_Alone(r, i)) list[n++] = Ratio(V, c.VRdBeam[i]);
    list[n++] = Ratio(V, c.VRdAnglesShear[i]);
    if (c.VlHRd[1] != 0.0) list[n++] = (c.BoltForce[1] + c.BoltForce[2]) / c.VlHRd[1];
    return TypCon_Reduce_Utilisations(list, n);
}

void Enter_Utilisations(const TypConRecord* r, CombinationResult* result) {
    switch (r->Type) {
    case 0:
        // Each calculated side enters its own utilisation.
        if (r->SideMode != kTypConOneSide) result->U_a[kLeft] = Cleat_Side_Utilisation(r, 1);
        if (r->SideMode != kTypConLeftOnly) result->U_a[kRight] = Cleat_Side_Utilisation(r, 2);
        break;
    case 1: {
        const BoltedAngleResults& b = r->BoltedAngle;
        const double list[] = {Ratio(b.BoltForce, b.BoltVRd), b.MainUtil, b.SectionUtil, b.MaxUtil};
        result->U_a[kRight] = TypCon_Reduce_Utilisations(list, 4);
        break;
    }
    case 2: {
        const EndPlateResults& e = r->EndPlate;
        // Without a bolt row the plate carries nothing.
        const double bolts = e.BoltRows > 0 ? (0.5 * e.Shear / e.BoltRows) / e.BoltResistance : -1.0;
        const double list[] = {bolts, e.SectionUtil};
        result->U_a[kRight] = TypCon_Reduce_Utilisations(list, 2);
        break;
    }
    case 3: {
        const FinPlateResults& f = r->FinPlate;
        const double list[] = {f.UM, f.UQ, f.UT, f.UQT, f.UBolt, f.UMax, f.UWeld};
        result->U_a[kRight] = TypCon_Reduce_Utilisations(list, 7);
        break;
    }
    default:
        break;
    }
}

}  // namespace

double TypCon_Reduce_Utilisations(const double* ratios, int n) {
    if (n < 1) return 0.0;
    double u = ratios[0];
    for (int i = 1; i < n && !Verdict_Not_Determinable(u); ++i) {
        if (ratios[i] > u || Verdict_Not_Determinable(ratios[i])) u = ratios[i];
    }
    return u;
}

void TypCon_Fill_Layout_Mirror(TypConRecord* r) {
    TypConMirror& m = TypCon_Module().TypConLayoutMirror;
    m.MainPlateGirder = r->MainBeam.Kind == 3;
    m.LeftPlateGirder = r->LeftBeam.Kind == 3;
    m.RightPlateGirder = r->RightBeam.Kind == 3;
    m.LeftUserElement = r->LeftElement.Kind == 2;
    m.RightUserElement = r->RightElement.Kind == 2;
    m.Flag = r->RightElement.Flag;
    m.LegA = r->RightElement.LegA;
    m.LegB = r->RightElement.LegB;
    m.PlateH = r->RightElement.PlateH;
    m.PlateB = r->RightElement.PlateB;
    m.PlateT = r->RightElement.PlateT;
    const TypConMirrorLayout layout{r->Cols2, r->Rows2, r->Gauge2Pos, r->Gauge2Dist, r->Edge2, r->Pitch2};
    m.EndPlate = layout;
    m.BoltedAngles = layout;
    m.AutoLayout = r->AutoLayout;
    m.RowsVert = r->RowsVert;
    m.EdgeVert = r->EdgeVert;
    m.PitchVert = r->PitchVert;
    m.Shared = &r->Layout;
}

int TypCon_Fill_Record(const ConnectionRecord* c, const CombinationResult* result, TypConRecord* r) {
    TypCon_InitRecord(r);
    r->Type = c->type;
    const bool right = c->side[kRight].present != 0;
    const bool left = c->side[kLeft].present != 0;
    if (r->Type == 0) {
        r->SideMode = right && left ? kTypConBothSides : left ? kTypConLeftOnly : kTypConOneSide;
    } else {
        if (!right) return Fill_No_Right_Side;
        r->SideMode = kTypConOneSide;
    }

    Fill_Section(c->main_beam, &r->MainBeam);
    if (left) {
        Fill_Section(c->side[kLeft].beam, &r->LeftBeam);
        Fill_Element(r->Type, c->side[kLeft], &r->LeftElement);
        Fill_Notch(c->side[kLeft], &r->LeftNotch);
    }
    if (right) {
        Fill_Section(c->side[kRight].beam, &r->RightBeam);
        Fill_Element(r->Type, c->side[kRight], &r->RightElement);
        Fill_Notch(c->side[kRight], &r->RightNotch);
    }
    // One side only: the other block is a copy of it.
    if (left && !right) {
        r->RightBeam = r->LeftBeam;
        r->RightElement = r->LeftElement;
        r->RightNotch = r->LeftNotch;
    } else if (right && !left) {
        r->LeftBeam = r->RightBeam;
        r->LeftElement = r->RightElement;
        r->LeftNotch = r->RightNotch;
    }
    Fill_Layout(c, r);
    if (!Fill_Steel(c->main_beam.material, &r->Steel)) return Fill_Grade_Without_Values;
    // The table of sizes holds d, holes and areas of its standard bolts
    // only: a size of the user's own (M14, M18, or any own values) would be
    // designed as the table's bolt of its size index.
    if (c->fastener.nonstandard_size) return Fill_Bolt_Own_Size;
    const int bolt = Fill_Bolt(c->fastener, &r->Bolt);
    if (bolt != Fill_Result_Ok) return bolt;
    r->GammaM = c->gamma_M;
    r->ShearLeft = std::fabs(result->V_z_Ed[kLeft]) * 0.001;
    r->ShearRight = std::fabs(result->V_z_Ed[kRight]) * 0.001;
    // The thread in the shear plane of either bolt group, of the side the
    // layout comes from.
    const ConnectionSide& bolted = c->side[right ? kRight : kLeft];
    r->ThreadMainBolts = (bolted.bolt_opts_ht & 1) != 0 ? 1 : 0;
    r->ThreadBeamBolts = (bolted.bolt_opts_nt & 1) != 0 ? 1 : 0;
    return Fill_Result_Ok;
}

int TypCon_Run_First_Calculation(TypConRecord* record) {
    switch (record->Type) {
    case 1: return TypCon_CalcBoltedAngles(record, nullptr);
    case 2: return TypCon_CalcEndPlate(record, nullptr, nullptr);
    default: return record->Type;
    }
}

int TypCon_Run(const ConnectionRecord* connection, CombinationResult* result, FILE* list) {
    // Types 1 to 3 without a right side: nothing designed, which no case
    // may pass for a proof.
    if (connection->type != 0 && !connection->side[kRight].present) {
        Verdict_Record_Error(&result->verdict, kVerdictBothSides, cp850("kein Träger rechts: Anschluss nicht berechnet"));
        return 0;
    }
    if (list != nullptr) {
        VuzWrt_EndText(list);
        VUZ_setYPositionCM(list, 1, 0.5f);
    }
    TypConRecord* r = TypCon_Global_Record();
    TypConModuleState& state = TypCon_Module();
    const int filled = TypCon_Fill_Record(connection, result, r);
    if (filled == Fill_Grade_Without_Values || filled == Fill_Bolt_Below_M12 || filled == Fill_Bolt_Class_Not_In_Din ||
        filled == Fill_Bolt_Own_Size) {
        Error_Block(list, Fill_Error_Line(filled, connection->fastener).c_str());
        result->U_a[kRight] = result->U_a[kLeft] = -1.0;
        return -1;
    }
    TypCon_Fill_Layout_Mirror(r);
    TypCon_Run_First_Calculation(r);

    state.TypConPlotStream = nullptr;
    if (TypCon_Draw(r, &r->Bolt, 0) != 0) {
        Error_Block(list, " Fehler in der Profildatenbank!\n");
        result->U_a[kRight] = result->U_a[kLeft] = -1.0;
        return -1;
    }
    // The typified connections carry V_z alone: a normal force or a lateral
    // shear (which the data check refuses on this road) fails the case.
    const bool axial = std::fabs(result->N_Ed[kRight]) > 0.1 || std::fabs(result->N_Ed[kLeft]) > 0.1;
    const bool lateral = std::fabs(result->V_y_Ed[kRight]) > 0.1 || std::fabs(result->V_y_Ed[kLeft]) > 0.1;
    if (axial) {
        Verdict_Record_Error(&result->verdict, kVerdictBothSides,
                             cp850("Normalkraft wird bei DIN 18800 nicht berücksichtigt"));
        Error_Block(list, cp850(" Achtung: Zugkräfte werden nicht berücksichtigt!\n"));
    }
    if (lateral) {
        Verdict_Record_Error(&result->verdict, kVerdictBothSides,
                             cp850("seitliche Querkraft wird bei DIN 18800 nicht berücksichtigt"));
        Error_Block(list, cp850(" Achtung: seitliche Querkräfte werden nicht berücksichtigt!\n"));
    }

    // The calculation's findings are kept, so that a load case that fails
    // on them names them in the list.
    FILE* messages = list != nullptr ? std::tmpfile() : nullptr;
    const int calculated = Calculate(r, messages);
    // Every check of the calculation decides the case here, with or without
    // a list; the printout below reads that decision.
    CaseVerdict* const verdict = &result->verdict;
    TypCon_Record_Checks(r, calculated, verdict);
    if (list == nullptr && (r->Type < 0 || r->Type > 3)) return 0;
    if (list != nullptr) {
        VUZ_setYPositionCM(list, 1, -0.3f);
        std::fputs(kTextBlockHead, list);
        // The printout's closing words are the case's verdict under the
        // run's tolerance, the same the final result states.
        r->Verdict = verdict;
        r->Tolerance = connection->print_control.tolerance * 0.01;
        Print(list, r);
        r->Verdict = nullptr;
        r->Tolerance = 0.0;
        if (calculated != 0) Copy_Findings(list, messages);
        std::fputs(kEndOfText, list);
    }
    if (messages != nullptr) std::fclose(messages);
    Enter_Utilisations(r, result);
    return calculated;
}
