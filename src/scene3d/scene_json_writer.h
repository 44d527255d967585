// The writer of the scene archive: a KSVDraw3dScene as one JSON text, the
// scene file that the viewer reads and the scene reader reads back.
//
// The format, key by key and in the order written, is described at the top of
// scene_json_writer.cpp. The text is built whole in memory with rapidjson
// (PrettyWriter with blank indents and single-line arrays, or the plain
// Writer for compact text) and reaches the stream in one write.
//
// JSON has no form for NaN or infinity. A scene holding one (a degenerate
// weld or tube gives a NaN) is refused whole: a message on standard output
// names the object and the key, no text is produced, and the stream or file
// is left as it was, so the viewer keeps the last good scene.

#ifndef GK_SCENE3D_SCENE_JSON_WRITER_H
#define GK_SCENE3D_SCENE_JSON_WRITER_H

#include <memory>
#include <ostream>
#include <string>

#include "scene3d/scene_json_archive.h"
#include "scene3d/scene_objects.h"

struct JsonWriteOptions {
    bool pretty;            // true: indented text; false: compact
    int indent;             // blanks per nesting level (indented text only)
    int maxDecimalPlaces;   // most decimals written for a double
    int flags;              // kJsonWriteClassId
};

// The options of the scene file: indented, indent 2, 6 decimals, flags 0.
extern const JsonWriteOptions kJsonSceneFileOptions;

// The write archive of one run: the rapidjson writer over its own buffer.
// Its operations cannot fail; a non-finite double is not written but marks
// the archive refused (see above).
class JsonWriteArchive {
public:
    JsonWriteArchive(JsonArchiveContext* context, const JsonWriteOptions& options);
    ~JsonWriteArchive();
    JsonWriteArchive(const JsonWriteArchive&) = delete;
    JsonWriteArchive& operator=(const JsonWriteArchive&) = delete;

    JsonArchiveContext* context() const { return context_; }

    void startObject();
    void endObject();
    void startArray(unsigned& count);   // the count is ignored
    void endArray();
    void key(const char* name);
    void writeInt(int value);
    void writeUint(unsigned value);
    void writeBool(bool value);
    void writeNull();
    void writeDouble(double value);
    void writeString(const char* text, unsigned length);
    void writeString(const std::string& text);
    // The text written so far.
    const char* getString() const;

    // True once a non-finite double was met; the text is then unusable.
    bool refused() const { return refused_; }
    // The object being written, for the refusal message (the writing steps
    // keep it up to date).
    const KSVDraw3dBaseObject* currentObject = nullptr;

private:
    struct Impl;
    JsonArchiveContext* context_;
    std::unique_ptr<Impl> impl_;
    bool refused_ = false;
    std::string lastKey_;
};

// The whole scene as text into `text`. True on success; false when the scene
// holds a non-finite value: the message is written and `text` is left as it
// was.
bool Json_SceneToString(const KSVDraw3dScene& scene, std::string& text, const JsonWriteOptions& options);

// The text of Json_SceneToString written to the stream in one write; returns
// the stream. A refused scene writes nothing and sets the stream's failbit;
// stream errors stay in the stream's state.
std::ostream& Json_WriteScene(const KSVDraw3dScene& scene, std::ostream& out, const JsonWriteOptions& options);

// The scene file: the text goes into a new file beside `path` that replaces
// the old one only when it was written whole. False (old file untouched) for
// a refused scene or a failed write; a failed write gives a message.
bool Json_WriteSceneFile(const KSVDraw3dScene& scene, const char* path, const JsonWriteOptions& options);

// The writing steps.
void jsonArchiverWriteGroups(JsonWriteArchive& archive, const KSVDraw3dScene& scene);
void jsonArchiverWriteGroup(JsonWriteArchive& archive, const KSVDraw3dObjectList& group, const char* groupName,
                            const char* elementKey);
void jsonArchiverWriteObject(JsonWriteArchive& archive, const KSVDraw3dBaseObject& object);
void jsonArchiverWriteObjectCommon(JsonWriteArchive& archive, const KSVDraw3dObject& object);
void jsonArchiverWriteAppearance(JsonWriteArchive& archive, const KSVDraw3dObjectAppearance& appearance);
void jsonArchiverWriteSelection(JsonWriteArchive& archive, const KSVDraw3dSelection& selection);

#endif
