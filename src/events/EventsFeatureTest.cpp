// What the events answer for the layers below: the main screen's event records and sign-in cat,
// its seven-days entry request, and the banner strip of its event banner.
#include "events/EventsFeature.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "events/EventsTestSupport.h"
#include "mainscreen/EventRecords.h"
#include "mainscreen/MainScreenBanner.h"
#include "mainscreen/MainScreenPorts.h"
#include "navigation/BannerControl.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PGetSignInCatData.h"
#include "protocol/SprotoType/SignInCatData.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::Event;
using eventstest::List;

class EventsFeatureTest : public eventstest::EventsTest {
protected:
    void WriteTables() override {
        Table("ActivityTable", "{\"id\":4001,\"type\":4,\"isInList\":true,\"priority\":3,\"resBanner\":\"banner_sevendays\"}");
        for (const char* file : {"Prefabs/UI/Common/BannerStrip.json", "Prefabs/UI/Main/Banner/banner_sevendays.json"}) {
            const auto to = std::filesystem::path(world.contentPath()) / file;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / file, to,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
};

TEST_F(EventsFeatureTest, TheMainScreenReadsTheEventRecordsAndAsksForTheSevenDays) {
    auto* events = Ports::Find<EventRecords>();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->ActiveIds().empty());
    EXPECT_EQ(events->Record(4001), nullptr);
    Serve<PGetActivities>([](PGetActivities::response& r) { r.set_data(List<ActivityData>({Event(4001), Event(5001, 0)})); });
    Serve<PGetSignInCatData>([](PGetSignInCatData::response& r) {
        auto cat = std::make_shared<SignInCatData>();
        cat->set_state(1);
        r.set_data(cat);
    });
    Login();
    EXPECT_EQ(events->ActiveIds(), std::vector<int>{4001});
    ASSERT_NE(events->Record(5001), nullptr);
    EXPECT_EQ(events->Record(5001)->state(), 0);
    ASSERT_NE(events->SignInCat(), nullptr);
    EXPECT_EQ(events->SignInCat()->state(), 1);

    // The entry's fetch: forced, and it answers only a successful one.
    const std::size_t sent = server.CountOf(PGetSevenDaysData::Tag);
    int answers = 0;
    const FetchSevenDays force{true, [&] { ++answers; }};
    Refuse<PGetSevenDaysData>();
    ASSERT_TRUE(Ports::Call(force));
    ASSERT_TRUE(ServerGot(PGetSevenDaysData::Tag, sent + 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(answers, 0);
    Serve<PGetSevenDaysData>([](PGetSevenDaysData::response&) {});
    Ports::Call(force);
    ASSERT_TRUE(PumpUntil([&] { return answers == 1; }));
    EXPECT_EQ(server.CountOf(PGetSevenDaysData::Tag), sent + 2);
}

TEST_F(EventsFeatureTest, TheEventBannerShowsTheStripWhileAnEventHasABanner) {
    Engine::GameObject* banner = Engine::GameObject::Create("banner");
    banner->AddComponent<Engine::RectTransform>();
    auto* banners = Ports::Find<MainScreenBanner>();
    ASSERT_NE(banners, nullptr);
    banners->Fill(banner, {4001, 9});
    Engine::GameObject* strip = Engine::FindChild(banner, "BannerStrip");
    ASSERT_NE(strip, nullptr) << "the strip's template goes into the plain banner";
    EXPECT_TRUE(banner->activeSelf());
    ASSERT_NE(strip->GetComponent<BannerControl>(), nullptr);
    EXPECT_NE(Engine::FindChild(strip, "banner_content/middle/4001"), nullptr);

    banners->Fill(banner, {9});  // no row: nothing to show
    EXPECT_FALSE(banner->activeSelf());
    banners->Fill(banner, {4001});
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(banner->transform()->childCount(), 1u) << "placed once";
}

}  // namespace
}  // namespace Norvane
