#include "ui/panels/UIServices.h"

#include "core/boot/ManagerRegistry.h"
#include "core/boot/PanelOnTop.h"
#include "core/boot/UiRestart.h"
#include "engine/ComponentTypes.h"
#include "ui/dialogs/CheckPointNode.h"
#include "ui/dialogs/ShowTipsPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIRoot.h"
#include "ui/resources/Localization.h"
#include "ui/resources/SaveMissingWord.h"
#include "ui/widgets/JumpHelp.h"
#include "ui/widgets/SceneEventTrigger.h"

#include <memory>
#include <string>

namespace Norvane {
namespace {

class TopScreen final : public PanelOnTop {
public:
    // Asked every frame: no list is made.
    bool FeedbackScreenOnTop() override {
        return UIMgr::FindPanel(UILevel::Level1,
                                [](UIPanel& panel) { return panel.ShowsFeedbackBadge() && panel.IsTop(); }) != nullptr;
    }
};

class RootTearDown final : public UiRestart {
public:
    void TearDown() override { QUIManager::TearDown(); }
};

}  // namespace

void RegisterUiServices() {
    Ports::Provide<UiRestart>("ui", std::make_shared<RootTearDown>());
    ManagerRegistry::Register(
        ManagerId::SaveMissingWord, [] {
            if (SaveMissingWord* words = SaveMissingWord::Instance()) words->Init();
        },
        [] {
            if (SaveMissingWord* words = SaveMissingWord::Instance()) words->UnInit();
        });
    Ports::Provide<PanelOnTop>("ui", std::make_shared<TopScreen>());
    // Referenced here so a static link keeps them.
    Engine::ComponentTypes::Add<Localization>("Norvane.Localization");
    Engine::ComponentTypes::Add<LocalizationStatic>("Norvane.LocalizationStatic");
    Engine::ComponentTypes::Add<UIRoot>("Norvane.UIRoot");
    // Behaviours that only templates name (the rooms' event buttons, the jump buttons).
    JumpHelp::RegisterType();
    SceneEventTrigger::RegisterType();
    // The framework's screens that are opened only by name (templates, the pop-up queue).
    NORVANE_LINK_PANEL(ShowTipsPanel);
    NORVANE_LINK_PANEL(CheckPointNode);
}

}  // namespace Norvane
