#include "story/StoryFeature.h"

#include "story/eds/EDSProxy.h"
#include "story/spd/SDialogProxy.h"
#include "story/spd/SPDialogProxy.h"
#include "story/theatre/OperaPageView.h"
#include "story/theatre/TheatreManager.h"
#include "story/theatre/TheatreProxy.h"
#include "story/timeline/DynamicTimelineBinding.h"
#include "story/timeline/TimeLineController.h"
#include "story/timeline/TimelineTrackKinds.h"

#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"

namespace Norvane {

void StoryFeature::Install() {
    ProxyManager::RegisterService<SPDialogProxy>("SPDialogProxy");
    ProxyManager::RegisterService<SDialogProxy>("SDialogProxy");
    ProxyManager::RegisterService<TheatreProxy>("TheatreProxy");
    ProxyManager::RegisterService<EDSProxy>("EDSProxy");
    Engine::ComponentTypes::Add<TheatreManager>(TheatreManager::TypeName);
    Engine::ComponentTypes::Add<OperaPageView>(OperaPageView::TypeName);
    Engine::ComponentTypes::Add<TimeLineController>(TimeLineController::TypeName);
    Engine::ComponentTypes::Add<DynamicTimelineBinding>(DynamicTimelineBinding::TypeName);
    TimelineTrackKinds::Register();
}

}  // namespace Norvane
