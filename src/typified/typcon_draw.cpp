// The drawing driver of the typified connections: parts, model, scale, the
// plot files of the connection and, when asked for, the drawing pages.
//
// Invariant: a failed model build touches no file; a successful one removes
// the plot files 0 to 4 (all but the connection view's) and writes file 0
// (without pages) or one file for each page. Each page goes into the list
// as "#NEWPAGE", a caption and a graphic block, and at the same time into
// its plot file; a plot file written is complete or not there at all.

#include "typified/typcon_draw.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/cp850.h"
#include "base/file_replace.h"
#include "base/run_file_set.h"
#include "base/stream_print.h"
#include "base/work_path.h"
#include "listout/plot_file.h"
#include "listout/graphic_block.h"
#include "listout/text_block.h"
#include "platform/listlib/listlib.h"
#include "typified/typcon_views.h"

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

namespace {

// One page's window and scale: the drawing's for the sections, the
// detail's own for the end weld.
struct PageFrame {
    double x1, y1, x2, y2;  // smallest x, largest y, largest x, smallest y
    double factor;
    double scale_value;
};

enum PageView { kMainView, kBeamView, kDetailView };

struct Page {
    int number;
    char plot_title[64];
    char caption[64];
    PageView view;
    ConnPartModel* model;
    int side;
    PageFrame frame;
};

// The text lines under every page's picture.
void Write_Page_Texts(FILE* list, const TypConRecord* record) {
    const TypConModuleState& mod = TypCon_Module();
    const TypConSection& main = record->MainBeam;
    const TypConSection& left = record->LeftBeam;
    const TypConSection& right = record->RightBeam;
    if (main.Kind == 3)
        VuzWrt_TextBlock(list,
                         cp850("\n     Blechträger(HT):     h = %6.2f    b = %6.2f    s = %6.2f    t = %6.2f   [mm]"),
                         main.H, main.B, main.Tw, main.Tf);
    if (left.Kind == 3 && record->Type == 0 && record->SideMode != 2)
        VuzWrt_TextBlock(list,
                         cp850("\n     Blechträger(QT,l):   h = %6.2f    b = %6.2f    s = %6.2f    t = %6.2f   [mm]"),
                         left.H, left.B, left.Tw, left.Tf);
    if (right.Kind == 3 && record->SideMode != 1)
        VuzWrt_TextBlock(list,
                         cp850("\n     Blechträger(QT,r):   h = %6.2f    b = %6.2f    s = %6.2f    t = %6.2f   [mm]"),
                         right.H, right.B, right.Tw, right.Tf);
    VuzWrt_TextBlock(list, "\n     Werkstoffe:    Stahl %s, Schrauben %s %s", mod.TypConGradeText,
                     mod.TypConBoltSizeText, mod.TypConBoltClassText);
}

// Writes one page. The plot file of the connection view's number is not
// touched: that page goes into the list only.
void Write_Page(FILE* list, TypConRecord* record, const Page& page) {
    const PageFrame& f = page.frame;
    char path[kWorkPathMax + 16] = "";
    FileReplace replace;
    FILE* plot = nullptr;
    errno = 0;
    if (page.number != view_plot_number && Plot_File_Name(page.number, path, sizeof path))
        plot = File_Replace_Open(&replace, path);
    // Without a file the writer holds none: the views then write no plot
    // entities.
    Mirastel_OpenGrey(plot, f.x1, f.y1, f.x2, f.y2, f.factor, 0.0, page.plot_title, f.scale_value);
    Stream_Printf(list, "#NEWPAGE\n");
    VuzWrt_TextBlock(list, page.caption, f.scale_value);
    VuzGraf_BeginUniform(list, f.x1, f.y1, f.x2, f.y2, f.factor, 0.0, nullptr);
    const bool plot_open = plot != nullptr;
    switch (page.view) {
        case kMainView:
            TypCon_DrawMainSection(list, plot_open, f.factor, page.model, &record->Layout, 1);
            break;
        case kBeamView:
            TypCon_DrawBeamSection(list, plot_open, f.factor, page.model, &record->Layout, 1, page.side);
            break;
        case kDetailView: TypCon_DrawEndWeldDetail(list, plot_open, f.factor, page.model); break;
    }
    // The block ends before the text lines: a text block inside a graphic
    // block would break the list.
    Stream_Printf(list, " -1\n");
    Write_Page_Texts(list, record);
    if (plot == nullptr) {
        Mirastel_Close();
        if (page.number != view_plot_number) {
            Run_Set_Fail(errno);
            std::fprintf(stderr, "gelenkanschl: cannot write the drawing file %s: %s\n", path,
                         std::strerror(errno != 0 ? errno : EIO));
        }
        return;
    }
    Mirastel_End();
    errno = 0;
    if (!Run_Set_Finish_Member(&replace))
        std::fprintf(stderr, "gelenkanschl: cannot write the drawing file %s: %s\n", path,
                     std::strerror(errno != 0 ? errno : EIO));
}

void Set_Title(char* buffer, int size, const char* text) { std::snprintf(buffer, size, "%s", text); }

// A model of the record with its sides changed: the left side on both
// (left_on_both) or the two sides exchanged. Null when it cannot be built.
ConnPartModel* Side_Model(const TypConRecord* record, const TypConBolt* bolt, bool left_on_both,
                          ConnBoltPart** bolt_part) {
    TypConRecord copy = *record;
    if (left_on_both) {
        copy.SideMode = 2;
        copy.RightBeam = record->LeftBeam;
        copy.RightElement = record->LeftElement;
        copy.RightNotch = record->LeftNotch;
    } else {
        copy.LeftBeam = record->RightBeam;
        copy.LeftElement = record->RightElement;
        copy.LeftNotch = record->RightNotch;
        copy.RightBeam = record->LeftBeam;
        copy.RightElement = record->LeftElement;
        copy.RightNotch = record->LeftNotch;
    }
    return TypCon_Build_Model(&copy, bolt, bolt_part);
}

void Draw_Pages(FILE* list, TypConRecord* record, const TypConBolt* bolt, ConnPartModel* model,
                const TypConDrawingScale& scale) {
    const bool cleats = record->Type == 0;
    const bool both = cleats && record->SideMode == 4;
    // The views tell a plate girder by these flags; a stand-alone list has
    // no run that would have set them.
    TypConMirror& mirror = TypCon_Module().TypConLayoutMirror;
    mirror.MainPlateGirder = record->MainBeam.Kind == 3;
    mirror.LeftPlateGirder = record->LeftBeam.Kind == 3;
    mirror.RightPlateGirder = record->RightBeam.Kind == 3;
    const PageFrame drawing{scale.x1, scale.y2, scale.x2, scale.y1, scale.factor, scale.d};
    ConnPartModel* extra = nullptr;
    ConnBoltPart* extra_bolt = nullptr;

    Page page{};
    page.number = 0;
    page.frame = drawing;
    page.model = model;
    page.view = kMainView;
    Set_Title(page.plot_title, sizeof page.plot_title, cp850("Schnitt Hauptträg. 1:%3.2lf"));
    Set_Title(page.caption, sizeof page.caption, cp850("Schnitt Hauptträger M 1:%3.2lf"));
    Write_Page(list, record, page);

    page.number = 1;
    page.view = kBeamView;
    page.side = 1;
    Set_Title(page.plot_title, sizeof page.plot_title,
              both ? cp850("Schnitt Querträg.1 1:%3.2lf") : cp850("Schnitt Querträg. 1:%3.2lf"));
    Set_Title(page.caption, sizeof page.caption,
              both ? cp850("Schnitt Querträger 1 (rechts) M 1:%3.2lf") : cp850("Schnitt Querträger M 1:%3.2lf"));
    if (cleats && record->SideMode == 1) {
        extra = Side_Model(record, bolt, true, &extra_bolt);
        page.model = extra;
        page.side = 2;
    }
    if (page.model != nullptr) Write_Page(list, record, page);
    ConnPartModel_Free(extra);
    ConnBoltPart_Release(extra_bolt);
    extra = nullptr;
    extra_bolt = nullptr;
    if (!cleats) return;

    page.number = 2;
    if (both) {
        extra = Side_Model(record, bolt, false, &extra_bolt);
        page.model = extra;
        page.side = 2;
        Set_Title(page.plot_title, sizeof page.plot_title, cp850("Schnitt Querträg.2 1:%2.0lf"));
        Set_Title(page.caption, sizeof page.caption, cp850("Schnitt Querträger 2 (links) M 1:%3.2lf"));
        if (extra != nullptr) Write_Page(list, record, page);
        ConnPartModel_Free(extra);
        ConnBoltPart_Release(extra_bolt);
        page.number = 3;
    }
    if (record->LeftElement.WeldGap > 0.0 || record->RightElement.WeldGap > 0.0) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        TypCon_DetailExtents(model, &x1, &y1, &x2, &y2);
        page.frame = PageFrame{x1 - 36.0, y2 + 36.0, x2 + 36.0, y1 - 36.0, 0.05, 2.0};
        page.model = model;
        page.view = kDetailView;
        Set_Title(page.plot_title, sizeof page.plot_title, "Stirnnaht, Detail 1:%2.0lf");
        Set_Title(page.caption, sizeof page.caption, "Detail Stirnnaht M 1:%3.2lf");
        Write_Page(list, record, page);
    }
}

}  // namespace

int TypCon_Draw(TypConRecord* record, const TypConBolt* bolt, int draw_pages) {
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
        if (!Plot_File_Name(n, path, sizeof path)) continue;
        // Within the run's set a page not drawn again goes with its commit,
        // so that the old drawings stay until the new ones are all there.
        if (Run_Set_Is_Open()) {
            Run_Set_Claim(path);
        } else {
            std::remove(path);
        }
    }
    if (draw_pages) {
        if (list != nullptr) Draw_Pages(list, record, bolt, model, scale);
    } else if (view_plot_number != 0 && Plot_File_Name(0, path, sizeof path)) {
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
        if (plot == nullptr) Run_Set_Fail(errno);
        if (plot == nullptr || !Run_Set_Finish_Member(&replace)) {
            std::fprintf(stderr, "gelenkanschl: cannot write the drawing file %s: %s; a file already under that "
                                 "name is kept\n",
                         path, std::strerror(errno != 0 ? errno : EIO));
        }
    }
    ConnPartModel_Free(model);
    ConnBoltPart_Release(bolt_part);
    return 0;
}
