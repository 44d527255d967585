// The end-weld detail: a horizontal section through the joint of welded
// angle cleats, drawn at large scale. x = 0 is the main beam's web axis, y =
// 0 the secondary beams' web axis; every piece is drawn 50 mm long from its
// reference line. The detail fills its areas with command 21 at 0 and draws
// their edges itself.
//
//        left web stub   cleats      main web     cleats   right web stub
//   ====================|L|        |########|        |L|====================
//                        -tL-      -s/2  s/2-        -tR-

#include <cmath>

#include "listout/graphic_block.h"
#include "listout/graphic_figures.h"
#include "typified/typcon_record.h"
#include "typified/typcon_view_frame.h"
#include "typified/typcon_views.h"

namespace {

enum { kLeftChain, kRightChain, kWebChain };
constexpr double kStub = 50.0;

struct DetailSizes {
    double s, sL, sR, tL, tR, gL, gR, aL, aR;
};

DetailSizes Sizes_Of(const ConnPartModel* m) {
    const TypConModuleState& mod = TypCon_Module();
    DetailSizes d{};
    d.s = m->MainBeam ? m->MainBeam->Tw : 0.0;
    d.sL = m->LeftBeam ? m->LeftBeam->Tw : 0.0;
    d.sR = m->RightBeam ? m->RightBeam->Tw : 0.0;
    d.tL = m->LeftElement ? m->LeftElement->T : 0.0;
    d.tR = m->RightElement ? m->RightElement->T : 0.0;
    d.gL = m->LeftElement ? m->LeftElement->WeldGap : 0.0;
    d.gR = m->RightElement ? m->RightElement->WeldGap : 0.0;
    d.aL = mod.TypConEndWeldThroat[1];
    d.aR = mod.TypConEndWeldThroat[2];
    return d;
}

const char* Element_Name(const ConnElementPart* e) { return e && e->head.Name ? e->head.Name : ""; }

// One cleat pair: the L-shaped area of each cleat (its legs on the main
// beam's web and on the secondary beam's web), with four of its edges.
// sx is −1 for the left side, +1 for the right; t the cleat thickness, w the
// secondary web's thickness.
void Cleat(double sx, double sy, double s, double t, double w) {
    const double h = s / 2.0;
    const double x[6] = {sx * h, sx * h, sx * (h + kStub + t), sx * (h + kStub + t), sx * (h + t), sx * (h + t)};
    const double y[6] = {sy * (-h - kStub), sy * (-w / 2.0), sy * (-w / 2.0), sy * (-w / 2.0 - t),
                         sy * (-w / 2.0 - t), sy * (-h - kStub)};
    VuzGraf_FilledArea(6, x, y);
    VuzGraf_Line(x[0], y[0], x[1], y[1]);  // on the main beam's web
    VuzGraf_Line(x[1], y[1], x[2], y[2]);  // on the secondary beam's web
    VuzGraf_Line(x[3], y[3], x[4], y[4]);  // outer face of the leg on the secondary web
    VuzGraf_Line(x[4], y[4], x[5], y[5]);  // outer face of the leg on the main web
}

// A web stub from x1 to x2 (x1 at the cleats) between −w/2 and w/2: filled,
// both faces and the end at the cleats drawn, the far end left open.
void Web_Stub(double x1, double x2, double w) {
    TypCon_Fill_Rect(x1, -w / 2.0, x2, w / 2.0);
    VuzGraf_Line(x1, -w / 2.0, x2, -w / 2.0);
    VuzGraf_Line(x1, w / 2.0, x2, w / 2.0);
    VuzGraf_Line(x1, -w / 2.0, x1, w / 2.0);
}

}  // namespace

void TypCon_DetailExtents(const ConnPartModel* model, double* x_min, double* y_min, double* x_max, double* y_max) {
    const DetailSizes d = Sizes_Of(model);
    *x_min = -kStub - d.tL - d.s / 2.0;
    *y_min = -kStub - d.s / 2.0;
    *x_max = d.tR + kStub + d.s / 2.0;
    *y_max = kStub + d.s / 2.0;
}

