/*
 * Keeps the client's copy of the server's event data and sends the requests of the event screens.
 * A completed login fetches the main records, pushes then replace or merge them, and the getters
 * read whatever has arrived, so they must cope with records that are still null. Most requests go
 * through SendThen, which sorts replies into refused and successful; a successful one updates the
 * stored record first and runs the screen's callback after it, so the callback can read the new
 * state. Screens that stay open learn of pushes through QEventSystem events, sent after the data
 * is stored.
 */
#include "events/ActivityProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/util/CallbackRunner.h"
#include "engine/Log.h"
#include "events/ActivityModel.h"
#include "items/rewards/RewardExtension.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "protocol/ActivityRules.h"
#include "protocol/ListRules.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearStageData.h"
#include "protocol/SprotoType/ActivityNewYearTaskData.h"
#include "protocol/SprotoType/ActivityNewYearTypeTaskData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/BirthdayTaskData.h"
#include "protocol/SprotoType/ChrQuestionnaire.h"
#include "protocol/SprotoType/EnterInvitationActivateData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityFreeOrder.h"
#include "protocol/SprotoType/PActivityNewYearBuyFireworks.h"
#include "protocol/SprotoType/PActivityNewYearGetStageReward.h"
#include "protocol/SprotoType/PActivityNewYearOpenStageCard.h"
#include "protocol/SprotoType/PActivityTempleLottery.h"
#include "protocol/SprotoType/PActivityTempleRiddleResult.h"
#include "protocol/SprotoType/PActivityTempleSignIn.h"
#include "protocol/SprotoType/PBuyActivityNewYearGoods.h"
#include "protocol/SprotoType/PBuyActivityTempleGoods.h"
#include "protocol/SprotoType/PChallengeDialogueClick.h"
#include "protocol/SprotoType/PEnterInvitationActivate.h"
#include "protocol/SprotoType/PEnterInvitationCode.h"
#include "protocol/SprotoType/PEntryQuestionnaire.h"
#include "protocol/SprotoType/PEntryTacitChallenge.h"
#include "protocol/SprotoType/PFinishActivity.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetActivityBirthdayTaskData.h"
#include "protocol/SprotoType/PGetActivityNewYearData.h"
#include "protocol/SprotoType/PGetActivityNewYearShopData.h"
#include "protocol/SprotoType/PGetActivityNewYearTaskData.h"
#include "protocol/SprotoType/PGetActivityNewYearTaskReward.h"
#include "protocol/SprotoType/PGetActivityTempleData.h"
#include "protocol/SprotoType/PGetActivityTempleShopData.h"
#include "protocol/SprotoType/PGetActivityTopUpData.h"
#include "protocol/SprotoType/PGetBirthdayTaskReward.h"
#include "protocol/SprotoType/PGetSignInCatData.h"
#include "protocol/SprotoType/PGetSignInCatReward.h"
#include "protocol/SprotoType/PInvitationClickChr.h"
#include "protocol/SprotoType/PInvitationClickTask.h"
#include "protocol/SprotoType/PQuestionClick.h"
#include "protocol/SprotoType/PRefreshActivityTempleRiddleData.h"
#include "protocol/SprotoType/PResultClick.h"
#include "protocol/SprotoType/PSaveQuestionResult.h"
#include "protocol/SprotoType/PShareDialogueClick.h"
#include "protocol/SprotoType/PShareSave.h"
#include "protocol/SprotoType/PUpdateActivityBirthdayData.h"
#include "protocol/SprotoType/PUpdateActivityData.h"
#include "protocol/SprotoType/PUpdateActivityNewYearData.h"
#include "protocol/SprotoType/PUpdateActivityTempleData.h"
#include "protocol/SprotoType/PUpdateInvitationData.h"
#include "protocol/SprotoType/PUpdateQuestionChallenge.h"
#include "protocol/SprotoType/PUpdateQuestionShare.h"
#include "protocol/SprotoType/PUpdateSignInCatData.h"
#include "protocol/SprotoType/QuestionChrData.h"
#include "protocol/SprotoType/QuestionData.h"
#include "protocol/SprotoType/QuestionResult.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "protocol/SprotoType/TopUpActivityData.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/UITexts.h"

#include <exception>

