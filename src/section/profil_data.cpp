// The profile database and its cache, the profile-manager switches and the
// static ProfilValues record (layouts in profil_data.h).
//
// Invariants: the cache list only grows while the program runs, in order of
// first use; a miss that the file cannot answer is not remembered; only the
// record that a search returns keeps its texts; a record's texts never come
// from beyond its 39-byte name field.

#include "section/profil_data.h"

#include <unistd.h>

#include <cstring>

#include "base/memory.h"
#include "base/text_fields.h"
#include "base/text_tokens.h"
#include "section/profil_file.h"
#include "section/section_kinds.h"
#include "section/section_text.h"

namespace {

int manager_mode = 0;
int manager_presence = -1;  // -1 not probed, 0 absent, 1 present
void (*outline_hook)() = nullptr;
ProfilDataRecord* cache_head = nullptr;
ProfilDataRecord* cache_tail = nullptr;
ProfilValues static_values;

unsigned char Unscramble(unsigned char c, int count) {
    int n = count & 7;
    if (n == 0) return c;
    return static_cast<unsigned char>((c >> n) | (c << (8 - n)));
}

// A counted heap copy of length bytes of the name field (length at most the
// field's 39); none for length 0 or when memory is short.
char* Owned_Text(const unsigned char* bytes, int length) {
    if (length <= 0) return nullptr;
    char text[kProfilDataNameField + 1];
    std::memcpy(text, bytes, static_cast<std::size_t>(length));
    text[length] = '\0';
    return Mem_Strdup(text);
}

int Matches(const ProfilDataRecord* record, const char* name) {
    return record->name != nullptr && Section_Equal_Nocase(record->name, name);
}

int Alias_Matches(const ProfilDataRecord* record, const char* name) {
    return record->alias != nullptr && Section_Equal_Nocase(record->alias, name);
}

// Reads record number k (from 0) into record; 1 on success.
int Read_Record_At(FILE* stream, long k, ProfilDataRecord* record) {
    if (std::fseek(stream, k * kProfilDataRecordSize, SEEK_SET) != 0) return 0;
    return Read_ProfilData_Record(stream, record);
}

ProfilDataRecord* Keep(ProfilDataRecord* record) {
    ProfilDataRecord* kept =
        static_cast<ProfilDataRecord*>(Track_Malloc(__FILE__, __LINE__, "profile database cache", sizeof *kept));
    if (kept == nullptr) {
        Free_ProfilData_Record_Texts(record);
        return nullptr;
    }
    *kept = *record;
    kept->next = nullptr;
    return kept;
}

// The search of Read_ProfilData_Section over an open stream of count records.
ProfilDataRecord* Search_Database(FILE* stream, long count, const char* name) {
    ProfilDataRecord record;
    long last = count - 1;
    if (!Read_Record_At(stream, 0, &record)) return nullptr;
    if (Matches(&record, name)) return Keep(&record);
    Free_ProfilData_Record_Texts(&record);
    if (!Read_Record_At(stream, last, &record)) return nullptr;
    if (Matches(&record, name)) return Keep(&record);
    Free_ProfilData_Record_Texts(&record);

    long lo = 0, hi = last, mid = last / 2;
    while (mid > 0) {
        if (!Read_Record_At(stream, mid, &record)) return nullptr;
        if (Matches(&record, name)) return Keep(&record);
        long next;
        if (Section_Compare_Nocase(record.name, name) < 0) {
            next = (hi + mid) / 2;
            lo = mid;
        } else {
            next = (lo + mid) / 2;
            hi = mid;
        }
        Free_ProfilData_Record_Texts(&record);
        if (next == mid) break;
        mid = next;
    }

    if (std::fseek(stream, 0, SEEK_SET) != 0) return nullptr;
    while (Read_ProfilData_Record(stream, &record)) {
        if (Alias_Matches(&record, name)) return Keep(&record);
        Free_ProfilData_Record_Texts(&record);
    }
    return nullptr;
}

}  // namespace

void Enable_Profile_Manager_Mode() {
    manager_mode = 1;
    if (outline_hook) outline_hook();
}

void Set_Profile_Manager_Outline_Hook(void (*hook)()) {
    outline_hook = hook;
    if (manager_mode && outline_hook) outline_hook();
}

