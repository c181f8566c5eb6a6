#include "tests/fuzz/fuzz.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

/// Stands in for libFuzzer in the ordinary builds: tries each file of the given directories once.
int main(int argc, char** argv) {
    int tried = 0;
    for (int index = 1; index < argc; ++index) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[index])) {
            std::cerr << entry.path() << '\n';
            std::ifstream file(entry.path(), std::ios::binary);
            orv::fuzz(std::string(std::istreambuf_iterator<char>(file), {}));
            ++tried;
        }
    }
    orv::require(tried > 0, "there are inputs");
}
