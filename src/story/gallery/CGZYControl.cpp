/*
 * Runs the second opening scene from its timeline: clips call ShowText for the captions, and the
 * end calls EndPlay. EndPlay reports the guide step through GuideProxy and goes to the main scene
 * from the reply, or directly when there is no proxy.
 */
#include "story/gallery/CGZYControl.h"

#include "story/gallery/CGControl.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guide/GuideProxy.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void CGZYControl::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("Panel", panelPath_);
    v.Field("showText", showTextPath_);
}

void CGZYControl::Awake() {
    Panel = PanelParts::Get<Engine::RectTransform>(gameObject(), panelPath_);
    showText = PanelParts::Get<Engine::Text>(gameObject(), showTextPath_);
    CGControl::FitPanel(Panel.Get());
}

void CGZYControl::ShowText(int id, bool value) {
    Engine::Text* caption = showText.Get();
    if (!caption) return;
    caption->gameObject()->SetActive(value);
    // The text is set for a hiding clip too, which has no visible effect because the object is
    // already inactive.
    caption->SetText(DocModel::Instance().GetDocContentById(id));
}

void CGZYControl::GoToMain() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kMainMusic, false, false, 1.0f, true);
    Engine::SceneManager::LoadSceneAsync(CGControl::kMainScene, Engine::LoadSceneMode::Single);
    NetSender::Send<Protocol::PClientLoaded>(nullptr);
    // The client is in the game, as after the login's own road to the main scene.
    QEventSystem::SendEvent(GameSystemEvents::OnClientLoaded);
}

void CGZYControl::EndPlay() {
    if (ended_) return;
    // Set before the request goes out, so a second call while the reply is pending neither reports
    // twice nor loads the main scene twice.
    ended_ = true;
    GuideProxy* guide = ProxyManager::GetProxy<GuideProxy>();
    if (!guide) {
        GoToMain();
        return;
    }
    // The reply handler captures nothing and GoToMain is static, so it does not depend on this
    // component still existing.
    guide->RequestFinishGuide(kGuide, kGuideAction, [](bool ok) {
        if (!ok) Engine::Log::Warn("CGZYControl: the opening guide's report was refused; the main scene loads all the same");
        GoToMain();
    });
}

}  // namespace Norvane
