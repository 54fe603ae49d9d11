#pragma once
// The box of items an already owned lottery card was turned into: up to three rows and a confirm
// button that calls the kept action (the box does not hide itself).
//
// Parts by path: item1, item2, item3 (DecomposeRewardItem), confirmBtn.
#include "engine/Component.h"
#include "sproto/Types.h"

#include <functional>
#include <vector>

namespace Engine {
class Button;
}

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class DecomposeRewardItem;

class DecomposeRewardBox : public Engine::Component {
public:
    static constexpr const char* TypeName = "DecomposeRewardBox";

    void SetData(const sproto::RecordList<SprotoType::ItemData>& rewards, std::function<void()> callback);
    void OnConfirmBtnClick();

    DecomposeRewardItem* item1 = nullptr;
    DecomposeRewardItem* item2 = nullptr;
    DecomposeRewardItem* item3 = nullptr;
    Engine::Button* confirmBtn = nullptr;
    std::vector<DecomposeRewardItem*> rewardItems;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    std::function<void()> _Callback;
    bool bound_ = false;
};

}  // namespace Norvane
