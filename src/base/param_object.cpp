// Parameter objects and their value lists (see param_object.h).
//
// Everything here lives on the plain C heap, so that a failed allocation can
// be reported by the result: the counted memory helpers end the program
// instead, which a reader of outside files must never do.

#include "base/param_object.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/checked_scan.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "base/stream_room.h"
#include "base/text_tokens.h"
#include "base/txb_block.h"
#include "base/work_path.h"

namespace {
constexpr int kNameBuffer = kParamNameMax + 1;
constexpr const char* kHeaderTextEnd = "#EOC";

char* Copy_Text(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy != nullptr) std::memcpy(copy, text, n);
    return copy;
}

// Reallocates *array from old_count to new_count entries of T, clearing the
// new ones; a count below 1 frees it. false when memory is short (the array
// is then unchanged).
template <typename T>
bool Resize_Group(T** array, int old_count, int new_count) {
    if (new_count < 1) {
        std::free(*array);
        *array = nullptr;
        return true;
    }
    T* grown = static_cast<T*>(std::realloc(*array, sizeof(T) * static_cast<std::size_t>(new_count)));
    if (grown == nullptr) return false;
    for (int i = old_count < 0 ? 0 : old_count; i < new_count; ++i) grown[i] = T{};
    *array = grown;
    return true;
}

int Clamp_Count(int n) { return n < 0 ? 0 : n; }

// The largest target index plus one (or n without a map); 0 for n below 1.
int Needed_Count(const int* target_map, int n) {
    if (n < 1) return 0;
    if (target_map == nullptr) return n;
    int needed = 0;
    for (int k = 0; k < n; ++k) {
        if (target_map[k] + 1 > needed) needed = target_map[k] + 1;
    }
    return needed;
}

// Reads one delimited string. false when the next byte after white space is
// not the opening delimiter (that byte is consumed) or the file ends there.
bool Read_Value_String(FILE* stream, char* buffer) {
    int c = 0;
    do {
        c = std::fgetc(stream);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != static_cast<unsigned char>(kNameOpen)) return false;
    std::ungetc(c, stream);
    Read_Delimited_Name(stream, buffer);
    return true;
}
}  // namespace

int Init_ParamObject(ParamObject* object) {
    if (object == nullptr) return 0;
    object->type = 0;
    object->number = 0;
    object->id = 0;
    object->name = nullptr;
    object->text = nullptr;
    return 1;
}

int Set_ParamObject(int type, int number, int id, const char* name, ParamObject* object) {
    if (object == nullptr) return 0;
    char* copy = nullptr;
    if (name != nullptr) {
        copy = Copy_Text(name);
        if (copy == nullptr) return 0;
    }
    object->type = type;
    object->number = number;
    object->id = id;
    std::free(object->name);
    object->name = copy;
    return 1;
}

void Release_ParamObject(ParamObject* object) {
    if (object == nullptr) return;
    std::free(object->name);
    std::free(object->text);
    Init_ParamObject(object);
}

int Set_ParamObject_Text(char* text, ParamObject* object) {
    if (object == nullptr) return 0;
    if (object->text != text) std::free(object->text);
    object->text = text;
    return 1;
}

int Read_ParamObject(FILE* stream, ParamObject* object) {
    if (stream == nullptr || object == nullptr) return 0;
    Init_ParamObject(object);
    // The type is written as the hexadecimal bit pattern of the int, so
    // 0x80000000 to 0xffffffff stand for the negative types.
    long long type = 0;
    int number = 0;
    if (Scan_File(stream, " %lli%d", &type, &number) != 2) return 0;
    if (type < INT_MIN || type > static_cast<long long>(UINT_MAX)) return 0;
    object->type = static_cast<int>(static_cast<unsigned>(type & 0xffffffffLL));
    object->number = number;
    char name[kNameBuffer];
    Read_Enclosed_String(stream, name, kNameBuffer, static_cast<unsigned char>(kNameOpen),
                         static_cast<unsigned char>(kNameClose));
    int rest[2] = {0, 0};
    Read_Int_Line(stream, rest, 2);
    object->id = rest[0];
    object->name = Copy_Text(name);
    if (object->name == nullptr) return 0;
    if (rest[1] & 1) {
        object->text = Read_TXB_Block(stream);
        Seek_Keyword_Line(stream, kHeaderTextEnd, 0);
    }
    return 1;
}

int Write_ParamObject(FILE* stream, const ParamObject* object) {
    if (stream == nullptr || object == nullptr) return 0;
    if (Stream_Printf(stream, "0x%x %d ", static_cast<unsigned>(object->type), object->number) < 0)
        return 0;
    if (Write_Delimited_Name(stream, object->name) != 0) return 0;
    // An empty text is written as none: its block would read back as none.
    const int has_text = object->text != nullptr && object->text[0] != '\0' ? 1 : 0;
    if (Stream_Printf(stream, " %d %d\n", object->id, has_text) < 0) return 0;
    if (has_text) {
        if (Write_TXB_Block(stream, object->text) != 0) return 0;
        if (Stream_Printf(stream, "%s\n", kHeaderTextEnd) < 0) return 0;
    }
    return std::ferror(stream) ? 0 : 1;
}

