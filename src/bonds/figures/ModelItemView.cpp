/*
 * Decides what one shelf slot shows and keeps its screen button over the figure. Init comes first:
 * it finds the parts, takes the camera, looks up the catalogue row and the player's record, and
 * switches the parts to owned or locked. LateUpdate then projects the figure into the button's
 * parent each frame, and does nothing until button, camera and model are all set. The button is
 * not looked up here; whoever owns the shelf has to assign it.
 */
#include "bonds/figures/ModelItemView.h"

#include "bonds/figures/GarageKitModel.h"
#include "bonds/figures/ModelProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/GarageKitData.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

// A slot may lack some of its parts; a missing one is passed over.
void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void ModelItemView::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("id", id); }

// Only empty references are looked up, so parts set beforehand or found by an earlier Init are
// kept.
void ModelItemView::BindParts() {
    Engine::GameObject* root = gameObject();
    if (!nameRenderer) nameRenderer = PanelParts::Find<Engine::GameObject>(root, "name");
    if (!model) model = PanelParts::Find<Engine::GameObject>(root, "model");
    if (!locked) locked = PanelParts::Find<Engine::GameObject>(root, "locked");
    if (!hint) hint = PanelParts::Find<Engine::GameObject>(root, "hint");
    if (!action) action = PanelParts::Find<Engine::GameObject>(root, "action");
}

void ModelItemView::Init(Engine::Camera* shelfCamera) {
    BindParts();
    camera = shelfCamera;
    data = GarageKitModel::Instance().GetGarageKitById(id);
    if (!data) {
        gameObject()->SetActive(false);
        return;
    }
    auto* figures = ProxyManager::GetProxy<ModelProxy>();
    // Without the figure service the record is null, and the slot stands locked as if the figure
    // were not owned.
    info = figures ? figures->GetGarageKitData(id) : nullptr;
    // A record of a negative state is a figure not owned yet: it stands locked like one without.
    if (info && info->state() < 0) info = nullptr;
    if (info) {
        const int state = static_cast<int>(info->state());
        SetShown(nameRenderer.Get(), true);
        SetShown(action.Get(), ModelProxy::ActionUnlocked(state));
        SetShown(locked.Get(), false);
        SetShown(hint.Get(), ModelProxy::IsNew(state) ||
                                 ServerRedPoints::CheckRedPoint(RedPointModuleType::Garagekit, id));
    } else {
        // Hides the figure as well as its plate. The hint goes off without asking for a server
        // badge, so a locked slot never shows one.
        SetShown(nameRenderer.Get(), false);
        SetShown(model.Get(), false);
        SetShown(hint.Get(), false);
        SetShown(action.Get(), false);
        SetShown(locked.Get(), true);
    }
}

// Tests that the model exists, not that it is shown, so the button also follows the place of a
// hidden figure.
void ModelItemView::LateUpdate() {
    Engine::Button* btn = button.Get();
    Engine::Camera* cam = camera.Get();
    Engine::GameObject* figure = model.Get();
    if (!btn || !cam || !figure) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(btn->transform());
    auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->parent()) : nullptr;
    if (!parent) return;
    const Engine::Vector3 screen = cam->WorldToScreenPoint(figure->transform()->position());
    Engine::Vector2 local;
    const Engine::Camera* ui = QUIManager::Instance() ? QUIManager::Instance()->UICamera() : nullptr;
    // The anchored position is measured in the parent's space, so the pixel position is converted
    // first. When the conversion fails, the button stays where it was.
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y}, ui, local))
        rect->SetAnchoredPosition(local);
}

}  // namespace Norvane
