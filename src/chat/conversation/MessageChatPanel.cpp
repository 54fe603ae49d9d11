/*
 * Runs the chat with one character: lists its messages, offers topics or answers and hands the
 * player's choices to MessageSystem. Opening loads the recent records and CheckChatStatus picks
 * the first state; later, events add rows and raise the answer chooser. _InputStatus tells which
 * part of the input area is up, _ChatStatusEnum what sending means, and SetInputStatus moves the
 * parts to match. A tapped topic or answer is only staged, in _CurrentDialogue or _PreSelection,
 * and takes effect in OnValidSendBtnClick. After a chat ends the input rests until
 * OnDialogueDataUpdate brings new topics.
 */
#include "chat/conversation/MessageChatPanel.h"

#include "chat/conversation/ChatOptionItem.h"
#include "chat/conversation/ChatStoryItem.h"
#include "chat/conversation/MessageChatChooseOptionStatus.h"
#include "chat/conversation/MessageChatChooseStoryStatus.h"
#include "chat/conversation/MessageChatValidStatus.h"
#include "chat/conversation/OpenCharacterRename.h"
#include "chat/history/MessageRecordPanel.h"
#include "chat/messages/DialogueModelChat.h"
#include "chat/messages/MessageSystem.h"
#include "chat/service/DialogueProxy.h"
#include "chat/tables/EmojiModel.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DialogData.h"
#include "story/eds/DialogueModelExtension.h"
#include "tables/CharacterModel.h"
#include "tables/DialogueModel.h"
#include "tables/DocModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/RewardItem.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/widgets/ItemDataView.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Norvane {

namespace {

constexpr const char* kTagInput = "MessageChatPanel_Input";
constexpr const char* kTagStory = "MessageChatPanel_chooseStory";
constexpr const char* kTagOption = "MessageChatPanel_chooseOption";
// Tweens known by tag and not by target. KillTarget(this) does not name them, so OnAfterDestroy
// kills each by its tag; the last one is the answer chooser's fade.
constexpr const char* kOwnTags[] = {"MessageChatPanel_chooseOption", "MessageChatPanel_chooseOption2",
                                    "MessageChatPanel_chooseStory",  "MessageChatPanel_chooseStory3",
                                    "MessageChatPanel_Input",        "MessageChatPanel_Input1",
                                    "MessageChatPanel_Input2",       "MessageChatPanel_Input4",
                                    "MessageChatPanel_Breath",       "MessageChatOS_ChooseOption"};

void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

// Gives null for a null component and for one whose transform is not a RectTransform, so callers
// can pass an unbound part and check the result once.
Engine::RectTransform* RectOf(Engine::Component* c) {
    return c ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}

void SetShown(Engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

std::string RowTemplateOf(int type) {
    switch (type) {
    case ChatMsg::Character: return "Prefabs/UI/Message/CharacterItem";
    case ChatMsg::Player: return "Prefabs/UI/Message/PlayerItem";
    case ChatMsg::End: return "Prefabs/UI/Message/SystemInfoItem";
    // Title messages and any type not named above use the topic row.
    default: return "Prefabs/UI/Message/TopicInfoItem";
    }
}

// Accepts a text only if all of it is one int: "12" gives 12, while "12a", "+5", an empty text and
// a number too large for int give no value.
std::optional<int> ParseInt(std::string_view text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [last, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc{} || last != end) return std::nullopt;
    return v;
}

// any_cast needs the exact type, so only a held int or std::string gives a value; a long or a
// character pointer does not.
std::optional<int> IntOf(const std::any& value) {
    if (const int* i = std::any_cast<int>(&value)) return *i;
    if (const std::string* s = std::any_cast<std::string>(&value)) return ParseInt(*s);
    return std::nullopt;
}

}  // namespace

const char* InputStatusName(InputStatusEnum s) {
    switch (s) {
    case InputStatusEnum::Invalid: return "Invalid";
    case InputStatusEnum::valid: return "valid";
    case InputStatusEnum::ChooseTopic: return "ChooseTopic";
    case InputStatusEnum::Option: return "Option";
    }
    // Reached only by a number cast to the enum that matches none of its names.
    return "?";
}

// Without panel data or character info the id is 0.
int MessageChatPanel::CharacterId() const { return mData && mData->_CharacterInfo ? mData->_CharacterInfo->id() : 0; }

// ---------------------------------------------------------------- set-up

void MessageChatPanel::Bind() {
    // The paths are relative to the panel's own object. A part that isn't found leaves its
    // reference empty, which is why the methods below test Get() before use.
    Engine::GameObject* go = gameObject();
    bg_ = PanelParts::Get<Engine::Image>(go, "bg");
    chatListView_ = PanelParts::Get<Engine::LoopListView>(go, "chatListView");
    chatScroll_ = PanelParts::Get<Engine::ScrollRect>(go, "chatListView");
    viewport_ = PanelParts::Get<Engine::Button>(go, "viewport");
    topRoot_ = PanelParts::Get<CommonTopBarInfo>(go, "topRoot");
    title_ = PanelParts::Get<Engine::Text>(go, "header/title");
    normalinputstate_ = PanelParts::Get<Engine::Text>(go, "header/normalinputstate");
    lovehead_ = PanelParts::Get<Engine::GameObject>(go, "header/lovehead");
    chrName_ = PanelParts::Get<Engine::Text>(go, "header/lovehead/chrName");
    modifyChrNameBtn_ = PanelParts::Get<Engine::Button>(go, "header/lovehead/modifyChrNameBtn");
    inputstate_ = PanelParts::Get<Engine::Text>(go, "header/lovehead/inputstate");
    chatRecordBtn_ = PanelParts::Get<Engine::Button>(go, "chatRecordBtn");
    validStatus_ = PanelParts::Get<MessageChatValidStatus>(go, "validStatus");
    chooseStoryStatus_ = PanelParts::Get<MessageChatChooseStoryStatus>(go, "chooseStoryStatus");
    chooseOptionStatus_ = PanelParts::Get<MessageChatChooseOptionStatus>(go, "chooseOptionStatus");
    nameCtrlRoot_ = PanelParts::Get<Engine::GameObject>(go, "nameCtrlRoot");
    closeModifyBtn_ = PanelParts::Get<Engine::Button>(go, "nameCtrlRoot/closeModifyBtn");
    modifyNameBtn_ = PanelParts::Get<Engine::Button>(go, "nameCtrlRoot/modifyNameBtn");
    recoveryNameBtn_ = PanelParts::Get<Engine::Button>(go, "nameCtrlRoot/recoveryNameBtn");
    ShowTexture_ = PanelParts::Get<Engine::GameObject>(go, "ShowTexture");
    Texture_ = PanelParts::Get<Engine::RawImage>(go, "ShowTexture/Texture");
    TextureBgBtn_ = PanelParts::Get<Engine::Button>(go, "ShowTexture/TextureBgBtn");
    IntroBg_ = PanelParts::Get<Engine::GameObject>(go, "IntroBg");
    IntroTxt_ = PanelParts::Get<Engine::Text>(go, "IntroBg/IntroTxt");
}

void MessageChatPanel::InitUI(const UIDataPtr& data) {
    // Data of another type, or none, leaves the present mData in place.
    if (auto given = UIData::As<MessageChatPanelData>(data)) mData = given;
    Bind();
    // The list starts with no rows; its count follows _MsgList from Opening and AddMsg on.
    if (Engine::LoopListView* list = chatListView_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return BuildRow(view, index); });
    // Emptied first so that a repeated set-up doesn't list a part twice. Missing parts are stored
    // as null, and the loops over this list skip them.
    _InputStatusRoot.clear();
    _InputStatusRoot.push_back(validStatus_.Get());
    _InputStatusRoot.push_back(chooseStoryStatus_.Get());
    _InputStatusRoot.push_back(chooseOptionStatus_.Get());
    for (IMessageInputstatus* part : _InputStatusRoot)
        if (part) part->Init(this);  // their parts are bound before the buttons are
    if (CommonTopBarInfo* bar = topRoot_.Get()) {
        // The swipe from the left edge closes the screen without sound or event.
        Engine::Ref<MessageChatPanel> self(this);
        bar->InitTopbar(this, [self] {
            MessageChatPanel* panel = self.Get();
            // The swipe works only while the bar is visible and enabled, so hiding the bar also
            // turns the swipe off.
            CommonTopBarInfo* top = panel ? panel->topRoot_.Get() : nullptr;
            if (top && top->gameObject()->activeInHierarchy() && top->enabled()) panel->CloseSelf();
        }, {});
    }
}

void MessageChatPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot_.Get()) UIInput::AddOnClickUIEvent(bar->backBtn(), this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickUIEvent(chatRecordBtn_.Get(), this, [this] { OnChatRecordBtnClick(); });
    UIInput::AddOnClickUIEvent(viewport_.Get(), this, [this] { OnBgBtnClick(); });
    if (MessageChatValidStatus* input = validStatus_.Get()) {
        UIInput::AddOnClickUIEvent(input->inputBtn(), this, [this] { OnValidInputBtnClick(); });
        UIInput::AddOnClickUIEvent(input->sendBtn(), this, [this] { OnValidSendBtnClick(); });
    }
    UIInput::AddOnClickUIEvent(TextureBgBtn_.Get(), this, [this] { HideTexture(); });
    UIInput::AddOnClickUIEvent(modifyChrNameBtn_.Get(), this, [this] { SetShown(nameCtrlRoot_.Get(), true); });
    UIInput::AddOnClickUIEvent(closeModifyBtn_.Get(), this, [this] { SetShown(nameCtrlRoot_.Get(), false); });
    UIInput::AddOnClickUIEvent(modifyNameBtn_.Get(), this, [this] { OnModifyNameBtnClick(); });
    UIInput::AddOnClickUIEvent(recoveryNameBtn_.Get(), this, [this] { OnRecoveryNameBtnClick(); });
    // Both choosers report a tap here and only stage it; nothing reaches MessageSystem until the
    // send button is used.
    if (MessageChatChooseStoryStatus* topics = chooseStoryStatus_.Get())
        topics->itemCallback = [this](const DialogueInfo& info) { TopicSelected(info); };
    if (MessageChatChooseOptionStatus* answers = chooseOptionStatus_.Get())
        answers->itemCallback = [this](int index, const std::string& text) { OptionSelected(index, text); };
    subscriptions_.Listen<&MessageChatPanel::OnDialogueDataUpdate>(GameSystemEvents::OnDialogueDataUpdate, this);
    subscriptions_.Listen<&MessageChatPanel::OnMessageNewMsg>(GameSystemEvents::OnMessageNewMsg, this);
    subscriptions_.Listen<&MessageChatPanel::OnMessageWaitAnswer>(GameSystemEvents::OnMessageWaitAnswer, this);
    subscriptions_.Listen<&MessageChatPanel::OnMessageInputting>(GameSystemEvents::OnMessageInputting, this);
    subscriptions_.Listen<&MessageChatPanel::OnMessageChatOver>(GameSystemEvents::OnMessageChatOver, this);
    subscriptions_.Listen<&MessageChatPanel::OnPlayerDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
    subscriptions_.Listen<&MessageChatPanel::OnSimulationClick>(GameSystemEvents::SimulationClick, this);
}

void MessageChatPanel::ClearUIComponents() {
    // The parts drop their own references first, since they can no longer be reached once the
    // references below are emptied.
    if (MessageChatValidStatus* v = validStatus_.Get()) v->Clear();
    if (MessageChatChooseStoryStatus* s = chooseStoryStatus_.Get()) s->Clear();
    if (MessageChatChooseOptionStatus* o = chooseOptionStatus_.Get()) o->Clear();
    _InputStatusRoot.clear();
    validStatus_ = nullptr;
    chooseStoryStatus_ = nullptr;
    chooseOptionStatus_ = nullptr;
    bg_ = nullptr;
    chatListView_ = nullptr;
    chatScroll_ = nullptr;
    viewport_ = nullptr;
    topRoot_ = nullptr;
}

void MessageChatPanel::OnAfterDestroy() {
    // Stops the pending raise, the tagged moves and the tweens targeted at the panel, so none of
    // them runs on against destroyed parts.
    KillWaitExecuteTask();
    for (const char* tag : kOwnTags) Engine::Tweens::Kill(tag);
    Engine::Tweens::KillTarget(this);
    UIPanel::OnAfterDestroy();
}

// ---------------------------------------------------------------- showing, hiding, closing

void MessageChatPanel::OnShow(const UIDataPtr& data) {
    redPointData = CharacterId();
    UIPanel::OnShow(data);
    if (auto given = UIData::As<MessageChatPanelData>(data)) mData = given;
    // Showing the panel again while it still opens would leave two routines filling the same
    // _MsgList, so the earlier one is stopped.
    if (openingRoutine_) StopCoroutine(openingRoutine_);
    openingRoutine_ = StartCoroutine(Opening());
}

