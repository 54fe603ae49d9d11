// Character pictures by table row, the parts of image-drawn characters, turning a model by
// dragging, the character card and the dialogue stage's anchors.
#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "figures/CharacterCard.h"
#include "figures/CharacterExtension.h"
#include "figures/CharacterNPCControl.h"
#include "figures/ChrTouchRotate.h"
#include "figures/FigureTestContent.h"
#include "figures/FiguresFeature.h"
#include "figures/SPDRoleContentView.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/CharacterModel.h"
#include "tables/TexIconModel.h"
#include "testkit/WorldTest.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/atlas/AtlasTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Norvane {
namespace {

using figtest::Write;

// Builds a small content world around character 2: an icon table, one atlas and five textures.
// Each picture is named after the lookup it belongs to, so a wrong route shows up as a wrong name
// in the failure text. The player service is not installed here; tests about the lock do that
// themselves.
class CharacterLookupsTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        FiguresFeature::Install();
        // Two kinds of id meet in this table. 262, 302 and 322 are the row's id 2 plus
        // kNavLockIconOffset, kPicOffset and kDisappearPicOffset, while 202, 402, 502 and 600 are
        // named directly by the row's res fields set below. 110, 120 and 341 are shared by all
        // characters.
        Write(world, "Data/Table/TexIconTable.json", R"({"TableData": [
            {"id": 52, "picName": "small_2"}, {"id": 102, "picName": "badge_2"}, {"id": 110, "picName": "name_locked"},
            {"id": 120, "picName": "small_locked"}, {"id": 202, "picName": "name_2"}, {"id": 262, "picName": "nav_lock_2"},
            {"id": 302, "picName": "pic_2"}, {"id": 322, "picName": "gone_2"}, {"id": 341, "picName": "locked_pic"},
            {"id": 402, "picName": "head_2"}, {"id": 502, "picName": "msg_2"}, {"id": 600, "picName": "photo_2_normal"}]})");
        Write(world, "Data/AtlasConfig.json", R"({"lstAtlas": [{"altasName": "chars", "sprites":
            ["small_2", "badge_2", "name_locked", "small_locked", "name_2", "nav_lock_2", "head_2", "msg_2"]}]})");
        Write(world, "Textures/Atlas/chars.json", R"({"name": "chars", "components": [{"type": "UIAtlas", "lstSprite":
            ["small_2", "badge_2", "name_locked", "small_locked", "name_2", "nav_lock_2", "head_2", "msg_2"]}]})");
        // photo_2_grey has a file but no entry in the icon table, so the grey photo cannot be
        // reached through an icon id of its own.
        for (const char* t : {"pic_2", "gone_2", "locked_pic", "photo_2_normal", "photo_2_grey"})
            Write(world, std::string("Textures/Texture/") + t + ".json", R"({"width": 16, "height": 16})");
        // Answers from the table written above; an id without an entry becomes nullopt instead of
        // an empty name.
        uitest::StandTexIconNames([](int id) -> std::optional<std::string> {
                                          if (const TexIcon* row = TexIconModel::Instance().GetTexIconById(id))
                                              return row->picName;
                                          return std::nullopt;
                                      });
        AtlasManager::Instance()->Init();
        row.id = 2;
        row.resName = 202;
        // 52 is also id 2 plus kNavIconOffset, which is why the small icon and the nav icon are
        // both expected to be small_2.
        row.resIcon = 52;
        row.resPic = 600;
        row.resHead = 402;
        row.resHeadInside = 502;
    }
    static std::string Name(const std::shared_ptr<const Engine::Sprite>& s) { return s ? s->name : "<none>"; }
    static std::string Name(const std::shared_ptr<Engine::Texture2D>& t) { return t ? t->name() : "<none>"; }

    Character row;
};

