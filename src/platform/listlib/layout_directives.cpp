// The layout calls of the list library: each writes one "#LAYOUT" directive
// line into the list stream (the form is docs/list-layout-directives.md).
//
// Invariants:
//   - A directive always stands on a line of its own. When the stream's last
//     byte is not a line end, the directive is preceded by a line end and the
//     line "#LAYOUT BREAK"; the writer's own bytes are never changed, only
//     whole lines are put between them.
//   - A list begins with its own first record: a call made while the stream's
//     position is 0 is held for that stream and written, unchanged and in
//     order, in front of the stream's next directive or by
//     VUZ_flushDirectives, and then forgotten.
//   - Held lines reach only the stream they were made for. An entry keeps the
//     stream's identity (stream_probe.h, the file the stream writes; a list
//     stream of the library, list_stream.h, is known by its address while it
//     is open and forgets its held lines when it is closed); an
//     entry whose stream has been closed and whose address came back for a
//     stream of another file is dropped unwritten when that address is next
//     used, and Listlib_New_Stream drops the entry of an address that the
//     list file code has just opened a new list at (the same file again
//     included). At most kMaxHeldStreams entries are kept; the oldest goes
//     first.
//   - The position and last byte come from the list stream itself when the
//     list was opened through Listlib_List_Stream (the program's lists are);
//     only another stream is asked from the outside (stream_probe.h).
//   - Numbers are formatted without regard to the process locale.

#include "platform/listlib/listlib.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/listlib/list_bytes.h"
#include "platform/listlib/list_stream.h"
#include "platform/listlib/stream_probe.h"
#include "platform/os/stdio_table.h"

namespace {

constexpr const char* kBreakLine = "#LAYOUT BREAK\n";
constexpr std::size_t kMaxHeldStreams = 8;

struct HeldDirectives {
    FILE* stream;
    StreamIdentity identity;
    std::string lines;
};

std::vector<HeldDirectives> held;

void Drop_Held(std::size_t index) {
    Release_Stream_Identity(&held[index].identity);
    held.erase(held.begin() + static_cast<long>(index));
}

// The entry held for the stream, or -1. An entry whose stream is no longer
// the one it was made for is dropped on the way.
int Held_Index(FILE* stream) {
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i].stream != stream) continue;
        if (Stream_Is(stream, held[i].identity)) return static_cast<int>(i);
        Drop_Held(i);
        return -1;
    }
    return -1;
}

void Write_Text(FILE* stream, const std::string& text) {
    const KSVStdioTable* table = KSV_STDIO_FCT;
    if (table != nullptr && table->fputs != nullptr) {
        table->fputs(text.c_str(), stream);
    } else {
        std::fputs(text.c_str(), stream);
    }
}

// How far the stream has been written and its last byte (-1: none, or it
// cannot tell). A list stream of the library knows both; of another stream
// its position is asked and its last byte read back from its file.
struct WrittenSoFar {
    long position;
    int last_byte;
};

WrittenSoFar Written_So_Far(FILE* stream) {
    WrittenSoFar w{-1, -1};
    if (Listlib_List_Written(stream, &w.position, &w.last_byte)) return w;
    w.position = Stream_Position(stream);
    if (w.position > 0) w.last_byte = Stream_Last_Byte(stream, w.position);
    return w;
}

// What goes before a directive: the line end and break line when the stream
// stands inside a line.
std::string Line_Start(const WrittenSoFar& w) {
    return w.last_byte >= 0 && w.last_byte != '\n' ? std::string("\n") + kBreakLine : std::string();
}

