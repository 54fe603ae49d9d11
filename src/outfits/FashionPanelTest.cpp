// The outfit screen and its cells, opened with the shipped template against the local test
// server: the outfit mode, choosing suits and parts, the hair toggle, confirming and leaving, the
// wardrobe's order, detail pane, like and acquisition buttons, and what the cells show.
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "figures/CharacterSkeleton.h"
#include "mainscreen/OutfitSkins.h"
#include "mainscreen/MainScreenPorts.h"
#include "net/NetTestSupport.h"
#include "outfits/AvatarSystem.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionPanel.h"
#include "outfits/FashionPanelData.h"
#include "outfits/FashionProxy.h"
#include "outfits/FashionSetItem.h"
#include "outfits/FashionSingleItem.h"
#include "outfits/OutfitsTestSupport.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/FashionData.h"
#include "protocol/SprotoType/PChangeToRandomMode.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PLikeIt.h"
#include "protocol/SprotoType/PSpecifyFashion.h"
#include "tables/DocModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/DialogHooks.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/JumpHelp.h"
#include "ui/widgets/TableGroup.h"
#include "ui/atlas/AtlasTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

using outfittest::Res;
using outfittest::Row;
using testkit::FakeGameServer;
using Slots = FashionPanel::Slots;

// Held as an int because Reported() gives its modules as plain ints, and the expected pairs must
// have the same type.
constexpr int kBadgeModule = static_cast<int>(RedPointModuleType::Fashion);

// Builds a handler that answers a request of protocol P with the given result, set both in the
// response record and in the reply itself. The tests use 0 for success and 9 for a refusal. The
// request's content is not looked at, so a test that cares about it reads server.Received()
// afterwards.
template <class P>
FakeGameServer::Handler Answer(int result) {
    return [result](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<typename P::response>();
        rsp->set_result(result);
        return FakeGameServer::Reply{rsp, result, {}};
    };
}

