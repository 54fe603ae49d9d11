/*
 * Checks ray casts, box overlap and trigger events against small scenes whose results can be
 * worked out by hand. The ray and overlap tests call Physics directly and compare distances or
 * yes/no answers. The trigger tests attach recording listeners, change the scene, then step one
 * frame and compare the events it produced. Contacts are observed frame by frame, so a change made
 * between two frames shows up in the next call of Frame.
 */
#include "engine/render/Physics.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/TriggerContacts.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Gives each test a world, builders for boxes and triggers, and an event log. Record must be
// called before the frame whose events matter, and Frame empties the log before it steps, so each
// result covers one frame.
class PhysicsTest : public testkit::WorldTest {
protected:
    // The size is in the object's own space; its world extent is size times scale, turned by the
    // Euler angles in degrees.
    Collider* Box(const char* name, Vector3 position, Vector3 size, Vector3 euler = {}, Vector3 scale = {1, 1, 1}) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->transform()->SetLocalEulerAngles(euler);
        object->transform()->SetLocalScale(scale);
        auto* c = object->AddComponent<Collider>();
        c->SetSize(size);
        return c;
    }
    Collider* Trigger(const char* name, Vector3 position, Vector3 size) {
        Collider* c = Box(name, position, size);
        c->SetIsTrigger(true);
        return c;
    }
    // Writes "enter a<-b" / "exit a<-b" for every event a collider gets ("-" for a freed other).
    void Record(Collider* c) {
        // The name is copied now, so the listeners need not reach back to the collider for it.
        const std::string self = c->gameObject()->name();
        auto other = [](Collider* o) { return o ? o->gameObject()->name() : std::string("-"); };
        c->onTriggerEnter.AddListener([this, self, other](Collider* o) { events.push_back("enter " + self + "<-" + other(o)); });
        c->onTriggerExit.AddListener([this, self, other](Collider* o) { events.push_back("exit " + self + "<-" + other(o)); });
    }
    // The events of the next frame, sorted (the order between the two sides is not promised).
    std::vector<std::string> Frame() {
        // Cleared first, or events of earlier frames would be compared again.
        events.clear();
        world.StepFrames(1);
        std::sort(events.begin(), events.end());
        return events;
    }
    std::vector<std::string> events;
    using Events = std::vector<std::string>;
};

}  // namespace

// Along z, the scaled "near" box spans 4 to 6 and "far" spans 9 to 11, which gives the expected
// distance 4 and hit point 9. The turned bar spans z 3 to 7 but only x 2.9 to 3.1, so the first
// ray at x 0 passes it by.
TEST_F(PhysicsTest, RaysMeetTurnedAndScaledBoxesNearestFirst) {
    Box("far", {0, 0, 10}, {2, 2, 2});
    Box("near", {0, 0, 5}, {1, 1, 1}, {0, 0, 0}, {2, 2, 2});  // 2 wide after scaling
    Box("turned", {3, 0, 5}, {4, 0.2f, 0.2f}, {0, 90, 0});      // a long bar turned along z
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    std::vector<RaycastHit> hits = Physics::RaycastAll(forward);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name(), "near");
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-4f);
    EXPECT_EQ(hits[1].gameObject()->name(), "far");
    EXPECT_NEAR(hits[1].point.z, 9.0f, 1e-4f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{3, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "turned");
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f) << "the bar reaches 2 units either side of z 5 once turned";
    // The bar lies at -7 to -3 along this ray, and the search interval starts at 0, so the two
    // never meet.
    EXPECT_FALSE(Physics::Raycast({{3, 0, 0}, {0, 0, -1}}, hit)) << "nothing behind the origin";
    EXPECT_FALSE(Physics::Raycast(forward, hit, 3.5f)) << "beyond the maximum distance";
    // Starts at the centre of "near". The entry distance begins at 0 and is only raised by slabs
    // entered later, so it stays 0.
    ASSERT_TRUE(Physics::Raycast({{0, 0, 5}, {0, 1, 0}}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 0.0f) << "a ray from inside a box meets it at once";
}

TEST_F(PhysicsTest, DisabledAndInactiveCollidersAndGoneOnesAreNotMet) {
    Collider* a = Box("a", {0, 0, 5}, {1, 1, 1});
    Collider* b = Box("b", {0, 0, 8}, {1, 1, 1});
    Collider* c = Box("c", {0, 0, 11}, {1, 1, 1});
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    Destroy(c->gameObject());
    // The destroyed object is gone after this step; the disabled and inactive ones remain in the
    // world but are skipped.
    world.StepFrames(1);
    EXPECT_TRUE(Physics::RaycastAll(forward).empty());
    // Enabling again is enough to be met: a returns while b stays inactive.
    a->SetEnabled(true);
    std::vector<RaycastHit> hits = Physics::RaycastAll(forward);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject()->name(), "a");
}

