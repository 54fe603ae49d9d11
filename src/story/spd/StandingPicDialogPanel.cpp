// The player's life cycle, the walk over the document, the typing of lines, the name plates and
// backlog lines, and the end. The stage is in StandingPicDialogPanel.Stage.cpp, the pictures,
// sound and screen effects in .Effects.cpp, the choices in .Choices.cpp.
#include "story/spd/StandingPicDialogPanel.h"

#include "story/eds/NicknameText.h"
#include "story/simple/ChatLogItem.h"
#include "story/spd/CommonSPDialog.h"
#include "story/spd/ShowArticleBranch.h"
#include "story/spd/SPDialogPhoneView.h"
#include "story/spd/SPDialogProxy.h"
#include "story/spd/SPDialogSelectionItem.h"
#include "story/spd/SPDialogViewHelp.h"
#include "story/spd/StandingPicDialogPanelData.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/Developer.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/media/Animation.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "figures/SPDRoleContentView.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/NametoPicModel.h"
#include "tables/SPDialogueModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/QUIManager.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(StandingPicDialogPanel)

using ArticleDialog::BlockNode;
using ArticleDialog::EndingNode;
using ArticleDialog::ExtraBlockNode;
using ArticleDialog::LinkPort;
using spdview::SetShown;

namespace {

constexpr const char* kPlayerName = "我";
constexpr const char* kAsideName = "旁白";
// CloseView compares the table row's fashion text with this: any other text, an empty one
// included, sends the skeleton-changed event at the end.
constexpr const char* kNoFashion = "-1";

// Null entries are skipped, so the result can be shorter than the list the server sent.
std::vector<DialogItem> DialogItems(const StandingPicDialogPanelData::ItemList& items) {
    std::vector<DialogItem> out;
    for (const auto& item : items)
        if (item) out.push_back(DialogItem{item->item_uid(), item->item_id(), item->count(), item->decompose()});
    return out;
}

}  // namespace

// ---- opening ----

const SPDialogue* StandingPicDialogPanel::Row() const {
    // Gives null before InitUI has taken the data. Callers also test the result for a dialogue
    // with no table row, and InitUI treats a missing row as skippable.
    if (!mData) return nullptr;
    return SPDialogueModel::Instance().GetSPDialogueById(mData->m_SPDialogMsgBody.Id);
}

// Binds the members to the prefab by path, so renaming an object there means changing its path
// here. It has to run before anything else in InitUI touches a part. The box's own parts are
// looked up from content_, which must therefore be found before them.
void StandingPicDialogPanel::FindParts() {
    Engine::GameObject* root = gameObject();
    main_ = PanelParts::Get<Engine::CanvasGroup>(root, "main");
    record_bg_ = PanelParts::Get<Engine::Image>(root, "main/record_bg");
    bg_ = PanelParts::Get<Engine::Image>(root, "main/bg");
    cover_ = PanelParts::Get<Engine::RawImage>(root, "main/cover");
    roles_ = PanelParts::Get<Engine::RawImage>(root, "main/roles");
    other_ = PanelParts::Get<Engine::Image>(root, "main/other");
    additionImage_ = PanelParts::Get<Engine::Image>(root, "main/additionImage");
    cG_ = PanelParts::Get<Engine::Image>(root, "main/cG");
    animation_ = PanelParts::Get<Engine::Animation>(root, "main/animation");
    content_ = PanelParts::Get<Engine::CanvasGroup>(root, "main/animation/content");
    Engine::GameObject* box = content_->gameObject();
    contentBgCG_ = PanelParts::Get<Engine::GameObject>(box, "contentBgCG");
    playerName_ = PanelParts::Get<Engine::GameObject>(box, "playerName");
    playerNameText_ = PanelParts::Get<Engine::Text>(box, "playerName/Text");
    playerNamePic_ = PanelParts::Get<Engine::Image>(box, "playerName/Pic");
    nPCName_ = PanelParts::Get<Engine::GameObject>(box, "nPCName");
    nPCNameText_ = PanelParts::Get<Engine::Text>(box, "nPCName/Text");
    nPCNamePic_ = PanelParts::Get<Engine::Image>(box, "nPCName/Pic");
    nPCName_lover_ = PanelParts::Get<Engine::GameObject>(box, "nPCName/lover");
    contentText_ = PanelParts::Get<Engine::Text>(box, "contentText");
    nextTipsBtn_ = PanelParts::Get<Engine::Button>(box, "nextTipsBtn");
    contentBtn_ = PanelParts::Get<Engine::Button>(root, "contentBtn");
    playerSeleteView_ = PanelParts::Get<Engine::GameObject>(root, "playerSeleteView");
    seletct_efx_reference_ = PanelParts::Get<Engine::Transform>(root, "playerSeleteView/seletct_efx_reference");
    key_efx_content_ = PanelParts::Get<Engine::GameObject>(root, "playerSeleteView/key_efx_content");
    player_select_mask_ = PanelParts::Get<Engine::GameObject>(root, "playerSeleteView/player_select_mask");
    review_efx_ = PanelParts::Get<Engine::GameObject>(root, "review_efx");
    chatRecordBtn_ = PanelParts::Get<Engine::Button>(root, "chatRecordBtn");
    image_display_cover_ = PanelParts::Get<Engine::Button>(root, "image_display_cover");
    image_display_ = PanelParts::Get<Engine::Image>(root, "image_display_cover/image_display");
    first_meet_ = PanelParts::Get<Engine::GameObject>(root, "first_meet");
    first_meet_display_ = PanelParts::Get<Engine::RawImage>(root, "first_meet/first_meet_display");
    black_ = PanelParts::Get<Engine::Image>(root, "black");
    back_ = PanelParts::Get<Engine::Button>(root, "back");
    phone = PanelParts::Get<SPDialogPhoneView>(root, "phone");
    chatLogView_ = PanelParts::Get<Engine::GameObject>(root, "chatLogView");
    closeBtn_ = PanelParts::Get<Engine::Button>(root, "chatLogView/closeBtn");
    chatLogScrollView_ = PanelParts::Get<Engine::ScrollRect>(root, "chatLogView/chatLogScrollView");
    chat_log_temple_ = PanelParts::Get<ChatLogItem>(root, "chatLogView/chatLogScrollView/Viewport/Content/chat_log_temple");
    hide_ = PanelParts::Get<Engine::Button>(root, "hide");
    hide_cover_ = PanelParts::Get<Engine::Button>(root, "hide_cover");
    rename_view_ = PanelParts::Get<Engine::GameObject>(root, "rename_view");
    rename_view_cover_ = PanelParts::Get<Engine::RawImage>(root, "rename_view/rename_view_cover");
    rename_view_new_name_ = PanelParts::Get<Engine::InputField>(root, "rename_view/rename_view_new_name");
    rename_view_name_warning_ = PanelParts::Get<Engine::Text>(root, "rename_view/rename_view_name_warning");
    rename_view_ok_ = PanelParts::Get<Engine::Button>(root, "rename_view/rename_view_ok");
}

