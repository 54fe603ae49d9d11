#pragma once
// The registry of component types by name, so templates can name components ("Image",
// "Button") and a copy of a live object can create components of the same types.
//
//     ENGINE_REGISTER_COMPONENT(Image);   // once, in Image.cpp, at namespace scope
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;

class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();
    // Registers T under `name`; returns true. Registering a name twice keeps the first.
    template <class T>
    static bool Add(std::string_view name) {
        return Register(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                        std::type_index(typeid(T)));
    }
    // Registers T under `name` unless a type (the engine's own included) already has the name.
    template <class T>
    static void AddIfMissing(std::string_view name) {
        if (!Has(name)) Add<T>(name);
    }
    static bool Register(std::string_view name, Factory factory, std::type_index type);
    // The registered name of a live component's type; empty when its type is not registered.
    static std::string NameOf(const Component& component);
    // A new component of the named type, or nullptr when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace Engine

#define ENGINE_REGISTER_COMPONENT_AS(Type, Name)                                          \
    namespace {                                                                            \
    const bool engine_component_registered_##Type = ::Engine::ComponentTypes::Add<Type>(Name); \
    }
#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_COMPONENT_AS(Type, #Type)