// Each test starts from the same small catalogue and list of owned outfits that SetUp writes, then
// opens the panel through Open() with an outfit text and a character state. Taps go through the
// world's click path where hit testing matters, and straight to the tab groups elsewhere. After an
// action that sends something, a test waits with Settled() before it looks at the server's log or
// at the panel.
class FashionPanelTest : public nettest::NetTest {
protected:
    // The order matters: tables, atlas files and the screen's template are written before
    // AtlasManager and the proxies are initialised, so that what they load is there. The owned
    // list is filled in once the proxy exists, and the connection comes last.
    void SetUp() override {
        NetTest::SetUp();
        FiguresFeature::Install();
        OutfitsFeature::Install();
        player.Install();
        outfittest::WriteCharacters(world);
        // The real template is copied from the content directory into the test world, so a renamed
        // or removed widget in it shows up as a failure here.
        auto screen = Engine::Resources::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Blueprints/UI/FashionPanel.json");
        ASSERT_TRUE(screen);
        outfittest::WriteContent(world, "Blueprints/UI/FashionPanel.json", *screen);
        // Character 1: suits 10001 (own hair 11001, initial hair 11002), 10002 (no initial hair),
        // 10003 not owned with two jumps; hairs, beards (12002 not owned), the default parts.
        outfittest::WriteTable(
            world, "FashionTable",
            Row(10001, 1, 0, "1;11001&11002", 3, 10) + "," + Row(10002, 1, 0, "2;11001", 2, 5) + "," +
                Row(10003, 1, 0, "1", 1, 1999999, "5;9") + "," + Row(11001, 1, 1, "3", 3) + "," + Row(11002, 1, 1, "3") + "," +
                Row(12001, 1, 2, "-1", 3) + "," + Row(12002, 1, 2, "-1", 1, 0, "") + "," + Row(1101, 1, 1, "3") + "," +
                Row(1201, 1, 2, "-1") + "," + Row(1301, 1, 3, "-1") + "," + Row(1401, 1, 4, "-1") + "," +
                Row(20001, 2, 0, "1"));
        // The rows match the first number in the outfit rows above: 10001 uses 1, 10002 uses 2 and
        // the hairs use 3. Outfits with -1 have no row here and add no skin to the figure, which
        // is why the skin lists expected below are shorter than the outfits.
        outfittest::WriteTable(world, "FashionResTable",
                               Res(1, "skin_chr01T_0suitA") + "," + Res(2, "skin_chr01T_0suitB") + "," +
                                   Res(3, "skin_chr01T_1hair1"));
        // The expected titles and toasts come from these rows. 6512 is the toast for a suit
        // replacing parts, 6513 the one for parts replacing a suit, and 6510 has a placeholder
        // that takes the character's name.
        outfittest::WriteTable(world, "DocTable",
                               R"({"id":152,"content":"确定"},{"id":153,"content":"取消"},{"id":6506,"content":"为他搭配"},)"
                               R"({"id":6508,"content":"让他自己选"},{"id":6510,"content":"{0}会自己挑选"},)"
                               R"({"id":6512,"content":"套装替换散件"},{"id":6513,"content":"散件替换套装"},)"
                               R"({"id":6532,"content":"提示"})");
        // The two frame names are what the cell test expects: the suit frame on a suit cell and
        // the piece frame on a hair cell. Both must also be listed in the atlas config and in the
        // atlas itself, written just below.
        outfittest::WriteTable(world, "TexIconTable", R"({"id":93,"picName":"frame_suit_3"},{"id":13,"picName":"frame_piece_3"})");
        outfittest::WriteContent(world, "Data/AtlasConfig.json",
                                 R"({"lstAtlas":[{"altasName":"fashion","sprites":["frame_suit_3","frame_piece_3"]}]})");
        outfittest::WriteContent(world, "Textures/Atlas/fashion.json",
                                 R"({"name":"fashion","components":[{"type":"UIAtlas","lstSprite":["frame_suit_3","frame_piece_3"]}]})");
        // Picture names are looked up in the table written above, and an id without a row gives no
        // name instead of an empty one.
        uitest::StandTexIconNames([](int id) -> std::optional<std::string> {
                                          const TexIcon* row = TexIconModel::Instance().GetTexIconById(id);
                                          return row ? std::optional<std::string>(row->picName) : std::nullopt;
                                      });
        AtlasManager::Instance()->Init();
        DialogHooks::Instance().docText = [](int id) { return DocModel::Instance().GetDocContentById(id); };

        ProxyManager::Instance()->Init();
        store = ProxyManager::GetProxy<FashionProxy>();
        ASSERT_NE(store, nullptr);
        // Being in this list is what makes an outfit owned. 10003 and 12002 are left out, so they
        // appear in the wardrobe but not in the choose list, and 10001 is the one liked outfit.
        // The default parts 1101 to 1401 are owned too, which is why 1201 counts among the beards.
        for (auto [id, like] : std::vector<std::pair<int, int>>{
                 {10001, 1}, {10002, 0}, {11001, 0}, {11002, 0}, {12001, 0}, {1101, 0}, {1201, 0}, {1301, 0}, {1401, 0}}) {
            auto r = std::make_shared<SprotoType::FashionData>();
            r->set_id(id);
            r->set_chr(1);
            r->set_like_it(like);
            store->fashions.push_back(r);
        }
        ASSERT_TRUE(ConnectNow());
    }
    // The proxies are shut down while the network fixture they were set up on still stands, the
    // reverse of the order in SetUp.
    void TearDown() override {
        ProxyManager::Instance()->UnInit();
        NetTest::TearDown();
    }

