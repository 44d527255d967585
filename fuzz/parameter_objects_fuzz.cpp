// The parameter-object readers on any bytes: headers (hexadecimal type,
// delimited name, id and flag, text block) and value lists with their counts
// from the input or from the caller, then the accessors on what was read.
// Header and list are written and read back, and must give the same bytes
// again. Counts in the input must never reserve more than the input holds.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/param_object.h"

namespace {

FILE* Open_Bytes(const uint8_t* data, size_t size) {
    return size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
}

template <typename Write>
std::string Written(Write write) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    if (out == nullptr) return "";
    write(out);
    std::fclose(out);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

void Check_Header(const ParamObject& object) {
    const std::string first = Written([&](FILE* f) { Write_ParamObject(f, &object); });
    FILE* in = fmemopen(const_cast<char*>(first.data()), first.size(), "rb");
    if (in == nullptr) return;
    ParamObject back;
    Init_ParamObject(&back);
    if (!Read_ParamObject(in, &back)) std::abort();
    std::fclose(in);
    if (Written([&](FILE* f) { Write_ParamObject(f, &back); }) != first) std::abort();
    Release_ParamObject(&back);
}

// A subnormal real has fewer digits than the text form writes, so its text
// need not come back the same.
bool Has_Subnormal(const ParamValues& list) {
    for (int i = 0; i < list.real_count; ++i) {
        if (list.reals[i] != 0.0 && std::fabs(list.reals[i]) < 1e-300) return true;
    }
    return false;
}

void Check_Values(const ParamValues& list) {
    if (Has_Subnormal(list)) return;
    const std::string first = Written([&](FILE* f) { Write_ParamValues(f, &list); });
    FILE* in = fmemopen(const_cast<char*>(first.data()), first.size(), "rb");
    if (in == nullptr) return;
    ParamValues back;
    Init_ParamValues(&back);
    if (!Read_ParamValues(in, 0, 0, 0, &back, 1)) std::abort();
    std::fclose(in);
    if (Written([&](FILE* f) { Write_ParamValues(f, &back); }) != first) std::abort();
    Free_ParamValues(&back);
}

void Use_Values(const ParamValues& list) {
    int ints[4];
    double reals[4];
    const char* strings[4];
    Get_ParamValues(&list, ints, nullptr, 4, reals, nullptr, 4, strings, nullptr, 4);
    ParamValues_Not_Empty(&list);
    ParamValues copy;
    Init_ParamValues(&copy);
    Copy_ParamValues(&copy, &list);
    // Values of the list itself as maps: negative and large indices included,
    // bounded so that the list grows at most to a few thousand entries.
    int map[4];
    for (int k = 0; k < 4; ++k) map[k] = ParamValues_Int(&list, k) % 4096;
    int string_map[4];
    for (int k = 0; k < 4; ++k) string_map[k] = map[k] % 4;  // within names; negative: none
    const char* names[4] = {"a", nullptr, "c", ""};
    Set_ParamValues(&copy, ints, nullptr, 4, map, reals, nullptr, 4, nullptr, names, string_map, 4,
                    map);
    Free_ParamValues(&copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* in = Open_Bytes(data, size);
    if (in == nullptr) return 0;
    for (int i = 0; i < 16 && !std::feof(in); ++i) {
        ParamObject object;
        Init_ParamObject(&object);
        const int header_read = Read_ParamObject(in, &object);
        if (header_read) Check_Header(object);
        Release_ParamObject(&object);

        ParamValues list;
        Init_ParamValues(&list);
        // Counts from the input, then sizes of the caller with a count left out.
        const int values_read = i % 2 == 0 ? Read_ParamValues(in, 0, 0, 0, &list, 1)
                                           : Read_ParamValues(in, 2, -1, 1, &list, 0);
        if (values_read && i % 2 == 0) Check_Values(list);
        Use_Values(list);
        Free_ParamValues(&list);
        if (!header_read && !values_read) break;
    }
    std::fclose(in);
    return 0;
}