namespace Norvane {
namespace {

using namespace SprotoType;

// Callbacks handed in by screens are run through this object with a label naming the request, not
// called directly.
constexpr CallbackRunner Call{"ActivityProxy"};

// A null or empty list shows no box, so callers can pass a reply's items without checking. Only
// the survey and the match test show their rewards from here; the other requests hand the items to
// their callback.
void ShowRewardBox(const ActivityProxy::Items& items) {
    if (!items || items->empty()) return;
    MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items));
}

}  // namespace

// Icon names by event id, then by currency type. A new event currency needs an entry here for its
// icon and a branch in GetActivityCurrencyNum for its amount.
ActivityProxy::ActivityProxy() {
    activityCurrencyIcon[kTempleFair][kTempleCoins] = "Temple_icon_copper";
    activityCurrencyIcon[kSpringFestival][kSpringCoins] = "icon_SpringFestival02";
}

ActivityProxy::~ActivityProxy() = default;

// Sends one request and splits the reply in two: onSuccess gets the proxy and the typed response,
// onRefused gets nothing. Continue passes the proxy in as self, so the handlers use self and need
// not capture this.
template <class P>
void ActivityProxy::SendThen(std::shared_ptr<typename P::request> req,
                             std::function<void(ActivityProxy&, typename P::response&)> onSuccess,
                             std::function<void()> onRefused) {
    using Rsp = typename P::response;
    // Requests without fields are passed as null and get an empty record here.
    if (!req) req = std::make_shared<typename P::request>();
    NetSender::Send<P>(
        req, Continue([onSuccess = std::move(onSuccess), onRefused = std::move(onRefused)](ActivityProxy& self,
                                                                                           const RecordPtr& reply) {
            auto rsp = RecordAs<Rsp>(reply);
            // A reply that is missing or not of the expected type is treated like one with a
            // non-zero result. onSuccess does not run then, so stored data stays as it was, and a
            // request made without onRefused tells its caller nothing.
            if (!rsp || rsp->result() != 0) {
                Call("a refused reply", onRefused);
                return;
            }
            onSuccess(self, *rsp);
        }));
}

// Turns a member function into the receiver's handler for push P. What the member returns is
// handed back to the receiver; the handlers in this class return null.
template <class P>
void ActivityProxy::BindPush(RecordPtr (ActivityProxy::*on)(const RecordPtr&)) {
    // The handler holds a plain this, which is why it is registered through liveness_.Wrap.
    NetReceiver::AddHandler<P>(liveness_.Wrap([this, on](const RecordPtr& record) -> RecordPtr {
        return (this->*on)(record);
    }));
}

// ---- lifecycle ----

void ActivityProxy::OnRegister() {
    // Each push bound below has its RemoveHandler in OnRemove. Add and remove them in pairs, or a
    // handler stays registered after the proxy has been removed.
    Proxy::OnRegister();
    subscriptions_.Listen<&ActivityProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    BindPush<Protocol::PUpdateActivityData>(&ActivityProxy::OnActivityUpdate);
    BindPush<Protocol::PUpdateSignInCatData>(&ActivityProxy::OnSignInCatDataUpdate);
    BindPush<Protocol::PUpdateQuestionChallenge>(&ActivityProxy::OnUpdateQuestionChallenge);
    BindPush<Protocol::PUpdateQuestionShare>(&ActivityProxy::OnUpdateQuestionShare);
    BindPush<Protocol::PUpdateInvitationData>(&ActivityProxy::OnUpdateInvitationCodeData);
    BindPush<Protocol::PUpdateActivityTempleData>(&ActivityProxy::OnActivityTempleDataUpdate);
    BindPush<Protocol::PUpdateActivityNewYearData>(&ActivityProxy::OnActivityNewYearDataUpdata);
    BindPush<Protocol::PUpdateActivityBirthdayData>(&ActivityProxy::OnActivityBirthdayDataUpdate);
}

// Takes off the same eight push handlers that OnRegister put on.
void ActivityProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateActivityData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateSignInCatData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateQuestionChallenge>();
    NetReceiver::RemoveHandler<Protocol::PUpdateQuestionShare>();
    NetReceiver::RemoveHandler<Protocol::PUpdateInvitationData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateActivityTempleData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateActivityNewYearData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateActivityBirthdayData>();
}

