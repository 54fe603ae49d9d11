/*
 * Plays timed effects at a given point or across a block's crack picture, then calls back. Init
 * has to run first: it stores the panel that Make passes on and creates the block effects, while
 * Lazy creates the point effects at first use. Effects are kept and reused, so a play places or
 * scales them, shows them and hides them again through delayed calls. KillTweens, which OnDestroy
 * also runs, ends what was started with the controller as target.
 */
#include "articles/reader/DreamScanEffectController.h"

#include "articles/views/BlockItemView.h"
#include "engine/ComponentTypes.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/UIEffects.h"

namespace Norvane {

namespace {

constexpr const char* kOut = "Effect_DeepDiving_ScanWrong";
constexpr const char* kCommon = "Effect_DeepDiving_ScanCommon";
constexpr const char* kSuccNormal = "Effect_DeepDiving_ScanSucNormal";

void Show(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Scale(Engine::GameObject* go, float s) {
    if (go) go->transform()->SetLocalScale({s, s, s});
}
// Overwrites the whole local position, so a caller that wants to keep the effect's own x or z has
// to read them before this call.
void Place(Engine::GameObject* go, Engine::Transform* parent, Engine::Vector3 at) {
    if (!go || !parent) return;
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale({DreamScanEffectController::kScale, DreamScanEffectController::kScale, DreamScanEffectController::kScale});
    go->transform()->SetLocalPosition(at);
}

}  // namespace

void DreamScanEffectController::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<DreamScanEffectController>(kTypeName);
}

Engine::GameObject* DreamScanEffectController::Make(const char* name) {
    Engine::GameObject* go = UIEffects::AddEffect(name, transform(), panel);
    // Effects start hidden, so Init can prepare them ahead without anything appearing.
    Show(go, false);
    return go;
}

Engine::GameObject* DreamScanEffectController::Lazy(Engine::Ref<Engine::GameObject>& slot, const char* name) {
    if (!slot) slot = Make(name);
    return slot.Get();
}

void DreamScanEffectController::Init(UIPanel* owner) {
    panel = owner;
    buffBgEfx = Make("Effect_DeepDiving_ScanSucSpecial_01");
    buffUpEfx = Make("Effect_DeepDiving_ScanSucSpecial_02");
    buffDownEfx = Make("Effect_DeepDiving_ScanSucSpecial_03");
    buffScanEfx = Make("Effect_DeepDiving_ScanSucSpecial_04");
    buffFinishEfx = Make("Effect_DeepDiving_ScanSucSpecial_05");
    buffEventEfxs.clear();
    // Three event effects are made ahead; GetBuffEventEfx adds more when a block has more events.
    for (int i = 0; i < 3; ++i) buffEventEfxs.emplace_back(Make(kSuccNormal));
}

// Grows the pool up to the index: with three effects, index 4 adds two and returns the fifth. The
// index must not be negative.
Engine::GameObject* DreamScanEffectController::GetBuffEventEfx(int index) {
    while (static_cast<int>(buffEventEfxs.size()) <= index) buffEventEfxs.emplace_back(Make(kSuccNormal));
    return buffEventEfxs[static_cast<std::size_t>(index)].Get();
}

void DreamScanEffectController::KillTweens() {
    Engine::Tweens::KillTarget(this);
    Engine::KillDelayedTarget(this);
}

void DreamScanEffectController::Play(Type type, int line, float x, float y, std::function<void()> callback) {
    transform()->SetLocalPosition({x, y, 0});
    // The scale grows with line, and 3 gives the plain kScale: 6 gives 266.8. The cast keeps the
    // division from truncating, which would turn 1 or 2 into scale 0.
    const float s = static_cast<float>(line) / 3.0f * kScale;
    Engine::Ref<DreamScanEffectController> self(this);
    // This helper holds a plain this because it is called only while Play runs. The delayed
    // functions outlive Play, so they hold self and test it before touching an effect.
    auto after = [this](double seconds, std::function<void()> fn) {
        Engine::Delay(seconds, std::move(fn), Engine::DelayOptions().Target(this));
    };
    switch (type) {
        case Type::Normal: {
            Engine::GameObject* common = Lazy(commonEfx, kCommon);
            Engine::GameObject* succ = Lazy(succNormalEfx, kSuccNormal);
            Scale(common, s);
            Scale(succ, s);
            Show(common, true);
            // The success effect comes in a quarter second before the common one goes, so the two
            // overlap. It stays until 3.5 s, well after the callback at 1 s.
            after(0.75, [self] { if (self) Show(self->succNormalEfx.Get(), true); });
            after(1.0, [self, callback] {
                if (self) Show(self->commonEfx.Get(), false);
                if (callback) callback();
            });
            after(3.5, [self] { if (self) Show(self->succNormalEfx.Get(), false); });
            break;
        }
        case Type::Fail: {
            // Fail shares commonEfx with Normal, so the scale is set again on each play.
            Engine::GameObject* common = Lazy(commonEfx, kCommon);
            Scale(common, s);
            Show(common, true);
            after(1.25, [self, callback] {
                if (self) Show(self->commonEfx.Get(), false);
                if (callback) callback();
            });
            break;
        }
        case Type::Out: {
            Engine::GameObject* out = Lazy(outEfx, kOut);
            Scale(out, s);
            Show(out, true);
            after(0.5, [self, callback] {
                if (self) Show(self->outEfx.Get(), false);
                if (callback) callback();
            });
            break;
        }
    }
}

void DreamScanEffectController::Play(BlockItemView* block, std::function<void()> callback) {
    Engine::Image* crack = block ? block->m_crackImage.Get() : nullptr;
    if (!crack) {
        // Without a crack picture the callback runs at once, before Play returns, so callers must
        // be ready for that.
        if (callback) callback();
        return;
    }
    auto* rt = dynamic_cast<Engine::RectTransform*>(crack->transform());
    const float w = rt ? rt->rect().width : 0;
    const float h = rt ? rt->rect().height : 0;
    Engine::Transform* at = crack->transform();
    Place(buffBgEfx.Get(), at, {0, 0, 0});
    Show(buffBgEfx.Get(), true);
    // The effect itself is scaled by kScale, so dividing by it here cancels that out. For h = 400
    // the child gets 351 / 133.4 in y, which comes to 351 in the crack picture's units.
    if (buffBgEfx)
        if (Engine::Transform* t = buffBgEfx->transform()->Find("ECT_Scale")) t->SetLocalScale({w / kScale, (h - 49) / kScale, 1});
    if (Engine::GameObject* up = buffUpEfx.Get()) {
        // Read before Place so that the effect keeps its own x and z; only y follows the picture's
        // height.
        Engine::Vector3 p = up->transform()->localPosition();
        Place(up, at, {p.x, h / 2 - 36, p.z});
        Show(up, true);
    }
    if (Engine::GameObject* down = buffDownEfx.Get()) {
        Engine::Vector3 p = down->transform()->localPosition();
        Place(down, at, {p.x, -h / 2 + 26, p.z});
        Show(down, true);
    }
    // The sweep runs from c - 55 down to -75 - c. For h = 400, c is 175, so the scan effect
    // travels from 120 to -250.
    const float c = h / 2 - 25;
    Place(buffScanEfx.Get(), at, {0, c - 55, 0});
    Place(buffFinishEfx.Get(), at, {0, 0, 0});
    // The late timers use this list rather than the pool, so they switch exactly the effects
    // placed by this play.
    std::vector<Engine::Ref<Engine::GameObject>> events;
    Engine::Transform* text = block->m_text ? block->m_text->transform() : at;
    const std::vector<Engine::Vector3> points = block->GetAllEventPosition();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Placing doesn't show the effect; the events light up together at 2.4 s.
        Engine::GameObject* fx = GetBuffEventEfx(static_cast<int>(i));
        Place(fx, text, points[i]);
        events.emplace_back(fx);
    }
    Engine::Ref<DreamScanEffectController> self(this);
    auto opts = Engine::DelayOptions().Target(this);
    Engine::Delay(1.2, [self, c] {
        if (!self || !self->buffScanEfx) return;
        Engine::GameObject* scan = self->buffScanEfx.Get();
        Show(scan, true);
        Engine::Vector3 to = scan->transform()->localPosition();
        to.y = -75 - c;
        // Starting at 1.2 s and lasting 1.2 s, the sweep ends as the finish and event effects
        // appear at 2.4 s.
        Engine::Tweens::LocalMove(scan->transform(), to, 1.2f).SetEase(Engine::Ease::Linear).SetTarget(self.Get());
    }, opts);
    Engine::Delay(2.4, [self, events] {
        if (!self) return;
        Show(self->buffFinishEfx.Get(), true);
        for (const auto& e : events) Show(e.Get(), true);
    }, opts);
    Engine::Delay(3.0, [self, callback] {
        if (self)
            for (auto* slot : {&self->buffBgEfx, &self->buffUpEfx, &self->buffDownEfx, &self->buffScanEfx, &self->buffFinishEfx})
                Show(slot->Get(), false);
        // Outside the self test, so the callback doesn't depend on there being effects left to
        // hide.
        if (callback) callback();
    }, opts);
    // Unlike the other delays this one gets no target, so KillTweens doesn't address it. It needs
    // nothing from the controller, only the event effects it holds.
    Engine::Delay(5.5, [events] {
        for (const auto& e : events) Show(e.Get(), false);
    });
}

}  // namespace Norvane
