// The holes and bolts of the joint model (see joint_model.cpp).
//
// Holes are drilled by cutters: cylinders (and, for slotted holes, a box
// between two cylinders) collected in shared cutter sets, which the drilled
// objects take as cuts through references. Bolts are one shared bolt record
// per group, shown by instances that are turned about the bolt axis by 25
// degrees more each (so the heads do not all look alike) and moved to their
// positions.
//
// At the secondary beam the layout gives n_x columns at x_i, counted from the
// element's outer end back toward the main member, and n_z rows at z_j below
// the element's top edge; at the main member the rows z_j and one bolt each
// side of the web at +-y_w (two with column code 4).

#include <algorithm>

#include "joint/connection_record.h"
#include "scene3d/joint_model_build.h"
#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"

namespace {

// The bolt positions at the secondary beam (cm, in the side's frame).
struct NtPositions {
    int n_x = 0, n_z = 0;
    double x[kLayoutMaxRows] = {};
    double z[kLayoutMaxRows] = {};
};

NtPositions Nt_Positions(const ConnectionRecord* rec, const ConnectionSide& s) {
    NtPositions p;
    p.n_x = std::clamp(s.n_y, 0, kLayoutMaxRows);
    p.n_z = std::clamp(s.n_z, 0, kLayoutMaxRows);
    const double P = Side_Element_Projection(rec->type, &s);
    double run = 0.0;
    for (int i = 0; i < p.n_x; ++i) {
        if (i > 0) run += s.d_y[i];
        p.x[i] = 0.1 * (P - s.d_y[0]) - 0.1 * run;
    }
    run = 0.0;
    for (int j = 0; j < p.n_z; ++j) {
        if (j > 0) run += s.d_z[j];
        p.z[j] = 0.1 * (s.d_z[0] + s.ue_o) + 0.1 * run;
    }
    return p;
}

// A shared cylinder cutter of the radius through a plate of thickness T
// (mm) along -y, reaching 10 % beyond both faces.
KSVDraw3dCylinder* Y_Cylinder(JointBuild& b, double radius, double T) {
    auto* c = new KSVDraw3dCylinder(b.nextId(), KSVDraw3d_EmptyName);
    c->origin = {0.0, 0.06 * T, 0.0};
    c->geometry[0] = radius;
    c->geometry[1] = 0.12 * T;
    c->dir = {0.0, -1.0, 0.0};
    c->shareInScene(*b.scene);
    return c;
}

// An instance of the target at every position, into the set.
void Instances_At(KSVDraw3dAssembly* set, KSVDraw3dObject* target, const NtPositions& p) {
    for (int i = 0; i < p.n_x; ++i) {
        for (int j = 0; j < p.n_z; ++j) KSVDraw3d_AddInstance(set->children, target, {p.x[i], 0.0, p.z[j]});
    }
}

// A bolt of the fastener with grip g (mm), shank value rparam[0], its own
// direction and the bolt appearance, shared.
KSVDraw3dBolt* Make_Bolt(JointBuild& b, const FastenerRecord& f, double g, double shank, int thread_flags,
                         const Vector3& dir) {
    KSVDraw3dBoltParams params;
    params.rparam[0] = shank;
    params.rparam[1] = f.d;
    params.rparam[2] = f.t_k;
    params.rparam[3] = f.t_m;
    params.rparam[4] = f.s;
    params.rparam[5] = f.d_p;
    params.rparam[6] = f.t_p;
    params.rparam[7] = 0.2 * g;
    params.rparam[8] = f.t_p + ((thread_flags & 1) ? 0.1 : 0.9) * g;
    params.rparam[9] = g;
    params.rparam[13] = 25.0;
    params.rparam[17] = 0.1;
    params.iparam[0] = f.washer_sides == 2 ? 23 : 21;
    auto* bolt = new KSVDraw3dBolt(b.nextId(), KSVDraw3d_EmptyName);
    bolt->setParams(params);
    bolt->dir = dir;
    bolt->setAppearance(b.appearance[kAppBolt]);
    bolt->shareInScene(*b.scene);
    return bolt;
}

// One instance of the bolt, turned by phi about the axis and moved; phi
// rises by 25 degrees per instance.
void Bolt_Instance(KSVDraw3dAssembly* group, KSVDraw3dBolt* bolt, const Vector3& axis, double& phi,
                   const Vector3& at) {
    KSVDraw3dObjectReference* inst = KSVDraw3d_AddInstance(group->children, bolt, {0.0, 0.0, 0.0});
    inst->addRotation(axis.x, axis.y, axis.z, phi);
    inst->addTranslation(at.x, at.y, at.z);
    phi += 25.0;
}

}  // namespace

