/*
 * Draws one case as tabs of chapters and redraws the selected chapter from the tables and the
 * player's saved states. InitUI finds the widgets, maps tab positions to chapter ids and selects a
 * tab; both tab clicks and data updates then go through OnTableClick to UpdateInfo. UpdateInfo
 * draws words, questions, reward and deduce button in that order, because the deduce button
 * depends on whether the main words came out cleared. Click handlers are set during drawing and
 * hold the states read then, so a later state shows only after another redraw. The detail box is
 * separate: detailNode_ records the word it shows, and HideDetail resets both together.
 */
#include "storymodes/detective/DetectiveMainPanel.h"

#include "cards/collection/CardTabs.h"
#include "chat/history/MessageRecordChatPanel.h"
#include "chat/service/DialogueProxy.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/DelayedCalls.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "mail/DialogItems.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/DetectiveQuestionData.h"
#include "protocol/SprotoType/DetectiveThemeData.h"
#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/ItemData.h"
#include "storymodes/deepdiving/DeepDivingImagePanel.h"
#include "storymodes/detective/CommonDetective.h"
#include "storymodes/detective/DetectiveAnswerPanel.h"
#include "storymodes/detective/DetectiveDeductionPanel.h"
#include "storymodes/detective/DetectiveMainWordView.h"
#include "storymodes/detective/DetectiveMysteryModel.h"
#include "storymodes/detective/DetectiveNodeExtension.h"
#include "storymodes/detective/DetectiveNodeModel.h"
#include "storymodes/detective/DetectiveQuestionView.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "storymodes/detective/DetectiveUi.h"
#include "story/spd/StandingPicDialog.h"
#include "tables/ArticleAttrModel.h"
#include "tables/CharacterModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CommonItemView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

using namespace detective;

