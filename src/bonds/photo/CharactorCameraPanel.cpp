/*
 * Runs the photo screen, where a posed character is drawn over the camera feed, framed with the
 * fingers and captured as a picture. InitUI sets up the render texture and sorting orders, then
 * creates the character and the pose list and applies the first pose. Choosing a pose moves the
 * role camera and starts the animation, while drags pan and zoom that same camera from the
 * position remembered when the gesture began. Taking a photo starts a coroutine that counts down,
 * hides the controls, reads the screen and hands the texture to the confirm panel.
 */
#include "bonds/photo/CharactorCameraPanel.h"

#include "bonds/photo/AlbumPanel.h"
#include "ui/widgets/FingerController.h"
#include "bonds/photo/PhotoActionModel.h"
#include "bonds/photo/PhotoActionProxy.h"
#include "bonds/photo/PhotoActionView.h"
#include "bonds/photo/PhotoConfirmPanel.h"
#include "bonds/photo/PhotoFile.h"
#include "bonds/photo/WebCamBackground.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/media/AnimationState.h"
#include "engine/media/Animator.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "outfits/FashionModel.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PhotoActionData.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "tables/SkeletonActionModel.h"
#include "ui/dialogs/EffectPanel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <any>

namespace Norvane {
namespace {

// Upper bound first, then the lower one: a lower bound above the upper one wins.
float Limit(float v, float lo, float hi) { return std::max(std::min(v, hi), lo); }

// Indexed by delayTimeIdx, so there must be a sprite for every entry of delayTimes; a longer delay
// list would read past the end.
constexpr const char* kDelaySprites[] = {"Camera_btn_off", "Camera_btn_3s2", "Camera_btn_10s2"};
// The two heights of the pose strip. OnposeClick tells them apart by a limit of 100, which has to
// stay between them.
constexpr float kActionsFolded = 0;
constexpr float kActionsOpen = 144;
constexpr float kFoldSeconds = 0.5f;

}  // namespace

NORVANE_REGISTER_PANEL(CharactorCameraPanel)

bool CharactorCameraPanel::IsLocked(const PhotoAction& row, int charEnum) {
    // Anything that cannot be looked up counts as locked. Every pose needs its entry in the action
    // proxy; a pose of the lover type also needs the character's cp_state to be 1.
    auto* proxy = ProxyManager::GetProxy<PhotoActionProxy>();
    if (!proxy || !proxy->GetPhotoActionData(row.id)) return true;
    if (row.type != PhotoAction::kTypeLover) return false;
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const auto record = player ? player->GetCharacterInfoById(charEnum) : nullptr;
    return !record || record->cp_state() != 1;
}

// The part of the screen that becomes the photo. On a pad it is a 750 x 1334 area scaled to the
// screen height: at a height of 2668 the scale is 2, giving 1500 x 2668, shifted right by twice
// the padding width. Elsewhere it is the whole screen.
Engine::Rect CharactorCameraPanel::CaptureRect() {
    const float w = float(Engine::Screen::width()), h = float(Engine::Screen::height());
    const QUIManager* ui = QUIManager::TryInstance();
    if (ui && ui->IsPad()) {
        const float s = h / 1334.0f;
        return {s * ui->GetPadPaddingWidth(false), 0, 750 * s, 1334 * s};
    }
    return {0, 0, w, h};
}

void CharactorCameraPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CharactorCameraPanelData>(data);
    // Later code reads mData->charEnum without a check, so mData must never stay null.
    if (!mData) mData = std::make_shared<CharactorCameraPanelData>();
    actionProxy = ProxyManager::GetProxy<PhotoActionProxy>();
    Engine::GameObject* root = gameObject();
    bg_ = PanelParts::Get<WebCamBackground>(root, "bg");
    touch_ = PanelParts::Get<FingerController>(root, "touch");
    auto* character = PanelParts::Get<Engine::RawImage>(root, "character");
    bottom_ = PanelParts::Get<Engine::GameObject>(root, "bottom");
    actions_ = PanelParts::Get<Engine::RectTransform>(root, "bottom/actions");
    action_temple_ = PanelParts::Get<PhotoActionView>(root, "bottom/actions/action_temple");
    album_ = PanelParts::Get<Engine::Button>(root, "bottom/album");
    pose_ = PanelParts::Get<Engine::Button>(root, "bottom/pose");
    take_photo_ = PanelParts::Get<Engine::Button>(root, "bottom/take_photo");
    delay_ = PanelParts::Get<Engine::Button>(root, "bottom/delay");
    switch_camera_ = PanelParts::Get<Engine::Button>(root, "bottom/switch_camera");
    counter_ = PanelParts::Get<Engine::Text>(root, "counter");
    take_photo_mask_ = PanelParts::Get<Engine::GameObject>(root, "take_photo_mask");
    role_camera_ = PanelParts::Get<Engine::Camera>(root, "role_camera");
    role_content_ = PanelParts::Get<Engine::Transform>(root, "role_content");

    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnBack(); }),
                                                   transform());
    // Made at screen size and set as the role camera's target, so the character is drawn into this
    // texture instead of straight to the screen. ClearUIComponents releases it.
    renderTexture_ = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32,
                                                             Engine::RenderTextureFormat::ARGB32);
    renderTexture_->SetAutoGenerateMips(true);
    renderTexture_->Create();
    if (character) character->SetTexture("role_camera");
    if (Engine::Camera* camera = role_camera_.Get()) camera->SetTargetTexture(renderTexture_);

    Engine::Canvas* own = root->GetComponent<Engine::Canvas>();
    // Orders of the child canvases are relative to the panel: with the panel at 100, a child at 2
    // ends at 102. The panel's own canvas is skipped, or its order would be added to itself.
    // CreateCharacter also uses panel_order, so this has to come first.
    panel_order = own ? own->sortingOrder() : 0;
    for (Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>(true))
        if (canvas != own) canvas->SetSortingOrder(canvas->sortingOrder() + panel_order);

    // Must be taken before the first pose is applied below, since that moves the camera. Pan
    // measures the depth against this original position.
    if (Engine::Camera* camera = role_camera_.Get()) cameraOrgPosition = camera->transform()->localPosition();
    PanelParts::SetShown(counter_.Get(), false);
    if (Engine::GameObject* mask = take_photo_mask_.Get()) mask->SetActive(false);

    CreateCharacter();
    CreateActions();
    // Unlocked poses are sorted to the front, so this picks an unlocked one if there is any. When
    // all are locked, the click ends in the tip for the first row.
    if (!views.empty()) OnActionClick(views.front().Get());

    if (FingerController* f = touch_.Get()) {
        // Both kinds of gesture store the camera position at their start, because Pan and Zoom
        // compute from it and do not add up steps. The listeners are registered under `this`,
        // which is the key ClearUIComponents removes them by.
        f->onDragStart.AddListener([this](FingerController*) { RememberCamera(); }, this);
        f->onDrag2FingerStart.AddListener([this](FingerController*) { RememberCamera(); }, this);
        f->onDrag.AddListener([this](FingerController*) { Pan(); }, this);
        f->onDrag2Finger.AddListener([this](FingerController*) { Zoom(); }, this);
    }
}

