/*
 * Draws the hub from the question record held by the activity proxy and turns a tap on a photo
 * into a result page, a server request or a toast. InitUI binds the parts and draws once; after
 * that each update event reads the record again and rebinds the photo taps to the new entries. A
 * tap is judged by the state in its entry first and by the attempts left second. The answer screen
 * for a new or resumed test opens only from the server's reply with the question ids.
 */
#include "festivals/matchtest/MatchTestSectionPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/matchtest/MatchTestAnswerQuestionPanel.h"
#include "festivals/matchtest/MatchTestFrame.h"
#include "festivals/matchtest/MatchTestHelpPanel.h"
#include "festivals/matchtest/MatchTestPhotoView.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/QuestionChrData.h"
#include "protocol/SprotoType/QuestionData.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <utility>

namespace Norvane {

NORVANE_REGISTER_PANEL(MatchTestSectionPanel)

void MatchTestSectionPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MatchTestSectionPanelData>(data);
    // Opened without data, the panel still gets an empty data object.
    if (!mData) mData = std::make_shared<MatchTestSectionPanelData>();
    frame_.Bind(this);
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    my_questions_ = PanelParts::Get<Engine::Button>(this, "my_questions");
    last_time_ = PanelParts::Get<Engine::Text>(this, "last_time");
    // Has to come before the lookups below, which ask for components of this type.
    MatchTestPhotoView::RegisterType();
    const std::pair<int, const char*> photos[] = {{1, "tavin"}, {2, "quen"}, {3, "mirel"}, {4, "sorra"}};
    for (const auto& [chr, path] : photos) {
        auto* view = PanelParts::Get<MatchTestPhotoView>(this, path);
        if (view) view->Bind();
        // A photo missing from the template is stored as null; later code skips it.
        photoViews[chr] = view;
    }
    proxy = ProxyManager::GetProxy<ActivityProxy>();
    questionData = proxy ? proxy->GetQuestionData() : nullptr;
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    UpdateInfo();
}

void MatchTestSectionPanel::RegisterUIEvent() {
    frame_.Wire(this);
    UIInput::AddOnClickEvent(help_.Get(), this, [] { MatchTestHelpPanel::Open(kHelpDoc); });
    // Opened by name, so this file needs no include of that panel.
    UIInput::AddOnClickEvent(my_questions_.Get(), this, [] { UIMgr::OpenPanel("MatchTestMyQuestionsPanel", UILevel::Level1); });
    subscriptions_.Listen<&MatchTestSectionPanel::OnQuestionChallengeUpdate>(GameSystemEvents::OnQuestionChallengeUpdate, this);
}

void MatchTestSectionPanel::OnQuestionChallengeUpdate(int, const EventArgs&) { UpdateInfo(); }

void MatchTestSectionPanel::UpdateInfo() {
    // Fetched again on each refresh, because the proxy may hold a new record by now.
    questionData = proxy ? proxy->GetQuestionData() : nullptr;
    if (!questionData) {
        // No record (its login fetch failed): the photos keep their template state.
        ShowLog("no match-test record");
        PanelParts::SetText(last_time_.Get(), "");
        // Leaves before the badge code at the end, so a missing record does not clear the badge as
        // if no attempt were left.
        return;
    }
    PanelParts::SetText(last_time_.Get(), std::to_string(questionData->activity_num()));
    if (const auto& entries = questionData->data()) {
        for (auto& [chr, ref] : photoViews) {
            MatchTestPhotoView* view = ref.Get();
            if (!view) continue;
            for (const auto& entry : *entries) {
                // Entries are matched by character, not by position. A character without an entry
                // keeps its earlier look and tap.
                if (!entry || entry->chr() != chr) continue;
                view->Init(*entry);
                // The handler checks this reference when it runs, so a tap does nothing once the
                // panel is gone. It also shares ownership of the entry, which stays valid after
                // the record is replaced.
                Engine::Ref<MatchTestSectionPanel> self(this);
                // A lambda cannot capture a structured binding before C++20, hence the plain copy.
                const int c = chr;
                // The final true replaces the handler of the earlier refresh; without it one tap
                // would start several requests.
                UIInput::AddOnClickEvent(
                    view->button.Get(), this,
                    [self, c, entry] {
                        if (auto* panel = self.Get()) panel->OnCharacterClick(c, entry);
                    },
                    true);
            }
        }
    }
    if (questionData->activity_num() < 1) ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, kActivityId);
}

// Finished and running tests are handled before the attempt count, so both still open with 0
// attempts. Any other state counts as a fresh test and must pass both refusals below.
void MatchTestSectionPanel::OnCharacterClick(int chr, const std::shared_ptr<SprotoType::QuestionChrData>& entry) {
    if (!entry) return;
    if (entry->state() == MatchTestPhotoView::kFinished) {
        // An empty id list leads the answer screen to its result page, with no request to the
        // server.
        OpenAnswer(chr, {});
        return;
    }
    if (entry->state() == MatchTestPhotoView::kInProgress) {
        StartTest(chr);
        return;
    }
    if (!questionData || questionData->activity_num() < 1) {
        MessageTips::Show(kNoAttemptsDoc);
        return;
    }
    // The tapped entry is not in progress at this point, so a match here is another character's
    // test.
    if (const auto& entries = questionData->data())
        for (const auto& other : *entries)
            if (other && other->state() == MatchTestPhotoView::kInProgress) {
                MessageTips::Show(kOtherInProgressDoc);
                return;
            }
    StartTest(chr);
}

void MatchTestSectionPanel::StartTest(int chr) {
    if (!proxy) return;
    // The callback captures the character alone and not the panel, so it stays valid if the hub
    // closes before the reply. A missing id list becomes an empty one.
    proxy->RequestTacutChallenge(chr, [chr](const sproto::List<int32_t>& ids) {
        std::vector<int> list;
        if (ids) list.assign(ids->begin(), ids->end());
        MatchTestAnswerQuestionPanel::Open(chr, std::move(list));
    });
}

void MatchTestSectionPanel::OpenAnswer(int chr, std::vector<int> ids) { MatchTestAnswerQuestionPanel::Open(chr, std::move(ids)); }

// Null both for an unknown character and for a photo missing from the template.
MatchTestPhotoView* MatchTestSectionPanel::photo(int chr) const {
    auto it = photoViews.find(chr);
    return it == photoViews.end() ? nullptr : it->second.Get();
}

void MatchTestSectionPanel::ClearUIComponents() {
    help_.Reset();
    my_questions_.Reset();
    last_time_.Reset();
    photoViews.clear();
    frame_.Reset();
}

Engine::Text* MatchTestSectionPanel::lastTime() const { return last_time_.Get(); }

}  // namespace Norvane
