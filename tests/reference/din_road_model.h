// The DIN 18800 road (design code 1, the four typified connections) by the
// model of DIN 18800-1 (din_model.h): from a connection's input record
// alone, the resistance of every mode the road's list prints for the right
// side under the first load case, each from the part's own distances,
// thicknesses and grades; and the reading of those printed values back
// from a list.
//
// The keys are "<group>|<quantity>" with the group the list's block
// ("HT" the connection at the main beam, "NT" at the secondary beam,
// "Ausklinkung" the notched section, "Fahnenblech" the fin plate's section,
// "Naht" the welds) and the quantity its printed name (code-page-850 bytes
// as the list writes them); "joint|..." values are resistances of the
// whole connection (kN of the beam's shear) that no line prints but the
// least resistance and the verdict are made of.

#ifndef GK_TESTS_REFERENCE_DIN_ROAD_MODEL_H
#define GK_TESTS_REFERENCE_DIN_ROAD_MODEL_H

#include <string>
#include <vector>

#include "joint/connection_record.h"

namespace din {

struct RoadValue {
    std::string key;
    double value = 0.0;
    std::string clause;
    bool joint = false;  // a resistance of the connection: enters the least
};

struct RoadAnswer {
    std::vector<RoadValue> values;
    bool complete = false;  // every mode the road decides by is among the joint values
    double least = 0.0;     // least joint resistance, kN
    double V = 0.0;         // the shear of the first load case, kN
    // El. 519 leaves the entered throat (or, for two parts it cannot join,
    // any throat): the case cannot be proven whatever the load.
    bool throat_refused = false;
    std::string throat_why;
    bool Proven() const { return complete && !throat_refused && V <= least * (1.0 + 1e-9); }
};

RoadAnswer Road_Modes(const ConnectionRecord& record);

struct PrintedDinValue {
    std::string key;
    double value = 0.0;
    int decimals = 0;
};

struct PrintedDin {
    std::vector<PrintedDinValue> values;
    bool proven = false;
    bool has_list = false;
};

// The first load case's typified printout of a list (its bytes).
PrintedDin Printed_Din(const std::string& list);

}  // namespace din

#endif
