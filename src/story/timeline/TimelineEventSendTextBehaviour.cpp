/*
 * Sends one docId to a component twice, with true on play and false on pause. OnGraphStart stores
 * the target, OnBehaviourPlay picks the receiver, and OnBehaviourPause reuses that choice without
 * searching again.
 */
#include "story/timeline/TimelineEventSendTextBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "story/timeline/IShowTextTarget.h"
#include "story/timeline/TrackTarget.h"

namespace Norvane::TimelineEvents {

void TimelineEventSendTextBehaviour::VisitProperties(Engine::PropertyVisitor& v) { v.Field("docId", docId); }

void TimelineEventSendTextBehaviour::OnGraphStart(const Engine::FrameInfo& info) { TrackTargetObject = TrackTarget(info); }

void TimelineEventSendTextBehaviour::OnBehaviourPlay(const Engine::FrameInfo&) {
    // Cleared first, so that a pause after a failed search does not call the receiver of an
    // earlier play.
    methodInfo = nullptr;
    Engine::GameObject* target = TrackTargetObject.Get();
    if (!target) return;
    for (std::size_t i = 0; i < target->componentCount(); ++i) {
        Engine::Component* c = target->GetComponentAt(i);
        // Set for every component tried; after a failed search it holds the last one, and only the
        // null methodInfo prevents the call.
        targetBehaviour = c;
        if (auto* receiver = dynamic_cast<IShowTextTarget*>(c)) {
            methodInfo = receiver;
            break;
        }
    }
    if (methodInfo) methodInfo->ShowText(docId, true);
}

void TimelineEventSendTextBehaviour::OnBehaviourPause(const Engine::FrameInfo&) {
    // The component may be gone by now; its interface is used only while it lives.
    if (targetBehaviour.Get() && methodInfo) methodInfo->ShowText(docId, false);
}

}  // namespace Norvane::TimelineEvents
