/*
 * Turns a table row into a tappable picture. Attach equips the object and hooks the tap, then
 * InitData keeps a copy of the row and draws from it; a later tap runs OnIconBtnClick, which
 * checks the event's state and sends the request with the kept id. The two text readers share one
 * splitter and differ in number type and in how many parts they use.
 */
#include "events/hideandseek/HideAndSeekItem.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper2.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/RecurringEvents.h"
#include "items/rewards/RewardExtension.h"
#include "navigation/GameActivityProxy.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/UIInput.h"

#include <string>
#include <vector>

namespace Norvane {
namespace {

// The parts of the text between ',' (blanks kept: the number readers skip them).
std::vector<std::string_view> Parts(std::string_view text) {
    // Empty parts are kept so later numbers hold their place: "1,,2" gives "1", "" and "2", and
    // empty text gives one empty part. The views point into the caller's text and must not outlive
    // it.
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return parts;
}

}  // namespace

HideAndSeekItem* HideAndSeekItem::Attach(Engine::GameObject* item, const HideAndSeek& row) {
    if (!item) return nullptr;
    auto* view = item->GetOrAddComponent<HideAndSeekItem>();
    Engine::Button* button = item->GetComponent<Engine::Button>();
    if (!button) button = item->AddComponent<Engine::Button>();
    // InitData fetches this Image through icon to set the picture, so both have to be in place
    // before it runs.
    if (!item->GetComponent<Engine::Image>()) item->AddComponent<Engine::Image>();
    view->icon = button;
    Engine::Ref<HideAndSeekItem> self(view);
    UIInput::AddOnClickEvent(button, view, [self] {
        if (HideAndSeekItem* v = self.Get()) v->OnIconBtnClick();
    });
    view->InitData(row);
    return view;
}

Engine::Vector3 HideAndSeekItem::ReadRotation(std::string_view text) {
    const auto parts = Parts(text);
    // Angles are read as whole numbers; parts after the third are ignored.
    float v[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
        v[i] = static_cast<float>(StringHelper2::ToInt(parts[i], 0));
    return {v[0], v[1], v[2]};
}

Engine::Vector3 HideAndSeekItem::ReadPosition(std::string_view text) {
    const auto parts = Parts(text);
    // Only x and y are read, as floats; z is 0 even if the text has a third part.
    float v[2] = {0, 0};
    for (std::size_t i = 0; i < 2 && i < parts.size(); ++i) v[i] = StringHelper2::ToFloat(parts[i], 0);
    return {v[0], v[1], 0};
}

void HideAndSeekItem::InitData(const HideAndSeek& row) {
    _data = row;
    if (Engine::Button* button = icon.Get())
        PanelParts::SetAtlasIcon(button->gameObject()->GetComponent<Engine::Image>(), row.resource, true);
    Engine::Transform* t = transform();
    // rate is a percentage applied to all three axes: 150 gives a scale of 1.5.
    const float scale = static_cast<float>(row.rate) * 0.01f;
    t->SetLocalScale({scale, scale, scale});
    t->SetLocalEulerAngles(ReadRotation(row.rotation));
    t->SetLocalPosition(ReadPosition(row.pos));
}

void HideAndSeekItem::OnIconBtnClick() {
    GameActivityProxy* service = ProxyManager::GetProxy<GameActivityProxy>();
    RecurringEvents* family = RecurringEvents::Current();
    const auto& seek = service ? service->GetHideAndSeekData() : nullptr;
    // Only state 1 lets a claim through; a tap in another state, or without the proxy or its data,
    // does nothing.
    if (!family || !seek || seek->state() != 1) return;
    // The reply handler captures nothing, so the reward box can open even if this item is gone by
    // then.
    family->RequestGetHideAndSeekReward(_data.id, [](const RecurringEvents::Items& items) {
        MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items));
    });
}

}  // namespace Norvane
