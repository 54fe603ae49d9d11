/*
 * Shows a place of the map: Enter requests entry through GameActivityProxy, loads the scene and
 * then opens the panel with what the reply brought. Panel and scene meet through events: OnShow
 * announces the panel, and OnEnterMapScene delivers the CommonSceneView that the background and
 * the hidden objects need. Until a view has arrived, both leave the scene alone. A dialogue
 * carried by the entry record is played once, and the back button unloads the scene along with
 * closing the panel.
 */
#include "navigation/CommonScenePanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "navigation/BackgroundDragUI.h"
#include "navigation/CommonSceneView.h"
#include "navigation/GameActivityProxy.h"
#include "navigation/HideAndSeekModel.h"
#include "navigation/DrawHiddenObject.h"
#include "navigation/PlayPlaceDialogue.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UGUIHelper.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(CommonScenePanel)

void CommonScenePanel::Enter(int mapSceneId, int chrId, const std::string& name, int picId) {
    GameActivityProxy* proxy = ProxyManager::GetProxy<GameActivityProxy>();
    if (!proxy) {
        Engine::Log::Warn("CommonScenePanel: no event service to enter place {}", mapSceneId);
        return;
    }
    // The callbacks can run after Enter has returned, so they capture copies; `name` is a
    // reference parameter and could dangle otherwise. chrId serves the request alone and is not
    // handed to the panel.
    proxy->RequestEnterMap(mapSceneId, chrId,
                           [mapSceneId, name, picId](const GameActivityProxy::EntryRecord& entry,
                                                     const GameActivityProxy::GardenRecord&) {
                               UGUIHelper::LoadSceneBehindLoading(SceneName, LoadingSystem, [mapSceneId, name, picId, entry] {
                                   auto data = std::make_shared<CommonScenePanelData>();
                                   data->mapSceneId = mapSceneId;
                                   data->sceneName = SceneName;
                                   data->tipsName = name;
                                   data->picId = picId;
                                   data->entrySceneData = entry;
                                   UIMgr::OpenPanel<CommonScenePanel>(UILevel::Level1, data, false);
                               });
                           });
}

void CommonScenePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CommonScenePanelData>(data);
    mainmapSceneId = mData->mapSceneId;
    Engine::GameObject* root = gameObject();
    back_ = PanelParts::Get<CommonTopBarInfo>(root, "topRoot")->backBtn();
    title_ = PanelParts::Get<Engine::Text>(root, "title");
}

void CommonScenePanel::RegisterUIEvent() {
    subscriptions_.Listen<&CommonScenePanel::OnEnterMapScene>(GameSystemEvents::OnEnterMapScene, this);
    UIInput::AddOnClickEvent(back_.Get(), this, [this] { OnBackBtnClick(); });
}

void CommonScenePanel::ClearUIComponents() {
    back_ = nullptr;
    title_ = nullptr;
}

void CommonScenePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (Engine::Text* t = title_.Get()) t->SetText("");
    QEventSystem::SendEvent(GameSystemEvents::OnMapSceneWndOpen);
    // Covers a view that is already known; when there is none the call returns early, and
    // OnEnterMapScene repeats it once one arrives.
    RefreshSceneBackground();
    StartCoroutine(CheckDialog());
}

void CommonScenePanel::OnEnterMapScene(int, const EventArgs& args) {
    // The first argument must hold a CommonSceneView pointer. The lookup and the pointer it finds
    // are checked apart, because either can be null.
    CommonSceneView* const* view = EventArg::Get<CommonSceneView*>(args, 0);
    if (!view || !*view) return;
    sceneView_ = *view;
    // The background of a map scene does not move.
    if (BackgroundDragUI* drag = (*view)->dragUI()) drag->canDrag = false;
    RefreshSceneBackground();
}

