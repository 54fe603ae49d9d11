#pragma once
// A listener for selection: select and update selected reach onSelect / onUpdateSelect with the
// listener's own object.
#include "ui/widgets/EventListener.h"

namespace Norvane {

class SelectableEventListener : public EventListener,
                                public Engine::ISelectHandler,
                                public Engine::IUpdateSelectedHandler {
public:
    void OnSelect(Engine::BaseEventData& data) override { EventListener::OnSelect(data); }
    void OnUpdateSelected(Engine::BaseEventData& data) override { EventListener::OnUpdateSelected(data); }
};

}  // namespace Norvane
