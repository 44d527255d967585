// The part model of a typified connection and its drawing geometry.
//
// View 1 (section through the main beam), left side:
//
//   LeftBeamX[0]        [1] [2]   [3]  |main web|
//   cut line      notch corner    end  | -Tw/2  |
//      T0 ------------+                |        |   LeftBeamY: T0, T0+Tf, T0+Tf+R,
//                     | notch    [elem]|        |   NB3, NT, NB, NB4,
//      NT  -----------+------+   yT    |        |   T1-Tf-R, T1-Tf, T1
//                            |         |        |
//      T1 -------------------+         |        |
//
// The right side mirrors it at the main beam's web axis. The overhangs (how
// far a secondary beam is drawn beyond its connection) persist between
// builds.

#include "typified/conn_part_model.h"

#include <algorithm>
#include <cstring>

#include "base/checked_scan.h"
#include "base/markup_bytes.h"
#include "base/memory.h"
#include "base/stream_print.h"
#include "typified/typcon_record.h"

namespace {

constexpr const char* kSource = "typified/conn_part_model.cpp";
constexpr const char* kTag = "null";

double left_overhang = 100.0;
double right_overhang = 100.0;

struct Levels {
    double T0, T1, NT, NB3, NB, NB4;
};

// The levels of a beam; a notch is drawn for notch types 1 to 4 unless the
// connection is a fin plate. rho is half the notch rounding.
Levels Beam_Levels(const ConnSectionPart* beam, const ConnNotchPart* notch, int notch_type) {
    Levels l{};
    l.T0 = notch->TopDist;
    l.T1 = l.T0 + beam->H;
    l.NT = l.NB3 = l.T0;
    l.NB = l.NB4 = l.T1;
    if (notch_type >= 1 && notch_type <= 4) {
        const double rho = notch->Rounding / 2.0;
        l.NT = l.T0 + notch->Depth;
        l.NB3 = l.NT - rho;
        if (notch_type == 2 || notch_type == 4) {
            l.NB = l.T1 - notch->Depth;
            l.NB4 = l.NB + rho;
        }
    }
    return l;
}

void Fill_Beam_Y(double* y, const ConnSectionPart* beam, const Levels& l) {
    const double values[10] = {l.T0,  l.T0 + beam->Tf, l.T0 + beam->Tf + beam->R, l.NB3,          l.NT,
                               l.NB,  l.NB4,           l.T1 - beam->Tf - beam->R, l.T1 - beam->Tf, l.T1};
    std::memcpy(y, values, sizeof values);
}

int Notch_Type_Drawn(int connection_type, const ConnNotchPart* notch) {
    return connection_type == 3 ? 0 : notch->KindCopy;
}

void Left_Side(ConnPartModel* m) {
    const ConnSectionPart* main = m->MainBeam;
    const ConnSectionPart* beam = m->LeftBeam;
    const ConnElementPart* el = m->LeftElement;
    const ConnNotchPart* notch = m->LeftNotch;
    m->LeftDrawn = 1;
    left_overhang = m->MainRootOffset + 20.0;
    const double main_tw = main ? main->Tw : 0.0;
    const double xE = -main_tw / 2.0 - notch->Gap;
    m->LeftNotchType = Notch_Type_Drawn(m->Type, notch);
    const Levels l = Beam_Levels(beam, notch, m->LeftNotchType);
    if (m->LeftNotchType >= 1 && m->LeftNotchType <= 4) {
        const double xN = xE - notch->Length;
        const double rho = notch->Rounding / 2.0;
        const double x[4] = {xN - left_overhang, xN, xN + rho, xE};
        std::memcpy(m->LeftBeamX, x, sizeof x);
    } else {
        const double x[4] = {xE - left_overhang, xE, xE, xE};
        std::memcpy(m->LeftBeamX, x, sizeof x);
    }
    Fill_Beam_Y(m->LeftBeamY, beam, l);

    m->LeftElementDrawn = 1;
    const double w = -main_tw / 2.0;
    const double yT = l.NT + notch->Overhang;
    switch (m->Type) {
    case 0:
    case 1:
        m->LeftElementX[0] = w - el->LegA;
        m->LeftElementX[1] = w - el->T;
        m->LeftElementX[2] = w;
        m->LeftElementY[0] = yT;
        m->LeftElementY[1] = yT + el->PlateH;
        break;
    case 2:
        m->LeftElementX[0] = m->LeftElementX[1] = xE;
        m->LeftElementX[2] = w;
        m->LeftElementY[0] = yT;
        m->LeftElementY[1] = l.NB - notch->Overhang;
        break;
    case 3:
        m->LeftElementX[0] = w - el->PlateB;
        m->LeftElementX[1] = m->LeftElementX[2] = w;
        m->LeftElementY[0] = yT;
        m->LeftElementY[1] = yT + el->PlateH;
        break;
    default:
        break;
    }
    m->LeftBeamX[0] = std::min(m->LeftBeamX[0], m->LeftElementX[0] - left_overhang);
}

// Renames the right element for the end plate and the fin plate; false when
// the name cannot be copied.
bool Rename_Right_Element(ConnPartModel* m) {
    ConnElementPart* el = m->RightElement;
    char name[64];
    if (m->Type == 2) {
        std::snprintf(name, sizeof name, "Stirnplatte");
    } else if (m->Type == 3) {
        std::snprintf(name, sizeof name, "Blech %3.0fx%3.0fx%2.0f", el->PlateH, el->PlateB, el->PlateT);
    } else {
        return true;
    }
    return ConnPart_SetHeader(el->head.Kind, el->head.Number, el->head.Count, name, &el->head) == 1;
}

bool Right_Side(ConnPartModel* m) {
    const ConnSectionPart* main = m->MainBeam;
    const ConnSectionPart* beam = m->RightBeam;
    const ConnElementPart* el = m->RightElement;
    const ConnNotchPart* notch = m->RightNotch;
    m->RightDrawn = m->RightElementDrawn = 1;
    m->View2Flags[2] = m->View2Flags[4] = 1;
    const double main_tw = main ? main->Tw : 0.0;
    right_overhang = m->MainRootOffset + 20.0;
    if (m->Type == 2 && main) right_overhang += main->B / 2.0 - main_tw / 2.0;
    const double xE = main_tw / 2.0 + notch->Gap;
    m->RightNotchType = Notch_Type_Drawn(m->Type, notch);
    const Levels l = Beam_Levels(beam, notch, m->RightNotchType);
    if (m->RightNotchType >= 1 && m->RightNotchType <= 4) {
        const double xN = xE + notch->Length;
        const double x[4] = {xN + right_overhang, xN, xN - notch->Rounding / 2.0, xE};
        std::memcpy(m->RightBeamX, x, sizeof x);
    } else {
        const double x[4] = {xE + right_overhang, xE, xE, xE};
        std::memcpy(m->RightBeamX, x, sizeof x);
    }
    Fill_Beam_Y(m->RightBeamY, beam, l);

    const double w = main_tw / 2.0;
    const double yT = l.NT + notch->Overhang;
    switch (m->Type) {
    case 0:
    case 1:
        m->RightElementX[0] = w + el->LegA;
        m->RightElementX[1] = w + el->T;
        m->RightElementX[2] = w;
        m->RightElementY[0] = yT;
        m->RightElementY[1] = yT + el->PlateH;
        break;
    case 2:
        m->RightElementX[0] = m->RightElementX[1] = xE;
        m->RightElementX[2] = w;
        m->RightElementY[0] = yT;
        m->RightElementY[1] = yT + el->EndPlateL;
        break;
    case 3:
        m->RightElementX[0] = w + el->PlateB;
        m->RightElementX[1] = m->RightElementX[2] = w;
        m->RightElementY[0] = yT;
        m->RightElementY[1] = yT + el->PlateH;
        break;
    default:
        break;
    }

    // View 2: the right element beside the secondary beam's web.
    const double v = -beam->Tw / 2.0;
    switch (m->Type) {
    case 0:
    case 1: {
        const double left[3] = {v - el->LegB, v - el->T, v};
        const double right[3] = {el->LegB - v, el->T - v, -v};
        std::memcpy(m->View2ElementLeftX, left, sizeof left);
        std::memcpy(m->View2ElementRightX, right, sizeof right);
        break;
    }
    case 2: {
        const double PB = (m->LeftElement ? m->LeftElement : el)->PlateB;
        const double x[3] = {-PB / 2.0, 0.0, PB / 2.0};
        std::memcpy(m->View2ElementLeftX, x, sizeof x);
        std::memcpy(m->View2ElementRightX, x, sizeof x);
        break;
    }
    case 3: {
        const double left[3] = {v - el->PlateT, v - el->PlateT, v};
        const double right[3] = {el->PlateT - v, el->PlateT - v, -v};
        std::memcpy(m->View2ElementLeftX, left, sizeof left);
        std::memcpy(m->View2ElementRightX, right, sizeof right);
        break;
    }
    default:
        break;
    }
    m->View2ElementLeftY[0] = m->View2ElementRightY[0] = m->RightElementY[0];
    m->View2ElementLeftY[1] = m->View2ElementRightY[1] = m->RightElementY[1];
    if (!Rename_Right_Element(m)) return false;
    m->RightBeamX[0] = std::max(m->RightBeamX[0], m->RightElementX[0] + right_overhang);

    if (main) {
        m->View2Flags[0] = m->View2Flags[1] = 1;
        m->View2MainLeftX[0] = std::min(m->View2ElementLeftX[0] - left_overhang, v - right_overhang);
        m->View2MainRightX[0] = -m->View2MainLeftX[0];
        for (int i = 1; i < 4; ++i) {
            m->View2MainLeftX[i] = v;
            m->View2MainRightX[i] = -v;
        }
        const double H = main->H, Tf = main->Tf, R = main->R;
        const double y[10] = {0.0, Tf, Tf + R, Tf, Tf, H - Tf, H - Tf, H - Tf, H - Tf, H};
        std::memcpy(m->View2MainLeftY, y, sizeof y);
        std::memcpy(m->View2MainRightY, y, sizeof y);
    }
    return true;
}

void Close_Box(double* box) {
    box[4] = box[3] - box[2];
    box[5] = box[1] - box[0];
    box[6] = box[5] != 0.0 ? box[4] / box[5] : 0.0;
}

void View1_Box(ConnPartModel* m) {
    double* box = m->View1Box;
    if (m->MainBeam) {
        box[0] = -m->MainBeam->B / 2.0;
        box[1] = m->MainBeam->B / 2.0;
        box[2] = 0.0;
        box[3] = m->MainBeam->H;
    }
    auto take = [box](double x, double y_top, double y_bottom) {
        box[0] = std::min(box[0], x);
        box[1] = std::max(box[1], x);
        box[2] = std::min({box[2], y_top, y_bottom});
        box[3] = std::max({box[3], y_top, y_bottom});
    };
    if (m->LeftDrawn) take(m->LeftBeamX[0], m->LeftBeamY[0], m->LeftBeamY[9]);
    if (m->RightDrawn) take(m->RightBeamX[0], m->RightBeamY[0], m->RightBeamY[9]);
    if (m->LeftDrawn) box[1] = std::max(box[1], m->LeftBeamX[3] + m->LeftElement->LegB);
    if (TypCon_Module().TypConFinPlateMarker == 17 && m->MainBeam &&
        m->MainBeam->B / 2.0 > m->RightBeamX[0]) {
        box[1] = 2.5 * m->MainBeam->B / 2.0;
    }
    Close_Box(box);
}

void View2_Box(ConnPartModel* m) {
    m->View2Box[0] = m->View2MainLeftX[0];
    m->View2Box[1] = m->View2MainRightX[0];
    m->View2Box[2] = m->View2MainLeftY[0];
    m->View2Box[3] = m->View2MainLeftY[9];
    Close_Box(m->View2Box);
}

void Release_Parts(ConnSectionPart* a, ConnSectionPart* b, ConnSectionPart* c, ConnElementPart* d,
                   ConnElementPart* e, ConnNotchPart* f, ConnNotchPart* g, ConnBoltRowPart* h) {
    ConnSectionPart_Release(a);
    ConnSectionPart_Release(b);
    ConnSectionPart_Release(c);
    ConnElementPart_Release(d);
    ConnElementPart_Release(e);
    ConnNotchPart_Release(f);
    ConnNotchPart_Release(g);
    ConnBoltRowPart_Release(h);
}

}  // namespace

