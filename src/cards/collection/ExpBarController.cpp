/*
 * Draws a card's level and experience and animates gains. Init maps each level to the experience
 * it needs, SetInfo takes the state from the card's record, AddExp queues a gain, and Update plays
 * it out frame by frame. When the queue is empty SetInfo reads the record again, so the record
 * should hold the new values by then or the bar falls back to the old ones.
 */
#include "cards/collection/ExpBarController.h"

#include "articles/service/ArticleProxy.h"
#include "cards/collection/CardProgress.h"
#include "cards/collection/CardExpModel.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ArticleData.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {

// Runs once, so a repeated Init keeps the parts already found.
void ExpBarController::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    level_label = PanelParts::Get<Engine::Text>(go, "level_label");
    exp_label = PanelParts::Get<Engine::Text>(go, "exp_label");
    exp_bar = PanelParts::Get<Engine::Image>(go, "exp_bar");
}

void ExpBarController::Init(const ArticleAttr& card, std::function<void()> levelUpCallback) {
    Bind();
    card_ = card;
    levelUpCallback_ = std::move(levelUpCallback);
    map_.clear();
    int previous = 0;
    for (const CardExp* row : CardProgress::LevelsOf(card.rare)) {
        // A negative value repeats the preceding row's: 100, 200, -1 is stored as 100, 200, 200. A
        // negative first row becomes 0.
        const int value = row->exp < 0 ? previous : row->exp;
        map_.emplace(row->level, value);
        previous = value;
    }
    Engine::Transform* parent = exp_bar ? exp_bar->transform()->parent() : nullptr;
    // The effect is created once and hangs beside the bar, under its parent, where the bar's
    // horizontal scaling does not stretch it.
    if (!effect_) effect_ = UIEffects::AddEffect(kEffect, parent, UIChildren::GetSelfUIPanel(transform()));
    SetInfo();
}

float ExpBarController::MapValue(int key) const {
    auto it = map_.find(key);
    if (it != map_.end()) return static_cast<float>(it->second);
    // Each missing level is logged once, because this can be asked again on later frames.
    if (missingLogged_.insert(key).second)
        Engine::Log::Warn("card {0}: the experience bar has no level {1}", card_ ? card_->id : 0, key);
    return 0;
}

void ExpBarController::SetInfo() {
    if (!card_) return;
    const ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    ArticleProxy::Record record = articles ? articles->GetArticleById(card_->id) : nullptr;
    level_max = static_cast<int>(map_.size());
    // A card without a record is drawn as level 1 with no experience.
    level = record ? record->card_lv() : 1;
    // With no levels at all the clamp is skipped, since its upper bound would lie below its lower
    // one.
    if (level_max > 0 && (level < 1 || level > level_max)) {
        Engine::Log::Warn("card {0}: level {1} is outside its {2} levels", card_->id, level, level_max);
        level = std::clamp(level, 1, level_max);
    }
    exp = record ? static_cast<float>(record->card_exp()) : 0.0f;
    exp_max = MapValue(level);
    // What is left up to the top: at level 2 with 50 of 200 and a third level of 300, it is 150 +
    // 300 = 450.
    exp_last = exp_max - exp;
    for (const auto& [key, value] : map_)
        if (key > level) exp_last += static_cast<float>(value);
    // At the top level both figures are made equal, so the bar is full whenever that value is
    // above 0.
    if (level == level_max) exp = exp_max = MapValue(level_max - 2);
    UpdateInfo();
}

void ExpBarController::UpdateInfo() {
    if (level_label) level_label->SetText(fmt::format(" {0}/{1}", level, level_max));
    // The casts cut off the fractions that arise during the animation.
    if (exp_label) exp_label->SetText(fmt::format("{0}/{1}", static_cast<long long>(exp), static_cast<long long>(exp_max)));
    if (!exp_bar) return;
    float share = 0;
    if (exp_max > 0) {
        share = exp / exp_max;
    } else if (emptyLogged_ != level) {
        // Remembering the level keeps this warning from repeating on every frame.
        emptyLogged_ = level;
        Engine::Log::Warn("card {0}: level {1} has no experience to collect; the bar is drawn empty",
                          card_ ? card_->id : 0, level);
    }
    exp_bar->transform()->SetLocalScale({share, 1, 1});
}

void ExpBarController::AddExp(float amount, float seconds) {
    exp_remain += amount;
    exp_last -= amount;
    exp_time += seconds;
    // Gains overlap: with 80 left over 0.4 s, adding 50 over 0.5 s gives 130 / 0.9, about 144 per
    // second. The floor avoids dividing by a time that has run down to 0 or below.
    exp_speed = exp_remain / std::max(exp_time, 0.01f);
}

void ExpBarController::HideEfx() {
    if (Engine::GameObject* e = effect_.Get()) e->SetActive(false);
}

void ExpBarController::Update() {
    if (exp_remain <= 0) return;
    const float dt = Engine::Time::deltaTime();
    // The last step is cut to what remains, so the gain is never overshot.
    const float step = std::min(exp_remain, exp_speed * dt);
    exp_remain -= step;
    exp_time -= dt;
    exp += step;
    if (exp >= exp_max) {
        // The surplus carries over: 90 + 30 against 100 leaves 20 in the next level.
        exp -= exp_max;
        level += 1;
        if (level > level_max) {
            level = level_max;
            exp = exp_max = MapValue(level_max - 2);
        } else {
            exp_max = MapValue(level);
        }
        if (Engine::GameObject* e = effect_.Get()) {
            // Switching off and on again restarts an effect that is still active from the previous
            // level.
            e->SetActive(false);
            e->SetActive(true);
        }
        // The callback sees the new level in the fields, but the labels are redrawn only
        // afterwards.
        if (levelUpCallback_) levelUpCallback_();
    }
    UpdateInfo();
    if (exp_remain <= 0) {
        // Leftover time is cleared so that it does not slow down or speed up the next gain.
        exp_time = 0;
        SetInfo();
    }
}

}  // namespace Norvane
