// The GM test screen's tab 0: server test requests, item grants, dialogue replays, sample pop-ups,
// the save deletion and the level-up test.
#include "devtools/gm/SettingPanel.h"

#include "cards/collection/NewCardUnlockPanel.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper2.h"
#include "engine/DelayedCalls.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "guide/NewFuncUnlockPanel.h"
#include "items/followups/NewCardUnlockPanelData.h"
#include "items/rewards/RewardPanel.h"
#include "items/store/ItemProxy.h"
#include "navigation/CommonJumpPanel.h"
#include "net/NetSender.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetSPDialogs.h"
#include "protocol/SprotoType/PTest4TaskCardLevelUp.h"
#include "protocol/SprotoType/PTestAddSignInCatDay.h"
#include "protocol/SprotoType/PTestUnclockEncounter.h"
#include "protocol/SprotoType/PTestUnlockAllDetectiveNoteItem.h"
#include "protocol/SprotoType/PTestUnlockArticle.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "storymodes/deepdiving/DeepDivingSettlementPanel.h"
#include "storymodes/deepdiving/DeepDivingSettlementPanelData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "ui/resources/Localization.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/GameSaveUtil.h"
#include "ui/widgets/RewardItem.h"

#include <optional>
#include <utility>

namespace Norvane {
namespace {

constexpr int kDocConfirm = 152, kDocCancel = 153, kDocWarning = 178, kDocDeleteSaveTips = 180, kDocDelete = 183;
// In seconds. It paces how often LevelUp looks for the reply and how often SweepPopUps closes
// panels.
constexpr double kStep = 0.1;  // the level-up test's and the pop-up sweeper's wait

// The field's whole number, or nothing.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    // The empty optional keeps a typed 0 apart from text that does not parse. Callers that treat
    // both alike fold them together with value_or(0), the others stop on nullopt.
    if (!StringHelper2::TryParseInt(text, value)) return std::nullopt;
    return value;
}

// The button argument is ignored, so the log line reads the same whichever button led here.
void LogConfirm(MsgBoxBtnType) { Engine::Log::Info("确认"); }

PlayerInfoProxy* Player() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }
// Read afresh from the proxy on each call, so LevelUp sees changes between its rounds. Without a
// proxy the level counts as 0, which LevelUp then treats like a level that does not rise.
int Level() {
    PlayerInfoProxy* p = Player();
    return p ? p->GetLevel() : 0;
}

// Does nothing when no ItemProxy is registered. The range of id and count is left to the caller.
void Grant(int id, int count) {
    if (auto* bag = ProxyManager::GetProxy<ItemProxy>()) bag->AddItem(id, count);
}

// A null record opens the dialogue by id alone; a non-null one also sets isRecord, so the flag and
// the record are set together or not at all.
void OpenDialogue(int id, std::shared_ptr<SprotoType::SPDialogData> record) {
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = id;
    if (record) {
        data->isRecord = true;
        data->record = std::move(record);
    }
    UIMgr::OpenPanel(StandingPicDialogPanel::NAME, UILevel::Level2, data);
}

}  // namespace

// ---- server test requests ----

void SettingPanel::OnUnlockArticleBtnClick() {
    // Any number that parses is sent on, 0 and negatives included; the tip appears just for text
    // that is not a number.
    const std::optional<int> id = Number(Input("unlockArticleId"));
    if (!id) {
        MessageTips::Show("文章id错误");
        return;
    }
    auto req = std::make_shared<SprotoType::PTestUnlockArticle::request>();
    req->set_article_id(*id);
    NetSender::Send(SprotoType::PTestUnlockArticle::Tag, req, [](const RecordPtr&) {});
}

// The empty callback discards the reply, so the click gives no sign of success or failure on this
// screen.
void SettingPanel::OnUnLockAllDetectiveNoteBtnClick() {
    NetSender::Send(SprotoType::PTestUnlockAllDetectiveNoteItem::Tag,
                    std::make_shared<SprotoType::PTestUnlockAllDetectiveNoteItem::request>(), [](const RecordPtr&) {});
}

