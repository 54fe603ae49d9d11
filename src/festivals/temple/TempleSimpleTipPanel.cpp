/*
 * Shows a title and a text over a blurred background until the cover is tapped. Open packs both
 * strings into a data object and hands it to UIMgr; InitUI takes it back, finds the template parts
 * and fills them, and RegisterUIEvent ties the cover to closing. The part references are dropped
 * in ClearUIComponents.
 */
#include "festivals/temple/TempleSimpleTipPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleSimpleTipPanel)

void TempleSimpleTipPanel::Open(std::string title, std::string content) {
    auto data = std::make_shared<TempleSimpleTipPanelData>();
    data->title = std::move(title);
    data->content = std::move(content);
    UIMgr::OpenPanel<TempleSimpleTipPanel>(UILevel::Level2, data);
}

void TempleSimpleTipPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<TempleSimpleTipPanelData>(data);
    // Opening without data, or with data of another type, falls back to an empty object, so the
    // lines below can read mData without a check.
    if (!mData) mData = std::make_shared<TempleSimpleTipPanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    title_ = PanelParts::Get<Engine::Text>(this, "title");
    tips_ = PanelParts::Get<Engine::Text>(this, "tips");
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    PanelParts::SetText(title_.Get(), mData->title);
    PanelParts::SetText(tips_.Get(), mData->content);
}

void TempleSimpleTipPanel::RegisterUIEvent() {
    // The click handler needs cover_, so InitUI must have run before.
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
}

void TempleSimpleTipPanel::ClearUIComponents() {
    cover_.Reset();
    title_.Reset();
    tips_.Reset();
}

Engine::Button* TempleSimpleTipPanel::cover() const { return cover_.Get(); }
Engine::Text* TempleSimpleTipPanel::title() const { return title_.Get(); }
Engine::Text* TempleSimpleTipPanel::tips() const { return tips_.Get(); }

void TempleSimpleTipPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", ClassName(), eventId);
}

}  // namespace Norvane
