#pragma once
// The new-message top bar (AlwayTop, sort index 20030), opened once when the player enters the
// game and kept for the run. Once a second, while something may have changed (a screen shown,
// hidden, closed or updated, or a server request received), the top-bar switch is on and no
// guide runs, it collects the pushed chats and the characters with new topics not yet
// announced and, while the main screen is the top screen, announces them: one item with the
// character's head, several of a kind as one summary bar. A pushed chat read before its turn is
// dropped. Each pushed chat and each topic is announced at most once. Showing the loading screen,
// the contact list, the deep dive's chapter screen or the article reader stops every bar, and so
// does any screen that leaves the main screen no longer on top (the bars lie over the top of the
// screen, where the other screens have their back buttons);
// closing the contact list or the chat screen drops the topic announcements not yet made.
//
// Template parts: bgmask (the mask behind the bars, its opacity following the number of bars
// out) and the bars itemTypeMsg1, itemTypeMsg2, itemTypeDlg1, itemTypeDlg2 (ItemTypeMsg).
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Norvane {

class DialogueProxy;
class ItemTypeMsg;

class MessageTopBarPanelData : public UIPanelData {};

class MessageTopBarPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MessageTopBarPanel";
    static constexpr int kSortIndex = 20030;
    static constexpr double kCheckSeconds = 1.0;
    static constexpr int kLastTopicCharacter = 7;

    std::map<std::int64_t, int> msgShownCache;
    std::map<std::int64_t, int> topicShownCache;
    std::vector<std::int64_t> msgWillShowLst;
    std::vector<std::int64_t> topicWillShowLst;
    bool NeedCheck = false;
    float targetAlpha = 0;

    void LoadData();
    // One check (see the header comment).
    void Check();
    void SetFakeHide();
    void SetFakeShow();

    // The bars come and go over the screen below; every other tap passes through.
    bool CoversScreen() const override { return false; }

    ItemTypeMsg* bar(const std::string& name) const;
    Engine::Image* bgmask() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;
    void Update() override;
    bool WantsFrameUpdates() const override { return true; }

private:
    Engine::Routine Checking();
    // A single announcement of the uuid, or a summary; false when a single one has no dialogue.
    bool Announce(int kind, const std::vector<std::int64_t>& items);
    static bool MainScreenOnTop();
    // Ends every bar at once (each finish callback run once) and lets the mask fade out.
    void StopBars();
    void OnPanelShowEvent(int key, const EventArgs& args);
    void OnPanelCloseEvent(int key, const EventArgs& args);
    void OnAnyChange(int key, const EventArgs& args);

    std::shared_ptr<MessageTopBarPanelData> mData;
    DialogueProxy* dialogueProxy = nullptr;
    Engine::Ref<Engine::Image> bgmask_;
    Engine::Ref<ItemTypeMsg> itemTypeMsg1_, itemTypeMsg2_, itemTypeDlg1_, itemTypeDlg2_;
    Engine::RoutineHandle checking_;
};

}  // namespace Norvane
