// General section model: a cross-section described by typed elements (nodes,
// edges, stress-strain lines and groups), which the model owns in four
// families, numbers, places in the plane and keeps prepared for the numerics.
//
// Operations return 1 (or a pointer) on success and 0 (or null) on failure; a
// null model or element is a failure unless said otherwise.

#ifndef GK_GENSECTION_SECTION_MODEL_H
#define GK_GENSECTION_SECTION_MODEL_H

#include <cstdint>

#include "gensection/section_types.h"

// ---- Element headers (each accepts a null element and then does nothing or
// returns 0).
void Init_Element_Header(void* element, const ElementTypeDescriptor* type, int32_t number,
                         int32_t use_count);
void Copy_Element_Header(void* target, const void* source);
void Set_Element_Id(void* element, int32_t id);
void Retain_Element(void* element);
void Release_Element(void* element);
int32_t Element_Use_Count(const void* element);
int32_t Element_Number(const void* element);
int32_t Element_Id(const void* element);
const ElementTypeDescriptor* Element_Type(const void* element);

// ---- Nodes and edges.
SectionNode* Create_Section_Node(int32_t number, double y, double z);
int Set_Section_Node(SectionNode* node, double y, double z);
void Free_Section_Node(SectionNode* node);

// Null when either node is null; raises both nodes' use counts.
SectionEdge* Create_Section_Edge(int32_t number, SectionNode* start, SectionNode* end,
                                 double sagitta);
int Set_Section_Edge_Sagitta(SectionEdge* edge, double sagitta);
void Free_Section_Edge(SectionEdge* edge);

// ---- Groups.
SectionGroup* Create_Point_Group(int32_t number, StressStrainLine* line);
SectionGroup* Create_Area_Group(int32_t number, StressStrainLine* line);
SectionGroup* Create_Line_Group(int32_t number, StressStrainLine* line);
SectionGroup* Create_Circle_Group(int32_t number, StressStrainLine* line, SectionNode* centre,
                                  double radius);

GroupPoint* Add_Group_Point(SectionGroup* group, SectionNode* node, double area);
int Add_Group_Edge(SectionGroup* group, SectionEdge* edge);
GroupLine* Add_Group_Line(SectionGroup* group, SectionEdge* edge, double thickness);

int Count_Group_Points(const SectionGroup* group);
GroupPoint* Get_Group_Point(const SectionGroup* group, int i);
int Count_Group_Edges(const SectionGroup* group);
SectionEdge* Get_Group_Edge(const SectionGroup* group, int i);
int Count_Group_Lines(const SectionGroup* group);
GroupLine* Get_Group_Line(const SectionGroup* group, int i);

// Replaces the area of a point entry or the thickness of a line entry.
int Set_Group_Entry_Value(GroupPoint* entry, double value);
int Set_Group_Entry_Value(GroupLine* entry, double value);
int Set_Circle_Group_Radius(SectionGroup* group, double radius);
int Set_Group_Line(SectionGroup* group, StressStrainLine* line);
int Set_Group_Initial_Strain(SectionGroup* group, const InitialStrainRecord* record);

GroupOptions Get_Group_Options(const SectionGroup* group);
GroupOptions Swap_Group_Options(SectionGroup* group, const GroupOptions* options);

void Free_Section_Group(SectionGroup* group);

// ---- The model.
SectionModel* Create_Section_Model(int32_t number, uint32_t extra_bytes);
void Free_Section_Model(SectionModel* model);
void* Section_Model_Extra(SectionModel* model);

int Set_Section_Model_Transform(SectionModel* model, double y0, double z0, double angle,
                                int32_t flags);
int Set_Section_Model_Transform_From(SectionModel* model, const double placement[3],
                                     int32_t flags);
// Copies a placement (in and out may be the same) and, with flags bit 0x1,
// inverts it.
int Copy_Section_Placement(const double placement[3], double out[3], uint8_t flags);

