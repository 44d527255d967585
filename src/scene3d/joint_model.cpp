// The 3D model of the pinned joint (see joint_model.h): the frame of the
// model, the secondary beams, the main member and the placement of the sides.
// The connecting elements and welds are in joint_elements.cpp, the holes and
// bolts in joint_bolts.cpp.
//
// The scene built, by id:
//   10000 "Gelenkiger Trägeranschluss" (appearance 10015): the side
//         assemblies, then the main-member assembly
//   10001 "Hauptträger": the main-member bolt groups, then 10014
//   10002/10003 "Anschluss rechts"/"links": element, bolt or weld groups,
//         then the secondary beam 10004/10005 "Nebenträger rechts"/"links"
//   10006/10007 the element ("Stirnplatte", "Winkel", "T-Profil",
//         "Fahnenblech" with " rechts"/" links"), appearance 10018
//   10008/10009 "Schrauben rechts"/"links" at the secondary beam, or the
//         welds "Schweißnähte am Hohlprofil rechts"/"links" (10017)
//   10010/10011 "Schweißnähte rechts"/"links" (10017)
//   10012/10013 the bolts through the main member: "Schrauben" (beam web and
//         plate), "Schrauben rechts"/"links" (column)
//   10014 "Träger", "Stütze" or "Blech": the main member
//   10015 steel; 10016 bolts, 10017 welds, 10018 elements, 10019 unused
// Names are code page 1252 bytes. Every unnamed object takes the next value
// of the build's counter, half spaces and instances have id 0.
//
// A member whose section the library cannot describe, or whose solid cannot
// be built, is left out with a message; whatever would act on it (its
// placement, its cuts, the holes through it) is left out with it.

#include "scene3d/joint_model.h"

#include <algorithm>
#include <cstdio>

#include "joint/connection_record.h"
#include "scene3d/joint_model_build.h"
#include "scene3d/scene_json_writer.h"
#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"
#include "section/section_record.h"
#include "section/section_values.h"