void SettingPanel::OnEncounterBtnClick() {
    const std::optional<int> chr = Number(Input("encounterCharId"));
    if (!chr) return;
    auto req = std::make_shared<SprotoType::PTestUnclockEncounter::request>();
    req->set_chr(*chr);
    // The tip waits for a successful reply. A refused request passes without a message, as does
    // text that is not a number, which sends nothing.
    NetSender::Send(SprotoType::PTestUnclockEncounter::Tag, req, [](const RecordPtr& reply) {
        if (SucceededReply<SprotoType::PTestUnclockEncounter::response>(reply)) MessageTips::Show("解锁成功");
    });
}

void SettingPanel::OnSignInCatAddDayBtnClick() {
    NetSender::Send(SprotoType::PTestAddSignInCatDay::Tag, std::make_shared<SprotoType::PTestAddSignInCatDay::request>());
}

// ---- the level-up test ----

void SettingPanel::OnLevelUpClick() {
    const std::string text = Input("targetLevel");
    // An empty field means one single request, sent without a callback, so it leaves netting_ and
    // levelUpFailed_ alone. It is tested before parsing because text that fails to parse has to do
    // nothing instead.
    if (text.empty()) {
        NetSender::Send(SprotoType::PTest4TaskCardLevelUp::Tag,
                        std::make_shared<SprotoType::PTest4TaskCardLevelUp::request>());
        return;
    }
    const std::optional<int> target = Number(text);
    // A second run would share netting_, levelUpFailed_ and levelUping_ with the first, so clicks
    // with a target are dropped while one is under way.
    if (!target || levelUping_) return;
    StartCoroutine(LevelUp(*target));
}

// Called from the reply to a LevelUp request. Both flags change in the same call, so when the
// coroutine next wakes and finds netting_ down, levelUpFailed_ already belongs to that reply.
// Every reply overwrites the failure flag, so a new test needs no reset.
void SettingPanel::ReceivedCardLevelUp(bool succeeded) {
    netting_ = false;
    levelUpFailed_ = !succeeded;
}

// Sends one request at a time and waits for its reply, until the player's level reaches target, a
// request is refused or the level stalls. A target at or below the present level sends nothing:
// with level 10 and target 10 the loop body is skipped and levelUping_ falls again.
Engine::Routine SettingPanel::LevelUp(int target) {
    // Must be set before SweepPopUps starts, since that coroutine runs just as long as this flag
    // is up and would otherwise end at its first check.
    levelUping_ = true;
    StartCoroutine(SweepPopUps());
    int stalled = 0;
    while (Level() < target) {
        const int before = Level();
        // Raised before Send, so that a callback cannot lower it first and leave the wait below
        // without an end.
        netting_ = true;
        // The reply can arrive after the panel is gone, so the callback holds a Ref and checks it
        // instead of capturing this.
        Engine::Ref<SettingPanel> self(this);
        NetSender::Send(SprotoType::PTest4TaskCardLevelUp::Tag,
                        std::make_shared<SprotoType::PTest4TaskCardLevelUp::request>(), [self](const RecordPtr& reply) {
                            if (SettingPanel* p = self.Get())
                                p->ReceivedCardLevelUp(SucceededReply<SprotoType::PTest4TaskCardLevelUp::response>(reply) != nullptr);
                        });
        while (netting_) co_await Engine::WaitSeconds(kStep);
        // A refused request, or a server that keeps the level, ends the test.
        if (levelUpFailed_) {
            ShowLog("level-up refused at level " + std::to_string(Level()));
            break;
        }
        // Counts rounds in a row without a rise. From level 5, a reply that leaves 5 makes stalled
        // 1, and a next one that brings 6 sets it back to 0. A successful reply alone is therefore
        // not taken as progress.
        stalled = Level() > before ? 0 : stalled + 1;
        if (stalled >= kLevelUpStallLimit) {
            ShowLog("the level stays at " + std::to_string(Level()));
            break;
        }
    }
    // Reached from both breaks and from the normal end. It lets SweepPopUps stop at its next check
    // and allows a new test.
    levelUping_ = false;
}