namespace {

// Dark text goes with bg_1, the background of a cleared word, and light text with bg_2;
// DrawMainWord switches text and background together.
constexpr Engine::Color kClearedText = Rgba255(52, 60, 73, 255);
constexpr Engine::Color kOpenText = Rgba255(235, 243, 248, 255);
constexpr Engine::Color kLockedQuestion{1, 1, 1, 0.75f};
constexpr float kSubWordHeight = 48.5f;
constexpr float kWordBaseHeight = 256;

// Height of a main word with n found sub-words.
float WordHeight(int n) {
    // Zero has its own height because the formula below would give 231.75 for it. From one
    // sub-word on, each more adds 48.5: n = 1 gives (48.5 + 0) * 0.5 + 256 = 280.25, and n = 2
    // gives (97 + 48.5) * 0.5 + 256 = 328.75.
    if (n == 0) return DetectiveMainPanel::kNoSubWordHeight;
    return (static_cast<float>(n) * kSubWordHeight + static_cast<float>(n - 1) * kSubWordHeight) * 0.5f + kWordBaseHeight;
}

// Changes the height alone and keeps the width the layout gave; a null rect is ignored.
void SetHeight(Engine::RectTransform* rect, float height) {
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

// Keeps the order of the input and returns the same row pointers, not copies. DrawMainWord
// compares the size of the result with the size of the input to decide whether a word is cleared.
std::vector<const DetectiveNode*> Unlocked(const std::vector<const DetectiveNode*>& words) {
    std::vector<const DetectiveNode*> out;
    for (const DetectiveNode* w : words)
        if (CommonDetective::IsDetectiveNoteItemUnlock(w->id)) out.push_back(w);
    return out;
}

// Passes no callbacks, so a replay changes no chapter state here, unlike the opening dialogue
// started in UpdateInfo.
void Replay(int dialogue) { StandingPicDialog::StartRecord(UILevel::Level2, dialogue, nullptr, nullptr, true); }

}  // namespace

// Widgets are looked up first, then the tabs are built, and only then is a tab selected, since
// selecting one draws into those widgets. Without a case the method stops after the lookups: no
// tab is set up and chapterIdDict_ stays empty, so a later OnTableClick only logs.
void DetectiveMainPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DetectiveMainPanelData>(data);
    Engine::GameObject* root = gameObject();
    // Callbacks that may run after the panel is gone hold this reference and test Get() before
    // they touch the panel.
    Engine::Ref<DetectiveMainPanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                      [self] {
                                                          if (auto* panel = self.Get()) panel->OnBack();
                                                      }),
                                     transform());
    // Falls back to sorting order 0 when the panel has no root canvas.
    UIEffects::InitPanelEffect(transform(), RootCanvas() ? RootCanvas()->sortingOrder() : 0);

    cover_ = PanelParts::Get<Engine::RawImage>(root, "cover");
    title_ = PanelParts::Get<Engine::Image>(root, "title");
    words_ = PanelParts::Get<Engine::ScrollRect>(root, "words");
    main_word_temple_ = PanelParts::Get<DetectiveMainWordView>(root, "words/content/main_word_temple");
    tabs_ = PanelParts::Get<TableGroup>(root, "tabs");
    question_temple_ = PanelParts::Get<DetectiveQuestionView>(root, "questions/question_temple");
    reward_temple_ = PanelParts::Get<CommonItemView>(root, "rewards/reward_temple");
    get_reward_ = PanelParts::Get<Engine::Button>(root, "get_reward");
    get_reward_text_ = PanelParts::Get<Engine::Image>(root, "get_reward/get_reward_text");
    get_reward_hint_ = PanelParts::Get<Engine::GameObject>(root, "get_reward/get_reward_hint");
    reward_review_ = PanelParts::Get<Engine::Button>(root, "reward_review");
    detective_ = PanelParts::Get<Engine::Button>(root, "detective");
    detective_text_ = PanelParts::Get<Engine::Image>(root, "detective/detective_text");
    detail_ = PanelParts::Get<Engine::GameObject>(root, "detail");
    detail_cover_ = PanelParts::Get<Engine::Button>(root, "detail/detail_cover");
    detail_content_ = PanelParts::Get<Engine::Transform>(root, "detail/detail_content");
    detail_title_ = PanelParts::Get<Engine::Text>(root, "detail/detail_content/detail_title_bg/detail_title");
    detail_photo_ = PanelParts::Get<Engine::Button>(root, "detail/detail_content/photo/detail_photo");
    detail_text_ = PanelParts::Get<Engine::Text>(root, "detail/detail_content/detail_text");
    detail_review_content_ = PanelParts::Get<Engine::GameObject>(root, "detail/detail_content/detail_review_content");
    detail_review_ = PanelParts::Get<Engine::Button>(root, "detail/detail_content/detail_review_content/detail_review");
    detail_source_ = PanelParts::Get<Engine::Text>(root, "detail/detail_content/detail_source");
    detail_arrow_main_ = PanelParts::Get<Engine::GameObject>(root, "detail/detail_content/detail_arrow_main");
    detail_arrow_sub_ = PanelParts::Get<Engine::GameObject>(root, "detail/detail_content/detail_arrow_sub");
    // The templates are hidden before the check for a missing case, so an empty board does not
    // show them as rows. The drawing methods show each filled row themselves.
    for (Engine::Component* templ : std::initializer_list<Engine::Component*>{main_word_temple_.Get(), question_temple_.Get(),
                                                                                reward_temple_.Get()})
        SetShown(templ, false);

    UIEffects::AddEffect("Effect_BG_BagPanel", cover_->transform(), this);
    // Kept in a field because DrawDeduce turns this effect on and off with each drawing; the
    // background effect above is not touched again.
    detectiveEfx_ = UIEffects::AddEffect("Effect_DetectiveIcon_Remind", detective_->transform(), this);
    // Emptied before the early return below, so no chapter or view from an earlier setup can be
    // reached when there is no case.
    chapterIdDict_.clear();
    mainWordViews_.clear();
    questionViews_.clear();

    const DetectiveTheme* theme = mData->data;
    if (!theme) {
        ShowLog("opened without a case; nothing to draw");
        return;
    }
    // The position of an id in this ';' list is its tab index: "11;12;13" puts 11 on tab 0 and
    // leaves tab 3 hidden. Ids after the fourth get no tab, as the loop stops at kTabs.
    const std::vector<int> chapters = StringHelper::String2IdList(theme->subtheme, ';');
    // Has to come before the loop, which asks tabButton for the buttons of this group.
    CardTabs::Build(tabs_.Get(), root, {"tab0", "tab1", "tab2", "tab3"}, {});
    // Ends up as the last chapter that is open. With chapters 0 and 1 open and 2 locked it becomes
    // 1; with none open it stays 0.
    int defaultTab = 0;
    for (int i = 0; i < kTabs; ++i) {
        Engine::GameObject* tab = tabButton(i);
        if (i >= static_cast<int>(chapters.size())) {
            SetShown(tab, false);
            continue;
        }
        const int chapterId = chapters[static_cast<std::size_t>(i)];
        const DetectiveTheme* chapter = DetectiveThemeModel::Instance().GetDetectiveThemeById(chapterId);
        // A chapter without a row gets no entry in chapterIdDict_, and the following chapters keep
        // their own tab positions instead of moving up.
        if (!chapter) {
            ShowLog(fmt::format("chapter {} of case {} has no row; its tab is left out", chapterId, theme->id));
            SetShown(tab, false);
            continue;
        }
        if (tab) {
            Engine::GameObject* on = PanelParts::Get<Engine::GameObject>(tab, "active");
            Engine::GameObject* off = PanelParts::Get<Engine::GameObject>(tab, "deactive");
            if (TableBtn* btn = tab->GetComponent<TableBtn>()) btn->deactiveGo = off;
            // The child names count from 1 while tabs count from 0, so tab 0 uses
            // "chapter_1_active". The sprite depends on the chapter's nameResource and not on the
            // tab: nameResource 5 gives "Detective_txt_Selected_5", and "Detective_txt_5" for the
            // unselected look.
            SetSprite(PanelParts::Get<Engine::Image>(on, fmt::format("chapter_{}_active", i + 1)),
                      "Detective_txt_Selected_" + std::to_string(chapter->nameResource));
            SetSprite(PanelParts::Get<Engine::Image>(off, fmt::format("chapter_{}_deactive", i + 1)),
                      "Detective_txt_" + std::to_string(chapter->nameResource));
        }
        // Relies on the state constants being ordered: any value from kUnlocked upwards counts as
        // open, so a new state has to be numbered with this in mind.
        const bool shown = CommonDetective::GetDetectiveThemeData(chapterId)->state() >= CommonDetective::kUnlocked;
        SetShown(tab, shown);
        if (shown) defaultTab = i;
        // Locked chapters are recorded too, though their tab is hidden, so an entry in the map
        // does not mean that the chapter is open.
        chapterIdDict_[i] = chapterId;
    }
    if (TableGroup* group = tabs_.Get()) {
        group->InitChild(defaultTab, [self](int index) {
            if (auto* panel = self.Get()) panel->OnTableClick(index);
        });
        group->OnTableClick(defaultTab);
    }
    // The "0" is a fixed part of the name: sort 3 gives "Detective_txt_Chaptername_03".
    SetSprite(title_.Get(), "Detective_txt_Chaptername_0" + std::to_string(theme->sort));
    // The board starts with the detail closed and detailNode_ null, so the first click on a word
    // opens it.
    HideDetail();
    // This inherited field receives the full list of chapter ids, including those without a tab.
    redPointData = chapters;
}

