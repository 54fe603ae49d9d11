/*
 * Checks the head-picture screen from the offered cells to the server's answer. The fixture
 * supplies four icon rows with their sprites, and the tests tap cells through their onClick
 * events, so the wiring made in InitUI is exercised along with the handlers. Helpers find a cell
 * by picture id and list the framed ids, which lets a test state the selection as a plain list.
 * Server replies are scripted per test, and frames are stepped before the panel is looked up
 * again.
 */
#include "account/SystemChoosePhotoPanel.h"

#include "account/AccountTestSupport.h"
#include "account/SystemPhotoView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "protocol/SprotoType/PChangeHeadID.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "tables/IconModel.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

using accounttest::Answer;

class SystemChoosePhotoPanelTest : public accounttest::AccountTest {
protected:
    void SetUp() override {
        // State 0 marks a free picture and -1 a reserved one. Each row leads to its sprite through
        // texlconId: picture 2 points to 402, whose picName is head_2.
        accounttest::WriteTable(world, "IconTable",
                                R"({"id":1,"texlconId":401,"state":0},{"id":2,"texlconId":402,"state":0},)"
                                R"({"id":3,"texlconId":403,"state":-1},{"id":4,"texlconId":404,"state":-1})");
        accounttest::WriteTable(world, "TexIconTable",
                                R"({"id":401,"picName":"head_1"},{"id":402,"picName":"head_2"},)"
                                R"({"id":403,"picName":"head_3"},{"id":404,"picName":"head_4"})");
        AccountTest::SetUp();
    }
    SystemChoosePhotoPanel* Open() {
        UIMgr::OpenPanel<SystemChoosePhotoPanel>(UILevel::Level2, {}, {}, {}, true);
        world.StepFrames(1);
        return UIMgr::GetPanel<SystemChoosePhotoPanel>();
    }
    // Returns null when no cell shows that picture. The tests dereference the result directly, so
    // they must ask for offered ids.
    static SystemPhotoView* Cell(SystemChoosePhotoPanel* panel, int id) {
        for (auto& cell : panel->photos)
            if (cell && cell->data && cell->data->id == id) return cell.Get();
        return nullptr;
    }
    // Collects the framed ids in cell order, so a frame left behind on an earlier choice would
    // show up as a second entry.
    static std::vector<int> Framed(SystemChoosePhotoPanel* panel) {
        std::vector<int> ids;
        for (auto& cell : panel->photos)
            if (cell && cell->border->activeSelf()) ids.push_back(cell->data->id);
        return ids;
    }
    static std::string Sprite(Engine::Button* b) { return b->gameObject()->GetComponent<Engine::Image>()->sprite(); }
};

TEST_F(SystemChoosePhotoPanelTest, TheCurrentPictureIsFramedAndOnlyAnotherOneMakesConfirmLive) {
    SystemChoosePhotoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Pictures 1 and 2 are free; 3 is reserved but owned, 4 reserved and not owned.
    std::vector<int> offered;
    for (auto& cell : panel->photos) offered.push_back(cell->data->id);
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Sprite(Cell(panel, 2)->button.Get()), "head_2");
    // The template serves only as the pattern for the cells and must not appear as an extra
    // picture.
    EXPECT_FALSE(panel->photo_temple()->gameObject()->activeSelf());
    EXPECT_EQ(Framed(panel), (std::vector<int>{1}));
    EXPECT_EQ(panel->curIconId, 1);
    EXPECT_FALSE(panel->ok()->interactable());
    EXPECT_EQ(Sprite(panel->ok()), "Com_btn03");

    Cell(panel, 3)->button->onClick.Invoke();
    EXPECT_EQ(Framed(panel), (std::vector<int>{3}));
    EXPECT_TRUE(panel->ok()->interactable());
    EXPECT_EQ(Sprite(panel->ok()), "Com_btn02");
    // Going back to the worn picture has to undo both effects of the earlier tap: the frame on 3
    // and the live button.
    Cell(panel, 1)->button->onClick.Invoke();
    EXPECT_EQ(Framed(panel), (std::vector<int>{1}));
    EXPECT_FALSE(panel->ok()->interactable());
    EXPECT_EQ(Sprite(panel->ok()), "Com_btn03");
}

TEST_F(SystemChoosePhotoPanelTest, TappingABadgedPictureClearsItsBadgeAndReportsItSeen) {
    // The badge is added before Open because the cells read their badges while they are being
    // filled. Index 13 is the module number the clean request must carry below.
    Common().redPoints.modules[13]->push_back(2);
    SystemChoosePhotoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Cell(panel, 2)->redpoint->activeSelf());
    EXPECT_FALSE(Cell(panel, 3)->redpoint->activeSelf());
    Cell(panel, 2)->button->onClick.Invoke();
    EXPECT_FALSE(Cell(panel, 2)->redpoint->activeSelf());
    ASSERT_TRUE(ServerGot(Protocol::PCleanRedPoints::Tag, 1));
    auto clean = LastSent<SprotoType::PCleanRedPoints>();
    ASSERT_TRUE(clean && clean->list());
    EXPECT_EQ(clean->module(), 13);
    EXPECT_EQ(*clean->list(), (std::vector<std::int32_t>{2}));
}

TEST_F(SystemChoosePhotoPanelTest, ConfirmSendsTheChoiceARefusalKeepsTheScreenAndSuccessClosesIt) {
    // 151 stands for a refusal here, as any result other than 0 keeps the screen open.
    server.SetHandler(Protocol::PChangeHeadID::Tag, Answer<SprotoType::PChangeHeadID>(151));
    SystemChoosePhotoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Cell(panel, 2)->button->onClick.Invoke();
    panel->ok()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastSent<SprotoType::PChangeHeadID>()->head_id(), 2);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<SystemChoosePhotoPanel>(), panel);

    server.SetHandler(Protocol::PChangeHeadID::Tag, Answer<SprotoType::PChangeHeadID>(0));
    // No cell is tapped again: after the refusal the choice of picture 2 still stands, so pressing
    // confirm repeats the request, this time with success.
    panel->ok()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<SystemChoosePhotoPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
