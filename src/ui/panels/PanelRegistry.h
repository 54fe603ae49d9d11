#pragma once
// Panel classes by short class name, so panels can be opened by name (the pop-up queue) and
// templates can name the panel component.
//
//   // MailPanel.cpp, at namespace scope (inside namespace Norvane):
//   NORVANE_REGISTER_PANEL(MailPanel)
//
// Static libraries drop object files that nothing references, and with them such a registration.
// A typed use (UIMgr::OpenPanel<MailPanel>, GetPanel<MailPanel>) registers the class by itself;
// a module whose panels are opened only by name calls NORVANE_LINK_PANEL(MailPanel) from its
// start-up function, which references the registration and keeps it.
#include "core/util/ComponentSingletonProperty.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class PanelRegistry {
public:
    // Registers T under its short class name (once; later calls only answer) and returns the name.
    template <class T>
    static const std::string& Add() {
        return Add(detail::TypeSignature<T>(), &Make<T>, &AddComponentType<T>);
    }
    // The factory of a registered short name, or nullptr.
    static PanelFactory Find(std::string_view shortName);
    static bool Has(std::string_view shortName) { return Find(shortName) != nullptr; }
    // Every registered short name, sorted.
    static std::vector<std::string> Names();

    // The short class name for a type signature (cached per full name, never cleared).
    static const std::string& ShortName(const char* fullName);

private:
    using ComponentTypeAdder = void (*)(const std::string& name);
    static const std::string& Add(const char* fullName, PanelFactory factory, ComponentTypeAdder addType);

    template <class T>
    static std::unique_ptr<UIPanel> Make() {
        return std::make_unique<T>();
    }
    template <class T>
    static void AddComponentType(const std::string& name);
};

// The short class name of a panel type ("MailPanel" for Norvane::MailPanel); registers it.
template <class T>
const std::string& PanelName() {
    return PanelRegistry::Add<T>();
}

}  // namespace Norvane

#include "engine/ComponentTypes.h"

template <class T>
void Norvane::PanelRegistry::AddComponentType(const std::string& name) {
    ::Engine::ComponentTypes::Add<T>(name);
}

#define NORVANE_REGISTER_PANEL(T)                                                            \
    void NorvaneLinkPanel_##T() { ::Norvane::PanelRegistry::Add<T>(); }                      \
    namespace {                                                                              \
    [[maybe_unused]] const bool norvane_panel_registered_##T = (::Norvane::PanelRegistry::Add<T>(), true); \
    }

// Keeps a panel's registration linked: call it from a function that runs at start-up.
#define NORVANE_LINK_PANEL(T)            \
    do {                                 \
        void NorvaneLinkPanel_##T();     \
        NorvaneLinkPanel_##T();          \
    } while (0)
