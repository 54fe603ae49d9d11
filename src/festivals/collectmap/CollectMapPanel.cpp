/*
 * Runs the collect map's main screen: the pieces won, the counts, drawing a piece, claiming a
 * located reward, and the ways to the cat, the shop and the history. CollectMapEvent holds the
 * server's record; DrawingMapData_ is the copy of its pointer that the display methods read, while
 * the click handlers ask the hub again. A draw is a chain of callbacks: request, appear animation,
 * reward box, piece dialogue, new fetch and, after the last piece, the closing dialogue. Late
 * callbacks that use the panel test a Liveness token first.
 */
#include "festivals/collectmap/CollectMapPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/ActivityDrawingMapModel.h"
#include "festivals/CollectMapEvent.h"
#include "festivals/collectmap/CMFeedCatPanel.h"
#include "festivals/collectmap/CMRewardPanel.h"
#include "festivals/collectmap/CollectMapShopPanel.h"
#include "festivals/collectmap/DrawMapHistoryPanel.h"
#include "items/rewards/RewardExtension.h"
#include "items/rewards/RewardPanel.h"
#include "navigation/GameActivityProxy.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ItemData.h"
#include "story/spd/StandingPicDialog.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/TipsHelpPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(CollectMapPanel)

namespace {

// Can be null, so callers test it. It is asked for at each use and not kept, so a late callback
// works with the hub that is current by then.
CollectMapEvent* Map() { return CollectMapEvent::Current(); }

// Piece ids count from 1 and maps from 0, so this test comes before an id is turned into the index
// id - 1.
bool IsPiece(int id) { return id >= 1 && id <= CollectMapPanel::kPieces; }

// The dialogue of a drawn piece: its row's, or none when the piece has no row.
int PieceDialogue(int mapId) {
    const ActivityDrawingMap* row = ActivityDrawingMapModel::Instance().GetActivityDrawingMapById(mapId);
    return row ? row->spId : StandingPicDialog::kNoDialogue;
}

void OpenHelp(int docId) {
    auto data = std::make_shared<TipsHelpPanelData>();
    data->type = 2;
    data->content = DocModel::Instance().GetDocContentById(docId);
    UIMgr::OpenPanel<TipsHelpPanel>(UILevel::Level2, data);
}

}  // namespace

void CollectMapPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void CollectMapPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CollectMapPanelData>(data);
    if (!mData) mData = std::make_shared<CollectMapPanelData>();
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnbackBtnClick(); }), transform());
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    // Emptied first so that maps[id - 1] is still the piece of that id if the screen is set up
    // again.
    maps.clear();
    for (int id = 1; id <= kPieces; ++id) {
        Engine::Image* piece = PanelParts::Get<Engine::Image>(this, "map" + std::to_string(id));
        piece->gameObject()->GetOrAddComponent<Engine::Animator>();
        PanelParts::Get<Engine::GameObject>(piece->gameObject(), "point");
        // Pieces start hidden; OnShow switches on those the record lists, and a draw switches on
        // the new one.
        piece->gameObject()->SetActive(false);
        maps.emplace_back(piece);
    }
    locate_ = PanelParts::Get<Engine::Button>(this, "locate", PanelParts::kHidden);
    drawingMapBtn_ = PanelParts::Get<Engine::Button>(this, "drawingMapBtn");
    drawingMapBtnDesc_ = PanelParts::Get<Engine::Text>(this, "drawingMapBtn/drawingMapBtnDesc");
    finalTips_ = PanelParts::Get<Engine::Text>(this, "finalTips", PanelParts::kHidden);
    pieceCount_ = PanelParts::Get<Engine::Text>(this, "pieceCount");
    pieceHelpBtn_ = PanelParts::Get<Engine::Button>(this, "pieceHelpBtn");
    fishCount_ = PanelParts::Get<Engine::Text>(this, "fishCount");
    feedCatBtn_ = PanelParts::Get<Engine::Button>(this, "feedCatBtn");
    shopBtn_ = PanelParts::Get<Engine::Button>(this, "shopBtn");
    historyBtn_ = PanelParts::Get<Engine::Button>(this, "historyBtn");
    helpTipsBtn_ = PanelParts::Get<Engine::Button>(this, "helpTipsBtn");
    activity_time_ = PanelParts::Get<Engine::Text>(this, "activity_time");
    mask_ = PanelParts::Get<Engine::GameObject>(this, "mask", PanelParts::kHidden);
    // The mask is a clear picture over the whole screen, so it takes the taps while a draw plays.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(mask_->transform())) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    if (!mask_->GetComponent<Engine::Image>()) mask_->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
    activityProxy = ProxyManager::GetProxy<GameActivityProxy>();
    // Hung on the locate button, so it moves and hides with it; LocateReward needs to handle the
    // button alone.
    if (Engine::GameObject* effect = UIEffects::AddEffect(kLocateEffect, locate_->transform(), this))
        effect->transform()->SetLocalPosition({0, -50, 0});
}

void CollectMapPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(drawingMapBtn_.Get(), this, [this] { OnDrawingMapBtnClick(); });
    UIInput::AddOnClickEvent(feedCatBtn_.Get(), this, [this] { OnFeedCatBtnClick(); });
    UIInput::AddOnClickEvent(shopBtn_.Get(), this, [this] { OnShopBtnClick(); });
    UIInput::AddOnClickEvent(historyBtn_.Get(), this, [this] { OnHistoryBtnClick(); });
    UIInput::AddOnClickEvent(locate_.Get(), this, [this] { OnGetLocateRewardBtnClick(); });
    UIInput::AddOnClickEvent(helpTipsBtn_.Get(), this, [this] { OnHelpTipsBtnClick(); });
    UIInput::AddOnClickEvent(pieceHelpBtn_.Get(), this, [this] { OnPieceHelpBtnClick(); });
    subscriptions_.Listen<&CollectMapPanel::OnDrawingMapDataUpdate>(GameSystemEvents::OnDrawingMapDataUpdate, this);
}

void CollectMapPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // The mask comes down ahead of the early return below, so a screen opened without a record
    // still takes taps.
    SetMask(false);
    CollectMapEvent* family = Map();
    DrawingMapData_ = family ? family->GetDrawingMapData() : nullptr;
    if (!DrawingMapData_) return;
    if (const auto& ids = DrawingMapData_->map_ids())
        for (int id : *ids)
            if (IsPiece(id)) maps[static_cast<std::size_t>(id - 1)]->gameObject()->SetActive(true);
    LocateReward();
    // State 2 means the closing dialogue is due. AfterDrawReward plays it at the end of a draw; a
    // screen opened in that state plays it here, then reads the record again.
    if (DrawingMapData_->state() == 2) {
        const Engine::Liveness::Token alive = liveness_.Handle();
        ShowSpd(DrawingMapData_->end_spds_id(), [this, alive] {
            if (alive.Alive()) FetchAfterClosing(nullptr);
        });
    }
    const ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>();
    if (auto activity = events ? events->GetActivityData(CollectMapEvent::kActivityId) : nullptr) {
        const DateTime start = TimeManager::GetCurrentDateTime(activity->start_time());
        const DateTime end = TimeManager::GetCurrentDateTime(activity->end_time());
        // Months and days are padded to two digits, so 7 reads 07.
        PanelParts::SetText(activity_time_.Get(), fmt::format("{0}/{1:02}/{2:02}-{3}/{4:02}/{5:02}", start.Year(),
                                                              start.Month(), start.Day(), end.Year(), end.Month(), end.Day()));
    }
    RefreshNum();
}

void CollectMapPanel::ClearUIComponents() {
    maps.clear();
    for (auto* b : {&locate_, &drawingMapBtn_, &pieceHelpBtn_, &feedCatBtn_, &shopBtn_, &historyBtn_, &helpTipsBtn_}) b->Reset();
    for (auto* t : {&drawingMapBtnDesc_, &finalTips_, &pieceCount_, &fishCount_, &activity_time_}) t->Reset();
    mask_.Reset();
}