// Called only when the opener gave a BreakCallback. The lambda holds the data by shared pointer
// and the panel by a weak-style Ref, so the callback still runs if the panel is already gone when
// the bar is tapped.
void StandingPicDialogPanel::OpenTopBar() {
    Engine::Ref<StandingPicDialogPanel> self(this);
    std::shared_ptr<StandingPicDialogPanelData> data = mData;
    CommonInfoView* bar = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [self, data] {
                                                               if (StandingPicDialogPanel* p = self.Get()) {
                                                                   // Set before closing so that a later CloseView
                                                                   // returns at once. Leaving by the bar therefore
                                                                   // sends no finish report and calls no
                                                                   // EndingCallback: the opener hears through
                                                                   // BreakCallback alone.
                                                                   p->ended_ = true;
                                                                   p->CloseSelf();
                                                               }
                                                               if (data->BreakCallback) data->BreakCallback();
                                                           }),
                                                           transform());
    if (!bar) return;
    // Just under the panel's own order: the panel's overlays (the backlog, the rename box) lie
    // over the bar, and the bar over every panel below this one, a gallery of the same level too.
    const Engine::Canvas* own = GetComponent<Engine::Canvas>();
    auto* canvas = bar->gameObject()->GetOrAddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // With the panel's canvas at order 120, for example, the bar gets 119. The constant serves
    // only a panel that has no canvas of its own.
    canvas->SetSortingOrder(own ? own->sortingOrder() - 1 : kTopBarSortingOrder);
}

