/*
 * Draws one pose row and reports what it shows. Init looks up the parts on first use, stores the
 * row and sets the icon, marks and badge; afterwards the owner drives the selection mark alone
 * through SetSelected. The queries read the live objects, so they give what is on screen and not a
 * stored flag.
 */
#include "bonds/photo/PhotoActionView.h"

#include "bonds/photo/PhotoActionModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

// Accepts a missing part, so a row laid out without one of the marks still draws the rest.
void SetShown(Engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// The button doubles as the sign that the parts are bound, which lets a redraw skip the lookups.
void PhotoActionView::Bind() {
    if (button_.Get()) return;
    Engine::GameObject* root = gameObject();
    icon_ = PanelParts::Get<Engine::Image>(root, "icon");
    locked_ = PanelParts::Get<Engine::Image>(root, "locked");
    fashion_ = PanelParts::Get<Engine::Image>(root, "fashion");
    lover_ = PanelParts::Get<Engine::Image>(root, "lover");
    selected_ = PanelParts::Get<Engine::Image>(root, "selected");
    button_ = PanelParts::Get<Engine::Button>(root, "button");
    RedPoint_ = PanelParts::Get<Engine::GameObject>(root, "RedPoint");
}

void PhotoActionView::Init(const PhotoAction* row, bool unlocked) {
    if (!row) return;
    Bind();
    // Only the pointer is kept, so the table row must outlive this view.
    data = row;
    unlock = unlocked;
    if (Engine::Image* icon = icon_.Get())
        if (AtlasManager* atlas = AtlasManager::Instance())
            if (auto sprite = atlas->GetIconById(row->icon)) icon->SetSprite(sprite->name, sprite->size);
    SetShown(locked_.Get(), !unlocked);
    SetShown(fashion_.Get(), row->type == PhotoAction::kTypeFashion);
    SetShown(lover_.Get(), row->type == PhotoAction::kTypeLover);
    // Each redraw drops the selection, so whoever redraws a selected row has to mark it again.
    SetShown(selected_.Get(), false);
    if (Engine::GameObject* badge = RedPoint_.Get())
        badge->SetActive(ServerRedPoints::CheckRedPoint(RedPointModuleType::Camera, row->id));
}

void PhotoActionView::SetSelected(bool on) { SetShown(selected_.Get(), on); }

Engine::Button* PhotoActionView::button() const { return button_.Get(); }
bool PhotoActionView::lockedShown() const { return locked_.Get() && locked_->gameObject()->activeSelf(); }
bool PhotoActionView::selectedShown() const { return selected_.Get() && selected_->gameObject()->activeSelf(); }
bool PhotoActionView::redPointShown() const { return RedPoint_.Get() && RedPoint_->activeSelf(); }

}  // namespace Norvane
