/*
 * Shows a family tree scene through a render texture and lays 2D buttons over its entries. Each
 * show runs InitView, which clears the previous tree and then gives the entries their buttons and
 * badges. It also stores the camera's starting pose, against which both gestures measure. A
 * gesture's start operation must run before its move operation, because each move is worked out
 * from the stored start and not from the previous step. Leaving hides the panel first and closes
 * it after a delay.
 */
#include "articles/ancestors/AncestorPanel.h"

#include "articles/ancestors/AncestorButtonView.h"
#include "articles/ancestors/AncestorEntryView.h"
#include "articles/ancestors/AncestorPanelData.h"
#include "articles/ancestors/AncestorView.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/FingerController.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

NORVANE_REGISTER_PANEL(AncestorPanel)

void AncestorPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<AncestorPanelData>(data);
    // Missing data, or data of another type, falls back to the defaults (character 1), so OnShow
    // can read mData without a check.
    if (!mData) mData = std::make_shared<AncestorPanelData>();
    Engine::GameObject* root = gameObject();
    canvas_ = PanelParts::Get<Engine::RawImage>(root, "canvas");
    touch_ = PanelParts::Get<FingerController>(root, "touch");
    if (FingerController* f = touch_.Get()) {
        f->onDragStart.AddListener([this](FingerController*) { OnDragStart(); }, this);
        f->onDrag.AddListener([this](FingerController* finger) { OnDrag(finger->dragOffset()); }, this);
        f->onDrag2FingerStart.AddListener([this](FingerController*) { OnPinchStart(); }, this);
        f->onDrag2Finger.AddListener([this](FingerController* finger) { OnPinch(finger->startDistance, finger->currentDistance); }, this);
    }
    buttonTemple_ = PanelParts::Get<Engine::Button>(root, "button_temple");
    redPointTemple_ = PanelParts::Get<Engine::GameObject>(root, "red_point_temple");
    backBtn_ = PanelParts::Get<Engine::Button>(root, "backBtn");
    homeBtn_ = PanelParts::Get<Engine::Button>(root, "homeBtn");
    // The templates stay hidden; only their copies are shown.
    if (buttonTemple_) buttonTemple_->gameObject()->SetActive(false);
    if (redPointTemple_) redPointTemple_->SetActive(false);
}

void AncestorPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { OnBack(); });
    UIInput::AddOnClickEvent(homeBtn_.Get(), this, [this] { OnHomeBtnClick(); });
}

void AncestorPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Data of another type leaves the data taken in InitUI in place.
    if (auto d = UIData::As<AncestorPanelData>(data)) mData = d;
    InitView(mData->chrId);
}

void AncestorPanel::ClearUIComponents() {
    Engine::KillDelayedTarget(this);
    touch_ = nullptr;
    buttons.clear();
    redPoints.clear();
}

// Builds the tree for one character. When the template or its AncestorView is missing it stops
// early with ancestorView null, which the gesture operations test for.
void AncestorPanel::InitView(int characterId) {
    if (ancestorView) Engine::Destroy(ancestorView->gameObject());
    // The buttons sit beside their template and not in the tree, so they are destroyed one by one;
    // the badges are children of the entries and go with the tree.
    for (auto& b : buttons)
        if (b) Engine::Destroy(b.Get());
    buttons.clear();
    redPoints.clear();
    ancestorView = nullptr;
    renderTexture.reset();

    // The prefix ends in 0, so character 1 loads "ancestor_01".
    auto tmpl = Engine::Resources::LoadTemplate(kScenePrefix + std::to_string(characterId));
    if (!tmpl) {
        ShowLog("no family tree for character " + std::to_string(characterId));
        return;
    }
    Engine::GameObject* scene = Engine::Instantiate(*tmpl, gameObject());
    scene->SetName("ancestor");
    AncestorView* view = scene->GetComponent<AncestorView>();
    if (!view) {
        ShowLog("the family tree has no AncestorView");
        return;
    }
    ancestorView = view;
    Engine::Camera* camera = view->model_camera.Get();
    if (camera) {
        // Taken before any gesture can move the camera: the height is the zoom's lower limit, and
        // the rotation is the tilt at that height.
        org_camera_position = camera->transform()->localPosition();
        org_camera_rotation = camera->transform()->localEulerAngles();
        renderTexture = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32);
        camera->SetTargetTexture(renderTexture);
    }
    if (Engine::RawImage* picture = canvas_.Get()) picture->SetTexture("ancestor");
    // Must come before the loop, which reads the entries' ids and whether they are active.
    view->Init(characterId);

    Engine::GameObject* templ = buttonTemple_ ? buttonTemple_->gameObject() : nullptr;
    for (const auto& ref : view->entries) {
        AncestorEntryView* entry = ref.Get();
        if (!entry || !templ) continue;
        // Copied under the template's parent, the same rectangle that follow->parent names, so the
        // position the button computes is in its own parent's space.
        Engine::GameObject* copy = Engine::Instantiate(*templ, templ->transform()->parent()->gameObject());
        // The template is inactive, so the copy is switched explicitly; an entry that is not shown
        // gets a hidden button.
        copy->SetActive(entry->gameObject()->activeSelf());
        auto* follow = copy->AddComponent<AncestorButtonView>();
        follow->button = copy->GetComponent<Engine::Button>();
        follow->entry = entry;
        follow->renderCamera = camera;
        follow->parent = dynamic_cast<Engine::RectTransform*>(templ->transform()->parent());
        buttons.emplace_back(copy);
        Engine::GameObject* red = nullptr;
        if (redPointTemple_) {
            red = Engine::Instantiate(*redPointTemple_, entry->gameObject());
            red->transform()->SetLocalPosition({0.2f, 0.11f, 0.2f});
            red->transform()->SetLocalEulerAngles({90, 0, 0});
            red->SetActive(ServerRedPoints::CheckRedPoint(RedPointModuleType::Ancestors, entry->id));
        }
        // Added even when null, so that buttons and redPoints keep the same indices.
        redPoints.emplace_back(red);
        // The click may come after the tree was rebuilt or the panel destroyed, so it holds
        // references that it can test instead of plain pointers.
        Engine::Ref<AncestorPanel> self(this);
        Engine::Ref<AncestorEntryView> shown(entry);
        Engine::Ref<Engine::GameObject> badge(red);
        UIInput::AddOnClickEvent(follow->button.Get(), this, [self, shown, badge] {
            AncestorPanel* p = self.Get();
            AncestorEntryView* e = shown.Get();
            if (!p || !e || !p->ancestorView) return;
            if (CommonProxy* common = ServerRedPoints::Common())
                ServerRedPoints::ClickRedPoint(*common, RedPointModuleType::Ancestors, e->id);
            if (badge) badge->SetActive(false);
            // All the cards close before one opens, so at most one shows. Pressing a locked entry
            // just closes the others.
            for (const auto& other : p->ancestorView->entries)
                if (other) other->Hide();
            e->Show();
        });
    }
    // Init ran after the position was stored, so it is set again here and the tree opens from the
    // position the gestures measure against.
    if (camera) camera->transform()->SetLocalPosition(org_camera_position);
}

