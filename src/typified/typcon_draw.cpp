// The drawing driver of the typified connections: parts, model, scale and
// the plot files of the connection.
//
// Invariant: a failed model build touches no file; a successful one removes
// the plot files 0 to 4 (all but the connection view's) and writes file 0.

#include "typified/typcon_draw.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/cp850.h"
#include "base/file_replace.h"
#include "base/work_path.h"
#include "listout/plot_file.h"
#include "platform/listlib/listlib.h"

namespace {

int view_plot_number = -1;

constexpr double kScaleDenominators[36] = {1,   2,   2.5, 2.75, 3,   3.25, 3.5,  4,    4.5,  5,    7.5,  10,
                                           15,  20,  25,  30,   40,  50,   60,   70,   75,   80,   90,   100,
                                           125, 150, 175, 200,  250, 500,  750,  1000, 2000, 2500, 5000, 10000};

ConnSectionPart* Beam_Part(const TypConSection& beam, int count, int number, const char* comment, double r) {
    if (beam.Kind == 3)
        return ConnSectionPart_Create(beam.H, beam.B, beam.Tf, beam.Tw, r, 0, count, number, comment, beam.ShortName, 0,
                                      0);
    return ConnSectionPart_Create(-1.0, 0, 0, 0, 0, 0, count, number, comment, beam.ShortName, 0, 0);
}

ConnElementPart* Element_Part(const TypConElement& el, double end_plate_l, int count, int number,
                              const char* comment) {
    const double leg_a = el.Kind == 2 ? el.LegA : -1.0;
    return ConnElementPart_Create(el.BoltsHor, leg_a, el.LegB, el.AngleT, el.Gauge1, el.Gauge2, el.Gauge3, 3.0,
                                  el.WeldGap, el.PlateH, el.PlateB, el.PlateT, el.EdgeHor, el.PitchHor, end_plate_l,
                                  el.Kind, count, number, comment, el.ShortName, 0, 0);
}

ConnNotchPart* Notch_Part(const TypConNotch& n, int count, int number, const char* name) {
    return ConnNotchPart_Create(n.Depth, n.Length, n.Gap, n.Overhang, n.TopDist, 17.0, n.Type, count, number,
                                nullptr, name, 0, 0);
}

// The plot file's path; false when it does not fit.
bool Plot_File_Name(int n, char* buffer, int size) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d.SPF", n);
    return Work_Path_Name(buffer, name, size) != nullptr;
}

}  // namespace

void TypCon_Set_View_Plot_Number(int number) { view_plot_number = number; }
int TypCon_View_Plot_Number() { return view_plot_number; }

TypConDrawingScale TypCon_Drawing_Scale(double x1, double y1, double x2, double y2) {
    TypConDrawingScale out{};
    double s = 1.0;
    for (int i = 0; i < 999; ++i) {
        const double k = 1.0 / s;
        const double sy = 21.0 / (2.0 * 2.4 * k + y2 - y1);
        const double sx = 18.0 / (5.4 * k + x2 - x1);
        s = std::fmin(sy, sx);
        if (std::fabs(k * s - 1.0) <= 0.0001) break;
    }
    out.s = s;
    // Beyond the table (a drawing of more than about 180 m) the coarsest
    // scale stands.
    out.d = kScaleDenominators[35];
    for (double d : kScaleDenominators) {
        if (1.0 / d <= 10.0 * s) {
            out.d = d;
            break;
        }
    }
    out.factor = 0.1 / out.d;
    out.x1 = x1 - 30.0 * out.d;
    out.x2 = x2 + 24.0 * out.d;
    out.y1 = y1 - 24.0 * out.d;
    out.y2 = y2 + 24.0 * out.d;
    return out;
}

