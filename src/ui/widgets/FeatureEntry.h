#pragma once
// The answers UGUIHelper's feature entries and reward display read from the features above the
// UI layer (the loading screen, the figure lock, the reward toasts and box, the item rows, the
// article finish, the guide's refetch, the jump rows' names). Each feature fills its answers when
// it installs; an unset answer logs a warning (or answers none) and nothing happens.
//
// The entries that open another feature's screen or send its request are typed entries (ports,
// core/ports/Ports.h) declared beside their callers, such as OpenFigureShelf or FetchCardLottery.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvane {

// One received reward item.
struct RewardItem {
    long long item_uid = 0;
    int item_id = 0;
    long long count = 0;
    long long got_time = 0;
    int decompose = 0;
};

// The item-table facts the reward split needs.
struct RewardItemRow {
    int type = 0;
    int subtype = 0;
    int effect_1 = 0;
};

class FeatureEntry {
public:
    using ResultCallback = std::function<void(int result)>;

    struct Services {
        // A random loading-screen row of a system (-1 for the other draw keys).
        std::function<std::any(int system)> randomLoading;
        // Opens the loading screen (AlwayTop) that loads `scene` additively and then calls loaded.
        std::function<void(const std::string& scene, const std::any& row, std::function<void()> loaded)> openLoading;
        std::function<int()> garageKitState;
        std::function<void(int textId)> showTextToast;
        std::function<void(const RewardItem& item)> showRewardToast;
        std::function<void(const std::vector<RewardItem>& items)> showRewardBox;
        std::function<std::optional<RewardItemRow>(int itemId)> itemRow;
        std::function<void(int articleId, ResultCallback)> readArticle;
        std::function<void(int articleId, ResultCallback)> finishArticle;
        std::function<void()> requestGuideData;
        // The tip name of a jump row, none when the row is missing.
        std::function<std::optional<std::string>(int skipId)> skipTipName;
    };

    static Services& services();
    static void Reset();
};

}  // namespace Norvane
