#pragma once
// The house ads' list, a data file under the asset root: which scenes the built-in ad service shows,
// in turn, and its pictures.
#include <string>
#include <vector>

namespace eng {

class Engine;

// One house ad: the scene a tap on it opens, and its pictures under the asset root.
struct HouseAd {
    std::string scene;
    std::string banner, fullScreen;
};

struct HouseAdList {
    std::vector<HouseAd> ads; // shown in this order, then from the first again
    std::string close;        // the full-screen ad's close button
};

// Reads `file` (`{"close": PICTURE, "ads": [{"scene": NAME, "banner": PICTURE, "fullScreen":
// PICTURE}, ...]}`). Every scene must be a plain name with a scene file, every picture a whole
// picture file. A broken file throws LoadError naming the file and the place in it.
HouseAdList readHouseAdList(Engine& engine, const std::string& file);

} // namespace eng