// Splits into two players. Static dialogue types a plain list of lines and returns early, without
// proxy or nodes. The other kind loads a document into the proxy and walks it from node 0. Steps
// above the split serve both, so they must not rely on proxy.
void StandingPicDialogPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<StandingPicDialogPanelData>(data);
    FindParts();
    if (mData->BreakCallback) OpenTopBar();
    const SPDialogue* row = Row();
    // Decides whether a tap may cut the typing of a line short. One of four is enough: the
    // preference is 1, there is no table row, the row allows it, or this is a replay. Static
    // dialogue ignores it, as OnNextTipsClick handles that kind first.
    canBreak = Engine::Preferences::GetInt(kCanBreakPref, 0) == 1 || !row || row->skipAllowed || mData->isRecord;

    SetUpFashion();
    SetUpStage();
    panel_order = RootCanvas() ? RootCanvas()->sortingOrder() : 0;
    // Nested canvases carry orders relative to the panel, so the panel's order is added: a child
    // at 3 in a panel at 200 ends at 203. The root canvas is left out, as it already holds the
    // full value. Running this twice would add the offset twice.
    for (Engine::Canvas* canvas : gameObject()->GetComponentsInChildren<Engine::Canvas>(true))
        if (canvas != RootCanvas()) canvas->SetSortingOrder(canvas->sortingOrder() + panel_order);
    SetShown(playerSeleteView_.Get(), false);
    SetShown(chatLogView_.Get(), false);
    SetShown(hide_cover_.Get(), false);
    SetShown(rename_view_.Get(), false);

    if (mData->IsStatic()) {
        SetShown(bg_.Get(), false);
        SetShown(chatRecordBtn_.Get(), false);
        // No name given becomes an empty string, for which SetName hides both plates.
        SetName(mData->staticDialogName.value_or(std::string()), false);
        bool lover = false;
        if (auto* player = ProxyManager::GetProxy<PlayerInfoProxy>())
            if (auto record = player->GetCharacterInfoById(mData->staticDialogChr)) lover = record->cp_state() == 1;
        SetShown(nPCName_lover_.Get(), lover);
        content_->SetAlpha(0);
        Engine::Ref<StandingPicDialogPanel> self(this);
        Engine::UiTweens::Fade(content_.Get(), 1, kFade).OnComplete([self] {
            StandingPicDialogPanel* p = self.Get();
            if (!p) return;
            // Lines start only after the box has faded in. TextTyping waits on this flag, so
            // without it the first static line would never begin.
            p->canStart = true;
            // The routine runs on the panel manager and not on the panel, so it can outlive the
            // panel and has to check its Ref after each wait.
            if (QUIManager* host = QUIManager::Instance()) p->staticRoutine_ = host->StartCoroutine(p->StartStatiaDialog());
        });
        return;
    }

    proxy = ProxyManager::GetProxy<SPDialogProxy>();
    const int id = mData->m_SPDialogMsgBody.Id;
    // Ids start at 1. A smaller one loads nothing and is turned away by the check further down.
    if (proxy && id >= 1) {
        proxy->LoadData(id);
        proxy->Msg = mData->m_SPDialogMsgBody;
    }
    // The argument true takes in inactive children, which matters because the choice view was
    // hidden a few lines above.
    for (SPDialogSelectionItem* item : playerSeleteView_->GetComponentsInChildren<SPDialogSelectionItem>(true))
        m_PlayerSelecteItems.emplace_back(item);
    SetShown(first_meet_.Get(), false);
    SetShown(record_bg_.Get(), false);
    // The choices of an earlier run, or an empty list when there are none. Only a non-empty list
    // shows the review effect.
    record = mData->GetRecord().value_or(std::vector<int>{});
    SetShown(review_efx_.Get(), !record.empty());
    // Node 0 is where each document begins, so a document without it cannot start. This check
    // stands before LowerMusic and OnStartView, which relies on proxy being set.
    if (!proxy || id < 1 || !proxy->HasDocument() || !proxy->GetNodeById(0)) {
        ShowLog(fmt::format("dialogue {0} cannot be played; the player ends", id));
        EndAtOnce();
        return;
    }
    LowerMusic();
    // Cleared before OnStartView, whose sequence sets it again at its end. Until then TextTyping
    // waits and taps on the box are dropped.
    canStart = false;
    OnStartView();
    if (Engine::Button* tips = nextTipsBtn_.Get()) {
        // The arrow bobs a little below where the box lays it.
        Engine::Vector3 to = tips->transform()->localPosition();
        to.y -= kTipsBob;
        // Loops without end, so it stops only when OnBeforeDestroy kills the tweens on this
        // transform.
        Engine::Tweens::LocalMove(tips->transform(), to, kFade).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    isEnd = false;
    if (Engine::Transform* at = seletct_efx_reference_.Get())
        if (Engine::GameObject* efx = UIEffects::AddEffect(kCountDownEffect, at, this))
            select_efx_animator = efx->GetComponentInChildren<Engine::Animator>(true);
    SetShown(back_.Get(), mData->showBack);
}

void StandingPicDialogPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(nextTipsBtn_.Get(), this, [this] { OnNextTipsClick(); });
    UIInput::AddOnClickEvent(contentBtn_.Get(), this, [this] { OnContentBtnClick(); });
    UIInput::AddOnClickEvent(back_.Get(), this, [this] { OnBack(); });
    UIInput::AddOnClickEvent(chatRecordBtn_.Get(), this, [this] { OnChatRecordBtnClick(); });
    UIInput::AddOnClickEvent(closeBtn_.Get(), this, [this] { OnCloseBtnClick(); });
    UIInput::AddOnClickEvent(hide_.Get(), this, [this] { OnHideClick(); });
    UIInput::AddOnClickEvent(hide_cover_.Get(), this, [this] { OnHideCoverClick(); });
    UIInput::AddOnClickEvent(rename_view_ok_.Get(), this, [this] { OnRenameViewOkClick(); });
    // Does the same as the developer key in Update: both pick the first link of a choice.
    subscriptions_.Listen(GameSystemEvents::SimulationClick, [this](int, const EventArgs&) { ChooseFirstLink(); });
}

void StandingPicDialogPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const bool isStatic = mData && mData->IsStatic();
    // True for a document, false for static dialogue. OnBeforeDestroy sends false again, which
    // closes what a document opened here.
    QEventSystem::SendEvent(GameSystemEvents::OnRoomChatTrigger, EventArgs{!isStatic});
    if (isStatic) return;
    mData = UIData::As<StandingPicDialogPanelData>(data);
    if (proxy) proxy->Msg = mData->m_SPDialogMsgBody;
}

