// Text layout over pango (see the header). Layout metrics are unhinted, so a
// text measures the same whether it is drawn into the PDF or into a PNG page.
// The module state is one font map, one context on it and a small cache of
// font metrics; everything is created on first use.

#include "platform/window/viewer/vuz_text_layout.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/window/viewer/vuz_text_widths.h"

namespace {

const char* const kFaceFamily[] = {"DejaVu Sans Mono", "DejaVu Sans"};

// Sub- and superscripts are set smaller (kVuzIndexScale) and shifted from
// the baseline; small text is a little smaller than its line.
constexpr double kIndexScale = kVuzIndexScale;
constexpr double kSubscriptShift = -0.18;
constexpr double kSuperscriptShift = 0.38;
constexpr double kSmallScale = kVuzSmallScale;

struct CachedMetrics {
    VuzFace face;
    double size_pt;
    VuzFontMetrics metrics;
};

struct TextState {
    PangoFontMap* font_map = nullptr;
    PangoContext* context = nullptr;
    std::vector<CachedMetrics> metrics;
};

TextState g_text;

// Whether each character of the basic plane is drawn by the monospaced face,
// regular and bold: 0 not asked yet, 1 yes, 2 no. Asked once per character.
unsigned char g_mono_has[0x10000];

PangoContext* Context() {
    if (!g_text.context) {
        g_text.font_map = pango_cairo_font_map_new();
        g_text.context = pango_font_map_create_context(g_text.font_map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(g_text.context, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(g_text.context, 72.0);
        pango_context_set_round_glyph_positions(g_text.context, FALSE);
    }
    return g_text.context;
}

PangoFontDescription* New_Description(VuzFace face, double size_pt, int bold) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, kFaceFamily[face == kVuzFaceSans ? 1 : 0]);
    double size = size_pt > 0.5 ? (size_pt < 500 ? size_pt : 500) : 0.5;
    pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(d, PANGO_WEIGHT_BOLD);
    return d;
}

void Insert(PangoAttrList* list, PangoAttribute* a, const VuzSpan& s) {
    a->start_index = static_cast<guint>(s.start);
    a->end_index = static_cast<guint>(s.end);
    pango_attr_list_insert(list, a);
}

// The attributes of one span over the base size. With a cell width an index
// keeps the full character cell (its smaller glyphs get the rest as
// spacing), so that what follows stays in the column the list counted.
// added_blank: the layout's last character is a blank the text does not
// have (see VuzText_New_Layout).
void Span_Attributes(PangoAttrList* list, const VuzSpan& s, double size_pt, double cell_pt, const std::string& utf8,
                     bool added_blank) {
    if (s.style & kVuzStyleBold) Insert(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), s);
    if (s.style & kVuzStyleUnderline) Insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), s);
    if (s.style & kVuzStyleItalic) Insert(list, pango_attr_style_new(PANGO_STYLE_OBLIQUE), s);
    double size = size_pt;
    if (s.style & kVuzStyleSmall) size *= kSmallScale;
    if (s.style & (kVuzStyleSubscript | kVuzStyleSuperscript)) {
        double shift = (s.style & kVuzStyleSubscript) ? kSubscriptShift : kSuperscriptShift;
        Insert(list, pango_attr_rise_new(static_cast<int>(std::lround(shift * size_pt * PANGO_SCALE))), s);
        size *= kIndexScale;
        if (cell_pt > 0) {
            // The room the index saves goes to the blank after it (pango
            // spaces a character on both sides), else to its last character,
            // so that the index stays one word with its base.
            int chars = 0;
            int last = s.start;
            for (int i = s.start; i < s.end; ++i) {
                if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
                    ++chars;
                    last = i;
                }
            }
            double spacing = chars * cell_pt * (1.0 - size / size_pt);
            VuzSpan tail = s;
            tail.start = last;
            if (s.end < static_cast<int>(utf8.size()) && utf8[s.end] == ' ') {
                tail.start = s.end;
                tail.end = s.end + 1;
                // The added blank's own cell is not the text's: the line
                // stays as wide as its characters' cells.
                if (added_blank && s.end + 1 == static_cast<int>(utf8.size())) spacing -= cell_pt;
            }
            Insert(list, pango_attr_letter_spacing_new(static_cast<int>(std::lround(spacing * PANGO_SCALE))), tail);
        }
    }
    if (size != size_pt) Insert(list, pango_attr_size_new_absolute(static_cast<int>(std::lround(size * PANGO_SCALE))), s);
    if (s.has_colour) {
        auto c16 = [](unsigned v) { return static_cast<guint16>(v * 257u); };
        Insert(list, pango_attr_foreground_new(c16((s.rgb >> 16) & 0xFF), c16((s.rgb >> 8) & 0xFF), c16(s.rgb & 0xFF)), s);
    }
}

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