Engine::Image* CollectMapPanel::map(int id) const {
    // The size test covers the time when maps is empty, before InitUI and after ClearUIComponents:
    // map(3) then gives null instead of reading past the end. Callers have to test the result.
    return IsPiece(id) && maps.size() == kPieces ? maps[static_cast<std::size_t>(id - 1)].Get() : nullptr;
}

void CollectMapPanel::SetMask(bool shown) {
    // Moved behind its siblings in order, and so drawn over them, each time it is shown; parts
    // added since InitUI would otherwise lie above it and still take taps.
    if (Engine::GameObject* mask = mask_.Get(); mask && shown) mask->transform()->SetAsLastSibling();
    PanelParts::SetShown(mask_.Get(), shown);
}

// The event's arguments are not read; the hub's record is taken instead, and a missing one leaves
// the screen as last drawn. Pieces are not switched on here, so a newly drawn one appears through
// ShowDrawnPiece and not ahead of its animation.
void CollectMapPanel::OnDrawingMapDataUpdate(int, const EventArgs&) {
    CollectMapEvent* family = Map();
    DrawingMapData_ = family ? family->GetDrawingMapData() : nullptr;
    if (!DrawingMapData_) return;
    RefreshRedPoint();
    RefreshNum();
    LocateReward();
}

void CollectMapPanel::RefreshNum() {
    if (!DrawingMapData_) return;
    const auto& d = *DrawingMapData_;
    PanelParts::SetText(fishCount_.Get(), std::to_string(d.cookie_count()));
    PanelParts::SetText(pieceCount_.Get(), std::to_string(d.map_fragment_count()));
    // State 4 swaps the draw button for the finished text. In state 3 the button stays but offers
    // the final reward, and in the other states it shows the cost of a draw.
    if (d.state() == 4) {
        PanelParts::SetShown(finalTips_.Get(), true);
        PanelParts::SetText(finalTips_.Get(), DocModel::Instance().GetDocContentById(kDocFinished));
        PanelParts::SetShown(drawingMapBtn_.Get(), false);
        return;
    }
    PanelParts::SetShown(drawingMapBtn_.Get(), true);
    PanelParts::SetShown(finalTips_.Get(), false);
    std::string text;
    if (d.state() == 3) {
        text = DocModel::Instance().GetDocContentById(kDocFinalReward);
    } else {
        const std::string draw = DocModel::Instance().GetDocContentById(kDocDraw);
        // With a cost of 5, holding 3 fragments makes the 5 red and holding exactly 5 leaves it
        // plain. This is the same comparison that OnDrawingMapBtnClick uses to refuse a draw, so
        // the two have to change together.
        text = d.map_fragment_count() < d.draw_map_cost()
                   ? fmt::format("{0}<size=36><sprite name=\"drawingmap\"></size><size=26><color=red>{1}</color></size>",
                                 draw, d.draw_map_cost())
                   : fmt::format("{0}<size=36><sprite name=\"drawingmap\"></size><size=26>{1}</size>", draw, d.draw_map_cost());
    }
    PanelParts::SetText(drawingMapBtnDesc_.Get(), text);
}

void CollectMapPanel::RefreshRedPoint() {
    if (!DrawingMapData_ || !drawingMapBtn_) return;
    const auto& d = *DrawingMapData_;
    // The badge means that the button has something to give: a draw that can be paid for in state
    // 0 or 1, or the final reward in state 3. With 5 fragments at a cost of 5 it shows in state 1,
    // but not in state 2, when the closing dialogue is due, nor in state 4.
    const bool badge = (d.map_fragment_count() >= d.draw_map_cost() && d.state() <= 1) || d.state() == 3;
    if (badge) UIEffects::AddRedPoint(kBadge, drawingMapBtn_->transform(), {0, 0});
    else UIEffects::ClearEffect(kBadge, drawingMapBtn_->transform());
}

