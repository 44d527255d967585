// Strain planes and law evaluation: the module state of the section-model
// numerics (mode word, force factors, law pre-strain factor, strain scaling),
// the strain plane in polar and component form with its conversions and
// coordinate changes, the curve functions of the compiled laws and the
// evaluation of a law at one strain.
//
// The module state lives for the whole run; callers that change it for one
// computation save and restore it.

#ifndef GK_GENSECTION_STRAIN_PLANE_H
#define GK_GENSECTION_STRAIN_PLANE_H

#include <cstdint>

#include "gensection/section_types.h"

// Mode bit: the groups' initial strains may be honoured.
constexpr uint32_t kModeInitialStrains = 0x10000;

uint32_t Get_Section_Model_Mode();
void Set_Section_Model_Mode(uint32_t mode);

int Set_Section_Model_Factors(const double f[4]);
double* Get_Section_Model_Factors(double out[4]);
int Apply_Section_Model_Factors(double v[4]);
int Multiply_Four(double a[4], const double b[4]);

double Get_Law_Prestrain_Factor();
void Set_Law_Prestrain_Factor(double factor);

void Get_Strain_Scaling(StrainScaling* out);
void Set_Strain_Scaling(const StrainScaling* scaling);
// The strain factor for eps; the stress and tangent factors through the
// pointers (either may be null). All 1.0 while scaling is off.
double Strain_Scaling_Factors(double eps, double* stress_factor, double* tangent_factor);

int Strain_At_Point(const SectionModel* model, const StrainPlane* plane, double y, double z,
                    double* eps);
int Strain_Plane_Neutral_Axis(const SectionModel* model, const StrainPlane* plane, double out[3]);
int Strain_Plane_To_Components(const StrainPlane* plane, StrainPlaneComponents* out);
int Strain_Plane_From_Components(const StrainPlaneComponents* in, StrainPlane* out);
int Strain_Plane_From_Scaled_Components(const StrainPlaneComponents* in, double s,
                                        StrainPlane* out);
int Add_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out);
int Add_Strain_Planes_Into(const StrainPlane* a, const StrainPlane* b, StrainPlane* out);
int Add_Strain_Plane_Components(const StrainPlaneComponents* a, const StrainPlaneComponents* b,
                                StrainPlaneComponents* out);

// Coordinate changes of planes and force vectors (N, My, Mz, Ft); flags bit
// 0x1 first inverts (y, z, angle) as a placement. out may be the input.
int Move_Strain_Plane(const StrainPlane* plane, double y, double z, double angle,
                      StrainPlane* out, int32_t flags);
int Move_Strain_Plane_By(const StrainPlane* plane, const double placement[3], StrainPlane* out,
                         int32_t flags);
int Move_Forces(const double forces[4], double y, double z, double angle, double out[4],
                int32_t flags);
int Move_Forces_By(const double forces[4], const double placement[3], double out[4],
                   int32_t flags);
int Move_Forces_Back(const double forces[4], double y, double z, double angle, double out[4],
                     int32_t flags);
int Move_Forces_Back_By(const double forces[4], const double placement[3], double out[4],
                        int32_t flags);

// Curve functions F(kind, x, p) and their slopes.
double Law_Curve_Value(int32_t kind, double x, double p);
double Law_Curve_Slope(int32_t kind, double x, double p);

// Stress and tangent of one segment at the (unscaled) strain eps, weighted by
// w; a negative kind gives 0 and 0. Either out may be null.
void Law_Segment_Stress(const LawSegment* segment, double w, double eps, double* sigma,
                        double* tangent);
// The segment that covers eps (after scaling): the first whose upper strain
// is at least the scaled strain; null when none does.
const LawSegment* Law_Segment_For(const LawBlock* law, double eps);
// Stress and tangent of a law block at eps; outputs untouched where no
// segment covers eps. Returns 1.
int Law_Stress_At(const LawBlock* law, double w, double eps, double* sigma, double* tangent);

int Stress_Strain_Line_Stress(const StressStrainLine* line, double eps, double* sigma);

int Group_Strain_And_Stress_At(const void* unused, const SectionGroup* group,
                               const StrainPlane* plane, double y, double z, double* eps,
                               double* sigma);

double Group_Initial_Strain_At(const InitialStrainRecord* record, double y, double z);
int Group_Initial_Strain_Active(const InitialStrainRecord* record);
int Section_Model_Has_Initial_Strains(const SectionModel* model);

#endif
