// The laid-out list: pages of drawing operations, the write position with
// its margins, stored positions and the deepest point reached, and the
// outline built from the list's bookmarks. The record readers (paragraphs,
// tables, graphic blocks, layout directives) move the write position and add
// operations through the functions here; the output module replays the
// operations into PDF or PNG.
//
// Units: the layout works in centimetres, the write position y measured down
// from the top of the page's content area; operations store points (1/72
// inch) measured from the page's top-left corner, ready for cairo.
//
// Invariants: pages holds at least one page and page indexes a page of it;
// every text operation owns one reference of its layout, every picture
// operation one of its surface; the page count never
// exceeds kVuzMaxPages (content beyond is dropped with one warning).
//
// Pages are closed behind the layout: a page more than kVuzOpenPages before
// the last page begun takes nothing more (a position stored on it is not
// restored, with a warning), so the layout never needs more than that many
// pages at a time. When the document has a page sink, every page that
// nothing can reach any more (no stored position, no open table, not the
// current page) is handed to the sink in order and its content let go:
// memory then stays the same however long the list is. A counting document
// lays the list out only to learn its page count: it keeps no operations,
// only whether a page got any, and measures text lines without shaping
// them where their length alone shows that they fit.

#ifndef GK_PLATFORM_WINDOW_VIEWER_VUZ_DOCUMENT_H
#define GK_PLATFORM_WINDOW_VIEWER_VUZ_DOCUMENT_H

#include <cairo.h>
#include <pango/pango.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/window/viewer/vuz_render.h"

// Page geometry (A4 portrait).
inline constexpr double kVuzPageWidthCm = 21.0;
inline constexpr double kVuzPageHeightCm = 29.7;
inline constexpr double kVuzTextLeftCm = 2.5;      // left edge of the text area
inline constexpr double kVuzTextWidthCm = 17.0;    // the list's line width
inline constexpr double kVuzContentTopCm = 2.2;    // below the page header
inline constexpr double kVuzContentHeightCm = 25.5;
inline constexpr double kVuzPointsPerCm = 72.0 / 2.54;

inline constexpr int kVuzMaxPages = 5000;
inline constexpr int kVuzOpenPages = 8;
inline constexpr int kVuzSlotCount = 10;

enum VuzOpKind {
    kVuzOpLayoutLine = 0,  // one line of a layout, its baseline at (x, y)
    kVuzOpLayout = 1,      // a whole layout: anchor (x, y), turned by angle, top-left at (dx, dy) in its frame
    kVuzOpStroke = 2,      // a polyline through the points (closed when closed)
    kVuzOpFill = 3,        // a filled polygon through the points
    kVuzOpPicture = 4,     // a picture scaled into the box (x, y) to (x + dx, y + dy)
};

struct VuzOp {
    int kind = kVuzOpStroke;
    double rgb[3] = {0, 0, 0};
    PangoLayout* layout = nullptr;  // text operations (owned reference)
    cairo_surface_t* picture = nullptr;  // picture operations (owned reference)
    int line_index = 0;
    double x = 0, y = 0, dx = 0, dy = 0, angle = 0;
    double width = 0;                // stroke width, pt
    int closed = 0;
    int first_point = 0, point_count = 0;  // into the page's points (x, y pairs)
    int first_dash = 0, dash_count = 0;    // into the page's dashes
};

struct VuzPage {
    std::vector<VuzOp> ops;
    std::vector<double> points;
    std::vector<double> dashes;
    std::string header;      // the position line (UTF-8)
    double deepest_cm = 0;   // deepest write position reached since the last reset
    int drawn = 0;           // an operation was added (also when a counting document keeps none)
};

struct VuzDocument;

// Receives each finished page in order (index 0-based); 0 on success. The
// page's content is let go after the call.
typedef int (*VuzPageSink)(void* closure, const VuzDocument* doc, const VuzPage& page, int index);

struct VuzOutlineEntry {
    std::string title;  // UTF-8
    int parent = 0;     // index + 1 of the parent entry, 0 at the top
    int page = 0;
    double y_cm = 0;    // write position on the page
};

struct VuzStoredPosition {
    int used = 0;
    int page = 0;
    double y_cm = 0;
};

// The short paragraphs (a heading, a caption) laid just before the next
// record, as long as nothing else was drawn after them: a graphic block that
// goes to the next page takes them along, so a heading never stays behind
// at the foot of a page without what it introduces. Indexes are into the
// page's operations, points and dashes and the document's query lists, as
// they stood where the paragraphs began.
struct VuzLead {
    int valid = 0;
    int page = 0;
    int lines = 0;                 // text lines laid
    int drawn_before = 0;          // the page had content above the lead
    double mark_cm = 0;            // write position where the first record began
    double top_cm = 0;             // top of its first line (after the space above it)
    double deepest_before_cm = 0;  // the page's deepest point before it
    std::size_t first_op = 0, first_point = 0, first_dash = 0;
    std::size_t first_block = 0;
    long long serial_end = 0;      // operations taken when the lead ended
};

