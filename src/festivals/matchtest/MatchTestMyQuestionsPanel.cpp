/*
 * Shows the player's own questionnaire as one of two pages, the list of characters or the
 * invitation to make one. InitUI finds the parts and calls UpdateInfo, which reads the record from
 * ActivityProxy, picks the page, then fills, sorts and numbers the rows; the OnQuestionShareUpdate
 * event runs the same refresh again. A row's share button comes back through OnShareClick, which
 * checks the record UpdateInfo last stored. Sorting reorders listViews itself, so an index into it
 * stands for a place and not for a character.
 */
#include "festivals/matchtest/MatchTestMyQuestionsPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/matchtest/MatchTestFrame.h"
#include "festivals/matchtest/MatchTestHelpPanel.h"
#include "festivals/matchtest/MatchTestListView.h"
#include "protocol/SprotoType/ChrQuestionnaire.h"
#include "protocol/SprotoType/ChrQuestionnaireDetail.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>

namespace Norvane {

NORVANE_REGISTER_PANEL(MatchTestMyQuestionsPanel)

void MatchTestMyQuestionsPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MatchTestMyQuestionsPanelData>(data);
    if (!mData) mData = std::make_shared<MatchTestMyQuestionsPanelData>();
    frame_.Bind(this);
    match_test_ = PanelParts::Get<Engine::Button>(this, "match_test");
    help_1_ = PanelParts::Get<Engine::Button>(this, "help_1");
    help_2_ = PanelParts::Get<Engine::Button>(this, "help_2");
    reset_ = PanelParts::Get<Engine::Button>(this, "list_panel/reset");
    make_question_ = PanelParts::Get<Engine::Button>(this, "no_question_panel/make_question");
    list_panel_ = PanelParts::Get<Engine::GameObject>(this, "list_panel");
    no_question_panel_ = PanelParts::Get<Engine::GameObject>(this, "no_question_panel", PanelParts::kHidden);
    last_time_ = PanelParts::Get<Engine::Text>(this, "list_panel/last_time");
    update_time_ = PanelParts::Get<Engine::Text>(this, "list_panel/update_time");
    MatchTestListView::RegisterType();
    listViews.clear();
    const char* rowPaths[] = {"list_panel/rows/tavin", "list_panel/rows/quen", "list_panel/rows/mirel", "list_panel/rows/sorra"};
    // Characters are numbered by the order of the paths, from tavin as 1 to sorra as 4, so
    // reordering the paths would give rows the wrong character.
    int chr = 1;
    for (const char* path : rowPaths) {
        auto* row = PanelParts::Get<MatchTestListView>(this, path);
        if (row) {
            row->Bind();
            if (row->chr == 0) row->chr = chr;  // a template sets it; a made row takes its place's character
        }
        // A missing row is kept as an empty Ref and the number still moves on, so the rows after
        // it keep their own character. The loops in UpdateInfo skip such entries.
        listViews.emplace_back(row);
        ++chr;
    }
    proxy = ProxyManager::GetProxy<ActivityProxy>();
    chrQuestionnaire = proxy ? proxy->GetChrQuestionnaire() : nullptr;
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    // Comes last because it needs the parts, the rows and the proxy found above.
    UpdateInfo();
}

void MatchTestMyQuestionsPanel::RegisterUIEvent() {
    frame_.Wire(this);
    UIInput::AddOnClickEvent(match_test_.Get(), this, [this] { CloseSelf(true); });
    for (Engine::Button* help : {help_1_.Get(), help_2_.Get()})
        UIInput::AddOnClickEvent(help, this, [] { MatchTestHelpPanel::Open(kHelpDoc); });
    // Making the first questionnaire and replacing an existing one go through the same maker
    // screen.
    for (Engine::Button* make : {reset_.Get(), make_question_.Get()})
        UIInput::AddOnClickEvent(make, this, [] { UIMgr::OpenPanel("MatchTestMakeQuestionPanel", UILevel::Level1); });
    subscriptions_.Listen<&MatchTestMyQuestionsPanel::OnQuestionShareUpdate>(GameSystemEvents::OnQuestionShareUpdate, this);
}

// The event's arguments are not used: the record is read again as a whole.
void MatchTestMyQuestionsPanel::OnQuestionShareUpdate(int, const EventArgs&) { UpdateInfo(); }

