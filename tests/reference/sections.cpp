#include "reference/sections.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace reference {

namespace {

// A rolled section's dimensions as PROFIL holds them (cm, the 160-byte
// records: a 16-character name, then 35 little-endian floats: h, b, t_w,
// t_f first, the root radius at 25).
struct Rolled {
    double h = 0, b = 0, t_w = 0, t_f = 0, r = 0;
};

const std::map<std::string, Rolled>* Table(const std::string& source_dir) {
    static std::mutex lock;
    static std::map<std::string, std::map<std::string, Rolled>> tables;
    std::lock_guard<std::mutex> hold(lock);
    auto found = tables.find(source_dir);
    if (found != tables.end()) return found->second.empty() ? nullptr : &found->second;
    std::map<std::string, Rolled>& table = tables[source_dir];
    std::ifstream in(source_dir + "/data/PROFIL", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = 0; at + 160 <= bytes.size(); at += 160) {
        std::string name = bytes.substr(at, 16);
        name = name.substr(0, name.find(' '));
        float v[35];
        std::memcpy(v, bytes.data() + at + 16, sizeof v);
        table[name] = {10.0 * v[0], 10.0 * v[1], 10.0 * v[2], 10.0 * v[3], 10.0 * (v[25] < 0.001f ? v[3] : v[25])};
    }
    return table.empty() ? nullptr : &table;
}

// The section record of a library section of that name (its type as the
// record had it): an I section has both flanges, an angle one leg each way.
bool Set_Section(const std::map<std::string, Rolled>& table, const char* name, bool angle, SectionRecord* s) {
    auto found = table.find(name);
    if (found == table.end()) return false;
    const Rolled& d = found->second;
    s->kind = 1;
    s->rolled = 1;
    s->h = d.h, s->t_w = d.t_w;
    s->b_fo = d.b, s->t_fo = d.t_f;
    s->b_fu = angle ? 0.0 : d.b, s->t_fu = angle ? 0.0 : d.t_f;
    s->r_o = d.r, s->r_u = angle ? 0.0 : d.r;
    std::snprintf(s->name, sizeof s->name, "%-*s", static_cast<int>(sizeof s->name) - 1, name);
    return true;
}

}  // namespace

bool Draw_Sections(const std::string& source_dir, int support, const std::function<int(int, int)>& pick,
                   ConnectionRecord* r, std::string* what) {
    const std::map<std::string, Rolled>* table = Table(source_dir);
    if (table == nullptr) return false;
    static const char* const kBeams[] = {"IPE200", "IPE240", "IPE270", "IPE300", "IPE330", "IPE360"};
    static const char* const kMains[] = {"IPE300", "IPE330", "IPE360", "IPE400", "IPE450", "IPE500"};
    static const char* const kColumns[] = {"HE200A", "HE240A", "HE300A", "HE200B", "HE240B", "HE300B"};
    static const char* const kAngles[] = {"L80X8", "L90X9", "L100X10", "L120X10", "L120X12"};
    const int beam = pick(0, 5);
    // A main beam (or the plate standing for one) deeper than the beam by
    // its flanges at least.
    const int main = support == kSupportColumnFlange ? pick(0, 5) : pick(std::max(0, beam - 2), 5);
    const char* main_name = support == kSupportColumnFlange ? kColumns[main] : kMains[main];
    const char* angle = kAngles[pick(0, 4)];
    ConnectionSide& s = r->side[0];
    // (the angle is drawn for every type, so that each road's draws stay
    // those of its seed; only cleats take it: an end plate's or a fin
    // plate's record keeps the angle it holds, whose root the program's
    // room for the washers beside the web would count)
    const bool cleats = r->type == kTypeCleatsBoltedWelded || r->type == kTypeCleatsBolted;
    if (!Set_Section(*table, kBeams[beam], false, &s.beam) || !Set_Section(*table, main_name, false, &r->main_beam) ||
        (cleats && !Set_Section(*table, angle, true, &s.cleat)))
        return false;
    if (r->main_beam.h < s.beam.h + 20.0 && support != kSupportColumnFlange) return false;
    *what += std::string(" on ") + main_name + ": " + kBeams[beam];
    if (cleats) *what += std::string(", ") + angle;
    return true;
}

}  // namespace reference
