// Stresses in a plate of thickness t from the forces per unit width of plate
// theory: normal and shear stresses at both faces with their principal
// stresses and directions, the largest shear stress, and the largest
// equivalent (von Mises) stress anywhere through the thickness, including the
// parabolic distribution of the transverse shear.
//
// Units: membrane and transverse shear forces in kN/m, moments in kNm/m, the
// thickness in cm, every stress in N/mm². Face 1 is membrane minus bending,
// face 2 membrane plus bending. A pure function of its arguments.

#ifndef GK_MEMBERCHECK_PLATE_STRESSES_H
#define GK_MEMBERCHECK_PLATE_STRESSES_H

struct PlateForces {
    double n_x, n_y, n_xy;  // membrane forces
    double q_x, q_y;        // transverse shear forces
    double m_x, m_y, m_xy;  // moments
};

// Slots of PlateSurfaceStresses::v.
enum PlateStressSlot {
    kPlateFace1SigmaX = 0,
    kPlateFace1SigmaY = 1,
    kPlateFace1Tau = 2,
    kPlateFace1Sigma1 = 3,
    kPlateFace1Sigma2 = 4,
    kPlateFace1Radius = 5,     // in-plane shear radius R
    kPlateFace1Direction = 6,  // direction of sigma_1, degrees
    kPlateFace2SigmaX = 7,
    kPlateFace2SigmaY = 8,
    kPlateFace2Tau = 9,
    kPlateFace2Sigma1 = 10,
    kPlateFace2Sigma2 = 11,
    kPlateFace2Radius = 12,
    kPlateFace2Direction = 13,
    kPlateTauXZ = 14,  // at the mid-plane
    kPlateTauYZ = 15,
    kPlateSigma1Max = 16,     // the larger sigma_1 of the faces
    kPlateSigma2Min = 17,     // the smaller sigma_2 of the faces
    kPlateTauMax = 18,        // the largest shear stress
    kPlateEquivalentMax = 19, // the largest equivalent stress through the thickness
    kPlateSigmaAbsMax = 20,   // the larger magnitude of slots 16 and 17
    kPlateSigma1MaxFace = 21, // +1 face 2, -1 face 1
    kPlateSigma2MinFace = 22,
    kPlateTauMaxAt = 23,        // 0 mid-plane (transverse shear), +1 face 2, -1 face 1
    kPlateEquivalentMaxAt = 24, // depth zeta in [-1, 1], the faces at -1 and +1
    kPlateSigmaAbsMaxFace = 25,
    kPlateStressSlots = 26,
};

struct PlateSurfaceStresses {
    double v[kPlateStressSlots];
};

// Fills every slot of result from the forces and the thickness t (cm); a
// thickness of 0 gives zero stresses everywhere. Returns 1.
int Calc_Plate_Surface_Stresses(const PlateForces* forces, PlateSurfaceStresses* result, double t);

#endif
