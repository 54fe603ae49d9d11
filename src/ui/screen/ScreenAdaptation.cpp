// BGRectLayout, MyCanvasScaler, AdaptCanvasByCamera and PadAdapter.
#include "core/boot/GamePlayManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Screen.h"
#include "engine/Singleton.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/QUIManager.h"
#include "ui/screen/BGRectLayout.h"
#include "ui/screen/CanvasAdapters.h"

#include <cmath>
#include <memory>

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(BGRectLayout, "BGRectLayout")
ENGINE_REGISTER_COMPONENT_AS(MyCanvasScaler, "MyCanvasScaler")
ENGINE_REGISTER_COMPONENT_AS(AdaptCanvasByCamera, "AdaptCanvasByCamera")
ENGINE_REGISTER_COMPONENT_AS(PadAdapter, "Norvane.PadAdapter")

namespace {
// Made on the first call to Current. Resetting it also drops any hooks that were replaced, and the
// next call installs the default ones again.
std::unique_ptr<AdaptContext> g_context;
const bool g_contextReset = Engine::StaticState::Register([] { AdaptContext::Reset(); });

float ScreenW() { return static_cast<float>(Engine::Screen::width()); }
float ScreenH() { return static_cast<float>(Engine::Screen::height()); }
}  // namespace

AdaptContext& AdaptContext::Current() {
    if (!g_context) {
        g_context = std::make_unique<AdaptContext>();
        g_context->isIphoneX = [] { return GamePlayManager::IsIphoneXDevice(); };
        g_context->cameraBarHeight = [] { return GamePlayManager::GetCameraBarHeight(); };
        // The manager is looked up on each call and not when the hook is made, so the context can
        // exist before the manager does. Without one the hooks answer: no pad, no padding and a
        // 750 by 1334 reference.
        g_context->isPad = [] {
            QUIManager* ui = QUIManager::TryInstance();
            return ui && ui->IsPad();
        };
        g_context->padPaddingWidth = [] {
            QUIManager* ui = QUIManager::TryInstance();
            return ui ? ui->GetPadPaddingWidth(false) : 0.0f;
        };
        g_context->referenceResolution = [] {
            QUIManager* ui = QUIManager::TryInstance();
            return ui ? ui->GetReferenceResolution() : Engine::Vector2{750, 1334};
        };
    }
    return *g_context;
}

void AdaptContext::Reset() { g_context.reset(); }

bool AdaptContext::IsTallScreen(int width, int height) {
    if (width <= 0) return false;
    // 1080 by 1920 gives 1.7778 and is not tall; 1080 by 2340 gives 2.1667 and is.
    return static_cast<float>(height) / static_cast<float>(width) > 1.7786666f;
}

// ---- BGRectLayout ----

void BGRectLayout::Apply() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    AdaptContext& ctx = AdaptContext::Current();
    auto* fitter = GetComponent<Engine::AspectRatioFitter>();
    const bool stretched = rect->anchorMax().x == 1;
    const bool pinnedTop = rect->anchorMax().y == 1;

    // A positive top and a negative bottom push the edges out past the anchors. A rect stretched
    // in width also gets its x offsets set to 0, one that is only pinned to the top keeps them,
    // and with other anchors nothing moves.
    auto offsets = [&](float top, float bottom) {
        if (stretched) {
            if (!IgnoreTop) rect->SetOffsetMax({0, top});
            if (!IgnoreBottom) rect->SetOffsetMin({0, bottom});
        } else if (pinnedTop) {
            if (!IgnoreTop) rect->SetOffsetMax({rect->offsetMax().x, top});
            if (!IgnoreBottom) rect->SetOffsetMin({rect->offsetMin().x, bottom});
        }
    };

    bool toScale = false;
    if (AdaptContext::IsTallScreen(Engine::Screen::width(), Engine::Screen::height())) {
        if (Scale) {
            // Only noted here, so that tall screens and notched devices share the scaling branch
            // below.
            toScale = true;
        } else if (fitter) {
            fitter->SetAspectRatio(kTallAspect);
        } else {
            float notch = ctx.cameraBarHeight ? ctx.cameraBarHeight() : 0.0f;
            // A bar height of 40 gives a top offset of 40 and a bottom offset of -40.
            offsets(notch, -notch);
        }
    }
    // Runs after the tall-screen branch on purpose of order: on a device that is both tall and
    // notched, the fixed 54 and -68 replace the offsets taken from the bar height.
    if (toScale || (ctx.isIphoneX && ctx.isIphoneX())) {
        if (Scale || toScale) {
            // Only a rect whose right anchor is at the centre is enlarged. The return below
            // applies either way, so a scaled background never gets the pad margins.
            if (rect->anchorMax().x == 0.5f) rect->SetLocalScale({1.3f, 1.3f, 1.3f});
            return;
        }
        if (fitter) fitter->SetAspectRatio(kTallAspect);
        else offsets(54, -68);
    }
    // Comes last and changes only x, so the top and bottom offsets set above stay. A padding of 60
    // moves each side out by 60.
    if (AdapterPad) {
        float m = ctx.padPaddingWidth ? ctx.padPaddingWidth() : 0.0f;
        rect->SetOffsetMax({m, rect->offsetMax().y});
        rect->SetOffsetMin({-m, rect->offsetMin().y});
    }
}

