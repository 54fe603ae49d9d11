// The whisper service against the test server: every character's list from the start, the
// fetch replacing a list on success only, the four reports calling back on success only, and
// the whisper badge.
#include "chat/service/WhisperProxy.h"

#include "chat/ChatTestSupport.h"
#include "core/services/MainRedPointData.h"
#include "player/RedPointModuleType.h"
#include "protocol/SprotoType/PFirstEnterWhisper.h"
#include "protocol/SprotoType/PGetChrWhisper.h"
#include "protocol/SprotoType/PListenWhisper.h"
#include "protocol/SprotoType/PMaintainWhisper.h"
#include "protocol/SprotoType/PViewWhisper.h"
#include "protocol/SprotoType/WhisperData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Builds one record from id, character and state, in that order; the states are the numbers of
// kNew, kViewed and kListened.
std::shared_ptr<SprotoType::WhisperData> Whisper(int id, int chr, int state) {
    auto w = std::make_shared<SprotoType::WhisperData>();
    w->set_id(id);
    w->set_chr(chr);
    w->set_state(state);
    return w;
}

// Holds the service under test as a plain pointer obtained from ProxyManager, so the fixture does
// not own it. The base SetUp has to run before the lookup.
class WhisperProxyTest : public chattest::ChatNetTest {
protected:
    void SetUp() override {
        chattest::ChatNetTest::SetUp();
        whispers = ProxyManager::GetProxy<WhisperProxy>();
        ASSERT_NE(whispers, nullptr);
    }
    // Sets the reply for the list fetch. A nonzero result still carries the list, which lets a
    // test show that the service ignores the data of a failed reply.
    void ServeWhispers(std::vector<std::shared_ptr<SprotoType::WhisperData>> list, int result = 0) {
        auto rsp = std::make_shared<SprotoType::PGetChrWhisper::response>();
        rsp->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::WhisperData>>>(std::move(list)));
        Serve(Protocol::PGetChrWhisper::Tag, rsp, result);
    }
    // Asks for the whisper badge with any context the question accepts; the tests pass a bare id,
    // a MainRedPointData and an empty context.
    bool Badge(const BadgeContext& data) { return whispers->GetRedPoint({WhisperProxy::kWhisperBadge, data}); }

    WhisperProxy* whispers = nullptr;
};

