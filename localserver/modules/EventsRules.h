#pragma once
// The events on the local server: the open-event list and the records of the recurring events
// fetched after login (seven days with its tasks, the sign-in month, the cumulative top-up,
// hide-and-seek, the login cat, the invitation), and the survey.
//
// The recurring rewards are claimed here too: the day's sign-in and the make-ups (push 20040), the
// seven-days tasks, the lottery (the third unreceived slot, or the first when fewer remain) and the
// final reward (pushes 20033 and 20034), the login cat (push 20043) and the top-up tiers and extra
// reward (push 20053). (The testers' requests open the seven days, a day more of them, and the
// login cat's next day, pushed as a claim is.) Each claim pays what its screen shows, from the
// client's tables: a sign-in the Reward row of its day's SignIn row (today's day only, or an
// earlier one as a make-up, which costs the diamonds of the SignInComsume row of the day's next
// make-up, up to the most that table allows a player with or without a monthly card), a seven-days
// task the Reward row of its SevenDaysTask row, the lottery the Reward row its won slot names, the
// final reward the chosen one of the four of its box (the Item row's effect_1), the login cat the
// Reward row of the next day's SevenLogin row, a puzzle piece its JigsawReward row, a top-up tier
// the Reward row its row of the ActivityTotalRecharge table names, and the extra reward the Reward
// row of the record's extra_reward, the survey the Reward row its Activity row names (the first id
// of effectValue), which its screen shows; a delivered purchase adds its Recharge row's price to
// the top-up score, and the seven days' tasks move by the deeds their rows name (EventTasks.h).
// What no table shows (a found picture, the last piece) pays the items its kind lists in the
// claims file. A claim of something not claimable is refused with codes of this server.
//
// A new day: the sign-in's today moves on (a new month starts an empty calendar), the day's
// make-ups start again, the login cat has the day's reward and the seven days open one more.
//
// The invitation: the friend code "FRIEND88" is accepted once, and the first reported share does
// task 1002; a done task's claim gives a silver key (tasks 1001 and 1002) or a gold one, and a key
// opens a puzzle piece, the last one once every other is open.
#include "localserver/EventTasks.h"
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"
#include "tables/RewardModel.h"

#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/ActivityTotalRechargeData.h"
#include "protocol/SprotoType/EnterInvitationActivateData.h"
#include "protocol/SprotoType/PActiveSevenDays.h"
#include "protocol/SprotoType/PAddSevenDaysOpenDays.h"
#include "protocol/SprotoType/PEnterInvitationActivate.h"
#include "protocol/SprotoType/PEnterInvitationCode.h"
#include "protocol/SprotoType/PFinishActivity.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetActivityHideAndSeekData.h"
#include "protocol/SprotoType/PGetActivityHideAndSeekReward.h"
#include "protocol/SprotoType/PGetActivityTotalRechargExtraReward.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeData.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeReward.h"
#include "protocol/SprotoType/PGetSevenDays1In4.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PGetSevenDaysLottery.h"
#include "protocol/SprotoType/PGetSevenDaysTaskReward.h"
#include "protocol/SprotoType/PGetSignInCatData.h"
#include "protocol/SprotoType/PGetSignInCatReward.h"
#include "protocol/SprotoType/PGetSignInData.h"
#include "protocol/SprotoType/PGetSignInDailyReward.h"
#include "protocol/SprotoType/PInvitationClickChr.h"
#include "protocol/SprotoType/PInvitationClickTask.h"
#include "protocol/SprotoType/PTestAddSignInCatDay.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "protocol/SprotoType/SignInData.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvane::EventsRules {

// A price of the make-up sign-ins: the n-th of a day costs `price` diamonds (SignInComsume row);
// the rows with `monthlyCard` set give the most a player with a monthly card may make up a day.
struct MakeUpPrice {
    int times = 0;
    int price = 0;
    bool monthlyCard = false;
};

