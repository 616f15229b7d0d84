// What the fuzzers once found (fuzz/found/READER/) and their seeds (fuzz/seeds/READER/) go through
// the same readers in every test run, so a fault fixed stays fixed.
#include "fuzz/FuzzReaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(FuzzFoundTest, EveryKeptInputIsReadWithoutAFault) {
    for (const auto& reader : fuzz::readers())
        for (const char* kept : {"found", "seeds"}) {
            const fs::path dir = fs::path(FN_SOURCE_DIR) / "fuzz" / kept / reader.name;
            if (!fs::is_directory(dir)) continue;
            for (const auto& entry : fs::directory_iterator(dir)) {
                SCOPED_TRACE(entry.path().string());
                std::ifstream in(entry.path(), std::ios::binary);
                reader.read(std::string(std::istreambuf_iterator<char>(in), {}));
            }
        }
}

} // namespace
