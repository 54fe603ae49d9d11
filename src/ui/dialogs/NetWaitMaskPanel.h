#pragma once
// The pictures of the network wait: the light mask that blocks input as soon as a request waits,
// and the dark mask shown over it once the wait has gone on for a while. The connection layer
// decides when (it counts the waiting requests and the time); this panel only shows what it is
// told, through NetWaitMaskView. It lives on the top layer behind the boxes and toasts there and
// is built from the template "NetLoadingPanel".
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
}

namespace Norvane {

class NetWaitMaskPanel : public UIPanel {
public:
    static constexpr const char* NAME = "NetWaitMaskPanel";
    static constexpr const char* kTemplate = "Resources/Blueprints/UI/NetLoadingPanel";
    static constexpr int kSortIndex = 20110;

    void SetMask(bool shown);
    void SetBgMask(bool shown);
    bool maskShown() const;
    bool bgMaskShown() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Bind();

    Engine::Image* mask = nullptr;
    Engine::Image* bgmask = nullptr;
};

}  // namespace Norvane
