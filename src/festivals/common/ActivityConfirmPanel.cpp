/*
 * Binds the parts of a confirmation pop-up and routes its three buttons to virtual handlers.
 * InitUI has to run before RegisterUIEvent, which attaches the clicks to the buttons found there.
 * What a tap does is decided by the class that derives from this one.
 */
#include "festivals/common/ActivityConfirmPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(ActivityConfirmPanel)

void ActivityConfirmPanel::ProcessMsg(int eventId, QMsg*) {
    // No message is handled here; any that arrives is logged as an error with its id.
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void ActivityConfirmPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivityConfirmPanelData>(data);
    // The panel can be opened with no record or with one of another type; data() still gives a
    // record after this.
    if (!mData) mData = std::make_shared<ActivityConfirmPanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    title_ = PanelParts::Get<Engine::Text>(this, "title");
    content_ = PanelParts::Get<Engine::Text>(this, "content");
    cost_label_ = PanelParts::Get<Engine::Text>(this, "cost_label");
    cost_num_ = PanelParts::Get<Engine::Text>(this, "cost_num");
    cost_icon_ = PanelParts::Get<Engine::Image>(this, "cost_icon");
    cancel_ = PanelParts::Get<Engine::Button>(this, "cancel");
    oK_ = PanelParts::Get<Engine::Button>(this, "oK");
}

void ActivityConfirmPanel::RegisterUIEvent() {
    // The lambdas call the handlers through this, so an override in a derived panel runs without
    // registering anything itself.
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    UIInput::AddOnClickEvent(cancel_.Get(), this, [this] { OnCancelClick(); });
    UIInput::AddOnClickEvent(oK_.Get(), this, [this] { OnOKClick(); });
}

// A part bound in InitUI needs its reset here as well, so that no reference outlasts the panel's
// screen.
void ActivityConfirmPanel::ClearUIComponents() {
    cover_.Reset();
    title_.Reset();
    content_.Reset();
    cost_label_.Reset();
    cost_num_.Reset();
    cost_icon_.Reset();
    cancel_.Reset();
    oK_.Reset();
}

Engine::Button* ActivityConfirmPanel::cover() const { return cover_.Get(); }
Engine::Text* ActivityConfirmPanel::title() const { return title_.Get(); }
Engine::Text* ActivityConfirmPanel::content() const { return content_.Get(); }
Engine::Text* ActivityConfirmPanel::cost_label() const { return cost_label_.Get(); }
Engine::Text* ActivityConfirmPanel::cost_num() const { return cost_num_.Get(); }
Engine::Image* ActivityConfirmPanel::cost_icon() const { return cost_icon_.Get(); }
Engine::Button* ActivityConfirmPanel::cancel() const { return cancel_.Get(); }
Engine::Button* ActivityConfirmPanel::oK() const { return oK_.Get(); }

}  // namespace Norvane
