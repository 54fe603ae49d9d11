// The collection templates' small widgets: the press-and-hold repeater, the dialogue button and
// the character entries.
#include "cards/collection/CardDetatilDialogueBtn.h"
#include "cards/collection/CardPanelCardBtnItem.h"
#include "cards/collection/CardPanelCharInfo.h"
#include "cards/collection/CardRoleView.h"
#include "cards/collection/CardsDetailClickControl.h"

#include "cards/CardsTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/ArticleAttrModel.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class CardWidgetsTest : public cardstest::CardsTest {};

TEST_F(CardWidgetsTest, HoldingOnePressRepeatsTheCallbackEveryInterval) {
    auto* control = Engine::GameObject::Create("hold")->AddComponent<CardsDetailClickControl>();
    int calls = 0;
    control->Init(1.0f, [&] { ++calls; });
    // The press itself calls back at once; the repeats start one interval later.
    control->OnPress();
    EXPECT_EQ(calls, 1);
    world.Step(2.1);
    // 2.1 s at an interval of 1 s gives two repeats: 1 + 2 = 3 calls, while count holds the
    // repeats alone, 2.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(control->count, 2);
    // a second finger stops the repeats until one is lifted
    control->OnPress();
    // Read after the second press, so the check covers only what time adds and not what the press
    // itself may do.
    const int held = calls;
    world.Step(1.5);
    EXPECT_EQ(calls, held);
    control->OnRelease();
    // After both releases no finger is down, so more time must add no calls.
    control->OnRelease();
    world.Step(1.5);
    EXPECT_EQ(calls, held);
}

TEST_F(CardWidgetsTest, DialogueButtonShowsReadUnreadAndLocked) {
    struct Case { int state; bool unread, read, lock; const char* title; };
    // State 2 is read, 1 unread and 0 locked. The read look lies over the unread one, so both
    // backgrounds are active in state 2, and a locked button has an empty title.
    for (const Case& c : {Case{2, true, true, false, "77"}, Case{1, true, false, false, "77"}, Case{0, false, false, true, ""}}) {
        SCOPED_TRACE(c.state);
        auto* btn = Engine::GameObject::Create("dlg")->AddComponent<CardDetatilDialogueBtn>();
        int got = 0;
        btn->InitUI(DialogueInfo{77, 0, c.state}, [&](int id) { got = id; });
        EXPECT_EQ(btn->unReadBg->gameObject()->activeSelf(), c.unread);
        EXPECT_EQ(btn->readedBg->gameObject()->activeSelf(), c.read);
        EXPECT_EQ(btn->lockBg->activeSelf(), c.lock);
        EXPECT_EQ(btn->title->text(), c.title);
        Tap(btn->button);
        // A tap on a locked button must not reach the callback, so got keeps its initial 0.
        EXPECT_EQ(got, c.lock ? 0 : 77);
    }
}

TEST_F(CardWidgetsTest, RoleIconsFollowTheirMap) {
    auto* role = Engine::GameObject::Create("role")->AddComponent<CardRoleView>();
    // Value 4 maps to the sprite ending in 03: the number in the name is not the value itself.
    role->Init(4);
    EXPECT_EQ(role->charEnum, 4);
    EXPECT_EQ(role->icon->sprite(), "Message_headicon_03");
}

TEST_F(CardWidgetsTest, CharacterEntryAndChapterButtonCallBackWithTheirValues) {
    // character 2 is held with state -1 in the fixture: its head, and the callback gets its id
    auto* entry = Engine::GameObject::Create("char")->AddComponent<CardPanelCharInfo>();
    // The type is set before InitUI, which picks the head and the callback's value from it.
    entry->m_charaType = 2;
    int chosen = 0;
    entry->InitUI([&](int id) { chosen = id; });
    EXPECT_EQ(entry->iconImage->sprite(), "Message_headicon_02");
    ASSERT_TRUE(Tap(entry->btn));
    EXPECT_EQ(chosen, 2);
    entry->SetSelectedState(true);
    EXPECT_TRUE(entry->chooseImage->activeSelf());
    EXPECT_FALSE(entry->unChooseImage->activeSelf());

    auto* chapter = Engine::GameObject::Create("chapter")->AddComponent<CardPanelCardBtnItem>();
    chapter->m_DreamType = 3;
    chapter->m_DreamChapterType = 5;
    int got = 0;
    // Packing both values into one number also checks their order: type 3 and chapter 5 give 35,
    // swapped they would give 53.
    chapter->InitUI([&](int type, int kind) { got = type * 10 + kind; });
    ASSERT_TRUE(Tap(chapter->btn));
    EXPECT_EQ(got, 35);
}

}  // namespace
}  // namespace Norvane
