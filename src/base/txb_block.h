// TXB text blocks: a free text stored in a line-oriented text file.
//
// A block is a header line "TXB<length>\n" followed, for a length above 0, by
// chunks of at most 100 characters, each on a line of its own between the
// bytes 0xAE and 0xAF, with every newline of the text written as the byte
// 0x01. "ab\nc" is "TXB4\n" 0xAE "ab" 0x01 "c" 0xAF "\n"; an empty or missing
// text is "TXB0\n". So a text survives readers that take one line at a time.
//
// The declared length is only an upper bound: the reader's buffer grows with
// the chunks that really come, so a damaged header never makes it reserve
// more than the file holds. Buffers of the reader are freed with std::free.

#ifndef GK_BASE_TXB_BLOCK_H
#define GK_BASE_TXB_BLOCK_H

#include <cstdio>

constexpr int kTxbChunkLength = 100;
constexpr char kTxbNewline = '\x01';

// Writes the block of the text (null: the header with the length 0). Returns
// 0 on success, 1 when a write failed or there is no file.
int Write_TXB_Block(FILE* file, const char* text);

// Reads one block: skips blanks and newlines, expects "TXB<length>" (the byte
// read in place of the T is consumed otherwise) and reads chunks until the
// length is used up or no further chunk comes (the text read so far is the
// result). Returns a new buffer holding the text, or null for a missing
// header, a length below 1 or no memory. Never stores more than the declared
// length: a chunk that brings more is cut there.
char* Read_TXB_Block(FILE* file);

#endif
