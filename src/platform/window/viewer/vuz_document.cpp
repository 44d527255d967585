// The laid-out list (see the header): the write position and its page
// breaks, the drawing operations of the pages, warnings and the queries of
// the public interface.

#include "platform/window/viewer/vuz_document.h"

#include <pango/pango.h>

#include <cstdarg>
#include <cstring>

#include "platform/window/viewer/vuz_bytes.h"

namespace {

VuzPage* Current(VuzDocument* doc) { return &doc->pages[static_cast<std::size_t>(doc->page)]; }

// Whether an operation may go on the current page: the page limit was not
// reached and the page is still open. Notes that the page got one.
bool Take_Op(VuzDocument* doc) {
    if (!Vuz_Accepting(doc) || Vuz_Page_Is_Closed(doc, doc->page)) return false;
    Current(doc)->drawn = 1;
    if (doc->page > doc->last_drawn) doc->last_drawn = doc->page;
    ++doc->op_serial;
    return true;
}

// Lets a page's operations go (their layout and picture references too).
void Release_Page(VuzPage* p) {
    for (VuzOp& op : p->ops) {
        if (op.layout) g_object_unref(op.layout);
        if (op.picture) cairo_surface_destroy(op.picture);
    }
    std::vector<VuzOp>().swap(p->ops);
    std::vector<double>().swap(p->points);
    std::vector<double>().swap(p->dashes);
    std::string().swap(p->header);
}

void Note_Deepest(VuzDocument* doc) {
    VuzPage* p = Current(doc);
    if (doc->y_cm > p->deepest_cm) p->deepest_cm = doc->y_cm;
}

void Set_Colour(VuzOp* op, const double rgb[3]) {
    for (int i = 0; i < 3; ++i) op->rgb[i] = rgb ? rgb[i] : 0.0;
}

// Keeps coordinates within a range cairo handles; a NaN becomes 0.
double Sane(double v) {
    if (!(v == v)) return 0;
    return v < -1e5 ? -1e5 : v > 1e5 ? 1e5 : v;
}

}  // namespace

