#pragma once
// One picture found in a room (a note, a letter, a photo), shown over the room at its own size
// by an interaction step; its back button closes it and then runs the callback.
// Parts: backBtn, content (raw image). Opened at Level2.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine

namespace Norvane {

class NRoomNotePanelData : public UIPanelData {
public:
    int iconId = 0;                  // a TexIcon row
    std::function<void()> callback;  // after the screen has closed
};

class NRoomNotePanel : public UIPanel {
public:
    void OnBackBtnClick();
    Engine::RawImage* content() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<NRoomNotePanelData> mData;
    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<Engine::RawImage> content_;
};

}  // namespace Norvane
