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
    {"BattleScreenEndToEndTest.AHealingBattleIsPlayedByDraggingCardsThroughTheConsole",
     "CardGameMainPanel has no template: cardLibraryBtn has no graphic"},
    {"CardsEndToEndTest.OneKeyLevelUpFromTheMainScreensCardButton",
     "CardsPanel: the ad lies over the cards' buttons"},
    {"FeatureLinksEndToEndTest.TheCardCollectionsGenealogyButtonOpensTheCharactersFamilyTree",
     "CardsPanel: genealogy has no graphic"},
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
    {"LotteryEndToEndTest.AFreeDigFromTheMainScreensLotteryButtonToTheCardAndBack",
     "the lottery scene: StartFreeExtractBtn has no graphic"},
    {"MainscreenEndToEndTest.TheProgramReachesTheMainScreenAndItsEntriesAnswer",
     "MessageTopBarPanel: the new-message bar's head lies over the store's back"},
    {"MatchTestEndToEndTest.FromTheEventListThroughAWholeTestToTheResultAndTheOwnQuestionnaire",
     "MatchTestSectionPanel: the characters' buttons have no graphic"},
    {"SmallEventsEndToEndTest.AFriendsCodeIsEnteredATasksKeyTakenAndAPuzzlePieceOpened",
     "InviationCodePanel: enter_inviation_code has no graphic"},
    {"SmallEventsEndToEndTest.TheSurveyIsAnsweredFromTheEventListAndPaysItsReward",
     "SurveyPanel: the choices' labels lie over submit"},
    {"SpringEndToEndTest.FromTheHubThePlayerClaimsATaskAndBuysInTheShopWithCoins",
     "SpringTaskPanel: the task rows lie over main_task_exchange"},
    {"SpringEndToEndTest.TheHubBuysFireworksAndClaimsTheFreePack",
     "SpringPackagePanel: the pack rows' buttons have no graphic"},
    {"SpringEndToEndTest.TheJumpOpensTheHubWhereThePlayerTurnsCardsAndClaimsAStage",
     "SpringBeastPanel: the map's level buttons have no graphic"},
    {"StoreEndToEndTest.TheShopSellsAnOfferThroughItsDetailAndTheMysteryPageRefreshesForFree",
     "StoreDetailPanel: the number setting's add has no graphic"},
};

}  // namespace

bool PressesDirectly(std::string_view road) {
    return std::any_of(std::begin(kRoads), std::end(kRoads), [&](const Road& r) { return r.name == road; });
}

}  // namespace norvane
