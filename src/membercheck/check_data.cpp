// Check data records, kind flags and check hooks (contracts in check_data.h).
//
// A record and its data block are two allocations of the tracked heap; the
// block holds the doubles, then the ints, then the extra ints, so a record
// needs no further bookkeeping to be freed.

#include "membercheck/check_data.h"

#include <cstring>

#include "base/memory.h"

namespace {

constexpr const char* kSource = "tumoextr/nchwdata";
constexpr const char* kTag = "null";

// The check hook slots; a slot holds any kind of function, so they are kept
// as one generic function pointer type and cast back where they are called.
using AnyHook = void (*)();
AnyHook hooks[kCheckHookSlots] = {};
constexpr int kSectionCheckSlot = kCheckHookSlots - 1;

// 211, 261 read the first int; every kind with a non-zero base word reads
// the second and third.
std::uint32_t Base_Word(const CheckDataRecord* r, bool* reads_first) {
    *reads_first = false;
    switch (r->kind) {
        case 211: *reads_first = true; return 1;
        case 212: case 213: case 214: return 0x10001;
        case 261: *reads_first = true; return 2;
        case 262: case 264: return 0x10002;
        default: return 0;
    }
}

}  // namespace

CheckDataRecord* Create_Check_Data(std::int32_t kind, std::int32_t double_count,
                                   std::int32_t int_count, CheckDataDescriber describe) {
    const void* descriptor = describe != nullptr ? describe(kind) : nullptr;
    std::int32_t extra_count = 0;
    if (descriptor != nullptr) {
        std::int32_t words[3];
        std::memcpy(words, descriptor, sizeof words);
        extra_count = words[2] > 0 ? words[2] : 0;
    }
    const std::int32_t nd = double_count > 0 ? double_count : 0;
    const std::int32_t ni = int_count > 0 ? int_count : 0;

    auto* record = static_cast<CheckDataRecord*>(Track_Malloc(kSource, __LINE__, kTag, sizeof(CheckDataRecord)));
    if (record == nullptr) return nullptr;
    const size_t bytes = static_cast<size_t>(nd) * sizeof(double) +
                         (static_cast<size_t>(ni) + static_cast<size_t>(extra_count)) * sizeof(std::int32_t);
    void* block = Track_Malloc(kSource, __LINE__, kTag, bytes);
    if (block == nullptr) {
        Track_Free(kSource, __LINE__, kTag, record);
        return nullptr;
    }
    if (bytes > 0) std::memset(block, 0, bytes);
    record->kind = kind;
    record->double_count = nd;
    record->doubles = static_cast<double*>(block);
    record->int_count = ni;
    record->ints = reinterpret_cast<std::int32_t*>(record->doubles + nd);
    record->extra = record->ints + ni;
    record->descriptor = descriptor;
    return record;
}

void Free_Check_Data(CheckDataRecord* record) {
    if (record == nullptr) return;
    Track_Free(kSource, __LINE__, kTag, record->doubles);
    Track_Free(kSource, __LINE__, kTag, record);
}

CheckDataRecord* Check_Data_Of(const CheckDataOwner* owner) {
    return owner != nullptr ? owner->check_data : nullptr;
}

const void* Check_Data_Descriptor_Of(const CheckDataOwner* owner) {
    const CheckDataRecord* r = Check_Data_Of(owner);
    return r != nullptr ? r->descriptor : nullptr;
}

std::int32_t Check_Data_Kind_Of(const CheckDataOwner* owner) {
    const CheckDataRecord* r = Check_Data_Of(owner);
    return r != nullptr ? r->kind : 0;
}

std::uint32_t Check_Kind_Flags(const CheckDataRecord* record) {
    if (record == nullptr) return 0;
    bool reads_first = false;
    std::uint32_t word = Base_Word(record, &reads_first);
    if (word == 0) return 0;
    const bool has_ints = record->ints != nullptr;
    if (reads_first && has_ints && record->int_count >= 1 && record->ints[0] != 0) word |= 0x10000;
    if (has_ints && record->int_count >= 2 && record->ints[1] != 0) word |= 0x20000;
    if (has_ints && record->int_count >= 3 && record->ints[2] != 0) word |= 0x40000;
    return word;
}

std::uint32_t Check_Kind_Flags_Of(const CheckDataOwner* owner) { return Check_Kind_Flags(Check_Data_Of(owner)); }

std::uint64_t Check_Kind_Flags64(const CheckDataRecord* record) {
    std::uint64_t word = Check_Kind_Flags(record);
    if (record != nullptr && record->kind == 214) word |= std::uint64_t{1} << 48;
    return word;
}

std::uint64_t Check_Kind_Flags64_Of(const CheckDataOwner* owner) {
    return Check_Kind_Flags64(Check_Data_Of(owner));
}

void Reset_Check_Hooks() {
    for (AnyHook& slot : hooks) slot = nullptr;
}

void Set_Section_Check_Hook(SectionCheckHook hook) {
    hooks[kSectionCheckSlot] = reinterpret_cast<AnyHook>(hook);
}

std::int32_t Call_Section_Check_Hook(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    const auto hook = reinterpret_cast<SectionCheckHook>(hooks[kSectionCheckSlot]);
    return hook != nullptr ? hook(a, b, c, d) : 0;
}

int Check_Hook_Installed(int i) {
    return i >= 0 && i < kCheckHookSlots && hooks[i] != nullptr ? 1 : 0;
}