TEST_F(PhysicsTest, RaysPassThroughTriggersUnlessAskedToMeetThem) {
    Trigger("volume", {0, 0, 0}, {4, 4, 4});
    Box("wall", {0, 0, 5}, {2, 2, 1});
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    // The volume reaches from -2 to 2 around the ray's origin, and the wall's face is at 4.5.
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.gameObject()->name(), "wall") << "a ray from inside a trigger goes on to the surface";
    ASSERT_TRUE(Physics::Raycast(forward, hit, Physics::kInfinity, TriggerHits::Meet));
    EXPECT_EQ(hit.gameObject()->name(), "volume");
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(Physics::RaycastAll(forward).size(), 1u);
    EXPECT_EQ(Physics::RaycastAll(forward, Physics::kInfinity, TriggerHits::Meet).size(), 2u);
}

TEST_F(PhysicsTest, OverlapOfTurnedAndScaledBoxes) {
    // The first box is a cube of 2 at the origin, turned by `turnA`; the second a box of
    // `size` at `at`, turned by `turnB` and scaled by `scale`.
    struct Case {
        const char* what;
        Vector3 turnA, at, size, turnB, scale;
        bool overlap;
    };
    // Worked along the line between the centres: a straight cube of 2 reaches 1 and one turned by
    // 45 degrees about 1.414. So at 2.3 two straight cubes (1 + 1) are apart, while one turned
    // corner (1 + 1.414) reaches. With both turned, the edges meet at about 2.828, which lies
    // between the crossing case at 2.6 and the separate one at 3.2. Scaling x by 3 gives a reach
    // of 1.5, enough at 1.9; scaling y leaves it at 0.5.
    const Case cases[] = {
        {"apart along x", {}, {3, 0, 0}, {2, 2, 2}, {}, {1, 1, 1}, false},
        {"faces touching", {}, {2, 0, 0}, {2, 2, 2}, {}, {1, 1, 1}, true},
        {"sunk in", {}, {1.5f, 0, 0}, {2, 2, 2}, {}, {1, 1, 1}, true},
        {"one inside the other", {}, {0.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, {}, {1, 1, 1}, true},
        {"apart along y only", {}, {0, 2.5f, 0.5f}, {2, 2, 2}, {}, {1, 1, 1}, false},
        {"apart while straight", {}, {2.3f, 0, 0}, {2, 2, 2}, {}, {1, 1, 1}, false},
        {"its corner reaches once turned", {}, {2.3f, 0, 0}, {2, 2, 2}, {0, 45, 0}, {1, 1, 1}, true},
        {"stretched by its scale", {}, {1.9f, 0, 0}, {1, 1, 1}, {}, {3, 1, 1}, true},
        {"stretched along another axis", {}, {1.9f, 0, 0}, {1, 1, 1}, {}, {1, 3, 1}, false},
        {"a turned long bar reaches", {}, {0, 0, 2.5f}, {4, 0.2f, 0.2f}, {0, 90, 0}, {1, 1, 1}, true},
        // Both turned so that an edge of each faces the other: only the axis across the two
        // edges tells them apart.
        {"edges apart", {0, 0, 45}, {3.2f, 0, 0}, {2, 2, 2}, {0, 45, 0}, {1, 1, 1}, false},
        {"edges crossing", {0, 0, 45}, {2.6f, 0, 0}, {2, 2, 2}, {0, 45, 0}, {1, 1, 1}, true},
        {"flattened to nothing", {}, {0, 0, 0}, {2, 2, 2}, {}, {1, 0, 1}, false},
    };
    for (const Case& c : cases) {
        Collider* a = Box("a", {}, {2, 2, 2}, c.turnA);
        Collider* b = Box("b", c.at, c.size, c.turnB, c.scale);
        EXPECT_EQ(Physics::Overlap(*a, *b), c.overlap) << c.what;
        // Swapping the arguments swaps whose axes serve as the reference frame, so both halves of
        // the separating-axis test are exercised with the same answer expected.
        EXPECT_EQ(Physics::Overlap(*b, *a), c.overlap) << c.what << " (other way round)";
        Destroy(a->gameObject());
        Destroy(b->gameObject());
        world.StepFrames(1);
    }
}

// The half widths are 1 and 0.5, so the boxes overlap while their centres are at most 1.5 apart
// along x: 5 is outside, 1.2 and 0.5 are inside.
TEST_F(PhysicsTest, ATriggerReportsOnceWhenABoxEntersAndOnceWhenItLeaves) {
    Collider* volume = Trigger("volume", {0, 0, 0}, {2, 2, 2});
    Collider* plate = Box("plate", {5, 0, 0}, {1, 1, 1});
    Record(volume);
    Record(plate);
    EXPECT_EQ(Frame(), Events{});
    plate->transform()->SetPosition({1.2f, 0, 0});
    EXPECT_EQ(Frame(), (Events{"enter plate<-volume", "enter volume<-plate"}));
    EXPECT_EQ(Frame(), Events{}) << "staying inside is silent";
    plate->transform()->SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Frame(), Events{}) << "moving inside is silent";
    plate->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(Frame(), (Events{"exit plate<-volume", "exit volume<-plate"}));
    EXPECT_EQ(Frame(), Events{});
    // Not just silent: the ended pair must also leave the stored contacts.
    EXPECT_EQ(world.runtime().triggerContacts().pairCount(), 0u);

    // The trigger moving onto the box is the same meeting.
    volume->transform()->SetPosition({4.5f, 0, 0});
    // The plate still stands at x 5, so the centres are 0.5 apart.
    EXPECT_EQ(Frame(), (Events{"enter plate<-volume", "enter volume<-plate"}));
}

