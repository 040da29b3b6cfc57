#pragma once
// ComponentRegistry: the component types that prefab files may name, with a factory for each and a setter
// for each field, under the field names the game uses. Registering a plain public field is one line:
//
//   registry.Register<RingSectorCollider>()
//       .Field("innerRadius", &RingSectorCollider::innerRadius)
//       .Field("isTrigger", &RingSectorCollider::isTrigger);
//
// Field values come from JSON: bool, int (also enums), float, string, vec3 [x,y,z], colour [r,g,b,a],
// lists of those, and references to objects or components of the same prefab ({"ref": "a/b",
// "component": "Type"}), which are resolved once the whole tree exists. A behaviour type gets an
// "enabled" field without asking. Reference fields registered here are also pointed into each new copy
// when the prefab library instantiates a prefab, before the copy wakes up.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// What a field setter needs beyond the value: a place to leave reference lookups for later, and one for
// warnings about parts of a value it ignored (the loader logs them with the file and the place).
class FieldContext {
public:
    using Resolver = std::function<bool(GameObject& prefabRoot, std::string& error)>;
    void Defer(Resolver resolver) { deferred_.push_back(std::move(resolver)); }
    std::vector<Resolver>& deferred() { return deferred_; }
    void Warn(std::string text) { warnings_.push_back(std::move(text)); }
    std::vector<std::string>& warnings() { return warnings_; }

private:
    std::vector<Resolver> deferred_;
    std::vector<std::string> warnings_;
};

// Converts a JSON value into a field of type V. Returns false (with a reason) when the value does not fit.
bool ReadField(const nlohmann::json& j, bool& out, std::string& error);
bool ReadField(const nlohmann::json& j, int& out, std::string& error);
bool ReadField(const nlohmann::json& j, float& out, std::string& error);
bool ReadField(const nlohmann::json& j, std::string& out, std::string& error);
bool ReadField(const nlohmann::json& j, Vector3& out, std::string& error);
bool ReadField(const nlohmann::json& j, Vector2& out, std::string& error);
bool ReadField(const nlohmann::json& j, Color& out, std::string& error);
template <class E>
requires std::is_enum_v<E>
bool ReadField(const nlohmann::json& j, E& out, std::string& error) {
    int v = 0;
    if (!ReadField(j, v, error)) return false;
    out = static_cast<E>(v);
    return true;
}
template <class V>
bool ReadField(const nlohmann::json& j, std::vector<V>& out, std::string& error) {
    if (!j.is_array()) {
        error = "expected a list";
        return false;
    }
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        V v{};
        if (!ReadField(j[i], v, error)) {
            error = "item " + std::to_string(i) + ": " + error;
            return false;
        }
        out.push_back(std::move(v));
    }
    return true;
}

// Checks the form of a reference {"ref": "a/b", "component": "Type"} before the tree exists.
bool CheckReference(const nlohmann::json& ref, std::string& error);
// Finds the object a reference names inside a prefab tree; none when the path is missing.
GameObject* ResolveReferencePath(GameObject& root, const nlohmann::json& ref, std::string& error);
// The component of type R a reference names on `target`: by the reference's "component" type name when
// it gives one (which must be an R), else the first R. GameObject and Transform need no component.
template <class R>
R* ResolveReferenceTarget(GameObject& target, const nlohmann::json& ref, std::string& error) {
    if constexpr (std::is_same_v<R, GameObject>) {
        return &target;
    } else if constexpr (std::is_same_v<R, Transform>) {
        return target.transform();
    } else {
        const auto it = ref.find("component");
        if (it == ref.end()) {
            R* found = target.GetComponent<R>();
            if (!found) error = "\"" + target.name() + "\" has no component of the field's type";
            return found;
        }
        const std::string type = it->template get<std::string>();
        Component* named = target.GetComponent(type);
        if (!named) {
            error = "\"" + target.name() + "\" has no " + type;
            return nullptr;
        }
        R* found = dynamic_cast<R*>(named);
        if (!found) error = type + " does not fit this field";
        return found;
    }
}

class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<bool(Component&, const nlohmann::json&, FieldContext&, std::string& error)>;
    // Points one reference field of a copy at the copy of its target.
    using Remapper = std::function<void(Component&, const CloneMap&)>;

    ComponentType(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    std::unique_ptr<Component> Create() const { return factory_(); }
    const Setter* FindSetter(std::string_view field) const;

    ComponentType& Setter_(std::string field, Setter setter) {
        setters_[std::move(field)] = std::move(setter);
        return *this;
    }
    // Points every registered reference field of `copy` into the instantiated tree.
    void RemapReferences(Component& copy, const CloneMap& map) const {
        for (const Remapper& remap : remappers_) remap(copy, map);
    }

    // A plain field of a supported value type.
    template <class T, class V>
    ComponentType& Field(std::string field, V T::*member) {
        return Setter_(std::move(field),
                       [member](Component& c, const nlohmann::json& j, FieldContext&, std::string& error) {
                           return ReadField(j, static_cast<T&>(c).*member, error);
                       });
    }

    // A reference to an object (GameObject or Transform) or a component in the same prefab.
    template <class T, class R>
    ComponentType& Field(std::string field, Ref<R> T::*member) {
        remappers_.push_back([member](Component& c, const CloneMap& map) {
            Ref<R>& ref = static_cast<T&>(c).*member;
            ref = map.Map(ref.get());
        });
        return Setter_(std::move(field), [member](Component& c, const nlohmann::json& j, FieldContext& ctx,
                                                  std::string& error) {
            if (j.is_null()) return true;
            if (!CheckReference(j, error)) return false;
            T* owner = &static_cast<T&>(c);
            ctx.Defer([owner, member, j](GameObject& root, std::string& err) {
                GameObject* target = ResolveReferencePath(root, j, err);
                R* found = target ? ResolveReferenceTarget<R>(*target, j, err) : nullptr;
                if (!found) return false;
                owner->*member = found;
                return true;
            });
            return true;
        });
    }

private:
    std::string name_;
    Factory factory_;
    std::map<std::string, Setter, std::less<>> setters_;
    std::vector<Remapper> remappers_;
};

class ComponentRegistry {
public:
    // Registers T under T::kTypeName (declared by ENGINE_COMPONENT) and returns its entry for fields.
    template <class T>
    ComponentType& Register() {
        ComponentType& type =
            Register(T::kTypeName, [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            type.Setter_("enabled",
                         [](Component& c, const nlohmann::json& j, FieldContext&, std::string& error) {
                             bool enabled = true;
                             if (!ReadField(j, enabled, error)) return false;
                             static_cast<Behaviour&>(c).SetEnabled(enabled);
                             return true;
                         });
        }
        return type;
    }
    ComponentType& Register(std::string name, ComponentType::Factory factory);
    const ComponentType* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

}  // namespace engine
