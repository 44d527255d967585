// The section calculation: from the model of nodes and plate lines to
// section values, shear flows, warping values and the data behind the stress
// points and outlines.
//
// Two engines: the centre-line engine treats every line as a straight strip
// on its chord and works with walks along the lines, each line sampled at
// eleven points (it runs while outlines are disabled); the outline engine
// builds the topology and the outlines with fillets, arranges parts and lines
// in a result tree and integrates over the outlines.

#ifndef GK_THINWALL_SECTION_CALC_H
#define GK_THINWALL_SECTION_CALC_H

// 0 when the model has been calculated; otherwise its error code (DwqbError):
// 1 to 4, 6 and 7 are found before anything is written, 5 (a principal second
// moment below 1e-4) after a complete run, 8 (memory) and 9 (singular cell
// system) leave the section values block as it was before the run and no
// result tree. A stored code is returned at once by every further run until
// Free_DWQB_Model.
int Calc_DWQB_Section();

// Calc_DWQB_Section, then Reset_Thin_Walled_Model_Cache, so that the section
// records do not take this model for their own.
int Calc_DWQB_Section_Uncached();

#endif
