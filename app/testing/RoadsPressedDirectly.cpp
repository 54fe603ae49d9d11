#include "app/testing/RoadsPressedDirectly.h"

#include <algorithm>
#include <iterator>

namespace norvane {
namespace {

struct Road {
    std::string_view name;
    std::string_view stoppedBy;  // what covers the tap, or why it cannot hit
};

// Transitional: this list must shrink to nothing. A road leaves it when every tap of it reaches
// what it names; a road is never added to it to get past a new screen without a layout.
constexpr Road kRoads[] = {
    {"AccountEndToEndTest.AGiftCodeFillsTheBagOnceAndTheFeedbackBoardListsTheTopics",
     "SystemPanel has no template: code_request and the other buttons have no graphic"},
    {"AccountEndToEndTest.TheHeadButtonOpensTheSettingsWhereTheNicknameIsChanged",
     "SystemPanel has no template: name has no graphic"},
    {"CollectMapEndToEndTest.TheEventListOpensTheMapWhereThePlayerDrawsFeedsCollectsBuysAndReadsTheHistory",
     "CMFeedCatPanel: feed1Btn has no graphic"},
    {"DatingEndToEndTest.FromTheMainScreenTheCalendarBooksTheChosenHourOfTomorrowAndCancelsIt",
     "DateCalenderPanel: a slot's text takes the tap over its dayBtn"},
    {"DatingEndToEndTest.TheSweetheartPageLeadsToTheEncountersWhoseNextChapterTheServerOpens",
     "MessageTopBarPanel: the new-message bar's head lies over LoverVideoPanel's backBtn"},
    {"DetectiveEndToEndTest.ARightAnswerOnTheFirstCaseShowsTheQuestionsAnswerAfterThePush",
     "DetectiveSectionPanel: a reference's icon takes the tap over its button"},
    {"ItemsEndToEndTest.TheSampleBagIsListedAUsableItemIsUsedAndLeavingReportsTheMark",
     "BagPanel: the item row's itemUseBtn has no rectangle"},
    {"ItemsEndToEndTest.AResonanceGiftOpensTheResonancePopUpAndRaisesItsCharactersResonance",
     "BagPanel: the item row's itemUseBtn has no rectangle"},
    {"LocalGameEndToEndTest.RewardBoxesShowWhatTheTopBarGainsAndAQuitKeepsTheBalancesAndTheBag",
     "room objects are scene objects on no canvas; the engine has no ray cast for them"},
    {"LotteryEndToEndTest.AFreeDigFromTheMainScreensLotteryButtonToTheCardAndBack",
     "the lottery scene: StartFreeExtractBtn has no graphic"},
    {"MainscreenEndToEndTest.TheProgramReachesTheMainScreenAndItsEntriesAnswer",
     "MessageTopBarPanel: the new-message bar's head lies over the store's back"},
    {"MatchTestEndToEndTest.FromTheEventListThroughAWholeTestToTheResultAndTheOwnQuestionnaire",
     "MatchTestSectionPanel: the characters' buttons have no graphic"},
    {"RoomsEndToEndTest.AReadyObjectOfCharacter1sRoomGivesItsRewardsOnceAndCoolsDown",
     "room objects are scene objects on no canvas; the engine has no ray cast for them"},
    {"SecretsEndToEndTest.FromTheMainScreenThePlayerExploresCollectsRevealsAndClaimsAMilestone",
     "RewardPanel's cover lies over StandingPicDialogPanel's contentBtn"},
    {"SmallEventsEndToEndTest.AFriendsCodeIsEnteredATasksKeyTakenAndAPuzzlePieceOpened",
     "InviationCodePanel: enter_inviation_code has no graphic"},
    {"SmallEventsEndToEndTest.TheSurveyIsAnsweredFromTheEventListAndPaysItsReward",
     "SurveyPanel: the choices' labels lie over submit"},
    {"StoreEndToEndTest.TheShopSellsAnOfferThroughItsDetailAndTheMysteryPageRefreshesForFree",
     "StoreDetailPanel: the number setting's add has no graphic"},
};

}  // namespace

bool PressesDirectly(std::string_view road) {
    return std::any_of(std::begin(kRoads), std::end(kRoads), [&](const Road& r) { return r.name == road; });
}

}  // namespace norvane
