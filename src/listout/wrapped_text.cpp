// Wrapped text in the printed list (see wrapped_text.h).
//
// Positions count from 0 at the start of the current line. The scan widens
// the line one character at a time; at k it first asks whether the
// characters 0 to k-1 are wider than the wrap width, and then whether the
// line ends at k (the next character is the end of the text or a line end).

#include "listout/wrapped_text.h"

#include "listout/print_stream.h"
#include "platform/window/fonts.h"

namespace {
constexpr int kDefaultWrapWidth = 600;
int wrap_width = kDefaultWrapWidth;

void Write_Empty_Line(FILE* list) { VuzWrt_Printf(list, " \n"); }

}  // namespace

int Wrapped_Line_Length(const char* text, int width) {
    for (int k = 0;; ++k) {
        if (pxQTxX(text, k) > width) {
            const int n = k;
            for (int j = n; j >= 1; --j) {
                if (text[j] == ' ') return j + 1;
            }
            return n > 1 ? n : 1;
        }
        if (text[k + 1] == '\0' || text[k + 1] == '\n') return k + 1;
    }
}

namespace {
int Line_Length(const char* text) { return Wrapped_Line_Length(text, wrap_width); }
}  // namespace

void Set_Wrap_Width(int pixels) { wrap_width = pixels; }
int Wrap_Width() { return wrap_width; }
void Reset_Wrapped_Text() { wrap_width = kDefaultWrapWidth; }

void Write_Wrapped_Text(FILE* list, const char* text) {
    if (list == nullptr || text == nullptr) return;
    const char* p = text;
    while (*p == '\n') {
        Write_Empty_Line(list);
        ++p;
    }
    while (*p != '\0') {
        const int length = Line_Length(p);
        VuzWrt_Printf(list, "%.*s\n", length, p);
        p += length;
        if (*p == '\n') {
            ++p;
            while (*p == '\n') {
                Write_Empty_Line(list);
                ++p;
            }
        }
    }
}
