#include "mainscreen/MainscreenFeature.h"

#include "mainscreen/EventRecords.h"
#include "mainscreen/MainCharacterIconView.h"
#include "mainscreen/MainNewMessageItemView.h"
#include "mainscreen/MainPanel.h"
#include "mainscreen/MainPanelOpener.h"
#include "mainscreen/MainParkFgController.h"
#include "mainscreen/MainRoleContentView.h"
#include "mainscreen/MainSceneStart.h"
#include "mainscreen/MainSceneTimelines.h"
#include "mainscreen/MainScreenBanner.h"
#include "mainscreen/MainScreenEntries.h"
#include "mainscreen/MainScreenPorts.h"
#include "mainscreen/OpenFirstTopUp.h"
#include "mainscreen/OutfitSkins.h"
#include "mainscreen/RechargeOffers.h"
#include "player/ArticleFacts.h"
#include "net/login/LoginPanel.h"
#include "ui/panels/EnterMainScreen.h"
#include "ui/panels/MainScreenOpener.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/FetchCardGameInfo.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/widgets/OpenCardGameMain.h"
#include "ui/widgets/OpenSpringFestival.h"
#include "ui/widgets/OpenStore.h"
#include "ui/widgets/TopUpScreen.h"

namespace Norvane {

void MainscreenFeature::Install() {
    NORVANE_LINK_PANEL(MainPanel);
    // The lover button's roads into the dating feature.
    Ports::Use<StartEncounter>("mainscreen");
    Ports::Use<GuideRunning>("mainscreen");
    Ports::Use<FetchDateEvents>("mainscreen");
    Ports::Use<OpenSweetiePanel>("mainscreen");
    Ports::Use<OpenEncounterPanel>("mainscreen");
    Ports::Use<MainSceneTimelines>("mainscreen");
    // The buttons and the arrival's pop-ups into the features above.
    Ports::Use<OpenRelationshipPage>("mainscreen");
    Ports::Use<OpenOutfits>("mainscreen");
    Ports::Use<FetchMainMap>("mainscreen");
    Ports::Use<FetchCardGameInfo>("mainscreen");
    Ports::Use<FetchSevenDays>("mainscreen");
    Ports::Use<FetchSecrets>("mainscreen");
    Ports::Use<OpenUnfinishedArticle>("mainscreen");
    Ports::Use<OpenSignInCat>("mainscreen");
    Ports::Use<CloseSignInCat>("mainscreen");
    Ports::Use<CloseTopUpOffers>("mainscreen");
    Ports::Use<PlayStandingPicDialog>("mainscreen");
    Ports::Use<StartPushedChats>("mainscreen");
    // What the screen shows of the features above: the figures' outfits, the event records, the
    // recharge offers, the banners and the unfinished reading.
    Ports::Use<OutfitSkins>("mainscreen");
    Ports::Use<EventRecords>("mainscreen");
    Ports::Use<RechargeOffers>("mainscreen");
    Ports::Use<MainScreenBanner>("mainscreen");
    Ports::Use<ArticleFacts>("mainscreen");
    Ports::Use<OpenFirstTopUp>("mainscreen");
    // The buttons' screens of the features above (mainscreen/MainScreenEntries.h) and the lower
    // layers' entries they share with the jump hub.
    Ports::Use<OpenReplayGallery>("mainscreen");
    Ports::Use<OpenMail>("mainscreen");
    Ports::Use<OpenBag>("mainscreen");
    Ports::Use<OpenCaseNotebook>("mainscreen");
    Ports::Use<OpenMessageList>("mainscreen");
    Ports::Use<OpenCardSelection>("mainscreen");
    Ports::Use<OpenBigMap>("mainscreen");
    Ports::Use<OpenSevenDays>("mainscreen");
    Ports::Use<OpenEventList>("mainscreen");
    Ports::Use<OpenSecretsHub>("mainscreen");
    Ports::Use<OpenTimePacks>("mainscreen");
    Ports::Use<OpenStore>("mainscreen");
    Ports::Use<OpenSpringFestival>("mainscreen");
    Ports::Use<OpenCardGameMain>("mainscreen");
    Ports::Use<TopUpScreen>("mainscreen");
    // The main scene's root leaves the login screen for the main screen.
    Ports::ProvideEntry<EnterMainScreen>("mainscreen", [](const EnterMainScreen&) {
        UIMgr::ClosePanel<LoginPanel>(false);
        UIMgr::OpenPanel<MainPanel>(UILevel::Level1, nullptr);
    });
    // The UI layer's way back to the main screen.
    struct Opener final : MainScreenOpener {
        UIPanel* Open() override { return UIMgr::OpenPanel<MainPanel>(UILevel::Level1, nullptr, false); }
    };
    Ports::Provide<MainScreenOpener>("mainscreen", std::make_shared<Opener>());
    MainRoleContentView::RegisterType();
    MainPanelOpener::RegisterType();
    MainSceneStart::RegisterType();
    MainParkFgController::RegisterType();
    MainCharacterIconView::RegisterType();
    MainNewMessageItemView::RegisterType();
}

}  // namespace Norvane