bool Is_Relation(const std::string& word) {
    return word == "=" || word == "\xE2\x89\xA4" || word == "\xE2\x89\xA5" || word == "<" || word == ">" ||
           word == "\xE2\x89\xB2";  // = ≤ ≥ < > ≲
}

bool Is_Number(const std::string& word) {
    std::size_t i = (word[0] == '-' || word[0] == '+') ? 1 : 0;
    return i < word.size() && word[i] >= '0' && word[i] <= '9';
}

// A unit after a number: a short word that starts with a letter, a degree
// sign or a per cent sign ("kN", "mm,", "kN/cm²", "°").
bool Is_Unit(const std::string& word) {
    if (word.size() > 12 || Is_Relation(word)) return false;
    const unsigned char c = static_cast<unsigned char>(word[0]);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%' || word.rfind("\xC2\xB0", 0) == 0 ||
           word.rfind("\xC2\xB5", 0) == 0;
}

// A result reads as one: no line break between a symbol, its relation
// sign, the value and the value's unit ("D = 7.49 kN", "U = 0.62 ≤ 1").
// The ranges of such groups keep their blanks from breaking the line.
void Keep_Results_Together(PangoAttrList* list, const std::string& utf8) {
    struct Word {
        std::size_t start, end;
    };
    std::vector<Word> words;
    for (std::size_t i = 0; i < utf8.size();) {
        while (i < utf8.size() && Is_Blank(utf8[i])) ++i;
        const std::size_t start = i;
        while (i < utf8.size() && !Is_Blank(utf8[i])) ++i;
        if (i > start) words.push_back({start, i});
    }
    auto text = [&](std::size_t k) { return utf8.substr(words[k].start, words[k].end - words[k].start); };
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        if (!Is_Relation(text(k))) continue;
        std::size_t last = k + 1;
        if (Is_Number(text(last)) && last + 1 < words.size() && Is_Unit(text(last + 1))) ++last;
        PangoAttribute* a = pango_attr_allow_breaks_new(FALSE);
        a->start_index = static_cast<guint>(words[k - 1].start);
        a->end_index = static_cast<guint>(words[last].end);
        pango_attr_list_insert(list, a);
    }
}

}  // namespace

// Metrics of a face and size; see the header.
void VuzText_Metrics(VuzFace face, double size_pt, VuzFontMetrics* out) {
    for (const CachedMetrics& m : g_text.metrics) {
        if (m.face == face && m.size_pt == size_pt) {
            *out = m.metrics;
            return;
        }
    }
    PangoFontDescription* d = New_Description(face, size_pt, 0);
    PangoFontMetrics* fm = pango_context_get_metrics(Context(), d, pango_language_from_string("de"));
    CachedMetrics m;
    m.face = face;
    m.size_pt = size_pt;
    m.metrics.ascent_pt = pango_font_metrics_get_ascent(fm) / double(PANGO_SCALE);
    m.metrics.descent_pt = pango_font_metrics_get_descent(fm) / double(PANGO_SCALE);
    m.metrics.char_width_pt = pango_font_metrics_get_approximate_char_width(fm) / double(PANGO_SCALE);
    pango_font_metrics_unref(fm);
    pango_font_description_free(d);
    if (g_text.metrics.size() < 64) g_text.metrics.push_back(m);
    *out = m.metrics;
}

