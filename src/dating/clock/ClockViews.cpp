/*
 * Builds the parts that alarm screens share and plays their sounds. Wheel and Tabs first look for
 * what the template brought along and return it untouched; otherwise they create the parts below
 * the given object and link them to the component they return. A repeated call therefore finds the
 * finished parts and does not build them twice. The sound steps keep no state here: the id of the
 * playing preview lives with the caller.
 */
#include "dating/clock/ClockViews.h"

#include "dating/clock/ClockManager.h"
#include "dating/tables/ClockRingModel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/NumberWheel.h"
#include "ui/widgets/TableGroup.h"
#include "ui/panels/PanelParts.h"

namespace Norvane::ClockViews {
namespace {

constexpr int kClickSound = 2112;
// 300 / 60 leaves room for five cells in the wheel's height.
constexpr float kCellHeight = 60, kWheelHeight = 300;

// An object may carry a plain transform, which has no size or anchors; it gets a RectTransform so
// that the layout calls can work on it.
Engine::RectTransform* Rect(Engine::GameObject* go) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) return rect;
    return go->AddComponent<Engine::RectTransform>();
}

}  // namespace

NumberWheel* Wheel(Engine::GameObject* object) {
    auto* wheel = object->GetOrAddComponent<NumberWheel>();
    // The cell template marks a finished wheel. It is assigned near the end of the building, and a
    // wheel that has one keeps its own sizes and scroll settings.
    if (wheel->item_temple) return wheel;
    Rect(object)->SetSizeDelta({150, kWheelHeight});
    auto* scroll = object->GetOrAddComponent<Engine::ScrollRect>();
    Engine::GameObject* content = PanelParts::Get<Engine::GameObject>(object, "Content");
    Engine::RectTransform* rect = Rect(content);
    // Anchored and pivoted at the top left, the content keeps its upper edge in place when its
    // height grows from 0.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({150, 0});
    auto* layout = content->GetOrAddComponent<Engine::VerticalLayoutGroup>();
    // The layout must leave the heights alone, so that cells keep kCellHeight instead of being
    // stretched or shrunk.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    scroll->SetContent(rect);
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(content, "Cell");
    Rect(cell)->SetSizeDelta({150, kCellHeight});
    PanelParts::Get<Engine::Text>(cell, "Label");
    wheel->item_temple = cell->GetOrAddComponent<NumberWheelItem>();
    Engine::GameObject* line = PanelParts::Get<Engine::GameObject>(object, "Line");
    Engine::RectTransform* lineRect = Rect(line);
    lineRect->SetSizeDelta({150, 0});
    wheel->reference = lineRect;
    return wheel;
}

TableGroup* Tabs(Engine::GameObject* object, int count) {
    auto* group = object->GetOrAddComponent<TableGroup>();
    // A group that already has tabs is returned as it is, whatever count says.
    if (!group->tableChilds.empty()) return group;
    for (int t = 0; t < count; ++t) {
        auto* tab = PanelParts::Get<TableBtn>(object, "tab" + std::to_string(t));
        if (!tab->button) tab->button = PanelParts::Get<Engine::Button>(tab->gameObject(), "");
        if (!tab->activeGo) tab->activeGo = PanelParts::Get<Engine::GameObject>(tab->gameObject(), "active");
        TableChilds pair;
        pair.tableBtn = tab;
        // Pairs are added in the order of t, so the index in the group equals the number in the
        // tab's name: a count of 3 gives tab0 to tab2 at 0 to 2.
        group->tableChilds.push_back(pair);
    }
    return group;
}

// Starting from -1, a click on 1001 plays it, a click on 1002 switches over, and a second click on
// 1002 stops it and sets the id back to -1.
void TogglePreview(int& playingId, const ClockRing& ring) {
    if (playingId == ring.id) {
        playingId = -1;
        ClockManager::StopClockSound();
        return;
    }
    playingId = ring.id;
    // The stop names no sound, so it has to come before the new one starts or it would silence
    // that one too.
    ClockManager::StopClockSound();
    ClockManager::PlayClockSound(ring.resName);
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kClickSound);
}

}  // namespace Norvane::ClockViews
