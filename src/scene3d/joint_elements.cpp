// The connecting elements and welds of the joint model (see joint_model.cpp):
// per present side, by connection type, the end plate, the two angle cleats
// (a T-profile at a hollow secondary beam) or the fin plate, each in its
// element assembly, and the welds in their weld assemblies.
//
// A weld is a type-1 weld record (length in cm, throat in mm and in cm, the
// angle between its faces in degrees) placed along a with its second axis
// from b, shared once and shown by an instance at its offset. A weld whose
// values are not all finite (the welds at a round tube whose throat exceeds
// half the diameter, or whose slot is wider than the tube) is left out with a
// message: the scene file has no form for such a value.

#include <cmath>
#include <cstdio>

#include "joint/connection_record.h"
#include "scene3d/joint_model_build.h"
#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

const char* const kSideWord[2] = {"rechts", "links"};

std::string Side_Name(const char* base, int side) { return std::string(base) + " " + kSideWord[side]; }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One weld of the given length (cm), throat (mm) and angle (degrees), placed
// along a with b, shown in the weld assembly at the offset. Left out with a
// message when a value is not finite.
void Add_Weld(JointBuild& b, KSVDraw3dAssembly* welds, double length, double throat, double angle, const Vector3& a,
              const Vector3& dir_b, const Vector3& offset) {
    if (!std::isfinite(length) || !std::isfinite(throat) || !std::isfinite(angle) || !Finite(a) || !Finite(dir_b) ||
        !Finite(offset)) {
        std::printf("Build_Joint_3D_Model: %s: eine Schweissnaht ohne endliche Masse wird ausgelassen\n",
                    welds->name.c_str());
        return;
    }
    KSVDraw3dWeldParams params;
    params.rparam[0] = length;
    params.rparam[2] = throat;
    params.rparam[3] = angle;
    params.rparam[4] = throat * 0.1;
    params.rparam[7] = 0.1;
    auto* weld = new KSVDraw3dWeld(b.nextId(), KSVDraw3d_EmptyName);
    weld->setType(1);
    weld->place(params, {0.0, 0.0, 0.0}, a, dir_b);
    weld->shareInScene(*b.scene);
    KSVDraw3d_AddInstance(welds->children, weld, offset);
}

// The element assembly added to the side assembly, shared and remembered.
void Keep_Element(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly, KSVDraw3dAssembly* element) {
    sideAssembly->addObject(element);
    element->shareInScene(*b.scene);
    b.element[side] = element;
}

void End_Plate(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly) {
    const ConnectionSide& s = b.rec->side[side];
    const PlateRecord& p = s.plates[kEndPlate];
    const double t_o = s.beam.t_fo, t_u = s.beam.t_fu;
    double L_web = p.l;
    if (s.ue_o < t_o) L_web -= t_o - s.ue_o;
    if (s.ue_u < t_u) L_web -= t_u - s.ue_u;
    KSVDraw3dAssembly* element =
        Joint_New_Assembly(b, kJointIdElement + side, Side_Name("Stirnplatte", side), kAppElement);
    auto* box = new KSVDraw3dBox(b.nextId(), KSVDraw3d_EmptyName);
    box->geometry[0] = 0.1 * p.t;
    box->geometry[1] = 0.1 * p.b;
    box->geometry[2] = 0.1 * p.l;
    box->shareInScene(*b.scene);
    auto* plate = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, box);
    plate->addTranslation(0.0, -0.05 * p.b, 0.1 * s.ue_o);
    element->addObject(plate);
    Keep_Element(b, side, sideAssembly, element);
    if (s.a_w > 0.01) {
        KSVDraw3dAssembly* welds =
            Joint_New_Assembly(b, kJointIdWelds + side, Side_Name("Schwei\xDFn\xE4hte", side), kAppWeld);
        const double z = 0.1 * std::max(s.ue_o, t_o);
        Add_Weld(b, welds, 0.1 * L_web, s.a_w, 90.0, {0, 0, 1}, {1, -1, 0}, {0.1 * p.t, -0.05 * s.beam.t_w, z});
        Add_Weld(b, welds, 0.1 * L_web, s.a_w, 90.0, {0, 0, 1}, {1, 1, 0}, {0.1 * p.t, 0.05 * s.beam.t_w, z});
        sideAssembly->addObject(welds);
    }
}