// Ends a dialogue that could not start. With isEnd set NextNode does nothing, and with ended_ set
// CloseView does nothing, so no report is sent. The data is captured beside the Ref so the opener
// still gets ending 0 if the panel has gone by the next step.
void StandingPicDialogPanel::EndAtOnce() {
    isEnd = true;
    ended_ = true;
    Engine::Ref<StandingPicDialogPanel> self(this);
    std::shared_ptr<StandingPicDialogPanelData> data = mData;
    // After the opening has finished: the manager is still showing the panel now.
    Engine::Delay(0, [self, data] {
        if (StandingPicDialogPanel* p = self.Get()) p->CloseSelf();
        if (data && data->EndingCallback) data->EndingCallback(0);
    });
}

// Builds the opening as one sequence: the background fades in if it has a picture, the first node
// is drawn, the box fades in, and then canStart is set. UpdateView already starts the first line's
// routine in the middle of this, but its letters wait for canStart.
void StandingPicDialogPanel::OnStartView() {
    if (const BlockNode* start = proxy ? proxy->GetNodeById(0) : nullptr) curBlockNode = *start;
    if (!mData->recordBg.empty()) {
        if (spdview::ShowPicture(record_bg_.Get(), std::string("SpdsBG/") + mData->recordBg, false))
            SetShown(record_bg_.Get(), true);
    }
    SetBg(proxy->SData().Bg);
    Engine::Ref<StandingPicDialogPanel> self(this);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    if (spdview::HasPicture(bg_.Get()) && spdview::Shown(bg_.Get())) {
        // Made transparent first, or the fade to 1 would have nothing to show.
        bg_->SetColor({1, 1, 1, 0});
        s.Append(Engine::UiTweens::Fade(bg_.Get(), 1, kFade));
    }
    content_->SetAlpha(0);
    s.AppendCallback([self] {
        StandingPicDialogPanel* p = self.Get();
        if (p && p->curBlockNode) {
            // A copy, because NextNode resets curBlockNode and a reference into it would not
            // survive the walk moving on while the node is drawn.
            const BlockNode node = *p->curBlockNode;
            p->UpdateView(node);
        }
    });
    s.Append(Engine::UiTweens::Fade(content_.Get(), 1, kFade));
    s.OnComplete([self] {
        if (StandingPicDialogPanel* p = self.Get()) p->canStart = true;
    });
    // Ties the sequence to the panel so that KillTarget(this) in OnBeforeDestroy ends it.
    s.SetTarget(this);
}

// ---- the walk ----

void StandingPicDialogPanel::NextNode(const LinkPort& link) {
    // A link names its target by three indices, where a negative one means unset. The ending is
    // looked at first, then the block, then the extra block: outEnding -1, outBlock 4 and
    // outExtraBlock 7 lead to block 4. After the end every call is ignored.
    if (isEnd || !proxy) return;
    // At most one of the three current nodes is set at a time. A link whose target cannot be found
    // leaves them all empty and draws nothing new.
    curBlockNode.reset();
    curExtraBlockNode.reset();
    curEndingNode.reset();
    SetShown(other_.Get(), false);
    if (link.outEnding < 0) {
        if (link.outBlock >= 0) {
            if (const BlockNode* node = proxy->GetNodeById(link.outBlock)) {
                curBlockNode = *node;
                const BlockNode shown = *node;
                UpdateView(shown);
            }
        } else if (link.outExtraBlock >= 0) {
            if (const ExtraBlockNode* node = proxy->GetExtraNodeById(link.outExtraBlock)) {
                curExtraBlockNode = *node;
                // UpdateExtraView can call NextNode again before it is done, and that resets
                // curExtraBlockNode. The copy keeps the node's fields valid for the steps that
                // follow.
                const ExtraBlockNode shown = *node;
                UpdateExtraView(shown);
            }
        }
        return;
    }
    const EndingNode* ending = proxy->GetEndingNodeById(link.outEnding);
    if (!ending) return;
    const int fileId = proxy->SData().Id;
    // A document of non-zero type is marked complete in the proxy under its own id. Type 0 instead
    // plays the ending sound and hands the ending's index to the branch screen.
    if (proxy->SData().Type != 0) {
        proxy->AddSPDialogComplete(fileId);
    } else {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(kArticleEndingSound);
        Ports::Call(ShowArticleBranch{ending->index});
    }
    curEndingNode = *ending;
    ShowLog(fmt::format("结局:{0}", ending->index));
    CloseView(ending->index);
}

