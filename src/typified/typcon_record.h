// TypConRecord: the one working record of the typified connections to
// DIN 18800 (type 0 angle cleats welded to the secondary beam and bolted to
// the main beam, type 1 angle cleats bolted on both legs, type 2 end plate,
// type 3 fin plate). The run of a load case clears it, fills its input part
// from the connection record and hands it to the calculation, the printout
// and the drawing of the type; each calculation writes its own result block.
//
// Units of the input part: lengths mm, forces kN, strengths N/mm². The
// calculations work in cm, kN, kNcm and kN/cm²; result fields ending in Mm
// keep millimetres for printing.
//
// Beside the record lives the module state the run, the calculations, the
// printouts and the drawing share (TypConModuleState); it is not cleared
// with the record and keeps its values from one load case to the next.

#ifndef GK_TYPIFIED_TYPCON_RECORD_H
#define GK_TYPIFIED_TYPCON_RECORD_H

#include <cstdio>

struct CaseVerdict;

inline constexpr int kTypConFinPlate = 3;
inline constexpr int kTypConEndPlate = 2;
inline constexpr int kTypConBoltedAngles = 1;
inline constexpr int kTypConAngleCleats = 0;

// Side modes.
inline constexpr int kTypConLeftOnly = 1;
inline constexpr int kTypConOneSide = 2;  // the right side
inline constexpr int kTypConBothSides = 4;

inline constexpr int kTypConMaxGradeCode = 14;  // "S 240 GP", the last DIN 18800 row used here
inline constexpr int kTypConMaxCleatBolts = 10; // bolt positions per angle of types 0 and 1

struct TypConSection {
    int Present;
    int Kind;            // 2 rolled section by name, 3 any other ("Blechträger")
    char ShortName[17];  // first 15 characters of the name
    char Name[39];       // first 31 characters, trimmed
    double H, B, Tf, Tw, R;
};

struct TypConElement {
    int Present;
    int Kind;      // 1 rolled angle by name, 2 any other
    int BoltsHor;  // type 3: bolt columns n_x
    int Flag;      // type 2: 0 checking mode, 1 type-selection mode
    char ShortName[17];
    char Name[39];
    double LegA, LegB, AngleT;
    double Gauge1, Gauge2, Gauge3;
    double PlateH, PlateB, PlateT;
    double EdgeHor, PitchHor;
    double WeldGap;
    // The throats the user entered (mm): a_w of the element's welds, a_w2 of
    // the end weld (0: none entered). The road checks them against the
    // throats the load requires where ThroatsGiven is 1 (the run of a
    // connection record); the typified connection's own lists design them.
    int ThroatsGiven;
    double ThroatEntered, EndThroatEntered;
};

struct TypConNotch {
    int Type;         // 0 none, 1 top, 2 top and bottom (drilled corner), 3, 4 the same rounded
    double Depth;     // top notch depth
    double Length;
    double Gap;       // s
    double Overhang;  // ü below the notch bottom (or the beam top)
    double TopDist;   // h_o below the main-beam top
};

struct TypConGrade {
    int Code;        // DIN 18800 grade code 0..14
    double Fy;       // t = 1 mm
    double Fu;       // user values only
    double FyThick;  // above the row's first thickness limit
    double E, G;
    double Nu;       // user values only
    char Name[24];
};

struct TypConMaterialSet {
    int Reserved;
    int UserBlocks;  // -1 filled from the grade code; 0..3 values that stay
    TypConGrade Grade[4];
    int Extra[3];
};

struct TypConBolt {
    int Size;   // 0..7 M12 M16 M20 M22 M24 M27 M30 M36
    int Class;  // 0..3 4.6 5.6 8.8 10.9
    int Mode;   // -1 none, 0 shear/bearing, 1 preloaded, 2 slip-resistant preloaded
    double HoleClearance;  // Δd, mm
    double FyB, FuB;       // N/mm²
    double D, DHole;       // mm
    double DStress;        // cm
    double Preload;        // kN
    char SizeName[4];
    char ClassName[12];    // room for the longest suffix, "10.9SLVP"
};

// Bolt layout shared by the end-plate and bolted-angle calculations with the
// drawing. The last three fields survive TypCon_InitRecord.
struct SharedLayout {
    int LayoutRows, LayoutCols;
    double LayoutEdge, LayoutPitch, LayoutEdgeHor, LayoutGauge, LayoutPlateH;
    int LayoutMainRows, LayoutMainEdge, LayoutMainPitch;
};

