#pragma once
// One pack of a time-limited offer: its title picture by character, its reward cells, the struck
// reference price and the price, and the buy button while the pack can still be bought (the
// bought mark once it is). Parts by path below the view: role, items/item_temple (a reward
// cell), buy, org_price, org_price_icon, price, had.
//
// The offer's rules shared by both offer screens live here too: when an offer may be shown, how
// a pack's rewards and prices are drawn.
#include "engine/Component.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class TimeLimitPackData;
class TimeLimitPackDataDetail;
}  // namespace SprotoType

namespace Norvane {

struct Recharge;
struct TimeLimitPack;
struct TimeLimitPackPush;
class RewardItemView;

class TimePackageView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.TimePackageView";
    static constexpr const char* kCountDownPrefix = "剩余购买时间：";
    static constexpr const char* kRolePrefix = "TimeLimitPack_txt_name0";
    static constexpr float kCellIconSize = 86.0f;
    static constexpr int kHelpDoc = 6516;
    static constexpr int kSound = 4534;

    // Fills the view; hidden when the pack's Recharge row or its reward row is missing.
    void Init(const TimeLimitPack& package, const SprotoType::TimeLimitPackDataDetail& info);

    // The offer's row when the offer may be shown: a record whose state is not -1, with pack
    // entries and an id that names a TimeLimitPackPush row; none otherwise.
    static const TimeLimitPackPush* ValidOffer(const std::shared_ptr<SprotoType::TimeLimitPackData>& info);
    // Rebuilds the reward cells of a pack from its Recharge row's reward row; false (and no
    // cells) when that row is missing.
    static bool FillRewards(RewardItemView* templ, const Recharge& recharge, bool smallIcons);
    // The struck price (after "￥" for type 1, after the icon for type 2, bare otherwise) and the
    // price to pay.
    static void ShowPrices(const TimeLimitPack& package, Engine::Text* orgPrice, Engine::GameObject* orgPriceIcon,
                           Engine::Text* price);

    const Recharge* recharge = nullptr;
    Engine::Image* role = nullptr;
    RewardItemView* item_temple = nullptr;
    Engine::Button* buy = nullptr;
    Engine::Text* org_price = nullptr;
    Engine::GameObject* org_price_icon = nullptr;
    Engine::Text* price = nullptr;
    Engine::GameObject* had = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
