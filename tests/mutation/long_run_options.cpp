// The command line of a long run's tool (long_run_options.h).

#include "mutation/long_run_options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace long_run {

Options::Options(std::vector<std::string> names, std::string usage) : names_(std::move(names)), usage_(std::move(usage)) {
    for (const char* folder : {"--build", "--source", "--out"}) names_.push_back(folder);
}

bool Options::Read(int argc, const char* const* argv) {
    values_.clear();
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc || std::find(names_.begin(), names_.end(), name) == names_.end()) {
            std::fprintf(stderr, "%s\n", usage_.c_str());
            return false;
        }
        values_[name] = argv[i + 1];
    }
    if (Text("--build").empty() || Text("--source").empty() || Text("--out").empty()) {
        std::fprintf(stderr, "%s\n", usage_.c_str());
        return false;
    }
    return true;
}

std::string Options::Text(const std::string& name) const {
    const auto v = values_.find(name);
    return v == values_.end() ? std::string() : v->second;
}

unsigned long long Options::Count(const std::string& name, unsigned long long otherwise) const {
    const auto v = values_.find(name);
    return v == values_.end() ? otherwise : std::strtoull(v->second.c_str(), nullptr, 10);
}

long long Options::Integer(const std::string& name, long long otherwise) const {
    const auto v = values_.find(name);
    return v == values_.end() ? otherwise : std::strtoll(v->second.c_str(), nullptr, 10);
}

double Options::Real(const std::string& name, double otherwise) const {
    const auto v = values_.find(name);
    return v == values_.end() ? otherwise : std::strtod(v->second.c_str(), nullptr);
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace long_run