// Type 0. Arrays [3] are indexed by side (1 left, 2 right; 0 unused).
struct CleatResults {
    double VRdNotch[3], VRdWeb[3], VAngles[3], VRdBeam[3], VEndWeld[3], MWeld1[3];
    double Weld2Req[3], Weld2[3], Weld2Stress[3];
    double Weld1Req[3], Weld1[3], Weld1Stress[3], Weld1Length[3];
    double Weld3Req[3], Weld3[3], Weld3Stress[3];
    double BoltUtil[3], BoltVRd[3], ContactArea[3], SumHor[3], SumVert[3], GaugeMm[3];
    double BoltForce[3], BoltVRdCopy[3];
    double MaxBoltUtil;
    double WeldStrength;
    double WebT[3];
    double NotchH[3], NotchA[3], NotchS[3], NotchI[3], NotchZo[3], NotchZu[3], NotchS1[3];
    double NotchSigmaO[3], NotchTauMax[3], NotchSigma1[3], NotchTau1[3], NotchSigmaV[3];
    double AngleTMm[3];
    double ContactForce[3], BoltForceHor[3], BoltForceVert[3];
    double LegACm[3], LegBCm[3];
    double VaRd[3], VlHRd[3], VlWRd[3];
    double VRdAngles[3], VRdAnglesShear[3];
    int BoltCheck[3], NotchCheck[3], AngleCheck[3], OffsetMoment[3];
    int BoltCount;
    int ErrorFlags[20][3];
    double FitHeight[3];
    double VlWHorRd[3];     // bearing in the angle of the bottom bolt's horizontal component, toward the toe (kN)
    double BoltForceHorBottom[3];  // S_ah,d of the bottom bolt (kN)
    double BoltHorUtil[3];         // S_ah,d / that bearing
};

// Type 3.
struct FinPlateResults {
    double V;
    double MainCm[4];  // H, Tw, B, Tf
    double SecCm[5];   // H, B, Tf, Tw, R
    int Cols, Rows;
    double PitchXMm, PitchZMm, EdgePlateMm, EdgeZMm;
    double BearingMin, BoltResistance;
    double ANet, WNet, WT;
    double MCrit, MT, MY;
    double SigmaB, TauV, TauT, TauSum;
    double SMax, Va, BearingWeb, BearingPlate;
    double UM, UQ, UT, UQT;
    double UBoltShear, UBearingWeb, UBearing, UBolt;
    double UMax;
    double WeldArea, WeldModulus;
    double TauWV, TauWT, TauW, UWeld;
    double AwReq, AwMin, AwMax, Aw;
    int CritCol, StressCase, Governing, DistanceFault;
    int Code[8];  // distance codes of the bearing checks 1..8
    int BearingCase;
    double WebShearRd;  // 0.9 V_z,pl,d of the beam's web at the bolt holes (kN)
    int WebShearStop;   // 1: that check failed and stopped the calculation
};

// Type 2.
struct EndPlateResults {
    double WeldThroat;
    double NotchHeight, NotchArea, NotchStatic, NotchInertia;
    double Shear, SectionResistance, SectionUtil;
    double MainH, MainTw, MainB, MainTf;
    double SecH, SecB, SecTf, SecTw, SecR;
    int BoltCols, BoltRows;
    double BoltEdgeVert, BoltEdgeHor, BoltGauge;
    double PlateHeight, PlateThickness;
    double WeldStress, WeldStrength;
    double BoltResistance, BearingMainWeb, BoltShear;
    double PlateWidth;
    double NotchZo, NotchZu, NotchStatic1, NotchSigmaTop, NotchTauMax;
    double NotchSigma1, NotchTau1, NotchSigmaV;
    double BearingPlate;
    double WeldLength;
    double BoltPitch;  // e, the vertical pitch the bolts were checked with (mm)
    double FlangeWeldThroat;  // a_wF (mm) of a plate that reaches the flange, else 0
};

// Type 1.
struct BoltedAngleResults {
    double NotchH, NotchA, NotchS, NotchI;
    double Shear, SectionResistance, MaxUtil, SectionUtil;
    double MainH, MainTw, MainB, MainTf;
    double BeamH, BeamB, BeamTf, BeamTw, BeamR;
    double OffsetMoment;
    int BoltCols, BoltRows, MainBoltRows;
    double GaugeMm, BoltForce, PitchHorMm, CleatLengthMm, MainGaugeMm;
    double BoltVRd, VlHRd, MainVaRd, MainBoltVRd, RotationParameter, MainGroupVRd, MainUtil;
    double NotchZo, NotchZu, NotchS1, NotchSigmaO, NotchTauMax;
    double NotchSigma1, NotchTau1, NotchSigmaV;
    double MainVlWRd, VaRd, VlQRd, VlWRd;
    double MainSumNH, MainSumNV;
    double BeamTwMm, EdgeMm, PitchMm, MainEdgeMm, MainPitchMm;
    double EdgeBottomMm;  // the beam leg's bottom row to the cleats' bottom end; -1 where it is the top one's
};

