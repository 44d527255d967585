// Streams for the tests of the exchange-file readers: a temporary file
// holding given bytes, what is left of a stream, and the bytes a writer puts
// into a file.

#ifndef GK_TESTS_BASE_EXCHANGE_STREAMS_H
#define GK_TESTS_BASE_EXCHANGE_STREAMS_H

#include <cstdio>
#include <string>

// A temporary file holding the bytes, at its start.
inline FILE* Stream_Of(const std::string& bytes) {
    FILE* f = std::tmpfile();
    if (f == nullptr) return nullptr;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

// Everything from the stream's position to its end.
inline std::string Rest_Of(FILE* f) {
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
}

// The bytes the writer puts into a fresh file.
template <typename Write>
std::string Bytes_Written(Write write) {
    FILE* f = std::tmpfile();
    if (f == nullptr) return "(no file)";
    write(f);
    std::rewind(f);
    std::string bytes = Rest_Of(f);
    std::fclose(f);
    return bytes;
}

#endif
