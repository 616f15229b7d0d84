#pragma once
// Checks of whole asset files that need no decoder: each says what is wrong with the bytes, or
// nothing when they hold a complete file of their kind. A backend that can decode adds its own check
// (AssetStore::setChecker) after these pass.
#include <string>

namespace eng {

// A TrueType or OpenType font: its table directory, every table inside the file, the tables that
// drawing a glyph needs.
std::string fontFault(const std::string& bytes);
// An SVG (well-formed to its root's end, and a size to read) or a PNG (every chunk, up to IEND).
std::string pictureFault(const std::string& bytes);
// An OGG Vorbis stream (every page whole, its checksum right, up to the end-of-stream page) or a WAV
// whose sound data is all there.
std::string soundFault(const std::string& bytes);

} // namespace eng
