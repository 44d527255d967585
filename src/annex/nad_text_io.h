// Line, word and item reading shared by the annex readers: key lines found
// from the start of a file or searched forward inside a set, bounded lines,
// bounded words and the items of a block. Every reader here stores at most what its buffer holds and skips the
// rest of an overlong line or word, so no input can write past a field.

#ifndef GK_ANNEX_NAD_TEXT_IO_H
#define GK_ANNEX_NAD_TEXT_IO_H

#include <cstddef>
#include <cstdio>

namespace nad_io {

// Reads one line up to its line end (which is consumed, not stored) or the
// end of the file, keeping at most size - 1 bytes; the rest of a longer line
// is skipped. A carriage return before the line end is dropped. Returns false
// when the file was already at its end (the buffer is then empty).
bool Read_Line(FILE* file, char* buffer, std::size_t size);

// Rewinds the file and reads lines (at most 510 bytes count) until one starts
// with the key. When found, the file stands after that line and the result is
// 1; with an integer pointer, the rest of the line after the key is converted
// with "%d" and stored when it converts. 0 when the key is not found, for an
// empty key or without a file.
int Find_Key_Line(const char* key, FILE* file, int* value);

// The same search for several keys in one pass from the start of the file:
// after[i] is the file position right after the first line that starts with
// keys[i] (where Find_Key_Line would leave the file), or -1 when no line
// does. The file's position afterwards is unspecified.
void Find_Key_Lines(FILE* file, const char* const* keys, int count, long* after);

// Skips white space and reads one word of non-blank bytes, storing at most
// size - 1 of them (the rest of the word is skipped). Returns the stored
// length, or -1 at the end of the file before any word.
int Read_Word(FILE* file, char* buffer, std::size_t size);

// Reads the items of an annex block in turn: integers, reals and words.
// The first item that does not convert stops it: every later read leaves
// its target as it was, and ok() answers false from then on.
class ItemReader {
public:
    explicit ItemReader(FILE* file) : file_(file) {}
    bool ok() const { return ok_; }
    void I(int* value);
    void D(double* value);
    void Ds(double* values, int n);
    void Token(char* buffer, std::size_t size);
    void Skip_I();
    void Skip_D();
    void Skip_Token();
    void Fail() { ok_ = false; }

private:
    FILE* file_;
    bool ok_ = true;
};

}  // namespace nad_io

#endif
