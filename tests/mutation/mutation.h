// Mutated inputs of the bundled examples and what every printed list of them
// must keep. An input file is taken as lines of space-separated tokens; a
// mutation changes one token (a number to 0, a tiny positive, a negative, a
// huge value or its neighbour's value; an integer, which may be a code or a
// count, also one below and one above, -1 and 99999), or one line (deleted,
// doubled, swapped with the next, emptied), or swaps the two sides' blocks.
// Each case runs the batch program in a folder of its own; the list it
// writes is then held to these guarantees:
//
//   - the run ends (no signal, exit code 1, within the time limit) and the
//     input file is left as it was;
//   - no list prints nan or inf;
//   - in every list, proven or not, each relation sign between two printed
//     numbers is the relation they have (within their printed rounding),
//     each "a = b" of two printed numbers sets equal values, and each mark
//     after a relation follows the decision the relation states
//     (support/printed_relations.h);
//   - a list that says it is proven ("Nachweis erbracht", on the DIN road
//     also "Nachweis erfüllt!" and "Alle Nachweise wurden erfolgreich
//     geführt!") prints no utilisation above 1 (beyond the tolerance band
//     the list names), no negative utilisation (the -1 of a missing
//     resistance), no resistance of 0, no "!!", no "nicht ok", no failure
//     mark of either road ("<====", "unzulässig", "Achtung", a force "nicht
//     berücksichtigt"; a line worded "Hinweis" is a note), and every bolt it
//     prints lies inside its plate (edge distances above d_0/2, pitches above
//     d_0, no two bolts in one place);
//   - no list is written for a file whose connection record has lost, gained
//     or emptied a line or a value, or that holds a byte that is neither a
//     value's nor a separator (a file that an older version number makes be
//     read by values is judged by its echo, not its lines);
//   - the input record it prints holds the values of the file where the file
//     was read: each printed input value is compared with the file's token
//     that a probe run showed it echoes; a catalogue section whose record
//     says another type is not proven under the catalogue's name alone, and
//     a proof names no section that the file does not hold.
//
// Everything here is deterministic: the cases come in an order fixed by a
// seed, so a run can be repeated.

