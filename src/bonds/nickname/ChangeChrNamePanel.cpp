/*
 * Lets the player type a nickname for one character and sends it to the server. InitUI binds the
 * widgets and reads the length limit, RegisterUIEvent connects typing and the buttons, and each
 * change of the text refreshes the counter and the OK button. OK passes the text to the player
 * proxy, whose reply comes back to the panel and decides whether it closes.
 */
#include "bonds/nickname/ChangeChrNamePanel.h"
#include "engine/Utf8.h"
#include "tables/ConstantRows.h"

#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ChangeChrNamePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ChangeChrNamePanelData>(data);
    playerInfo = ProxyManager::GetProxy<PlayerInfoProxy>();
    Engine::GameObject* root = gameObject();
    promptText_ = PanelParts::Get<Engine::Text>(root, "promptText");
    modificationsText_ = PanelParts::Get<Engine::Text>(root, "modificationsText");
    new_name_ = PanelParts::Get<Engine::InputField>(root, "new_name");
    cancelBtn_ = PanelParts::Get<Engine::Button>(root, "cancelBtn");
    okBtn_ = PanelParts::Get<Engine::Button>(root, "okBtn");
    // The field starts empty and no change event has run yet, so OK and the counter get their
    // starting values here.
    if (Engine::Button* ok = okBtn_.Get()) ok->SetInteractable(false);
    // Read before the next two steps, which pass the limit to the field and show it in the
    // counter.
    charlimit = ConstDataModel::Instance().GetIntById(ConstantRows::kNicknameLength);
    if (Engine::InputField* field = new_name_.Get()) field->SetCharacterLimit(charlimit);
    if (Engine::Text* t = modificationsText_.Get()) t->SetText(StringHelper::Fmt("{0}/{1}", {0, charlimit}));
}

void ChangeChrNamePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cancelBtn_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(okBtn_.Get(), this, [this] { OnokClick(); });
    if (Engine::InputField* field = new_name_.Get())
        field->onValueChanged.AddListener([this](const std::string& text) { OnTextChanged(text); });
}

// The other methods test these references before use, so they skip the widgets once cleared.
void ChangeChrNamePanel::ClearUIComponents() {
    promptText_ = nullptr;
    modificationsText_ = nullptr;
    new_name_ = nullptr;
    cancelBtn_ = nullptr;
    okBtn_ = nullptr;
}

void ChangeChrNamePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (Engine::Text* t = promptText_.Get())
        t->SetText(DocModel::Instance().GetDocFormatById(kDocPrompt, ConstDataModel::Instance().GetIntById(ConstantRows::kCoupleNicknameDays)));
}

void ChangeChrNamePanel::OnTextChanged(const std::string& text) {
    if (Engine::Button* ok = okBtn_.Get()) ok->SetInteractable(!text.empty());
    // Counts characters, not bytes: three Chinese characters take nine bytes in UTF-8 but show as
    // 3.
    const int length = static_cast<int>(Engine::Utf8::Length(text));
    if (Engine::Text* t = modificationsText_.Get()) t->SetText(StringHelper::Fmt("{0}/{1}", {length, charlimit}));
}

void ChangeChrNamePanel::OncoverClick() { CloseSelf(true); }

void ChangeChrNamePanel::OnokClick() {
    Engine::InputField* field = new_name_.Get();
    if (!field || !playerInfo) return;
    const std::string text = field->text();
    const auto record = playerInfo->GetCharacterInfoById(mData->chrId);
    // The comparison needs a record; without one the request is still sent.
    if (record && record->cp_nickname() == text) return;
    // The reply may arrive after the panel is gone, so the callback holds a reference it can test
    // instead of a bare this.
    Engine::Ref<ChangeChrNamePanel> self(this);
    playerInfo->RequestNickNameModify(mData->chrId, text, [self](const RecordPtr& reply) {
        if (ChangeChrNamePanel* p = self.Get()) p->OnReceivedChangeNickName(reply);
    });
}

void ChangeChrNamePanel::OnReceivedChangeNickName(const RecordPtr& reply) {
    // On a failed reply nothing is touched, so the player can edit the text and press OK again.
    if (SucceededReply<SprotoType::PChangeCpNickName::response>(reply)) CloseSelf(false);
}

Engine::InputField* ChangeChrNamePanel::new_name() const { return new_name_.Get(); }
Engine::Button* ChangeChrNamePanel::okBtn() const { return okBtn_.Get(); }
Engine::Text* ChangeChrNamePanel::modificationsText() const { return modificationsText_.Get(); }

NORVANE_REGISTER_PANEL(ChangeChrNamePanel)

}  // namespace Norvane
