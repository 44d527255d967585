// The state of one build of the joint model, shared by its three source
// files (joint_model.cpp: the frame, the members and the placement of the
// sides; joint_elements.cpp: the connecting elements and the welds;
// joint_bolts.cpp: the holes and the bolts). Internal to this folder.

#ifndef GK_SCENE3D_JOINT_MODEL_BUILD_H
#define GK_SCENE3D_JOINT_MODEL_BUILD_H

#include <string>

#include "scene3d/geometry3d.h"
#include "scene3d/section_solid.h"

struct ConnectionRecord;
struct ConnectionSide;
struct CrossSectionRecord;
struct SectionRecord;
class KSVDraw3dAssembly;
class KSVDraw3dObject;
class KSVDraw3dObjectAppearance;
class KSVDraw3dScene;
class KSVDraw3dUnion;

// Fixed ids of the named objects; a per-side id adds the side (0 right, 1 left).
inline constexpr int kJointIdJoint = 10000;
inline constexpr int kJointIdMain = 10001;
inline constexpr int kJointIdSide = 10002;
inline constexpr int kJointIdBeam = 10004;
inline constexpr int kJointIdElement = 10006;
inline constexpr int kJointIdBoltsNT = 10008;   // also the welds at a hollow section
inline constexpr int kJointIdWelds = 10010;
inline constexpr int kJointIdBoltsHT = 10012;
inline constexpr int kJointIdMainMember = 10014;
inline constexpr int kJointIdSteel = 10015;     // 10015 to 10019

// The appearances by use.
enum JointAppearance { kAppSteel = 0, kAppBolt = 1, kAppWeld = 2, kAppElement = 3, kAppSpare = 4 };

struct JointBuild {
    const ConnectionRecord* rec = nullptr;
    KSVDraw3dScene* scene = nullptr;
    int counter = 0;          // the last id given to an unnamed object
    double D = 0.0;           // drawn length of the secondary beams, cm
    SectionSolidOptions options{};
    KSVDraw3dObjectAppearance* appearance[5] = {};
    KSVDraw3dAssembly* element[2] = {};         // the side's connecting element, or null
    KSVDraw3dAssembly* elementCutters[2] = {};  // holes of the bolts at the secondary beam, or null
    KSVDraw3dAssembly* webCutters[2] = {};

    int nextId() { return ++counter; }
};

// The library's description of a section of the record (its thin-walled model
// built), or null with a message naming the member; the answer is overwritten
// by the next call.
CrossSectionRecord* Joint_Describe_Section(const SectionRecord* section, const char* member);

// The solid of the section just described, along the vector; null with a
// message naming the member.
KSVDraw3dUnion* Joint_Section_Solid(JointBuild& b, const CrossSectionRecord* cross, const Vector3& extrusion,
                                    const char* member);

// A new assembly with the appearance (or none for -1).
KSVDraw3dAssembly* Joint_New_Assembly(JointBuild& b, int id, const std::string& name, int appearance);

// The connecting element, its welds and (types 1 and 3) the bolt
// group at the secondary beam of the present side, into the side assembly.
void Joint_Side_Element(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly);

// The hole cutters of the bolts at the secondary beam of a side
// that is not hollow.
void Joint_Side_Cutters(JointBuild& b, int side);
// The bolt group at the secondary beam (types 1 and 3), into the side assembly.
void Joint_Side_Bolts(JointBuild& b, int side, KSVDraw3dAssembly* sideAssembly);
// The holes and the bolts through the main member: the cuts go to the main
// member's reference and the element assemblies, the groups into the
// main-member assembly.
void Joint_Main_Bolts(JointBuild& b, KSVDraw3dAssembly* mainAssembly, KSVDraw3dObject* mainMember);

#endif
