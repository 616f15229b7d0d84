// The checks of whole asset files: every shipped picture, font and sound passes (so no level's art is
// refused by mistake), and each kind of damage is named.
#include "platform/core/AssetCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that no byte is translated on the way; a file that cannot be opened
// comes back as an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Picks the check by the file's extension, in lower case only, and prints the path of a file that
// fails.
TEST(AssetCheckTest, EveryShippedAssetPasses) {
    std::size_t checked = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(FN_SOURCE_DIR) / "assets")) {
        if (!e.is_regular_file()) continue;
        const auto ext = e.path().extension();
        const std::string bytes = slurp(e.path());
        // "-" means that no check ran, which must stay distinct from "", a check's answer for a
        // file without fault.
        std::string fault = "-";
        if (ext == ".svg" || ext == ".png")
            fault = eng::pictureFault(bytes);
        else if (ext == ".ttf" || ext == ".otf")
            fault = eng::fontFault(bytes);
        else if (ext == ".ogg" || ext == ".wav")
            fault = eng::soundFault(bytes);
        if (fault == "-") continue;
        EXPECT_EQ(fault, "") << e.path();
        ++checked;
    }
    // Without this the test would also pass on a folder in which no extension matched.
    EXPECT_GT(checked, 0u);
}

// Lays out a PNG chunk: big-endian length, type, data, CRC. "IDAT" with the 6 bytes of "pixels"
// takes 4 + 4 + 6 + 4 = 18 bytes. The CRC field holds fixed text instead of a computed sum, so the
// whole PNG passes only while the check does not compare it.
std::string chunk(const std::string& type, const std::string& data) {
    const auto n = data.size();
    return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + type + data + "crc!";
}

TEST(AssetCheckTest, DamagedFilesAreNamedForWhatIsWrong) {
    // The explicit length 13 keeps the zero bytes, at the first of which a plain literal would
    // end.
    const std::string ihdr = chunk("IHDR", std::string("\0\0\0\x10\0\0\0\x08\x08\x06\0\0\0", 13));
    const std::string png = "\x89PNG\r\n\x1a\n" + ihdr + chunk("IDAT", "pixels") + chunk("IEND", "");
    // The tag inside the comment and the ">" inside the attribute value would mislead a scan that
    // merely looks for angle brackets.
    const std::string svg = R"(<?xml version="1.0"?><!-- a <b> comment -->
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><g title="a > b"><path d="M0 0"/></g></svg>)";
    const std::string ogg = slurp(fs::path(FN_SOURCE_DIR) / "assets/sounds/tr/1.ogg");
    const std::string font = slurp(fs::path(FN_SOURCE_DIR) / "assets/fonts/Quicksand-Bold.ttf");
    // The data chunk declares 0x64 = 100 bytes and has exactly 100, so dropping one byte is enough
    // to cut it off. The RIFF size stays zero, and the whole file is still expected to pass.
    std::string wav = std::string("RIFF\0\0\0\0WAVEfmt ", 16) + std::string("\x10\0\0\0", 4) +
                      std::string(16, '\1') + std::string("data\x64\0\0\0", 8) + std::string(100, '\0');
    std::string oggFlipped = ogg;
    // Changes one byte and keeps the length, so that the checksum is what gives the damage away.
    oggFlipped[ogg.size() - 10] ^= 0x55;
    struct Case {
        const char* what;
        std::string (*check)(const std::string&);
        std::string bytes;
        const char* fault; // a part of the fault; "" for none
    };
    // The PNG has an 8-byte signature, a 25-byte IHDR, an 18-byte IDAT and a 12-byte IEND.
    // Dropping 12 bytes removes exactly IEND; keeping 48 stops one byte into the CRC of IDAT,
    // which spans bytes 33 to 50.
    const Case cases[] = {
        {"a whole PNG", eng::pictureFault, png, ""},
        {"a PNG without its end", eng::pictureFault, png.substr(0, png.size() - 12),
         "ends before its last chunk"},
        {"a PNG cut inside a chunk", eng::pictureFault, png.substr(0, 48), "\"IDAT\" is cut off"},
        {"a whole SVG", eng::pictureFault, svg, ""},
        {"an SVG self-closed", eng::pictureFault, R"(<svg width="4" height="4"/>)", ""},
        {"an SVG cut in a tag", eng::pictureFault, svg.substr(0, svg.find("<path") + 8), "<path> is cut off"},
        {"an SVG cut after a tag", eng::pictureFault, svg.substr(0, svg.find("</g>")),
         "before <g> is closed"},
        {"an SVG closed wrongly", eng::pictureFault, R"(<svg width="4" height="4"><g></svg>)",
         "closes no open"},
        {"two roots", eng::pictureFault, R"(<svg width="4" height="4"/><svg/>)", "more than one root"},
        {"text", eng::pictureFault, "hello", "not an SVG or PNG"},
        {"a whole OGG", eng::soundFault, ogg, ""},
        {"an OGG cut off", eng::soundFault, ogg.substr(0, ogg.size() - 100), "cut off"},
        {"an OGG damaged", eng::soundFault, oggFlipped, "checksum"},
        {"an OGG with bytes after its end", eng::soundFault, ogg + "OggS", "after its end-of-stream"},
        {"a whole WAV", eng::soundFault, wav, ""},
        {"a WAV cut off", eng::soundFault, wav.substr(0, wav.size() - 1), "sound data is cut off"},
        {"a whole font", eng::fontFault, font, ""},
        {"a font cut off", eng::fontFault, font.substr(0, font.size() - 1000), "cut off"},
        {"an empty font", eng::fontFault, "", "too short"},
        {"a font of zeros", eng::fontFault, std::string(4096, '\0'), "not a TrueType or OpenType font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault = c.check(c.bytes);
        // An empty expectation needs its own comparison: find("") succeeds in every string, so a
        // wrongly reported fault would pass.
        if (*c.fault == 0)
            EXPECT_EQ(fault, "");
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

} // namespace