// A seven-days task as its row of the client's SevenDaysTask table has it: the deed it counts
// (valueType, a column the client does not read), its target (value, which the task row shows
// while the server has sent no progress) and its reward.
struct SevenTaskRow {
    int kind = 0;
    int target = 0;
    int reward = 0;
};

struct EventsState {
    sproto::RecordList<SprotoType::ActivityData> activities;
    std::shared_ptr<SprotoType::SevenDaysData> sevenDays;
    std::shared_ptr<SprotoType::SignInData> signIn;
    std::shared_ptr<SprotoType::ActivityTotalRechargeData> recharge;
    std::shared_ptr<SprotoType::ActivityHideAndSeekData> hideAndSeek;
    std::shared_ptr<SprotoType::SignInCatData> signInCat;
    std::map<std::string, ItemList> claims;  // what each kind of claim no table shows pays
    std::map<int, ItemList> tierRewards;     // top-up tier -> what its row shows
    std::map<int, int> tierScores;           // top-up tier -> the score its row asks for
    std::map<int, int> prices;               // Recharge row -> its price, what a delivered purchase adds to the top-up score
    std::vector<Reward> rewardRows;
    std::map<int, std::vector<std::pair<int, int>>> signInDays;  // sign-in event -> (SignIn row, reward) by day
    std::vector<MakeUpPrice> makeUpPrices;                       // the SignInComsume rows in table order
    std::map<int, SevenTaskRow> sevenTasks;                      // SevenDaysTask rows by id
    std::map<int, std::map<int, int>> catRewards;                // login-cat event -> day -> reward
    std::map<int, int> pieceRewards;                             // puzzle piece -> its JigsawReward reward
    std::map<int, int> boxRewards;                               // item -> the reward of its box (effect_1)
    std::shared_ptr<SprotoType::EnterInvitationActivateData> invitation;
    bool surveyDone = false;
    std::string surveyAnswers;
    ItemList surveyReward;  // what the survey pays: the Reward row its screen shows
};

// The claims file ({"found": [ItemData...], "lastPiece": [...]}: the lists by kind); false with
// the reason when it is not so.
bool ReadClaims(const std::string& text, std::map<std::string, ItemList>& out, std::string& why);
// What the top-up tiers of the client's table show and ask for (after the Reward rows are read).
void ReadTierRewards(LocalServerSetup& setup, EventsState& events);
// What the claims pay as the client's tables show them (see the top of the file).
void ReadShownRewards(LocalServerSetup& setup, EventsState& events);

// A new day (see the top of the file), each change pushed.
void NewDay(LocalServerCall& call, int days);
// The seven days' tasks that count the deed: each record below its target moves by `count` (a
// task the server has sent no record of gets one, with its row's target) and one that reaches
// the target can be claimed (state 1). While the seven days run; the changed records are pushed.
void CountSevenDays(LocalServerCall& call, EventTaskKind kind, int chr, int count);
// A delivered purchase adds its Recharge row's price to the top-up score; the tiers (and the
// extra reward) the score now reaches can be claimed. The record is pushed.
void CountTopUp(LocalServerCall& call, int rechargeId);

SprotoType::PGetActivities::response GetActivities(const SprotoType::PGetActivities::request& req, LocalServerCall& call);
SprotoType::PGetSevenDaysData::response GetSevenDays(const SprotoType::PGetSevenDaysData::request& req, LocalServerCall& call);
SprotoType::PGetSignInData::response GetSignIn(const SprotoType::PGetSignInData::request& req, LocalServerCall& call);
SprotoType::PGetActivityTotalRechargeData::response GetTopUp(const SprotoType::PGetActivityTotalRechargeData::request& req,
                                                             LocalServerCall& call);
SprotoType::PGetActivityHideAndSeekData::response GetHideAndSeek(const SprotoType::PGetActivityHideAndSeekData::request& req,
                                                                 LocalServerCall& call);
SprotoType::PGetSignInCatData::response GetLoginCat(const SprotoType::PGetSignInCatData::request& req, LocalServerCall& call);

