// The outfits in the running program: after a guest login against the local server the outfit
// store holds the sample outfits of character 1 and the main screen's figure of character 1 wears
// its outfit; the main screen's outfit button opens the outfit screen, which shows character 1
// dressed in its worn suit in the recommend mode; through the console a tap on another owned suit
// makes a choice and the confirm button sends it to the server, which takes it as the
// character's new outfit; the wardrobe's like button takes the like back, and the mode switch,
// confirmed in its box, hands the choice back to the character.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "figures/CharacterSkeleton.h"
#include "localserver/LocalServerState.h"
#include "mainscreen/MainPanel.h"
#include "outfits/AvatarSystem.h"
#include "outfits/FashionPanel.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionProxy.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/FashionData.h"
#include "protocol/SprotoType/PChangeToRandomMode.h"
#include "protocol/SprotoType/PLikeIt.h"
#include "protocol/SprotoType/PSpecifyFashion.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using Norvane::FashionPanel;

// The player's record of character 1 as the profile service holds it (an empty one while there is
// none).
std::shared_ptr<SprotoType::CharacterData> Character1() {
    auto record = Norvane::PlayerInfoProxy::FindCharacter(1);
    return record ? record : std::make_shared<SprotoType::CharacterData>();
}

// The texts of the toasts on screen.
std::string Toasts() {
    std::string out;
    if (Norvane::MessageTips* tips = Norvane::MessageTips::Current())
        for (const auto& t : tips->shown())
            if (t && t->content) out += t->content->text() + "\n";
    return out;
}

std::string WornOfCharacter1(Norvane::LocalServerState& s) {
    for (const auto& c : *s.player->characters())
        if (c->id() == 1) return c->fashion();
    return {};
}

TEST(OutfitsEndToEndTest, AnOwnedSuitIsRecommendedFromTheOutfitScreen) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetFashion::Tag), 1u);
    auto* store = Norvane::ProxyManager::GetProxy<Norvane::FashionProxy>();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return !store->fashions.empty(); }, 5));
    EXPECT_EQ(store->IsLikeIt(10001), 1);
    EXPECT_EQ(store->GetOwnedFashions(1).size(), 8u);

    // The main screen stands on character 1, dressed in what it wears; its outfit button opens
    // the outfit screen of that character on the first layer, over the main screen.
    auto* main = Norvane::UIMgr::GetPanel<Norvane::MainPanel>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return main->characterInfos().size() == 4 && main->characterInfos()[0].skeleton; }, 5));
    EXPECT_EQ(main->ShownCharacterId(), 1);
    ASSERT_EQ(Character1()->fashion_state(), 111);
    // Character 1 is the player's lover: the couple's skin comes last.
    const std::string lover = Norvane::FashionModel::LoverSkin(1);
    EXPECT_EQ(*main->characterInfos()[0].skeleton->curSkins,
              (std::vector<std::string>{"skin_chr01T_0suit1", "skin_chr01T_1hair1", lover}));
    std::string out = e2e.Run("click cloth\nstep 1\nscreens");
    EXPECT_NE(out.find("FashionPanel (screen, shown) UIRoot/Canvas/Level1/FashionPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("MainPanel (screen, hidden)"), std::string::npos) << out;
    auto* panel = Norvane::UIMgr::GetPanel<FashionPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ChrId(), 1);
    EXPECT_EQ(panel->_CurrentSwitchTable, 1);  // the recommend mode
    ASSERT_NE(panel->avatarSystem.Get(), nullptr);
    EXPECT_EQ(*panel->avatarSystem->characterSkeleton()->curSkins,
              (std::vector<std::string>{"skin_chr01T_0suit1", "skin_chr01T_1hair1", lover}));
    EXPECT_FALSE(panel->confirmBtn()->interactable());

    // The second owned suit: a toast that it replaces parts, and the confirm button is live.
    const std::string list = "UIRoot/Canvas/Level1/FashionPanel/dressView/showList/fashionChooseList/Content/";
    out = e2e.Run("click " + list + "FashionSetItem1\nstep 0.5");
    EXPECT_EQ(panel->_ChoosedFashion, (FashionPanel::Slots{{0, 10002}, {1, 11001}})) << out;
    EXPECT_TRUE(panel->confirmBtn()->interactable());
    EXPECT_EQ(*panel->avatarSystem->characterSkeleton()->curSkins,
              (std::vector<std::string>{"skin_chr01T_0suit2", "skin_chr01T_1hair1", lover}));
    EXPECT_NE(Toasts().find("选择套装后，会替换当前的散件搭配"), std::string::npos) << Toasts();

    // Once the toast is gone the outfit screen is on top again.
    out = e2e.Run("step 2\nclick confirmBtn\nstep 0.3");
    ASSERT_EQ(e2e.server().CountOf(Protocol::PSpecifyFashion::Tag), 1u) << out;
    EXPECT_EQ(e2e.server().WithState(WornOfCharacter1), "10002,11001");
    // The server's push of the character (it follows the reply) reaches the profile service: the
    // suit is worn now.
    EXPECT_TRUE(e2e.StepUntil([] { return Character1()->fashion() == "10002,11001"; }, 2))
        << Character1()->fashion();
    EXPECT_EQ(panel->_WearingFashion, (FashionPanel::Slots{{0, 10002}, {1, 11001}}));
    EXPECT_NE(Toasts().find("已经给沈川推荐这一套搭配！"), std::string::npos) << Toasts();
    EXPECT_FALSE(panel->confirmBtn()->interactable());
    EXPECT_TRUE(panel->_ChoosedFashion.empty());

    // The wardrobe: the liked suit comes first; its like is taken back on the server.
    out = e2e.Run("step 2\nclick tableGroup/tab1\nstep 0.5\nclick wardrobeView/itemFav\nstep 0.5");
    EXPECT_EQ(panel->_CurrentTopTable, 1) << out;
    ASSERT_EQ(e2e.server().CountOf(Protocol::PLikeIt::Tag), 1u) << out;
    EXPECT_EQ(store->IsLikeIt(10001), 0);

    // Back in the dressing view, the character chooses its clothes again once the box is confirmed.
    out = e2e.Run("click tableGroup/tab0\nstep 0.5\nclick dressView/showList/switchTableGroup/tab0\nstep 0.5");
    EXPECT_NE(out.find("沈川会按自己的心情挑选今天的衣服"), std::string::npos) << out;
    out = e2e.Run("click Views/MessageBoxNormal/OKBtn\nstep 0.5");
    ASSERT_EQ(e2e.server().CountOf(Protocol::PChangeToRandomMode::Tag), 1u) << out;
    EXPECT_EQ(e2e.server().WithState([](Norvane::LocalServerState& s) {
        for (const auto& c : *s.player->characters())
            if (c->id() == 1) return c->fashion_state();
        return -1;
    }), 110);
    // The character's push follows the reply.
    EXPECT_TRUE(e2e.StepUntil([] { return Character1()->fashion_state() == 110; }, 2))
        << Character1()->fashion_state();
    EXPECT_EQ(panel->_CurrentSwitchTable, 0);
    EXPECT_NE(out.find("今天沈川自己选的搭配"), std::string::npos) << out;
}

}  // namespace
}  // namespace Norvane::App