Engine::Routine MessageChatPanel::Opening() {
    // Everything below waits for the end of the frame in which the panel is shown.
    co_await Engine::EndOfFrame();
    _CurrentDialogue = nullptr;
    _MsgList.clear();
    SetShown(IntroBg_.Get(), false);
    Engine::LoopListView* list = chatListView_.Get();
    if (list && list->content()) list->content()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 0);
    const int id = CharacterId();
    _Character = CharacterModel::Instance().GetCharacterById(id);
    if (MessageSystem* engine = MessageSystem::Instance()) engine->ForceMarkNewMsgReaded(id);
    if (PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>()) characterData = player->GetCharacterInfoById(id);
    // Puts the input area at rest before anything is loaded; CheckChatStatus at the end decides
    // what is raised.
    SetInputStatus(InputStatusEnum::Invalid);
    // The first pass over the records builds the rows of finished and running chats alike. The
    // second pass further down looks for the running one.
    for (const ChatRecordPtr& record : mData->_TheThreeTopicOfTheLast) {
        if (!record) continue;
        std::vector<ChatMsgPtr> rows = DialogueModelChat::LoadRecord(*record, true, true);
        _MsgList.insert(_MsgList.end(), rows.begin(), rows.end());
    }
    if (list) {
        list->SetListItemCount(static_cast<int>(_MsgList.size()), false);
        // Starts at the newest message: with 12 rows, at index 11.
        if (!_MsgList.empty()) list->MovePanelToItemIndex(static_cast<int>(_MsgList.size()) - 1);
        list->RefreshAllShownItem();
    }
    // Init runs again here, after InitUI, to drop the choices and topics left from an earlier
    // showing.
    for (IMessageInputstatus* part : _InputStatusRoot)
        if (part) part->Init(this);
    SetHeadTitle(false);
    _IsChatting = false;
    // The first record with over at 0 is the running chat, and the search ends there. Its record,
    // table row and dialogue data are what ChatOver and the later answers work with.
    for (const ChatRecordPtr& record : mData->_TheThreeTopicOfTheLast) {
        if (!record || record->over != 0) continue;
        _IsChatting = true;
        _CurrentChatRecord = record;
        _CurrentDialogue = DialogueModel::Instance().GetDialogueFastByDlgId(record->DlgId);
        dialogData = DialogueModelExtension::GetDialogueDataByDlgId(record->DlgId);
        // While this is false, OnDialogueDataUpdate leaves the input area alone, so new topic data
        // can't interrupt the chat.
        IsOver = false;
        MessageSystem* engine = MessageSystem::Instance();
        // The chat may have reached a question before the screen was opened. Its answers are
        // fetched here, and the flag makes CheckChatStatus raise the chooser at once.
        _WaitAnswers = engine ? engine->GetWaitAnswers(id) : std::vector<Comment>{};
        if (!_WaitAnswers.empty()) waitforSelect = true;
        break;
    }
    if (!_IsChatting) IsOver = true;
    // With true, topics are offered without the delay used after a chat has ended.
    CheckChatStatus(true);
}

void MessageChatPanel::ResetState() {
    // Returns the panel to the state of having no chat. The dialogue, character and record are
    // only let go of here, so their owners keep them.
    _CurIdx = -1;
    _MsgList.clear();
    _InputStatus = InputStatusEnum::Invalid;
    _ChatStatusEnum = ChatStatusEnum::Nothing;
    _IsChatting = false;
    _WaitAnswers.clear();
    _CurrentDialogue = nullptr;
    _Character = nullptr;
    _CurrentChatRecord = nullptr;
    _PreSelection = -1;
}

void MessageChatPanel::OnHide() {
    ResetState();
    UIPanel::OnHide();
}

void MessageChatPanel::OnDisable() {
    // Stops the list's own moves, then puts the input row back at the bottom with both choosers
    // hidden, so the next showing doesn't begin with a raised area.
    Engine::Tweens::KillTarget(this);
    SetShown(chooseStoryStatus_.Get(), false);
    SetShown(chooseOptionStatus_.Get(), false);
    if (MessageChatValidStatus* input = validStatus_.Get()) {
        input->SetInputBtnInteractable(false);
        input->SetSendBtnPlain(false);
        PlaceAt(input, 0);
    }
    UIPanel::OnDisable();
}

// Other screens that show the message list are told by event that it may have changed.
void MessageChatPanel::OnClose() { QEventSystem::SendEvent(GameSystemEvents::OnMessageListUpdate); }

// ---------------------------------------------------------------- rows

Engine::LoopListViewItem* MessageChatPanel::BuildRow(Engine::LoopListView* view, int index) {
    // The list can ask for an index that _MsgList no longer has, for instance after ResetState;
    // null means no row.
    if (index < 0 || index >= static_cast<int>(_MsgList.size())) return nullptr;
    const ChatMsgPtr& msg = _MsgList[static_cast<std::size_t>(index)];
    // A null message still gets a template, that of the topic row.
    Engine::LoopListViewItem* item = view->NewListViewItem(RowTemplateOf(msg ? msg->type : ChatMsg::Title));
    if (!item) return nullptr;
    ItemDataView* row = item->gameObject()->GetComponent<ItemDataView>();
    // A template without an ItemDataView is shown as it is, without data or click handling.
    if (!row) return item;
    // Reused items keep their handlers, so these are attached once per item. The handler takes the
    // row index as an argument, because one item stands for different messages over time.
    if (!item->isInitHandlerCalled()) {
        item->SetRowView(row);
        row->InitItem();
        row->SetPanel(this);
        row->onItemClick = [this](int i, const std::any& clickData) { OnItemClick(i, clickData); };
        row->onItemLongPress = [](int i, const std::any&) { Engine::Log::Info("OnItemLongPress {}", i); };
        item->SetInitHandlerCalled(true);
    }
    // The row just added by AddMsg is built once with its own index as the current one. After that
    // _CurIdx is -1, so building the same row again doesn't present it as new.
    row->SetItemData(msg, index, _CurIdx);
    if (index == _CurIdx) _CurIdx = -1;
    return item;
}

// Appends one message, marks it as the new row for BuildRow and scrolls down to it. The vector
// grows before the count is set, as the list builds rows from it.
void MessageChatPanel::AddMsg(const ChatMsgPtr& msg) {
    _MsgList.push_back(msg);
    _CurIdx = static_cast<int>(_MsgList.size()) - 1;
    if (Engine::LoopListView* list = chatListView_.Get()) {
        list->SetListItemCount(static_cast<int>(_MsgList.size()), false);
        list->RefreshAllShownItem();
    }
    StartCoroutine(ScrollToBottom());
}

Engine::Routine MessageChatPanel::ScrollToBottom() {
    // Waits a frame so that the list has taken in the new row before the scroll begins.
    co_await Engine::NextFrame();
    // Applies the present state again without data, which leaves the lists of the choosers as they
    // are. It also kills the scroll tween of an earlier message, so two of them don't pull at the
    // list.
    SetInputStatus(_InputStatus);
    Engine::ScrollRect* scroll = chatScroll_.Get();
    if (!scroll) co_return;
    // The tween can outlive the list, so both functions check the reference on every step.
    Engine::Ref<Engine::ScrollRect> ref(scroll);
    Engine::Tweens::To([ref] { return ref ? ref->normalizedPosition() : Engine::Vector2{}; },
                       [ref](Engine::Vector2 v) {
                           if (ref) ref.Get()->SetNormalizedPosition(v);
                       },
                       Engine::Vector2{0, 0}, 0.3f)
        .SetTarget(this);
}

void MessageChatPanel::JumpToBottom() {
    if (Engine::ScrollRect* scroll = chatScroll_.Get()) scroll->SetNormalizedPosition({0, 0});
}

// ---------------------------------------------------------------- the input area

