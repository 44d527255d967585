// The message core: routing of formatted texts by MessageMode, the leading
// caret codes, the drawing cursor of mode 4 and the table of collected hints.
//
// Invariants: a hint category is either free (no lines allocated, count and
// capacity 0, empty title) or in use; 0 <= count <= capacity in every category;
// every stored line is terminated within its 500 bytes. The formatting buffers
// live on the stack, so reporting exhausted memory never needs memory.

#include "base/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cp850.h"
#include "base/memory.h"
#include "platform/window/messages.h"

namespace {

constexpr int kMaxText = 500;          // characters of a formatted text
constexpr int kLineBytes = 500;        // bytes of a stored hint line
constexpr int kCategories = 10;
constexpr int kTitleChars = 199;
constexpr int kCapacityStep = 10;
constexpr int kCursorX = 15;
constexpr int kCursorY = 20;
constexpr int kFontWord = 4096;
constexpr int kBoldBit = 0x10000;

using HintLine = char[kLineBytes];

struct HintCategory {
    int in_use = 0;
    char title[kTitleChars + 1] = {};
    HintLine* lines = nullptr;
    int count = 0;
    int capacity = 0;
    int symbol = -1;
};

int messages_enabled = 1;
int message_mode = 0;
int console_switch = 0;
int cursor_x = kCursorX;
int cursor_y = kCursorY;
MessageLineDrawer line_drawer = nullptr;
HintCategory hints[kCategories];
int current_category = 0;

bool Valid_Category(int category) { return category >= 0 && category < kCategories; }

void Reset_Cursor() {
    cursor_x = kCursorX;
    cursor_y = kCursorY;
}

// Formats into a buffer of kMaxText + 1 bytes; longer output is cut.
void Format_Text(char (&buffer)[kMaxText + 1], const char* format, va_list args) {
    std::vsnprintf(buffer, sizeof buffer, format, args);
}

void Collect_Line(const char* text) {
    if (!Valid_Category(current_category)) return;
    HintCategory& cat = hints[current_category];
    if (!cat.in_use) return;
    // A stored line keeps at most kLineBytes - 2 characters of text; the
    // repetition test compares what would be stored with each whole stored
    // line, so a hint that only begins like an earlier one is kept.
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(kLineBytes - 2)) length = kLineBytes - 2;
    if (length > 2) {
        for (int i = 0; i < cat.count; ++i) {
            if (std::strncmp(cat.lines[i], text, length) == 0 && cat.lines[i][length] == '\n') return;
        }
    }
    if (cat.count >= cat.capacity) {
        const int capacity = cat.capacity + kCapacityStep;
        cat.lines = static_cast<HintLine*>(
            Mem_Realloc(cat.lines, static_cast<size_t>(capacity) * sizeof(HintLine), 0));
        cat.capacity = capacity;
    }
    std::snprintf(cat.lines[cat.count], kLineBytes, "%.*s\n", static_cast<int>(length), text);
    ++cat.count;
}

void Draw_Line(const char* text) {
    char line[kMaxText + 1];
    std::snprintf(line, sizeof line, "%s", text);
    const size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
    int font_word = kFontWord;
    int advance = 16;
    const char* p = line;
    while (p[0] == '^' && p[1] != '\0') {
        switch (p[1]) {
            case 'b': font_word |= kBoldBit; break;
            case 'p': font_word ^= kFontWord; break;
            case '2': advance = 8; break;
            default: break;
        }
        p += 2;
    }
    if (line_drawer != nullptr) line_drawer(font_word, cursor_x, cursor_y, advance, p);
    cursor_y += advance;
}

// Steps 3 to 8 of routing a finished text.
void Route_Text(const char* text) {
    if (console_switch && (message_mode == 0 || message_mode == 4)) message_mode = 1;
    switch (message_mode) {
        case 1:
            std::fputs(Skip_Leading_Codes(text), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            break;
        case 2: Collect_Line(text); break;
        case 3: break;
        case 4: Draw_Line(text); break;
        default: PrintMessage("%s", Skip_Leading_Codes(text)); break;
    }
}

// Routes the text in the given mode and restores the mode before it.
void Route_In_Mode(int mode, const char* text) {
    const int previous = message_mode;
    Set_Message_Mode(mode);
    Route_Text(text);
    Set_Message_Mode(previous);
}

// Wraps a user text as "^bFEHLER: %s!" and the like and routes it, in the
// current mode (mode < 0) or in the given one.
void Route_Wrapped(int mode, const char* wrapper, const char* format, va_list args) {
    if (!messages_enabled || format == nullptr) return;
    char user[kMaxText + 1];
    Format_Text(user, format, args);
    char text[kMaxText + 1];
    std::snprintf(text, sizeof text, wrapper, user);
    if (mode < 0) {
        Route_Text(text);
    } else {
        Route_In_Mode(mode, text);
    }
}

constexpr const char* kErrorWrapper = "^bFEHLER: %s!";
constexpr const char* kWarningWrapper = "^bWARNUNG: %s!";
constexpr const char* kHintWrapper = "^bHINWEIS: %s.";

}  // namespace

// Formats the text and routes it by MessageMode; nothing when messages are
// disabled or the format is empty.
void Program_Message(const char* format, ...) {
    if (!messages_enabled || format == nullptr || format[0] == '\0') return;
    char text[kMaxText + 1];
    va_list args;
    va_start(args, format);
    Format_Text(text, format, args);
    va_end(args);
    Route_Text(text);
}

