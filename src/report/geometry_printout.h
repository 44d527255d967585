// The configuration of one side of the connection in the geometry chapter of
// the printed list ("Anschlusskonfiguration"): the connecting element with
// its dimensions, the plate distances, the notches of the secondary beam, the
// bolt layouts at the main beam and at the secondary beam with their
// fasteners, and the weld thicknesses.

#ifndef GK_REPORT_GEOMETRY_PRINTOUT_H
#define GK_REPORT_GEOMETRY_PRINTOUT_H

#include <cstdio>

struct ConnectionSide;

// Writes the configuration of the side for the connection type (0 cleats
// bolted/welded, 1 cleats bolted/bolted, 2 end plate, 3 fin plate, 4 none).
// With uniform_bolts no fastener description follows the bolt lines; with
// uniform_grade the plates and sections print no material. subcomponent_a
// drops the distances of the secondary beam from the main beam (h_o, h_u);
// subcomponent_b names a fin plate "Anschlussblech" and drops the weld line.
// The section's long form follows results_level, its values and the
// fasteners' details additional_info.
// Returns 0 and writes nothing for an absent side or without a list, else 1.
int Print_Geometry(ConnectionSide* side, int type, int uniform_bolts, int uniform_grade, int subcomponent_a,
                   int subcomponent_b, FILE* list, int results_level, int additional_info);

#endif
