// Lookup of rolled sections in the rolled-section file PROFIL (layout in
// profil_file.h), or in the profile database when the profile manager is
// present, with a one-entry cache of the last successful lookup; and the
// family of a section name.
//
// Invariants: the cache holds only successful lookups; a lookup never writes
// past the caller's name; the file is opened and closed within one lookup.

#include "section/profil_file.h"

#include <cstring>

#include "base/text_tokens.h"
#include "section/profil_data.h"
#include "section/section_kinds.h"
#include "section/section_text.h"

namespace {

constexpr int kCacheNameSize = 37;  // at most 36 characters and the zero

struct LookupCache {
    char name[kCacheNameSize];
    float values[kProfilValueCount];
    char code[5];
    int result;  // 0: empty
};
LookupCache cache;

void Clear_Cache() { std::memset(&cache, 0, sizeof cache); }

// The name of record number k (from 1), cut at its first blank and at 15
// characters. 0 when it cannot be read.
int Read_Record_Name(FILE* stream, int k, char* name) {
    unsigned char field[kProfilNameField];
    name[0] = '\0';
    if (std::fseek(stream, static_cast<long>(k - 1) * kProfilRecordSize, SEEK_SET) != 0) return 0;
    if (std::fread(field, 1, sizeof field, stream) != sizeof field) return 0;
    int n = 0;
    while (n < kProfilNameLength && field[n] != ' ' && field[n] != '\0') {
        name[n] = static_cast<char>(field[n]);
        ++n;
    }
    name[n] = '\0';
    return 1;
}

// Order of the sought name against a file name: the sought character in
// capitals, the file's byte unchanged, both unsigned; the first difference
// decides, a name that ends first is the smaller one.
int Compare_Sought(const char* sought, const char* file_name) {
    for (int i = 0;; ++i) {
        unsigned char s = Section_Upper(static_cast<unsigned char>(sought[i]));
        unsigned char f = static_cast<unsigned char>(file_name[i]);
        if (s == '\0' && f == '\0') return 0;
        if (f == '\0') return 1;
        if (s == '\0') return -1;
        if (s != f) return s < f ? -1 : 1;
    }
}

void Set_Not_Found(float* values, char* code) {
    if (values) {
        for (int i = 0; i < kProfilValueCount; ++i) values[i] = 0.0f;
    }
    if (code) {
        std::memcpy(code, "ERR", 4);
        code[4] = '\0';
    }
}

// Reads the values and code of record number k. 1 on success.
int Read_Record_Values(FILE* stream, int k, float* values, char* code) {
    unsigned char body[kProfilRecordSize - kProfilNameField];
    if (std::fseek(stream, static_cast<long>(k - 1) * kProfilRecordSize + kProfilNameField, SEEK_SET) != 0)
        return 0;
    if (std::fread(body, 1, sizeof body, stream) != sizeof body) return 0;
    if (values) {
        for (int i = 0; i < kProfilValueCount; ++i) values[i] = Section_Get_F32(body + 4 * i);
    }
    if (code) {
        std::memcpy(code, body + 4 * kProfilValueCount, 4);
        code[4] = '\0';
    }
    return 1;
}

// Cuts the name at its first blank, writing only inside the caller's text.
void Cut_At_Blank(char* name) {
    char* blank = std::strchr(name, ' ');
    if (blank) *blank = '\0';
}

// The middle of two record numbers (1 <= a <= b), rounded down, without
// forming a + b: a count near the int limit must not overflow.
int Midpoint(int a, int b) { return a + (b - a) / 2; }

// The bisection itself: the record number of the name, 0 when it is not
// found within the rounds or a record cannot be read.
int Bisect_Profil_File(const char* name, FILE* stream, int count) {
    char lo_name[kProfilNameField], hi_name[kProfilNameField], mid_name[kProfilNameField];
    char q_name[kProfilNameField];
    int lo = 1, hi = count;
    for (int round = 1;; ++round) {
        int mid = Midpoint(lo, hi);
        if (!Read_Record_Name(stream, lo, lo_name) || !Read_Record_Name(stream, hi, hi_name) ||
            !Read_Record_Name(stream, mid, mid_name))
            return 0;
        if (Section_Equal_Nocase(name, lo_name)) return lo;
        if (Section_Equal_Nocase(name, mid_name)) return mid;
        if (Section_Equal_Nocase(name, hi_name)) return hi;
        if (round >= kProfilSearchRounds) return 0;
        if (Compare_Sought(name, mid_name) > 0) {
            int q = Midpoint(mid, hi);
            if (!Read_Record_Name(stream, q, q_name)) return 0;
            if (Compare_Sought(name, q_name) > 0) {
                lo = q;
            } else {
                lo = mid;
                hi = q;
            }
        } else {
            int q = Midpoint(lo, mid);
            if (!Read_Record_Name(stream, q, q_name)) return 0;
            if (Compare_Sought(name, q_name) > 0) {
                lo = q;
                hi = mid;
            } else {
                hi = q;
            }
        }
    }
}

// Values and code of a database entry in the order of the PROFIL values.
int Lookup_In_Database(const char* name, float* values, char* code) {
    const ProfilDataRecord* entry = Find_ProfilData_Section(name);
    if (entry == nullptr) {
        Set_Not_Found(values, code);
        return 0;
    }
    float v[kProfilValueCount];
    const float* f = entry->values;  // field k is f[k - 9]
    for (int i = 0; i <= 8; ++i) v[i] = f[i];             // fields 9..17
    for (int i = 9; i <= 26; ++i) v[i] = f[i + 1];        // fields 19..36
    v[27] = f[38 - 9];
    v[28] = 0.0f;
    for (int i = 29; i <= 32; ++i) v[i] = f[i + 10 - 9];  // fields 39..42
    v[33] = f[43 - 9];
    v[34] = 0.0f;
    for (int i = 24; i <= 33; ++i) {
        if (i != 28 && v[i] < 0.0f) v[i] = 0.0f;
    }
    if (values) std::memcpy(values, v, sizeof v);
    if (code) std::memcpy(code, "0   ", 5);
    return kProfilDatabaseResult;
}

}  // namespace