void ActivityProxy::OnLoginComplete(int /*key*/, const EventArgs& /*args*/) {
    // The eight fetches go out together without waiting for each other, so no handler may count on
    // another's reply. Each reply replaces its field whole, and a refused one keeps the old value,
    // which after a second login is that of the first. No event is sent when they arrive.
    SendThen<PGetActivities>(nullptr, [](ActivityProxy& self, PGetActivities::response& r) { self.data = r.data(); });
    SendThen<PGetSignInCatData>(nullptr,
                                [](ActivityProxy& self, PGetSignInCatData::response& r) { self.signInCatData = r.data(); });
    SendThen<PEntryTacitChallenge>(nullptr,
                                   [](ActivityProxy& self, PEntryTacitChallenge::response& r) { self.questionData = r.data(); });
    SendThen<PEntryQuestionnaire>(
        nullptr, [](ActivityProxy& self, PEntryQuestionnaire::response& r) { self.chrQuestionnaire = r.data(); });
    SendThen<PEnterInvitationActivate>(
        nullptr, [](ActivityProxy& self, PEnterInvitationActivate::response& r) { self.invitationCodeData = r.data(); });
    SendThen<PGetActivityTempleData>(nullptr,
                                     [](ActivityProxy& self, PGetActivityTempleData::response& r) { self.templeData = r.data(); });
    // The temple shop's goods are a separate record from templeData. A temple push does not touch
    // them; a purchase does, through UpdateTempleGoodsData.
    SendThen<PGetActivityTempleShopData>(
        nullptr, [](ActivityProxy& self, PGetActivityTempleShopData::response& r) { self.templeGoodsData = r.data(); });
    // springData stays null until this succeeds. The shop and task requests later write their
    // goods and tasks into this same record.
    SendThen<PGetActivityNewYearData>(nullptr,
                                      [](ActivityProxy& self, PGetActivityNewYearData::response& r) { self.springData = r.data(); });
}

// ---- pushes ----

RecordPtr ActivityProxy::OnActivityUpdate(const RecordPtr& push) {
    // The push carries changed events, not the full list: they are matched to the stored ones by
    // id. With 4001 and 3001 stored, a push of 3001 and 8 replaces 3001 and adds 8.
    auto req = RecordAs<PUpdateActivityData::request>(push);
    const auto pushed = req ? req->data() : nullptr;
    // A push before the first fetch starts the list; the fetch's reply replaces it whole.
    if (!data) data = std::make_shared<std::vector<ActivityPtr>>();
    ListRules::ReplaceOrAppendAll(data, pushed, [](const ActivityData& a) -> int64_t { return a.id(); });
    // Listeners get the pushed events, not the whole list, and get null when the push could not be
    // read or had no data. The stored list is already up to date here, so they may ask the proxy
    // for the rest.
    QEventSystem::SendEvent(GameSystemEvents::OnActivitiesUpdate, {pushed});
    return nullptr;
}

RecordPtr ActivityProxy::OnSignInCatDataUpdate(const RecordPtr& push) {
    // Stores without sending an event, unlike the other pushes, so an open screen is not told of
    // the change.
    if (auto req = RecordAs<PUpdateSignInCatData::request>(push)) signInCatData = req->data();
    return nullptr;
}

RecordPtr ActivityProxy::OnUpdateQuestionChallenge(const RecordPtr& push) {
    auto req = RecordAs<PUpdateQuestionChallenge::request>(push);
    // An unreadable push ends here, before the store and the event, so the last good record stays.
    if (!req) return nullptr;
    // Stored before the event goes out: a listener that reads the proxy instead of the event's
    // argument must find the new record.
    questionData = req->data();
    QEventSystem::SendEvent(GameSystemEvents::OnQuestionChallengeUpdate, {questionData});
    return nullptr;
}

RecordPtr ActivityProxy::OnUpdateQuestionShare(const RecordPtr& push) {
    auto req = RecordAs<PUpdateQuestionShare::request>(push);
    if (!req) return nullptr;
    // Replaced whole, like the match test's record above. The event passes the same shared record,
    // not a copy.
    chrQuestionnaire = req->data();
    QEventSystem::SendEvent(GameSystemEvents::OnQuestionShareUpdate, {chrQuestionnaire});
    return nullptr;
}

RecordPtr ActivityProxy::OnUpdateInvitationCodeData(const RecordPtr& push) {
    auto req = RecordAs<PUpdateInvitationData::request>(push);
    if (!req) return nullptr;
    // A readable push without data sets this to null, and the event then carries null too, so
    // listeners have to check.
    invitationCodeData = req->data();
    QEventSystem::SendEvent(GameSystemEvents::OnInvitationCodeUpdate, {invitationCodeData});
    return nullptr;
}

