/*
 * Binds a photo's parts once and then redraws background, badge and mark from each record, so the
 * same view can be refreshed repeatedly.
 */
#include "festivals/matchtest/MatchTestPhotoView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/QuestionChrData.h"

#include <string>

namespace Norvane {

void MatchTestPhotoView::RegisterType() {
    // Panels may call this each time they open; the check keeps the name from being added twice.
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<MatchTestPhotoView>(NAME);
}

void MatchTestPhotoView::Bind() {
    bg = PanelParts::Get<Engine::Image>(this, "bg");
    today = PanelParts::Get<Engine::Text>(this, "badge/today");
    answering = PanelParts::Get<Engine::Image>(this, "answering", PanelParts::kHidden);
    button = PanelParts::Get<Engine::Button>(this, "button");
}

void MatchTestPhotoView::Init(const SprotoType::QuestionChrData& entry) {
    const bool inProgress = entry.state() == kInProgress;
    const bool finished = entry.state() == kFinished;
    PanelParts::SetAtlasSprite(bg.Get(), inProgress ? "MatchTest_img_photo_bgyellow" : "MatchTest_img_photo_bggray");
    if (Engine::Text* t = today.Get()) {
        // The badge is the text's parent, so showing or hiding it takes its frame along with the
        // percentage.
        PanelParts::SetShown(t->gameObject()->parent(), finished);
        if (finished) PanelParts::SetText(t, std::to_string(entry.value()) + "%");
    }
    PanelParts::SetShown(answering.Get(), inProgress);
}

bool MatchTestPhotoView::BadgeShown() const {
    // A missing text or parent counts as no badge.
    const Engine::Text* t = today.Get();
    return t && t->gameObject()->parent() && t->gameObject()->parent()->activeSelf();
}

}  // namespace Norvane
