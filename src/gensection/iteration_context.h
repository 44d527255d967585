// The iteration context shared by the strain-plane iterations and read by
// their solver callbacks (which receive only the solver's own arguments).
// Internal to the iterations.

#ifndef GK_GENSECTION_ITERATION_CONTEXT_H
#define GK_GENSECTION_ITERATION_CONTEXT_H

#include <cstdint>

#include "gensection/section_types.h"

struct IterationContext {
    SectionModel* model = nullptr;
    double group_factor = 1.0;
    double tol2 = 1e-8;
    double y_ref = 0.0, z_ref = 0.0;
    double w[4] = {1.0, 1.0, 1.0, 1.0};
    double target_copy[4] = {};
    const double* target = nullptr;
    bool basis_built = false;
    double d[4] = {1.0, 0.0, 0.0, 0.0};
    double A[4] = {}, B[4] = {}, C[4] = {};
    double target_utilisation = 1.0;
    bool counting = false;
    int32_t force_count = 0;
    int32_t derivative_count = 0;
};

IterationContext& Iteration_Context();

// Aims the iteration of the context's model at the forces (N, M_y, M_z and
// the fourth): the model's centroid becomes the reference point, the
// equilibrium weights follow from the forces, and the target is the weighted
// forces with the moments about the reference point.
void Aim_Iteration_At(const double forces[4]);

// The plane of the iteration variables x = (-eps0, kappa_y, kappa_z[, t]).
StrainPlane Plane_From_Variables(const double* x, int n);
void Variables_From_Plane(const StrainPlane& plane, double* x, int n);
// An angle moved into [0, 2 pi).
double Full_Turn(double angle);
double Norm(const double* v, int n);
double Dot(const double* a, const double* b, int n);
// The plane scaled by s: eps0, kappa and t times s, the angle kept.
StrainPlane Scaled_Plane(const StrainPlane& p, double s);
// The forces with the moments moved to the context's reference point.
void Move_To_Reference(const double in[4], double out[4]);
// The third value of the limit-strain ratios, or false when it cannot be had.
bool Plane_Utilisation(SectionModel* model, const StrainPlane& plane, double* u);
void Count_Force();
void Count_Derivative();

#endif
