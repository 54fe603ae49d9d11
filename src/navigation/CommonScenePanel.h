#pragma once
// A map scene: an ordinary place of the big map, shown in the scene "CommonScene" loaded over the
// map. The background is the place's picture for the time of day (a TexIcon id in the folder
// "SpdsBG"; a missing row shows white), it cannot be dragged, the objects of the hide-and-seek
// event hidden at this place hang on it, and when the server's entry record asks for it
// (effect_type 2) a standing-picture dialogue plays one frame after the first show (once per
// entry). Back unloads the scene and closes the screen; the big map below shows again.
//
// The screen and the scene find each other through the bus on every show (OnMapSceneWndOpen,
// answered by the scene's CommonSceneView with OnEnterMapScene). Parts: topRoot (CommonTopBarInfo
// with backBtn), title.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace SprotoType {
class MainMapEntrySceneData;
}

namespace Norvane {

class CommonSceneView;

class CommonScenePanelData : public UIPanelData {
public:
    int mapSceneId = 0;
    std::string sceneName;  // the scene to unload on leaving
    std::string tipsName;   // the place's name (carried, not shown)
    int picId = 0;          // the background's TexIcon id
    std::shared_ptr<SprotoType::MainMapEntrySceneData> entrySceneData;  // cleared once its dialogue started
};

class CommonScenePanel : public UIPanel {
public:
    static constexpr const char* SceneName = "CommonScene";
    static constexpr const char* BackgroundFolder = "SpdsBG";
    static constexpr const char* HiddenObjectsRoot = "fuRoot";
    static constexpr const char* HiddenObjectTemplate = "Prefabs/Activity/HideAndSeekItem";
    static constexpr int DialogueEffect = 2;
    static constexpr int LoadingSystem = 6;  // the loading pictures of the map scenes

    // Enters a place of the big map: asks the server (PEnterMainMapScene, chrId -1 for none) and,
    // after a successful reply only, loads the scene behind a loading picture and opens the
    // screen (Level1) with the place's name, picture and the reply's entry record.
    static void Enter(int mapSceneId, int chrId, const std::string& name, int picId);

    void RefreshSceneBackground();
    void OnBackBtnClick();
    // The hidden objects of the hide-and-seek event under the drag area's "fuRoot": state 1
    // shows them, 0 hides them, anything else rebuilds them (the panel base's hook).
    void PlaceHiddenObjects(int state);

    CommonSceneView* sceneView() const;
    const std::shared_ptr<CommonScenePanelData>& data() const { return mData; }
    Engine::Button* backBtn() const;
    Engine::Text* title() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void OnEnterMapScene(int key, const EventArgs& args);
    Engine::Routine CheckDialog();

    std::shared_ptr<CommonScenePanelData> mData;
    Engine::Ref<CommonSceneView> sceneView_;
    Engine::Ref<Engine::Button> back_;
    Engine::Ref<Engine::Text> title_;
};

}  // namespace Norvane