void CollectMapPanel::LocateReward() {
    if (!DrawingMapData_ || !locate_) return;
    const int id = DrawingMapData_->lottery_map_id();
    // An id of 0 means that no reward is waiting. An id outside the pieces hides the button too,
    // and past this test map(id) is not null.
    const bool shown = id != 0 && map(id);
    PanelParts::SetShown(locate_.Get(), shown);
    if (!shown) return;
    // The marker hangs below the piece and the button does not, so the place is passed on as a
    // position and not as a local one. Without a marker the button stays where it was.
    if (Engine::GameObject* point = PanelParts::Find<Engine::GameObject>(map(id)->gameObject(), "point"))
        locate_->transform()->SetPosition(point->transform()->position());
}

void CollectMapPanel::SetMapActive(int mapId, int active) {
    Engine::Image* piece = map(mapId);
    if (!piece) return;
    Engine::Color c = piece->color();
    // Any value but 1 makes the piece clear as well as inactive.
    c.a = active == 1 ? 1.0f : 0.0f;
    piece->SetColor(c);
    piece->gameObject()->SetActive(active == 1);
    // Stopped because a running animator could write its own alpha over the one just set.
    if (auto* animator = piece->gameObject()->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
}

void CollectMapPanel::OnDrawingMapBtnClick() {
    CollectMapEvent* family = Map();
    if (!family || !family->GetDrawingMapData()) return;
    const auto& d = *family->GetDrawingMapData();
    // In state 3 the same button claims the final reward, so this comes before the fragment check:
    // a player with too few fragments can still claim. The reply uses nothing of the panel and
    // needs no token.
    if (d.state() == 3) {
        family->RequestGetFinalReward([](const CollectMapEvent::Items& items) {
            MessageBox::ShowReward("", "", RewardExtension::ToDialogItems(items));
        });
        return;
    }
    if (d.map_fragment_count() < d.draw_map_cost()) {
        MessageTips::Show(kDocFewFragments);
        return;
    }
    // The reply, the timer and the reward box all answer later, when the panel may be gone, so
    // each of them tests this token before touching it.
    const Engine::Liveness::Token alive = liveness_.Handle();
    family->RequestDrawingMap([this, alive](const CollectMapEvent::Record& drawn, int mapId, const CollectMapEvent::Items& items) {
        if (!alive.Alive()) return;
        // Taps are blocked from the reply until the chain behind AfterDrawReward lifts the mask,
        // which is why the path with a reward box and the one without both lead there.
        SetMask(true);
        ShowDrawnPiece(mapId);
        // Gives the appear animation its time before the reward box comes up. The wait runs in
        // unscaled time, so a changed time scale does not stretch it.
        Engine::Delay(
            kAppearSeconds,
            [this, alive, drawn, mapId, items] {
                if (!alive.Alive()) return;
                if (Engine::Image* piece = map(mapId)) {
                    if (auto* animator = piece->gameObject()->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
                    // Where the appear animation leaves the piece.
                    Engine::Color c = piece->color();
                    c.a = 1.0f;
                    piece->SetColor(c);
                }
                auto rewards = RewardExtension::ToDialogItems(items);
                if (!DialogTables::HasVisible(rewards)) {
                    // Nothing to show: the box would not open and never call back.
                    AfterDrawReward(drawn, mapId);
                    return;
                }
                // The list is moved into the box, so the test for visible items has to come before
                // this. Whatever the box passes to the callback is ignored.
                MessageBox::ShowReward("", "", std::move(rewards), [this, alive, drawn, mapId](auto...) {
                    if (alive.Alive()) AfterDrawReward(drawn, mapId);
                });
            },
            Engine::DelayOptions().Unscaled().Target(this));
    });
}

void CollectMapPanel::ShowDrawnPiece(int mapId) {
    Engine::Image* piece = map(mapId);
    if (!piece) return;
    Engine::Color c = piece->color();
    // Made clear before it is switched on, so the piece does not show at full strength before the
    // animation starts to bring it in.
    c.a = 0.0f;
    piece->SetColor(c);
    piece->gameObject()->SetActive(true);
    if (auto* animator = piece->gameObject()->GetComponent<Engine::Animator>()) {
        // Enabled again, as SetMapActive or an earlier draw may have stopped it, and started once
        // the piece is active.
        animator->SetEnabled(true);
        animator->Play(kAppearState);
    }
}

// Plays the piece's dialogue, fetches the record, then decides by `drawn`, the record that came
// with the draw. If that one had state 2, the closing dialogue follows and the record is fetched
// once more before the mask is lifted; otherwise the mask is lifted straight after the first
// fetch.
void CollectMapPanel::AfterDrawReward(std::shared_ptr<SprotoType::ActivityDrawingData> drawn, int mapId) {
    const Engine::Liveness::Token alive = liveness_.Handle();
    // An id that is no piece, or a piece without a row, counts as having no dialogue, and the
    // chain goes on with the fetch.
    const int dialogue = IsPiece(mapId) ? PieceDialogue(mapId) : StandingPicDialog::kNoDialogue;
    ShowSpd(dialogue, [this, alive, drawn] {
        CollectMapEvent* family = Map();
        if (!alive.Alive() || !family) return;
        family->RequestCollectMapData([this, alive, drawn](const CollectMapEvent::Record&) {
            if (!alive.Alive()) return;
            if (drawn && drawn->state() == 2) {
                ShowSpd(drawn->end_spds_id(), [this, alive] {
                    if (!alive.Alive()) return;
                    FetchAfterClosing([this, alive] {
                        if (alive.Alive()) SetMask(false);
                    });
                });
            } else {
                SetMask(false);
            }
        });
    });
}

void CollectMapPanel::FetchAfterClosing(std::function<void()> then) {
    // The record fetched before the closing dialogue is the one the server answered before it
    // moved on to the final reward; the hub reads the record again.
    CollectMapEvent* family = Map();
    // Without a hub there is nothing to fetch, but `then` still runs, so a caller that waits to
    // lift the mask is not left with it up. OnShow passes none, hence the test on both paths.
    if (!family) {
        if (then) then();
        return;
    }
    family->RequestCollectMapData([then = std::move(then)](const CollectMapEvent::Record&) {
        if (then) then();
    });
}

void CollectMapPanel::ShowSpd(int spdId, std::function<void()> callback) {
    // With no dialogue to play, the callback runs inside this call, before ShowSpd returns.
    // Callers have to be ready for both an immediate and a late callback.
    if (spdId == StandingPicDialog::kNoDialogue) {
        if (callback) callback();
        return;
    }
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = spdId;
    // The ending reached is logged but not handed on: the chain continues in the same way after
    // each of them.
    data->EndingCallback = [callback = std::move(callback)](int ending) {
        Engine::Log::Info("[ {0}:]EndingCallback {1}", NAME, ending);
        if (callback) callback();
    };
    UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data);
}

void CollectMapPanel::OnGetLocateRewardBtnClick() {
    CollectMapEvent* family = Map();
    if (!family || !family->GetDrawingMapData()) return;
    // Read before the request, since the record may no longer name the piece when the reply comes,
    // and the random text is chosen by it.
    const int piece = family->GetDrawingMapData()->lottery_map_id();
    family->RequestGetMapReward([piece](const CollectMapEvent::Items& items) {
        bool hasCard = false;
        if (items)
            for (const auto& item : *items) {
                const Item* row = item ? ItemModel::Instance().GetItemByIdFast(item->item_id()) : nullptr;
                // One item whose row has type 1 and subtype 1 is enough to count as a card; null
                // items and ids without a row do not count.
                if (row && row->type == 1 && row->subtype == 1) hasCard = true;
            }
        auto data = std::make_shared<CMRewardPanelData>();
        data->docId = ActivityDrawingMapModel::Instance().GetRandomDesc(piece);
        data->items = items;
        // If there was a card, closing the pop-up opens the reward screen with the whole list, not
        // just the card. The items are captured by value and the panel is not used, so this works
        // after the map screen has closed.
        data->callback = [hasCard, items] {
            if (!hasCard) return;
            auto reward = std::make_shared<RewardPanelData>();
            reward->info.mItems = RewardExtension::ToDialogItems(items);
            reward->skipReward = true;
            UIMgr::OpenPanel<RewardPanel>(UILevel::Level2, reward);
        };
        UIMgr::OpenPanel<CMRewardPanel>(UILevel::Level2, data);
    });
}

void CollectMapPanel::OnFeedCatBtnClick() {
    CollectMapEvent* family = Map();
    if (!family || !family->GetDrawingMapData()) return;
    const auto& d = *family->GetDrawingMapData();
    // The record has room for one waiting reward piece, so it has to be collected before the cat
    // can be fed again.
    if (d.lottery_map_id() != 0) {
        MessageTips::Show(kDocRewardWaiting);
        return;
    }
    // While this state is 0 the cat's dialogue plays first. The record is then fetched, and the
    // feeding screen opens if the server has moved the state on; later taps go straight to
    // feeding.
    if (d.cat_spds_state() != 0) {
        OpenFeedCat();
        return;
    }
    const Engine::Liveness::Token alive = liveness_.Handle();
    ShowSpd(d.cat_spds_id(), [this, alive] {
        CollectMapEvent* now = Map();
        if (!alive.Alive() || !now) return;
        now->RequestCollectMapData([this, alive](const CollectMapEvent::Record& data) {
            if (alive.Alive() && data && data->cat_spds_state() != 0) OpenFeedCat();
        });
    });
}

void CollectMapPanel::OpenFeedCat() {
    auto data = std::make_shared<CMFeedCatPanelData>();
    const Engine::Liveness::Token alive = liveness_.Handle();
    data->feedCallback = [this, alive](int mapId) {
        if (alive.Alive()) OnFeedCatCallback(mapId);
    };
    UIMgr::OpenPanel<CMFeedCatPanel>(UILevel::Level2, data);
}

// The piece id is not needed: LocateReward reads it from the record's lottery_map_id. If the hub
// has no record, the one already held is kept.
void CollectMapPanel::OnFeedCatCallback(int) {
    CollectMapEvent* family = Map();
    if (family && family->GetDrawingMapData()) DrawingMapData_ = family->GetDrawingMapData();
    LocateReward();
}

void CollectMapPanel::OnShopBtnClick() {
    CollectMapEvent* family = Map();
    if (!family) return;
    // The shop opens when its goods have arrived, not on the tap. The reply does not use the
    // panel, so it needs no token.
    family->RequestCMShopData([](const CollectMapEvent::Goods& goods) {
        auto data = std::make_shared<CollectMapShopPanelData>();
        data->data = goods;
        UIMgr::OpenPanel<CollectMapShopPanel>(UILevel::Level2, data);
    });
}

// Lists the dialogues in story order: the start, the cat, the pieces in the record's order, the
// end. With state 3, cat state 1 and pieces 2 and 5, of which 5 has no dialogue, the list is
// start, cat, piece 2, end.
std::vector<int> CollectMapPanel::HistoryOf(const SprotoType::ActivityDrawingData& d) {
    std::vector<int> list;
    if (d.state() > 0) list.push_back(d.start_spds_id());
    if (d.cat_spds_state() == 1) list.push_back(d.cat_spds_id());
    if (const auto& ids = d.map_ids())
        for (int id : *ids) {
            if (!IsPiece(id)) continue;
            const int spd = PieceDialogue(id);
            if (spd != StandingPicDialog::kNoDialogue) list.push_back(spd);
        }
    // State 2 is left out because the closing dialogue is still to be played then; it joins the
    // history from state 3 on.
    if (d.state() > 2) list.push_back(d.end_spds_id());
    return list;
}

void CollectMapPanel::OnHistoryBtnClick() {
    CollectMapEvent* family = Map();
    if (!family || !family->GetDrawingMapData()) return;
    auto data = std::make_shared<DrawMapHistoryPanelData>();
    data->spdList = HistoryOf(*family->GetDrawingMapData());
    UIMgr::OpenPanel<DrawMapHistoryPanel>(UILevel::Level2, data);
}

void CollectMapPanel::OnHelpTipsBtnClick() { OpenHelp(kDocHelp); }
void CollectMapPanel::OnPieceHelpBtnClick() { OpenHelp(kDocPieceHelp); }
void CollectMapPanel::OnbackBtnClick() { CloseSelf(); }

}  // namespace Norvane
