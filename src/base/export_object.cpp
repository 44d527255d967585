// Export objects (see export_object.h).
//
// An object under construction is freed whole on every failure, the data its
// type made included. The block terminator is module state: it is made on
// the first Write_Export_Block_End and kept for the run, only its number
// changes; Reset_Export_Object_State frees it.

#include "base/export_object.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/checked_scan.h"
#include "base/ptr_array.h"
#include "base/stream_print.h"
#include "base/text_tokens.h"
#include "base/txb_block.h"
#include "platform/window/environment.h"

namespace {
// Write_KSVExport_Obj prints these two lines and Read_KSVExport_Obj seeks them, so a changed
// spelling would no longer match files already written.
constexpr const char* kObjectTextEnd = "#ZPW_OBJECT_EOC";
constexpr const char* kObjectDataEnd = "#ZPW_OBJECT_EOD";
constexpr const char* kHeaderObjectName = "KSVExportObject_Header";
constexpr const char* kBlockEndName = "End_Of_KSVExportBlock";
constexpr int kHeaderObjectType = 2;
constexpr int kBlockEndType = 1;
constexpr int kInfoType = 3;
constexpr int kFrameType = 4;
// In radians. A smaller turn is skipped altogether, so the stored matrix comes out of
// Export_Obj_Frame unchanged to the last bit.
constexpr double kAngleNegligible = 1e-10;

// Filled by position: code, create, free, read, write. The order has to follow the fields of
// ExportObjectType.
const ExportObjectType kValueDataType = {kExportValueDataType, ExportValueData_Create,
                                         ExportValueData_Free, ExportValueData_Read,
                                         ExportValueData_Write};

// Owned by this module alone: no function hands the pointer out, so nothing but the reset frees
// it.
ExportObject* block_end = nullptr;

// Null stands for a null text as well as for a failed allocation; a caller that must tell them
// apart tests the text first, as Set_KSVExport_Obj_Text does.
char* Copy_Text(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy != nullptr) std::memcpy(copy, text, n);
    return copy;
}

ExportObject* New_Object() {
    // The zeroed memory leaves type, data and text null, so Free_KSVExport_Obj can take the object
    // at any stage of its construction.
    auto* object = static_cast<ExportObject*>(std::calloc(1, sizeof(ExportObject)));
    if (object == nullptr) return nullptr;
    Init_ParamObject(&object->header);
    Init_ParamValues(&object->values);
    return object;
}

// The value data of the object, none when it has no data of the built-in
// type.
const ExportValueData* Value_Data(const ExportObject* object) {
    if (object == nullptr || object->type == nullptr || object->data == nullptr) return nullptr;
    // The code is tested before the cast, because only this type guarantees that the data pointer
    // refers to an ExportValueData.
    if (object->type->code != kExportValueDataType) return nullptr;
    return static_cast<const ExportValueData*>(object->data);
}
}  // namespace

const ExportObjectType* Export_Value_Data_Type() { return &kValueDataType; }

void* ExportValueData_Create(ExportObject*) {
    auto* data = static_cast<ExportValueData*>(std::calloc(1, sizeof(ExportValueData)));
    if (data == nullptr) return nullptr;
    data->flags = 0;
    Init_ParamValues(&data->values);
    return data;
}

// The descriptor is not used, which is why ExportValueData_Read may pass null for it.
void ExportValueData_Free(void* data, const ExportObjectType*) {
    if (data == nullptr) return;
    auto* values = static_cast<ExportValueData*>(data);
    Free_ParamValues(&values->values);
    std::free(values);
}

void* ExportValueData_Read(FILE* stream, ExportObject* object) {
    if (stream == nullptr) return nullptr;
    auto* data = static_cast<ExportValueData*>(ExportValueData_Create(object));
    if (data == nullptr) return nullptr;
    // The whole flag word is kept, but only bit 0 decides whether a list follows: 2 ends the read
    // after the number, 3 goes on to the values.
    if (Scan_File(stream, " %d", &data->flags) != 1 ||
        ((data->flags & 1) && !Read_ParamValues(stream, 0, 0, 0, &data->values, 1))) {
        ExportValueData_Free(data, nullptr);
        return nullptr;
    }
    return data;
}

int ExportValueData_Write(FILE* stream, const void* data, const ExportObjectType*) {
    if (stream == nullptr) return 0;
    const auto* values = static_cast<const ExportValueData*>(data);
    // Missing data is written as flag word 0, so an object whose data could not be read can still
    // be written. With flags 0 the test below also never reaches the null pointer.
    const int flags = values ? values->flags : 0;
    if (Stream_Printf(stream, "%d\n", flags) < 0) return 0;
    if ((flags & 1) && !Write_ParamValues(stream, &values->values)) return 0;
    return 1;
}