// Takes one row through each picture lookup with an unlocked record, repeats three of them with a
// locked one, and ends with a row that leads to no pictures.
TEST_F(CharacterLookupsTest, PicturesOfARowAndTheLockedPictures) {
    PlayerFeature::Install();
    ProxyManager::Instance()->Init();
    auto chr = std::make_shared<SprotoType::CharacterData>();
    chr->set_id(2);
    auto record = std::make_shared<SprotoType::PlayerData>();
    // The list holds one shared pointer to chr itself, so the later set_state reaches the stored
    // record without building it again.
    record->set_characters(std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>(1, chr));
    ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo = record;
    EXPECT_EQ(Name(CharacterExtension::GetCharName(row)), "name_2");
    EXPECT_EQ(Name(CharacterExtension::GetCharSmallIcon(row)), "small_2");
    EXPECT_EQ(Name(CharacterExtension::GetCharNavIcon(row)), "small_2");  // id + 50
    EXPECT_EQ(Name(CharacterExtension::GetCharNavLockIcon(row)), "nav_lock_2");
    EXPECT_EQ(Name(CharacterExtension::GetCharIcon(row)), "head_2");
    EXPECT_EQ(Name(CharacterExtension::GetCharMsgIcon(row)), "msg_2");
    EXPECT_EQ(Name(CharacterExtension::GetItemChrIcon(row)), "badge_2");
    EXPECT_EQ(Name(CharacterExtension::GetCharPic(row)), "pic_2");
    EXPECT_EQ(Name(CharacterExtension::GetCharDisappearPic(row)), "gone_2");
    EXPECT_EQ(Name(CharacterExtension::GetCharLockPic(row)), "locked_pic");
    EXPECT_EQ(Name(CharacterExtension::GetCharPhoto(row)), "photo_2_normal");
    EXPECT_EQ(Name(CharacterExtension::GetCharPhotoGrey(row)), "photo_2_grey");

    chr->set_state(-1);  // locked: the shared pictures, whatever the row says
    EXPECT_EQ(Name(CharacterExtension::GetCharName(row)), "name_locked");
    EXPECT_EQ(Name(CharacterExtension::GetCharSmallIcon(row)), "small_locked");
    // The head icon has no locked variant, so it stays head_2 while the name and the small icon
    // switch.
    EXPECT_EQ(Name(CharacterExtension::GetCharIcon(row)), "head_2");

    // Rows without pictures answer none with a log line.
    Character stranger;
    // Neither number leads to a table entry: the picture id becomes 300 + 9 = 309, which is the id
    // the log line must carry, and 999 is absent as a photo id.
    stranger.id = 9;
    stranger.resPic = 999;
    EXPECT_EQ(CharacterExtension::GetCharPic(stranger), nullptr);
    EXPECT_EQ(CharacterExtension::GetCharPhotoGrey(stranger), nullptr);
    EXPECT_EQ(CharacterExtension::GetCharName(stranger), nullptr);
    EXPECT_TRUE(world.LogContains("can not find texture : 309"));
}

// As installed, the lock is the player's record: a negative state locks, a character without a
// record (or a player not logged in yet) does not.
TEST_F(CharacterLookupsTest, TheInstalledLockIsThePlayersRecordOfTheCharacter) {
    // This check has to stay ahead of PlayerFeature::Install, because it covers the lookup without
    // any player service. The one after Init covers a service whose playerInfo is still unset.
    EXPECT_EQ(Name(CharacterExtension::GetCharName(row)), "name_2") << "no profile service";
    PlayerFeature::Install();
    ProxyManager::Instance()->Init();
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Name(CharacterExtension::GetCharName(row)), "name_2") << "no player record";

    auto record = std::make_shared<SprotoType::PlayerData>();
    auto chr = std::make_shared<SprotoType::CharacterData>();
    chr->set_id(2);
    chr->set_state(-1);
    record->set_characters(std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>(1, chr));
    player->playerInfo = record;
    EXPECT_EQ(Name(CharacterExtension::GetCharName(row)), "name_locked");
    EXPECT_EQ(Name(CharacterExtension::GetCharSmallIcon(row)), "small_locked");
    // The copy keeps every picture id of character 2 and differs only in id, so the lock must be
    // matched by id and not taken from the only record in the list.
    Character other = row;
    other.id = 3;  // no record of character 3
    EXPECT_FALSE(CharacterExtension::IsLocked(other));

    // The same record goes from -1 to 0 and the next lookup follows, so the lock is read per call
    // and not remembered. 0 is the boundary value that no longer locks.
    chr->set_state(0);  // met at last
    EXPECT_EQ(Name(CharacterExtension::GetCharName(row)), "name_2");
}

