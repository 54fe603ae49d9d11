#include "net/login/UserAgreementPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(UserAgreementPanel)

void UserAgreementPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<UserAgreementPanelData>(data);
    for (const char* n : {"userAgreementBtn", "privacyBtn1", "privacyBtn2", "refuseBtn", "acceptBtn"}) {
        if (gameObject()->transform()->Find(n)) continue;
        auto* go = Engine::GameObject::Create(n, gameObject());
        go->AddComponent<Engine::RectTransform>();
        go->AddComponent<Engine::Button>();
    }
}

void UserAgreementPanel::RegisterUIEvent() {
    auto on = [&](const char* name, std::function<void()> fn) {
        if (auto* t = gameObject()->transform()->Find(name))
            if (auto* b = t->gameObject()->GetComponent<Engine::Button>()) b->onClick.AddListener(std::move(fn));
    };
    on("acceptBtn", [this] { OnAcceptBtnClick(); });
    on("refuseBtn", [this] { OnRefuseBtnClick(); });
    on("userAgreementBtn", [] { Engine::Log::Info("用户协议: {}", kAgreementPath); });
    on("privacyBtn1", [] { Engine::Log::Info("隐私政策: {}", kPrivacyPath); });
    on("privacyBtn2", [] { Engine::Log::Info("隐私政策: {}", kPrivacyPath); });
}

void UserAgreementPanel::Answer(bool accepted) {
    if (mData && mData->callback) {
        auto cb = mData->callback;
        cb(accepted);
    }
    CloseSelf(false);
}

void UserAgreementPanel::OnAcceptBtnClick() { Answer(true); }
void UserAgreementPanel::OnRefuseBtnClick() { Answer(false); }

}  // namespace Norvane
