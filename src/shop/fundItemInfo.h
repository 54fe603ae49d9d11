#pragma once
// The card of the fund screen that shows the reward of the chosen level: the item's picture,
// frame, count, name and description, and a lock over it while the level cannot be claimed
// (not bought, or not yet reached). Without a reward (a level whose reward has no item) the
// card is empty: no picture, no texts.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct ItemStack;

class fundItemInfo : public Engine::Component {
public:
    static constexpr const char* NAME = "fundItemInfo";

    std::string ComponentName() const { return NAME; }
    // Finds the card's parts below its object (made plain where the template has none).
    void Bind();
    void SetData(const ItemStack* reward, bool locked);
    void Clear();

    Engine::Image* itemicon() const;
    Engine::Text* itemnum() const;
    Engine::Text* itemname() const;
    Engine::Text* itemdesc() const;
    Engine::GameObject* itemlock() const;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<Engine::Image> bg_, itembg_, itemicon_, itemlock_;
    Engine::Ref<Engine::Text> itemnum_, itemname_, itemdesc_;
};

}  // namespace Norvane
