// The dream cards in the running program: after a guest login the local server's card records
// are held; the big map's dream place opens the dream page of character 1, where the player
// obtains a card with fragments (the received pop-up, whose share picture goes to the sharing
// chooser and stays when no share is made; then nothing waits), unlocks chapter 3 of
// the five-chapter card and plays its dialogue, which then shows as unlocked; the complete card
// is marked as the favourite; the album and the sweet-dream list open from the page.
#include "app/testing/EndToEnd.h"

#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "items/store/ItemProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/DreamCardData.h"
#include "protocol/SprotoType/PActivationCard.h"
#include "protocol/SprotoType/PActivationChapter.h"
#include "protocol/SprotoType/PFavoriteCardData.h"
#include "protocol/SprotoType/PGetDreamCardData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "storymodes/dream/CommonDreamCard.h"
#include "storymodes/dream/DreamCardInfoPanel.h"
#include "storymodes/dream/DreamCardChapterView.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamCardPreviewView.h"
#include "storymodes/dream/DreamCardReceivedPanel.h"
#include "storymodes/dream/DreamCardSharePanel.h"
#include "storymodes/dream/DreamCardsPanel.h"
#include "storymodes/dream/DreamMainPanel.h"
#include "storymodes/dream/SweetDreamPanel.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

constexpr const char* kMapButtons = "BigMapCanvas/BigMapSceneView/RawImage/";

int Fragments() {
    auto* items = ProxyManager::GetProxy<ItemProxy>();
    return items ? items->GetItemCount(19101) : -1;
}

// The index of the card on the page (its preview's place in the row).
int PreviewOf(const DreamMainPanel& page, int cardId) {
    for (std::size_t i = 0; i < page.cards().size(); ++i)
        if (page.cards()[i].data->id == cardId) return static_cast<int>(i);
    return -1;
}

