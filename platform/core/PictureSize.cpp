/*
 * Finds a picture's size from its raw bytes without decoding the image. A PNG signature is tried
 * first, then the bytes are searched as text for an svg tag, whose width and height come before
 * its viewBox. A size is returned only when both sides are above zero.
 */
#include "platform/core/PictureSize.h"

#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

// The value of attribute `name` inside the tag text, or empty.
std::string attribute(const std::string& tag, const char* name) {
    const std::string key = std::string(name) + "=";
    for (std::size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1)) {
        // The name must follow white space, so that asking for width passes over stroke-width="2"
        // and searches on.
        const bool wordStart = at > 0 && std::strchr(" \t\r\n", tag[at - 1]);
        const std::size_t q = at + key.size();
        if (!wordStart || q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const std::size_t end = tag.find(tag[q], q + 1);
        if (end == std::string::npos) return {};
        return tag.substr(q + 1, end - q - 1);
    }
    return {};
}

// A length in user units ("64", "64px"); percentages and other units say nothing of the aspect.
float length(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // Nothing parsed, zero and negative lengths all give 0, which the caller takes as not stated.
    if (end == text.c_str() || v <= 0) return 0;
    return (*end == '\0' || std::strcmp(end, "px") == 0) ? v : 0;
}

std::optional<Vec2> svgSize(const std::string& bytes) {
    const std::size_t open = bytes.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = bytes.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string tag = bytes.substr(open, close - open);
    const float w = length(attribute(tag, "width")), h = length(attribute(tag, "height"));
    // One usable side is not enough: with width="100%" and height="50" the viewBox decides.
    if (w > 0 && h > 0) return Vec2{w, h};
    float box[4] = {0, 0, 0, 0};
    const std::string view = attribute(tag, "viewBox");
    const char* p = view.c_str();
    for (float& v : box) {
        while (*p == ' ' || *p == ',')
            ++p;
        char* end = nullptr;
        v = std::strtof(p, &end);
        // Fewer than four numbers means no size. From "0 0 64 32" the last two are taken, giving
        // 64 by 32.
        if (end == p) return std::nullopt;
        p = end;
    }
    if (box[2] > 0 && box[3] > 0) return Vec2{box[2], box[3]};
    return std::nullopt;
}

std::optional<Vec2> pngSize(const std::string& bytes) {
    // 24 bytes reach just past the height: signature 8, chunk length 4, IHDR 4, width 4, height 4.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    // Most significant byte first: 00 00 01 40 gives 320. The unsigned cast keeps bytes from 0x80
    // up from being sign-extended over the higher ones.
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2{float(w), float(h)};
}

} // namespace

std::optional<Vec2> pictureSize(const std::string& bytes) {
    if (auto png = pngSize(bytes)) return png;
    return svgSize(bytes);
}

} // namespace eng
