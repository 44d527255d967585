// Test fixtures for the printed list: a capture of every byte written into a
// list stream, and a scratch folder for tests that write real list files.
//
// ListCapture owns a stream on a file without a name (tmpfile), so that the
// list library sees it as it sees a real list file (it reads the last byte
// back to tell whether a layout call stands inside a line). Code under test
// writes into
// cap.stream(); cap.bytes() returns everything written so far, byte for byte
// (code page 850, markup escapes and all), so a test compares the whole record
// sequence against one byte string:
//
//     ListCapture cap;
//     VuzWrt_Printf(cap.stream(), "Text\n");
//     VuzWrt_EndText(cap.stream());
//     EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
//
// When the code under test closes the stream itself (Close_Printed_List), hand
// it over with cap.release(): the capture then no longer touches the FILE*, and
// bytes() returns what was written up to the close.

#ifndef GK_TESTS_SUPPORT_LIST_CAPTURE_H
#define GK_TESTS_SUPPORT_LIST_CAPTURE_H

#include <cstdio>
#include <string>

#include "support/platform_fixtures.h"

class ListCapture {
public:
    ListCapture();
    ~ListCapture();
    ListCapture(const ListCapture&) = delete;
    ListCapture& operator=(const ListCapture&) = delete;

    // The stream to write into; null after close() or release().
    FILE* stream() const { return stream_; }

    // Everything written so far (flushes the stream first while it is open).
    std::string bytes();

    // Closes the stream and returns everything written.
    std::string close();

    // Hands the stream to code that closes it; returns it. bytes() afterwards
    // reads what the stream held when it was closed.
    FILE* release();

    // Drops what was written so far: bytes() starts empty again.
    void clear();

private:
    FILE* stream_ = nullptr;
    int reader_ = -1;     // a duplicate of the file's descriptor: readable after the stream is closed
    long dropped_ = 0;    // bytes at the start of the file that clear() discarded
};

// The file-system and environment fixtures under the names the list tests
// use; they are the shared ones of platform_fixtures.h.
using ScratchFolder = platform_test::TempFolder;
using ScopedEnv = platform_test::EnvironmentOverride;
inline std::string Read_File_Bytes(const std::string& path) { return platform_test::File_Content(path); }
inline bool File_Exists(const std::string& path) { return platform_test::Path_Exists(path); }

#endif
