/*
 * Shows one event of the article as a picture, a sound or a list of choices, and gives each its
 * own way out. InitUI binds the parts and keeps the open data; OnShow resets the parts, looks the
 * event up and stores its type in m_Type, which CloseView later reads to pick the exit. The
 * material set up by ShowImage is shared with CloseView, which runs its progress back down before
 * the panel closes. Tweens and the delayed call are tagged with the panel, so ClearUIComponents
 * can stop them. The dialogue and theatre helpers are static and need no open pop-up.
 */
#include "articles/reader/DreamArticleEventPanel.h"

#include "articles/format/Article.h"
#include "articles/reader/DreamArticleEventPanelData.h"
#include "articles/reader/DreamArticlePanel.h"
#include "articles/service/ArticleProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <charconv>

namespace Norvane {

NORVANE_REGISTER_PANEL(DreamArticleEventPanel)

namespace {

constexpr const char* kProgress = "_Progress";

// Accepts text that is an int from its first to its last character: "42" gives 42, while "42a", "
// 42", an empty text and a number too large for int give no value. The end check is needed because
// from_chars reports success for "42a" and just stops at the "a".
std::optional<int> Number(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Tweens a material value, the tween tagged with owner.
Engine::TweenRef TweenProgress(const std::shared_ptr<Engine::Material>& m, float to, float seconds, const Engine::Object* owner) {
    // The tween holds the material weakly, so it does not keep a replaced or released one alive;
    // once the material is gone the getter returns 0 and the setter does nothing.
    std::weak_ptr<Engine::Material> weak = m;
    return Engine::Tweens::To(
               [weak] {
                   auto mat = weak.lock();
                   return mat ? mat->GetFloat(kProgress) : 0.0f;
               },
               [weak](float v) {
                   if (auto mat = weak.lock()) mat->SetFloat(kProgress, v);
               },
               to, seconds)
        .SetTarget(owner);
}

}  // namespace

void DreamArticleEventPanel::PlayDialogue(const ArticleEvent& event) {
    std::optional<int> id = Number(event.Res);
    if (!id) {
        Engine::Log::Error("DreamArticleEventPanel: dialogue '{}' of event {} is not a number", event.Res, event.ID);
        return;
    }
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = *id;
    UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data);
}

void DreamArticleEventPanel::CheckTheatre(const ArticleEvent& event) {
    if (event.Res.empty()) {
        Engine::Log::Error("{}", kEmptyTheatre);
        return;
    }
    if (!Number(event.Res)) Engine::Log::Error("DreamArticleEventPanel: theatre '{}' of event {} is not a number", event.Res, event.ID);
}

void DreamArticleEventPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DreamArticleEventPanelData>(data);
    Engine::GameObject* root = gameObject();
    maskBtn = PanelParts::Get<Engine::Button>(root, "maskBtn");
    imageObj = PanelParts::Get<Engine::GameObject>(root, "imageObj");
    imageBg = PanelParts::Get<Engine::GameObject>(root, "imageObj/bg");
    eventImage = PanelParts::Get<Engine::Image>(root, "imageObj/eventImage");
    soundObj = PanelParts::Get<Engine::GameObject>(root, "soundObj");
    branchObj = PanelParts::Get<Engine::GameObject>(root, "branchObj");
    branchText = PanelParts::Get<Engine::Text>(root, "branchObj/branchText");
    branchTemple = PanelParts::Get<Engine::GameObject>(root, "branchObj/branches/branch_temple");
}

void DreamArticleEventPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(maskBtn.Get(), this, [this] { CloseView(); });
}

// Stops what is tagged with this panel before the parts are let go, so a pending reveal or exit
// does not run on into a cleared panel.
void DreamArticleEventPanel::ClearUIComponents() {
    Engine::Tweens::KillTarget(this);
    Engine::KillDelayedTarget(this);
    maskBtn = nullptr;
    eventImage = nullptr;
    branchText = nullptr;
}

void DreamArticleEventPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (auto d = UIData::As<DreamArticleEventPanelData>(data); data) mData = d;
    // A panel that is shown again still carries the state of its last close: closing_ would block
    // CloseView, an old view could still be visible and the mask could be disabled. All of it is
    // reset before the event is looked up.
    closing_ = false;
    SetShown(imageObj.Get(), false);
    SetShown(soundObj.Get(), false);
    SetShown(branchObj.Get(), false);
    if (Engine::Button* mask = maskBtn.Get()) mask->SetInteractable(true);
    const ArticleProxy* proxy = ProxyManager::GetProxy<ArticleProxy>();
    const ArticleEvent* event = proxy ? proxy->GetEventData(mData->EventId) : nullptr;
    // An unknown id leaves the three views hidden and the mask enabled, so a tap can still dismiss
    // the pop-up.
    if (!event) {
        ShowLog("no event " + std::to_string(mData->EventId) + " in the article being read");
        return;
    }
    m_Type = event->TextType;
    switch (static_cast<TextEventType>(m_Type)) {
        case TextEventType::IMAGE: ShowImage(*event); break;
        case TextEventType::SOUND: ShowSound(*event); break;
        case TextEventType::BRANCHSELETE: ShowBranchView(*event); break;
        // These types have no view here: the mask alone shows, and CloseView closes the panel at
        // once.
        case TextEventType::AWARDS:
        case TextEventType::CONSUM:
        case TextEventType::DIALOG:
        case TextEventType::THEATRICAL: break;
        default: Engine::Log::Error("DreamArticleEventPanel: text type {} of event {} is out of range", m_Type, event->ID);
    }
}