// A layout of a styled text; see the header.
PangoLayout* VuzText_New_Layout(const VuzStyledText* text, VuzFace face, double size_pt, int bold,
                                const double* tab_pt, int tab_count, double wrap_width_pt, int index_cells) {
    PangoLayout* layout = pango_layout_new(Context());
    PangoFontDescription* d = New_Description(face, size_pt, bold);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    double cell_pt = 0;
    if (face == kVuzFaceMono && index_cells) {
        VuzFontMetrics fm;
        VuzText_Metrics(kVuzFaceMono, size_pt, &fm);
        cell_pt = fm.char_width_pt;
    }
    // An index that ends the text has no blank after it to take the room
    // it saves; its last character would take it, spaced on both sides and
    // parted from the rest ("2y,E d"). A blank after the text takes it.
    std::string laid = text->utf8;
    bool added_blank = false;
    if (cell_pt > 0) {
        for (const VuzSpan& s : text->spans) {
            const bool index = (s.style & (kVuzStyleSubscript | kVuzStyleSuperscript)) != 0;
            if (index && s.end > s.start && s.end >= static_cast<int>(laid.size())) added_blank = true;
        }
        if (added_blank) laid += ' ';
    }
    pango_layout_set_text(layout, laid.data(), static_cast<int>(laid.size()));
    PangoAttrList* attrs = pango_attr_list_new();
    for (const VuzSpan& s : text->spans) {
        if (s.end > s.start) Span_Attributes(attrs, s, size_pt, cell_pt, laid, added_blank);
    }
    if (wrap_width_pt > 0) Keep_Results_Together(attrs, text->utf8);
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    if (tab_count > 0) {
        PangoTabArray* tabs = pango_tab_array_new(tab_count, FALSE);
        for (int i = 0; i < tab_count; ++i) {
            double x = tab_pt[i] > 0 ? tab_pt[i] : 0;
            pango_tab_array_set_tab(tabs, i, PANGO_TAB_LEFT, static_cast<int>(std::lround(x * PANGO_SCALE)));
        }
        pango_layout_set_tabs(layout, tabs);
        pango_tab_array_free(tabs);
    }
    if (wrap_width_pt > 0) {
        pango_layout_set_width(layout, static_cast<int>(std::lround(wrap_width_pt * PANGO_SCALE)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    return layout;
}

PangoLayout* VuzText_New_Plain_Layout(const char* utf8, VuzFace face, double size_pt, int bold) {
    PangoLayout* layout = pango_layout_new(Context());
    PangoFontDescription* d = New_Description(face, size_pt, bold);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    pango_layout_set_text(layout, utf8, -1);
    return layout;
}

// Whether the monospaced face, regular and bold, draws the character.
bool Mono_Has(gunichar c) {
    if (c >= 0x10000) return false;
    unsigned char& known = g_mono_has[c];
    if (known == 0) {
        bool has = true;
        for (int bold = 0; bold < 2 && has; ++bold) {
            PangoContext* context = Context();
            PangoFontDescription* d = New_Description(kVuzFaceMono, 10.0, bold);
            PangoFont* font = pango_font_map_load_font(g_text.font_map, context, d);
            pango_font_description_free(d);
            has = font && pango_font_has_char(font, c);
            if (font) g_object_unref(font);
        }
        known = has ? 1 : 2;
    }
    return known == 1;
}

double VuzText_Mono_Width_Bound(const std::string& utf8, double cell_pt, const double* tab_pt, int tab_count) {
    const char* p = utf8.c_str();
    const char* end = p + utf8.size();
    double x = 0;
    while (p < end) {
        gunichar c = g_utf8_get_char_validated(p, end - p);
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) return -1;
        if (c == '\t') {
            // The text layout takes a tab to the first stop at least a blank
            // ahead; beyond the last stop the stops go on at the distance of
            // the last two (from the left edge when there is one stop).
            int i = 0;
            while (i < tab_count && !(tab_pt[i] > x + cell_pt)) ++i;
            if (i < tab_count) {
                x = tab_pt[i];
            } else {
                if (tab_count == 0) return -1;
                const double last = tab_pt[tab_count - 1];
                const double gap = last - (tab_count > 1 ? tab_pt[tab_count - 2] : 0.0);
                if (!(gap >= cell_pt)) return -1;
                double stop = last + gap;
                while (!(stop > x + cell_pt)) stop += gap;
                x = stop;
            }
        } else {
            if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || !Mono_Has(c)) return -1;
            x += cell_pt;
        }
        // The validated character's own length (glib's next-character macro
        // reads a data table, which the batch program does not link).
        p += g_unichar_to_utf8(c, nullptr);
    }
    return x;
}

void VuzText_Reset() {
    if (g_text.context) g_object_unref(g_text.context);
    if (g_text.font_map) g_object_unref(g_text.font_map);
    g_text = TextState();
}