void Joint_Side_Cutters(JointBuild& b, int side) {
    const ConnectionRecord* rec = b.rec;
    const ConnectionSide& s = rec->side[side];
    const FastenerRecord& f = s.fastener_b;
    const double T_NT = Side_Element_Thickness_NT(rec->type, &s);
    const NtPositions p = Nt_Positions(rec, s);
    const int kind = f.hole_kind;
    auto* set = new KSVDraw3dAssembly(b.nextId(), KSVDraw3d_EmptyName);
    if (kind <= kHoleOversized) {
        const double c = kind == kHoleOversized ? f.enlarged_clearance : f.clearance;
        KSVDraw3dCylinder* hole = Y_Cylinder(b, 0.05 * (f.d + c), T_NT);
        Instances_At(set, hole, p);
    } else {
        const double v = f.enlarged_clearance;
        const double r = 0.05 * (f.d + f.clearance);
        KSVDraw3dCylinder* end = Y_Cylinder(b, r, T_NT);
        auto* box = new KSVDraw3dBox(b.nextId(), KSVDraw3d_EmptyName);
        box->geometry[0] = 0.1 * v;
        box->geometry[1] = 0.12 * T_NT;
        box->geometry[2] = 2.0 * r;
        box->addTranslation(-0.05 * v, -0.06 * T_NT, -r);
        box->shareInScene(*b.scene);
        // Kinds 3 and 5 run in the force direction: the slot stands upright.
        const bool upright = kind == kHoleShortSlotAlong || kind == kHoleLongSlotAlong;
        for (int i = 0; i < p.n_x; ++i) {
            for (int j = 0; j < p.n_z; ++j) {
                auto* slot = new KSVDraw3dAssembly(b.nextId(), KSVDraw3d_EmptyName);
                KSVDraw3d_AddInstance(slot->children, end, {0.05 * v, 0.0, 0.0});
                KSVDraw3d_AddInstance(slot->children, end, {-0.05 * v, 0.0, 0.0});
                KSVDraw3d_AddInstance(slot->children, box, {0.0, 0.0, 0.0});
                if (upright) slot->addRotation(0.0, 1.0, 0.0, 90.0);
                slot->shareInScene(*b.scene);
                KSVDraw3d_AddInstance(set->children, slot, {p.x[i], 0.0, p.z[j]});
            }
        }
    }
    set->shareInScene(*b.scene);
    b.elementCutters[side] = set;
    if (kind == kHoleNormal) {
        b.webCutters[side] = set;
        return;
    }
    // The web gets round holes of normal clearance whatever the element's are.
    KSVDraw3dCylinder* web_hole = Y_Cylinder(b, 0.05 * (f.d + f.clearance), s.beam.t_w);
    auto* web_set = new KSVDraw3dAssembly(b.nextId(), KSVDraw3d_EmptyName);
    Instances_At(web_set, web_hole, p);
    web_set->shareInScene(*b.scene);
    b.webCutters[side] = web_set;
}

void Joint_Side_Bolts(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly) {
    const ConnectionRecord* rec = b.rec;
    const ConnectionSide& s = rec->side[side];
    if (Side_Is_Hollow(&s)) return;
    const FastenerRecord& f = s.fastener_b;
    const double T_NT = Side_Element_Thickness_NT(rec->type, &s);
    const double t_w = s.beam.t_w;
    const bool cleats = rec->type == kTypeCleatsBolted;
    const double g = cleats ? 2.0 * T_NT + t_w : T_NT + t_w;
    const double shank = cleats ? f.d - 1.0 : 0.9 * f.d;
    double y = 0.05 * g;
    Vector3 dir{0.0, -1.0, 0.0};
    if (!cleats) {
        y = (side == kSideRight ? 0.1 : -0.1) * (0.5 * t_w + T_NT);
        if (side == kSideLeft) dir = {0.0, 1.0, 0.0};
    }
    KSVDraw3dBolt* bolt = Make_Bolt(b, f, g, shank, s.bolt_opts_nt, dir);
    KSVDraw3dAssembly* group =
        Joint_New_Assembly(b, kJointIdBoltsNT + side, side == kSideRight ? "Schrauben rechts" : "Schrauben links", -1);
    const NtPositions p = Nt_Positions(rec, s);
    double phi = 0.0;
    for (int i = 0; i < p.n_x; ++i) {
        for (int j = 0; j < p.n_z; ++j) Bolt_Instance(group, bolt, {0.0, -1.0, 0.0}, phi, {p.x[i], y, p.z[j]});
    }
    sideAssembly->addObject(group);
}

