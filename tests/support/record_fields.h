// Field tables of the records, for the tests of their hand-written copy,
// comparison, writer and reader. A table lists every field of a struct with
// what the record's operations promise for it (copied, compared, written and
// read back); it is written from the struct and the record's contract, never
// from the hand-written comparison, so a field that an operation forgets is
// seen. The check changes one field at a time of a base record and expects:
// the copy to carry it, the comparison to see it, and a write and read to
// bring it back. It also checks that the table covers the struct: fields in
// offset order with no gap but alignment padding, so a field added to the
// struct and not to its table fails the test.

#ifndef GK_TESTS_SUPPORT_RECORD_FIELDS_H
#define GK_TESTS_SUPPORT_RECORD_FIELDS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace record_fields {

// What the record's operations promise for one field.
enum Carry : unsigned {
    kNone = 0,
    kCopied = 1,    // the copy carries it
    kCompared = 2,  // the comparison sees a change of it
    kWritten = 4,   // a write and read bring it back
    kAll = kCopied | kCompared | kWritten,
    kSkip = 8,      // not changed on its own (a count without its array)
};

enum class Kind { Int, Double, Float, Byte, Text, Pointer };

struct Field {
    std::string name;
    std::size_t offset;
    std::size_t size;   // of the whole field (an array: all elements)
    std::size_t align;
    Kind kind;
    unsigned carry;
};

template <class M>
constexpr Kind Kind_Of() {
    using E = std::remove_all_extents_t<M>;
    if constexpr (std::is_pointer_v<E>) {
        return Kind::Pointer;
    } else if constexpr (std::is_same_v<E, char> && std::is_array_v<M>) {
        return Kind::Text;
    } else if constexpr (std::is_same_v<E, char>) {
        return Kind::Byte;
    } else if constexpr (std::is_same_v<E, double>) {
        return Kind::Double;
    } else if constexpr (std::is_same_v<E, float>) {
        return Kind::Float;
    } else {
        static_assert(std::is_same_v<E, int> || std::is_same_v<E, unsigned>,
                      "a field of a record table is a number, a text or a pointer");
        return Kind::Int;
    }
}

// One field of struct T; member may name a field of an embedded struct
// ("material.fy").
#define RECORD_FIELD(T, member, carry)                                                                             \
    ::record_fields::Field {                                                                                       \
        #member, offsetof(T, member), sizeof(decltype(std::declval<T&>().member)),                                 \
            alignof(decltype(std::declval<T&>().member)),                                                          \
            ::record_fields::Kind_Of<decltype(std::declval<T&>().member)>(), static_cast<unsigned>(carry)          \
    }

// Elements from to to (not included) of an array field, as one field.
#define RECORD_SLOTS(T, member, from, to, carry)                                                                  \
    ::record_fields::Field {                                                                                       \
        #member "[" #from ".." #to ")",                                                                            \
            offsetof(T, member) + (from) * sizeof(std::declval<T&>().member[0]),                                   \
            ((to) - (from)) * sizeof(std::declval<T&>().member[0]),                                                \
            alignof(std::remove_cvref_t<decltype(std::declval<T&>().member[0])>),                                  \
            ::record_fields::Kind_Of<std::remove_cvref_t<decltype(std::declval<T&>().member[0])>[1]>(),            \
            static_cast<unsigned>(carry)                                                                           \
    }

// The fields of an embedded record at offset, named with prefix; keep masks
// what the outer record's operations promise for them. The first field
// takes the embedded struct's alignment, for the padding in front of it.
inline std::vector<Field> Nested(const std::vector<Field>& inner, std::size_t offset, const std::string& prefix,
                                 unsigned keep, std::size_t align, std::size_t size) {
    std::vector<Field> out;
    std::size_t end = 0;
    for (Field f : inner) {
        if (f.offset == 0) f.align = std::max(f.align, align);
        end = std::max(end, f.offset + f.size);
        f.name = prefix + f.name;
        f.offset += offset;
        f.carry &= keep | kSkip;
        out.push_back(f);
    }
    // The embedded struct's own tail padding (its table checks it is padding).
    if (end < size) out.push_back(Field{prefix + "(padding)", offset + end, size - end, 1, Kind::Pointer, kSkip});
    return out;
}

// The table inner of an embedded struct member of T.
#define RECORD_NESTED(T, member, inner, keep)                                                                      \
    ::record_fields::Nested(inner, offsetof(T, member), #member ".", static_cast<unsigned>(keep),                  \
                            alignof(std::remove_cvref_t<decltype(std::declval<T&>().member)>),                  \
                            sizeof(std::remove_cvref_t<decltype(std::declval<T&>().member)>))

inline std::vector<Field> Join(std::initializer_list<std::vector<Field>> parts) {
    std::vector<Field> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The operations of one record; a missing one is not checked.
template <class R>
struct RecordOps {
    std::function<void(R*)> make_base;                // a valid record every field of which may change
    std::function<void(const R*, R*)> copy;           // source, destination
    std::function<bool(const R*, const R*)> equal;    // the record's comparison, as "equal"
    std::function<int(FILE*, const R*)> write;        // 0 on success
    std::function<int(FILE*, R*)> read;               // 0 on success
    std::function<void(R*)> release;                  // frees what a record owns (none: nothing)
};

// The table covers the struct: sorted by offset, no overlap, and every gap
// is padding before a field of larger alignment or at the end.
inline void Expect_Covers(std::vector<Field> fields, std::size_t struct_size, std::size_t struct_align) {
    std::sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.offset < b.offset; });
    std::size_t end = 0;
    for (const Field& f : fields) {
        EXPECT_GE(f.offset, end) << f.name << " overlaps the field before it";
        if (f.offset > end) {
            EXPECT_LT(f.offset - end, f.align) << "bytes before " << f.name << " are in no field";
        }
        end = std::max(end, f.offset + f.size);
    }
    EXPECT_LE(end, struct_size);
    EXPECT_LT(struct_size - end, struct_align) << "bytes at the end of the struct are in no field";
}

