/*
 * Turns a property-change event into a queued banner: the installed port entry passes the event's
 * arguments on, and the handler copies them into fresh panel data for the pop-up queue.
 */
#include "mail/PlayerPropTips.h"

#include "core/services/CommonProxy.h"
#include "core/services/PropChangeTips.h"
#include "engine/Log.h"
#include "mail/PlayerPropTipsPanel.h"
#include "player/PlayerPropChangeData.h"
#include "ui/dialogs/PopWndManager.h"

#include <memory>

namespace Norvane {

void PlayerPropTips::Install() {
    Ports::ProvideEntry<PropChangeTips>("mail", [](const PropChangeTips& t) { OnPlayerPropUpdate(t.proxy, t.args); });
}

void PlayerPropTips::OnPlayerPropUpdate(CommonProxy& /*proxy*/, const EventArgs& args) {
    const auto* change = EventArg::Get<std::shared_ptr<PlayerPropChangeData>>(args, 0);
    // Covers both an argument that can't be fetched and a shared pointer that is empty.
    if (!change || !*change) return;
    auto data = std::make_shared<PlayerPropTipsPanelData>();
    data->chrId = (*change)->chrId;
    data->origin = (*change)->originalValue;
    // A copy: the sender may reuse its map for the next character.
    data->propChanged = (*change)->propChanged;
    PopWndManager* queue = PopWndManager::Instance();
    if (!queue) {
        Engine::Log::Warn("PlayerPropTips: no pop-up queue; the tip of character {} is dropped", data->chrId);
        return;
    }
    // The data is moved away here, so the warning above must read chrId before this point.
    queue->OpenTips(PlayerPropTipsPanel::NAME, UILevel::AlwayTop, std::move(data), kPopType);
}

}  // namespace Norvane
