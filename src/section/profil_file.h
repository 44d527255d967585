// The rolled-section file PROFIL of the data folder and the lookup of a
// rolled section by name, with its one-entry cache and the classification of
// a section name into a family.
//
// PROFIL is binary, little-endian, without header: kProfilRecordCount records
// of 160 bytes (ProfilFileRecord), sorted ascending by name compared byte by
// byte as unsigned values after cutting at the first blank (a name that is the
// beginning of another sorts first). The circular hollow sections ("R"
// diameter "X" thickness) lie in one run that starts at record 894.

#ifndef GK_SECTION_PROFIL_FILE_H
#define GK_SECTION_PROFIL_FILE_H

#include <cstdio>

constexpr int kProfilRecordSize = 160;
constexpr int kProfilRecordCount = 2364;
constexpr int kProfilValueCount = 35;
constexpr int kProfilNameField = 16;   // bytes of the name field
constexpr int kProfilNameLength = 15;  // significant characters of a name
constexpr int kProfilSearchRounds = 11;
constexpr int kProfilDatabaseResult = 65536;  // lookup answered by the profile database

// One record of the file as it lies on disk (160 bytes, no padding).
struct ProfilFileRecord {
    char name[kProfilNameField];      // capitals, blank-padded; only the part before the first blank counts
    float values[kProfilValueCount];  // cm-based section values, little-endian f32
    char code[4];                     // fourth character: the section's type letter
};
static_assert(sizeof(ProfilFileRecord) == kProfilRecordSize, "PROFIL records are 160 bytes");

// Searches the open PROFIL stream of `count` records for `name` by bisection
// (at most 11 rounds). The name is cut at its first blank in place (only a
// blank inside the caller's text is overwritten). Found: the record's 35
// values go into values (f32[35]), its four code characters into code (char[5],
// code[4] = 0) and the result is the record's number counted from 1. Not
// found, no stream or a read error: values all 0, code "ERR", result 0.
int Search_Profil_File(char* name, FILE* stream, int count, float* values, char* code);

// 1 when Search_Profil_File finds nothing (result below 1), else 0.
int Profil_Name_Missing(char* name, FILE* stream, int count, float* values, char* code);

// The 35 values (f32[35]) and code (char[5]) of a rolled section. Result: the
// record number 1..2364 when found in PROFIL, 65536 when found in the profile
// database, 0 when not found (values 0, code "ERR"). DATA not set or PROFIL
// missing: 0 with values and code untouched. A repeated name is answered from
// the cache without opening the file; a failed lookup clears the cache.
int Lookup_Rolled_Section(const char* name, float* values, char* code);

// Record number k (from 1) of the open PROFIL stream: its name, cut at its
// first blank and at 15 characters, into name (char[16]) and its four code
// characters into code (char[5]; the fourth is the type letter). 1 when read,
// else 0 with an empty name and code "ERR".
int Read_Profil_Record(FILE* stream, int k, char* name, char* code);

// The family code 0..12 of a section name (1 I and H sections, 2 tees and
// halved I sections, 3 channels, 4 rectangular hollow, 5 angles, 6 Z, 7
// circular hollow, 11 flats, 12 the database's O shapes); 0 for a null,
// empty or unknown name.
int Section_Family(const char* name);

// The cross-section record kind of the name's family; -1 for family 0.
int Section_Family_Class(const char* name);

// Forgets the cached lookup (tests call it between cases).
void Reset_Rolled_Section_Cache();

#endif
