#include "ui/panels/UIRoot.h"

#include "engine/ComponentTypes.h"
#include "engine/Singleton.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

std::function<UIDataPtr()>& DataFactory() {
    static std::function<UIDataPtr()> factory;
    return factory;
}

[[maybe_unused]] const bool kRootReset = Engine::StaticState::Register([] {
    DataFactory() = nullptr;
    UIRoot::FirstStart() = true;
});

}  // namespace

ENGINE_REGISTER_COMPONENT_AS(UIRoot, "Norvane.UIRoot")

bool& UIRoot::FirstStart() {
    static bool first = true;
    return first;
}

void UIRoot::SetMainPanelDataFactory(std::function<UIDataPtr()> factory) { DataFactory() = std::move(factory); }

void UIRoot::Awake() {
    UIMgr::ClosePanel("LoginPanel", false);
    UIMgr::OpenPanel("MainPanel", UILevel::Level1, DataFactory() ? DataFactory()() : nullptr);
    FirstStart() = false;
}

}  // namespace Norvane
