#pragma once
// The account module's rules (localserver/modules/Account.cpp): the nickname, the head picture, the gift
// codes, and the notice history and feedback service over HTTP; its state and one named function
// per request and route, so that a test reaches each rule by name.
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PChangeHeadID.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "protocol/SprotoType/PRedeemCode.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>

namespace Norvane::AccountRules {

// What a gift code gives.
struct CodeOffer {
    std::string name;
    ItemList items;
};

struct AccountState {
    std::set<std::string> takenNames;
    int nameTakenError = 1;
    int redeemRefusedError = 1;
    std::map<std::string, CodeOffer> codes;
    std::set<std::string> redeemed;
    nlohmann::json topics = nlohmann::json::array();
    nlohmann::json messages = nlohmann::json::array();
    std::string notices;
    int nameLimit = 0;
    int renamePrice = 0;
};

// A name the client's rule refuses, or one taken, is refused; a rename after the first costs the
// rename price in diamonds unless the story's own naming asks (free).
SprotoType::PChangeNickName::response ChangeNickName(const SprotoType::PChangeNickName::request& req, LocalServerCall& call);
SprotoType::PChangeHeadID::response ChangeHeadPicture(const SprotoType::PChangeHeadID::request& req, LocalServerCall& call);
// Each code is good once; its items are paid.
SprotoType::PRedeemCode::response Redeem(const SprotoType::PRedeemCode::request& req, LocalServerCall& call);

// The HTTP routes.
LocalHttpReply NoticeHistory(const LocalHttpRequest& request, LocalServerCall& call);
LocalHttpReply FeedbackTopics(const LocalHttpRequest& request, LocalServerCall& call);
LocalHttpReply FeedbackDetail(const LocalHttpRequest& request, LocalServerCall& call);
LocalHttpReply NewFeedbackTopic(const LocalHttpRequest& request, LocalServerCall& call);
// A reply to a topic the player has not opened is refused (ret -1).
LocalHttpReply FeedbackReply(const LocalHttpRequest& request, LocalServerCall& call);

}  // namespace Norvane::AccountRules
