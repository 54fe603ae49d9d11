/*
 * Runs the article reading screen: it binds the prefab's parts, loads an article through
 * ArticleProxy and lays its blocks out in a scrolling column. The walk is recursive: UpdateView
 * passes the proxy's CurNode to AddNode, which creates the view and calls NextNode to advance
 * along the first port, until a cliff, an ending or a broken link stops it. At a cliff a tap opens
 * the event, and ShowBranch resumes the walk on one branch. Scrolling separately reveals the
 * blocks, changes the music and detects the end. InitUI has to precede OnShow, which relies on
 * mData and the bound parts.
 */
#include "articles/reader/DreamArticlePanel.h"

#include "articles/reader/DreamArticleEventPanel.h"
#include "articles/reader/DreamArticleEventPanelData.h"
#include "articles/reader/DreamScanEffectController.h"
#include "articles/reader/DreamSideView.h"
#include "articles/reader/CloseDeepDivingPages.h"
#include "articles/reader/OpenArticleSettlement.h"
#include "articles/service/ArticleProxy.h"
#include "articles/service/CommonArticleReading.h"
#include "articles/views/BlockItemView.h"
#include "articles/views/FunctionBlockItemView.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/followups/DreamArticlePanelData.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/DocModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/RewardItem.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(DreamArticlePanel)