void MessageChatPanel::PlaceAt(Engine::Component* part, float y) {
    // Moves the part at once and keeps its x. A move already running on the part would pull it
    // away again, so SetInputStatus kills the moves before it places parts at rest.
    Engine::RectTransform* rect = RectOf(part);
    if (!rect) return;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

void MessageChatPanel::MoveTo(Engine::Component* part, float y, const char* tag, std::function<void()> done) {
    // One tag per part means one move at a time: a raise replaces a lowering in progress and
    // starts from wherever the part is now.
    Engine::Tweens::Kill(tag);
    Engine::RectTransform* rect = RectOf(part);
    if (!rect) return;
    auto tween = Engine::UiTweens::AnchorPos(rect, {rect->anchoredPosition().x, y}, kMoveSeconds).SetId(tag);
    if (done) tween.OnComplete(std::move(done));
}

void MessageChatPanel::AdjustScrollRectPosWhenReply(float d) {
    Engine::LoopListView* list = chatListView_.Get();
    Engine::RectTransform* rect = RectOf(list);
    if (!rect) return;
    // Measured once, before the first change. Every later size is worked out from this base, so
    // moves cut short by a new state don't add up to a drift.
    if (!listBase_) listBase_ = std::pair{rect->anchoredPosition(), rect->sizeDelta()};
    const auto [basePos, baseSize] = *listBase_;
    // The list's bottom rises with the input area while its top stays under the header: the list
    // ends where the raised area begins, and no row slides under the header or off the screen.
    const float y = std::max(0.0f, d);
    // With a centred pivot, half the height as shift keeps the top edge still. For a base height
    // of 1000 around 0 and y = 200, the centre goes to 100 and the height to 800: the top stays at
    // 500 while the bottom rises from -500 to -300.
    Engine::UiTweens::AnchorPos(rect, {basePos.x, basePos.y + y / 2}, kMoveSeconds).SetTarget(this);
    Engine::UiTweens::SizeDelta(rect, {baseSize.x, baseSize.y - y}, kMoveSeconds).SetTarget(this);
    StartCoroutine(ScrollToBottomAfterTheMove());
}

Engine::Routine MessageChatPanel::ScrollToBottomAfterTheMove() {
    // The bottom of the list is known only after the resize has finished, so the jump waits as
    // long as the move takes.
    co_await Engine::WaitSeconds(kMoveSeconds);
    if (Engine::ScrollRect* scroll = chatScroll_.Get()) scroll->SetNormalizedPosition({0, 0});
}

// Brings the input area into state s. data1 is the topic or answer list for a chooser; calls
// without it keep what the chooser shows. Calling it again with the present state is allowed and
// refreshes the buttons and contents without repeating the raise.
void MessageChatPanel::SetInputStatus(InputStatusEnum s, const std::any& data1, const std::any& data2) {
    ShowLog(InputStatusName(s));
    // Ends the resize and scroll of the previous state, as new ones are started below. The part
    // moves carry tags instead and go on until MoveTo or the Invalid case kills them.
    Engine::Tweens::KillTarget(this);
    MessageChatValidStatus* input = validStatus_.Get();
    MessageChatChooseStoryStatus* topics = chooseStoryStatus_.Get();
    MessageChatChooseOptionStatus* answers = chooseOptionStatus_.Get();
    // With a part missing nothing can be moved, but the state is still recorded so that later
    // checks of _InputStatus agree with the request.
    if (!input || !topics || !answers) {
        _InputStatus = s;
        return;
    }
    const bool chatting = _ChatStatusEnum == ChatStatusEnum::Chatting;
    const bool choosingTopic = _ChatStatusEnum == ChatStatusEnum::ChooseTopic;
    switch (s) {
    case InputStatusEnum::Invalid:
        // Kills the moves before placing the parts; a raise still running would otherwise lift a
        // chooser again after it was put away.
        Engine::Tweens::Kill(kTagStory);
        Engine::Tweens::Kill(kTagOption);
        Engine::Tweens::Kill(kTagInput);
        topics->gameObject()->SetActive(false);
        answers->gameObject()->SetActive(false);
        PlaceAt(topics, -TopicHeight);
        PlaceAt(answers, -OptionHeight);
        input->gameObject()->SetActive(true);
        PlaceAt(input, 0);
        input->SetNormal(false);
        input->SetBreathShown(false);
        input->SetSendBtnInteractable(false);
        AdjustScrollRectPosWhenReply(0);
        break;
    case InputStatusEnum::valid: {
        // A raised chooser is hidden only once its way down is over, so the lowering can be seen.
        // The callback holds a reference that may be empty by then.
        if (topics->gameObject()->activeSelf()) {
            Engine::Ref<MessageChatChooseStoryStatus> t(topics);
            MoveTo(topics, -TopicHeight, kTagStory, [t] {
                if (t) t.Get()->gameObject()->SetActive(false);
            });
        }
        if (answers->gameObject()->activeSelf()) {
            Engine::Ref<MessageChatChooseOptionStatus> a(answers);
            MoveTo(answers, -OptionHeight, kTagOption, [a] {
                if (a) a.Get()->gameObject()->SetActive(false);
            });
        }
        MoveTo(input, 0, kTagInput);
        input->gameObject()->SetActive(true);
        input->SetInputBtnInteractable(true);
        // The text tells whether something has been chosen, with the placeholders counting as
        // nothing. It is read once here, before the calls below can replace it.
        const std::string text = input->text();
        input->SetSendBtnPlain(waitforSelect && !text.empty() && !input->IsPlaceholder());
        // An answer is due. An empty field or the placeholder keeps the send button off, while a
        // staged answer turns it on, so closing the chooser with a tap on the background doesn't
        // lose the choice.
        if (chatting && waitforSelect) {
            if (text.empty() || text == MessageChatValidStatus::kSendPlaceholder) {
                input->SetSendBtnInteractable(false);
                input->ClearStatus(MessageChatValidStatus::kSendPlaceholder);
            } else {
                input->SetNormal(false);
                input->SetSendBtnInteractable(true);
            }
            input->SetInputBtnInteractable(true);
            AdjustScrollRectPosWhenReply(InputFieldExtraHeight);
            break;
        }
        // No topic is staged yet, so there is nothing to send. The topic placeholder is used only
        // when there are topics to choose from.
        if (choosingTopic && waitforSelect && text.empty()) {
            input->SetSendBtnInteractable(false);
            if (!mData->_TheTopicList.empty()) {
                input->ClearStatus(MessageChatValidStatus::kTopicPlaceholder);
            } else {
                input->SetNormal(true);
                input->SetInputBtnInteractable(true);
            }
        }
        // Runs in each valid state except the one where a topic is awaited.
        if (!choosingTopic || !waitforSelect) input->SetBreathShown(false);
        AdjustScrollRectPosWhenReply(InputFieldExtraHeight);
        break;
    }
    case InputStatusEnum::ChooseTopic: {
        waitforSelect = true;
        // The move belongs to entering the state; staying in it only refreshes the contents. The
        // input row goes from 0 to TopicHeight and the chooser from -TopicHeight to 0, so from
        // rest both cover the same distance in the same time.
        if (_InputStatus != InputStatusEnum::ChooseTopic) {
            MoveTo(input, TopicHeight, kTagInput);
            topics->gameObject()->SetActive(true);
            answers->gameObject()->SetActive(false);
            PlaceAt(topics, -TopicHeight);
            MoveTo(topics, 0, kTagStory);
        }
        topics->SetTable(true, data1, data2);
        // Cleared before the test below, where any text counts as a chosen topic: a remaining
        // placeholder would turn on the send button.
        if (input->text() == MessageChatValidStatus::kTopicPlaceholder) {
            input->SetText(std::string());
            input->SetBreathShown(false);
        }
        if (choosingTopic) {
            if (input->text().empty()) {
                input->SetSendBtnInteractable(false);
                input->SetInputBtnInteractable(false);
            } else {
                input->SetNormal(false);
                input->SetSendBtnInteractable(true);
                input->SetInputBtnInteractable(true);
            }
        }
        AdjustScrollRectPosWhenReply(TopicHeight);
        break;
    }
    case InputStatusEnum::Option: {
        // As with the topics, the move is made only on entering, with OptionHeight as the
        // distance. The topic chooser is hidden at once, without a lowering move.
        if (_InputStatus != InputStatusEnum::Option) {
            MoveTo(input, OptionHeight, kTagInput);
            answers->gameObject()->SetActive(true);
            topics->gameObject()->SetActive(false);
            PlaceAt(answers, -OptionHeight);
            MoveTo(answers, 0, kTagOption);
        }
        answers->SetTable(true, data1, data2);
        const std::string text = input->text();
        // While no answer is due, as right after sending, the input row can't be tapped.
        input->SetInputBtnInteractable(waitforSelect);
        input->SetSendBtnPlain(waitforSelect && !text.empty() && text != MessageChatValidStatus::kSendPlaceholder);
        // The placeholder has to go before the text is read again below, or it would pass for a
        // staged answer.
        if (text == MessageChatValidStatus::kSendPlaceholder) {
            input->SetText(std::string());
            input->SetBreathShown(false);
        }
        if (chatting && waitforSelect) {
            if (input->text().empty()) {
                input->SetSendBtnInteractable(false);
                input->SetInputBtnInteractable(false);
            } else {
                input->SetNormal(false);
                input->SetSendBtnInteractable(true);
                input->SetInputBtnInteractable(true);
            }
        }
        input->SetChooseTipsShown(false);
        AdjustScrollRectPosWhenReply(OptionHeight);
        break;
    }
    }
    // Stored last, because the cases above compare the old state with the new one to tell whether
    // a chooser must be raised.
    _InputStatus = s;
}

void MessageChatPanel::KillWaitExecuteTask() {
    // The handle is emptied after the kill, so a second call finds nothing to stop.
    if (WaitForAnswer) Engine::KillDelayed(WaitForAnswer);
    WaitForAnswer = {};
}

// ---------------------------------------------------------------- chat status

void MessageChatPanel::OfferTopics() {
    // Sets the flag before the state change and passes the list along, so the chooser opens
    // filled.
    if (MessageChatValidStatus* input = validStatus_.Get()) input->ClearStatus(MessageChatValidStatus::kTopicPlaceholder);
    waitforSelect = true;
    SetInputStatus(InputStatusEnum::ChooseTopic, mData->_TheTopicList);
}

void MessageChatPanel::CheckChatStatus(bool immediately) {
    // Three outcomes: without chat or topics the input row is just tappable, a running chat shows
    // its answers if one is due, and otherwise the topics are offered. A running chat goes before
    // topics, so both together give the answer chooser.
    const bool topics = !mData->_TheTopicList.empty();
    if (!topics && !_IsChatting) {
        _ChatStatusEnum = ChatStatusEnum::ChooseTopic;
        waitforSelect = true;
        SetInputStatus(InputStatusEnum::valid);
    } else if (_IsChatting) {
        _ChatStatusEnum = ChatStatusEnum::Chatting;
        // If no answer is due, the input area stays as it is until OnMessageWaitAnswer. If one is,
        // the state passes through valid first, so the following call enters Option anew and
        // raises the chooser.
        if (waitforSelect) {
            SetInputStatus(InputStatusEnum::valid);
            OnValidInputBtnClick();
        }
    } else {
        _ChatStatusEnum = ChatStatusEnum::ChooseTopic;
        // The area rests before the offer. At opening the offer follows at once; after a chat it
        // comes with a delay, which a tap on the input row cancels through KillWaitExecuteTask.
        SetInputStatus(InputStatusEnum::Invalid);
        if (immediately) {
            OfferTopics();
        } else {
            // The panel may be gone when the delay ends, so the callback goes through a reference
            // and not through this.
            Engine::Ref<MessageChatPanel> self(this);
            WaitForAnswer = Engine::Delay(kTopicOfferDelay, [self] {
                if (MessageChatPanel* panel = self.Get()) panel->OfferTopics();
            }, Engine::DelayOptions().Target(this));
        }
    }
    JumpToBottom();
}

// ---------------------------------------------------------------- engine events

void MessageChatPanel::OnMessageNewMsg(int, const EventArgs& args) {
    // The event carries a character id and a message. Those of other characters are dropped here,
    // as are all that arrive before Opening has set _Character.
    const int* chr = EventArg::Get<int>(args, 0);
    const ChatMsgPtr* msg = EventArg::Get<ChatMsgPtr>(args, 1);
    if (!chr || !_Character || *chr != _Character->id || !msg || !*msg) return;
    // The message goes straight onto the open screen, so its new mark is set to false.
    if (MessageSystem* engine = MessageSystem::Instance()) engine->MarkNewMsg(*chr, false);
    AddMsg(*msg);
    // A message that has arrived ends the typing label set by OnMessageInputting.
    SetHeadTitle(false);
    // The player's own lines, titles and end marks come without this sound.
    if ((*msg)->type == ChatMsg::Character) PlaySound(kNewMsgSound);
}

void MessageChatPanel::OnMessageWaitAnswer(int, const EventArgs& args) {
    const int* chr = EventArg::Get<int>(args, 0);
    if (!chr || !_Character || *chr != _Character->id) return;
    const auto* answers = EventArg::Get<std::vector<Comment>>(args, 1);
    // Kept in the panel too, so that OnValidInputBtnClick can hand the answers over again when the
    // chooser is reopened.
    _WaitAnswers = answers ? *answers : std::vector<Comment>{};
    waitforSelect = true;
    // The chooser is already up, so its contents are replaced in place. This is done for an empty
    // list as well, which hides the old answers.
    if (_InputStatus == InputStatusEnum::Option) {
        SetInputStatus(InputStatusEnum::Option, _WaitAnswers);
        return;
    }
    if (_WaitAnswers.empty()) return;
    // Going to Option hands the answers to the chooser, and going to valid right after lowers it
    // again. The delayed call below then raises it without data, which keeps the list it was given
    // here.
    SetInputStatus(InputStatusEnum::Option, _WaitAnswers);
    SetInputStatus(InputStatusEnum::valid);
    Engine::Ref<MessageChatPanel> self(this);
    WaitForAnswer = Engine::Delay(kAnswerRaiseDelay, [self] {
        if (MessageChatPanel* panel = self.Get()) panel->SetInputStatus(InputStatusEnum::Option);
    }, Engine::DelayOptions().Target(this));
}

void MessageChatPanel::OnMessageInputting(int, const EventArgs& args) {
    const int* chr = EventArg::Get<int>(args, 0);
    if (!chr || !_Character || *chr != _Character->id) return;
    SetHeadTitle(true);
}

void MessageChatPanel::OnMessageChatOver(int, const EventArgs& args) {
    // Done for the end of any character's chat, before the id is checked. While the bar is hidden,
    // neither Leave nor the edge swipe closes the screen.
    SetShown(topRoot_.Get(), true);
    const int* chr = EventArg::Get<int>(args, 0);
    if (!chr || !_Character || *chr != _Character->id) return;
    // Only a chat this screen holds (started here, or running at opening) has an end routine.
    if (!_CurrentChatRecord || !_CurrentDialogue) return;
    StartCoroutine(ChatOver());
}

Engine::Routine MessageChatPanel::ChatOver() {
    // This flag and the Invalid state set below are the two things OnDialogueDataUpdate asks for
    // before it offers topics again.
    IsOver = true;
    // The record is the same object as the one in mData's list, so Opening will find it finished
    // and not resume it.
    _CurrentChatRecord->over = 1;
    _IsChatting = false;
    mData->_TheTopicList.clear();
    SetInputStatus(InputStatusEnum::Invalid);
    // Held in a local because the member can change during the wait, for example when ResetState
    // clears it on hiding.
    const Dialogue* dialogue = _CurrentDialogue;
    co_await Engine::WaitSeconds(kEndMarkDelay);
    if (!dialogue) co_return;
    auto end = std::make_shared<ChatMsg>();
    end->type = ChatMsg::End;
    end->chrId = CharacterId();
    end->systemTips = StringHelper::Fmt(kEndMark, {dialogue->name});
    end->dlgId = dialogue->dlgid;
    AddMsg(end);
    _CurrentDialogue = nullptr;
    PlaySound(kEndSound);
}

void MessageChatPanel::OnDialogueDataUpdate(int, const EventArgs&) {
    // Topics are taken over only while the input rests and no chat runs, so a chooser the player
    // has open is not refilled under their finger.
    if (_InputStatus != InputStatusEnum::Invalid || !IsOver) return;
    if (DialogueProxy* proxy = ProxyManager::GetProxy<DialogueProxy>()) mData->_TheTopicList = proxy->GetValidTopics(CharacterId());
    CheckChatStatus(false);
}

void MessageChatPanel::OnPlayerDataUpdate(int, const EventArgs&) {
    // The nickname and partner state may have changed, so the data is fetched again before the
    // header is drawn. This also removes a typing label.
    if (PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>()) characterData = player->GetCharacterInfoById(CharacterId());
    SetHeadTitle(false);
}

void MessageChatPanel::OnSimulationClick(int, const EventArgs&) {
    // Simulated clicks are ignored while a guide runs, while another panel is on top and while no
    // choice is due.
    if (GuideRunning::Now() || !IsTop()) return;
    if (!waitforSelect) return;
    // Stages the first answer and sends. In a running chat that settles the choice and clears
    // waitforSelect. With no topic staged yet the send does nothing, the flag stays true, and the
    // first listed topic is chosen and sent instead.
    _PreSelection = 0;
    OnValidSendBtnClick();
    if (waitforSelect) {
        if (MessageChatChooseStoryStatus* topics = chooseStoryStatus_.Get()) topics->OnItemClick(0);
        OnValidSendBtnClick();
    }
}

// ---------------------------------------------------------------- choosing and sending

void MessageChatPanel::OnValidInputBtnClick() {
    // The player was faster than the delayed raise, so that is cancelled and the chooser comes up
    // now.
    KillWaitExecuteTask();
    if (_ChatStatusEnum == ChatStatusEnum::Chatting) SetInputStatus(InputStatusEnum::Option, _WaitAnswers);
    else SetInputStatus(InputStatusEnum::ChooseTopic, mData->_TheTopicList);
}

void MessageChatPanel::OnBgBtnClick() {
    // A tap on the background lowers an open chooser. For answers the pending raise is cancelled
    // too, or it would bring the chooser back.
    if (_InputStatus == InputStatusEnum::Option) {
        KillWaitExecuteTask();
        SetInputStatus(InputStatusEnum::valid);
    } else if (_InputStatus == InputStatusEnum::ChooseTopic) {
        SetInputStatus(InputStatusEnum::valid);
    }
}

void MessageChatPanel::TopicSelected(const DialogueInfo& info) {
    PlaySound(kOpenSound);
    // Stages the topic; the chat starts only with the send button. An id without a dialogue gives
    // null, which empties both texts and makes sending do nothing.
    _CurrentDialogue = DialogueModel::Instance().GetDialogueFastByDlgId(info.dialogId);
    MessageChatValidStatus* input = validStatus_.Get();
    // The returned height is kept for the valid state, where the message list makes room for it.
    if (input) InputFieldExtraHeight = input->SetContent(_CurrentDialogue ? _CurrentDialogue->introChat : std::string());
    SetShown(IntroBg_.Get(), true);
    if (Engine::Text* intro = IntroTxt_.Get()) intro->SetText(_CurrentDialogue ? _CurrentDialogue->intro : std::string());
    if (input) {
        input->SetNormal(false);
        input->SetInputBtnInteractable(true);
        input->SetSendBtnInteractable(true);
    }
}

void MessageChatPanel::OptionSelected(int index, const std::string& text) {
    PlaySound(kOpenSound);
    // Stored for the send button. A later tap on another answer simply replaces it.
    _PreSelection = index;
    MessageChatValidStatus* input = validStatus_.Get();
    if (!input) return;
    InputFieldExtraHeight = input->SetContent(text);
    input->SetChooseTipsShown(false);
    input->SetNormal(false);
    input->SetInputBtnInteractable(true);
    input->SetSendBtnInteractable(true);
}

void MessageChatPanel::SendChoice(int n) {
    // Hands over the answer first, then empties the input row and the chooser, so the same answer
    // isn't left ready to be sent again.
    if (MessageSystem* engine = MessageSystem::Instance()) engine->Answer(CharacterId(), n);
    if (MessageChatValidStatus* input = validStatus_.Get()) {
        input->SetText(std::string());
        input->SetSendBtnInteractable(false);
    }
    if (MessageChatChooseOptionStatus* answers = chooseOptionStatus_.Get()) {
        // An empty text resets the choice and shows the waiting mark, which lets the next answers
        // fade in.
        answers->SetContent(std::string());
        answers->comments.clear();
        // An empty vector, unlike an empty any, counts as a list and hides all slots. Passing
        // activeSelf leaves the chooser shown or hidden as it was.
        answers->SetTable(answers->gameObject()->activeSelf(), std::vector<Comment>{}, {});
    }
}

bool MessageChatPanel::RecordNewChat(int dlgId) {
    Engine::Log::Error("RecordNewChat {0}", dlgId);
    // A dialogue already among the records is refused, so one chat doesn't get two records.
    for (const ChatRecordPtr& r : mData->_TheThreeTopicOfTheLast)
        if (r && r->DlgId == dlgId) {
            Engine::Log::Error("Find exsit dlg({0}) in record list", dlgId);
            return false;
        }
    IsOver = false;
    DialogueProxy* proxy = ProxyManager::GetProxy<DialogueProxy>();
    const DialogueProxy::Dialog listed = proxy ? proxy->GetDialogueData(dlgId) : nullptr;
    if (!listed) {
        Engine::Log::Error("Find exsit dlg({0}) in dlgData list", dlgId);
        return false;
    }
    if (MessageChatChooseStoryStatus* topics = chooseStoryStatus_.Get()) topics->ClearStatus();
    // One record object is shared by _CurrentChatRecord and mData's list, and StartChat is given
    // the same one. That is how ChatOver's change to over shows in the list.
    auto record = std::make_shared<ChatRecord>();
    record->DlgId = dlgId;
    record->IsNew = true;
    record->DlgName = _CurrentDialogue ? _CurrentDialogue->name : std::string();
    record->uuid = listed->uuid();
    _CurrentChatRecord = record;
    mData->_TheThreeTopicOfTheLast.push_back(record);
    return true;
}

void MessageChatPanel::OnValidSendBtnClick() {
    switch (_ChatStatusEnum) {
    case ChatStatusEnum::ChooseTopic: {
        SetShown(IntroBg_.Get(), false);
        // Sending without a staged topic starts nothing and leaves waitforSelect true, which
        // OnSimulationClick relies on.
        if (!_CurrentDialogue) break;
        waitforSelect = false;
        const int dlgid = _CurrentDialogue->dlgid;
        dialogData = DialogueModelExtension::GetDialogueDataByDlgId(dlgid);
        // Must come before StartChat, which takes the _CurrentChatRecord made here.
        if (!RecordNewChat(dlgid)) return;
        auto title = std::make_shared<ChatMsg>();
        title->type = ChatMsg::Title;
        title->chrId = CharacterId();
        title->systemTips = _CurrentDialogue->name;
        title->dlgId = dlgid;
        AddMsg(title);
        // The status changes before the state is applied, since SetInputStatus reads it. With
        // waitforSelect false, the chooser comes up while the input row stays disabled.
        _ChatStatusEnum = ChatStatusEnum::Chatting;
        SetInputStatus(InputStatusEnum::Option);
        if (MessageSystem* engine = MessageSystem::Instance())
            engine->StartChat(CharacterId(), 0, _CurrentChatRecord, _CurrentDialogue, dialogData, _Character);
        // Answer 0 is handed in right after the start, without the player choosing it.
        SendChoice(0);
        break;
    }
    case ChatStatusEnum::Chatting:
        // -1 means no answer is staged. The index is spent once: it goes back to -1 after sending,
        // so a second tap sends nothing.
        if (_PreSelection == -1) break;
        waitforSelect = false;
        selection = _PreSelection;
        SendChoice(selection);
        _PreSelection = -1;
        _WaitAnswers.clear();
        break;
    case ChatStatusEnum::Nothing: break;
    }
    // The input row is empty again, so the list no longer has to make room for a longer text.
    InputFieldExtraHeight = 0;
}

// ---------------------------------------------------------------- header, names, pictures

void MessageChatPanel::SetHeadTitle(bool typing) {
    const std::string label = typing ? kTyping : "";
    // State 1 switches to the header with the nickname; every other state, and missing character
    // data, uses the plain title. Exactly one of the two is visible, and the typing label goes to
    // that one.
    const bool partner = characterData && characterData->cp_state() == 1;
    SetShown(title_.Get(), !partner);
    SetShown(normalinputstate_.Get(), !partner);
    SetShown(lovehead_.Get(), partner);
    if (partner) {
        if (Engine::Text* n = chrName_.Get()) n->SetText(characterData->cp_nickname());
        if (Engine::Text* t = inputstate_.Get()) t->SetText(label);
    } else {
        if (Engine::Text* t = title_.Get()) t->SetText(_Character ? _Character->name : std::string());
        if (Engine::Text* t = normalinputstate_.Get()) t->SetText(label);
    }
}

void MessageChatPanel::OnModifyNameBtnClick() {
    Ports::Call(OpenCharacterRename{CharacterId()});
    SetShown(nameCtrlRoot_.Get(), false);
}

void MessageChatPanel::OnRecoveryNameBtnClick() {
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player || !_Character) return;
    const auto current = player->GetCharacterInfoById(CharacterId());
    // If the nickname already equals the character's own name there is nothing to restore, so no
    // question is asked.
    if (current && current->cp_nickname() == _Character->name) return;
    // Id and name are copied for the callbacks, as the panel and _Character may be gone by the
    // time the player answers. The request is still sent then; only hiding the name controls needs
    // the panel.
    const int id = CharacterId();
    const std::string name = _Character->name;
    Engine::Ref<MessageChatPanel> self(this);
    MessageBox::ShowWithCancel(std::string(), DocModel::Instance().GetDocContentById(kRestoreNameDoc), {}, {},
                               [self, id, name](MsgBoxBtnType type) {
                                   if (type != MsgBoxBtnType::OK) return;
                                   PlayerInfoProxy* p = ProxyManager::GetProxy<PlayerInfoProxy>();
                                   if (!p) return;
                                   p->RequestNickNameModify(id, name, [self](const RecordPtr&) {
                                       if (MessageChatPanel* panel = self.Get()) SetShown(panel->nameCtrlRoot_.Get(), false);
                                   });
                               });
}

