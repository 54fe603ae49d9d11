#pragma once
// Test helpers: a screen-sized canvas and rectangles placed in screen pixels from its
// bottom-left corner.
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace uitest {

inline Engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
    Engine::Screen::SetResolution(750, 1334);
    auto* go = Engine::GameObject::Create(name);
    go->AddComponent<Engine::RectTransform>();
    go->AddComponent<Engine::Canvas>()->SetSortingOrder(order);
    return go;
}

// A rectangle with its lower-left corner at (x, y) of the parent's lower-left corner.
inline Engine::GameObject* MakeRect(const std::string& name, Engine::GameObject* parent, float x, float y, float w,
                                    float h) {
    auto* go = Engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<Engine::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return go;
}

inline Engine::Image* MakeImage(const std::string& name, Engine::GameObject* parent, float x, float y, float w, float h) {
    return MakeRect(name, parent, x, y, w, h)->AddComponent<Engine::Image>();
}

inline Engine::RectTransform* RectOf(Engine::GameObject* go) {
    return dynamic_cast<Engine::RectTransform*>(go->transform());
}

}  // namespace uitest
