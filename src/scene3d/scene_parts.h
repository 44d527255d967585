// The part classes of the 3D scene (the solids below KSVDraw3dPart), the two
// presentation classes dimension and point load, and the point load's arrow
// appearance, with their fields, the parameter records of bolts, welds and
// reinforcing mats and the placement of welds between two faces.
//
// Every class is built with its registry entry and its construction values;
// its user fills the fields afterwards. Bolts, welds and mats own their
// parameter arrays, whose lengths follow from the parameter type alone
// (type 1: bolt 2 ints and 18 doubles, weld 1 and 8, mat 4 and 7; type 0:
// none, both arrays null). Extrusions, plates, haunched beams and polygonal
// mats own their outlines' edge records.

#ifndef GK_SCENE3D_SCENE_PARTS_H
#define GK_SCENE3D_SCENE_PARTS_H

#include <memory>
#include <string>
#include <vector>

#include "scene3d/geometry3d.h"
#include "scene3d/scene_objects.h"

// The outline of an extrusion-like part: its points and the records of its
// edges that are not straight (owned; two points without a record are joined
// by a straight edge).
struct Draw3dOutline {
    std::vector<Vector3> points;
    Draw3dEdgeList edges;

    Draw3dOutline() = default;
    Draw3dOutline(const Draw3dOutline&) = delete;
    Draw3dOutline& operator=(const Draw3dOutline&) = delete;
    ~Draw3dOutline();   // frees every edge record
};

// The level of every solid: the origin its geometry is measured from.
class KSVDraw3dPart : public KSVDraw3dObject {
public:
    Vector3 origin{0.0, 0.0, 0.0};

