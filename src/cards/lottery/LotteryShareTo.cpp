/*
 * Connects the five share buttons and the close button once, and hands a close tap to whichever
 * callback SetData stored last.
 */
#include "cards/lottery/LotteryShareTo.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/widgets/UGUIHelper.h"
#include "ui/widgets/UIInput.h"

#include <string>

namespace Norvane {

void LotteryShareTo::Bind() {
    if (bound_) return;
    bound_ = true;
    auto button = [this](const std::string& path) {
        auto* b = PanelParts::Get<Engine::Button>(this, path);
        if (!b) b = PanelParts::Get<Engine::GameObject>(gameObject(), path)->AddComponent<Engine::Button>();
        return b;
    };
    for (int i = 0; i < 5; ++i) {
        // The parts and the share ways count from 1 and the array from 0: index 0 is shareWay1Btn
        // and shares by way 1.
        shareWayBtns[static_cast<std::size_t>(i)] = button("shareWay" + std::to_string(i + 1) + "Btn");
        UIInput::AddOnClickEvent(shareWayBtns[static_cast<std::size_t>(i)], this, [i] { UGUIHelper::ShareTo(i + 1); });
    }
    ShareCloseBtn = button("ShareCloseBtn");
    UIInput::AddOnClickEvent(ShareCloseBtn, this, [this] {
        // Read at the tap, so a later SetData takes effect without hooking the button again; with
        // no callback stored, the tap does nothing.
        if (_Callback) _Callback();
    });
}

void LotteryShareTo::SetData(std::function<void()> callback) {
    Bind();
    _Callback = std::move(callback);
}

}  // namespace Norvane
