// The annex files of a run, read from disk once. The active set, its EC1
// values and the list of sets are read from a handful of small files, and
// several steps of a run read the same ones again (building the list, making
// the set of the input file active). The first open of a path reads the file
// whole into memory; every later open of that path in the run reads those
// bytes, as a stream of their own, without touching the disk. A file that
// cannot be opened is remembered as missing as well.
//
// The bytes are forgotten wherever a set may have changed on disk: when the
// program writes an annex file itself, after the annex editor has run, when
// the selection sheet opens, and when the active set is reset.

#ifndef GK_ANNEX_NAD_FILE_CACHE_H
#define GK_ANNEX_NAD_FILE_CACHE_H

#include <cstdio>
#include <string>

// A stream that reads the file's bytes from their start (seeking included),
// or null when the file cannot be opened. The caller closes it with fclose.
FILE* Open_Annex_File(const std::string& path);

// Forgets every file read so far: the next open of each reads the disk.
void Forget_Annex_Files();

// Counts the forgettings: while it stays the same, every open of a path
// reads the same bytes as before.
unsigned Annex_Files_Generation();

#endif
