// Plate strips for classification: straight runs of collinear lines between
// corners or free ends, each with its width c, thickness t and edge
// conditions, stored in every line of the strip.
//
// An end node is supported when more than one line meets there; a node of
// degree 2 where the strip cannot go on straight (a corner) is therefore
// supported too. Edge code: 1 start side supported, + 2 end side supported
// (0 both free, 3 internal); positive in the strip's first line in list
// order, negative in the others; -2 for a line of type 1 in an outline run.

#ifndef GK_THINWALL_PLATE_STRIPS_H
#define GK_THINWALL_PLATE_STRIPS_H

struct DwqbLine;
struct DwqbNode;

// Groups the lines into strips; returns their number. use_outlines 0: the
// widths are centre-line lengths; 1 with extend 0: each end is cut by the
// larger corner region of the two faces; 1 with extend 1: each end is
// lengthened by the larger overhang of the two faces.
int Collect_DWQB_Plate_Strips(int use_outlines, int extend);

// The first line in list order other than `excluded` (and other than a line
// joining the same two nodes as the reference) that starts or ends at the
// node and is collinear with the reference (chord directions folded into
// (0, pi] within 0.1 of each other or of pi apart). Null when none.
DwqbLine* Find_DWQB_Collinear_Line(const DwqbLine* reference, const DwqbNode* node, const DwqbLine* excluded);

#endif
