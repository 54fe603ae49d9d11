/*
 * Draws one event of the list. SetItemData stores the event record and calls Draw, which looks up
 * the Activity row for the type, then sets the time text and the badge from it. RefreshItemData
 * runs the same Draw on the stored record. InitItem has to bind the parts first, because Draw
 * writes through activitytime_.
 */
#include "events/ActivityListItem.h"

#include "account/NoticeModel.h"
#include "ui/panels/PanelParts.h"
#include "core/time/TimeManager.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityModel.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivityData.h"
#include "ui/resources/LocalDataManager.h"
#include "ui/widgets/UIEffects.h"

#include <fmt/format.h>

namespace Norvane {

// Can be called again on the same row: a reference that is already set is kept, and only empty
// ones are looked up.
void ActivityListItem::InitItem() {
    if (!itemBtn) itemBtn = gameObject()->GetOrAddComponent<Engine::Button>();
    if (!banner_) banner_ = PanelParts::Get<Engine::Image>(this, "banner");
    if (!chricon_) chricon_ = PanelParts::Get<Engine::Image>(this, "chricon");
    if (!chrpop_) chrpop_ = PanelParts::Get<Engine::Image>(this, "chrpop");
    if (!activityname_) activityname_ = PanelParts::Get<Engine::Image>(this, "activityname");
    if (!activitytime_) activitytime_ = PanelParts::Get<Engine::Text>(this, "activitytime");
    ItemDataView::InitItem();
}

// Releases the picture and text references; itemBtn and the held event stay, and InitItem can bind
// the parts again.
void ActivityListItem::Clear() {
    banner_.Reset();
    chricon_.Reset();
    chrpop_.Reset();
    activityname_.Reset();
    activitytime_.Reset();
}

std::optional<std::string> ActivityListItem::TimeText(int type, std::int64_t startTime, std::int64_t endTime) {
    switch (type) {
        case 1:
        case 7:
        case 14: {
            const DateTime start = TimeManager::GetCurrentDateTime(startTime);
            const DateTime end = TimeManager::GetCurrentDateTime(endTime);
            // Only hours and minutes are padded to two digits: 5 March 08:05 to 12 March 23:59
            // gives "3月5日08:05--3月12日23:59".
            return fmt::format("{0}月{1}日{2:02}:{3:02}--{4}月{5}日{6:02}:{7:02}", start.Month(), start.Day(), start.Hour(),
                               start.Minute(), end.Month(), end.Day(), end.Hour(), end.Minute());
        }
        case 2:
        case 3:
        case 4:
        case 9:
        case 12: return std::string();
        // nullopt is not the same as an empty string: Draw skips SetText for the first and blanks
        // the text for the second.
        case 8: return std::nullopt;
        // Type 0, which Draw passes for an event without an Activity row, ends up here too.
        default:
            Engine::Log::Info("默认activity item type : {0}", type);
            return std::string();
    }
}

// A notice counts as read once a non-zero value is stored under its id; the default of 0 makes a
// notice with no stored value unread.
bool ActivityListItem::AnyAnnouncementUnread() {
    for (const Notice* notice : NoticeModel::Instance().GetValidNotice())
        if (notice && LocalDataManager::Instance().GetIntWithId(LocalDataEnum::GameAnnounceRedPoint, notice->id, 0) == 0)
            return true;
    return false;
}

bool ActivityListItem::BadgeShown(int id, int type) {
    if (type == 12) return AnyAnnouncementUnread();
    return ServerRedPoints::CheckRedPoint(RedPointModuleType::ActivityPoint, id);
}

void ActivityListItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The entry
    // must hold exactly this shared_ptr type; otherwise, or when the pointer is null, the row
    // keeps the event it had.
    const auto* record = std::any_cast<std::shared_ptr<SprotoType::ActivityData>>(&data);
    if (!record || !*record) return;
    _activityData = *record;
    Draw();
}

// The data passed in goes to the base only; a different event has to come through SetItemData.
void ActivityListItem::RefreshItemData(int curIdx, const std::any& data) {
    ItemDataView::RefreshItemData(curIdx, data);
    Draw();
}

void ActivityListItem::Draw() {
    if (!_activityData) return;
    const Activity* row = ActivityModel::Instance().GetActivityById(_activityData->id());
    const int type = row ? row->type : 0;
    if (auto text = TimeText(type, _activityData->start_time(), _activityData->end_time()))
        PanelParts::SetText(activitytime_.Get(), *text);
    if (BadgeShown(_activityData->id(), type))
        UIEffects::AddRedPoint(kBadge, transform(), {0, 0});
    else
        UIEffects::ClearEffect(kBadge, transform());
}

Engine::Text* ActivityListItem::activitytime() const { return activitytime_.Get(); }

}  // namespace Norvane