struct VuzDocument {
    std::vector<VuzPage> pages;
    int page = 0;
    double y_cm = 0;
    double margin_left_cm = 0, margin_right_cm = 0;
    std::vector<double> margin_stack;  // left, right pairs
    VuzStoredPosition slots[kVuzSlotCount];
    std::vector<VuzOutlineEntry> outline;
    std::vector<int> open_entries;     // indexes + 1 of the open outline entries, innermost last
    std::vector<std::size_t> groups;   // open_entries sizes when bookmark groups began
    std::string contents;              // current position line (UTF-8)
    unsigned flags = 0;                // recorded, no effect on the drawing
    int conversion = 0, layout = 0;
    std::vector<VuzPlacedBlock> blocks;
    std::vector<std::pair<int, std::string>> text_lines;  // block index, UTF-8 text (for VuzDoc_Find_Text)
    // Diagnostics.
    FILE* warnings = nullptr;
    std::string name;
    int warning_count = 0;
    int page_limit_reached = 0;
    std::string unknown_escapes;  // markup letters already warned about
    std::vector<std::string> unknown_words;  // layout words already warned about
    int record_line = 0;          // line of the record being laid out
    // Page by page output (see the invariants above).
    int counting = 0;             // only the page count is wanted
    int keep_queries = 1;         // record placed blocks and text lines (VuzDoc_Block, VuzDoc_Find_Text)
    VuzPageSink sink = nullptr;
    void* sink_closure = nullptr;
    int sink_failed = 0;
    int first_unwritten = 0;      // pages before it went to the sink
    int last_drawn = -1;          // the last page that got an operation
    int hold_page = -1;           // an open table's page, -1 without one
    int held_peak = 0;            // most pages held at once (begun, not handed to the sink after a flush)
    int closed_restore_warned = 0;
    long long op_serial = 0;      // operations taken so far (kept or, when counting, only noted)
    VuzLead lead;
};

// Reads the list and lays it out into the document, which the caller made
// ready (its name, warnings stream, mode and sink); at the end every page
// left goes to the sink.
void Vuz_Lay_Out_List(VuzDocument* doc, FILE* in);

// Reports a warning naming the line; counts it.
void Vuz_Warn(VuzDocument* doc, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));

// A short, printable excerpt of a list line for warnings (UTF-8, at most 60
// characters).
std::string Vuz_Excerpt(const std::string& line);

// Layout of the write position.
double Vuz_Content_Bottom_Cm();                       // content height
double Vuz_Left_Edge_Cm(const VuzDocument* doc);      // page x of the left margin
double Vuz_Right_Edge_Cm(const VuzDocument* doc);     // page x of the right margin
void Vuz_Next_Page(VuzDocument* doc);                 // the next page, y at its top
void Vuz_Ensure_Room(VuzDocument* doc, double height_cm);  // a new page unless height fits (or the page is empty)
void Vuz_Advance(VuzDocument* doc, double height_cm); // moves y down, records the deepest point
void Vuz_Move(VuzDocument* doc, double delta_cm);     // a relative move (up or down), kept on the page
int Vuz_Page_Is_Empty(const VuzDocument* doc);        // nothing drawn on the current page yet
int Vuz_Accepting(VuzDocument* doc);                  // 0 once the page limit dropped content
int Vuz_Page_Is_Closed(const VuzDocument* doc, int page);  // the page takes nothing more

// Hands every page that nothing can reach any more to the sink; a no-op
// without one. With final set, every page left (up to the last drawn one).
void Vuz_Flush_Pages(VuzDocument* doc, int final);

// The lead of the next record: a paragraph begins (it continues the lead
// when nothing was drawn since the lead ended) and ends, having laid its
// lines on one page or not. A lead of more than kVuzLeadLines lines is no
// heading; the paragraph alone is taken then when it is short enough.
inline constexpr int kVuzLeadLines = 3;
struct VuzLeadMark {
    VuzLead own;      // the paragraph alone
    int continues = 0;
};
void Vuz_Lead_Begin(VuzDocument* doc, VuzLeadMark* mark);
void Vuz_Lead_Top(VuzDocument* doc, VuzLeadMark* mark);  // the space above was taken; the first line follows
void Vuz_Lead_End(VuzDocument* doc, VuzLeadMark* mark, int lines);

// Makes room for a block of the height below the write position like
// Vuz_Ensure_Room. When the block goes to the next page, a lead that ends
// where the block begins goes with it (when lead and block fit on a page
// together and the lead was not the first content of its page), keeping its
// distance to the block; the bookmarks and stored positions from the lead's
// start on move with it, a position stored at the block's start (or below)
// to the block's new top: what is restored after the block belongs to the
// page the block ends on. The lead is used up either way.
void Vuz_Ensure_Room_With_Lead(VuzDocument* doc, double height_cm);

// Page coordinates of the write position, in points.
double Vuz_Pt(double cm);
double Vuz_Page_Y_Pt(double y_cm);  // content y to page y

// Drawing operations on the current page (points).
void Vuz_Add_Layout_Line(VuzDocument* doc, PangoLayout* layout, int line, double x_pt, double baseline_pt,
                         const double rgb[3]);
void Vuz_Add_Layout(VuzDocument* doc, PangoLayout* layout, double x_pt, double y_pt, double dx_pt, double dy_pt,
                    double angle_rad, const double rgb[3]);
void Vuz_Add_Stroke(VuzDocument* doc, const double* xy, int n, int closed, double width_pt, const double rgb[3],
                    const double* dashes, int dash_count);
void Vuz_Add_Fill(VuzDocument* doc, const double* xy, int n, const double rgb[3]);
void Vuz_Add_Picture(VuzDocument* doc, cairo_surface_t* picture, double x_pt, double y_pt, double w_pt, double h_pt);

// Notes that an operation was drawn on the current page without keeping it:
// a counting document's stand-in for the drawing calls above (1 when the
// caller should skip building the operation, i.e. the document is counting).
int Vuz_Count_Only(VuzDocument* doc);

// Records a placed block (tables, graphics, text lines); returns its index.
int Vuz_Add_Block(VuzDocument* doc, int kind, double x_cm, double y_cm, double w_cm, double h_cm, int line);

#endif