// Ids and pictures pair up by index: coat at 0 and 2, hat at 1. CoatTrim starts inactive, which
// checks that Awake also finds hidden children and that Set can switch a part on as well as off.
TEST_F(CharacterLookupsTest, NpcPartsShowTheOnesOfTheGivenId) {
    Write(world, "Prefabs/Npc.prefab.json", R"({"name": "npc", "components": [{"type": "CharacterNPCControl",
        "partIds": ["coat", "hat", "coat"], "partImages": ["Coat", "Hat", "CoatTrim"]}],
        "children": [{"name": "Coat"}, {"name": "Hat"}, {"name": "CoatTrim", "active": false}]})");
    Engine::GameObject* npc = Engine::Instantiate("Prefabs/Npc");
    ASSERT_TRUE(npc);
    auto* control = npc->GetComponent<CharacterNPCControl>();
    ASSERT_TRUE(control);
    ASSERT_EQ(control->parts.size(), 3u);
    // Writes one digit per part in list order, so 101 means Coat and CoatTrim are on and Hat is
    // off. It reads each object's own flag, which is the one Set changes, and needs every picture
    // to be resolved.
    auto shown = [&] {
        std::string out;
        for (const auto& p : control->parts) out += p.image->activeSelf() ? "1" : "0";
        return out;
    };
    // The cases run in order on one control, so each also checks that the parts of the previous id
    // are hidden: hat must clear both coat pieces to give 010. "Hat" matches nothing because case
    // counts, and the empty id hides all parts since none has an empty id.
    struct Case {
        const char* id;
        const char* shown;
    } cases[] = {{"coat", "101"}, {"hat", "010"}, {"Hat", "000"}, {"", "000"}};
    for (const Case& c : cases) {
        control->Set(c.id);
        EXPECT_EQ(shown(), c.shown) << c.id;
    }
}

// One unit of horizontal drag is one degree about y in the opposite direction. The vertical 4 in
// the first delta must not show up in that angle.
TEST_F(CharacterLookupsTest, DraggingTurnsTheTargetAgainstTheDragWhilePressed) {
    auto* model = Engine::GameObject::Create("model");
    auto* area = Engine::GameObject::Create("area")->AddComponent<ChrTouchRotate>();
    area->target = model->transform();
    Engine::PointerEventData drag;
    drag.delta = {10, 4};
    area->OnDrag(drag);  // not pressed: nothing
    EXPECT_FLOAT_EQ(model->transform()->localEulerAngles().y, 0.0f);
    area->OnPointerDown(drag);
    for (int i = 0; i < 3; ++i) area->OnDrag(drag);
    // Three drags of 10 add up to -30, which reads back as 330 because angles are compared in the
    // 0 to 360 range.
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 330.0f, 1e-3f);  // 30 px right: -30 degrees
    Engine::BaseEventData other;
    // DragModel accepts the base event type, so it has to recognise pointer data before it can use
    // a delta.
    area->DragModel(other);  // not a pointer event: ignored
    // Five units to the left turn the model the other way, from 330 to 335, while the press still
    // holds.
    drag.delta = {-5, 0};
    area->DragModel(drag);
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 335.0f, 1e-3f);
    // The drag after the release still carries -5; the angle must stay at 335 and not reach 340.
    area->OnPointerUp(drag);
    EXPECT_FALSE(area->IsDraging);
    area->OnDrag(drag);
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 335.0f, 1e-3f);
}

// The template has children for charIcon and redPoint but none for eventTips, so the first two
// references are filled on instantiation and the third stays empty without failing the card.
TEST_F(CharacterLookupsTest, ACharacterCardFindsItsPicturesAndForgetsThem) {
    Write(world, "Prefabs/Card.prefab.json", R"({"name": "card", "components": [{"type": "CharacterCard"}],
        "children": [{"name": "charIcon", "components": [{"type": "Image"}]},
                     {"name": "redPoint", "components": [{"type": "Image"}]}]})");
    Engine::GameObject* go = Engine::Instantiate("Prefabs/Card");
    ASSERT_TRUE(go);
    auto* card = go->GetComponent<CharacterCard>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->ComponentName(), "CharacterCard");
    EXPECT_TRUE(card->charIcon);
    EXPECT_TRUE(card->redPoint);
    EXPECT_FALSE(card->eventTips);
    card->Clear();
    EXPECT_FALSE(card->charIcon);
}