void MessageChatPanel::OnItemClick(int index, const std::any& clickData) {
    if (index < 0 || index >= static_cast<int>(_MsgList.size())) return;
    const ChatMsgPtr& msg = _MsgList[static_cast<std::size_t>(index)];
    // Only messages with a picture name react to a tap.
    if (!msg || msg->content.spriteName.empty()) return;
    Engine::Log::Info("OnItemClick: {0}, content {1}", index, msg->content.text);
    const Emoji* emoji = EmojiModel::Instance().GetEmoji(msg->content.spriteName);
    // Emoji with ids up to the floor stay small in the chat; those above it open in the large
    // view.
    if (!emoji || emoji->id <= kPictureEmojiFloor) return;
    // The row sends the tapped graphic along, and its position is where the enlarging picture
    // starts. Without it there is no large view.
    const auto* tapped = std::any_cast<Engine::Ref<Engine::Graphic>>(&clickData);
    if (!tapped || !tapped->Get()) return;
    SetShown(ShowTexture_.Get(), true);
    Engine::Button* backdrop = TextureBgBtn_.Get();
    auto* backdropImage = backdrop ? backdrop->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (backdropImage) {
        Engine::Color c = backdropImage->color();
        // The backdrop starts almost invisible, at 1/255, and fades to 0.5 below. HideTexture sets
        // the same value again for the next picture.
        c.a = 1.0f / 255;
        backdropImage->SetColor(c);
    }
    Engine::RawImage* picture = Texture_.Get();
    if (!picture) return;
    SetShown(picture, true);
    auto texture = TexIconModel::Instance().GetTextureByName(emoji->resource, "DSPic");
    // A picture without a texture gets an empty path, which replaces the one shown before.
    picture->SetTexture(texture ? std::string("Textures/Texture/DSPic/") + emoji->resource : std::string());
    Engine::RectTransform* rect = RectOf(picture);
    if (!rect) return;
    // Placed on the tapped picture at 300 by 300, it then moves to the origin and grows to 750 by
    // 750 in the same time.
    rect->SetPosition(tapped->Get()->transform()->position());
    rect->SetSizeDelta({300, 300});
    Engine::Tweens::Move(rect, {0, 0, 0}, kMoveSeconds).SetTarget(this);
    Engine::UiTweens::SizeDelta(rect, {750, 750}, kMoveSeconds).SetTarget(this);
    if (backdropImage) Engine::UiTweens::Fade(backdropImage, 0.5f, kMoveSeconds).SetEase(Engine::Ease::InOutQuart);
}

