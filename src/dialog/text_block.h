// TXB text blocks: a free text stored in a line-oriented text file, and the
// small buffer helpers of the text boxes.
//
// A block is a header line "TXB<length>\n" followed, for a length above 0, by
// chunks of at most 100 characters, each on a line of its own between the
// bytes 0xAE and 0xAF, with every newline of the text written as the byte
// 0x01. "ab\nc" is "TXB4\n" 0xAE "ab" 0x01 "c" 0xAF "\n"; an empty or missing
// text is "TXB0\n". So a text survives readers that take one line at a time.
//
// Buffers made here are freed with Free_Text.

#ifndef GK_DIALOG_TEXT_BLOCK_H
#define GK_DIALOG_TEXT_BLOCK_H

#include <cstdio>

constexpr int kTxbChunkLength = 100;
constexpr char kTxbNewline = '\x01';

// Writes the block of the text (null: the header with the length 0). Returns
// 0 on success, 1 when a write failed or there is no file.
int Write_TXB_Block(FILE* file, const char* text);

// Reads one block: skips blanks and newlines, expects "TXB<length>" (the byte
// read in place of the T is consumed otherwise) and reads chunks until the
// length is used up or no further chunk comes (the text read so far is the
// result). Returns a new buffer of length + 1 bytes, or null for a missing
// header, a length below 1 or no memory. Never stores more than the declared
// length: a chunk that brings more is cut there.
char* Read_TXB_Block(FILE* file);

// A new zero-filled buffer of n + 1 bytes (n below 0 counts as 0) holding at
// most the first n characters of the text, or only a newline when the text
// is null and n is at least 1; null when no memory is left. The buffer a
// text box edits: every byte behind the text is 0.
char* Alloc_Text_Copy(const char* text, int n);

// The bytes a copy of the text needs: its length plus 1, 0 for null.
int Text_Size(const char* text);

// Frees a buffer of this module; null is ignored.
void Free_Text(char* text);

#endif