namespace {

const char* const kSideAssemblyName[2] = {"Anschluss rechts", "Anschluss links"};
const char* const kBeamName[2] = {"Nebentr\xE4ger rechts", "Nebentr\xE4ger links"};
const char* const kMainMemberName[3] = {"Tr\xE4ger", "St\xFCtze", "Blech"};
const char* const kBeamMember[2] = {"Nebentraeger rechts", "Nebentraeger links"};

// The extents of the joint (mm): how far the right and the left parts reach
// from x = 0, and the negative top and bottom offsets.
struct JointExtents {
    double R = 0.0, L = 0.0, V = 0.0;
};

JointExtents Joint_Extents(const ConnectionRecord* rec) {
    JointExtents e;
    const SectionRecord& main = rec->main_beam;
    double v_top = 0.0, v_bottom = 0.0;
    for (int k = 0; k < 2; ++k) {
        const ConnectionSide& s = rec->side[k];
        double reach = 0.0;
        if (s.present) {
            const double P = Side_Element_Projection(rec->type, &s);
            const double M = std::max({s.beam.h, s.beam.b_fo, s.beam.b_fu});
            switch (rec->support) {
                case kSupportColumnFlange: reach = std::max(P + main.h / 2.0, 0.0) + M / 2.0; break;
                case kSupportPlate: reach = std::max(P + main.t_w / 2.0, 0.0) + M; break;
                default:
                    reach = std::max({s.a_o + s.s + main.t_w / 2.0, s.a_u + s.s + main.t_w / 2.0,
                                      std::max(s.beam.b_fo, s.beam.b_fu) / 2.0, std::max(P + main.t_w / 2.0, 0.0)}) +
                            M / 2.0;
                    break;
            }
            v_top = std::min(v_top, s.h_o);
            v_bottom = std::min(v_bottom, s.h_u);
        } else {
            switch (rec->support) {
                case kSupportColumnFlange: reach = main.h / 2.0; break;
                case kSupportPlate: reach = main.t_w / 2.0; break;
                default: reach = std::max(main.b_fo, main.b_fu) / 2.0; break;
            }
        }
        (k == kSideRight ? e.R : e.L) = reach;
    }
    if (rec->support != kSupportColumnFlange) e.V = v_top + v_bottom;
    return e;
}

void Make_Appearances(JointBuild& b) {
    static const double kColours[4][3] = {{0.5, 0.5, 0.8}, {0.5, 0.8, 0.5}, {0.8, 0.5, 0.5}, {0.8, 0.8, 0.8}};
    KSVDraw3dObjectAppearance* steel =
        KSVDraw3dObjectAppearance::create(kJointIdSteel, KSVDraw3d_EmptyName, KSVDraw3d_PredefinedAppearance(1));
    steel->share(b.scene->tools);
    b.appearance[kAppSteel] = steel;
    for (int k = 0; k < 4; ++k) {
        KSVDraw3dObjectAppearance* a =
            KSVDraw3dObjectAppearance::create(kJointIdSteel + 1 + k, KSVDraw3d_EmptyName, steel);
        a->setColor(kColours[k][0], kColours[k][1], kColours[k][2]);
        a->share(b.scene->tools);
        b.appearance[1 + k] = a;
    }
}

// A cutter of a notch of length a, depth e and corner radius r (mm), rounded
// or drilled at the corner, extruded across the flange width b.
KSVDraw3dExtrusion* Notch_Cutter(JointBuild& b, double a, double e, double r, bool drilled, double width) {
    constexpr double kHalfRoot2 = 0.7071067811865476;
    auto* cutter = new KSVDraw3dExtrusion(b.nextId(), KSVDraw3d_EmptyName);
    cutter->outline.points = {{0.0, 0.0, 0.0},
                              {0.0, 0.1 * e, 0.0},
                              {0.1 * (a - r), 0.1 * e, 0.0},
                              {0.1 * a, 0.1 * (e - r), 0.0},
                              {0.1 * a, 0.0, 0.0}};
    const double mx = drilled ? a + r * kHalfRoot2 : a - r + r * kHalfRoot2;
    const double my = drilled ? e + r * kHalfRoot2 : e - r + r * kHalfRoot2;
    auto* edge = new Draw3dEdge;
    Draw3dEdge_Init(edge, 1, 2);
    Draw3dEdge_SetArc(edge, 0.1 * mx, 0.1 * my, 0.0);
    cutter->outline.edges.push_back(edge);
    cutter->vector = {0.0, 0.0, 0.2 * width};
    return cutter;
}

// The secondary beam of a side, with its end cut, notches and the cuts of a
// hollow beam's element and of the web's holes, into the side assembly.
void Secondary_Beam(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly, double e_o, double a_o, double e_u,
                    double a_u) {
    const ConnectionSide& s = b.rec->side[side];
    const SectionRecord& beam = s.beam;
    CrossSectionRecord* cross = Joint_Describe_Section(&beam, kBeamMember[side]);
    if (cross == nullptr) return;
    KSVDraw3dUnion* solid = Joint_Section_Solid(b, cross, {b.D, 0.0, 0.0}, kBeamMember[side]);
    if (solid == nullptr) return;
    if (beam.kind == 1 || beam.type == 9) solid->addTranslation(0.0, 0.0, 0.05 * beam.h);
    double x_e = b.D;
    if (beam.kind == 1) {
        x_e = b.D - 0.0125 * beam.h;
    } else if (side == kSideLeft) {
        x_e = b.D - 0.025 * beam.h;
    }
    auto* end_cut = new KSVDraw3dHalfspace(0, KSVDraw3d_EmptyName);
    end_cut->origin = {x_e, 0.0, 0.0};
    end_cut->dir = {4.0, 0.0, side == kSideRight ? 1.0 : -1.0};
    solid->addCut(end_cut);
    solid->shareInScene(*b.scene);

    auto* ref = new KSVDraw3dObjectReference(kJointIdBeam + side, kBeamName[side], solid);
    const bool hollow = Side_Is_Hollow(&s) != 0;
    if (!hollow) {
        const double r = s.r_notch;
        if (a_o > 0.1 && e_o > 0.1) {
            KSVDraw3dExtrusion* top = Notch_Cutter(b, a_o, e_o, r, s.notch_drilled != 0, beam.b_fo);
            top->addRotationAbout({1.0, 0.0, 0.0}, 90.0, {0.0, 0.0, 0.0});
            top->addTranslation(0.0, 0.1 * beam.b_fo, 0.0);
            ref->addCut(top);
        }
        if (a_u > 0.1 && e_u > 0.1) {
            KSVDraw3dExtrusion* bottom = Notch_Cutter(b, a_u, e_u, r, s.notch_drilled != 0, beam.b_fu);
            bottom->addRotationAbout({1.0, 0.0, 0.0}, -90.0, {0.0, 0.0, 0.0});
            bottom->addTranslation(0.0, -0.1 * beam.b_fu, 0.1 * beam.h);
            ref->addCut(bottom);
        }
    } else if (b.element[side] != nullptr) {
        // The element cuts its own shape out of the tube.
        auto* cut = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, b.element[side]);
        cut->addTranslation(-0.1 * s.s, 0.0, 0.0);
        ref->addCut(cut);
    }
    ref->addTranslation(0.1 * s.s, 0.0, 0.0);
    if (b.webCutters[side] != nullptr) {
        auto* cut = new KSVDraw3dObjectReference(b.nextId(), KSVDraw3d_EmptyName, b.webCutters[side]);
        cut->addTranslation(-0.1 * s.s, 0.0, 0.0);
        ref->addCut(cut);
    }
    sideAssembly->addObject(ref);
}

