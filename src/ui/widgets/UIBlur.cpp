/*
 * Captures the screen into one shared texture, shrinks it and puts the result on a UI graphic. The
 * public entry points narrow their argument to a graphic and meet in StartBlur, which runs
 * BlurRoutine as a coroutine on QUIManager. The routine changes the scene, waits for the end of
 * the frame, reads the pixels and only then restores what it hid, so that order has to be kept.
 * ScaleTexture does the shrinking on the CPU and depends on no other state here.
 */
#include "ui/widgets/UIBlur.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"
#include "ui/screen/RapidBlurEffect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Norvane {

using Engine::GameObject;

namespace {

// The texture every capture reads the screen into; made on the first capture at the screen size
// of that moment and kept. The test world resets it with the engine's static state.
std::shared_ptr<Engine::Texture2D> g_captureTexture;
const bool g_captureReset = Engine::StaticState::Register([] { g_captureTexture.reset(); });

// The component on the UI camera's object wins; the search below the manager's object is only the
// fallback. Null is a valid result, and BlurRoutine then captures without the effect.
RapidBlurEffect* UIBlurEffect(QUIManager* ui) {
    if (!ui) return nullptr;
    if (Engine::Camera* cam = ui->UICamera())
        if (auto* blur = cam->gameObject()->GetComponent<RapidBlurEffect>()) return blur;
    return ui->gameObject()->GetComponentInChildren<RapidBlurEffect>(true);
}

// Raised just before a picture is named, so successive pictures get different names:
// BlurBackground1, then BlurBackground2.
int g_blurSerial = 0;

Engine::Routine BlurRoutine(Engine::Ref<Engine::Graphic> graphic, bool hideOther) {
    QUIManager* ui = QUIManager::TryInstance();
    Engine::Ref<GameObject> effectPanel;
    if (UIPanel* p = UIMgr::GetPanel("EffectPanel")) effectPanel = p->gameObject();
    // Objects are held through Ref rather than raw pointers because the routine suspends below and
    // they may be destroyed meanwhile; that is why they are tested again after the wait.
    Engine::Ref<GameObject> target = graphic ? graphic->gameObject() : nullptr;
    if (!target) co_return;

    // Step 1: hide what must not be in the picture.
    std::map<std::size_t, bool> states;
    // States are keyed by child index. The target is skipped here and in step 3, so its index
    // never gets a record and must not be looked up.
    Engine::Ref<GameObject> parent = target->parent();
    if (hideOther && parent) {
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            GameObject* c = parent->GetChild(i);
            if (!c || c == target.Get()) continue;
            // The state has to be read before SetActive(false), which would otherwise overwrite
            // the value to restore.
            states[i] = c->activeInHierarchy();
            c->SetActive(false);
        }
    }
    Engine::Ref<RapidBlurEffect> blur = UIBlurEffect(ui);
    if (blur) blur->SetEnabled(true);
    target->SetActive(false);
    if (effectPanel) effectPanel->SetActive(false);
    // The switches above only reach the picture once a frame has been drawn with them, so the read
    // has to wait until this frame ends.
    co_await Engine::EndOfFrame();

    // Step 2: read the screen and halve it.
    int w = Engine::Screen::width(), h = Engine::Screen::height();
    if (!g_captureTexture)
        g_captureTexture = std::make_shared<Engine::Texture2D>(w, h, Engine::TextureFormat::RGB24, false);
    g_captureTexture->ReadPixels(Engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    g_captureTexture->Apply();
    // Integer division drops the odd pixel: 1920x1080 gives 960x540, and a height of 1081 also
    // gives 540.
    std::shared_ptr<Engine::Texture2D> half = UIBlur::ScaleTexture(*g_captureTexture, w / 2, h / 2);

    // Step 3: bring the siblings back (stopping at the first index without a record).
    if (hideOther && parent) {
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            GameObject* c = parent->GetChild(i);
            if (!c || c == target.Get()) continue;
            auto it = states.find(i);
            if (it == states.end()) break;
            c->SetActive(it->second);
        }
    }
    // Step 4.
    if (blur) blur->SetEnabled(false);
    if (target) target->SetActive(true);
    if (effectPanel) effectPanel->SetActive(true);