// Runs beside LevelUp and keeps closing the reward and new-function panels, so they do not pile up
// over the screen during the test. It may outlast the test by one wait of kStep.
Engine::Routine SettingPanel::SweepPopUps() {
    while (levelUping_) {
        UIMgr::ClosePanel(RewardPanel::NAME);
        UIMgr::ClosePanel(NewFuncUnlockPanel::NAME);
        co_await Engine::WaitSeconds(kStep);
    }
}

// ---- item grants ----

void SettingPanel::OnAddItemBtnClick() {
    // Missing or unreadable input becomes 0 and so fails the same test as a typed 0: both the id
    // and the count must be at least 1.
    const int id = Number(Input("addItemId")).value_or(0);
    const int count = Number(Input("addItemCount")).value_or(0);
    if (id >= 1 && count >= 1) Grant(id, count);
}

// Grants one of each row and skips null rows. What the player already owns is not checked here, so
// a second click asks for everything again.
void SettingPanel::GrantAll(const std::vector<const Item*>& rows) {
    for (const Item* row : rows)
        if (row) Grant(row->id, 1);
}

void SettingPanel::OnUnlockAllCardsClick() { GrantAll(ItemModel::Instance().GetAllCards()); }
void SettingPanel::OnUnlockAllFashionsClick() { GrantAll(ItemModel::Instance().GetAllFashions()); }
void SettingPanel::OnUnlockAllNotes() { GrantAll(ItemModel::Instance().GetAllNotes()); }

// ---- dialogue replays and display tests ----

void SettingPanel::OnTestSpdlBtnClick() {
    // 0 stands for both unreadable text and a typed 0, and neither opens a dialogue.
    const int id = Number(Input("spdlId")).value_or(0);
    if (id != 0) OpenDialogue(id, nullptr);
}

// Asks the server for the dialogue records and replays the one whose id was typed. The id is
// copied into the callback because the local optional is gone by the time the reply comes.
void SettingPanel::OnTestSpdlRecordBtnClick() {
    const std::optional<int> id = Number(Input("spdlRecordId"));
    if (!id) return;
    NetSender::Send(SprotoType::PGetSPDialogs::Tag, std::make_shared<SprotoType::PGetSPDialogs::request>(),
                    [id = *id](const RecordPtr& reply) {
                        auto rsp = SucceededReply<SprotoType::PGetSPDialogs::response>(reply);
                        if (!rsp) return;
                        std::shared_ptr<SprotoType::SPDialogData> found;
                        // A reply without a list is handled like a list without a match and ends
                        // in the tip below. Null entries are skipped, and the first record with
                        // the id wins.
                        if (rsp->data())
                            for (const auto& record : *rsp->data())
                                if (record && record->id() == id) {
                                    found = record;
                                    break;
                                }
                        if (!found) {
                            MessageTips::Show("没有记录");
                            return;
                        }
                        OpenDialogue(id, found);
                    });
}

void SettingPanel::OnSkipClick() {
    const std::optional<int> id = Number(Input("skipId"));
    if (!id) return;
    auto data = std::make_shared<CommonJumpPanelData>();
    data->id = *id;
    UIMgr::OpenPanel<CommonJumpPanel>(UILevel::AlwayTop, data);
}

void SettingPanel::OnMessageTipsTestBtnClick() { MessageTips::Show(Input("messageTestContent")); }

void SettingPanel::OnMessageBoxTestOKBtnClick() {
    MessageBox::Show(Input("messageTestTitle"), Input("messageTestContent"), LogConfirm);
}

void SettingPanel::OnMessageBoxTestCancelBtnClick() {
    MessageBox::ShowWithCancel(Input("messageTestTitle"), Input("messageTestContent"), Localization::DocText(kDocConfirm),
                               Localization::DocText(kDocCancel), LogConfirm);
}

