#pragma once
// Toasts: short floating texts for minor results. A request goes through the pop-up queue as a
// tips entry; the queue hands it to the single toast panel, which puts the toast at the bottom of
// a column and raises the ones already shown. Each toast slides in and fades in (0.5 s), stays
// (0.5 s), fades out (0.7 s) and returns to a pool. A plain text equal to the last one shown is
// not repeated within 1.7 s; item toasts are never suppressed.
#include "ui/dialogs/DialogItem.h"
#include "ui/panels/UIPanel.h"

#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class MessageTipsPanelData : public UIPanelData {
public:
    std::string content;
    bool reward = false;
};

// One toast of the column.
class MessageTipsItem : public Engine::Component {
public:
    Engine::RectTransform* rectTransform = nullptr;
    Engine::Text* content = nullptr;
    Engine::RectTransform* bg = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;
    float targetY = 0;
    float speed = 100;

    void Bind();
    // Rises by the height of its own background.
    void moveUp();

protected:
    void Update() override;
};

class MessageTips : public UIPanel {
public:
    static constexpr const char* NAME = "MessageTips";
    static constexpr int kSortIndex = 21110;
    static constexpr int kItemDoc = 104;
    static constexpr float kRise = 0.5f, kStay = 0.5f, kFade = 0.7f;

    static void Show(const std::string& messagetips);
    // The Doc text of docId (Localization::DocText).
    static void Show(int docId);
    // The Doc text kItemDoc filled with the item's name and count; nothing for an item without a
    // visible row.
    static void Show(const DialogItem& itemData);
    static void ShowReward(const std::vector<DialogItem>& itemDatas);
    static void _Show(const std::string& messagetips, bool reward = false);
    static MessageTips* Current();

    const std::vector<Engine::Ref<MessageTipsItem>>& shown() const { return shownTips; }
    std::size_t poolSize() const { return tipsPools.size(); }
    float sameMessageInterval = 1.7f;

    void ShowMessageBox(const std::string& messagetips, bool reward = false);

    // The toasts pass over the screen below and go by themselves; whoever looks for the screen
    // the player is on looks past them.
    bool CoversScreen() const override { return false; }

protected:
    void InitUI(const UIDataPtr& uiData) override;
    void OnShow(const UIDataPtr& uiData) override;
    void OnBeforeDestroy() override;
    void Update() override;

private:
    MessageTipsItem* Spawn();
    void Recycle(MessageTipsItem* tips);

    Engine::GameObject* tipsContent = nullptr;
    Engine::GameObject* messageTipsItem = nullptr;
    std::vector<Engine::Ref<MessageTipsItem>> shownTips;
    std::vector<Engine::Ref<MessageTipsItem>> tipsPools;
    bool isLastReward = false;
    std::string lastMessage;
    float sameMessageTimer = 0;
    std::shared_ptr<MessageTipsPanelData> mData;

    static inline Engine::Ref<MessageTips> _MessageTipsInstance;
};

}  // namespace Norvane
