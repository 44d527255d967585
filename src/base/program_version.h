// The version text of a program of the family, read from the file VERSION in
// the program's folder below the program folder (EXEC). Printed headers show
// it.

#ifndef GK_BASE_PROGRAM_VERSION_H
#define GK_BASE_PROGRAM_VERSION_H

// The version text of the program folder: the first line of EXEC/<folder>/
// VERSION without its line end (at most 255 characters); every later line
// that holds '<' puts the two characters behind it over the last two
// characters of that text (the last mark wins). Null when EXEC is not set or
// the file cannot be opened. The text lives in a module buffer that the next
// call overwrites.
const char* Read_Program_Version(const char* program_folder);

#endif