RecordPtr ActivityProxy::OnActivityTempleDataUpdate(const RecordPtr& push) {
    auto req = RecordAs<PUpdateActivityTempleData::request>(push);
    if (!req) return nullptr;
    // The coin count lives in this record, so GetActivityCurrencyNum follows the push at once.
    templeData = req->data();
    QEventSystem::SendEvent(GameSystemEvents::OnTempleDataUpdate, {templeData});
    return nullptr;
}

RecordPtr ActivityProxy::OnActivityNewYearDataUpdata(const RecordPtr& push) {
    auto req = RecordAs<PUpdateActivityNewYearData::request>(push);
    // Merged into the stored record, not put in its place, because that record also holds the
    // goods and tasks written in by the shop and task replies. With nothing stored yet, the push
    // is not kept.
    if (req && req->data()) ListRules::MergeIfStored(springData, *req->data());
    // Both events go out even if the push held no data, and neither carries an argument: listeners
    // read springData again.
    QEventSystem::SendEvent(GameSystemEvents::OnSpringDataUpdate);
    QEventSystem::SendEvent(GameSystemEvents::OnSpringGoodsDataUpdate);
    return nullptr;
}

// Nothing of the birthday tasks is stored here, so the push's content is ignored. It is only a
// signal for screens to ask again through RequestGetActivityBirthdayTaskData.
RecordPtr ActivityProxy::OnActivityBirthdayDataUpdate(const RecordPtr&) {
    QEventSystem::SendEvent(GameSystemEvents::OnBirthdayDataUpdate);
    return nullptr;
}

// ---- the event list ----

std::vector<int> ActivityProxy::GetActiveActivities() const {
    // Checks the server's state alone. An event outside its time span, or one whose table row
    // keeps it off the list, is included here although GetAllActivity leaves it out.
    std::vector<int> ids;
    if (data)
        for (const ActivityPtr& a : *data)
            if (a && a->state() == 1) ids.push_back(a->id());
    return ids;
}

ActivityProxy::ActivityPtr ActivityProxy::GetActivityData(int id) const {
    // Null when the event is not stored, which GetActivityState relies on. The key is widened to
    // 64 bits to match the id lookup used by ListRules.
    return ListRules::FindBy(data, id, [](const ActivityData& a) -> int64_t { return a.id(); });
}

ActivityProxy::ActivityList ActivityProxy::GetAllActivity() const {
    // An event is shown if its table row lists it, its time span is valid and its state is 1. The
    // result keeps the stored order, so the list screen sorts it itself, and it shares the stored
    // records, so changing one changes the proxy's data.
    ActivityList shown;
    if (!data) return shown;
    for (const ActivityPtr& a : *data) {
        if (!a) continue;
        const Activity* row = ActivityModel::Instance().GetActivityById(a->id());
        // An event the server sends but the local table does not know has no row to draw from, so
        // it is skipped like one marked as not listed.
        if (!row || !row->isInList) continue;
        if (!UITexts::ActivityTimeIsValid(a->start_time(), a->end_time())) continue;
        if (a->state() != 1) continue;
        shown.push_back(a);
    }
    return shown;
}

int ActivityProxy::GetActivityState(int id) const {
    // -1 means the event is not stored at all; any other value is the server's state, with 1 for
    // open.
    auto a = GetActivityData(id);
    return a ? a->state() : -1;
}

int ActivityProxy::GetActivityCurrencyNum(int activityId, int currencyType) const {
    // 0 stands for no coins, for data that has not arrived and for an unknown pair of event and
    // currency. Callers cannot tell these apart.
    if (activityId == kSpringFestival && currencyType == kSpringCoins) return springData ? springData->coin_count() : 0;
    if (activityId == kTempleFair && currencyType == kTempleCoins) return templeData ? templeData->coin_count() : 0;
    return 0;
}

std::string ActivityProxy::GetActivityCurrencyIcon(int activityId, int currencyType) const {
    // Looked up with find on both levels, since operator[] would add empty entries and cannot be
    // used in a const method. An unknown pair gives an empty name.
    auto event = activityCurrencyIcon.find(activityId);
    if (event == activityCurrencyIcon.end()) return {};
    auto icon = event->second.find(currencyType);
    return icon == event->second.end() ? std::string() : icon->second;
}