int TypCon_DrawEndWeldDetail(FILE* list, bool plot_open, double scale, ConnPartModel* m) {
    TypConChains chains(3);
    if (list == nullptr) return 0;
    const TypConView v{list, plot_open, 1.0 / scale};
    const double k = v.k;
    const DetailSizes d = Sizes_Of(m);
    const double h = d.s / 2.0;
    const TypConMirror& mirror = TypCon_Module().TypConLayoutMirror;
    TypCon_View_Preamble(v, 0.22, 0, 0.03, 2, 0, 1, 1, 0);

    // The main beam's web.
    VuzGraf_SetColour(41);
    VuzGraf_Line(-h, -kStub, -h, kStub);
    VuzGraf_Line(h, -kStub, h, kStub);
    TypCon_Fill_Rect(-h, -h - kStub, h, h + kStub);
    VuzGraf_Line(-h, -h - kStub, -h, h + kStub);
    VuzGraf_Line(h, h + kStub, h, -h - kStub);
    TypCon_Chain(chains[kWebChain], -h, -h - kStub);
    TypCon_Chain(chains[kWebChain], h, -h - kStub);
    TypCon_View_Layer(v, 4);
    VuzGraf_LeaderText(0.0, -kStub, -kStub - 1.2 * k, -h - kStub - 1.2 * k, 0.18, "%s",
                       TypCon_Section_Label(m->MainBeam, mirror.MainPlateGirder != 0, 0));

    const bool left = m->SideMode != 2;
    const bool right = m->SideMode != 1;
    VuzGraf_SetColour(58);
    if (left) {
        TypCon_View_Plot(v, 0, 0, 6, 0);
        const double xw = -h - d.tL;  // the end of the left secondary web
        Cleat(-1.0, 1.0, d.s, d.tL, d.sL);
        VuzGraf_LeaderText(-h - d.tL / 2.0, h + kStub - d.tL, -h - kStub - 0.9 * k, h + kStub + 1.8 * k, 0.18, "%s",
                           Element_Name(m->LeftElement));
        TypCon_Chain(chains[kWebChain], xw, -h - kStub);
        TypCon_Chain(chains[kLeftChain], xw, -d.sL / 2.0);
        TypCon_Chain(chains[kLeftChain], xw, -d.sL / 2.0 - d.tL);
        Cleat(-1.0, -1.0, d.s, d.tL, d.sL);
        TypCon_Chain(chains[kLeftChain], xw, d.sL / 2.0);
        TypCon_Chain(chains[kLeftChain], xw, d.sL / 2.0 + d.tL);
        if (d.gL > 0.0) {
            VuzGraf_Line(xw + d.gL, -d.sL / 2.0, xw, -d.sL / 2.0 + d.aL);
            VuzGraf_Line(xw + d.gL, d.sL / 2.0, xw, d.sL / 2.0 - d.aL);
        }
    }
    if (right) {
        const double xw = h + d.tR;
        Cleat(1.0, 1.0, d.s, d.tR, d.sR);
        Cleat(1.0, -1.0, d.s, d.tR, d.sR);
        VuzGraf_LeaderText(h + d.tR / 2.0, h + kStub - d.tR, h + d.tR + 0.3 * k, h + kStub + 1.8 * k, 0.18, "%s",
                           Element_Name(m->RightElement));
        TypCon_Chain(chains[kWebChain], xw, -h - kStub);
        TypCon_Chain(chains[kRightChain], xw, -d.sR / 2.0);
        TypCon_Chain(chains[kRightChain], xw, -d.sR / 2.0 - d.tR);
        TypCon_Chain(chains[kRightChain], xw, d.sR / 2.0);
        TypCon_Chain(chains[kRightChain], xw, d.sR / 2.0 + d.tR);
        if (d.gR > 0.0) {
            VuzGraf_Line(xw - d.gR, -d.sR / 2.0, xw, -d.sR / 2.0 + d.aR);
            VuzGraf_Line(xw - d.gR, d.sR / 2.0, xw, d.sR / 2.0 - d.aR);
        }
    }

    VuzGraf_SetColour(59);
    if (left) {
        const TypConWeldText weld = TypCon_Weld_Text(d.aL);
        TypCon_View_Plot(v, 0, 0, 2, 0);
        const double xw = -h - d.tL;
        Web_Stub(xw, xw - kStub, d.sL);
        VuzGraf_LeaderText(xw - 25.0, 0.0, xw - kStub - 1.2 * k, kStub + d.sL / 2.0 + 1.2 * k, 0.18, "%s",
                           TypCon_Section_Label(m->LeftBeam, mirror.LeftPlateGirder != 0, 1));
        if (d.gL > 0.0) {
            VuzGraf_LeaderTextArrow(xw, -d.sL / 4.0, xw - kStub, -d.sL / 2.0 - kStub, 0, 0.24, "%s", weld.text);
            VuzGraf_LeaderTextArrow(xw, d.sL / 4.0, xw - kStub, -d.sL / 2.0 - kStub, 0, 0.24, "%s", weld.text);
        }
        TypCon_View_Broken(v);
        VuzGraf_Line(xw - kStub, -25.0, xw - kStub, 25.0);
        TypCon_View_Solid(v);
    }
    if (right) {
        const TypConWeldText weld = TypCon_Weld_Text(d.aR);
        TypCon_View_Plot(v, 0, 0, 2, 0);
        const double xw = h + d.tR;
        Web_Stub(xw, xw + kStub, d.sR);
        TypCon_View_Broken(v);
        VuzGraf_Line(xw + kStub, -25.0, xw + kStub, 25.0);
        TypCon_View_Solid(v);
        if (d.gR > 0.0) {
            VuzGraf_LeaderTextArrow(xw, -d.sR / 4.0, xw + 0.6 * k, -d.sR / 2.0 - kStub, 0, 0.24, "%s", weld.text);
            VuzGraf_LeaderTextArrow(xw, d.sR / 4.0, xw + 0.6 * k, -d.sR / 2.0 - kStub, 0, 0.24, "%s", weld.text);
        }
        VuzGraf_LeaderText(1.5 * xw, 0.0, 2.0 * xw, kStub + d.sR / 2.0 + 1.32 * k, 0.18, "%s",
                           TypCon_Section_Label(m->RightBeam, mirror.RightPlateGirder != 0, 2));
    }

    // Break lines across the main beam's web.
    TypCon_View_Broken(v);
    VuzGraf_Line(-25.0, -h - kStub, 25.0, -h - kStub);
    VuzGraf_Line(-25.0, h + kStub, 25.0, h + kStub);
    TypCon_View_Solid(v);

    chains.Draw(kWebChain, 0, h + kStub + 1.08 * k);
    chains.Draw(kLeftChain, 3, -kStub - 0.36 * k - (h + d.tL));
    chains.Draw(kRightChain, 3, d.tR + h + kStub + 1.08 * k);
    return 0;
}
