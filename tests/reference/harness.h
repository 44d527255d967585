// The roads of the design held to an independent model of a design code.
//
// A road is a connection type x method x support x notch; a case is a sound
// geometry on a road (bolts inside their plates, distances at or above the
// code's minima, a few rows and columns, bolt sizes and grades, steels),
// drawn from a seed, written as an input file from a bundled example's
// record, run through the batch program, and its printed list read back.
// Every printed resistance the model knows is compared with the model's
// (1 %), the governing resistance with the model's least (1 %) where the
// model knows every mode the list prints, and the verdict with the model's
// (proven exactly when every mode holds) where it does and the load lies
// outside the band of the roundings (Verdict_Of).
//
// How a second design code plugs in (DIN 18800, design code 1, see
// din_road_model.h): derive a class from reference::Model in a file of its
// own beside ec3_model.h, return kCodeDin18800 from code(), fill Modes()
// from the record alone, and override Printed() when its lists print their
// resistances in another form than the EC 3 lists (the default reads the
// EC 3 form, see Printed_Ec3_Form); Roads() and Adapt() where the code
// designs fewer roads or asks more of a geometry. Return it from Model_For()
// in harness.cpp. The generator writes the record's design code from the
// model, every road then runs for it; reference_roads_test.cpp gets one more
// TEST calling Hold_Every_Road(code), and scripts/reference.sh takes
// --code 1. The known open faults and the deliberate differences are the
// model's own lists (Open_Faults(), Deliberate()).

#ifndef GK_TESTS_REFERENCE_HARNESS_H
#define GK_TESTS_REFERENCE_HARNESS_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "joint/connection_record.h"

