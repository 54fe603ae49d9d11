// The chat content shipped for the main program: the tables load; every dialogue's script can be
// walked to its end with first answers and names only emoji the table has; the skins' frames and
// icons, the row pictures and the subtitles are there; the row and screen templates build; the
// local server's sample dialogues name dialogues of their own characters.
#include "chat/ChatFeature.h"
#include "chat/bubbles/CharacterItem.h"
#include "chat/bubbles/PlayerItem.h"
#include "chat/bubbles/SystemInfoItem.h"
#include "chat/messages/DialogueModelChat.h"
#include "chat/tables/EmojiModel.h"
#include "chat/tables/MessageSkinModel.h"
#include "chat/tables/WhisperInfoModel.h"
#include "chat/whisper/WhisperTxtLst.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/media/AudioClip.h"
#include "story/eds/DialogueModelExtension.h"
#include "tables/CharacterModel.h"
#include "tables/DialogueModel.h"
#include "tables/ItemModel.h"
#include "tables/TexIconModel.h"
#include "testkit/WorldTest.h"
#include "ui/atlas/AtlasManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Runs on the shipped content itself instead of rows written by the test. The content path is set
// before the chat and the atlases are installed, so whatever they load from then on comes from
// that folder.
class ChatBundledContentTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
        ChatFeature::Install();
        AtlasManager::Instance()->Init();
    }
};

