#pragma once
// The big map: the city map of the scene "BigMap" with one button per open place, the box with
// today's news or hot-search entry (with its like and dislike votes), the label of the player's
// next date, and two edge arrows whose badges point at marked places beyond the screen. The
// screen and the scene find each other through the bus on every show (OnBigMapWndOpen, answered
// by the scene's BigMapSceneView with OnEnterBigMap); the screen redraws on every show and every
// OnMainMapDataUpdate. Back closes the screen and unloads the scene.
//
//   BigMapPanel::Enter();              // fetch the map, then the loading screen, then the map
//   BigMapPanel::OpenBehindLoading();  // the loading screen and the map, with the map fetched
//
// The first build of an opening makes one button per 0.1 s, each fading in over 0.3 s; later
// refreshes make missing buttons at once. A place whose record is not open (state other than 1),
// a sub-place, a place without a button and an event place whose event is off get no button; a
// button whose place closes or whose event goes off is hidden. Touching a place enters it by its
// row's `leap` (HandleMapEnter); a place with sub-places opens its fold-out instead.
//
// Parts by path below the screen: topRoot (CommonTopBarInfo with backBtn); news with newsbg,
// newsbgicon, newstitlebg, newstitle, newsdate, newsdesc, likeBtn/likeimg, dislikeBtn/dislikeimg;
// date with datebg and date_info; left/lRedPoint and right/rRedPoint.
#include "engine/Ref.h"
#include "navigation/GameActivityProxy.h"
#include "navigation/MainMapModel.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <map>
#include <memory>

namespace Engine {
class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class BigMapSceneView;
class MapSceneBtnView;

class BigMapPanelData : public UIPanelData {};

class BigMapPanel : public UIPanel {
public:
    static constexpr const char* SceneName = "BigMap";
    static constexpr int MapLoadingSystem = 6;  // the loading pictures of the map and its places
    static constexpr const char* FadeTweenId = "BigMapPanel_DOFade";
    static constexpr float BuildStep = 0.1f;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float EdgeDistance = 375;  // half the 750-unit screen
    static constexpr const char* NewsTitle = "枫渡[NEWS]";
    static constexpr const char* HotSearchTitle = "澜屿城热搜榜";

    // The map's ways in, by a place row's `leap`.
    enum Leap {
        LeapGarden = 1,
        LeapFigures = 3,
        LeapDeepDiving = 21,
        LeapCardGame = 22,
        LeapDreamland = 23,
        LeapLottery = 24,
        LeapFirstRoom = 31,
        LeapLastRoom = 34,
        LeapTemple = 35,
    };

    static void Enter();
    static void OpenBehindLoading();

    // ---- what the screen does ----
    void RefreshMapScene();
    void RefreshSceneUI();
    void RefreshMapEvent();
    void RefreshMapDate();
    void OnDrag(Engine::Camera* camera, Engine::RectTransform* map);
    void OnPlaceBtnClick(const MainMap& row, MapSceneBtnView* button);
    void SelectChanged(MapSceneBtnView* button);
    void HandleMapEnter(const MainMap& row);
    void OnBackBtnClick();
    void OnLikeBtnClick();
    void OnDislikeBtnClick();

    BigMapSceneView* sceneView() const;
    MapSceneBtnView* currentView() const;
    // The top-level button of a place, or none.
    MapSceneBtnView* SceneButton(int placeId) const;
    const std::map<int, Engine::Ref<MapSceneBtnView>>& sceneUIData() const { return sceneUIData_; }

    Engine::Button* backBtn() const;
    Engine::Button* likeBtn() const;
    Engine::Button* dislikeBtn() const;
    Engine::Image* likeimg() const;
    Engine::Image* dislikeimg() const;
    Engine::Text* newstitle() const;
    Engine::Text* newsdesc() const;
    Engine::Text* newsdate() const;
    Engine::GameObject* date() const;
    Engine::Text* date_info() const;
    Engine::Image* left() const;
    Engine::Image* right() const;
    Engine::GameObject* lRedPoint() const;
    Engine::GameObject* rRedPoint() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

private:
    void OnEnterBigMap(int key, const EventArgs& args);
    void OnMainMapDataUpdate(int key, const EventArgs& args);
    void ReadMapData();
    void RefreshAll();
    Engine::Routine InitSceneUICo();
    Engine::Routine InitSceneUI();
    // The button of a record to fill, made when missing; none when the place gets no button
    // (the one it had is then hidden).
    MapSceneBtnView* PlaceButton(const GameActivityProxy::SceneRecord& record);
    MapSceneBtnView* CreateSceneUI(const MainMap& row);
    // The map (its drag area and place buttons) takes taps only while this screen is shown.
    void SetMapTakesTaps(bool on);

    std::shared_ptr<BigMapPanelData> mData;
    Engine::Ref<BigMapSceneView> sceneView_;
    Engine::Ref<MapSceneBtnView> currentView_;
    std::map<int, Engine::Ref<MapSceneBtnView>> sceneUIData_;
    GameActivityProxy::SceneList _mainMapSceneData;
    GameActivityProxy::EventRecord _mainMapEventData;
    GameActivityProxy::DateRecord _mainMapDateData;

    Engine::Ref<Engine::Button> back_, likeBtn_, dislikeBtn_;
    Engine::Ref<Engine::Image> newsbg_, newsbgicon_, newstitlebg_, likeimg_, dislikeimg_, left_, right_;
    Engine::Ref<Engine::Text> newstitle_, newsdate_, newsdesc_, dateInfo_;
    Engine::Ref<Engine::GameObject> news_, date_, lRedPoint_, rRedPoint_;
    Engine::Ref<Engine::RectTransform> datebg_;
};

}  // namespace Norvane
