#pragma once
// The picture made for sharing a dream card: the card, its name and name plate, the player's
// name and id and, for some distribution channels, a QR code with a scan hint. Each showing
// captures the drawn screen once and hands it to the sharing chooser (share id 1007); a
// successful share closes the picture, a failed or cancelled one leaves it open. Opened at
// Level2 with blur by the received pop-up.
#include "core/platform/ChannelType.h"
#include "engine/Routine.h"
#include "storymodes/dream/DreamPopupPanel.h"
#include "ui/panels/UIPanelData.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Norvane {

class DreamCardSharePanelData : public UIPanelData {
public:
    int cardId = 0;
};

class DreamCardSharePanel : public DreamPopupPanel {
public:
    static constexpr int kShareId = 1007;

    DreamCardSharePanel();
    // The QR picture of each channel that has one.
    const std::map<ChannelType, std::string>& qrcodePaths() const { return qrcodePaths_; }
    // The picture of the last capture (null before the first showing has drawn).
    const std::shared_ptr<Engine::Texture2D>& captured() const { return captured_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;

private:
    Engine::Routine CaptureAndShare();

    std::shared_ptr<DreamCardSharePanelData> mData;
    std::map<ChannelType, std::string> qrcodePaths_;
    std::shared_ptr<Engine::Texture2D> captured_;
};

}  // namespace Norvane
