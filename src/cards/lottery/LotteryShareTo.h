#pragma once
// The lottery's share view: five share ways (the UI utilities' share operation, which shares
// nothing here) and a close button that calls the caller back; the view does not hide itself.
//
// Parts by path: shareWay1Btn … shareWay5Btn, ShareCloseBtn.
#include "engine/Component.h"

#include <array>
#include <functional>

namespace Engine {
class Button;
}

namespace Norvane {

class LotteryShareTo : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryShareTo";

    void SetData(std::function<void()> callback);

    std::array<Engine::Button*, 5> shareWayBtns{};
    Engine::Button* ShareCloseBtn = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    std::function<void()> _Callback;
    bool bound_ = false;
};

}  // namespace Norvane
