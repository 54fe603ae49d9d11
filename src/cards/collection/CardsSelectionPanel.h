#pragma once
// The collection's character choice: one button per romanceable character (ids 1 to 4), locked
// (with its "disable" mark and a toast) while the character's record is locked, otherwise
// opening that character's collection. The screen shows a blurred copy of what was on screen
// behind it and the top bar with its back button.
//
// Parts by path below the screen: rawImage, role_1 .. role_4 (buttons, each with a "disable" child).
#include "ui/panels/UIPanel.h"

#include <map>

namespace Engine {
class Button;
class Image;
class RawImage;
}  // namespace Engine

namespace Norvane {

class CardsSelectionPanelData : public UIPanelData {};

struct CardsRoleButton {
    Engine::Button* button = nullptr;
    Engine::Image* unlock = nullptr;
    Engine::GameObject* locked = nullptr;
};

class CardsSelectionPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardsSelectionPanel";
    static constexpr int kLockedDoc = 115;

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OnBackClick();

    Engine::RawImage* rawImage = nullptr;
    std::map<int, CardsRoleButton> buttons;

protected:
    void InitUI(const UIDataPtr& data) override;

private:
    std::shared_ptr<CardsSelectionPanelData> mData;
};

}  // namespace Norvane
