// Writing a file so that its name only ever stands for the old file or for
// the complete new one: the text goes into a new file made exclusively in
// the same folder, which is renamed over the name only after every byte has
// been written and the file closed without error. A failed write leaves the
// old file as it was, and a file or link planted under the name is replaced,
// never written through.

#ifndef GK_BASE_FILE_REPLACE_H
#define GK_BASE_FILE_REPLACE_H

#include <cstdio>

#include "base/work_path.h"

struct FileReplace {
    FILE* stream = nullptr;             // the new file, open for writing
    char temporary[kWorkPathMax + 1] = "";
    char target[kWorkPathMax + 1] = "";
};

// Makes the new file beside path and opens it for writing (text); it gets the
// permissions of the file it replaces, or those of a new file. Null when the
// path is too long or no file can be made there (errno tells why).
FILE* File_Replace_Open(FileReplace* replace, const char* path);

// Flushes, syncs to disk and closes the new file, leaving it under its
// temporary name (the stream is then gone). 0 when all of it succeeded, else
// the error that failed it first (EIO where the library gave none).
int File_Replace_Close_Synced(FileReplace* replace);

// Closes the new file and puts it under the name. 1 when the name now holds
// the complete new text; 0 when a write, the sync to disk, the close or the
// rename failed (the old file is then untouched, the new one removed, and
// errno tells why).
int File_Replace_Commit(FileReplace* replace);

// Closes and removes the new file; the old one stays.
void File_Replace_Abandon(FileReplace* replace);

#endif