void Joint_Main_Bolts(JointBuild& b, KSVDraw3dAssembly* mainAssembly, KSVDraw3dObject* mainMember) {
    const ConnectionRecord* rec = b.rec;
    const SectionRecord& main = rec->main_beam;
    const bool column = rec->support == kSupportColumnFlange;
    const bool right_present = rec->side[kSideRight].present != 0;
    for (int side = kSideRight; side <= kSideLeft; ++side) {
        const ConnectionSide& s = rec->side[side];
        if (!s.present) {
            if (side == kSideRight) continue;
            break;
        }
        // Through a web or a plate the right side's bolts also hold the left
        // side's element: one group for both.
        if (!column && side == kSideLeft && right_present) break;
        const ConnectionSide& left = rec->side[kSideLeft];
        const double T_HT = Side_Element_Thickness_HT(rec->type, &s);
        double T = 0.0;
        if (column) {
            T = side == kSideRight ? main.t_fu : main.t_fo;
        } else {
            T = main.t_w;
            if (side == kSideRight && left.present) T += Side_Element_Thickness_HT(rec->type, &left);
        }
        const double G = T + T_HT;
        const FastenerRecord& f = s.fastener_a;
        auto* hole = new KSVDraw3dCylinder(b.nextId(), KSVDraw3d_EmptyName);
        hole->origin = {0.01 * G, 0.0, 0.0};
        hole->geometry[0] = 0.05 * (f.d + f.clearance);
        hole->geometry[1] = 0.12 * G;
        hole->dir = {-1.0, 0.0, 0.0};
        hole->shareInScene(*b.scene);

        const double y_w = 0.1 * (Side_Element_HalfWidth(rec->type, &s) - s.e_x0_ht);
        const double z_0 = 0.1 * (s.h_o + s.ue_o + s.e_z_ht[0]);
        const int rows = std::clamp(s.n_z_ht, 0, kLayoutMaxRows);
        const bool four = s.n_x_ht == 4;
        const double p_x = 0.1 * s.p_x_ht;
        double z[kLayoutMaxRows] = {};
        double run = 0.0;
        for (int j = 0; j < rows; ++j) {
            if (j > 0) run += s.e_z_ht[j];
            z[j] = z_0 + 0.1 * run;
        }
        auto* set = new KSVDraw3dAssembly(b.nextId(), KSVDraw3d_EmptyName);
        for (int j = 0; j < rows; ++j) {
            KSVDraw3d_AddInstance(set->children, hole, {0.0, y_w, z[j]});
            KSVDraw3d_AddInstance(set->children, hole, {0.0, -y_w, z[j]});
            if (four) {
                KSVDraw3d_AddInstance(set->children, hole, {0.0, y_w - p_x, z[j]});
                KSVDraw3d_AddInstance(set->children, hole, {0.0, p_x - y_w, z[j]});
            }
        }
        set->shareInScene(*b.scene);

        const double e = column ? 0.1 * (main.h - main.t_fo) : 0.0;
        const double back = -(0.1 * G + e);
        auto* cut = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, set);
        if (side == kSideRight) {
            cut->addTranslation(0.1 * T_HT, 0.0, 0.0);
        } else {
            cut->addRotation(0.0, 0.0, 1.0, 180.0);
            cut->addTranslation(back, 0.0, 0.0);
        }
        mainMember->addCut(cut);
        if (b.element[side] != nullptr) {
            auto* element_cut = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, set);
            element_cut->addTranslation(0.0, 0.0, -0.1 * s.h_o);
            element_cut->addTranslation(0.1 * T_HT, 0.0, 0.0);
            b.element[side]->addCut(element_cut);
        }
        if (!column && side == kSideRight && b.element[kSideLeft] != nullptr) {
            auto* left_cut = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, set);
            left_cut->addTranslation(0.0, 0.0, -0.1 * left.h_o);
            left_cut->addTranslation(0.1 * Side_Element_Thickness_HT(rec->type, &left), 0.0, 0.0);
            b.element[kSideLeft]->addCut(left_cut);
        }

        KSVDraw3dBolt* bolt = Make_Bolt(b, f, G, 0.9 * f.d, s.bolt_opts_ht,
                                        side == kSideRight ? Vector3{-1.0, 0.0, 0.0} : Vector3{1.0, 0.0, 0.0});
        const char* name = !column ? "Schrauben" : side == kSideRight ? "Schrauben rechts" : "Schrauben links";
        KSVDraw3dAssembly* group = Joint_New_Assembly(b, kJointIdBoltsHT + (column ? side : 0), name, -1);
        const Vector3 axis{-1.0, 0.0, 0.0};
        double phi = 0.0;
        for (int j = 0; j < rows; ++j) {
            Bolt_Instance(group, bolt, axis, phi, {0.0, y_w, z[j]});
            Bolt_Instance(group, bolt, axis, phi, {0.0, -y_w, z[j]});
            if (four) {
                Bolt_Instance(group, bolt, axis, phi, {0.0, y_w - p_x, z[j]});
                Bolt_Instance(group, bolt, axis, phi, {0.0, p_x - y_w, z[j]});
            }
        }
        if (side == kSideRight) {
            group->addTranslation(0.1 * T_HT, 0.0, 0.0);
        } else {
            group->addTranslation(back, 0.0, 0.0);
        }
        mainAssembly->addObject(group);
    }
}
