// The table sheet of the open window: a list table laid out by the list
// viewer, shown in a sheet of its own on the table's background, scrolled
// where it is longer than the sheet, and closed by its button. Without a
// display the sheet tests are skipped (the strip's layout is tested always).

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/listlib/list_tables.h"
#include "platform/window/colours.h"
#include "platform/window/screen.h"
#include "platform/window/screen_internal.h"
#include "platform/window/viewer/vuz_render.h"

namespace {

std::string Table_Text(int lines) {
    std::string text = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
    for (int i = 0; i < lines; ++i) text += " Fehler " + std::to_string(i + 1) + ": Randabstand zu klein\n";
    return text + "#END_OF_TEXT\n";
}

VuzDocument* Load(const std::string& text) {
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    VuzDocument* doc = VuzDoc_Load_Stream(f, "table", nullptr);
    std::fclose(f);
    return doc;
}

// The strip is as wide as the list's line (17 cm and two margins of 0.4 cm)
// and grows with the table's lines; a long table runs over several pages,
// all of them in the strip.
TEST(TableStrip, WidthOfTheLineAndHeightOfTheLines) {
    double w1 = 0, h1 = 0, w10 = 0, h10 = 0, w200 = 0, h200 = 0;
    VuzDocument* one = Load(Table_Text(1));
    VuzDocument* ten = Load(Table_Text(10));
    VuzDocument* long_table = Load(Table_Text(200));
    VuzDoc_Strip_Size(one, &w1, &h1);
    VuzDoc_Strip_Size(ten, &w10, &h10);
    VuzDoc_Strip_Size(long_table, &w200, &h200);
    EXPECT_NEAR(w1, 17.8 * 72 / 2.54, 0.01);
    EXPECT_EQ(w1, w10);
    EXPECT_GT(h10, h1 + 8 * 8.0);  // nine more lines of at least 8 pt
    EXPECT_GT(VuzDoc_Page_Count(long_table), 1);
    EXPECT_GT(h200, 25.5 * 72 / 2.54);  // more than one page's content
    VuzDoc_Free(one);
    VuzDoc_Free(ten);
    VuzDoc_Free(long_table);
}

// The strip draws the table's lines from its top, and no page header
// ("Seite 1 von 1" at the right of the first line's height).
TEST(TableStrip, DrawsTheLinesWithoutThePageHeader) {
    VuzDocument* doc = Load(Table_Text(3));
    double w = 0, h = 0;
    VuzDoc_Strip_Size(doc, &w, &h);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    VuzDoc_Draw_Strip(doc, cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* px = cairo_image_surface_get_data(s);
    int dark_rows = 0, dark_right = 0;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        bool dark = false;
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            if (px[y * stride + 4 * x + 1] < 128) {
                dark = true;
                if (x > w * 0.6) ++dark_right;
            }
        }
        dark_rows += dark;
    }
    EXPECT_GT(dark_rows, 15);  // three lines of text
    EXPECT_EQ(dark_right, 0);  // the lines are short; nothing at the right (no page number)
    cairo_surface_destroy(s);
    VuzDoc_Free(doc);
}

struct SheetSeen {
    std::string title;
    int width = 0, height = 0;
    bool scrolled = false;
    int background[3] = {-1, -1, -1};
};

GtkWidget* Find(GtkWidget* w, GType type) {
    if (G_TYPE_CHECK_INSTANCE_TYPE(w, type)) return w;
    if (!GTK_IS_CONTAINER(w)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(w));
    GtkWidget* found = nullptr;
    for (GList* c = children; c != nullptr && found == nullptr; c = c->next) found = Find(GTK_WIDGET(c->data), type);
    g_list_free(children);
    return found;
}

// Runs inside the sheet's loop: notes what the sheet shows, keeps a picture
// of the screen (GK_TABLE_SHEET_PNG names the file) and closes the sheet as
// its button does.
gboolean Look_And_Close(gpointer data) {
    auto* seen = static_cast<SheetSeen*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
        if (!GTK_IS_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
        GtkWidget* d = GTK_WIDGET(w->data);
        seen->title = gtk_window_get_title(GTK_WINDOW(d));
        gtk_window_get_size(GTK_WINDOW(d), &seen->width, &seen->height);
        GtkWidget* scrolled = Find(d, GTK_TYPE_SCROLLED_WINDOW);
        seen->scrolled = scrolled != nullptr;
        GtkWidget* area = Find(d, GTK_TYPE_DRAWING_AREA);
        if (area != nullptr) {
            GtkAllocation a;
            gtk_widget_get_allocation(area, &a);
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, a.width, a.height);
            cairo_t* cr = cairo_create(s);
            gtk_widget_draw(area, cr);
            cairo_destroy(cr);
            cairo_surface_flush(s);
            const unsigned char* px = cairo_image_surface_get_data(s) + 2 * cairo_image_surface_get_stride(s) + 4 * 2;
            seen->background[0] = px[2];
            seen->background[1] = px[1];
            seen->background[2] = px[0];
            cairo_surface_destroy(s);
        }
        const char* png = std::getenv("GK_TABLE_SHEET_PNG");
        if (png != nullptr && *png != '\0') {  // the whole screen, as the user sees the sheet
            GdkWindow* root = gdk_get_default_root_window();
            GdkPixbuf* shot = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root),
                                                         gdk_window_get_height(root));
            if (shot != nullptr) {
                gdk_pixbuf_save(shot, png, "png", nullptr, nullptr);
                g_object_unref(shot);
            }
        }
        gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CLOSE);
    }
    g_list_free(windows);
    return G_SOURCE_REMOVE;
}

