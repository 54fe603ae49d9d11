/*
 * Logs the clip's message once per processed frame, so a long clip repeats the same line.
 */
#include "story/timeline/SimpleBehaviour.h"

#include "engine/Log.h"
#include "engine/Properties.h"

namespace Norvane {

void SimpleBehaviour::ProcessFrame(const Engine::FrameInfo&) { Engine::Log::Info("{}", message); }

void SimpleBehaviour::VisitProperties(Engine::PropertyVisitor& v) { v.Field("message", message); }

}  // namespace Norvane
