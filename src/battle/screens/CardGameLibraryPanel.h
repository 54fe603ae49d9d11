#pragma once
// The deck library and deck editor, on Level1 (from the main screen and the stage lists) or on
// Level2 in its editing state (from the stage pop-up). Its card list shows, per character, the
// battle cards whose story card the player owns, grouped SSR, SR, R, modern, each drawn healed or
// infected; a tap opens the card info pop-up. Its editing area edits the character deck of a
// character (five slots, only that character's healed cards), the shared Cognize deck or the
// shared Memory deck (slots opened by the number of healed cards; healed cards of any
// character). A healed card not in the deck is dragged onto an empty slot ("emptytips") to join
// it, a deck card onto "removeCardFromDeck" to leave it. A deck is saved only when it holds
// exactly its open slots (else Doc 7601); while it has unsaved changes the deck kind, the editing
// area's character and (for character decks) the list's character stay (Doc 7603).
//
// Parts by path: bg, topRoot (CommonTopBarInfo), tableGroup (tabs tab0 to tab3), listRoot,
// listRoot/listview (rows "CardGameMultiItem{n}" with the cards "0" to "2", titles
// "CardGameListTitle{n}", spacers "EmptySpaceListItem{n}"), editorDeckBtn, editorRoot,
// editorRoot/typeTableGroup (tab0 to tab2), editorRoot/chrTableGroup (tab0 to tab3),
// editorRoot/chrLoopListView and editorRoot/comLoopListView (slots "CardDeckItem{n}"),
// editorRoot/cardcount, editorRoot/confirmEditorDeckBtn (with "img"),
// editorRoot/exitEditorDeckBtn, removeCardFromDeck (a drop target), dragRoot.
#include "battle/screens/CGLibraryListData.h"
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class LoopListView;
class LoopListViewItem;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace SprotoType {
class DHCardData;
class LYMJEachCardGroup;
}  // namespace SprotoType

namespace Norvane {

class CardGameLibraryPanelData;
class CardGameProxy;
class CommonTopBarInfo;
class TableGroup;

class CardGameLibraryPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameLibraryPanel";
    static constexpr const char* kTweenId = "CGLibraryPanel_EditorRoot";

    using Row = std::shared_ptr<CGLibraryListData>;

    std::shared_ptr<CardGameLibraryPanelData> mData;
    CardGameProxy* _cardProxy = nullptr;
    std::vector<std::shared_ptr<SprotoType::DHCardData>> _allCards;
    std::map<int, std::vector<Row>> _chrCards;
    std::vector<Row> _curListData;
    std::vector<int> _rzCards, _jyCards;
    std::map<int, std::vector<int>> _chrCardsDeck;
    std::vector<int> _curEditorDeck;
    int _curEditorDeckCount = 0;
    int _curEditorDeckNextUnlockCount = 0;
    int _curEditorDeckTotalCount = 0;
    int _curChrTableIndex = 0;
    int _curTypeTableIndex = 0;
    int _curchrDeckTableIndex = 0;
    bool isDeckSelecting = false;
    bool isShowEditorDeck = false;
    std::function<void(int)> chrTableListener;
    int refreshReposMark = -1;

    // The card list of character chr (1 to 4) from the cards in list order.
    static std::vector<Row> BuildCardList(int chr, const std::vector<std::shared_ptr<SprotoType::DHCardData>>& cards);

    // ---- asked by the rows ----
    bool CheckCanDrag() const { return isShowEditorDeck; }
    bool CanDragCard(int cardId) const;
    int IsCardUsing(int cardId) const;
    void SelectCard(int cardId);
    void DeselectCard(int cardId);
    void ShowDropArea(bool active);
    Engine::Transform* dragRoot() const;
    void OnCardDrag(int, int) {}

    // ---- handlers ----
    void OnChrTableClick(int index);
    void OnEditorTypeTableClick(int index);
    void OnEditorChrTableClick(int index);
    void OnChrTableChangedListener(int index);
    void OnCardClick(int index, const std::any& clickData);
    void OnEditorDeckBtnClick();
    void OnConfirmDeckBtnClick();
    void OnCardGameDataUpdate(int key, const EventArgs& args);
    void OnExitEditorDeckBtnClick();

    Engine::LoopListView* cardList() const;
    Engine::LoopListView* slotList() const;
    Engine::Text* cardCountText() const;
    TableGroup* cardTabs() const;
    TableGroup* typeTabs() const;
    TableGroup* chrDeckTabs() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

private:
    void BindParts();
    void ReadDecks();
    void RefreshListViewData(int index, bool repos);
    void RefreshEditorChrTable(int index, bool repos);
    void RefreshShownCards();
    void RefreshSlots();
    void UpdateCardCount();
    void UpdateConfirmState();
    void MoveEditor(bool shown, bool animated);
    void SetListBottom(float bottom, bool animated);
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);
    Engine::LoopListViewItem* OnGetChrItemByIndex(Engine::LoopListView* list, int index);
    Engine::LoopListViewItem* OnGetComItemByIndex(Engine::LoopListView* list, int index);
    Engine::LoopListViewItem* SlotItem(Engine::LoopListView* list, int index, const struct CGDeckListData& slot);

    Engine::Ref<Engine::RawImage> bg;
    Engine::Ref<CommonTopBarInfo> topRoot;
    Engine::Ref<TableGroup> tableGroup;
    Engine::Ref<Engine::RectTransform> listRoot;
    Engine::Ref<Engine::LoopListView> listview;
    Engine::Ref<Engine::Button> editorDeckBtn;
    Engine::Ref<Engine::RectTransform> editorRoot;
    Engine::Ref<Engine::GameObject> removeCardFromDeck;
    Engine::Ref<TableGroup> typeTableGroup;
    Engine::Ref<TableGroup> chrTableGroup;
    Engine::Ref<Engine::LoopListView> chrLoopListView;
    Engine::Ref<Engine::LoopListView> comLoopListView;
    Engine::Ref<Engine::LoopListView> _curLoopList;
    Engine::Ref<Engine::Text> cardcount;
    Engine::Ref<Engine::Button> confirmEditorDeckBtn;
    Engine::Ref<Engine::Button> exitEditorDeckBtn;
    Engine::Ref<Engine::Transform> dragRoot_;
};

}  // namespace Norvane