// Today's day is signed for free; an earlier one is made up for the price of the day's next
// make-up while make-ups are left today. Either pays the day's reward. Refused for a day signed,
// another day than today (or a later one for a make-up), and without make-ups left or short of
// their price.
SprotoType::PGetSignInDailyReward::response SignIn(const SprotoType::PGetSignInDailyReward::request& req, LocalServerCall& call);
// Refused for a task not done.
SprotoType::PGetSevenDaysTaskReward::response ClaimSevenDaysTask(const SprotoType::PGetSevenDaysTaskReward::request& req,
                                                                 LocalServerCall& call);
// Refused short of the spin's points and with every slot received.
SprotoType::PGetSevenDaysLottery::response SpinSevenDays(const SprotoType::PGetSevenDaysLottery::request& req,
                                                         LocalServerCall& call);
// Refused until the box can be claimed, and for a slot the box has not.
SprotoType::PGetSevenDays1In4::response ClaimSevenDaysBox(const SprotoType::PGetSevenDays1In4::request& req, LocalServerCall& call);
// Refused once the day's reward is taken and after the seventh day.
SprotoType::PGetSignInCatReward::response ClaimLoginCat(const SprotoType::PGetSignInCatReward::request& req, LocalServerCall& call);
// The testers' requests: the seven days opened (from today, for seven days, when they had ended)
// or opened one day further, and the login cat's next day made claimable now; each pushes what
// changed, and the last two are refused when there is nothing left to open.
SprotoType::PActiveSevenDays::response OpenSevenDays(const SprotoType::PActiveSevenDays::request& req, LocalServerCall& call);
SprotoType::PAddSevenDaysOpenDays::response OpenOneMoreDay(const SprotoType::PAddSevenDaysOpenDays::request& req,
                                                           LocalServerCall& call);
SprotoType::PTestAddSignInCatDay::response OpenLoginCatDay(const SprotoType::PTestAddSignInCatDay::request& req,
                                                           LocalServerCall& call);
// Refused for a tier not reached or claimed.
SprotoType::PGetActivityTotalRechargeReward::response ClaimTopUpTier(const SprotoType::PGetActivityTotalRechargeReward::request& req,
                                                                     LocalServerCall& call);
// Refused for an extra reward not reached or claimed.
SprotoType::PGetActivityTotalRechargExtraReward::response ClaimTopUpExtra(
    const SprotoType::PGetActivityTotalRechargExtraReward::request& req, LocalServerCall& call);

// A found picture pays its claim and leaves the event's list; the last one ends the event.
// Refused for a picture not hidden.
SprotoType::PGetActivityHideAndSeekReward::response ClaimFoundPicture(const SprotoType::PGetActivityHideAndSeekReward::request& req,
                                                                      LocalServerCall& call);
// The survey's answers are taken once; they pay the survey's reward and it leaves the event list.
// Refused for another event, no answers and a second time.
SprotoType::PFinishActivity::response FinishSurvey(const SprotoType::PFinishActivity::request& req, LocalServerCall& call);
SprotoType::PEnterInvitationActivate::response GetInvitation(const SprotoType::PEnterInvitationActivate::request& req,
                                                             LocalServerCall& call);
// A reported share (other_share 1) or a friend's code; refused for a code that is not a friend's
// and once a code is taken.
SprotoType::PEnterInvitationCode::response EnterInvitationCode(const SprotoType::PEnterInvitationCode::request& req,
                                                               LocalServerCall& call);
// Refused for a task not done.
SprotoType::PInvitationClickTask::response ClaimInvitationKey(const SprotoType::PInvitationClickTask::request& req,
                                                              LocalServerCall& call);
// Refused for a piece open, the last one before the others and without its key.
SprotoType::PInvitationClickChr::response OpenPuzzlePiece(const SprotoType::PInvitationClickChr::request& req,
                                                          LocalServerCall& call);

}  // namespace Norvane::EventsRules