// The two subscriptions made here are ended one by one in OnClose, so an event added here needs
// its End there as well. Scrolling the word list closes the detail because the box is placed once,
// at the clicked word, and would not follow it.
void DetectiveMainPanel::RegisterUIEvent() {
    subscriptions_.Listen<&DetectiveMainPanel::OnDetectiveDataUpdate>(GameSystemEvents::OnDetectiveDataUpdate, this);
    subscriptions_.Listen<&DetectiveMainPanel::OnDetectiveQuestionFinish>(GameSystemEvents::OnDetectiveQuestionFinish, this);
    UIInput::AddOnClickEvent(detail_cover_.Get(), this, [this] { Ondetail_coverClick(); });
    if (Engine::ScrollRect* list = words_.Get())
        list->onValueChanged.SetKeyedListener(this, [this](Engine::Vector2) { HideDetail(); });
}

// Redraws through the same path as a click, so the red point of the chapter is reported again too.
// A negative active table, meaning no selection, is treated as tab 0.
void DetectiveMainPanel::OnDetectiveDataUpdate(int, const EventArgs&) {
    if (TableGroup* group = tabs_.Get()) OnTableClick(std::max(group->activeTable(), 0));
}

void DetectiveMainPanel::OnDetectiveQuestionFinish(int, const EventArgs&) {}

// Gives null for a missing group, an index outside the built tabs or an entry without a button, so
// callers have to allow for null.
Engine::GameObject* DetectiveMainPanel::tabButton(int index) const {
    TableGroup* group = tabs_.Get();
    if (!group || index < 0 || index >= static_cast<int>(group->tableChilds.size())) return nullptr;
    TableBtn* btn = group->tableChilds[static_cast<std::size_t>(index)].tableBtn.Get();
    return btn ? btn->gameObject() : nullptr;
}