// Writes the line (or holds it; see the file comment).
void Emit(FILE* stream, const std::string& line) {
    if (stream == nullptr) return;
    int index = Held_Index(stream);
    const WrittenSoFar written = Written_So_Far(stream);
    if (written.position == 0) {
        if (index < 0) {
            if (held.size() >= kMaxHeldStreams) Drop_Held(0);
            held.push_back(HeldDirectives{stream, Stream_Identity(stream), std::string()});
            index = static_cast<int>(held.size()) - 1;
        }
        held[static_cast<std::size_t>(index)].lines += line;
        return;
    }
    std::string text = Line_Start(written);
    if (index >= 0) {
        text += held[static_cast<std::size_t>(index)].lines;
        Drop_Held(static_cast<std::size_t>(index));
    }
    text += line;
    Write_Text(stream, text);
}

// A length in cm, "%.4f" in the C locale.
std::string Cm(float cm) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(cm), std::chars_format::fixed, 4);
    return std::string(buffer, result.ptr);
}

std::string Int(int value) { return std::to_string(value); }

std::string Hex(unsigned value) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    return "0x" + std::string(buffer, result.ptr);
}

// The bookmark text between its delimiters: the delimiter bytes themselves
// are dropped, line ends become blanks so the directive stays one line.
std::string Bookmark_Text(const char* text) {
    std::string out(1, kNameOpen);
    for (const char* p = text; *p; ++p) {
        if (*p == kNameOpen || *p == kNameClose) continue;
        out += *p == '\n' || *p == '\r' ? ' ' : *p;
    }
    out += kNameClose;
    return out;
}

}  // namespace

void Listlib_New_Stream(FILE* f) {
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i].stream == f) {
            Drop_Held(i);
            return;
        }
    }
}

void Listlib_Reset() {
    while (!held.empty()) Drop_Held(held.size() - 1);
}

void VUZ_setYPositionCM(FILE* f, int mode, float cm) { Emit(f, "#LAYOUT YPOS " + Int(mode) + " " + Cm(cm) + "\n"); }

void VUZ_reserveSpaceCM(FILE* f, float cm) { Emit(f, "#LAYOUT RESERVE " + Cm(cm) + "\n"); }

void VUZ_setMarginsCM(FILE* f, int mode, float left, float right) {
    Emit(f, "#LAYOUT MARGINS " + Int(mode) + " " + Cm(left) + " " + Cm(right) + "\n");
}

void VUZ_pushMargins(FILE* f) { Emit(f, "#LAYOUT PUSHMARGINS\n"); }

void VUZ_popMargins(FILE* f, unsigned flags) { Emit(f, "#LAYOUT POPMARGINS " + Hex(flags) + "\n"); }

void VUZ_resetMaxMargin(FILE* f) { Emit(f, "#LAYOUT RESETMAXMARGIN\n"); }

void VUZ_setBookmark(FILE* f, int code, const char* text) {
    Emit(f, "#LAYOUT BOOKMARK " + Int(code) + " " + (text ? Bookmark_Text(text) : std::string("-")) + "\n");
}

void VUZ_storeYPosition(FILE* f, int slot) { Emit(f, "#LAYOUT STOREY " + Int(slot) + "\n"); }

void VUZ_restoreYPosition(FILE* f, int slot) { Emit(f, "#LAYOUT RESTOREY " + Int(slot) + "\n"); }

void VUZ_setFlags(FILE* f, unsigned flags) { Emit(f, "#LAYOUT FLAGS " + Hex(flags) + "\n"); }

void VUZ_setConvertionFlags(FILE* f, int n) { Emit(f, "#LAYOUT CONVERSION " + Int(n) + "\n"); }

void VUZ_setLayout(FILE* f, int n) { Emit(f, "#LAYOUT LAYOUT " + Int(n) + "\n"); }

// Writes the held lines where the stream stands now (after a break line when
// it stands inside a line) and forgets them; nothing when none are held.
void VUZ_flushDirectives(FILE* f) {
    if (f == nullptr) return;
    const int index = Held_Index(f);
    if (index < 0) return;
    const WrittenSoFar written = Written_So_Far(f);
    std::string text = written.position > 0 ? Line_Start(written) : std::string();
    text += held[static_cast<std::size_t>(index)].lines;
    Drop_Held(static_cast<std::size_t>(index));
    Write_Text(f, text);
}