    // Puts character 1 in the given outfit and state, then opens the screen with that record and
    // steps two frames so that the lists have cells to find. State 105 gives the character's own
    // mode with the recommend tab invalid, 110 the same mode with the tab usable, and 111 the
    // recommend mode.
    FashionPanel* Open(const std::string& fashion, int state) {
        player.Character(1, fashion, state);
        auto data = std::make_shared<FashionPanelData>();
        data->characterInfo = player.Record(1);
        FashionPanel* panel = UIMgr::OpenPanel<FashionPanel>(UILevel::Level1, data, true);
        world.StepFrames(2);
        return panel;
    }
    // The cell of the choose list at a position.
    FashionItemView* ChooseCell(FashionPanel* p, int position) {
        // The list hands out items by position while they are shown, so a position without a shown
        // cell gives null here, and Tap() then reports it as a failure.
        Engine::LoopListViewItem* item = p->fashionChooseList()->GetShownItemByItemIndex(position);
        return item ? item->GetComponent<FashionItemView>() : nullptr;
    }
    // The grid's list items are whole rows, so a position is split into a row and a cell within
    // it: position 2 is cell 2 of row 0. A row that is not shown gives null, while an empty cell
    // in a shown row is still returned, inactive.
    FashionItemView* GridCell(FashionPanel* p, int position) {
        Engine::LoopListViewItem* row = p->fashionListView()->GetShownItemByItemIndex(position / FashionPanel::ItemCountPerRow);
        if (!row) return nullptr;
        auto* line = row->GetComponent<MultiDataItem>();
        return line ? dynamic_cast<FashionItemView*>(line->items.at(position % FashionPanel::ItemCountPerRow).Get()) : nullptr;
    }
    // Taps the centre of a cell as a finger would.
    void Tap(FashionItemView* cell) {
        // A fatal assertion in a helper leaves the helper and not the test, so the calling test
        // runs on after a failed tap and its later checks may fail as a result.
        ASSERT_NE(cell, nullptr);
        world.StepFrames(1);  // the list lays its rows out
        // Each parent's name is put in front, so the path runs from the outermost object down to
        // the cell, which is the form Click() is given.
        std::string path = cell->gameObject()->name();
        for (Engine::Transform* t = cell->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
        ASSERT_TRUE(world.Click(path)) << path;
    }
    // Calls the tab group directly, without a pointer event. Slot 0 holds suits, 1 hair and 2
    // beards, the same numbers as the keys of _ChoosedFashion.
    void ChooseSlot(FashionPanel* p, int slot) { p->fashionChooseTableGroup()->OnTableClick(slot); }
    // Lets 0.2 seconds pass before reading, then returns the texts in the order the tips object
    // holds them. Since time moves on here, checks that depend on a delay not having passed belong
    // before this call.
    std::vector<std::string> Toasts() {
        world.Step(0.2);
        std::vector<std::string> out;
        if (MessageTips* tips = MessageTips::Current())
            for (const auto& t : tips->shown())
                if (t && t->content) out.push_back(t->content->text());
        return out;
    }
    // True once no request waits for its reply. It says nothing of the result, and tests that look
    // at widgets afterwards step a frame as well.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }
    // The badges the client reported as seen, (module, id) in the order it reported them.
    std::vector<std::pair<int, int>> Reported() const {
        // One request can carry several ids, so they are flattened into pairs. The server's log
        // covers the whole test, so a second call returns the earlier reports again, and a test
        // that expects no new report compares the size.
        std::vector<std::pair<int, int>> out;
        for (const auto& r : server.Received())
            if (r.tag == Protocol::PCleanRedPoints::Tag)
                if (auto req = std::dynamic_pointer_cast<SprotoType::PCleanRedPoints::request>(r.record); req && req->list())
                    for (int id : *req->list()) out.emplace_back(req->module(), id);
        return out;
    }
    // Steps a frame first so that a box just asked for can appear. A box that exists but is hidden
    // counts as none, which lets a test assert that no question was asked.
    MessageBox* Box() {
        world.StepFrames(1);
        MessageBox* box = MessageBox::Current();
        return box && box->IsShow() ? box : nullptr;
    }

    outfittest::Player player;
    // Looked up from ProxyManager and not owned here, so it must not be used once TearDown has
    // shut the proxies down.
    FashionProxy* store = nullptr;
};

// The main screen's outfit entry and figures, as the feature installs them: the entry opens the
// screen on the first layer with the record it hands over, or with the player's record of the
// character it names; a character without a record opens nothing.
TEST_F(FashionPanelTest, TheMainScreensEntryOpensTheScreenOfTheHandedRecord) {
    player.Character(1, "10001,11001", 111);
    auto handed = std::make_shared<SprotoType::CharacterData>(*player.Record(1));
    // The handed record is a copy, so this changes the copy while the player's own record still
    // wears 10001. The skins checked at the end can therefore come from the handed record alone.
    handed->set_fashion("10002,11001");
    OpenOutfits args{1, handed};
    ASSERT_TRUE(Ports::Call(args));
    world.StepFrames(2);
    FashionPanel* p = UIMgr::GetPanel<FashionPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->uiLevel(), UILevel::Level1);
    EXPECT_EQ(p->ChrId(), 1);
    UIMgr::ClosePanel<FashionPanel>();
    world.StepFrames(2);