// Turns the tab position into a chapter id through chapterIdDict_. An unknown tab leaves the
// current drawing as it is and reports no red point.
void DetectiveMainPanel::OnTableClick(int index) {
    auto it = chapterIdDict_.find(index);
    if (it == chapterIdDict_.end()) {
        ShowLog(fmt::format("tab {} names no chapter; nothing drawn", index));
        return;
    }
    UpdateInfo(it->second);
    ServerRedPoints::ClickRedPoint(RedPointModuleType::Detective, it->second);
}

// Rebuilds the whole chapter, so it can be called again at any time for the same one. The lookup
// below guards the rest: DrawReward fetches the same row again and uses it without a check. An
// open detail is left open by a redraw.
void DetectiveMainPanel::UpdateInfo(int chapterId) {
    // The entrance calls of the previous drawing.
    Engine::KillDelayedTarget(this);
    const DetectiveTheme* chapter = DetectiveThemeModel::Instance().GetDetectiveThemeById(chapterId);
    if (!chapter) {
        ShowLog(fmt::format("chapter {} has no row; nothing drawn", chapterId));
        return;
    }
    auto info = CommonDetective::GetDetectiveThemeData(chapterId);
    const auto mainWords = DetectiveNodeModel::Instance().GetDetectiveNodesByThemeId(chapterId, DetectiveNodeModel::kMainWord);
    // One locked or uncleared word turns this false. A chapter without main words leaves it true,
    // and DrawDeduce then shows it as fully deduced.
    bool allClear = true;

    // The list is emptied and refilled in row order with the views of this drawing; the deduce
    // button walks it when clicked. The row callback captures locals by reference, so it has to
    // run before FillGroupView returns, and DrawDeduce reads allClear afterwards.
    mainWordViews_.clear();
    UIRows::FillGroupView<DetectiveMainWordView>(
        main_word_temple_.Get(), static_cast<int>(mainWords.size()), [&](int i, DetectiveMainWordView* view) {
            view->Bind();
            SetShown(view, true);
            if (!DrawMainWord(i, view, *mainWords[static_cast<std::size_t>(i)])) allClear = false;
            mainWordViews_.emplace_back(view);
        });

    questionViews_.clear();
    // Rows are collected first so that the number of views matches the questions that exist: for
    // "1;2;3" with no row for 2, two views are filled, with 1 and 3.
    std::vector<const DetectiveMystery*> questions;
    for (int id : StringHelper::String2IdList(chapter->question, ';')) {
        if (const DetectiveMystery* q = DetectiveMysteryModel::Instance().GetDetectiveMysteryById(id)) questions.push_back(q);
        else ShowLog(fmt::format("question {} of chapter {} has no row; left out", id, chapterId));
    }
    UIRows::FillGroupView<DetectiveQuestionView>(
        question_temple_.Get(), static_cast<int>(questions.size()), [&](int i, DetectiveQuestionView* view) {
            view->Bind();
            SetShown(view, true);
            view->data = questions[static_cast<std::size_t>(i)];
            DrawQuestion(chapterId, view);
            questionViews_.emplace_back(view);
        });

    DrawReward(chapterId);
    DrawDeduce(allClear);

    // Setting the state in the callback keeps later redraws from starting the dialogue again,
    // because this test then fails. The record is captured by value, so the callback does not need
    // the panel.
    if (info->state() == CommonDetective::kUnlocked) {
        // The opening dialogue; once it has been seen the chapter is in progress (the server's
        // next record of the chapter replaces this).
        StandingPicDialog::Start(UILevel::Level2, chapter->SPDialogue, [info](int) {
            info->set_state(CommonDetective::kInProgress);
        });
    }
}

