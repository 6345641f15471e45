// Runs a fuzz target once on every saved input: each file of the directories (or the files)
// given as arguments, in name order. A failing input aborts the run, which fails the test.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsOf(int argc, char **argv) {
    std::vector<fs::path> inputs;
    for (int arg = 1; arg < argc; ++arg) {
        const fs::path given(argv[arg]);
        if (!fs::is_directory(given)) {
            inputs.push_back(given);
            continue;
        }
        for (const fs::directory_entry &entry : fs::directory_iterator(given))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string BytesOf(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int main(int argc, char **argv) {
    const std::vector<fs::path> inputs = InputsOf(argc, argv);
    if (inputs.empty()) {
        std::cerr << "no saved inputs found\n";
        return 1;
    }
    for (const fs::path &input : inputs) {
        std::cerr << "replaying " << input.filename().string() << '\n';
        const std::string bytes = BytesOf(input);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
    return 0;
}
