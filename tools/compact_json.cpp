// Writes a JSON file again without its indentation and spaces, keys in their order:
// compact_json IN.json OUT.json. An install puts the scenes, templates and clips this way.
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: compact_json IN.json OUT.json\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (!in || doc.is_discarded()) {
        std::cerr << "compact_json: " << argv[1] << ": not a JSON file\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << doc.dump() << '\n';
    if (!out.flush()) {
        std::cerr << "compact_json: " << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