// The locked and unlocked branches set the same parts (backgrounds, text, tag, line, lock,
// height), so the result does not depend on what the view showed before. A part added to one
// branch has to be set in the other too. The unlock and clear flags stored on the view are read
// later by the deduce button.
bool DetectiveMainPanel::DrawMainWord(int index, DetectiveMainWordView* view, const DetectiveNode& word) {
    view->data = &word;
    view->unlock = CommonDetective::IsDetectiveNoteItemUnlock(word.id);
    view->clear = false;
    const auto sub = DetectiveNodeExtension::GetSubWords(word);
    const auto found = Unlocked(sub);
    bool cleared = false;
    Engine::Ref<DetectiveMainPanel> self(this);
    if (view->unlock) {
        // Cleared means every sub-word is found: 2 of 3 is not cleared, 3 of 3 is. A word without
        // sub-words is cleared as soon as it is unlocked, since 0 equals 0.
        cleared = found.size() == sub.size();
        SetShown(view->bg_1.Get(), cleared);
        SetShown(view->bg_2.Get(), !cleared);
        if (Engine::Text* t = view->text.Get()) {
            t->SetColor(cleared ? kClearedText : kOpenText);
            t->SetText(word.name);
            t->gameObject()->SetActive(true);
        }
        view->clear = cleared;
        if (Engine::Text* t = view->tag.Get()) t->SetText(word.tag);
        // A tag of "-1" stands for no tag, so its background is hidden although the text was set.
        SetShown(view->tagBackground(), word.tag != "-1");
        SetShown(view->line.Get(), !found.empty());
        SetShown(view->locked.Get(), false);
        Engine::Ref<DetectiveMainWordView> viewRef(view);
        UIInput::AddOnClickEvent(
            view->button.Get(), this,
            [self, viewRef, w = &word] {
                if (auto* panel = self.Get())
                    if (auto* v = viewRef.Get()) panel->ShowDetail(w, v->detail_reference.Get(), true);
            },
            true);
        UIRows::FillGroupView<DetectiveSubWordView>(
            view->sub_word_temple.Get(), static_cast<int>(found.size()), [&](int j, DetectiveSubWordView* subView) {
                subView->Bind();
                SetShown(subView, true);
                const DetectiveNode* subWord = found[static_cast<std::size_t>(j)];
                if (Engine::Text* t = subView->text.Get()) t->SetText(subWord->name);
                Engine::Ref<DetectiveSubWordView> subRef(subView);
                UIInput::AddOnClickEvent(
                    subView->button.Get(), this,
                    [self, subRef, subWord] {
                        if (auto* panel = self.Get())
                            if (auto* v = subRef.Get()) panel->ShowDetail(subWord, v->detail_reference.Get(), false);
                    },
                    true);
                // Rows and their sub-words enter in steps of 1/12. For index 2 and j 3 this is
                // 2/12 + 1/12 + 1/3, about 0.58. From the second main word on, the first sub-word
                // starts 0.25 after its main word.
                const double delay = (j - 1) / 12.0 + (index - 1) / 12.0 + 1.0 / 3.0;
                Engine::Delay(
                    std::max(delay, 0.0),
                    [subRef] {
                        if (auto* v = subRef.Get())
                            if (auto* a = v->animator.Get()) a->SetTrigger("enter");
                    },
                    Engine::DelayOptions().Unscaled().Target(this));
            });
        SetShown(view->sub_word_temple.Get(), false);
        SetHeight(view->rectTransform.Get(), WordHeight(static_cast<int>(found.size())));
    } else {
        SetShown(view->bg_1.Get(), false);
        SetShown(view->bg_2.Get(), true);
        SetShown(view->text.Get(), false);
        SetShown(view->tagBackground(), false);
        SetShown(view->line.Get(), false);
        SetShown(view->locked.Get(), true);
        // Filling with zero rows removes sub-words from the display of a locked word; the callback
        // can be null because there is no row to draw.
        UIRows::FillGroupView<DetectiveSubWordView>(view->sub_word_temple.Get(), 0, nullptr);
        SetShown(view->sub_word_temple.Get(), false);
        SetHeight(view->rectTransform.Get(), kNoSubWordHeight);
        const int articleId = word.articleId;
        // A click on a locked word opens no detail but tells which character and card it comes
        // from. Without an article id or article row nothing happens; a missing character only
        // leaves the name empty.
        UIInput::AddOnClickEvent(
            view->button.Get(), this,
            [articleId] {
                if (articleId <= 0) return;
                const ArticleAttr* article = ArticleAttrModel::Instance().GetArticleAttrById(articleId);
                if (!article) return;
                const Character* chr = CharacterModel::Instance().GetCharacterById(article->chr);
                TipDoc(kDocLockedWord, {chr ? chr->name : std::string(), article->cardName});
            },
            true);
    }
    Engine::Ref<DetectiveMainWordView> viewRef(view);
    // The index counts from 0, so the first word would get -1/12 and is raised to 0. Words 0 and 1
    // therefore enter together, word 2 after 1/12 and word 3 after 2/12.
    Engine::Delay(
        std::max((index - 1) / 12.0, 0.0),
        [viewRef] {
            if (auto* v = viewRef.Get())
                if (auto* a = v->animator.Get()) a->SetTrigger("enter");
        },
        Engine::DelayOptions().Unscaled().Target(this));
    return view->unlock && cleared;
}