// The solid of the cleat or T-profile section just described, its length the
// element height, moved so that its flange lies across y = 0, shared; null
// (with a message) when there is none.
KSVDraw3dUnion* Element_Solid(JointBuild& b, const ConnectionSide& s, const CrossSectionRecord* cross, double H_e,
                              const char* member) {
    KSVDraw3dUnion* solid = Joint_Section_Solid(b, cross, {0.1 * H_e, 0.0, 0.0}, member);
    if (solid == nullptr) return nullptr;
    solid->addTranslation(0.0, -0.05 * s.cleat.b_fo, s.cleat.kind == 1 ? 0.05 * s.cleat.h : 0.0);
    solid->shareInScene(*b.scene);
    return solid;
}

// The welds of the cleats on the secondary-beam web (type 0): the assembly
// always, the six welds with a throat, the two end welds when asked for.
void Cleat_Welds(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly, double H_e) {
    const ConnectionSide& s = b.rec->side[side];
    const double h_e = s.cleat.h, t_w = s.beam.t_w, ue_o = s.ue_o, gap = s.s;
    const double L_h = h_e - gap;
    KSVDraw3dAssembly* welds =
        Joint_New_Assembly(b, kJointIdWelds + side, Side_Name("Schwei\xDFn\xE4hte", side), kAppWeld);
    if (s.a_w > 0.01) {
        const double a = s.a_w;
        Add_Weld(b, welds, 0.1 * H_e, a, 90.0, {0, 0, 1}, {1, -1, 0}, {0.1 * h_e, -0.05 * t_w, 0.1 * ue_o});
        Add_Weld(b, welds, 0.1 * L_h, a, 90.0, {1, 0, 0}, {0, -1, -1}, {0.1 * gap, -0.05 * t_w, 0.1 * ue_o});
        Add_Weld(b, welds, 0.1 * L_h, a, 90.0, {1, 0, 0}, {0, -1, 1}, {0.1 * gap, -0.05 * t_w, 0.1 * (H_e + ue_o)});
        Add_Weld(b, welds, 0.1 * H_e, a, 90.0, {0, 0, 1}, {1, 1, 0}, {0.1 * h_e, 0.05 * t_w, 0.1 * ue_o});
        Add_Weld(b, welds, 0.1 * L_h, a, 90.0, {1, 0, 0}, {0, 1, -1}, {0.1 * gap, 0.05 * t_w, 0.1 * ue_o});
        Add_Weld(b, welds, 0.1 * L_h, a, 90.0, {1, 0, 0}, {0, 1, 1}, {0.1 * gap, 0.05 * t_w, 0.1 * (H_e + ue_o)});
    }
    if (s.web_reinforced && s.a_w2 > 0.01) {
        const double a = s.a_w2;
        Add_Weld(b, welds, 0.1 * H_e, a, 90.0, {0, 0, 1}, {-1, 1, 0}, {0.1 * gap, -0.05 * t_w, 0.1 * ue_o});
        Add_Weld(b, welds, 0.1 * H_e, a, 90.0, {0, 0, 1}, {-1, -1, 0}, {0.1 * gap, 0.05 * t_w, 0.1 * ue_o});
    }
    sideAssembly->addObject(welds);
}