// One present side: cutters, side assembly, element with welds and bolts,
// the secondary beam, the placement; into the top assembly.
void Joint_Side(JointBuild& b, int side, KSVDraw3dAssembly* joint) {
    const ConnectionRecord* rec = b.rec;
    const ConnectionSide& s = rec->side[side];
    // A notch counts when its flag is set and both its values exceed 0.01 mm.
    double e_o = 0.0, a_o = 0.0, e_u = 0.0, a_u = 0.0;
    if (s.notch_o && s.e_o > 0.01 && s.a_o > 0.01) e_o = s.e_o, a_o = s.a_o;
    if (s.notch_u && s.e_u > 0.01 && s.a_u > 0.01) e_u = s.e_u, a_u = s.a_u;
    if (!Side_Is_Hollow(&s)) Joint_Side_Cutters(b, side);
    KSVDraw3dAssembly* sideAssembly = Joint_New_Assembly(b, kJointIdSide + side, kSideAssemblyName[side], -1);
    Joint_Side_Element(b, side, sideAssembly);
    Secondary_Beam(b, side, sideAssembly, e_o, a_o, e_u, a_u);
    if (side == kSideLeft) {
        sideAssembly->addRotationAbout({0.0, 0.0, 1.0}, -180.0, {0.0, 0.0, 0.0});
        const double shift = rec->support == kSupportColumnFlange ? rec->main_beam.h : rec->main_beam.t_w;
        sideAssembly->addTranslation(-0.1 * shift, 0.0, 0.0);
    }
    sideAssembly->addTranslation(0.0, 0.0, 0.1 * s.h_o);
    joint->addObject(sideAssembly);
}

// The main member with its end cuts, turned to its support, with the holes
// and bolts through it; into the top assembly.
void Main_Member(JointBuild& b, KSVDraw3dAssembly* joint) {
    const ConnectionRecord* rec = b.rec;
    const SectionRecord& main = rec->main_beam;
    const int support = std::clamp(rec->support, 0, 2);
    KSVDraw3dAssembly* mainAssembly = Joint_New_Assembly(b, kJointIdMain, "Haupttr\xE4ger", -1);
    CrossSectionRecord* cross = Joint_Describe_Section(&main, "Haupttraeger");
    KSVDraw3dUnion* solid = nullptr;
    const double L_M = 0.1 * rec->main_height + 2.0 * b.D;
    if (cross != nullptr) solid = Joint_Section_Solid(b, cross, {L_M, 0.0, 0.0}, "Haupttraeger");
    if (solid != nullptr) {
        if (main.kind == 1) solid->addTranslation(0.0, 0.0, 0.05 * main.h);
        solid->addTranslation(-0.5 * L_M, 0.0, 0.0);
        const double c = main.kind == 1 ? 0.0125 * main.h : 0.0;
        auto* far_cut = new KSVDraw3dHalfspace(0, KSVDraw3d_EmptyName);
        far_cut->origin = {L_M - c, 0.0, 0.0};
        far_cut->dir = {4.0, 0.0, 1.0};
        solid->addCut(far_cut);
        auto* near_cut = new KSVDraw3dHalfspace(0, KSVDraw3d_EmptyName);
        near_cut->origin = {c, 0.0, 0.0};
        near_cut->dir = {-4.0, 0.0, -1.0};
        solid->addCut(near_cut);
        if (support == kSupportColumnFlange) {
            solid->addRotationAbout({0.0, 1.0, 0.0}, 90.0, {0.0, 0.0, 0.0});
            solid->addTranslation(-0.1 * main.h, 0.0, 0.0);
            solid->addTranslation(0.0, 0.0, 0.05 * rec->main_height);
        } else {
            solid->addRotationAbout({0.0, 0.0, 1.0}, 90.0, {0.0, 0.0, 0.0});
            solid->addTranslation(-0.05 * main.t_w, 0.0, 0.0);
        }
        solid->shareInScene(*b.scene);
        auto* member = new KSVDraw3dObjectReference(kJointIdMainMember, kMainMemberName[support], solid);
        if (rec->type == kTypeCleatsBoltedWelded || rec->type == kTypeCleatsBolted || rec->type == kTypeEndPlate) {
            Joint_Main_Bolts(b, mainAssembly, member);
        }
        mainAssembly->addObject(member);
    }
    joint->addObject(mainAssembly);
}