void DetectiveMainPanel::DrawQuestion(int chapterId, DetectiveQuestionView* view) {
    const DetectiveMystery* q = view->data;
    const int state = CommonDetective::GetDetectiveQuestionData(chapterId, q->id)->state();
    Engine::Text* text = view->text.Get();
    if (state == CommonDetective::kQuestionAnswered) {
        SetShown(view->answerable.Get(), false);
        if (text) text->SetText(q->answerDes);
    } else if (state == CommonDetective::kQuestionAnswerable) {
        SetShown(view->answerable.Get(), true);
        if (text) text->SetText(q->questionDes);
    } else {
        if (auto* image = view->buttonImage.Get()) image->SetColor(kLockedQuestion);
        SetShown(view->answerable.Get(), false);
        if (text) text->SetText("???");
    }
    UIInput::AddOnClickEvent(
        view->button.Get(), this,
        [state, q, chapterId] {
            if (state == CommonDetective::kQuestionAnswerable) {
                auto data = std::make_shared<DetectiveAnswerPanelData>();
                data->theme = DetectiveThemeModel::Instance().GetDetectiveThemeById(chapterId);
                data->question = q;
                UIMgr::OpenPanel<DetectiveAnswerPanel>(UILevel::Level2, data, {}, {}, false, true);
            } else if (state == CommonDetective::kQuestionAnswered) {
                Replay(q->correctDialogue);
            } else if (state == CommonDetective::kQuestionLocked) {
                // The two conditions are independent and "-1" means that there is none, so a
                // question that needs both another question and a word shows both tips.
                if (q->precondition != "-1") TipDoc(kDocNeedsQuestion);
                if (q->prenode != "-1") TipDoc(kDocNeedsWord);
            }
        },
        true);
}

// Expects a chapter id whose row exists, which UpdateInfo has checked. The reward state decides
// the look of the button and the taken marks, while the dialogue record decides which of the two
// buttons is shown.
void DetectiveMainPanel::DrawReward(int chapterId) {
    const DetectiveTheme* chapter = DetectiveThemeModel::Instance().GetDetectiveThemeById(chapterId);
    const int state = CommonDetective::GetDetectiveThemeData(chapterId)->state();
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(chapter->award);
    UIRows::FillGroupView<CommonItemView>(reward_temple_.Get(), static_cast<int>(items.size()),
                                              [&](int i, CommonItemView* view) {
                                                  const ItemStack& stack = items[static_cast<std::size_t>(i)];
                                                  const Item* row = ItemModel::Instance().GetItemById(stack.item_id);
                                                  // An item that has no row or is marked invisible
                                                  // still takes up a view, so views and items keep the
                                                  // same index, but that view is hidden.
                                                  SetShown(view, row && row->visible);
                                                  if (row) {
                                                      SetIcon(view->bg.Get(), ItemExtension::GetItemBg(*row));
                                                      SetIcon(view->icon.Get(), ItemExtension::GetItemIcon(*row));
                                                      if (auto* icon = view->icon.Get()) icon->SetNativeSize();
                                                  }
                                                  if (auto* num = view->num.Get()) num->SetText(std::to_string(stack.count));
                                                  SetShown(view->sold_out.Get(), state == CommonDetective::kRewardTaken);
                                              });

    auto* dialogues = ProxyManager::GetProxy<DialogueProxy>();
    auto record = dialogues ? dialogues->GetDialogueData(chapter->dialogue) : nullptr;
    // No dialogue proxy, no record or a record in another state all mean there is nothing to
    // review, and the reward button is shown instead.
    const bool canReview = record && record->state() == 1;
    const bool waiting = state == CommonDetective::kRewardWaiting;
    if (Engine::Button* button = get_reward_.Get())
        SetSprite(button->gameObject()->GetOrAddComponent<Engine::Image>(), waiting ? "Com_btn02" : "Com_btn03", false);
    SetSprite(get_reward_text_.Get(), waiting ? "Detective_txt_receive" : "Detective_txt_receive_gray", false);
    SetShown(get_reward_hint_.Get(), waiting);
    SetShown(get_reward_.Get(), !canReview);
    SetShown(reward_review_.Get(), canReview);
    Engine::Ref<DetectiveMainPanel> self(this);
    UIInput::AddOnClickEvent(
        get_reward_.Get(), this,
        [chapterId, waiting] {
            // The button stays in place with its grey look when no reward is waiting, so the click
            // itself has to be stopped here.
            if (!waiting) return;
            // The reply handler captures nothing, so the reward message does not depend on the
            // panel still being open.
            CommonDetective::RequestGetDetectiveThemeReward(chapterId, [](const sproto::RecordList<SprotoType::ItemData>& got) {
                MessageBox::ShowReward(std::string(), std::string(), DialogItemsOf(got));
            });
        },
        true);
    const int dialogue = chapter->dialogue;
    UIInput::AddOnClickEvent(
        reward_review_.Get(), this,
        [canReview, dialogue] {
            if (!canReview) return;
            auto* proxy = ProxyManager::GetProxy<DialogueProxy>();
            if (!proxy) return;
            auto data = std::make_shared<MessageRecordChatPanelData>();
            data->MsgList = proxy->GetChatRecord(dialogue);
            UIMgr::OpenPanel<MessageRecordChatPanel>(UILevel::Level2, data);
        },
        true);
}

