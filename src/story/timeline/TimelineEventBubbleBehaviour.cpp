/*
 * Shows and hides one bound object as the clip plays and pauses. OnGraphStart has to run first,
 * because it stores the target that the other two callbacks read. Each play finds the label again
 * and writes the clip's text and position anew, so a label replaced between plays is still found.
 */
#include "story/timeline/TimelineEventBubbleBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "story/timeline/TrackTarget.h"

namespace Norvane::TimelineEvents {

void TimelineEventBubbleBehaviour::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("text", text);
    v.Field("position", position);
}

void TimelineEventBubbleBehaviour::OnGraphStart(const Engine::FrameInfo& info) { TrackTargetObject = TrackTarget(info); }

void TimelineEventBubbleBehaviour::OnBehaviourPlay(const Engine::FrameInfo&) {
    Engine::GameObject* target = TrackTargetObject.Get();
    if (!target) return;
    target->SetActive(true);
    Engine::Transform* label = target->transform()->Find(kBubbleText);
    m_bubbleText = label ? label->gameObject()->GetComponent<Engine::Text>() : nullptr;
    if (Engine::Text* t = m_bubbleText.Get()) t->SetText(text);
    // A target whose transform is not a RectTransform has no anchored position; it is still shown,
    // but stays where it is.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(target->transform())) rect->SetAnchoredPosition(position);
}

void TimelineEventBubbleBehaviour::OnBehaviourPause(const Engine::FrameInfo&) {
    if (Engine::GameObject* target = TrackTargetObject.Get()) target->SetActive(false);
}

}  // namespace Norvane::TimelineEvents
