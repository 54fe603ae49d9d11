#pragma once
// The registry of component types by name, so templates can name components ("Image",
// "Button") and a copy of a live object can create components of the same types.
//
//     ENGINE_REGISTER_COMPONENT(Image);   // once, in Image.cpp, at namespace scope
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();
    // Returns true; registering a name twice keeps the first.
    static bool Register(std::string_view name, Factory factory);
    // A new component of the named type, or nullptr when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace Engine

#define ENGINE_REGISTER_COMPONENT_AS(Type, Name)                                               \
    namespace {                                                                                 \
    const bool engine_component_registered_##Type = ::Engine::ComponentTypes::Register(        \
        Name, []() -> std::unique_ptr<::Engine::Component> { return std::make_unique<Type>(); }); \
    }
#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_COMPONENT_AS(Type, #Type)
