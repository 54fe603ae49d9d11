// A mail's attachments on the local server, against the shipped sample mailbox: claimed by its own
// button or by "claim all", they are paid once; a second claim pays nothing (the mail's own claim
// is refused as claimed), and the mail's read flag stays as the claim leaves it.
#include "localserver/modules/MailRules.h"

#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Norvane {
namespace {

using namespace SprotoType;

const std::string kMailContent = NORVANE_CONTENT_DIR;

TEST(MailRulesTest, AMailsAttachmentsArePaidOnceWhicheverClaimTakesThem) {
    testkit::TestWorld world;
    enum class Claim { One, All };
    struct Case {
        const char* name;
        Claim first, second;
        int stateAfter;  // mail 1's state after the first claim
    } cases[] = {
        {"its own claim twice", Claim::One, Claim::One, 10},
        {"its own claim, then all", Claim::One, Claim::All, 10},
        {"all, then its own claim", Claim::All, Claim::One, 110},
        {"all twice", Claim::All, Claim::All, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalGameServer server{LocalGameServer::Options{kMailContent + "/Server"}};
        ASSERT_TRUE(server.Start()) << server.failure();
        // What the sample's mail 1 carries: 50 diamonds and 500 gold, waiting (state 111: unread, attached).
        const auto mailOne = [&server] {
            return server.WithState([](LocalServerState& s) {
                for (const auto& mail : *s.Get<MailRules::MailState>().mails)
                    if (mail->mail_id() == 1) return mail;
                return std::shared_ptr<MailData>();
            });
        };
        ASSERT_EQ(mailOne()->mail_state(), 111);
        const auto balances = [&server] {
            return server.WithState([](LocalServerState& s) { return std::make_pair(s.player->diamond(), s.player->gold()); });
        };
        // The claim by the rule; its refusal (0: none).
        const auto claim = [&server](Claim how) {
            return server.WithState([&](LocalServerState& s) {
                LocalServerCall call(server, s, -1, how == Claim::One ? PGetMailItems::Tag : PGetAllMailItems::Tag);
                if (how == Claim::One) {
                    PGetMailItems::request req;
                    req.set_mail_id(1);
                    MailRules::GetMailItems(req, call);
                } else {
                    MailRules::GetAllMailItems({}, call);
                }
                return call.result();
            });
        };
        const auto start = balances();
        EXPECT_EQ(claim(c.first), 0);
        const auto paid = balances();
        EXPECT_EQ(paid, std::make_pair(start.first + 50, start.second + 500));
        EXPECT_EQ(mailOne()->mail_state(), c.stateAfter);

        EXPECT_EQ(claim(c.second), c.second == Claim::One ? MailRules::kNothingToClaim : 0);
        EXPECT_EQ(balances(), paid) << "paid once";
        EXPECT_EQ(mailOne()->mail_state(), c.stateAfter);
    }
}

}  // namespace
}  // namespace Norvane
