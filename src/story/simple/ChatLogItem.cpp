/*
 * Fills one backlog row from a logged line and builds the whole backlog out of copies of a
 * template row. ShowBacklog has UIRows make the rows, calls Init on each, sets the dividers and
 * then starts a tween that scrolls to the end. Init binds the row's parts itself, so it works
 * whether or not Awake has run.
 */
#include "story/simple/ChatLogItem.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

void ChatLogItem::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("text", textPath_);
    v.Field("whileImageObj", dividerPath_);
    v.Field("sound", soundPath_);
}

// Called from both Awake and Init; bound_ makes the second call do nothing.
void ChatLogItem::Bind() {
    if (bound_) return;
    bound_ = true;
    text = PanelParts::Get<Engine::Text>(gameObject(), textPath_);
    whileImageObj = PanelParts::Get<Engine::GameObject>(gameObject(), dividerPath_);
    sound = PanelParts::Get<Engine::Button>(gameObject(), soundPath_);
}

std::string ChatLogItem::Format(const StandingPicDialogLog& data) {
    return fmt::format("<size=22><color={0}>{1}\n</color></size><size=26><color={2}>{3}</color></size>", data.nameColor,
                       data.name, data.contentColor, data.content);
}

void ChatLogItem::Init(const StandingPicDialogLog& data) {
    Bind();
    if (Engine::Text* label = text.Get()) label->SetText(Format(data));
    Engine::Button* button = sound.Get();
    if (!button) return;
    // Set on each Init, both on and off, because a reused row may last have shown a line of the
    // other sort. Ids below 1, such as the -1 of a line without voice, hide the button.
    button->gameObject()->SetActive(data.voiceId > 0);
    if (data.voiceId < 1) return;
    // Copied out of data, since the click comes long after the caller's line may be gone.
    const int voiceId = data.voiceId;
    UIInput::AddOnClickEvent(button, this, [voiceId] {
        AudioManager* audio = AudioManager::Instance();
        if (!audio) return;
        // The voice still playing is stopped first, so two lines don't sound together.
        audio->Stop(AudioType::Voice, false, 1.0f);
        audio->Play(voiceId, false, false, 1.0f);
    }, true);
}

void ChatLogItem::ShowBacklog(ChatLogItem* temple, const std::vector<StandingPicDialogLog>& lines,
                              Engine::ScrollRect* scroll) {
    const int count = static_cast<int>(lines.size());
    UIRows::FillGroupView<ChatLogItem>(temple, count, [&lines, count](int i, ChatLogItem* row) {
        row->Init(lines[static_cast<std::size_t>(i)]);
        // With three lines, rows 0 and 1 show the divider and row 2 hides it.
        if (Engine::GameObject* divider = row->whileImageObj.Get()) divider->SetActive(i != count - 1);
    });
    if (!scroll) return;
    // The tween runs from the present position to 0, the bottom of the list. The Ref guards
    // against a scroll view destroyed on the way, and SetTarget lets an owner stop the tween with
    // KillTarget.
    Engine::Ref<Engine::ScrollRect> ref(scroll);
    Engine::Tweens::To([ref] { return ref ? ref->verticalNormalizedPosition() : 0.0f; },
                       [ref](float v) {
                           if (Engine::ScrollRect* s = ref.Get()) s->SetVerticalNormalizedPosition(v);
                       },
                       0.0f, kScrollTime)
        .SetTarget(scroll);
}

}  // namespace Norvane
