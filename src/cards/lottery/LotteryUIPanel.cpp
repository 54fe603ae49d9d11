/*
 * Registers the panel and keeps its opening data, using a fresh default object when the data is
 * null or of another type.
 */
#include "cards/lottery/LotteryUIPanel.h"

#include "engine/Log.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(LotteryUIPanel)

void LotteryUIPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void LotteryUIPanel::InitUI(const UIDataPtr& data) {
    mData = std::dynamic_pointer_cast<LotteryUIPanelData>(data);
    if (!mData) mData = std::make_shared<LotteryUIPanelData>();
}

}  // namespace Norvane
