/*
 * Shows and hides the two wait masks on request, looking up their images again whenever the stored
 * pointers have been cleared.
 */
#include "ui/dialogs/NetWaitMaskPanel.h"

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

// No event is handled here; whichever arrives is only logged as an error.
void NetWaitMaskPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void NetWaitMaskPanel::Bind() {
    mask = PanelParts::Get<Engine::Image>(gameObject(), "mask");
    bgmask = PanelParts::Get<Engine::Image>(gameObject(), "bgmask");
}

void NetWaitMaskPanel::InitUI(const UIDataPtr&) {
    SetLayerSortIndex(kSortIndex);
    Bind();
    // Both masks start hidden, so opening the panel shows nothing until SetMask or SetBgMask asks
    // for it.
    mask->gameObject()->SetActive(false);
    bgmask->gameObject()->SetActive(false);
}

// With the pointers null, the shown queries answer false and the next SetMask or SetBgMask binds
// again.
void NetWaitMaskPanel::ClearUIComponents() {
    mask = nullptr;
    bgmask = nullptr;
}

void NetWaitMaskPanel::SetMask(bool shown) {
    // Bind fetches both images, so one call also restores the other mask's pointer.
    if (!mask) Bind();
    mask->gameObject()->SetActive(shown);
}

void NetWaitMaskPanel::SetBgMask(bool shown) {
    if (!bgmask) Bind();
    bgmask->gameObject()->SetActive(shown);
}

bool NetWaitMaskPanel::maskShown() const { return mask && mask->gameObject()->activeSelf(); }
bool NetWaitMaskPanel::bgMaskShown() const { return bgmask && bgmask->gameObject()->activeSelf(); }

NORVANE_REGISTER_PANEL(NetWaitMaskPanel)

}  // namespace Norvane