// Prints "name:line: Warnung: message" to the warnings stream and counts it.
void Vuz_Warn(VuzDocument* doc, int line, const char* format, ...) {
    ++doc->warning_count;
    if (!doc->warnings) return;
    char text[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    std::fprintf(doc->warnings, "%s:%d: Warnung: %s\n", doc->name.c_str(), line, text);
}

// The first 60 characters of a line, decoded, control characters as blanks.
std::string Vuz_Excerpt(const std::string& line) {
    std::string out;
    std::size_t n = line.size() < 60 ? line.size() : 60;
    Vuz_Append_List_Bytes(&out, line.data(), n);
    for (char& c : out) {
        if (c == '\t') c = ' ';
    }
    if (line.size() > n) out += "...";
    return out;
}

double Vuz_Content_Bottom_Cm() { return kVuzContentHeightCm; }

double Vuz_Left_Edge_Cm(const VuzDocument* doc) { return kVuzTextLeftCm + doc->margin_left_cm; }

double Vuz_Right_Edge_Cm(const VuzDocument* doc) { return kVuzTextLeftCm + kVuzTextWidthCm - doc->margin_right_cm; }

double Vuz_Pt(double cm) { return cm * kVuzPointsPerCm; }

double Vuz_Page_Y_Pt(double y_cm) { return Vuz_Pt(kVuzContentTopCm + y_cm); }

// Goes to the next page: the one after the current (when a restored position
// took the layout back to an earlier page) or a new one, with the current
// position line as its header. At the page limit the layout stays on the last
// page and stops accepting content.
void Vuz_Next_Page(VuzDocument* doc) {
    if (static_cast<std::size_t>(doc->page) + 1 >= doc->pages.size()) {
        if (static_cast<int>(doc->pages.size()) >= kVuzMaxPages) {
            if (!doc->page_limit_reached) {
                Vuz_Warn(doc, doc->record_line, "mehr als %d Seiten: der Rest der Liste wird nicht dargestellt", kVuzMaxPages);
            }
            doc->page_limit_reached = 1;
            doc->y_cm = 0;
            return;
        }
        doc->pages.emplace_back();
        doc->pages.back().header = doc->contents;
    }
    ++doc->page;
    doc->y_cm = 0;
    Current(doc)->deepest_cm = 0;
    Vuz_Flush_Pages(doc, 0);
}

int Vuz_Page_Is_Empty(const VuzDocument* doc) { return !doc->pages[static_cast<std::size_t>(doc->page)].drawn; }

int Vuz_Accepting(VuzDocument* doc) { return !doc->page_limit_reached; }

int Vuz_Page_Is_Closed(const VuzDocument* doc, int page) {
    return page < doc->first_unwritten || page < static_cast<int>(doc->pages.size()) - 1 - kVuzOpenPages;
}

// The pages before the first one something can still reach go to the sink:
// the current page, a page a stored position points at and an open table's
// page are reachable unless closed. Empty pages after the last drawn one
// wait (they are dropped when they stay empty to the end).
void Vuz_Flush_Pages(VuzDocument* doc, int final) {
    const int begun = static_cast<int>(doc->pages.size());
    if (!doc->sink) {
        doc->held_peak = begun;
        return;
    }
    int limit = doc->last_drawn + 1;
    if (final) {
        if (limit < 1) limit = 1;
    } else {
        int reach = doc->page;
        for (const VuzStoredPosition& slot : doc->slots) {
            if (slot.used && slot.page < reach && !Vuz_Page_Is_Closed(doc, slot.page)) reach = slot.page;
        }
        if (doc->hold_page >= 0 && doc->hold_page < reach && !Vuz_Page_Is_Closed(doc, doc->hold_page)) {
            reach = doc->hold_page;
        }
        if (reach < limit) limit = reach;
    }
    if (limit > begun) limit = begun;
    while (doc->first_unwritten < limit) {
        VuzPage* p = &doc->pages[static_cast<std::size_t>(doc->first_unwritten)];
        if (!doc->sink_failed && doc->sink(doc->sink_closure, doc, *p, doc->first_unwritten)) doc->sink_failed = 1;
        Release_Page(p);
        ++doc->first_unwritten;
    }
    if (begun - doc->first_unwritten > doc->held_peak) doc->held_peak = begun - doc->first_unwritten;
}

int Vuz_Count_Only(VuzDocument* doc) {
    if (!doc->counting) return 0;
    Take_Op(doc);
    return 1;
}

// A new page when the height does not fit below the write position, unless
// the write position is already at the top (a block taller than a page then
// stands at the top and runs over the bottom).
void Vuz_Ensure_Room(VuzDocument* doc, double height_cm) {
    if (doc->y_cm > 1e-6 && doc->y_cm + height_cm > Vuz_Content_Bottom_Cm() + 1e-6) Vuz_Next_Page(doc);
}

void Vuz_Lead_Begin(VuzDocument* doc, VuzLeadMark* mark) {
    const VuzLead& lead = doc->lead;
    mark->continues = lead.valid && lead.page == doc->page && lead.serial_end == doc->op_serial &&
                      doc->y_cm >= lead.top_cm - 1e-6;
    VuzLead& own = mark->own;
    const VuzPage* p = Current(doc);
    own = VuzLead();
    own.page = doc->page;
    own.drawn_before = p->drawn;
    own.mark_cm = doc->y_cm;
    own.deepest_before_cm = p->deepest_cm;
    own.first_op = p->ops.size();
    own.first_point = p->points.size();
    own.first_dash = p->dashes.size();
    own.first_block = doc->blocks.size();
    doc->lead.valid = 0;
}

void Vuz_Lead_Top(VuzDocument* doc, VuzLeadMark* mark) {
    mark->own.top_cm = doc->y_cm;
    if (mark->own.page != doc->page) mark->own.page = -1;  // a record cannot begin on two pages
}

void Vuz_Lead_End(VuzDocument* doc, VuzLeadMark* mark, int lines) {
    VuzLead own = mark->own;
    if (own.page != doc->page || lines <= 0) return;  // broken over a page, or nothing laid
    own.lines = lines;
    own.serial_end = doc->op_serial;
    VuzLead joined = mark->continues ? doc->lead : own;
    if (mark->continues) {
        joined.lines += lines;
        joined.serial_end = doc->op_serial;
    }
    if (joined.lines <= kVuzLeadLines) {
        joined.valid = 1;
        doc->lead = joined;
    } else if (own.lines <= kVuzLeadLines) {
        own.valid = 1;
        doc->lead = own;
    }
}

// Takes the lead's operations off the current page into a page of their
// own, moved up by shift_pt.
static void Take_Lead_Off(VuzDocument* doc, const VuzLead& lead, double shift_pt, VuzPage* out) {
    VuzPage* p = Current(doc);
    const int first_point = static_cast<int>(lead.first_point / 2);
    for (std::size_t i = lead.first_op; i < p->ops.size(); ++i) {
        VuzOp op = p->ops[i];
        op.y -= shift_pt;
        if (op.kind == kVuzOpStroke || op.kind == kVuzOpFill) op.first_point -= first_point;
        if (op.dash_count > 0) op.first_dash -= static_cast<int>(lead.first_dash);
        out->ops.push_back(op);
    }
    for (std::size_t i = lead.first_point; i < p->points.size(); i += 2) {
        out->points.push_back(p->points[i]);
        out->points.push_back(p->points[i + 1] - shift_pt);
    }
    out->dashes.assign(p->dashes.begin() + static_cast<std::ptrdiff_t>(lead.first_dash), p->dashes.end());
    p->ops.resize(lead.first_op);  // the references now belong to out
    p->points.resize(lead.first_point);
    p->dashes.resize(lead.first_dash);
    p->deepest_cm = lead.deepest_before_cm;
}

// Puts operations taken off a page at the end of the current page.
static void Put_Lead_On(VuzDocument* doc, const VuzPage& taken) {
    VuzPage* p = Current(doc);
    const int first_point = static_cast<int>(p->points.size() / 2);
    const int first_dash = static_cast<int>(p->dashes.size());
    p->points.insert(p->points.end(), taken.points.begin(), taken.points.end());
    p->dashes.insert(p->dashes.end(), taken.dashes.begin(), taken.dashes.end());
    for (VuzOp op : taken.ops) {
        if (op.kind == kVuzOpStroke || op.kind == kVuzOpFill) op.first_point += first_point;
        if (op.dash_count > 0) op.first_dash += first_dash;
        p->ops.push_back(op);
    }
}

void Vuz_Ensure_Room_With_Lead(VuzDocument* doc, double height_cm) {
    const VuzLead lead = doc->lead;
    doc->lead.valid = 0;
    const int old_page = doc->page;
    const double block_y = doc->y_cm;
    if (!(block_y > 1e-6 && block_y + height_cm > Vuz_Content_Bottom_Cm() + 1e-6)) return;
    const int carry = lead.valid && lead.page == old_page && lead.serial_end == doc->op_serial && lead.drawn_before &&
                      lead.top_cm > 1e-6 && block_y >= lead.top_cm - 1e-6 && !Vuz_Page_Is_Closed(doc, old_page) &&
                      block_y - lead.top_cm + height_cm <= Vuz_Content_Bottom_Cm() + 1e-6 &&
                      !(static_cast<std::size_t>(old_page) + 1 >= doc->pages.size() &&
                        static_cast<int>(doc->pages.size()) >= kVuzMaxPages);
    const double shift_cm = carry ? lead.top_cm : block_y;  // old page y minus new page y
    VuzPage taken;
    if (carry && !doc->counting) Take_Lead_Off(doc, lead, Vuz_Pt(shift_cm), &taken);
    Vuz_Next_Page(doc);
    if (doc->page == old_page) return;  // the page limit: nothing moves
    if (carry) {
        if (!doc->counting) Put_Lead_On(doc, taken);
        if (!taken.ops.empty() || doc->counting) {
            Current(doc)->drawn = 1;
            if (doc->page > doc->last_drawn) doc->last_drawn = doc->page;
        }
        for (std::size_t i = lead.first_block; i < doc->blocks.size(); ++i) {
            doc->blocks[i].page = doc->page;
            doc->blocks[i].y_cm -= shift_cm;
        }
        for (VuzOutlineEntry& e : doc->outline) {  // a bookmark set just before the lead goes along
            if (e.page != old_page || e.y_cm < lead.mark_cm - 1e-6) continue;
            e.page = doc->page;
            e.y_cm = e.y_cm > shift_cm ? e.y_cm - shift_cm : 0;
        }
        doc->y_cm = block_y - shift_cm;
        Note_Deepest(doc);
    }
    const double from_cm = carry ? lead.mark_cm : block_y;
    for (VuzStoredPosition& slot : doc->slots) {
        if (!slot.used || slot.page != old_page || slot.y_cm < from_cm - 1e-6) continue;
        slot.page = doc->page;
        slot.y_cm = slot.y_cm >= block_y - 1e-6 ? doc->y_cm : (slot.y_cm > shift_cm ? slot.y_cm - shift_cm : 0);
    }
}

void Vuz_Advance(VuzDocument* doc, double height_cm) {
    if (height_cm > 0) doc->y_cm += height_cm;
    Note_Deepest(doc);
}

// A relative move of the write position; it stays between the top and the
// bottom of the content area (content below the bottom goes to a new page
// when it is laid out).
void Vuz_Move(VuzDocument* doc, double delta_cm) {
    double y = doc->y_cm + delta_cm;
    if (!(y > 0)) y = 0;
    if (y > Vuz_Content_Bottom_Cm()) y = Vuz_Content_Bottom_Cm();
    doc->y_cm = y;
    if (delta_cm > 0) Note_Deepest(doc);
}

// A text operation on the current page that owns a reference of the layout.
static void Add_Text_Op(VuzDocument* doc, VuzOp* op, PangoLayout* layout, double x_pt, double y_pt,
                        const double rgb[3]) {
    if (!Take_Op(doc) || doc->counting) return;
    op->layout = static_cast<PangoLayout*>(g_object_ref(layout));
    op->x = Sane(x_pt);
    op->y = Sane(y_pt);
    Set_Colour(op, rgb);
    Current(doc)->ops.push_back(*op);
}

void Vuz_Add_Layout_Line(VuzDocument* doc, PangoLayout* layout, int line, double x_pt, double baseline_pt,
                         const double rgb[3]) {
    if (!Vuz_Accepting(doc)) return;
    VuzOp op;
    op.kind = kVuzOpLayoutLine;
    op.line_index = line;
    Add_Text_Op(doc, &op, layout, x_pt, baseline_pt, rgb);
}

void Vuz_Add_Layout(VuzDocument* doc, PangoLayout* layout, double x_pt, double y_pt, double dx_pt, double dy_pt,
                    double angle_rad, const double rgb[3]) {
    if (!Vuz_Accepting(doc)) return;
    VuzOp op;
    op.kind = kVuzOpLayout;
    op.dx = Sane(dx_pt);
    op.dy = Sane(dy_pt);
    op.angle = (angle_rad == angle_rad) ? angle_rad : 0.0;
    Add_Text_Op(doc, &op, layout, x_pt, y_pt, rgb);
}

// Appends n points (x, y pairs) to the current page; returns the first index.
static int Add_Points(VuzPage* p, const double* xy, int n) {
    int first = static_cast<int>(p->points.size() / 2);
    for (int i = 0; i < 2 * n; ++i) p->points.push_back(Sane(xy[i]));
    return first;
}

void Vuz_Add_Stroke(VuzDocument* doc, const double* xy, int n, int closed, double width_pt, const double rgb[3],
                    const double* dashes, int dash_count) {
    if (n < 2 || !Take_Op(doc) || doc->counting) return;
    VuzPage* p = Current(doc);
    VuzOp op;
    op.kind = kVuzOpStroke;
    op.first_point = Add_Points(p, xy, n);
    op.point_count = n;
    op.closed = closed;
    op.width = width_pt > 0 ? Sane(width_pt) : 0.1;
    Set_Colour(&op, rgb);
    if (dash_count > 0 && dashes) {
        op.first_dash = static_cast<int>(p->dashes.size());
        op.dash_count = dash_count;
        for (int i = 0; i < dash_count; ++i) p->dashes.push_back(dashes[i]);
    }
    p->ops.push_back(op);
}

void Vuz_Add_Fill(VuzDocument* doc, const double* xy, int n, const double rgb[3]) {
    if (n < 3 || !Take_Op(doc) || doc->counting) return;
    VuzPage* p = Current(doc);
    VuzOp op;
    op.kind = kVuzOpFill;
    op.first_point = Add_Points(p, xy, n);
    op.point_count = n;
    Set_Colour(&op, rgb);
    p->ops.push_back(op);
}

int Vuz_Add_Block(VuzDocument* doc, int kind, double x_cm, double y_cm, double w_cm, double h_cm, int line) {
    if (!doc->keep_queries) return -1;
    VuzPlacedBlock b;
    b.kind = kind;
    b.page = doc->page;
    b.x_cm = x_cm;
    b.y_cm = y_cm;
    b.w_cm = w_cm;
    b.h_cm = h_cm;
    b.line = line;
    doc->blocks.push_back(b);
    return static_cast<int>(doc->blocks.size()) - 1;
}

void Vuz_Add_Picture(VuzDocument* doc, cairo_surface_t* picture, double x_pt, double y_pt, double w_pt, double h_pt) {
    if (!picture || !(w_pt > 0) || !(h_pt > 0) || !Take_Op(doc) || doc->counting) return;
    VuzOp op;
    op.kind = kVuzOpPicture;
    op.picture = cairo_surface_reference(picture);
    op.x = Sane(x_pt);
    op.y = Sane(y_pt);
    op.dx = Sane(w_pt);
    op.dy = Sane(h_pt);
    Current(doc)->ops.push_back(op);
}

// Frees the document and the layout references of its operations.
void VuzDoc_Free(VuzDocument* doc) {
    if (!doc) return;
    for (VuzPage& p : doc->pages) Release_Page(&p);
    delete doc;
}

int VuzDoc_Page_Count(const VuzDocument* doc) { return doc ? static_cast<int>(doc->pages.size()) : 0; }

int VuzDoc_Warning_Count(const VuzDocument* doc) { return doc ? doc->warning_count : 0; }

int VuzDoc_Block_Count(const VuzDocument* doc) { return doc ? static_cast<int>(doc->blocks.size()) : 0; }

int VuzDoc_Block(const VuzDocument* doc, int index, VuzPlacedBlock* out) {
    if (!doc || index < 0 || index >= static_cast<int>(doc->blocks.size())) return 0;
    *out = doc->blocks[static_cast<std::size_t>(index)];
    return 1;
}

int VuzDoc_Find_Text(const VuzDocument* doc, const char* needle, VuzPlacedBlock* out) {
    if (!doc || !needle) return 0;
    for (const auto& [block, text] : doc->text_lines) {
        if (text.find(needle) != std::string::npos) {
            *out = doc->blocks[static_cast<std::size_t>(block)];
            return 1;
        }
    }
    return 0;
}

// The PDF path of a list; see the render header.
int Vuz_Pdf_Path_For(const char* list_path, char* buffer, int size) {
    if (!list_path || !buffer || size <= 0) return 0;
    std::string path(list_path);
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) path.erase(dot);
    path += ".pdf";
    if (path.size() + 1 > static_cast<std::size_t>(size)) return 0;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return 1;
}
