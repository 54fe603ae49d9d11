#pragma once
// One picture hidden in a map scene by the hide-and-seek event. The map scene places one per
// hidden position of its scene (navigation's CommonScenePanel, through the entry DrawHiddenObject); the item
// draws itself from its row and, while the event runs, a tap claims it: the reward box shows the
// items and the scene rebuilds its items without this one.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "navigation/HideAndSeekModel.h"

#include <string_view>

namespace Engine {
class Button;
class GameObject;
struct Vector3;
}  // namespace Engine

namespace Norvane {

class HideAndSeekItem : public Engine::Component {
public:
    static constexpr const char* NAME = "HideAndSeekItem";

    HideAndSeek _data;
    Engine::Ref<Engine::Button> icon;

    // Makes the item of `row` on `item` (the scene's copy of the item template): the component,
    // its button and its placing.
    static HideAndSeekItem* Attach(Engine::GameObject* item, const HideAndSeek& row);

    // Places the item: picture, scale, rotation and position from the row.
    void InitData(const HideAndSeek& row);
    // Claims the item while the event runs.
    void OnIconBtnClick();

    // "0, 0, 15" gives (0, 0, 15); unreadable or missing parts read 0.
    static Engine::Vector3 ReadRotation(std::string_view text);
    // "120.5,-40" gives (120.5, -40, 0); unreadable or missing parts read 0.
    static Engine::Vector3 ReadPosition(std::string_view text);
};

}  // namespace Norvane
