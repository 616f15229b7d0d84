/*
 * Looks for structural damage in whole font, picture and sound files held as byte strings, and
 * returns the first fault found as text, or an empty string. The public functions at the end pick
 * a format by its leading bytes, or for SVG by finding "<svg" anywhere, and hand over to a walker
 * for that format. The binary walkers go from one table, chunk or page to the next by the counts
 * and lengths stored in the file, while the SVG walker scans for tags. A picture must also yield a
 * size.
 */
#include "platform/core/AssetCheck.h"

#include "platform/core/PictureSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace eng {

namespace {

using Bytes = const unsigned char*;

// The top byte is widened before its shift by 24, since 0x80 or more shifted as an int would reach
// the sign bit.
std::uint32_t be32(Bytes p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
std::uint32_t be16(Bytes p) { return std::uint32_t(p[0]) << 8 | p[1]; }
std::uint32_t le32(Bytes p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

// `at` is where the font's header starts: 0 for a plain font, further in for a collection. Table
// offsets count from the start of the file even then, so they are compared with the whole size.
std::string sfntFault(const std::string& d, std::size_t at) {
    const auto* b = reinterpret_cast<Bytes>(d.data());
    if (d.size() < at + 12) return "too short for a font";
    const std::uint32_t version = be32(b + at);
    if (version != 0x00010000 && version != 0x4f54544f /* OTTO */ && version != 0x74727565 /* true */)
        return "not a TrueType or OpenType font";
    const std::size_t tables = be16(b + at + 4);
    // The header takes 12 bytes and each directory entry 16, so 10 tables need 172 bytes from
    // `at`.
    if (tables == 0 || d.size() < at + 12 + 16 * tables) return "its table directory is cut off";
    std::set<std::string> found;
    for (std::size_t i = 0; i < tables; ++i) {
        Bytes entry = b + at + 12 + 16 * i;
        const std::string tag(reinterpret_cast<const char*>(entry), 4);
        // Held in 64 bits so the sum cannot wrap: offset 0xFFFFFFF0 plus length 0x20 would come to
        // 0x10 in 32 bits and pass.
        const std::uint64_t offset = be32(entry + 8), length = be32(entry + 12);
        if (offset + length > d.size()) return "its table \"" + tag + "\" is cut off";
        found.insert(tag);
    }
    for (const char* needed : {"cmap", "head", "hhea", "hmtx", "maxp"})
        if (!found.count(needed)) return std::string("it has no \"") + needed + "\" table";
    // Outlines come as glyf with its index loca, or as one of the CFF tables. Tags are four bytes
    // long, hence the space in "CFF ".
    if (!(found.count("glyf") && found.count("loca")) && !found.count("CFF ") && !found.count("CFF2"))
        return "it has no glyph outlines";
    return "";
}

// Tags outside comments, declarations and quoted attribute values balance, under one root <svg>.
std::string svgFault(const std::string& d) {
    // Names of the elements still open, outermost first; a closing tag must match the last one.
    std::vector<std::string> open;
    bool rootSeen = false;
    std::size_t at = 0;
    auto skipTo = [&](const char* end) {
        const std::size_t found = d.find(end, at);
        if (found == std::string::npos) return false;
        at = found + std::strlen(end);
        return true;
    };
    while ((at = d.find('<', at)) != std::string::npos) {
        // Comments and CDATA sections also begin with "<!", so they are tested before the plain
        // declaration. Each branch leaves `at` past what it read, so a '<' inside a comment is not
        // taken for a tag.
        if (d.compare(at, 4, "<!--") == 0) {
            if (!skipTo("-->")) return "a comment is not closed";
        } else if (d.compare(at, 9, "<![CDATA[") == 0) {
            if (!skipTo("]]>")) return "a CDATA section is not closed";
        } else if (d.compare(at, 2, "<?") == 0) {
            if (!skipTo("?>")) return "a processing instruction is not closed";
        } else if (d.compare(at, 2, "<!") == 0) {
            if (!skipTo(">")) return "a declaration is not closed";
        } else {
            const bool closing = d.compare(at, 2, "</") == 0;
            std::size_t name = at + (closing ? 2 : 1), nameEnd = name;
            while (nameEnd < d.size() && !std::strchr(" \t\r\n/>", d[nameEnd]))
                ++nameEnd;
            const std::string tag = d.substr(name, nameEnd - name);
            if (tag.empty()) return "a tag has no name";
            char quote = 0;
            std::size_t end = nameEnd;
            // A '>' inside a quoted value does not end the tag: in <a b="x>y"> the scan stops at
            // the last character. A value closes only at the kind of quote that opened it.
            for (; end < d.size(); ++end) {
                if (quote) {
                    if (d[end] == quote) quote = 0;
                } else if (d[end] == '"' || d[end] == '\'') {
                    quote = d[end];
                } else if (d[end] == '>') {
                    break;
                }
            }
            if (end >= d.size()) return "the tag <" + tag + "> is cut off";
            const bool selfClosing = !closing && d[end - 1] == '/';
            if (closing) {
                if (open.empty() || open.back() != tag) return "</" + tag + "> closes no open <" + tag + ">";
                open.pop_back();
            } else {
                // With nothing open, this tag is a root. A lone <svg/> sets rootSeen but is never
                // pushed, so it passes both tests after the loop.
                if (open.empty()) {
                    if (rootSeen) return "there is more than one root element";
                    if (tag != "svg") return "its root element is <" + tag + ">, not <svg>";
                    rootSeen = true;
                }
                if (!selfClosing) open.push_back(tag);
            }
            at = end + 1;
        }
    }
    if (!rootSeen) return "it has no <svg> element";
    if (!open.empty()) return "it ends before <" + open.back() + "> is closed";
    return "";
}

std::string pngFault(const std::string& d) {
    const auto* b = reinterpret_cast<Bytes>(d.data());
    // Chunks follow the 8-byte signature. Each has 12 bytes around its data (length, type,
    // checksum), so a header chunk with 13 bytes of data at 8 puts the next one at 33.
    for (std::size_t at = 8; at + 12 <= d.size();) {
        const std::uint64_t length = be32(b + at);
        const std::string type(reinterpret_cast<const char*>(b + at + 4), 4);
        if (at == 8 && type != "IHDR") return "it does not begin with its header";
        if (at + 12 + length > d.size()) return "its chunk \"" + type + "\" is cut off";
        // Bytes after IEND are not looked at.
        if (type == "IEND") return "";
        at += 12 + length;
    }
    return "it ends before its last chunk";
}

// CRC-32 with the high bit first, starting from 0 and with no final inversion. `p` must be the
// start of a page, because the checksum's own bytes are found by their position in it.
std::uint32_t oggCrc(Bytes p, std::size_t n) {
    // Built on the first call and kept: entry i is the remainder for the single byte i, which lets
    // the loop below take a byte at a time.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The checksum is taken with its own four bytes as zero.
        const unsigned char byte = (i >= 22 && i < 26) ? 0 : p[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

std::string oggFault(const std::string& d) {
    const auto* b = reinterpret_cast<Bytes>(d.data());
    std::size_t at = 0, pages = 0;
    bool ended = false;
    while (at < d.size()) {
        const std::string page = "page " + std::to_string(pages + 1);
        if (ended) return "it goes on after its end-of-stream page";
        if (d.size() - at < 27 || std::memcmp(b + at, "OggS", 4) != 0)
            return pages ? page + " is cut off or not a page" : "not an OGG file";
        // Byte 26 counts the segments, and one length byte for each follows the 27-byte header.
        // Two segments of 255 and 10 give a body of 265 and a page of 294 bytes.
        const std::size_t segments = b[at + 26];
        if (d.size() - at < 27 + segments) return page + " is cut off";
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += b[at + 27 + i];
        const std::size_t size = 27 + segments + body;
        if (d.size() - at < size) return page + " is cut off";
        if (oggCrc(b + at, size) != le32(b + at + 22)) return page + " is damaged (its checksum is wrong)";
        // Bit 0x04 marks the last page. It is kept for the next turn, where any further byte is a
        // fault, and for the test after the loop.
        ended = (b[at + 5] & 0x04) != 0;
        at += size;
        ++pages;
    }
    if (!ended) return "it is cut off (no end-of-stream page)";
    return "";
}

std::string wavFault(const std::string& d) {
    const auto* b = reinterpret_cast<Bytes>(d.data());
    for (std::size_t at = 12; at + 8 <= d.size();) {
        const std::uint64_t size = le32(b + at + 4);
        if (std::memcmp(b + at, "data", 4) == 0)
            return at + 8 + size <= d.size() ? "" : "its sound data is cut off";
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return "it has no sound data";
}

} // namespace

std::string fontFault(const std::string& bytes) {
    if (bytes.compare(0, 4, "ttcf") == 0) {
        // A collection: its first font is the one opened.
        if (bytes.size() < 16) return "too short for a font collection";
        // Byte 12 holds the first entry of the collection's list of font offsets.
        return sfntFault(bytes, be32(reinterpret_cast<Bytes>(bytes.data()) + 12));
    }
    return sfntFault(bytes, 0);
}

std::string pictureFault(const std::string& bytes) {
    std::string fault;
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        fault = pngFault(bytes);
    else if (bytes.find("<svg") != std::string::npos)
        fault = svgFault(bytes);
    else
        return "not an SVG or PNG picture";
    if (fault.empty() && !pictureSize(bytes)) fault = "it gives no size";
    return fault;
}

std::string soundFault(const std::string& bytes) {
    if (bytes.compare(0, 4, "OggS") == 0) return oggFault(bytes);
    if (bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) return wavFault(bytes);
    return "not a WAV or OGG Vorbis sound";
}

} // namespace eng
