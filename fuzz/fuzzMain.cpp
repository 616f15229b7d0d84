// One libFuzzer target: the reader named by FN_FUZZ_READER.
#include "fuzz/FuzzReaders.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Reader* reader = fuzz::reader(FN_FUZZ_READER);
    reader->read(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
