// The polygon regions of a section line model: the thin-walled analysis
// computes every plate line's outline, the two faces of each line are
// collected as open point lists (list 2i the face of line i from its start
// node to its end node, list 2i+1 the face back), and the lists are joined
// at the nodes into closed polygons of the polygon set, turning at every
// node to the next line in order of direction angle. The polygons are placed
// relative to the section's centroid.
//
// arc_mode is the polygon set's: 0 and 1 give polylines (1 finer), 2 keeps
// arcs as arc heights.

#ifndef GK_SECTION_LINE_MODEL_REGIONS_H
#define GK_SECTION_LINE_MODEL_REGIONS_H

struct SectionLineModel;

// Computes the model in the thin-walled analysis and fills the polygon
// set's 2L face lists: 2L, or 0 (join must not follow) without a model or a
// line, or when the analysis gives no section values.
int Collect_Line_Outline_Lists(const SectionLineModel* model, int arc_mode);

// Joins the lists of the preceding collection on the same model into the
// polygon set's polygons and regions; the region count. Each list enters a
// polygon at most once, so a model with inconsistent use counts still ends.
int Join_Line_Outline_Lists(const SectionLineModel* model, int arc_mode);

// Frees the polygon set, collects and joins: the region count, 0 for no
// model or a failed collection.
int PolySet_From_Line_Model(const SectionLineModel* model, int arc_mode);

#endif
