// The floor of a batch run: a program that does only what any batch run of
// a component must do, to compare the real run with. It starts, reads the
// input file whole, and writes each named output file with the given number
// of bytes (the sizes the real run writes), then ends.
//
//     batch_floor INPUT OUT_FILE=BYTES [OUT_FILE=BYTES ...]
//
// Exit code 0, or 2 with a line on the standard error stream when an
// argument is unusable or a file cannot be read or written.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: batch_floor INPUT OUT_FILE=BYTES ...\n");
        return 2;
    }
    FILE* in = std::fopen(argv[1], "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "batch_floor: cannot read %s\n", argv[1]);
        return 2;
    }
    std::string input;
    char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) input.append(chunk, n);
    std::fclose(in);
    if (input.empty()) input.push_back('\n');

    for (int i = 2; i < argc; ++i) {
        const std::string entry = argv[i];
        const std::size_t equals = entry.rfind('=');
        char* end = nullptr;
        const long bytes = equals == std::string::npos ? -1 : std::strtol(entry.c_str() + equals + 1, &end, 10);
        if (bytes < 0 || end == nullptr || *end != '\0') {
            std::fprintf(stderr, "batch_floor: not OUT_FILE=BYTES: %s\n", argv[i]);
            return 2;
        }
        const std::string name = entry.substr(0, equals);
        FILE* out = std::fopen(name.c_str(), "wb");
        if (out == nullptr) {
            std::fprintf(stderr, "batch_floor: cannot write %s\n", name.c_str());
            return 2;
        }
        // The input's bytes over and over, as many as the real file has.
        long left = bytes;
        bool failed = false;
        while (left > 0 && !failed) {
            const std::size_t n = static_cast<std::size_t>(left) < input.size() ? static_cast<std::size_t>(left) : input.size();
            failed = std::fwrite(input.data(), 1, n, out) != n;
            left -= static_cast<long>(n);
        }
        if (std::fclose(out) != 0 || failed) {
            std::fprintf(stderr, "batch_floor: cannot write %s\n", name.c_str());
            return 2;
        }
    }
    return 0;
}
