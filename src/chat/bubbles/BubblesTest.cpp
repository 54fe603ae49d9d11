// The message rows built from the shipped row templates and tables: bubbles sized to their text,
// the content kinds, voice rows folded and unfolded with the transcript's reveal, pictures and
// emoji, the pop-in, the end notice, and the player's animated skin.
#include "chat/bubbles/CharacterItem.h"
#include "chat/bubbles/MsgDynBubble.h"
#include "chat/bubbles/PlayerItem.h"
#include "chat/bubbles/SystemInfoItem.h"

#include "chat/ChatFeature.h"
#include "chat/tables/MessageSkinModel.h"
#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/WorldTest.h"
#include "ui/atlas/AtlasManager.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvane {
namespace {

// Builds a message of character 1 in dialogue 1001. The content kind follows from which strings
// are filled, so with sprite and audio left empty the row shows plain text.
ChatMsgPtr Msg(std::string text, std::string sprite = {}, std::string audio = {}) {
    auto m = std::make_shared<ChatMsg>();
    m->chrId = 1;
    m->dlgId = 1001;
    m->content.text = std::move(text);
    m->content.spriteName = std::move(sprite);
    m->content.audioName = std::move(audio);
    return m;
}

// Counts pieces, not bytes, so a multi-byte character repeated 40 times is 40 characters on
// screen. Zero or a negative n gives an empty string.
std::string Repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// The laid-out size of a component's rectangle, or zero by zero when its transform is no
// RectTransform. The component itself must not be null.
Engine::Vector2 SizeOf(Engine::Component* c) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(c->transform());
    return rect ? rect->rect().size() : Engine::Vector2{};
}

class BubblesTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // Set before anything is installed or loaded, so that the tables and row templates come
        // from the shipped content.
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
        PlayerFeature::Install();
        // Registers the component types of the rows as well as the chat services. Without it the
        // templates made below would carry no CharacterItem or PlayerItem to find.
        ChatFeature::Install();
        ProxyManager::Instance()->Init();
        AtlasManager::Instance()->Init();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        auto data = std::make_shared<SprotoType::PlayerData>();
        // A name with bold tags in it, so that a missing escape would show as a changed visible
        // text. It has to be in place before the first row is made, because CharacterItem copies
        // the name in Awake.
        data->set_nick_name("<b>Bo</b>");
        player->SetPlayerInfo(data);
    }
    void TearDown() override { ProxyManager::Instance()->UnInit(); }

    // Instantiates a shipped row template and returns its Row component, or null when the template
    // or the component is not found. EXPECT is used because a fatal ASSERT cannot stand in a
    // function that returns a value.
    template <class Row>
    Row* Make(const char* name) {
        Engine::GameObject* go = Engine::Instantiate(std::string("Prefabs/UI/Message/") + name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<Row>() : nullptr;
    }

    PlayerInfoProxy* player = nullptr;
};

// The expected bubble is the text's size plus 107 by 95, and the row is the text's height plus 75,
// but at least 115. Forty glyphs 28 wide go twelve to a line of 350, which makes four lines of
// 33.6: text 134.4, bubble 229.4, row 209.4. Fifty lines would need 1680 and are cut to 1000.
TEST_F(BubblesTest, TheBubbleFitsItsTextWithinTheLimits) {
    struct Case {
        const char* name;
        std::string text;
        Engine::Vector2 textSize, bubble;
        float row;
    } cases[] = {
        {"empty", "", {80, 35}, {187, 130}, 115},
        {"one short line", "abc", {80, 35}, {187, 130}, 115},
        {"wider than 350 wraps", Repeat("字", 40), {350, 4 * 33.6f}, {457, 4 * 33.6f + 95}, 4 * 33.6f + 75},
        {"taller than 1000 stops", Repeat("字\n", 50), {28, 1000}, {80 + 107, 1095}, 1075},
    };
    // One glyph per line is only 28 wide, which is below the least text width of 80. The bubble
    // entry of that case already counts with 80.
    cases[3].textSize.x = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides of the chat must measure alike, so each case runs on a fresh row of either
        // type. The casts give the list one common element type.
        for (ChatBubbleItem* row : {static_cast<ChatBubbleItem*>(Make<CharacterItem>("CharacterItem")),
                                    static_cast<ChatBubbleItem*>(Make<PlayerItem>("PlayerItem"))}) {
            ASSERT_NE(row, nullptr);
            // The last argument is the index of the newest message. With -1 no row matches it, so
            // the sizes are read without a pop-in running.
            row->SetItemData(Msg(c.text), 0, -1);
            EXPECT_EQ(row->content(), ChatBubbleItem::Content::Text);
            EXPECT_TRUE(row->msgRoot()->gameObject()->activeSelf());
            EXPECT_FALSE(row->voiceRoot()->gameObject()->activeSelf());
            const Engine::Vector2 text = SizeOf(row->msgContent());
            EXPECT_NEAR(text.x, c.textSize.x, 1e-3);
            EXPECT_NEAR(text.y, c.textSize.y, 1e-3);
            const Engine::Vector2 bubble = SizeOf(row->bubble());
            EXPECT_NEAR(bubble.x, c.bubble.x, 1e-3);
            EXPECT_NEAR(bubble.y, c.bubble.y, 1e-3);
            EXPECT_NEAR(row->RowHeight(), c.row, 1e-3);
            // The click area follows the text and not the bubble, which is 107 wider.
            EXPECT_NEAR(SizeOf(row->itemBtn.Get()).x, c.textSize.x, 1e-3) << "the click area";
        }
    }
}

