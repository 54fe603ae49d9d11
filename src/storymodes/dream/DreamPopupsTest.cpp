// The dream page's pop-ups: the album (two groups, a tap selecting the card on the page), the
// card details with its chat topics, the received pop-up and its end callback, and the share
// picture with its channel text and the capture handed to the sharing chooser.
#include "storymodes/dream/DreamTestSupport.h"

#include "chat/history/MessageRecordChatPanel.h"
#include "chat/service/DialogueProxy.h"
#include "core/boot/GamePlayManager.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "storymodes/dream/DreamCardInfoPanel.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamCardPreviewView.h"
#include "storymodes/dream/DreamCardReceivedPanel.h"
#include "storymodes/dream/DreamCardSharePanel.h"
#include "storymodes/dream/DreamCardsPanel.h"
#include "storymodes/dream/DreamDialogInfoView.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace dreamtest;

// Extends the dream world with the chat record screen and three named dialogues, 1001 to 1003, so
// that a test can decide through SetTopic which of them the player has a record of.
class DreamPopupsTest : public DreamTest {
protected:
    void SetUp() override {
        DreamTest::SetUp();
        // A tap on a finished topic opens this screen, and DreamTest copies only the dream
        // screens.
        CopyShipped("Blueprints/UI/MessageRecordChatPanel.json");
        WriteTable("DialogueTable", R"({"id":1,"dlgid":1001,"name":"初见","type":1,"chr":1},)"
                                    R"({"id":2,"dlgid":1002,"name":"日常","type":1,"chr":1},)"
                                    R"({"id":3,"dlgid":1003,"name":"来信","type":1,"chr":1})");
    }
    // Invokes the click handler directly, with no pointer event. A failed assertion here leaves
    // only this helper, so the calling test carries on after it.
    static void Tap(Engine::GameObject* root, const char* path) {
        auto* button = Engine::FindChild(root, path) ? Engine::FindChild(root, path)->GetComponent<Engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
    }
    // Appends a record without looking for an earlier one, so call it once per dialogue. The
    // details test relies on state 0 being shown as unfinished and state 2 as done; a dialogue
    // that gets no call has no record at all.
    void SetTopic(int dlgId, int state) {
        auto* dialogues = ProxyManager::GetProxy<DialogueProxy>();
        ASSERT_NE(dialogues, nullptr);
        auto d = std::make_shared<SprotoType::DialogData>();
        d->set_id(dlgId);
        d->set_state(state);
        d->set_chr(1);
        dialogues->dialogDatasList->push_back(d);
    }
};

TEST_F(DreamPopupsTest, TheAlbumSplitsTheCardsAndATapSelectsTheCardOnThePage) {
    // With the chapter counts of the test tables, 101 has 0 of 5 chapters done and 103 has 1 of 1,
    // which gives one covered and one complete card for the preview checks.
    SetCards({Card(101, 1, 0), Card(103, 2, 1)});
    DreamMainPanel* page = OpenPage(1);
    // The page is moved to 103 first, so that finding 101 there after the album tap proves that
    // the tap changed the selection.
    page->SwitchToCard(103);
    page->OnMenuClick();
    world.StepFrames(2);
    auto* album = UIMgr::GetPanel<DreamCardsPanel>();
    ASSERT_NE(album, nullptr) << LogText();
    EXPECT_EQ(Engine::FindChild(album->gameObject(), "content/title")->GetComponent<Engine::Text>()->text(), "梦境相册");
    auto group1 = album->Previews(1);
    ASSERT_EQ(group1.size(), 2u);
    // Card 102 is the one row with acquireType 2. SetCards gave it no record, so this also shows
    // that the album lists cards the player doesn't have.
    ASSERT_EQ(album->Previews(2).size(), 1u) << "the card obtained elsewhere";
    // Card 101 in table order first: schedule 0 shows the full cover; 103 is complete.
    EXPECT_TRUE(group1[0]->cover->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group1[0]->cover->sizeDelta().y, page->fullCoverHeight());
    EXPECT_TRUE(group1[0]->tag->activeSelf());
    EXPECT_FALSE(group1[1]->cover->gameObject()->activeSelf());
    EXPECT_FALSE(group1[1]->tag->activeSelf());

    // This tap closes the album, so the checks after it go through the page and no longer touch
    // the album or its previews.
    group1[0]->button->onClick.Invoke();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<DreamCardsPanel>(), nullptr) << "closed";
    EXPECT_EQ(page->cards()[static_cast<std::size_t>(page->curIndex())].data->id, 101);
    EXPECT_EQ(Engine::Find<Engine::Text>(page->gameObject(), "card_name")->text(), "card101");
}

