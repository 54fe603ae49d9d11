// The stage and what shows around it: where speakers stand and who is greyed, the background by
// time of day, CGs, music and voices, outfit changes, and the screen effects of extra nodes.
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "core/time/DateTime.h"
#include "engine/Log.h"
#include "core/time/TimeManager.h"
#include "engine/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/Animator.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "figures/CharacterSkeleton.h"
#include "figures/SPDRoleContentView.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/spd/SPDialogSelectionItem.h"
#include "story/spd/SayWordsPanel.h"
#include "tables/IdFixFunctionModel.h"
#include "ui/audio/AudioType.h"

namespace Norvane {
namespace {

using namespace spdtest;

// Position numbers as the documents carry them, passed as the second argument of Role. The first
// argument is an index into the document's roles: index 0 is character 1, index 1 is character 2,
// so Role(1, LEFT, ...) is checked through Figure(2).
constexpr int LEFT = 0, MIDDLE = 1, RIGHT = 2, NONE = 4;

class StandingPicDialogStageTest : public SPDialogPlayerTest {
protected:
    // Looks the character up without adding an entry to the map; null when no skeleton has been
    // made for it yet.
    CharacterSkeleton* Figure(int chr) const {
        auto it = Panel()->skeletons.find(static_cast<CharEnum>(chr));
        return it == Panel()->skeletons.end() ? nullptr : it->second.Get();
    }
    // Tint and Sorting read through Figure without a null check, so call them after a line that
    // has put the character on the stage.
    Engine::Color Tint(int chr) const { return Figure(chr)->skeleton->color(); }
    int Sorting(int chr) const { return Figure(chr)->skeleton->sortingOrder(); }
    // A figure counts as on stage while it hangs directly under the role content. An entry left in
    // skeletons is not enough, so this is false both for a character never made and for one taken
    // off.
    bool OnStage(int chr) const {
        CharacterSkeleton* f = Figure(chr);
        return f && f->transform()->parent() == Panel()->role_content->content.Get();
    }
};

// Walks right, narration, left, middle. The speaker sorts at panel order + 2 and the greyed figure
// at + 1, so the speaker covers the other one where they overlap.
TEST_F(StandingPicDialogStageTest, ASpeakerGreysTheOtherSideButALoneCharacterIsNeverGreyed) {
    Doc doc;
    doc.Block(Node(0).Role(0, RIGHT, ToBlock(1, "一")));
    doc.Block(Node(1).Aside(ToBlock(2, "旁白")));
    doc.Block(Node(2).Role(1, LEFT, ToBlock(3, "二")));
    doc.Block(Node(3).Role(1, MIDDLE, ToEnding(1, "三")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    // Sorting is compared relative to the panel's own order, which depends on how the panel was
    // opened.
    const int order = Panel()->panel_order;
    ASSERT_TRUE(PlayTo("一"));
    EXPECT_TRUE(Panel()->role_content->gameObject()->activeSelf());
    EXPECT_EQ(Sorting(1), order + 2);
    ASSERT_TRUE(PlayTo("旁白"));
    EXPECT_EQ(Tint(1).r, 1.0f);  // alone on the stage: not greyed by the narration
    ASSERT_TRUE(PlayTo("二"));
    // Greying multiplies no alpha here: the red channel drops from 1 to 140/255, about 0.549, and
    // the sorting drops by one with it.
    EXPECT_NEAR(Tint(1).r, 140.0f / 255.0f, 1e-4f);
    EXPECT_EQ(Sorting(1), order + 1);
    EXPECT_EQ(Tint(2).r, 1.0f);
    EXPECT_EQ(Sorting(2), order + 2);
    ASSERT_TRUE(PlayTo("三"));  // the same speaker in the middle clears both sides
    EXPECT_FALSE(OnStage(1));
    EXPECT_TRUE(OnStage(2));
    // Marks are looked up by position and character together, so the expected place is asked for
    // character 2 (Quen) and not taken from a mark shared by all.
    const Engine::Transform* mark = Panel()->role_content->GetReference(SPDialogPosition::MIDDLE, CharEnum::Quen);
    EXPECT_EQ(Figure(2)->transform()->position(), mark->position());
}

// NONE sorts at the panel order itself, one below a greyed figure (+ 1) and two below a speaker (+
// 2).
TEST_F(StandingPicDialogStageTest, ANoneSpeakerStandsAtTheNoneMarkBehindTheOthers) {
    Doc doc;
    doc.Block(Node(0).Role(0, NONE, ToEnding(1, "远处")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    ASSERT_TRUE(PlayTo("远处"));
    EXPECT_EQ(Sorting(1), Panel()->panel_order);
    EXPECT_EQ(Figure(1)->transform()->position(), Panel()->role_content->none->position());
}

TEST_F(StandingPicDialogStageTest, TheBackgroundTakesTheVariantOfTheRecordedHourOrOfNow) {
    // Background 600 resolves in two steps: the type 1 row gives three picture ids for the parts
    // of the day, and TexIconTable turns the chosen id into the picture name whose file is written
    // below.
    WriteTable("IdFixFunctionTable", R"({"id":600,"type":1,"param1":601,"param2":602,"param3":603})");
    WriteTable("TexIconTable", R"({"id":601,"picName":"bg_day"},{"id":602,"picName":"bg_dusk"},{"id":603,"picName":"bg_night"})");
    for (const char* pic : {"bg_day", "bg_dusk", "bg_night"})
        Write(std::string("Textures/Texture/SpdsBG/") + pic + ".json", R"({"width": 750, "height": 1334})");
    Doc doc;
    doc.bg = "600";
    doc.Block(Node(0).Aside(ToEnding(1, "一")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    // A recorded hour in another part of the day than now: 21 (night), or 10 when it is night.
    const int now = TimeManager::CurrentDateTime().Hour();
    const int recorded = IdFixFunctionModel::GetTimePart(now) == 3 ? 10 : 21;
    struct Case {
        const char* what;
        bool isRecord;
        int bgId;
        int hour;  // -1: now
    };
    // bg_id holds the hour in its last two digits, so 100 + 21 = 121 means hour 21, and 0 means
    // that no hour was recorded. The live play gets a recorded hour too and must ignore it; this
    // shows because that hour lies in another part of the day than now.
    for (const Case& c : {Case{"a replay", true, 100 + recorded, recorded}, Case{"a replay without hour", true, 0, -1},
                          Case{"a live play", false, 100 + recorded, -1}}) {
        auto data = std::make_shared<StandingPicDialogPanelData>();
        data->m_SPDialogMsgBody.Id = 1;
        data->isRecord = c.isRecord;
        data->record = std::make_shared<SprotoType::SPDialogData>();
        data->record->set_bg_id(c.bgId);
        ASSERT_NE(Open(data), nullptr);
        // For the cases without a usable hour the clock is read again after the panel has opened,
        // so the expectation follows the time of the open and not the start of the test.
        const int hour = c.hour >= 0 ? c.hour : TimeManager::CurrentDateTime().Hour();
        const int part = IdFixFunctionModel::GetTimePart(hour);
        // GetTimePart counts from 1, hence the empty entry at index 0: hour 21 gives part 3 and
        // bg_night.
        const char* expected[] = {"", "bg_day", "bg_dusk", "bg_night"};
        EXPECT_EQ(Panel()->bg()->spriteTexture()->name(), expected[part])
            << c.what;
        // The frames after the close let the panel go away, so that the next case opens a new one.
        UIMgr::ClosePanel<StandingPicDialogPanel>();
        world.StepFrames(2);
    }
}

TEST_F(StandingPicDialogStageTest, ACGFadesInOnceAndOutWithTheFirstNodeWithoutIt) {
    WriteTable("TexIconTable", R"({"id":5,"picName":"cg_rain"})");
    Write("Textures/Texture/CG/cg_rain.json", R"({"width": 750, "height": 1334})");
    Doc doc;
    for (int i = 0; i < 3; ++i) {
        Node n = Node(i).Aside(i < 2 ? ToBlock(i + 1, "第" + std::to_string(i)) : ToEnding(1, "完"));
        // Nodes 0 and 1 show CG 5 and node 2 shows none, which gives one fade in, one step without
        // a change and one fade out.
        n.cgShow = i < 2 ? 5 : 0;
        doc.Block(n);
    }
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    ASSERT_TRUE(PlayTo("第0"));
    Engine::Image* cg = Panel()->cG().Get();
    EXPECT_TRUE(cg->gameObject()->activeSelf());
    EXPECT_EQ(cg->color().a, 1.0f);
    EXPECT_TRUE(Panel()->contentBgCG()->activeSelf());
    // Two frames are far too short for a fade. Had the second node started one again, the alpha
    // would still be below 1 at the check.
    Tap();
    world.StepFrames(2);
    EXPECT_EQ(cg->color().a, 1.0f);  // the same CG: no new fade
    ASSERT_TRUE(PlayTo("完"));
    // The image is switched off when its fade has ended, not when the line starts, so the check
    // needs this wait after the text is complete.
    world.Step(0.6);
    EXPECT_FALSE(cg->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->contentBgCG()->activeSelf());
}

TEST_F(StandingPicDialogStageTest, StoppedMusicResumesAtTheEndAndTheVolumeIsRestored) {
    AudioManager* audio = AudioManager::Instance();
    Engine::Preferences::SetFloat(AudioManager::MUSIC_VOLUME, 0.8f);
    audio->Play(1006);
    world.Step(2.5);  // the music's own fades are over
    audio->SetBgmAudioValue(0.8f);
    Doc doc;
    Node quiet = Node(0).Aside(ToBlock(1, "安静"));
    // A bgm of -2 on a node stops the music. The next node sets none, so the music stays off until
    // the dialogue ends.
    quiet.bgm = -2;
    doc.Block(quiet);
    doc.Block(Node(1).Aside(ToEnding(1, "完")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    // 0.8 * 0.5 = 0.4, already in force when the panel has opened and before the first line is
    // complete.
    EXPECT_FLOAT_EQ(audio->GetBgmAudioValue(), 0.4f);  // times the dialogue's factor 0.5
    ASSERT_TRUE(PlayTo("安静"));
    // The stop takes a moment to go through, so the music is looked at about a second after the
    // line.
    world.Step(1.1);
    EXPECT_FALSE(audio->IsPlaying(AudioType::Bgm));
    ASSERT_TRUE(PlayTo("完"));
    Tap();
    world.StepFrames(2);
    EXPECT_EQ(Panel(), nullptr);
    // The track from before the dialogue comes back by itself; no node asked for it.
    EXPECT_EQ(audio->currentBgm(), 1006);
    EXPECT_TRUE(audio->IsPlaying(AudioType::Bgm));
    world.Step(2.5);  // after the music's own fade-in
    EXPECT_FLOAT_EQ(audio->GetBgmAudioValue(), 0.8f);
}

// A dialogue closed before its end (another screen closes it, the player leaves) puts the music
// back; a second one lowers it from the player's volume again, never from the lowered one.
TEST_F(StandingPicDialogStageTest, ADialogueLeftBeforeItsEndPutsTheMusicBackEachTime) {
    AudioManager* audio = AudioManager::Instance();
    Engine::Preferences::SetFloat(AudioManager::MUSIC_VOLUME, 0.8f);
    audio->Play(1006);
    world.Step(2.5);
    audio->SetBgmAudioValue(0.8f);
    Doc doc;
    doc.Block(Node(0).Aside(ToBlock(1, "一")));
    doc.Block(Node(1).Aside(ToEnding(1, "完")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    // The second visit is the point of the loop: starting from the lowered 0.4 it would open at
    // 0.2, and 0.4 on both visits proves that it starts from 0.8.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_NE(Play(1), nullptr);
        EXPECT_FLOAT_EQ(audio->GetBgmAudioValue(), 0.4f);
        ASSERT_TRUE(PlayTo("一"));
        UIMgr::ClosePanel<StandingPicDialogPanel>();
        world.StepFrames(2);
        ASSERT_EQ(Panel(), nullptr);
        EXPECT_FLOAT_EQ(audio->GetBgmAudioValue(), 0.8f);
    }
    // Without a saved volume the music goes back to what it played at.
    Engine::Preferences::DeleteKey(AudioManager::MUSIC_VOLUME);
    // The volume is now known just from what is playing: 0.6 * 0.5 = 0.3 during the dialogue, and
    // 0.6 again after the close.
    audio->SetBgmAudioValue(0.6f);
    ASSERT_NE(Play(1), nullptr);
    EXPECT_FLOAT_EQ(audio->GetBgmAudioValue(), 0.3f);
    UIMgr::ClosePanel<StandingPicDialogPanel>();
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(audio->GetBgmAudioValue(), 0.6f);
}

TEST_F(StandingPicDialogStageTest, AVoicedLineMovesTheMouthForTheClipASilentOneWhileItTypes) {
    Doc doc;
    Node voiced = Node(0).Role(0, MIDDLE, ToBlock(1, "有声"));
    voiced.sound = "5001";  // a clip of 2 s
    doc.Block(voiced);
    doc.Block(Node(1).Role(0, MIDDLE, ToEnding(1, "无声的一句话")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    // Looks the figure up on each call, so it follows character 1 from one line to the next.
    auto speaking = [&] { return Figure(1)->animator->GetBool("speak"); };
    ASSERT_TRUE(PlayTo("有声"));
    EXPECT_TRUE(speaking());  // the text is complete, the clip plays on
    EXPECT_EQ(Panel()->chatLogs.back().voiceId, 5001);
    // The mouth stops with the clip: 2 s more cover its whole length, whatever part had already
    // played while the text was typing.
    world.Step(2.0);
    EXPECT_FALSE(speaking());
    Tap();
    world.StepFrames(2);
    // The second line has no sound, and two frames after the tap its text is still typing, so the
    // mouth moves. It stops once PlayTo has seen the line complete.
    EXPECT_TRUE(speaking());
    ASSERT_TRUE(PlayTo("无声的一句话"));
    EXPECT_FALSE(speaking());
}

TEST_F(StandingPicDialogStageTest, AnOutfitChangeForcesItsOutfitsOrReturnsToTheDialoguesOwn) {
    // Ids are split at semicolons and a trailing line break is dropped. In 10003&2 the part before
    // the & is the outfit, and the suffix sets the default hair. A lone -1 forces nothing.
    struct Case {
        const char* ids;
        std::vector<int> forced;
        bool defaultHair;
    };
    int id = 1;
    // The ids as the document writes them (a line feed escaped).
    for (const Case& c : {Case{"10001;10002\\r\\n", {10001, 10002}, false}, Case{"10003&2", {10003}, true},
                          Case{"-1", {}, false}}) {
        Doc doc;
        doc.Block(Node(0).Role(0, MIDDLE, ToExtra(7, "先换")));
        doc.Extra(7, std::string("\"ChangeFashion\":true,\"ChangeFashionCharacter\":1,\"ChangeFashionIds\":\"") + c.ids + "\"",
                  {ToBlock(1)});
        doc.Block(Node(1).Role(0, MIDDLE, ToEnding(1, "换好了")));
        doc.Ending(1, 1);
        WriteDoc(id, doc);
        ASSERT_NE(Play(id), nullptr);
        ASSERT_TRUE(PlayTo("先换"));
        // Outfit 99 must be gone in all three cases: a change replaces the forced outfits and does
        // not add to them, and -1 clears them.
        Panel()->fashion.AddForceFashion(1, 99);  // forced earlier in the dialogue
        ASSERT_TRUE(PlayTo("换好了"));
        const auto& entry = Panel()->fashion.data.at(0);
        // A missing list and an empty one are treated alike here, so the -1 case passes with
        // either.
        EXPECT_EQ(entry.forceFashions.value_or(std::vector<int>{}), c.forced) << c.ids;
        EXPECT_EQ(entry.useDefaultHair, c.defaultHair) << c.ids;
        UIMgr::ClosePanel<StandingPicDialogPanel>();
        world.StepFrames(2);
        ++id;
    }
}

TEST_F(StandingPicDialogStageTest, TheBlackScreenHidesTheBoxUntilItFadesOut) {
    Doc doc;
    doc.Block(Node(0).Aside(ToExtra(5, "天黑前")));
    doc.Extra(5, "\"ScreenBlack\":true", {ToBlock(1)});
    doc.Block(Node(1).Aside(ToEnding(1, "天黑后")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    ASSERT_TRUE(PlayTo("天黑前"));
    Tap();
    // Taken after the tap, so the 1.5 s below run from the start of the effect.
    const double start = Engine::Time::time();
    world.Step(0.55);
    EXPECT_FALSE(Panel()->content()->gameObject()->activeSelf());  // black is full, the box hidden
    EXPECT_EQ(Panel()->black()->color().a, 1.0f);
    // The box returns before the black is gone: it is active again about 1.5 s after the tap, and
    // the black needs up to 0.6 s more to reach alpha 0.
    world.StepUntil([&] { return Panel()->content()->gameObject()->activeSelf(); }, 3);
    EXPECT_NEAR(Engine::Time::time() - start, 1.5, 0.05);
    world.Step(0.6);
    EXPECT_EQ(Panel()->black()->color().a, 0.0f);
    EXPECT_EQ(Line(), "天黑后");
}

TEST_F(StandingPicDialogStageTest, AFadeWithAShakeOnlyFadesAndTheWalkWaitsForIt) {
    Doc doc;
    doc.Block(Node(0).Role(0, MIDDLE, ToExtra(5, "走了")));
    doc.Extra(5, "\"CharacterFadeOut\":true,\"ScreenShake\":true", {ToBlock(1)});
    doc.Block(Node(1).Aside(ToEnding(1, "空了")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    ASSERT_TRUE(PlayTo("走了"));
    Engine::Transform* box = Panel()->animation()->transform();
    // Taken before the tap as the resting position. A shake would move the box away from it, so an
    // equal position in mid-fade shows that the shake did not run.
    const Engine::Vector3 at = box->localPosition();
    Tap();
    world.Step(0.5);
    // canStart is false while the effect runs and holds the walk back, which is why the old line
    // still stands at this point.
    EXPECT_FALSE(Panel()->canStart);
    EXPECT_EQ(box->localPosition(), at);
    EXPECT_EQ(Line(), "走了");
    // 1.1 s after the tap the roles are fully faded and the walk is free; the next half second is
    // for typing the new line.
    world.Step(0.6);
    EXPECT_EQ(Panel()->roles()->color().a, 0.0f);
    EXPECT_TRUE(Panel()->canStart);
    world.Step(0.5);
    EXPECT_EQ(Line(), "空了");
}

TEST_F(StandingPicDialogStageTest, TheWordsScreenShowsItsTextPlaysItsSoundOnceAndGoesOnAfterFourSeconds) {
    WriteTable("DocTable", R"({"id":3001,"content":"很久以后"})");
    Doc doc;
    doc.Block(Node(0).Aside(ToExtra(5, "之前")));
    // ScreenWhite carries the id of a DocTable row, and the same text is expected in both labels
    // of the words panel.
    doc.Extra(5, "\"ScreenWhite\":3001", {ToBlock(1)});
    doc.Block(Node(1).Aside(ToEnding(1, "之后")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    ASSERT_TRUE(PlayTo("之前"));
    Tap();
    auto* words = UIMgr::GetPanel<SayWordsPanel>();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->content()->text(), "很久以后");
    EXPECT_EQ(words->content2()->text(), "很久以后");
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying(AudioType::Sfx));  // its sound
    // Brackets the four seconds: still open after 3.9 s, gone after 4.1 s. The line behind the
    // panel does not change in the meantime.
    world.Step(3.9);
    EXPECT_NE(UIMgr::GetPanel<SayWordsPanel>(), nullptr);
    EXPECT_EQ(Line(), "之前");
    world.Step(0.2);
    EXPECT_EQ(UIMgr::GetPanel<SayWordsPanel>(), nullptr);
    world.Step(0.5);
    EXPECT_EQ(Line(), "之后");
}

TEST_F(StandingPicDialogStageTest, OneTapOnTheLastPictureDisplayGoesOnOnce) {
    Write("Data/AtlasConfig.json", R"({"lstAtlas":[{"altasName":"pics","sprites":["letter"]}]})");
    Write("Textures/Atlas/pics.json", R"({"name":"pics","components":[{"type":"UIAtlas","lstSprite":["letter"]}]})");
    // Init comes after the two files are written, since the atlas of the sprite is found through
    // the config.
    AtlasManager::Instance()->Init();
    Doc doc;
    doc.Block(Node(0).Aside(ToExtra(5, "看")));
    // Two picture nodes in a row, then a line, then one more line. The last one is there to catch
    // a double step: if the extra tap counted, the box would show it in place of the line after
    // the pictures.
    doc.Extra(5, "\"ImageDisplay\":\"letter\"", {ToExtra(6)});
    doc.Extra(6, "\"ImageDisplay\":\"letter\"", {ToBlock(1)});
    doc.Block(Node(1).Aside(ToBlock(2, "看完了")));
    doc.Block(Node(2).Aside(ToEnding(1, "再下一句")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    ASSERT_TRUE(PlayTo("看"));
    Tap();
    world.Step(0.6);
    Engine::Button* cover = Panel()->image_display_cover().Get();
    ASSERT_TRUE(cover->gameObject()->activeSelf());
    EXPECT_EQ(Panel()->image_display()->sprite(), "letter");
    ASSERT_TRUE(world.Press(cover->gameObject()));  // the first picture: on to the second
    // The cover stays active between the two pictures; it fades out when the node after the
    // picture is not another picture.
    world.Step(0.6);
    ASSERT_TRUE(cover->gameObject()->activeSelf());
    ASSERT_TRUE(world.Press(cover->gameObject()));
    ASSERT_TRUE(world.Press(cover->gameObject()));  // a second tap during the fade
    world.Step(0.6);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    world.Step(0.5);
    EXPECT_EQ(Line(), "看完了");  // once: the walk did not go on to the next line
}

}  // namespace
}  // namespace Norvane

namespace Norvane {
namespace {

// The shipped screen templates hold every part the dialogue player and the words panel drive.
TEST_F(StandingPicDialogStageTest, TheShippedTemplatesHoldEveryPartOfTheScreens) {
    // The checks below search the log for messages about absent children and components, so the
    // level is lowered before any screen is built.
    const Engine::LogLevel level = Engine::Log::Level();
    Engine::Log::SetLevel(Engine::LogLevel::Debug);
    Doc doc;
    doc.Block(Node(0).Player({ToBlock(1, "一"), ToBlock(1, "二")}));
    doc.Block(Node(1).Aside(ToExtra(5, "三")));
    doc.Extra(5, "\"ScreenWhite\":1", {ToEnding(1)});
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = 1;
    // A callback here makes the panel show the top bar, and so brings in the common_info messages
    // that are filtered out below.
    data->BreakCallback = [] {};
    ASSERT_NE(Open(data), nullptr);
    // Three is the number of choice slots in the template. The document offers two choices, so the
    // count does not depend on the node.
    EXPECT_EQ(Panel()->m_PlayerSelecteItems.size(), 3u);
    EXPECT_NE(Panel()->role_content.Get(), nullptr);
    world.Step(1.5);
    Panel()->m_PlayerSelecteItems[0]->OnClick();
    ASSERT_TRUE(PlayTo("三"));
    Tap();
    ASSERT_NE(UIMgr::GetPanel<SayWordsPanel>(), nullptr);
    std::vector<std::string> made;
    // Collects the messages themselves instead of counting them, so a failure prints which part is
    // absent.
    for (const auto& e : world.Logs()) {
        const bool missing = e.text.find("has no child") != std::string::npos ||
                             e.text.find("has no component") != std::string::npos;
        // The shared top bar has a template of its own; UIEffect is no template component type.
        if (missing && e.text.rfind("'common_info", 0) != 0 && e.text.find("UIEffect") == std::string::npos)
            made.push_back(e.text);
    }
    EXPECT_TRUE(made.empty()) << ::testing::PrintToString(made);
    Engine::Log::SetLevel(level);
}

}  // namespace
}  // namespace Norvane
