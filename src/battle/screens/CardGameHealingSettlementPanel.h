#pragma once
// The reward screen after a won healing battle, on Level2: the healed card with its victory line
// (`sentenceWin`), its received animation and the effect "Effect_CardGame_Win03". Closing it runs
// the opener's continuation (the battle screen closes and the healing is announced).
//
// Parts by path: bg, title, closeBtn, cardroot, victorywords.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class Button;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class CardGameCard;
class CardGameHealingSettlementPanelData;

class CardGameHealingSettlementPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameHealingSettlementPanel";
    static constexpr const char* kCardState = "CardGame_Win03_CardReceived";
    static constexpr const char* kEffect = "Effect_CardGame_Win03";

    std::shared_ptr<CardGameHealingSettlementPanelData> mData;

    void OnCloseBtnClick();
    CardGameCard* cardView() const;
    Engine::Text* victoryWords() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    Engine::Ref<CardGameCard> _CardGameCard;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Transform> cardroot;
    Engine::Ref<Engine::Text> victorywords;
};

}  // namespace Norvane
