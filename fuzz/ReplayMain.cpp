// The normal build's driver for a fuzz target: feeds every file named on the
// command line (a folder: every file below it, in name order) to the target
// once. Each name is printed first, so a crash shows which input caused it.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (!fs::is_directory(arg)) {
            files.push_back(arg);
            continue;
        }
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(arg))
            if (e.is_regular_file())
                files.push_back(e.path());
    }
    // An empty corpus would make the replay pass without checking anything.
    if (files.empty()) {
        std::cerr << "no inputs to replay\n";
        return 1;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::cerr << "replay " << f.string() << '\n';
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << f.string() << '\n';
            return 1;
        }
        const std::vector<char> bytes {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A buffer of exactly the input's size, so a sanitizer build sees
        // reads past its end.
        std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size() + (bytes.empty() ? 1 : 0)]);
        std::copy(bytes.begin(), bytes.end(), data.get());
        LLVMFuzzerTestOneInput(data.get(), bytes.size());
    }
    std::cerr << files.size() << " inputs replayed\n";
    return 0;
}