double ConnPartModel_LeftOverhang() { return left_overhang; }
double ConnPartModel_RightOverhang() { return right_overhang; }
void ConnPartModel_Reset_Overhangs() { left_overhang = right_overhang = 100.0; }

ConnPartModel* ConnPartModel_Create(int side_mode, ConnSectionPart* main_beam, ConnSectionPart* left_beam,
                                    ConnSectionPart* right_beam, ConnElementPart* left_element,
                                    ConnElementPart* right_element, ConnNotchPart* left_notch,
                                    ConnNotchPart* right_notch, ConnBoltRowPart* bolt_row, int type, int count,
                                    int number, const char* comment, const char* name, int key, int instance) {
    auto* m = static_cast<ConnPartModel*>(Track_Calloc(kSource, __LINE__, kTag, 1, sizeof(ConnPartModel)));
    if (m == nullptr) {
        Release_Parts(main_beam, left_beam, right_beam, left_element, right_element, left_notch, right_notch,
                      bolt_row);
        return nullptr;
    }
    m->MainBeam = main_beam;
    m->LeftBeam = left_beam;
    m->RightBeam = right_beam;
    m->LeftElement = left_element;
    m->RightElement = right_element;
    m->LeftNotch = left_notch;
    m->RightNotch = right_notch;
    m->BoltRow = bolt_row;
    m->HasMainBeam = main_beam != nullptr;
    m->HasLeftBeam = left_beam != nullptr;
    m->HasRightBeam = right_beam != nullptr;
    m->HasLeftElement = left_element != nullptr;
    m->HasRightElement = right_element != nullptr;
    m->HasLeftNotch = left_notch != nullptr;
    m->HasRightNotch = right_notch != nullptr;
    m->HasBoltRow = bolt_row != nullptr;
    m->Type = type;
    m->SideMode = side_mode;
    if (comment != nullptr) {
        m->Comment = Track_Strdup(kSource, __LINE__, kTag, comment);
        if (m->Comment == nullptr) {
            ConnPartModel_Free(m);
            return nullptr;
        }
    }

    if (main_beam) {
        const double B = main_beam->B, Tw = main_beam->Tw, R = main_beam->R, H = main_beam->H, Tf = main_beam->Tf;
        m->MainRootOffset = 0.707 * R;
        const double x[6] = {-B / 2, -(Tw / 2 + R), -Tw / 2, Tw / 2, Tw / 2 + R, B / 2};
        const double y[6] = {0, Tf, Tf + R, H - Tf - R, H - Tf, H};
        std::memcpy(m->MainX, x, sizeof x);
        std::memcpy(m->MainY, y, sizeof y);
    }
    if (right_beam && right_notch) {
        const double B = right_beam->B, Tw = right_beam->Tw, R = right_beam->R, Tf = right_beam->Tf;
        m->SecRootOffset = 0.707 * R;
        const double T0 = right_notch->TopDist, T1 = T0 + right_beam->H;
        const double x[6] = {-B / 2, -(Tw / 2 + R), -Tw / 2, Tw / 2, Tw / 2 + R, B / 2};
        const double y[6] = {T0, T0 + Tf, T0 + Tf + R, T1 - Tf - R, T1 - Tf, T1};
        std::memcpy(m->SecX, x, sizeof x);
        std::memcpy(m->SecY, y, sizeof y);
    }
    if (left_notch && left_beam && left_element && side_mode != 2) Left_Side(m);
    if (right_notch && right_beam && right_element && side_mode != 1) {
        if (!Right_Side(m)) {
            ConnPartModel_Free(m);
            return nullptr;
        }
    }
    if (type == 0 && bolt_row && bolt_row->Bolt) m->HoleDiameter = bolt_row->Bolt->D + bolt_row->Bolt->HoleClearance;
    View1_Box(m);
    View2_Box(m);

    m->Descriptor = TypCon_PartType_Assembly(key);
    m->Instance = instance == 0 && m->Descriptor && m->Descriptor->create ? m->Descriptor->create(m, 0) : instance;
    if (!ConnPart_SetHeader(type, number, count, name, &m->head)) {
        ConnPartModel_Free(m);
        return nullptr;
    }
    return m;
}