namespace {

constexpr const char* kGoalCardPanel = "PlayerTaskPanel";
constexpr const char* kCliffBgEffect = "Effect_DeepDiving_CliffBG";
constexpr const char* kCompleteEffect = "Effect_SevenDaysPanel_Item";
constexpr float kEffectScale = 133.4f;

// Both overloads accept null, so a part that was not found is simply passed over. For a GameObject
// pointer this plain function is chosen over the template below, which goes through a component's
// gameObject().
void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void SetShown(C* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// Looked up at each call instead of being kept in a field. The result can be null, so callers test
// it before use.
ArticleProxy* DreamArticlePanel::Articles() const { return ProxyManager::GetProxy<ArticleProxy>(); }

// ---- creation ----

void DreamArticlePanel::FindParts() {
    // The paths mirror the prefab's hierarchy, odd spellings included, so an object renamed or
    // moved there has to be changed here too. InitUI calls this before it touches any part.
    Engine::GameObject* root = gameObject();
    scroll = PanelParts::Get<Engine::ScrollRect>(root, "scroll");
    m_ViewportRT = dynamic_cast<Engine::RectTransform*>(PanelParts::Get<Engine::GameObject>(root, "scroll/viewport")->transform());
    m_ItemContent = dynamic_cast<Engine::RectTransform*>(PanelParts::Get<Engine::GameObject>(root, "scroll/viewport/content")->transform());
    m_functionBlock = PanelParts::Get<FunctionBlockItemView>(root, "scroll/viewport/content/function_block");
    // A function block with no inner block assigned uses its own transform in that role.
    if (FunctionBlockItemView* fb = m_functionBlock.Get(); fb && !fb->block) fb->block = dynamic_cast<Engine::RectTransform*>(fb->transform());
    // The scroll rect receives its viewport and content here, so both must be looked up first.
    // PastTheEnd later reads the viewport back from it.
    scroll->SetViewport(m_ViewportRT.Get());
    scroll->SetContent(m_ItemContent.Get());
    cliffMark = PanelParts::Get<Engine::GameObject>(root, "scroll/viewport/content/cliff_mark");
    // The player's setting picks the judge line: 0 is the top one, 2 the bottom one, and anything
    // else, including no stored value, the middle one. The choice goes to each block view's Init
    // and decides in SetDreamBlockFX when a block is revealed.
    switch (Engine::Preferences::GetInt(kJudgeLineKey, 1)) {
        case 0: line = PanelParts::Get<Engine::GameObject>(root, "line_top"); break;
        case 2: line = PanelParts::Get<Engine::GameObject>(root, "line_bottom"); break;
        default: line = PanelParts::Get<Engine::GameObject>(root, "line_middle"); break;
    }
    cliffEffect = PanelParts::Get<Engine::GameObject>(root, "cliff_effect");
    spd_bg = PanelParts::Get<Engine::GameObject>(root, "spd_bg");
    completeIcon = PanelParts::Get<Engine::GameObject>(root, "complete_icon");
    scanArea = PanelParts::Get<Engine::GameObject>(root, "scan");
    m_Mask = PanelParts::Get<Engine::GameObject>(root, "mask");
    backBtn = PanelParts::Get<Engine::Button>(root, "back");
    toEndingBtn = PanelParts::Get<Engine::Button>(root, "to_ending");
    searchStart = PanelParts::Get<Engine::Button>(root, "scan/search_start");
    searchCancel = PanelParts::Get<Engine::Button>(root, "scan/search_cancal");
    buffIcon = PanelParts::Get<Engine::Image>(root, "scan/search_start/buff_icon");
    readingMask = PanelParts::Get<Engine::Button>(root, "reading_mask");
    sideBack = PanelParts::Get<Engine::Button>(root, "side_back");
    blackMask = PanelParts::Get<Engine::Image>(root, "black_mask");
    actionSlider = PanelParts::Get<Engine::Slider>(root, "action_bar/slider");
    actionText = PanelParts::Get<Engine::Text>(root, "action_bar/value");
    consumeText = PanelParts::Get<Engine::Text>(root, "consume");
    m_TopTitle = PanelParts::Get<Engine::Text>(root, "top_title");
    scan_effect = PanelParts::Get<DreamScanEffectController>(root, "scan_effect");
    side = PanelParts::Get<DreamSideView>(root, "side");
    title = PanelParts::Get<Engine::CanvasGroup>(root, "title");
    chapterIndex = PanelParts::Get<Engine::Text>(root, "title/chapter_index");
    chapterLine = PanelParts::Get<Engine::GameObject>(root, "title/chapter_index/chapter_line");
    chapterName = PanelParts::Get<Engine::Text>(root, "title/chapter_name");
    roleName = PanelParts::Get<Engine::Text>(root, "title/role_name");
    dateText = PanelParts::Get<Engine::Text>(root, "title/date");
    loading = PanelParts::Get<Engine::CanvasGroup>(root, "loading");
    loadingDetail = PanelParts::Get<Engine::Text>(root, "loading/loading_detail");
    loadingContinue = PanelParts::Get<Engine::Button>(root, "loading/loading_continue");
}

// Prepares the screen; the article's blocks are loaded later, in OnShow. mData is set first
// because the steps below read it, and without article data the progress counts as 0.
void DreamArticlePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DreamArticlePanelData>(data);
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBgm(false);
    Ports::Call(CloseDeepDivingPages{true});
    if (UIMgr::GetPanel(kGoalCardPanel)) UIMgr::ClosePanel(kGoalCardPanel, false);
    FindParts();

    if (ArticleProxy* proxy = Articles()) articleData = proxy->GetArticleById(mData->ArticleAttrId);
    const int progress = articleData ? articleData->progress() : 0;

    if (FunctionBlockItemView* fb = m_functionBlock.Get()) {
        // Stays hidden until AddNode places it below an undecided cliff or the end block.
        fb->gameObject()->SetActive(false);
        fb->HideIn();
        if (auto* go = fb->btnCliff.Get()) UIInput::AddOnClickEvent(go->GetComponent<Engine::Button>(), this, [this] { OnCliffClick(); });
        if (auto* go = fb->btnEnd.Get()) UIInput::AddOnClickEvent(go->GetComponent<Engine::Button>(), this, [this] { OnEndClick(); });
    }
    // Progress is a whole number, so the two tests never both hold: 99 shows the scan area and 100
    // the completed icon. UpdateTotalBar later sets both again from the number of events found.
    SetShown(completeIcon.Get(), progress > 99);
    SetShown(scanArea.Get(), progress < 100);
    SetShown(readingMask.Get(), false);
    SetShown(sideBack.Get(), false);
    SetShown(cliffMark.Get(), false);
    SetShown(spd_bg.Get(), false);
    SetShown(searchCancel.Get(), false);
    SetShown(toEndingBtn.Get(), false);
    if (DreamSideView* s = side.Get()) s->ResetCover();

    if (Engine::Image* icon = buffIcon.Get()) {
        const std::string name = mData->use_scan_buff ? "Diving_btn_Coke_01" : "Diving_btn_Coke_02";
        AtlasManager* atlases = AtlasManager::Instance();
        // When the atlas has no such icon, or there is no atlas manager, the sprite is set by its
        // name alone.
        auto found = atlases ? atlases->GetIconByName(name) : nullptr;
        if (found)
            icon->SetSprite(found->name, found->size);
        else
            icon->SetSprite(name);
        // Has to follow SetSprite, since the native size is taken from the sprite.
        icon->SetNativeSize();
    }
    if (DreamScanEffectController* fx = scan_effect.Get()) fx->Init(this);

    bgms.clear();
    // Seeds the music queue so that AddNode has an entry to compare the first block with. Its
    // index of -1 lies below every child index, so it is due as soon as a block has passed the
    // judge line.
    bgms.push_back({-1, ""});
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const int reading = player && player->playerInfo ? player->playerInfo->reading_article_id() : 0;
    // The saved position sits under one key for all articles, so it is taken up only when the
    // player's record names this article as the one being read. The test above 0 keeps a missing
    // record from matching.
    if (reading > 0 && reading == mData->ArticleAttrId) max_reading_position = Engine::Preferences::GetFloat(kLastPositionKey, 0);

    if (Engine::GameObject* bg = spd_bg.Get())
        if (Engine::GameObject* fx = UIEffects::AddEffect(kCliffBgEffect, bg->transform(), this))
            fx->transform()->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    // Attached while the icon is still hidden, ready for the moment UpdateTotalBar switches it on.
    // An article already complete on entry goes without the effect.
    if (progress <= 99 && completeIcon) UIEffects::AddEffect(kCompleteEffect, completeIcon->transform(), this);

    if (Engine::RectTransform* content = m_ItemContent.Get())
        if (auto* layout = content->gameObject()->GetComponent<Engine::LayoutGroup>()) {
            const int w = std::max(1, Engine::Screen::width());
            Engine::RectOffset padding = layout->padding();
            // The division is between whole numbers: 1920 by 1080 gives 1 and a padding of 30,
            // while 2400 by 1080 gives 2 and a padding of 40. The width is held to at least 1 to
            // avoid dividing by zero.
            padding.bottom = Engine::Screen::height() / w < 2 ? 30 : 40;
            layout->SetPadding(padding);
        }

    m_openingFinish = false;
    // Comes after the progress test above, so a secret article hides the scan area whatever its
    // progress.
    if (mData->secret_article) {
        SetShown(scanArea.Get(), false);
        SetShown(backBtn.Get(), false);
    }
    // Last, so that the opening starts with the parts bound and their first visibility settled.
    RunOpening();
}

// Wires the buttons FindParts has bound, so it relies on that having run. Passing the panel along
// with each handler ties the handler to its owner.
void DreamArticlePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(toEndingBtn.Get(), this, [this] { OnToEndingClick(); });
    UIInput::AddOnClickEvent(backBtn.Get(), this, [this] { OnBackClick(); });
    UIInput::AddOnClickEvent(searchStart.Get(), this, [this] { Onsearch_startClick(); });
    UIInput::AddOnClickEvent(searchCancel.Get(), this, [this] { Onsearch_cancalClick(); });
    // Turns the UI camera back to zero rotation over half a second. The button hides only when the
    // turn is complete, and the callback goes through a Ref because the panel may be gone by then.
    UIInput::AddOnClickEvent(sideBack.Get(), this, [this] {
        Engine::Camera* ui = QUIManager::Instance() ? QUIManager::Instance()->UICamera() : nullptr;
        Engine::Ref<DreamArticlePanel> self(this);
        if (ui)
            Engine::Tweens::LocalRotate(reinterpret_cast<Engine::Component*>(ui)->transform(), {0, 0, 0}, 0.5f)
                .SetTarget(this)
                .OnComplete([self] {
                    if (DreamArticlePanel* p = self.Get()) SetShown(p->sideBack.Get(), false);
                });
    });
    // The tap is meant to have no effect: while shown, the mask takes it in place of whatever lies
    // beneath.
    UIInput::AddOnClickEvent(readingMask.Get(), this, [] {});
    UIInput::AddOnClickEvent(loadingContinue.Get(), this, [this] { OnLoadingContinueClick(); });
    if (DreamSideView* s = side.Get()) {
        UIInput::AddOnClickEvent(s->cover.Get(), this, [this] { OnSideCoverClick(); });
        UIInput::AddOnClickEvent(s->handle.Get(), this, [this] { OnSideHandleClick(); });
    }
    if (Engine::ScrollRect* sr = scroll.Get()) {
        sr->onValueChanged.AddListener([this](Engine::Vector2) { OnScrollChanged(); }, this);
        // Taps on the article text count only if the scroll object itself carries a Button.
        if (auto* article = sr->gameObject()->GetComponent<Engine::Button>())
            UIInput::AddOnClickEvent(article, this, [this] { OnArticleClick(); });
    }
}