// With type code 1 a given data pointer passes to the object, which later releases it through
// ExportValueData_Free; it must therefore come from malloc or calloc. When null is returned, given
// data still belongs to the caller, since the only failures then possible come before it is
// attached.
ExportObject* Create_KSVExport_Obj(int type, int number, int id, const char* name, int type_code,
                                   void* data) {
    ExportObject* object = New_Object();
    if (object == nullptr) return nullptr;
    if (!Set_ParamObject(type, number, id, name, &object->header)) {
        Free_KSVExport_Obj(object);
        return nullptr;
    }
    if (type_code == kExportValueDataType) {
        object->type = &kValueDataType;
        object->data = data != nullptr ? data : ExportValueData_Create(object);
        // Null only when a new ExportValueData could not be made; data handed in never ends here.
        if (object->data == nullptr) {
            Free_KSVExport_Obj(object);
            return nullptr;
        }
    } else {
        // Without a type the object neither writes nor frees this pointer: the file gets code 0,
        // and the caller stays responsible for the memory.
        object->data = data;
    }
    return object;
}

ExportObject* Read_KSVExport_Obj(FILE* stream) {
    if (stream == nullptr) return nullptr;
    ExportObject* object = New_Object();
    if (object == nullptr) return nullptr;
    int word = 0;
    if (!Read_ParamObject(stream, &object->header) || Scan_File(stream, " %d", &word) != 1) {
        Free_KSVExport_Obj(object);
        return nullptr;
    }
    // The word splits into the text bit and the code: 268435457 (0x10000001) gives a text and code
    // 1, 268435456 a text and code 0.
    const bool own_text = (word & kExportOwnTextBit) != 0;
    const int code = word & ~kExportOwnTextBit;
    if (!Read_ParamValues(stream, 0, 0, 0, &object->values, 1)) {
        Free_KSVExport_Obj(object);
        return nullptr;
    }
    if (own_text) {
        // The result is not tested: an object without a readable text is kept, and the seek to the
        // end line still takes place before the data is read.
        object->text = Read_TXB_Block(stream);
        Seek_Keyword_Line(stream, kObjectTextEnd, 0);
    }
    if (code == kExportValueDataType) {
        // The type is set before the read, so it stays even when the read returns null. An unknown
        // code leaves the type null, and writing such an object again puts code 0 and no data
        // section.
        object->type = &kValueDataType;
        object->data = kValueDataType.read(stream, object);
    }
    // Also skips the data of a type this program does not know.
    if (code != 0) Seek_Keyword_Line(stream, kObjectDataEnd, 0);
    return object;
}

int Write_KSVExport_Obj(FILE* stream, const ExportObject* object) {
    if (stream == nullptr || object == nullptr) return 0;
    const int code = object->type ? object->type->code : 0;
    // An empty text is written as none: its block would read back as none.
    const bool own_text = object->text != nullptr && object->text[0] != '\0';
    // The sum equals a bitwise or as long as no type code uses bit 28 itself; code 1 with a text
    // gives 268435457.
    const int word = code + (own_text ? kExportOwnTextBit : 0);
    if (std::fputc('\n', stream) == EOF) return 0;
    if (!Write_ParamObject(stream, &object->header)) return 0;
    if (Stream_Printf(stream, "%d\n", word) < 0) return 0;
    if (!Write_ParamValues(stream, &object->values)) return 0;
    if (own_text) {
        // This call reports success as 0, the reverse of the other write functions here.
        if (Write_TXB_Block(stream, object->text) != 0) return 0;
        if (Stream_Printf(stream, "%s\n", kObjectTextEnd) < 0) return 0;
    }
    // A type without a write operation still gets its code and its end line, so the reader finds
    // the mark it seeks.
    if (object->type != nullptr && object->type->write != nullptr &&
        !object->type->write(stream, object->data, object->type))
        return 0;
    // The newline in front puts the mark at the start of a line even when the type's data did not
    // end with one.
    if (code != 0 && Stream_Printf(stream, "\n%s\n", kObjectDataEnd) < 0) return 0;
    // Catches an error the stream has recorded earlier. Bytes still in the buffer can fail later,
    // at the flush or close.
    return std::ferror(stream) ? 0 : 1;
}

void Free_KSVExport_Obj(ExportObject* object) {
    if (object == nullptr) return;
    // The data goes first, while the type that knows how to release it is at hand. Data without a
    // type is left alone.
    if (object->type != nullptr && object->type->free != nullptr && object->data != nullptr)
        object->type->free(object->data, object->type);
    Release_ParamObject(&object->header);
    Free_ParamValues(&object->values);
    std::free(object->text);
    std::free(object);
}