// The elements of a field that the check changes: the first and the last.
inline std::vector<std::size_t> Element_Offsets(const Field& f) {
    std::size_t element = f.size;
    if (f.kind == Kind::Int) element = sizeof(int);
    if (f.kind == Kind::Double) element = sizeof(double);
    if (f.kind == Kind::Float) element = sizeof(float);
    if (f.kind == Kind::Text || f.kind == Kind::Pointer || f.kind == Kind::Byte) return {f.offset};
    std::vector<std::size_t> out{f.offset};
    if (f.size > element) out.push_back(f.offset + f.size - element);
    return out;
}

// Changes the element at byte offset at of record bytes; false when the
// kind has no change (pointers).
inline bool Change(unsigned char* bytes, const Field& f, std::size_t at) {
    switch (f.kind) {
    case Kind::Int: {
        int v;
        std::memcpy(&v, bytes + at, sizeof v);
        v = v == 0 ? 1 : v == 1 ? 0 : v + 1;  // a flag is turned over, a count or an index moves on
        std::memcpy(bytes + at, &v, sizeof v);
        return true;
    }
    case Kind::Double: {
        double v;
        std::memcpy(&v, bytes + at, sizeof v);
        v += 1.25 + 0.125 * std::fabs(v);  // seen by a tolerance of 0.01 and by a format of 7 digits
        std::memcpy(bytes + at, &v, sizeof v);
        return true;
    }
    case Kind::Float: {
        float v;
        std::memcpy(&v, bytes + at, sizeof v);
        v += 1.25f + 0.125f * std::fabs(v);
        std::memcpy(bytes + at, &v, sizeof v);
        return true;
    }
    case Kind::Byte: bytes[at] = bytes[at] == 'Q' ? 'R' : 'Q'; return true;
    case Kind::Text: {
        char* text = reinterpret_cast<char*>(bytes + at);
        if (f.size < 2) return false;
        text[0] = text[0] == 'Q' ? 'R' : 'Q';
        if (std::memchr(text, '\0', f.size) == nullptr) text[f.size - 1] = '\0';
        return true;
    }
    case Kind::Pointer: return false;
    }
    return false;
}

// The element at at agrees in a and b (reals written with six decimals).
inline bool Same_Element(const unsigned char* a, const unsigned char* b, const Field& f, std::size_t at) {
    if (f.kind == Kind::Double) {
        double x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return std::fabs(x - y) <= 1e-6 * (1.0 + std::fabs(x));  // six decimals or seven digits
    }
    if (f.kind == Kind::Text) {
        return std::strncmp(reinterpret_cast<const char*>(a + at), reinterpret_cast<const char*>(b + at), f.size) ==
               0;
    }
    if (f.kind == Kind::Float) {
        float x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return std::fabs(x - y) <= 1e-5f * (1.0f + std::fabs(x));
    }
    std::size_t n = f.kind == Kind::Int ? sizeof(int) : f.kind == Kind::Byte ? 1 : f.size;
    return std::memcmp(a + at, b + at, n) == 0;
}

template <class R>
const unsigned char* Bytes(const R& r) {
    return reinterpret_cast<const unsigned char*>(&r);
}

// The whole check of one record against its table.
template <class R>
void Check_Record(const RecordOps<R>& ops, const std::vector<Field>& fields) {
    static_assert(std::is_trivially_copyable_v<R>, "the field check changes records byte by byte");
    Expect_Covers(fields, sizeof(R), alignof(R));
    for (const Field& f : fields) {
        if (f.carry & kSkip) continue;
        for (std::size_t at : Element_Offsets(f)) {
            SCOPED_TRACE(f.name + (at != f.offset ? " (last element)" : ""));
            R base{};
            ops.make_base(&base);
            R changed = base;
            if (!Change(reinterpret_cast<unsigned char*>(&changed), f, at)) {
                if (ops.release) ops.release(&base);
                continue;
            }

            if (ops.equal) {
                EXPECT_TRUE(ops.equal(&base, &base)) << "a record differs from itself";
                if (f.carry & kCompared) {
                    EXPECT_FALSE(ops.equal(&base, &changed)) << "the comparison does not see the field";
                } else {
                    EXPECT_TRUE(ops.equal(&base, &changed)) << "the comparison sees a field it should not";
                }
            }
            if (ops.copy && (f.carry & kCopied)) {
                R copy{};
                ops.make_base(&copy);
                ops.copy(&changed, &copy);
                EXPECT_TRUE(Same_Element(Bytes(copy), Bytes(changed), f, at)) << "the copy does not carry the field";
                if (ops.release) ops.release(&copy);
            }
            if (ops.write && ops.read && (f.carry & kWritten)) {
                FILE* file = std::tmpfile();
                ASSERT_NE(file, nullptr);
                EXPECT_EQ(ops.write(file, &changed), 0);
                std::rewind(file);
                R back{};
                ops.make_base(&back);
                EXPECT_EQ(ops.read(file, &back), 0);
                std::fclose(file);
                EXPECT_TRUE(Same_Element(Bytes(back), Bytes(changed), f, at)) << "write and read lose the field";
                if (ops.release) ops.release(&back);
            }
            // The changed record shares what the base owns.
            if (ops.release) ops.release(&base);
        }
    }
}

}  // namespace record_fields

#endif