    // Without a record the entry has to find one by chrId, and it does for character 1, whom the
    // player has.
    args.record.reset();
    ASSERT_TRUE(Ports::Call(args));
    world.StepFrames(2);
    p = UIMgr::GetPanel<FashionPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ChrId(), 1);
    UIMgr::ClosePanel<FashionPanel>();
    world.StepFrames(2);
    ASSERT_EQ(UIMgr::GetPanel<FashionPanel>(), nullptr);

    // The call's return value is left unchecked: what counts is that no panel opens and that the
    // log names the character.
    args.chrId = 7;
    Ports::Call(args);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<FashionPanel>(), nullptr);
    EXPECT_TRUE(world.LogContains("no record of character 7"));

    // The main screen's figures wear the worn outfit's skins.
    auto* skins = Ports::Find<OutfitSkins>();
    ASSERT_NE(skins, nullptr);
    // 10002 leads to skin row 2 and hair 11001 to row 3, in the order in which the outfit text
    // lists them.
    EXPECT_EQ(skins->Of(*handed), (std::vector<std::string>{"skin_chr01T_0suitB", "skin_chr01T_1hair1"}));
}

TEST_F(FashionPanelTest, TheOutfitModeFollowsTheCharactersState) {
    FashionPanel* p = Open("10001,11001", 105);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_CurrentTopTable, 0);
    EXPECT_EQ(p->_CurrentSwitchTable, 0);
    TableBtn* recommend = p->switchTableGroup()->tableChilds[1].tableBtn.Get();
    EXPECT_TRUE(recommend->Invalid());
    EXPECT_TRUE(p->chooseListMask()->activeSelf());
    EXPECT_FALSE(p->confirmBtn()->gameObject()->activeSelf());
    EXPECT_EQ(p->introDesc()->text(), "今天沈川自己选的搭配");
    EXPECT_EQ(p->_CurrentChoosed, -1);  // nothing highlighted in mode 0, not even the worn suit
    ASSERT_NE(p->avatarSystem.Get(), nullptr);
    // The figure wears the outfit even though no cell is highlighted: dressing follows the
    // character's record and not the selection.
    EXPECT_EQ(*p->avatarSystem->characterSkeleton()->curSkins,
              (std::vector<std::string>{"skin_chr01T_0suitA", "skin_chr01T_1hair1"}));

    // A tap on the invalid tab tells why and keeps the mode.
    ASSERT_TRUE(world.Press(recommend->button->gameObject()));
    MessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->current().mContentTxt, "暂时还没有开启。和沈川的共鸣度如果再提高一点的话或许……");
    EXPECT_EQ(p->_CurrentSwitchTable, 0);
    box->OnOK();
    UIMgr::ClosePanel<FashionPanel>();
    world.StepFrames(2);

    p = Open("10001,11001", 111);
    EXPECT_EQ(p->_CurrentSwitchTable, 1);
    EXPECT_FALSE(p->chooseListMask()->activeSelf());
    EXPECT_TRUE(p->confirmBtn()->gameObject()->activeSelf());
    // In this mode the button is visible from the start but stays dark until something other than
    // the worn set is chosen.
    EXPECT_FALSE(p->confirmBtn()->interactable());
    EXPECT_EQ(p->chooseDesc()->text(), "沈川一定会穿你推荐的这一套！");
    EXPECT_EQ(p->_CurrentChoosed, 0);  // the worn suit, first
}

