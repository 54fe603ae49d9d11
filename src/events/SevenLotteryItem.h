#pragma once
// One prize slot of the seven-days wheel: the first item of the prize's reward, its count (shown
// above 1), the received mark and the selection frame (off until the wheel selects it).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct Item;

class SevenLotteryItem : public Engine::Component {
public:
    static constexpr const char* NAME = "SevenLotteryItem";

    const Item* _Item = nullptr;
    int _RewardId = 0;
    Engine::Ref<Engine::Image> selected;
    Engine::Ref<Engine::Image> itemicon;
    Engine::Ref<Engine::Image> itemcountbg;
    Engine::Ref<Engine::Text> itemcount;
    Engine::Ref<Engine::Image> received;

    int RewardId() const { return _RewardId; }
    // Binds the parts (made plain when the slot has none) and turns the frame off.
    void Bind();
    void SetData(int rewardId, int state);
    void SetSelected(bool on);
    bool IsSelected() const;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
