/*
 * Shows one banner for a character's raised values and closes it again by itself. Opening binds
 * the parts, showing fills them from the panel data, and a coroutine then fades the banner in,
 * counts the number up, holds, fades out, reports to the callback and closes. The filling step
 * also sets the extra hold time and the visibility that the coroutine reads, so it must run first.
 * Tweens are stopped before the panel is destroyed.
 */
#include "mail/PlayerPropTipsPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tables/CharacterModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIChildren.h"
#include "ui/panels/PanelParts.h"

#include <cmath>
#include <fmt/format.h>

namespace Norvane {

void PlayerPropTipsPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<PlayerPropTipsPanelData>(data);
    SetLayerSortIndex(kSortIndex);
    Engine::GameObject* root = gameObject();
    canvasGroup_ = canvasGroup();
    nameText_ = PanelParts::Get<Engine::Text>(root, "contentBg/nameText");
    rpup_ = PanelParts::Get<Engine::Text>(root, "contentBg/rpup");
    rpupadd_ = PanelParts::Get<Engine::Text>(root, "contentBg/rpup/rpupadd");
    lovevalueup_ = PanelParts::Get<Engine::Transform>(root, "contentBg/lovevalueup")->gameObject();
    subContent_ = PanelParts::Get<Engine::Transform>(root, "contentBg/subContent")->gameObject();
    contentBg_ = PanelParts::Get<Engine::Transform>(root, "contentBg")->gameObject();
    // The first six children of the row holder, in order: row i is property key i + 1.
    Engine::GameObject* rows = subContent_.Get();
    for (int i = 0; i < kRows; ++i) {
        Engine::GameObject* row = rows && static_cast<int>(rows->childCount()) > i ? rows->GetChild(static_cast<std::size_t>(i))
                                                                                   : nullptr;
        // Falls back to the name when the holder has too few children: i = 2 looks for prop3,
        // which stands for property key 3.
        if (!row) row = PanelParts::Get<Engine::Transform>(rows, fmt::format("prop{}", i + 1))->gameObject();
        PropItems[static_cast<std::size_t>(i)] = row;
    }
}

void PlayerPropTipsPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    SetData();
    // A repeated show refreshes the texts above but starts no second routine, which would set two
    // fades on the same canvas group.
    if (showRoutine_) {
        ShowLog("the banner is already showing");
        return;
    }
    showRoutine_ = StartCoroutine(ShowRoutine());
}

void PlayerPropTipsPanel::SetData() {
    const auto& changed = mData->propChanged;
    const Character* row = CharacterModel::Instance().GetCharacterById(mData->chrId);
    if (auto* t = nameText_.Get()) t->SetText(row ? row->name : std::string());
    // Everything optional is hidden first, so a part shown earlier doesn't stay when its key is
    // absent now.
    PanelParts::SetShown(lovevalueup_.Get(), false);
    if (auto* t = rpup_.Get()) t->gameObject()->SetActive(false);
    PanelParts::SetShown(subContent_.Get(), false);
    if (changed.count(kRpKey)) {
        addition = 0;
        if (auto* t = rpup_.Get()) t->gameObject()->SetActive(true);
    }
    if (changed.count(kLoveKey)) PanelParts::SetShown(lovevalueup_.Get(), true);
    if (!changed.empty()) {
        bool anyRow = false;
        for (int i = 0; i < kRows; ++i) {
            const bool rose = changed.count(i + 1) > 0;
            PanelParts::SetShown(PropItems[static_cast<std::size_t>(i)].Get(), rose);
            anyRow = anyRow || rose;
        }
        if (anyRow) {
            PanelParts::SetShown(subContent_.Get(), true);
            // Runs after the reset to 0 above, so property rows win when both kinds are present:
            // the banner then holds for 1 s instead of 0.5 s.
            addition = 0.5f;
        }
    }
    // The inner holder is laid out before the background around it, whose layout can depend on the
    // holder's new size.
    UIChildren::FixLayoutGroup(subContent_.Get());
    UIChildren::FixLayoutGroup(contentBg_.Get());
}

