/*
 * Runs the figure shelf screen: a scene camera renders the shelf into a texture, and drags or tab
 * clicks slide that camera along x. InitUI finds the shelf, binds it, and then builds the counts,
 * tabs and one button per slot. Update moves the camera by the remaining drag speed and refreshes
 * the tab highlight from the camera's position, so the highlight follows drags and tab moves
 * alike. A slot click opens the detail panel, or the unboxing layer if the figure is new;
 * clickView_ remembers that slot until the layer is dismissed. ClearUIComponents detaches the
 * camera from the texture before letting both go.
 */
#include "bonds/figures/ModelsPanel.h"

#include "bonds/figures/GarageKitModel.h"
#include "bonds/figures/ModelDetailPanelData.h"
#include "bonds/figures/ModelItemView.h"
#include "bonds/figures/ModelProxy.h"
#include "bonds/figures/ModelView.h"
#include "ui/widgets/FingerController.h"
#include "core/services/ProxyManager.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/GarageKitData.h"
#include "protocol/SprotoType/PViewGarageKitState.h"
#include "tables/DocModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Norvane {

NORVANE_REGISTER_PANEL(ModelsPanel)

namespace {

constexpr const char* kShelfTexture = "model_camera";
constexpr float kTabSpeed = 40.0f;       // camera units per second of a tab move
constexpr float kHighlightEvery = 0.5f;  // seconds between two tab highlights

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

}  // namespace

void ModelsPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ModelsPanelData>(data);
    if (!mData) mData = std::make_shared<ModelsPanelData>();
    mainmapSceneId = mData->mapSceneId;
    Engine::GameObject* root = gameObject();
    bg_ = PanelParts::Get<Engine::RawImage>(root, "bg");
    own_text_ = PanelParts::Get<Engine::Text>(root, "counts/own/own_text");
    active_text_ = PanelParts::Get<Engine::Text>(root, "counts/active/active_text");
    touch_ = PanelParts::Get<FingerController>(root, "touch");
    model_button_temple_ = PanelParts::Get<Engine::Button>(root, "buttons/model_button_temple");
    new_model_box_panel_ = PanelParts::Get<Engine::Button>(root, "new_model_box_panel");
    boxRawImage_ = PanelParts::Get<Engine::RawImage>(root, "new_model_box_panel/boxRawImage");
    new_model_box_ = PanelParts::Get<Engine::GameObject>(root, "new_model_box_panel/new_model_box");
    new_model_panel_ = PanelParts::Get<Engine::GameObject>(root, "new_model_box_panel/new_model_panel");
    new_model_icon_ = PanelParts::Get<Engine::Image>(root, "new_model_box_panel/new_model_panel/new_model_icon");
    new_model_ok_ = PanelParts::Get<Engine::Button>(root, "new_model_box_panel/new_model_panel/new_model_ok");
    new_model_share_ = PanelParts::Get<Engine::Button>(root, "new_model_box_panel/new_model_panel/new_model_share");
    effect_ = PanelParts::Get<Engine::GameObject>(root, "new_model_box_panel/effect");

    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnBack(); }), transform());

    modelProxy_ = ProxyManager::GetProxy<ModelProxy>();
    // The target has the size of the screen, and it exists before the shelf camera is pointed at
    // it below.
    texture_ = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32,
                                                       Engine::RenderTextureFormat::ARGB32);
    texture_->Create();
    if (Engine::RawImage* bg = bg_.Get()) bg->SetTexture(kShelfTexture);
    modelView_ = ModelView::FindInLoadedScenes();
    ModelView* view = modelView_.Get();
    if (view) {
        // Bind fills the camera, the section points and the slots, so it comes before every use of
        // them here. Without a shelf the panel still opens: the counts and tabs are built, and the
        // slot buttons are left out.
        view->Bind();
        if (Engine::Camera* camera = view->camera.Get()) camera->SetTargetTexture(texture_);
    } else {
        ShowLog(std::string("no ") + ModelView::kObjectName + " in the loaded scenes");
    }

    const ModelsInfo counts = GetModelsInfo();
    const DocModel& docs = DocModel::Instance();
    // The first count is owned out of all catalogue rows, the second unlocked out of owned. A new
    // text can change its width, so the layout around it is rebuilt after SetText.
    if (Engine::Text* t = own_text_.Get()) {
        t->SetText(docs.GetDocFormatById(kDocOwned, std::to_string(counts.obtain), std::to_string(counts.total)));
        if (Engine::Transform* parent = t->transform()->parent()) UIChildren::FixLayoutGroup(parent->gameObject());
    }
    if (Engine::Text* t = active_text_.Get()) {
        t->SetText(docs.GetDocFormatById(kDocActive, std::to_string(counts.active), std::to_string(counts.obtain)));
        if (Engine::Transform* parent = t->transform()->parent()) {
            // The inner group is laid out before the one around it, since the outer layout depends
            // on the inner size.
            UIChildren::FixLayoutGroup(parent->gameObject());
            if (Engine::Transform* grand = parent->parent()) UIChildren::FixLayoutGroup(grand->gameObject());
        }
    }

    if (FingerController* touch = touch_.Get()) touch->onDrag.AddListener([this](FingerController* f) { OnDrag(f); }, this);

    tabs_.clear();
    int index = 0;
    // The order of these names is the tab index, which OnTabClick uses to pick from
    // cameraPositions and UpdateTab compares with CurrentTab. It has to match the order of the
    // points in the scene.
    for (const char* name : {"tavin", "quen", "mirel", "sorra"}) {
        TableBtn* tab = PanelParts::Get<TableBtn>(root, name);
        if (!tab->button) tab->button = tab->gameObject()->GetOrAddComponent<Engine::Button>();
        if (!tab->activeGo) tab->activeGo = PanelParts::Get<Engine::GameObject>(tab->gameObject(), "activeGo");
        if (!tab->deactiveGo) tab->deactiveGo = PanelParts::Get<Engine::GameObject>(tab->gameObject(), "deactiveGo");
        // The index is captured by value, so each tab keeps its own number while the loop counts
        // on.
        UIInput::AddOnClickEvent(tab->button.Get(), this, [this, index] { OnTabClick(index); });
        tabs_.emplace_back(tab);
        ++index;
    }

    if (view && model_button_temple_) {
        Engine::Camera* camera = view->camera.Get();
        // Makes as many buttons as there are slots and ties button i to slot i. Init receives the
        // shelf camera only after the slot has its button.
        UIRows::FillGroupView<Engine::Button>(
            model_button_temple_.Get(), static_cast<int>(view->models.size()), [this, view, camera](int i, Engine::Button* button) {
                ModelItemView* slot = view->models[static_cast<std::size_t>(i)].Get();
                if (!slot) return;
                slot->button = button;
                slot->Init(camera);
                // The click holds a Ref, so a slot that went away with its scene arrives as null
                // and OnSlotClick ignores it.
                Engine::Ref<ModelItemView> held(slot);
                UIInput::AddOnClickEvent(button, this, [this, held] { OnSlotClick(held.Get()); }, true);
            });
    }

    SetShown(new_model_box_panel_ ? new_model_box_panel_->gameObject() : nullptr, false);
    SetShown(new_model_panel_.Get(), false);

    efxAnimatorBoxOpen_ = root->GetOrAddComponent<Engine::Animator>();
    if (new_model_box_) UIEffects::AddEffect("Effect_GarageKit_BoxStay_01", new_model_box_->transform(), this);
    if (effect_) UIEffects::AddEffect("Effect_GarageKit_BoxStay_02", effect_->transform(), this);
}

void ModelsPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(new_model_box_panel_.Get(), this, [this] { Onnew_model_box_panelClick(); });
    UIInput::AddOnClickEvent(new_model_ok_.Get(), this, [this] { Onnew_model_okClick(); });
    UIInput::AddOnClickEvent(new_model_share_.Get(), this, [this] { Onnew_model_shareClick(); });
}

// Walks the catalogue, not the player's records, so figures without a record still count in the
// total. With three rows, of which one has state 0, one has state 110 and one has no record, the
// result is total 3, obtain 2 and active 1. A negative state counts in the total only.
ModelsPanel::ModelsInfo ModelsPanel::GetModelsInfo() const {
    ModelsInfo info;
    for (const GarageKit& row : GarageKitModel::Instance().GetGarageKits()) {
        ++info.total;
        auto record = modelProxy_ ? modelProxy_->GetGarageKitData(row.id) : nullptr;
        if (!record) continue;
        const int state = static_cast<int>(record->state());
        if (state >= 0) ++info.obtain;
        if (ModelProxy::ActionUnlocked(state)) ++info.active;
    }
    return info;
}

// Only stores the horizontal speed; Update does the moving, which lets the shelf glide on after
// the last drag event.
void ModelsPanel::OnDrag(FingerController* touch) {
    if (touch) dragSpeed = touch->dragSpeed.x;
}

