/*
 * Turns a guide step's gesture into a direct call on the target's listener or button and then,
 * swipes apart, hands control back to the caller through the continuation.
 */
#include "guide/GuideHelper.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "tables/GuideActionModel.h"
#include "tables/GuideActionType.h"
#include "ui/widgets/PointerEventListener.h"

namespace Norvane {

void GuideHelper::DefaultActionHandle(const GuideAction* step, Engine::GameObject* target,
                                      const std::function<void()>& continuation) {
    if (step && (step->type == 2 || step->type == 6 || step->type == 10)) {
        auto* listener = target ? target->GetComponent<PointerEventListener>() : nullptr;
        switch (static_cast<GuideActionType>(step->actionType)) {
            case GuideActionType::OnClick:
                // The listener comes first and shuts out the button, so an object that carries
                // both is clicked once, not twice.
                if (listener) {
                    listener->onClick.Invoke();
                } else if (auto* button = target ? target->GetComponent<Engine::Button>() : nullptr) {
                    button->onClick.Invoke();
                }
                break;
            case GuideActionType::OnPressHold:
                if (listener) listener->onPointPress.Invoke();
                break;
            case GuideActionType::OnLongClick:
                if (listener) listener->onLongPressTrigger.Invoke();
                break;
            default:
                return;  // the swipes: the screen goes on by itself
        }
    }
    // Also reached with a null step, a missing target or an absent listener, so none of these
    // stalls the guide.
    if (continuation) continuation();
}

}  // namespace Norvane