Engine::Routine PlayerPropTipsPanel::ShowRoutine() {
    // The panel can be destroyed while the routine waits, so members are touched after a wait only
    // once this reference has been tested.
    Engine::Ref<PlayerPropTipsPanel> self(this);
    const auto& changed = mData->propChanged;
    StartNum = mData->origin;
    int increase = 0;
    if (auto it = changed.find(kRpKey); it != changed.end()) {
        increase = it->second;
        if (auto* t = rpupadd_.Get()) t->SetText(std::to_string(increase));
    }
    Engine::CanvasGroup* group = canvasGroup_.Get();
    if (!group) co_return;
    group->SetAlpha(0.01f);
    Engine::TweenRef fadeIn = Engine::UiTweens::Fade(group, 1, kFade);
    if (auto* t = rpup_.Get(); t && t->gameObject()->activeSelf()) {
        Engine::Ref<Engine::Text> text(t);
        const float from = static_cast<float>(StartNum);
        auto get = [self, from] { return self ? static_cast<float>(self->StartNum) : from; };
        auto set = [self, text](float v) {
            PlayerPropTipsPanel* panel = self.Get();
            if (!panel) return;
            panel->StartNum = static_cast<int>(std::lround(v));
            if (auto* label = text.Get()) label->SetText(fmt::format("共鸣度: {0}", panel->StartNum));
        };
        // With an origin of 120 and an increase of 30 the label counts from 120 to 150, rounded to
        // whole numbers on the way. StartNum holds the number on show.
        Engine::Tweens::To(get, set, static_cast<float>(mData->origin + increase), kFade)
            .SetId(kCountTweenId)
            .SetTarget(t);
    }
    // Waits on the tween itself, not on a fixed time, so the hold begins only when the fade has
    // ended.
    auto faded = [fadeIn] { return !fadeIn.IsActive(); };
    co_await Engine::WaitUntil(faded);
    co_await Engine::WaitSeconds(addition + 0.5);
    if (!self || !canvasGroup_) co_return;
    Engine::TweenRef fadeOut = Engine::UiTweens::Fade(canvasGroup_.Get(), 0, kFade);
    auto gone = [fadeOut] { return !fadeOut.IsActive(); };
    co_await Engine::WaitUntil(gone);
    if (!self) co_return;
    if (mData->callback) mData->callback(true);
    CloseSelf(false);
}

// Two kills are needed: the fades have the canvas group as target, while the count-up targets the
// label and is found by its id.
void PlayerPropTipsPanel::KillTweens() {
    if (auto* group = canvasGroup_.Get()) {
        Engine::Tweens::KillTarget(group);
        group->SetAlpha(0);
    }
    Engine::Tweens::Kill(kCountTweenId);
}

// The tweens go first, while the canvas group can still be reached.
void PlayerPropTipsPanel::OnBeforeDestroy() {
    KillTweens();
    UIPanel::OnBeforeDestroy();
}

void PlayerPropTipsPanel::OnDisable() {
    Engine::Log::Info("OnDisable");
    if (auto* group = canvasGroup_.Get()) group->SetAlpha(0);
}

// An index outside 0 to kRows - 1 gives null instead of reading past the array.
Engine::GameObject* PlayerPropTipsPanel::PropItem(int i) const {
    return i >= 0 && i < kRows ? PropItems[static_cast<std::size_t>(i)].Get() : nullptr;
}

Engine::CanvasGroup* PlayerPropTipsPanel::group() const { return canvasGroup_.Get(); }
Engine::Text* PlayerPropTipsPanel::nameText() const { return nameText_.Get(); }
Engine::Text* PlayerPropTipsPanel::rpup() const { return rpup_.Get(); }
Engine::Text* PlayerPropTipsPanel::rpupadd() const { return rpupadd_.Get(); }
Engine::GameObject* PlayerPropTipsPanel::lovevalueup() const { return lovevalueup_.Get(); }
Engine::GameObject* PlayerPropTipsPanel::subContent() const { return subContent_.Get(); }

NORVANE_REGISTER_PANEL(PlayerPropTipsPanel)

}  // namespace Norvane
