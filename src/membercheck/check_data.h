// Check data records: a small typed container for the data of one check (a
// kind code, doubles, ints and a kind-dependent tail of extra ints, the three
// arrays in one block), the option word a record's kind gives the member
// check, and the check hook slots that a host fills with functions of its own.
//
// The connection program creates no record and installs no hook; the records
// serve other variants of the member check.

#ifndef GK_MEMBERCHECK_CHECK_DATA_H
#define GK_MEMBERCHECK_CHECK_DATA_H

#include <cstdint>

struct CheckDataRecord {
    std::int32_t kind;          // 211 to 214 and 261 to 264 are known to Check_Kind_Flags
    std::int32_t double_count;  // >= 0
    double* doubles;            // start of the data block
    std::int32_t int_count;     // >= 0
    std::int32_t* ints;         // right after the doubles, in the same block
    std::int32_t* extra;        // right after the ints
    const void* descriptor;     // what the describe function gave for the kind, or null
};

// The record of a check that carries check data: it refers to its
// CheckDataRecord through this field.
struct CheckDataOwner {
    CheckDataRecord* check_data;
};

// Gives the descriptor of a kind, or null. A descriptor starts with at least
// three int32 values; the third is the number of extra ints (negative: 0).
using CheckDataDescriber = const void* (*)(std::int32_t kind);

// A new record with one zeroed data block of double_count doubles,
// int_count ints and the descriptor's extra ints (negative counts stored as
// 0; the block is requested even when it is empty). Null when an allocation
// fails; nothing is then left allocated.
CheckDataRecord* Create_Check_Data(std::int32_t kind, std::int32_t double_count,
                                   std::int32_t int_count, CheckDataDescriber describe);
// Frees the block and the record; null is ignored.
void Free_Check_Data(CheckDataRecord* record);

// The owner's record, its descriptor and kind (null or 0 without owner or
// record).
CheckDataRecord* Check_Data_Of(const CheckDataOwner* owner);
const void* Check_Data_Descriptor_Of(const CheckDataOwner* owner);
std::int32_t Check_Data_Kind_Of(const CheckDataOwner* owner);

// Option word 0 of the member check for the record's kind and first ints:
// low half the material kind (1 EN steel, 2 aluminium), 0x10000, and
// 0x20000 / 0x40000 for a non-zero second / third int. 0 for null and for
// kinds without options.
std::uint32_t Check_Kind_Flags(const CheckDataRecord* record);
std::uint32_t Check_Kind_Flags_Of(const CheckDataOwner* owner);
// The same as 64 bits, with bit 48 for kind 214.
std::uint64_t Check_Kind_Flags64(const CheckDataRecord* record);
std::uint64_t Check_Kind_Flags64_Of(const CheckDataOwner* owner);

// ---- Check hooks: 46 slots, all empty at start; the last one is the
// section check hook, the only one ever called.
constexpr int kCheckHookSlots = 46;
using SectionCheckHook = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t);

// Empties all slots.
void Reset_Check_Hooks();
// Installs (or, with null, removes) the section check hook. Only tests call
// it: the program installs no hook.
void Set_Section_Check_Hook(SectionCheckHook hook);
// The hook's result for the four arguments, 0 when the slot is empty.
std::int32_t Call_Section_Check_Hook(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
// 1 when slot i (0 to 45) holds a function.
int Check_Hook_Installed(int i);

#endif
