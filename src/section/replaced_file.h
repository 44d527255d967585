// Writing a file of a fixed name without ever writing through what lies
// under that name: the bytes go into a new file made exclusively beside the
// target, which then replaces the target by a rename. A planted file or link
// under the name is replaced, never followed, and a failed write leaves the
// old file as it was.

#ifndef GK_SECTION_REPLACED_FILE_H
#define GK_SECTION_REPLACED_FILE_H

#include <cstdio>

#include "base/work_path.h"

struct ReplacedFile {
    FILE* stream = nullptr;
    char temporary[kWorkPathMax + 1] = {};
    char target[kWorkPathMax + 1] = {};
};

// Opens the new file for writing ("w"); none when the target's folder
// cannot take a new file or the name is too long. A file that cannot be
// made is the run's failure: it is noted with the target's name
// (Run_Set_Note_File_Failure), so that no list computed without it is put
// in place.
FILE* Begin_Replaced_File(ReplacedFile* file, const char* target);

// Closes the new file; when ok is set and every write succeeded it takes the
// target's place (1), otherwise it is removed (0). A write, close or rename
// that failed is noted as above; a body the caller gave up (ok 0) is not.
int Finish_Replaced_File(ReplacedFile* file, int ok);

#endif