ConnPartModel* TypCon_Build_Model(const TypConRecord* record, const TypConBolt* bolt, ConnBoltPart** bolt_part) {
    *bolt_part = nullptr;
    const double end_plate_l = record->Layout.LayoutPlateH;
    ConnSectionPart* main = Beam_Part(record->MainBeam, 1, 1, "Haupttraeger", 0.0);
    ConnSectionPart* left = Beam_Part(record->LeftBeam, 2, 3, "linker Traeger", 27.0);
    ConnSectionPart* right = Beam_Part(record->RightBeam, 3, 3, "rechter Traeger", 27.0);
    ConnElementPart* left_el = Element_Part(record->LeftElement, end_plate_l, 1, 1, "linker Winkel");
    ConnElementPart* right_el = Element_Part(record->RightElement, end_plate_l, 2, 2, "rechter Winkel");
    if (!main || !left || !right || !left_el || !right_el) {
        ConnSectionPart_Release(main);
        ConnSectionPart_Release(left);
        ConnSectionPart_Release(right);
        ConnElementPart_Release(left_el);
        ConnElementPart_Release(right_el);
        return nullptr;
    }
    ConnNotchPart* left_notch = Notch_Part(record->LeftNotch, 1, 1, "Akl");
    ConnNotchPart* right_notch = Notch_Part(record->RightNotch, 2, 2, "Akr");
    *bolt_part = ConnBoltPart_Create(bolt->Size, bolt->Class, bolt->Mode, static_cast<float>(bolt->HoleClearance), 1,
                                     1, 1, bolt->SizeName, 0, 0);
    ConnBoltRowPart* row =
        ConnBoltRowPart_Create(record->RowsVert, record->EdgeVert, record->PitchVert, *bolt_part, record->LayoutFlag,
                               1, 1, "SB 1", 0, 0);
    ConnPartModel* model = ConnPartModel_Create(record->SideMode, main, left, right, left_el, right_el, left_notch,
                                                right_notch, row, record->Type, 1, 1, "Test", "Test 1", 0, 0);
    if (model == nullptr) {
        ConnBoltPart_Release(*bolt_part);
        *bolt_part = nullptr;
    }
    return model;
}

int TypCon_Draw(TypConRecord* record, const TypConBolt* bolt, int draw_pages) {
    (void)draw_pages;  // no pages in this program yet: see the header
    ConnBoltPart* bolt_part = nullptr;
    ConnPartModel* model = TypCon_Build_Model(record, bolt, &bolt_part);
    if (model == nullptr) return 1;

    FILE* list = TypCon_Module().TypConPlotStream;
    if (list != nullptr) VUZ_setLayout(list, 4115);

    const double* v1 = model->View1Box;
    const double* v2 = model->View2Box;
    const TypConDrawingScale scale = TypCon_Drawing_Scale(std::fmin(v1[0], v2[0]), std::fmin(v1[2], v2[2]),
                                                          std::fmax(v1[1], v2[1]), std::fmax(v1[3], v2[3]));

    char path[kWorkPathMax + 16];
    for (int n = 0; n <= 4; ++n) {
        if (n == view_plot_number) continue;  // the connection view's file
        if (Plot_File_Name(n, path, sizeof path)) std::remove(path);
    }
    if (view_plot_number != 0 && Plot_File_Name(0, path, sizeof path)) {
        // Written whole under a new name, then put under its own: a failed
        // write leaves the file that was there.
        FileReplace replace;
        errno = 0;
        FILE* plot = File_Replace_Open(&replace, path);
        if (plot != nullptr) {
            Mirastel_OpenGrey(plot, scale.x1, scale.y2, scale.x2, scale.y1, scale.factor, 0.0, "%s",
                              cp850("keine Pläne vorh."));
            Mirastel_End();
            errno = 0;
        }
        if (plot == nullptr || !File_Replace_Commit(&replace)) {
            std::fprintf(stderr, "gelenkanschl: cannot write the drawing file %s: %s; a file already under that "
                                 "name is kept\n",
                         path, std::strerror(errno != 0 ? errno : EIO));
        }
    }
    ConnPartModel_Free(model);
    ConnBoltPart_Release(bolt_part);
    return 0;
}
