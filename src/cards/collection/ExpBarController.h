#pragma once
// The experience bar of a people card on the detail screen's level page: its level label
// (" 3/5"), its experience label ("40/100") and its fill image, whose horizontal scale is the
// share of the level's experience collected.
//
// The bar runs ahead of the server: AddExp queues experience that drains over the given seconds,
// one step a frame; every level boundary it crosses raises the shown level, restarts the
// level-up effect and calls the level-up callback. When the queue is empty the bar reads the
// card's record again (SetInfo), so it ends on the server's values.
//
//   bar->Init(card, [this] { PlayLevelUpEfx(); });
//   bar->AddExp(gained, 0.5f);
//
// Parts by path below the bar: level_label, exp_label (texts), exp_bar (the fill image). The
// level map takes each level's `exp`, a negative one replaced by the previous row's. A level the
// map lacks (a record outside the table, or fewer than three rows at the top) reads 0, and a
// level with 0 to collect draws an empty bar; both are logged.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "tables/ArticleAttrModel.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class ExpBarController : public Engine::Component {
public:
    static constexpr const char* TypeName = "ExpBarController";
    static constexpr const char* kEffect = "Effect_Card_Upgrade_02";

    void Init(const ArticleAttr& card, std::function<void()> levelUpCallback);
    // Re-reads the record from the article service and shows it.
    void SetInfo();
    // Writes the labels and the fill.
    void UpdateInfo();
    // Queues experience to animate over `seconds` (with what is still queued).
    void AddExp(float amount, float seconds);
    // The experience still missing to the top level is 0 or less.
    bool IsLevelMax() const { return exp_last <= 0; }
    void HideEfx();

    Engine::Text* level_label = nullptr;
    Engine::Text* exp_label = nullptr;
    Engine::Image* exp_bar = nullptr;

    // ---- state ----
    int level = 0;
    int level_max = 0;
    float exp = 0;
    float exp_max = 0;
    float exp_last = 0;
    float exp_remain = 0;
    float exp_time = 0;
    float exp_speed = 0;
    const std::map<int, int>& levelMap() const { return map_; }
    Engine::GameObject* effect() const { return effect_.Get(); }

protected:
    void Awake() override { Bind(); }
    void Update() override;

private:
    void Bind();
    // The map's value of a level; 0 (logged) when the map lacks it.
    float MapValue(int key) const;

    bool bound_ = false;
    std::optional<ArticleAttr> card_;
    std::function<void()> levelUpCallback_;
    std::map<int, int> map_;
    // What was logged already: the levels the map lacks, the level last drawn empty.
    mutable std::set<int> missingLogged_;
    int emptyLogged_ = -1;
    Engine::Ref<Engine::GameObject> effect_;
};

}  // namespace Norvane
