// The local server's side of the player's account: nickname and head-picture changes (answered
// with the profile push a real server sends), gift codes (each good once, its items paid), the
// notice history and the feedback service over HTTP. A nickname follows the client's rule
// (tables/NicknameRule.h, the limit of the constants table); a rename after the first costs the
// constant 1097 in diamonds, unless the story's own naming asks (free).
//
// Data: Account/account.json ({"taken_names": [...], "name_taken_error": code,
// "redeem_refused_error": code, "redeem_codes": [{"code", "name", "items": [ItemData...]}]}),
// Account/feedback.json ({"topics": [feedback topics], "messages": [feedback messages]}, the
// records of the feedback service), Account/notices.json (the notice history as it is served).
//
// The rules are named in AccountRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/AccountRules.h"

#include "localserver/LocalServerState.h"
#include "localserver/modules/Nicknames.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"
#include "tables/ConstantRows.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Norvane::AccountRules {
namespace {

using namespace SprotoType;
using Json = nlohmann::json;

// A profile push carrying only the given fields.

// The JSON body of a feedback request, or an empty object.
Json BodyOf(const LocalHttpRequest& request) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // just like an array or a number. Callers therefore get an object whatever was sent, and its
    // missing fields read as 0 or empty text.
    Json body = Json::parse(request.body, nullptr, false);
    return body.is_object() ? body : Json::object();
}

