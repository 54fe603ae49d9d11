/*
 * Turns game event values into their names and lists the values in order. Both answers come from
 * one constant table sorted by value: a binary search over it finds a name, and an array holding
 * just its values is derived from it at compile time and handed out as a span. The bus asks for
 * names through EventKeyName when it words the warning for a refused registration. Nothing here
 * changes at run time, so the functions need no setup and no particular order of calls.
 */
#include "core/events/GameSystemEvents.h"

#include <algorithm>
#include <array>

namespace Norvane {
namespace {

// One row of the table. It is a plain aggregate of literal types, which lets the whole table be a
// constant expression and lets the compiler compute kKeys from it.
struct KeyName {
    // The sort key of the search. Enumerators compare by their underlying int, so
    // OnResLoadingError (21) sorts before OnLogin (1000).
    GameSystemEvents key;
    // Points to a string literal, so it lasts for the whole program: a caller may keep it without
    // copying and must not free it.
    const char* name;
};

// Rows must stand in strictly ascending order of enum value, because EventKeyName searches by
// halves and AllGameSystemEvents promises that order. A row out of place can make values that are
// present come back as nullptr. A new enumerator needs its own row at the matching position;
// without one it has no name, warnings about it show digits instead, and it is absent from the
// list of all events.
constexpr KeyName kNames[] = {
    {GameSystemEvents::OnPanelShow, "OnPanelShow"},
    {GameSystemEvents::OnPanelHide, "OnPanelHide"},
    {GameSystemEvents::OnPanelClose, "OnPanelClose"},
    {GameSystemEvents::OnPanelUpdate, "OnPanelUpdate"},
    {GameSystemEvents::OnBagPanelUpdate, "OnBagPanelUpdate"},
    {GameSystemEvents::OnFashionDataUpdate, "OnFashionDataUpdate"},
    {GameSystemEvents::OnUpLevelUpdate, "OnUpLevelUpdate"},
    {GameSystemEvents::OnStandDialogueOver, "OnStandDialogueOver"},
    {GameSystemEvents::OnMessageListUpdate, "OnMessageListUpdate"},
    {GameSystemEvents::OnDialogueDataUpdate, "OnDialogueDataUpdate"},
    {GameSystemEvents::OnDialogueFinish, "OnDialogueFinish"},
    {GameSystemEvents::OnDialogueStarUpdate, "OnDialogueStarUpdate"},
    {GameSystemEvents::OnDialoguePushUpdate, "OnDialoguePushUpdate"},
    {GameSystemEvents::OnReceivedNetMsgBefore, "OnReceivedNetMsgBefore"},
    {GameSystemEvents::OnReceivedNetMsg, "OnReceivedNetMsg"},
    {GameSystemEvents::OnReceivedServerRequest, "OnReceivedServerRequest"},
    {GameSystemEvents::OnReceivedServerReconnect, "OnReceivedServerReconnect"},
    {GameSystemEvents::OnUpdateServerNoticeData, "OnUpdateServerNoticeData"},
    {GameSystemEvents::OnResLoadingBegin, "OnResLoadingBegin"},
    {GameSystemEvents::OnResDownloading, "OnResDownloading"},
    {GameSystemEvents::OnResLoadingFinish, "OnResLoadingFinish"},
    {GameSystemEvents::OnResLoadingError, "OnResLoadingError"},
    {GameSystemEvents::OnLogin, "OnLogin"},
    {GameSystemEvents::OnLoginComplete, "OnLoginComplete"},
    {GameSystemEvents::OnGetPackageComplete, "OnGetPackageComplete"},
    {GameSystemEvents::OnLoginFailed, "OnLoginFailed"},
    {GameSystemEvents::OnClientLoaded, "OnClientLoaded"},
    {GameSystemEvents::OnPlayerDataUpdate, "OnPlayerDataUpdate"},
    {GameSystemEvents::OnPackageDataUpdate, "OnPackageDataUpdate"},
    {GameSystemEvents::OnTaskDataUpdate, "OnTaskDataUpdate"},
    {GameSystemEvents::OnPlayerPropUpdate, "OnPlayerPropUpdate"},
    {GameSystemEvents::OnArticleDataUpdate, "OnArticleDataUpdate"},
    {GameSystemEvents::OnUpdateSpDialogDate, "OnUpdateSpDialogDate"},
    {GameSystemEvents::OnPlayerHeadPopClick, "OnPlayerHeadPopClick"},
    {GameSystemEvents::OnRoomItemDataUpdate, "OnRoomItemDataUpdate"},
    {GameSystemEvents::OnRoomItemClick, "OnRoomItemClick"},
    {GameSystemEvents::OnEDSPushUpdate, "OnEDSPushUpdate"},
    {GameSystemEvents::OnEDSDataUpdate, "OnEDSDataUpdate"},
    {GameSystemEvents::OnSweetDreamEdsUpdate, "OnSweetDreamEdsUpdate"},
    {GameSystemEvents::OnAnimEventTrigger, "OnAnimEventTrigger"},
    {GameSystemEvents::OnCharacterTrigger, "OnCharacterTrigger"},
    {GameSystemEvents::OnRoomChatTrigger, "OnRoomChatTrigger"},
    {GameSystemEvents::OnActivitiesUpdate, "OnActivitiesUpdate"},
    {GameSystemEvents::OnSevenDaysDataUpdate, "OnSevenDaysDataUpdate"},
    {GameSystemEvents::OnSignInDataUpdate, "OnSignInDataUpdate"},
    {GameSystemEvents::OnFundDataUpdate, "OnFundDataUpdate"},
    {GameSystemEvents::OnQuestionChallengeUpdate, "OnQuestionChallengeUpdate"},
    {GameSystemEvents::OnQuestionShareUpdate, "OnQuestionShareUpdate"},
    {GameSystemEvents::OnInvitationCodeUpdate, "OnInvitationCodeUpdate"},
    {GameSystemEvents::OnDrawingMapDataUpdate, "OnDrawingMapDataUpdate"},
    {GameSystemEvents::OnRedpointDataUpdate, "OnRedpointDataUpdate"},
    {GameSystemEvents::OnDIYDataUpdate, "OnDIYDataUpdate"},
    {GameSystemEvents::OnTempleDataUpdate, "OnTempleDataUpdate"},
    {GameSystemEvents::OnActivityRechargeDataUpdate, "OnActivityRechargeDataUpdate"},
    {GameSystemEvents::OnSpringDataUpdate, "OnSpringDataUpdate"},
    {GameSystemEvents::OnSpringGoodsDataUpdate, "OnSpringGoodsDataUpdate"},
    {GameSystemEvents::OnSpringSubPanelClose, "OnSpringSubPanelClose"},
    {GameSystemEvents::OnBirthdayDataUpdate, "OnBirthdayDataUpdate"},
    {GameSystemEvents::OnShopDataUpdate, "OnShopDataUpdate"},
    {GameSystemEvents::OnGoodsDataUpdate, "OnGoodsDataUpdate"},
    {GameSystemEvents::OnDrawCardDataUpdate, "OnDrawCardDataUpdate"},
    {GameSystemEvents::OnRechargeDataUpdate, "OnRechargeDataUpdate"},
    {GameSystemEvents::OnGuideDataUpdate, "OnGuideDataUpdate"},
    {GameSystemEvents::OnMessageNewMsg, "OnMessageNewMsg"},
    {GameSystemEvents::OnMessageWaitAnswer, "OnMessageWaitAnswer"},
    {GameSystemEvents::OnMessageInputting, "OnMessageInputting"},
    {GameSystemEvents::OnMessageChatOver, "OnMessageChatOver"},
    {GameSystemEvents::OnMessageSkinDataUpdate, "OnMessageSkinDataUpdate"},
    {GameSystemEvents::OnMailUpdate, "OnMailUpdate"},
    {GameSystemEvents::OnColaBtnClick, "OnColaBtnClick"},
    {GameSystemEvents::OnCatBtnClick, "OnCatBtnClick"},
    {GameSystemEvents::OnExpressBtnClick, "OnExpressBtnClick"},
    {GameSystemEvents::OnBackyardGardenRefresh, "OnBackyardGardenRefresh"},
    {GameSystemEvents::OnNRoomBtnClick, "OnNRoomBtnClick"},
    {GameSystemEvents::OnCoffeeHouseClick, "OnCoffeeHouseClick"},
    {GameSystemEvents::OnCoffeeDataUpdate, "OnCoffeeDataUpdate"},
    {GameSystemEvents::OnCoffeeMusicChanged, "OnCoffeeMusicChanged"},
    {GameSystemEvents::OnDateEventUpdate, "OnDateEventUpdate"},
    {GameSystemEvents::OnCardLotteryUpdate, "OnCardLotteryUpdate"},
    {GameSystemEvents::OnDreamCardUpdate, "OnDreamCardUpdate"},
    {GameSystemEvents::OnEncounterDataUpdate, "OnEncounterDataUpdate"},
    {GameSystemEvents::OnDetectiveDataUpdate, "OnDetectiveDataUpdate"},
    {GameSystemEvents::OnDetectiveQuestionFinish, "OnDetectiveQuestionFinish"},
    {GameSystemEvents::OnChackFeedbackRedpoint, "OnChackFeedbackRedpoint"},
    {GameSystemEvents::SimulationClick, "SimulationClick"},
    {GameSystemEvents::OnDandelionDataUpdate, "OnDandelionDataUpdate"},
    {GameSystemEvents::OnSceneButtonClick, "OnSceneButtonClick"},
    {GameSystemEvents::OnShareSuccess, "OnShareSuccess"},
    {GameSystemEvents::OnShareFailure, "OnShareFailure"},
    {GameSystemEvents::OnCharacterSkeletonChanged, "OnCharacterSkeletonChanged"},
    {GameSystemEvents::OnEnterBigMap, "OnEnterBigMap"},
    {GameSystemEvents::OnBigMapWndOpen, "OnBigMapWndOpen"},
    {GameSystemEvents::OnMainMapDataUpdate, "OnMainMapDataUpdate"},
    {GameSystemEvents::OnMapSceneWndOpen, "OnMapSceneWndOpen"},
    {GameSystemEvents::OnEnterMapScene, "OnEnterMapScene"},
    {GameSystemEvents::OnCardGameDataUpdate, "OnCardGameDataUpdate"},
    {GameSystemEvents::OnCardGameHealingSuccess, "OnCardGameHealingSuccess"},
    {GameSystemEvents::OnActivitySecretsDataUpdate, "OnActivitySecretsDataUpdate"},
    {GameSystemEvents::OnHideAndSeekDataUpdate, "OnHideAndSeekDataUpdate"},
};

// Copies the key column out of the table, since a span of GameSystemEvents needs the values side
// by side and the rows have name pointers between them. Being derived, it takes its length and
// order from the table and needs no upkeep of its own. The lambda is called on the spot and, as
// the initializer of a constexpr variable, is evaluated during compilation.
constexpr auto kKeys = [] {
    std::array<GameSystemEvents, std::size(kNames)> keys{};
    for (std::size_t i = 0; i < std::size(kNames); ++i) keys[i] = kNames[i].key;
    return keys;
}();

}  // namespace

// The parameter may hold any int cast to the enum, since NamerFor casts the bus's plain keys this
// way. An unknown value gives nullptr rather than a substitute text, which lets KeyText fall back
// to the digits.
const char* EventKeyName(GameSystemEvents key) {
    // Finds the first row whose key is not less than the wanted one, in about seven comparisons
    // for 99 rows. For 1002 that is the OnGetPackageComplete row itself; for 22, which no row has,
    // it is the next higher one, OnLogin at 1000.
    auto it = std::lower_bound(std::begin(kNames), std::end(kNames), key,
                               [](const KeyName& a, GameSystemEvents k) { return a.key < k; });
    // Landing on a row is not yet a match, so both tests are needed: 22 lands on 1000 and fails
    // the equality, while 3000 lands on the end, which must be ruled out before it is
    // dereferenced.
    return it != std::end(kNames) && it->key == key ? it->name : nullptr;
}

// A separate overload lets the bus choose the naming by the key's type. No row of the table has
// the value 15000, so the same integer cast to GameSystemEvents gets nullptr from the other
// overload.
const char* EventKeyName(TestEvent key) { return key == TestEvent::TestOne ? "TestOne" : nullptr; }

// The span views the static kKeys array, so it stays valid for the whole program and nothing is
// allocated.
std::span<const GameSystemEvents> AllGameSystemEvents() { return kKeys; }

}  // namespace Norvane