class StageSlotsTest : public testkit::WorldTest {
protected:
    // char2idx is a flat list of character and index pairs: (1, 0), (2, 5), (2, 1) and (3, 2).
    // Character 2 appears twice, and character 3 gets an index beyond the two anchors of each
    // position, so both direct hits and fallbacks can be reached.
    void SetUp() override {
        FiguresFeature::Install();
        // Two anchors per position; characters 1 and 2 at index 0 and 1, character 3 at index 2.
        Write(world, "Prefabs/Stage.prefab.json", R"({"name": "stage", "components": [{"type": "SPDRoleContentView",
            "char2idx": [1, 0, 2, 5, 2, 1, 3, 2], "camera": "Cam", "content": "Content", "hide": "Hide", "none": "None",
            "left": ["L/0", "L/1"], "middle": ["M/0", "M/1"], "right": ["R/0", "R/1"], "front": ["F/0", "F/1"]}],
            "children": [{"name": "Cam", "components": [{"type": "Camera"}]}, {"name": "Content"}, {"name": "Hide"},
              {"name": "None"}, {"name": "L", "children": [{"name": "0"}, {"name": "1"}]},
              {"name": "M", "children": [{"name": "0"}, {"name": "1"}]},
              {"name": "R", "children": [{"name": "0"}, {"name": "1"}]},
              {"name": "F", "children": [{"name": "0"}, {"name": "1"}]}]})");
        Engine::GameObject* go = Engine::Instantiate("Prefabs/Stage");
        // A failed instantiation leaves view null, so a test must assert it before calling Where,
        // which uses it unchecked.
        view = go ? go->GetComponent<SPDRoleContentView>() : nullptr;
    }
    // Includes the parent's name, as in L/0, because the leaf names 0 and 1 repeat under each
    // position. Direct children of the stage, such as Content, are given without a prefix.
    std::string Where(SPDialogPosition p, int character) {
        Engine::Transform* t = view->GetReference(p, static_cast<CharEnum>(character));
        if (!t) return "<none>";
        Engine::Transform* parent = t->parent();
        return (parent && parent != view->transform() ? parent->gameObject()->name() + "/" : "") + t->gameObject()->name();
    }
    SPDRoleContentView* view = nullptr;
};

TEST_F(StageSlotsTest, AnchorsByPositionAndCharacterIndex) {
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->camera);
    EXPECT_TRUE(view->hide);
    // Character 2 on the right uses index 1 from its last pair, hence R/1. An index past the end
    // falls back to Content and not to the last anchor. NONE does not look at the index, so
    // character 3 still gets None, and the unknown position 9 gives Content although character 1
    // has a valid index.
    struct Case {
        SPDialogPosition position;
        int character;
        const char* anchor;
    } cases[] = {
        {SPDialogPosition::LEFT, 1, "L/0"},    {SPDialogPosition::RIGHT, 2, "R/1"},  // a later pair wins
        {SPDialogPosition::FRONT, 2, "F/1"},   {SPDialogPosition::MIDDLE, 3, "Content"},  // index 2 of 2 anchors
        {SPDialogPosition::LEFT, 4, "Content"},  // no index at all
        {SPDialogPosition::NONE, 1, "None"},   {SPDialogPosition::NONE, 3, "None"},
        {static_cast<SPDialogPosition>(9), 1, "Content"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Where(c.position, c.character), c.anchor) << static_cast<int>(c.position) << " " << c.character;
    // The index table is built once.
    view->char2idx = {{1, 1}};
    // Character 1 keeps index 0 although char2idx now says 1: the earlier calls already built the
    // table, so later edits of the list have no effect.
    EXPECT_EQ(Where(SPDialogPosition::LEFT, 1), "L/0");
}

TEST_F(StageSlotsTest, TheBundledStageGivesEachRomanceableCharacterItsOwnAnchor) {
    // The content path has to change before Instantiate, so that kTemplatePath is read from the
    // bundled content.
    Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    Engine::GameObject* go = Engine::Instantiate(std::string(SPDRoleContentView::kTemplatePath));
    ASSERT_TRUE(go);
    auto* stage = go->GetComponent<SPDRoleContentView>();
    ASSERT_TRUE(stage);
    for (SPDialogPosition p : {SPDialogPosition::LEFT, SPDialogPosition::MIDDLE, SPDialogPosition::RIGHT, SPDialogPosition::FRONT}) {
        // A fresh set per position collapses equal pointers, so a size of 4 means four different
        // anchors within that position. Sharing between positions is not checked.
        std::set<Engine::Transform*> anchors;
        for (int c = 1; c <= 4; ++c) {
            Engine::Transform* t = stage->GetReference(p, static_cast<CharEnum>(c));
            ASSERT_TRUE(t);
            // Content is the answer for a character without a usable index, which the null check
            // alone would let through.
            EXPECT_NE(t, stage->content.Get());
            anchors.insert(t);
        }
        EXPECT_EQ(anchors.size(), 4u);
    }
    EXPECT_TRUE(stage->camera);
}

}  // namespace
}  // namespace Norvane
