// The window backend on GTK 3: one top-level window whose drawing area shows
// the screen surface, GTK's input events put into the layer's queue, the
// messages that wait for the user (Draw_Message, PrintMessage, Answer_is_Yes)
// as GtkMessageDialog, the message shown until Quit_Message drawn on the
// screen, the native file chooser and the desktop's clipboard.
//
// Invariants: GTK is touched only from the program's thread and only after
// gtk_init_check succeeded; without a window every call here does nothing
// (Window_Wait returns at once), so the layer is then headless. The window is
// never destroyed by the window manager: its close button posts a Close
// event (delete-event returns TRUE), and the sheet being edited answers it as
// its close button; outside an edit the frame's close callback decides.
// Drawing only marks the changed rectangle; the window is painted when the
// loop runs (inside the waiting calls, pxFlsh and unbuffered drawing).

#include "platform/listlib/list_tables.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/font_chars.h"
#include "platform/window/gtk_focus.h"
#include "platform/window/input.h"
#include "platform/window/message_markup.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/messages.h"
#include "platform/window/screen.h"
#include "platform/window/screen_internal.h"
#include "platform/window/viewer/vuz_render.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <gtk/gtk.h>
#include <iterator>
#include <string>

namespace {

GtkWidget* window = nullptr;
GtkWidget* canvas = nullptr;
bool gtk_ready = false;
bool gtk_failed = false;
bool event_posted = false;

void Post(ScreenEvent e) {
    Post_Screen_Event(e);
    event_posted = true;
}

int Key_Code(const GdkEventKey* k) {
    switch (k->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return KEY_ENTER;
    case GDK_KEY_Escape: return KEY_ESC;
    case GDK_KEY_BackSpace: return KEY_BACKSPACE;
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab: return (k->state & GDK_SHIFT_MASK) ? KEY_BACKTAB : KEY_TAB;
    case GDK_KEY_ISO_Left_Tab: return KEY_BACKTAB;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete: return KEY_DELETE;
    case GDK_KEY_Insert: return KEY_INSERT;
    case GDK_KEY_Home: return KEY_HOME;
    case GDK_KEY_End: return KEY_END;
    case GDK_KEY_Page_Up: return KEY_PAGE_UP;
    case GDK_KEY_Page_Down: return KEY_PAGE_DOWN;
    case GDK_KEY_Up: return KEY_UP;
    case GDK_KEY_Down: return KEY_DOWN;
    case GDK_KEY_Left: return KEY_LEFT;
    case GDK_KEY_Right: return KEY_RIGHT;
    default: break;
    }
    if (k->keyval >= GDK_KEY_F1 && k->keyval <= GDK_KEY_F10) return KEY_F1 + static_cast<int>(k->keyval - GDK_KEY_F1);
    const guint32 u = gdk_keyval_to_unicode(k->keyval);
    if (u == 0) return 0;
    if ((k->state & GDK_CONTROL_MASK) && u < 128 && std::isalpha(static_cast<int>(u)))
        return std::tolower(static_cast<int>(u)) - 'a' + 1;
    if (u < 128) return static_cast<int>(u);
    char utf8[8] = {};
    g_unichar_to_utf8(u, utf8);
    const std::string b = Font_Text_Bytes(utf8);
    return b.size() == 1 ? static_cast<unsigned char>(b[0]) : 0;
}

gboolean On_Draw(GtkWidget*, cairo_t* cr, gpointer) {
    cairo_set_source_surface(cr, Screen_Surface(), 0, 0);
    cairo_paint(cr);
    return TRUE;
}

gboolean On_Key(GtkWidget*, GdkEventKey* k, gpointer) {
    const int code = Key_Code(k);
    if (code == 0) return TRUE;
    ScreenEvent e;
    e.kind = ScreenEvent::Key;
    e.key = code;
    e.x = M_XPOS;
    e.y = M_YPOS;
    Post(e);
    return TRUE;
}

gboolean On_Button(GtkWidget*, GdkEventButton* b, gpointer) {
    if (b->type != GDK_BUTTON_PRESS && b->type != GDK_BUTTON_RELEASE) return TRUE;  // double clicks come as two
    ScreenEvent e;
    e.kind = b->type == GDK_BUTTON_PRESS ? ScreenEvent::ButtonPress : ScreenEvent::ButtonRelease;
    e.x = static_cast<int>(b->x);
    e.y = static_cast<int>(b->y);
    e.button = static_cast<int>(b->button);
    Post(e);
    return TRUE;
}

gboolean On_Motion(GtkWidget*, GdkEventMotion* m, gpointer) {
    ScreenEvent e;
    e.kind = ScreenEvent::Motion;
    e.x = static_cast<int>(m->x);
    e.y = static_cast<int>(m->y);
    Post(e);
    return TRUE;
}

gboolean On_Scroll(GtkWidget*, GdkEventScroll* s, gpointer) {
    ScreenEvent e;
    e.kind = ScreenEvent::Scroll;
    e.x = static_cast<int>(s->x);
    e.y = static_cast<int>(s->y);
    if (s->direction == GDK_SCROLL_UP) e.delta = -1;
    else if (s->direction == GDK_SCROLL_DOWN) e.delta = 1;
    else if (s->direction == GDK_SCROLL_SMOOTH) e.delta = s->delta_y < 0 ? -1 : s->delta_y > 0 ? 1 : 0;
    if (e.delta != 0) Post(e);
    return TRUE;
}

gboolean On_Focus(GtkWidget*, GdkEventFocus* f, gpointer) {
    ScreenEvent e;
    e.kind = f->in ? ScreenEvent::FocusIn : ScreenEvent::FocusOut;
    e.x = M_XPOS;
    e.y = M_YPOS;
    Post(e);
    return FALSE;
}

gboolean On_Delete(GtkWidget*, GdkEvent*, gpointer) {
    ScreenEvent e;
    e.kind = ScreenEvent::Close;
    e.x = M_XPOS;
    e.y = M_YPOS;
    Post(e);
    return TRUE;  // the window stays; the program decides
}

gboolean On_Timeout(gpointer flag) {
    *static_cast<bool*>(flag) = true;
    return G_SOURCE_REMOVE;
}

void Run_Pending() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// Without a window manager nobody gives a window the keyboard when it
// appears: the program's boxes take it themselves once they are shown, and
// hand it back to the sheet when they close. Only the focus moves (no
// raise): a window kept above the sheet (the 3D viewer) stays above it.
gboolean On_Box_Mapped(GtkWidget* w, GdkEvent*, gpointer) {
    Focus_Without_Window_Manager(w);
    return FALSE;
}

// A box of the program over its sheet: the keyboard comes to it when it is
// shown (see above).
void Takes_Keyboard(GtkWidget* box) { g_signal_connect(box, "map-event", G_CALLBACK(On_Box_Mapped), nullptr); }

// After a box: the keyboard back to the sheet.
void Keyboard_Back_To_Sheet() {
    Run_Pending();
    Focus_Without_Window_Manager(window);
}

// --- message windows -----------------------------------------------------

class GtkMessages : public MessageBackend {
public:
    void Present(const MessageWindow& m) override {
        if (window == nullptr) return;
        if (m.kind == MessageWindow::Show) {
            Quit();
            Draw_Shown(m);
            return;
        }
        GtkWidget* d = Make(m);
        Add_Button(d, "_OK", GTK_RESPONSE_OK, true);
        gtk_dialog_run(GTK_DIALOG(d));
        gtk_widget_destroy(d);
        Keyboard_Back_To_Sheet();
    }
    int Ask(const MessageWindow& m) override {
        if (window == nullptr) return 0;
        GtkWidget* d = Make(m);
        Add_Button(d, "_Nein", GTK_RESPONSE_NO, !m.flag);
        Add_Button(d, "_Ja", GTK_RESPONSE_YES, m.flag != 0);
        const int r = gtk_dialog_run(GTK_DIALOG(d));
        gtk_widget_destroy(d);
        Keyboard_Back_To_Sheet();
        return r == GTK_RESPONSE_YES ? 1 : 0;
    }
    void Quit() override {
        if (shown_ == nullptr) return;
        int cx1, cy1, cx2, cy2;
        pxQVwp(&cx1, &cy1, &cx2, &cy2);
        pxView(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
        Restore_Screen_Rectangle(shown_);
        pxView(cx1, cy1, cx2, cy2);
        shown_ = nullptr;
        pxFlsh();
    }

private:
    // The program's own labels, German whatever the locale (GTK's stock
    // labels follow the locale: "Yes" and "No" under C). The default button
    // has the focus, so Return, keypad Enter and Space take it; Esc closes
    // the window as its close button does (no, or acknowledged).
    static void Add_Button(GtkWidget* d, const char* label, int response, bool is_default) {
        GtkWidget* b = gtk_dialog_add_button(GTK_DIALOG(d), label, response);
        if (!is_default) return;
        gtk_dialog_set_default_response(GTK_DIALOG(d), response);
        gtk_widget_grab_focus(b);
    }
    // The lines with their indices lowered (message_markup.h); the text
    // of the message itself is left as it is.
    static GtkWidget* Make(const MessageWindow& m) {
        const GtkMessageType type = m.kind == MessageWindow::Question ? GTK_MESSAGE_QUESTION
                                    : m.symbol == 1                   ? GTK_MESSAGE_WARNING
                                    : m.symbol == 2                   ? GTK_MESSAGE_ERROR
                                                                      : GTK_MESSAGE_INFO;
        GtkWidget* d = gtk_message_dialog_new(GTK_WINDOW(window), GTK_DIALOG_DESTROY_WITH_PARENT, type,
                                              GTK_BUTTONS_NONE, nullptr);
        gtk_message_dialog_set_markup(GTK_MESSAGE_DIALOG(d), Message_Markup(m.lines).c_str());
        const std::string title = Font_Text_Utf8(m.title.c_str(), static_cast<int>(m.title.size()));
        gtk_window_set_title(GTK_WINDOW(d), title.empty() ? "Meldung" : title.c_str());
        Takes_Keyboard(d);
        return d;
    }
    // A message shown until Quit_Message is drawn by the layer on the screen,
    // centred, so that what the program draws over it (the wait box's text
    // and animation) is seen in it; the screen under it comes back at Quit.
    void Draw_Shown(const MessageWindow& m) {
        int cx1, cy1, cx2, cy2, colour;
        pxQVwp(&cx1, &cy1, &cx2, &cy2);
        pxQFgc(&colour);
        pxView(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
        Pop_RFont(0);
        int widest = pxQTxX(m.title.c_str());
        for (const std::string& line : m.lines) widest = std::max(widest, pxQTxX(line.c_str()));
        const int title = m.title.empty() ? 0 : 20;
        const int w = widest + 40, h = static_cast<int>(m.lines.size()) * 16 + 30 + title;
        const int x1 = NPIXEL_X() / 2 - w / 2, y1 = NPIXEL_Y() / 2 - h / 2;
        shown_ = Save_Screen_Rectangle(x1, y1, x1 + w - 1, y1 + h - 1);
        Draw_Prop_Sheet_Box(x1, y1, x1 + w - 1, y1 + h - 1);
        pxFgc(BLACK_CI);
        if (title) pxText(x1 + 20, y1 + 20, m.title.c_str(), static_cast<int>(m.title.size()));
        for (std::size_t k = 0; k < m.lines.size(); ++k)
            pxText(x1 + 20, y1 + title + 20 + 16 * static_cast<int>(k), m.lines[k].c_str(),
                   static_cast<int>(m.lines[k].size()));
        Push_RFont();
        pxView(cx1, cy1, cx2, cy2);
        pxFgc(colour);
        pxFlsh();
    }
    SavedScreen* shown_ = nullptr;
};

GtkMessages gtk_messages;

// --- table sheets ----------------------------------------------------------

// A table of the list library in a sheet of its own: the table laid out by
// the list viewer (the same layout as on paper, without the page header),
// on the table's background colour (its button in the table's button
// colour), read-only, in a scrolled pane; the
// sheet closes with its button, Return, Esc or the window's close button.
// The table's lines are in the list's encoding; a table that does not open
// with its tag (a table file of the typified designs) gets it.
constexpr double kSheetScale = 96.0 / 72.0;  // points to pixels at the screen's 96 dpi
constexpr int kSheetDefaultWidth = 720, kSheetDefaultHeight = 480;

struct TableSheetView {
    VuzDocument* doc = nullptr;
    double background[3] = {1, 1, 1};
};

gboolean On_Table_Draw(GtkWidget*, cairo_t* cr, gpointer data) {
    const auto* view = static_cast<const TableSheetView*>(data);
    cairo_set_source_rgb(cr, view->background[0], view->background[1], view->background[2]);
    cairo_paint(cr);
    cairo_scale(cr, kSheetScale, kSheetScale);
    VuzDoc_Draw_Strip(view->doc, cr);
    return TRUE;
}

void Rgb_Of(int colour, double* rgb) {
    int r = 255, g = 255, b = 255;
    if (colour <= 0 || !Colour_Of_Index(colour, &r, &g, &b)) return;  // unset: white
    rgb[0] = r / 255.0;
    rgb[1] = g / 255.0;
    rgb[2] = b / 255.0;
}

VuzDocument* Lay_Out_Table(const char* title, const VUZTable* table) {
    FILE* list = std::tmpfile();
    if (list == nullptr) return nullptr;
    if (table->lines.empty() || table->lines.front() != "#SHOWTABLE") std::fputs("#SHOWTABLE\n", list);
    for (const std::string& line : table->lines) {
        std::fputs(line.c_str(), list);
        std::fputc('\n', list);
    }
    if (table->lines.empty() || table->lines.back() != "#END_OF_TEXT") std::fputs("#END_OF_TEXT\n", list);
    std::rewind(list);
    VuzDocument* doc = VuzDoc_Load_Stream(list, title, nullptr);
    std::fclose(list);
    return doc;
}

void Gtk_Table_Sheet(const char* title, int, const VUZTable* table, const int* placement) {
    if (window == nullptr || table == nullptr) return;
    TableSheetView view;
    view.doc = Lay_Out_Table(title ? title : "", table);
    if (view.doc == nullptr) return;
    int colours[kVUZTableColourCount];
    getVUZTableColours(colours);
    Rgb_Of(colours[0], view.background);

    const std::string utf8_title = Font_Text_Utf8(title ? title : "", title ? static_cast<int>(std::strlen(title)) : 0);
    GtkWidget* d = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(d), utf8_title.empty() ? "Tabelle" : utf8_title.c_str());
    gtk_window_set_transient_for(GTK_WINDOW(d), GTK_WINDOW(window));
    gtk_window_set_modal(GTK_WINDOW(d), TRUE);
    gtk_window_set_destroy_with_parent(GTK_WINDOW(d), TRUE);

    double w_pt = 0, h_pt = 0;
    VuzDoc_Strip_Size(view.doc, &w_pt, &h_pt);
    const int w = static_cast<int>(w_pt * kSheetScale + 0.5), h = static_cast<int>(h_pt * kSheetScale + 0.5);
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, w, h);
    g_signal_connect(area, "draw", G_CALLBACK(On_Table_Draw), &view);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled), FALSE);  // bars always seen
    gtk_container_add(GTK_CONTAINER(scrolled), area);
    // The placement's size when it gives one, else a default; never more
    // than the table needs (plus the scroll bars) nor more than the screen.
    int sheet_w = placement != nullptr && placement[3] > 0 ? placement[3] : kSheetDefaultWidth;
    int sheet_h = placement != nullptr && placement[4] > 0 ? placement[4] - 60 : kSheetDefaultHeight;
    sheet_w = std::max(200, std::min({sheet_w, w + 20, NPIXEL_X()}));
    sheet_h = std::max(100, std::min({sheet_h, h + 20, NPIXEL_Y() - 60}));
    gtk_widget_set_size_request(scrolled, sheet_w, sheet_h);
    GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(d));
    gtk_box_pack_start(GTK_BOX(content), scrolled, TRUE, TRUE, 0);
    GtkWidget* close = gtk_dialog_add_button(GTK_DIALOG(d), "_Schlie\xC3\x9F" "en", GTK_RESPONSE_CLOSE);
    gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_CLOSE);
    if (colours[4] > 0) {  // the table's button colour
        double rgb[3] = {1, 1, 1};
        Rgb_Of(colours[4], rgb);
        char css[160];
        std::snprintf(css, sizeof css, "button { background-image: none; background-color: rgb(%d,%d,%d); }",
                      static_cast<int>(rgb[0] * 255 + 0.5), static_cast<int>(rgb[1] * 255 + 0.5),
                      static_cast<int>(rgb[2] * 255 + 0.5));
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, css, -1, nullptr);
        gtk_style_context_add_provider(gtk_widget_get_style_context(close), GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(provider);
    }
    Takes_Keyboard(d);
    gtk_widget_show_all(d);
    gtk_widget_grab_focus(close);
    gtk_dialog_run(GTK_DIALOG(d));
    gtk_widget_destroy(d);
    VuzDoc_Free(view.doc);
    Keyboard_Back_To_Sheet();
}

