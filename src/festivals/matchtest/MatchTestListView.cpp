/*
 * Shows one character's questionnaire entry as a row whose look follows the state: 1 offers
 * sharing, 2 shows a waiting line, 3 shows the percentage and the grade. Bind finds the parts and
 * has to come before Init, which may run again on the same row with a newer entry. Init also
 * stores the three values from which GetSoft builds the row's sort key.
 */
#include "festivals/matchtest/MatchTestListView.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/matchtest/MTScoreDescModel.h"
#include "protocol/SprotoType/ChrQuestionnaireDetail.h"
#include "story/spd/StandingPicDialog.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {
namespace {

constexpr Engine::Color kGrey{88 / 255.0f, 99 / 255.0f, 102 / 255.0f, 1.0f};
constexpr Engine::Color kAnswering{254 / 255.0f, 28 / 255.0f, 3 / 255.0f, 1.0f};

// Colour and text are set together because the states share one line: a row going from 2 to 3
// would otherwise keep the red of the waiting line.
void SetLine(Engine::Text* text, const std::string& line, Engine::Color color) {
    if (!text) return;
    text->SetColor(color);
    PanelParts::SetText(text, line);
}

}  // namespace

void MatchTestListView::RegisterType() {
    // The check lets a panel call this each time it is set up without adding the type twice.
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<MatchTestListView>(NAME);
}

void MatchTestListView::Bind() {
    no = PanelParts::Get<Engine::Image>(this, "no");
    match_grade = PanelParts::Get<Engine::Text>(this, "match_grade");
    finish = PanelParts::Get<Engine::Text>(this, "finish", PanelParts::kHidden);
    finish_with_dialog = PanelParts::Get<Engine::Button>(this, "finish_with_dialog", PanelParts::kHidden);
    finish_with_dialog_text = PanelParts::Get<Engine::Text>(this, "finish_with_dialog/finish_with_dialog_text");
    share = PanelParts::Get<Engine::Button>(this, "share", PanelParts::kHidden);
}

void MatchTestListView::Init(const SprotoType::ChrQuestionnaireDetail& entry, std::function<void(int chr)> onShare) {
    chr = entry.chr();
    value = entry.value();
    state = entry.state();
    // Both forms of the grade are hidden first, so a row filled again in another state doesn't
    // keep the old one.
    PanelParts::SetShown(finish.Get(), false);
    PanelParts::SetShown(finish_with_dialog.Get(), false);
    if (state == 3) {
        if (const MTScoreDesc* grade = MTScoreDescModel::Instance().GetMTScoreDescById(entry.review_id())) {
            PanelParts::SetText(finish.Get(), grade->scoreName);
            PanelParts::SetText(finish_with_dialog_text.Get(), grade->scoreName);
        }
        // A chr_review_id below 1 means there is no comment to play, so the grade is plain text;
        // otherwise the same name goes on a button.
        if (entry.chr_review_id() < 1) {
            PanelParts::SetShown(finish.Get(), true);
        } else {
            PanelParts::SetShown(finish_with_dialog.Get(), true);
            // The dialogue may outlast the row. The finish request uses the copied id and goes out
            // either way, while the swap from button to plain text needs the row to be there
            // still.
            Engine::Ref<MatchTestListView> self(this);
            const int c = chr;
            const int dialogue = entry.chr_review_id();
            UIInput::AddOnClickEvent(
                finish_with_dialog.Get(), this,
                [self, c, dialogue] {
                    StandingPicDialog::Start(UILevel::Level2, dialogue, [self, c](int) {
                        if (ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>()) events->RequestShareDialogFinish(c);
                        if (MatchTestListView* row = self.Get()) {
                            PanelParts::SetShown(row->finish.Get(), true);
                            PanelParts::SetShown(row->finish_with_dialog.Get(), false);
                        }
                    });
                },
                true);
        }
        SetLine(match_grade.Get(), StringHelper::Fmt("与你的默契度：{0}%", {value}), kGrey);
    } else if (state == 2) {
        SetLine(match_grade.Get(), "答题中..稍后来看结果！", kAnswering);
    } else if (state == 1) {
        SetLine(match_grade.Get(), "还未答题", kGrey);
    }
    PanelParts::SetShown(share.Get(), state == 1);
    const int c = chr;
    UIInput::AddOnClickEvent(
        share.Get(), this,
        [onShare = std::move(onShare), c] {
            if (onShare) onShare(c);
        },
        true);
}

long long MatchTestListView::GetSoft() const {
    // Packs three sort fields into one number, lowest first. State 3 with 80% for character 2
    // gives (1 * 1000 + 20) * 1000 + 2 = 1020002, ahead of state 1 with 0% for character 1 at
    // 3100001. The fields stay apart while the value is 0 to 100 and the id is below 1000. A row
    // never filled has state 0 and lands behind the filled ones.
    return (static_cast<long long>(4 - state) * 1000 + (100 - value)) * 1000 + chr;
}

}  // namespace Norvane
