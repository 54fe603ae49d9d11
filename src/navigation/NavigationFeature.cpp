/*
 * Joins the navigation screens to the rest of the program through typed ports, so that neither
 * side needs the other's classes. Install declares the ports this feature calls, puts the event
 * service in its slot, links the panels and component types, and then provides its own answers.
 * Those answers look up the service, the table rows or the scene objects when they are called and
 * keep nothing from install time. A map fetch thus runs from the port to the service and back
 * through the caller's callback, and a banner request ends in the strip's own control.
 */
#include "navigation/NavigationFeature.h"

#include "mainscreen/MainScreenEntries.h"
#include "navigation/LoadingScreenOnPanel.h"
#include "ui/widgets/OpenStore.h"
#include "navigation/StoreShown.h"
#include "player/ArticleFacts.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "mainscreen/MainScreenPorts.h"
#include "mainscreen/EventRecords.h"
#include "mainscreen/MainScreenBanner.h"
#include "navigation/DrawHiddenObject.h"
#include "navigation/EventRows.h"
#include "navigation/StoreGoods.h"
#include "navigation/ActivityLoginFetches.h"
#include "navigation/BackgroundDragUI.h"
#include "navigation/BannerControl.h"
#include "navigation/BannerModel.h"
#include "navigation/BigMapPanel.h"
#include "navigation/BigMapSceneView.h"
#include "navigation/CommonJumpPanel.h"
#include "navigation/CommonSceneButton.h"
#include "navigation/CommonScenePanel.h"
#include "navigation/CommonSceneView.h"
#include "navigation/EnterGarden.h"
#include "navigation/EventBadges.h"
#include "navigation/GameActivityProxy.h"
#include "navigation/MapSceneBtnView.h"
#include "navigation/BannerModel.h"
#include "navigation/OpenBackyardGarden.h"
#include "navigation/OpenClassicDraw.h"
#include "navigation/OpenDeepDivingChapters.h"
#include "mainscreen/OpenFirstTopUp.h"
#include "navigation/OpenInvitationCodes.h"
#include "navigation/OpenTotalTopUp.h"
#include "navigation/OpenFund.h"
#include "navigation/OpenRecharge.h"
#include "ui/widgets/OpenSpringFestival.h"
#include "navigation/OpenTempleFair.h"
#include "navigation/PlayPlaceDialogue.h"
#include "navigation/SkipModel.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "ui/panels/HiddenObjects.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/JumpNames.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/panels/PanelParts.h"

#include <any>
#include <memory>

