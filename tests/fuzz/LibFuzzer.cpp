// What libFuzzer calls. FUZZ_TARGET names the target, and its seeds are written into the folder FUZZ_SEEDS.

#include "engine/storage/Files.h"
#include "fuzz/Target.h"

#include <algorithm>
#include <cstdint>

using namespace vevizir;

namespace {

// Of this many changes one is to the bytes, even where the target knows the input's structure.
constexpr unsigned CHANGES_PER_BYTE_CHANGE = 8;

fuzz::Target* target = nullptr; // lives as long as the process

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    target = fuzz::makeTarget(name ? name : "").release();
    if (const char* folder = std::getenv("FUZZ_SEEDS")) {
        int number = 0;
        Disk disk;
        for (const std::string& seed : target->seeds())
            writeFile(disk, std::filesystem::path(folder) / std::to_string(++number), seed, Durability::lazy);
    }
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::accepts(*target, {data, data + size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    fuzz::Chance chance(seed);
    std::string input(data, data + size);
    if (chance() % CHANGES_PER_BYTE_CHANGE == 0 || !target->mutate(input, chance) || input.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(input, data);
    return input.size();
}
}