// The cursor of a desktop name. GDK stands the arrow in for a name that the
// cursor theme lacks, so with a theme that has no "pointer", or with none at
// all (the X cursor font only), the hand would show as the arrow. There the
// X cursor font's name of the same shape is taken: the cursor library finds
// it in a theme or, failing that, in the font. Which of the two names
// serves is settled once for each name.
GdkCursor* Named_Cursor(const char* name) {
    static const struct {
        const char* desktop;
        const char* x_font;
    } kFontNames[] = {{"pointer", "hand2"}, {"wait", "watch"}};
    static std::string settled[std::size(kFontNames)];
    GdkDisplay* display = gdk_display_get_default();
    for (size_t k = 0; k < std::size(kFontNames); ++k) {
        if (std::strcmp(name, kFontNames[k].desktop) != 0) continue;
        if (settled[k].empty()) {
            GdkCursor* themed = gdk_cursor_new_from_name(display, name);
            double hot_x = 0, hot_y = 0;
            cairo_surface_t* picture = themed ? gdk_cursor_get_surface(themed, &hot_x, &hot_y) : nullptr;
            settled[k] = picture ? name : kFontNames[k].x_font;
            if (picture) cairo_surface_destroy(picture);
            if (themed) g_object_unref(themed);
        }
        return gdk_cursor_new_from_name(display, settled[k].c_str());
    }
    return gdk_cursor_new_from_name(display, name);
}