// Draws one block. The link and its line are settled first, the switch handles what differs by
// speaker, and the steps after it run for each type, the interactive one included.
void StandingPicDialogPanel::UpdateView(const BlockNode& node) {
    StopSpeak(false, true);
    SetShown(content_.Get(), true);
    // Gathers the ids of blocks that carry an award. SendFinishReport sends the list at the end.
    if (node.Award > 0 && proxy) proxy->rewards.push_back(node.ID);
    // Must be set before the switch: SetName reads it to see whether the line is empty, and
    // OnNextTipsClick later follows it. A block without a line link clears it, so the arrow has
    // nowhere to go.
    if (const LinkPort* first = node.LineLink()) m_curLinkPort = *first;
    else m_curLinkPort.reset();
    const std::string line = m_curLinkPort ? m_curLinkPort->text : std::string();
    bool speakingRole = false;
    Engine::Transform* box = animation_ ? animation_->transform() : nullptr;
    switch (node.CharType()) {
        case SPDialogCharType::PLAYER:
            DrawSelecteView(node);
            if (box) box->SetAsLastSibling();
            break;
        case SPDialogCharType::ROLE: {
            StartTyping(line, node.CGShow);
            DrawContentView(node);
            if (node.Show == "1") DrawEffect(true);
            if (box) box->SetAsLastSibling();
            std::string name = node.OtherName;
            // The document counts characters from 0 and the table from 1, so CharacterId 0 looks
            // up row 1. A name written in the block wins over the table's name. DrawContentView
            // resolves the plate the same way, so plate and backlog agree.
            if (name.empty())
                if (const Character* row = CharacterModel::Instance().GetCharacterById(node.CharacterId + 1)) name = row->name;
            AddLogs(name, line, true, false, VoiceIdOf(node));
            speakingRole = true;
            break;
        }
        case SPDialogCharType::ASIDE:
            // An empty name hides both plates. If the line itself is empty, SetName returns early
            // and the plates stay as they were.
            SetName("", false);
            StartTyping(line, node.CGShow);
            if (box) box->SetAsLastSibling();
            AddLogs(kAsideName, line, false, false, VoiceIdOf(node));
            break;
        case SPDialogCharType::OTHER:
            SetName(node.OtherName, false);
            ShowOtherPicture(node.OtherPic);
            StartTyping(line, node.CGShow);
            if (box) box->SetAsLastSibling();
            // This speaker is shown by a picture, so the characters at all four positions leave
            // the stage.
            for (SPDialogPosition p : {SPDialogPosition::LEFT, SPDialogPosition::RIGHT, SPDialogPosition::MIDDLE,
                                       SPDialogPosition::FRONT})
                HideCharacter(p);
            AddLogs(node.OtherName, line, true, false, VoiceIdOf(node));
            break;
        case SPDialogCharType::INTERACTIVE:
        default:
            break;
    }
    ShowPictures(node);
    PlayMusic(node.Bgm);
    DrawRoleImage(speakingRole, node.CharacterId + 1, static_cast<SPDialogPosition>(node.Position), node.Action,
                  node.Emoji, node.SpecialAction);
    PlayVoice(node, speakingRole);
    UpdatePhoneMessage(node);
}

void StandingPicDialogPanel::Continue(const ExtraBlockNode& node) {
    // A bound node has already moved the walk on at the start of UpdateExtraView. Going on here as
    // well would skip a node.
    if (node.BindNext || node.linkPort.empty()) return;
    const LinkPort link = node.linkPort.front();
    NextNode(link);
}

void StandingPicDialogPanel::UpdateExtraView(const ExtraBlockNode& node) {
    // BindNext draws the following node first, and then this node's effects run on top of it.
    // Without it the effects come first and Continue moves on afterwards.
    if (node.BindNext && !node.linkPort.empty()) {
        const LinkPort link = node.linkPort.front();
        NextNode(link);
    }
    if (node.ChangeFashion) ChangeFashion(node);
    UpdatePerform(node);
    // Both 0 and -1 mean that the background stays.
    if (node.SwitchBG != -1 && node.SwitchBG != 0) SwitchBackground(node.SwitchBG);
    // On false the walk moves on right here. On true nothing in this method continues it.
    if (!RunExtraEffect(node)) Continue(node);
}

// ---- typing and advancing ----

void StandingPicDialogPanel::StartTyping(const std::string& text, int cgShow) {
    QUIManager* host = QUIManager::Instance();
    if (!host) return;
    // One line types at a time: the earlier line's routine would go on writing the same label.
    if (typing_) host->StopCoroutine(typing_);
    typing_ = {};
    typing_ = host->StartCoroutine(TextTyping(text, cgShow));
}

// Takes the text by value because the routine goes on long after the caller's string is gone. The
// host can resume it after the panel's end, so self is checked after the waits before members are
// touched.
Engine::Routine StandingPicDialogPanel::TextTyping(std::string text, int cgShow) {
    Engine::Ref<StandingPicDialogPanel> self(this);
    if (text.empty()) SetShown(content_.Get(), false);
    while (self && !self->canStart) co_await Engine::NextFrame();
    if (!self) co_return;
    // A line with no text and no CG has nothing to wait for and taps itself onward at the end,
    // except in message mode. Static lines pass -1 for cgShow, so an empty static line also passes
    // by itself.
    const bool emptyLine = text.empty() && cgShow < 1;
    SetShown(content_.Get(), true);
    Engine::Text* label = contentText_.Get();
    if (label) {
        // Zero before the new text is set, otherwise the whole line would flash up before typing
        // starts.
        label->SetMaxVisibleCharacters(0);
        label->gameObject()->SetActive(true);
        label->SetText(WithNickname(text, label->supportRichText()));
    }
    SetShown(nextTipsBtn_.Get(), false);
    isShowComplete = false;
    int visible = 0;
    // Counted after the nickname is put in. The 2 adds a short pause at the end: a line of 10
    // characters takes 12 steps, the last two of which reveal nothing. It also gives an empty line
    // two steps.
    const int total = label ? label->characterCount() + 2 : 0;
    if (Engine::Preferences::GetInt(kNoDelayPref, 0) != 0) {
        // A limit of -1 shows the whole text.
        if (label) label->SetMaxVisibleCharacters(-1);
    } else {
        while (visible < total) {
            // A tap set this flag. At 3 of 12 the count jumps to 12, one more step is waited, and
            // the loop ends. The flag is cleared as it is used.
            if (isBreak) {
                visible = total;
                isBreak = false;
            } else {
                ++visible;
            }
            if (Engine::Text* t = contentText_.Get()) t->SetMaxVisibleCharacters(visible);
            co_await Engine::WaitSeconds(kTypeStep);
            if (!self) co_return;
        }
        if (Engine::Text* t = contentText_.Get()) t->SetMaxVisibleCharacters(-1);
    }
    while (self && self->IsSkeletionActionUnskip()) co_await Engine::WaitSeconds(kUnskipCheck);
    if (!self) co_return;
    // Set only after the wait above, so a tap during an unskippable action does not move the walk
    // on even though the text is fully shown.
    isShowComplete = true;
    SetShown(nextTipsBtn_.Get(), true);
    StopSpeak(false, false);
    // Cleared before OnNextTipsClick, which can reach StartTyping for the next line. With the old
    // handle still set, StartTyping would stop the very routine that is making the call, and
    // clearing it afterwards would wipe the new line's handle.
    typing_ = {};
    if (emptyLine && !messageMode) OnNextTipsClick();
}

