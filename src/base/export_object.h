// Export objects: the records the environment's component programs exchange
// in their export files (member forces of sibling programs, the result file
// of the member-force selection tool). An object is a parameter-object
// header, a list of values, optional typed data and an optional text block.
//
// Text form of an object, in this order:
//   1. "\n";
//   2. the header of param_object.h (with its text block and "#EOC");
//   3. the type word "%d\n": the type's code (0 without a type), plus
//      kExportOwnTextBit when the object has its own text block;
//   4. the values of param_object.h;
//   5. with the text bit: the object's TXB text block, then "#ZPW_OBJECT_EOC";
//   6. with a type: its data as its write operation puts it (the built-in
//      type: the flag word "%d\n", then with bit 0 a value list as in 4);
//   7. for a type code other than 0: "\n#ZPW_OBJECT_EOD\n".
// A reader that meets a type code it does not know skips to the line that
// begins with "#ZPW_OBJECT_EOD", so unknown data never derails it.
//
// The object owns its header's name and text, its values, its data (freed
// through its type) and its text. Every operation accepts a missing stream or
// object and returns 0, none or the neutral value; an object that fails to be
// read or made is freed whole.

#ifndef GK_BASE_EXPORT_OBJECT_H
#define GK_BASE_EXPORT_OBJECT_H

#include <cstdio>

#include "base/param_object.h"

struct PtrArr;
struct ExportObject;

// Bit 28 of the type word: the object's own text block follows its values.
constexpr int kExportOwnTextBit = 0x10000000;
// The code of the one built-in type, whose data is an ExportValueData.
constexpr int kExportValueDataType = 1;

// A constant descriptor of typed data.
struct ExportObjectType {
    int code;  // written into the file; 0: no typed data section
    void* (*create)(ExportObject* object);
    void (*free)(void* data, const ExportObjectType* type);
    void* (*read)(FILE* stream, ExportObject* object);
    int (*write)(FILE* stream, const void* data, const ExportObjectType* type);
};

struct ExportObject {
    ParamObject header;
    ParamValues values;
    const ExportObjectType* type;  // none: no typed data
    void* data;                    // made, read, written and freed by the type
    char* text;                    // own TXB text, owned, or null
};

// The data of the built-in type: a flag word (bit 0: values present) and a
// value list.
struct ExportValueData {
    int flags;
    ParamValues values;
};

// What an object of header type 3 keeps in its value data (ints 0 to 4, reals
// 0 to 7, string 0). The text is the value data's own string ("" for none),
// valid while the object lives.
struct ExportObjectInfo {
    int ints[5];
    double reals[8];
    const char* text;
};

// The built-in type and its operations (data: a new ExportValueData with
// flags 0 and no values; read: " %d" flag word, then with bit 0 the values
// with their counts from the file; write: the same form; 1 or 0).
const ExportObjectType* Export_Value_Data_Type();
void* ExportValueData_Create(ExportObject* object);
void ExportValueData_Free(void* data, const ExportObjectType* type);
void* ExportValueData_Read(FILE* stream, ExportObject* object);
int ExportValueData_Write(FILE* stream, const void* data, const ExportObjectType* type);

// A new object with the header set (name copied). Type code 1 attaches the
// built-in type with the given data, or a new ExportValueData when none is
// given; any other code attaches no type and stores the data pointer as it
// is. None when memory is short.
ExportObject* Create_KSVExport_Obj(int type, int number, int id, const char* name, int type_code,
                                   void* data);
// Reads one object as in the text form. None on a failed read of the header,
// the type word or the values (the stream stays where the read stopped); a
// failed data read leaves the object with its type and no data.
ExportObject* Read_KSVExport_Obj(FILE* stream);
// Writes the object; 1 on success, 0 on any failed write.
int Write_KSVExport_Obj(FILE* stream, const ExportObject* object);
// Frees the object and everything it owns; none is allowed.
void Free_KSVExport_Obj(ExportObject* object);

// Replaces the object's text by a copy (none for null); 1, or 0 when the
// copy cannot be made or there is no object.
int Set_KSVExport_Obj_Text(ExportObject* object, const char* text);
const char* Get_KSVExport_Obj_Text(const ExportObject* object);

// The environment's description of the exporting program: header type 2,
// number 1, id 0, name "KSVExportObject_Header", no type; 3 ints (1, the
// application number, the object id) and 6 strings (filer, basic and suffix
// name, program name, program string, version string; none where the
// accessor gives none).
ExportObject* Create_Export_Header_Obj();
// Writes the given header object, or a fresh one that it frees afterwards.
// 1 on success, 0 otherwise.
int Write_Export_Header_Obj(FILE* stream, const ExportObject* header);
// Reads an object and keeps it only when its header type is 2; its values
// are then sized to 3 ints, no reals and 6 strings.
ExportObject* Read_Export_Header_Obj(FILE* stream);
// Writes the block terminator: header type 1, the number, id -1, name
// "End_Of_KSVExportBlock", no type, no values. 1 or 0.
int Write_Export_Block_End(FILE* stream, int number);

// The value of that index of the typed data's values when the object has
// value data and its header type is the given one; else 0, 0.0 or "".
int Export_Obj_Int(const ExportObject* object, int header_type, int index);
double Export_Obj_Real(const ExportObject* object, int header_type, int index);
const char* Export_Obj_String(const ExportObject* object, int header_type, int index);
// Integer 2 of the object's values for header type 3 or 4, else 0.
int Export_Obj_Third_Int(const ExportObject* object);

// Clears the info, then for header type 3 with value data whose flag bit 0
// is set copies ints 0 to 4, reals 0 to 7 and string 0. 1, or 0 for no object
// or no data.
int Get_Export_Obj_Info(const ExportObject* object, ExportObjectInfo* info);
// For header type 3 with value data: sets flag bit 0 and stores the info (the
// text copied); with no info clears bit 0 and stores zeros and no text. 1, or
// 0 otherwise or when memory is short.
int Set_Export_Obj_Info(ExportObject* object, const ExportObjectInfo* info);

// The object's frame: origin (3 doubles) then the 3×3 axis matrix by rows
// (9 doubles), initially origin 0 and the unit matrix. Header type 3: origin
// from reals 1 to 3; mode 2: rotation about the first axis by real 13; other
// modes: matrix from reals 4 to 12, and mode 1 then turns each row's second
// and third entries by real 13 (an angle of magnitude at most 1e-10 is not
// applied). Header type 4: the twelve doubles are reals 0 to 11. Transpose 1
// transposes the matrix at the end. Angles in radians. 1, or 0 for no object.
int Export_Obj_Frame(const ExportObject* object, double frame[12], int mode, int transpose);

// The first object of the list (items are ExportObject*) whose header id is
// key[0] and header type key[1]; without one it prints
// "Find_KSVExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n" on the
// standard output. The quiet form prints nothing.
ExportObject* Find_KSVExportParam_Obj(const int key[2], const PtrArr* objects);
ExportObject* Find_KSVExportParam_Obj_Quiet(int type, int id, const PtrArr* objects);
int Export_Param_Obj_Matches(const ExportObject* object, int type, int id);

// Resets the terminator object kept by Write_Export_Block_End (for tests).
void Reset_Export_Object_State();

#endif