    KSVDraw3dPart(int id, const std::string& name, const Draw3dClassEntry* entry);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dBox : public KSVDraw3dPart {
public:
    double geometry[3] = {0.0, 0.0, 0.0};   // lengths along x, y, z from origin
    KSVDraw3dBox(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dCylinder : public KSVDraw3dPart {
public:
    double geometry[2] = {0.0, 0.0};        // radius, length along dir
    Vector3 dir{0.0, 0.0, 1.0};
    KSVDraw3dCylinder(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dExtrusion : public KSVDraw3dPart {
public:
    Draw3dOutline outline;
    Vector3 vector{0.0, 0.0, 0.0};          // the extrusion vector
    KSVDraw3dExtrusion(int id, const std::string& name);
    bool isKindOf(int classId) const override;

protected:
    KSVDraw3dExtrusion(int id, const std::string& name, const Draw3dClassEntry* entry);
};

// One entry of a plate's thickness block.
struct KSVDraw3dPlateThickness {
    Vector3 point;
    double value;
    double factor;
};

class KSVDraw3dPlate : public KSVDraw3dExtrusion {
public:
    // The thickness block: the three points, then the three values, then the
    // three factors (the archive writes them as five triples).
    Vector3 thicknessPoints[3];
    double thicknessValues[3];
    double thicknessFactors[3];

    KSVDraw3dPlate(int id, const std::string& name);
    // Points (0, 0, 0), (1, 0, 0), (0, 1, 0); values 1.0; factors 0.5.
    void initFields();
    void setThickness(const KSVDraw3dPlateThickness& e0, const KSVDraw3dPlateThickness& e1,
                      const KSVDraw3dPlateThickness& e2);
    // Points e.point, e.point + (1, 0, 0), e.point + (0, 1, 0); all values
    // e.value, all factors e.factor.
    void setThicknessFrom(const KSVDraw3dPlateThickness& e);
    void getThickness(KSVDraw3dPlateThickness& e0, KSVDraw3dPlateThickness& e1,
                      KSVDraw3dPlateThickness& e2) const;
    bool isKindOf(int classId) const override;
};

class KSVDraw3dMounting : public KSVDraw3dPart {
public:
    double spring[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    int flags = 0;
    KSVDraw3dMounting(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dHaunchedBeam : public KSVDraw3dPart {
public:
    Draw3dOutline outline0;
    Draw3dOutline outline1;
    Vector3 vector{0.0, 0.0, 0.0};
    KSVDraw3dHaunchedBeam(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

// Made with state bit 1 set.
class KSVDraw3dHalfspace : public KSVDraw3dPart {
public:
    Vector3 dir{1.0, 0.0, 0.0};
    KSVDraw3dHalfspace(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dSphere : public KSVDraw3dPart {
public:
    double geometry[1] = {0.0};             // the radius
    KSVDraw3dSphere(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

// ---------------------------------------------------------------------------
// Parameter records and the parts that carry them.

// The record of a type-1 bolt; the members' initial values are the default
// record.
struct KSVDraw3dBoltParams {
    double rparam[18] = {20.0, 20.0, 13.0, 16.0, 32.0, 37.0, 4.0, 6.0, 0.0,
                         50.0, 1.0,  2.5,  0.0,  0.0,  3.0,  2.0, 0.5, 0.001};
    int iparam[2] = {23, 2};
};

// True when both ints are equal and every double of a differs from b's by at
// most the tolerance.
bool KSVDraw3dBoltParams_Equal(const KSVDraw3dBoltParams& a, const KSVDraw3dBoltParams& b,
                               double tolerance);

// The record of a type-1 weld (rparam[0] length, [2] throat in mm, [3] angle
// between the faces in degrees, [4] throat in scene units).
struct KSVDraw3dWeldParams {
    double rparam[8] = {1.0, 0.0, 6.0, 60.0, 0.0, 0.0, 0.0, 0.001};
    int iparam[1] = {0};
};

// The record of a type-1 mat, in its field order: rparam[0..5], iparam[2..3],
// rparam[6], iparam[0..1].
struct KSVDraw3dReinforcingMatParams {
    double rparam0to5[6] = {150.0, 150.0, 25.0, 75.0, 6.0, 6.0};
    int iparam2to3[2] = {16, 40};
    double rparam6 = 0.001;
    int iparam0to1[2] = {0, 0};
};

class KSVDraw3dBolt : public KSVDraw3dPart {
public:
    int type = 0;                        // archive key "bolt"
    std::unique_ptr<int[]> iparam;       // null for type 0
    std::unique_ptr<double[]> rparam;
    Vector3 dir{1.0, 0.0, 0.0};

    KSVDraw3dBolt(int id, const std::string& name);

    // The counts of the type into the outputs that are not null; false for
    // a type other than 0 and 1, outputs untouched.
    static bool paramCounts(int type, int* intCount, int* doubleCount);
    // Frees the arrays the bolt has; type 1 then gets new arrays with the
    // default record, any other value makes type 0 without arrays.
    void setType(int type);
    // A bolt not of type 1 becomes type 1 first; then the record is copied
    // in; true.
    bool setParams(const KSVDraw3dBoltParams& params);
    // Type 1 with both arrays: copied out, true; otherwise false and the
    // record untouched.
    bool getParams(KSVDraw3dBoltParams& params) const;
    void freeParams();
    bool isKindOf(int classId) const override;
};

class KSVDraw3dWeld : public KSVDraw3dPart {
public:
    int type = 0;                        // archive key "weld"
    std::unique_ptr<int[]> iparam;
    std::unique_ptr<double[]> rparam;

    KSVDraw3dWeld(int id, const std::string& name);

    static bool paramCounts(int type, int* intCount, int* doubleCount);
    void setType(int type);
    bool setParams(const KSVDraw3dWeldParams& params);
    bool getParams(KSVDraw3dWeldParams& params) const;
    void freeParams();

    // Places the weld at origin with its x axis along a and its y axis
    // along b x a (normalised; a zero direction counts as (1, 0, 0)): the
    // steps are replaced by that rotation about origin, then setParams.
    void place(const KSVDraw3dWeldParams& params, const Vector3& origin, const Vector3& a, const Vector3& b);
    // A weld between two faces with directions a and b: x along b x a, z
    // along their mean, rparam[3] the angle between a and b in degrees;
    // the answer is that of setParams.
    bool placeBetween(const KSVDraw3dWeldParams& params, const Vector3& origin, const Vector3& a,
                      const Vector3& b);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dReinforcingMat : public KSVDraw3dPart {
public:
    int type = 0;                        // archive key "rmat"
    std::unique_ptr<int[]> iparam;
    std::unique_ptr<double[]> rparam;

    KSVDraw3dReinforcingMat(int id, const std::string& name);

    static bool paramCounts(int type, int* intCount, int* doubleCount);
    void setType(int type);
    bool setParams(const KSVDraw3dReinforcingMatParams& params);
    bool getParams(KSVDraw3dReinforcingMatParams& params) const;
    void freeParams();
    bool isKindOf(int classId) const override;

protected:
    KSVDraw3dReinforcingMat(int id, const std::string& name, const Draw3dClassEntry* entry);
};

class KSVDraw3dReinforcingMatPolygon : public KSVDraw3dReinforcingMat {
public:
    Draw3dOutline outline;
    KSVDraw3dReinforcingMatPolygon(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

// ---------------------------------------------------------------------------
// Presentations of this layer and the arrow appearance.

class KSVDraw3dDimension : public KSVDraw3dPresentation {
public:
    int flags = 0;
    Vector3 pnt1{0.0, 0.0, 0.0};
    Vector3 pnt2{1.0, 0.0, 0.0};
    Vector3 dir{0.0, 0.0, 1.0};
    double flyout = 0.0;

    KSVDraw3dDimension(int id, const std::string& name, KSVDraw3dBaseObject* object);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dArrowAppearance : public KSVDraw3dBaseObject {
public:
    double color[3] = {0.0, 0.0, 1.0};
    double rparam[3] = {1.0 / 30.0, 0.1, 0.25};
    int state = 2;                       // bit 16 shared

    // An arrow appearance with the reset values.
    KSVDraw3dArrowAppearance(int id, const std::string& name);

    // The given colour, the reset rparam and state.
    static KSVDraw3dArrowAppearance* create(int id, const std::string& name, double r, double g, double b);
    // The other's colour and its state without bit 16, the reset rparam.
    static KSVDraw3dArrowAppearance* create(int id, const std::string& name,
                                            const KSVDraw3dArrowAppearance* other);

    void reset();
    // Colour and state without bit 16 copied; rparam kept.
    void assign(const KSVDraw3dArrowAppearance& other);
    void setColor(double r, double g, double b);
    // Stored for i 0..2, ignored otherwise.
    void setRParam(int i, double v);
    // The value for i 0..2, 0.0 otherwise.
    double getRParam(int i) const;
    // State bit 16 set; appended to the list and held.
    void share(KSVDraw3dObjectList& list);

    bool isKindOf(int classId) const override;
    int category() const override;
};

class KSVDraw3dPointLoad : public KSVDraw3dPresentation {
public:
    int ltype = 0;
    int flags = 0;
    Vector3 pnt{0.0, 0.0, 0.0};
    Vector3 dir{0.0, 0.0, 1.0};
    double load = 0.0;
    double scale = 0.0;
    KSVDraw3dArrowAppearance* arrowAppearance = nullptr;   // held

    KSVDraw3dPointLoad(int id, const std::string& name, KSVDraw3dBaseObject* object);
    ~KSVDraw3dPointLoad() override;

    // A new arrow appearance (id 0, empty name, reset values) when there is none.
    void ownArrowAppearance();
    void clearArrowAppearance();
    // Made first as by ownArrowAppearance, then colour and state without
    // bit 16 copied in.
    void copyArrowAppearance(const KSVDraw3dArrowAppearance& other);
    // Not shared: copied as by copyArrowAppearance, not held. Shared: held
    // first, then the old one released and the new one linked. Null: the
    // old one released, the link cleared.
    void setArrowAppearance(KSVDraw3dArrowAppearance* app);

    bool isKindOf(int classId) const override;
};

// ---------------------------------------------------------------------------
// A new object of class `classId` with its construction values (count 0), as
// the scene reader makes them: every class id that has a registry entry
// except 0 (8 gives a plain presentation, 24 a selection, both holding no
// object). Null for 0 and for ids without a class.
KSVDraw3dBaseObject* Draw3dClass_Create(int classId, int id, const std::string& name);

#endif
