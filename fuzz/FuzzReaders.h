#pragma once
// The game's readers of outside files, each fed one input as the file it reads. A reader may refuse
// the input (that is its job); a crash, a sanitizer report or a broken promise aborts.
#include <string>
#include <vector>

namespace fuzz {

struct Reader {
    const char* name;
    void (*read)(const std::string& bytes);
};

// scene, template, clip, prefs, replay, and raster (a picture-cache entry) where SDL is built.
const std::vector<Reader>& readers();
const Reader* reader(const std::string& name);

} // namespace fuzz