// The welds of an element of length L_e and thickness t in the slot of a
// hollow secondary beam (none without a throat).
void Hollow_Welds(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly, double L_e, double t) {
    const ConnectionSide& s = b.rec->side[side];
    const double a_2 = s.a_w2;
    if (a_2 <= 0.01) return;
    const double h = s.beam.h, gap = s.s;
    double psi = 0.0, f = 0.0;
    if (s.beam.type == 9) {
        const double D_t = h;
        psi = 2.0 * std::asin(2.0 * a_2 / D_t) * kDegreesPerRadian;
        const double half = std::sin(std::asin(t / D_t) / 2.0);
        f = D_t * half * half;
    }
    KSVDraw3dAssembly* welds = Joint_New_Assembly(
        b, kJointIdBoltsNT + side, Side_Name("Schwei\xDFn\xE4hte am Hohlprofil", side), kAppWeld);
    const bool along_finite = std::isfinite(psi) && std::isfinite(f);
    if (!along_finite) {
        std::printf("Build_Joint_3D_Model: %s: die Naehte laengs des Rohrs (a = %g mm, D = %g mm, t = %g mm) "
                    "haben keine Lage und werden ausgelassen\n",
                    welds->name.c_str(), a_2, h, t);
    }
    const double beta = (90.0 + psi) / 2.0 / kDegreesPerRadian;
    const double sb = std::sin(beta), cb = std::cos(beta);
    const double L = 0.1 * (L_e - gap);
    if (along_finite) {
        Add_Weld(b, welds, L, a_2, 90.0 + psi, {1, 0, 0}, {0, -sb, -cb}, {0.1 * gap, -0.05 * t, 0.1 * f});
        Add_Weld(b, welds, L, a_2, 90.0 + psi, {1, 0, 0}, {0, sb, -cb}, {0.1 * gap, 0.05 * t, 0.1 * f});
    }
    Add_Weld(b, welds, 0.1 * t, a_2, 90.0, {0, 1, 0}, {1, 0, -1}, {0.1 * L_e, -0.05 * t, 0.0});
    if (along_finite) {
        Add_Weld(b, welds, L, a_2, 90.0 + psi, {1, 0, 0}, {0, -sb, cb}, {0.1 * gap, -0.05 * t, 0.1 * (h - f)});
        Add_Weld(b, welds, L, a_2, 90.0 + psi, {1, 0, 0}, {0, sb, cb}, {0.1 * gap, 0.05 * t, 0.1 * (h - f)});
    }
    Add_Weld(b, welds, 0.1 * t, a_2, 90.0, {0, 1, 0}, {1, 0, 1}, {0.1 * L_e, -0.05 * t, 0.1 * h});
    sideAssembly->addObject(welds);
}

// Two angle cleats on the web of a secondary beam that is not hollow.
void Angle_Cleats(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly) {
    const ConnectionRecord* rec = b.rec;
    const ConnectionSide& s = rec->side[side];
    const double H_e = Side_Element_Height(rec->type, &s);
    const double h_e = s.cleat.h, t_w = s.beam.t_w, ue_o = s.ue_o;
    const char* member = side == kSideRight ? "Winkel rechts" : "Winkel links";
    CrossSectionRecord* cross = Joint_Describe_Section(&s.cleat, member);
    if (cross != nullptr) {
        KSVDraw3dAssembly* element =
            Joint_New_Assembly(b, kJointIdElement + side, Side_Name("Winkel", side), kAppElement);
        KSVDraw3dUnion* solid = Element_Solid(b, s, cross, H_e, member);
        if (solid != nullptr) {
            auto* first = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, solid);
            first->addRotationAbout({0.0, 1.0, 0.0}, -90.0, {0.0, 0.0, 0.0});
            first->addTranslation(0.1 * h_e, -0.05 * t_w, 0.1 * ue_o);
            element->addObject(first);
            auto* second = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, solid);
            second->addRotationAbout({1.0, 0.0, 0.0}, 180.0, {0.0, 0.0, 0.0});
            second->addRotationAbout({0.0, 1.0, 0.0}, 90.0, {0.0, 0.0, 0.0});
            second->addTranslation(0.1 * h_e, 0.05 * t_w, 0.1 * (H_e + ue_o));
            element->addObject(second);
        }
        if (rec->type == kTypeCleatsBolted && b.elementCutters[side] != nullptr) {
            const double T_NT = Side_Element_Thickness_NT(rec->type, &s);
            for (double sign : {1.0, -1.0}) {
                auto* cut = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, b.elementCutters[side]);
                cut->addTranslation(0.0, sign * 0.05 * (T_NT + t_w), 0.0);
                element->addCut(cut);
            }
        }
        Keep_Element(b, side, sideAssembly, element);
    }
    if (rec->type == kTypeCleatsBoltedWelded) {
        Cleat_Welds(b, side, sideAssembly, H_e);
    } else {
        Joint_Side_Bolts(b, side, sideAssembly);
    }
}