TEST_F(FashionPanelTest, SwitchingToTheRecommendModeAsksTheServer) {
    server.SetHandler(Protocol::PChangeToRandomMode::Tag, Answer<SprotoType::PChangeToRandomMode>(0));
    player.Badges(RedPointModuleType::Fashion_Specific, {1});  // the tab's badge of character 1
    // State 110 is the case between the two above: still the character's own choice, but the
    // recommend tab can be used.
    FashionPanel* p = Open("10001,11001", 110);
    ASSERT_EQ(p->_CurrentSwitchTable, 0);
    p->switchTableGroup()->OnTableClick(1);
    MessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->current().mTitleTxt, "我来推荐!");
    // The tab has not moved yet: the mode changes after the player agrees and the server's reply
    // arrives, not on the click.
    EXPECT_EQ(p->_CurrentSwitchTable, 0);
    box->OnOK();
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    EXPECT_EQ(p->_CurrentSwitchTable, 1);
    // Waits a second time because showing the recommend tab clears its badge, and that report is a
    // request of its own, sent after the mode change was answered.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Reported(), (std::vector<std::pair<int, int>>{{static_cast<int>(RedPointModuleType::Fashion_Specific), 1}}));

    // Back to the character's own choice, cancelled: nothing changes.
    p->switchTableGroup()->OnTableClick(0);
    box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->current().mTitleTxt, "让他自己选");
    EXPECT_EQ(box->current().mContentTxt, "沈川会自己挑选");
    box->OnCancel();
    world.StepFrames(1);
    EXPECT_EQ(p->_CurrentSwitchTable, 1);
    // Still the one request from the first switch, so the cancelled question sent nothing.
    EXPECT_EQ(server.CountOf(Protocol::PChangeToRandomMode::Tag), 1u);
}

TEST_F(FashionPanelTest, APartReplacesAWornSuitWithTheDefaultParts) {
    player.Badges(RedPointModuleType::Fashion, {12001});
    FashionPanel* p = Open("10001,11001", 111);
    ChooseSlot(p, 2);
    ASSERT_EQ(p->CurrentChoosedFashions.size(), 2u);  // the owned beards 12001 and 1201
    // A worn suit occupies no beard slot, so no beard is highlighted even though two are listed.
    EXPECT_EQ(p->_CurrentChoosed, -1);
    Tap(ChooseCell(p, 0));
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Fashion, 12001)) << "its badge goes a moment later";
    // The suit's slot is gone and the part slots are filled. The tapped beard takes slot 2 and the
    // others fall back to the defaults, so slot 1 holds 1101 and not the suit's hair 11001.
    EXPECT_EQ(p->_ChoosedFashion, (Slots{{1, 1101}, {2, 12001}, {3, 1301}, {4, 1401}}));
    EXPECT_TRUE(p->IsChoosingClothes);
    EXPECT_TRUE(p->confirmBtn()->interactable());
    // Of the four parts, 1101 alone has a skin row, so the figure is left with the hair.
    EXPECT_EQ(*p->avatarSystem->characterSkeleton()->curSkins, std::vector<std::string>{"skin_chr01T_1hair1"});
    EXPECT_EQ(Toasts(), std::vector<std::string>{"散件替换套装"});
    // The badge is reported after ClickDelay, and the extra 0.1 seconds takes the clock past it.
    // Before that the badge must still be set, as checked right after the tap.
    world.Step(ServerRedPoints::ClickDelay + 0.1);
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Fashion, 12001));
    EXPECT_EQ(Reported(), (std::vector<std::pair<int, int>>{{kBadgeModule, 12001}}));
    // The same entry again does nothing, even with its badge back.
    player.Badges(RedPointModuleType::Fashion, {12001});
    Tap(ChooseCell(p, 0));
    world.Step(ServerRedPoints::ClickDelay + 0.1);
    ASSERT_TRUE(Settled());
    // The count stays at the one report from the first tap, so tapping the chosen entry again did
    // not clear the badge a second time.
    EXPECT_EQ(Reported().size(), 1u);
}