// The scene file links a reference only to an object written before it. An
// element assembly is shared while its side is built, but the holes of the
// main-member bolts are cut into it later, from a cutter set shared later:
// so the element assemblies move to the end of the objects group, behind
// every cutter set they refer to (the whole joint follows them).
void Move_Elements_Behind_Their_Cutters(JointBuild& b) {
    KSVDraw3dObjectList& objects = b.scene->objects;
    for (KSVDraw3dAssembly* element : b.element) {
        auto it = std::find(objects.begin(), objects.end(), element);
        if (element == nullptr || it == objects.end()) continue;
        objects.erase(it);
        objects.push_back(element);  // the group's one reference moves with it
    }
}

}  // namespace

CrossSectionRecord* Joint_Describe_Section(const SectionRecord* section, const char* member) {
    SectionRecord copy;
    Init_Section_Record(&copy);
    Copy_Section_Record(section, &copy);
    CrossSectionRecord* cross = Calc_Section_Values(&copy, 0, 1);
    Release_Section_Record(&copy);
    if (cross == nullptr) {
        std::printf("Build_Joint_3D_Model: %s: der Querschnitt ist nicht beschreibbar, das Bauteil wird ausgelassen\n",
                    member);
    }
    return cross;
}

KSVDraw3dUnion* Joint_Section_Solid(JointBuild& b, const CrossSectionRecord* cross, const Vector3& extrusion,
                                    const char* member) {
    KSVDraw3dUnion* solid = Build_Section_Solid(b.nextId(), KSVDraw3d_EmptyName, 0.5, cross, extrusion, &b.options);
    if (solid == nullptr) {
        std::printf("Build_Joint_3D_Model: %s: kein Volumenkoerper aus dem Querschnitt, das Bauteil wird ausgelassen\n",
                    member);
    }
    return solid;
}

KSVDraw3dAssembly* Joint_New_Assembly(JointBuild& b, int id, const std::string& name, int appearance) {
    auto* assembly = new KSVDraw3dAssembly(id, name);
    if (appearance >= 0) assembly->setAppearance(b.appearance[appearance]);
    return assembly;
}

int Build_Joint_3D_Scene(const ConnectionRecord* rec, KSVDraw3dScene* scene) {
    if (rec == nullptr || scene == nullptr) return 0;
    scene->clear();
    const JointExtents ext = Joint_Extents(rec);
    if (rec->main_height - ext.V < 1.0 || ext.R + ext.L < 1.0) {
        std::printf("Build_Joint_3D_Model: der Anschluss ist zu klein fuer ein 3D-Modell (H - V = %g mm, R + L = %g mm)\n",
                    rec->main_height - ext.V, ext.R + ext.L);
        return 0;
    }
    JointBuild b;
    b.rec = rec;
    b.scene = scene;
    b.D = 0.1 * std::max(ext.R, ext.L) + 30.0;
    b.options = {1.0, 1e-6, 1000000, 1, {0, 0}};
    Make_Appearances(b);
    KSVDraw3dAssembly* joint = Joint_New_Assembly(b, kJointIdJoint, "Gelenkiger Tr\xE4geranschluss", kAppSteel);
    for (int side = kSideRight; side <= kSideLeft; ++side) {
        if (rec->side[side].present) Joint_Side(b, side, joint);
    }
    Main_Member(b, joint);
    Move_Elements_Behind_Their_Cutters(b);
    KSVDraw3d_Hold(scene->objects, joint);
    return 1;
}

int Build_Joint_3D_Model(const ConnectionRecord* rec, const char* path) {
    if (rec == nullptr || path == nullptr || path[0] == '\0') {
        std::printf("Build_Joint_3D_Model: kein Anschluss oder kein Dateiname, nichts geschrieben\n");
        return 0;
    }
    KSVDraw3dScene scene;
    if (!Build_Joint_3D_Scene(rec, &scene)) return 0;
    if (!Json_WriteSceneFile(scene, path, kJsonSceneFileOptions)) {
        std::printf("Build_Joint_3D_Model: %s wurde nicht geschrieben\n", path);
        return 0;
    }
    return 1;
}
