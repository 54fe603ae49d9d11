/*
 * Checks that a callback made by Continue reaches its service only while the liveness it was made
 * under lasts. The test service writes each call it receives into heard, so the number and order
 * of the entries show which replies ran. Replies made at different moments are then fired after
 * that liveness has ended and after the service is freed.
 */
#include "core/services/GuardedOwner.h"

#include "core/services/Proxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using Reply = std::function<void(const std::string&)>;

class EchoProxy : public Proxy {
public:
    std::vector<std::string> heard;
    Reply ByLambda() {
        return Continue([](EchoProxy& self, const std::string& r) { self.heard.push_back("lambda " + r); });
    }
    Reply ByMember() { return Continue(&EchoProxy::Hear); }
    // A by-value first parameter of the reply is not taken for the owner.
    Reply ByConstMember() { return Continue(&EchoProxy::HearConst); }
    // Cuts off the replies handed out so far while the object itself lives on; a reply made
    // afterwards works again.
    void EndAll() { liveness_.End(); }

private:
    void Hear(const std::string& r) { heard.push_back("member " + r); }
    void HearConst(const std::string& r) const { const_cast<EchoProxy*>(this)->heard.push_back("const " + r); }
};

TEST(GuardedOwnerTest, ContinueHandsTheServiceToItsContinuationUntilItIsGone) {
    auto proxy = std::make_unique<EchoProxy>();
    Reply lambda = proxy->ByLambda();
    Reply member = proxy->ByMember();
    Reply constMember = proxy->ByConstMember();
    lambda("a");
    member("b");
    constMember("c");
    EXPECT_EQ(proxy->heard, (std::vector<std::string>{"lambda a", "member b", "const c"}));

    proxy->EndAll();
    lambda("x");
    Reply fresh = proxy->ByMember();
    fresh("d");
    EXPECT_EQ(proxy->heard.back(), "member d");
    // Three entries from the first round plus "member d" make 4, so the call with "x" added
    // nothing.
    EXPECT_EQ(proxy->heard.size(), 4u);

    proxy.reset();  // ASan catches a continuation that still reaches the freed service
    fresh("late");
    member("late");
}

}  // namespace
}  // namespace Norvane
