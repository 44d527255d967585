// The tool-file services. Module state: the console switch, the buffers of the
// number words and of Int_List_Text, the remembered version number and
// installation test, the 100 timing slots and the stack of periodic sheet
// callbacks. Every text buffer is written with its bound; the growing buffers
// come from the counted memory helpers, so running out of memory ends the
// program there.

#include "base/tool_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <ctime>
#include <string>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/list_format.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/program_version.h"
#include "platform/window/environment.h"
#include "platform/window/prop_sheets.h"

namespace {

constexpr const char* kWordError = "-Fehler-";
constexpr int kWordBuffer = 256;
constexpr int kTimingSlots = 100;

int console_output = 1;

char* list_text = nullptr;
size_t list_text_size = 0;

int last_version_number = 0;

int lixa_installed = -1;  // -1: not tested yet

int timing_on = 0;
int timing_started = 0;
clock_t timing_slots[kTimingSlots];

SheetPeriodicFunc* callback_stack = nullptr;
int callback_count = 0;
int callback_capacity = 0;

int Set_Periodic(SheetPeriodicFunc callback) { return Set_CallSometimesFunc_to_PS(callback); }

SheetPeriodicFunc Callback_Top() {
    return callback_count > 0 ? callback_stack[callback_count - 1] : nullptr;
}

// Appends formatted text at *pos within size bytes; output that does not fit
// is cut (the buffer stays terminated).
void Append_Number(char* buffer, size_t size, size_t* pos, const char* format, long long value) {
    if (*pos >= size) return;
    const int n = std::snprintf(buffer + *pos, size - *pos, format, value);
    if (n < 0) return;
    *pos += static_cast<size_t>(n);
    if (*pos >= size) *pos = size - 1;
}

void Append_Text(char* buffer, size_t size, size_t* pos, const char* text) {
    if (*pos >= size) return;
    const int n = std::snprintf(buffer + *pos, size - *pos, "%s", text);
    if (n < 0) return;
    *pos += static_cast<size_t>(n);
    if (*pos >= size) *pos = size - 1;
}

int Digits_Of(long long value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Writes the words into the buffer of the caller's operation.
const char* Words(char (&buffer)[kWordBuffer], const char* a, const char* b = "",
                  const char* c = "") {
    size_t pos = 0;
    for (const char* part : {a, b, c}) {
        for (; *part != '\0' && pos + 1 < sizeof buffer; ++part) buffer[pos++] = *part;
    }
    buffer[pos] = '\0';
    return buffer;
}

// The last word of a version text: behind its last blank that is neither
// its first nor its last character; the whole text without one.
const char* Last_Word(const char* text) {
    const size_t length = std::strlen(text);
    for (size_t i = length; i-- > 0;) {
        if (text[i] == ' ' && i != 0 && i + 1 != length) return text + i + 1;
    }
    return text;
}

}  // namespace

// Prints on standard output and flushes while console output is on; returns
// the printed length, 0 while it is off.
int Console_Printf(const char* format, ...) {
    if (!console_output || format == nullptr) return 0;
    va_list args;
    va_start(args, format);
    const int n = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return n;
}

void Set_Console_Output(int on) { console_output = on ? 1 : 0; }

// Copies at most size - 1 characters and zero-fills the rest of the size
// bytes; a null target or source or a size below 1 leaves the target alone.
char* Str_Copy_Bounded(char* target, const char* source, int size) {
    if (target == nullptr || source == nullptr || size < 1) return target;
    size_t i = 0;
    const size_t limit = static_cast<size_t>(size) - 1;
    for (; i < limit && source[i] != '\0'; ++i) target[i] = source[i];
    std::memset(target + i, 0, static_cast<size_t>(size) - i);
    return target;
}

// Writes exactly width characters (the source cut or padded with blanks; a
// null source as empty) and a terminator: the target holds width + 1 bytes.
char* Str_Copy_Padded(char* target, const char* source, int width) {
    if (target == nullptr || width < 1) return target;
    int i = 0;
    if (source != nullptr) {
        for (; i < width && source[i] != '\0'; ++i) target[i] = source[i];
    }
    for (; i < width; ++i) target[i] = ' ';
    target[width] = '\0';
    return target;
}

// Walks back over the trailing run of blanks and newlines and ends the text
// at every blank met; a trailing run of newlines alone stays.
void Trim_Trailing_Blanks(char* text) {
    if (text == nullptr) return;
    for (size_t i = std::strlen(text); i-- > 0;) {
        if (text[i] == ' ') {
            text[i] = '\0';
        } else if (text[i] != '\n') {
            break;
        }
    }
}

// The numbers as a German list: runs of consecutive numbers as "a bis b",
// the last separator " und" (1, 2, 3, 4, 7 -> "1 bis 4 und 7"); the last
// number never joins a run. Empty for n < 1 or no array.
const char* Int_List_Text(int n, const int* values) {
    if (n < 1 || values == nullptr) return "";
    long long largest = 0;
    for (int i = 0; i < n; ++i) {
        const long long a = values[i] < 0 ? -static_cast<long long>(values[i]) : values[i];
        if (a > largest) largest = a;
    }
    const size_t size = static_cast<size_t>(Digits_Of(largest) + 10) * static_cast<size_t>(n) + 25;
    if (size > list_text_size) {
        list_text = static_cast<char*>(Mem_Realloc(list_text, size, 0));
        list_text_size = size;
    }
    size_t pos = 0;
    list_text[0] = '\0';
    int i = 0;
    while (i < n) {
        Append_Number(list_text, list_text_size, &pos, "%lld, ", values[i]);
        int j = i + 1;
        bool run = false;
        while (j < n - 1 && static_cast<long long>(values[j]) == values[j - 1] + 1LL) {
            if (!run) {
                pos -= 2;  // the ", " just written becomes " bis "
                Append_Text(list_text, list_text_size, &pos, " bis ");
                run = true;
            }
            ++j;
        }
        if (run) {
            Append_Number(list_text, list_text_size, &pos, "%lld, ", values[j - 1]);
            i = j;
        } else {
            ++i;
        }
    }
    if (pos >= 2) list_text[pos - 2] = '\0';
    char* comma = std::strrchr(list_text, ',');
    if (comma != nullptr) {
        const size_t tail = std::strlen(comma + 1);
        std::memmove(comma + 4, comma + 1, tail + 1);
        std::memcpy(comma, " und", 4);
    }
    return list_text;
}

const char* German_Unit_Word(int n, int flag) {
    static const char* const kWords[] = {
        nullptr, "ein", "zwei", "drei", "vier", cp850("fünf"), "sechs", "sieben", "acht",
        "neun", "zehn", "elf", cp850("zwölf"), "dreizehn", "vierzehn", cp850("fünfzehn"),
        "sechszehn", "siebzehn", "achtzehn", "neunzehn",
    };
    if (n == 1) return flag ? "eins" : "ein";
    if (n < 1 || n > 19) return kWordError;
    return kWords[n];
}

const char* German_Tens_Word(int n) {
    static const char* const kWords[] = {
        "zwanzig", "dreissig", "vierzig", cp850("fünfzig"), "sechzig", "siebzig", "achtzig",
        "neunzig",
    };
    if (n < 20 || n > 99) return kWordError;
    return kWords[n / 10 - 2];
}

const char* German_Words_Below_100(int n, int flag) {
    static char buffer[kWordBuffer];
    if (n < 20) return Words(buffer, German_Unit_Word(n, flag));
    if (n % 10 == 0) return Words(buffer, German_Tens_Word(n));
    return Words(buffer, German_Unit_Word(n % 10, 0), "und", German_Tens_Word(n));
}

const char* German_Words_Below_1000(int n, int flag) {
    static char buffer[kWordBuffer];
    if (n < 100) return Words(buffer, German_Words_Below_100(n, flag));
    const int rest = n % 100;
    char hundreds[kWordBuffer];
    Words(hundreds, German_Unit_Word(n / 100, 0), "hundert");
    return Words(buffer, hundreds, rest != 0 ? German_Words_Below_100(rest, flag) : "");
}

const char* German_Words_Below_Million(unsigned n) {
    static char buffer[kWordBuffer];
    char thousands[kWordBuffer] = "";
    if (n / 1000 > 0) {
        Words(thousands, German_Words_Below_1000(static_cast<int>(n / 1000), 0), "tausend");
    }
    const int rest = static_cast<int>(n % 1000);
    return Words(buffer, thousands, rest != 0 ? German_Words_Below_1000(rest, 1) : "");
}

const char* German_Words_Below_Billion(unsigned n) {
    static char buffer[kWordBuffer];
    const unsigned millions = n / 1000000;
    char head[kWordBuffer] = "";
    if (millions == 1) {
        Words(head, "einemillion");
    } else if (millions > 1) {
        Words(head, German_Words_Below_1000(static_cast<int>(millions), 0), "millionen");
    }
    const unsigned rest = n % 1000000;
    return Words(buffer, head, rest != 0 ? German_Words_Below_Million(rest) : "");
}

const char* German_Words_Full(unsigned n) {
    static char buffer[kWordBuffer];
    const unsigned milliards = n / 1000000000u;
    char head[kWordBuffer] = "";
    if (milliards == 1) {
        Words(head, "einemilliarde");
    } else if (milliards > 1) {
        Words(head, German_Words_Below_100(static_cast<int>(milliards), 0), "milliarden");
    }
    const unsigned rest = n % 1000000000u;
    return Words(buffer, head, rest != 0 ? German_Words_Below_Billion(rest) : "");
}

// The number in German words with a capital first letter: "Null" for 0,
// "Zahl zu gross" from 4294967286 on.
const char* Num_ToGermanWords(unsigned n) {
    static char buffer[kWordBuffer];
    if (n == 0) return "Null";
    if (n >= 4294967286u) return "Zahl zu gross";
    Words(buffer, German_Words_Full(n));
    buffer[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(buffer[0])));
    return buffer;
}

