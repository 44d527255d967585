// Output of the laid-out list: every page replayed into cairo, as one PDF
// (with the outline of the list's bookmarks and the position line as the
// document's title) or as PNG pictures. Each page carries a header: the
// position line at the left, "Seite n von m" at the right, a thin rule below.

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/window/viewer/vuz_document.h"
#include "platform/window/viewer/vuz_text_layout.h"

namespace {

constexpr double kHeaderBaselineCm = 1.5;
constexpr double kHeaderRuleCm = 1.7;
constexpr double kHeaderSizePt = 8.0;

double Page_Width_Pt() { return Vuz_Pt(kVuzPageWidthCm); }
double Page_Height_Pt() { return Vuz_Pt(kVuzPageHeightCm); }

void Path_Of(cairo_t* cr, const VuzPage& p, const VuzOp& op) {
    cairo_new_path(cr);
    const double* xy = p.points.data() + 2 * static_cast<std::size_t>(op.first_point);
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < op.point_count; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    if (op.closed || op.kind == kVuzOpFill) cairo_close_path(cr);
}

void Draw_Op(cairo_t* cr, const VuzPage& p, const VuzOp& op) {
    cairo_set_source_rgb(cr, op.rgb[0], op.rgb[1], op.rgb[2]);
    switch (op.kind) {
        case kVuzOpLayoutLine:
            cairo_move_to(cr, op.x, op.y);
            pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(op.layout, op.line_index));
            break;
        case kVuzOpLayout:
            cairo_save(cr);
            cairo_translate(cr, op.x, op.y);
            cairo_rotate(cr, -op.angle);
            cairo_move_to(cr, op.dx, op.dy);
            pango_cairo_show_layout(cr, op.layout);
            cairo_restore(cr);
            break;
        case kVuzOpStroke:
            Path_Of(cr, p, op);
            cairo_set_line_width(cr, op.width);
            cairo_set_dash(cr, op.dash_count ? p.dashes.data() + op.first_dash : nullptr, op.dash_count, 0);
            cairo_stroke(cr);
            break;
        case kVuzOpFill:
            Path_Of(cr, p, op);
            cairo_fill(cr);
            break;
        case kVuzOpPicture: {
            double pw = cairo_image_surface_get_width(op.picture), ph = cairo_image_surface_get_height(op.picture);
            if (!(pw > 0) || !(ph > 0)) break;
            cairo_save(cr);
            cairo_rectangle(cr, op.x, op.y, op.dx, op.dy);
            cairo_clip(cr);
            cairo_translate(cr, op.x, op.y);
            cairo_scale(cr, op.dx / pw, op.dy / ph);
            cairo_set_source_surface(cr, op.picture, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            break;
        }
        default:
            break;
    }
}

void Draw_Header(cairo_t* cr, const VuzPage& p, int index, int count) {
    double left = Vuz_Pt(kVuzTextLeftCm), right = Vuz_Pt(kVuzTextLeftCm + kVuzTextWidthCm);
    double baseline = Vuz_Pt(kHeaderBaselineCm);
    char number[64];
    std::snprintf(number, sizeof number, "Seite %d von %d", index + 1, count);
    PangoLayout* page_no = VuzText_New_Plain_Layout(number, kVuzFaceSans, kHeaderSizePt, 0);
    PangoRectangle logical;
    pango_layout_get_extents(page_no, nullptr, &logical);
    double number_width = logical.width / double(PANGO_SCALE);
    double baseline_offset = pango_layout_get_baseline(page_no) / double(PANGO_SCALE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (!p.header.empty()) {
        PangoLayout* header = VuzText_New_Plain_Layout(p.header.c_str(), kVuzFaceSans, kHeaderSizePt, 1);
        pango_layout_set_width(header, static_cast<int>((right - left - number_width - 12) * PANGO_SCALE));
        pango_layout_set_ellipsize(header, PANGO_ELLIPSIZE_END);
        cairo_move_to(cr, left, baseline - baseline_offset);
        pango_cairo_show_layout(cr, header);
        g_object_unref(header);
    }
    cairo_move_to(cr, right - number_width, baseline - baseline_offset);
    pango_cairo_show_layout(cr, page_no);
    g_object_unref(page_no);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    cairo_set_line_width(cr, 0.4);
    cairo_set_dash(cr, nullptr, 0, 0);  // the last page's drawing may have left a dash set
    cairo_move_to(cr, left, Vuz_Pt(kHeaderRuleCm));
    cairo_line_to(cr, right, Vuz_Pt(kHeaderRuleCm));
    cairo_stroke(cr);
}

// Draws page index of count. The page is first filled white: cairo's PDF
// surface collects the area every operation covers, and a page whose first
// operation covers it whole keeps that cheap (a page of text lines otherwise
// costs time with the square of its operations).
void Draw_Page(cairo_t* cr, const VuzPage& p, int index, int count) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, Page_Width_Pt(), Page_Height_Pt());
    cairo_fill(cr);
    Draw_Header(cr, p, index, count);
    for (const VuzOp& op : p.ops) Draw_Op(cr, p, op);
}