// ---- showing ----

void DreamArticlePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    ArticleProxy* proxy = Articles();
    // The reading is loaded once: a screen above the reader closing shows it again, and loading
    // again would forget the blocks read and the events found.
    if (!loaded && proxy) {
        // Set before the load, so a load that fails is not tried again when this panel is shown
        // once more.
        loaded = true;
        if (!proxy->LoadData(mData->ArticleAttrId, mData->use_scan_buff, false)) {
            // Nothing to read (the toast says so): the reader does not stay open empty.
            UIMgr::ClosePanel(ArticleProxy::ReaderPanel, false);
            return;
        }
        // Needs the SData that LoadData fills. UpdateTotalBar leaves out events whose words are
        // not in this map, so it is built before the walk can trigger anything.
        GenerateEventStringList();
        // The opening music: the article's own, unless music already plays.
        AudioManager* audio = AudioManager::Instance();
        if (audio && !audio->IsBgmAudioPlaying() && proxy->SData() && !proxy->SData()->BGM.empty())
            audio->Play(proxy->SData()->BGM, true, false, 1.0f);
    }
    // On the first show this lays out the blocks up to the first stop. On a later show the last
    // block still matches CurNode, so nothing is added twice.
    UpdateView();
    SetShown(actionSlider.Get(), true);
    SetShown(consumeText.Get(), true);
    if (proxy) UpdateActionSlider(proxy->CurActionPoint, proxy->MaxActionPoint);
    if (QUIManager* ui = QUIManager::TryInstance()) ui->SwitchCamera(true, transform());
}