void ConnPartModel_Free(ConnPartModel* m) {
    if (m == nullptr) return;
    Release_Parts(m->MainBeam, m->LeftBeam, m->RightBeam, m->LeftElement, m->RightElement, m->LeftNotch,
                  m->RightNotch, m->BoltRow);
    if (m->Descriptor && m->Descriptor->release) m->Descriptor->release(m->Instance, m->Descriptor);
    ConnPart_FreeName(&m->head);
    if (m->Comment) Track_Free(kSource, __LINE__, kTag, m->Comment);
    Track_Free(kSource, __LINE__, kTag, m);
}

int ConnPartModel_Write(FILE* f, const ConnPartModel* m) {
    if (f == nullptr || m == nullptr || !ConnPart_WriteHeader(f, &m->head)) return 0;
    if (Stream_Printf(f, "%d\n", m->Type) < 0) return 0;
    if (m->Comment && Stream_Printf(f, "%c%s%c\n", kNameOpen, m->Comment, kNameClose) < 0) return 0;
    if (Stream_Printf(f, " %d %d %d %d %d %d %d %d %d\n", m->SideMode, m->HasMainBeam, m->HasLeftBeam,
                      m->HasRightBeam, m->HasLeftElement, m->HasRightElement, m->HasLeftNotch, m->HasRightNotch,
                      m->HasBoltRow) < 0)
        return 0;
    return (!m->MainBeam || ConnSectionPart_Write(f, m->MainBeam)) &&
           (!m->LeftBeam || ConnSectionPart_Write(f, m->LeftBeam)) &&
           (!m->RightBeam || ConnSectionPart_Write(f, m->RightBeam)) &&
           (!m->LeftElement || ConnElementPart_Write(f, m->LeftElement)) &&
           (!m->RightElement || ConnElementPart_Write(f, m->RightElement)) &&
           (!m->LeftNotch || ConnNotchPart_Write(f, m->LeftNotch)) &&
           (!m->RightNotch || ConnNotchPart_Write(f, m->RightNotch)) &&
           (!m->BoltRow || ConnBoltRowPart_Write(f, m->BoltRow));
}

