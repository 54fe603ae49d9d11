/*
 * Runs the platform bridge against a recording host: answers set on the host feed the queries,
 * calls made through the bridge are read back from its log, and posted callbacks are followed to
 * the receivers standing in the ports. The receivers append a short tagged string to one shared
 * vector, so a single comparison checks delivery, text and order together. A test installs its
 * host before it makes the scene objects, because these attach the callback receiver to whichever
 * host is current as they wake.
 */
#include "core/platform/AndroidMgr.h"

#include "core/boot/GamePlayManager.h"
#include "core/platform/HostReceivers.h"
#include "core/platform/ChannelTable.h"
#include "core/platform/IOSMgr.h"
#include "core/platform/MTAEventUploader.h"
#include "core/platform/NativeCallbacks.h"
#include "core/platform/NotificationMgr.h"
#include "engine/Analytics.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/NativeHost.h"
#include "engine/platform/RecordingNativeHost.h"
#include "testkit/WorldTest.h"

#include <string>
#include <vector>

namespace Norvane {
namespace {

class AndroidMgrTest : public testkit::WorldTest {
protected:
    // The host receivers, each writing what it gets into got.
    struct Purchases : HostPurchaseReceiver {
        // Keeps a reference, not a copy, so the vector must outlive every callback delivered to
        // this receiver; the other receivers here do the same.
        explicit Purchases(std::vector<std::string>& got) : got(got) {}
        void Success(const std::string& t) override { got.push_back("paid " + t); }
        void Failure(const std::string& t) override { got.push_back("unpaid " + t); }
        void Close() override { got.push_back("closed"); }
        std::vector<std::string>& got;
    };
    struct Shares : HostShareReceiver {
        explicit Shares(std::vector<std::string>& got) : got(got) {}
        void Success() override { got.push_back("shared"); }
        void Failure() override { got.push_back("share failed"); }
        std::vector<std::string>& got;
    };
    struct Rings : HostNotificationReceiver {
        explicit Rings(std::vector<std::string>& got) : got(got) {}
        void Notification(const std::string& id) override { got.push_back("ring " + id); }
        std::vector<std::string>& got;
    };
    struct Logins : HostLoginReceiver {
        explicit Logins(std::vector<std::string>& got) : got(got) {}
        void Success(const std::string& t) override { got.push_back("login " + t); }
        void Failure(const std::string& t) override { got.push_back("fail " + t); }
        std::vector<std::string>& got;
    };
    // All four write into the same vector, which is what makes the order between different kinds
    // of callback visible to a test.
    static void StandReceivers(std::vector<std::string>& got) {
        Ports::Stand<HostLoginReceiver>(std::make_shared<Logins>(got));
        Ports::Stand<HostPurchaseReceiver>(std::make_shared<Purchases>(got));
        Ports::Stand<HostShareReceiver>(std::make_shared<Shares>(got));
        Ports::Stand<HostNotificationReceiver>(std::make_shared<Rings>(got));
    }
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
    // NativeHost owns the host from then on; the tests use the pointer only to set answers, post
    // callbacks and read calls.
    Engine::RecordingNativeHost* InstallHost() {
        auto host = std::make_unique<Engine::RecordingNativeHost>();
        auto* raw = host.get();
        Engine::NativeHost::Install(std::move(host));
        return raw;
    }
    // Hands back the manager because the tests read the channel from it at once, with no frame
    // stepped after the bridge component is added.
    GamePlayManager* MakeStartObjects() {
        auto* gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        Engine::GameObject::Create("AndroidMgr")->AddComponent<AndroidMgr>();
        return gpm;
    }
};

// Known keys must set both values. "meitu" and "store19" are known yet have no payment channel,
// while "HuaWei" differs from "huawei" only in case and must fall back to Norvane and None.
TEST_F(AndroidMgrTest, ChannelKeySetsChannelAndPayChannel) {
    struct Case {
        const char* key;
        ChannelType channel;
        PayChannelType pay;
    } cases[] = {
        {"huawei", ChannelType::HuaWei, PayChannelType::HuaWeiPay},
        {"xiaomi", ChannelType::XiaoMi, PayChannelType::XiaoMiPay},
        {"meitu", ChannelType::Meitu, PayChannelType::None},
        {"store19", ChannelType::StoreChannel19, PayChannelType::None},
        {"HuaWei", ChannelType::Norvane, PayChannelType::None},  // keys are case-sensitive
        {"unknown", ChannelType::Norvane, PayChannelType::None},
        {"", ChannelType::Norvane, PayChannelType::None},
    };
    Engine::RecordingNativeHost* host = InstallHost();
    for (const Case& c : cases) {
        // One host serves all the rounds, so the answer must be replaced before the bridge is made
        // again.
        host->SetAnswer("GetChannel", c.key);
        GamePlayManager* gpm = MakeStartObjects();
        EXPECT_EQ(gpm->channelType, c.channel) << c.key;
        EXPECT_EQ(gpm->payChannelType, c.pay) << c.key;
        EXPECT_NE(AndroidMgr::instance(), nullptr);
        // Both objects go before the next round, so that each key meets a fresh manager and
        // bridge. The frame step lets the destruction finish before the instance is checked for
        // null.
        Engine::Destroy(gpm->gameObject());
        Engine::Destroy(AndroidMgr::instance()->gameObject());
        world.StepFrames(1);
        EXPECT_EQ(AndroidMgr::instance(), nullptr);
    }
    // Asks Find rather than the bridge: an unknown key also ends up as Norvane, so only Find can
    // show that this key has a row of its own.
    EXPECT_EQ(ChannelTable::Find("obrin")->channel, ChannelType::Norvane);
}

TEST_F(AndroidMgrTest, WithoutAHostCallsDoNothingAndQueriesAnswerDefaults) {
    GamePlayManager* gpm = MakeStartObjects();  // the headless host
    EXPECT_EQ(gpm->channelType, ChannelType::Norvane);
    EXPECT_EQ(gpm->payChannelType, PayChannelType::None);
    EXPECT_EQ(AndroidMgr::GetCameraBarHeight(), 0.0f);
    EXPECT_FALSE(AndroidMgr::HasSDKExitTip());
    EXPECT_FALSE(AndroidMgr::GetFeedbackRedPoint());
    EXPECT_FALSE(AndroidMgr::HasCameraPermission());
    EXPECT_TRUE(AndroidMgr::GetChannel().empty());
    // Nothing to compare for these two: the test is that they return normally without a host that
    // acts on them.
    AndroidMgr::Logout();
    AndroidMgr::Purchase("{}");

    // Unreadable answers are defaults too.
    Engine::RecordingNativeHost* host = InstallHost();
    // "tall" is no number and "yes" is not accepted as true, so both queries must give the same
    // defaults as with no answer.
    host->SetAnswer("GetCameraBarHeight", "tall");
    host->SetAnswer("HasExitTip", "yes");
    EXPECT_EQ(AndroidMgr::GetCameraBarHeight(), 0.0f);
    EXPECT_FALSE(AndroidMgr::HasSDKExitTip());
    host->SetAnswer("GetCameraBarHeight", "88.5");
    host->SetAnswer("HasExitTip", "true");
    // An exact comparison works here because 88.5 has an exact binary float form.
    EXPECT_EQ(AndroidMgr::GetCameraBarHeight(), 88.5f);
    EXPECT_TRUE(AndroidMgr::HasSDKExitTip());
}

TEST_F(AndroidMgrTest, CallsReachTheHostByMethodNameWithTheirArguments) {
    Engine::RecordingNativeHost* host = InstallHost();
    AndroidMgr::SetUserInfo("Lin", "12345");
    AndroidMgr::SavePhoto("/data/tmp.png", "PhotoPanel", "OnPhotoSavedInAndroid");
    AndroidMgr::PlayClockSound("ring_3");
    // Making the component adds no call to the log; the six entries counted below are three from
    // AndroidMgr and three from NotificationMgr.
    Engine::GameObject::Create("NotificationMgr")->AddComponent<NotificationMgr>();
    // The arguments change places on the way: hour and minute stand before the title here, but
    // reach the host after the sound, as arguments 4 and 5. Without desc, eight parameters become
    // seven.
    NotificationMgr::instance()->SetNotification(1, "desc is dropped", 7, 30, "Alarm", "Wake up", "ring_3", true);
    NotificationMgr::instance()->RemoveNotification(1);
    NotificationMgr::instance()->InitNotification();

    const auto& calls = host->calls();
    // ASSERT rather than EXPECT, because the indexing below would read past the end of a shorter
    // log.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].method, "SetUserInfo");
    EXPECT_EQ(calls[0].Text(0), "Lin");
    EXPECT_EQ(calls[0].Text(1), "12345");
    EXPECT_EQ(calls[1].method, "SavePhoto");
    EXPECT_EQ(calls[1].Text(2), "OnPhotoSavedInAndroid");
    // The host's method names are matched as spelled, and some begin in lower case although the
    // bridge's own methods do not.
    EXPECT_EQ(calls[2].method, "playClockSound");
    EXPECT_EQ(calls[3].method, "addNotification");
    ASSERT_EQ(calls[3].args.size(), 7u);
    EXPECT_EQ(calls[3].Int(0), 1);
    EXPECT_EQ(calls[3].Text(1), "Alarm");
    EXPECT_EQ(calls[3].Text(2), "Wake up");
    EXPECT_EQ(calls[3].Text(3), "ring_3");
    EXPECT_EQ(calls[3].Int(4), 7);
    EXPECT_EQ(calls[3].Int(5), 30);
    EXPECT_TRUE(calls[3].Bool(6));
    EXPECT_EQ(calls[4].method, "removeNotification");
    EXPECT_EQ(calls[5].method, "jumpToNotificationSettingIfNeed");
}

TEST_F(AndroidMgrTest, HostCallbacksReachTheirReceivers) {
    Engine::RecordingNativeHost* host = InstallHost();
    MakeStartObjects();
    Engine::GameObject::Create("NotificationMgr")->AddComponent<NotificationMgr>();
    std::vector<std::string> got;
    StandReceivers(got);
    int saved = 0;
    // The comparison is made first and its bool added, so saved grows by 1 for the text "true" and
    // by 0 for any other.
    NativeCallbacks::AddRoute("OnPhotoSavedInAndroid", [&](const std::string& t) { saved += t == "true"; });

    host->Post("LoginSuccess", "");  // empty: not forwarded
    host->Post("LoginSuccess", R"({"logintype":0,"openid":"o","code":"c"})");
    host->Post("LoginFailure", "");
    host->Post("PurchaseSuccess", R"({"tran_id":"t"})");
    host->Post("PurchaseClose", "");
    host->Post("ShareSuccess", "ignored");
    host->Post("OnNotification", "1");
    host->Post("OnPhotoSavedInAndroid", "true");
    host->Post("NoSuchCallback", "x");
    world.StepFrames(1);
    // Nine posts leave six entries: the empty login success is held back, the photo callback goes
    // to its route and the unknown name reaches nobody. An empty login failure is still forwarded,
    // hence "fail " with nothing after it.
    std::vector<std::string> expected{
        R"(login {"logintype":0,"openid":"o","code":"c"})", "fail ", R"(paid {"tran_id":"t"})", "closed", "shared",
        "ring 1"};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(saved, 1);
}

TEST_F(AndroidMgrTest, TheNotificationReceiverOutlivesSceneLoadsAndStaysTheOnlyOne) {
    Engine::RecordingNativeHost* host = InstallHost();
    Engine::GameObject* first = Engine::GameObject::Create("NotificationMgr");
    auto* kept = first->AddComponent<NotificationMgr>();
    ASSERT_NE(first->scene(), nullptr);
    EXPECT_EQ(first->scene()->name(), "DontDestroyOnLoad");
    // The start scene of a restart makes another one.
    Engine::Ref<Engine::GameObject> second = Engine::GameObject::Create("NotificationMgr");
    // Awake runs here, finds the first component still alive and destroys its own object instead
    // of taking over.
    second->AddComponent<NotificationMgr>();
    world.StepFrames(1);
    EXPECT_FALSE(second.Get());
    EXPECT_EQ(NotificationMgr::instance(), kept);
    std::vector<std::string> got;
    StandReceivers(got);
    host->Post("OnNotification", "1");
    world.StepFrames(1);
    // Exactly one ring: a second entry would mean that both components had answered.
    EXPECT_EQ(got, std::vector<std::string>{"ring 1"});
}

TEST_F(AndroidMgrTest, ShareResultsGoThroughTheIosBridgeWhenThereIsNoAndroidOne) {
    Engine::RecordingNativeHost* host = InstallHost();
    // Without an AndroidMgr, Dispatch passes each callback on to IOSMgr, which takes the two share
    // results and refuses the rest.
    Engine::GameObject::Create("IOSMgr")->AddComponent<IOSMgr>();
    std::vector<std::string> got;
    StandReceivers(got);
    host->Post("ShareSuccess", "");
    host->Post("ShareFailure", "");
    host->Post("LoginSuccess", "{}");  // no Android bridge: dropped
    world.StepFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"shared", "share failed"}));
}

TEST_F(AndroidMgrTest, AnalyticsEventsGoToTheEngineSink) {
    auto sink = std::make_shared<Engine::RecordingAnalytics>();
    Engine::Analytics::SetCurrent(sink);
    MTAEventUploader::UploadEvent("103", " ");
    // Stops the test before events[0] is read from an empty list.
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].first, "103");
    // Takes the recording sink out again, so that the last upload runs against the default one.
    Engine::Analytics::Reset();
    MTAEventUploader::UploadEvent("104", " ");  // the headless sink: nothing happens
}

}  // namespace
}  // namespace Norvane
