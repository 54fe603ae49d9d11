/*
 * Passes mask requests to the wait panel, opening it on demand only when a mask is to be shown.
 */
#include "ui/dialogs/NetWaitMaskView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/dialogs/NetWaitMaskPanel.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

NetWaitMaskPanel* NetWaitMaskView::panel() const {
    NetWaitMaskPanel* p = UIMgr::GetPanel<NetWaitMaskPanel>();
    // A panel that is destroyed or on its way out counts as none, so Ensure opens a new one.
    return p && !p->IsDestroyed() && !p->IsDestroying() ? p : nullptr;
}

NetWaitMaskPanel* NetWaitMaskView::Ensure() {
    NetWaitMaskPanel* p = panel();
    // A panel that exists but is inactive is opened again too, since a mask set on it would not be
    // seen.
    if (!p || !p->gameObject()->activeSelf())
        p = UIMgr::OpenPanel<NetWaitMaskPanel>(UILevel::AlwayTop, nullptr, false, "", NetWaitMaskPanel::kTemplate);
    if (!p) {
        Engine::Log::Error("NetWaitMaskView: the wait mask panel could not be opened");
        return nullptr;
    }
    // Behind the message boxes and toasts of the same layer.
    p->transform()->SetAsFirstSibling();
    return p;
}

void NetWaitMaskView::SetMask(bool shown) {
    // When Ensure fails it has already logged the error, and the request is then dropped.
    NetWaitMaskPanel* p = shown ? Ensure() : panel();
    if (p) p->SetMask(shown);
}

// Switches the dark mask alone; the light one keeps its state.
void NetWaitMaskView::SetBgMask(bool shown) {
    NetWaitMaskPanel* p = shown ? Ensure() : panel();
    if (p) p->SetBgMask(shown);
}

}  // namespace Norvane