void MatchTestMyQuestionsPanel::UpdateInfo() {
    // Read again on each refresh, so a record replaced in the proxy since the last one is picked
    // up. Without a proxy this is null and leads to the page without a questionnaire.
    chrQuestionnaire = proxy ? proxy->GetChrQuestionnaire() : nullptr;
    // No record (its login fetch failed) reads as no questionnaire yet.
    if (!chrQuestionnaire || chrQuestionnaire->have_question() == 0) {
        PanelParts::SetShown(list_panel_.Get(), false);
        PanelParts::SetShown(no_question_panel_.Get(), true);
        return;
    }
    PanelParts::SetShown(list_panel_.Get(), true);
    PanelParts::SetShown(no_question_panel_.Get(), false);
    const DateTime made = TimeManager::GetCurrentDateTime(chrQuestionnaire->dt());
    PanelParts::SetText(update_time_.Get(), StringHelper::Fmt("{0}年{1}月{2}日", {made.Year(), made.Month(), made.Day()}));
    PanelParts::SetText(last_time_.Get(), std::to_string(chrQuestionnaire->share_num()));
    PanelParts::SetShown(reset_.Get(), chrQuestionnaire->create_question() > 0);
    // The rows keep their share callback after this call returns, so it holds a Ref and checks it
    // on the tap.
    Engine::Ref<MatchTestMyQuestionsPanel> self(this);
    for (const auto& ref : listViews) {
        MatchTestListView* row = ref.Get();
        if (!row || !chrQuestionnaire->data()) continue;
        // Entries are matched by character id and not by position, since listViews may already be
        // sorted from an earlier refresh. The first match wins, and a row without an entry keeps
        // what it showed before.
        for (const auto& entry : *chrQuestionnaire->data())
            if (entry && entry->chr() == row->chr) {
                row->Init(*entry, [self](int chr) {
                    if (auto* panel = self.Get()) panel->OnShareClick(chr);
                });
                break;
            }
    }
    // Orders by GetSoft, lowest first, with empty Refs at the end. Two empty ones compare as
    // equal, which keeps the ordering valid for the sort.
    std::stable_sort(listViews.begin(), listViews.end(), [](const auto& a, const auto& b) {
        const MatchTestListView* x = a.Get();
        const MatchTestListView* y = b.Get();
        if (!x || !y) return x != nullptr;
        return x->GetSoft() < y->GetSoft();
    });
    int place = 1;
    for (const auto& ref : listViews) {
        MatchTestListView* row = ref.Get();
        if (!row) continue;
        // The place moves on for rows that exist, so the ranks have no gaps: the first row found
        // gets MatchTest_txt_01. The single 0 in front fits one-digit places, and there are at
        // most four rows.
        PanelParts::SetAtlasSprite(row->no.Get(), "MatchTest_txt_0" + std::to_string(place++));
        // Moving each row to the end in sorted order leaves the siblings in that same order, so
        // the screen matches the ranks.
        row->transform()->SetAsLastSibling();
    }
}

void MatchTestMyQuestionsPanel::OnShareClick(int chr) {
    // With no record or no shares left a tip is shown and no request goes out.
    if (!chrQuestionnaire || chrQuestionnaire->share_num() < 1) {
        MessageTips::Show(kNoSharesDoc);
        return;
    }
    if (!proxy) return;
    // The reply captures the id alone and not the panel, so the tip can still appear after the
    // screen has closed. An id missing from the character table leaves the name blank.
    proxy->RequestShareQuestionnaire(chr, [chr] {
        const Character* character = CharacterModel::Instance().GetCharacterById(chr);
        MessageTips::Show(StringHelper::Fmt(DocModel::Instance().GetDocContentById(kSharedDoc),
                                            {character ? character->name : std::string()}));
    });
}

bool MatchTestMyQuestionsPanel::ListShown() const {
    const Engine::GameObject* page = list_panel_.Get();
    return page && page->activeSelf();
}

bool MatchTestMyQuestionsPanel::NoQuestionShown() const {
    const Engine::GameObject* page = no_question_panel_.Get();
    return page && page->activeSelf();
}

void MatchTestMyQuestionsPanel::ClearUIComponents() {
    // The loop goes over addresses so that Reset acts on the members; a list of the Refs
    // themselves would hold copies.
    for (auto* ref : {&match_test_, &help_1_, &help_2_, &reset_, &make_question_}) ref->Reset();
    list_panel_.Reset();
    no_question_panel_.Reset();
    last_time_.Reset();
    update_time_.Reset();
    listViews.clear();
    // The bar and the back and home buttons are held by the frame, which has to drop them itself.
    frame_.Reset();
}

Engine::Text* MatchTestMyQuestionsPanel::lastTime() const { return last_time_.Get(); }
Engine::Text* MatchTestMyQuestionsPanel::updateTime() const { return update_time_.Get(); }
Engine::Button* MatchTestMyQuestionsPanel::reset() const { return reset_.Get(); }

}  // namespace Norvane