#ifndef GK_TESTS_MUTATION_MUTATION_H
#define GK_TESTS_MUTATION_MUTATION_H

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mutation {

// ------------------------------------------------------------ input files

// One token of a line: its place (byte offset in the line) and its text.
struct Token {
    int line = 0;
    int index = 0;  // the token's number within its line
    size_t start = 0;
    std::string text;
    bool number = false;   // an integer or a decimal
    bool decimal = false;  // a number with a point
};

// An input file as lines (the bytes between newlines) and where each line
// came from in the example's own file (-1 for none).
struct InputLines {
    std::vector<std::string> lines;
    std::vector<int> origin;
    bool final_newline = true;
};

InputLines Split_Lines(const std::string& bytes);
std::string Join_Lines(const InputLines& file);
std::vector<Token> Tokens_Of(const std::string& line, int line_number);
bool Is_Number(const std::string& text, bool* decimal);

// ------------------------------------------------------------ mutations

enum class Kind { SetToken, DeleteLine, DoubleLine, SwapLines, EmptyLine, SwapSides };

struct Mutation {
    Kind kind = Kind::SetToken;
    int line = 0;       // in the example's own file
    int index = 0;      // token number, for SetToken
    std::string value;  // the new token, for SetToken
    std::string what;   // one line saying what was changed
};

struct Case {
    std::string example;  // folder under examples/
    std::vector<Mutation> mutations;
    // Whether the example's echo map still ties the printed input to the
    // file's tokens: not once a road switch gives the file another
    // connection type, whose input record prints other fields.
    bool echo = true;
    std::string Describe() const;
};

// The bytes put in a value's place: every white-space and control byte but
// the line end (tab and carriage return, which split the value's line, the
// vertical tab, the form feed, the null byte and the others), DEL and the
// code page's no-break space 0xFF.
const std::vector<unsigned char>& Place_Bytes();

// A road through the design: the switches that select it and the loads it
// carries. -1 keeps the example's switch.
struct Road {
    int code = -1;     // 0 EC 3, 1 DIN 18800
    int method = -1;   // 0 conventional, 1 ECCS
    int type = -1;     // 0 cleats bolted/welded, 1 cleats bolted, 2 end plate, 3 fin plate
    int support = -1;  // 0 main-beam web, 1 column flange, 2 plate
    // 0 the sides as in the example; 1 the left side present and loaded as
    // the right; 2 the left side absent but loaded as the right.
    int second_side = 0;
    double scale = 1.0;    // every V_z times this
    double normal = 0.0;   // N set to this share of the side's |V_z|
    double lateral = 0.0;  // V_y set to this share of the side's |V_z|
    std::string Describe() const;
};

// The number of crossings of the road switches (code, method, type,
// support, second side) and the crossing of number k (every switch set).
int Road_Crossings();
Road Road_Crossing(int k);

// The token changes that put the example's file on the road: the switches
// at their places and both load tables scaled. Empty when the file has no
// such places.
std::vector<Mutation> Road_Mutations(const InputLines& example, const Road& road);

// Applies the mutations to the example's file, token changes first (they
// name places of the example's own file), then the line changes in order.
InputLines Apply(const InputLines& example, const std::vector<Mutation>& mutations);

// Every single mutation of one example's file, in file order.
std::vector<Mutation> Single_Mutations(const InputLines& example);

// The examples (folders under examples/ with an input file), sorted.
std::vector<std::string> Bundled_Examples(const std::string& source_dir);

// The first count cases of the seeded order: the single mutations of every
// example in an order shuffled by the seed; every fourth case one of two or
// three mutations drawn from the seed, and every fourth a road case: the
// example put on a crossing of the road switches (the crossings in turn, so
// that the first Road_Crossings() road cases of each example cross every
// switch) with loads drawn from the seed (V_z x0.5 to x10, either sign, N
// and V_y of either sign up to twice V_z) and none, one or two of the
// example's mutations. Once the single ones are used up, only combined and
// road cases.
//
// switches (may be null) names, for each example, the switches that turn a
// check off (see Check_Switches); half of the combined cases then turn one
// of them off and change one value: what the check would have refused must
// still not be proven.
using Switches = std::map<std::string, std::vector<Mutation>>;
std::vector<Case> Seeded_Cases(const std::map<std::string, InputLines>& examples, uint64_t seed, size_t count,
                               const Switches* switches = nullptr);

// ------------------------------------------------------------ runs

struct Programs {
    std::string bin_dir;   // holds gelenkanschl
    std::string data_dir;  // the program's DATA folder
    std::string source_dir;
    double time_limit = 20.0;  // seconds per run
};

struct Outcome {
    bool ended = false;  // false: killed at the time limit
    int signal = 0;      // the signal that ended it, 0 for none
    int exit_code = -1;
    bool has_list = false;
    std::string list;  // the printed list's bytes
    bool input_changed = false;
    std::string error_text;  // its standard error stream
    std::string input;       // the input file it was given
};

// Runs each input (file bytes) of the example named in examples[i] in a
// folder of its own, up to jobs at a time, and hands each outcome to done
// (in the calling thread, in no particular order).
void Run_All(const Programs& programs, const std::vector<std::string>& examples, const std::vector<std::string>& inputs,
             int jobs, const std::function<void(size_t, const Outcome&)>& done);

// ------------------------------------------------------------ the list

// The list's printed text lines: the text of its paragraphs and tables
// (graphics left out), with the markup escapes taken out (a subscript
// becomes "_", a tab a space); the code-page-850 bytes stay as they are.
std::vector<std::string> Text_Lines(const std::string& list);

// One printed "name = value": the name (the first name of a chain
// "a = b = 12.0"), the number as printed and the word after it.
struct Printed {
    std::string name;
    double value = 0.0;
    int decimals = 0;
    std::string unit;
    bool compared_with_one = false;  // "= 0.604  <  1"
};
std::vector<Printed> Printed_Values(const std::string& text_line);

// The input record the list echoes: "heading|label|name#n" -> value.
struct EchoValue {
    double value = 0.0;
    int decimals = 0;
};
std::map<std::string, EchoValue> Echoed_Input(const std::vector<std::string>& lines);

// Which printed input value echoes which token of the example's file.
struct EchoSource {
    int line = 0;
    int index = 0;
    double scale = 1.0;  // printed = token * scale (loads: N in the file, kN printed)
};
using EchoMap = std::map<std::string, EchoSource>;

// Learns the echo map of one example: one probe run per numeric token, with
// the token moved to a value no other field holds; a printed input value
// that then shows exactly that value echoes the token. A printed value that
// two tokens claim is left out.
EchoMap Learn_Echo(const Programs& programs, const std::string& example, const InputLines& file, int jobs);

// Every check an example can switch off, turned off, with each printed
// input value of the echo map (its plate sizes, edge distances, pitches and
// welds) made 0, a tiny positive and a tenth: what the check would have
// refused must still not be proven. In file order.
std::vector<Case> Switched_Off_Cases(const std::map<std::string, InputLines>& examples, const Switches& switches,
                                     const std::map<std::string, EchoMap>& echo);

// The switches of one example's file that turn a check off: each 0 made 1
// and each 1 made 0, run once, whose list is still proven but shows fewer
// "ok" marks or fewer printed values than the example's own.
std::vector<Mutation> Check_Switches(const Programs& programs, const std::string& example, const InputLines& file,
                                     int jobs);

struct Finding {
    std::string kind;    // the guarantee broken, one short phrase
    std::string detail;  // the list line or the values
};

// Every broken guarantee of one outcome of the input (file) made from the
// example's lines; echo may be empty, and so may example (the example's own
// lines, which show a catalogue section's record given another type).
std::vector<Finding> Check(const Outcome& outcome, const InputLines& file, const EchoMap& echo,
                           const InputLines* example = nullptr);

// ------------------------------------------------------------ a whole run

// The examples' files by folder name.
std::map<std::string, InputLines> Load_Examples(const std::string& source_dir);

struct CaseResult {
    const Case* the_case = nullptr;
    InputLines file;  // the mutated input
    Outcome outcome;
    std::vector<Finding> findings;
};

// Runs the cases, up to jobs at a time, and hands each result to done.
void Run_Cases(const Programs& programs, const std::map<std::string, InputLines>& examples,
               const std::map<std::string, EchoMap>& echo, const std::vector<Case>& cases, int jobs,
               const std::function<void(size_t, const CaseResult&)>& done);

}  // namespace mutation

#endif