// When the character row or the skeleton is missing, skeleton_ stays empty; the panel still opens
// and poses still move the camera, but nothing is animated.
void CharactorCameraPanel::CreateCharacter() {
    const Character* row = CharacterModel::Instance().GetCharacterById(mData->charEnum);
    if (!row) {
        ShowLog("no character " + std::to_string(mData->charEnum));
        return;
    }
    CharacterSkeleton* sk = CharacterSkeletonManager::Instance().Create(row->skeleton);
    if (!sk) return;
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const auto record = player ? player->GetCharacterInfoById(mData->charEnum) : nullptr;
    // Without a player record the figure is initialized with an empty skin list.
    sk->Init(record ? FashionModel::Instance().GetSkins(*record) : std::vector<std::string>{});
    sk->SetParent(role_content_.Get());
    sk->AddSortingOrder(panel_order + 1);
    sk->SetLayer("Skeleton");
    sk->transform()->SetLocalPosition({0, -20, 0});
    skeleton_ = sk;
}

void CharactorCameraPanel::CreateActions() {
    std::vector<const PhotoAction*> rows = PhotoActionModel::Instance().GetPhotoActionsByCharacterId(mData->charEnum);
    const int chr = mData->charEnum;
    // Unlocked poses come first, then lower `num`: an unlocked pose with num 5 stands before a
    // locked one with num 1. Rows equal in both keep the order of the model.
    std::stable_sort(rows.begin(), rows.end(), [chr](const PhotoAction* a, const PhotoAction* b) {
        const bool la = IsLocked(*a, chr), lb = IsLocked(*b, chr);
        if (la != lb) return !la;
        return a->num < b->num;
    });
    views.clear();
    UIRows::FillGroupView<PhotoActionView>(action_temple_.Get(), static_cast<int>(rows.size()),
                                               [&](int i, PhotoActionView* view) {
                                                   const PhotoAction* row = rows[static_cast<std::size_t>(i)];
                                                   // The lock state is worked out here and kept in the
                                                   // view; clicks and redraws use the stored flag and
                                                   // do not ask IsLocked again.
                                                   view->Init(row, !IsLocked(*row, chr));
                                                   Engine::Ref<PhotoActionView> ref(view);
                                                   UIInput::AddOnClickEvent(view->button(), this, [this, ref] {
                                                       if (PhotoActionView* v = ref.Get()) OnActionClick(v);
                                                   });
                                                   views.emplace_back(view);
                                               });
}

void CharactorCameraPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(album_.Get(), this, [this] { OnalbumClick(); });
    UIInput::AddOnClickEvent(pose_.Get(), this, [this] { OnposeClick(); });
    UIInput::AddOnClickEvent(take_photo_.Get(), this, [this] { Ontake_photoClick(); });
    UIInput::AddOnClickEvent(delay_.Get(), this, [this] { OndelayClick(); });
    UIInput::AddOnClickEvent(switch_camera_.Get(), this, [this] { Onswitch_cameraClick(); });
    subscriptions_.Listen(GameSystemEvents::OnPanelUpdate, [this](int, const EventArgs& args) {
        if (args.empty()) return;
        // The pointer form of any_cast gives null for another type instead of throwing, so
        // unrelated events are ignored. The argument must be a std::string, which is why
        // OnActionClick wraps the name before sending it.
        const auto* name = std::any_cast<std::string>(&args[0]);
        if (name && *name == kRefreshName) RedrawRows();
    });
}

void CharactorCameraPanel::ClearUIComponents() {
    // Stops the fold animation of the pose strip, which OnposeClick tags with this panel as its
    // target, before the parts it works on are let go.
    Engine::Tweens::KillTarget(this);
    // The listeners have to be removed while touch_ still points to the controller, as the
    // reference is cleared further down.
    if (FingerController* f = touch_.Get()) {
        f->onDragStart.RemoveListeners(this);
        f->onDrag2FingerStart.RemoveListeners(this);
        f->onDrag.RemoveListeners(this);
        f->onDrag2Finger.RemoveListeners(this);
    }
    if (renderTexture_) renderTexture_->Release();
    views.clear();
    commonInfo_ = nullptr;
    skeleton_ = nullptr;
    bg_ = nullptr;
    touch_ = nullptr;
    bottom_ = take_photo_mask_ = nullptr;
    actions_ = nullptr;
    action_temple_ = nullptr;
    album_ = pose_ = take_photo_ = delay_ = switch_camera_ = nullptr;
    counter_ = nullptr;
    role_camera_ = nullptr;
    role_content_ = nullptr;
}

// Runs Init again with each view's own row and lock flag, so the order of the list does not
// change.
void CharactorCameraPanel::RedrawRows() {
    for (const auto& ref : views)
        if (PhotoActionView* v = ref.Get()) v->Init(v->data, v->unlock);
}

