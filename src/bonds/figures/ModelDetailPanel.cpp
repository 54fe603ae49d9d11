/*
 * Shows one figure in a small 3D set drawn into a texture, with its texts, its still or moving
 * pose and ways on to the story card and the figure camera. InitUI binds the parts, builds the
 * figure and hooks up the finger gestures; RegisterUIEvent comes after it, because it presses one
 * of the bound pose buttons to set the first state. Arrow buttons only set flags that Update turns
 * into rotation, while drags and pinches write to the transform and camera directly from values
 * kept at their start. Update also opens a dialogue once after a delay. Both kinds of turning act
 * on rotate_, so the finger input is switched off while an arrow is held.
 */
#include "bonds/figures/ModelDetailPanel.h"

#include "bonds/figures/GarageKitModel.h"
#include "bonds/figures/ModelCameraAndroidPanel.h"
#include "bonds/figures/ModelCameraController.h"
#include "bonds/figures/ModelProxy.h"
#include "ui/widgets/FingerController.h"
#include "cards/collection/CardsSimpleDetailPanel.h"
#include "core/events/EventArgs.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/platform/AndroidMgr.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Norvane {

NORVANE_REGISTER_PANEL(ModelDetailPanel)

namespace {

constexpr const char* kDetailTexture = "model_detail_camera";
constexpr const char* kFigureTemplateFolder = "Prefabs/Model/";

bool ActionUnlocked(int state) { return ModelProxy::ActionUnlocked(state); }

}  // namespace

// Takes hundredths and drops what the two decimals do not need: 250 gives "2.50" and then "2.5",
// 300 gives "3.00" and then "3", 5 stays "0.05". Whole numbers keep their own zeros because
// stripping stops at the point: 1000 gives "10".
std::string ModelDetailPanel::FormatRare(int rare) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", rare / 100.0);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point is left at the end only when both decimals were zeros.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

Engine::Transform* ModelDetailPanel::rotateTransform() const { return rotate_.Get(); }
Engine::Camera* ModelDetailPanel::camera() const { return camera_.Get(); }
Engine::Animator* ModelDetailPanel::animator() const { return animator_.Get(); }
Engine::GameObject* ModelDetailPanel::figure() const { return figure_.Get(); }
ModelCameraController* ModelDetailPanel::cameraController() const { return cameraController_.Get(); }

void ModelDetailPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ModelDetailPanelData>(data);
    // Data that is missing or of another type is replaced by an empty one, so the other methods
    // can read mData without a null check. Its row, mData->data, may still be null and is checked
    // where it is used.
    if (!mData) mData = std::make_shared<ModelDetailPanelData>();
    Engine::GameObject* root = gameObject();
    model_texture_ = PanelParts::Get<Engine::RawImage>(root, "model_texture");
    share_ = PanelParts::Get<Engine::Button>(root, "share");
    show_static_ = PanelParts::Get<Engine::Button>(root, "show_static");
    show_dynamic_ = PanelParts::Get<Engine::Button>(root, "show_dynamic");
    left_ = PanelParts::Get<Engine::GameObject>(root, "left");
    right_ = PanelParts::Get<Engine::GameObject>(root, "right");
    name_ = PanelParts::Get<Engine::Text>(root, "name");
    rare_ = PanelParts::Get<Engine::Text>(root, "rare");
    detail_ = PanelParts::Get<Engine::Text>(root, "detail");
    icon_ = PanelParts::Get<Engine::Button>(root, "icon");
    photo_ = PanelParts::Get<Engine::Button>(root, "photo");
    model_content_ = PanelParts::Get<Engine::GameObject>(root, "model_content");
    touch_ = PanelParts::Get<FingerController>(root, "touch");
    rotate_ = PanelParts::Get<Engine::Transform>(root, "model_content/rotate");
    model_parent_ = PanelParts::Get<Engine::Transform>(root, "model_content/rotate/model_parent");
    camera_ = PanelParts::Get<Engine::Camera>(root, "model_content/camera");
    if (Engine::GameObject* set = model_content_.Get()) cameraController_ = set->GetComponentInChildren<ModelCameraController>();

    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnbackClick(); }), transform());

    // The set's camera draws into this texture rather than onto the screen; ClearUIComponents
    // takes it from the camera again before letting go of it.
    texture_ = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32,
                                                       Engine::RenderTextureFormat::ARGB32);
    texture_->Create();
    if (Engine::RawImage* image = model_texture_.Get()) image->SetTexture(kDetailTexture);
    if (Engine::Camera* cam = camera_.Get()) cam->SetTargetTexture(texture_);

    const GarageKit* row = mData->data;
    // Without a row the texts keep what the layout gave them and no figure is built.
    if (row) {
        if (Engine::Text* t = name_.Get()) t->SetText(row->name);
        if (Engine::Text* t = rare_.Get())
            t->SetText(FormatRare(mData->rare) + DocModel::Instance().GetDocContentById(kDocPercent));
        if (Engine::Text* t = detail_.Get()) t->SetText(row->desc);
        const TexIcon* icon = TexIconModel::Instance().GetTexIconById(row->model);
        auto tpl = icon ? Engine::Resources::LoadTemplate(kFigureTemplateFolder + icon->picName) : nullptr;
        if (tpl && model_parent_) {
            Engine::GameObject* figure = Engine::Instantiate(*tpl, model_parent_->gameObject());
            figure->transform()->SetLocalPosition({0, 0, 0});
            // Multiplies the template's own scale, so differences in size between templates are
            // kept.
            figure->transform()->SetLocalScale(figure->transform()->localScale() * kTemplateScale);
            figure_ = figure;
            animator_ = figure->GetComponentInChildren<Engine::Animator>();
        } else {
            ShowLog("no figure template for " + std::to_string(row->id));
        }
    }
    // Whole-number division, so the step applies from a ratio of exactly 2 upwards: 2160 by 1080
    // gives 2 and counts as tall, 1920 by 1080 gives 1 and does not. The max keeps a zero width
    // from dividing by zero.
    if (Engine::Screen::height() / std::max(Engine::Screen::width(), 1) >= 2)
        if (Engine::Camera* cam = camera_.Get()) {
            Engine::Transform* t = cam->transform();
            t->SetLocalPosition(t->localPosition() + Engine::Vector3{0, 0, 1});
            // The controller springs the camera back to its rest place: the rest place moves too,
            // or the tall-screen step would be undone as soon as the controller runs.
            if (ModelCameraController* c = cameraController_.Get(); c && c->cameraTransform() == t)
                c->staticPos = c->staticPos + Engine::Vector3{0, 0, 1};
        }
    timer = 0;
    if (FingerController* touch = touch_.Get()) {
        touch->onDragStart.AddListener([this](FingerController* f) { OnDragStart(f); }, this);
        touch->onDrag.AddListener([this](FingerController* f) { OnDrag(f); }, this);
        touch->onDrag2FingerStart.AddListener([this](FingerController* f) { OnDrag2FingerStart(f); }, this);
        touch->onDrag2Finger.AddListener([this](FingerController* f) { OnDrag2Finger(f); }, this);
    }
}

// The finger input goes off at once on the press, not only at the next frame, so that the press on
// the arrow is not taken for a drag as well. On release it is switched on here, and Update turns
// it off again if the other arrow is still held.
void ModelDetailPanel::HoldArrow(bool& flag, bool down) {
    flag = down;
    if (FingerController* touch = touch_.Get()) touch->SetEnabled(!down);
}

void ModelDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(share_.Get(), this, [this] { OnshareClick(); });
    UIInput::AddOnClickEvent(show_static_.Get(), this, [this] { Onshow_staticClick(); });
    UIInput::AddOnClickEvent(show_dynamic_.Get(), this, [this] { Onshow_dynamicClick(); });
    UIInput::AddOnClickEvent(icon_.Get(), this, [this] { OniconClick(); });
    UIInput::AddOnClickEvent(photo_.Get(), this, [this] { OnphotoClick(); });
    if (EventTriggerListener* l = EventTriggerListener::GetListener(left_.Get())) {
        l->onPointerDown.AddListener([this](Engine::GameObject*) { HoldArrow(rotateLeft, true); }, this);
        l->onPointerUp.AddListener([this](Engine::GameObject*) { HoldArrow(rotateLeft, false); }, this);
    }
    if (EventTriggerListener* r = EventTriggerListener::GetListener(right_.Get())) {
        r->onPointerDown.AddListener([this](Engine::GameObject*) { HoldArrow(rotateRight, true); }, this);
        r->onPointerUp.AddListener([this](Engine::GameObject*) { HoldArrow(rotateRight, false); }, this);
    }
    // Pressing the button in code runs its whole handler, so the marks, the animator speed and,
    // for an unlocked action, the red point and the update event all follow from one path. The
    // click handlers above have to be registered before this.
    Engine::Button* first = ActionUnlocked(mData->state) ? show_dynamic_.Get() : show_static_.Get();
    if (first) first->onClick.Invoke();
}

void ModelDetailPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Lets Update open a dialogue again for this showing.
    hasShown = false;
    // Music that is already playing goes on; the panel's own track starts only in silence.
    if (AudioManager* audio = AudioManager::Instance(); audio && !audio->IsBgmAudioPlaying())
        audio->Play(kMusic, true, true, 1.0f);
}

void ModelDetailPanel::Update() {
    UIPanel::Update();
    const bool top = IsTop();
    // Set anew every frame, which also covers another panel opening above this one or closing
    // again.
    if (FingerController* touch = touch_.Get()) touch->SetEnabled(top && !rotateLeft && !rotateRight);
    // While another panel lies on top, the arrows do not turn the figure and the dialogue delay
    // stands still.
    if (!top) return;
    if (Engine::Transform* t = rotate_.Get()) {
        Engine::Vector3 e = t->localEulerAngles();
        // With both arrows held the steps cancel out and the figure rests. The step is per frame
        // and is not scaled by the frame time.
        float turn = 0;
        if (rotateLeft) turn -= kArrowStep;
        if (rotateRight) turn += kArrowStep;
        if (turn != 0) t->SetLocalEulerAngles({e.x, e.y + turn, e.z});
    }
    if (hasShown) return;
    timer += Engine::Time::deltaTime();
    // The delay comes from the constants table, in the same unit as the added-up frame times; the
    // dialogue waits until the timer has gone past it.
    if (timer <= static_cast<float>(ConstDataModel::Instance().GetIntById(kConstDialogueDelay))) return;
    // Set before the list is looked at, so a figure without dialogues is not parsed again in each
    // frame.
    hasShown = true;
    // The ids are separated by semicolons: "12;15;20" gives three dialogues to pick from.
    const std::vector<int> ids = mData->data ? StringHelper::String2IdList(mData->data->dsid, ';') : std::vector<int>{};
    if (ids.empty()) return;
    auto open = std::make_shared<StandingPicDialogPanelData>();
    // The list is known not to be empty here, so there is at least index 0 to draw.
    open->m_SPDialogMsgBody.Id = ids[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())))];
    UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, open);
}

// The mark is a "choose" object found through the button's object; a button without one is left as
// it is.
void ModelDetailPanel::SetChosen(Engine::Button* button, bool on) {
    if (!button) return;
    if (Engine::GameObject* mark = PanelParts::Find<Engine::GameObject>(button->gameObject(), "choose")) mark->SetActive(on);
}

void ModelDetailPanel::Onshow_staticClick() {
    SetChosen(show_static_.Get(), true);
    SetChosen(show_dynamic_.Get(), false);
    // Speed 0 freezes the figure in the pose it has at this moment; it is not put back to a first
    // frame.
    if (Engine::Animator* a = animator_.Get()) a->SetSpeed(0);
}

void ModelDetailPanel::Onshow_dynamicClick() {
    // Leaves before the marks change, so a locked action shows its message and the still pose
    // stays chosen.
    if (!ActionUnlocked(mData->state)) {
        MessageTips::Show(kDocActionLocked);
        return;
    }
    SetChosen(show_static_.Get(), false);
    SetChosen(show_dynamic_.Get(), true);
    if (Engine::Animator* a = animator_.Get()) a->SetSpeed(1);
    // Choosing the moving pose is what reports this figure's red point as clicked, under the row's
    // id. It also happens when RegisterUIEvent presses the button on opening.
    if (mData->data) ServerRedPoints::ClickRedPoint(RedPointModuleType::Garagekit, mData->data->id);
    // Carries this panel's name, so that listeners can tell which panel the update is about.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string(NAME)});
}

// The row's card id is looked up in the article table. A missing row or an unknown id is only
// logged, with 0 standing for no row, and no panel opens.
void ModelDetailPanel::OniconClick() {
    const ArticleAttr* card = mData->data ? ArticleAttrModel::Instance().GetArticleAttrById(mData->data->card) : nullptr;
    if (!card) {
        ShowLog("no story card " + std::to_string(mData->data ? mData->data->card : 0));
        return;
    }
    auto open = std::make_shared<CardsSimpleDetailPanelData>();
    open->data = card;
    open->showGoto = true;
    UIMgr::OpenPanel<CardsSimpleDetailPanel>(UILevel::Level2, open, {}, {}, false, true);
}