// "%name" is the player's nickname, escaped: the text is rich text. The character row takes the
// name when it is made, the player row at every fill.
TEST_F(BubblesTest, TheNicknameReplacesEveryNameMarkAndShowsLiterally) {
    // The order of these lines is the point of the test: this row takes the name while it is still
    // the tagged one, and the rename after it must not reach it.
    CharacterItem* npc = Make<CharacterItem>("CharacterItem");
    player->playerInfo->set_nick_name("Al");
    PlayerItem* own = Make<PlayerItem>("PlayerItem");
    npc->SetItemData(Msg("%name, %name!"), 0, -1);
    own->SetItemData(Msg("%name, %name!"), 0, -1);
    // Visible text is what remains after the rich text is parsed, so the tags appear here only if
    // they were escaped. Two marks in the message show that the replacement does not end at the
    // first.
    EXPECT_EQ(npc->msgContent()->visibleText(), "<b>Bo</b>, <b>Bo</b>!");
    EXPECT_EQ(own->msgContent()->visibleText(), "Al, Al!");
}

TEST_F(BubblesTest, VoiceRowsFoldAndUnfoldTheirTranscript) {
    CharacterItem* npc = Make<CharacterItem>("CharacterItem");
    // Twenty characters, which sets the end of the reveal further down at 20 + 2 = 22.
    ChatMsgPtr voice = Msg(Repeat("字", 20), "", "5001");
    npc->SetItemData(voice, 0, -1);
    EXPECT_EQ(npc->content(), ChatBubbleItem::Content::Voice);
    EXPECT_FLOAT_EQ(npc->RowHeight(), CharacterItem::kFoldedVoiceRowHeight);
    EXPECT_TRUE(npc->translateBtn()->gameObject()->activeSelf());
    EXPECT_TRUE(npc->UnreadImg()->gameObject()->activeSelf());
    EXPECT_FALSE(npc->VoiceMsgBg()->gameObject()->activeSelf());

    // Unfolded with two characters already revealed: the reveal goes on from there.
    voice->audioExpand = voice->audioTranslated = true;
    // Two flags work together here: audioExpand unfolds the box, and audioTranslated lets the
    // reveal run. The count is kept in the message, so a refilled row can pick it up.
    voice->audioTranslatedMaxView = 2;
    npc->SetItemData(voice, 0, -1);
    EXPECT_FALSE(npc->translateBtn()->gameObject()->activeSelf());
    EXPECT_FALSE(npc->UnreadImg()->gameObject()->activeSelf());
    EXPECT_EQ(npc->VoiceTranslate()->text(), "<space=50>" + voice->content.text);
    const Engine::Vector2 box = SizeOf(npc->VoiceMsgBg());
    const float th = SizeOf(npc->VoiceTranslate()).y;
    EXPECT_GE(th, 50);
    // The box adds 25 to the transcript, and the row adds another 20 + 110 to the box, hence 155
    // in all. At the least transcript height of 50 that is a box of 75 and a row of 205.
    EXPECT_FLOAT_EQ(box.y, th + 25);
    EXPECT_FLOAT_EQ(npc->RowHeight(), th + 155);
    EXPECT_EQ(npc->VoiceTranslate()->maxVisibleCharacters(), 2);
    // The reveal lasts 0.5 s. After 0.25 s it must have moved on but still be marked as running;
    // the 0.3 s that follow take it past its end, where the flag is cleared.
    world.Step(0.25, 0.05);
    EXPECT_GT(voice->audioTranslatedMaxView, 2);
    EXPECT_TRUE(voice->audioTranslated);
    world.Step(0.3, 0.05);
    EXPECT_EQ(voice->audioTranslatedMaxView, 22) << "the text's length + 2";
    EXPECT_FALSE(voice->audioTranslated);

    // The player's row restarts the reveal from 0 and keeps its height while folded.
    PlayerItem* own = Make<PlayerItem>("PlayerItem");
    // A text message comes first to give the row a known height, which the folded voice message
    // must then leave alone.
    own->SetItemData(Msg("abc"), 0, -1);
    const float before = own->RowHeight();
    ChatMsgPtr mine = Msg("hello", "", "5001");
    own->SetItemData(mine, 0, -1);
    EXPECT_FLOAT_EQ(own->RowHeight(), before);
    mine->audioExpand = mine->audioTranslated = true;
    // A count other than 0, so that the 0 expected after the fill proves a restart and not an
    // untouched default.
    mine->audioTranslatedMaxView = 3;
    own->SetItemData(mine, 0, -1);
    EXPECT_EQ(own->VoiceTranslate()->maxVisibleCharacters(), 0);
    EXPECT_FLOAT_EQ(SizeOf(own->VoiceMsgBg()).x, SizeOf(own->VoiceTranslate()).x + 65);
    world.Step(0.6, 0.05);
    EXPECT_FALSE(mine->audioTranslated);
    // This row ends its reveal at the text component's own character count plus 1, whereas the
    // character's row ends at the message's length plus 2.
    EXPECT_EQ(mine->audioTranslatedMaxView, own->VoiceTranslate()->characterCount() + 1);
}

