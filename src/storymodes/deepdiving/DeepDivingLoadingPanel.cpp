/*
 * Runs a timed loading screen as a chain of callbacks, each step starting the next. InitUI fills
 * the widgets, points a stage camera at a screen-sized texture and starts the delay; OnDark swaps
 * in the chapter page and starts the fade-out; OnFadedOut closes the panel. Counted from InitUI,
 * OnDark comes at about 1.65 + 0.5 = 2.15 s and OnFadedOut at about 2.65 s. The callbacks hold a
 * Ref to the panel and do nothing once it is gone.
 */
#include "storymodes/deepdiving/DeepDivingLoadingPanel.h"

#include "core/services/ProxyManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/DelayedCalls.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "figures/CharacterExtension.h"
#include "player/PlayerInfoProxy.h"
#include "storymodes/deepdiving/DeepDivingChapterPanel.h"
#include "storymodes/deepdiving/DeepDivingTextModel.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void DeepDivingLoadingPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DeepDivingLoadingPanelData>(data);
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::RawImage>(root, "cover");
    bg_ = PanelParts::Get<Engine::Image>(root, "bg");
    head_icon_ = PanelParts::Get<Engine::Image>(root, "head_icon");
    name_ = PanelParts::Get<Engine::Text>(root, "name");
    content_text_ = PanelParts::Get<Engine::Text>(root, "content_text");
    black_ = PanelParts::Get<Engine::RawImage>(root, "black");

    // Has to exist before BuildStage, which hands it to the stage camera. The cover finds it by
    // name, so the name is set before SetTexture reads it.
    renderTexture_ = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32);
    renderTexture_->SetName("DeepDivingLoadingView");
    if (Engine::RawImage* picture = cover_.Get()) picture->SetTexture(renderTexture_->name());
    BuildStage();

    const int chr = mData->charEnum;
    // An unknown character is only logged: head icon and name stay as the prefab has them, and the
    // text line and the timed steps still run.
    if (const Character* row = CharacterModel::Instance().GetCharacterById(chr)) {
        auto icon = CharacterExtension::GetCharMsgIcon(*row);
        if (Engine::Image* head = head_icon_.Get()) {
            if (icon) head->SetSprite(icon->name, icon->size);
            else head->SetSprite(std::string());
        }
        if (Engine::Text* text = name_.Get()) text->SetText(row->name);
    } else {
        ShowLog("no character row " + std::to_string(chr));
    }
    if (Engine::Text* text = content_text_.Get())
        text->SetText(DeepDivingTextModel::Instance().GetRandomText(chr, mData->type));

    // Only the alpha is changed, so the prefab's colour stays. Starting from 0 makes the later
    // fade to 1 a visible darkening.
    if (Engine::RawImage* black = black_.Get()) {
        Engine::Color c = black->color();
        c.a = 0;
        black->SetColor(c);
    }
    Engine::Ref<DeepDivingLoadingPanel> self(this);
    Engine::Delay(
        kDarkenDelay,
        [self] {
            DeepDivingLoadingPanel* panel = self.Get();
            if (!panel) return;
            Engine::RawImage* black = panel->black_.Get();
            // Without a black layer there is no fade whose end could call OnDark, so it is called
            // directly; otherwise the chapter page would not open and this screen would stay.
            if (!black) {
                panel->OnDark();
                return;
            }
            Engine::UiTweens::Fade(black, 1.0f, kFadeSeconds).SetTarget(panel).OnComplete([self] {
                if (DeepDivingLoadingPanel* p = self.Get()) p->OnDark();
            });
        },
        Engine::DelayOptions().Target(this));
}

// The character's stage renders into the screen-sized texture, far from the UI.
void DeepDivingLoadingPanel::BuildStage() {
    auto stage = Engine::Resources::LoadTemplate(kStagePath);
    // A missing stage does not stop the screen. InitUI goes on, but no camera draws into the
    // cover's texture.
    if (!stage) {
        ShowLog(std::string("no loading stage at ") + kStagePath);
        return;
    }
    Engine::GameObject* view = Engine::Instantiate(*stage, gameObject());
    view->transform()->SetLocalPosition({20000, 0, 0});
    // The camera is looked up inside the stage, so it moves with it to the far position and keeps
    // its view of the figures.
    if (Engine::Camera* camera = view->GetComponentInChildren<Engine::Camera>()) camera->SetTargetTexture(renderTexture_);
    const auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // The level itself counts: a player exactly at the configured level sees the figure, one level
    // below does not. Without a player proxy it is hidden.
    const bool figure = player && player->GetLevel() >= ConstDataModel::Instance().GetIntById(kFigureLevelConst);
    if (auto* further = PanelParts::Get<Engine::GameObject>(view, "figure")) further->SetActive(figure);
}

// Reached when the darkening ends, or straight after the delay when there is no black layer.
void DeepDivingLoadingPanel::OnDark() {
    // Picture and background go first, so the fade-out below uncovers the chapter page and not the
    // stage.
    if (Engine::RawImage* picture = cover_.Get()) picture->gameObject()->SetActive(false);
    if (Engine::Image* image = bg_.Get()) image->gameObject()->SetActive(false);
    DeepDivingChapterPanel::OpenChapters(mData->charEnum, mData->type);
    Engine::Ref<DeepDivingLoadingPanel> self(this);
    // Fades the canvas group of the whole panel, so the black layer and the texts go together.
    Engine::UiTweens::Fade(canvasGroup(), 0.0f, kFadeSeconds).SetTarget(this).OnComplete([self] {
        if (DeepDivingLoadingPanel* panel = self.Get()) panel->OnFadedOut();
    });
}

void DeepDivingLoadingPanel::OnFadedOut() {
    Engine::Ref<DeepDivingLoadingPanel> self(this);
    // One frame after the fade ends the screen closes.
    Engine::Delay(
        0.0,
        [self] {
            if (DeepDivingLoadingPanel* panel = self.Get()) panel->CloseSelf(true);
        },
        Engine::DelayOptions().Target(this));
}

Engine::RawImage* DeepDivingLoadingPanel::cover() const { return cover_.Get(); }
Engine::Text* DeepDivingLoadingPanel::contentText() const { return content_text_.Get(); }
Engine::Text* DeepDivingLoadingPanel::nameText() const { return name_.Get(); }

// Besides dropping the widget references, this releases the render texture, which the panel
// created itself. The check covers a call before InitUI has made one.
void DeepDivingLoadingPanel::ClearUIComponents() {
    cover_ = nullptr;
    black_ = nullptr;
    bg_ = nullptr;
    head_icon_ = nullptr;
    name_ = nullptr;
    content_text_ = nullptr;
    if (renderTexture_) renderTexture_->Release();
}

NORVANE_REGISTER_PANEL(DeepDivingLoadingPanel)

}  // namespace Norvane
