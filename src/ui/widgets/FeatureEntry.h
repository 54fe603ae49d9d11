#pragma once
// Where the feature entries of UGUIHelper (map scenes, lottery, figures, dreams, card battle,
// deep diving, reward display, article finish) meet the subsystems that own those features.
// Each subsystem installs its services here at start-up; an entry whose service is missing logs
// a warning and does nothing, so the framework runs before the features have landed.
//
// Requests call `done` only for a successful reply (result 0); a failed reply never calls back.
// Openers open one screen (through UIMgr, with the screen's own data type).
#include <any>
#include <functional>
#include <map>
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

// What an entry hands to a request or a screen.
struct EntryArgs {
    int mapId = 0;
    int chrId = -1;
    std::string sceneName;
    std::string tipsName;
    int picId = 0;
    int id = 0;
    std::any data;  // the reply's record (an entry-scene record for the map)
};

class FeatureEntry {
public:
    using Done = std::function<void(const EntryArgs& reply)>;
    using Request = std::function<void(const EntryArgs& args, Done done)>;
    using Opener = std::function<void(const EntryArgs& args)>;
    using ResultCallback = std::function<void(int result)>;

    struct Services {
        std::map<std::string, Request> requests;  // "RequestEnterMap", "RequestCardLotteryData", ...
        std::map<std::string, Opener> openers;    // by screen class name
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

    // Runs the named request; false (logged) when nobody installed it.
    static bool Ask(const std::string& request, const EntryArgs& args, Done done);
    // Opens the named screen; false (logged) when nobody installed its opener.
    static bool Open(const std::string& screen, const EntryArgs& args);
};

}  // namespace Norvane