TEST_F(WhisperProxyTest, EveryCharacterHasAListAndTheFetchReplacesItOnSuccessOnly) {
    for (int chr : {1, 2, 3, 4, 5, 6, 7, 9}) EXPECT_TRUE(whispers->_WhisperDataList.count(chr)) << chr;
    // Reading the list of an id not checked above is valid: the lookup itself creates an empty one
    // if needed.
    EXPECT_TRUE(whispers->GetChrWhisperData(42).empty());
    // Before any fetch only the server's mark makes the badge.
    EXPECT_FALSE(Badge(1));
    // The lists are still empty at this point, so a true badge can come only from the server's
    // mark for character 1.
    MarkRedPoint(static_cast<int>(RedPointModuleType::Whisper), {1});
    EXPECT_TRUE(Badge(1));
    MainRedPointData main;
    main.mainChrId = 1;
    EXPECT_TRUE(Badge(main));
    EXPECT_FALSE(Badge({})) << "neither a context nor an id: character 0";
    // Takes the server's mark away again, so the badge checks below depend on the list alone.
    MarkRedPoint(static_cast<int>(RedPointModuleType::Whisper), {});

    int calls = 0;
    // Two whispers are listened to and the third is only viewed, so exactly one record keeps the
    // badge on.
    ServeWhispers({Whisper(11, 1, 2), Whisper(12, 1, 2), Whisper(13, 1, 1)});
    whispers->RequestWhisperData(1, [&] { ++calls; });
    // The expected count grows over the test, 1, 2, 3, with one more fetch each time.
    ASSERT_TRUE(Settled(Protocol::PGetChrWhisper::Tag, 1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LastRequestOf<SprotoType::PGetChrWhisper::request>(Protocol::PGetChrWhisper::Tag)->chr(), 1);
    ASSERT_EQ(whispers->GetChrWhisperData(1).size(), 3u);
    EXPECT_TRUE(Badge(1)) << "states 2, 2, 1: one not yet listened to";
    EXPECT_FALSE(whispers->GetRedPoint({12345, 1}));
    // Index 2 is whisper 13, the one in state 1. The list holds shared pointers, so the change
    // reaches the service's own record and the badge goes out without a fetch.
    whispers->GetChrWhisperData(1)[2]->set_state(2);  // the screens mirror what they reported
    EXPECT_FALSE(Badge(1));

    // The failed reply carries an empty list on purpose: had the service applied it, the size
    // checked below would be 0 and not 3.
    ServeWhispers({}, 3);
    whispers->RequestWhisperData(1, [&] { ++calls; });
    ASSERT_TRUE(Settled(Protocol::PGetChrWhisper::Tag, 2));
    EXPECT_EQ(calls, 1) << "no callback on a failure";
    EXPECT_EQ(whispers->GetChrWhisperData(1).size(), 3u);
    // A success without a list empties it.
    Serve(Protocol::PGetChrWhisper::Tag, std::make_shared<SprotoType::PGetChrWhisper::response>());
    // This reply has result 0 but no data set, so it counts as a success: the callback runs,
    // taking calls from 1 to 2, and the three records are gone.
    whispers->RequestWhisperData(1, [&] { ++calls; });
    ASSERT_TRUE(Settled(Protocol::PGetChrWhisper::Tag, 3));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(whispers->GetChrWhisperData(1).empty());
}

// Sends the four reports one after another and waits for the last one only. The names collected by
// the callbacks then show both that the earlier replies were handled and that they came in the
// order of sending.
TEST_F(WhisperProxyTest, TheReportsCarryTheirFieldsAndCallBackOnSuccessOnly) {
    std::vector<std::string> calls;
    whispers->RequestViewWhisper({11, 12, 13}, [&] { calls.push_back("view"); });
    whispers->RequestListenWhisper(12, [&] { calls.push_back("listen"); });
    whispers->RequestMaintainWhisper(2, [&] { calls.push_back("maintain"); });
    whispers->RequestFirstEnter(3, [&] { calls.push_back("first"); });
    ASSERT_TRUE(Settled(Protocol::PFirstEnterWhisper::Tag, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"view", "listen", "maintain", "first"}));
    EXPECT_EQ(*LastRequestOf<SprotoType::PViewWhisper::request>(Protocol::PViewWhisper::Tag)->ids(),
              (std::vector<std::int32_t>{11, 12, 13}));
    EXPECT_EQ(LastRequestOf<SprotoType::PListenWhisper::request>(Protocol::PListenWhisper::Tag)->id(), 12);
    EXPECT_EQ(LastRequestOf<SprotoType::PMaintainWhisper::request>(Protocol::PMaintainWhisper::Tag)->chr(), 2);
    EXPECT_EQ(LastRequestOf<SprotoType::PFirstEnterWhisper::request>(Protocol::PFirstEnterWhisper::Tag)->chr(), 3);

    // From here the listen report is answered with result 8, so its callback must stay silent.
    Serve(Protocol::PListenWhisper::Tag, std::make_shared<SprotoType::PListenWhisper::response>(), 8);
    whispers->RequestListenWhisper(12, [&] { calls.push_back("listen again"); });
    // Covers the default empty callback, which the reply handler has to test before calling. This
    // request also serves as the one to wait for after the failing listen report.
    whispers->RequestFirstEnter(3);  // no callback given
    ASSERT_TRUE(Settled(Protocol::PFirstEnterWhisper::Tag, 2));
    // Still the four names from the first round; "listen again" was not added.
    EXPECT_EQ(calls.size(), 4u);
}

}  // namespace
}  // namespace Norvane