std::string ActivityProxy::JoinSurveyAnswers(const std::vector<std::string>& answers) {
    std::string joined;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The comma goes before each answer but the first, so an empty answer keeps its place:
        // "a", "", "c" becomes "a,,c". No answers give an empty string.
        if (i) joined += ',';
        joined += answers[i];
    }
    return joined;
}

void ActivityProxy::FinishSurvey(int id, const std::vector<std::string>& answers) {
    // There is no callback: a success shows the rewards and a refusal shows nothing. The stored
    // event keeps its state here; a change comes with the activity push.
    auto req = std::make_shared<PFinishActivity::request>();
    req->set_id(id);
    req->set_data(JoinSurveyAnswers(answers));
    SendThen<PFinishActivity>(req, [](ActivityProxy&, PFinishActivity::response& r) { ShowRewardBox(r.items()); });
}

// ---- the sign-in cat, the match test, invitation codes, birthdays ----

std::shared_ptr<QuestionChrData> ActivityProxy::GetChrQuestionData(int chr) const {
    // The raw pointer is null until the match test's record has arrived.
    return ActivityRules::QuizOf(questionData.get(), chr);
}

void ActivityProxy::RequestGetSignInCatReward(std::function<void(bool, const Items&)> callback) {
    // Sent without SendThen because this callback wants both outcomes: true with the items, or
    // false with a null list. signInCatData is left alone and changes with its own push or the
    // next login.
    NetSender::Send<Protocol::PGetSignInCatReward>(
        std::make_shared<PGetSignInCatReward::request>(),
        Continue([callback = std::move(callback)](ActivityProxy&, const RecordPtr& reply) {
            auto rsp = RecordAs<PGetSignInCatReward::response>(reply);
            if (rsp && rsp->result() == 0)
                Call("RequestGetSignInCatReward", callback, true, rsp->items());
            else
                Call("RequestGetSignInCatReward", callback, false, Items());
        }));
}

void ActivityProxy::RequestTacutChallenge(int chr, std::function<void(const sproto::List<int32_t>&)> callback) {
    // The callback receives the question ids of this character. On a refusal it is not run, so the
    // caller must not wait for it to unlock anything.
    auto req = std::make_shared<PQuestionClick::request>();
    req->set_chr(chr);
    SendThen<PQuestionClick>(req, [callback = std::move(callback)](ActivityProxy&, PQuestionClick::response& r) {
        Call("RequestTacutChallenge", callback, r.id_list());
    });
}

void ActivityProxy::RequestTacutChallengeSubmit(int chr, int value, std::function<void(int, int)> callback,
                                                std::function<void()> refused) {
    auto req = std::make_shared<PResultClick::request>();
    req->set_chr(chr);
    req->set_value(value);
    SendThen<PResultClick>(req, [callback = std::move(callback)](ActivityProxy&, PResultClick::response& r) {
        // The reward box is asked for before the callback runs, so whatever the callback opens
        // comes after it. Without items there is no box and the callback runs alone.
        ShowRewardBox(r.items());
        Call("RequestTacutChallengeSubmit", callback, r.review_id(), r.chr_review_id());
    }, std::move(refused));
}

void ActivityProxy::RequestMatchTestDialogFinish(int chr) {
    // No reply handler is given: the server is told that the dialogue ended and nothing here
    // depends on its answer.
    auto req = std::make_shared<PChallengeDialogueClick::request>();
    req->set_chr(chr);
    NetSender::Send<Protocol::PChallengeDialogueClick>(req);
}

void ActivityProxy::RequestShareDialogFinish(int chr) {
    // The same one-way notice for the share dialogue.
    auto req = std::make_shared<PShareDialogueClick::request>();
    req->set_chr(chr);
    NetSender::Send<Protocol::PShareDialogueClick>(req);
}

void ActivityProxy::RequestSaveQuestionnaire(sproto::RecordList<QuestionResult> results, std::function<void()> callback,
                                             std::function<void()> refused) {
    // Exactly one of the two functions is run once the reply is handled: callback for result 0,
    // refused for anything else. The questionnaire record is not changed here; it follows its
    // push.
    auto req = std::make_shared<PSaveQuestionResult::request>();
    req->set_result_list(std::move(results));
    SendThen<PSaveQuestionResult>(req, [callback = std::move(callback)](ActivityProxy&, PSaveQuestionResult::response&) {
        Call("RequestSaveQuestionnaire", callback);
    }, std::move(refused));
}