// The window opened, before anything is drawn: the surface is cut to the
// client area that the monitor's work area (the screen less the panels)
// leaves inside the window manager's frame, and the frame is moved into the
// work area where it leaves it, so the whole sheet is on the screen.
void Fit_Work_Area() {
    GdkDisplay* display = gtk_widget_get_display(window);
    GdkWindow* gw = gtk_widget_get_window(window);
    if (gw == nullptr) return;
    GdkMonitor* monitor = gdk_display_get_monitor_at_window(display, gw);
    if (monitor == nullptr) return;
    GdkRectangle work = {};
    gdk_monitor_get_workarea(monitor, &work);
    int frame[4] = {0, 0, 0, 0};
    Wait_For_Frame_Extents(window, frame, Run_Pending);
    const int fit_w = work.width - frame[0] - frame[1], fit_h = work.height - frame[2] - frame[3];
    if (NPIXEL_X() > fit_w || NPIXEL_Y() > fit_h) {
        Screen_Fit_Within(fit_w, fit_h);
        gtk_widget_set_size_request(canvas, NPIXEL_X(), NPIXEL_Y());
        Window_Size_Hints_Changed();
        gtk_window_resize(GTK_WINDOW(window), NPIXEL_X(), NPIXEL_Y());
    }
    int x = 0, y = 0;
    gtk_window_get_position(GTK_WINDOW(window), &x, &y);
    const int outer_w = NPIXEL_X() + frame[0] + frame[1], outer_h = NPIXEL_Y() + frame[2] + frame[3];
    const int fit_x = std::max(work.x, std::min(x, work.x + work.width - outer_w)),
              fit_y = std::max(work.y, std::min(y, work.y + work.height - outer_h));
    if (fit_x != x || fit_y != y) gtk_window_move(GTK_WINDOW(window), fit_x, fit_y);
    Run_Pending();
}

}  // namespace

