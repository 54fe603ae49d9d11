#pragma once
// The catalogue of game events posted on the event bus. Each value notes the arguments its senders
// put in the argument array, in order ("none" means an empty array). Listeners read them with
// EventArg::Get and must treat a missing or differently typed argument as "nothing to do".
#include <cstddef>
#include <span>

namespace Norvane {

enum class GameSystemEvents : int {
    // Panels, dialogue, network and resources.
    OnPanelShow = 0,                 // [std::string panel object name]
    OnPanelHide = 1,                 // [std::string panel object name]
    OnPanelClose = 2,                // [std::string panel object name]
    OnPanelUpdate = 3,               // [std::string name of the panel to refresh]
    OnBagPanelUpdate = 4,            // none
    OnFashionDataUpdate = 5,         // none
    OnUpLevelUpdate = 6,             // none
    OnStandDialogueOver = 7,         // none
    OnMessageListUpdate = 8,         // none (the chat engine's message lists changed)
    OnDialogueDataUpdate = 9,        // none
    OnDialogueFinish = 10,           // [int character id]
    OnDialogueStarUpdate = 11,       // none
    OnDialoguePushUpdate = 12,       // none
    OnReceivedNetMsgBefore = 13,     // [int64_t session]
    OnReceivedNetMsg = 14,           // [int64_t session]
    OnReceivedServerRequest = 15,    // [int32_t protocol tag, std::string protocol name]
    OnReceivedServerReconnect = 16,  // none
    OnUpdateServerNoticeData = 17,   // [std::string notice text]
    OnResLoadingBegin = 18,          // none
    OnResDownloading = 19,           // [int64_t total bytes, int64_t bytes downloaded so far]
    OnResLoadingFinish = 20,         // none
    OnResLoadingError = 21,          // [DownLoadErrorDef value]

    // Login.
    OnLogin = 1000,                  // none
    OnLoginComplete = 1001,          // none (the data services request their state on it)
    OnGetPackageComplete = 1002,     // none
    OnLoginFailed = 1003,            // none (the connection could not be made)
    OnClientLoaded = 1004,           // none (the first game scene has loaded)

    // Data updates and game signals.
    OnPlayerDataUpdate = 2000,           // [std::shared_ptr<SprotoType::PlayerData> the player record] or none
    OnPackageDataUpdate = 2001,          // none
    OnTaskDataUpdate = 2002,             // none
    OnPlayerPropUpdate = 2003,           // [std::shared_ptr<PlayerPropChangeData>: one character's rises]
    OnArticleDataUpdate = 2004,          // [sproto::RecordList<SprotoType::ArticleData> the whole card record list]
    OnUpdateSpDialogDate = 2005,         // none
    OnPlayerHeadPopClick = 2006,         // none
    OnRoomItemDataUpdate = 2007,         // none
    OnRoomItemClick = 2008,              // none
    OnEDSPushUpdate = 2009,              // none
    OnEDSDataUpdate = 2010,              // none
    OnSweetDreamEdsUpdate = 2011,        // none
    OnAnimEventTrigger = 2012,           // [int32_t or std::string animation event value]
    OnCharacterTrigger = 2013,           // none
    OnRoomChatTrigger = 2014,            // [bool]
    OnActivitiesUpdate = 2015,           // none
    OnSevenDaysDataUpdate = 2016,        // none
    OnSignInDataUpdate = 2017,           // none
    OnFundDataUpdate = 2018,             // none
    OnQuestionChallengeUpdate = 2019,    // none
    OnQuestionShareUpdate = 2020,        // none
    OnInvitationCodeUpdate = 2021,       // none
    OnDrawingMapDataUpdate = 2022,       // none
    OnRedpointDataUpdate = 2023,         // none
    OnDIYDataUpdate = 2024,              // none
    OnTempleDataUpdate = 2025,           // none
    OnActivityRechargeDataUpdate = 2026, // none
    OnSpringDataUpdate = 2027,           // none
    OnSpringGoodsDataUpdate = 2028,      // none
    OnSpringSubPanelClose = 2029,        // none
    OnBirthdayDataUpdate = 2030,         // none
    OnShopDataUpdate = 2031,             // none
    OnGoodsDataUpdate = 2032,            // none
    OnDrawCardDataUpdate = 2033,         // [the pushed list of LotteryTimesData]
    OnRechargeDataUpdate = 2034,         // none
    OnGuideDataUpdate = 2035,            // none
    OnMessageNewMsg = 2036,              // [int character id, ChatMsgPtr]
    OnMessageWaitAnswer = 2037,          // [int character id, std::vector<Comment> answers]
    OnMessageInputting = 2038,           // [int character id]
    OnMessageChatOver = 2039,            // [int character id]
    OnMessageSkinDataUpdate = 2040,      // none
    OnMailUpdate = 2041,                 // none
    OnColaBtnClick = 2042,               // none
    OnCatBtnClick = 2043,                // none
    OnExpressBtnClick = 2044,            // none
    OnBackyardGardenRefresh = 2045,      // none
    OnNRoomBtnClick = 2046,              // none
    OnCoffeeHouseClick = 2047,           // none
    OnCoffeeDataUpdate = 2048,           // none
    OnCoffeeMusicChanged = 2049,         // none
    OnDateEventUpdate = 2050,            // none
    OnCardLotteryUpdate = 2051,          // none
    OnDreamCardUpdate = 2052,            // none
    OnEncounterDataUpdate = 2053,        // none
    OnDetectiveDataUpdate = 2054,        // none
    OnDetectiveQuestionFinish = 2055,    // none
    OnChackFeedbackRedpoint = 2056,      // [bool: the feedback service has unread replies]
    SimulationClick = 2057,              // none
    OnDandelionDataUpdate = 2058,        // none
    OnSceneButtonClick = 2059,           // none
    OnShareSuccess = 2060,               // none
    OnShareFailure = 2061,               // none
    OnCharacterSkeletonChanged = 2062,   // none
    OnEnterBigMap = 2063,                // [the big map's scene view]
    OnBigMapWndOpen = 2064,              // none
    OnMainMapDataUpdate = 2065,          // none
    OnMapSceneWndOpen = 2066,            // none
    OnEnterMapScene = 2067,              // [the map scene's view]
    OnCardGameDataUpdate = 2068,         // none
    OnCardGameHealingSuccess = 2069,     // [std::vector<int32_t> {character id, stage id}]
    OnActivitySecretsDataUpdate = 2070,  // none
    OnHideAndSeekDataUpdate = 2071,      // none
};

// The framework's own test key; nothing in the game posts it.
enum class TestEvent : int { TestOne = 15000 };

// The value's name ("OnLoginComplete"), or nullptr for an integer that is not a game event.
const char* EventKeyName(GameSystemEvents key);
const char* EventKeyName(TestEvent key);

// Every game event in ascending order of value.
std::span<const GameSystemEvents> AllGameSystemEvents();

}  // namespace Norvane
