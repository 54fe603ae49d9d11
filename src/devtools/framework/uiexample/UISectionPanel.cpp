/*
 * Builds the section buttons by cloning one template and moves the user on to the game screen, the
 * settings or the menu. InitUI fills mButtons and attaches the section clicks while it clones;
 * RegisterUIEvent adds only the back and settings clicks, so it relies on InitUI having run. The
 * chosen index travels to the game screen inside a UIGamePanelData.
 */
#include "devtools/framework/uiexample/UISectionPanel.h"

#include "devtools/framework/uiexample/UIExamplePaths.h"
#include "devtools/framework/uiexample/UIGamePanel.h"
#include "devtools/framework/uiexample/UIMenuPanel.h"
#include "devtools/framework/uiexample/UISettingPanel.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

void UISectionPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ UISectionPanel:]ProcessMsg {0} is not implemented", eventId);
}

// Gives null for an index outside 0 to SectionNumber - 1, and also for a slot whose clone could
// not be made or that ClearUIComponents has emptied.
Engine::Button* UISectionPanel::sectionButton(int i) const {
    return i >= 0 && i < SectionNumber ? mButtons[static_cast<std::size_t>(i)] : nullptr;
}

void UISectionPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<UISectionPanelData>(data);
    Engine::GameObject* go = gameObject();
    SectionBtn = PanelParts::Get<Engine::Button>(go, "Sections/SectionBtn");
    backBtn = PanelParts::Get<Engine::Button>(go, "backBtn");
    settingBtn = PanelParts::Get<Engine::Button>(go, "settingBtn");
    Engine::GameObject* templ = SectionBtn->gameObject();
    // The clones become siblings of the template; a template without a parent puts them under the
    // panel itself.
    Engine::GameObject* parent = templ->transform()->parent() ? templ->transform()->parent()->gameObject() : go;
    for (int i = 0; i < SectionNumber; ++i) {
        Engine::GameObject* clone = Engine::Instantiate(*templ, parent);
        // A failed clone leaves its slot null and the remaining sections are still built.
        if (!clone) continue;
        clone->transform()->SetLocalScale(Engine::Vector3::one());
        clone->transform()->SetLocalPosition(Engine::Vector3::zero());
        const std::string name = "Section" + std::to_string(i + 1);
        clone->SetName(name);
        // Switched on explicitly, so the section shows even when the template itself is inactive.
        clone->SetActive(true);
        const auto texts = clone->GetComponentsInChildren<Engine::Text>(true);
        if (!texts.empty()) texts.front()->SetText(name);
        auto* button = clone->GetOrAddComponent<Engine::Button>();
        // i is captured by value, so each button keeps its own index after the loop has moved on;
        // a reference would dangle once the loop ends.
        UIInput::AddOnClickEvent(button, this, [this, i] { OnSection(i); });
        mButtons[static_cast<std::size_t>(i)] = button;
    }
}

void UISectionPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn, this, [this] { OnBack(); });
    UIInput::AddOnClickEvent(settingBtn, this, [this] { OnSetting(); });
}

void UISectionPanel::ClearUIComponents() {
    mButtons = {};
    SectionBtn = nullptr;
    backBtn = nullptr;
    settingBtn = nullptr;
}

void UISectionPanel::OnSection(int index) {
    if (QUIManager* ui = QUIManager::Instance()) ui->HideUI(name());
    auto data = std::make_shared<UIGamePanelData>();
    // Indices count from 0 and SectionNo from 1: the first button, index 0, opens section 1.
    data->SectionNo = index + 1;
    UIMgr::OpenPanel<UIGamePanel>(UILevel::Level1, data, "", UIExamplePaths::kGame);
}

void UISectionPanel::OnSetting() {
    UIMgr::OpenPanel<UISettingPanel>(UILevel::Level2, nullptr, "", UIExamplePaths::kSetting);
}

void UISectionPanel::OnBack() {
    UIMgr::OpenPanel<UIMenuPanel>(UILevel::Level1, nullptr, "", UIExamplePaths::kMenu);
    CloseSelf(false);
}

NORVANE_REGISTER_PANEL(UISectionPanel)

}  // namespace Norvane
