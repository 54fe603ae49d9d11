/*
 * Shows one link of a choice and swaps it for another when its time runs out. Init copies the
 * links and sets the label and timer, Update runs the timer down, and ReplaceContent fades out,
 * calls Init with the replacement and fades in, so a chain of replacements is the same loop again.
 * Current() turns linkPorts and index into the shown link and gives null for an index outside the
 * list, which its callers check for.
 */
#include "story/spd/SPDialogSelectionItem.h"

#include "story/eds/NicknameText.h"
#include "story/spd/StandingPicDialogPanel.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void SPDialogSelectionItem::Awake() { Bind(); }

void SPDialogSelectionItem::Bind() {
    // Awake and Init both come here; a second pass would add a second listener and report each tap
    // twice.
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    m_Button = PanelParts::Get<Engine::Button>(root, "Button");
    m_Button->onClick.AddListener([self = Engine::Ref<SPDialogSelectionItem>(this)] {
        if (SPDialogSelectionItem* item = self.Get()) item->OnClick();
    });
    m_Text = PanelParts::Get<Engine::Text>(root, "Button/Text");
    canvasGroup = root->GetOrAddComponent<Engine::CanvasGroup>();
}

const ArticleDialog::LinkPort* SPDialogSelectionItem::Current() const {
    if (index < 0 || index >= static_cast<int>(linkPorts.size())) return nullptr;
    return &linkPorts[static_cast<std::size_t>(index)];
}

void SPDialogSelectionItem::Init(const std::vector<ArticleDialog::LinkPort>& links, int linkIndex) {
    // A row filled while its list is hidden has not woken yet: it finds its parts now.
    Bind();
    linkPorts = links;
    index = linkIndex;
    const ArticleDialog::LinkPort* link = Current();
    if (Engine::Text* label = m_Text.Get()) label->SetText(link ? WithNickname(link->text, label->supportRichText()) : "");
    timer = link ? link->replaceTime : 0;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
}

void SPDialogSelectionItem::OnClick() {
    const ArticleDialog::LinkPort* link = Current();
    if (!link || !OnClickItem) return;
    // The handler may hide this item or set a new one: it gets a copy of what was shown.
    const ArticleDialog::LinkPort shown = *link;
    // The function is copied too, since a handler that assigns OnClickItem would otherwise destroy
    // the callable while it runs.
    auto handler = OnClickItem;
    handler(shown, index);
}

int SPDialogSelectionItem::GetLineCount() const { return m_Text ? m_Text->lineCount() : 0; }

void SPDialogSelectionItem::Update() {
    if (timer <= 0) return;
    timer -= Engine::Time::deltaTime();
    // 0.02 s left and a 0.03 s frame give -0.01: the replacement starts once, and later frames
    // stop at the first check until Init sets a new time.
    if (timer <= 0) ReplaceContent();
}

void SPDialogSelectionItem::ReplaceContent() {
    const ArticleDialog::LinkPort* link = Current();
    const int r = link ? link->replaceId : -1;
    Engine::CanvasGroup* group = canvasGroup.Get();
    // With three links, a replaceId of 0 to 2 fades; 3 or -1 leaves the text alone.
    if (group && r >= 0 && r < static_cast<int>(linkPorts.size())) {
        Engine::Ref<SPDialogSelectionItem> self(this);
        Engine::Sequence s = Engine::Tweens::NewSequence();
        s.Append(Engine::UiTweens::Fade(group, 0, kFade)).AppendCallback([self, r] {
            SPDialogSelectionItem* item = self.Get();
            if (!item) return;
            std::vector<ArticleDialog::LinkPort> links = item->linkPorts;
            item->Init(links, r);
            // Init sets the alpha to 1, so it goes back to 0 here for the fade-in; the new link's
            // timer is already set by then.
            if (Engine::CanvasGroup* g = item->canvasGroup.Get()) g->SetAlpha(0);
        });
        s.Append(Engine::UiTweens::Fade(group, 1, kFade));
        // OnDisable finds the sequence by this target.
        s.SetTarget(this);
    }
    if (StandingPicDialogPanel* player = UIMgr::GetPanel<StandingPicDialogPanel>()) player->TryHideCountDownEfx();
}

void SPDialogSelectionItem::OnDisable() { Engine::Tweens::KillTarget(this); }

}  // namespace Norvane