// With everything cleared, the effect is hidden and a click only shows a tip. Otherwise the click
// searches the views drawn last.
void DetectiveMainPanel::DrawDeduce(bool allClear) {
    SetShown(detectiveEfx_.Get(), !allClear);
    if (Engine::Button* button = detective_.Get())
        SetSprite(button->gameObject()->GetOrAddComponent<Engine::Image>(),
                  allClear ? "Detective_btn_Derive_Reach" : "Detective_btn_Derive_Start", false);
    SetSprite(detective_text_.Get(), allClear ? "Detective_txt_Derive_Reach" : "Detective_txt_Derive_Start", false);
    Engine::Ref<DetectiveMainPanel> self(this);
    UIInput::AddOnClickEvent(
        detective_.Get(), this,
        [self, allClear] {
            DetectiveMainPanel* panel = self.Get();
            if (!panel) return;
            if (allClear) {
                TipDoc(kDocAllDeduced);
                return;
            }
            for (const auto& ref : panel->mainWordViews_) {
                DetectiveMainWordView* view = ref.Get();
                // Takes the first word in row order that is unlocked but not cleared: with locked,
                // cleared, open, open it is the third. If the words left are all locked, as with
                // cleared, locked, the loop finds none and the tip below is shown.
                if (!view || !view->unlock || view->clear) continue;
                const DetectiveNode* word = view->data;
                auto data = std::make_shared<DetectiveDeductionPanelData>();
                data->data = word ? DetectiveThemeModel::Instance().GetDetectiveThemeById(word->themeId) : nullptr;
                UIMgr::OpenPanel<DetectiveDeductionPanel>(UILevel::Level2, data, {}, {}, false, true);
                return;
            }
            TipDoc(kDocNothingToDeduce);
        },
        true);
}

// Fills the box for one word and places it at the reference of the clicked view. Clicking the word
// already shown closes it; words are compared by id. A null word is ignored, and a null reference
// leaves the box where it was.
void DetectiveMainPanel::ShowDetail(const DetectiveNode* data, Engine::Transform* reference, bool mainWord) {
    if (!data) return;
    if (detailNode_ && detailNode_->id == data->id) {
        HideDetail();
        return;
    }
    detailNode_ = data;
    SetShown(detail_arrow_main_.Get(), mainWord);
    SetShown(detail_arrow_sub_.Get(), !mainWord);
    Engine::Button* photo = detail_photo_.Get();
    Engine::GameObject* photoParent =
        photo && photo->transform()->parent() ? photo->transform()->parent()->gameObject() : nullptr;
    if (data->nodeType == DetectiveNodeModel::kPicture) {
        const std::string sprite = DetectiveNodeExtension::GetPictureSprite(*data);
        if (!sprite.empty() && photo) {
            photo->gameObject()->GetOrAddComponent<Engine::Image>()->SetSprite(sprite);
            UIInput::AddOnClickEvent(
                photo, this,
                [sprite] {
                    auto open = std::make_shared<DeepDivingImagePanelData>();
                    open->source = sprite;
                    UIMgr::OpenPanel<DeepDivingImagePanel>(UILevel::Level3, open, {}, {}, false, true);
                },
                true);
        }
        SetShown(photoParent, true);
        SetShown(detail_text_.Get(), false);
    } else {
        if (Engine::Text* t = detail_text_.Get()) t->SetText(data->nodeDesc);
        SetShown(detail_text_.Get(), true);
        SetShown(photoParent, false);
    }
    if (Engine::Text* t = detail_title_.Get()) t->SetText(data->name);
    if (Engine::Text* t = detail_source_.Get()) t->SetText(data->nodeSource);
    // The box is put under the reference only to take over its position, then goes back under
    // detail_. There it is hidden together with detail_ and is not part of the word rows that a
    // redraw refills.
    if (Engine::Transform* box = detail_content_.Get(); box && reference) {
        UIChildren::SetParent(box, reference);
        box->SetLocalPosition({0, 0, 0});
        box->SetParent(detail_->transform(), true);
    }
    // The review button lies inside this container, so hiding it for a dialogue id of 0 or less
    // also keeps Replay from being called with such an id.
    SetShown(detail_review_content_.Get(), data->SPDialogue > 0);
    const int dialogue = data->SPDialogue;
    UIInput::AddOnClickEvent(detail_review_.Get(), this, [dialogue] { Replay(dialogue); }, true);
    SetShown(detail_.Get(), true);
    // Layout is fixed last, after the texts are set and the detail is shown. The text goes before
    // the box that contains it, because the size of the box depends on the text.
    if (Engine::Text* t = detail_text_.Get()) UIChildren::FixLayoutGroup(t->gameObject());
    if (Engine::Transform* box = detail_content_.Get()) UIChildren::FixLayoutGroup(box->gameObject());
}