// A T-profile in the slot of a hollow secondary beam, welded to it.
void T_Profile(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly) {
    const ConnectionRecord* rec = b.rec;
    const ConnectionSide& s = rec->side[side];
    const double H_e = Side_Element_Height(rec->type, &s);
    const char* member = side == kSideRight ? "T-Profil rechts" : "T-Profil links";
    CrossSectionRecord* cross = Joint_Describe_Section(&s.cleat, member);
    if (cross != nullptr) {
        KSVDraw3dAssembly* element =
            Joint_New_Assembly(b, kJointIdElement + side, Side_Name("T-Profil", side), kAppElement);
        KSVDraw3dUnion* solid = Element_Solid(b, s, cross, H_e, member);
        if (solid != nullptr) {
            auto* tee = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, solid);
            tee->addRotationAbout({0.0, 1.0, 0.0}, 90.0, {0.0, 0.0, 0.0});
            tee->addTranslation(0.0, 0.05 * s.cleat.b_fo, 0.1 * (H_e + s.ue_o));
            element->addObject(tee);
        }
        Keep_Element(b, side, sideAssembly, element);
    }
    Hollow_Welds(b, side, sideAssembly, s.cleat.h, s.cleat.t_w);
}

void Fin_Plate(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly) {
    const ConnectionRecord* rec = b.rec;
    const ConnectionSide& s = rec->side[side];
    const PlateRecord& p = s.plates[kFinPlate];
    const bool hollow = Side_Is_Hollow(&s) != 0;
    const double t_f = p.t, b_f = p.b, l_f = p.l, t_w = s.beam.t_w, ue_o = s.ue_o;
    // At a hollow beam the plate passes through the tube, centred on its axis.
    const double Y0 = hollow ? -t_f : t_w;
    KSVDraw3dAssembly* element =
        Joint_New_Assembly(b, kJointIdElement + side, Side_Name("Fahnenblech", side), kAppElement);
    auto* box = new KSVDraw3dBox(b.nextId(), KSVDraw3d_EmptyName);
    box->geometry[0] = 0.1 * l_f;
    box->geometry[1] = 0.1 * t_f;
    box->geometry[2] = 0.1 * b_f;
    box->setAppearance(b.appearance[kAppElement]);
    box->addTranslation(0.0, 0.05 * Y0, 0.1 * ue_o);
    if (side == kSideLeft) box->addTranslation(0.0, -0.1 * (Y0 + t_f), 0.0);
    element->addObject(box);
    if (b.elementCutters[side] != nullptr) {
        const double T_NT = Side_Element_Thickness_NT(rec->type, &s);
        auto* cut = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, b.elementCutters[side]);
        cut->addTranslation(0.0, (side == kSideRight ? 0.05 : -0.05) * (T_NT + t_w), 0.0);
        element->addCut(cut);
    }
    element->shareInScene(*b.scene);
    b.element[side] = element;
    sideAssembly->addObject(element);
    if (s.a_w > 0.01) {
        KSVDraw3dAssembly* welds =
            Joint_New_Assembly(b, kJointIdWelds + side, Side_Name("Schwei\xDFn\xE4hte", side), kAppWeld);
        if (side == kSideLeft) welds->addTranslation(0.0, -0.1 * (Y0 + t_f), 0.0);
        const double a = s.a_w;
        Add_Weld(b, welds, 0.1 * b_f, a, 90.0, {0, 0, 1}, {1, -1, 0}, {0.0, 0.05 * Y0, 0.1 * ue_o});
        Add_Weld(b, welds, 0.1 * b_f, a, 90.0, {0, 0, 1}, {1, 1, 0}, {0.0, 0.1 * (0.5 * Y0 + t_f), 0.1 * ue_o});
        Add_Weld(b, welds, 0.1 * t_f, a, 90.0, {0, 1, 0}, {1, 0, -1}, {0.0, 0.05 * Y0, 0.1 * ue_o});
        Add_Weld(b, welds, 0.1 * t_f, a, 90.0, {0, 1, 0}, {1, 0, 1}, {0.0, 0.05 * Y0, 0.1 * (ue_o + b_f)});
        sideAssembly->addObject(welds);
    }
    if (!hollow) {
        Joint_Side_Bolts(b, side, sideAssembly);
    } else {
        Hollow_Welds(b, side, sideAssembly, l_f, t_f);
    }
}

}  // namespace

void Joint_Side_Element(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly) {
    const ConnectionSide& s = b.rec->side[side];
    switch (b.rec->type) {
        case kTypeEndPlate: End_Plate(b, side, sideAssembly); break;
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted:
            if (Side_Is_Hollow(&s)) {
                T_Profile(b, side, sideAssembly);
            } else {
                Angle_Cleats(b, side, sideAssembly);
            }
            break;
        case kTypeFinPlate: Fin_Plate(b, side, sideAssembly); break;
        default: break;
    }
}