bool Window_Open() {
    if (window) return true;
    if (gtk_failed) return false;
    if (!gtk_ready) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) return false;
        if (!gtk_init_check(nullptr, nullptr)) {
            gtk_failed = true;
            return false;
        }
        // GTK takes the whole locale from the environment. Its own texts may
        // follow the desktop's language, but numbers must not: the list, the
        // input file and every field are read and written with a decimal
        // point, and a German desktop would turn 12.0 into "12,0".
        std::setlocale(LC_NUMERIC, "C");
        gtk_ready = true;
    }
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    Window_Title_Changed();
    Window_Size_Hints_Changed();
    canvas = gtk_drawing_area_new();
    gtk_widget_set_size_request(canvas, NPIXEL_X(), NPIXEL_Y());
    gtk_widget_set_can_focus(canvas, TRUE);
    gtk_widget_add_events(canvas, GDK_KEY_PRESS_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                      GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK | GDK_FOCUS_CHANGE_MASK);
    gtk_container_add(GTK_CONTAINER(window), canvas);
    g_signal_connect(canvas, "draw", G_CALLBACK(On_Draw), nullptr);
    g_signal_connect(canvas, "key-press-event", G_CALLBACK(On_Key), nullptr);
    g_signal_connect(canvas, "button-press-event", G_CALLBACK(On_Button), nullptr);
    g_signal_connect(canvas, "button-release-event", G_CALLBACK(On_Button), nullptr);
    g_signal_connect(canvas, "motion-notify-event", G_CALLBACK(On_Motion), nullptr);
    g_signal_connect(canvas, "scroll-event", G_CALLBACK(On_Scroll), nullptr);
    g_signal_connect(canvas, "focus-in-event", G_CALLBACK(On_Focus), nullptr);
    g_signal_connect(canvas, "focus-out-event", G_CALLBACK(On_Focus), nullptr);
    g_signal_connect(window, "delete-event", G_CALLBACK(On_Delete), nullptr);
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(canvas);
    Run_Pending();
    Fit_Work_Area();
    // The message windows go to GTK unless a test installed its own backend.
    if (Message_Backend_Is_Headless()) Set_Message_Backend(&gtk_messages);
    if (VUZ_Table_Sheet_Backend() == nullptr) Set_VUZ_Table_Sheet_Backend(Gtk_Table_Sheet);
    return true;
}