void DreamArticlePanel::OnHide() {
    // Undoes the camera switch made in OnShow, before the base class hides the panel.
    if (QUIManager* ui = QUIManager::TryInstance()) ui->SwitchCamera(false, transform());
    UIPanel::OnHide();
}

void DreamArticlePanel::OnDisable() {
    // Ends the tweens and delayed calls bound to this panel, which is why the ones started on its
    // behalf name it as their target. One without that target would keep running after the panel
    // is disabled.
    Engine::Tweens::KillTarget(this);
    Engine::KillDelayedTarget(this);
    UIPanel::OnDisable();
}

// Stops the animations first, so none of them runs against views and groups whose references are
// dropped below.
void DreamArticlePanel::ClearUIComponents() {
    Engine::Tweens::KillTarget(this);
    Engine::KillDelayedTarget(this);
    if (DreamScanEffectController* fx = scan_effect.Get()) fx->KillTweens();
    if (loadingModel) Engine::Destroy(loadingModel.Get());
    blockItems.clear();
    m_lastChild = nullptr;
    sideEvents.clear();
}

// ---- the walk ----

void DreamArticlePanel::UpdateView() {
    ArticleProxy* proxy = Articles();
    if (!proxy || !proxy->CurNode) return;
    BlockItemView* last = m_lastChild.Get();
    // Keeps a block from being added twice in a row, both when the panel is shown again and when a
    // port leads back to its own block. In the second case it also ends the recursion.
    if (last && last->blockItem && last->blockItem->ID == proxy->CurNode->ID) return;
    AddNode(*proxy->CurNode);
}

// Finds which way the player went at this block on an earlier reading, counting ports from 1. With
// ports to blocks 12 and 15 and only 15 among the blocks read, the result is 2. It is -1 when no
// port matches or nothing has been read, and the first match wins if several do.
int DreamArticlePanel::KnownBranch(const BlockNode& node) const {
    if (!articleData || !articleData->reading_blocks()) return -1;
    const auto& read = *articleData->reading_blocks();
    for (std::size_t i = 0; i < node.linkPort.size(); ++i)
        if (std::find(read.begin(), read.end(), node.linkPort[i].outBlock) != read.end()) return static_cast<int>(i) + 1;
    return -1;
}

// Creates the view for one block and then carries the walk on from it. Because NextNode comes back
// here through UpdateView, one call can add a whole run of blocks before it returns.
void DreamArticlePanel::AddNode(const BlockNode& node) {
    Engine::RectTransform* content = m_ItemContent.Get();
    auto tmpl = Engine::Resources::LoadTemplate(kBlockItemPath);
    if (!content || !tmpl) {
        ShowLog(fmt::format("no block view template {}", kBlockItemPath));
        return;
    }
    // Counts from 1 and names the objects, while music entries use count - 1: the third block is
    // named 3 and its entry holds index 2.
    ++count;
    Engine::GameObject* go = Engine::Instantiate(*tmpl, content->gameObject());
    go->SetName(std::to_string(count));
    go->transform()->SetAsLastSibling();
    BlockItemView* view = go->GetComponent<BlockItemView>();
    if (!view) view = go->AddComponent<BlockItemView>();
    view->Init(node, line.Get());
    blockItems.emplace_back(view);
    UIChildren::FixLayoutGroup(content->gameObject());

    // Queues music only where it changes: blocks with tracks x, x and y add x at the first and y
    // at the third. An emptied queue takes the next block's track even if it is the one playing.
    if (bgms.empty() || node.blockBGM != bgms.back().bgmId) bgms.push_back({count - 1, node.blockBGM});
    // Both fields must be set before the walk goes on: ShowBranch reads the ports from m_CurNode,
    // and UpdateView compares the next block with m_lastChild.
    m_CurNode = node;
    m_lastChild = view;

    const int branch = KnownBranch(node);
    FunctionBlockItemView* fb = m_functionBlock.Get();
    // An ordinary block leads straight on to the next. A cliff with no known choice halts the walk
    // and shows the cliff button, and a cliff decided on an earlier reading replays that choice
    // without asking.
    if (node.GetBlockType() != BlockType::MEMORY_CLIFF) {
        NextNode();
    } else if (branch == -1) {
        if (fb) {
            fb->HideIn();
            SetShown(fb->cliffBg.Get(), true);
            SetShown(fb->btnEnd.Get(), false);
            fb->gameObject()->SetActive(true);
            fb->transform()->SetAsLastSibling();
        }
    } else {
        ShowBranch(branch);
    }

    // Read again here because the calls above may have added more blocks, and m_lastChild is now
    // the deepest one. Every level of the recursion repeats this check on its way out, with the
    // same result each time.
    BlockItemView* last = m_lastChild.Get();
    if (fb && last && last->CheckEndBlock()) {
        fb->PullOut();
        SetShown(fb->cliffBg.Get(), false);
        SetShown(fb->btnCliff.Get(), false);
        SetShown(fb->btnEnd.Get(), true);
        fb->gameObject()->SetActive(true);
        fb->transform()->SetAsLastSibling();
    }
}