TEST_F(BubblesTest, PicturesAndEmojiWinOverVoiceAndSizeTheRow) {
    CharacterItem* npc = Make<CharacterItem>("CharacterItem");
    npc->SetItemData(Msg("", "smile", "5001"), 0, -1);
    EXPECT_EQ(npc->content(), ChatBubbleItem::Content::Picture) << "a picture wins over a voice";
    EXPECT_TRUE(npc->MsgPic()->activeSelf());
    EXPECT_FALSE(npc->EmojiImg()->gameObject()->activeSelf());
    // An emoji is drawn at 180 and a picture at 300, and the row adds 25 to either: 205 and 325.
    EXPECT_EQ(SizeOf(npc->MsgTexture()), (Engine::Vector2{180, 180}));
    EXPECT_FLOAT_EQ(npc->RowHeight(), 205);
    EXPECT_EQ(npc->MsgTexture()->texture(), "Textures/Texture/DSPic/emoji_smile");
    npc->SetItemData(Msg("", "100001"), 1, -1);
    EXPECT_EQ(SizeOf(npc->MsgTexture()), (Engine::Vector2{300, 300}));
    EXPECT_FLOAT_EQ(npc->RowHeight(), 325);
    // The cast only succeeds for the exact type stored, so the click data must hold a Ref to
    // Graphic; a Ref to RawImage would come back as null here.
    const auto* clicked = std::any_cast<Engine::Ref<Engine::Graphic>>(&npc->ClickData);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->Get(), npc->MsgTexture());
    // A name the emoji table lacks: logged, the height stays.
    npc->SetItemData(Msg("", "nosuch"), 2, -1);
    EXPECT_TRUE(world.LogContains("can not find emoji nosuch"));
    EXPECT_FLOAT_EQ(npc->RowHeight(), 325);

    PlayerItem* own = Make<PlayerItem>("PlayerItem");
    // The spaces and capitals check that the look-up trims the name and ignores case. Unlike the
    // character's row, this one shows a small emoji in EmojiImg and leaves MsgPic hidden.
    own->SetItemData(Msg("", " SMILE "), 0, -1);
    EXPECT_TRUE(own->EmojiImg()->gameObject()->activeSelf());
    EXPECT_FALSE(own->MsgPic()->activeSelf());
    EXPECT_EQ(own->EmojiImg()->sprite(), "emoji_smile");
    EXPECT_FLOAT_EQ(own->RowHeight(), 205);
}

