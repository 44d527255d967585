// The foundation's readers of the program's text files on any bytes: names
// between 0xAE and 0xAF, enclosed strings, keyword lines, bounded lines and
// the number readers, line by line and across lines. Buffers are of exactly
// the documented size on the heap, so a reader that stores past them is
// caught.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/markup_bytes.h"
#include "base/text_tokens.h"
#include "base/work_path.h"

namespace {

// A stream reading the bytes; null for no bytes (fmemopen refuses size 0).
FILE* Open_Bytes(const uint8_t* data, size_t size) {
    return size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
}

void Read_Tokens(const uint8_t* data, size_t size) {
    FILE* in = Open_Bytes(data, size);
    if (in == nullptr) return;
    std::unique_ptr<char[]> name(new char[kDelimitedNameMax + 1]);
    std::unique_ptr<char[]> small(new char[5]);
    for (int i = 0; i < 64 && !std::feof(in); ++i) {
        Read_Delimited_Name(in, name.get());
        Read_Enclosed_String(in, small.get(), 5, '"', '"');
        Read_Enclosed_String(in, small.get(), 5, kNameOpen, kNameClose);
        Read_Line_Bounded(in, small.get(), 5);
        Skip_Blank_Chars(in);
    }
    std::fclose(in);
}

void Seek_Keywords(const uint8_t* data, size_t size) {
    FILE* in = Open_Bytes(data, size);
    if (in == nullptr) return;
    // The keyword is the input's first line, as long as it is.
    std::string keyword(reinterpret_cast<const char*>(data), size);
    keyword = keyword.substr(0, keyword.find('\n')).c_str();
    Seek_Keyword_Line(in, keyword.c_str(), 0);
    Seek_Keyword_Line(in, keyword.c_str(), 1);
    Seek_Keyword_Line(in, "ACTIV_NADNAME", 1);
    Skip_Rest_Of_Line(in);
    std::fclose(in);
}

void Read_Number_Lines(const uint8_t* data, size_t size) {
    FILE* in = Open_Bytes(data, size);
    if (in == nullptr) return;
    std::unique_ptr<int[]> ints(new int[7]);
    std::unique_ptr<double[]> doubles(new double[7]);
    for (int i = 0; i < 256; ++i) {
        const int more = (i % 2 == 0) ? Read_Int_Line(in, ints.get(), 7) : Read_Double_Line(in, doubles.get(), 7);
        if (!more) break;
    }
    std::rewind(in);
    while (Read_Ints(in, ints.get(), 7) == 7) {}
    std::rewind(in);
    while (Read_Doubles(in, doubles.get(), 7) == 7) {}
    std::fclose(in);
}

void Trim_Copies(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    for (int flags = 0; flags < 8; ++flags) {
        std::unique_ptr<char[]> buffer(new char[9]);
        Copy_Trim_Pad(text.c_str(), buffer.get(), 9, flags);
        Trim_Text_Ends(buffer.get(), flags & 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Read_Tokens(data, size);
    Seek_Keywords(data, size);
    Read_Number_Lines(data, size);
    Trim_Copies(data, size);
    return 0;
}
