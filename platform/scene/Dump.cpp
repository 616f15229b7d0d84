/*
 * Turns the running game into one JSON document and writes it to a file. Objects are gathered by
 * visiting each top-level object with all its descendants, and their components are saved through
 * the registered fields, so a newly registered field appears without a change here.
 */
#include "platform/scene/Dump.h"

#include "platform/Engine.h"
#include "platform/ads/AdService.h"

#include <fstream>

namespace eng {

using json = nlohmann::json;

json dumpState(Engine& engine) {
    json doc;
    doc["scene"] = engine.activeSceneName();
    doc["frame"] = engine.clock.frame;
    doc["time"] = engine.clock.time;
    doc["clockRate"] = engine.clock.rate;
    doc["prefs"] = engine.prefs.toJson();
    doc["ads"] = engine.ads() ? engine.ads()->record() : json::object();
    json objects = json::array();
    if (Scene* scene = engine.scene()) {
        // The root itself gets no entry; the walk starts at its children.
        for (const auto& top : scene->root().children()) {
            top->visit([&](SceneObject& o) {
                json e;
                e["path"] = o.path();
                e["tag"] = o.tag;
                e["shown"] = o.shownSelf();
                e["shownInScene"] = o.shownInScene();
                const Vec3 p = o.worldPosition();
                e["position"] = json::array({p.x, p.y, p.z});
                json comps = json::array();
                for (const auto& c : o.components()) {
                    json cj;
                    cj["type"] = c->type().name;
                    cj["enabled"] = c->enabled;
                    for (const auto& f : c->type().fields)
                        cj[f.name] = f.save(*c);
                    comps.push_back(std::move(cj));
                }
                e["components"] = std::move(comps);
                objects.push_back(std::move(e));
            });
        }
    }
    doc["objects"] = std::move(objects);
    return doc;
}

bool writeDump(Engine& engine, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // The flush pushes buffered bytes out before the stream is tested, so a failed write is
    // noticed as well as a failed open.
    if (out) out << dumpState(engine).dump(2) << "\n" << std::flush;
    if (!out) engine.log.line("dump: cannot write " + path);
    return bool(out);
}

} // namespace eng
