// The position number and title of the component, read once at start-up from
// the position title file and printed in the list header, the frame title,
// the drawings' plot titles and the 3D viewer's title.
//
// The title file holds either one line "number:title" or three lines (a first
// line that is not used, the number, the title). The number keeps at most 6
// characters, the title at most 50; both are empty until a file was read.

#ifndef GK_BASE_POSITION_INFO_H
#define GK_BASE_POSITION_INFO_H

inline constexpr int kPositionNumberChars = 6;
inline constexpr int kPositionTitleChars = 50;

// The title file's name relative to the prefix ("_07.TXT"); start-up sets it
// from the File-Id before Read_Position_Info.
void Set_Title_File_Name(const char* name);

// Reads the title file beside the work prefix: its folder part, the first
// four characters of its file-name part and the title file's name
// ("/w/POS12345" with "_07.TXT" reads "/w/POS1_07.TXT"). Returns the result
// of Read_Position_File (1 also when the path would be too long).
int Read_Position_Info(const char* work_prefix);

// Clears number and title, then fills them from the file. 0 when read (an
// empty first line leaves both empty); 1 when the file cannot be opened or
// is no regular file (a FIFO is not waited for), or
// when it has a second line but no third (the number then stays set).
// Lines end with "\n" or "\r\n"; a line longer than its limit (100
// characters, 10 for the three-line form's number) is cut, and its rest
// never counts as a further line.
int Read_Position_File(const char* path);

const char* Position_Number();
const char* Position_Title();

// Number, title and the title file's name back to empty (for tests).
void Reset_Position_Info();

#endif