// Moves the walk one step on from CurNode. An ordinary block follows its first port only; choosing
// among several is left to ShowBranch.
void DreamArticlePanel::NextNode() {
    ArticleProxy* proxy = Articles();
    if (!proxy || !proxy->CurNode) return;
    // Copied because CurNode is overwritten below, while port still refers into this block's list.
    const BlockNode cur = *proxy->CurNode;
    // Records the block as read once, however often the walk comes through it.
    if (std::find(proxy->blocks.begin(), proxy->blocks.end(), cur.ID) == proxy->blocks.end()) proxy->blocks.push_back(cur.ID);
    // A cliff does not advance CurNode. It marks its event and opens it, and the walk waits until
    // ShowBranch is called with a choice.
    if (cur.GetBlockType() == BlockType::MEMORY_CLIFF) {
        proxy->SetEventState(cur.blockEventId, 2);
        if (const ArticleEvent* e = proxy->GetEventData(cur.blockEventId))
            TraggerBlockEvent(*e);
        else
            ShowLog(fmt::format("cliff block {} names no event {}", cur.ID, cur.blockEventId));
        return;
    }
    if (cur.linkPort.empty()) {
        ShowLog(fmt::format("block {} has no port; the walk stops", cur.ID));
        return;
    }
    const LinkPort& port = cur.linkPort.front();
    // A port that names an ending finishes the walk normally, so unlike the broken links around it
    // nothing is logged.
    if (port.outEnding != -1) return;
    const BlockNode* next = proxy->SData() ? proxy->SData()->GetNodeById(port.outBlock) : nullptr;
    if (!next) {
        ShowLog(fmt::format("block {} leads to a missing block {}; the walk stops", cur.ID, port.outBlock));
        return;
    }
    proxy->CurNode = *next;
    UpdateView();
}

void DreamArticlePanel::OnCliffClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kCliffSound);
    SetShown(cliffEffect.Get(), true);
    Engine::Ref<DreamArticlePanel> self(this);
    // Gives the cliff effect a second to play before the background appears and the event opens.
    // CurNode is still the cliff at that point, so NextNode takes its event path.
    Engine::Delay(1.0, [self] {
        DreamArticlePanel* p = self.Get();
        if (!p) return;
        SetShown(p->spd_bg.Get(), true);
        p->NextNode();
    }, Engine::DelayOptions().Target(this));
}

