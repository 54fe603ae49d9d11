/*
 * Fills one goal card from a task record and wires its star and jump buttons. Init sets the text,
 * the icon and the state marks, then gives the star a handler that passes the card's id to the
 * board's FollowTask. An open goal whose jump target has a name also gets a handler that closes
 * the board and calls the jump port. The parts are looked up by path on each call, so no pointer
 * to them is kept.
 */
#include "player/GoalCardView.h"

#include "core/events/GameSystemEvents.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/GoalCardPanel.h"
#include "player/TaskCardModel.h"
#include "player/TaskExtension.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/JumpNames.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void GoalCardView::RegisterType() {
    // The check lets this be called more than once without adding the type twice.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<GoalCardView>(kTypeName);
}

Engine::GameObject* GoalCardView::star() const {
    return PanelParts::Get<Engine::GameObject>(gameObject(), "btnStar/star");
}
Engine::GameObject* GoalCardView::go_to() const { return PanelParts::Get<Engine::GameObject>(gameObject(), "go_to"); }
Engine::GameObject* GoalCardView::completed() const {
    return PanelParts::Get<Engine::GameObject>(gameObject(), "completed");
}
Engine::GameObject* GoalCardView::unfinish() const {
    return PanelParts::Get<Engine::GameObject>(gameObject(), "unfinish");
}
Engine::Image* GoalCardView::bg() const { return PanelParts::Get<Engine::Image>(gameObject(), "bg"); }
Engine::Text* GoalCardView::detail() const { return PanelParts::Get<Engine::Text>(gameObject(), "detail"); }
Engine::Image* GoalCardView::role() const { return PanelParts::Get<Engine::Image>(gameObject(), "role"); }
Engine::Button* GoalCardView::btnStar() const { return PanelParts::Get<Engine::Button>(gameObject(), "btnStar"); }

void GoalCardView::SetStar(bool shown) {
    if (Engine::GameObject* s = star(); s->activeSelf() != shown) s->SetActive(shown);
}

void GoalCardView::Init(const SprotoType::TaskCardData& record) {
    id = record.id();
    state = record.state();
    const TaskCard* row = TaskCardModel::Instance().GetTaskCardById(id);

    SetStar(GoalCardPanel::FollowedTaskId() == id);
    detail()->SetText(row ? row->desc : std::string());
    // Without a table row or an icon the image is left as it is.
    if (Engine::Image* mark = role()) {
        auto sprite = row ? TaskExtension::GetTaskCharacterIcon(*row) : nullptr;
        if (sprite) {
            mark->SetSprite(sprite->name, sprite->size);
            mark->SetNativeSize();
        }
    }
    // States other than 0 and 1 show none of the three parts, but get the grey background below.
    go_to()->SetActive(state == 0);
    unfinish()->SetActive(state == 0);
    completed()->SetActive(state == 1);
    {
        const char* spriteName = state == 0 ? "Mission_img_list" : "Mission_img_list_grey";
        AtlasManager* atlas = AtlasManager::Instance();
        auto sprite = atlas ? atlas->GetIconByName(spriteName) : nullptr;
        // When the atlas or the icon is missing, the bare sprite name is set without a size.
        sprite ? bg()->SetSprite(sprite->name, sprite->size) : bg()->SetSprite(spriteName);
    }

    // The handlers may outlive the card, so they hold a Ref and check it on each click.
    Engine::Ref<GoalCardView> self(this);
    UIInput::AddOnClickEvent(
        btnStar(), this,
        [self] {
            GoalCardView* card = self.Get();
            if (!card) return;
            if (auto* board = dynamic_cast<GoalCardPanel*>(UIChildren::GetSelfUIPanel(card->transform())))
                board->FollowTask(card->id);
            if (AudioManager* audio = AudioManager::Instance()) audio->Play(kFollowSound);
        },
        true);

    // A goal that is not in progress needs no jump handler, as its button is already hidden.
    if (state != 0) return;
    // A task without a row has target 0; a target without a name hides the button again.
    const int target = row ? row->gotoTarget : 0;
    const bool hasJump = JumpNames::Of(target).has_value();
    if (!hasJump) {
        go_to()->SetActive(false);
        return;
    }
    Engine::GameObject* jump = go_to();
    UIInput::AddOnClickEvent(
        jump->GetOrAddComponent<Engine::Button>(), this,
        [self, target] {
            GoalCardView* card = self.Get();
            if (!card) return;
            if (UIPanel* board = UIChildren::GetSelfUIPanel(card->transform())) board->CloseSelf(false);
            Ports::Call(OpenCommonJump{target});
        },
        true);
}

}  // namespace Norvane
