// Check data records: the one-block layout, the option word of a kind, the
// owner accessors and the check hook slots.

#include "membercheck/check_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// A describe function whose descriptor names 4 extra ints for kind 211, a
// negative count for kind 212 and nothing for the others.
const std::int32_t kDescriptor211[3] = {211, 7, 4};
const std::int32_t kDescriptor212[3] = {212, 7, -3};
const void* Describe(std::int32_t kind) {
    if (kind == 211) return kDescriptor211;
    if (kind == 212) return kDescriptor212;
    return nullptr;
}

std::uint32_t Flags_Of(std::int32_t kind, std::initializer_list<std::int32_t> ints) {
    CheckDataRecord* r = Create_Check_Data(kind, 0, static_cast<std::int32_t>(ints.size()), nullptr);
    EXPECT_NE(r, nullptr);
    int i = 0;
    for (std::int32_t v : ints) r->ints[i++] = v;
    const std::uint32_t word = Check_Kind_Flags(r);
    Free_Check_Data(r);
    return word;
}

TEST(CheckDataRecord, OneZeroedBlockOfDoublesIntsAndExtra) {
    // 3 doubles, 2 ints and the descriptor's 4 extra ints: 3·8 + 2·4 + 4·4 = 48 bytes.
    CheckDataRecord* r = Create_Check_Data(211, 3, 2, Describe);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, 211);
    EXPECT_EQ(r->double_count, 3);
    EXPECT_EQ(r->int_count, 2);
    EXPECT_EQ(r->descriptor, kDescriptor211);
    EXPECT_EQ(reinterpret_cast<char*>(r->ints), reinterpret_cast<char*>(r->doubles + 3));
    EXPECT_EQ(r->extra, r->ints + 2);
    const char* block = reinterpret_cast<const char*>(r->doubles);
    for (int i = 0; i < 48; ++i) EXPECT_EQ(block[i], 0) << i;
    // The whole block is writable (the sanitizer build sees an overrun).
    std::memset(r->doubles, 0x5a, 48);
    Free_Check_Data(r);
}

TEST(CheckDataRecord, NegativeAndZeroCounts) {
    // Negative counts, and a negative extra count of the descriptor, are 0;
    // an empty block is still one (possibly empty) allocation.
    CheckDataRecord* r = Create_Check_Data(212, -2, -5, Describe);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->double_count, 0);
    EXPECT_EQ(r->int_count, 0);
    EXPECT_EQ(static_cast<void*>(r->ints), static_cast<void*>(r->doubles));
    EXPECT_EQ(r->extra, r->ints);
    EXPECT_EQ(Check_Kind_Flags(r), 0x10001u);
    Free_Check_Data(r);
    Free_Check_Data(nullptr);  // ignored
}

TEST(CheckKindFlags, TableOfKinds) {
    struct Case {
        const char* what;
        std::int32_t kind;
        std::initializer_list<std::int32_t> ints;
        std::uint32_t want;
    };
    const Case cases[] = {
        {"211 without ints", 211, {}, 0x1},
        {"211 first and third set: 1 | 0x10000 | 0x40000", 211, {1, 0, 1}, 0x50001},
        {"211 with one int only", 211, {5}, 0x10001},
        {"212 ignores the first int, third set", 212, {0, 0, 1}, 0x50001},
        {"213", 213, {1}, 0x10001},
        {"214 second set", 214, {0, 1}, 0x30001},
        {"261 second and third: 2 | 0x20000 | 0x40000", 261, {0, 1, 1}, 0x60002},
        {"261 first set", 261, {1}, 0x10002},
        {"262", 262, {}, 0x10002},
        {"264 all set", 264, {1, 1, 1}, 0x70002},
        {"263 whatever its ints", 263, {1, 1, 1}, 0},
        {"an unknown kind", 300, {1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Flags_Of(c.kind, c.ints), c.want);
    }
    EXPECT_EQ(Check_Kind_Flags(nullptr), 0u);
}

TEST(CheckKindFlags, SixtyFourBitsAndOwners) {
    CheckDataRecord* r = Create_Check_Data(214, 1, 0, Describe);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Check_Kind_Flags64(r), 0x0001000000010001ull);
    r->kind = 212;
    EXPECT_EQ(Check_Kind_Flags64(r), 0x10001ull);
    EXPECT_EQ(Check_Kind_Flags64(nullptr), 0ull);

    r->kind = 214;
    const CheckDataOwner owner{r}, empty{nullptr};
    EXPECT_EQ(Check_Data_Of(&owner), r);
    EXPECT_EQ(Check_Data_Kind_Of(&owner), 214);
    EXPECT_EQ(Check_Data_Descriptor_Of(&owner), nullptr);
    EXPECT_EQ(Check_Kind_Flags_Of(&owner), 0x10001u);
    EXPECT_EQ(Check_Kind_Flags64_Of(&owner), 0x0001000000010001ull);
    for (const CheckDataOwner* o : {&empty, static_cast<const CheckDataOwner*>(nullptr)}) {
        EXPECT_EQ(Check_Data_Of(o), nullptr);
        EXPECT_EQ(Check_Data_Kind_Of(o), 0);
        EXPECT_EQ(Check_Data_Descriptor_Of(o), nullptr);
        EXPECT_EQ(Check_Kind_Flags_Of(o), 0u);
        EXPECT_EQ(Check_Kind_Flags64_Of(o), 0ull);
    }
    Free_Check_Data(r);
}

std::int32_t last_args[4];
std::int32_t Recording_Hook(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    last_args[0] = a;
    last_args[1] = b;
    last_args[2] = c;
    last_args[3] = d;
    return a + b + c + d;
}

TEST(CheckHooks, SectionHookSlot) {
    Reset_Check_Hooks();
    EXPECT_EQ(Call_Section_Check_Hook(1, 2, 3, 4), 0);
    Set_Section_Check_Hook(Recording_Hook);
    EXPECT_EQ(Check_Hook_Installed(kCheckHookSlots - 1), 1);
    for (int i = 0; i < kCheckHookSlots - 1; ++i) EXPECT_EQ(Check_Hook_Installed(i), 0) << i;
    EXPECT_EQ(Call_Section_Check_Hook(1, 20, 300, -4000), -3679);
    EXPECT_EQ(last_args[0], 1);
    EXPECT_EQ(last_args[3], -4000);
    Reset_Check_Hooks();
    EXPECT_EQ(Check_Hook_Installed(kCheckHookSlots - 1), 0);
    EXPECT_EQ(Call_Section_Check_Hook(1, 2, 3, 4), 0);
    EXPECT_EQ(Check_Hook_Installed(-1), 0);
    EXPECT_EQ(Check_Hook_Installed(kCheckHookSlots), 0);
}

}  // namespace
