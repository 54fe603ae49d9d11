#pragma once
// The pop-up of the chat topics a deep diving reading gave: "later" closes it, "now" closes it
// and the chapter page and opens the phone chat with the character, with its last five records.
// Opened by the result page at Level2, no fade.
//
// Parts: blur (raw image), content, tip, topics/topic_temple (text "topic"), later, now.
#include "engine/Ref.h"
#include "storymodes/deepdiving/DeepDivingNewTopicPanelData.h"
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class DeepDivingNewTopicPanel : public UIPanel {
public:
    static constexpr int kDocNewTopic = 184;
    static constexpr int kRecentRecords = 5;

    void OnLaterClick();
    void OnNowClick();
    Engine::Text* tip() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<DeepDivingNewTopicPanelData> mData;
    Engine::Ref<Engine::Text> tip_;
    Engine::Ref<Engine::Button> later_, now_;
};

}  // namespace Norvane
