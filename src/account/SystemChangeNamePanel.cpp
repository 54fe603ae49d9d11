/*
 * Lets the player enter a new name and closes once the server has accepted it. InitUI shows the
 * present name and the price with the ok button off, and OnNameChanged switches the button on
 * while the box holds text. OnokClick sends the input, and the reply comes back to
 * OnReceiveChangeNickName, which closes the panel or shows the reason for the refusal.
 */
#include "account/SystemChangeNamePanel.h"

#include "tables/ConstantRows.h"
#include "ui/panels/PanelParts.h"
#include "account/PlayerChanges.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/ErrorCodeModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(SystemChangeNamePanel)

void SystemChangeNamePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SystemChangeNamePanelData>(data);
    rawImage_ = PanelParts::Get<Engine::RawImage>(this, "rawImage");
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    name_ = PanelParts::Get<Engine::Text>(this, "name");
    newName_ = PanelParts::Get<Engine::InputField>(this, "new_name");
    warning_ = PanelParts::Get<Engine::Text>(this, "name_warning");
    ok_ = PanelParts::Get<Engine::Button>(this, "ok");
    costIcon_ = PanelParts::Get<Engine::Image>(this, "cost_icon");
    cost_ = PanelParts::Get<Engine::Text>(this, "cost");

    UIBlur::GenerateBlurBackground(rawImage_.Get(), false);
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Without the player service or its record the panel still opens, with an empty name and the
    // free label.
    const SprotoType::PlayerData* record = player ? player->playerInfo.get() : nullptr;
    PanelParts::SetText(name_.Get(), record ? record->nick_name() : std::string());
    // The box has no input yet; OnNameChanged turns the button on with the first text.
    if (Engine::Button* ok = ok_.Get()) ok->SetInteractable(false);
    PanelParts::SetShown(warning_.Get(), false);
    // A change count of 0 shows the free text, and from 1 on the price from the constant table is
    // shown. This decides the label alone: OnokClick sends free = false in both cases.
    const bool free = !record || record->change_name_count() == 0;
    PanelParts::SetText(cost_.Get(), free ? DocModel::Instance().GetDocContentById(kFreeDoc)
                                          : std::to_string(ConstDataModel::Instance().GetIntById(ConstantRows::kRenamePrice)));
}

void SystemChangeNamePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    UIInput::AddOnClickEvent(ok_.Get(), this, [this] { OnokClick(); });
    if (Engine::InputField* field = newName_.Get())
        field->onValueChanged.AddListener([this](const std::string& text) { OnNameChanged(text); }, this);
}

void SystemChangeNamePanel::ClearUIComponents() {
    rawImage_.Reset();
    cover_.Reset();
    ok_.Reset();
    name_.Reset();
    warning_.Reset();
    cost_.Reset();
    newName_.Reset();
    costIcon_.Reset();
}

void SystemChangeNamePanel::OnNameChanged(const std::string& text) {
    // Only emptiness is tested here, so a single space already enables the button.
    const bool enabled = !text.empty();
    if (Engine::Button* ok = ok_.Get()) {
        ok->SetInteractable(enabled);
        PanelParts::SetAtlasSprite(PanelParts::ImageOf(ok), enabled ? kEnabledSprite : kDisabledSprite);
    }
    // A refusal's text goes away as soon as the player types something else, but stays if the box
    // is merely emptied.
    if (enabled) PanelParts::SetShown(warning_.Get(), false);
}

void SystemChangeNamePanel::OnokClick() {
    // The box is read at the moment of the click; if the field is gone, the input counts as empty.
    const std::string input = newName_ ? newName_->text() : std::string();
    // The same name exactly (a trailing space makes another name, which the server judges).
    if (name_ && input == name_->text()) {
        MessageTips::Show(kSameNameTip);
        return;
    }
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    if (!common) return;
    // The reply can come after the panel has gone. The reference then gives null and the reply is
    // dropped, where a captured this would dangle.
    Engine::Ref<SystemChangeNamePanel> self(this);
    PlayerChanges::RequestChangeNickName(*common, input, false, [self](const RecordPtr& reply) {
        if (SystemChangeNamePanel* panel = self.Get()) panel->OnReceiveChangeNickName(reply);
    });
}

void SystemChangeNamePanel::OnReceiveChangeNickName(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PChangeNickName::response>(reply);
    // A null reply or one of another type changes nothing, and the panel stays open for another
    // try.
    if (!rsp) return;
    if (rsp->result() == 0) {
        // The accepted name is not stored here; the profile push that follows brings it.
        CloseSelf(false);
        return;
    }
    // The error row's text under the box; without a row the line keeps its state.
    if (const ErrorCode* row = ErrorCodeModel::Instance().GetErrorCodeById(rsp->result())) {
        // The code is looked up in the error table, and the panel stays open so that the player
        // can correct the name.
        PanelParts::SetText(warning_.Get(), row->cnDesc);
        PanelParts::SetShown(warning_.Get(), true);
    }
}

// Leaves without sending anything. A request already under way is not withdrawn; its reply finds
// the panel gone.
void SystemChangeNamePanel::OncoverClick() { CloseSelf(true); }

Engine::Text* SystemChangeNamePanel::name() const { return name_.Get(); }
Engine::InputField* SystemChangeNamePanel::new_name() const { return newName_.Get(); }
Engine::Text* SystemChangeNamePanel::name_warning() const { return warning_.Get(); }
Engine::Button* SystemChangeNamePanel::ok() const { return ok_.Get(); }
Engine::Text* SystemChangeNamePanel::cost() const { return cost_.Get(); }

}  // namespace Norvane