void CharactorCameraPanel::OnActionClick(PhotoActionView* view) {
    if (!view || !view->data) return;
    const PhotoAction& row = *view->data;
    if (!view->unlock) {
        // A locked pose shows its source text and leaves the selection, camera and figure as they
        // were.
        MessageTips::Show(row.source);
        return;
    }
    ServerRedPoints::ClickRedPoint(RedPointModuleType::Camera, row.id);
    // Sent after the red point click, and received by this panel's own subscription too, which
    // redraws the rows.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string(kRefreshName)});
    // Every row is deselected before the chosen one is marked, so one pose at most is selected.
    for (const auto& ref : views)
        if (PhotoActionView* v = ref.Get()) v->SetSelected(false);
    view->SetSelected(true);
    // The row's `size` serves as the camera's z, so it sets how large the figure appears. The pan
    // and zoom limits are not applied to this position.
    SetCameraPosition({float(row.posX), float(row.posY), float(row.size)});
    CharacterSkeleton* sk = skeleton_.Get();
    if (!sk) return;
    if (Engine::Animator* animator = sk->animator.Get()) animator->SetEnabled(false);
    const SkeletonAction* action = SkeletonActionModel::Instance().GetSkeletonActionById(row.actid);
    if (!action) return;
    if (Engine::SkeletonComponent* figure = sk->skeleton.Get())
        if (Engine::AnimationState* state = figure->state()) state->SetAnimation(0, action->resName, false);
}

Engine::Vector3 CharactorCameraPanel::CameraPosition() const {
    const Engine::Camera* camera = role_camera_.Get();
    return camera ? camera->transform()->localPosition() : Engine::Vector3{};
}

void CharactorCameraPanel::SetCameraPosition(Engine::Vector3 p) {
    if (Engine::Camera* camera = role_camera_.Get()) camera->transform()->SetLocalPosition(p);
}

void CharactorCameraPanel::RememberCamera() { startPosition = CameraPosition(); }

// Takes the offset as the whole travel since the drag began and applies it to startPosition, so
// repeated calls do not add up.
void CharactorCameraPanel::Pan() {
    FingerController* f = touch_.Get();
    if (!f) return;
    const Engine::Vector2 offset = f->dragOffset();
    // The factor is the present z over the original one: at -5 with an original of -10 it is 0.5,
    // and the camera moves half as far. An original z of 0 would divide by zero, so the factor is
    // then 1.
    const Engine::Vector3 now = CameraPosition();
    // Closer to the character the same finger travel moves the camera less.
    const float depth = cameraOrgPosition.z != 0 ? now.z / cameraOrgPosition.z : 1.0f;
    Engine::Vector3 p = startPosition;
    // The offset is subtracted: the camera moves against the finger, which makes the figure follow
    // it.
    p.x = Limit(startPosition.x - offset.x / kPixelsPerUnit * depth, cameraRangeMin.x, cameraRangeMax.x);
    p.y = Limit(startPosition.y - offset.y / kPixelsPerUnit * depth, cameraRangeMin.y, cameraRangeMax.y);
    p.z = startPosition.z;
    SetCameraPosition(p);
}

void CharactorCameraPanel::Zoom() {
    FingerController* f = touch_.Get();
    if (!f) return;
    // Two fingers on one point have no ratio: the camera stays where it is.
    if (!(f->startDistance > 0) || !(f->currentDistance > 0)) return;
    Engine::Vector3 p = CameraPosition();
    // Spreading the fingers divides z: from -10, a distance growing from 100 to 200 gives a ratio
    // of 2 and a z of -5, before the limits. x and y stay as they are.
    p.z = Limit(startPosition.z / (f->currentDistance / f->startDistance), cameraRangeMin.z, cameraRangeMax.z);
    SetCameraPosition(p);
}

void CharactorCameraPanel::OnalbumClick() { UIMgr::OpenPanel<AlbumPanel>(UILevel::Level2); }

void CharactorCameraPanel::OnposeClick() {
    Engine::RectTransform* frame = actions_.Get();
    if (!frame) return;
    // Judged by the current height, not a stored flag: 144 folds and 0 opens. A tap during the
    // animation goes by the height reached at that moment.
    const bool open = frame->sizeDelta().y > 100;
    Engine::UiTweens::SizeDelta(frame, {frame->sizeDelta().x, open ? kActionsFolded : kActionsOpen}, kFoldSeconds)
        .SetTarget(this);
    if (Engine::Button* pose = pose_.Get())
        if (auto* image = pose->gameObject()->GetComponent<Engine::Image>())
            image->SetSprite(open ? "Camera_btn_action" : "Camera_btn_action2");
}