struct TypConRecord {
    int Reserved;
    int Type;
    int SideMode;
    TypConSection MainBeam, LeftBeam, RightBeam;
    TypConElement LeftElement, RightElement;
    TypConNotch LeftNotch, RightNotch;
    int LayoutFlag;
    int RowsVert;
    double EdgeVert, PitchVert;
    int Cols2, Rows2;
    double Gauge2Pos, Gauge2Dist, Edge2, Pitch2;
    int AutoLayout;
    TypConMaterialSet Steel;
    TypConBolt Bolt;
    double GammaM;
    double ShearLeft, ShearRight;  // kN, magnitudes
    int ThreadMainBolts, ThreadBeamBolts;  // 1: the thread lies in the shear plane of the bolts at the main / secondary beam
    SharedLayout Layout;
    CleatResults Cleat;
    FinPlateResults FinPlate;
    EndPlateResults EndPlate;
    BoltedAngleResults BoltedAngle;
    // The load case the printout closes, set by the run for its printout
    // only: the case's verdict record (null: a list of the typified
    // connection on its own, judged by the record's own checks) and the
    // final result's tolerance (a fraction) that verdict is judged by.
    const CaseVerdict* Verdict;
    double Tolerance;
};

// The layout values of one calculation's copy in the mirror.
struct TypConMirrorLayout {
    int Cols2, Rows2;
    double Gauge2Pos, Gauge2Dist, Edge2, Pitch2;
};

// What the run mirrors of the record for the end-plate and bolted-angle
// calculations (which write normalised layout values back) and the drawing.
struct TypConMirror {
    int MainPlateGirder, LeftPlateGirder, RightPlateGirder;  // Kind 3
    int LeftUserElement, RightUserElement;                   // Kind 2
    int Flag;                                                // right element's
    double LegA, LegB, PlateH, PlateB, PlateT;               // right element's
    TypConMirrorLayout EndPlate;
    TypConMirrorLayout BoltedAngles;
    int AutoLayout;
    double RowsVert;
    double EdgeVert, PitchVert;
    SharedLayout* Shared;
};

// Module state shared by the run, the calculations, the printouts and the
// drawing; one instance for the run.
struct TypConModuleState {
    char TypConGradeText[32];
    char TypConBoltSizeText[8];
    char TypConBoltClassText[12];
    double TypConFinWeldThroat;
    double TypConFinAlpha[8];
    char TypConFinBearingText[32];
    int TypConFinPlateMarker;  // 17 once a fin-plate calculation ran
    double TypConLastAlpha;
    FILE* TypConPlotStream;
    int TypConDebug;
    TypConMirror TypConLayoutMirror;
    // Values of the type calculations and printouts.
    double TypConCleatWeld1[3], TypConCleatWeld2[3], TypConEndWeldThroat[3];
    double TypConLeftWebS, TypConRightWebS;
    int TypConSectionCheck, TypConBoltCheck, TypConMainBoltCheck, TypConDefectFlag;
    int TypConEndPlateOnFlange;
    int TypConCheckFailed, TypConAllChecksMet, TypConCheckFailures, TypConPrintSide;
    int TypConBoltedAnglesOk;
};

// The working record of the run and the module state beside it.
TypConRecord* TypCon_Global_Record();
TypConModuleState& TypCon_Module();

// Module state and the global record back to the start of a run (for tests).
void TypCon_Reset_Module();

// Every field 0 and every text empty, except LayoutMainRows, LayoutMainEdge
// and LayoutMainPitch of the shared layout, which keep their values.
void TypCon_InitRecord(TypConRecord* record);

// Fills the four sub-blocks from the first one's code (fy at t = 1 mm, E, G,
// the thick-part yield strength and the name; Fu and Nu untouched) when
// UserBlocks is negative. Returns 1 for a code above 14 (unsigned; nothing
// changed), else 0.
int TypCon_SetSteelGrades(TypConMaterialSet* set);
int TypCon_SetSteelGradeCode(TypConMaterialSet* set, int code);

// 1 when the first sub-block's code is above 14 (unsigned), else 0.
int TypCon_Grade_Invalid(const TypConMaterialSet* set);

// Values of the DIN 18800 grade row of a code.
double TypCon_Grade_E(int code);
double TypCon_Grade_G(int code);
double TypCon_Grade_FyThick(int code);
double TypCon_Grade_AlphaW(int code);

// The grade name the calculations print: the row's name for codes up to 13,
// "Sondermaterial" above. Written into the second sub-block and into
// TypConGradeText.
void TypCon_Set_Grade_Text(TypConRecord* record);

// Copies the bolt's size and class names into the module texts.
void TypCon_Set_Bolt_Texts(const TypConRecord* record);

// The name a printout gives a beam: its short name for a rolled section,
// else "Blechträger" padded to 15 characters.
const char* TypCon_Beam_Print_Name(const TypConSection& beam);

// Copies at most size - 1 characters and ends the text (null source: empty).
void TypCon_Copy_Text(char* destination, const char* source, int size);

#endif
