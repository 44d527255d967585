// The part model of one typified connection: its parts and the coordinates,
// computed once, from which the section views draw it, with the extents of
// both views.
//
// Coordinates in mm. x runs across the main beam (0 its web axis, the left
// secondary beam at negative x), y downwards from the main beam's top edge.
// View 1 is the section through the main beam, view 2 the section through
// the right secondary beam (x across it, 0 its web axis).

#ifndef GK_TYPIFIED_CONN_PART_MODEL_H
#define GK_TYPIFIED_CONN_PART_MODEL_H

#include "typified/conn_parts.h"

struct ConnPartModel {
    ConnPart head;  // Kind = connection type
    char* Comment;
    int Type;
    int SideMode;
    ConnSectionPart* MainBeam;
    ConnSectionPart* LeftBeam;
    ConnSectionPart* RightBeam;
    ConnElementPart* LeftElement;
    ConnElementPart* RightElement;
    ConnNotchPart* LeftNotch;
    ConnNotchPart* RightNotch;
    ConnBoltRowPart* BoltRow;
    int HasMainBeam, HasLeftBeam, HasRightBeam, HasLeftElement, HasRightElement, HasLeftNotch, HasRightNotch,
        HasBoltRow;
    int LeftDrawn, RightDrawn, LeftElementDrawn, LeftNotchType, RightElementDrawn, RightNotchType;
    int View1PointCount;
    double MainX[6], MainY[6];
    double LeftBeamX[4], LeftBeamY[10];
    double RightBeamX[4], RightBeamY[10];
    double LeftElementX[3], LeftElementY[2];
    double RightElementX[3], RightElementY[2];
    double View1Box[7];  // x min, x max, y min, y max, height, width, height / width
    double MainRootOffset;
    double HoleDiameter;
    double View1Work[64];  // the main-beam section view's outline
    int View2Flags[5];
    int View2PointCount;
    double SecX[6], SecY[6];
    double View2MainLeftX[4], View2MainLeftY[10];
    double View2MainRightX[4], View2MainRightY[10];
    double View2ElementLeftX[3], View2ElementLeftY[2];
    double View2ElementRightX[3], View2ElementRightY[2];
    double View2Box[7];
    double SecRootOffset;
    double View2Work[64];  // the secondary-beam section view's outline
    const ConnPartType* Descriptor;
    int Instance;
};

// Builds the model; it takes over the parts (any may be null). Null when
// memory runs out or a text cannot be copied; the parts are then released.
ConnPartModel* ConnPartModel_Create(int side_mode, ConnSectionPart* main_beam, ConnSectionPart* left_beam,
                                    ConnSectionPart* right_beam, ConnElementPart* left_element,
                                    ConnElementPart* right_element, ConnNotchPart* left_notch,
                                    ConnNotchPart* right_notch, ConnBoltRowPart* bolt_row, int type, int count,
                                    int number, const char* comment, const char* name, int key, int instance);

// Releases the eight parts, the texts and the model. Null is ignored.
void ConnPartModel_Free(ConnPartModel* model);

// The distances by which the left and the right secondary beam are drawn
// beyond their connection; they keep the value of the last build that set
// them (100 mm before the first).
double ConnPartModel_LeftOverhang();
double ConnPartModel_RightOverhang();
void ConnPartModel_Reset_Overhangs();

// The text form: head, type, comment, the side mode and presence flags, then
// each present part in model order. Write returns 1 when written; Read
// returns a new model (built from the parts it read), or null.
int ConnPartModel_Write(FILE* stream, const ConnPartModel* model);
ConnPartModel* ConnPartModel_Read(FILE* stream);

#endif
