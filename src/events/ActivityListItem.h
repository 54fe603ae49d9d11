#pragma once
// One row of the event list: a banner template named by the event's Activity row
// (resBanner_menu) whose pictures are fixed in the template, the event's time span as text and
// the badge "RedPoint2" at the top-right corner. Entry data: a
// std::shared_ptr<SprotoType::ActivityData>.
//
// Time text by the event's type: 1, 7 and 14 "M月D日HH:mm--M月D日HH:mm" (start, then end, on the
// server's calendar); 2, 3, 4, 9 and 12 empty; 8 as the template has it; any other empty, with a
// log line. Badge: for type 12 while a valid announcement is unread, otherwise while the server
// marks the event (ActivityPoint, its id).
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <cstdint>
#include <optional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityData;
}

namespace Norvane {

class ActivityListItem : public ItemDataView {
public:
    static constexpr const char* NAME = "ActivityListItem";
    static constexpr const char* kBadge = "RedPoint2";

    std::string ComponentName() const override { return NAME; }
    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    // Redraws the held event (a refresh of the shown rows).
    void RefreshItemData(int curIdx, const std::any& data) override;
    void Clear();

    // The time text of an event of that type (nullopt: keep the template's text).
    static std::optional<std::string> TimeText(int type, std::int64_t startTime, std::int64_t endTime);
    // Some announcement valid now has not been read.
    static bool AnyAnnouncementUnread();
    // The row's badge state for an event of that id and type.
    static bool BadgeShown(int id, int type);

    const std::shared_ptr<SprotoType::ActivityData>& activityData() const { return _activityData; }
    Engine::Text* activitytime() const;

private:
    void Draw();

    std::shared_ptr<SprotoType::ActivityData> _activityData;
    Engine::Ref<Engine::Image> banner_;
    Engine::Ref<Engine::Image> chricon_;
    Engine::Ref<Engine::Image> chrpop_;
    Engine::Ref<Engine::Image> activityname_;
    Engine::Ref<Engine::Text> activitytime_;
};

}  // namespace Norvane