void BGRectLayout::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("Scale", Scale);
    visitor.Field("IgnoreTop", IgnoreTop);
    visitor.Field("IgnoreBottom", IgnoreBottom);
    visitor.Field("AdapterPad", AdapterPad);
}

// ---- MyCanvasScaler ----

void MyCanvasScaler::SetReferenceResolution(Engine::Vector2 r) {
    // Keeps each part at least 0.00001 away from zero, with its sign, so the ratio of the two has
    // no zero divisor.
    auto fix = [](float v) {
        if (std::fabs(v) < 0.00001f) return v < 0 ? -0.00001f : 0.00001f;
        return v;
    };
    m_ReferenceResolution = {fix(r.x), fix(r.y)};
}

void MyCanvasScaler::Awake() {
    originalScele = transform()->localScale().x;
    radio = m_ReferenceResolution.y != 0 ? m_ReferenceResolution.x / m_ReferenceResolution.y : 0;
}

void MyCanvasScaler::OnEnable() {
    // Worked out again on each enable, because the reference resolution can have changed since
    // Awake.
    radio = m_ReferenceResolution.y != 0 ? m_ReferenceResolution.x / m_ReferenceResolution.y : 0;
    Handle();
}

void MyCanvasScaler::Handle() {
    if (m_UiScaleMode == ScaleMode::ScaleWithScreenSize) HandleScaleWithScreenSize();
}

void MyCanvasScaler::HandleScaleWithScreenSize() {
    if (m_ScreenMatchMode != ScreenMatchMode::MatchWidthOrHeight) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    float w = ScreenW(), h = ScreenH();
    if (!rect || w <= 0 || h <= 0) return;
    const Engine::Vector2 r = m_ReferenceResolution;
    // Match 0 keeps the reference width: 750 on a 1080 by 2160 screen gives a height of 1500. Any
    // other match keeps the reference height, 1334, and gives a width of 667; values between 0 and
    // 1 are not blended.
    if (m_MatchWidthOrHeight == 0) rect->SetSizeDelta({r.x, r.x * h / w});
    else rect->SetSizeDelta({r.y * w / h, r.y});
}

void MyCanvasScaler::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Enum("m_UiScaleMode", m_UiScaleMode);
    visitor.Field("m_ReferenceResolution", m_ReferenceResolution);
    visitor.Enum("m_ScreenMatchMode", m_ScreenMatchMode);
    visitor.Field("m_MatchWidthOrHeight", m_MatchWidthOrHeight);
}

// ---- AdaptCanvasByCamera ----

void AdaptCanvasByCamera::Awake() {
    // A background that is already set wins over the search.
    if (background) return;
    for (Engine::Transform* t : gameObject()->GetComponentsInChildren<Engine::Transform>(true)) {
        for (std::size_t i = 0; i < t->gameObject()->componentCount(); ++i) {
            Engine::Component* c = t->gameObject()->GetComponentAt(i);
            // BackgroundDragSize is reached by a cast from each component in turn, and the first
            // match ends the search. If there is none, Update still sizes the canvas and leaves
            // out the background part.
            if (dynamic_cast<BackgroundDragSize*>(c)) {
                background = c;
                return;
            }
        }
    }
}

void AdaptCanvasByCamera::Update() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    float w = ScreenW(), h = ScreenH();
    if (!rect || w <= 0 || h <= 0) return;
    const float rw = m_ReferenceResolution.x, rh = m_ReferenceResolution.y;
    // The canvas keeps the reference width and takes the screen's shape: 750 * 2160 / 1080 = 1500.
    const float hc = rw * h / w;
    if (hc <= 0) return;
    rect->SetSizeDelta({rw, hc});
    // Scales the canvas height to 10 units in its parent's space, whatever the screen: 1500 * (10
    // / 1500) = 10.
    float s = 10.0f / hc;
    rect->SetLocalScale({s, s, s});
    Engine::Component* bg = background.Get();
    auto* drag = dynamic_cast<BackgroundDragSize*>(bg);
    if (!drag || rh == 0) return;
    // How much taller the canvas is than the reference: 1500 / 1334 = 1.124.
    float k = hc / rh;
    bg->transform()->SetLocalScale({k, k, k});
    auto* bgRect = dynamic_cast<Engine::RectTransform*>(bg->transform());
    Engine::Vector2 size = bgRect ? bgRect->size() : Engine::Vector2{};
    if (size.y == 0) return;
    // Fills the canvas height and keeps the background's own shape: 2000 by 1334 becomes about
    // 2249 by 1500. The check above keeps a flat background from dividing by zero.
    drag->SetImageSize({hc * size.x / size.y, hc});
}

// ---- PadAdapter ----

void PadAdapter::Adapt() {
    AdaptContext& ctx = AdaptContext::Current();
    if (!ctx.isPad || !ctx.isPad()) return;
    Engine::Vector2 r = ctx.referenceResolution ? ctx.referenceResolution() : Engine::Vector2{750, 1334};
    float w = ScreenW(), h = ScreenH();
    if (r.y == 0 || h == 0 || w == 0) return;
    // The reference shape over the screen's shape. For 750 by 1334 on a 1536 by 2048 pad this is
    // 0.562 / 0.75 = 0.75, so the division below makes the sensor about a third wider.
    float factor = (r.x / r.y) / (w / h);
    if (factor == 0) return;
    sensorSize.x /= factor;
}

}  // namespace Norvane