TEST_F(BubblesTest, TheNewestMessagePopsIn) {
    CharacterItem* npc = Make<CharacterItem>("CharacterItem");
    npc->SetItemData(Msg("hi"), 3, 3);
    // The index equals the newest one, so the row starts at a tenth of its size. It is still
    // growing after 0.1 s and has full size by 0.3 s.
    EXPECT_FLOAT_EQ(npc->activeTrans()->localScale().x, 0.1f);
    world.Step(0.1, 0.05);
    EXPECT_LT(npc->activeTrans()->localScale().x, 1.0f);
    world.Step(0.2, 0.05);
    EXPECT_FLOAT_EQ(npc->activeTrans()->localScale().x, 1.0f);
    // The same row filled with an older message must stand at full size at once, since rows are
    // reused.
    npc->SetItemData(Msg("hi"), 2, 3);
    EXPECT_FLOAT_EQ(npc->activeTrans()->localScale().x, 1.0f);
}

TEST_F(BubblesTest, TheEndNoticeTakesThePictureOfItsDialoguesType) {
    SystemInfoItem* row = Make<SystemInfoItem>("SystemInfoItem");
    ASSERT_NE(row, nullptr);
    struct Case {
        int dlgId;
        const char* sprite;
    } cases[] = {{1001, "Message_img_topic_end"}, {1002, "Message_img_eventtopicbg_end"},
                 {1003, "Message_img_dailytopicbg_end"}, {1004, "Message_img_dailytopicbg_end"}};
    // One row serves all the cases, so each fill has to replace the picture left by the one
    // before.
    for (const Case& c : cases) {
        auto msg = std::make_shared<ChatMsg>();
        msg->type = ChatMsg::End;
        msg->dlgId = c.dlgId;
        msg->systemTips = "【end】";
        row->SetItemData(msg, 0, -1);
        EXPECT_EQ(row->systemMsg()->text(), "【end】");
        EXPECT_EQ(row->msgtype()->sprite(), c.sprite) << c.dlgId;
    }
}

// The frames of a skin, and their cycle: frame i at i x 0.17 s, again after count x 0.17 s.
TEST_F(BubblesTest, TheSkinInUseAnimatesThePlayersBubble) {
    const auto names = MessageSkinModel::Instance().GetSkinSpriteNames(3);
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "MsgSkin_star_01");
    EXPECT_EQ(names.back(), "MsgSkin_star_12");
    // An unknown skin gives an empty list.
    EXPECT_TRUE(MessageSkinModel::Instance().GetSkinSpriteNames(99).empty());

    // The row reads the skin id when it is filled, so the id is set before SetItemData.
    player->msgSkinId = 2;
    PlayerItem* own = Make<PlayerItem>("PlayerItem");
    own->SetItemData(Msg("hi"), 0, -1);
    auto* skin = own->bubble()->gameObject()->GetComponent<MsgDynBubble>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->frameCount(), 4);
    EXPECT_TRUE(skin->animating());
    Engine::Image* image = own->bubble();
    // The first frame is taken before any time passes, which shows that the fill itself sets it.
    // The four steps then land on 0.17, 0.34, 0.51 and 0.68 s, and the last is 4 x 0.17, where the
    // cycle begins again.
    std::vector<std::string> shown{image->sprite()};
    for (int i = 0; i < 4; ++i) {
        world.Step(0.17, 0.01);
        shown.push_back(image->sprite());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"MsgSkin_heart_01", "MsgSkin_heart_02", "MsgSkin_heart_03",
                                               "MsgSkin_heart_04", "MsgSkin_heart_01"}));
    // One frame: shown, no routine.
    player->msgSkinId = 1;
    own->SetItemData(Msg("hi"), 0, -1);
    EXPECT_FALSE(skin->animating());
    EXPECT_EQ(image->sprite(), "MsgSkin_default_01");
    // A second spans more than five frame times, so a routine left over from skin 2 would have put
    // a heart frame back by now.
    world.Step(1, 0.05);
    EXPECT_EQ(image->sprite(), "MsgSkin_default_01");
}

}  // namespace
}  // namespace Norvane
