#pragma once
// The feature entries the map, the main screen and the event screens call: into the lottery, the
// figure shelf, a room, the dreamland, the card game, deep diving, a scene behind the loading
// screen, and the reward display. They reach the features above the UI layer through typed entries
// and ports (core/ports/Ports.h).
//
// The other small UI jobs have one type each: UIChildren (templates and children), UIInput (tap,
// press and swipe binding), UILayers, UIEffects (effects and badges), UILooks (fades and button
// looks), UIBlur (blurred backdrops), UITexts (number and time texts) and UIRows (repeated rows).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvane {

struct LoadingRow;
struct RewardItem;

class UGUIHelper {
public:
    static void HandleEnterLottery();
    static void HandleEnterModel(int mapSceneId);
    // Into the room of character chrId (1-based), coming from map scene mapSceneId.
    static void HandleEnterRoom(int chrId, int mapSceneId);
    static void HandleEnterDreamland();
    static void HandleEnterDeepHyponsis();
    static void HandleEnterDeepDiving();
    // Opens the loading screen with a random loading picture of the system, loading `scene`
    // additively, and calls `loaded` once the scene is in (a warning and nothing while nobody
    // provides the LoadingScreen port).
    static void LoadSceneBehindLoading(const std::string& scene, int loadingSystem, std::function<void()> loaded);
    // The same with a loading picture the caller drew (nullptr: the loading screen's own).
    static void LoadSceneBehindLoading(const std::string& scene, std::shared_ptr<LoadingRow> row,
                                       std::function<void()> loaded);
    static void ShowReward(const std::vector<RewardItem>& items);
    static void ShowRewardTips(const std::vector<RewardItem>& items);
    static void FinishArticle(int articleId);
    // The lottery's share buttons; nothing is shared from the lottery yet.
    static void ShareTo(int /*shareWay*/) {}
};

}  // namespace Norvane