void ActivityProxy::RequestShareQuestionnaire(int chr, std::function<void()> callback) {
    // Success is reported by the callback alone, without data. chrQuestionnaire changes when its
    // push arrives, so the callback may still read the old one.
    auto req = std::make_shared<PShareSave::request>();
    req->set_chr(chr);
    SendThen<PShareSave>(req, [callback = std::move(callback)](ActivityProxy&, PShareSave::response&) {
        Call("RequestShareQuestionnaire", callback);
    });
}

void ActivityProxy::RequestEnterInvitationCode(const std::string& code, int type, std::function<void()> callback) {
    // The type travels in the field other_share. A rejected code runs no callback.
    auto req = std::make_shared<PEnterInvitationCode::request>();
    req->set_code(code);
    req->set_other_share(type);
    SendThen<PEnterInvitationCode>(req, [callback = std::move(callback)](ActivityProxy&, PEnterInvitationCode::response&) {
        Call("RequestEnterInvitationCode", callback);
    });
}

void ActivityProxy::RequestInvitationCodeTaskComplete(int id, std::function<void()> callback) {
    // The stored invitation data is left as it is; the invitation push brings the new task state
    // and its event.
    auto req = std::make_shared<PInvitationClickTask::request>();
    req->set_id(id);
    SendThen<PInvitationClickTask>(req, [callback = std::move(callback)](ActivityProxy&, PInvitationClickTask::response&) {
        Call("RequestInvitationCodeTaskComplete", callback);
    });
}

void ActivityProxy::RequestInvitationCodeGetReward(int id, ItemsCallback callback) {
    // The items go to the callback and no box is shown here, so showing them is up to the caller.
    auto req = std::make_shared<PInvitationClickChr::request>();
    req->set_id(id);
    SendThen<PInvitationClickChr>(req, [callback = std::move(callback)](ActivityProxy&, PInvitationClickChr::response& r) {
        Call("RequestInvitationCodeGetReward", callback, r.items());
    });
}

void ActivityProxy::RequestGetActivityBirthdayTaskData(int id,
                                                       std::function<void(const std::shared_ptr<BirthdayTaskData>&)> callback) {
    // Asked afresh on each call and passed straight on. The proxy keeps no copy, which is why the
    // birthday push has nothing to update.
    auto req = std::make_shared<PGetActivityBirthdayTaskData::request>();
    req->set_id(id);
    SendThen<PGetActivityBirthdayTaskData>(
        req, [callback = std::move(callback)](ActivityProxy&, PGetActivityBirthdayTaskData::response& r) {
            Call("RequestGetActivityBirthdayTaskData", callback, r.data());
        });
}

void ActivityProxy::RequestGetBirthdayTaskReward(int id, ItemsCallback callback) {
    // As with the invitation rewards, the caller shows the items. It also has to ask for the task
    // data again if it wants the new state.
    auto req = std::make_shared<PGetBirthdayTaskReward::request>();
    req->set_id(id);
    SendThen<PGetBirthdayTaskReward>(req, [callback = std::move(callback)](ActivityProxy&, PGetBirthdayTaskReward::response& r) {
        Call("RequestGetBirthdayTaskReward", callback, r.items());
    });
}

// ---- the temple fair ----

void ActivityProxy::RequestTempleData(std::function<void()> callback) {
    // The same fetch as at login, for a screen that wants fresh data before it opens. The record
    // is stored first, so the callback can read it from the proxy.
    SendThen<PGetActivityTempleData>(nullptr, [callback = std::move(callback)](ActivityProxy& self, PGetActivityTempleData::response& r) {
        self.templeData = r.data();
        Call("RequestTempleData", callback);
    });
}

void ActivityProxy::RequestRefreshActivityTempleRiddleData(std::function<void()> callback) {
    SendThen<PRefreshActivityTempleRiddleData>(
        nullptr, [callback = std::move(callback)](ActivityProxy& self, PRefreshActivityTempleRiddleData::response& r) {
            // The reply holds the complete temple record, not just the new riddles, so it replaces
            // the stored one.
            self.templeData = r.data();
            Call("RequestRefreshActivityTempleRiddleData", callback);
        });
}

