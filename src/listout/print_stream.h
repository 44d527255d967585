// The print stream: the main text entry of the printed list. Its text goes
// through VuzWrt_Printf; the records around it (and every other file's
// bytes) through Stream_Printf (base/stream_print.h names the entry point of
// every kind of stream).
//
// Text written with VuzWrt_Printf is grouped into paragraphs. A paragraph
// opens with a "#SHOWPARA" record that carries a paragraph format, holds the
// text lines (each begins with one blank) and closes with "#END_OF_TEXT" and
// an end record. The module keeps one current format that the setters change
// between calls; a format record is written only when the format (or the tab
// list) changed since the last record, and a change inside an open paragraph
// becomes a continuation ("#END_OF_TEXT", end record with flag 0x4, format
// record without the tag) without closing the paragraph.
//
// One list is written at a time: the state is module state for the process.
// An open paragraph belongs to the stream it was opened on; text or an end
// for a different stream never continues it (see VuzWrt_Printf).

#ifndef GK_LISTOUT_PRINT_STREAM_H
#define GK_LISTOUT_PRINT_STREAM_H

#include <cstdio>

// A writer called inside a record (extra writers, tab writer, captions):
// writes its part into the stream, returns non-zero on success.
using VuzRecordWriter = int (*)(FILE* stream, void* argument);

// Flag bits of a format record. The bits of the first group are always
// derived from the fields when a record is written.
inline constexpr unsigned kParaFlagExtra1 = 0x1;
inline constexpr unsigned kParaFlagExtra2 = 0x2;
inline constexpr unsigned kParaFlagSpaceBefore = 0x10;
inline constexpr unsigned kParaFlagIndents = 0x20;
inline constexpr unsigned kParaFlagTabs = 0x40;
inline constexpr unsigned kParaFlagIntPair = 0x200;
inline constexpr unsigned kParaFlagScale = 0x400;
inline constexpr unsigned kParaFlagExtraLength = 0x800;
// Bits of an end record.
inline constexpr unsigned kParaEndContinues = 0x4;
inline constexpr unsigned kParaEndLength = 0x1000;
inline constexpr unsigned kParaEndBoth80 = 0x100;
inline constexpr unsigned kParaFlag2000 = 0x2000;

// The paragraph format, in record order. Lengths in cm; a unit-flag word
// gives the unit code written before the length (2 for bit 0x2, else 1 for
// bit 0x1, else 4).
struct VuzParaFormat {
    unsigned flags;
    VuzRecordWriter extra_writer_1;
    VuzRecordWriter extra_writer_2;
    int mode;
    double space_before;
    double extra_length;
    unsigned space_before_units;
    unsigned extra_length_units;
    double left_indent;
    double right_indent;
    unsigned left_indent_units;
    unsigned right_indent_units;
    double scale;
    int int_pair_first;
    int int_pair_second;
    VuzRecordWriter tab_writer;
    void* writer_argument;  // passed to all three writers
};

// The end record of a paragraph.
struct VuzParaEnd {
    unsigned flags;
    double length;
    unsigned length_units;
};

// The record of a graphic block header.
struct VuzGraphicHeader {
    unsigned flags;
    VuzRecordWriter caption_writer_1;
    VuzRecordWriter caption_writer_2;
    int mode;
    double extents[4];
    double mode3_value;
    double extra_extents[4];
    void* writer_argument;
};

// Defaults: flags 0, no writers, mode 4, lengths 0.0 with unit flags 2,
// scale 1.0, integer pair 0 0.
void VuzWrt_InitParaFormat(VuzParaFormat* format);
// Defaults: flags 0, length 0.0, unit flags 2.
void VuzWrt_InitParaEnd(VuzParaEnd* end);
// Defaults: flags 0, no writers, mode 1, extents 0 10 0 5, mode-3 value 50,
// extra extents 0.
void VuzWrt_InitGraphicHeader(VuzGraphicHeader* header);

// Text and paragraphs. Results 0 for success, -1 for failure.
int VuzWrt_Printf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int VuzWrt_EndText(FILE* stream);

// Format setters and getters (no output).
void VuzWrt_ResetParaFormat();
void VuzWrt_SetParaMode(int mode);
int VuzWrt_GetParaMode();
void VuzWrt_AddSpaceBefore(double cm);
void VuzWrt_SetIndent(double cm);
double VuzWrt_GetIndent();

// Raises the indentation by cm (when on) while it lives and gives back the
// indentation it found when it goes, on every path out of a block.
class VuzWrt_IndentScope {
public:
    explicit VuzWrt_IndentScope(bool on, double cm = 0.3) : on_(on) {
        if (on_) {
            found_ = VuzWrt_GetIndent();
            VuzWrt_SetIndent(found_ + cm);
        }
    }
    ~VuzWrt_IndentScope() {
        if (on_) VuzWrt_SetIndent(found_);
    }
    VuzWrt_IndentScope(const VuzWrt_IndentScope&) = delete;
    VuzWrt_IndentScope& operator=(const VuzWrt_IndentScope&) = delete;

private:
    bool on_;
    double found_ = 0.0;
};
void VuzWrt_SetRightIndent(double cm);
double VuzWrt_GetRightIndent();
void VuzWrt_SetExtraLength(double cm);
double VuzWrt_GetExtraLength();
void VuzWrt_SetScale(double scale);
double VuzWrt_GetScale();
void VuzWrt_SetParaFlags(unsigned bits);
void VuzWrt_SetParaFlag2000();
void VuzWrt_SetTabs(int kind, const unsigned kinds[], const double positions[], int n);
void VuzWrt_SetTab(int kind, double position);
void VuzWrt_ClearTabs();

// Record writers for callers that build records themselves.
int VuzWrt_WriteParaFormat(FILE* stream, const VuzParaFormat* format, int with_tag);
int VuzWrt_WriteParaFormatTagged(FILE* stream, const VuzParaFormat* format);
int VuzWrt_WriteParaEnd(FILE* stream, const VuzParaEnd* end, int final);
int VuzWrt_WriteParaChange(FILE* stream, const VuzParaEnd* end, const VuzParaFormat* format);
int VuzWrt_WriteParaClose(FILE* stream, const VuzParaEnd* end);
int VuzWrt_WriteRecordEnd(FILE* stream);
int VuzWrt_WriteEndOfText(FILE* stream);
int VuzWrt_WriteTabs(FILE* stream, void* argument);  // 1 success, 0 failure
int VuzWrt_WriteTabList(FILE* stream, int kind, const unsigned kinds[], const double positions[], int n);
int VuzWrt_WriteSingleTab(FILE* stream, int kind, double position);
int VuzWrt_WriteGraphicHeader(FILE* stream, const VuzGraphicHeader* header);
int VuzWrt_WriteZeroLine(FILE* stream);

// Forgets an open paragraph without writing anything (its stream may be
// closed already): the next text opens a new paragraph. The list-file code
// calls it when it opens a list, so that a new stream never continues a
// paragraph of an earlier one.
void VuzWrt_ForgetParagraph();

// Back to the state of a fresh process (not initialised, default formats,
// no tab stops). For tests.
void VuzWrt_ResetPrintStream();

#endif
