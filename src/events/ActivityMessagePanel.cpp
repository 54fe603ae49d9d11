/*
 * Shows the title picture and Doc text named by an ActivityMessagePanelData and passes the
 * player's choice back to the opener. InitUI keeps the record and binds the parts, and
 * RegisterUIEvent ties the two buttons to their handlers. Each handler passes its callback through
 * Run and then closes the panel.
 */
#include "events/ActivityMessagePanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

#include <exception>

namespace Norvane {
namespace {

// An empty callback is skipped, since calling an empty std::function throws. A std::exception from
// the callback is logged and goes no further, so the handler still reaches CloseSelf.
void Run(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Engine::Log::Error("[ ActivityMessagePanel:] callback failed: {}", e.what());
    }
}

}  // namespace

NORVANE_REGISTER_PANEL(ActivityMessagePanel)

void ActivityMessagePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivityMessagePanelData>(data);
    // Without a usable record the panel still opens, with Doc 0, an empty picture name and no
    // callbacks.
    if (!mData) mData = std::make_shared<ActivityMessagePanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    title_ = PanelParts::Get<Engine::Image>(this, "title");
    label_ = PanelParts::Get<Engine::Text>(this, "label");
    cancel_ = PanelParts::Get<Engine::Button>(this, "cancel");
    oK_ = PanelParts::Get<Engine::Button>(this, "oK");
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    PanelParts::SetAtlasSprite(title_.Get(), mData->titleImgName);
    PanelParts::SetText(label_.Get(), DocModel::Instance().GetDocContentById(mData->docId));
}

void ActivityMessagePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(oK_.Get(), this, [this] { OnOkClick(); });
    UIInput::AddOnClickEvent(cancel_.Get(), this, [this] { OnCancelClick(); });
}

void ActivityMessagePanel::OnOkClick() {
    // The conditional yields a copy of the std::function, so the callback being run does not
    // depend on mData staying alive. It runs before CloseSelf, while the panel is still open.
    Run(mData ? mData->okCallback : nullptr);
    CloseSelf(true);
}

void ActivityMessagePanel::OnCancelClick() {
    Run(mData ? mData->cancelCallback : nullptr);
    CloseSelf(true);
}

void ActivityMessagePanel::ClearUIComponents() {
    cover_.Reset();
    title_.Reset();
    label_.Reset();
    cancel_.Reset();
    oK_.Reset();
}

Engine::Button* ActivityMessagePanel::cover() const { return cover_.Get(); }
Engine::Image* ActivityMessagePanel::title() const { return title_.Get(); }
Engine::Text* ActivityMessagePanel::label() const { return label_.Get(); }
Engine::Button* ActivityMessagePanel::cancel() const { return cancel_.Get(); }
Engine::Button* ActivityMessagePanel::oK() const { return oK_.Get(); }

}  // namespace Norvane