void Window_Close() {
    if (window == nullptr) return;
    gtk_messages.Quit();
    if (Message_Backend() == &gtk_messages) Set_Message_Backend(nullptr);
    if (VUZ_Table_Sheet_Backend() == Gtk_Table_Sheet) Set_VUZ_Table_Sheet_Backend(nullptr);
    gtk_widget_destroy(window);
    window = nullptr;
    canvas = nullptr;
    Run_Pending();
}

bool Window_Is_Open() { return window != nullptr; }

void Window_Wait(int timeout_ms) {
    if (window == nullptr) return;
    event_posted = false;
    Run_Pending();
    if (event_posted || timeout_ms == 0) return;
    bool expired = false;
    guint source = 0;
    if (timeout_ms > 0) source = g_timeout_add(static_cast<guint>(timeout_ms), On_Timeout, &expired);
    while (!event_posted && !expired && window != nullptr) gtk_main_iteration_do(TRUE);
    if (!expired && source != 0) g_source_remove(source);
}

void Window_Title_Changed() {
    if (window == nullptr) return;
    const char* title = KSVFrameTitle();
    const std::string utf8 = Font_Text_Utf8(title, static_cast<int>(std::strlen(title)));
    gtk_window_set_title(GTK_WINDOW(window), utf8.c_str());
}