void MessageChatPanel::HideTexture() {
    SetShown(ShowTexture_.Get(), false);
    SetShown(Texture_.Get(), false);
    Engine::Button* backdrop = TextureBgBtn_.Get();
    if (auto* image = backdrop ? backdrop->gameObject()->GetComponent<Engine::Image>() : nullptr) {
        Engine::Color c = image->color();
        c.a = 1.0f / 255;
        image->SetColor(c);
    }
}

// ---------------------------------------------------------------- leaving

void MessageChatPanel::Leave(bool alsoContacts) {
    CommonTopBarInfo* bar = topRoot_.Get();
    // Leaving depends on a visible top bar, so hiding the bar also blocks these ways out.
    if (!bar || !bar->gameObject()->activeInHierarchy()) return;
    PlaySound(kLeaveSound);
    QEventSystem::SendEvent(GameSystemEvents::OnMessageListUpdate);
    CloseSelf();
    if (alsoContacts) UIMgr::ClosePanel("MessageListPanel");
}

void MessageChatPanel::OnBackBtnClick() { Leave(false); }
void MessageChatPanel::OnHomeBtnClick() { Leave(true); }

void MessageChatPanel::OnChatRecordBtnClick() {
    PlaySound(kOpenSound);
    auto data = std::make_shared<MessageRecordPanelData>();
    // The record panel gets only the character id from here.
    data->chrId = CharacterId();
    UIMgr::OpenPanel<MessageRecordPanel>(UILevel::Level2, data);
}

