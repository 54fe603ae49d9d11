/*
 * Builds a small dialog from template parts, wires its three buttons and passes the typed code to
 * ActivityProxy. InitUI must fill the part references before RegisterUIEvent and OnOk can use
 * them. The cover and cancel buttons just close the panel, while OK starts a request whose
 * callback closes it later. That callback holds the panel through a Ref, because the panel may be
 * gone when the answer comes.
 */
#include "events/invitation/InviationCodeEnterCodePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "events/ActivityProxy.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

#include <string>

namespace Norvane {

NORVANE_REGISTER_PANEL(InviationCodeEnterCodePanel)

void InviationCodeEnterCodePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<InviationCodeEnterCodePanelData>(data);
    // Missing data, or data of another type, is replaced by an empty object, so mData is not null
    // after this point.
    if (!mData) mData = std::make_shared<InviationCodeEnterCodePanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    title_ = PanelParts::Get<Engine::Image>(this, "title");
    input_ = PanelParts::Get<Engine::InputField>(this, "input");
    cancel_ = PanelParts::Get<Engine::Button>(this, "cancel");
    oK_ = PanelParts::Get<Engine::Button>(this, "oK");
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    Engine::Ref<InviationCodeEnterCodePanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::None,
                                                                    [self] {
                                                                        if (auto* p = self.Get()) p->CloseSelf(true);
                                                                    }),
                                                   transform());
}

void InviationCodeEnterCodePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(cancel_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(oK_.Get(), this, [this] { OnOk(); });
}

void InviationCodeEnterCodePanel::OnOk() {
    // A template without the input box reads as an empty text and ends in the same toast.
    const std::string text = input_.Get() ? input_->text() : std::string();
    if (text.empty()) {
        MessageTips::Show(kNoCode);
        return;
    }
    ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>();
    if (!events) return;
    Engine::Ref<InviationCodeEnterCodePanel> self(this);
    // The 0 marks a typed code; the share report of InviationCodePanel sends 1 in this place with
    // an empty code. The toast comes before the Ref check, so it shows even if the player has
    // already closed the pop-up.
    events->RequestEnterInvitationCode(std::string(StringHelper2::Trim(text)), 0, [self] {
        MessageTips::Show(kCodeAccepted);
        if (auto* p = self.Get()) p->CloseSelf(true);
    });
}

Engine::InputField* InviationCodeEnterCodePanel::input() const { return input_.Get(); }

void InviationCodeEnterCodePanel::ClearUIComponents() {
    cover_.Reset();
    cancel_.Reset();
    oK_.Reset();
    title_.Reset();
    input_.Reset();
    commonInfo_.Reset();
}

}  // namespace Norvane
