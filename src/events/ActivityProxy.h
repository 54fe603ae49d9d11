#pragma once
// The event list service: the events the server has open for the player (the list, merged by id
// from pushes), the records of the single events that the themed screens read (the sign-in cat,
// the match test and the player's questionnaire, invitation codes, the temple fair and its shop,
// the spring festival), the event currencies, and the requests of those events.
//
// The eight records are fetched after each login (replies with a non-zero result keep what is
// held) and replaced or merged by the eight pushes it binds. Requests go out with the standard
// send options; a refused reply (non-zero result, already shown by the connection) changes nothing
// and calls nobody unless an operation says otherwise, a successful one stores first and then
// calls back. Replies that arrive after the service is gone do nothing. Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SprotoType {
class ActivityData;
class ActivityGoodsData;
class ActivityNewYearData;
class ActivityNewYearStageData;
class ActivityNewYearTaskData;
class ActivityNewYearTypeTaskData;
class ActivityTempleData;
class BirthdayTaskData;
class ChrQuestionnaire;
class EnterInvitationActivateData;
class ItemData;
class QuestionChrData;
class QuestionData;
class QuestionResult;
class SignInCatData;
class TopUpActivityData;
}  // namespace SprotoType

namespace Norvane {

class ActivityProxy : public Proxy {
public:
    static constexpr int kTempleFair = 11001;
    static constexpr int kSpringFestival = 17001;
    static constexpr int kTempleCoins = 10;
    static constexpr int kSpringCoins = 12;

    using ActivityPtr = std::shared_ptr<SprotoType::ActivityData>;
    using ActivityList = std::vector<ActivityPtr>;
    using Items = sproto::RecordList<SprotoType::ItemData>;
    using GoodsList = sproto::RecordList<SprotoType::ActivityGoodsData>;
    using GoodsMap = sproto::RecordMap<SprotoType::ActivityGoodsData>;
    using ItemsCallback = std::function<void(const Items&)>;

    ActivityProxy();
    ~ActivityProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    void OnLoginComplete(int key, const EventArgs& args);

    // ---- the event list ----
    // The ids of the held events of state 1, in held order.
    std::vector<int> GetActiveActivities() const;
    ActivityPtr GetActivityData(int id) const;
    // The events the event list shows, in held order: a row with isInList, state 1 and a time
    // span that holds now (either bound -1 passes).
    ActivityList GetAllActivity() const;
    // -1 for an event the server never sent.
    int GetActivityState(int id) const;
    // The held list (none before the first fetch or push).
    const sproto::RecordList<SprotoType::ActivityData>& Data() const { return data; }
    int GetActivityCurrencyNum(int activityId, int currencyType) const;
    std::string GetActivityCurrencyIcon(int activityId, int currencyType) const;
    // PFinishActivity with the answers joined by ","; the reward box shows the reply's items.
    void FinishSurvey(int id, const std::vector<std::string>& answers);
    static std::string JoinSurveyAnswers(const std::vector<std::string>& answers);

    // Push handlers; no reply.
    RecordPtr OnActivityUpdate(const RecordPtr& push);
    RecordPtr OnSignInCatDataUpdate(const RecordPtr& push);
    RecordPtr OnUpdateQuestionChallenge(const RecordPtr& push);
    RecordPtr OnUpdateQuestionShare(const RecordPtr& push);
    RecordPtr OnUpdateInvitationCodeData(const RecordPtr& push);
    RecordPtr OnActivityTempleDataUpdate(const RecordPtr& push);
    RecordPtr OnActivityNewYearDataUpdata(const RecordPtr& push);
    RecordPtr OnActivityBirthdayDataUpdate(const RecordPtr& push);

    // ---- the sign-in cat, the match test, invitation codes, birthdays ----
    const std::shared_ptr<SprotoType::SignInCatData>& GetSignInCatData() const { return signInCatData; }
    const std::shared_ptr<SprotoType::QuestionData>& GetQuestionData() const { return questionData; }
    const std::shared_ptr<SprotoType::ChrQuestionnaire>& GetChrQuestionnaire() const { return chrQuestionnaire; }
    const std::shared_ptr<SprotoType::EnterInvitationActivateData>& GetInvitationCodeData() const {
        return invitationCodeData;
    }
    std::shared_ptr<SprotoType::QuestionChrData> GetChrQuestionData(int chr) const;

