#pragma once
// The backlog of the dream-scene player: every shown line with its speaker's name and kind (0
// the character, 1 the player, 2 an aside), oldest first, in a recycling list with one row
// template (ChatMsgItem). The player starts it empty for each script, appends each line, and
// refreshes it scrolled to the newest line when the backlog opens.
//
// Template values: "mLoopListView" (path of the list's object; empty: this object) and
// "itemPrefab" (the row template's name in the list, default "ChatMsgItem").
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

class ChatMsgRecord : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.ChatMsgRecord";

    struct ChatMsg {
        std::string mName;     // empty for an aside
        int mMsgType = 0;      // 0 character, 1 player, 2 aside
        std::string mContent;
    };

    Engine::Ref<Engine::LoopListView> mLoopListView;
    int totalCount = 0;
    std::vector<ChatMsg> listChatMsg;

    // Finds the list (Awake does it too; a backlog hidden in its template wakes when shown).
    void Bind();
    // An empty backlog; the list shows no row.
    void InitChatMsgLog();
    void AddLog(std::string talker, std::string dialogueContent, int actorType);
    // Rebuilds the rows in view and brings the newest line to the start of the view.
    void RefreshAllShownitem();
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* listView, int index);

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string listPath_;
    std::string itemPrefab_ = "ChatMsgItem";
};

}  // namespace Norvane
