#pragma once
// The four side numbers of a battle card view, in side order (0 up, 1 right, 2 down, 3 left):
// per side an image (shown while the side has a value, coloured by the card's rarity or kind),
// the number and a lock mark that replaces the number on a locked side.
//
// Parts by path: up (with up/upnum, up/uplock), right (right/rightnum, right/rightlock), down
// (down/downnum, down/downlock), left (left/leftnum, left/leftlock). Missing parts are made empty.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/panels/UIElement.h"

#include <array>
#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class CardGameCardNum : public UIComponent {
public:
    static constexpr const char* kTypeName = "CardGameCardNum";
    static void RegisterType();

    // The side colours: 0 modern, 1 R, 2 SR, 3 SSR, 4 the kinds 2 to 5.
    static const std::array<Engine::Color, 5> colCfg;

    // Each side image shown exactly when its value is not -1; the numbers show the values; every
    // side image takes colour `type`; side i is locked when banState is given and its entry i is 1.
    void Init(int upValue, int downValue, int leftValue, int rightValue, int type, const std::array<int, 4>* banState);

    // Side order: up, right, down, left.
    std::array<Engine::Ref<Engine::Image>, 4> valueImg;
    std::array<Engine::Ref<Engine::Text>, 4> valueTxtImg;
    std::array<Engine::Ref<Engine::Image>, 4> lockImg;

    std::string ComponentName() const override { return kTypeName; }
    void Clear();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    friend class CardGameCard;
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