void StandingPicDialogPanel::OnNextTipsClick() {
    // Static dialogue has no nodes to follow: the first tap completes the line, the next one
    // raises the flag that StartStatiaDialog waits for.
    if (mData && mData->staticDialog) {
        if (isShowComplete) isStaticDialogClick = true;
        else isBreak = true;
        return;
    }
    // While a choice is up the walk waits for it: neither the box nor the arrow moves it on.
    if (Engine::GameObject* choices = playerSeleteView_.Get(); choices && choices->activeSelf()) return;
    if (!isShowComplete) {
        if (canBreak) isBreak = true;
        return;
    }
    // The tap opens the rename box instead of following the link, and the walk stays on this node.
    if (IsRenameStep()) {
        OpenRenameView();
        return;
    }
    // Show "2" takes the speaker off the stage once the line is tapped past, before the next node
    // is drawn.
    if (curBlockNode && curBlockNode->Show == "2") HideCharacter(GetSkeleton(curBlockNode->CharacterId + 1));
    if (m_curLinkPort) {
        // Copied because UpdateView overwrites m_curLinkPort while NextNode still holds a
        // reference to its argument.
        const LinkPort link = *m_curLinkPort;
        NextNode(link);
    }
}

void StandingPicDialogPanel::OnContentBtnClick() {
    if (canStart) OnNextTipsClick();
}

void StandingPicDialogPanel::OnBack() {
    // Unlike the top bar, this goes through the regular end with index 0, with the closing fade,
    // the report and EndingCallback.
    if (mData && mData->showBack) CloseView(0);
}

// ---- the end ----

void StandingPicDialogPanel::SendFinishReport() {
    const SPDialogue* row = Row();
    // Replays are not reported, nor are dialogues whose row is missing or does not ask for it.
    if (mData->isRecord || !row || !row->isReport || !proxy) return;
    // The reply can arrive after the panel has closed, so the callback holds the data and never
    // the panel.
    std::shared_ptr<StandingPicDialogPanelData> data = mData;
    CommonSPDialog::RequestFinishSPDialogs(
        proxy->SData().Id, proxy->selections, proxy->rewards, mData->bg_id, fashion.ToString(),
        [data](const RecordPtr& reply) {
            auto rsp = std::dynamic_pointer_cast<SprotoType::PFinishSPDialogs::response>(reply);
            if (!rsp || rsp->result() != 0) return;
            const StandingPicDialogPanelData::ItemList items =
                rsp->items() ? *rsp->items() : StandingPicDialogPanelData::ItemList{};
            // Called on each successful reply, with an empty list when nothing was won. The reward
            // box appears only if there are items.
            if (data->requestFinishCb) data->requestFinishCb(items);
            if (!items.empty()) MessageBox::ShowReward(std::string(), std::string(), DialogItems(items));
        });
}

void StandingPicDialogPanel::CloseView(int endIdx) {
    // The end runs once: a back tap during the closing fade reports and calls back nothing more.
    if (ended_) return;
    ended_ = true;
    const SPDialogue* row = Row();
    if (row && row->fashion != kNoFashion) QEventSystem::SendEvent(GameSystemEvents::OnCharacterSkeletonChanged);
    // From here NextNode does nothing, so a line still typing cannot walk on during the closing
    // fade.
    isEnd = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::Voice);
    HandleEndingEvent(endIdx);
}

void StandingPicDialogPanel::HandleEndingEvent(int endIdx) { DialogFinish(endIdx); }

void StandingPicDialogPanel::LowerMusic() {
    AudioManager* audio = AudioManager::Instance();
    // The flag keeps the factor from being applied twice. With no saved volume, a channel at 0.8
    // and a factor of 0.5, the first call gives 0.4; a second would take 0.4 as the player's
    // volume and give 0.2.
    if (!audio || musicLowered_) return;
    musicLowered_ = true;
    // From the player's volume (what the channel plays at before, when none is saved).
    musicVolume_ = Engine::Preferences::GetFloat(AudioManager::MUSIC_VOLUME, audio->GetBgmAudioValue());
    audio->SetBgmAudioValue(musicVolume_ * ConstDataModel::Instance().GetFloatById(kMusicFactorConst));
}