void ModelDetailPanel::OnphotoClick() {
    // Checked before the music is stopped, so a refusal leaves this panel as it was, music
    // included.
    if (!AndroidMgr::HasCameraPermission()) {
        MessageBox::Show(kDocNoCameraPermission);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBgm(true);
    auto open = std::make_shared<ModelCameraAndroidPanelData>();
    open->data = mData->data;
    // Handed on because the figure camera decides from the same state whether the placed figure
    // moves.
    open->state = mData->state;
    UIMgr::OpenPanel<ModelCameraAndroidPanel>(UILevel::Level2, open);
}

void ModelDetailPanel::OnbackClick() { CloseSelf(false); }

// OnDrag reckons from these two values, so they have to be taken at the start of each drag.
void ModelDetailPanel::OnDragStart(FingerController*) {
    if (Engine::Transform* t = rotate_.Get()) {
        startRotation = t->localEulerAngles();
        startPosition = t->localPosition();
    }
}

void ModelDetailPanel::OnDrag(FingerController* touch) {
    Engine::Transform* t = rotate_.Get();
    if (!t || !touch) return;
    const Engine::Vector2 offset = touch->dragOffset();
    // Half a degree per unit of offset, against the finger: 100 to the right turns the yaw from 90
    // to 40.
    t->SetLocalEulerAngles({startRotation.x, startRotation.y - 0.5f * offset.x, startRotation.z});
    Engine::Vector3 p = t->localPosition();
    // From height 0 an offset of 200 lifts the figure by 0.5, and 400 reaches the limit of 1. As
    // the sum is clamped and not the offset, a finger that went on to 500 has to come back below
    // 400 before the figure sinks.
    p.y = std::clamp(startPosition.y + 0.0025f * offset.y, -1.0f, 1.0f);
    t->SetLocalPosition(p);
}

void ModelDetailPanel::OnDrag2FingerStart(FingerController*) {
    // The base for OnDrag2Finger: each pinch scales the field of view it began with, not the one
    // of the last frame.
    if (Engine::Camera* cam = camera_.Get()) startField = cam->fieldOfView();
}

void ModelDetailPanel::OnDrag2Finger(FingerController* touch) {
    Engine::Camera* cam = camera_.Get();
    // A pinch whose start points coincide has no ratio: the field of view stays.
    if (!cam || !touch || touch->startDistance <= 0 || touch->currentDistance <= 0) return;
    // Spreading the fingers narrows the view and so enlarges the figure: from 60 degrees,
    // distances of 100 and then 150 give 40. Twice the distance would give 30 and is held at 35.
    cam->SetFieldOfView(std::clamp(startField / (touch->currentDistance / touch->startDistance), 35.0f, 60.0f));
}

Engine::Routine ModelDetailPanel::LoadSceneAsync() {
    if (!mData) {
        ShowLog("The sceneName of LoadingParam is null");
        co_return;
    }
    std::shared_ptr<Engine::SceneOperation> op = Engine::SceneManager::LoadSceneAsync(kPhotoScene, Engine::LoadSceneMode::Single);
    op->SetAllowSceneActivation(true);
    co_await Engine::WaitUntil([op] { return op->isDone(); });
}

void ModelDetailPanel::OnSceneLoaded(Engine::Scene&, Engine::LoadSceneMode) {
    if (sceneLoadedListener_) Engine::SceneManager::RemoveListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void ModelDetailPanel::ClearUIComponents() {
    if (sceneLoadedListener_) Engine::SceneManager::RemoveListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
    // The camera is detached first, so it does not go on drawing into a texture this panel has
    // given up.
    if (Engine::Camera* cam = camera_.Get()) cam->SetTargetTexture(nullptr);
    texture_.reset();
    model_texture_ = nullptr;
    share_ = show_static_ = show_dynamic_ = icon_ = photo_ = nullptr;
    // The figure is only forgotten, not destroyed: it was created under model_parent_, inside this
    // panel's own objects.
    left_ = right_ = model_content_ = figure_ = nullptr;
    name_ = rare_ = detail_ = nullptr;
    touch_ = nullptr;
    rotate_ = model_parent_ = nullptr;
    camera_ = nullptr;
    animator_ = nullptr;
    cameraController_ = nullptr;
}

}  // namespace Norvane