// Continues past a cliff along the branch with the given number, counted from 1 as KnownBranch
// returns it. Index 2 therefore reads linkPort[1]. An index below 1 is ignored, and one beyond the
// ports is logged and stops the walk.
void DreamArticlePanel::ShowBranch(int index) {
    if (index < 1 || !m_CurNode) return;
    ArticleProxy* proxy = Articles();
    if (!proxy) return;
    if (static_cast<std::size_t>(index) > m_CurNode->linkPort.size()) {
        ShowLog(fmt::format("block {} has no branch {}; the walk stops", m_CurNode->ID, index));
        return;
    }
    const int target = m_CurNode->linkPort[static_cast<std::size_t>(index - 1)].outBlock;
    // Sent for replayed branches too, since AddNode brings known choices through here.
    CommonArticleReading::RequestReadArticleBranch(mData->ArticleAttrId, target);
    Engine::Ref<DreamArticlePanel> self(this);
    // Takes away the background that OnCliffClick put up, a second after the choice.
    Engine::Delay(1.0, [self] {
        if (DreamArticlePanel* p = self.Get()) SetShown(p->spd_bg.Get(), false);
    }, Engine::DelayOptions().Target(this));
    // Leaves a marker between the cliff and the branch. It must be appended before AddNode below,
    // which puts the next block last in the same content.
    if (Engine::GameObject* mark = cliffMark.Get()) {
        Engine::GameObject* copy = Engine::Instantiate(*mark, mark->transform()->parent()->gameObject());
        copy->SetName(std::to_string(index));
        copy->transform()->SetAsLastSibling();
        copy->SetActive(true);
        cliffMarks.push_back(copy->name());
    }
    if (FunctionBlockItemView* fb = m_functionBlock.Get()) fb->gameObject()->SetActive(false);
    const BlockNode* next = proxy->SData() ? proxy->SData()->GetNodeById(target) : nullptr;
    if (!next) {
        ShowLog(fmt::format("branch {} of block {} leads to a missing block {}; the walk stops", index, m_CurNode->ID, target));
        return;
    }
    // CurNode moves before AddNode because AddNode goes on to NextNode, which works from CurNode
    // and not from its argument.
    proxy->CurNode = *next;
    AddNode(*next);
}

// Opens whatever belongs to the event's type: a popup, a dialogue or a theatre scene. Awards,
// topics and notes deliberately do nothing here, and only a number outside the enum is reported as
// an error.
void DreamArticlePanel::TraggerBlockEvent(const ArticleEvent& event) {
    auto openPopup = [&](float delay) {
        auto data = std::make_shared<DreamArticleEventPanelData>();
        data->EventId = event.ID;
        data->delay = delay;
        UIMgr::OpenPanel<DreamArticleEventPanel>(UILevel::Level2, data);
    };
    switch (static_cast<TextEventType>(event.TextType)) {
        case TextEventType::IMAGE:
        case TextEventType::SOUND:
        case TextEventType::BRANCHSELETE: openPopup(0); break;
        case TextEventType::AWARDS:
        case TextEventType::TOPIC:
        case TextEventType::NOTE: break;
        case TextEventType::CONSUM:
        case TextEventType::DIALOG: DreamArticleEventPanel::PlayDialogue(event); break;
        case TextEventType::THEATRICAL: DreamArticleEventPanel::CheckTheatre(event); break;
        default: Engine::Log::Error("DreamArticlePanel: text type {} of event {} is out of range", event.TextType, event.ID);
    }
}

// ---- block reveal, music and scrolling ----

void DreamArticlePanel::SetDreamBlockFX() {
    Engine::RectTransform* content = m_ItemContent.Get();
    Engine::GameObject* judge = line.Get();
    if (!content || !judge) return;
    // World positions are used because the judge line and the checkpoints sit under different
    // parents.
    const float judgeY = judge->transform()->position().y;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        BlockItemView* view = content->GetChild(i)->gameObject()->GetComponent<BlockItemView>();
        if (!view || !view->m_checkPoint) continue;
        // A block is revealed once its checkpoint is higher than the line: with the line at 300,
        // one at 320 is revealed and one at 280 waits. The highest index only grows, so scrolling
        // back does not lower it.
        if (view->m_checkPoint->transform()->position().y > judgeY) {
            max_block_idx = std::max(max_block_idx, static_cast<int>(i));
            view->UpdateView();
        }
    }
    // At most one entry is taken per call, and calls come with scrolling, so a fast scroll past
    // several changes works through them in order. An entry with no track fades the music out.
    if (!bgms.empty() && bgms.front().blockIdx <= max_block_idx) {
        if (AudioManager* audio = AudioManager::Instance()) {
            if (bgms.front().bgmId.empty())
                audio->StopBgm(true, {}, 1.0f);
            else
                audio->Play(bgms.front().bgmId, true, false, 1.0f);
        }
        bgms.erase(bgms.begin());
    }
}

float DreamArticlePanel::PastTheEnd() const {
    const Engine::RectTransform* content = m_ItemContent.Get();
    const Engine::ScrollRect* sr = scroll.Get();
    const Engine::RectTransform* view = sr ? sr->viewport() : nullptr;
    // Minus infinity fails both comparisons made with this result, so without content or viewport
    // the article never counts as ended.
    if (!content || !view) return -std::numeric_limits<float>::infinity();
    // In the view's space: the content's bottom over the view's; a content shorter than the view
    // ends where it fills the view from the top.
    const auto corners = content->GetWorldCorners();
    const float bottom = view->InverseTransformPoint(corners[0]).y;
    const float top = view->InverseTransformPoint(corners[1]).y;
    const Engine::Rect r = view->rect();
    // Zero means the end is exactly reached and a positive value means pulled beyond it. In a view
    // 1000 high with yMin -500, a long article whose bottom is at -460 gives 40. One only 400
    // high, with its top at 500 and bottom at 100, gives 600 - 600 = 0.
    return (bottom - r.yMin()) - std::max(r.height - (top - bottom), 0.0f);
}