void StandingPicDialogPanel::RestoreMusic() {
    // Called from DialogFinish, OnClose and OnBeforeDestroy; the flag lets only the first of them
    // act.
    if (!musicLowered_) return;
    musicLowered_ = false;
    if (AudioManager* audio = ComponentSingletonProperty<AudioManager>::TryInstance())
        audio->SetBgmAudioValue(Engine::Preferences::GetFloat(AudioManager::MUSIC_VOLUME, musicVolume_));
}

// Puts the sound back, sends the report and then ends the picture. The report goes out before the
// fade, so it does not depend on the fade being finished.
void StandingPicDialogPanel::DialogFinish(int endIdx) {
    RestoreMusic();
    if (AudioManager* audio = AudioManager::Instance())
        if (recordBgmId > 0) audio->Play(recordBgmId, false, false, 1.0f, true);
    recordBgmId = -1;
    SendFinishReport();
    // With a background the screen fades to black, the dialogue and the stage are hidden behind
    // it, the black fades away, and Finish runs last. Without one Finish runs at once.
    if (proxy && !proxy->SData().Bg.empty() && black_) {
        Engine::Ref<StandingPicDialogPanel> self(this);
        Engine::Sequence s = Engine::Tweens::NewSequence();
        s.Append(Engine::UiTweens::Fade(black_.Get(), 1, kFade)).AppendCallback([self] {
            StandingPicDialogPanel* p = self.Get();
            if (!p) return;
            if (Engine::CanvasGroup* m = p->main_.Get()) m->SetAlpha(0);
            if (SPDRoleContentView* stage = p->role_content.Get()) SetShown(stage, false);
        });
        s.Append(Engine::UiTweens::Fade(black_.Get(), 0, kFade)).AppendCallback([self, endIdx] {
            if (StandingPicDialogPanel* p = self.Get()) p->Finish(endIdx);
        });
        s.SetTarget(black_.Get());
        return;
    }
    Finish(endIdx);
}

void StandingPicDialogPanel::Finish(int endIdx) {
    // Held locally because CloseSelf may end the panel, after which mData must not be read.
    std::shared_ptr<StandingPicDialogPanelData> data = mData;
    CloseSelf();
    if (data && data->EndingCallback) data->EndingCallback(endIdx);
}

// Plays the static lines one by one. Each is taken off the front of the shared list, so the
// opener's data is used up as it plays.
Engine::Routine StandingPicDialogPanel::StartStatiaDialog() {
    Engine::Ref<StandingPicDialogPanel> self(this);
    std::shared_ptr<StandingPicDialogPanelData> data = mData;
    while (self && data->staticDialog && !data->staticDialog->empty()) {
        const std::string line = data->staticDialog->front();
        data->staticDialog->pop_front();
        StartTyping(line, -1);
        // Both conditions also hold once the panel is gone, so the routine wakes up and leaves
        // instead of waiting for a tap that cannot come.
        Engine::WaitUntil shown([self] { return !self || self->isShowComplete; });
        co_await shown;
        Engine::WaitUntil tapped([self] { return !self || self->isStaticDialogClick; });
        co_await tapped;
        if (!self) co_return;
        // Lowered again so that the next line waits for a tap of its own.
        isStaticDialogClick = false;
    }
    if (!self) co_return;
    ended_ = true;
    CloseSelf();
    co_await Engine::WaitSeconds(0.1);
    // Only data is used after the close, since the panel may no longer exist. Static dialogue
    // reports 1 as its ending.
    if (data->EndingCallback) data->EndingCallback(1);
}

// ---- name plates and backlog ----

void StandingPicDialogPanel::SetName(const std::string& name, bool isPlayer) {
    // An empty line keeps the plates of the line before. Static dialogue never sets the link, so
    // its name always passes this test.
    if (m_curLinkPort && m_curLinkPort->text.empty()) return;
    SetShown(playerName_.Get(), isPlayer && !name.empty());
    SetShown(nPCName_.Get(), !isPlayer && !name.empty());
    Engine::Text* text = isPlayer ? playerNameText_.Get() : nPCNameText_.Get();
    Engine::Image* pic = isPlayer ? playerNamePic_.Get() : nPCNamePic_.Get();
    const int picId = NametoPicModel::Instance().GetTexIconIdByName(name);
    std::shared_ptr<const Engine::Sprite> sprite;
    if (picId >= 1)
        if (AtlasManager* atlas = AtlasManager::Instance()) sprite = atlas->GetIconById(picId);
    // Reached when the name has no picture id, the atlas is missing or the icon is not found. The
    // name is then written as text, and of text and picture only one is shown.
    if (!sprite) {
        if (text) text->SetText(name);
        SetShown(pic, false);
        SetShown(text, true);
        UIChildren::FixLayoutGroup(nPCName_.Get());
        return;
    }
    if (pic) {
        pic->SetSprite(sprite->name, sprite->size);
        pic->SetNativeSize();
    }
    SetShown(pic, true);
    SetShown(text, false);
}