ConnPartModel* ConnPartModel_Read(FILE* f) {
    if (f == nullptr) return nullptr;
    ConnPart head;
    ConnPart_InitHeader(&head);
    int type = 0;
    if (!TypCon_ReadPartHeader(f, &head) || Scan_File(f, " %d", &type) != 1) {
        ConnPart_FreeName(&head);
        return nullptr;
    }
    char comment[200] = {};
    bool has_comment = false;
    int c;
    while ((c = std::fgetc(f)) != EOF && (c == ' ' || c == '\n' || c == '\t' || c == '\r')) {
    }
    if (c == static_cast<unsigned char>(kNameOpen)) {
        int n = 0;
        while ((c = std::fgetc(f)) != EOF && c != static_cast<unsigned char>(kNameClose)) {
            if (n < static_cast<int>(sizeof comment) - 1) comment[n++] = static_cast<char>(c);
        }
        has_comment = true;
    } else if (c != EOF) {
        std::ungetc(c, f);
    }
    int flags[9] = {};
    bool ok = Scan_File(f, " %d %d %d %d %d %d %d %d %d", &flags[0], &flags[1], &flags[2], &flags[3], &flags[4],
                          &flags[5], &flags[6], &flags[7], &flags[8]) == 9;
    ConnSectionPart *main = nullptr, *left = nullptr, *right = nullptr;
    ConnElementPart *left_el = nullptr, *right_el = nullptr;
    ConnNotchPart *left_notch = nullptr, *right_notch = nullptr;
    ConnBoltRowPart* row = nullptr;
    if (ok && flags[1]) ok = (main = ConnSectionPart_Read(f)) != nullptr;
    if (ok && flags[2]) ok = (left = ConnSectionPart_Read(f)) != nullptr;
    if (ok && flags[3]) ok = (right = ConnSectionPart_Read(f)) != nullptr;
    if (ok && flags[4]) ok = (left_el = ConnElementPart_Read(f)) != nullptr;
    if (ok && flags[5]) ok = (right_el = ConnElementPart_Read(f)) != nullptr;
    if (ok && flags[6]) ok = (left_notch = ConnNotchPart_Read(f)) != nullptr;
    if (ok && flags[7]) ok = (right_notch = ConnNotchPart_Read(f)) != nullptr;
    if (ok && flags[8]) ok = (row = ConnBoltRowPart_Read(f)) != nullptr;
    ConnPartModel* m = nullptr;
    if (ok) {
        m = ConnPartModel_Create(flags[0], main, left, right, left_el, right_el, left_notch, right_notch, row, type,
                                 head.Count, head.Number, has_comment ? comment : nullptr, head.Name, 0, 0);
    } else {
        Release_Parts(main, left, right, left_el, right_el, left_notch, right_notch, row);
    }
    ConnPart_FreeName(&head);
    return m;
}