int Init_ParamValues(ParamValues* list) {
    if (list == nullptr) return 0;
    *list = ParamValues{};
    return 1;
}

int Resize_ParamValues(ParamValues* list, int ints, int reals, int strings) {
    if (list == nullptr) return 0;
    ints = Clamp_Count(ints);
    reals = Clamp_Count(reals);
    strings = Clamp_Count(strings);
    int ok = 1;
    if (ints != list->int_count) {
        if (Resize_Group(&list->ints, list->int_count, ints))
            list->int_count = ints;
        else
            ok = 0;
    }
    if (reals != list->real_count) {
        if (Resize_Group(&list->reals, list->real_count, reals))
            list->real_count = reals;
        else
            ok = 0;
    }
    if (strings != list->string_count) {
        // Strings beyond the new count go first; a failed shrink then keeps
        // the array with those entries cleared, which is still consistent.
        for (int i = strings; i < list->string_count; ++i) {
            std::free(list->strings[i]);
            list->strings[i] = nullptr;
        }
        if (Resize_Group(&list->strings, list->string_count, strings))
            list->string_count = strings;
        else
            ok = 0;
    }
    return ok;
}

void Free_ParamValues(ParamValues* list) {
    if (list == nullptr) return;
    for (int i = 0; i < list->string_count; ++i) std::free(list->strings[i]);
    std::free(list->ints);
    std::free(list->reals);
    std::free(list->strings);
    Init_ParamValues(list);
}

void Clear_ParamValues(ParamValues* list) {
    if (list == nullptr) return;
    for (int i = 0; i < list->int_count; ++i) list->ints[i] = 0;
    for (int i = 0; i < list->real_count; ++i) list->reals[i] = 0.0;
    for (int i = 0; i < list->string_count; ++i) {
        std::free(list->strings[i]);
        list->strings[i] = nullptr;
    }
}

int Read_ParamValues(FILE* stream, int ints, int reals, int strings, ParamValues* list, int flags) {
    if (list == nullptr) return 0;
    Free_ParamValues(list);
    if (stream == nullptr) return 0;
    const int sizes[3] = {ints, reals, strings};
    int counts[3] = {0, 0, 0};
    for (int g = 0; g < 3; ++g) {
        if (sizes[g] < 0) continue;
        if (Scan_File(stream, " %d", &counts[g]) != 1) return 0;
        if (counts[g] < 0) return 0;
    }
    // Every int and real needs a byte at least, every string its two
    // delimiters: more than that is damage, not a reason to reserve memory.
    const long needed = static_cast<long>(counts[0]) + counts[1] + 2L * counts[2];
    for (int g = 0; g < 3; ++g) {
        if (!Stream_Can_Hold(stream, counts[g], 1, kParamValuesMaxCount)) return 0;
    }
    if (!Stream_Can_Hold(stream, needed, 1, 3L * kParamValuesMaxCount)) return 0;
    const bool take_counts = (flags & 1) != 0;
    if (!Resize_ParamValues(list, take_counts ? counts[0] : sizes[0], take_counts ? counts[1] : sizes[1],
                            take_counts ? counts[2] : sizes[2]))
        return 0;
    for (int k = 0; k < counts[0]; ++k) {
        int value = 0;
        if (Scan_File(stream, " %d", &value) != 1) return 0;
        if (k < list->int_count) list->ints[k] = value;
    }
    for (int k = 0; k < counts[1]; ++k) {
        double value = 0.0;
        if (Scan_File(stream, " %lf", &value) != 1) return 0;
        if (k < list->real_count) list->reals[k] = value;
    }
    for (int k = 0; k < counts[2]; ++k) {
        char name[kDelimitedNameMax + 1];
        if (!Read_Value_String(stream, name)) return 0;
        if (k < list->string_count) {
            list->strings[k] = Copy_Text(name);
            if (list->strings[k] == nullptr) return 0;
        }
    }
    return 1;
}

int Write_ParamValues(FILE* stream, const ParamValues* list) {
    if (stream == nullptr || list == nullptr) return 0;
    const int ints = list->ints ? list->int_count : 0;
    const int reals = list->reals ? list->real_count : 0;
    const int strings = list->strings ? list->string_count : 0;
    if (Stream_Printf(stream, "%d %d %d\n", ints, reals, strings) < 0) return 0;
    if (ints > 0) {
        for (int i = 0; i < ints; ++i) {
            if (Stream_Printf(stream, " %d", list->ints[i]) < 0) return 0;
        }
        if (std::fputc('\n', stream) == EOF) return 0;
    }
    if (reals > 0) {
        for (int i = 0; i < reals; ++i) {
            if (Stream_Printf(stream, " %.6e", list->reals[i]) < 0) return 0;
        }
        if (std::fputc('\n', stream) == EOF) return 0;
    }
    for (int i = 0; i < strings; ++i) {
        if (Write_Delimited_Name(stream, list->strings[i]) != 0) return 0;
        if (std::fputc('\n', stream) == EOF) return 0;
    }
    return std::ferror(stream) ? 0 : 1;
}