// Probed once per run while the mode is on; contract in the header.
int Profile_Manager_Present() {
    if (!manager_mode) return 0;
    if (manager_presence < 0) {
        char path[1024];
        manager_presence =
            (Section_Env_Path("EXEC", "Tubilox.exe", path, sizeof path) && access(path, X_OK) == 0) ? 1 : 0;
    }
    return manager_presence;
}

// Decodes one 200-byte record; contract in the header.
int Read_ProfilData_Record(FILE* stream, ProfilDataRecord* record) {
    if (record == nullptr) return 0;
    std::memset(record, 0, sizeof *record);
    unsigned char raw[kProfilDataRecordSize];
    if (stream == nullptr || std::fread(raw, 1, sizeof raw, stream) != sizeof raw) return 0;

    int shape_index = raw[0] >> 4;
    int rotation = raw[0] & 0x0F;
    record->shape = Shape_Letter_Of_Index(shape_index);
    record->series = raw[3];
    record->flag7 = (raw[4] >> 7) & 1;
    record->flag6 = (raw[4] >> 6) & 1;
    record->group3 = (raw[4] >> 3) & 7;
    record->group0 = raw[4] & 7;

    // The two lengths come from the file: never let them reach past the field.
    int name_length = raw[1] < kProfilDataNameField ? raw[1] : kProfilDataNameField;
    int alias_length = raw[2];
    if (alias_length > kProfilDataNameField - name_length) alias_length = kProfilDataNameField - name_length;

    unsigned char text[kProfilDataNameField];
    for (int i = 0; i < kProfilDataNameField; ++i) text[i] = Unscramble(raw[5 + i], rotation);
    record->name = Owned_Text(text, name_length);
    record->alias = Owned_Text(text + name_length, alias_length);

    for (int i = 0; i < kProfilDataValueCount; ++i) record->values[i] = Section_Get_F32(raw + 44 + 4 * i);
    record->values[21 - 9] /= 10.0f;
    record->values[22 - 9] /= 10.0f;
    if (record->shape == 'Z') record->values[10 - 9] = 2.0f * record->values[10 - 9] - record->values[11 - 9];
    return 1;
}

void Free_ProfilData_Record_Texts(ProfilDataRecord* record) {
    if (record == nullptr) return;
    Mem_Free(&record->name);
    Mem_Free(&record->alias);
}

ProfilDataRecord* Read_ProfilData_Section(const char* name) {
    if (name == nullptr) return nullptr;
    char path[1024];
    if (!Section_Env_Path("DATA", "ProfilData.bin", path, sizeof path)) return nullptr;
    FILE* stream = std::fopen(path, "rb");
    if (stream == nullptr) return nullptr;
    ProfilDataRecord* found = nullptr;
    if (std::fseek(stream, 0, SEEK_END) == 0) {
        long count = std::ftell(stream) / kProfilDataRecordSize;
        if (count > 0) found = Search_Database(stream, count, name);
    }
    std::fclose(stream);
    return found;
}

ProfilDataRecord* Find_ProfilData_Section(const char* name) {
    if (name == nullptr) return nullptr;
    for (ProfilDataRecord* r = cache_head; r; r = r->next) {
        if (Matches(r, name) || Alias_Matches(r, name)) return r;
    }
    ProfilDataRecord* read = Read_ProfilData_Section(name);
    if (read == nullptr) return nullptr;
    if (cache_tail) cache_tail->next = read;
    else cache_head = read;
    cache_tail = read;
    return read;
}

int Profil_Values_From_Database(const char* name, ProfilValues* values) {
    const ProfilDataRecord* entry = Find_ProfilData_Section(name);
    if (entry == nullptr || values == nullptr) return 0;
    values->type = static_cast<unsigned char>(entry->shape);
    for (int i = 0; i <= 8; ++i) values->values[i] = entry->values[i];
    for (int i = 9; i <= 26; ++i) values->values[i] = entry->values[i + 1];
    Copy_Trim_Pad(entry->alias ? entry->alias : "neues Profil   ", values->name, sizeof values->name, 0);
    return 1;
}

