#pragma once
// One registration per component type serves scene loading, cloning, UI button bindings, animation
// events and the state dump.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace eng {

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(Component&, const json&, LoadContext&)> load;
    std::function<json(const Component&)> save;
    std::function<void(Component& to, const Component& from)> copy;
    std::function<void(Component&, const RemapTable&)> remap;
    std::function<void(const Component&, const AssetVisitor&)> assets;
};

struct OpInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    bool receivesUi = false;    // takes UI clicks and drags (the event stops at its object)
    bool receivesDrags = false; // a UI receiver that defines a drag hook
    const FieldInfo* field(const std::string& n) const;
    const OpInfo* op(const std::string& n) const;
};

template <class T> class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // The member's in-class initialiser is its only default; scene files hold what differs.
    // A member of T or of one of its bases.
    template <class M, class B>
    requires std::is_base_of_v<B, T> TypeBuilder& field(const char* name, M B::*member) {
        using Tr = FieldTraits<M>;
        info_.fields.push_back(FieldInfo{
            name, Tr::name,
            [member](Component& c, const json& j, LoadContext& ctx) {
                Tr::load(j, static_cast<T&>(c).*member, ctx);
            },
            [member](const Component& c) { return json(Tr::save(static_cast<const T&>(c).*member)); },
            [member](Component& to, const Component& from) {
                static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
            },
            [member](Component& c, const RemapTable& table) {
                remapField(static_cast<T&>(c).*member, table);
            },
            [member](const Component& c, const AssetVisitor& visit) {
                fieldAssets(static_cast<const T&>(c).*member, visit);
            }});
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)()) {
        info_.ops.push_back({name, false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)(int)) {
        info_.ops.push_back({name, true, [fn](Component& c, int arg) { (static_cast<T&>(c).*fn)(arg); }});
        return *this;
    }
    // Whether the type takes drags is read off its hooks, so it cannot drift from the code.
    TypeBuilder& receivesUi() {
        info_.receivesUi = true;
        info_.receivesDrags = definesDragHook();
        return *this;
    }

  private:
    TypeInfo& info_;

    // A hook that neither T nor a base between it and Component defines names Component's own.
    static constexpr bool definesDragHook() {
        using Inherited = void (Component::*)(const PointerEvent&);
        return !std::is_same_v<decltype(&T::onDragBegin), Inherited> ||
               !std::is_same_v<decltype(&T::onDrag), Inherited> ||
               !std::is_same_v<decltype(&T::onDragEnd), Inherited>;
    }
};

class Registry {
  public:
    // Types are described once per program; every engine shares the descriptions.
    static Registry& global();
    static const TypeInfo* typeOf(const Component& c);
    // The name the type is registered under, else its C++ name.
    static std::string nameOf(const std::type_info& type);

    // T provides `static void describe(TypeBuilder<T>&)`; FN_COMPONENT (below) registers it under its
    // own C++ name, so the name is stated once. Registering a type again under its own name
    // does nothing; a name taken by another type, or a type under a second name, throws
    // std::logic_error naming both.
    template <class T> void add(const std::string& name) {
        if (claimed(name, std::type_index(typeid(T)))) return;
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->create = [] { return std::unique_ptr<Component>(new T()); };
        TypeBuilder<T> builder(*info);
        T::describe(builder);
        byType_[std::type_index(typeid(T))] = info.get();
        types_[name] = std::move(info);
    }
    const TypeInfo* find(const std::string& name) const;
    // A fresh component of the type, its fields at their initial values; null for an unknown type.
    std::unique_ptr<Component> create(const std::string& name) const;
    std::vector<std::string> names() const;

    // What a scene must hold beyond the rules of its file (a level, what its game needs to start):
    // a check gives what the named scene lacks, or "" when it may run. Every scene read runs them;
    // one that lacks something is refused. Setting a check again under its name replaces it.
    using SceneCheck = std::function<std::string(const std::string& scene, const SceneObject& root)>;
    void setSceneCheck(const std::string& name, SceneCheck check) { sceneChecks_[name] = std::move(check); }
    const std::map<std::string, SceneCheck>& sceneChecks() const { return sceneChecks_; }

  private:
    bool claimed(const std::string& name, std::type_index type) const;

    std::map<std::string, SceneCheck> sceneChecks_;
    std::map<std::string, std::unique_ptr<TypeInfo>> types_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

} // namespace eng

// Registers a component type under its own C++ name, which is the name scene files call it by.
#define FN_COMPONENT(registry, Type) (registry).add<Type>(#Type)