void Reset_Rolled_Section_Cache() { Clear_Cache(); }

// Bisection over the records; contract in the header.
int Search_Profil_File(char* name, FILE* stream, int count, float* values, char* code) {
    if (name == nullptr || stream == nullptr || count < 1) {
        Set_Not_Found(values, code);
        return 0;
    }
    Cut_At_Blank(name);
    int k = Bisect_Profil_File(name, stream, count);
    if (k < 1 || !Read_Record_Values(stream, k, values, code)) {
        Set_Not_Found(values, code);
        return 0;
    }
    return k;
}

int Read_Profil_Record(FILE* stream, int k, char* name, char* code) {
    if (name) name[0] = '\0';
    if (code) Set_Not_Found(nullptr, code);
    if (stream == nullptr || name == nullptr || k < 1) return 0;
    if (!Read_Record_Name(stream, k, name) || !Read_Record_Values(stream, k, nullptr, code)) {
        name[0] = '\0';
        if (code) Set_Not_Found(nullptr, code);
        return 0;
    }
    return 1;
}

int Profil_Name_Missing(char* name, FILE* stream, int count, float* values, char* code) {
    return Search_Profil_File(name, stream, count, values, code) < 1 ? 1 : 0;
}

// Cache, database or file, in that order; contract in the header.
int Lookup_Rolled_Section(const char* name, float* values, char* code) {
    char trimmed[kCacheNameSize];
    Copy_Trim_Pad(name, trimmed, sizeof trimmed, 3);

    if (cache.result > 0 && std::strcmp(trimmed, cache.name) == 0) {
        if (values) std::memcpy(values, cache.values, sizeof cache.values);
        if (code) std::memcpy(code, cache.code, sizeof cache.code);
        return cache.result;
    }

    float found_values[kProfilValueCount];
    char found_code[5];
    int result;
    if (Profile_Manager_Present()) {
        result = Lookup_In_Database(trimmed, found_values, found_code);
    } else {
        char path[1024];
        FILE* stream = Section_Env_Path("DATA", "PROFIL", path, sizeof path) ? std::fopen(path, "rb") : nullptr;
        if (stream == nullptr) {
            Clear_Cache();
            return 0;
        }
        char sought[kCacheNameSize];
        std::memcpy(sought, trimmed, sizeof sought);
        result = Search_Profil_File(sought, stream, kProfilRecordCount, found_values, found_code);
        std::fclose(stream);
    }

    if (values) std::memcpy(values, found_values, sizeof found_values);
    if (code) std::memcpy(code, found_code, sizeof found_code);
    if (result < 1) {
        Clear_Cache();
        return 0;
    }
    std::memcpy(cache.name, trimmed, sizeof cache.name);
    std::memcpy(cache.values, found_values, sizeof cache.values);
    std::memcpy(cache.code, found_code, sizeof cache.code);
    cache.result = result;
    return result;
}

// Family by the database's shape letter, else by the first character.
int Section_Family(const char* name) {
    if (name == nullptr) return 0;
    if (Profile_Manager_Present()) {
        char trimmed[36];
        Copy_Trim_Pad(name, trimmed, sizeof trimmed, 3);
        const ProfilDataRecord* entry = Find_ProfilData_Section(trimmed);
        if (entry) {
            int family = Shape_Letter_Family(entry->shape);
            if (family != 0) return family;
        }
    }
    unsigned char first = Section_Upper(static_cast<unsigned char>(name[0]));
    unsigned char second = first ? Section_Upper(static_cast<unsigned char>(name[1])) : 0;
    switch (first) {
        case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
        case '1': case 'T': case 0xAB: return 2;  // 0xAB: the sign 1/2 of code page 850
        case 'C': case 'U': return 3;
        case 'M': return 4;
        case 'Q': return second == 'R' ? 4 : 0;
        case 'R': return second == 'R' ? 4 : 7;
        case 'L': return 5;
        case 'Z': return 6;
        case 'F': return 11;
        default: return 0;
    }
}

int Section_Family_Class(const char* name) { return Family_Cross_Section_Kind(Section_Family(name)); }