void DreamArticleEventPanel::ShowImage(const ArticleEvent& event) {
    SetShown(imageBg.Get(), false);
    const float delay = mData->delay;
    if (Engine::Button* mask = maskBtn.Get()) mask->SetInteractable(delay <= 0);
    // A Res that is no number and a number without an icon row end the same way, with no picture.
    std::optional<int> id = Number(event.Res);
    const TexIcon* icon = id ? TexIconModel::Instance().GetTexIconById(*id) : nullptr;
    if (!icon) return;  // only the mask shows
    if (Engine::Image* image = eventImage.Get()) {
        image->SetSprite(std::string(kImagePrefix) + icon->picName);
        imageMaterial = std::make_shared<Engine::Material>(kImageMaterial);
        imageMaterial->SetName(kImageMaterial);
        image->SetMaterial(kImageMaterial);
        // Has to follow SetSprite, since the native size comes from the sprite.
        image->SetNativeSize();
    }
    SetShown(imageObj.Get(), true);
    // Covers a missing eventImage on a first show: the tween below and CloseView still have a
    // material to work on.
    if (!imageMaterial) imageMaterial = std::make_shared<Engine::Material>(kImageMaterial);
    imageMaterial->SetFloat(kProgress, 0);
    // The picture starts half a second after its background and takes one second. With a delay of
    // 2 the background appears at 2.0 and the progress runs from 2.5 to 3.5; with 0 it runs from
    // 0.5 to 1.5.
    TweenProgress(imageMaterial, 1, 1.0f, this).SetDelay(delay + 0.5f);
    Engine::Ref<DreamArticleEventPanel> self(this);
    Engine::Delay(delay, [self] {
        if (DreamArticleEventPanel* p = self.Get()) SetShown(p->imageBg.Get(), true);
    }, Engine::DelayOptions().Target(this));
}

void DreamArticleEventPanel::ShowSound(const ArticleEvent& event) {
    SetShown(soundObj.Get(), true);
    // The sound view is already visible here, so a Res that is no number is logged and leaves a
    // silent view.
    if (std::optional<int> id = Number(event.Res)) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(*id, false, false);
    } else {
        ShowLog("sound '" + event.Res + "' is not a number");
    }
}

void DreamArticleEventPanel::ShowBranchView(const ArticleEvent& event) {
    if (Engine::Text* t = branchText.Get()) t->SetText(event.Tips);
    Engine::GameObject* templ = branchTemple.Get();
    Engine::Button* button = templ ? templ->GetComponent<Engine::Button>() : nullptr;
    // The row callback captures its own copy of the branches and so does not depend on how long
    // the event lives.
    const std::vector<BranchEvent> branches = event.Branch;
    UIRows::FillGroupView<Engine::Button>(button, static_cast<int>(branches.size()), [this, branches](int i, Engine::Button* b) {
        const BranchEvent& branch = branches[static_cast<std::size_t>(i)];
        if (auto* label = PanelParts::Get<Engine::Text>(b->gameObject(), "Text")) label->SetText(branch.Tips);
        // The click passes on the branch's own BranchIndex, not the row: if the first row holds
        // BranchIndex 3, tapping it calls OnBranchClick(3).
        const int index = branch.BranchIndex;
        UIInput::AddOnClickEvent(b, this, [this, index] { OnBranchClick(index); }, true);
    });
    // With the mask disabled, a tap beside the buttons cannot dismiss the choice.
    if (Engine::Button* mask = maskBtn.Get()) mask->SetInteractable(false);
    SetShown(branchObj.Get(), true);
}

// After CloseView nothing here touches the panel, and branchIndex is passed by value, so the
// reader can go on even if closing destroys the pop-up. Without an open reader the choice just
// closes it.
void DreamArticleEventPanel::OnBranchClick(int branchIndex) {
    CloseView();
    if (auto* reader = UIMgr::GetPanel<DreamArticlePanel>()) reader->ShowBranch(branchIndex);
}

void DreamArticleEventPanel::CloseView() {
    // The mask and the reader's timer can both ask for a close; the flag lets the first one
    // through, so the exit does not start twice.
    if (closing_) return;
    closing_ = true;
    if (Engine::Button* mask = maskBtn.Get()) mask->SetInteractable(false);
    if (m_Type == static_cast<int>(TextEventType::SOUND)) {
        if (AudioManager* audio = AudioManager::Instance()) audio->StopBgm(false);
        CloseSelf();
    } else if (m_Type == static_cast<int>(TextEventType::IMAGE) && imageMaterial) {
        // A close during the reveal drops the running tween, then jumps to full progress, so the
        // exit starts from the complete picture: closed at 0.3, it goes to 1 and then down to 0 in
        // one second. The panel itself closes when that tween completes.
        Engine::Tweens::KillTarget(this);
        imageMaterial->SetFloat(kProgress, 1);
        Engine::Ref<DreamArticleEventPanel> self(this);
        TweenProgress(imageMaterial, 0, 1.0f, this).OnComplete([self] {
            if (DreamArticleEventPanel* p = self.Get()) p->CloseSelf();
        });
    } else {
        CloseSelf();
    }
}

}  // namespace Norvane