// Database or PROFIL; contract in the header.
ProfilValues* Find_Profil_Values(const char* name) {
    if (name == nullptr) return nullptr;
    char trimmed[512];
    Copy_Trim_Pad(name, trimmed, sizeof trimmed, 0);
    Trim_Blanks_In_Place(trimmed);
    if (Profile_Manager_Present()) {
        return Profil_Values_From_Database(trimmed, &static_values) ? &static_values : nullptr;
    }
    if (trimmed[0] == '\0') return nullptr;
    // The first 15 characters in capitals, padded with blanks to 15: the
    // form of the file's name field.
    char padded[kProfilNameLength + 1];
    Copy_Trim_Pad(trimmed, padded, sizeof padded, 0);
    Pad_Blanks_In_Place(padded, sizeof padded);
    for (int i = 0; i < kProfilNameLength; ++i)
        padded[i] = static_cast<char>(Section_Upper(static_cast<unsigned char>(padded[i])));

    char path[1024];
    if (!Section_Env_Path("DATA", "PROFIL", path, sizeof path)) return nullptr;
    FILE* stream = std::fopen(path, "rb");
    if (stream == nullptr) return nullptr;
    unsigned char raw[kProfilRecordSize];
    while (std::fread(raw, 1, sizeof raw, stream) == sizeof raw) {
        char record_name[kProfilNameLength];
        for (int i = 0; i < kProfilNameLength; ++i) record_name[i] = static_cast<char>(Section_Upper(raw[i]));
        if (std::memcmp(record_name, padded, kProfilNameLength) != 0) continue;
        std::fclose(stream);
        static_values.type = raw[kProfilNameField + 4 * kProfilValueCount + 3];
        std::memcpy(static_values.name, padded, sizeof padded);
        for (int i = 0; i < 27; ++i) static_values.values[i] = Section_Get_F32(raw + kProfilNameField + 4 * i);
        return &static_values;
    }
    std::fclose(stream);
    return nullptr;
}

// Shear areas by series; contract in the header.
int Shear_Areas_From_ProfilData(const ProfilDataRecord* record, float* area_web, float* area_flanges,
                                float* area_shear) {
    float web = 0.0f, flanges = 0.0f, shear = 0.0f;
    int done = 0;
    if (record) {
        const float* f = record->values;
        float h = f[0], b = f[1], tw = f[2], tf = f[3], a = f[4], r = f[35 - 9];
        const float pi = 3.14159265358979f;
        done = 1;
        switch (record->series) {
            case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
            case 13: case 14: case 35: case 36: case 37: case 38: case 39: case 40: case 45: case 46: case 47:
            case 53: case 58:
                web = (h - 2 * tf) * tw;
                flanges = 2 * b * tf;
                shear = a - 2 * b * tf + (tw + 2 * r) * tf;
                break;
            case 15: case 16: case 17: case 18: case 34: case 54: case 55: case 59:
                web = (h - 2 * tf) * tw;
                flanges = 2 * b * tf;
                shear = a - 2 * b * tf + (tw + r) * tf;
                break;
            case 19: case 20: case 21: case 22: case 23: case 48: case 49: case 50:
                web = (h - tf) * tw;
                flanges = b * tf;
                shear = a - b * tf + (tw + 2 * r) * tf / 2;
                break;
            case 24: case 25: case 41: case 44:
                flanges = 2 * a / pi;
                shear = 2 * a / pi;
                break;
            case 26: case 27: case 28: case 29: case 31: case 42: case 43:
                flanges = a * b / (b + h);
                shear = a * h / (b + h);
                break;
            case 32: case 33: case 51: case 52: case 60:
                flanges = b * tf;
                shear = h * tf;
                break;
            case 30: case 56: case 57:
                break;
            default:
                done = 0;
                break;
        }
    }
    if (area_web) *area_web = web;
    if (area_flanges) *area_flanges = flanges;
    if (area_shear) *area_shear = shear;
    return done;
}

void Reset_Profile_Database() {
    manager_mode = 0;
    manager_presence = -1;
    outline_hook = nullptr;
    while (cache_head) {
        ProfilDataRecord* next = cache_head->next;
        Free_ProfilData_Record_Texts(cache_head);
        Track_Free(__FILE__, __LINE__, "profile database cache", cache_head);
        cache_head = next;
    }
    cache_tail = nullptr;
    std::memset(&static_values, 0, sizeof static_values);
}
