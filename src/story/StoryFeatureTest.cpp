/*
 * Checks that installing the story feature puts its services, component types, screen and track
 * kinds where the rest of the program looks for them. The test installs first and initialises the
 * ProxyManager afterwards, then reads the resulting service list by position, by type and by name.
 */
#include "story/StoryFeature.h"

#include "story/StoryTestSupport.h"
#include "story/eds/EDSProxy.h"
#include "story/spd/SDialogProxy.h"
#include "story/spd/SPDialogProxy.h"
#include "story/theatre/OperaPageView.h"
#include "story/theatre/TheatreManager.h"
#include "story/theatre/TheatreProxy.h"

#include "story/eds/DialogueItemView.h"
#include "story/eds/DialogueStoryPanel.h"
#include "story/simple/ChatMsgRecord.h"
#include "story/timeline/DynamicTimelineBinding.h"
#include "story/timeline/TimeLineController.h"
#include "story/timeline/TimelineTrackKinds.h"

#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/media/PlayableBehaviour.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {
namespace {

class StoryFeatureTest : public storytest::StoryTest {};

TEST_F(StoryFeatureTest, TheStoryServicesTakeTheirSlots) {
    StoryFeature::Install();
    // A second call that added services again would show up in the count below.
    StoryFeature::Install();  // idempotent
    ProxyManager::Instance()->Init();
    const auto& services = ProxyManager::Instance()->RegisteredProxy();
    // An ASSERT, because the fixed indexes up to 12 that follow are valid only with a full list.
    // Adding or removing a service anywhere in the program changes this number.
    ASSERT_EQ(services.size(), 26u);
    // Comparing addresses proves that the lookup returns the very object in that slot and not a
    // second instance.
    EXPECT_EQ(ProxyManager::GetProxy<SPDialogProxy>(), services[5].get());
    EXPECT_EQ(ProxyManager::GetProxy<SDialogProxy>(), services[6].get());
    EXPECT_EQ(ProxyManager::GetProxy<TheatreProxy>(), services[8].get());
    EXPECT_EQ(ProxyManager::GetProxy<EDSProxy>(), services[12].get());
    EXPECT_EQ(ProxyManager::GetProxy("SPDialogProxy"), services[5].get());
    EXPECT_EQ(services[5]->ProxyName(), "SPDialogProxy");
    // The registration key and ProxyName are separate: this service is registered as
    // "SDialogProxy" but reports "Proxy", as does the one in slot 12.
    EXPECT_EQ(services[6]->ProxyName(), "Proxy");
    EXPECT_EQ(services[8]->ProxyName(), "TheatreProxy");
    EXPECT_EQ(services[12]->ProxyName(), "Proxy");
    EXPECT_TRUE(Engine::ComponentTypes::Has(TheatreManager::TypeName));
    EXPECT_TRUE(Engine::ComponentTypes::Has(OperaPageView::TypeName));
    // The dream scenes and timelines: their component types, the player's screen, the track kinds.
    for (const char* type : {TimeLineController::TypeName, DynamicTimelineBinding::TypeName, DialogueItemView::TypeName,
                             ChatMsgRecord::TypeName})
        EXPECT_TRUE(Engine::ComponentTypes::Has(type)) << type;
    EXPECT_TRUE(PanelRegistry::Has(DialogueStoryPanel::NAME));
    for (const char* kind : {TimelineTrackKinds::Bubble, TimelineTrackKinds::SendText, TimelineTrackKinds::Transition,
                             TimelineTrackKinds::MethodCall, TimelineTrackKinds::MoveEvent, TimelineTrackKinds::Light})
        EXPECT_TRUE(Engine::TimelineTracks::HasKind(kind)) << kind;
    // The manager is a shared instance, so what Init set up is taken down before the test ends.
    ProxyManager::Instance()->UnInit();
}

}  // namespace
}  // namespace Norvane
