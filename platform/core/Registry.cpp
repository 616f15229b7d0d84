/*
 * Finds component descriptions by registered name or by C++ type, and builds components from them.
 * types_ owns the descriptions; byType_ only points into it, so an entry dropped from one map must
 * leave the other too. add() asks claimed() first and then fills both.
 */
#include "platform/core/Registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace eng {

const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::op(const std::string& n) const {
    for (const auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

Registry& Registry::global() {
    static Registry registry;
    return registry;
}

// typeid gives the object's own most derived type, so an unregistered subclass of a registered
// component yields null, not its base's entry.
const TypeInfo* Registry::typeOf(const Component& c) {
    const auto& map = global().byType_;
    auto it = map.find(std::type_index(typeid(c)));
    return it == map.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Component> Registry::create(const std::string& name) const {
    const TypeInfo* info = find(name);
    if (!info) return nullptr;
    auto c = info->create();
    // Set here so that addComponent need not look the type up again.
    c->type_ = info;
    return c;
}

namespace {
std::string readable(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // The demangled name is a malloc buffer, so it is freed after the copy into `out`; on failure
    // it is null, which free accepts.
    std::free(name);
    return out;
}
} // namespace

std::string Registry::nameOf(const std::type_info& type) {
    const auto& map = global().byType_;
    auto it = map.find(std::type_index(type));
    return it == map.end() ? readable(type) : it->second->name;
}

// False means both name and type are new, true that they already share one description. If the
// name and the type belong to different entries, the name clash is the one reported.
bool Registry::claimed(const std::string& name, std::type_index type) const {
    const auto byName = types_.find(name);
    const auto byType = byType_.find(type);
    if (byName == types_.end() && byType == byType_.end()) return false;
    if (byName != types_.end() && byType != byType_.end() && byType->second == byName->second.get())
        return true;
    if (byName != types_.end()) {
        std::string holder = "another type";
        for (const auto& [t, info] : byType_)
            if (info == byName->second.get()) holder = readable(t);
        throw std::logic_error("registry: the component name \"" + name + "\" is taken by " + holder +
                               " and asked for by " + readable(type));
    }
    // The name is free here, so byType must be a valid entry.
    throw std::logic_error("registry: " + readable(type) + " is registered as \"" + byType->second->name +
                           "\" and again as \"" + name + "\"");
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : types_)
        out.push_back(name);
    return out;
}

} // namespace eng
