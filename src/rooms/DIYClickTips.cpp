/*
 * Runs the speech bubble as one tween sequence under a fixed id. Awake finds the parts and binds
 * the click area to OnClickNPC, which replaces any running sequence with a new one: set the tip at
 * scale 0, grow for 0.3 s, hold for 2 s, shrink for 0.3 s, so 2.6 s in all. The sequence can
 * outlive a tap or the element, so it is killed by id before a restart and before destruction.
 */
#include "rooms/DIYClickTips.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rooms/ChefTipModel.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

DIYClickTips::DIYClickTips() = default;
DIYClickTips::~DIYClickTips() = default;

Engine::Image* DIYClickTips::bubble() const { return bubble_.Get(); }
Engine::Text* DIYClickTips::bubbletxt() const { return bubbletxt_.Get(); }
Engine::Button* DIYClickTips::clickArea() const { return clickArea_.Get(); }

void DIYClickTips::Awake() {
    UIElement::Awake();
    bubble_ = PanelParts::Get<Engine::Image>(this, "bubble");
    bubbletxt_ = PanelParts::Get<Engine::Text>(this, "bubble/bubbletxt");
    clickArea_ = PanelParts::Get<Engine::Button>(this, "clickArea");
    UIInput::AddOnClickEvent(clickArea_.Get(), this, [this] { OnClickNPC(); });
    PanelParts::SetText(bubbletxt_.Get(), "");
}

void DIYClickTips::OnClickNPC() {
    // Without this, an older sequence would go on scaling the same bubble and shrink it in the
    // middle of the new tip.
    Engine::Tweens::Kill(kTweenId);
    Engine::Image* picture = bubble_.Get();
    if (!picture) return;
    Engine::Ref<DIYClickTips> self(this);
    Engine::Tweens::NewSequence()
        .AppendCallback([self] {
            DIYClickTips* tips = self.Get();
            if (!tips || !tips->bubble()) return;
            tips->bubble()->transform()->SetLocalScale({0, 0, 0});
            tips->SetBubbleTips(ChefTipModel::Instance().GetRandomTips());
        })
        .Append(Engine::Tweens::LocalScale(picture->transform(), 1.0f, 0.3f))
        .AppendInterval(2.0f)
        .Append(Engine::Tweens::LocalScale(picture->transform(), 0.0f, 0.3f))
        .SetId(kTweenId);
}

void DIYClickTips::SetBubbleTips(const std::string& content) {
    PanelParts::SetText(bubbletxt_.Get(), content);
    // The layout is redone after the text is set, so that the bubble is fitted to the new content.
    if (Engine::Image* picture = bubble_.Get()) UIChildren::FixLayoutGroup(picture->gameObject());
}

void DIYClickTips::Clear() {
    bubble_ = nullptr;
    bubbletxt_ = nullptr;
    clickArea_ = nullptr;
}

void DIYClickTips::OnBeforeDestroy() { Engine::Tweens::Kill(kTweenId); }

}  // namespace Norvane
