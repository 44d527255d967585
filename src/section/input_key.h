// When a value kept from the cross-section program's input file still
// stands: the one rule of the caches that hold what that file gave.
//
// Three caches keep what came from the input file (lixa_input.h):
//   - its bytes as the last read found them (Read_Lixa_Input), from which
//     the imported sections are described;
//   - the record of its last complete write (Lixa_Input_Lists_Sections),
//     under which the import engine takes a section it kept for a line
//     model instead of writing the model again (section_qimport.cpp);
//   - the thin-walled model the last section values built
//     (Calc_Section_Values, section_values.cpp), which a call for the same
//     description takes instead of building it again.
// Once such a cache gave the values of another section: a file written
// anew had given the number of a kept section to another one.
//
// The rule. Each cache keeps its value under an InputKey, taken when the
// value was made, and uses the value again only while Same_Input finds the
// key of that moment equal to the key now, field for field:
//   1. the file's full name (the prefix of the section import's files and
//      the file's name), as it is formed now;
//   2. the program's generation of the file (Lixa_Input_Generation): raised
//      by every write of it, complete or failed, every change of its name
//      and every removal of the run's files. This is what the program did
//      to the file;
//   3. the file as it stands on disk (FileStamp): device, inode, size, and
//      the times of the last change of its bytes and of its status, each
//      with its nanoseconds. This is what anyone else did to it: another
//      file renamed over it has another inode (and status-change time), one
//      changed in place at the same size, even with its modification time
//      set back, a later status-change time. The times tick with the
//      kernel's file clock (a few milliseconds): a change in place at the
//      same size within one tick is not seen. A name under which no file
//      stands has no stamp; a key with a stamp never equals one without.
//      The disk is looked at where bytes are taken from it: every read of
//      the file (Read_Lixa_Input) compares the file now with the held
//      bytes' key and with the key of the program's last complete write.
//      Held bytes of another file are not used (it is read anew), and a
//      file that is not the last complete write is not read at all (its
//      numbers may name other sections). The kept sections and the model
//      name the program's own write and are not compared with the disk (a
//      key that did not look at the file matches any stamp): whatever of
//      them is read again from the file passes that read's comparison, and
//      neither costs a look at the disk per load case;
//   4. the parameters the value was made with, in a fixed order per cache:
//      none for the bytes; the list's count of removed entries for the last
//      write (an entry that left the list moved the numbers of the ones
//      after it); the thin-walled model's generation and the outline and
//      thick-wall switches for the model.
// Nothing else identifies the value: not the access time, not the content
// (reading the bytes to compare them would be the read the cache saves).

#ifndef GK_SECTION_INPUT_KEY_H
#define GK_SECTION_INPUT_KEY_H

#include <sys/stat.h>

#include <ctime>
#include <string>

// The file as it stands under a name.
struct FileStamp {
    bool looked = false;   // the file's status was read (else any stamp matches)
    bool present = false;  // a file stood under the name
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
};

inline constexpr int kInputKeyParameters = 3;

struct InputKey {
    bool valid = false;  // a key was taken; one that was not never stands
    std::string path;
    unsigned generation = 0;
    FileStamp stamp;
    long long parameters[kInputKeyParameters] = {};
};

// The stamp of the file the status describes, or of the file under path now
// (none when its status cannot be read).
FileStamp File_Stamp_Of(const struct stat& status);
FileStamp File_Stamp(const char* path);

// The key of a value made now from the file under path, in its generation,
// with the parameters (up to kInputKeyParameters; missing ones are 0): with
// the stamp of the file under path now when look is set, else without
// looking at the disk.
InputKey Input_Key_Now(const char* path, unsigned generation, const long long* parameters = nullptr, int count = 0,
                       bool look = true);

// The same with the stamp given (that of the bytes read, when the file was
// read through a descriptor).
InputKey Input_Key_With_Stamp(const char* path, unsigned generation, const FileStamp& stamp,
                              const long long* parameters = nullptr, int count = 0);

// The one comparison: true when every field of the two keys is equal (rule
// above; the stamps only where both keys looked at the file); never for a
// key not taken.
bool Same_Input(const InputKey& a, const InputKey& b);

// Whether a value kept under the key stands now: Same_Input(kept, the key
// now of path, generation and parameters), the file's status read (when
// look is set) only when every other field is equal.
bool Input_Key_Stands(const InputKey& kept, const char* path, unsigned generation,
                      const long long* parameters = nullptr, int count = 0, bool look = true);

#endif