// Program_Message in the given mode; the previous mode is restored afterwards
// (entering or returning to mode 4 resets the cursor).
void Program_Message_in_Mode(int mode, const char* format, ...) {
    const int previous = message_mode;
    Set_Message_Mode(mode);
    if (messages_enabled && format != nullptr && format[0] != '\0') {
        char text[kMaxText + 1];
        va_list args;
        va_start(args, format);
        Format_Text(text, format, args);
        va_end(args);
        Route_Text(text);
    }
    Set_Message_Mode(previous);
}

void Error_Message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Route_Wrapped(-1, kErrorWrapper, format, args);
    va_end(args);
}

void Warning_Message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Route_Wrapped(-1, kWarningWrapper, format, args);
    va_end(args);
}

void Hint_Message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Route_Wrapped(-1, kHintWrapper, format, args);
    va_end(args);
}

void Error_Message_in_Mode(int mode, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Route_Wrapped(mode, kErrorWrapper, format, args);
    va_end(args);
}

void Warning_Message_in_Mode(int mode, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Route_Wrapped(mode, kWarningWrapper, format, args);
    va_end(args);
}

void Hint_Message_in_Mode(int mode, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Route_Wrapped(mode, kHintWrapper, format, args);
    va_end(args);
}

// Collects the text as a hint of the current category (mode 2).
void Collect_Hint(const char* format, ...) {
    if (!messages_enabled || format == nullptr || format[0] == '\0') return;
    char text[kMaxText + 1];
    va_list args;
    va_start(args, format);
    Format_Text(text, format, args);
    va_end(args);
    Route_In_Mode(2, text);
}

void Set_Message_Mode(int mode) {
    message_mode = mode;
    if (mode == 4) Reset_Cursor();
}

int Get_Message_Mode() { return message_mode; }

void Messages_Off() { messages_enabled = 0; }
void Messages_On() { messages_enabled = 1; }
int Messages_Enabled() { return messages_enabled; }

void Set_Console_Messages(int flag) { console_switch = flag; }

void Fatal_Out_Of_Memory() {
    Init_Message();
    Fill_Message("%s", cp850("Die Aktion erfordert eine Speicherkapazität, die"));
    Fill_Message("%s", cp850("vom Rechner zur Zeit nicht zur Verfügung gestellt"));
    Fill_Message("%s", cp850("wird. Die Sitzung muß leider abgebrochen werden."));
    Draw_Message();
    std::exit(0);
}

const char* Skip_Leading_Codes(const char* text) {
    if (text == nullptr) return "";
    while (text[0] == '^' && text[1] != '\0') text += 2;
    return text;
}

void Set_Message_Line_Drawer(MessageLineDrawer drawer) { line_drawer = drawer; }

void Set_Message_Cursor(int x, int y) {
    cursor_x = x;
    cursor_y = y;
}

int Message_Cursor_X() { return cursor_x; }
int Message_Cursor_Y() { return cursor_y; }

int Open_Hint_Category() {
    for (int i = 0; i < kCategories; ++i) {
        HintCategory& cat = hints[i];
        if (cat.in_use) continue;
        cat.in_use = 1;
        cat.count = 0;
        cat.capacity = 0;
        cat.symbol = -1;
        current_category = i;
        return i;
    }
    return -1;
}

int Select_Hint_Category(int category) {
    if (!Valid_Category(category)) return 2;
    if (!hints[category].in_use) return 1;
    current_category = category;
    return 0;
}

int Set_Hint_Category_Title(int category, const char* title) {
    if (!Valid_Category(category)) return 2;
    HintCategory& cat = hints[category];
    if (!cat.in_use) return 1;
    std::snprintf(cat.title, sizeof cat.title, "%s", title ? title : "");
    return 0;
}

int Hint_Count(int category) {
    if (!Valid_Category(category) || !hints[category].in_use) return 0;
    return hints[category].count;
}

int Current_Hint_Count() { return Hint_Count(current_category); }

int Set_Hint_Symbol(int category, int symbol) {
    if (Valid_Category(category)) hints[category].symbol = symbol;
    return category;
}

void Close_Hint_Category(int category) {
    if (!Valid_Category(category)) return;
    HintCategory& cat = hints[category];
    if (!cat.in_use) return;
    cat.title[0] = '\0';
    Mem_Free(&cat.lines);
    cat.count = 0;
    cat.capacity = 0;
    cat.in_use = 0;
}

int Current_Hint_Category() { return current_category; }

int Hint_Category_In_Use(int category) {
    return Valid_Category(category) ? hints[category].in_use : 0;
}

const char* Hint_Category_Title(int category) {
    return Valid_Category(category) ? hints[category].title : "";
}

const char* Hint_Line(int category, int index) {
    if (!Valid_Category(category)) return nullptr;
    const HintCategory& cat = hints[category];
    if (!cat.in_use || index < 0 || index >= cat.count) return nullptr;
    return cat.lines[index];
}

int Hint_Symbol(int category) { return Valid_Category(category) ? hints[category].symbol : -1; }

int Hint_Capacity(int category) {
    return Valid_Category(category) ? hints[category].capacity : 0;
}

void Reset_Messages() {
    for (int i = 0; i < kCategories; ++i) Close_Hint_Category(i);
    for (HintCategory& cat : hints) cat.symbol = -1;
    current_category = 0;
    messages_enabled = 1;
    message_mode = 0;
    console_switch = 0;
    line_drawer = nullptr;
    Reset_Cursor();
}
