#include "net/login/UserAgreementPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "net/login/OpenWebPage.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(UserAgreementPanel)

void UserAgreementPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<UserAgreementPanelData>(data);
    // Widgets the template does not supply are made here, so a pop-up without a template still
    // works as one: the background covers the whole pop-up (a tap on it never reaches the screen
    // below), and each button has a picture of its own, apart from the others, that a tap hits.
    Engine::Transform* root = gameObject()->transform();
    if (!root->Find("emptyBg")) {
        auto* bg = Engine::GameObject::Create("emptyBg", gameObject());
        auto* rect = bg->AddComponent<Engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetSiblingIndex(0);  // under everything else of the pop-up
        bg->AddComponent<Engine::RawImage>();
    }
    struct Place {
        const char* name;
        Engine::Vector2 at;  // the button's centre, from the pop-up's centre
    };
    static constexpr Place kButtons[] = {
        {"userAgreementBtn", {-240, 100}}, {"privacyBtn1", {0, 100}}, {"privacyBtn2", {240, 100}},
        {"refuseBtn", {-150, -150}},       {"acceptBtn", {150, -150}},
    };
    for (const Place& p : kButtons) {
        if (root->Find(p.name)) continue;
        auto* go = Engine::GameObject::Create(p.name, gameObject());
        auto* rect = go->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({200, 80});
        rect->SetAnchoredPosition(p.at);
        go->AddComponent<Engine::Image>();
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
    on("userAgreementBtn", [] { OpenMakerPage("用户协议", kAgreementPath); });
    on("privacyBtn1", [] { OpenMakerPage("隐私政策", kPrivacyPath); });
    on("privacyBtn2", [] { OpenMakerPage("隐私政策", kPrivacyPath); });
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

void UserAgreementPanel::OpenMakerPage(const std::string& title, const std::string& path) {
    Ports::Call(OpenWebPage{title, makerSite + path, {}});
}

}  // namespace Norvane
