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
#include "reference/harness.h"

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

// Every part of the right side of the main beam's steel, as each part gets
// it (the road designs one steel; another is refused by name).
bool One_Steel(const ConnectionRecord& record);

struct PrintedDinValue {
    std::string key;
    double value = 0.0;
    int decimals = 0;
};

struct PrintedDin {
    std::vector<PrintedDinValue> values;
    bool proven = false;
    bool has_list = false;
    double V = -1.0;      // the first load case's V_1,Ed of the echo, kN
    double max_U = -1.0;  // the final result's max U
    std::string refusal;  // every "Fehler DIN 18800" line of the data check, " | " between
};

// The first load case's typified printout of a list (its bytes).
PrintedDin Printed_Din(const std::string& list);

}  // namespace din

namespace reference {

// The DIN 18800 road in the harness: the road model, the typified
// printout's form (the least printed is V / max U), the roads the code
// designs (the web of a main beam, no notched fin plate; the method is not
// the code's) and the variants DIN asks for beyond the common draw: bolt
// class 5.6, parts above 40 mm, two bolt columns in the cleats' beam legs,
// every throat El. 519 may or may not admit, EC 3's model-safety switch,
// the user's strengths and slip-resistant bolts.
class DinModel : public Model {
public:
    int code() const override { return kCodeDin18800; }
    std::string name() const override { return "DIN 18800-1"; }
    ModelAnswer Modes(const ConnectionRecord& record) const override;
    PrintedList Printed(const std::string& list) const override;
    const std::vector<OpenFault>& Open_Faults() const override;
    const std::vector<DeliberateDifference>& Deliberate() const override;
    std::vector<Road> Roads() const override;
    bool Adapt(const Road& road, uint64_t seed, ConnectionRecord* record, std::string* what) const override;
};

}  // namespace reference

#endif