int Set_KSVExport_Obj_Text(ExportObject* object, const char* text) {
    if (object == nullptr) return 0;
    char* copy = nullptr;
    if (text != nullptr) {
        copy = Copy_Text(text);
        if (copy == nullptr) return 0;
    }
    // The old text is freed only after the copy exists: a failed allocation leaves the object as
    // it was, and the new text may even point into the old one.
    std::free(object->text);
    object->text = copy;
    return 1;
}

const char* Get_KSVExport_Obj_Text(const ExportObject* object) {
    return object ? object->text : nullptr;
}

ExportObject* Create_Export_Header_Obj() {
    ExportObject* object = Create_KSVExport_Obj(kHeaderObjectType, 1, 0, kHeaderObjectName, 0, nullptr);
    if (object == nullptr) return nullptr;
    // The positions are the file format: a reader fetches these ints and the strings below by
    // index, so new entries belong at the end.
    const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char* strings[6] = {CurOb_Filername(),    CurOb_Basicname(),     CurOb_Suffixname(),
                              CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    if (!Set_ParamValues(&object->values, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr,
                         strings, nullptr, 6, nullptr)) {
        Free_KSVExport_Obj(object);
        return nullptr;
    }
    return object;
}

int Write_Export_Header_Obj(FILE* stream, const ExportObject* header) {
    if (stream == nullptr) return 0;
    if (header != nullptr) return Write_KSVExport_Obj(stream, header);
    ExportObject* fresh = Create_Export_Header_Obj();
    if (fresh == nullptr) return 0;
    // The result is held so that the fresh header is freed after a failed write too.
    const int ok = Write_KSVExport_Obj(stream, fresh);
    Free_KSVExport_Obj(fresh);
    return ok;
}

ExportObject* Read_Export_Header_Obj(FILE* stream) {
    ExportObject* object = Read_KSVExport_Obj(stream);
    if (object == nullptr) return nullptr;
    // An object of another type has already been consumed from the stream when it is rejected
    // here, so the caller cannot read it again without moving back.
    if (object->header.type != kHeaderObjectType || !Resize_ParamValues(&object->values, 3, 0, 6)) {
        Free_KSVExport_Obj(object);
        return nullptr;
    }
    return object;
}

int Write_Export_Block_End(FILE* stream, int number) {
    if (stream == nullptr) return 0;
    // A failed creation leaves the pointer null, so the next call tries again.
    if (block_end == nullptr) {
        block_end = Create_KSVExport_Obj(kBlockEndType, number, -1, kBlockEndName, 0, nullptr);
        if (block_end == nullptr) return 0;
    }
    // The kept object still carries the number of the previous call; without this line every later
    // block would end with the first number.
    block_end->header.number = number;
    return Write_KSVExport_Obj(stream, block_end);
}

// The header type guards the index, as the same position may hold something else in another type
// of object. A result of 0 can mean a stored 0 or no match.
int Export_Obj_Int(const ExportObject* object, int header_type, int index) {
    const ExportValueData* data = Value_Data(object);
    if (data == nullptr || object->header.type != header_type) return 0;
    return ParamValues_Int(&data->values, index);
}

double Export_Obj_Real(const ExportObject* object, int header_type, int index) {
    const ExportValueData* data = Value_Data(object);
    if (data == nullptr || object->header.type != header_type) return 0.0;
    return ParamValues_Real(&data->values, index);
}

// Never null. The pointer belongs to the object or is a literal, so the caller must not free it.
const char* Export_Obj_String(const ExportObject* object, int header_type, int index) {
    const ExportValueData* data = Value_Data(object);
    if (data == nullptr || object->header.type != header_type) return "";
    const char* text = ParamValues_String(&data->values, index);
    return text ? text : "";
}

int Export_Obj_Third_Int(const ExportObject* object) {
    if (object == nullptr) return 0;
    if (object->header.type != kInfoType && object->header.type != kFrameType) return 0;
    // Taken from the object's own values, not from the typed data the three functions above read,
    // so it also works for an object without data.
    return ParamValues_Int(&object->values, 2);
}

int Get_Export_Obj_Info(const ExportObject* object, ExportObjectInfo* info) {
    // Cleared before any test, so the caller finds defined contents after every return.
    if (info != nullptr) *info = ExportObjectInfo{{}, {}, ""};
    if (object == nullptr || object->data == nullptr) return 0;
    const ExportValueData* data = Value_Data(object);
    // The result 1 says that the object has data, not that the info was filled: a header type
    // other than 3 or a clear bit 0 also gives 1, with zeros and an empty text. A null info turns
    // the call into a plain query.
    if (info == nullptr || data == nullptr) return 1;
    if (object->header.type != kInfoType || (data->flags & 1) == 0) return 1;
    for (int i = 0; i < 5; ++i) info->ints[i] = ParamValues_Int(&data->values, i);
    for (int i = 0; i < 8; ++i) info->reals[i] = ParamValues_Real(&data->values, i);
    const char* text = ParamValues_String(&data->values, 0);
    info->text = text ? text : "";
    return 1;
}

int Set_Export_Obj_Info(ExportObject* object, const ExportObjectInfo* info) {
    if (object == nullptr || object->header.type != kInfoType) return 0;
    if (Value_Data(object) == nullptr) return 0;
    auto* data = static_cast<ExportValueData*>(object->data);
    const ExportObjectInfo zero{{}, {}, nullptr};
    const ExportObjectInfo& from = info ? *info : zero;
    const char* text[1] = {from.text};
    if (!Set_ParamValues(&data->values, from.ints, nullptr, 5, nullptr, from.reals, nullptr, 8, nullptr,
                         text, nullptr, 1, nullptr))
        return 0;
    // The flag changes only after the values are stored, so a failed store leaves it as it was.
    // Other bits survive: flags 6 become 7 with an info and 6 again without one.
    if (info != nullptr)
        data->flags |= 1;
    else
        data->flags &= ~1;
    return 1;
}

int Export_Obj_Frame(const ExportObject* object, double frame[12], int mode, int transpose) {
    if (frame == nullptr) return 0;
    for (int i = 0; i < 12; ++i) frame[i] = 0.0;
    // These are the diagonal m[0], m[4] and m[8]. The unit frame is set before the object is
    // tested, so it also stands for a missing object and for header types other than 3 and 4.
    frame[3] = frame[7] = frame[11] = 1.0;
    if (object == nullptr) return 0;
    const ParamValues* v = &object->values;
    double* origin = frame;
    double* m = frame + 3;  // row r, column c at m[3 * r + c]
    if (object->header.type == kInfoType) {
        for (int i = 0; i < 3; ++i) origin[i] = ParamValues_Real(v, 1 + i);
        const double angle = ParamValues_Real(v, 13);
        const bool turn = std::fabs(angle) > kAngleNegligible;
        if (mode == 2) {
            if (turn) {
                // The rows become (1, 0, 0), (0, c, s), (0, -s, c); the stored matrix is ignored.
                // A quarter turn gives (0, 0, 1) and (0, -1, 0) for the last two.
                const double c = std::cos(angle), s = std::sin(angle);
                m[4] = c;
                m[5] = s;
                m[7] = -s;
                m[8] = c;
            }
        } else {
            for (int i = 0; i < 9; ++i) m[i] = ParamValues_Real(v, 4 + i);
            if (mode == 1 && turn) {
                const double c = std::cos(angle), s = std::sin(angle);
                for (int r = 0; r < 3; ++r) {
                    // Both entries are copied first, since the first assignment overwrites one
                    // that the second needs. Row (0, 1, 0) with a quarter turn becomes (0, 0, 1),
                    // so a stored unit matrix gives the same result as mode 2.
                    const double a = m[3 * r + 1], b = m[3 * r + 2];
                    m[3 * r + 1] = a * c - b * s;
                    m[3 * r + 2] = a * s + b * c;
                }
            }
        }
    } else if (object->header.type == kFrameType) {
        for (int i = 0; i < 12; ++i) frame[i] = ParamValues_Real(v, i);
    }
    if (transpose == 1) {
        for (int r = 0; r < 3; ++r) {
            // Starting right of the diagonal swaps each of the three pairs once; a loop over all
            // columns would swap them back. The origin is not touched.
            for (int c = r + 1; c < 3; ++c) {
                const double t = m[3 * r + c];
                m[3 * r + c] = m[3 * c + r];
                m[3 * c + r] = t;
            }
        }
    }
    return 1;
}

int Export_Param_Obj_Matches(const ExportObject* object, int type, int id) {
    if (object == nullptr) return 0;
    return object->header.id == id && object->header.type == type ? 1 : 0;
}

ExportObject* Find_KSVExportParam_Obj_Quiet(int type, int id, const PtrArr* objects) {
    const int n = PtrArr_Count(objects);
    for (int i = 0; i < n; ++i) {
        auto* object = static_cast<ExportObject*>(PtrArr_Get(objects, i));
        // A null item in the list does not match and is passed over.
        if (Export_Param_Obj_Matches(object, type, id)) return object;
    }
    return nullptr;
}

ExportObject* Find_KSVExportParam_Obj(const int key[2], const PtrArr* objects) {
    if (key == nullptr) return nullptr;
    // The key holds the id first and the type second, the reverse of the quiet form's arguments:
    // key {7, 3} looks for type 3 with id 7.
    ExportObject* object = Find_KSVExportParam_Obj_Quiet(key[1], key[0], objects);
    if (object == nullptr)
        std::printf("Find_KSVExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return object;
}

void Reset_Export_Object_State() {
    Free_KSVExport_Obj(block_end);
    // Without this the next terminator would be written from freed memory; with it the object is
    // made anew, and a second reset does nothing.
    block_end = nullptr;
}