void CharactorCameraPanel::OndelayClick() {
    // Steps through the delays and wraps around: with three entries the index goes 0, 1, 2, 0. The
    // list must not be empty, as the remainder by zero is undefined.
    delayTimeIdx = (delayTimeIdx + 1) % static_cast<int>(delayTimes.size());
    if (Engine::Button* delay = delay_.Get())
        if (auto* image = delay->gameObject()->GetComponent<Engine::Image>()) {
            image->SetSprite(kDelaySprites[delayTimeIdx]);
            // White marks the entry at index 0; the other delays tint the button light blue.
            image->SetColor(delayTimeIdx == 0 ? Engine::Color{1, 1, 1, 1}
                                              : Engine::Color{81 / 255.0f, 206 / 255.0f, 1, 1});
        }
}

void CharactorCameraPanel::Onswitch_cameraClick() {
    if (WebCamBackground* feed = bg_.Get()) feed->SwitchCamera();
}

void CharactorCameraPanel::Ontake_photoClick() {
    // More than the album holds: no photo, and nothing is reported.
    if (PhotoFile::List().size() > static_cast<std::size_t>(PhotoFile::kMaxPhoto)) {
        MessageTips::Show(DocModel::Instance().GetDocContentById(kDocPhotoMax));
        return;
    }
    // Sent on the tap itself, before the countdown and before a picture exists.
    PhotoActionProxy::RequestTakePhotoAction(mData->charEnum);
    if (Engine::GameObject* mask = take_photo_mask_.Get()) mask->SetActive(true);
    StartCoroutine(GetTexture2D());
}

// Hides or shows everything that must not be in the picture, including the effect panel when there
// is one. GetTexture2D calls it in pairs, so an exit added between the two calls would leave the
// controls hidden.
void CharactorCameraPanel::ShowBars(bool shown) {
    if (CommonInfoView* bar = commonInfo_.Get()) bar->gameObject()->SetActive(shown);
    if (Engine::GameObject* b = bottom_.Get()) b->SetActive(shown);
    if (UIPanel* effect = UIMgr::GetPanel(EffectPanel::NAME)) effect->gameObject()->SetActive(shown);
}

Engine::Routine CharactorCameraPanel::GetTexture2D() {
    // Read once at the start, so the running countdown keeps its length. A delay of 3 shows 3, 2,
    // 1 for a second each; 0 skips the loop and the counter never appears.
    int seconds = delayTimes[static_cast<std::size_t>(delayTimeIdx)];
    while (seconds >= 1) {
        if (Engine::Text* c = counter_.Get()) {
            c->SetText(std::to_string(seconds));
            c->gameObject()->SetActive(true);
        }
        co_await Engine::WaitSeconds(1);
        --seconds;
    }
    PanelParts::SetShown(counter_.Get(), false);
    ShowBars(false);
    // Hiding objects takes effect in the next drawn image, so the pixels are read only after the
    // frame has been rendered without counter and bars.
    co_await Engine::EndOfFrame();
    const Engine::Rect rect = CaptureRect();
    auto picture = std::make_shared<Engine::Texture2D>(int(rect.width), int(rect.height), Engine::TextureFormat::RGB24, false);
    picture->ReadPixels(rect, 0, 0);
    picture->Compress(true);
    picture->Apply();
    if (Engine::GameObject* mask = take_photo_mask_.Get()) mask->SetActive(false);
    ShowBars(true);
    auto confirm = std::make_shared<PhotoConfirmPanelData>();
    // The confirm panel shares this texture and receives the character with it; nothing is written
    // to the photo folder in this routine.
    confirm->texture = picture;
    confirm->charIdx = mData->charEnum;
    UIMgr::OpenPanel<PhotoConfirmPanel>(UILevel::Level3, confirm, {}, {}, true);
}

// These accessors give null when the part was not found and after ClearUIComponents, so callers
// have to check.
Engine::Camera* CharactorCameraPanel::roleCamera() const { return role_camera_.Get(); }
CharacterSkeleton* CharactorCameraPanel::skeleton() const { return skeleton_.Get(); }
Engine::Text* CharactorCameraPanel::counter() const { return counter_.Get(); }
Engine::GameObject* CharactorCameraPanel::takePhotoMask() const { return take_photo_mask_.Get(); }
FingerController* CharactorCameraPanel::touch() const { return touch_.Get(); }
WebCamBackground* CharactorCameraPanel::feed() const { return bg_.Get(); }

}  // namespace Norvane