int ParamValues_Not_Empty(const ParamValues* list) {
    if (list == nullptr) return 0;
    for (int i = 0; i < list->int_count; ++i) {
        if (list->ints[i] != 0) return 1;
    }
    for (int i = 0; i < list->real_count; ++i) {
        if (list->reals[i] < 0.0 || list->reals[i] > 0.0) return 1;
    }
    for (int i = 0; i < list->string_count; ++i) {
        if (list->strings[i] != nullptr) return 1;
    }
    return 0;
}

int Copy_ParamValues(ParamValues* target, const ParamValues* source) {
    if (target == nullptr) return 0;
    if (target == source) return 1;
    Free_ParamValues(target);
    if (source == nullptr) return 1;
    if (!Resize_ParamValues(target, source->int_count, source->real_count, source->string_count))
        return 0;
    for (int i = 0; i < target->int_count; ++i) target->ints[i] = source->ints[i];
    for (int i = 0; i < target->real_count; ++i) target->reals[i] = source->reals[i];
    for (int i = 0; i < target->string_count; ++i) {
        if (source->strings[i] == nullptr) continue;
        target->strings[i] = Copy_Text(source->strings[i]);
        if (target->strings[i] == nullptr) return 0;
    }
    return 1;
}

int Get_ParamValues(const ParamValues* list, int* ints, const int* int_defaults, int n_ints,
                    double* reals, const double* real_defaults, int n_reals, const char** strings,
                    const char* const* string_defaults, int n_strings) {
    if (list == nullptr) return 0;
    if (ints != nullptr) {
        for (int i = 0; i < n_ints; ++i)
            ints[i] = i < list->int_count ? list->ints[i] : int_defaults ? int_defaults[i] : 0;
    }
    if (reals != nullptr) {
        for (int i = 0; i < n_reals; ++i)
            reals[i] = i < list->real_count ? list->reals[i] : real_defaults ? real_defaults[i] : 0.0;
    }
    if (strings != nullptr) {
        for (int i = 0; i < n_strings; ++i)
            strings[i] = i < list->string_count ? list->strings[i]
                         : string_defaults       ? string_defaults[i]
                                                 : "";
    }
    return 1;
}

int Set_ParamValues(ParamValues* list, const int* int_source, const int* int_source_map, int n_ints,
                    const int* int_target_map, const double* real_source,
                    const int* real_source_map, int n_reals, const int* real_target_map,
                    const char* const* string_source, const int* string_source_map,
                    int n_strings, const int* string_target_map) {
    if (list == nullptr) return 0;
    const int need_ints = Needed_Count(int_target_map, n_ints);
    const int need_reals = Needed_Count(real_target_map, n_reals);
    const int need_strings = Needed_Count(string_target_map, n_strings);
    if (!Resize_ParamValues(list, need_ints > list->int_count ? need_ints : list->int_count,
                            need_reals > list->real_count ? need_reals : list->real_count,
                            need_strings > list->string_count ? need_strings : list->string_count))
        return 0;
    if (int_source != nullptr) {
        for (int k = 0; k < n_ints; ++k) {
            const int t = int_target_map ? int_target_map[k] : k;
            const int s = int_source_map ? int_source_map[k] : k;
            if (t < 0 || s < 0) continue;
            list->ints[t] = int_source[s];
        }
    }
    if (real_source != nullptr) {
        for (int k = 0; k < n_reals; ++k) {
            const int t = real_target_map ? real_target_map[k] : k;
            const int s = real_source_map ? real_source_map[k] : k;
            if (t < 0 || s < 0) continue;
            list->reals[t] = real_source[s];
        }
    }
    int ok = 1;
    if (string_source != nullptr) {
        for (int k = 0; k < n_strings; ++k) {
            const int t = string_target_map ? string_target_map[k] : k;
            const int s = string_source_map ? string_source_map[k] : k;
            if (t < 0) continue;
            std::free(list->strings[t]);
            list->strings[t] = nullptr;
            if (s < 0 || string_source[s] == nullptr) continue;
            list->strings[t] = Copy_Text(string_source[s]);
            if (list->strings[t] == nullptr) ok = 0;
        }
    }
    return ok;
}

int ParamValues_Int(const ParamValues* list, int i) {
    if (list == nullptr || i < 0 || i >= list->int_count) return 0;
    return list->ints[i];
}

double ParamValues_Real(const ParamValues* list, int i) {
    if (list == nullptr || i < 0 || i >= list->real_count) return 0.0;
    return list->reals[i];
}

const char* ParamValues_String(const ParamValues* list, int i) {
    if (list == nullptr || i < 0 || i >= list->string_count) return "";
    return list->strings[i];
}
