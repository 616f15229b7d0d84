// Lengths of sound clips, read from the files themselves (WAV and OGG Vorbis), so that "is playing"
// means the same with every backend, the headless one included.
#include "platform/core/AssetStore.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace eng {

namespace {

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

bool wavLength(const std::string& d, float& out, std::uint32_t& rate) {
    const auto* b = reinterpret_cast<const unsigned char*>(d.data());
    if (d.size() < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return false;
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= d.size();) {
        const std::uint32_t size = le32(b + at + 4);
        if (std::memcmp(b + at, "fmt ", 4) == 0 && at + 8 + 16 <= d.size()) {
            rate = le32(b + at + 8 + 4);
            byteRate = le32(b + at + 8 + 8);
        }
        if (std::memcmp(b + at, "data", 4) == 0 && byteRate > 0) {
            const std::uint64_t avail = std::min<std::uint64_t>(size, d.size() - at - 8);
            out = float(double(avail) / byteRate);
            return true;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

bool oggLength(const std::string& d, float& out, std::uint32_t& rate) {
    const auto* b = reinterpret_cast<const unsigned char*>(d.data());
    if (d.size() < 58 || std::memcmp(b, "OggS", 4) != 0) return false;
    // First page: the Vorbis identification header carries the sample rate.
    const std::size_t segs = b[26];
    const std::size_t packet = 27 + segs;
    if (packet + 16 > d.size() || b[packet] != 1 || std::memcmp(b + packet + 1, "vorbis", 6) != 0)
        return false;
    rate = le32(b + packet + 12);
    if (rate == 0) return false;
    // The last page that ends a packet: its granule position is the number of samples (a page where no
    // packet ends says -1).
    for (std::size_t at = d.size() - 27 + 1; at-- > 0;) {
        if (std::memcmp(b + at, "OggS", 4) == 0) {
            std::uint64_t granule = 0;
            for (int i = 7; i >= 0; --i)
                granule = (granule << 8) | b[at + 6 + i];
            if (granule == ~std::uint64_t(0)) continue;
            out = float(double(granule) / rate);
            return true;
        }
    }
    return false;
}

} // namespace

float AssetStore::soundLength(const std::string& rel, LoadContext& ctx) {
    if (auto it = soundLengths_.find(rel); it != soundLengths_.end()) return it->second;
    const auto data = readText(rel);
    if (!data) ctx.fail("cannot read the sound \"" + rel + "\"");
    float length = 0;
    std::uint32_t rate = 0;
    if (!wavLength(*data, length, rate) && !oggLength(*data, length, rate))
        ctx.fail("\"" + rel + "\" is not a WAV or OGG Vorbis sound");
    // Outside these a few bytes of header make a mixer decode gigabytes, or a clip play for days.
    constexpr std::uint32_t kMinRate = 8000, kMaxRate = 192000;
    constexpr float kMaxLength = 600;
    if (rate < kMinRate || rate > kMaxRate)
        ctx.fail("\"" + rel + "\" has " + std::to_string(rate) + " samples a second, not 8000 to 192000");
    if (!(length <= kMaxLength)) ctx.fail("\"" + rel + "\" lasts over ten minutes");
    return soundLengths_[rel] = length;
}

} // namespace eng