void SettingPanel::OnMessageBoxTestAwardBtnClick() {
    // Seven rewards of one each, items of the shipped item table of every kind the box shows
    // (currencies, energy, a material, an outfit, a gift); every second one marked decomposed.
    std::vector<DialogItem> rewards;
    const int ids[] = {1, 2, 3, 501, 999201, 110001, 170001};
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        DialogItem item;
        item.item_id = ids[i];
        item.count = 1;
        // Odd indexes are marked: i = 1, 3 and 5, which are the items 2, 501 and 110001. The other
        // four keep 0.
        item.decompose = i % 2 == 1 ? 1 : 0;
        rewards.push_back(item);
    }
    MessageBox::ShowReward(Input("messageTestTitle"), Input("messageTestContent"), std::move(rewards), LogConfirm);
}

void SettingPanel::OnMessageBoxTestInputBtnClick() {
    MessageBox::ShowInputFiled(Input("messageTestTitle"), Input("messageTestContent"),
                               [](MsgBoxBtnType, const std::string&) { Engine::Log::Info("确认"); });
}

void SettingPanel::OnNewCardUnlockBtnClick() {
    auto data = std::make_shared<NewCardUnlockPanelData>();
    data->id = 3101;  // the first card of the sample player
    data->decomposeItems = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    // Three separate entries of 200 rather than one of 600, so the panel has several decompose
    // items to lay out.
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<SprotoType::ItemData>();
        item->set_item_id(1);
        item->set_count(200);
        data->decomposeItems->push_back(item);
    }
    // Above the developer screen (Level3), where the reward box's new card shows too.
    UIMgr::OpenPanel<NewCardUnlockPanel>(UILevel::AlwayTop, data, false);
}

void SettingPanel::OnTestSettlementClick() { StartCoroutine(OpenSettlementSoon()); }

Engine::Routine SettingPanel::OpenSettlementSoon() {
    co_await Engine::WaitSeconds(0.1);
    auto settlement = std::make_shared<DeepDivingSettlementPanelData>();
    // The first chapter's result page with rewards of the shipped item table of the kinds the
    // page sorts apart: an entry (the note), currencies, a material, a card fragment, a dream
    // fragment, a gift and a bracelet.
    settlement->articleAttr = ArticleAttrModel::Instance().GetArticleAttrById(3101);
    settlement->spId = -1;
    // Pairs of item id and count; {2, 120} becomes a RewardItem with item_id 2 and count 120.
    const std::pair<int, int> rewards[] = {{130001, 1}, {1, 50},     {2, 120},    {501, 2},
                                           {120001, 3}, {19101, 5},  {170001, 1}, {150001, 1}};
    for (const auto& [id, count] : rewards) {
        RewardItem item;
        item.item_id = id;
        item.count = count;
        settlement->items.push_back(item);
    }
    UIMgr::OpenPanel<DeepDivingSettlementPanel>(UILevel::Level1, settlement, false);
}

// ---- others ----

void SettingPanel::OnDeleteSave() {
    MessageBox::ShowWithCancel(Localization::DocText(kDocWarning), Localization::DocText(kDocDeleteSaveTips),
                               Localization::DocText(kDocDelete), Localization::DocText(kDocCancel), [](MsgBoxBtnType btn) {
                                   // Any button other than OK leaves the save untouched. The
                                   // deletion comes before the quit is scheduled, and neither
                                   // callback captures the panel, so closing the screen in the
                                   // meantime does not matter to them.
                                   if (btn != MsgBoxBtnType::OK) return;
                                   GameSaveUtil::DeleteSaveWithoutPlayerPrefsData();
                                   // On the real-time clock: the game speed does not hurry the quit.
                                   Engine::Delay(
                                       1,
                                       [] {
                                           // Looked up when the delay fires, not when it is set,
                                           // as the runtime may be gone by then.
                                           if (Engine::Runtime* runtime = Engine::Runtime::Current())
                                               runtime->RequestQuit();
                                       },
                                       Engine::DelayOptions().Unscaled().Tag("DelayQuit"));
                               });
}

}  // namespace Norvane