void Draw_Page(cairo_t* cr, const VuzDocument* doc, int index) {
    Draw_Page(cr, doc->pages[static_cast<std::size_t>(index)], index, static_cast<int>(doc->pages.size()));
}

void Add_Outline(cairo_surface_t* surface, const VuzDocument* doc) {
    std::vector<int> ids(doc->outline.size(), CAIRO_PDF_OUTLINE_ROOT);
    for (std::size_t i = 0; i < doc->outline.size(); ++i) {
        const VuzOutlineEntry& e = doc->outline[i];
        int parent = e.parent > 0 ? ids[static_cast<std::size_t>(e.parent - 1)] : CAIRO_PDF_OUTLINE_ROOT;
        char link[128];
        std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", e.page + 1, Vuz_Pt(kVuzTextLeftCm),
                      Vuz_Page_Y_Pt(e.y_cm));
        ids[i] = cairo_pdf_surface_add_outline(surface, parent, e.title.c_str(), link, CAIRO_PDF_OUTLINE_FLAG_OPEN);
    }
}

// Draws every page into a PDF surface and finishes it; 0 on success.
int Write_Pdf_Surface(cairo_surface_t* surface, const VuzDocument* doc) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return 1;
    }
    const std::string& title = doc->pages.front().header.empty() ? doc->name : doc->pages.front().header;
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "vuzview");
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < static_cast<int>(doc->pages.size()); ++i) {
        Draw_Page(cr, doc, i);
        cairo_show_page(cr);
    }
    Add_Outline(surface, doc);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    int failed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return failed;
}