void ActivityProxy::RequestActivityTempleRiddleResult(int group, int id, bool right, ItemsCallback callback) {
    auto req = std::make_shared<PActivityTempleRiddleResult::request>();
    req->set_riddle_group(group);
    req->set_id(id);
    // The server expects 1 for a right answer and 2 for a wrong one, so the bool must not be sent
    // as 1 or 0.
    req->set_result(right ? 1 : 2);
    SendThen<PActivityTempleRiddleResult>(
        req, [callback = std::move(callback)](ActivityProxy& self, PActivityTempleRiddleResult::response& r) {
            self.templeData = r.data();
            Call("RequestActivityTempleRiddleResult", callback, r.items());
        });
}

void ActivityProxy::RequestActivityTempleLottery(ItemsCallback callback) {
    SendThen<PActivityTempleLottery>(nullptr, [callback = std::move(callback)](ActivityProxy& self, PActivityTempleLottery::response& r) {
        // Stored before the callback, so a coin count read there already includes the cost or gain
        // of this draw.
        self.templeData = r.data();
        Call("RequestActivityTempleLottery", callback, r.items());
    });
}

void ActivityProxy::RequestActivityTempleSignIn(std::function<void(const Items&, int)> callback, std::function<void()> onRefused) {
    SendThen<PActivityTempleSignIn>(
        nullptr,
        [callback = std::move(callback)](ActivityProxy& self, PActivityTempleSignIn::response& r) {
            // The callback gets the items and also spds_id from the reply, narrowed to int.
            // onRefused lets the screen recover when the sign-in is turned down.
            self.templeData = r.data();
            Call("RequestActivityTempleSignIn", callback, r.items(), static_cast<int>(r.spds_id()));
        },
        std::move(onRefused));
}

void ActivityProxy::RequestBuyActivityTempleGoods(int id, int count, ItemsCallback callback) {
    auto req = std::make_shared<PBuyActivityTempleGoods::request>();
    req->set_goods_id(id);
    req->set_num(count);
    SendThen<PBuyActivityTempleGoods>(req, [callback = std::move(callback)](ActivityProxy& self, PBuyActivityTempleGoods::response& r) {
        // One reply updates two records: the bought goods are applied to the stored shop list, and
        // the temple record with its coins is replaced. Both must be done before the callback, or
        // a screen redrawn there would show old stock or old coins.
        self.UpdateTempleGoodsData(r.data());
        self.templeData = r.temple_data();
        Call("RequestBuyActivityTempleGoods", callback, r.items());
    });
}

void ActivityProxy::UpdateTempleGoodsData(const GoodsList& goods) {
    // Hands over the stored list together with the purchase, since the reply lists goods to apply
    // to it and is not stored as the new list.
    ActivityRules::ApplyTempleGoodsPurchase(templeGoodsData, goods);
}

// ---- the spring festival ----

void ActivityProxy::RequestGetSpringShopData(std::function<void(const GoodsMap&)> callback) {
    SendThen<PGetActivityNewYearShopData>(
        nullptr, [callback = std::move(callback)](ActivityProxy& self, PGetActivityNewYearShopData::response& r) {
            // The goods are written into springData, whose pointer is null if the login fetch has
            // not succeeded. The callback gets the reply's own map, so the screen can be filled in
            // either case.
            ActivityRules::SetNewYearGoods(self.springData.get(), r.data());
            Call("RequestGetSpringShopData", callback, r.data());
        });
}

void ActivityProxy::RequestGetSpringTaskData(
    std::function<void(const sproto::RecordMap<ActivityNewYearTaskData>&, const std::shared_ptr<ActivityNewYearTypeTaskData>&)>
        callback) {
    SendThen<PGetActivityNewYearTaskData>(
        nullptr, [callback = std::move(callback)](ActivityProxy& self, PGetActivityNewYearTaskData::response& r) {
            // Tasks and their grouping by type are stored in one call, so the two stay in step.
            // The callback gets both from the reply, as with the shop.
            ActivityRules::SetNewYearTasks(self.springData.get(), r.data(), r.type_task_ids());
            Call("RequestGetSpringTaskData", callback, r.data(), r.type_task_ids());
        });
}

void ActivityProxy::RequestSpringBuyCracker(ItemsCallback callback) {
    // springData, and with it the coin count, is not changed by this reply; the new values come
    // with the festival's push, which is merged there.
    SendThen<PActivityNewYearBuyFireworks>(
        nullptr, [callback = std::move(callback)](ActivityProxy&, PActivityNewYearBuyFireworks::response& r) {
            Call("RequestSpringBuyCracker", callback, r.items());
        });
}

