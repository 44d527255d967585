// TXB text blocks (see txb_block.h).
//
// The reader takes chunks the way the delimited-string reader of the text
// services does (blanks, tabs and newlines skipped, 0xAE, text up to 0xAF or
// the end of the file, at most 255 characters), but stores into the block's
// own buffer and never past its declared length.

#include "base/txb_block.h"

#include <cstdlib>
#include <cstring>

#include "base/checked_scan.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"

namespace {
constexpr int kMaxChunks = 100000;
constexpr int kChunkReadMax = 255;

// Reads one delimited chunk into chunk (at least kChunkReadMax + 1 bytes).
// Returns its length, or -1 when the next byte after white space is not
// 0xAE (that byte is consumed) or the file ends.
int Read_Chunk(FILE* file, char* chunk) {
    int c = 0;
    do {
        c = std::fgetc(file);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != static_cast<unsigned char>(kNameOpen)) return -1;
    int n = 0;
    while ((c = std::fgetc(file)) != EOF && c != static_cast<unsigned char>(kNameClose)) {
        if (n < kChunkReadMax) chunk[n++] = static_cast<char>(c);
    }
    chunk[n] = '\0';
    return n;
}
}  // namespace

int Write_TXB_Block(FILE* file, const char* text) {
    if (file == nullptr) return 1;
    const int length = text ? static_cast<int>(std::strlen(text)) : 0;
    if (Stream_Printf(file, "TXB%d\n", length) < 0) return 1;
    for (int done = 0; done < length;) {
        const int n = length - done < kTxbChunkLength ? length - done : kTxbChunkLength;
        if (std::fputc(static_cast<unsigned char>(kNameOpen), file) == EOF) return 1;
        for (int i = 0; i < n; ++i) {
            const char c = text[done + i] == '\n' ? kTxbNewline : text[done + i];
            if (std::fputc(static_cast<unsigned char>(c), file) == EOF) return 1;
        }
        if (std::fputc(static_cast<unsigned char>(kNameClose), file) == EOF) return 1;
        if (std::fputc('\n', file) == EOF) return 1;
        done += n;
    }
    return std::ferror(file) ? 1 : 0;
}

char* Read_TXB_Block(FILE* file) {
    if (file == nullptr) return nullptr;
    int c = 0;
    do {
        c = std::fgetc(file);
    } while (c == ' ' || c == '\n' || c == '\r' || c == '\t');
    if (c != 'T') return nullptr;
    int length = 0;
    if (Scan_File(file, "XB%d", &length) != 1) return nullptr;
    if (length < 1) return nullptr;
    // The buffer grows chunk by chunk up to the declared length.
    long long capacity = 0;  // up to length + 1, which passes INT_MAX for the largest length
    char* text = nullptr;
    char chunk[kChunkReadMax + 1];
    int stored = 0;
    for (int k = 0; k < kMaxChunks && stored < length; ++k) {
        const int n = Read_Chunk(file, chunk);
        if (n < 0) break;
        const int take = n < length - stored ? n : length - stored;
        const long long needed = static_cast<long long>(stored) + take + 1;
        if (needed > capacity) {
            long long grown = capacity < 256 ? 256 : 2LL * capacity;
            if (grown > length + 1LL) grown = length + 1LL;
            if (grown < needed) grown = needed;
            char* bigger = static_cast<char*>(std::realloc(text, static_cast<std::size_t>(grown)));
            if (bigger == nullptr) {
                std::free(text);
                return nullptr;
            }
            text = bigger;
            capacity = grown;
        }
        for (int i = 0; i < take; ++i) text[stored++] = chunk[i] == kTxbNewline ? '\n' : chunk[i];
    }
    if (text == nullptr) text = static_cast<char*>(std::calloc(1, 1));
    if (text == nullptr) return nullptr;
    text[stored] = '\0';
    return text;
}
