// The print stream (see print_stream.h): paragraph bookkeeping, the format
// setters and the record writers of the list text format.
//
// State machine of the stream:
//   0 not initialised; 1 no paragraph open; 2 paragraph open at the start of a
//   line; 3 paragraph open inside a line.
// Invariants:
//   - "last written" is the format as it stood when its record was written;
//     a text is preceded by a format change exactly when the current format
//     differs from it (field by field, doubles by their bits) or when a
//     change was requested since (requested != written);
//   - a space before is used once: it is cleared when it has been written,
//     either in the "#SHOWPARA" record or in the end record of a change;
//   - in states 2 and 3 the paragraph belongs to open_stream; text or an end
//     for another stream does not touch open_stream (it may be closed).

#include "listout/print_stream.h"

#include <cstdarg>
#include <cstring>

#include "base/list_format.h"
#include "base/stream_print.h"

namespace {

constexpr int kTextBufferSize = 1000;
constexpr int kMaxTabs = 100;

enum StreamState { kNotInitialised = 0, kNoParagraph = 1, kLineStart = 2, kInLine = 3 };

struct PrintStreamState {
    int state = kNotInitialised;
    VuzParaFormat current{};
    VuzParaFormat last_written{};
    int requested_changes = 0;
    int written_changes = 0;
    int tab_count = 0;  // 0 none, -1 one single stop, 1..100 a list
    unsigned tab_kinds[kMaxTabs] = {};
    double tab_positions[kMaxTabs] = {};
    FILE* open_stream = nullptr;
};

PrintStreamState g;

void Initialise() {
    g.state = kNoParagraph;
    VuzWrt_InitParaFormat(&g.current);
    VuzWrt_InitParaFormat(&g.last_written);
    g.requested_changes = 0;
    g.written_changes = 0;
    g.tab_count = 0;
    g.open_stream = nullptr;
}

void Ensure_Initialised() {
    if (g.state == kNotInitialised) Initialise();
}

bool Same_Double(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Same_Format(const VuzParaFormat& a, const VuzParaFormat& b) {
    return a.flags == b.flags && a.extra_writer_1 == b.extra_writer_1 &&
           a.extra_writer_2 == b.extra_writer_2 && a.mode == b.mode &&
           Same_Double(a.space_before, b.space_before) && Same_Double(a.extra_length, b.extra_length) &&
           a.space_before_units == b.space_before_units && a.extra_length_units == b.extra_length_units &&
           Same_Double(a.left_indent, b.left_indent) && Same_Double(a.right_indent, b.right_indent) &&
           a.left_indent_units == b.left_indent_units && a.right_indent_units == b.right_indent_units &&
           Same_Double(a.scale, b.scale) && a.int_pair_first == b.int_pair_first &&
           a.int_pair_second == b.int_pair_second && a.tab_writer == b.tab_writer &&
           a.writer_argument == b.writer_argument;
}

int Unit_Code(unsigned unit_flags) {
    if (unit_flags & 0x2) return 2;
    if (unit_flags & 0x1) return 1;
    return 4;
}

// The flag word of a format record: the derived bits from the fields, every
// other bit as the flags field holds it.
unsigned Derived_Flags(const VuzParaFormat& f) {
    constexpr unsigned derived = kParaFlagExtra1 | kParaFlagExtra2 | kParaFlagSpaceBefore | kParaFlagIndents |
                                 kParaFlagTabs | kParaFlagIntPair | kParaFlagScale | kParaFlagExtraLength;
    unsigned flags = f.flags & ~derived;
    if (f.extra_writer_1) flags |= kParaFlagExtra1;
    if (f.extra_writer_2) flags |= kParaFlagExtra2;
    if (f.space_before != 0.0) flags |= kParaFlagSpaceBefore;
    if (f.left_indent != 0.0 || f.right_indent != 0.0) flags |= kParaFlagIndents;
    if (f.tab_writer) flags |= kParaFlagTabs;
    if (f.int_pair_first != 0 || f.int_pair_second != 0) flags |= kParaFlagIntPair;
    if (f.scale != 1.0) flags |= kParaFlagScale;
    if (f.extra_length != 0.0) flags |= kParaFlagExtraLength;
    return flags;
}

// The end record that closes the current format: a pending space before
// travels in it (and is used up), and the bits 0x100 and 0x2000 follow the
// two formats.
VuzParaEnd Take_End_Record() {
    VuzParaEnd end;
    VuzWrt_InitParaEnd(&end);
    if (g.current.space_before != 0.0) {
        end.flags |= kParaEndLength;
        end.length = g.current.space_before;
    }
    if ((g.current.flags & 0x80) && (g.last_written.flags & 0x80)) end.flags |= kParaEndBoth80;
    if (g.last_written.flags & kParaFlag2000) end.flags |= kParaFlag2000;
    g.current.space_before = 0.0;
    return end;
}

int Open_Paragraph(FILE* stream) {
    if (VuzWrt_WriteParaFormat(stream, &g.current, 1) != 0) return -1;
    if (VuzWrt_WriteRecordEnd(stream) != 0) return -1;
    g.current.space_before = 0.0;
    g.last_written = g.current;
    g.requested_changes = 0;
    g.written_changes = 0;
    g.state = kLineStart;
    g.open_stream = stream;
    return 0;
}

int Write_Format_Change(FILE* stream) {
    if (g.state == kInLine) {
        if (Stream_Puts(stream, "\n") < 0) return -1;
        g.state = kLineStart;
    }
    const VuzParaEnd end = Take_End_Record();
    if (VuzWrt_WriteEndOfText(stream) != 0) return -1;
    if (VuzWrt_WriteParaChange(stream, &end, &g.current) != 0) return -1;
    if (VuzWrt_WriteRecordEnd(stream) != 0) return -1;
    g.last_written = g.current;
    g.written_changes = g.requested_changes;
    return 0;
}

// Writes the n bytes of the text line by line: only the first piece of a
// line gets the leading blank. The formatter's count decides, not a
// terminator: a "%c" of byte 0 is one byte of the line like any other.
int Write_Text_Lines(FILE* stream, const char* text, std::size_t n) {
    const char* piece = text;
    const char* const end = text + n;
    while (piece < end) {
        const char* newline = static_cast<const char*>(std::memchr(piece, '\n', static_cast<std::size_t>(end - piece)));
        const std::size_t length = static_cast<std::size_t>((newline ? newline : end) - piece);
        if (g.state != kInLine) {
            if (Stream_Puts(stream, " ") < 0) return -1;
            g.state = kInLine;
        }
        if (length > 0 && Stream_Write(stream, piece, length) < 0) return -1;
        if (!newline) break;
        if (Stream_Puts(stream, "\n") < 0) return -1;
        g.state = kLineStart;
        piece = newline + 1;
    }
    return 0;
}

void Install_Tab_Writer() {
    g.current.tab_writer = VuzWrt_WriteTabs;
    ++g.requested_changes;
}

void Finish_Paragraph() {
    ++g.requested_changes;
    VuzWrt_InitParaFormat(&g.current);
    g.tab_count = 0;
    g.state = kNoParagraph;
    g.open_stream = nullptr;
}

}  // namespace

void VuzWrt_InitParaFormat(VuzParaFormat* format) {
    if (!format) return;
    *format = VuzParaFormat{};
    format->mode = 4;
    format->space_before_units = 2;
    format->extra_length_units = 2;
    format->left_indent_units = 2;
    format->right_indent_units = 2;
    format->scale = 1.0;
}

void VuzWrt_InitParaEnd(VuzParaEnd* end) {
    if (!end) return;
    end->flags = 0;
    end->length = 0.0;
    end->length_units = 2;
}

void VuzWrt_InitGraphicHeader(VuzGraphicHeader* header) {
    if (!header) return;
    *header = VuzGraphicHeader{};
    header->mode = 1;
    header->extents[0] = 0.0;
    header->extents[1] = 10.0;
    header->extents[2] = 0.0;
    header->extents[3] = 5.0;
    header->mode3_value = 50.0;
}

// Formats the text and writes it into the current paragraph of the stream,
// opening one or writing a format change first when needed. A text that does
// not fit 999 characters is refused whole (-1, nothing written, no state
// change). An open paragraph of another stream is dropped without writing to
// that stream: the text opens a new paragraph here.
int VuzWrt_Printf(FILE* stream, const char* format, ...) {
    if (!stream || !format) return -1;
    char text[kTextBufferSize];
    va_list args;
    va_start(args, format);
    const int n = List_Vformat(text, sizeof text, format, args);
    va_end(args);
    if (n < 0 || n >= kTextBufferSize) return -1;

    Ensure_Initialised();
    if (g.state < kNoParagraph || g.state > kInLine) return -1;
    if (g.state != kNoParagraph && g.open_stream != stream) g.state = kNoParagraph;

    if (g.state == kNoParagraph) {
        if (Open_Paragraph(stream) != 0) return -1;
    } else if (!Same_Format(g.current, g.last_written) || g.requested_changes != g.written_changes) {
        if (Write_Format_Change(stream) != 0) return -1;
    }
    if (n == 0) return 0;
    return Write_Text_Lines(stream, text, static_cast<std::size_t>(n));
}

// Closes the open paragraph of the stream (a line break first when it ends
// inside a line) and resets the current format and the tab list. -1 when no
// paragraph of this stream was open or a write failed; the state is "no
// paragraph" afterwards in every case.
int VuzWrt_EndText(FILE* stream) {
    int result = -1;
    if (g.state == kNotInitialised) {
        Initialise();
    } else if ((g.state == kInLine || g.state == kLineStart) && stream && stream == g.open_stream) {
        bool ok = true;
        if (g.state == kInLine) ok = Stream_Puts(stream, "\n") >= 0;
        if (ok) {
            const VuzParaEnd end = Take_End_Record();
            if (VuzWrt_WriteEndOfText(stream) == 0) result = VuzWrt_WriteParaClose(stream, &end);
        }
    }
    Finish_Paragraph();
    return result;
}

void VuzWrt_ResetParaFormat() {
    Ensure_Initialised();
    VuzWrt_InitParaFormat(&g.current);
    g.tab_count = 0;
    ++g.requested_changes;
}

void VuzWrt_SetParaMode(int mode) {
    Ensure_Initialised();
    g.current.mode = mode;
}

int VuzWrt_GetParaMode() {
    Ensure_Initialised();
    return g.current.mode;
}

void VuzWrt_AddSpaceBefore(double cm) {
    Ensure_Initialised();
    g.current.space_before += cm;
}

void VuzWrt_SetIndent(double cm) {
    Ensure_Initialised();
    g.current.left_indent = cm;
}

double VuzWrt_GetIndent() {
    Ensure_Initialised();
    return g.current.left_indent;
}

void VuzWrt_SetRightIndent(double cm) {
    Ensure_Initialised();
    g.current.right_indent = cm;
}

double VuzWrt_GetRightIndent() {
    Ensure_Initialised();
    return g.current.right_indent;
}

void VuzWrt_SetExtraLength(double cm) {
    Ensure_Initialised();
    g.current.extra_length = cm;
}

double VuzWrt_GetExtraLength() {
    Ensure_Initialised();
    return g.current.extra_length;
}

void VuzWrt_SetScale(double scale) {
    Ensure_Initialised();
    g.current.scale = scale;
}

double VuzWrt_GetScale() {
    Ensure_Initialised();
    return g.current.scale;
}

// Only the bits 0x8, 0x80 and 0x100 of the current flags take the argument's
// values; the other bits stay.
void VuzWrt_SetParaFlags(unsigned bits) {
    Ensure_Initialised();
    constexpr unsigned settable = 0x8 | 0x80 | 0x100;
    g.current.flags = (g.current.flags & ~settable) | (bits & settable);
}

// Marks the last written format with 0x2000: the next end record carries it,
// and the next text of the open paragraph writes a format change.
void VuzWrt_SetParaFlag2000() {
    Ensure_Initialised();
    g.last_written.flags |= kParaFlag2000;
}

// Stores min(n, 100) tab stops (kinds per stop, or one kind for all) and makes
// the next format record carry them; without stops as VuzWrt_ClearTabs.
void VuzWrt_SetTabs(int kind, const unsigned kinds[], const double positions[], int n) {
    if (n <= 0 || !positions) {
        VuzWrt_ClearTabs();
        return;
    }
    const int count = n < kMaxTabs ? n : kMaxTabs;
    for (int i = 0; i < count; ++i) {
        g.tab_kinds[i] = kinds ? kinds[i] : static_cast<unsigned>(kind);
        g.tab_positions[i] = positions[i];
    }
    g.tab_count = count;
    Install_Tab_Writer();
}

// One single tab stop at a position above 0; otherwise as VuzWrt_ClearTabs.
void VuzWrt_SetTab(int kind, double position) {
    if (!(position > 0.0)) {
        VuzWrt_ClearTabs();
        return;
    }
    g.tab_kinds[0] = static_cast<unsigned>(kind);
    g.tab_positions[0] = position;
    g.tab_count = -1;
    Install_Tab_Writer();
}

// Empties the tab list; the next format record carries the empty list. Does
// nothing when there are no stops.
void VuzWrt_ClearTabs() {
    if (g.tab_count == 0) return;
    g.tab_count = 0;
    Install_Tab_Writer();
}

// Writes a format record (null format: the defaults), with the "#SHOWPARA"
// tag when asked, without the closing -1. Any failed write or writer fails the
// record with -1; what was written stays.
int VuzWrt_WriteParaFormat(FILE* stream, const VuzParaFormat* format, int with_tag) {
    if (!stream) return -1;
    VuzParaFormat defaults;
    if (!format) {
        VuzWrt_InitParaFormat(&defaults);
        format = &defaults;
    }
    const VuzParaFormat& f = *format;
    const unsigned flags = Derived_Flags(f);
    if (with_tag && Stream_Puts(stream, "\n#SHOWPARA\n") < 0) return -1;
    if (Stream_Printf(stream, "0x%x\n", flags) < 0) return -1;
    if ((flags & kParaFlagExtra1) && !f.extra_writer_1(stream, f.writer_argument)) return -1;
    if ((flags & kParaFlagExtra2) && !f.extra_writer_2(stream, f.writer_argument)) return -1;
    if (Stream_Printf(stream, "%d\n", f.mode) < 0) return -1;
    if ((flags & kParaFlagSpaceBefore) &&
        Stream_Printf(stream, "%d %.6g\n", Unit_Code(f.space_before_units), f.space_before) < 0)
        return -1;
    if ((flags & kParaFlagIndents) &&
        Stream_Printf(stream, "%d %.6g %d %.6g\n", Unit_Code(f.left_indent_units), f.left_indent,
                      Unit_Code(f.right_indent_units), f.right_indent) < 0)
        return -1;
    if ((flags & kParaFlagTabs) && !f.tab_writer(stream, f.writer_argument)) return -1;
    if ((flags & kParaFlagScale) && Stream_Printf(stream, "%.6g\n", f.scale) < 0) return -1;
    if ((flags & kParaFlagExtraLength) &&
        Stream_Printf(stream, "%d %.6g\n", Unit_Code(f.extra_length_units), f.extra_length) < 0)
        return -1;
    if ((flags & kParaFlagIntPair) && Stream_Printf(stream, "%d %d\n", f.int_pair_first, f.int_pair_second) < 0)
        return -1;
    return 0;
}

int VuzWrt_WriteParaFormatTagged(FILE* stream, const VuzParaFormat* format) {
    return VuzWrt_WriteParaFormat(stream, format, 1);
}

// The end record: 0x4 set unless final, 0x1000 and the length when the length
// is not 0.0, the line -1 when final.
int VuzWrt_WriteParaEnd(FILE* stream, const VuzParaEnd* end, int final) {
    if (!stream) return -1;
    VuzParaEnd e;
    VuzWrt_InitParaEnd(&e);
    if (end) e = *end;
    unsigned flags = e.flags;
    if (final) flags &= ~kParaEndContinues;
    else flags |= kParaEndContinues;
    if (e.length != 0.0) flags |= kParaEndLength;
    else flags &= ~kParaEndLength;
    if (Stream_Printf(stream, "0x%x\n", flags) < 0) return -1;
    if ((flags & kParaEndLength) && Stream_Printf(stream, "%d %.6g\n", Unit_Code(e.length_units), e.length) < 0)
        return -1;
    if (final && VuzWrt_WriteRecordEnd(stream) != 0) return -1;
    return 0;
}

int VuzWrt_WriteParaChange(FILE* stream, const VuzParaEnd* end, const VuzParaFormat* format) {
    if (VuzWrt_WriteParaEnd(stream, end, 0) != 0) return -1;
    return VuzWrt_WriteParaFormat(stream, format, 0);
}

int VuzWrt_WriteParaClose(FILE* stream, const VuzParaEnd* end) {
    return VuzWrt_WriteParaEnd(stream, end, 1);
}

// A null stream fails these three as every record writer.
int VuzWrt_WriteRecordEnd(FILE* stream) { return stream && Stream_Puts(stream, "-1\n") >= 0 ? 0 : -1; }

int VuzWrt_WriteEndOfText(FILE* stream) { return stream && Stream_Puts(stream, "#END_OF_TEXT\n") >= 0 ? 0 : -1; }

// The tab writer of the stream: the module's tab table as a single stop or a
// list (an empty list is the line "0x0 0").
int VuzWrt_WriteTabs(FILE* stream, void* /*argument*/) {
    if (g.tab_count < 0) return VuzWrt_WriteSingleTab(stream, static_cast<int>(g.tab_kinds[0]), g.tab_positions[0]);
    if (g.tab_count == 0) return VuzWrt_WriteTabList(stream, 0, nullptr, nullptr, 0);
    return VuzWrt_WriteTabList(stream, 0, g.tab_kinds, g.tab_positions, g.tab_count);
}

int VuzWrt_WriteTabList(FILE* stream, int kind, const unsigned kinds[], const double positions[], int n) {
    if (!stream) return 0;
    if (n > 0 && !positions) return 0;
    const int count = n > 0 ? n : 0;
    if (Stream_Printf(stream, "0x%x %d\n", 0u, count) < 0) return 0;
    for (int i = 0; i < count; ++i) {
        const unsigned k = kinds ? kinds[i] : static_cast<unsigned>(kind);
        if (Stream_Printf(stream, "%d %.6g\n", Unit_Code(k), positions[i]) < 0) return 0;
    }
    return 1;
}

int VuzWrt_WriteSingleTab(FILE* stream, int kind, double position) {
    if (!stream) return 0;
    if (Stream_Printf(stream, "0x%x\n", 2u) < 0) return 0;
    if (Stream_Printf(stream, "%d %.6g\n", Unit_Code(static_cast<unsigned>(kind)), position) < 0) return 0;
    return 1;
}

// A graphic block header (null: the defaults): the tag, both captions (or
// "0 0 0" each), the flags before the mode when there are any, the extra
// extents under flag 0x10000, the extents, the mode-3 value.
int VuzWrt_WriteGraphicHeader(FILE* stream, const VuzGraphicHeader* header) {
    if (!stream) return -1;
    VuzGraphicHeader defaults;
    if (!header) {
        VuzWrt_InitGraphicHeader(&defaults);
        header = &defaults;
    }
    const VuzGraphicHeader& h = *header;
    if (Stream_Puts(stream, "\n\n#SHOWGRAFIC\n") < 0) return -1;
    if (h.caption_writer_1) {
        if (!h.caption_writer_1(stream, h.writer_argument)) return -1;
    } else if (Stream_Puts(stream, "0 0 0\n") < 0) {
        return -1;
    }
    if (h.caption_writer_2) {
        if (!h.caption_writer_2(stream, h.writer_argument)) return -1;
    } else if (Stream_Puts(stream, "0 0 0\n") < 0) {
        return -1;
    }
    if (h.flags != 0 && Stream_Printf(stream, "-999 %d ", static_cast<int>(h.flags)) < 0) return -1;
    if (Stream_Printf(stream, "%d\n", h.mode) < 0) return -1;
    if ((h.flags & 0x10000) && Stream_Printf(stream, "%.6g %.6g %.6g %.6g\n", h.extra_extents[0], h.extra_extents[1],
                                             h.extra_extents[2], h.extra_extents[3]) < 0)
        return -1;
    if (Stream_Printf(stream, "%.6g %.6g %.6g %.6g\n", h.extents[0], h.extents[1], h.extents[2], h.extents[3]) < 0)
        return -1;
    if (h.mode == 3 && Stream_Printf(stream, "%.6g\n", h.mode3_value) < 0) return -1;
    return 0;
}

int VuzWrt_WriteZeroLine(FILE* stream) { return stream && Stream_Puts(stream, "0\n\n") >= 0 ? 0 : -1; }

void VuzWrt_ForgetParagraph() {
    if (g.state == kLineStart || g.state == kInLine) g.state = kNoParagraph;
    g.open_stream = nullptr;
}

void VuzWrt_ResetPrintStream() { g = PrintStreamState{}; }