namespace Norvane {
namespace {

void InstallEntries() {
    // The main screen's map entry fetches the map before it leaves for the big map.
    Ports::ProvideEntry<FetchMainMap>("navigation", [](const FetchMainMap& a) {
        // The service is looked up on each call, so this entry can be provided before or after the
        // service is registered. Without a service the callback is not run, and a caller waiting
        // for it to open the map stays where it is.
        GameActivityProxy* proxy = ProxyManager::GetProxy<GameActivityProxy>();
        if (!proxy) {
            Engine::Log::Warn("NavigationFeature: no event service to fetch the map");
            return;
        }
        // The callback is copied into the lambda because the request is just a reference, which
        // may be gone when the reply comes. An empty one is tested for, since calling an empty
        // std::function throws.
        proxy->RequestMainMapData([fetched = a.fetched] {
            if (fetched) fetched();
        });
    });
    Ports::ProvideEntry<OpenCommonJump>("navigation",
                                        [](const OpenCommonJump& a) { CommonJumpPanel::Open(a.skipId, a.level); });
    struct SkipNames final : JumpNames {
        std::optional<std::string> TipName(int skipId) override {
            // An id without a row gives nullopt, which a caller can tell from a row whose label is
            // an empty string.
            if (const Skip* row = SkipModel::Instance().GetSkipById(skipId)) return row->tipName;
            return std::nullopt;
        }
    };
    Ports::Provide<JumpNames>("navigation", std::make_shared<SkipNames>());
    Ports::Provide<LoadingScreen>("navigation", MakeLoadingScreenOnPanel());
}

// The main screen's banner strip and shop sale tag.
class Banners final : public MainScreenBanner {
public:
    std::optional<Window> Row(int bannerId) override {
        // The window is handed over without being compared with the time, so the caller decides
        // whether the banner is running. BannerModel::IsInActiveWindow counts both ends as
        // outside: with 100 and 200, 101 is inside and 200 is not.
        const Banner* row = BannerModel::Instance().GetBannerById(bannerId);
        if (!row) return std::nullopt;
        return Window{row->activeTime, row->inactiveTime, row->typeSale};
    }
    // The main screen's banner is a plain object: the strip's template goes inside it once, below
    // the banner's own button, and the banner shows while the strip has pictures.
    void Fill(Engine::GameObject* banner, const std::vector<int>& activityIds) override {
        if (!banner) return;
        // A strip made by an earlier call is found by its name and filled again.
        Engine::GameObject* strip = PanelParts::Find<Engine::GameObject>(banner, "BannerStrip");
        if (!strip) {
            auto tpl = Engine::Resources::LoadTemplate("Prefabs/UI/Common/BannerStrip");
            // A template that does not load leaves strip null, and the control check below then
            // handles it.
            strip = tpl ? Engine::Instantiate(*tpl, banner) : nullptr;
            if (strip) {
                // The search above goes by this name. Under any other name the strip would be
                // missed, and the next Fill would add a second one.
                strip->SetName("BannerStrip");
                // Under the banner's own parts: the screen's button over the strip takes its taps.
                strip->transform()->SetAsFirstSibling();
            }
        }
        // One test covers both failures: no strip at all, and a strip whose template has no
        // BannerControl.
        BannerControl* control = strip ? strip->GetComponent<BannerControl>() : nullptr;
        if (!control) {
            Engine::Log::Warn("NavigationFeature: no banner strip for the main screen's events");
            // With no strip to ask, the id list decides: three ids show the banner, an empty list
            // hides it.
            banner->SetActive(!activityIds.empty());
            return;
        }
        // Init has to come before the next line, which reads the strip's active flag as its
        // result.
        control->Init(BannerControl::Type::ACTIVITY, activityIds, false);
        // The strip lies inside the banner, so its own flag is read. A state that also counted the
        // parent would keep a hidden banner hidden for good.
        banner->SetActive(strip->activeSelf());
    }
};

// Banners has no fields, so one shared object can answer all calls.
void InstallMainScreen() { Ports::Provide<MainScreenBanner>("navigation", std::make_shared<Banners>()); }

// Templates refer to these components by type name, so the registration must precede the loading
// of any template that uses them. Fill above depends on it to get its BannerControl.
void InstallTypes() {
    BannerControl::RegisterType();
    BackgroundDragUI::RegisterType();
    MapSceneBtnView::RegisterType();
    BigMapSceneView::RegisterType();
    CommonSceneView::RegisterType();
    CommonSceneButton::RegisterType();
    CommonTopBarInfo::RegisterType();  // named by the screens' templates
}

}  // namespace

void NavigationFeature::Install() {
    // Use names a port that this feature calls and another one answers; Provide and ProvideEntry
    // further down supply this feature's own answers under the same owner name.
    Ports::Use<OpenStore>("navigation");
    Ports::Use<StoreShown>("navigation");
    // The jump hub's, the big map's, the garden entry's and the map scene's roads into the
    // features above.
    Ports::Use<OpenRecharge>("navigation");
    Ports::Use<OpenFund>("navigation");
    Ports::Use<OpenFirstTopUp>("navigation");
    Ports::Use<OpenInvitationCodes>("navigation");
    Ports::Use<OpenTotalTopUp>("navigation");
    Ports::Use<OpenTempleFair>("navigation");
    Ports::Use<OpenSpringFestival>("navigation");
    Ports::Use<OpenClassicDraw>("navigation");
    Ports::Use<OpenDeepDivingChapters>("navigation");
    Ports::Use<EnterGarden>("navigation");
    Ports::Use<OpenBackyardGarden>("navigation");
    Ports::Use<PlayPlaceDialogue>("navigation");
    Ports::Use<ArticleFacts>("navigation");
    // NavigationHooks::ActivityData reads this port and treats a missing answer as no record.
    Ports::Use<EventRecords>("navigation");  // the big map's and the jump hub's event records
    Ports::Use<EventRows>("navigation");     // the banner strip's rows
    Ports::Use<DrawHiddenObject>("navigation");
    Ports::Use<StoreGoods>("navigation");    // the jump hub's goods section
    // The grab-bag event service's login fetches and badges, which its families answer.
    Ports::Use<FetchSevenDaysData>("navigation");
    Ports::Use<FetchDailySignIn>("navigation");
    Ports::Use<FetchFundData>("navigation");
    Ports::Use<FetchDIYData>("navigation");
    Ports::Use<FetchCollectMapData>("navigation");
    Ports::Use<FetchSecretsData>("navigation");
    Ports::Use<FetchRechargeData>("navigation");
    Ports::Use<FetchFundEventData>("navigation");
    Ports::Use<FetchHideAndSeekData>("navigation");
    Ports::Use<EventBadges>("navigation");
    // The map fetch entry asks ProxyManager for this service, so it must be registered before the
    // first fetch is requested.
    ProxyManager::RegisterService<GameActivityProxy>("GameActivityProxy");
    NORVANE_LINK_PANEL(CommonJumpPanel);
    NORVANE_LINK_PANEL(BigMapPanel);
    // Callers need just the OpenBigMap request and not the panel class; the level is chosen here.
    Ports::ProvideEntry<OpenBigMap>("navigation", [](const OpenBigMap&) { UIMgr::OpenPanel<BigMapPanel>(UILevel::Level1); });
    NORVANE_LINK_PANEL(CommonScenePanel);
    InstallTypes();
    InstallEntries();
    InstallMainScreen();


    struct SceneItems final : HiddenObjects {
        // The cast filters the panel: one that is not a CommonScenePanel is left untouched, so a
        // caller need not know which screen it passes.
        void Place(UIPanel& panel, int state) override {
            if (auto* scene = dynamic_cast<CommonScenePanel*>(&panel)) scene->PlaceHiddenObjects(state);
        }
    };
    Ports::Provide<HiddenObjects>("navigation", std::make_shared<SceneItems>());
}

}  // namespace Norvane