TEST(TableSheet, TheOpenWindowShowsTheTableScrolledOnItsBackground) {
    List_Tables_Reset();
    if (!Window_Open()) GTEST_SKIP() << "no display";
    int colours[kVUZTableColourCount] = {};
    colours[0] = colours[1] = Nearest_RGB_Color(240, 240, 240);
    colours[4] = Nearest_RGB_Color(255, 255, 0);  // a button colour seen on the picture
    setVUZTableColours(colours);
    int r = 0, g = 0, b = 0;
    Colour_Of_Index(colours[0], &r, &g, &b);

    const std::string text = Table_Text(120);
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    VUZTable* table = readVUZTableFromFILE(f);
    std::fclose(f);
    SheetSeen seen;
    g_timeout_add(300, Look_And_Close, &seen);
    const int placement[13] = {768, 5, 5, 600, 400};
    VUZTablePropSheet("Fehlermeldungen", 0, table, placement);  // returns when the sheet is closed
    deleteVUZTable(table);

    EXPECT_EQ(seen.title, "Fehlermeldungen");
    EXPECT_TRUE(seen.scrolled);
    EXPECT_LE(seen.height, 400 + 40);  // 120 lines do not fit: the pane scrolls
    EXPECT_EQ(seen.background[0], r);
    EXPECT_EQ(seen.background[1], g);
    EXPECT_EQ(seen.background[2], b);
    Window_Close();
    EXPECT_EQ(VUZ_Table_Sheet_Backend(), nullptr);
    List_Tables_Reset();
}

// A test's own backend stays: the window does not replace it.
void Recording_Sheet(const char*, int, const VUZTable*, const int*) {}
TEST(TableSheet, ATestsBackendStaysWhenTheWindowOpens) {
    List_Tables_Reset();
    Set_VUZ_Table_Sheet_Backend(Recording_Sheet);
    if (!Window_Open()) GTEST_SKIP() << "no display";
    EXPECT_EQ(VUZ_Table_Sheet_Backend(), &Recording_Sheet);
    Window_Close();
    EXPECT_EQ(VUZ_Table_Sheet_Backend(), &Recording_Sheet);
    List_Tables_Reset();
}

}  // namespace

namespace {

// The frame's size hints: kept as given, a largest size below the smallest
// taken as the smallest, a size of no pixels removing them.
TEST(FrameSizeHints, KeptAsGivenAndMendedWhereTheyContradict) {
    struct Case {
        int min_w, min_h, max_w, max_h;
        int set, want_max_w, want_max_h;
    } cases[] = {
        {1010, 740, 1010, 740, 1, 1010, 740},
        {800, 600, 1600, 1200, 1, 1600, 1200},
        {800, 600, 700, 500, 1, 800, 600},  // largest below smallest
        {0, 600, 800, 600, 0, 0, 0},        // no pixels: no hints
        {800, 600, 800, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        KSVSetMinMaxSize(c.min_w, c.min_h, c.max_w, c.max_h);
        int w1 = -1, h1 = -1, w2 = -1, h2 = -1;
        EXPECT_EQ(KSVQueryMinMaxSize(&w1, &h1, &w2, &h2), c.set) << c.min_w << " " << c.max_h;
        EXPECT_EQ(w2, c.want_max_w);
        EXPECT_EQ(h2, c.want_max_h);
        if (c.set) {
            EXPECT_EQ(std::make_pair(w1, h1), std::make_pair(c.min_w, c.min_h));
        }
    }
    Screen_Reset();
    EXPECT_EQ(KSVQueryMinMaxSize(nullptr, nullptr, nullptr, nullptr), 0);
}

// The open window is fixed at the screen's size by equal hints (and without
// hints), and may be resized when the largest size is larger.
TEST(FrameSizeHints, TheOpenWindowResizesOnlyBetweenDifferentSizes) {
    Screen_Reset();
    if (!Window_Open()) GTEST_SKIP() << "no display";
    GtkWindow* frame = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next)
        if (gtk_widget_get_visible(GTK_WIDGET(w->data))) frame = GTK_WINDOW(w->data);
    g_list_free(windows);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(gtk_window_get_resizable(frame));
    KSVSetMinMaxSize(NPIXEL_X(), NPIXEL_Y(), NPIXEL_X() + 200, NPIXEL_Y() + 100);
    EXPECT_TRUE(gtk_window_get_resizable(frame));
    KSVSetMinMaxSize(NPIXEL_X(), NPIXEL_Y(), NPIXEL_X(), NPIXEL_Y());
    EXPECT_FALSE(gtk_window_get_resizable(frame));
    Screen_Reset();
}

}  // namespace