TEST_F(FashionPanelTest, ASuitReplacesWornPartsAndTheToggleTakesItsInitialHair) {
    FashionPanel* p = Open("11002,12001", 111);
    EXPECT_FALSE(p->UseSuitDefaultHairToggle()->gameObject()->activeSelf());  // no suit worn
    // Suits 10001 and 10002. The third suit of the catalogue is not owned and so cannot be
    // recommended.
    ASSERT_EQ(p->CurrentChoosedFashions.size(), 2u);
    Tap(ChooseCell(p, 0));  // suit 10001
    // Both worn parts are dropped. The suit brings its own hair 11001, the first one in its row,
    // although the character was wearing 11002.
    EXPECT_EQ(p->_ChoosedFashion, (Slots{{0, 10001}, {1, 11001}}));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"套装替换散件"});
    EXPECT_TRUE(p->confirmBtn()->interactable());
    Engine::Toggle* toggle = p->UseSuitDefaultHairToggle();
    EXPECT_TRUE(toggle->gameObject()->activeSelf());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(p->DefaultHairTips()->text(), "使用初始发型");
    EXPECT_FALSE(p->DefaultHairMask()->activeSelf());
    // Turning the toggle on swaps slot 1 from 11001 to the initial hair 11002, the second hair in
    // the suit's row, and leaves the suit alone.
    toggle->SetIsOn(true);
    EXPECT_EQ(p->_ChoosedFashion, (Slots{{0, 10001}, {1, 11002}}));

    // A suit without an initial hair: the toggle is masked, off and says so.
    Tap(ChooseCell(p, 1));  // suit 10002
    // The row of 10002 names one hair, so the toggle that was on cannot carry over and slot 1 goes
    // back to the suit's own 11001.
    EXPECT_EQ(p->_ChoosedFashion, (Slots{{0, 10002}, {1, 11001}}));
    EXPECT_TRUE(p->DefaultHairMask()->activeSelf());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(p->DefaultHairTips()->text(), "不支持初始发型");
}

TEST_F(FashionPanelTest, ChoosingBackTheWornSetDarkensConfirmAndLeavingAsksNothing) {
    FashionPanel* p = Open("10001,11001", 111);
    Tap(ChooseCell(p, 1));  // suit 10002
    ASSERT_TRUE(p->confirmBtn()->interactable());
    Tap(ChooseCell(p, 0));  // back to 10001 with its own hair
    // The choice still holds entries, but they equal the worn text 10001,11001. Confirm and the
    // question on leaving depend on that difference, not on whether the choice is empty.
    EXPECT_EQ(p->_ChoosedFashion, (Slots{{0, 10001}, {1, 11001}}));
    EXPECT_FALSE(p->confirmBtn()->interactable());
    EXPECT_FALSE(p->IsChoosingClothes);

    // Counts how often leaving announces the figure, which must be once, before the panel has
    // finished closing.
    int changed = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnCharacterSkeletonChanged, [&](int, const EventArgs&) { ++changed; });
    ASSERT_TRUE(world.Press(p->topRoot()->backBtn()->gameObject()));
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(changed, 1);
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<FashionPanel>(), nullptr);
}

TEST_F(FashionPanelTest, LeavingWithAChoiceAsksFirst) {
    FashionPanel* p = Open("10001,11001", 111);
    Tap(ChooseCell(p, 1));
    ASSERT_TRUE(world.Press(p->topRoot()->backBtn()->gameObject()));
    MessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->current().mTitleTxt, "提示");
    EXPECT_EQ(box->current().mOKTxt, "离开");
    box->OnCancel();
    world.Step(0.5);
    // The same panel object is still current, so cancelling neither closed the screen nor opened
    // it again.
    ASSERT_EQ(UIMgr::GetPanel<FashionPanel>(), p);
    EXPECT_FALSE(p->_ChoosedFashion.empty());
    ASSERT_TRUE(world.Press(p->topRoot()->backBtn()->gameObject()));
    box = Box();
    ASSERT_NE(box, nullptr);
    box->OnOK();
    // Checked at once after the answer, while the closing panel still exists. Once the half second
    // below has passed, p must no longer be used.
    EXPECT_TRUE(p->_ChoosedFashion.empty());
    // The figure is dressed back in the worn outfit before the screen goes.
    EXPECT_EQ(*p->avatarSystem->characterSkeleton()->curSkins,
              (std::vector<std::string>{"skin_chr01T_0suitA", "skin_chr01T_1hair1"}));
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<FashionPanel>(), nullptr);
}