void ModelsPanel::Update() {
    UIPanel::Update();
    // This part runs before the early return for a zero drag speed, because a tab move shifts the
    // camera without any drag and the highlight has to follow it.
    if (highlighting_) {
        highlightWait_ -= Engine::Time::deltaTime();
        if (highlightWait_ <= 0) UpdateTab();
    }
    ModelView* view = modelView_.Get();
    if (!view || dragSpeed == 0) return;
    Engine::Camera* camera = view->camera.Get();
    if (!camera) return;
    Engine::Transform* t = camera->transform();
    Engine::Vector3 p = t->localPosition();
    // The sign is reversed: a positive drag speed moves the camera to smaller x, so the shelf
    // seems to follow the finger. The clamp holds the camera between 0 and kMaxX.
    p.x = std::clamp(p.x - dragSpeed * Engine::Time::deltaTime() * kDragScale, 0.0f, kMaxX);
    t->SetLocalPosition(p);
    // Slows the glide by a fixed step per frame without letting it turn round. With a step of 2, a
    // speed of -5 goes to -3, then -1, then 0.
    dragSpeed = std::copysign(std::max(std::fabs(dragSpeed) - inertia, 0.0f), dragSpeed);
    if (dragSpeed == 0) dragSpeed = 0;  // no -0 left behind
}

// Slides the camera to the section's point. The sound plays even if the shelf, the point or the
// camera is missing, and then nothing moves.
void ModelsPanel::OnTabClick(int index) {
    PlaySound(kSoundTab);
    ModelView* view = modelView_.Get();
    if (!view || index < 0 || static_cast<std::size_t>(index) >= view->cameraPositions.size()) return;
    Engine::Camera* camera = view->camera.Get();
    Engine::Transform* target = view->cameraPositions[static_cast<std::size_t>(index)].Get();
    if (!camera || !target) return;
    // Touch is off during the move, so that a new drag does not pull the camera against the tween;
    // the completion callback turns it on again.
    if (FingerController* touch = touch_.Get()) touch->SetEnabled(false);
    Engine::Transform* t = camera->transform();
    const Engine::Vector3 end = target->localPosition();
    // The time grows with the distance along x, which keeps the speed constant: 20 units take 0.5
    // seconds, and a click on the section already in view takes 0.
    const float duration = std::fabs(t->localPosition().x - end.x) / kTabSpeed;
    Engine::Ref<FingerController> touch(touch_.Get());
    Engine::Tweens::LocalMove(t, end, duration).SetEase(Engine::Ease::Linear).OnComplete([touch] {
        if (FingerController* f = touch.Get()) f->SetEnabled(true);
    });
}

// Takes the last point that is not to the right of the camera, which relies on the points being in
// ascending x. With points at 0, 10, 20 and 30, a camera at 12 gives 1 and one at exactly 20 gives
// 2, so a finished tab move selects its own tab. Left of the first point, or without a shelf, the
// answer is 0.
int ModelsPanel::CurrentTab() const {
    ModelView* view = modelView_.Get();
    if (!view || !view->camera) return 0;
    const float x = view->camera->transform()->localPosition().x;
    int current = 0;
    for (std::size_t i = 0; i < view->cameraPositions.size(); ++i)
        if (Engine::Transform* p = view->cameraPositions[i].Get(); p && p->localPosition().x <= x) current = static_cast<int>(i);
    return current;
}

// Switches both looks of every tab, then restarts the wait, so Update calls it again about half a
// second later.
void ModelsPanel::UpdateTab() {
    const int current = CurrentTab();
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        TableBtn* tab = tabs_[i].Get();
        if (!tab) continue;
        const bool on = static_cast<int>(i) == current;
        SetShown(tab->activeGo.Get(), on);
        SetShown(tab->deactiveGo.Get(), !on);
    }
    highlightWait_ = kHighlightEvery;
}

// Highlights at once and does not wait for the first interval, so the right tab is marked as soon
// as the screen shows.
void ModelsPanel::StartHighlight() {
    highlighting_ = true;
    UpdateTab();
}

void ModelsPanel::StopHighlight() { highlighting_ = false; }

void ModelsPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    StopHighlight();
    StartHighlight();
}

void ModelsPanel::OnHide() {
    StopHighlight();
    UIPanel::OnHide();
}

void ModelsPanel::OnClose() { StopHighlight(); }

// Handles a click on a shelf slot. A slot without a catalogue row or without a player record is
// ignored, so figures the player has no record of do not react.
void ModelsPanel::OnSlotClick(ModelItemView* slot) {
    if (!slot || !slot->info || !slot->data) return;
    PlaySound(kSoundSlot);
    ServerRedPoints::ClickRedPoint(RedPointModuleType::Garagekit, slot->id);
    if (modelProxy_) modelProxy_->RequestViewGarageKitState(slot->id, nullptr);
    // The hint goes off at once, without waiting for the server's answer to the report above.
    SetShown(slot->hint.Get(), false);
    const int state = static_cast<int>(slot->info->state());
    // The hundreds digit decides: state 10 is still new and goes to the box, while state 110 opens
    // the detail panel.
    if (ModelProxy::IsNew(state)) {
        ShowNewModel(slot);
        return;
    }
    auto open = std::make_shared<ModelDetailPanelData>();
    open->data = slot->data;
    open->state = state;
    open->rare = static_cast<int>(slot->info->rare());
    UIMgr::OpenPanel("ModelDetailPanel", UILevel::Level1, open);
}