    // Called on every reply: (true, items) on success, (false, none) otherwise.
    void RequestGetSignInCatReward(std::function<void(bool, const Items&)> callback);
    void RequestTacutChallenge(int chr, std::function<void(const sproto::List<int32_t>&)> callback);
    // Shows the reply's items (when there are any) before calling back with review_id, chr_review_id.
    // `refused` (optional) runs for a refused reply, so a screen can take the answer again.
    void RequestTacutChallengeSubmit(int chr, int value, std::function<void(int reviewId, int chrReviewId)> callback,
                                     std::function<void()> refused = {});
    void RequestMatchTestDialogFinish(int chr);
    void RequestShareDialogFinish(int chr);
    // `refused` (optional) runs for a refused reply, so the maker can send the answers again.
    void RequestSaveQuestionnaire(sproto::RecordList<SprotoType::QuestionResult> results, std::function<void()> callback,
                                  std::function<void()> refused = {});
    void RequestShareQuestionnaire(int chr, std::function<void()> callback);
    // type 0 with a friend's code, 1 with "" once the player has shared their own.
    void RequestEnterInvitationCode(const std::string& code, int type, std::function<void()> callback);
    void RequestInvitationCodeTaskComplete(int id, std::function<void()> callback);
    void RequestInvitationCodeGetReward(int id, ItemsCallback callback);
    void RequestGetActivityBirthdayTaskData(int id,
                                            std::function<void(const std::shared_ptr<SprotoType::BirthdayTaskData>&)> callback);
    void RequestGetBirthdayTaskReward(int id, ItemsCallback callback);

    // ---- the temple fair, the spring festival, event top-up ----
    const std::shared_ptr<SprotoType::ActivityTempleData>& GetTempleData() const { return templeData; }
    const GoodsList& GetTempleGoodsData() const { return templeGoodsData; }
    const std::shared_ptr<SprotoType::ActivityNewYearData>& GetSpringData() const { return springData; }

    void RequestTempleData(std::function<void()> callback);
    void RequestRefreshActivityTempleRiddleData(std::function<void()> callback);
    // `right` sends result 1, a wrong answer 2.
    void RequestActivityTempleRiddleResult(int group, int id, bool right, ItemsCallback callback);
    void RequestActivityTempleLottery(ItemsCallback callback);
    // onRefused: called when the server refuses the draw.
    void RequestActivityTempleSignIn(std::function<void(const Items&, int spdsId)> callback,
                                     std::function<void()> onRefused = {});
    void RequestBuyActivityTempleGoods(int id, int count, ItemsCallback callback);
    // Every held shop entry with a given goods id takes the given record; the shop never grows.
    void UpdateTempleGoodsData(const GoodsList& goods);

    void RequestGetSpringShopData(std::function<void(const GoodsMap&)> callback);
    void RequestGetSpringTaskData(
        std::function<void(const sproto::RecordMap<SprotoType::ActivityNewYearTaskData>&,
                           const std::shared_ptr<SprotoType::ActivityNewYearTypeTaskData>&)>
            callback);
    void RequestSpringBuyCracker(ItemsCallback callback);
    // `refused` (optional) runs when the server refuses the claim.
    void RequestSpringBeastLevelComplete(int id, ItemsCallback callback, std::function<void()> refused = {});
    void RequestSpringBeaskLevelCardClick(
        int levelId, int cardId,
        std::function<void(const std::shared_ptr<SprotoType::ActivityNewYearStageData>&, const Items&)> callback);
    void RequestSpringTaskReward(int id, ItemsCallback callback);
    // Writes the reply's goods into the held map by key, calls back, then posts OnSpringGoodsDataUpdate.
    void RequestSpringBuyGoods(int id, int num, ItemsCallback callback);
    // The held stage of that id, or a new (unstored) record with the id and state 0.
    std::shared_ptr<SprotoType::ActivityNewYearStageData> GetSpringStageInfo(int id) const;

    void RequestGetActivityRechargeData(int activityId,
                                        std::function<void(const sproto::RecordList<SprotoType::TopUpActivityData>&)> callback);
    void RequestActivityFreeRecharge(int id, ItemsCallback callback);

private:
    template <class P>
    void SendThen(std::shared_ptr<typename P::request> req, std::function<void(ActivityProxy&, typename P::response&)> onSuccess,
                  std::function<void()> onRefused = {});
    template <class P>
    void BindPush(RecordPtr (ActivityProxy::*on)(const RecordPtr&));

    sproto::RecordList<SprotoType::ActivityData> data;
    std::shared_ptr<SprotoType::SignInCatData> signInCatData;
    std::shared_ptr<SprotoType::QuestionData> questionData;
    std::shared_ptr<SprotoType::ChrQuestionnaire> chrQuestionnaire;
    std::shared_ptr<SprotoType::EnterInvitationActivateData> invitationCodeData;
    std::shared_ptr<SprotoType::ActivityTempleData> templeData;
    GoodsList templeGoodsData;
    std::shared_ptr<SprotoType::ActivityNewYearData> springData;
    std::map<int, std::map<int, std::string>> activityCurrencyIcon;
};

}  // namespace Norvane
