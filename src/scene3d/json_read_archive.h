// The read archive of the scene's JSON text: one parsed document and a stack
// of the values being walked, with typed reads that share one sticky failed
// flag.
//
// The walk protocol every reader follows:
// - an object: startObject; for each wanted key hasMember (optional keys),
//   then member and one read, or the walk of the member's own object or
//   array; endObject. Keys not asked for are skipped.
// - an array: startArray(count); exactly count element walks (each read or
//   end pops its element and makes the next one current); endArray. Reading
//   fewer elements than the array holds leaves one current, and endArray
//   then fails.
// The failed flag is set by the first operation that finds the text not as
// expected (or by a parse error) and is never cleared; while it is set every
// operation returns at once without effect, so a reader may carry on after
// a failure and test the flag once at the end. A walk error of the caller
// (popping an empty stack, reading with no current value) sets the flag too.

#ifndef GK_SCENE3D_JSON_READ_ARCHIVE_H
#define GK_SCENE3D_JSON_READ_ARCHIVE_H

#include <memory>
#include <string>
#include <vector>

struct JsonArchiveContext;
class KSVDraw3dBaseObject;

class JsonReadArchive {
public:
    JsonReadArchive();
    ~JsonReadArchive();
    JsonReadArchive(const JsonReadArchive&) = delete;
    JsonReadArchive& operator=(const JsonReadArchive&) = delete;

    // Parses the zero-terminated text (standard JSON: no comments, one root
    // value, strings taken byte for byte). A parse
    // error sets the failed flag and prints "JSON parse error: %s (%u)\n"
    // with the parser's English text and the byte offset to standard output;
    // then no value is current. On success the root value is current, not
    // entered. Returns true when the text parsed.
    bool parse(const char* text, JsonArchiveContext* context);

    JsonArchiveContext* context() const { return context_; }
    bool failed() const { return failed_; }
    void fail() { failed_ = true; }

    // Navigation; each answers !failed() afterwards.
    bool startObject();
    bool member(const char* key);
    bool hasMember(const char* key) const;
    bool startArray(unsigned& count);
    bool endArray();
    bool endObject();

    // Reads of the current value; a wrong type fails and leaves the target
    // unchanged, else the value is stored and popped.
    bool readInt(int& value);          // an integer literal that fits 32 bits
    bool readUint(unsigned& value);    // a non-negative integer up to 4294967295
    bool readDouble(double& value);    // any number
    bool readString(std::string& value);  // the bytes up to the first zero byte
    bool readBool(bool& value);

    // The objects whose records are being read now (the current one and its
    // enclosing ones). A link to one of them would make an object hold
    // itself or its own container, so the scene reader refuses such links.
    void pushOpen(const KSVDraw3dBaseObject* obj) { open_.push_back(obj); }
    void popOpen() {
        if (!open_.empty()) open_.pop_back();
    }
    bool isOpen(const KSVDraw3dBaseObject* obj) const;
    size_t openDepth() const { return open_.size(); }

private:
    struct Impl;
    struct Frame;
    const Frame* top() const;
    const Frame* readable();
    bool failRead() {
        failed_ = true;
        return false;
    }
    void pop();

    JsonArchiveContext* context_ = nullptr;
    std::unique_ptr<Impl> impl_;
    bool failed_ = false;
    std::vector<const KSVDraw3dBaseObject*> open_;
};

// Reading steps over the archive's current value.

// Sets v to 0, then reads the current array: its first three elements into
// v, further ones read and dropped; ends the array. count receives the
// array's length.
void jsonArchiverReadVec3(JsonReadArchive& ar, double v[3], unsigned& count);
// count holds n on entry: sets the n doubles to 0, reads the current array
// (its first n elements into v, further ones read and dropped), ends it;
// count receives the array's length.
void jsonArchiverReadDoubles(JsonReadArchive& ar, double* v, unsigned& count);
// The same with ints.
void jsonArchiverReadInts(JsonReadArchive& ar, int* v, unsigned& count);

#endif
