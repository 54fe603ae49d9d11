#pragma once
// The collect-map event's screen: the nine map pieces with those drawn, the fragment and fish
// counts, the draw button (a draw, or the final reward at stage 3; hidden with the closing text at
// stage 4), the marker of a reward waiting on a piece, the event's dates, and the ways to the cat
// feeding, the shop, the dialogue history and two help texts. It reads and changes the event only
// through the collect-map family (CollectMapEvent) and redraws its counts on 2022.
//
// A draw runs as one sequence behind `mask`: the piece appears, 2 s of real time later the reward
// box shows, once it is confirmed the piece's dialogue plays, the record is fetched again and, when
// the draw completed the map, the closing dialogue plays and the record is fetched once more (the
// server has then moved on to the final reward); then the mask lifts. The closing dialogue of a
// hub opened at stage 2 is followed by that fetch too. A reward with no visible item (no box) and
// a piece without a dialogue go straight on to the next step.
//
// Parts by path below the screen: map1 .. map9 (images with an animator and a child "point"),
// locate, drawingMapBtn with its text drawingMapBtn/drawingMapBtnDesc, finalTips, pieceCount, pieceHelpBtn, fishCount,
// feedCatBtn, shopBtn, historyBtn, helpTipsBtn, activity_time, mask.
#include "engine/Liveness.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/GameObject.h"

#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityDrawingData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class GameActivityProxy;

class CollectMapPanelData : public UIPanelData {};

class CollectMapPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CollectMapPanel";
    static constexpr int kPieces = 9;
    static constexpr double kAppearSeconds = 2.0;
    static constexpr const char* kAppearState = "CollectMappannel_appear";
    static constexpr const char* kLocateEffect = "Effect_MapPos";
    static constexpr const char* kBadge = "RedPoint2";
    static constexpr int kDocFinished = 311;
    static constexpr int kDocRewardWaiting = 315;
    static constexpr int kDocDraw = 316;
    static constexpr int kDocFinalReward = 317;
    static constexpr int kDocFewFragments = 321;
    static constexpr int kDocHelp = 6526;
    static constexpr int kDocPieceHelp = 6528;

    void ProcessMsg(int eventId, QMsg* msg) override;

    void OnDrawingMapBtnClick();
    void OnFeedCatBtnClick();
    void OnShopBtnClick();
    void OnHistoryBtnClick();
    void OnGetLocateRewardBtnClick();
    void OnHelpTipsBtnClick();
    void OnPieceHelpBtnClick();
    void OnbackBtnClick();
    void OnDrawingMapDataUpdate(int key, const EventArgs& args);
    void OnFeedCatCallback(int rewardMapId);
    void SetMapActive(int mapId, int active);

    // The dialogue ids the history lists for a record: the opening (stage above 0), the cat's
    // introduction (once seen), each drawn piece's dialogue in the record's order (pieces 1 to 9
    // whose row has one), the closing (stage above 2).
    static std::vector<int> HistoryOf(const SprotoType::ActivityDrawingData& data);
    // Plays a standing-picture dialogue at Level2 and calls back with its ending; an id of -1 (no
    // dialogue) calls back at once.
    static void ShowSpd(int spdId, std::function<void()> callback);

    const std::shared_ptr<SprotoType::ActivityDrawingData>& DrawingMapData() const { return DrawingMapData_; }
    Engine::Image* map(int id) const;
    Engine::Button* locate() const { return locate_.Get(); }
    Engine::Button* drawingMapBtn() const { return drawingMapBtn_.Get(); }
    Engine::Text* drawingMapBtnDesc() const { return drawingMapBtnDesc_.Get(); }
    Engine::Text* finalTips() const { return finalTips_.Get(); }
    Engine::Text* pieceCount() const { return pieceCount_.Get(); }
    Engine::Text* fishCount() const { return fishCount_.Get(); }
    Engine::Text* activity_time() const { return activity_time_.Get(); }
    Engine::GameObject* mask() const { return mask_.Get(); }
    Engine::Button* feedCatBtn() const { return feedCatBtn_.Get(); }
    Engine::Button* shopBtn() const { return shopBtn_.Get(); }
    Engine::Button* historyBtn() const { return historyBtn_.Get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void RefreshNum();
    void RefreshRedPoint();
    void LocateReward();
    void ShowDrawnPiece(int mapId);
    void AfterDrawReward(std::shared_ptr<SprotoType::ActivityDrawingData> drawn, int mapId);
    // After the closing dialogue: the record again (the server has moved on to the final
    // reward), then `then`.
    void FetchAfterClosing(std::function<void()> then);
    void OpenFeedCat();
    void SetMask(bool shown);

    std::shared_ptr<CollectMapPanelData> mData;
    GameActivityProxy* activityProxy = nullptr;
    std::shared_ptr<SprotoType::ActivityDrawingData> DrawingMapData_;
    std::vector<Engine::Ref<Engine::Image>> maps;
    Engine::Ref<Engine::Button> locate_, drawingMapBtn_, pieceHelpBtn_, feedCatBtn_, shopBtn_, historyBtn_, helpTipsBtn_;
    Engine::Ref<Engine::Text> drawingMapBtnDesc_, finalTips_, pieceCount_, fishCount_, activity_time_;
    Engine::Ref<Engine::GameObject> mask_;
    Engine::Liveness liveness_;
};

}  // namespace Norvane
