// Parameter objects: the smallest records of the environment's exchange
// files. A ParamObject header names a thing (type, number, id, name, an
// optional text block); a ParamValues list carries its data in three typed
// groups (integers, reals, strings).
//
// Text form of a header (0xAE and 0xAF are the name delimiters):
//   "0x%x %d " type and number, 0xAE name 0xAF, " %d %d\n" id and 1 when a
//   TXB text block follows (then the block and the line "#EOC"), else 0.
// Text form of a list:
//   "%d %d %d\n" the counts; " %d" per integer and "\n"; " %.6e" per real and
//   "\n"; each string as 0xAE string 0xAF "\n". An empty group writes no line.
//
// Invariants: a count of 0 goes with an absent array and a count is never
// negative (a negative size passed in counts as 0); a string entry may be
// none. Every record owns its texts and arrays (plain C heap: std::malloc and
// std::free). Running out of memory is reported by the result, never by
// ending the program. Every operation accepts a missing stream or record and
// returns 0, none or the neutral value. A count read from a file is refused
// when the rest of the file cannot hold that many values (each needs at least
// one byte), so a damaged count never reserves memory the file does not
// fill.

#ifndef GK_BASE_PARAM_OBJECT_H
#define GK_BASE_PARAM_OBJECT_H

#include <cstdio>

// The longest name a header reader keeps (it reads into 200 bytes).
constexpr int kParamNameMax = 199;
// The most values of one group a list read from a stream may announce when
// the stream's length is unknown (a pipe): it is the bound of a count then.
constexpr int kParamValuesMaxCount = 1 << 20;

struct ParamObject {
    int type;
    int number;
    int id;
    char* name;  // owned, or null
    char* text;  // TXB text block, owned, or null
};

struct ParamValues {
    int int_count;
    int real_count;
    int string_count;
    int* ints;        // owned, null while int_count is 0
    double* reals;    // owned, null while real_count is 0
    char** strings;   // owned, entries owned or null; null while string_count is 0
};

// Header: type, number and id 0, no name, no text. 1, or 0 for no object.
int Init_ParamObject(ParamObject* object);
// Sets the three ints and replaces the name by a copy (none for null). 1, or
// 0 for no object or when the copy cannot be made.
int Set_ParamObject(int type, int number, int id, const char* name, ParamObject* object);
// Frees the name and the text block (the object is left initialised).
void Release_ParamObject(ParamObject* object);
// Frees the old text block and takes the new one over (a std::malloc buffer,
// or null). 1, or 0 for no object.
int Set_ParamObject_Text(char* text, ParamObject* object);
// Reads a header line (the object is zeroed first; type read with "%i", so
// "0xa" is 10), the name between the delimiters (a missing opening byte: an
// empty name), the id and the flag from the rest of the line (missing ones
// 0), and with flag bit 0 the text block and the line "#EOC". 1 on success;
// 0 otherwise, the object then partly filled for the caller to release.
int Read_ParamObject(FILE* stream, ParamObject* object);
// Writes the header as above; 1 on success, 0 on a failed write.
int Write_ParamObject(FILE* stream, const ParamObject* object);

// No values. 1, or 0 for no list.
int Init_ParamValues(ParamValues* list);
// Reallocates each group whose count changes; new entries are 0, 0.0 or
// none; strings beyond a smaller count are freed; a count below 1 frees the
// group. 1 on success; 0 when an allocation failed (that group keeps its old
// array and count).
int Resize_ParamValues(ParamValues* list, int ints, int reals, int strings);
// Frees the arrays and every string and leaves the list empty.
void Free_ParamValues(ParamValues* list);
// Every int and real 0, every string freed (none); the counts stay.
void Clear_ParamValues(ParamValues* list);
// Empties the list, then for each group whose size argument is 0 or more
// reads its count (" %d"); a negative size means the count is not in the
// stream. With flag bit 0 the list takes the counts read, else the sizes.
// Then the values: ints " %d", reals " %lf" (the number read must equal the
// count), strings as delimited names; values beyond the list's size are read
// and dropped. 1 when every count was met; 0 on a failed read, a negative
// count or a count the rest of the stream cannot hold.
int Read_ParamValues(FILE* stream, int ints, int reals, int strings, ParamValues* list, int flags);
// Writes the list in its text form; 1 on success, 0 on a failed write.
int Write_ParamValues(FILE* stream, const ParamValues* list);
// 1 when some int or real is not 0 or some string is present (even an empty
// one); 0 otherwise and for no list.
int ParamValues_Not_Empty(const ParamValues* list);
// The target gets the source's counts and copies of its values (none stays
// none); no source empties the target. 1, or 0 for no target or a failed
// copy.
int Copy_ParamValues(ParamValues* target, const ParamValues* source);
// For each group whose output is given and whose n is at least 1: the first
// min(n, count) entries, the rest from the defaults (same index) or 0, 0.0,
// "". Strings are the list's own texts (a stored none is handed out as none).
// 1, or 0 for no list.
int Get_ParamValues(const ParamValues* list, int* ints, const int* int_defaults, int n_ints,
                    double* reals, const double* real_defaults, int n_reals, const char** strings,
                    const char* const* string_defaults, int n_strings);
// For each group: the list grows (never shrinks) to the largest target index
// plus one when a target map is given, else to n; then, when the source is
// given, entry k goes from source[source_map[k] or k] to
// list[target_map[k] or k]. A negative target index skips the entry; a
// negative source index skips an int or real and leaves a string none. A
// string is copied (none stays none). 1, or 0 when growing or a copy failed.
int Set_ParamValues(ParamValues* list, const int* int_source, const int* int_source_map, int n_ints,
                    const int* int_target_map, const double* real_source,
                    const int* real_source_map, int n_reals, const int* real_target_map,
                    const char* const* string_source, const int* string_source_map,
                    int n_strings, const int* string_target_map);
// Value i, or 0 / 0.0 outside the count; the string is the stored one (none
// for an empty entry), "" outside the count.
int ParamValues_Int(const ParamValues* list, int i);
double ParamValues_Real(const ParamValues* list, int i);
const char* ParamValues_String(const ParamValues* list, int i);

#endif