// The scroll position alone is not enough: the end button must be visible too, so running out of
// blocks at an undecided cliff does not count as the end.
bool DreamArticlePanel::IsArticleShowEnd() const {
    const FunctionBlockItemView* fb = m_functionBlock.Get();
    if (!fb || !fb->btnEnd || !fb->btnEnd->activeInHierarchy()) return false;
    return PastTheEnd() > -kEndMargin;
}

void DreamArticlePanel::OnScrollChanged() {
    Engine::Button* back = backBtn.Get();
    if (IsArticleShowEnd()) {
        // Happens before SetDreamBlockFX below, so the last blocks are already measured against
        // the moved line.
        if (auto* rt = dynamic_cast<Engine::RectTransform*>(line ? line->transform() : nullptr)) rt->SetAnchoredPosition({0, 0});
        // The interactable flag doubles as a memory that the end was reached, so the fade starts
        // once and not on every scroll step. It is not set back here.
        if (back && back->interactable()) {
            back->SetInteractable(false);
            if (auto* img = back->gameObject()->GetComponent<Engine::Image>())
                Engine::UiTweens::Fade(img, 0, 0.5f).SetTarget(this);
        }
    }
    // Offers the jump to the ending only to a reader who has been there and scrolled back up: the
    // back button is already locked, but the end is out of view.
    SetShown(toEndingBtn.Get(), !IsArticleShowEnd() && back && !back->interactable());
    if (!blockItems.empty()) SetDreamBlockFX();
    // Saved on every scroll step, so the place is kept however the reading stops. A secret article
    // leaves the stored position of the ordinary one untouched.
    if (!mData->secret_article && m_ItemContent) {
        max_reading_position = m_ItemContent->anchoredPosition().y;
        Engine::Preferences::SetFloat(kLastPositionKey, max_reading_position);
    }
    // Pulling far enough beyond the bottom brings out the function block.
    if (PastTheEnd() > kPullOutDistance)
        if (FunctionBlockItemView* fb = m_functionBlock.Get()) fb->PullOut();
}

void DreamArticlePanel::OnToEndingClick() {
    Engine::ScrollRect* sr = scroll.Get();
    if (!sr) return;
    Engine::Ref<Engine::ScrollRect> target(sr);
    // Glides to the bottom in one second. The getter and setter hold a Ref, so a scroll rect
    // destroyed midway is passed over.
    Engine::Tweens::To([target] { return target ? target->normalizedPosition() : Engine::Vector2{}; },
                       [target](Engine::Vector2 v) {
                           if (target) target->SetNormalizedPosition(v);
                       },
                       Engine::Vector2{0, 0}, 1.0f)
        .SetTarget(this);
}

void DreamArticlePanel::SetScrollRectEnable(bool on) {
    if (Engine::ScrollRect* sr = scroll.Get()) sr->SetEnabled(on);
}

// Searches the blocks laid out so far, so one the walk has not reached yields null, as does an id
// the article does not have.
Engine::RectTransform* DreamArticlePanel::GetListItemById(int blockId) {
    for (const auto& ref : blockItems)
        if (BlockItemView* v = ref.Get(); v && v->blockItem && v->blockItem->ID == blockId)
            return dynamic_cast<Engine::RectTransform*>(v->transform());
    return nullptr;
}

// ---- action bar and event kinds ----

void DreamArticlePanel::UpdateActionSlider(int curValue, int maxValue) {
    // A maximum of 0 or less shows an empty bar instead of dividing by it. With 30 of 120 the
    // slider stands at 0.25 and the text reads 30/120.
    if (Engine::Slider* s = actionSlider.Get()) s->SetValue(maxValue > 0 ? static_cast<float>(curValue) / maxValue : 0.0f);
    if (Engine::Text* t = actionText.Get()) t->SetText(fmt::format("{}/{}", curValue, maxValue));
}

// Only types 0, 2, 7 and 8 have a sprite; any other yields null. The pointer leads into a static
// map, so it stays valid and the caller must not free it.
const std::string* DreamArticlePanel::GetEventSprite(int type) {
    static const std::map<int, std::string> sprites{
        {0, "Textures/dream/SQ_TP"}, {2, "Textures/dream/SQ_XS"}, {7, "Textures/dream/SQ_DX"}, {8, "Textures/dream/SQ_BJ"}};
    auto it = sprites.find(type);
    return it == sprites.end() ? nullptr : &it->second;
}

