#include "engine/ComponentTypes.h"

#include "engine/Component.h"

#include <map>

namespace Engine {

// Defined in BuiltinComponents.cpp: registers every component type of the engine. Called once on
// first use of the registry, so the types are known even when no code names them (a static
// library would otherwise drop their registration lines).
void RegisterBuiltinComponents();

namespace {
using TableType = std::map<std::string, ComponentTypes::Factory, std::less<>>;
TableType& RawTable() {
    static auto* table = new TableType();
    return *table;
}
std::map<std::type_index, std::string>& TypeNames() {
    static auto* names = new std::map<std::type_index, std::string>();
    return *names;
}
TableType& Table() {
    static bool builtins = false;
    if (!builtins) {
        builtins = true;
        RegisterBuiltinComponents();
    }
    return RawTable();
}
}  // namespace

bool ComponentTypes::Register(std::string_view name, Factory factory, std::type_index type) {
    if (RawTable().emplace(std::string(name), factory).second) TypeNames().emplace(type, std::string(name));
    return true;
}

std::string ComponentTypes::NameOf(const Component& component) {
    Table();  // the engine's own types are registered on first use
    auto it = TypeNames().find(std::type_index(typeid(component)));
    return it == TypeNames().end() ? std::string() : it->second;
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    return it->second();
}

bool ComponentTypes::Has(std::string_view name) { return Table().find(name) != Table().end(); }

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> out;
    for (const auto& [name, f] : Table()) out.push_back(name);
    return out;
}

}  // namespace Engine
