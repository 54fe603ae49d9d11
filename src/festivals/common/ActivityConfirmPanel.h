#pragma once
// The frame of an event confirmation pop-up: a title, a text, a cost (label, number, icon) and
// cancel and OK buttons over a backdrop. The frame fills nothing and its buttons do nothing: an
// event derives its own confirmation from it (the temple fair's) and sets what it shows there.
//
// Parts by path below the screen: cover, cancel, oK (buttons); title, content, cost_label,
// cost_num (texts); cost_icon (image).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class ActivityConfirmPanelData : public UIPanelData {};

class ActivityConfirmPanel : public UIPanel {
public:
    static constexpr const char* NAME = "ActivityConfirmPanel";

    void ProcessMsg(int eventId, QMsg* msg) override;

    virtual void OncoverClick() {}
    virtual void OnCancelClick() {}
    virtual void OnOKClick() {}

    const std::shared_ptr<ActivityConfirmPanelData>& data() const { return mData; }
    Engine::Button* cover() const;
    Engine::Text* title() const;
    Engine::Text* content() const;
    Engine::Text* cost_label() const;
    Engine::Text* cost_num() const;
    Engine::Image* cost_icon() const;
    Engine::Button* cancel() const;
    Engine::Button* oK() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ActivityConfirmPanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Text> title_;
    Engine::Ref<Engine::Text> content_;
    Engine::Ref<Engine::Text> cost_label_;
    Engine::Ref<Engine::Text> cost_num_;
    Engine::Ref<Engine::Image> cost_icon_;
    Engine::Ref<Engine::Button> cancel_;
    Engine::Ref<Engine::Button> oK_;
};

}  // namespace Norvane