void StandingPicDialogPanel::DrawContentView(const BlockNode& node) {
    const int chr = node.CharacterId + 1;
    if (node.CharType() != SPDialogCharType::ROLE) {
        SetName(kPlayerName, true);
    } else {
        std::string name = node.OtherName;
        if (name.empty())
            if (const Character* row = CharacterModel::Instance().GetCharacterById(chr)) name = row->name;
        SetName(name, false);
    }
    // Starts as false so that the badge of the last speaker goes away when this one has no record.
    bool lover = false;
    if (auto* player = ProxyManager::GetProxy<PlayerInfoProxy>())
        if (auto record = player->GetCharacterInfoById(chr)) lover = record->id() == chr && record->cp_state() == 1;
    SetShown(nPCName_lover_.Get(), lover);
}

void StandingPicDialogPanel::AddLogs(const std::string& name, const std::string& text, bool isRole, bool isPlayer,
                                     int voiceId) {
    // Empty lines leave no entry in the backlog.
    if (text.empty()) return;
    StandingPicDialogLog line;
    line.name = name;
    // The player's colour wins over the role flag. Narration passes both flags as false and gets
    // the third colour.
    if (isPlayer) {
        line.nameColor = line.contentColor = StandingPicDialogLog::kPlayerColor;
    } else if (isRole) {
        line.nameColor = StandingPicDialogLog::kRoleNameColor;
        line.contentColor = StandingPicDialogLog::kRoleContentColor;
    } else {
        line.nameColor = line.contentColor = StandingPicDialogLog::kOtherColor;
    }
    // The typed label passes its own rich text support here, while the backlog always asks for the
    // version without it.
    line.content = WithNickname(text, false);
    line.voiceId = voiceId;
    chatLogs.push_back(std::move(line));
}

// ---- closing ----

void StandingPicDialogPanel::Update() {
    // The key 1 picks a choice's first link: a shortcut of developer builds.
    if constexpr (Engine::kDeveloperBuild)
        if (Engine::Input::GetShortcutDown(Engine::KeyCode::Alpha1)) ChooseFirstLink();
}

void StandingPicDialogPanel::OnClose() {
    // The typing routine belongs to the panel manager, so closing the panel does not stop it by
    // itself.
    if (typing_)
        if (QUIManager* host = QUIManager::TryInstance()) host->StopCoroutine(typing_);
    typing_ = {};
    // Closed before its end (another screen closed it, the player left): the music comes back.
    RestoreMusic();
    UIPanel::OnClose();
}

void StandingPicDialogPanel::OnBeforeDestroy() {
    // Tweens completed below continue no walk.
    isEnd = true;
    RestoreMusic();
    QEventSystem::SendEvent(GameSystemEvents::OnRoomChatTrigger, EventArgs{false});
    if (typing_)
        if (QUIManager* host = QUIManager::TryInstance()) host->StopCoroutine(typing_);
    typing_ = {};
    // Tweens are killed by target, so each object that was given its own tween needs its own call.
    // A new tween on another part needs one here too.
    if (bg_) Engine::Tweens::KillTarget(bg_.Get());
    if (nextTipsBtn_) Engine::Tweens::KillTarget(nextTipsBtn_->transform());
    if (content_) Engine::Tweens::KillTarget(content_.Get());
    if (phone) Engine::Tweens::KillTarget(phone.Get());
    if (chatLogScrollView_) Engine::Tweens::KillTarget(chatLogScrollView_.Get());
    Engine::Tweens::KillTarget(this);
    // Completed and not just dropped: the last callback of the closing fade is what calls Finish,
    // and through it EndingCallback.
    if (black_) Engine::Tweens::KillTarget(black_.Get(), true);
    Engine::KillDelayedTarget(this);
    UIPanel::OnBeforeDestroy();
}

// Drops the references that FindParts took. A part added there needs its line here as well.
void StandingPicDialogPanel::ClearUIComponents() {
    main_ = content_ = nullptr;
    record_bg_ = bg_ = additionImage_ = cG_ = other_ = playerNamePic_ = nPCNamePic_ = image_display_ = black_ = nullptr;
    cover_ = roles_ = first_meet_display_ = nullptr;
    animation_ = nullptr;
    contentBgCG_ = playerName_ = nPCName_ = nPCName_lover_ = playerSeleteView_ = player_select_mask_ =
        key_efx_content_ = review_efx_ = first_meet_ = nullptr;
    playerNameText_ = nPCNameText_ = contentText_ = nullptr;
    nextTipsBtn_ = contentBtn_ = chatRecordBtn_ = image_display_cover_ = back_ = nullptr;
    seletct_efx_reference_ = nullptr;
    phone = nullptr;
    chatLogView_ = rename_view_ = nullptr;
    closeBtn_ = hide_ = hide_cover_ = rename_view_ok_ = nullptr;
    chatLogScrollView_ = nullptr;
    chat_log_temple_ = nullptr;
    rename_view_cover_ = nullptr;
    rename_view_new_name_ = nullptr;
    rename_view_name_warning_ = nullptr;
}

}  // namespace Norvane
