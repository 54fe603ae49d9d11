/*
 * Switches a block's effect objects on and off and stretches the overlay to the block's height.
 * The paths come in through VisitProperties and Awake resolves them into references; an effect
 * whose reference is empty is passed over by its show and hide calls. The bomb ends the view's
 * life, since its delayed call destroys the whole object.
 */
#include "articles/views/BlockItemFXView.h"

#include "engine/ComponentTypes.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "ui/audio/AudioManager.h"

namespace Norvane {
namespace {

void Hide(Engine::GameObject* go) {
    if (go && go->activeSelf()) go->SetActive(false);
}

}  // namespace

void BlockItemFXView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<BlockItemFXView>(kTypeName);
}

void BlockItemFXView::VisitProperties(Engine::PropertyVisitor& v) {
    v.Enum("m_FxType", m_FxType);
    v.Enum("m_SizeType", m_SizeType);
    v.Field("m_ClickObj", clickPath_);
    v.Field("m_AccumulationObj", accumulationPath_);
    v.Field("m_BombObj", bombPath_);
}

void BlockItemFXView::Awake() {
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        if (path.empty()) return nullptr;
        Engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    // A reference that is already set wins over its path.
    if (!m_ClickObj) m_ClickObj = find(clickPath_);
    if (!m_AccumulationObj) m_AccumulationObj = find(accumulationPath_);
    if (!m_BombObj) m_BombObj = find(bombPath_);
}

void BlockItemFXView::SetScaleByLine(int line) {
    float y;
    if (m_SizeType == BlockItemFXSizeType::Big) {
        // Seven lines give 1 + 3 x 0.2 = 1.6; below five the scale stays as it was, even if an
        // earlier call stretched it.
        if (line < 5) return;
        y = 1 + static_cast<float>(line - 4) * 0.2f;
    } else {
        if (line != 2 && line != 3) return;
        y = 1 + static_cast<float>(line - 1) * 0.5f;
    }
    Engine::Vector3 s = transform()->localScale();
    // The height is set outright, not multiplied, so repeated calls do not add up; x and z keep
    // their values.
    s.y = y;
    transform()->SetLocalScale(s);
}

void BlockItemFXView::ShowClickFX() {
    if (auto* go = m_ClickObj.Get()) go->SetActive(true);
}

void BlockItemFXView::HideClickFX() { Hide(m_ClickObj.Get()); }

void BlockItemFXView::ShowAccumulationFX() {
    if (auto* go = m_AccumulationObj.Get()) go->SetActive(true);
}

void BlockItemFXView::HideAccumulationFX() {
    // The sound is stopped even when the effect is missing or already hidden.
    if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::Sfx, false, 0);
    Hide(m_AccumulationObj.Get());
}

void BlockItemFXView::ShowBombFX(std::function<void()> callback) {
    if (auto* go = m_BombObj.Get()) go->SetActive(true);
    // Scheduled whether or not a bomb object was found, so the callback and the removal do not
    // depend on the effect.
    Engine::Delay(
        kBombSeconds,
        [this, callback = std::move(callback)] {
            // Called before the destruction, while the view's object is still there.
            if (callback) callback();
            Engine::Destroy(gameObject());
        },
        Engine::DelayOptions().Target(this));
}

}  // namespace Norvane
