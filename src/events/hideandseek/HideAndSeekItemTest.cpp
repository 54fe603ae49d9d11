// A hidden picture of the hide-and-seek event: placed from its row, and claimed by a tap only
// while the event runs; the claim shows the reward and posts the update the scenes rebuild on.
#include "events/hideandseek/HideAndSeekItem.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "events/EventsTestSupport.h"
#include "navigation/DrawHiddenObject.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetActivityHideAndSeekReward.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;

// Builds its rows and proxy state by hand, so each test decides which picture is placed and
// whether the event counts as running. The item itself is reached either through the drawing port
// or through Attach.
class HideAndSeekItemTest : public eventstest::EventsTest {
protected:
    // Map and resource are the same for every row; tests vary only the id, the two placement
    // strings and the rate. The strings are taken by value, so they can be moved into the row.
    static HideAndSeek Row(int id, std::string pos, std::string rotation, int rate) {
        HideAndSeek row;
        row.id = id;
        row.map = 1005;
        row.pos = std::move(pos);
        row.rotation = std::move(rotation);
        row.resource = 1;
        row.rate = rate;
        return row;
    }
    Engine::GameObject* Item() {
        Engine::GameObject* go = Engine::GameObject::Create("item");
        go->AddComponent<Engine::RectTransform>();
        return go;
    }
    // Replaces the proxy's whole record, so a second call in the same test leaves nothing of the
    // first. The tests use state 1 for a running event and -1 for one that is over.
    void Running(int state, std::vector<int> positions) {
        auto data = std::make_shared<ActivityHideAndSeekData>();
        data->set_state(state);
        data->set_pos_list(std::make_shared<std::vector<std::int32_t>>(positions.begin(), positions.end()));
        grabBag->SetHideAndSeekData(data);
    }
};

TEST_F(HideAndSeekItemTest, TheRowPlacesScalesAndTurnsThePicture) {
    struct Case {
        std::string pos, rotation;
        int rate;
        Engine::Vector3 at, angles;
        float scale;
    };
    // The rate is a percentage of full size: 50 gives scale 0.5 and 120 gives 1.2. In the last
    // case "x" reads 0 while " 7" still reads 7, so one bad part does not spoil its neighbour.
    const Case cases[] = {
        {"120.5,-40", "0, 0, 15", 50, {120.5f, -40, 0}, {0, 0, 15}, 0.5f},
        {"0,0", "0,0,0", 100, {0, 0, 0}, {0, 0, 0}, 1.0f},
        {"x, 7", "a,b", 120, {0, 7, 0}, {0, 0, 0}, 1.2f},  // unreadable and missing parts read 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos + " / " + c.rotation);
        Engine::GameObject* go = Item();
        const HideAndSeek row = Row(1, c.pos, c.rotation, c.rate);
        // Going through the port instead of calling Attach also proves that a handler for
        // DrawHiddenObject is registered.
        ASSERT_TRUE(Ports::Call(DrawHiddenObject{go, &row})) << "the events provide the drawing";
        auto* item = go->GetComponent<HideAndSeekItem>();
        ASSERT_NE(item, nullptr);
        const Engine::Transform* t = go->transform();
        EXPECT_NEAR(t->localPosition().x, c.at.x, 1e-4);
        EXPECT_NEAR(t->localPosition().y, c.at.y, 1e-4);
        EXPECT_NEAR(t->localScale().x, c.scale, 1e-4);
        EXPECT_NEAR(t->localScale().z, c.scale, 1e-4);
        const Engine::Vector3 e = t->localEulerAngles();
        // The same turn can be read back as different angles, so both sides are brought into 0 to
        // 360 first: -345 and 15 both become 15.
        EXPECT_NEAR(std::fmod(e.z + 360.0f, 360.0f), std::fmod(c.angles.z + 360.0f, 360.0f), 1e-3);
    }
}

TEST_F(HideAndSeekItemTest, ATapClaimsOnlyWhileTheEventRunsAndTheClaimShowsTheRewardAndPostsTheUpdate) {
    // The reply carries one item and a record that lists only position 3, as if position 2 had
    // just been claimed.
    Serve<PGetActivityHideAndSeekReward>([](PGetActivityHideAndSeekReward::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(999201);
        item->set_count(1);
        r.set_items(std::make_shared<std::vector<std::shared_ptr<ItemData>>>(1, item));
        auto left = std::make_shared<ActivityHideAndSeekData>();
        left->set_state(1);
        left->set_pos_list(std::make_shared<std::vector<std::int32_t>>(1, 3));
        r.set_data(left);
    });
    Engine::GameObject* go = Item();
    HideAndSeekItem* item = HideAndSeekItem::Attach(go, Row(2, "0,0", "0,0,0", 100));

    Running(-1, {});
    ASSERT_TRUE(world.Press(go));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastSent<PGetActivityHideAndSeekReward>(), nullptr) << "the event is over";

    Running(1, {2, 3});
    // Counted before the claim, so that the later check sees only the box this claim adds.
    const std::size_t boxes = Queued();
    item->OnIconBtnClick();
    ASSERT_TRUE(Settled());
    auto sent = LastSent<PGetActivityHideAndSeekReward>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->id(), 2);
    EXPECT_EQ(posted[GameSystemEvents::OnHideAndSeekDataUpdate], 1);
    EXPECT_EQ(Queued(), boxes + 1) << "the reward box";
    ASSERT_NE(grabBag->GetHideAndSeekData(), nullptr);
    // The proxy now holds the record from the reply: {2, 3} has become {3}.
    EXPECT_EQ(*grabBag->GetHideAndSeekData()->pos_list(), (std::vector<std::int32_t>{3}));
}

}  // namespace
}  // namespace Norvane
