/*
 * Registers the guide's services and panels and gives the lower layers small adapters through
 * Ports, so that they can reach the guide without including its headers. The adapters hold no
 * state: each call goes to the current GuideProxy, GuidePanel or GuideHelper. Those that need the
 * proxy must cope with its absence.
 */
#include "guide/GuideFeature.h"

#include "guide/GuideHelper.h"
#include "guide/GuidePanel.h"
#include "guide/GuidePorts.h"
#include "guide/GuideProxy.h"
#include "guide/NewFuncUnlockPanel.h"
#include "guide/RectGuideCtrl.h"
#include "guide/RoadMapUnlocks.h"
#include "guide/TutorialProxy.h"

#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "net/login/OpeningGuide.h"
#include "protocol/SprotoType/GuideData.h"
#include "tables/GuideActionModel.h"
#include "ui/dialogs/NewFuncUnlockPanelData.h"
#include "ui/dialogs/OpenFunctionUnlock.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/GuideDefaultAction.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/RefetchGuideData.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/widgets/SwipeBack.h"

namespace Norvane {
namespace {

// The group and action that the login's opening guide is known by. Pending looks for the group,
// and Finish reports both.
constexpr int kOpeningGroup = 100;
constexpr int kOpeningAction = 10001;

// Looked up on each call and not cached, so a replaced proxy is picked up. The result can be null.
GuideProxy* Guide() { return ProxyManager::GetProxy<GuideProxy>(); }

class OpeningGroup final : public OpeningGuide {
public:
    // The group counts as pending as long as an entry with its id is in the proxy's data. The
    // entry's other values are not looked at, and null entries are skipped.
    bool Pending() override {
        const GuideProxy* proxy = Guide();
        if (!proxy) return false;
        for (const auto& entry : *proxy->GetDatas())
            if (entry && entry->gid() == kOpeningGroup) return true;
        return false;
    }
    void Finish(std::function<void(bool ok)> done) override {
        if (GuideProxy* proxy = Guide()) {
            proxy->RequestFinishGuide(kOpeningGroup, kOpeningAction, std::move(done));
        } else if (done) {
            // Without a proxy no request can be sent, so the caller is told of the failure at once
            // instead of waiting for an answer that never comes.
            done(false);
        }
    }
};

void InstallLogin() { Ports::Provide<OpeningGuide>("guide", std::make_shared<OpeningGroup>()); }

class DefaultAction final : public GuideDefaultAction {
public:
    void Run(const GuideAction* step, Engine::GameObject* target, std::function<void()> callback) override {
        GuideHelper::DefaultActionHandle(step, target, callback);
    }
};

class Guiding final : public GuideRunning {
public:
    // Asks the panel class and not an instance, so the question can be put when no runner is open.
    bool IsGuiding() override { return GuidePanel::IsGuiding(); }
};

void InstallGuidingQueries() { Ports::Provide<GuideRunning>("guide", std::make_shared<Guiding>()); }

}  // namespace

void GuideFeature::Install() {
    ProxyManager::RegisterService<TutorialProxy>(TutorialProxy::NAME);
    ProxyManager::RegisterService<GuideProxy>("GuideProxy");
    NORVANE_LINK_PANEL(GuidePanel);
    NORVANE_LINK_PANEL(NewFuncUnlockPanel);
    // The callback is optional. It receives the panel right after opening, which lets the
    // requester keep hold of the pop-up it asked for.
    Ports::ProvideEntry<OpenFunctionUnlock>("guide", [](const OpenFunctionUnlock& a) {
        NewFuncUnlockPanel* panel = UIMgr::OpenPanel<NewFuncUnlockPanel>(UILevel::Level3, a.data, false);
        if (a.opened) a.opened(panel);
    });
    Ports::Use<GuideOpenStandingPicDialog>("guide");
    Ports::Use<GuideCloseStandingPicDialog>("guide");
    Ports::Use<GuideOpenSimpleDialog>("guide");
    Ports::Use<GuideOpenSayWords>("guide");
    Ports::Use<GuideRoomBack>("guide");
    Ports::Use<GuideHideMessageBar>("guide");
    Ports::Use<GuideShowStoryCard>("guide");
    Engine::ComponentTypes::Add<RectGuideCtrl>(RectGuideCtrl::TypeName);
    Ports::Provide<GuideDefaultAction>("guide", std::make_shared<DefaultAction>());
    RoadMapUnlocks::Install();
    InstallLogin();
    InstallGuidingQueries();
    Ports::ProvideEntry<RefetchGuideData>("guide", [](const RefetchGuideData&) {
        // With no proxy registered the request is dropped silently.
        if (GuideProxy* proxy = Guide()) proxy->RequestGuideData();
    });
}

}  // namespace Norvane