void AncestorPanel::Leave(bool home) {
    HideSelf();
    if (home) UIMgr::BackToMain();
    // The opener (the card collection) waits for the tree to go.
    if (mData && mData->leaving) mData->leaving();
    // The reference makes the delayed call do nothing if the panel is destroyed within that
    // second.
    Engine::Ref<AncestorPanel> self(this);
    Engine::Delay(1.0, [self] {
        if (AncestorPanel* p = self.Get()) p->CloseSelf();
    });
}

void AncestorPanel::OnBack() { Leave(false); }
void AncestorPanel::OnHomeBtnClick() { Leave(true); }

void AncestorPanel::OnDragStart() {
    if (ancestorView && ancestorView->model_camera) startPosition = ancestorView->model_camera->transform()->localPosition();
}

void AncestorPanel::OnDrag(Engine::Vector2 offset) {
    Engine::Camera* camera = ancestorView ? ancestorView->model_camera.Get() : nullptr;
    if (!camera) return;
    // The higher the camera, the further the same drag moves it: raised from 5 to 10 the scale is
    // 2, and 100 points move it 0.8 instead of 0.4. A starting height of 0 would divide by zero,
    // so it uses 1.
    const float scale = org_camera_position.y != 0 ? startPosition.y / org_camera_position.y : 1.0f;
    Engine::Vector3 p = startPosition;
    // The camera moves against the finger, so the tree seems to move with it. The offset counts
    // from the start of the drag, and the limits keep the camera over the tree's area.
    p.x = std::clamp(startPosition.x - offset.x * 0.004f * scale, -20.0f, 5.0f);
    p.z = std::clamp(startPosition.z - offset.y * 0.004f * scale, -35.0f, -3.0f);
    camera->transform()->SetLocalPosition(p);
}

void AncestorPanel::OnPinchStart() {
    if (ancestorView && ancestorView->model_camera) startY = ancestorView->model_camera->transform()->localPosition().y;
}

void AncestorPanel::OnPinch(float startDistance, float distance) {
    Engine::Camera* camera = ancestorView ? ancestorView->model_camera.Get() : nullptr;
    // A distance of zero or less would make the division below meaningless.
    if (!camera || startDistance <= 0 || distance <= 0) return;
    const float initial = org_camera_position.y;
    // Fingers drawn from 200 to 100 apart give a ratio of 0.5, so height 5 becomes 10. The inner
    // min keeps the lower limit from exceeding the upper one when the camera starts above maxY.
    const float height = std::clamp(startY / (distance / startDistance), std::min(initial, maxY), maxY);
    Engine::Vector3 p = camera->transform()->localPosition();
    p.y = height;
    camera->transform()->SetLocalPosition(p);
    Engine::Vector3 angles = camera->transform()->localEulerAngles();
    // The tilt grows in proportion to the height: from height 5 at 30 degrees, height 10 gives 30
    // + 5/7 * 35 = 55, and height 12 gives 65. A start at exactly maxY has no range to divide by
    // and keeps its tilt.
    angles.x = maxY != initial ? org_camera_rotation.x + (height - initial) / (maxY - initial) * (maxAngel - org_camera_rotation.x)
                               : org_camera_rotation.x;
    camera->transform()->SetLocalEulerAngles(angles);
}

}  // namespace Norvane
