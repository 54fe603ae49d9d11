#pragma once
// A plain announcement box: a text and one confirm button, which closes it. Nothing in the game
// opens it yet; it is there for callers:
//
//   auto data = std::make_shared<AnnouncementPanelData>();
//   data->content = text;
//   UIMgr::OpenPanel<AnnouncementPanel>(UILevel::Level2, data);
//
// Parts by path: title (left as the template has it), content, confirm, cover (does nothing).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class AnnouncementPanelData : public UIPanelData {
public:
    std::string content;
};

class AnnouncementPanel : public UIPanel {
public:
    static constexpr const char* NAME = "AnnouncementPanel";

    void OnShow(const UIDataPtr& data) override;
    void OnconfirmClick();
    void OncoverClick() {}

    Engine::Text* content() const;
    Engine::Button* confirm() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<AnnouncementPanelData> mData;
    Engine::Ref<Engine::Text> title_, content_;
    Engine::Ref<Engine::Button> confirm_, cover_;
};

}  // namespace Norvane
