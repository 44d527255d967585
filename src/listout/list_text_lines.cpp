// Caption, title and version lines, marked text blocks, inline marks and
// glyph blocks (see list_text_lines.h).
//
// Texts handed in by callers are always arguments, never formats: a percent
// sign in a caption's argument or a version text prints as it stands.

#include "listout/list_text_lines.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/program_version.h"
#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/list_layout.h"
#include "listout/print_stream.h"
#include "listout/text_block.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr int kTextSize = 256;           // 255 characters
constexpr int kOldFormVersion = 335;     // below: the older table forms
constexpr double kCaptionCharWidth = 0.13333;
constexpr size_t kGlyphFolderSize = 100;

char g_glyph_folder[kGlyphFolderSize] = "";

std::string Formatted(const char* format, va_list args) {
    char buffer[kTextSize];
    buffer[0] = '\0';
    if (format) std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

bool Ends_With_Line_End(const std::string& text) { return !text.empty() && text.back() == '\n'; }

double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// The caption (mode 3) and title (mode 5) lines share one form; they differ
// in the flags of the old table form, its move and the paragraph mode.
void Write_Line(FILE* stream, const std::string& given, bool title) {
    std::string text = given;
    if (title && !Ends_With_Line_End(text)) text += "\n";
    if (VuzGraf_FormatVersion() < kOldFormVersion) {
        Stream_Printf(stream, "%s", title ? "#SHOWTABLE\n 1 0 0\n" : "#SHOWTABLE\n 0 0 1\n");
        Stream_Printf(stream, " %s", text.c_str());
        if (!Ends_With_Line_End(text)) Stream_Printf(stream, "\n");
        Stream_Printf(stream, " 0 0 0 0\n");
        VUZ_setYPositionCM(stream, 1, title ? -0.9f : -0.85f);
        return;
    }
    VuzWrt_SetParaMode(title ? 5 : 3);
    VuzWrt_Printf(stream, "%s", text.c_str());
    if (!Ends_With_Line_End(text)) VuzWrt_Printf(stream, "\n");
    VuzWrt_EndText(stream);
}

void Caption(FILE* stream, const char* format, va_list args) {
    if (!stream) return;
    Write_Line(stream, Formatted(format, args), false);
}

void Glyph_Head(FILE* stream, double width, double height) {
    Stream_Printf(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Stream_Printf(stream, "-1\n");
    Stream_Printf(stream, "0 %.1lf 0 %.1lf\n", width, height);
}

}  // namespace

void VuzWrt_ResetTextLines() { g_glyph_folder[0] = '\0'; }

void VuzWrt_TabText(FILE* stream, double tab_position, const char* text) {
    if (!stream) return;
    VuzWrt_SetParaMode(VuzWrt_GetTextBlockMode());
    VuzWrt_SetTabs(50, nullptr, &tab_position, 1);
    VuzWrt_Printf(stream, "%s", text ? text : "");
    VuzWrt_ClearTabs();
    VuzWrt_EndText(stream);
}

void VuzWrt_TabTextF(FILE* stream, double tab_position, const char* format, ...) {
    if (!stream) return;
    va_list args;
    va_start(args, format);
    const std::string text = Formatted(format, args);
    va_end(args);
    VuzWrt_TabText(stream, tab_position, text.c_str());
}

void VuzWrt_TextBlockMarked(FILE* stream, const char* text, int no_mark) {
    if (!stream) return;
    VUZ_reserveSpaceCM(stream, 0.76f);
    VuzWrt_TextBlock(stream, "%s", text ? text : "");
    if (no_mark) return;
    const double left = VuzWrt_GetLeftMargin();
    VUZ_setYPositionCM(stream, 1, -0.38f);
    VuzWrt_SetLeftMargin(stream, VuzWrt_GetLineWidth());
    VuzWrt_TextBlock(stream, "%s", cp850(MARKUP_BOLD "!!"));
    VuzWrt_SetLeftMargin(stream, left);
}

void VuzWrt_CaptionLine(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Caption(stream, format, args);
    va_end(args);
}

void VuzWrt_CaptionLineForced(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Caption(stream, format, args);
    va_end(args);
}

void VuzWrt_TitleLine(FILE* stream, const char* format, ...) {
    if (!stream) return;
    va_list args;
    va_start(args, format);
    const std::string text = Formatted(format, args);
    va_end(args);
    Write_Line(stream, text, true);
}

void VuzWrt_VersionLine(FILE* stream, const char* program_folder) {
    if (!stream) return;
    char folder[99];
    folder[0] = '\0';
    if (program_folder) {
        std::strncpy(folder, program_folder, sizeof folder - 1);
        folder[sizeof folder - 1] = '\0';
    }
    const char* version = Read_Program_Version(folder);
    std::string text;
    if (!version) {
        for (char* c = folder; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        char buffer[100];
        std::snprintf(buffer, sizeof buffer, "%s Version: ???", folder);
        text = buffer;
    } else {
        text = version;
        if (text.empty()) return;
    }
    const double left = VuzWrt_GetLeftMargin();
    const double n = static_cast<double>(text.size());
    VuzWrt_SetLeftMargin(stream, left - kCaptionCharWidth * n + (1.0 + VuzWrt_GetLineWidth()));
    VuzWrt_CaptionLine(stream, "%s", text.c_str());
    VuzWrt_SetLeftMargin(stream, left);
}

void VuzWrt_AddLinesBefore(FILE*, double n) { VuzWrt_AddSpaceBefore(0.38 * n); }

void VuzWrt_LineMark(FILE* stream, double x1, double x2, double y1, double y2) {
    if (!stream) return;
    Stream_Printf(stream, cp850(" " MARKUP_ESC "{" MARKUP_ESC "L 0 %f %f %f %f } "), Clamp01(x1), Clamp01(x2),
                  Clamp01(y1), Clamp01(y2));
}

void VuzWrt_RuleMark(FILE* stream, double y) {
    if (!stream) return;
    const double v = Clamp01(y);
    Stream_Printf(stream, cp850(" " MARKUP_ESC "{" MARKUP_ESC "L 0 -1 -1 %f %f }"), v, v);
}

void VuzWrt_DoubleRuleMark(FILE* stream, double y) {
    if (!stream) return;
    const double v = Clamp01(y);
    Stream_Printf(stream, cp850(" " MARKUP_ESC "{" MARKUP_ESC "L 0 -1 -1 %f %f } "), v - 0.1, v - 0.1);
    Stream_Printf(stream, cp850(" " MARKUP_ESC "{" MARKUP_ESC "L 0 -1 -1 %f %f } "), v + 0.1, v + 0.1);
}

namespace {
int Region_Code(int flag, int colour) {
    int code = colour < 65 ? colour : 0;
    if (flag) code += 3840;
    return code;
}
}  // namespace

void VuzWrt_RegionMark(FILE* stream, int flag, int colour, double x1, double x2, double y1, double y2) {
    if (!stream) return;
    const double a = Clamp01(y1);
    const double b = Clamp01(y2);
    Stream_Printf(stream, cp850(" " MARKUP_ESC "{" MARKUP_ESC "R %d %f %f %f %f } "), Region_Code(flag, colour), x1, x2,
                  a < b ? a : b, a < b ? b : a);
}

void VuzWrt_RegionMarkFull(FILE* stream, int flag, int colour) {
    if (!stream) return;
    Stream_Printf(stream, cp850(" " MARKUP_ESC "{" MARKUP_ESC "R %d -1 -1 -1 -1} "), Region_Code(flag, colour));
}

void VuzWrt_SetGlyphFolder(const char* folder) {
    std::strncpy(g_glyph_folder, folder ? folder : "", kGlyphFolderSize - 1);
    g_glyph_folder[kGlyphFolderSize - 1] = '\0';
}

void VuzWrt_GlyphBlock(FILE* stream, double width, double height, const char* glyph_file) {
    if (!stream) return;
    Glyph_Head(stream, width, height);
    Stream_Printf(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, g_glyph_folder, glyph_file ? glyph_file : "");
    Stream_Printf(stream, "-1\n");
    VUZ_setYPositionCM(stream, 1, -0.3f);
}

void VuzWrt_GlyphBlockFramed(FILE* stream, double width, double height, const char* glyph_file) {
    if (!stream) return;
    Glyph_Head(stream, width, height);
    Stream_Printf(stream, " 27 0 %.1lf %%FONT%%\\%s\n", height, glyph_file ? glyph_file : "");
    const double w = width;
    const double h = height;
    Stream_Printf(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
    Stream_Printf(stream, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
    Stream_Printf(stream, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
    Stream_Printf(stream, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
    Stream_Printf(stream, "-1\n");
    VUZ_setYPositionCM(stream, 1, -0.3f);
}
