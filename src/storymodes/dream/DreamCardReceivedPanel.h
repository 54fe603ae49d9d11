#pragma once
// The dream card just obtained: its picture with effects, its name, the character's name plate
// and a share button. Opened by the dream page after an unlock (Level2, blur, with an end
// callback playing the waiting dialogue) and by the reward display (AlwayTop, no callback);
// the end callback runs once, when the pop-up closes.
#include "items/followups/DreamCardReceivedPanelData.h"
#include "storymodes/dream/DreamPopupPanel.h"

#include <memory>

namespace Norvane {

class DreamCardReceivedPanel : public DreamPopupPanel {
public:
    void Close(bool destroyed) override;
    void OnShareClick();

protected:
    void InitUI(const UIDataPtr& data) override;

private:
    std::shared_ptr<DreamCardReceivedPanelData> mData;
    bool ended_ = false;
};

}  // namespace Norvane