void ActivityProxy::RequestSpringBeastLevelComplete(int id, ItemsCallback callback, std::function<void()> refused) {
    // Refusals are passed on here, unlike in the festival's other requests, so the caller can
    // react to a stage the server does not accept.
    auto req = std::make_shared<PActivityNewYearGetStageReward::request>();
    req->set_id(id);
    SendThen<PActivityNewYearGetStageReward>(
        req,
        [callback = std::move(callback)](ActivityProxy&, PActivityNewYearGetStageReward::response& r) {
            Call("RequestSpringBeastLevelComplete", callback, r.items());
        },
        std::move(refused));
}

void ActivityProxy::RequestSpringBeaskLevelCardClick(
    int levelId, int cardId, std::function<void(const std::shared_ptr<ActivityNewYearStageData>&, const Items&)> callback) {
    auto req = std::make_shared<PActivityNewYearOpenStageCard::request>();
    // The level is sent as id and the card as idx; swapping the two would still compile, as both
    // are ints. The updated stage goes to the callback only and is not written into springData,
    // which GetSpringStageInfo reads.
    req->set_id(levelId);
    req->set_idx(cardId);
    SendThen<PActivityNewYearOpenStageCard>(
        req, [callback = std::move(callback)](ActivityProxy&, PActivityNewYearOpenStageCard::response& r) {
            Call("RequestSpringBeaskLevelCardClick", callback, r.data(), r.items());
        });
}

void ActivityProxy::RequestSpringTaskReward(int id, ItemsCallback callback) {
    // The task stored in springData is not marked as claimed here; the push or a new task request
    // brings its state.
    auto req = std::make_shared<PGetActivityNewYearTaskReward::request>();
    req->set_id(id);
    SendThen<PGetActivityNewYearTaskReward>(
        req, [callback = std::move(callback)](ActivityProxy&, PGetActivityNewYearTaskReward::response& r) {
            Call("RequestSpringTaskReward", callback, r.items());
        });
}

void ActivityProxy::RequestSpringBuyGoods(int id, int num, ItemsCallback callback) {
    auto req = std::make_shared<PBuyActivityNewYearGoods::request>();
    req->set_goods_id(id);
    req->set_num(num);
    SendThen<PBuyActivityNewYearGoods>(req, [callback = std::move(callback)](ActivityProxy& self, PBuyActivityNewYearGoods::response& r) {
        // The goods are stored first, so both the callback and the listeners of the event see the
        // new stock. The event comes last, after the buyer's callback, and lets other open views
        // redraw; the coins are not part of this step.
        ActivityRules::PutNewYearGoods(self.springData.get(), r.data());
        Call("RequestSpringBuyGoods", callback, r.items());
        QEventSystem::SendEvent(GameSystemEvents::OnSpringGoodsDataUpdate);
    });
}

std::shared_ptr<ActivityNewYearStageData> ActivityProxy::GetSpringStageInfo(int id) const {
    // Reads the stored record, so the result is as recent as the last login fetch or merged push.
    // The pointer passed is null before the first of these.
    return ActivityRules::NewYearStage(springData.get(), id);
}

// ---- event top-up ----

void ActivityProxy::RequestGetActivityRechargeData(int activityId,
                                                   std::function<void(const sproto::RecordList<TopUpActivityData>&)> callback) {
    // The offers belong to one event and are not kept, so each opening of the screen asks again
    // and gets them through the callback.
    auto req = std::make_shared<PGetActivityTopUpData::request>();
    req->set_activity_id(activityId);
    SendThen<PGetActivityTopUpData>(req, [callback = std::move(callback)](ActivityProxy&, PGetActivityTopUpData::response& r) {
        Call("RequestGetActivityRechargeData", callback, r.data());
    });
}

void ActivityProxy::RequestActivityFreeRecharge(int id, ItemsCallback callback) {
    // Claims an offer that costs nothing. The items go to the callback, and a caller that shows
    // the offers has to request them again to see the new state.
    auto req = std::make_shared<PActivityFreeOrder::request>();
    req->set_id(id);
    SendThen<PActivityFreeOrder>(req, [callback = std::move(callback)](ActivityProxy&, PActivityFreeOrder::response& r) {
        Call("RequestActivityFreeRecharge", callback, r.items());
    });
}

}  // namespace Norvane
