// hot_symbols SYMBOLS < TRACE: the functions and variables of a program that
// a traced run touches, one name a line, for the linker's symbol order
// (scripts/hot-symbols.sh).
//
// SYMBOLS is the program's symbol table as "nm --defined-only -S -n" writes
// it; TRACE is valgrind lackey's account of every instruction and data
// access ("I  addr,size", " L addr,size", " S ...", " M ..."), of one run or
// of several one after the other. The functions come first, in the order
// the runs first entered them (a run's start-up code then lies together),
// then the variables and constants, smallest first: the small ones share
// pages, and a large table of which a run reads a few rows comes last.
// Addresses that fall in no symbol of the program (the heap, the stack, the
// shared libraries) are passed over.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

struct Symbol {
    unsigned long address = 0;
    unsigned long size = 0;
    bool code = false;
    std::string name;
    long first = -1;  // the trace's count of accesses when first touched
};

bool Read_Symbols(const char* path, std::vector<Symbol>* symbols) {
    FILE* in = std::fopen(path, "r");
    if (in == nullptr) return false;
    char line[8192];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        char type = 0;
        unsigned long address = 0, size = 0;
        int used = 0;
        // Only symbols with a size: address, size, type, name.
        if (std::sscanf(line, "%lx %lx %c %n", &address, &size, &type, &used) != 3 || size == 0) continue;
        std::string name(line + used);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (name.empty()) continue;
        const char t = static_cast<char>(type | 0x20);  // lower case
        if (std::strchr("tdbrwvi", t) == nullptr) continue;
        Symbol s;
        s.address = address;
        s.size = size;
        s.code = t == 't' || t == 'w' || t == 'i';
        s.name = std::move(name);
        symbols->push_back(std::move(s));
    }
    std::fclose(in);
    std::sort(symbols->begin(), symbols->end(),
              [](const Symbol& a, const Symbol& b) { return a.address < b.address; });
    return true;
}

Symbol* Find(std::vector<Symbol>& symbols, unsigned long address) {
    auto it = std::upper_bound(symbols.begin(), symbols.end(), address,
                               [](unsigned long a, const Symbol& s) { return a < s.address; });
    if (it == symbols.begin()) return nullptr;
    --it;
    return address < it->address + it->size ? &*it : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SYMBOLS < TRACE\n", argv[0]);
        return 2;
    }
    std::vector<Symbol> symbols;
    if (!Read_Symbols(argv[1], &symbols) || symbols.empty()) {
        std::fprintf(stderr, "%s: no symbols read from %s\n", argv[0], argv[1]);
        return 1;
    }
    const unsigned long low = symbols.front().address;
    const unsigned long high = symbols.back().address + symbols.back().size;

    char line[512];
    long count = 0;
    Symbol* last = nullptr;
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        const char* p = line;
        if (p[0] == 'I') {
            p += 1;
        } else if (p[0] == ' ' && (p[1] == 'L' || p[1] == 'S' || p[1] == 'M')) {
            p += 2;
        } else {
            continue;
        }
        const unsigned long address = std::strtoul(p, nullptr, 16);
        ++count;
        if (address < low || address >= high) continue;
        // Runs of accesses stay in one symbol: look again only when it changes.
        if (last != nullptr && address >= last->address && address < last->address + last->size) continue;
        last = Find(symbols, address);
        if (last != nullptr && last->first < 0) last->first = count;
    }

    std::vector<const Symbol*> code, data;
    for (const Symbol& s : symbols) {
        if (s.first < 0) continue;
        (s.code ? code : data).push_back(&s);
    }
    std::sort(code.begin(), code.end(), [](const Symbol* a, const Symbol* b) { return a->first < b->first; });
    std::sort(data.begin(), data.end(), [](const Symbol* a, const Symbol* b) {
        return a->size != b->size ? a->size < b->size : a->first < b->first;
    });
    // A name given twice (local symbols of several files) is written once.
    std::unordered_set<std::string> written;
    for (const auto* list : {&code, &data}) {
        for (const Symbol* s : *list) {
            if (written.insert(s->name).second) std::printf("%s\n", s->name.c_str());
        }
    }
    return 0;
}