void CommonScenePanel::RefreshSceneBackground() {
    RefreshInnerData(-1);
    CommonSceneView* view = sceneView_.Get();
    if (!view || !view->background()) return;
    // A picId without a texture sets an empty name instead of keeping the earlier picture.
    auto texture = TexIconModel::Instance().GetTextureById(mData->picId, BackgroundFolder);
    view->background()->SetTexture(texture ? texture->name() : std::string());
}

Engine::Routine CommonScenePanel::CheckDialog() {
    // Held in a local so that the record outlives the wait for the next frame and can be marked as
    // played afterwards.
    const auto entry = mData ? mData->entrySceneData : nullptr;
    if (!entry || entry->effect_type() != DialogueEffect) co_return;
    co_await Engine::NextFrame();
    // Place and hour are packed into one number: place 3 at 14 o'clock gives 3 * 100 + 14 = 314.
    // Hours stay below 100, so two places cannot collide.
    Ports::Call(PlayPlaceDialogue{entry->effect_id(), TimeManager::CurrentDateTime().Hour() + mData->mapSceneId * 100});
    // Shown again (after the dialogue, for one) the screen does not play it again.
    entry->set_effect_type(-1);
    entry->set_effect_id(0);
}

void CommonScenePanel::OnBackBtnClick() {
    // Enter loaded this scene, so leaving unloads it before the panel closes; an empty name skips
    // the unload.
    if (mData && !mData->sceneName.empty()) Engine::SceneManager::UnloadSceneAsync(mData->sceneName);
    CloseSelf();
}

// state 1 shows the group of hidden objects, 0 hides it, and another value rebuilds it from the
// event data. The group is created on first use, under the object that carries the view's
// BackgroundDragUI. Without a view or its drag part, or with a place id of -1, nothing happens.
void CommonScenePanel::PlaceHiddenObjects(int state) {
    CommonSceneView* view = sceneView_.Get();
    BackgroundDragUI* drag = view ? view->dragUI() : nullptr;
    if (!drag || mainmapSceneId == -1) return;
    Engine::GameObject* area = drag->gameObject();
    Engine::GameObject* root = nullptr;
    if (Engine::Transform* found = area->transform()->Find(HiddenObjectsRoot)) {
        root = found->gameObject();
    } else {
        root = Engine::GameObject::Create(HiddenObjectsRoot, area);
        root->AddComponent<Engine::RectTransform>();
        root->transform()->SetLocalPosition({0, 0, 0});
        root->transform()->SetLocalScale({1, 1, 1});
    }
    if (state == 1 || state == 0) {
        root->SetActive(state == 1);
        return;
    }
    // Cleared before the event is checked, so an event that is not in state 1 or has no positions
    // leaves the group empty rather than stale.
    UIChildren::ClearChilds(root->transform());
    GameActivityProxy* service = ProxyManager::GetProxy<GameActivityProxy>();
    const auto& seek = service ? service->GetHideAndSeekData() : nullptr;
    if (!seek || seek->state() != 1 || !seek->pos_list()) return;
    for (std::int32_t id : *seek->pos_list()) {
        const HideAndSeek* row = HideAndSeekModel::Instance().GetHideAndSeekById(id);
        // The list can name objects of other places: with id 5 on map 3 and id 6 on map 4, place 3
        // gets only the object "5". An id without a row is skipped.
        if (!row || row->map != mainmapSceneId) continue;
        Engine::Transform* item = UIChildren::AddChild(root->transform(), HiddenObjectTemplate);
        if (!item) continue;
        item->gameObject()->SetName(std::to_string(id));
        Ports::Call(DrawHiddenObject{item->gameObject(), row});
    }
}

CommonSceneView* CommonScenePanel::sceneView() const { return sceneView_.Get(); }
Engine::Button* CommonScenePanel::backBtn() const { return back_.Get(); }
Engine::Text* CommonScenePanel::title() const { return title_.Get(); }

void CommonScenePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CommonScenePanel:]framework message {} is not handled by this screen", eventId);
}

}  // namespace Norvane