namespace reference {

struct Road {
    int type = 0;     // kTypeCleatsBoltedWelded .. kTypeFinPlate
    int method = 0;   // kMethodConventional, kMethodEccs
    int support = 0;  // kSupportBeamWeb, kSupportColumnFlange, kSupportPlate
    bool notch = false;
    std::string Name() const;  // "fin_plate/eccs/web/notch"
};

// Every road: 4 types x 2 methods x (a main beam's web, plain or notched,
// a column flange, a plate).
std::vector<Road> All_Roads();

// One resistance of the model, in kN, under the key the list's reading
// gives the same printed value: "<group>|<mode heading>|<quantity>", the
// group "HT" (at the main beam), "NT" (at the secondary beam) or "" where
// the list has one group, the quantity the printed name ("F_v,Rd",
// "F_b,z,2", "V_eff,Rd", "V_Rd,3" of a "gesamt" line).
struct ModeValue {
    std::string key;
    double value = 0.0;
    std::string clause;  // where the model takes it from
    bool resistance_of_joint = false;  // a V_Rd of the connection: enters the least
};

struct ModelAnswer {
    std::vector<ModeValue> values;
    // Every mode the code checks for this joint is in values: the least
    // and the verdict can then be held to the model.
    bool complete = false;
    double least = 0.0;  // least resistance of the joint, kN
    // The least tie-force resistance (the joint's "|N|" values), kN; 0 where
    // the model knows none (no normal force is then drawn).
    double least_N = 0.0;
    // The model's verdict on the case as drawn (1 proven, 0 not), -1 where
    // the model does not hold the verdict.
    int verdict = -1;
    // What the code's data check must refuse this case for, each by a
    // word of its refusal ("El. 519"): a list that refuses by every one of
    // them, designing nothing, agrees with the model.
    std::vector<std::string> refused;
    // The code's lists print the values of its modes only (the EC 3 form):
    // a printed value the model does not know is a mode it does not know,
    // and the least and the verdict are then not held.
    bool every_printed_value_a_mode = false;
    // A mode the model's verdict fails by (empty where it proves): a
    // disagreeing verdict is a known open fault where that mode is one.
    std::string failing;
};

// The band within which the program's rounding and the model's may part: a
// load within it of a resistance, or a utilisation within it of 1, leaves
// the verdict to the program.
constexpr double kVerdictBand = 0.01;

// The model's verdict on its own values under the loads (kN): proven (1)
// exactly when V_Ed is at most every joint resistance in shear, |N_Ed| at
// most every joint tie resistance ("|N|" keys) and every utilisation (keys
// ending "|U") at most 1; not proven (0) when one of them fails by more than
// the band; -1 (not held) when none fails by more but one lies within the
// band, or when a normal force acts that the model knows no resistance to.
// failing: the mode that fails most.
struct ModelVerdict {
    int verdict = -1;
    std::string failing;
};
ModelVerdict Verdict_Of(const std::vector<ModeValue>& values, double V_Ed, double N_Ed);

// The least joint resistance in shear and in tension of a model's values
// (kN; 0 where it has none).
double Least_Shear(const std::vector<ModeValue>& values);
double Least_Tie(const std::vector<ModeValue>& values);

// A printed value as the list shows it.
struct PrintedValue {
    std::string key;
    double value = 0.0;
    int decimals = 0;
};

struct PrintedList {
    std::vector<PrintedValue> values;
    double least = -1.0;  // the printed least resistance ("min V_Rd"), kN, -1 none
    bool proven = false;
    bool has_list = false;
    std::string refusal;  // the first error line of the data check, if any (a model's form: all of them)
};

// A mode + road where the program is known to differ from the standard and
// the fix is under way elsewhere: reported, not failed. A key part or road
// part of "*" matches every one; the key part is a part of the value's key,
// each blank-separated word of the road part a part of Road::Name()
// ("fin_plate eccs", "notch").
struct OpenFault {
    std::string key_part;   // a substring of the value's key
    std::string road_part;  // a prefix of the road's name
    std::string why;        // one line: the fault
    int sign = 0;           // +1 only a printed value above the model's, -1 only below, 0 either
    std::string what_part = "";  // a substring of the case's geometry line (empty: every case)
};

// A mode where the program deliberately (and conservatively) takes another
// model than the guide: the model then computes the program's model for it.
struct DeliberateDifference {
    std::string mode;
    std::string program_model;
    std::string why;
};

class Model {
public:
    virtual ~Model() = default;
    virtual int code() const = 0;  // kCodeEc3, kCodeDin18800
    virtual std::string name() const = 0;
    // The resistances of the right side's connection under its first load
    // case, from the record alone.
    virtual ModelAnswer Modes(const ConnectionRecord& record) const = 0;
    // The printed values of a list (its text lines, see mutation::Text_Lines).
    virtual PrintedList Printed(const std::string& list) const;
    virtual const std::vector<OpenFault>& Open_Faults() const;
    virtual const std::vector<DeliberateDifference>& Deliberate() const;
    // The roads the code designs (default: every one of All_Roads()).
    virtual std::vector<Road> Roads() const;
    // What the code's road asks of a drawn geometry beyond the common draw
    // (its own variants drawn from seed); false when none fits.
    virtual bool Adapt(const Road& road, uint64_t seed, ConnectionRecord* record, std::string* what) const;
};

// The models by design code; null for a code without one.
const Model* Model_For(int code);

// The EC 3 list form: groups by the numbered headings "... am Hauptträger"
// / "... am Nebenträger", modes by their bold headings ("Fahnenblech mit
// Lochleibung"), values by their printed names.
PrintedList Printed_Ec3_Form(const std::string& list);

// ------------------------------------------------------------ cases

struct Case {
    size_t number = 0;
    Road road;
    std::string example;  // folder under examples/ the input is made from
    std::string input;    // the input file's bytes
    std::string what;     // one line: the geometry drawn
    double load = 0.0;    // V_Ed, kN
    double load_N = 0.0;  // N_Ed, kN (tension positive; 0 in most cases)
    ModelAnswer model;
};

// Case number k of the road (deterministic in seed, road and k). Empty
// input when no sound geometry was drawn.
Case Make_Case(const Model& model, const std::string& source_dir, const Road& road, uint64_t seed, size_t k);

// ------------------------------------------------------------ comparison

struct Disagreement {
    std::string key;   // the mode, or "least", "verdict", "list"
    std::string what;  // printed against model
    int sign = 0;      // +1 printed above the model's value, -1 below
    bool open = false;  // matches a known open fault
    std::string open_why;
};

struct CaseOutcome {
    PrintedList printed;
    std::vector<Disagreement> disagreements;
    size_t compared = 0;      // printed values held to the model
    size_t not_modelled = 0;  // printed values the model does not know
    std::vector<std::string> not_modelled_keys;
    std::vector<std::string> not_printed_keys;  // joint resistances of the model the list does not print
    bool refused_by_name = false;  // refused for every reason the model names, nothing designed
    // The printed least and the verdict held to the model's (the model
    // knows every mode of the case, and the verdict lies outside the band).
    bool least_held = false, verdict_held = false;
};

CaseOutcome Compare(const Model& model, const Case& c, const std::string& list);

// Runs the cases through the batch program (bin_dir holds gelenkanschl,
// data_dir is the program's DATA folder), up to jobs at a time, and hands
// each outcome to done in the calling thread.
void Run_Cases(const std::string& bin_dir, const std::string& data_dir, const std::string& source_dir,
               const Model& model, const std::vector<Case>& cases, int jobs,
               const std::function<void(const Case&, const std::string& list, const CaseOutcome&)>& done);

// The report: counts by road, and the disagreements grouped by mode and
// road, with up to `examples` case numbers each.
struct Tally {
    std::map<std::string, size_t> cases_by_road, agreeing_by_road, clean_by_road, refused_by_road;
    // The cases whose least and whose verdict were held to the model, and
    // those whose list printed no value the model does not know.
    std::map<std::string, size_t> least_held_by_road, verdict_held_by_road, known_by_road;
    // mode -> road -> (count, first case numbers, first detail)
    struct Entry {
        size_t count = 0;
        std::vector<size_t> cases;
        std::string detail;
        std::string open_why;  // the known open fault (open_by_mode only)
    };
    // The failing disagreements, and apart from them those of known open
    // faults (reported, not failed).
    std::map<std::string, std::map<std::string, Entry>> by_mode, open_by_mode;
    std::map<std::string, size_t> not_modelled;  // printed key stem -> count
    std::map<std::string, size_t> not_printed;   // road + model key -> count
    void Add(const Case& c, const CaseOutcome& o);
    std::string Text() const;
    size_t Failing() const;  // disagreements outside the open faults
};

// The key without its bolt number ("NT|Fahnenblech mit Lochleibung|F_b,z,#").
std::string Key_Stem(const std::string& key);

// The unit of a key's value as the list prints it: kN, or for a weld's
// N/mm², kNm, mm, kN/m or none (a utilisation).
const char* Key_Unit(const std::string& key);

}  // namespace reference

#endif
