/*
 * Tests the session with a fixed camera pitched down at the floor, so that expected hits can be
 * worked out by hand. The fixture builds the camera and an enabled session and records each state
 * it reports. The first test runs without planes; the second reports two, casts rays at them, then
 * removes one and resets.
 */
#include "engine/platform/ArSession.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

class ArSessionTest : public testkit::WorldTest {
protected:
    ArSessionTest() {
        auto* camObject = GameObject::Create("ar_camera");
        camObject->transform()->SetPosition({0, 1.5f, -2});
        camObject->transform()->SetLocalEulerAngles({30, 0, 0});  // looking down at the floor
        camera = camObject->AddComponent<Camera>();
        auto* sessionObject = GameObject::Create("ar_session");
        // Inactive while it is set up: enabling reports the state at once, and the handler has to
        // be in place by then to record it.
        sessionObject->SetActive(false);
        session = sessionObject->AddComponent<ArSession>();
        session->SetOnStateChanged([this](ArSessionState s) { states.push_back(s); });
        session->SetCamera(camera);
        sessionObject->SetActive(true);
    }
    Vector2 center() const {
        // The ray through the middle of the screen follows the camera's forward axis, so its slope
        // is the camera's own pitch.
        return {Application::Settings().screenWidth / 2.0f, Application::Settings().screenHeight / 2.0f};
    }
    Camera* camera = nullptr;
    ArSession* session = nullptr;
    std::vector<ArSessionState> states;
};

}  // namespace

TEST_F(ArSessionTest, ReportsUnsupportedOnceAndPlacesNothingWithoutPlanes) {
    EXPECT_EQ(session->state(), ArSessionState::Unsupported);
    EXPECT_EQ(states, (std::vector<ArSessionState>{ArSessionState::Unsupported}));
    session->gameObject()->SetActive(false);
    // OnEnable runs again here, but SetState returns early because the state is still Unsupported.
    session->gameObject()->SetActive(true);
    EXPECT_EQ(states.size(), 1u) << "re-enabling does not repeat an unchanged state";

    auto* figure = GameObject::Create("figure");
    // A position away from the origin and off the ray, so that an unwanted move would show in the
    // check below.
    figure->transform()->SetPosition({9, 9, 9});
    ArPlacement placement = session->PlaceAt(center(), figure);
    EXPECT_FALSE(placement.placed);
    EXPECT_EQ(placement.reason, "no plane");
    EXPECT_EQ(figure->transform()->position(), (Vector3{9, 9, 9}));
    EXPECT_EQ(session->PlaceAt(center(), nullptr).reason, "no object");
}

TEST_F(ArSessionTest, ReportedPlanesAreHitByRaysAndNotified) {
    std::vector<GameObject*> added, removed;
    session->SetOnPlaneAdded([&](GameObject* p) { added.push_back(p); });
    session->SetOnPlaneRemoved([&](GameObject* p) { removed.push_back(p); });
    auto* floor = GameObject::Create("0");
    auto* table = GameObject::Create("1");
    table->transform()->SetPosition({0, 0.5f, 0});
    session->ReportPlaneAdded(floor);
    session->ReportPlaneAdded(table);
    session->ReportPlaneAdded(floor);  // known already
    EXPECT_EQ(added, (std::vector<GameObject*>{floor, table}));

    std::vector<ArRaycastHit> hits;
    ASSERT_TRUE(session->Raycast(center(), hits));
    ASSERT_EQ(hits.size(), 2u);
    // The ray drops 0.5 per unit of length from y = 1.5, so it meets the table at distance 2 and
    // the floor at distance 3, although the floor was reported first.
    EXPECT_EQ(hits[0].plane.Get(), table) << "nearest first";
    EXPECT_NEAR(hits[0].position.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hits[1].position.y, 0.0f, 1e-4f);
    // The centre ray leaves (0, 1.5, -2) pitched 30 degrees down: it meets y = 0 at z = -2 + 1.5 / tan 30.
    EXPECT_NEAR(hits[1].position.z, -2 + 1.5f / std::tan(30 * Mathf::Deg2Rad), 1e-3f);

    auto* figure = GameObject::Create("figure");
    ArPlacement placement = session->PlaceAt(center(), figure);
    EXPECT_TRUE(placement.placed);
    EXPECT_TRUE(Vector3::Approximately(figure->transform()->position(), hits[0].position));

    // A point above the horizon meets no plane.
    EXPECT_FALSE(session->Raycast({center().x, 1.25f * static_cast<float>(Application::Settings().screenHeight)}, hits));

    session->ReportPlaneRemoved(table);
    // The table has left the list by now, so this call returns before the handler.
    session->ReportPlaneRemoved(table);
    EXPECT_EQ(removed, (std::vector<GameObject*>{table}));
    session->Reset();
    EXPECT_TRUE(session->planes().empty());
    EXPECT_EQ(session->resetCount(), 1);
    // The floor object still exists, but Reset dropped it from the list and rays no longer find
    // it.
    EXPECT_EQ(session->PlaceAt(center(), figure).reason, "no plane");
}
