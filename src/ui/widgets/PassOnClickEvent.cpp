#include "ui/widgets/PassOnClickEvent.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Norvane {

namespace {

// Every object under the pointer other than the one that received the event, nearest first.
std::vector<Engine::Ref<Engine::GameObject>> Below(const Engine::PointerEventData& data) {
    std::vector<Engine::Ref<Engine::GameObject>> out;
    Engine::GameObject* current = data.pointerCurrentRaycast.gameObject.Get();
    for (const auto& hit : Engine::EventSystem::RaycastAll(data.position)) {
        Engine::GameObject* go = hit.gameObject.Get();
        if (go && go != current) out.emplace_back(go);
    }
    return out;
}

// A pass made while this overlay is already passing (another overlay below) does nothing, so
// two overlays cannot hand one event back and forth.
bool g_passing = false;

template <class H, class Arg, class D>
void PassToAll(Engine::PointerEventData& data, D& payload, void (H::*fn)(Arg&)) {
    for (auto& ref : Below(data))
        if (Engine::GameObject* go = ref.Get()) Engine::ExecuteEvents::Execute(go, payload, fn);
}

}  // namespace

void PassOnClickEvent::OnPointerDown(Engine::PointerEventData& data) {
    if (g_passing) return;
    g_passing = true;
    PassToAll(data, data, &Engine::IPointerDownHandler::OnPointerDown);
    g_passing = false;
}

void PassOnClickEvent::OnPointerUp(Engine::PointerEventData& data) {
    if (g_passing) return;
    g_passing = true;
    PassToAll(data, data, &Engine::IPointerUpHandler::OnPointerUp);
    g_passing = false;
}

void PassOnClickEvent::OnPointerClick(Engine::PointerEventData& data) {
    if (g_passing) return;
    g_passing = true;
    Engine::BaseEventData& base = data;
    PassToAll(data, base, &Engine::ISubmitHandler::OnSubmit);
    PassToAll(data, data, &Engine::IPointerClickHandler::OnPointerClick);
    g_passing = false;
}

}  // namespace Norvane