// The boxes never move here; each exit comes from a change of state, and undoing that change makes
// a new enter.
TEST_F(PhysicsTest, APairEndsWhenEitherSideIsDisabledDeactivatedOrDestroyed) {
    Collider* volume = Trigger("volume", {0, 0, 0}, {2, 2, 2});
    Collider* plate = Box("plate", {0.5f, 0, 0}, {1, 1, 1});
    Record(volume);
    Record(plate);
    EXPECT_EQ(Frame(), (Events{"enter plate<-volume", "enter volume<-plate"}));

    plate->SetEnabled(false);
    EXPECT_EQ(Frame(), (Events{"exit plate<-volume", "exit volume<-plate"})) << "a disabled collider still hears it";
    EXPECT_EQ(Frame(), Events{});
    plate->SetEnabled(true);
    EXPECT_EQ(Frame(), (Events{"enter plate<-volume", "enter volume<-plate"}));

    volume->gameObject()->SetActive(false);
    EXPECT_EQ(Frame(), (Events{"exit plate<-volume", "exit volume<-plate"}));
    volume->gameObject()->SetActive(true);
    EXPECT_EQ(Frame(), (Events{"enter plate<-volume", "enter volume<-plate"}));

    // A Ref reads as empty once its object is freed, whereas the raw plate pointer must not be
    // used after the frame below.
    Ref<Collider> gone = plate;
    Destroy(plate->gameObject());
    // The log names the plate instead of "-", so the volume's listener received a collider it
    // could still read.
    EXPECT_EQ(Frame(), (Events{"exit plate<-volume", "exit volume<-plate"})) << "on its way out, not yet freed";
    EXPECT_FALSE(gone);
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(world.runtime().triggerContacts().pairCount(), 0u);
}

// A pair needs an overlap and at least one trigger. The boxes overlap throughout, so only the
// flags decide: the first trigger starts the pair, a second changes nothing, and clearing both
// ends it.
TEST_F(PhysicsTest, TwoSolidBoxesReportNothingTwoTriggersDo) {
    Collider* a = Box("a", {0, 0, 0}, {2, 2, 2});
    Collider* b = Box("b", {1, 0, 0}, {2, 2, 2});
    Record(a);
    Record(b);
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(Frame(), Events{});
    a->SetIsTrigger(true);
    EXPECT_EQ(Frame(), (Events{"enter a<-b", "enter b<-a"}));
    b->SetIsTrigger(true);
    EXPECT_EQ(Frame(), Events{}) << "still the same pair";
    a->SetIsTrigger(false);
    b->SetIsTrigger(false);
    EXPECT_EQ(Frame(), (Events{"exit a<-b", "exit b<-a"})) << "two solids no longer make a pair";
}

TEST_F(PhysicsTest, ListenersMayDestroyWhatTheyMeet) {
    Collider* volume = Trigger("volume", {0, 0, 0}, {2, 2, 2});
    // Held by Ref because the volume's listener destroys both objects during the frame.
    Ref<Collider> first = Box("first", {0.5f, 0, 0}, {1, 1, 1});
    Ref<Collider> second = Box("second", {-0.5f, 0, 0}, {1, 1, 1});
    Record(first.Get());
    Record(second.Get());
    // Counts only exits whose other collider is null, that is, already freed. The volume is not
    // recorded, so its events show up in this count and not in the log.
    int exits = 0;
    volume->onTriggerEnter.AddListener([](Collider* other) { Destroy(other->gameObject()); });
    volume->onTriggerExit.AddListener([&exits](Collider* other) { exits += other == nullptr; });
    EXPECT_EQ(Frame(), (Events{"enter first<-volume", "enter second<-volume"})) << "both hear their own entering";
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Frame(), Events{});
    // One exit for each destroyed box: the volume is still told that a contact ended, though it
    // can no longer ask with whom.
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(world.runtime().triggerContacts().pairCount(), 0u);
}