const std::string* DreamArticlePanel::GetEventMaterial(int type) {
    static const std::map<int, std::string> materials{
        {0, "Material/dream/SQ_BJ"}, {2, "Material/dream/SQ_XS"}, {7, "Material/dream/SQ_DX"}, {8, "Material/dream/SQ_BJ"}};
    auto it = materials.find(type);
    return it == materials.end() ? nullptr : &it->second;
}

// The sprite table decides this, so giving a type a sprite also makes it displayable.
bool DreamArticlePanel::CanEventDisplay(int type) { return GetEventSprite(type) != nullptr; }

// ---- ending and leaving ----

void DreamArticlePanel::OnEndClick() {
    ArticleProxy* proxy = Articles();
    FunctionBlockItemView* fb = m_functionBlock.Get();
    // Hidden before the request goes out, so the finish cannot be sent twice by tapping again. The
    // failure callback below brings it back.
    if (fb) SetShown(fb->btnEnd.Get(), false);
    if (!proxy) return;
    proxy->AddEnding();
    Engine::Ref<DreamArticlePanel> self(this);
    // The callback holds its own share of the panel data, because the answer may arrive after the
    // panel is gone and the data is still needed to choose the settlement.
    std::shared_ptr<DreamArticlePanelData> data = mData;
    proxy->FinishArticle(
        [self, data](const ArticleProxy::Items& items, int spId) {
            DreamArticlePanel* p = self.Get();
            std::vector<RewardItem> rewards;
            std::vector<DialogItem> shown;
            // The same items go into two lists, one for the settlement page and one for the reward
            // box. Null items are skipped.
            if (items)
                for (const auto& item : *items)
                    if (item) {
                        rewards.push_back({item->item_uid(), item->item_id(), item->count(), item->got_time(), item->decompose()});
                        shown.push_back(DialogItem{item->item_uid(), item->item_id(), item->count(), item->decompose()});
                    }
            // An ordinary article hands over to the settlement page, which opens even with no
            // rewards and without the panel.
            if (!data->secret_article) {
                Ports::Call(OpenArticleSettlement{data->ArticleAttrId, rewards, spId});
                return;
            }
            // A secret article has no settlement page, so with nothing to show the reader just
            // closes.
            if (shown.empty()) {
                if (p) p->CloseSelf();
                return;
            }
            PopWndManager* queue = PopWndManager::Instance();
            if (queue) {
                // The queue is held before the reward box opens and released by the delayed call
                // below. Closing the reader is left to the callback, which goes by panel name and
                // so needs no pointer to it.
                queue->PausePop(true);
                queue->SetCallback([] {
                    if (PopWndManager* q = PopWndManager::Instance()) q->ClearRP();
                    UIMgr::ClosePanel(NAME, false);
                });
            }
            MessageBox::ShowReward(std::string(), std::string(), shown);
            // Has no target, so disabling the panel does not cancel it and the queue is still
            // released.
            Engine::Delay(0.2, [] {
                if (PopWndManager* q = PopWndManager::Instance()) {
                    q->ClearRP();
                    q->PausePop(false);
                }
            });
        },
        // A refused finish gives the ending button back, so the player is not left without a way on.
        [self] {
            if (DreamArticlePanel* p = self.Get())
                if (FunctionBlockItemView* block = p->m_functionBlock.Get()) SetShown(block->btnEnd.Get(), true);
        });
}

void DreamArticlePanel::OnBackClick() {
    // The confirmation box may outlast the panel, so its callback holds a Ref instead of this.
    Engine::Ref<DreamArticlePanel> self(this);
    MessageBox::ShowWithCancel("提示", DocModel::Instance().GetDocContentById(kBackDoc),
                               DocModel::Instance().GetDocContent(DocEnum::confirm),
                               DocModel::Instance().GetDocContent(DocEnum::cancel), [self](MsgBoxBtnType button) {
                                   if (button != MsgBoxBtnType::OK) return;
                                   // The exit is reported and the pages are closed even if the
                                   // panel has gone meanwhile; only closing the reader itself
                                   // needs it. The answer to the request is not waited for.
                                   CommonArticleReading::RequestExitReadArticle([](const RecordPtr&) {});
                                   Ports::Call(CloseDeepDivingPages{false});
                                   if (DreamArticlePanel* p = self.Get()) p->CloseSelf();
                               });
}

}  // namespace Norvane