// ---------------------------------------------------------------- guide

bool MessageChatPanel::HandleGuideStart(const GuideAction* action) {
    const std::optional<int> id = IntOf(action);
    if (id && (*id == 110003 || *id == 20003)) SetShown(topRoot_.Get(), false);
    return true;
}

bool MessageChatPanel::HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) {
    const std::optional<int> id = IntOf(action);
    if (id && *id == 200004) {
        // A target without a button is passed over, and the callback runs all the same, so the
        // guide isn't held up here.
        if (target)
            if (auto* button = target->GetComponent<Engine::Button>()) button->onClick.Invoke();
        if (callback) callback();
        return true;
    }
    return UIPanel::HandleGuideAction(action, target, std::move(callback));
}

Engine::RectTransform* MessageChatPanel::HandleGuideUIData(const GuideAction* action, const std::string& uidata) {
    const std::optional<int> id = IntOf(action);
    // Text that isn't a whole number counts as no value and is told apart from a real 0 through
    // hasValue.
    const std::optional<int> parsed = ParseInt(uidata);
    const bool hasValue = parsed.has_value();
    const int value = parsed.value_or(0);
    // A part is up only when its y is exactly 0, so a chooser still on its way gives false until
    // its move has ended.
    auto raised = [](Engine::Component* part) {
        Engine::RectTransform* rect = RectOf(part);
        return part && part->gameObject()->activeInHierarchy() && rect && rect->anchoredPosition().y == 0;
    };
    MessageChatChooseStoryStatus* topics = chooseStoryStatus_.Get();
    MessageChatChooseOptionStatus* answers = chooseOptionStatus_.Get();
    if (id && *id == 600003) return raised(topics) ? rectTransform() : nullptr;
    if (id && *id == 110003) {
        if (!raised(topics) || !hasValue || !topics->loopListView()) return nullptr;
        Engine::LoopListView* list = topics->loopListView();
        // Searches only the rows the list has built at the moment; a topic scrolled out of view
        // isn't found and gives null.
        for (int i = 0; i < list->shownItemCount(); ++i)
            if (Engine::LoopListViewItem* item = list->GetShownItemAt(i))
                if (auto* row = item->gameObject()->GetComponent<ChatStoryItem>(); row && row->DlgId() == value)
                    return RectOf(row);
        return nullptr;
    }
    if (id && *id == 20003) {
        if (!raised(answers) || !hasValue) return nullptr;
        ChatOptionItem* item = answers->ChatItem(value);
        // Slots without an answer are inactive, so they give null just like an index without a
        // slot.
        return item && item->gameObject()->activeSelf() ? RectOf(item) : nullptr;
    }
    return hasValue ? GetListItemById(value) : nullptr;
}