cairo_status_t Write_To_File(void* closure, const unsigned char* data, unsigned int length) {
    FILE* out = static_cast<FILE*>(closure);
    return std::fwrite(data, 1, length, out) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

namespace {

constexpr double kStripMarginCm = 0.4;

// The height of a page's part of the strip, in cm: its content down to the
// deepest point written, and a margin below.
// A position directive may have moved the write position back up after
// the last line, so the lowest text line counts as well (its baseline, and
// a descender's depth below it).
double Strip_Page_Cm(const VuzPage& p) {
    double deepest = p.deepest_cm;
    for (const VuzOp& op : p.ops)
        if (op.kind == kVuzOpLayoutLine) deepest = std::max(deepest, op.y / kVuzPointsPerCm - kVuzContentTopCm + 0.15);
    return std::min(std::max(deepest, 0.0), kVuzContentHeightCm) + kStripMarginCm;
}

}  // namespace

void VuzDoc_Strip_Size(const VuzDocument* doc, double* width_pt, double* height_pt) {
    double height_cm = kStripMarginCm;
    if (doc != nullptr)
        for (const VuzPage& p : doc->pages) height_cm += Strip_Page_Cm(p);
    if (width_pt) *width_pt = Vuz_Pt(kVuzTextWidthCm + 2 * kStripMarginCm);
    if (height_pt) *height_pt = Vuz_Pt(height_cm);
}

void VuzDoc_Draw_Strip(const VuzDocument* doc, cairo_t* cr) {
    if (doc == nullptr || cr == nullptr) return;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    double top_cm = kStripMarginCm;
    for (const VuzPage& p : doc->pages) {
        const double band_cm = Strip_Page_Cm(p);
        cairo_save(cr);
        cairo_rectangle(cr, 0, Vuz_Pt(top_cm), Vuz_Pt(kVuzTextWidthCm + 2 * kStripMarginCm), Vuz_Pt(band_cm));
        cairo_clip(cr);
        cairo_translate(cr, Vuz_Pt(kStripMarginCm - kVuzTextLeftCm), Vuz_Pt(top_cm - kVuzContentTopCm));
        for (const VuzOp& op : p.ops) Draw_Op(cr, p, op);
        cairo_restore(cr);
        top_cm += band_cm;
    }
    cairo_restore(cr);
}

int VuzDoc_Write_Pdf(const VuzDocument* doc, const char* pdf_path) {
    if (!doc || !pdf_path) return 1;
    return Write_Pdf_Surface(cairo_pdf_surface_create(pdf_path, Page_Width_Pt(), Page_Height_Pt()), doc);
}

int VuzDoc_Write_Pdf_Stream(const VuzDocument* doc, FILE* out) {
    if (!doc || !out) return 1;
    return Write_Pdf_Surface(cairo_pdf_surface_create_for_stream(Write_To_File, out, Page_Width_Pt(), Page_Height_Pt()),
                             doc);
}

namespace {

// Writes one page as a PNG picture; 0 on success.
int Write_Page_Png(const VuzPage& p, int index, int count, double dpi, const char* png_path) {
    if (!(dpi >= 10 && dpi <= 600)) dpi = 100;
    double scale = dpi / 72.0;
    int w = static_cast<int>(std::lround(Page_Width_Pt() * scale));
    int h = static_cast<int>(std::lround(Page_Height_Pt() * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    Draw_Page(cr, p, index, count);
    cairo_destroy(cr);
    int failed = cairo_surface_write_to_png(surface, png_path) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return failed;
}

std::string Png_Page_Path(const char* folder, int index) {
    char number[32];
    std::snprintf(number, sizeof number, "/page-%03d.png", index + 1);
    return std::string(folder) + number;
}

// The page sink of a streamed rendering: each finished page is drawn into
// the PDF (when there is one) and written as a PNG picture (when a folder
// is given).
struct StreamOutput {
    cairo_surface_t* pdf = nullptr;
    cairo_t* cr = nullptr;
    const char* png_folder = nullptr;
    double dpi = 100.0;
    int total = 0;           // the page count, from the counting pass
    int png_failed = 0;
    int pages = 0;
};

int Stream_Page(void* closure, const VuzDocument*, const VuzPage& page, int index) {
    StreamOutput* o = static_cast<StreamOutput*>(closure);
    if (o->cr) {
        if (index == 0) {
            cairo_pdf_surface_set_metadata(o->pdf, CAIRO_PDF_METADATA_TITLE, page.header.c_str());
        }
        Draw_Page(o->cr, page, index, o->total);
        cairo_show_page(o->cr);
    }
    if (o->png_folder && Write_Page_Png(page, index, o->total, o->dpi, Png_Page_Path(o->png_folder, index).c_str())) {
        o->png_failed = 1;
    }
    ++o->pages;
    return 0;
}

// A sink that only lets pages go (the counting pass).
int Drop_Page(void*, const VuzDocument*, const VuzPage&, int) { return 0; }

// Renders a seekable list stream page by page; see the render header.
// 0 on success, 1 when the list cannot be read, 2 when an output failed.
int Render_Streamed(FILE* in, const char* name, cairo_surface_t* pdf, const char* png_folder, double dpi,
                    FILE* warnings, VuzRenderStats* stats) {
    const long start = std::ftell(in);
    if (start < 0) {
        if (pdf) cairo_surface_destroy(pdf);
        return 1;
    }
    // First the page count, which every page's header names.
    VuzDocument counter;
    counter.name = name ? name : "-";
    counter.counting = 1;
    counter.keep_queries = 0;
    counter.sink = Drop_Page;
    Vuz_Lay_Out_List(&counter, in);
    const int total = static_cast<int>(counter.pages.size());
    if (std::fseek(in, start, SEEK_SET) != 0) {
        if (pdf) cairo_surface_destroy(pdf);
        return 1;
    }
    StreamOutput out;
    out.pdf = pdf;
    out.png_folder = png_folder;
    out.dpi = dpi;
    out.total = total;
    int pdf_failed = 0;
    if (pdf) {
        if (cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS) {
            cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "vuzview");
            out.cr = cairo_create(pdf);
        } else {
            pdf_failed = 1;
        }
    }
    VuzDocument* doc = new VuzDocument();
    doc->warnings = warnings;
    doc->name = name ? name : "-";
    doc->keep_queries = 0;
    doc->sink = Stream_Page;
    doc->sink_closure = &out;
    Vuz_Lay_Out_List(doc, in);
    if (out.pages != total) {
        Vuz_Warn(doc, 0, "Seitenzahl %d statt gezählter %d: die Seitenköpfe nennen %d", out.pages, total, total);
    }
    if (stats) {
        stats->pages = out.pages;
        stats->held_peak = doc->held_peak;
    }
    if (out.cr) {
        Add_Outline(pdf, doc);
        cairo_destroy(out.cr);
    }
    VuzDoc_Free(doc);
    if (pdf) {
        cairo_surface_finish(pdf);
        if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) pdf_failed = 1;
        cairo_surface_destroy(pdf);
    }
    return (pdf_failed || out.png_failed) ? 2 : 0;
}

}  // namespace

int VuzDoc_Write_Png(const VuzDocument* doc, int page, double dpi, const char* png_path) {
    if (!doc || !png_path || page < 0 || page >= static_cast<int>(doc->pages.size())) return 1;
    return Write_Page_Png(doc->pages[static_cast<std::size_t>(page)], page, static_cast<int>(doc->pages.size()), dpi,
                          png_path);
}

int VuzDoc_Write_Pngs(const VuzDocument* doc, const char* folder, double dpi) {
    if (!doc || !folder) return 1;
    for (int i = 0; i < static_cast<int>(doc->pages.size()); ++i) {
        if (VuzDoc_Write_Png(doc, i, dpi, Png_Page_Path(folder, i).c_str())) return 1;
    }
    return 0;
}

// Renders a list into its outputs page by page; see the render header.
int VuzRender_List(const char* list_path, const char* pdf_path, const char* png_folder, FILE* warnings) {
    if (!list_path) return 1;
    FILE* in = std::fopen(list_path, "rb");
    if (!in) return 1;
    std::string name(list_path);
    std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    cairo_surface_t* pdf = pdf_path ? cairo_pdf_surface_create(pdf_path, Page_Width_Pt(), Page_Height_Pt()) : nullptr;
    int result = Render_Streamed(in, name.c_str(), pdf, png_folder, 100.0, warnings, nullptr);
    std::fclose(in);
    return result;
}

int VuzRender_Pdf_Stream(FILE* in, const char* name, FILE* out, FILE* warnings, VuzRenderStats* stats) {
    if (!in || !out) return 1;
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(Write_To_File, out, Page_Width_Pt(), Page_Height_Pt());
    return Render_Streamed(in, name, pdf, nullptr, 100.0, warnings, stats);
}
