/*
 * Turns one day's records into a history row: SetItemData stores the day, writes its two texts
 * through DateMarkHelp, looks up the table rows of the last record, and then fits the row's height
 * to the text.
 */
#include "dating/EventLogItem.h"

#include "dating/tables/DateEventModel.h"
#include "dating/tables/DateMarkModel.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DateEventData.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void EventLogItem::InitItem() {
    ItemDataView::InitItem();
    date_ = PanelParts::Get<Engine::Text>(gameObject(), "date");
    content_ = PanelParts::Get<Engine::Text>(gameObject(), "content");
}

void EventLogItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null for another type instead of throwing, and the row
    // then keeps its former content.
    const auto* list = std::any_cast<DateMarkHelp::DayList>(&data);
    if (!list) return;
    _data = *list;
    if (!date_) InitItem();
    if (auto* t = date_.Get()) t->SetText(DateMarkHelp::HistoryDate(_data));
    if (auto* t = content_.Get()) t->SetText(DateMarkHelp::HistoryContent(_data));
    // Cleared first so that an empty day doesn't keep the rows of the day shown before.
    _event = nullptr;
    _mark = nullptr;
    if (!_data.empty() && _data.back()) {
        const auto& last = *_data.back();
        _mark = DateMarkModel::Instance().GetDateMarkByType(last.event_type(), last.chr());
        _event = DateEventModel::Instance().GetDateEventById(static_cast<int>(last.event_data_id()));
    }
    // Must follow SetText, since the height comes from the new sentences: a preferred height of
    // 100 makes the row 165 high.
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (rect && content_) rect->SetSizeDelta({rect->sizeDelta().x, content_->preferredHeight() + kPadding});
}

void EventLogItem::Clear() { date_ = content_ = nullptr; }

Engine::Text* EventLogItem::date() const { return date_.Get(); }
Engine::Text* EventLogItem::content() const { return content_.Get(); }

}  // namespace Norvane