TEST_F(FashionPanelTest, ConfirmingSendsTheRecommendation) {
    server.SetHandler(Protocol::PSpecifyFashion::Tag, Answer<SprotoType::PSpecifyFashion>(0));
    FashionPanel* p = Open("11002,12001", 111);
    Tap(ChooseCell(p, 1));  // suit 10002 and its own hair
    ASSERT_TRUE(world.Press(p->confirmBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    std::shared_ptr<SprotoType::PSpecifyFashion::request> sent;
    // Takes the last matching request in the server's log. Here there is one, because the second
    // confirmation comes later in the test.
    for (const auto& r : server.Received())
        if (r.tag == Protocol::PSpecifyFashion::Tag) sent = std::dynamic_pointer_cast<SprotoType::PSpecifyFashion::request>(r.record);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->chr(), 1);
    // The slots are written in slot order, so suit 10002 in slot 0 comes before its hair 11001 in
    // slot 1.
    EXPECT_EQ(sent->fashion(), "10002,11001");
    EXPECT_TRUE(p->_ChoosedFashion.empty());
    EXPECT_FALSE(p->confirmBtn()->interactable());
    const auto toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    // Compared with the last toast because tapping the suit over worn parts raises the replacement
    // toast first, and that one may still be shown.
    EXPECT_EQ(toasts.back(), "已经给沈川推荐这一套搭配！");

    // A failed recommendation keeps the choice.
    server.SetHandler(Protocol::PSpecifyFashion::Tag, Answer<SprotoType::PSpecifyFashion>(9));
    Tap(ChooseCell(p, 1));
    ASSERT_TRUE(world.Press(p->confirmBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    // The server's answer was 9, so the success path that empties the choice did not run and the
    // player can confirm again.
    EXPECT_FALSE(p->_ChoosedFashion.empty());
    EXPECT_TRUE(p->confirmBtn()->interactable());
}

TEST_F(FashionPanelTest, TheWardrobeListsLikedThenOwnedThenOthers) {
    // The last numbers rise from 1 through 999999 to 1999999. The 999999 must not lift the owned
    // 10005 over the liked 10004, nor the 1999999 lift the outfit not owned over either of them.
    outfittest::WriteTable(world, "FashionTable",
                           Row(10004, 1, 0, "1", 1, 1) + "," + Row(10005, 1, 0, "1", 1, 999999) + "," +
                               Row(10006, 1, 0, "1", 1, 1999999));
    // The owned list is replaced along with the table. 10006 is left out on purpose and so stands
    // for the outfits not owned.
    store->fashions.clear();
    for (auto [id, like] : std::vector<std::pair<int, int>>{{10004, 1}, {10005, 0}}) {
        auto r = std::make_shared<SprotoType::FashionData>();
        r->set_id(id);
        r->set_chr(1);
        r->set_like_it(like);
        store->fashions.push_back(r);
    }
    FashionPanel* p = Open("10004", 111);
    // Top tab 1 is the wardrobe, which fills CurrentSelectedFashions, while the outfit mode used
    // above fills CurrentChoosedFashions.
    p->tableGroup()->OnTableClick(1);
    world.StepFrames(2);
    ASSERT_EQ(p->_CurrentTopTable, 1);
    std::vector<int> order;
    for (const Fashion* f : p->CurrentSelectedFashions) order.push_back(f->id);
    EXPECT_EQ(order, (std::vector<int>{10004, 10005, 10006}));
}

TEST_F(FashionPanelTest, TheWardrobeDetailPaneFollowsTheSelectedCellOnce) {
    FashionPanel* p = Open("10001,11001", 111);
    p->tableGroup()->OnTableClick(1);
    world.StepFrames(2);
    // Suits by score: 10001 (liked), 10002 (owned), 10003 (not owned).
    ASSERT_EQ(p->CurrentSelectedFashions.size(), 3u);
    EXPECT_EQ(p->itemName()->text(), "f10001");  // the selected cell showed itself
    EXPECT_FALSE(p->acquireWay()->activeSelf());

    // Counts panel updates to catch a loop in which binding the selected cell clicks it, which
    // would bind the grid again.
    int updates = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnPanelUpdate, [&](int, const EventArgs&) { ++updates; });
    // Logs from opening the screen are dropped, so the check below concerns this tap alone.
    world.ClearLogs();
    Tap(GridCell(p, 2));
    EXPECT_EQ(p->_CurrentSelected, 2);
    EXPECT_EQ(p->itemName()->text(), "f10003");
    // The tap, and the selected cell once as the grid binds it again: no click starts another.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(world.LogContains("while the list is laying out its rows"));
    EXPECT_TRUE(p->acquireWay()->activeSelf());
    EXPECT_TRUE(p->acquire(0)->gameObject()->activeSelf());
    EXPECT_TRUE(p->acquire(1)->gameObject()->activeSelf());
    // The row's jump text 5;9 fills the buttons in order: 5 on the first and 9 on the second.
    EXPECT_EQ(p->acquire(0)->jumpId, 5);
    EXPECT_EQ(p->acquire(1)->jumpId, 9);
    EXPECT_EQ(p->itemFav()->GetComponent<Engine::Image>()->sprite(), "Suit_btn_Praise_gray");

    // Liking an outfit not owned sends nothing; an owned one is sent.
    ASSERT_TRUE(world.Press(p->itemFav()->gameObject()));
    Tap(GridCell(p, 0));
    EXPECT_EQ(p->itemFav()->GetComponent<Engine::Image>()->sprite(), "Suit_btn_Praise");
    ASSERT_TRUE(world.Press(p->itemFav()->gameObject()));
    ASSERT_TRUE(Settled());
    // Of the two presses, the one on 10003 must not reach the server, so a count of 1 stands for
    // the press on 10001.
    EXPECT_EQ(server.CountOf(Protocol::PLikeIt::Tag), 1u);

    // A piece not owned without jumps hides the acquisition area.
    p->bottomTableGroup()->OnTableClick(2);
    world.StepFrames(2);
    // The wardrobe also lists what is not owned, so there are three beards here where the outfit
    // mode shows two. Position 2 is the one not owned.
    ASSERT_EQ(p->CurrentSelectedFashions.size(), 3u);  // 12001, 1201, 12002
    Tap(GridCell(p, 2));
    EXPECT_EQ(p->itemName()->text(), "f12002");
    EXPECT_FALSE(p->acquireWay()->activeSelf());
}

TEST_F(FashionPanelTest, CellsShowFramesMarksAndOwnership) {
    // The badge is put on the suit that is neither worn nor liked, so each mark in the two cells
    // below can be told apart.
    player.Badges(RedPointModuleType::Fashion, {10002});
    FashionPanel* p = Open("10001,11001", 111);
    FashionItemView* worn = ChooseCell(p, 0);
    FashionItemView* other = ChooseCell(p, 1);
    ASSERT_TRUE(worn && other);
    EXPECT_EQ(worn->ComponentName(), "FashionSetItem");
    EXPECT_EQ(worn->rarebg->sprite(), "frame_suit_3");
    EXPECT_TRUE(worn->itemChoose->gameObject()->activeSelf());
    EXPECT_TRUE(worn->itemWearing->activeSelf());
    EXPECT_TRUE(worn->itemFav->gameObject()->activeSelf());  // liked
    EXPECT_FALSE(worn->itemRedPoint->activeSelf());
    EXPECT_FALSE(worn->itemLock->gameObject()->activeSelf());
    EXPECT_EQ(static_cast<FashionSetItem*>(worn)->itemName->text(), "f10001");
    EXPECT_FALSE(static_cast<FashionSetItem*>(worn)->itemLimit->activeSelf());
    EXPECT_FALSE(other->itemChoose->gameObject()->activeSelf());
    EXPECT_FALSE(other->itemWearing->activeSelf());
    EXPECT_FALSE(other->itemFav->gameObject()->activeSelf());
    EXPECT_TRUE(other->itemRedPoint->activeSelf());
    EXPECT_TRUE(p->_ChoosedFashion.empty());  // binding the choose list clicks nothing

    // Going from suits to hair must also change the kind of cell, from the set item to the single
    // item with its piece frame.
    ChooseSlot(p, 1);
    FashionItemView* hair = ChooseCell(p, 0);
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->ComponentName(), "FashionSingleItem");
    EXPECT_EQ(hair->rarebg->sprite(), "frame_piece_3");

    // The wardrobe: a suit not owned has the cover with the suit frame.
    p->tableGroup()->OnTableClick(1);
    world.StepFrames(2);
    FashionItemView* locked = GridCell(p, 2);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->itemLock->gameObject()->activeSelf());
    EXPECT_FALSE(locked->itemFav->gameObject()->activeSelf());
    // The row object always has its full number of cells, so with three suits the fourth exists
    // but is switched off.
    EXPECT_FALSE(GridCell(p, 3)->gameObject()->activeSelf());  // the row's fourth cell is empty
}

}  // namespace
}  // namespace Norvane