// Prepares the box layer for one new figure: blurred backdrop, icon, then the layer itself. The
// icon is set while new_model_panel is still hidden, so it is ready when the figure is revealed.
void ModelsPanel::ShowNewModel(ModelItemView* slot) {
    if (!slot || !slot->data) return;
    UIBlur::GenerateBlurBackground(boxRawImage_.Get(), false);
    if (Engine::Image* icon = new_model_icon_.Get())
        if (AtlasManager* atlas = AtlasManager::Instance())
            if (auto sprite = atlas->GetIconById(slot->data->pic)) icon->SetSprite(sprite->name, sprite->size);
    SetShown(boxLayer(), true);
    // Puts the box back to full size for each new figure.
    if (Engine::GameObject* box = new_model_box_.Get()) box->transform()->SetLocalScale({1, 1, 1});
    // Onnew_model_box_panelClick reads this slot; until it is set, a click on the box does
    // nothing.
    clickView_ = slot;
}

Engine::GameObject* ModelsPanel::boxLayer() const {
    return new_model_box_panel_ ? new_model_box_panel_->gameObject() : nullptr;
}

// Opens the box: reports the figure as seen, starts the reveal and blocks further clicks. The
// reveal does not wait for the reply.
void ModelsPanel::Onnew_model_box_panelClick() {
    ModelItemView* slot = clickView_.Get();
    if (!slot) return;
    const int id = slot->id;
    Engine::Ref<ModelItemView> held(slot);
    if (modelProxy_) {
        modelProxy_->RequestViewGarageKitState(id, [held, id](const RecordPtr& rsp) {
            auto reply = std::dynamic_pointer_cast<SprotoType::PViewGarageKitState::response>(rsp);
            if (!reply || reply->result() != 0) return;
            ModelProxy* figures = ProxyManager::GetProxy<ModelProxy>();
            // A push replaces the record object in the proxy's list, so the slot would go on
            // holding the old one and its old state. Reading it again by id lets the next click
            // see the current state. The slot is held by Ref, because the reply can come after the
            // shelf is gone.
            if (ModelItemView* s = held.Get(); s && figures) s->info = figures->GetGarageKitData(id);
        });
    }
    Engine::Animator* animator = efxAnimatorBoxOpen_.Get();
    if (animator && animator->HasParameter("play")) {
        animator->SetTrigger("play");  // the unboxing animation reveals the new figure
    } else {
        // A screen without its unboxing animation shows the new figure at once.
        SetShown(new_model_panel_.Get(), true);
    }
    // One click per box: a second one would send the report and start the animation again.
    // Onnew_model_okClick lifts the block.
    if (Engine::Button* box = new_model_box_panel_.Get()) box->SetInteractable(false);
}

// Dismisses the revealed figure and puts the layer back to its starting state, ready for the next
// new figure.
void ModelsPanel::Onnew_model_okClick() {
    if (Engine::Animator* animator = efxAnimatorBoxOpen_.Get()) animator->SetTrigger("reset");
    if (Engine::Button* box = new_model_box_panel_.Get()) {
        if (auto* image = box->gameObject()->GetComponent<Engine::Image>()) image->SetColor({1, 1, 1, 0});
        // Without this the next box would stay blocked by the click that opened this one.
        box->SetInteractable(true);
    }
    SetShown(boxLayer(), false);
    SetShown(new_model_panel_.Get(), false);
    // Forgets the slot last, so a later click on the box has no figure to report until
    // ShowNewModel sets one.
    clickView_ = nullptr;
}

// The shelf scene belongs to this screen's visit, so leaving closes the panel and then starts
// unloading the scene.
void ModelsPanel::OnBack() {
    CloseSelf(true);
    Engine::SceneManager::UnloadSceneAsync(kScene);
}

void ModelsPanel::ClearUIComponents() {
    StopHighlight();
    // The camera lives in the scene and not in this panel, so it has to release the render texture
    // here, while modelView_ can still reach it and before texture_ is reset.
    if (ModelView* view = modelView_.Get())
        if (Engine::Camera* camera = view->camera.Get()) camera->SetTargetTexture(nullptr);
    modelView_ = nullptr;
    clickView_ = nullptr;
    texture_.reset();
    bg_ = boxRawImage_ = nullptr;
    own_text_ = active_text_ = nullptr;
    touch_ = nullptr;
    model_button_temple_ = new_model_box_panel_ = new_model_ok_ = new_model_share_ = nullptr;
    new_model_box_ = new_model_panel_ = effect_ = nullptr;
    new_model_icon_ = nullptr;
    efxAnimatorBoxOpen_ = nullptr;
    tabs_.clear();
}

}  // namespace Norvane
