// The environment's profile database ProfilData.bin in the data folder, used
// instead of PROFIL when the profile manager is installed; the in-memory cache
// of its decoded entries; and ProfilValues, the one static record through
// which the section input and the section record receive the values of a
// named rolled section, from the database or from PROFIL.
//
// The database is a sequence of 200-byte records without header, sorted by
// name ignoring case:
//   0    1  shape (high four bits: 0..9 for D U T L R K Z E F O) and the
//           rotation count of the name scrambling (low four bits)
//   1    1  name length          2  1  alias length
//   3    1  series number        4  1  flags: bit 7, bit 6, bits 3..5, bits 0..2
//   5   39  name bytes followed by alias bytes, each byte rotated left by the
//           count (mod 8) when stored
//   44 156  39 f32 values, little-endian, called fields 9 to 47
// The two lengths are clamped so that name and alias never reach past the
// 39-byte field, whatever the file says.

#ifndef GK_SECTION_PROFIL_DATA_H
#define GK_SECTION_PROFIL_DATA_H

#include <cstdio>

constexpr int kProfilDataRecordSize = 200;
constexpr int kProfilDataNameField = 39;
constexpr int kProfilDataValueCount = 39;

// One decoded database record; owned by the cache once cached.
struct ProfilDataRecord {
    char* name;     // unscrambled name, none when its length is 0
    char* alias;    // the name as PROFIL writes it, or none
    int shape;      // D U T L R K Z E F O as character code, or 0
    int series;     // 0..255
    int flag7;      // bit 7 of the flag byte
    int flag6;      // bit 6
    int group3;     // bits 3 to 5
    int group0;     // bits 0 to 2
    float values[kProfilDataValueCount];  // field k is values[k - 9]; 21, 22 divided by 10; Z: field 10 = 2*b - t_w
    ProfilDataRecord* next;
};

// The values of one named rolled section as the section input receives them.
struct ProfilValues {
    unsigned char type;  // type letter: PROFIL code's fourth character or the database shape
    char name[19];       // at most 18 characters
    float values[27];    // PROFIL values 0 to 26, cm-based
};

// Switches the profile-manager mode on, and with it the outline switch of the
// thin-walled model (which nothing switches off again).
void Enable_Profile_Manager_Mode();

// 1 when the profile database is in use: the mode is on and Tubilox.exe exists
// in the program folder (EXEC) and may be executed. Probed once per run.
int Profile_Manager_Present();

// Reads and decodes the next record of the stream. 1 when a whole record was
// read, 0 at the end of the file (the record then holds no texts).
int Read_ProfilData_Record(FILE* stream, ProfilDataRecord* record);

// A new record whose name or alias equals the name ignoring case, read from
// the database file; none when there is none or the file cannot be read. The
// caller frees its texts (Free_ProfilData_Record_Texts) and then the record
// (Track_Free).
ProfilDataRecord* Read_ProfilData_Section(const char* name);

// The cached record of a name or alias (ignoring case), read and cached on
// first use; none when the database has no such entry.
ProfilDataRecord* Find_ProfilData_Section(const char* name);

// Fills values from the database entry of the name: 1, or 0 when none.
int Profil_Values_From_Database(const char* name, ProfilValues* values);

// The static ProfilValues of a named rolled section, from the database when
// it is in use, else from PROFIL (name trimmed, first 15 characters in
// capitals); none when not found. Overwritten by the next call.
ProfilValues* Find_Profil_Values(const char* name);

// Shear areas of a database entry by its series: 1 when computed, 0 (all
// three 0) for an unlisted series or no record.
int Shear_Areas_From_ProfilData(const ProfilDataRecord* record, float* area_web, float* area_flanges,
                                float* area_shear);

// Frees a record's texts (counted heap copies, Mem_Free), not the record
// itself; they are then none.
void Free_ProfilData_Record_Texts(ProfilDataRecord* record);

// Back to the state at program start: mode off, presence not probed, cache
// emptied. Tests call it.
void Reset_Profile_Database();

#endif
