// Stress-strain lines: the material laws of the groups of a general section
// model, their 25 built-in lines (concrete and reinforcing steel), the values
// of a bilinear steel line, and the compilation of a line into at most ten
// segments that the numerics evaluate.
//
// Units: stresses in kN/m², strains in per mille; compression negative.

#ifndef GK_GENSECTION_STRESS_STRAIN_LINE_H
#define GK_GENSECTION_STRESS_STRAIN_LINE_H

#include <cstdint>

#include "gensection/section_types.h"

// Null when values is null or memory is short.
StressStrainLine* Create_Stress_Strain_Line(int32_t number, uint32_t flags, const char* name,
                                            const double values[kLawValueCount]);
void Free_Stress_Strain_Line(StressStrainLine* line);

// Replaces the values; with a model, its lines are compiled again at the
// next preparation.
int Set_Stress_Strain_Line_Values(SectionModel* model, StressStrainLine* line,
                                  const double values[kLawValueCount]);
int Copy_Stress_Strain_Line_Into(StressStrainLine* line, const StressStrainLine* source);
int Set_Stress_Strain_Line_Reference(StressStrainLine* line, StressStrainLine* referenced,
                                     double factor);
StressStrainLine* Copy_Stress_Strain_Line(const StressStrainLine* line);

// The built-in line of exactly this name, or null.
StressStrainLine* Find_Builtin_Stress_Strain_Line(const char* name);
StressStrainLine* Builtin_Stress_Strain_Line(const char* name);
int Builtin_Stress_Strain_Line_Count();
StressStrainLine* Builtin_Stress_Strain_Line_At(int i);

// True for a two-sided (steel-like) line: law type 2, or a type other than 1
// with a limit strain that is not negative.
bool Stress_Strain_Line_Two_Sided(const StressStrainLine* line);
// 1 for one-sided lines, 2 for two-sided ones, 0 for null arguments.
int Stress_Strain_Line_Range(const StressStrainLine* line, double* lower, double* upper);

// Values of a bilinear two-sided steel line from E, fu, epsu and Eh.
int Init_Bilinear_Law_Values(double E, double fu, double epsu, double Eh,
                             double values_out[kLawValueCount]);

struct SofteningParameters {
    double length;    // value 11
    double residual;  // value 10
};
SofteningParameters Get_Softening_Parameters(const double values[kLawValueCount]);
int Set_Softening_Parameters(double values[kLawValueCount], const double in[2]);

int Get_Group_Line_Values(double out[kLawValueCount], const SectionGroup* group);
int Group_Line_Values(double out[kLawValueCount], SectionGroup* group,
                      const double new_values[kLawValueCount]);

int Compile_Stress_Strain_Line(StressStrainLine* line, const SectionModelOptions* options);
int Compile_Section_Model_Lines(SectionModel* model);
int Restrict_Section_Model_Lines(SectionModel* model, int32_t side);

#endif
