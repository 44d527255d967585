// The command line of a long run's tool (mutate_inputs, reference_run): each
// option a "--name value" pair of the names the tool takes, the three folders
// --build, --source and --out required; and the writing of a kept file.

#ifndef GK_TESTS_MUTATION_LONG_RUN_OPTIONS_H
#define GK_TESTS_MUTATION_LONG_RUN_OPTIONS_H

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace long_run {

class Options {
public:
    // The tool's options by name ("--cases"), besides the three folders;
    // the usage line is printed as it stands on bad use.
    Options(std::vector<std::string> names, std::string usage);
    // Reads argv[1..argc-1]. False, with the usage line on the standard
    // error stream, for an option not named, an option without its value or
    // a command line without --build, --source or --out.
    bool Read(int argc, const char* const* argv);
    // The option's value as given; empty when it was not given.
    std::string Text(const std::string& name) const;
    // The option's value read as a whole number (strtoull, strtoll) or a
    // number (strtod); `otherwise` when it was not given.
    unsigned long long Count(const std::string& name, unsigned long long otherwise) const;
    long long Integer(const std::string& name, long long otherwise) const;
    double Real(const std::string& name, double otherwise) const;

private:
    std::vector<std::string> names_;
    std::string usage_;
    std::map<std::string, std::string> values_;
};

// Writes the bytes as the file's whole content.
void Write(const std::filesystem::path& path, const std::string& bytes);

}  // namespace long_run

#endif