// Gives 0 when the key is missing or the value is not stored as an integer: 7 gives 7, but "7",
// 7.0 and true give 0. LoadAccount relies on this to notice a missing error code.
int IntOf(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string TextOf(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The HTTP status is 200 even when a feedback request is refused; the refusal is told by "ret" in
// the body, as FeedbackReply does with -1.
LocalHttpReply JsonReply(const Json& body) { return LocalHttpReply{200, body.dump(), "application/json"}; }

void LoadAccount(LocalServerSetup& setup, AccountState& state) {
    const std::string text = setup.LoadText("Account/account.json");
    const Json doc = Json::parse(text, nullptr, false);
    // The parse above doesn't throw on empty text, so returning here only avoids a second failure
    // for the same file.
    if (text.empty()) return;  // reported by LoadText
    if (!doc.is_object()) {
        setup.Fail("Account/account.json is not a JSON object");
        return;
    }
    if (auto names = doc.find("taken_names"); names != doc.end() && names->is_array())
        for (const auto& n : *names)
            if (n.is_string()) state.takenNames.insert(n.get<std::string>());
    state.nameTakenError = IntOf(doc, "name_taken_error");
    state.redeemRefusedError = IntOf(doc, "redeem_refused_error");
    // A missing code has been read as 0, and 0 is the result of a successful reply, so a refusal
    // with it could not be told from success.
    if (state.nameTakenError == 0 || state.redeemRefusedError == 0)
        setup.Fail("Account/account.json: name_taken_error and redeem_refused_error must be error codes (not 0)");
    auto codes = doc.find("redeem_codes");
    // The codes are optional: without the list every code is refused.
    if (codes == doc.end() || !codes->is_array()) return;
    for (const auto& entry : *codes) {
        CodeOffer code;
        code.name = TextOf(entry, "name");
        std::string error;
        // The first bad item list fails the setup and ends the loading; the codes read before it
        // stay in the state. A code listed twice keeps its last entry.
        if (!ReadItemList(entry.value("items", Json::array()), code.items, error)) {
            setup.Fail("Account/account.json: redeem code " + TextOf(entry, "code") + ": " + error);
            return;
        }
        state.codes[TextOf(entry, "code")] = std::move(code);
    }
}

void LoadFeedback(LocalServerSetup& setup, AccountState& state) {
    const std::string text = setup.LoadText("Account/feedback.json");
    if (text.empty()) return;
    const Json doc = Json::parse(text, nullptr, false);
    // A missing key falls back to a null value, which is no array, so absent and wrongly typed
    // lists fail the same way. The handlers can then loop over and append to both lists.
    if (!doc.is_object() || !doc.value("topics", Json()).is_array() || !doc.value("messages", Json()).is_array()) {
        setup.Fail("Account/feedback.json is not an object with \"topics\" and \"messages\" arrays");
        return;
    }
    state.topics = doc["topics"];
    state.messages = doc["messages"];
}

// The sample data and the client's tables the rules read.
void Load(LocalServerSetup& setup, AccountState& state) {
    LoadAccount(setup, state);
    LoadFeedback(setup, state);
    // Kept as raw text and served unchanged by NoticeHistory; it is not parsed here.
    state.notices = setup.LoadText("Account/notices.json");
    state.nameLimit = LoadNicknameLimit(setup);
    state.renamePrice = ClientConstant(LoadClientTable<ConstData>(setup), ConstantRows::kRenamePrice);
}

}  // namespace

// Checks in order the name rule, the taken names and the price, and changes the player only after
// all three. A refused name thus costs no diamonds, and a rename that can't be paid leaves the
// name as it was.
PChangeNickName::response ChangeNickName(const PChangeNickName::request& req, LocalServerCall& call) {
    auto& account = call.state().Get<AccountState>();
    PChangeNickName::response rsp;
    if (const int refused = NicknameRefusal(req.nick_name(), account.nameLimit)) {
        call.Fail(refused, "nickname refused");
        return rsp;
    }
    if (account.takenNames.count(req.nick_name())) {
        call.Fail(account.nameTakenError, "nickname taken");
        return rsp;
    }
    // The charge stands last in the condition, so it is tried only when the rename is neither free
    // nor the first one counted.
    auto& player = *call.state().player;
    // The first rename is free; later ones cost what the rename screen shows.
    if (!req.free() && player.change_name_count() > 0 && !ChargeBalance(call, BalanceKind::Diamond, account.renamePrice))
        return rsp;
    player.set_nick_name(req.nick_name());
    // The story's naming is not counted. A player named by the story with a count of 0 still has
    // the free first rename; after that the count is 1 and the next one costs the price.
    if (!req.free()) player.set_change_name_count(player.change_name_count() + 1);
    rsp.set_result(0);
    auto changed = std::make_shared<PlayerData>();
    changed->set_nick_name(player.nick_name());
    changed->set_change_name_count(player.change_name_count());
    PushPlayerChange(call, changed);
    return rsp;
}

PChangeHeadID::response ChangeHeadPicture(const PChangeHeadID::request& req, LocalServerCall& call) {
    call.state().player->set_head_id(req.head_id());
    auto changed = std::make_shared<PlayerData>();
    changed->set_head_id(req.head_id());
    PushPlayerChange(call, changed);
    PChangeHeadID::response rsp;
    rsp.set_result(0);
    return rsp;
}

// An unknown code and one already used get the same error code. The payment is recorded in ops,
// which goes into the reply beside the items, so the client learns the bag changes from the same
// answer.
PRedeemCode::response Redeem(const PRedeemCode::request& req, LocalServerCall& call) {
    auto& account = call.state().Get<AccountState>();
    PRedeemCode::response rsp;
    auto code = account.codes.find(req.code());
    if (code == account.codes.end() || account.redeemed.count(req.code())) {
        call.Fail(account.redeemRefusedError, "no such code");
        return rsp;
    }
    // The set is what makes a code good once. It is among the kept fields, so a used code stays
    // used when the player's data is loaded again.
    account.redeemed.insert(req.code());
    auto ops = NewItemOps();
    auto items = PayItems(call, code->second.items, 1, &ops);
    rsp.set_result(0);
    rsp.set_items(items);
    rsp.set_name(code->second.name);
    rsp.set_item_op(ops);
    return rsp;
}

LocalHttpReply NoticeHistory(const LocalHttpRequest&, LocalServerCall& call) {
    return LocalHttpReply{200, call.state().Get<AccountState>().notices, "application/json"};
}

LocalHttpReply FeedbackTopics(const LocalHttpRequest&, LocalServerCall& call) {
    return JsonReply(Json{{"ret", 0}, {"data", call.state().Get<AccountState>().topics}});
}

// The topic's id is called fd_id in requests and messages but fb_id in the topic records; the two
// carry the same number. A topic without messages gives an empty array and still "ret" 0.
LocalHttpReply FeedbackDetail(const LocalHttpRequest& request, LocalServerCall& call) {
    const int id = IntOf(BodyOf(request), "fd_id");
    Json data = Json::array();
    for (const auto& m : call.state().Get<AccountState>().messages)
        if (IntOf(m, "fd_id") == id) data.push_back(m);
    return JsonReply(Json{{"ret", 0}, {"data", data}});
}

LocalHttpReply NewFeedbackTopic(const LocalHttpRequest& request, LocalServerCall& call) {
    auto& account = call.state().Get<AccountState>();
    const Json body = BodyOf(request);
    // The new id is one above the highest in use, and 1 for an empty list: topics 3 and 7 give 8.
    // It does not depend on the order of the list.
    int id = 1;
    for (const auto& t : account.topics) id = std::max(id, IntOf(t, "fb_id") + 1);
    account.topics.push_back(Json{{"fb_id", id},
                                  {"fb_type", IntOf(body, "fb_type")},
                                  {"status", 0},
                                  {"fb_title", TextOf(body, "fb_title")},
                                  {"fb_content", TextOf(body, "fb_content")},
                                  {"dt", ""}});
    // The opening text is stored a second time as the topic's first message, because
    // FeedbackDetail reads only the messages.
    account.messages.push_back(Json{{"fd_id", id}, {"fd_type", 0}, {"gm_id", 0}, {"content", TextOf(body, "fb_content")}, {"dt", ""}});
    return JsonReply(Json{{"ret", 0}});
}

LocalHttpReply FeedbackReply(const LocalHttpRequest& request, LocalServerCall& call) {
    auto& account = call.state().Get<AccountState>();
    const Json body = BodyOf(request);
    const int id = IntOf(body, "fd_id");
    // A reply is stored only for an existing topic; otherwise the message would belong to an id
    // that NewFeedbackTopic could hand out later.
    const bool known =
        std::any_of(account.topics.begin(), account.topics.end(), [id](const Json& t) { return IntOf(t, "fb_id") == id; });
    if (!known) return JsonReply(Json{{"ret", -1}});
    account.messages.push_back(Json{{"fd_id", id}, {"fd_type", 0}, {"gm_id", 0}, {"content", TextOf(body, "fb_content")}, {"dt", ""}});
    return JsonReply(Json{{"ret", 0}});
}

}  // namespace Norvane::AccountRules

NORVANE_SERVER_MODULE(Account, setup) {
    using namespace SprotoType;
    using namespace Norvane::AccountRules;
    // The sample data is loaded into the same AccountState that the handlers fetch through
    // call.state(), so requests and setup work on one object.
    Load(setup, setup.state().Get<AccountState>());
    // Only what requests change is kept: used codes, topics and messages. Names, codes on offer,
    // notices, the name limit and the price come from the sample data and the tables at each
    // setup.
    setup.Keep<AccountState>([](Norvane::KeptFields& kept, AccountState& s) {
        kept("redeemed", s.redeemed)("topics", s.topics)("messages", s.messages);
    });

    setup.Handle<PChangeNickName>(&ChangeNickName);
    setup.Handle<PChangeHeadID>(&ChangeHeadPicture);
    setup.Handle<PRedeemCode>(&Redeem);
    setup.Http("/notice/history", &NoticeHistory);
    setup.Http("/feedback/user/topic", &FeedbackTopics);
    setup.Http("/feedback/topic/detail", &FeedbackDetail);
    setup.Http("/feedback/topic/new", &NewFeedbackTopic);
    setup.Http("/feedback/topic/reply", &FeedbackReply);
}