// Clearing detailNode_ belongs to hiding: if it kept the old word, the next click on that word
// would be taken as a request to close and nothing would open.
void DetectiveMainPanel::HideDetail() {
    SetShown(detail_.Get(), false);
    detailNode_ = nullptr;
}

void DetectiveMainPanel::Ondetail_coverClick() { HideDetail(); }

void DetectiveMainPanel::OnBack() { CloseSelf(false); }

// Rewards have no stored list as words and questions do, so the rows are looked up from the
// template on each call.
std::vector<CommonItemView*> DetectiveMainPanel::rewardViews() const {
    return RowsBeside(reward_temple_.Get(), true);
}

void DetectiveMainPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(std::move(texture));
}

// Cancels the pending entrance calls and the tweens aimed at this panel and ends both
// subscriptions before the base class closes, so that none of them acts on a panel being closed.
void DetectiveMainPanel::OnClose() {
    Engine::KillDelayedTarget(this);
    Engine::Tweens::KillTarget(this);
    subscriptions_.End(GameSystemEvents::OnDetectiveDataUpdate);
    subscriptions_.End(GameSystemEvents::OnDetectiveQuestionFinish);
    UIPanel::OnClose();
}

// Drops the widget references and both view lists, so the accessors below return null from here
// on. A widget field added to the class has to be reset here too.
void DetectiveMainPanel::ClearUIComponents() {
    cover_ = nullptr;
    title_ = nullptr;
    words_ = nullptr;
    main_word_temple_ = nullptr;
    tabs_ = nullptr;
    question_temple_ = nullptr;
    reward_temple_ = nullptr;
    get_reward_ = reward_review_ = detective_ = nullptr;
    get_reward_text_ = detective_text_ = nullptr;
    get_reward_hint_ = nullptr;
    detail_ = detail_review_content_ = detail_arrow_main_ = detail_arrow_sub_ = nullptr;
    detail_cover_ = detail_photo_ = detail_review_ = nullptr;
    detail_content_ = nullptr;
    detail_title_ = detail_text_ = detail_source_ = nullptr;
    mainWordViews_.clear();
    questionViews_.clear();
}

// These accessors hand out plain pointers that the caller does not own and has to test for null.
TableGroup* DetectiveMainPanel::tabs() const { return tabs_.Get(); }
Engine::Button* DetectiveMainPanel::get_reward() const { return get_reward_.Get(); }
Engine::Image* DetectiveMainPanel::get_reward_text() const { return get_reward_text_.Get(); }
Engine::GameObject* DetectiveMainPanel::get_reward_hint() const { return get_reward_hint_.Get(); }
Engine::Button* DetectiveMainPanel::reward_review() const { return reward_review_.Get(); }
Engine::Button* DetectiveMainPanel::detective() const { return detective_.Get(); }
Engine::Image* DetectiveMainPanel::detective_text() const { return detective_text_.Get(); }
Engine::GameObject* DetectiveMainPanel::detail() const { return detail_.Get(); }
Engine::Button* DetectiveMainPanel::detail_photo() const { return detail_photo_.Get(); }
Engine::Text* DetectiveMainPanel::detail_text() const { return detail_text_.Get(); }

NORVANE_REGISTER_PANEL(DetectiveMainPanel)

}  // namespace Norvane
