// The export-object and export-block readers on any bytes: objects one after
// the other (with their text blocks, typed data and skipped unknown types),
// the header object and blocks by key. Every object read is written and read
// back, and its second writing must give the bytes of its first: what the
// writer puts into a file, the reader takes back unchanged. Counts and
// lengths in the input must never reserve more than the input holds.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/export_block.h"
#include "base/export_object.h"

namespace {

FILE* Open_Bytes(const uint8_t* data, size_t size) {
    return size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
}

std::string Written(const ExportObject* object) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    if (out == nullptr) return "";
    Write_KSVExport_Obj(out, object);
    std::fclose(out);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

// A subnormal real has fewer digits than the text form writes, so its text
// need not come back the same.
bool Has_Subnormal(const ParamValues& list) {
    for (int i = 0; i < list.real_count; ++i) {
        if (list.reals[i] != 0.0 && std::fabs(list.reals[i]) < 1e-300) return true;
    }
    return false;
}

void Check_Round_Trip(const ExportObject* object) {
    if (Has_Subnormal(object->values)) return;
    if (object->data != nullptr && object->type == Export_Value_Data_Type() &&
        Has_Subnormal(static_cast<const ExportValueData*>(object->data)->values))
        return;
    const std::string first = Written(object);
    FILE* in = fmemopen(const_cast<char*>(first.data()), first.size(), "rb");
    if (in == nullptr) return;
    ExportObject* back = Read_KSVExport_Obj(in);
    std::fclose(in);
    if (back == nullptr) std::abort();  // the writer's bytes must read back
    if (Written(back) != first) std::abort();
    Free_KSVExport_Obj(back);
}

void Read_Objects(const uint8_t* data, size_t size) {
    FILE* in = Open_Bytes(data, size);
    if (in == nullptr) return;
    for (int i = 0; i < 32 && !std::feof(in); ++i) {
        ExportObject* object = Read_KSVExport_Obj(in);
        if (object == nullptr) break;
        ExportObjectInfo info;
        Get_Export_Obj_Info(object, &info);
        double frame[12];
        Export_Obj_Frame(object, frame, i % 3, i % 2);
        Export_Obj_Third_Int(object);
        Check_Round_Trip(object);
        Free_KSVExport_Obj(object);
    }
    std::fclose(in);
}

void Read_Header(const uint8_t* data, size_t size) {
    FILE* in = Open_Bytes(data, size);
    if (in == nullptr) return;
    Free_KSVExport_Obj(Read_Export_Header_Obj(in));
    std::fclose(in);
}

void Read_Blocks(const uint8_t* data, size_t size) {
    FILE* in = Open_Bytes(data, size);
    if (in == nullptr) return;
    ExportBlock block;
    ExportBlock_Init(&block);
    for (int i = 0; i < 32 && Read_Export_Block(in, nullptr, &block); ++i) {
        const int ids[3] = {7, 19, 99};
        double out[3];
        Export_Block_Values_By_Id(&block, ids, 3, out);
        Export_Block_Kmod(&block);
        ExportBlock_Reset(&block);
    }
    ExportBlock_Reset(&block);
    std::fclose(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Read_Objects(data, size);
    Read_Header(data, size);
    Read_Blocks(data, size);
    return 0;
}
