// The keyword number file reader on any bytes: the "#S" section with and
// without names, for a few record sizes and strides, into heap buffers of
// exactly the capacity it is given, so a store past them is caught. The
// first byte picks the record size.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "base/keyword_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int n = 1 + data[0] % kKeywordMaxValues;
    FILE* in = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (in == nullptr) return 0;
    const int records = 7;
    for (int stride : {n, n + 3}) {
        const int capacity = records * stride;
        std::unique_ptr<double[]> values(new double[static_cast<size_t>(capacity)]);
        std::unique_ptr<char[]> names(new char[static_cast<size_t>(records) * 41]);
        int count = 0;
        std::rewind(in);
        Read_Keyword_Section(in, values.get(), n, stride, capacity, names.get(), 41, 'S', &count);
        // Every record counted lies inside the capacity.
        if (count < 0 || (count > 0 && (count - 1) * stride + n > capacity)) __builtin_trap();
        std::rewind(in);
        Read_Keyword_Section(in, values.get(), n, stride, capacity, nullptr, 0, 'S', &count);
        // The reader goes on after the section it stopped at.
        Read_Keyword_Section(in, values.get(), n, stride, capacity, names.get(), 41, 'T', &count);
    }
    std::fclose(in);
    return 0;
}