    // Step 5: the picture on the graphic, untinted.
    if (graphic && half) {
        std::string name = fmt::format("BlurBackground{}", ++g_blurSerial);
        half->SetName(name);
        if (auto* image = dynamic_cast<Engine::Image*>(graphic.Get())) {
            // The image holds the blurred picture itself: no content carries it by that name.
            image->SetSprite(half, {0, 0, static_cast<float>(half->width()), static_cast<float>(half->height())}, {0.5f, 0.5f});
        } else if (auto* raw = dynamic_cast<Engine::RawImage*>(graphic.Get())) {
            raw->SetTexture(name);
        }
        graphic->SetMaterial({});
        graphic->SetColor(Engine::Color::white());
    }
    // Step 6.
    half.reset();
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace

std::shared_ptr<Engine::Texture2D> UIBlur::captureTexture() { return g_captureTexture; }

void UIBlur::GenerateBlurBackground(Engine::Button* button, bool hideOther) {
    // A button whose target graphic is missing or is not an Image yields null here, and StartBlur
    // then does nothing.
    if (!button) return;
    StartBlur(dynamic_cast<Engine::Image*>(button->targetGraphic()), hideOther);
}

void UIBlur::GenerateBlurBackground(Engine::Image* image, bool hideOther) { StartBlur(image, hideOther); }

void UIBlur::GenerateBlurBackground(Engine::RawImage* image, bool hideOther) { StartBlur(image, hideOther); }

void UIBlur::StartBlur(Engine::Graphic* graphic, bool hideOther) {
    if (!graphic) return;
    QUIManager* ui = QUIManager::Instance();
    if (!ui) return;
    // The manager hosts the coroutine, not the backdrop, because the backdrop is switched off
    // during the capture.
    ui->StartCoroutine(BlurRoutine(Engine::Ref<Engine::Graphic>(graphic), hideOther));
}

std::shared_ptr<Engine::Texture2D> UIBlur::ScaleTexture(const Engine::Texture2D& source, int targetWidth,
                                                            int targetHeight) {
    // Negative sizes become 0, so the caller gets a texture object even for an impossible request.
    // The return below also keeps the divisions in the loop away from zero.
    auto out = std::make_shared<Engine::Texture2D>(std::max(targetWidth, 0), std::max(targetHeight, 0),
                                                   source.format(), false);
    const int sw = source.width(), sh = source.height();
    if (targetWidth <= 0 || targetHeight <= 0 || sw <= 0 || sh <= 0) return out;
    auto sample = [&](float u, float v) {
        // Pixel centres lie at half positions, hence the 0.5 shift. Going from width 4 to 2, x = 1
        // gives u = 0.5 and fx = 1.5, an even mix of pixels 1 and 2.
        float fx = u * static_cast<float>(sw) - 0.5f, fy = v * static_cast<float>(sh) - 0.5f;
        // floor rather than a plain cast, because fx can be negative: -0.5 must give x0 = -1 and
        // tx = 0.5, while a cast would give 0 and a negative weight.
        int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        // Neighbours outside the source repeat the edge pixel, so x0 = -1 reads column 0.
        auto px = [&](int x, int y) { return source.GetPixel(std::clamp(x, 0, sw - 1), std::clamp(y, 0, sh - 1)); };
        auto lerp = [](Engine::Color a, Engine::Color b, float t) {
            return Engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
        };
        // Blends along x in the two neighbouring rows first, then between those rows along y.
        return lerp(lerp(px(x0, y0), px(x0 + 1, y0), tx), lerp(px(x0, y0 + 1), px(x0 + 1, y0 + 1), tx), ty);
    };
    for (int y = 0; y < targetHeight; ++y)
        for (int x = 0; x < targetWidth; ++x)
            out->SetPixel(x, y,
                          sample(static_cast<float>(x) / static_cast<float>(targetWidth),
                                 static_cast<float>(y) / static_cast<float>(targetHeight)));
    out->Apply();
    return out;
}

}  // namespace Norvane
