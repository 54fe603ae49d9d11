#pragma once
// The detail pop-up of one card of the deck library, on Level2: the card, a line of text (the
// card's win line, or for a card not yet healed the infection text and a jump to the healing
// space, which also closes the library).
//
// Parts by path: cardroot, desc, jumpBtn, closeBtn.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class CardGameCard;
class CardGameCardInfoPanelData;

class CardGameCardInfoPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameCardInfoPanel";
    static constexpr const char* kNotHealedText = "该记忆片段收到了病毒感染，疗愈后可加入牌库";

    void OnCloseBtnClick();
    void OnjumpBtnClick();

    std::shared_ptr<CardGameCardInfoPanelData> mData;
    CardGameCard* cardView() const;
    Engine::Text* descText() const;
    Engine::Button* jumpButton() const;
    Engine::Button* closeButton() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void BindParts();

    Engine::Ref<CardGameCard> _CardGameCard;
    Engine::Ref<Engine::Transform> cardroot;
    Engine::Ref<Engine::Text> desc;
    Engine::Ref<Engine::Button> jumpBtn;
    Engine::Ref<Engine::Button> closeBtn;
};

}  // namespace Norvane
