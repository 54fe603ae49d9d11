// The dream-scene backlog: its entries, the rows that show them, and the scroll to the newest.
#include "story/simple/ChatMsgItem.h"
#include "story/simple/ChatMsgRecord.h"

#include "story/StoryTestSupport.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvane {
namespace {

// Builds rows by hand, without a content file, so that the heights expected below follow from the
// sizes set here.
class ChatMsgRecordTest : public storytest::StoryTest {
protected:
    // A row as content makes it: the name, the line with its fitter, and the bubble.
    ChatMsgItem* Row() {
        Engine::GameObject* go = Engine::GameObject::Create("row");
        go->AddComponent<Engine::RectTransform>()->SetSizeDelta({600, 10});
        auto* content = Engine::GameObject::Create("mContent", go);
        auto* rect = content->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({400, 0});
        content->AddComponent<Engine::Text>()->SetFontSize(25);  // lines 30 units high
        // With the vertical fit on PreferredSize, SetItemData's call to the fitter turns the text
        // into a height: 30 for one line, 0 for an empty one.
        content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        Engine::GameObject::Create("mItemBg", go)->AddComponent<Engine::RectTransform>();
        return go->AddComponent<ChatMsgItem>();
    }
};

// The expected sizes follow from the line's height: 30 + 20 = 50 for the bubble and 30 + 82 = 112
// for the row, or 20 and 82 when the line is empty.
TEST_F(ChatMsgRecordTest, RowsColourTheSpeakerAndGrowWithTheLine) {
    struct Case {
        int type;
        std::string content;
        Engine::Color name;
        float bubble, row;
    } cases[] = {
        {0, "一行", {227 / 255.0f, 136 / 255.0f, 10 / 255.0f, 1}, 50, 112},
        {1, "一行", {16 / 255.0f, 126 / 255.0f, 239 / 255.0f, 1}, 50, 112},
        {2, "", {243 / 255.0f, 243 / 255.0f, 243 / 255.0f, 1}, 20, 82},  // no line: 0 high
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ChatMsgItem* row = Row();
        row->SetItemData({c.type == 2 ? "" : "Quen", c.type, c.content}, 4);
        EXPECT_EQ(row->ItemIndex(), 4);
        EXPECT_EQ(row->mName->color(), c.name);
        EXPECT_EQ(row->mContent->text(), c.content);
        EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(row->mItemBg->transform())->size().y, c.bubble);
        EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(row->transform())->size().y, c.row);
    }
    // Another kind keeps the row's own name.
    ChatMsgItem* row = Row();
    // Kind 7 lies outside 0 to 2, so SetItemData skips the name but still sets the line. The text
    // set beforehand shows that it was left alone.
    row->mName->SetText("keep");
    row->SetItemData({"Quen", 7, "x"}, 0);
    EXPECT_EQ(row->mName->text(), "keep");
}

TEST_F(ChatMsgRecordTest, OpeningTheBacklogShowsTheNewestLines) {
    Engine::GameObject* log = Engine::GameObject::Create("chatMsgLog");
    log->AddComponent<Engine::RectTransform>()->SetSizeDelta({600, 300});
    auto* list = log->AddComponent<Engine::LoopListView>();
    Engine::GameObject* rowTemplate = Row()->gameObject();
    // ChatMsgRecord asks the list for a row by its itemPrefab value, whose default is
    // "ChatMsgItem", so the template must have that name before it is added.
    rowTemplate->SetName("ChatMsgItem");
    list->AddItemTemplate(rowTemplate);
    rowTemplate->SetActive(false);
    // Added after the list and on the same object: the record's list path is empty, so its Awake
    // looks for the list right here.
    auto* record = log->AddComponent<ChatMsgRecord>();
    // Must come before the first AddLog, since it sets up the list's row callback and empties the
    // entries.
    record->InitChatMsgLog();
    for (int i = 1; i <= 12; ++i) record->AddLog("Quen", "line " + std::to_string(i), 0);
    EXPECT_EQ(record->totalCount, 12);
    record->RefreshAllShownitem();
    world.StepFrames(1);
    // The list moves towards line 12 as far as it scrolls: the last lines are the ones shown.
    int first = 1000, last = -1;
    for (Engine::LoopListViewItem* item : log->GetComponentsInChildren<Engine::LoopListViewItem>())
        if (item->itemIndex() >= 0) {
            first = std::min(first, item->itemIndex());
            last = std::max(last, item->itemIndex());
        }
    // Twelve lines have indexes 0 to 11, so 11 is the newest.
    EXPECT_EQ(last, 11);
    // One-line rows are 112 units high and the view 300, so only about three fit. The bound of 6
    // leaves room for extra rows the list keeps ready outside the view.
    EXPECT_GE(first, 6);
    // The newest line is shown whole: its row ends inside the view, at its bottom edge.
    Engine::LoopListViewItem* newest = nullptr;
    for (Engine::LoopListViewItem* item : log->GetComponentsInChildren<Engine::LoopListViewItem>())
        if (item->itemIndex() == 11) newest = item;
    ASSERT_NE(newest, nullptr);
    auto* view = dynamic_cast<Engine::RectTransform*>(log->transform());
    const auto rowCorners = dynamic_cast<Engine::RectTransform*>(newest->transform())->GetWorldCorners();
    const auto viewCorners = view->GetWorldCorners();
    // Corner 0 is at the bottom and corner 1 at the top; half a unit is allowed for rounding.
    EXPECT_GE(rowCorners[0].y, viewCorners[0].y - 0.5f) << "the row's bottom is not below the view's";
    EXPECT_LE(rowCorners[1].y, viewCorners[1].y + 0.5f);
    // 12 equals totalCount, the first index past the end, and must give no row.
    EXPECT_EQ(record->OnGetItemByIndex(list, 12), nullptr);
    // A second start drops the old lines, as happens when another script begins.
    record->InitChatMsgLog();
    EXPECT_EQ(record->totalCount, 0);
    EXPECT_TRUE(record->listChatMsg.empty());
}

}  // namespace
}  // namespace Norvane
