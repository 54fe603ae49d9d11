#pragma once
// The ringing alarm: the character's picture, the ring's name and the alarm time, the ring
// playing through the platform; the music waits while it is shown. A tap on the cover stops the
// ring and closes it.
//
// Parts: role (RawImage), ring_name, clock_time (Text), cover (Button) with its child Image.
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Norvane {

class RemindPanelData;

class RemindPanel : public UIPanel {
public:
    static constexpr const char* kRolePicturePrefix = "Textures/Texture/Clock/Clock_img_Roles0";
    static constexpr const char* kRingingEffect = "Effect_Ring_Ringing";
    static constexpr float kEffectScale = 133.4f;

    void OncoverClick();
    const RemindPanelData* data() const { return mData.get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnHide() override;
    void OnClose() override;

private:
    std::shared_ptr<RemindPanelData> mData;
};

}  // namespace Norvane