TEST_F(DreamPopupsTest, TheDetailsListTheTopicsOfTheChaptersDoneOrNot) {
    // The default tables give only the first chapter of 101 a dialogue, so five chapters are
    // written here with one case each: 1001 unfinished, 1002 without a record, 1003 done, 0 for no
    // topic, and 4242, which DialogueTable doesn't have. The last two must not produce a row,
    // which leaves 3 of 5.
    WriteTable("DreamChapterTable", ChapterRow(10101, 101, 1, 8101, "19101&10", 1001) + "," +
                                        ChapterRow(10102, 101, 2, 8102, "19101&10", 1002) + "," +
                                        ChapterRow(10103, 101, 3, 8103, "19101&10", 1003) + "," +
                                        ChapterRow(10104, 101, 4, 8104, "19101&10", 0) + "," +
                                        ChapterRow(10105, 101, 5, 8105, "19101&10", 4242));
    SetTopic(1001, 0);
    SetTopic(1003, 2);
    auto data = std::make_shared<DreamCardInfoPanelData>();
    data->data = DreamCardModel::Instance().GetDreamCardById(101);
    UIMgr::OpenPanel<DreamCardInfoPanel>(UILevel::Level2, data, {}, {}, false, true);
    world.StepFrames(2);
    auto* info = UIMgr::GetPanel<DreamCardInfoPanel>();
    ASSERT_NE(info, nullptr) << LogText();
    EXPECT_EQ(info->topics().size(), 3u) << "no topic and an unknown topic are left out";
    auto rows = info->Rows();
    ASSERT_EQ(rows.size(), 3u);
    // A record in state 0: named, black, no mark; a tap tells to finish it.
    EXPECT_EQ(rows[0]->text->text(), "初见");
    EXPECT_EQ(rows[0]->bg->color(), Engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(rows[0]->icon->activeSelf());
    // No record: "???".
    EXPECT_EQ(rows[1]->text->text(), "???");
    // Done: white, marked.
    EXPECT_EQ(rows[2]->text->text(), "来信");
    EXPECT_EQ(rows[2]->bg->color(), Engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(rows[2]->icon->activeSelf());

    rows[0]->button->onClick.Invoke();
    // The text is row 163 of the DocTable written in SetUp, and comparing the whole list also
    // proves that the tap raised exactly one toast.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"先完成话题"});
    EXPECT_EQ(UIMgr::GetPanel<MessageRecordChatPanel>(), nullptr);
    rows[2]->button->onClick.Invoke();
    world.StepFrames(2);
    EXPECT_NE(UIMgr::GetPanel<MessageRecordChatPanel>(), nullptr) << "a done topic is read again";
}

TEST_F(DreamPopupsTest, TheReceivedPopUpRunsItsEndCallbackOnceOnCloseAndNothingWithoutOne) {
    // The pass without a callback leaves endCallback empty, and calling an empty std::function
    // throws, so closing has to cope with that case as well.
    for (bool withCallback : {false, true}) {
        int ended = 0;
        auto data = std::make_shared<DreamCardReceivedPanelData>();
        data->cardId = 103;
        // The callback holds a reference to this pass's counter, so the pop-up must be closed
        // before the pass ends; the checks below make sure of it.
        if (withCallback) data->endCallback = [&] { ++ended; };
        UIMgr::OpenPanel<DreamCardReceivedPanel>(UILevel::AlwayTop, data, {}, {}, false, false);
        world.StepFrames(2);
        auto* received = UIMgr::GetPanel<DreamCardReceivedPanel>();
        ASSERT_NE(received, nullptr) << LogText();
        EXPECT_EQ(Engine::FindChild(received->gameObject(), "card_content/name")->GetComponent<Engine::Text>()->text(), "card103");
        EXPECT_EQ(Engine::FindChild(received->gameObject(), "card_content/card")->GetComponent<Engine::Image>()->sprite(),
                  "Textures/Texture/DreamCards/cg103");
        Tap(received->gameObject(), "cover");
        world.StepFrames(2);
        EXPECT_EQ(UIMgr::GetPanel<DreamCardReceivedPanel>(), nullptr);
        EXPECT_EQ(ended, withCallback ? 1 : 0);
        EXPECT_EQ(Panel(), nullptr) << "nothing plays";
    }
}

TEST_F(DreamPopupsTest, TheSharePictureNamesThePlayerAddsTheQrOnItsChannelsAndClosesOnlyOnSuccess) {
    auto record = std::make_shared<SprotoType::PlayerData>();
    record->set_nick_name("小雨");
    record->set_uid(4321);
    player->SetPlayerInfo(record);
    int opened = 0;
    // Keeps the success callback of the latest request, so that the test itself decides when the
    // share has succeeded.
    std::function<void()> succeed;
    // Stands in for the sharing chooser: it counts the requests and checks their share id and
    // picture, but shows nothing and reports no success by itself.
    Ports::StandEntry<OpenPictureShare>([&](const OpenPictureShare& a) {
        ++opened;
        EXPECT_EQ(a.shareId, 1007);
        EXPECT_TRUE(a.texture);
        succeed = a.success;
    });
    const struct {
        ChannelType channel;
        const char* text;
        // Value 5 serves as a channel other than Norvane: its text ends after the ID line and the
        // code image stays hidden, while Norvane adds a third line and the image.
        bool qr;
    } cases[] = {{ChannelType::Norvane, "小雨\nID:4321\n扫描体验游戏", true},
                 {static_cast<ChannelType>(5), "小雨\nID:4321", false}};
    // One manager serves both passes; its channel is changed before each opening, because the text
    // and the code image are checked for the channel in force when the panel opens.
    auto* game = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    for (const auto& c : cases) {
        game->channelType = c.channel;
        // The entry's lambda counts into this variable across passes, so it restarts at 0 for the
        // check of one request per showing.
        opened = 0;
        auto data = std::make_shared<DreamCardSharePanelData>();
        data->cardId = 103;
        UIMgr::OpenPanel<DreamCardSharePanel>(UILevel::Level2, data, {}, {}, false, true);
        // By the end of these three frames the picture must have been captured and handed to the
        // chooser; the checks below need both.
        world.StepFrames(3);
        auto* share = UIMgr::GetPanel<DreamCardSharePanel>();
        ASSERT_NE(share, nullptr) << LogText();
        EXPECT_EQ(Engine::FindChild(share->gameObject(), "info_txt")->GetComponent<Engine::Text>()->text(), c.text);
        Engine::GameObject* qr = Engine::FindChild(share->gameObject(), "qrcode");
        EXPECT_EQ(qr->activeSelf(), c.qr);
        if (c.qr) {
            EXPECT_EQ(qr->GetComponent<Engine::RawImage>()->texture(), "Textures/Texture/QR_code_Norvane");
        }
        EXPECT_EQ(opened, 1) << "one capture, one chooser per showing";
        ASSERT_TRUE(share->captured());
        EXPECT_EQ(share->captured()->format(), Engine::TextureFormat::RGB24);
        // These extra frames give the panel the chance to close by itself, which it must not do
        // before succeed() runs.
        world.StepFrames(3);
        EXPECT_NE(UIMgr::GetPanel<DreamCardSharePanel>(), nullptr) << "stays open until a share succeeds";
        succeed();
        world.StepFrames(2);
        EXPECT_EQ(UIMgr::GetPanel<DreamCardSharePanel>(), nullptr);
    }
}

}  // namespace
}  // namespace Norvane