// The frame's size hints to the window manager: without hints, or with
// equal smallest and largest sizes, the window keeps the screen's size;
// otherwise it may be resized between them (never smaller than the screen,
// which stays at the top left).
void Window_Size_Hints_Changed() {
    if (window == nullptr) return;
    int min_w = 0, min_h = 0, max_w = 0, max_h = 0;
    const bool hints = KSVQueryMinMaxSize(&min_w, &min_h, &max_w, &max_h) != 0;
    GdkGeometry geometry = {};
    geometry.min_width = hints ? std::max(min_w, NPIXEL_X()) : NPIXEL_X();
    geometry.min_height = hints ? std::max(min_h, NPIXEL_Y()) : NPIXEL_Y();
    geometry.max_width = hints ? std::max(max_w, geometry.min_width) : NPIXEL_X();
    geometry.max_height = hints ? std::max(max_h, geometry.min_height) : NPIXEL_Y();
    const bool resizable = geometry.max_width > geometry.min_width || geometry.max_height > geometry.min_height;
    gtk_window_set_resizable(GTK_WINDOW(window), resizable ? TRUE : FALSE);
    gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &geometry,
                                  static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
}

void Window_Damage(int x1, int y1, int x2, int y2) {
    if (canvas) gtk_widget_queue_draw_area(canvas, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

void Window_Flush() {
    if (window == nullptr) return;
    Run_Pending();
    gdk_display_flush(gdk_display_get_default());
}

void Window_Warp_Pointer(int x, int y) {
    if (canvas == nullptr) return;
    GdkWindow* w = gtk_widget_get_window(canvas);
    if (w == nullptr) return;
    int rx = 0, ry = 0;
    gdk_window_get_root_coords(w, x, y, &rx, &ry);
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    if (seat && gdk_seat_get_pointer(seat)) gdk_device_warp(gdk_seat_get_pointer(seat), gdk_screen_get_default(), rx, ry);
}

bool Window_Root_Point(int x, int y, int* root_x, int* root_y) {
    if (canvas == nullptr) return false;
    GdkWindow* w = gtk_widget_get_window(canvas);
    if (w == nullptr) return false;
    gdk_window_get_root_coords(w, x, y, root_x, root_y);
    return true;
}

void Window_Set_Cursor(const char* name) {
    if (canvas == nullptr) return;
    GdkWindow* w = gtk_widget_get_window(canvas);
    if (w == nullptr) return;
    GdkCursor* cursor = name && *name ? Named_Cursor(name) : nullptr;
    gdk_window_set_cursor(w, cursor);
    if (cursor) g_object_unref(cursor);
    gdk_display_flush(gdk_display_get_default());
}

int Window_Choose_File(const char* title, const char* filter_name, const char* filter_pattern, const char* folder,
                       char* buffer, int size, int flags) {
    if (window == nullptr) return 0;
    const bool writing = (flags & 0x2000) != 0;
    const std::string t = title ? Font_Text_Utf8(title, static_cast<int>(std::strlen(title))) : "";
    GtkWidget* d = gtk_file_chooser_dialog_new(t.c_str(), GTK_WINDOW(window),
                                               writing ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
                                               "_Abbrechen", GTK_RESPONSE_CANCEL, writing ? "_Speichern" : "_Öffnen",
                                               GTK_RESPONSE_ACCEPT, nullptr);
    if (writing) gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(d), TRUE);
    if (filter_pattern && *filter_pattern) {
        GtkFileFilter* filter = gtk_file_filter_new();
        const std::string n = filter_name ? Font_Text_Utf8(filter_name, static_cast<int>(std::strlen(filter_name))) : "";
        gtk_file_filter_set_name(filter, n.empty() ? filter_pattern : n.c_str());
        // "*.*" means every file here, as on the system the patterns come from.
        gtk_file_filter_add_pattern(filter, std::strcmp(filter_pattern, "*.*") == 0 ? "*" : filter_pattern);
        gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(d), filter);
    }
    if (folder && *folder) gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(d), folder);
    Takes_Keyboard(d);
    int chosen = 0;
    if (gtk_dialog_run(GTK_DIALOG(d)) == GTK_RESPONSE_ACCEPT) {
        char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d));
        if (name && static_cast<int>(std::strlen(name)) < size) {
            std::strcpy(buffer, name);
            chosen = 1;
        }
        g_free(name);
    }
    gtk_widget_destroy(d);
    Keyboard_Back_To_Sheet();
    return chosen;
}

void Window_Set_Clipboard(const char* text) {
    if (window == nullptr || text == nullptr) return;
    // The display conversion shows control bytes as blanks; line ends and
    // tabs of a copied text must reach the desktop as they are.
    std::string utf8;
    for (const char* p = text; *p;) {
        const char* q = p;
        while (*q && *q != '\n' && *q != '\r' && *q != '\t') ++q;
        utf8 += Font_Text_Utf8(p, static_cast<int>(q - p));
        if (*q) utf8 += *q++;
        p = q;
    }
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.c_str(), -1);
}

bool Window_Get_Clipboard(std::string* text) {
    if (window == nullptr) return false;
    gchar* utf8 = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (utf8 == nullptr) return false;
    *text = Font_Text_Bytes(utf8);
    g_free(utf8);
    return true;
}
