#pragma once
// The stage pop-up, on Level2, between a stage list (or the healing space) and a battle, for
// every mode. It shows the player's deck for the stage (the character deck of the stage's
// character in the healing and Dreamland modes: five slots; the shared deck of Cognize or Memory,
// with its composition by rarity and "牌组数量<color=…>{n}/{open slots}</color>", "#e43434" while it
// does not hold its open slots), the enemy's main card (healing, Dreamland) or a preview of the
// board (Cognize, Memory), the stage's description and reward text and the plays left. Every
// showing and every OnCardGameDataUpdate draws a new enemy deck.
//
// Start: the deck must hold exactly its open slots (else Doc 7601); without plays left (modes
// 2 to 4; a healing stage needs none) the plays are bought first and the start goes on after the
// purchase; then the battle screen opens and this pop-up closes. The quick finish (modes 2 to 4,
// a stage cleared perfectly before, "未完美通关该关卡" otherwise) reports 999 and opens the combat
// settlement on status 1 (Dreamland: the reward box). The deck button opens the library in its
// editing state on the stage's deck.
//
// A stage without its Mission row, or its DeckCard or RandomDeckCard row, shows no start (logged).
//
// Parts by path: closeBtn, helpBtn, startHealingBtn, startMemoryBtn, quickFinishBtn (with "img"),
// editorDeckBtn, typeTableGroup (pages 0 character deck, 1 shared deck), chrLoopListView (slots
// "CardDeckItem{n}"), missionDesc, rewarddesc, tips2, tips, cardcount, nowcount, rcount,
// srcount, ssrcount, dreamcount, enemyNum, desc, dreamframeroot, dreamframeicon, enemyNumbg,
// cardroot, chessroot.
#include "battle/model/CardGameCardBoardInfo.h"
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class LoopListView;
class LoopListViewItem;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

struct Mission;
class CardGameCard;
class CardGameChessBoard;
class CardGameHealingEntrancePanelData;
class CardGameProxy;
class TableGroup;

class CardGameHealingEntrancePanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameHealingEntrancePanel";
    static constexpr std::array<const char*, 2> txtColCfg{"#343c49", "#e43434"};
    static constexpr const char* kNotPerfect = "未完美通关该关卡";

    std::shared_ptr<CardGameHealingEntrancePanelData> mData;
    CardGameProxy* _cardProxy = nullptr;
    const Mission* _Mission = nullptr;
    int _typeIndex = 1;
    std::vector<int> _curEditorDeck;
    int nowCount = 0, rCount = 0, srCount = 0, ssrCount = 0;
    int unlockCount = 0;
    int day_left_count = -1;
    int day_can_buy_count = 0;
    std::vector<int> _EnemyDeckCard;
    int _EnemyShowCardId = 0;
    // The stage can be started: its rows are all there.
    bool playable = false;

    void RefreshCardData();
    void RefreshData();
    void OnCardGameDataUpdate(int key, const EventArgs& args);
    void OnStartHealingBtnClick();
    void OnStartMemoryBtnClick();
    void OnQuickFinishBtnClick();
    void OnEditorDeckBtnClick();
    void OnHelpBtnClick();
    void OncloseBtnClick();

    // ---- parts (tests read them) ----
    Engine::LoopListView* deckList() const;
    Engine::Text* text(const char* name) const;
    Engine::Button* button(const char* name) const;
    CardGameCard* enemyCard() const;
    CardGameChessBoard* boardPreview() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void InitChrTable(int infected);
    void InitComTable();
    void ShowQuickFinishState();
    void ShowRewardText();
    void FullEnergy(std::function<void()> continuation);
    void OpenBattle();
    bool DeckComplete() const { return static_cast<int>(_curEditorDeck.size()) == unlockCount; }
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);

    Engine::Ref<CardGameCard> _CardGameCard;
    Engine::Ref<CardGameChessBoard> _CardGameChessBoard;
    CardGameBoard previewBoard_;
    Engine::Ref<TableGroup> typeTableGroup;
    Engine::Ref<Engine::LoopListView> chrLoopListView;
    Engine::Ref<Engine::GameObject> dreamframeroot;
    Engine::Ref<Engine::Image> dreamframeicon;
    Engine::Ref<Engine::GameObject> enemyNumbg;
    Engine::Ref<Engine::Transform> cardroot;
    Engine::Ref<Engine::Transform> chessroot;
};

}  // namespace Norvane
