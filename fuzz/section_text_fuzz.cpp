// The text form of the general section model on any bytes: the model reader
// and the element readers with and without a model, then the writer and the
// listing of whatever was read, and a second read of the written text. The
// readers' token buffers are bounded (a type letter of 20 characters, a name
// of 99); a reader that stores past them, leaks a half-read element or
// leaves a dangling reference is caught by the sanitizers.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gensection/section_model.h"
#include "gensection/section_text.h"
#include "gensection/stress_strain_line.h"

namespace {

FILE* Open_Bytes(const uint8_t* data, size_t size) {
    return size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
}

// Writes and lists the model, reads the written text back and frees both.
void Round_Trip(SectionModel* model) {
    char* text = nullptr;
    size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    if (out == nullptr) return;
    const int written = Write_Section_Model(out, model);
    List_Section_Model(out, model);
    std::fclose(out);
    if (written && length > 0) {
        FILE* again = fmemopen(text, length, "rb");
        if (again != nullptr) {
            Free_Section_Model(Read_Section_Model(again));
            std::fclose(again);
        }
    }
    std::free(text);
}

// The element readers one after the other on the same stream, adding to a
// model of their own, until none of them reads anything more.
void Read_Elements(const uint8_t* data, size_t size) {
    FILE* in = Open_Bytes(data, size);
    if (in == nullptr) return;
    SectionModel* model = Create_Section_Model(0, 0);
    for (int i = 0; i < 64 && !std::feof(in); ++i) {
        const long before = std::ftell(in);
        bool any = false;
        any |= Read_Section_Node(in, model) != nullptr;
        any |= Read_Section_Edge(in, model) != nullptr;
        any |= Read_Stress_Strain_Line(in, model) != nullptr;
        any |= Read_Section_Group(in, model) != nullptr;
        SectionNode* loose = Read_Section_Node(in, nullptr);
        any |= loose != nullptr;
        Free_Section_Node(loose);
        StressStrainLine* line = Read_Stress_Strain_Line(in, nullptr);
        any |= line != nullptr;
        Free_Stress_Strain_Line(line);
        if (!any && std::ftell(in) == before) break;
    }
    std::fclose(in);
    Round_Trip(model);
    Free_Section_Model(model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* in = Open_Bytes(data, size);
    if (in != nullptr) {
        SectionModel* model = Read_Section_Model(in);
        std::fclose(in);
        if (model != nullptr) Round_Trip(model);
        Free_Section_Model(model);
    }
    Read_Elements(data, size);
    return 0;
}
