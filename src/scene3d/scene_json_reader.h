// The scene reader: a JSON text in the format of the scene writer read back
// into a KSVDraw3dScene, with every class's keys, the keys common to the
// object family, outlines with their edges, and the links between objects
// (references, presentations, selections, shared appearances).
//
// Links are resolved while reading, against the objects read so far: tools
// before objects, objects before presentations and selections, as the
// writer orders the groups. A link to an object that comes later, or to an
// object whose record is still being read (the linking object itself or
// one that contains it), is left empty.
//
// A failed read (a missing required key, a value of the wrong type, an
// element count other than the fixed one, records nested more than 256
// deep) keeps what was read before the
// failure; every object made is held by the list it was read into, so
// releasing the scene frees everything.

#ifndef GK_SCENE3D_SCENE_JSON_READER_H
#define GK_SCENE3D_SCENE_JSON_READER_H

#include <istream>
#include <string>

#include "scene3d/json_read_archive.h"
#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"

// Parses the text; only when it parses, clears the scene's tools, objects
// and presentations (the selections stay unless the text has a selections
// group) and reads the groups. True when the text parsed and every read
// succeeded. A text that does not parse leaves the scene as it was and
// prints the archive's parse-error line.
bool Json_ReadScene(KSVDraw3dScene* scene, const std::string& text);

// The same over the whole rest of the stream; a parse error or a failed
// read sets the stream's bad state. Returns the stream.
std::istream& Json_ReadScene_Stream(KSVDraw3dScene* scene, std::istream& in);

// The top-level array of group objects, each read into its scene group
// ("tools", "objects", "presentations" with "parts"; "selections" with
// "cases"); a group of another type is skipped.
void jsonArchiverReadGroups(JsonReadArchive& ar, KSVDraw3dScene& scene);

// The current array of object records into the list: what the list held is
// released, then each element is read into its slot (empty for a record of
// no class) and held.
void Json_Read_Object_Vector(JsonReadArchive& ar, KSVDraw3dObjectList& list);

// One object record: the new object goes into the slot as soon as it
// exists; a record of no class leaves the slot null.
void jsonArchiverBegin(JsonReadArchive& ar, KSVDraw3dBaseObject** slot);

// The keys common to the object family, all optional: "state", "scale",
// "transform", "cut", "appearance", "material", "texture", "color",
// "transparency".
void jsonArchiverEnd(JsonReadArchive& ar, KSVDraw3dObject* obj);

// The outline under the points key (required) and the edges key (optional)
// of the current object.
void jsonArchiverReadOutline(JsonReadArchive& ar, Draw3dOutline& outline, const char* pointsKey,
                             const char* edgesKey);

// Reading steps of the current object record.
void jsonArchiverReadOrigin(JsonReadArchive& ar, KSVDraw3dPart* part);
void jsonArchiverReadRefId(JsonReadArchive& ar, KSVDraw3dPresentation* presentation);
void jsonArchiverReadSelection(JsonReadArchive& ar, KSVDraw3dSelection* selection);
void jsonArchiverReadAppearance(JsonReadArchive& ar, KSVDraw3dObjectAppearance* appearance);
void jsonArchiverReadArrowAppearance(JsonReadArchive& ar, KSVDraw3dArrowAppearance* appearance);
void jsonArchiverReadReinforcingMat(JsonReadArchive& ar, KSVDraw3dReinforcingMat* mat);

#endif
