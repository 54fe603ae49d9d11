/*
 * Wires a button's click and settles its visibility once, in Awake, by the channel; a click then
 * hands forumUrl to the external browser.
 */
#include "account/ForumPageButton.h"

#include "core/boot/GamePlayManager.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/platform/ExternalBrowser.h"
#include "engine/ui/Button.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void ForumPageButton::Awake() {
    _Btn = GetComponent<Engine::Button>();
    UIInput::AddOnClickEvent(_Btn.Get(), this, [this] { OnClick(); });
    const GamePlayManager* gpm = GamePlayManager::Instance();
    // With no GamePlayManager the channel is unknown and the button is hidden as well.
    const bool forumChannel = gpm && static_cast<int>(gpm->channelType) == kForumChannel;
    if (Engine::Button* button = _Btn.Get()) button->gameObject()->SetActive(forumChannel);
}

void ForumPageButton::OnClick() {
    if (forumUrl.empty()) return;
    Engine::ExternalBrowser::Open(forumUrl);
}

void ForumPageButton::OnDestroy() {
    // The click listener captures this component, so it must not outlive it. Listeners added by
    // others go too.
    if (Engine::Button* button = _Btn.Get()) button->onClick.RemoveAllListeners();
}

void ForumPageButton::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("forumUrl", forumUrl); }

Engine::Button* ForumPageButton::button() const { return _Btn.Get(); }

}  // namespace Norvane