// ---------------------------------------------------------------- parts

MessageChatValidStatus* MessageChatPanel::validStatus() const { return validStatus_.Get(); }
MessageChatChooseStoryStatus* MessageChatPanel::chooseStoryStatus() const { return chooseStoryStatus_.Get(); }
MessageChatChooseOptionStatus* MessageChatPanel::chooseOptionStatus() const { return chooseOptionStatus_.Get(); }
Engine::LoopListView* MessageChatPanel::chatListView() const { return chatListView_.Get(); }
Engine::Button* MessageChatPanel::viewport() const { return viewport_.Get(); }
CommonTopBarInfo* MessageChatPanel::topRoot() const { return topRoot_.Get(); }
Engine::Text* MessageChatPanel::title() const { return title_.Get(); }
Engine::Text* MessageChatPanel::normalinputstate() const { return normalinputstate_.Get(); }
Engine::GameObject* MessageChatPanel::lovehead() const { return lovehead_.Get(); }
Engine::Text* MessageChatPanel::chrName() const { return chrName_.Get(); }
Engine::Text* MessageChatPanel::inputstate() const { return inputstate_.Get(); }
Engine::Button* MessageChatPanel::chatRecordBtn() const { return chatRecordBtn_.Get(); }
Engine::GameObject* MessageChatPanel::nameCtrlRoot() const { return nameCtrlRoot_.Get(); }
Engine::GameObject* MessageChatPanel::ShowTexture() const { return ShowTexture_.Get(); }
Engine::RawImage* MessageChatPanel::Texture() const { return Texture_.Get(); }
Engine::Button* MessageChatPanel::TextureBgBtn() const { return TextureBgBtn_.Get(); }
Engine::GameObject* MessageChatPanel::IntroBg() const { return IntroBg_.Get(); }
Engine::Text* MessageChatPanel::IntroTxt() const { return IntroTxt_.Get(); }

NORVANE_REGISTER_PANEL(MessageChatPanel)

}  // namespace Norvane
