#pragma once
// A place button of the big map: the place's picture and name, its marks (the date, the news,
// hidden objects and pending rewards of the home place), the running event's dates of an event
// place, the selection highlight, and for a place with sub-places the fold-out of their buttons.
// A touch goes to the screen's handler with the place's row and the button.
//
// Parts by path below the button's object: sceneBtn, maskBtn (closes an open fold-out),
// foldpoint (the fold-out) with foldline (a filled line), foldroot (the sub-place buttons) and
// foldExtBtn (their template, itself a MapSceneBtnView), icon, placeName, activity with time_desc,
// eventImg (the news mark), choose (the highlight), redPoint, datePoint.
//
// Marks: the date mark shows when the player's date is at this place or at one of its sub-places;
// otherwise the red mark shows when the news is at this place, when a hidden object of the
// running hide-and-seek event is at this place, or, for the home place 1001, when the garden or
// the room items have a server mark or the shop's express badge is on.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "navigation/MainMapModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace SprotoType {
class MainMapSceneData;
}

namespace Norvane {

class MapSceneBtnView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "MapSceneBtnView";
    static constexpr int IconBase = 160000;  // TexIcon id of a place's picture = place id + this
    static constexpr const char* IconFolder = "Map";
    static constexpr const char* NewsEffect = "Effect_BigMap_News";
    static constexpr int HomePlace = 1001;
    static constexpr int GardenBadgeId = 0;
    static constexpr int RoomItemsBadgeId = 802;
    static constexpr int ShopExpressBadge = 50008;
    static constexpr float FoldLineFill = 0.6f;
    static constexpr float FoldStepSeconds = 0.2f;
    static void RegisterType();

    using Callback = std::function<void(const MainMap& row, MapSceneBtnView* button)>;

    // Fills a top-level place button (its sub-place buttons included).
    void Init(const MainMap& row, Callback callback);
    // Fills a sub-place button of a fold-out.
    void InitSubMenu(const MainMap& row, Callback callback);
    void RefreshEventMark();
    void RefreshRedOrDatePoint();
    void UnFoldSecondarySubmenu();
    void FoldSecondarySubmenu();
    void OnPlaceBtnClick();
    void OnMaskBtnClick() { FoldSecondarySubmenu(); }
    void SetChosen(bool on);

    const MainMap* mapInfo() const { return _mapInfo ? &*_mapInfo : nullptr; }
    const std::shared_ptr<SprotoType::MainMapSceneData>& mapData() const { return _mapData; }
    const std::vector<Engine::Ref<MapSceneBtnView>>& subMenu() const { return subMenu_; }
    bool hasDatePoint = false;
    bool hasEventPoint = false;

    Engine::Button* sceneBtn() const;
    Engine::Button* maskBtn() const;
    Engine::GameObject* foldpoint() const;
    Engine::Image* foldline() const;
    Engine::Text* placeName() const;
    Engine::RawImage* icon() const;
    Engine::GameObject* activity() const;
    Engine::Text* time_desc() const;
    Engine::GameObject* eventImg() const;
    Engine::GameObject* choose() const;
    Engine::GameObject* redPoint() const;
    Engine::GameObject* datePoint() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void BindParts();
    void Keep(const MainMap& row, Callback callback);
    bool NewsIsHere() const;
    bool HiddenObjectIsHere() const;

    std::optional<MainMap> _mapInfo;
    std::shared_ptr<SprotoType::MainMapSceneData> _mapData;
    Callback _callback;
    std::vector<Engine::Ref<MapSceneBtnView>> subMenu_;
    Engine::Sequence _Sequence;
    bool bound_ = false;

    Engine::Ref<Engine::Button> sceneBtn_, maskBtn_;
    Engine::Ref<Engine::GameObject> foldpoint_, activity_, eventImg_, choose_, redPoint_, datePoint_, foldroot_;
    Engine::Ref<Engine::Image> foldline_;
    Engine::Ref<MapSceneBtnView> foldExtBtn_;
    Engine::Ref<Engine::Text> placeName_, timeDesc_;
    Engine::Ref<Engine::RawImage> icon_;
};

}  // namespace Norvane
