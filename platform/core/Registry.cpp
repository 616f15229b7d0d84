#include "platform/core/Registry.h"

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
    c->type_ = info;
    return c;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : types_)
        out.push_back(name);
    return out;
}

} // namespace eng