int Set_Section_Model_Options(SectionModel* model, const SectionModelOptions* options);
int Get_Section_Model_Options(const SectionModel* model, SectionModelOptions* out);
int Set_Section_Model_Hull_Planes(SectionModel* model, int32_t on);
int Invalidate_Section_Model(SectionModel* model, uint32_t mask);
int Prepare_Section_Model(SectionModel* model, uint32_t mask);
int Check_Section_Model_Initial_Strains(SectionModel* model);

// Rewrites a component plane from the model's own axes into the placed axes.
int Place_Strain_Plane(const StrainPlaneComponents* plane, double y0, double z0, double angle,
                       StrainPlaneComponents* out);

// ---- The four families.
int Add_Section_Node(SectionModel* model, SectionNode* node);
SectionNode* Remove_Section_Node(SectionModel* model, int i);
int Count_Section_Nodes(const SectionModel* model);
int Index_Of_Section_Node(const SectionModel* model, const SectionNode* node);
SectionNode* Get_Section_Node(const SectionModel* model, int i);
SectionNode* Find_Section_Node(const SectionModel* model, int32_t number);
SectionNode* Find_Section_Node_By_Id(const SectionModel* model, int32_t id);

int Add_Section_Edge(SectionModel* model, SectionEdge* edge);
SectionEdge* Remove_Section_Edge(SectionModel* model, int i);
int Count_Section_Edges(const SectionModel* model);
int Index_Of_Section_Edge(const SectionModel* model, const SectionEdge* edge);
SectionEdge* Get_Section_Edge(const SectionModel* model, int i);
SectionEdge* Find_Section_Edge(const SectionModel* model, int32_t number);
SectionEdge* Find_Section_Edge_By_Id(const SectionModel* model, int32_t id);

int Add_Section_Law(SectionModel* model, StressStrainLine* line);
StressStrainLine* Remove_Section_Law(SectionModel* model, int i);
int Count_Section_Laws(const SectionModel* model);
int Index_Of_Section_Law(const SectionModel* model, const StressStrainLine* line);
StressStrainLine* Get_Section_Law(const SectionModel* model, int i);
StressStrainLine* Find_Section_Law(const SectionModel* model, int32_t number);
StressStrainLine* Find_Section_Law_By_Id(const SectionModel* model, int32_t id);

int Add_Section_Group(SectionModel* model, SectionGroup* group);
SectionGroup* Remove_Section_Group(SectionModel* model, int i);
int Count_Section_Groups(const SectionModel* model);
int Index_Of_Section_Group(const SectionModel* model, const SectionGroup* group);
SectionGroup* Get_Section_Group(const SectionModel* model, int i);
SectionGroup* Find_Section_Group(const SectionModel* model, int32_t number);
SectionGroup* Find_Section_Group_By_Id(const SectionModel* model, int32_t id);

// ---- The current model of the section-model drivers.
//
// The result block of the calculation modes (section_calc_modes.h): the
// given and the resulting forces, the strain plane and its extremes, the
// neutral axis, the concrete centroid and the stress and strain at up to
// 256 evaluation points.
constexpr int kSectionCalcPoints = 256;
constexpr int kSectionCalcStressSlot = 22;
constexpr int kSectionCalcStrainSlot = kSectionCalcStressSlot + kSectionCalcPoints;  // 278
constexpr int kSectionCalcValues = kSectionCalcStrainSlot + kSectionCalcPoints + 1;  // 535
struct SectionCalcResult {
    double values[kSectionCalcValues];
};

int Register_Current_Section_Model(void*, void*, void*, SectionModel* model, int32_t relative,
                                   int32_t reset_first);
int Release_Current_Section_Model();
// Runs mode 1 to 5 on the current model: input holds the angle in degrees
// and two limit strains (modes 1 and 5; input[3] 1.0 places both strains on
// the concrete) or N, M_y, M_z, then (mode 4) the safety factor, the
// reinforcement ratio in per cent and the range factor. Without the relative
// switch the moments are given about the model origin and moved to the
// concrete centroid. The block is cleared first and again after a failed
// mode; returns 1 whenever both arrays are given.
int Calc_Current_Section_Model(int32_t mode, const double input[6], SectionCalcResult* result);

#endif
