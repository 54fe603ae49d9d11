#pragma once
// A dream card's details: its name and the phone-chat topics its chapters open, each done or
// not; a done topic can be read again, another one tells the player to finish it first. Drawn
// once when built. Opened at Level2 with blur by the dream page's details button.
#include "engine/Ref.h"
#include "storymodes/dream/DreamPopupPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace SprotoType {
class DialogData;
class DreamCardData;
}  // namespace SprotoType

namespace Norvane {

struct Dialogue;
struct DreamCard;
class DreamDialogInfoView;

class DreamCardInfoPanelData : public UIPanelData {
public:
    const DreamCard* data = nullptr;
    std::shared_ptr<SprotoType::DreamCardData> info;  // not read by the pop-up
};

class DreamCardInfoPanel : public DreamPopupPanel {
public:
    static constexpr int kDocNotDone = 163;  // topic_not_complete_content

    struct DialogueInfo {
        const Dialogue* data = nullptr;
        std::shared_ptr<SprotoType::DialogData> info;
    };

    const std::vector<DialogueInfo>& topics() const { return topics_; }
    std::vector<DreamDialogInfoView*> Rows() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<DreamCardInfoPanelData> mData;
    std::vector<DialogueInfo> topics_;
    Engine::Ref<DreamDialogInfoView> temple_;
};

}  // namespace Norvane
