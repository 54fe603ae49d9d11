#pragma once
// One face of the 2D card tile (modern, ancient or people card): the card's picture and name,
// and for a people card its rarity frame, level plate or star plate, star places and reached
// stars. A face scales itself, a moment after it is filled, so that its picture fills the width
// of the face's parent.
//
// Parts by path below the face: card, name, bg, mask, bottom, rare, star_1_bg .. star_3_bg,
// star_1 .. star_3, and where the template has them level, level_num (or level/level_num) and
// stars.
#include "engine/Component.h"

#include <map>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct ArticleAttr;

class Cards2dItemView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Cards2dItemView";
    // Seconds of unscaled time before the face fits its parent.
    static constexpr double kFitDelay = 0.01;

    // Rarity -> atlas sprite of the rarity text, the background, the mask and the foreground.
    static const std::map<int, std::string> rares, bgs, masks, bottoms;

    // Fills the face with the card (none: only the fit runs).
    void Init(const ArticleAttr* data);

    Engine::Image* card = nullptr;
    Engine::Text* name = nullptr;
    Engine::Image* bg = nullptr;
    Engine::Image* mask = nullptr;
    Engine::Image* bottom = nullptr;
    Engine::Image* rare = nullptr;
    Engine::GameObject* level = nullptr;  // optional
    Engine::Text* level_num = nullptr;    // optional
    Engine::GameObject* stars = nullptr;  // optional
    Engine::Image* star_1_bg = nullptr;
    Engine::Image* star_2_bg = nullptr;
    Engine::Image* star_3_bg = nullptr;
    Engine::Image* star_1 = nullptr;
    Engine::Image* star_2 = nullptr;
    Engine::Image* star_3 = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    void FitToParent();
    bool bound_ = false;
};

}  // namespace Norvane