TEST_F(ChatBundledContentTest, TheTablesLoadWithRows) {
    EXPECT_EQ(EmojiModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_FALSE(EmojiModel::Instance().Rows().empty());
    EXPECT_EQ(MessageSkinModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_FALSE(MessageSkinModel::Instance().Rows().empty());
    EXPECT_EQ(WhisperInfoModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_FALSE(WhisperInfoModel::Instance().Rows().empty());
    // The log must be empty as well, so a table that loads but leaves an entry there still fails
    // the test.
    EXPECT_TRUE(world.Logs().empty());
}

TEST_F(ChatBundledContentTest, EveryDialoguesScriptPlaysToItsEndWithFirstAnswers) {
    for (const Dialogue& row : DialogueModel::Instance().Rows()) {
        // Names the dialogue in each failure message, which matters because one test walks all the
        // rows.
        SCOPED_TRACE(row.dlgid);
        EXPECT_NE(CharacterModel::Instance().GetCharacterById(row.chr), nullptr);
        auto script = DialogueModelExtension::GetDialogueDataByDlgId(row.dlgid);
        // Stops here when there is no script, since the loop below reads through the pointer. The
        // EXPECT checks let the walk go on, so one run can report several faulty rows.
        ASSERT_TRUE(script);
        for (const DialogueNode& node : script->nodes) {
            EXPECT_TRUE(node.uType >= 0 && node.uType <= 2) << "the phone plays lines, choices and asides";
            for (const Comment& c : node.comment) {
                // An empty name means that the line has no emoji, so only the others are looked
                // up.
                if (!c.spriteName.empty()) {
                    EXPECT_NE(EmojiModel::Instance().GetEmoji(c.spriteName), nullptr) << c.spriteName;
                }
            }
        }
        // Builds the record of a finished dialogue in which each choice was answered with option
        // 0. The answers are filled up to kMaxOptions, so the script finds an entry for each of
        // its choices within that limit.
        ChatRecord played;
        played.DlgId = row.dlgid;
        played.over = 1;
        played.Progress = -1;
        played.Answers.assign(DSData::kMaxOptions, 0);
        const auto messages = DialogueModelChat::LoadRecord(played, true, false);
        // Must stay an ASSERT, because back() on an empty list is undefined. The last message is
        // expected to be the closing system line with the dialogue's name in brackets.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back()->systemTips, "【" + row.name + "】");
    }
}

TEST_F(ChatBundledContentTest, PicturesFramesIconsAndSubtitlesAreThere) {
    AtlasManager& atlas = *AtlasManager::Instance();
    for (const Emoji& e : EmojiModel::Instance().Rows()) {
        SCOPED_TRACE(e.id);
        EXPECT_NE(TexIconModel::Instance().GetTextureByName(e.resource, CharacterItem::kPictureFolder), nullptr);
        // Each emoji needs its picture in the chat folder, but only ids below kPictureIds also
        // need an icon in the atlas.
        if (e.id < EmojiModel::kPictureIds) {
            EXPECT_NE(atlas.GetIconByName(e.resource), nullptr);
        }
    }
    for (const MessageSkin& s : MessageSkinModel::Instance().Rows()) {
        SCOPED_TRACE(s.id);
        EXPECT_GT(s.frame, 0);
        for (const auto& frame : MessageSkinModel::Instance().GetSkinSprite(s.id)) EXPECT_NE(frame, nullptr);
        const TexIcon* icon = TexIconModel::Instance().GetTexIconById(s.icon);
        // The row has to exist before its picName can be read; the next check then asks whether
        // the atlas really holds that sprite.
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(atlas.GetIconByName(icon->picName), nullptr);
        EXPECT_NE(TexIconModel::Instance().GetTexIconById(TexIconModel::GetItemBgIdByRare(s.rarity)), nullptr);
    }
    // These sprites are listed by name because the table loops above do not ask for them.
    for (const char* sprite : {"Message_img_chat_npc", "Lovers_img_chat_npc", "Message_img_topic_end",
                               "Message_img_eventtopicbg_end", "Message_img_dailytopicbg_end", "Message_txt_Currentskin",
                               "Message_txt_notacquired"})
        EXPECT_NE(atlas.GetIconByName(sprite), nullptr) << sprite;
    for (const WhisperInfo& w : WhisperInfoModel::Instance().Rows()) {
        SCOPED_TRACE(w.id);
        EXPECT_NE(CharacterModel::Instance().GetCharacterById(w.chr), nullptr);
        EXPECT_NE(ItemModel::Instance().GetItemByIdFast(w.item), nullptr);
        auto lines = WhisperTxtLst::Load(w.lines);
        ASSERT_TRUE(lines);
        // A whisper without a single line fails here, as the loop below would otherwise pass
        // without checking anything.
        ASSERT_FALSE(lines->whisperLst.empty());
        for (const WhisperTxt& line : lines->whisperLst) {
            // A line may not end before it begins or after the recording's stated time; equal
            // values are allowed. Whether two lines overlap is not checked.
            EXPECT_LE(line.begin, line.end);
            EXPECT_LE(line.end, w.time);
        }
    }
    // Placed last so that it covers the log entries of all the lookups above.
    EXPECT_TRUE(world.Logs().empty());
}

TEST_F(ChatBundledContentTest, TheRowAndScreenTemplatesBuild) {
    for (const char* row : {"Message/CharacterItem", "Message/PlayerItem", "Message/SystemInfoItem", "Message/TopicInfoItem",
                            "Message/MessageItem", "Message/MessageRecordItem", "Whisper/WhisperListItem"}) {
        // The row templates are really built, and each must carry an ItemDataView on its root
        // object, not merely on a child.
        Engine::GameObject* go = Engine::Instantiate(std::string("Prefabs/UI/") + row);
        ASSERT_NE(go, nullptr) << row;
        EXPECT_NE(go->GetComponent<ItemDataView>(), nullptr) << row;
    }
    EXPECT_NE(Engine::Instantiate("Prefabs/UI/Message/ChatStoryItem"), nullptr);
    // For the screens it is enough that the template exists; they are not built here.
    for (const char* screen : {"MessageStylePanel", "MessageListPanel", "MessageChatPanel", "MessageTopBarPanel",
                               "MessageRecordPanel", "MessageRecordChatPanel", "WhisperPanel", "WhisperListPanel"})
        EXPECT_TRUE(Engine::Resources::HasTemplate(std::string("Blueprints/UI/") + screen)) << screen;
    for (const char* effect : {"Effect_Message_red", "Effect_Message_white"})
        EXPECT_TRUE(Engine::Resources::HasTemplate(std::string("Blueprints/Effects/") + effect)) << effect;
    const auto clip = Engine::AudioClip::Load("Sound/5/whisper_1101");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 125) << "the sample whisper's recording";
    EXPECT_TRUE(Engine::Resources::HasTemplate(CharacterItem::kPlayingEffect));
    EXPECT_TRUE(Engine::Resources::HasTemplate("Blueprints/Effects/RedPoint2"));
}

TEST_F(ChatBundledContentTest, TheServersSampleDialoguesAreDialoguesOfTheirCharacters) {
    const auto text = Engine::Resources::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Server/Chat/dialogs.json");
    ASSERT_TRUE(text);
    // Malformed JSON makes parse throw, and a missing key makes at() throw, so either one fails
    // the test without a check of its own.
    const nlohmann::json dialogs = nlohmann::json::parse(*text);
    // A set, so a character with several open topics counts once.
    std::set<int> topicOf;
    for (const auto& d : dialogs) {
        const Dialogue* row = DialogueModel::Instance().GetDialogueInfo(d.at("id").get<int>());
        ASSERT_NE(row, nullptr) << d.dump();
        EXPECT_EQ(row->chr, d.at("chr").get<int>()) << d.dump();
        // Only entries in state 0 whose dialogue is not marked aiPush count as open topics; the
        // others are still checked for their character.
        if (d.at("state").get<int>() == 0 && !row->aiPush) topicOf.insert(row->chr);
    }
    // Compares whole sets, so a topic for a character beyond 1 to 4 fails just as a missing one
    // does.
    EXPECT_EQ(topicOf, (std::set<int>{1, 2, 3, 4})) << "an open topic for each romanceable character";
}

}  // namespace
}  // namespace Norvane
