#pragma once
// The GM test screen (developer builds): two tabs over the logged-in player.
//
//   tab 0  single test buttons with their fields: server test requests (article, detective
//          notes, encounters, level-up, sign-in cat day), item grants through the bag service,
//          dialogue replays, sample pop-ups, the save deletion and the chat typing-delay switch;
//          and the item search (searchId, searchBtn, loopListView of SettingTestItem rows: a tap
//          grants one, the copy button copies the id to the clipboard and into addItemId)
//   tab 1  the GM command list: thirteen rows (GMCommandItem) built under
//          "scroll/Viewport/Content" of the tab's view each time the tab is clicked
//
// The header shows "玩家ID：{uid}" (uIDText) and every frame the player's uid and the server time
// (servertime). Every request goes out as an ordinary request; nothing changes locally until the
// server's reply or push does it. A command's success text, and the restart box of rows 9, 12
// and 13, follow only a reply with result 0 (a failure has shown the network layer's error box).
//
// The level-up test sends one PTest4TaskCardLevelUp at a time while the player's level is below
// the target, closing the reward and new-function pop-ups the level-ups bring; it ends at the
// target, on a failed reply, or after three replies in a row that did not raise the level.
#include "devtools/gm/CommonGMCommand.h"
#include "devtools/gm/SettingPanelData.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class InputField;
class LoopListView;
class LoopListViewItem;
class Text;
}  // namespace Engine

namespace Norvane {

class PlayerInfoProxy;
class TableGroup;
struct Item;

class SettingPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SettingPanel";
    static constexpr const char* kNoDelay = "NoDelay";
    static constexpr const char* kCommandHolder = "scroll/Viewport/Content";
    // Replies in a row that leave the level where it was before the level-up test gives up.
    static constexpr int kLevelUpStallLimit = 3;

    // ---- the frame, the item search and the command list ----
    void OnTableGroupClick(int index);
    void OnSearchClick();
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);
    void OnItemUseClick(int index, const std::any& clickData);
    void OnBackBtnClick();

    // ---- tab 0 ----
    void OnUnlockArticleBtnClick();
    void OnUnLockAllDetectiveNoteBtnClick();
    void OnEncounterBtnClick();
    void OnLevelUpClick();
    void OnSignInCatAddDayBtnClick();
    void ReceivedCardLevelUp(bool succeeded);
    void OnAddItemBtnClick();
    void OnUnlockAllCardsClick();
    void OnUnlockAllFashionsClick();
    void OnUnlockAllNotes();
    void OnTestSpdlBtnClick();
    void OnTestSpdlRecordBtnClick();
    void OnSkipClick();
    void OnMessageTipsTestBtnClick();
    void OnMessageBoxTestOKBtnClick();
    void OnMessageBoxTestCancelBtnClick();
    void OnMessageBoxTestAwardBtnClick();
    void OnMessageBoxTestInputBtnClick();
    void OnNewCardUnlockBtnClick();
    void OnTestSettlementClick();
    void OnDeleteSave();
    void OnNodelayClick();
    void OnAddHpBtnClick() {}
    void AddRp(int) {}

    const std::vector<CommonGMCommand>& gmCommand() const { return gmCommand_; }
    const std::vector<const Item*>& items() const { return items_; }
    bool levelUping() const { return levelUping_; }
    bool netting() const { return netting_; }

    // A control of the screen by its name (a button, a text field or a label); null when none.
    Engine::Button* button(const std::string& name) const;
    Engine::InputField* field(const std::string& name) const;
    Engine::Text* label(const std::string& name) const;
    TableGroup* tableGroup() const;
    Engine::LoopListView* loopListView() const;
    // The holder of the command rows in tab 1's view.
    Engine::GameObject* commandHolder() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void Update() override;
    void ClearUIComponents() override;

private:
    void BuildParts();
    void AddCommands();
    std::string Input(const char* name) const;
    void ShowLog(const std::string& content) const;
    void ShowNodelayLabel(bool delaysOn);
    void GrantAll(const std::vector<const Item*>& rows);
    Engine::Routine LevelUp(int target);
    Engine::Routine SweepPopUps();
    Engine::Routine OpenSettlementSoon();

    std::shared_ptr<SettingPanelData> mData;
    PlayerInfoProxy* playerinfo = nullptr;
    std::vector<const Item*> items_;
    std::vector<CommonGMCommand> gmCommand_;
    bool levelUping_ = false;
    bool netting_ = false;
    bool levelUpFailed_ = false;  // the last level-up reply failed
    Engine::Ref<Engine::Text> uIDText_, servertime_;
    Engine::Ref<TableGroup> tableGroup_;
    Engine::Ref<Engine::GameObject> gMCommandItem_, commandView_;
    Engine::Ref<Engine::LoopListView> loopListView_;
};

}  // namespace Norvane
