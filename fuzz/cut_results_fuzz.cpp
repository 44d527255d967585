// The member-force selection tool's result file on any bytes: the one-cut
// form, and the multi-cut form for one to eleven cuts (the first byte picks
// the number), with every accessor run over what was read and the values
// copied into a buffer of exactly the room given, so that a reader or an
// accessor that stores past its buffers is caught.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "dialog/member_force_tool.h"

namespace {

void Touch_Results(int n) {
    std::unique_ptr<float[]> values(new float[kCutValuesMax]);
    for (int i = -1; i <= n && i < 64; ++i) {
        Cut_Result_Values(i, values.get(), kCutValuesMax);
        Cut_Result_Number(i);
        Cut_Result_Real(i);
        for (const char* text : {Cut_Result_Name(i), Cut_Result_Text(i), Cut_Result_Info1(i), Cut_Result_Info5(i)})
            if (text != nullptr && text[0] == '\x01') return;
    }
    for (int c = -1; c <= kCutsMax; ++c) {
        Cut_Header_Object(c);
        Cut_Result_Count(c);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int cuts = 1 + data[0] % 11;
    FILE* in = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (in == nullptr) return 0;
    Touch_Results(Read_Cut_Results(in));
    std::rewind(in);
    Touch_Results(Read_Cut_Multi_Results(in, cuts));
    std::fclose(in);
    Free_Cut_Import();
    return 0;
}