// "keiner", "einer", "zwei" ... "neun" for 0 to 9, any other number in digits.
const char* Num_To_German_Pronoun(int n) {
    static const char* const kWords[] = {
        "keiner", "einer", "zwei", "drei", "vier", cp850("fünf"), "sechs", "sieben", "acht",
        "neun",
    };
    static char buffer[16];
    if (n >= 0 && n <= 9) return kWords[n];
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

// Reads the last word of a version text as number, separator, number,
// separator, suffix. Missing numbers are 0, a missing suffix "???"; the
// suffix buffer (4 bytes) gets at most three characters, zero-filled.
void Version_Parse(const char* text, int* first, int* second, char* suffix) {
    int a = 0;
    int b = 0;
    char separator1 = 0;
    char separator2 = 0;
    char word[5] = {};
    int got = 0;
    if (text != nullptr) {
        got = Scan_Text(Last_Word(text), "%d%c%d%c%4s", &a, &separator1, &b, &separator2, word);
    }
    if (got < 1) a = 0;
    if (got < 3) b = 0;
    if (got < 5) std::memcpy(word, "???", 4);
    if (first != nullptr) *first = a;
    if (second != nullptr) *second = b;
    if (suffix != nullptr) {
        std::memset(suffix, 0, 4);
        std::memcpy(suffix, word, std::strlen(word) < 3 ? std::strlen(word) : 3);
    }
}

// 1 when a is newer (greater second number, or equal second and greater
// first number), -1 when b is newer, else strcmp of the suffixes.
int Version_Compare(const char* a, const char* b) {
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    char sa[4];
    char sb[4];
    Version_Parse(a, &a1, &a2, sa);
    Version_Parse(b, &b1, &b2, sb);
    if (a2 > b2 || (a2 == b2 && a1 > b1)) return 1;
    if (b2 > a2 || (b2 == a2 && b1 > a1)) return -1;
    return std::strcmp(sa, sb);
}

// The second number of the last word of the folder's version text (0 when
// the text has no blank); the previous result (0 at first) when the text
// cannot be read.
int Read_Version_Number(const char* program_folder) {
    const char* text = Read_Program_Version(program_folder);
    if (text == nullptr) return last_version_number;
    if (std::strchr(text, ' ') == nullptr) {
        last_version_number = 0;
    } else {
        Version_Parse(text, nullptr, &last_version_number, nullptr);
    }
    return last_version_number;
}

// Replaces every occurrence of the search text in the text file, line by
// line, left to right and never inside a replacement; returns the number of
// replacements, 0 for an empty search text, -1 on any failure. The new text is
// written to a unique file beside the old one and renamed over it, so a
// failure leaves the file as it was.
int File_ReplaceText(const char* path, const char* search, const char* replacement) {
    if (path == nullptr || search == nullptr || replacement == nullptr) return -1;
    FILE* in = std::fopen(path, "r");
    if (in == nullptr) return -1;
    if (search[0] == '\0') {
        std::fclose(in);
        return 0;
    }
    std::string temp_name = std::string(path) + ".tmpXXXXXX";
    const int fd = mkstemp(temp_name.data());
    if (fd < 0) {
        std::fclose(in);
        return -1;
    }
    struct stat info;
    if (fstat(fileno(in), &info) == 0) fchmod(fd, info.st_mode & 07777);
    FILE* out = fdopen(fd, "w");
    if (out == nullptr) {
        close(fd);
        unlink(temp_name.c_str());
        std::fclose(in);
        return -1;
    }
    const size_t search_length = std::strlen(search);
    int count = 0;
    bool failed = false;
    char* line = nullptr;
    size_t line_size = 0;
    ssize_t length;
    std::string built;
    while ((length = getline(&line, &line_size, in)) > 0) {
        built.clear();
        const char* p = line;
        const char* end = line + length;
        while (p < end) {
            const char* hit = static_cast<const char*>(memmem(p, static_cast<size_t>(end - p),
                                                              search, search_length));
            if (hit == nullptr) {
                built.append(p, static_cast<size_t>(end - p));
                break;
            }
            built.append(p, static_cast<size_t>(hit - p));
            built.append(replacement);
            p = hit + search_length;
            ++count;
        }
        if (std::fwrite(built.data(), 1, built.size(), out) != built.size()) {
            failed = true;
            break;
        }
    }
    std::free(line);
    if (std::ferror(in)) failed = true;
    std::fclose(in);
    if (std::fclose(out) != 0) failed = true;
    if (failed || std::rename(temp_name.c_str(), path) != 0) {
        unlink(temp_name.c_str());
        return -1;
    }
    return count;
}

// The file's modification time in seconds (32 bits), -1 when its status
// cannot be read.
int File_Mod_Time(const char* path) {
    struct stat info;
    if (path == nullptr || stat(path, &info) != 0) return -1;
    return static_cast<int>(static_cast<int32_t>(info.st_mtime));
}

// Reads the file's status; 1 whatever the outcome.
int File_Stat_Probe(const char* path) {
    struct stat info;
    if (path != nullptr) stat(path, &info);
    return 1;
}

// 1 when the cross-section program Q8-LIXA/Q.exe lies in the program folder
// (EXEC); tested on the first call only, 0 without EXEC.
int Lixa_Program_Installed() {
    if (lixa_installed >= 0) return lixa_installed;
    const char* exec = KSVGetEnv("EXEC");
    lixa_installed = 0;
    if (exec != nullptr) {
        const std::string path = std::string(exec) + "/Q8-LIXA/Q.exe";
        lixa_installed = access(path.c_str(), F_OK) == 0 ? 1 : 0;
    }
    return lixa_installed;
}

void Timing_Enable(int on) {
    if (on) {
        Console_Printf("\n>> Rechenzeitmessung aktiviert\n");
    } else if (timing_on) {
        Console_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    }
    timing_on = on;
}

// Records the processor clock of the slot (0 to 99) while measurement is on;
// the first start of the run clears all slots.
void Timing_Start(int slot) {
    if (!timing_on || slot < 0 || slot >= kTimingSlots) return;
    if (!timing_started) {
        for (clock_t& s : timing_slots) s = 0;
        timing_started = 1;
    }
    timing_slots[slot] = std::clock();
}

// Prints the processor seconds since the slot's start while measurement is on.
void Timing_Stop(int slot, const char* label) {
    if (!timing_on || slot < 0 || slot >= kTimingSlots) return;
    const double seconds =
        static_cast<double>(std::clock() - timing_slots[slot]) / CLOCKS_PER_SEC;
    if (label != nullptr) {
        Console_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, label);
    } else {
        Console_Printf(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
    }
}

// Pushes the callback and makes it the periodic callback.
int Sheet_Callback_Push(SheetPeriodicFunc callback) {
    if (callback_count >= callback_capacity) {
        const int capacity = callback_capacity + 10;
        callback_stack = static_cast<SheetPeriodicFunc*>(Mem_Realloc(
            callback_stack, static_cast<size_t>(capacity) * sizeof(SheetPeriodicFunc), 0));
        callback_capacity = capacity;
    }
    callback_stack[callback_count++] = callback;
    return Set_Periodic(callback);
}

// Drops the top entry (never below empty) and makes the new top, or none,
// the periodic callback.
int Sheet_Callback_Pop() {
    if (callback_count > 0) --callback_count;
    return Set_Periodic(Callback_Top());
}

int Sheet_Callback_Suspend() { return Set_Periodic(nullptr); }

int Sheet_Callback_Resume() { return Set_Periodic(Callback_Top()); }

int Sheet_Callback_Clear() {
    Mem_Free(&callback_stack);
    callback_count = 0;
    callback_capacity = 0;
    return Set_Periodic(nullptr);
}

int Sheet_Callback_Depth() { return callback_count; }

// The y value at the point of the table by linear interpolation between the
// neighbours around it (points in any order; equal x values keep their input
// order); outside the table the end pairs extrapolate, and a vertical step
// gives the infinite value of the point's sign. n < 1 gives 0.
double Table_Interpolate(int n, const double* x, const double* y, double at) {
    if (n < 1 || x == nullptr || y == nullptr) return 0;
    if (n == 1) return y[0];
    int* index = static_cast<int*>(Mem_Realloc(nullptr, static_cast<size_t>(n) * sizeof(int), 0));
    Index_Sort(n, x, index, 1);
    for (int k = 0; k + 1 < n; ++k) {
        if (Round_Decimals(std::fabs(x[index[k + 1]] - x[index[k]]), 4) == 0 &&
            index[k + 1] < index[k]) {
            const int t = index[k];
            index[k] = index[k + 1];
            index[k + 1] = t;
        }
    }
    int k = n - 2;
    if (at <= x[index[0]]) {
        k = 0;
    } else {
        for (int i = 0; i + 1 < n; ++i) {
            if (x[index[i]] <= at && at <= x[index[i + 1]]) {
                k = i;
                break;
            }
        }
    }
    const double x0 = x[index[k]];
    const double y0 = y[index[k]];
    const double x1 = x[index[k + 1]];
    const double y1 = y[index[k + 1]];
    Mem_Free(&index);
    if (x1 != x0) return y0 + (y1 - y0) / (x1 - x0) * (at - x0);
    if (y1 == y0) return y0;
    return at >= 0 ? 1e100 : -1e100;
}

void Reset_Tool_File_State() {
    console_output = 1;
    Mem_Free(&list_text);
    list_text_size = 0;
    last_version_number = 0;
    lixa_installed = -1;
    timing_on = 0;
    timing_started = 0;
    // The stack goes; the window library's callback is its own state.
    Mem_Free(&callback_stack);
    callback_count = 0;
    callback_capacity = 0;
}