TEST(DreamEndToEndTest, FragmentsBuyACardAndAChapterWhoseDialoguePlaysAndTheCompleteCardBecomesTheFavourite) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetDreamCardData::Tag), 1u) << "the cards are fetched at login";
    ASSERT_TRUE(e2e.StepUntil([] { return CommonDreamCard::GetDreamCardDataById(101) != nullptr; }, 5));
    ASSERT_TRUE(e2e.StepUntil([] { return Fragments() == 25; }, 5));

    std::string out = e2e.Run("click map\nstep 6");
    out = e2e.Run(std::string("click ") + kMapButtons + "SceneBtn_1019/sceneBtn\nstep 1");
    EXPECT_NE(out.find("screen DreamMainPanel"), std::string::npos) << out;
    auto* page = UIMgr::GetPanel<DreamMainPanel>();
    ASSERT_NE(page, nullptr) << e2e.Transcript();
    EXPECT_EQ(page->chr(), 1);
    // Priority order: the complete card, the started one, then those not obtained.
    ASSERT_EQ(page->cards().size(), 4u);
    EXPECT_EQ(page->cards()[0].data->id, 103);
    EXPECT_EQ(page->cards()[1].data->id, 101);

    // Obtain card 104 with 10 fragments.
    const int card104 = PreviewOf(*page, 104);
    out = e2e.Run("click previews/" + std::to_string(card104) + "/button\nstep 0.5\nclick unlock\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<DreamCardReceivedPanel>() != nullptr; }, 5)) << out;
    EXPECT_EQ(e2e.server().CountOf(Protocol::PActivationCard::Tag), 1u);
    EXPECT_EQ(CommonDreamCard::GetDreamCardDataById(104)->stage(), 1);
    ASSERT_TRUE(e2e.StepUntil([] { return Fragments() == 15; }, 5));
    // The share button makes the card's share picture and hands it to the sharing chooser over
    // it; the player leaves the chooser by its backdrop, then the picture by its own.
    out = e2e.Run("click share\nstep 1");
    ASSERT_NE(UIMgr::GetPanel<DreamCardSharePanel>(), nullptr) << out;
    ASSERT_TRUE(e2e.StepUntilOpen("SharePanel", 2)) << out << e2e.Run("screens");
    out = e2e.Run("click UIRoot/Canvas/Level3/SharePanel/cover\nstep 1");
    ASSERT_EQ(UIMgr::GetPanel("SharePanel"), nullptr) << out;
    ASSERT_NE(UIMgr::GetPanel<DreamCardSharePanel>(), nullptr) << "a share not made leaves the picture";
    EXPECT_EQ(e2e.ExpectAllReachable("DreamCardSharePanel"), 1u) << "its backdrop";
    out = e2e.Run("click UIRoot/Canvas/Level2/DreamCardSharePanel/cover\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<DreamCardSharePanel>(), nullptr) << out;
    out = e2e.Run("click cover\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<DreamCardReceivedPanel>(), nullptr) << out;
    EXPECT_EQ(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr) << "no dialogue waits after obtaining a card";

    // Chapter 3 of card 101: unlocked, its dialogue plays after the unlock effect.
    out = e2e.Run("click previews/" + std::to_string(PreviewOf(*page, 101)) + "/button\nstep 0.5\nclick unlock_part\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 5)) << out;
    auto chapter = e2e.server().LastRequest<SprotoType::PActivationChapter>();
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->id(), 10103);
    out = e2e.Run("step 2");
    EXPECT_NE(out.find("“这一次，换我来找你。”"), std::string::npos) << out;
    out = e2e.Run("click contentBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() == nullptr; }, 10)) << e2e.Transcript();
    auto record = CommonDreamCard::GetDreamCardDataById(101);
    EXPECT_EQ(record->schedule(), 3);
    EXPECT_EQ(record->SPDialogue(), -1) << "seen";
    ASSERT_EQ(page->chapterViews().size(), 5u);
    DreamCardChapterView* third = page->chapterViews()[2].Get();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->chapter->activeSelf()) << "chapter 3 shows unlocked";
    EXPECT_FALSE(third->locked->activeSelf());
    EXPECT_FALSE(third->unlocking->activeSelf());
    EXPECT_TRUE(page->chapterViews()[3]->unlocking->activeSelf()) << "chapter 4 is next";
    EXPECT_EQ(Fragments(), 5);
    // The chapter's dialogue awards nothing: no reward box, the dream page is back.
    out = e2e.Run("step 1");
    EXPECT_EQ(out.find("screen RewardPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("screen DreamMainPanel"), std::string::npos) << out;

    // The complete card becomes the favourite.
    out = e2e.Run("click previews/" + std::to_string(PreviewOf(*page, 103)) + "/button\nstep 0.5\nclick card_favorite\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return CommonDreamCard::GetFavoriteDreamCardData(1) != nullptr; }, 5)) << out;
    EXPECT_EQ(CommonDreamCard::GetFavoriteDreamCardData(1)->id(), 103);
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "card_favorite/card_favorite_icon")->activeSelf());

    // The album, then the sweet dreams.
    out = e2e.Run("step 3\nclick menu\nstep 1");
    EXPECT_NE(out.find("screen DreamCardsPanel"), std::string::npos) << out;
    out = e2e.Run("click content/menu\nstep 1\nclick sweet_dream\nstep 2");
    EXPECT_NE(out.find("screen SweetDreamPanel"), std::string::npos) << out;
    auto* sweet = UIMgr::GetPanel<SweetDreamPanel>();
    ASSERT_NE(sweet, nullptr);
    EXPECT_EQ(sweet->sweetDreamDatas().size(), 2u) << "the local server's sweet dreams";
}

// The card's details by taps: the topic row answers with its hint and the backdrop closes the box
// by a tap below it; the dynamic picture opens and closes by its cover.
TEST(DreamEndToEndTest, TheCardsDetailsShowItsTopicsAndCloseByTheirBackdrop) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string out = e2e.Run(std::string("step 1\nclick map\nstep 6\nclick ") + kMapButtons +
                              "SceneBtn_1019/sceneBtn\nstep 1\nclick card_detail\nstep 1");
    ASSERT_NE(UIMgr::GetPanel<DreamCardInfoPanel>(), nullptr) << out;
    EXPECT_NE(out.find("content/topics/0/text \"深夜来信\""), std::string::npos) << out;
    out = e2e.Run("click content/topics/0/bg\nstep 1");
    EXPECT_NE(out.find("\"完成当前话题后才能继续\""), std::string::npos) << out;
    out = e2e.Run("step 2\nclick UIRoot/Canvas/Level2/DreamCardInfoPanel/cover\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<DreamCardInfoPanel>(), nullptr) << out;
    auto* page = UIMgr::GetPanel<DreamMainPanel>();
    ASSERT_NE(page, nullptr) << out;
    out = e2e.Run("click card_display\nstep 1");
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "card_dynamic")->activeInHierarchy()) << out;
    out = e2e.Run("click card_dynamic/card_dynamic_cover\nstep 1");
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "card_dynamic")->activeInHierarchy()) << out;
}

}  // namespace
}  // namespace Norvane::App
