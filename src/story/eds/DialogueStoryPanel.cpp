/*
 * Plays a scripted dialogue scene by walking a list of nodes, where each node names the index of
 * its successor. OnShow loads the script and resets the state through Init, then starts the
 * StartChat coroutine, which runs lines, options, timed events and camera moves one node at a
 * time. The parts talk through shared flags: buttons, voice, animation and camera callbacks set
 * them, and the coroutines poll them each frame. When the walk ends, Finish fades to the mask and
 * OnFinished reports the outcome according to where the scene was opened from.
 */
#include "story/eds/DialogueStoryPanel.h"

#include "story/eds/DialogueItemView.h"
#include "story/eds/DialogueLoading.h"
#include "story/eds/DialogueModelLoad.h"
#include "story/eds/DialogueScene.h"
#include "story/eds/DreamSceneRoom.h"
#include "story/eds/EDSDialogueModel.h"
#include "story/eds/EDSPathMode.h"
#include "story/eds/EDSProxy.h"
#include "story/eds/EDSTouchMode.h"
#include "story/eds/EdsExtension.h"
#include "story/eds/NicknameText.h"
#include "story/eds/SweetDreamOutfits.h"
#include "story/simple/ChatMsgRecord.h"
#include "story/timeline/DynamicTimelineBinding.h"

#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/media/TimelineAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "outfits/FashionModel.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DreamData.h"
#include "protocol/SprotoType/EDSData.h"
#include "protocol/SprotoType/EDSReqData.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/PointerEventListener.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

#include <algorithm>

namespace Norvane {

NORVANE_REGISTER_PANEL(DialogueStoryPanel)

namespace {

constexpr const char* kCameraTag = "DialogueStoryPanel_Camera";
constexpr const char* kPlayerName = "我";
constexpr const char* kLeaveText = "确定要离开吗?";

// The first T of the loaded scenes (active objects only).
template <class T>
T* FindInScenes() {
    // Scenes are searched in load order and their roots in hierarchy order, so with several
    // matches the earliest one wins. Callers must handle null, since nothing guarantees that a
    // loaded scene holds the component.
    for (std::size_t s = 0; s < Engine::SceneManager::sceneCount(); ++s) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(s);
        if (!scene) continue;
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

Engine::RectTransform* RectOf(Engine::Component* c) {
    // The cast gives null for a component whose transform is not a RectTransform, so callers can
    // skip UI-only moves with a plain null test.
    return c ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}

// The outfit parts a sweet dream is played in: its outfit row's `res` read as ids (-1 left out);
// none without a dream row or an outfit row.
std::vector<int> SweetDreamParts(int dreamId) {
    auto* outfits = Ports::Get<SweetDreamOutfits>();
    const std::optional<int> fashion = outfits ? outfits->FashionOf(dreamId) : std::nullopt;
    const Fashion* row = fashion ? FashionModel::Instance().GetFashionById(*fashion) : nullptr;
    if (!row) return {};
    return StringHelper::String2IdList(row->res, ';', -1);
}

}  // namespace

// ---- set-up ----

void DialogueStoryPanel::Bind() {
    Engine::GameObject* go = gameObject();
    auto object = [go](const char* path) { return PanelParts::Get<Engine::GameObject>(go, path); };
    content = object("content");
    aIDialog = object("content/aIDialog");
    npcDlgText = PanelParts::Get<Engine::Text>(go, "content/aIDialog/npcDlgText");
    aIName = PanelParts::Get<Engine::Text>(go, "content/aIDialog/aIName");
    playerDialog = object("content/playerDialog");
    playerDlgText = PanelParts::Get<Engine::Text>(go, "content/playerDialog/playerDlgText");
    playerName = PanelParts::Get<Engine::Text>(go, "content/playerDialog/playerName");
    asideDialog = object("content/asideDialog");
    asideDlgText = PanelParts::Get<Engine::Text>(go, "content/asideDialog/asideDlgText");
    optionDialog = object("content/optionDialog");
    // Slots are named by index from PlayerSelection0 up to ReservedNumber - 1. Each must exist in
    // the hierarchy, because the found object is used at once to get or add its view.
    for (int i = 0; i < ReservedNumber; ++i) {
        const std::string path = fmt::format("content/optionDialog/PlayerSelection{}", i);
        PlayerSelection[static_cast<std::size_t>(i)] = object(path.c_str());
        PlayerSelectionView[static_cast<std::size_t>(i)] =
            PlayerSelection[static_cast<std::size_t>(i)]->GetOrAddComponent<DialogueItemView>();
        PlayerSelectionView[static_cast<std::size_t>(i)]->Bind();
    }
    EmptyButton = PanelParts::Get<Engine::Button>(go, "content/EmptyButton");
    continuebtn = object("content/continuebtn");
    chatLogBtn = PanelParts::Get<Engine::Button>(go, "content/toggleMenu/chatLogBtn");
    // Both names point to the same button, so listeners added through either one fire on the same
    // click. Likewise backbtn, inside the toggle menu, and backBtn, directly under content, are
    // two separate buttons that both lead to OnBackBtnClick.
    chatLog = chatLogBtn;
    backbtn = PanelParts::Get<Engine::Button>(go, "content/toggleMenu/backbtn");
    backBtn = PanelParts::Get<Engine::Button>(go, "content/backBtn");
    btnToggle = PanelParts::Get<Engine::Toggle>(go, "content/btnToggle");
    qtePanel = object("qtePanel");
    ChatLog = object("ChatLog");
    chatMsgLog = PanelParts::Get<ChatMsgRecord>(go, "ChatLog/chatMsgLog");
    chatMsgLog->Bind();
    ChatLogBackBtn = PanelParts::Get<Engine::Button>(go, "ChatLog/ChatLogBackBtn");
    backMask = PanelParts::Get<Engine::Image>(go, "backMask");
    if (Engine::Transform* t = transform()->Find("LoadingCanvas")) LoadingCanvas = t->gameObject()->GetComponent<DialogueLoading>();
    sceneObj = FindInScenes<DialogueModelLoad>();
}

void DialogueStoryPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DialogueStoryPanelData>(data);
    Bind();
    toggleChildren_.clear();
    for (Engine::Button* b : {chatLogBtn, backbtn})
        if (b) toggleChildren_.push_back(b->transform());
}

// Drops every pointer into the hierarchy, after first undoing a frozen time scale. OnClose
// restores the time scale too; the second call does nothing because RestoreTimeScale clears its
// own flag.
void DialogueStoryPanel::ClearUIComponents() {
    RestoreTimeScale();
    content = aIDialog = playerDialog = asideDialog = optionDialog = continuebtn = ChatLog = qtePanel = nullptr;
    npcDlgText = aIName = playerDlgText = playerName = asideDlgText = nullptr;
    PlayerSelection.fill(nullptr);
    PlayerSelectionView.fill(nullptr);
    EmptyButton = ChatLogBackBtn = chatLog = chatLogBtn = backBtn = backbtn = nullptr;
    btnToggle = nullptr;
    backMask = nullptr;
    chatMsgLog = nullptr;
    LoadingCanvas = nullptr;
    sceneObj = nullptr;
    toggleChildren_.clear();
}

void DialogueStoryPanel::RegisterUIEvent() {
    if (backBtn) UIInput::AddOnClickEvent(backBtn, this, [this] { OnBackBtnClick(); });
    if (chatLogBtn) chatLogBtn->onClick.AddListener([this] { OnChatLogBtnClick(); }, &chatLogBtn);
    if (btnToggle) btnToggle->onValueChanged.AddListener([this](bool on) { OnBtnToggleChanged(on); }, this);
}

void DialogueStoryPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<DialogueStoryPanelData>(data);
    infoProxy = ProxyManager::GetProxy<PlayerInfoProxy>();
    // A walk still running from an earlier show would advance the same CurIdx and flags as the new
    // one, so it is stopped before any state is reset.
    if (walk_) StopCoroutine(walk_);
    walk_ = {};
    // Finish leaves the mask opaque and blocking taps. Showing the panel again has to make it
    // transparent and let taps through, while keeping the mask's own colour.
    if (backMask) {
        backMask->SetColor({backMask->color().r, backMask->color().g, backMask->color().b, 0});
        backMask->SetRaycastTarget(false);
    }
    AudioManager::Instance()->Stop(AudioType::Bgm);

    std::vector<int> parts;
    if (mData->WhereIsFrom == EDSFromType::SweetDream && mData->dreamData)
        parts = SweetDreamParts(mData->dreamData->id());
    // Table rows are copied into optionals here and below, so the panel keeps its own values
    // instead of pointers into the models.
    std::optional<Eds> row;
    if (const Eds* found = EdsModel::Instance().GetRes(mData->edsId)) row = *found;
    // A character given by the caller wins; otherwise the one named in the scene's row is written
    // back into mData, where OnFinished can still find it for the room case. With neither, the id
    // used below is 0.
    if (!mData->character && row)
        if (const Character* chr = CharacterModel::Instance().GetCharacterById(row->character)) mData->character = *chr;
    const int chrId = mData->character ? mData->character->id : 0;
    if (auto* room = Ports::Get<DreamSceneRoom>()) room->InitAvatar(chrId, parts);

    std::optional<DSData> script = EDSDialogueModel::Instance().GetDialogueData(mData->edsId);
    std::optional<Character> chr;
    if (const Character* found = CharacterModel::Instance().GetCharacterById(chrId)) chr = *found;
    // Without a script no walk is started: the panel takes the same exit as a player who confirms
    // leaving, so a Goal caller is told false.
    if (!script) {
        ShowLog(fmt::format("no script for the dream scene {}: the scene is left", mData->edsId));
        Leave();
        return;
    }
    Init(std::move(*script), chr, row);

    // In Video mode the recorded answers are loaded and later replayed in order; in the other
    // modes the list starts empty and collects the player's picks. A video without a record
    // therefore ends at its first options node.
    answers.clear();
    if (mData->WhereIsFrom == EDSFromType::Video && mData->edsData)
        answers = StringHelper::String2Answers(mData->edsData->data());
    if (backBtn) backBtn->gameObject()->SetActive(mData->WhereIsFrom == EDSFromType::Video);
    if (auto* room = Ports::Get<DreamSceneRoom>()) room->ClearPops();
    walk_ = StartCoroutine(StartChat());
}

// Brings every piece of per-scene state back to its start, so the same panel can be shown
// repeatedly. It must run before StartChat, which relies on CurIdx being 0 and on IsOver, IsPause
// and SwitchingCamera being false.
void DialogueStoryPanel::Init(DSData data, std::optional<Character> chr, std::optional<Eds> row) {
    if (chatMsgLog) chatMsgLog->InitChatMsgLog();
    dialogData = std::move(data);
    character = std::move(chr);
    dialogue = std::move(row);
    CurIdx = 0;
    RewardIds.clear();
    selection = -1;
    IsOver = IsPause = SwitchingCamera = beginPath = false;
    // Both count as over until a line actually starts a voice or an action, so a line without
    // media has nothing to wait for.
    IsSoundOver = IsAnimationOver = true;
    finishing_ = false;
    optionsMet_ = 0;
    InitButtonAction();
    if (ChatLog) {
        ChatLog->SetActive(false);
        // The closed backlog is parked one screen height above its place: on a 1920-high screen
        // its local y is 1920. ShowChatLog moves it back to 0.
        ChatLog->transform()->SetLocalPosition({0, static_cast<float>(Engine::Screen::height()), 0});
    }
    SetShown(content, true);
    SetShown(continuebtn, false);
    SwitchMode(-1);
    // One tap test each (a second Init must not add a second one, which would eat the tap).
    jumpCondition.Clear();
    condition.Clear();
    jumpCondition.Add("CheckContinue", [this] { return CheckContinue(); });
    condition.Add("CheckContinue", [this] { return CheckContinue(); });
    if (dialogue) AudioManager::Instance()->Play(dialogue->bgm, false, false, 1.0f, true);
    PreLoad();
}

void DialogueStoryPanel::InitButtonAction() {
    for (DialogueItemView* view : PlayerSelectionView) {
        if (!view || !view->Selection) continue;
        // Init runs on each show while the buttons persist, so old listeners are removed first to
        // keep one per button.
        view->Selection->onClick.RemoveAllListeners();
        Engine::Ref<DialogueItemView> ref(view);
        view->Selection->onClick.AddListener([this, ref] {
            // The index is read at click time, not when the listener is added, because SetData
            // assigns the slot its option later. Setting selection is all the click does;
            // OptionsDialogue notices it while polling.
            if (DialogueItemView* v = ref.Get()) selection = v->SelectIndex();
        });
    }
    if (backbtn) UIInput::AddOnClickEvent(backbtn, this, [this] { OnBackBtnClick(); });
    if (chatLog) UIInput::AddOnClickEvent(chatLog, this, [this] { ShowChatLog(); });
    if (ChatLogBackBtn) UIInput::AddOnClickEvent(ChatLogBackBtn, this, [this] { HideChatLog(); });
    if (EmptyButton) {
        EmptyButton->onClick.RemoveAllListeners();
        EmptyButton->onClick.AddListener([this] { IsClickEmpty = true; });
    }
}

void DialogueStoryPanel::PreLoad() {
    if (aIName) aIName->SetText(character ? character->name : std::string());
}

// ---- the walk ----

void DialogueStoryPanel::SwitchMode(int mode) {
    if (mode == 3) {
        SetShown(optionDialog, true);
        return;
    }
    SetShown(aIDialog, mode == 0);
    SetShown(playerDialog, mode == 1);
    SetShown(asideDialog, mode == 2);
    SetShown(optionDialog, false);
}

// Reading the tap also consumes it, so one tap can advance one line only. Calling this from a
// second place in the same frame would find the tap already gone.
bool DialogueStoryPanel::CheckContinue() {
    if (!IsClickEmpty) return false;
    IsClickEmpty = false;
    return true;
}

// Only raises IsOver; the walk itself goes on to Finish at the top of its next pass. Code in
// StartChat that calls this must therefore continue the loop instead of using the node further.
void DialogueStoryPanel::Abandon(const std::string& reason) {
    ShowLog(fmt::format("the dream scene {} ends here: {}", mData ? mData->edsId : 0, reason));
    IsOver = true;
}

// Looks up the successor for the chosen branch. With next = {4, 7}, entry 1 gives 7, while entry 2
// or -1 abandons the scene and gives nullopt. A stored -1 is returned like any other value, and
// StartChat treats it as the end.
std::optional<int> DialogueStoryPanel::NextOf(const DialogueNode& node, int entry) {
    if (entry >= 0 && static_cast<std::size_t>(entry) < node.next.size()) return node.next[static_cast<std::size_t>(entry)];
    Abandon(fmt::format("node {} has no next entry {}", CurIdx, entry));
    return std::nullopt;
}

// Each pass handles one node: check for the end, settle the camera, play the node by its type,
// then move CurIdx to the successor. Errors in the script data never throw; they go through
// Abandon and end the scene by the normal Finish path.
Engine::Routine DialogueStoryPanel::StartChat() {
    while (true) {
        if (IsOver) {
            Finish();
            co_return;
        }
        // Successor indices come straight from the script, so they are range-checked here before
        // the node is read.
        if (CurIdx < 0 || static_cast<std::size_t>(CurIdx) >= dialogData.nodes.size()) {
            Abandon(fmt::format("no node at position {}", CurIdx));
            continue;
        }
        const DialogueNode& at = dialogData.nodes[static_cast<std::size_t>(CurIdx)];
        const bool aside = at.uType == static_cast<int>(DialogueNodeType::Aside);
        // An aside may be shown while a camera move runs, but other nodes wait for it. If such a
        // node follows an aside whose move is still going, it pauses here until OnDirectorPause
        // clears the flag.
        if (SwitchingCamera && !aside) IsPause = true;
        while (SwitchingCamera) co_await Engine::NextFrame();
        if (!at.comment.empty() && at.comment.front().PointLocation != 0) {
            // The flag is raised before PlayDirector because that call can clear it at once when
            // there is no move to play. In the opposite order the walk would wait for an end that
            // was already reported.
            SwitchingCamera = true;
            if (!aside) {
                IsPause = true;
                SwitchMode(-1);
            }
            PlayDirector(EdsExtension::Get(dialogue ? &*dialogue : nullptr, at.comment.front().PointLocation));
        }
        while (IsPause) co_await Engine::NextFrame();
        // The waits above can last many frames, so the end flag is tested again before the node is
        // played.
        if (IsOver) {
            Finish();
            co_return;
        }

        // The node is copied into CurNode, and the coroutines below receive a reference to that
        // copy across their suspensions. CurNode must not be reassigned while one of them runs.
        CurNode = dialogData.nodes[static_cast<std::size_t>(CurIdx)];
        const DialogueNode& node = CurNode;
        const Comment* first = node.comment.empty() ? nullptr : &node.comment.front();
        const auto type = static_cast<DialogueNodeType>(node.uType);
        std::optional<int> next;
        if (type == DialogueNodeType::PathQte || type == DialogueNodeType::TouchQte) {
            SwitchMode(-1);
            selection = -1;
            const std::string asset = first ? first->extraData : std::string();
            selection = 0;  // without its layout the event counts as missed
            if (type == DialogueNodeType::PathQte) {
                Engine::Log::Info("QTE_Path {}", asset);
                if (std::optional<EDSPathMode> mode = EDSPathMode::Load(asset)) {
                    // Back to "no result yet" once the layout has loaded, so that the event has to
                    // supply the branch. The loaded mode and the coroutine both live in this scope
                    // until the await returns.
                    selection = -1;
                    Engine::Routine qte = DoQtePath(std::move(*mode));
                    co_await qte;
                }
            } else {
                Engine::Log::Info("QTE_Touch {}", asset);
                if (std::optional<EDSTouchMode> mode = EDSTouchMode::Load(asset)) {
                    selection = -1;
                    Engine::Routine qte = DoQteTouch(std::move(*mode));
                    co_await qte;
                }
            }
            next = NextOf(node, selection);
        } else if (type == DialogueNodeType::Options && node.comment.size() > 1 && first->spriteName.empty()) {
            // OptionsDialogue fills no slot past the last one, so surplus options could never be
            // picked; the scene ends instead. Invisible options count towards the limit too.
            if (node.comment.size() > static_cast<std::size_t>(ReservedNumber)) {
                Abandon(fmt::format("node {} offers {} options, more than the {} slots", CurIdx, node.comment.size(),
                                    ReservedNumber));
                continue;
            }
            if (mData->WhereIsFrom == EDSFromType::Video) {
                // Recorded answers are matched by the order in which choices are met, not by node
                // index. With answers {1, 0} the first choice takes option 1 and the second option
                // 0; a third choice ends the scene.
                if (static_cast<std::size_t>(optionsMet_) >= answers.size()) {
                    Abandon(fmt::format("the record has no answer for options node {}", CurIdx));
                    continue;
                }
                selection = answers[static_cast<std::size_t>(optionsMet_)];
                ++optionsMet_;
            } else {
                Engine::Routine choose = OptionsDialogue(node);
                co_await choose;
                answers.push_back(selection);
            }
            // A recorded answer may not fit the current script, so the range is checked for
            // replayed and fresh picks alike before it selects a branch.
            if (selection < 0 || static_cast<std::size_t>(selection) >= node.comment.size()) {
                Abandon(fmt::format("answer {} is outside the {} options of node {}", selection, node.comment.size(),
                                    CurIdx));
                continue;
            }
            next = NextOf(node, selection);
            selection = -1;
            SwitchMode(-1);
        } else if (first && first->text.empty()) {  // a pause
            co_await Engine::WaitSeconds(first->delay);
            SwitchMode(-1);
            next = NextOf(node, 0);
        } else if (type == DialogueNodeType::Lines || type == DialogueNodeType::Options ||
                   type == DialogueNodeType::Aside) {
            // The text box is chosen here by type, while NormalDialogue picks the box to show from
            // the raw uType (1 player, 2 aside, anything else the character). The two mappings
            // have to stay in step, or text is typed into a hidden box.
            Engine::Text* box = type == DialogueNodeType::Lines     ? npcDlgText
                                : type == DialogueNodeType::Options ? playerDlgText
                                                                    : asideDlgText;
            Engine::Text* name = type == DialogueNodeType::Lines     ? aIName
                                 : type == DialogueNodeType::Options ? playerName
                                                                     : nullptr;
            Engine::Routine lines = NormalDialogue(box, name, node);
            co_await lines;
            SwitchMode(-1);
            next = NextOf(node, 0);
        } else {  // another type: skipped
            SwitchMode(-1);
            next = NextOf(node, 0);
        }
        if (!next) continue;  // abandoned: the next pass finishes
        CurIdx = *next;
        // The script's end mark is caught here, before the range check at the top could report -1
        // as a missing node. A camera move in progress is allowed to end before the fade starts.
        if (CurIdx == -1) {
            IsOver = true;
            while (SwitchingCamera) co_await Engine::NextFrame();
        }
    }
}

// Plays the comments of one node in order: set and log the text, start sound, action and voice,
// type the text out, wait for the media, then wait for a tap. Nothing here moves CurIdx; the
// caller picks the successor when all comments are done.
Engine::Routine DialogueStoryPanel::NormalDialogue(Engine::Text* box, Engine::Text* name, const DialogueNode& node) {
    const int type = node.uType;
    for (const Comment& comment : node.comment) {
        // The visible count drops to 0 before the new text is set, so the whole line does not
        // flash up ahead of the typing.
        if (box) box->SetMaxVisibleCharacters(0);
        if (comment.text.empty()) {
            SwitchMode(-1);
        } else {
            if (box) box->SetText(WithNickname(comment.text, box->supportRichText()));
            const std::string logged = WithNickname(comment.text, true);  // the backlog rows are rich text
            if (type == 1) {
                SwitchMode(1);
                if (name) name->SetText(kPlayerName);
                if (chatMsgLog) chatMsgLog->AddLog(kPlayerName, logged, 1);
            } else if (type == 2) {
                SwitchMode(2);
                if (chatMsgLog) chatMsgLog->AddLog({}, logged, 2);
            } else {
                SwitchMode(0);
                const std::string speaker = character ? character->name : std::string();
                if (name) name->SetText(speaker);
                if (chatMsgLog) chatMsgLog->AddLog(speaker, logged, 0);
            }
        }
        // In spoken lines extraData names a sound to play, whereas in the two event node types
        // StartChat reads the same field as the layout to load.
        if (!comment.extraData.empty()) AudioManager::Instance()->Play(comment.extraData);
        if (!comment.actionName.empty()) {
            // The flag goes down before the call, because PlayAction sets it again immediately
            // when nothing can play the action. Reversed, the wait further down would not end. The
            // voice below follows the same order.
            IsAnimationOver = false;
            PlayAction(comment.actionName);
        }
        if (!comment.audioName.empty()) {
            IsSoundOver = false;
            Engine::Log::Info("{}", comment.audioName);
            PlayVoice(comment.audioName);
        }
        IsJump = false;
        IsClickEmpty = false;

        // Typing on real time: one character per interval, typed after n + 3 intervals (n the
        // characters the box shows, without tags).
        const int n = box && !comment.text.empty() ? box->characterCount() : 0;
        // For \"Hello\" n is 5, so typing takes 8 intervals, the last 3 adding a short rest; an
        // empty line still takes 3. The open backlog sets the time scale to 0, which real-time
        // waits ignore, so IsPause is what holds the step count still meanwhile.
        for (int step = 0; step < n + 3;) {
            co_await Engine::WaitRealSeconds(std::max(0.0f, comment.showInterval));
            if (IsJump) break;
            if (IsPause) continue;
            ++step;
            if (box) box->SetMaxVisibleCharacters(step);
        }
        IsJump = true;
        // Lifts the limit, so the line is complete even when a jump cut the typing short.
        if (box) box->SetMaxVisibleCharacters(-1);

        int reward = 0;
        // The field is read as one integer, and text that does not parse adds no reward. Ids are
        // collected in the order met, without removing duplicates, and are sent only by the Room
        // finish.
        if (!comment.rewardList.empty() && StringHelper2::TryParseInt(comment.rewardList, reward)) RewardIds.push_back(reward);

        if (!comment.audioName.empty())
            while (!IsSoundOver) co_await Engine::NextFrame();
        if (!comment.actionName.empty())
            while (!IsAnimationOver) co_await Engine::NextFrame();

        // Taps made during typing or while the media played are dropped here, so only a tap made
        // after the continue button's cue appears moves on.
        IsClickEmpty = false;
        SetShown(continuebtn, true);
        while (!jumpCondition.Invoke()) co_await Engine::NextFrame();
        SetShown(continuebtn, false);
    }
}

// Shows the choices and waits until one is picked, leaving the result in selection for StartChat.
// The condition is swapped from the tap test to WaitSelect for that time and swapped back at the
// end, so that a tap on the empty area is not taken for a choice.
Engine::Routine DialogueStoryPanel::OptionsDialogue(const DialogueNode& node) {
    condition.Add("WaitSelect", [this] { return WaitSelect(); });
    condition.Remove("CheckContinue");
    if (!node.comment.empty() && node.comment.front().delay > 0)
        co_await Engine::WaitSeconds(node.comment.front().delay);
    SwitchMode(3);
    const int count = static_cast<int>(node.comment.size());
    for (int i = 0; i < ReservedNumber || i < count; ++i) {
        // An invisible option hides its slot but keeps its index, so the picked number still
        // matches both the node's comment and its next entry. Slots past the last option are
        // hidden too, which clears leftovers of an earlier, longer choice.
        const bool visible = i < count && node.comment[static_cast<std::size_t>(i)].visible;
        if (i >= ReservedNumber) break;  // more options than slots never reach here (see StartChat)
        SetShown(PlayerSelection[static_cast<std::size_t>(i)], visible);
        if (!visible) continue;
        const Comment& option = node.comment[static_cast<std::size_t>(i)];
        // A replaceIdx outside the node's options, such as -1, means there is no replacement, and
        // the view is given null.
        const Comment* replace = option.replaceIdx >= 0 && option.replaceIdx < count
                                     ? &node.comment[static_cast<std::size_t>(option.replaceIdx)]
                                     : nullptr;
        if (DialogueItemView* view = PlayerSelectionView[static_cast<std::size_t>(i)])
            view->SetData(option, i, replace, character ? &*character : nullptr);
    }
    while (!CalcCondition()) co_await Engine::NextFrame();
    condition.Remove("WaitSelect");
    condition.Add("CheckContinue", [this] { return CheckContinue(); });
}

// ---- voices, actions and camera moves ----

void DialogueStoryPanel::PlayVoice(const std::string& audioName) {
    int id = 0;
    if (!StringHelper2::TryParseInt(audioName, id)) {
        ShowLog(fmt::format("the voice {} is not a sound id; the line does not wait for it", audioName));
        IsSoundOver = true;
        return;
    }
    const int token = ++voiceLine_;  // a report of an earlier line's voice is not this one's
    Engine::Ref<DialogueStoryPanel> self(this);
    AudioManager* audio = AudioManager::Instance();
    audio->PlayVoice(id, [self, token] {
        if (DialogueStoryPanel* panel = self.Get(); panel && panel->voiceLine_ == token) panel->IsSoundOver = true;
    });
    // Bounded: the clip's length and a grace, on real time (a voice plays on while the game waits).
    const double bound = std::max(0.0f, audio->GetCurClipLength(AudioType::Voice)) + kMediaGrace;
    Engine::Delay(
        bound,
        [self, token] {
            if (DialogueStoryPanel* panel = self.Get(); panel && panel->voiceLine_ == token && !panel->IsSoundOver) {
                panel->ShowLog("the voice did not end in time; the line goes on");
                panel->IsSoundOver = true;
            }
        },
        Engine::DelayOptions().Unscaled().Target(this));
}

void DialogueStoryPanel::PlayAction(const std::string& actionName) {
    DialogueScene* scene = FindInScenes<DialogueScene>();
    Engine::Animator* animator = scene ? scene->animator.Get() : nullptr;
    if (!animator || !animator->Play(actionName)) {
        ShowLog(fmt::format("no character plays the action {}; the line does not wait for it", actionName));
        IsAnimationOver = true;
        return;
    }
    float length = 0;
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        if (Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer); info.IsName(actionName))
            length = info.length / std::max(0.01f, std::abs(info.speed * animator->speed()));
    StartCoroutine(WaitForAction(animator->gameObject(), actionName, length + kMediaGrace));
}

// Holds a Ref to the object and fetches the animator anew each frame, since the character can be
// destroyed between frames. A missing animator, a finished state and the time limit all lead to
// the same last line, so the dialogue cannot stay blocked.
Engine::Routine DialogueStoryPanel::WaitForAction(Engine::Ref<Engine::GameObject> animatorObject, std::string actionName,
                                                  float bound) {
    const double until = Engine::Time::time() + bound;
    while (true) {
        Engine::GameObject* go = animatorObject.Get();
        Engine::Animator* animator = go ? go->GetComponent<Engine::Animator>() : nullptr;
        if (!animator) break;
        bool playing = false;
        for (int layer = 0; layer < animator->layerCount(); ++layer) {
            Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
            if (info.IsName(actionName) && info.normalizedTime < 1.0f) playing = true;
        }
        if (!playing) break;
        if (Engine::Time::Reached(Engine::Time::time(), until)) {
            ShowLog(fmt::format("the action {} did not end in time; the line goes on", actionName));
            break;
        }
        co_await Engine::NextFrame();
    }
    IsAnimationOver = true;
}

void DialogueStoryPanel::PlayDirector(const std::string& name) {
    // The number identifies this move. Callbacks compare it with the current one, so a late report
    // from an earlier move cannot end the wait for a newer one.
    const int move = ++cameraMove_;
    DynamicTimelineBinding* binding = FindInScenes<DynamicTimelineBinding>();
    if (!binding || name.empty()) {
        ShowLog(fmt::format("no camera move \"{}\" in the scene", name));
        OnDirectorPause(false);
        return;
    }
    double length = 0;
    for (const auto& asset : binding->assetsList)
        if (asset && DynamicTimelineBinding::AssetName(asset.get()) == name) {
            length = asset->duration();
            break;
        }
    Engine::Ref<DialogueStoryPanel> self(this);
    // The listener is set before the move starts, so an end reported right away still reaches the
    // panel.
    binding->Init([self, move](bool last) {
        if (DialogueStoryPanel* panel = self.Get(); panel && panel->cameraMove_ == move) panel->OnDirectorPause(last);
    });
    Engine::KillDelayed(kCameraTag);
    if (!binding->PlayDirector(name)) return;  // reported already
    Engine::Delay(
        length + kCameraGrace,
        [self, move] {
            DialogueStoryPanel* panel = self.Get();
            if (!panel || panel->cameraMove_ != move || !panel->SwitchingCamera) return;
            panel->ShowLog("the camera move did not report its end in time; the scene goes on");
            panel->OnDirectorPause(false);
        },
        Engine::DelayOptions().Tag(kCameraTag).Target(this));
}

void DialogueStoryPanel::OnDirectorPause(bool /*isOver*/) {
    SwitchingCamera = false;
    if (!chatLogShown_) IsPause = false;  // the open backlog keeps its own pause
}

Engine::Routine DialogueStoryPanel::WaitAIDialogueEnd(int characterCount) {
    IsJump = false;
    const double wait = characterCount == 0 ? 1.5 : FixedWaitTimeForAI + UnfixedWaitTimeForAI * characterCount;
    co_await Engine::WaitRealSeconds(wait);
    IsJump = true;
}

// ---- backlog, buttons, leaving ----

void DialogueStoryPanel::ShowChatLog() {
    if (chatLogShown_ || !ChatLog) return;
    ChatLog->SetActive(true);
    if (chatMsgLog) chatMsgLog->RefreshAllShownitem();
    IsPause = true;
    chatLogShown_ = true;
    Engine::Time::SetTimeScale(0);
    ChatLog->transform()->SetLocalPosition({0, 0, 0});
}

void DialogueStoryPanel::HideChatLog() {
    if (ChatLog) ChatLog->transform()->SetLocalPosition({0, static_cast<float>(Engine::Screen::height()), 0});
    Engine::Time::SetTimeScale(1);
    chatLogShown_ = false;
    IsPause = false;
    SetShown(ChatLog, false);
}

// The time scale is global, so it is reset only if this panel's backlog is what froze it. Without
// this, closing the panel with the backlog open would leave the rest of the game standing still.
void DialogueStoryPanel::RestoreTimeScale() {
    if (!chatLogShown_) return;
    chatLogShown_ = false;
    Engine::Time::SetTimeScale(1);
}

void DialogueStoryPanel::SetToggleButton(Engine::Button* button, bool on, Engine::Vector2 to) {
    if (!button) return;
    auto* image = button->gameObject()->GetComponent<Engine::Image>();
    if (on) {
        if (image) {
            // The image is disabled once a button has been folded away, so it has to be enabled
            // before the fade-in can be seen.
            image->SetEnabled(true);
            Engine::UiTweens::Fade(image, 1, kToggleSeconds);
        }
        button->SetInteractable(true);
    } else {
        if (image) Engine::UiTweens::Fade(image, 0, kToggleSeconds);
        button->SetInteractable(false);
    }
    if (Engine::RectTransform* rect = RectOf(button)) {
        Engine::TweenRef move = Engine::UiTweens::AnchorPos(rect, to, kToggleSeconds);
        if (!on && image) {
            // The image is switched off only after the move has ended, so the fade-out stays
            // visible. It is held by Ref because the panel may be destroyed while the tween runs.
            Engine::Ref<Engine::Image> ref(image);
            move.OnComplete([ref] {
                if (Engine::Image* i = ref.Get()) i->SetEnabled(false);
            });
        }
    }
}

void DialogueStoryPanel::OnBtnToggleChanged(bool isOn) {
    Engine::Log::Info("OnBtnToggleChanged {}", isOn);
    if (isOn) {
        SetToggleButton(chatLogBtn, true, {116, 0});
        SetToggleButton(backbtn, true, {116, -118});
    } else {
        // Both buttons slide to the same point when the menu folds, and they spread to their own
        // places when it opens.
        SetToggleButton(chatLogBtn, false, {116, 98});
        SetToggleButton(backbtn, false, {116, 98});
    }
}

void DialogueStoryPanel::OnBackBtnClick() {
    const DocModel& docs = DocModel::Instance();
    const bool room = mData && mData->WhereIsFrom == EDSFromType::Room;
    // The box may still be open when the panel is gone, so its answer goes through a Ref and is
    // dropped if there is no panel left.
    Engine::Ref<DialogueStoryPanel> self(this);
    MessageBox::ShowWithCancel(docs.GetDocContent(DocEnum::warning),
                               room ? docs.GetDocContent(DocEnum::deep_driving_quit_tips) : std::string(kLeaveText),
                               docs.GetDocContent(DocEnum::confirm), docs.GetDocContent(DocEnum::cancel),
                               [self](MsgBoxBtnType button) {
                                   DialogueStoryPanel* panel = self.Get();
                                   if (panel && button == MsgBoxBtnType::OK) panel->Leave();
                               });
}

void DialogueStoryPanel::Leave() {
    Engine::SceneManager::LoadSceneAsync("Main");
    if (mData && mData->WhereIsFrom == EDSFromType::Goal && mData->FinishDialogCallback) {
        // The callback is copied so that it stays alive during the call even if the caller
        // replaces mData's contents. False with a null result tells the Goal caller that the scene
        // was not finished.
        auto callback = mData->FinishDialogCallback;
        callback(false, nullptr);
    }
    CloseSelf();
}

// ---- the finish ----

std::shared_ptr<SprotoType::EDSReqData> DialogueStoryPanel::Result(bool withRewards) const {
    auto result = std::make_shared<SprotoType::EDSReqData>();
    result->set_id(dialogue ? dialogue->edsID : (mData ? mData->edsId : 0));
    result->set_data(StringHelper::Answers2String(answers));
    if (withRewards)
        result->set_rewards(std::make_shared<std::vector<int32_t>>(RewardIds.begin(), RewardIds.end()));
    return result;
}

void DialogueStoryPanel::Finish() {
    // The latch lets the ending run once per Init, so a second call cannot start another fade or
    // report the result twice.
    if (finishing_) return;
    finishing_ = true;
    Engine::Log::Info("ds over");
    SetShown(content, false);
    // HideChatLog also sets the time scale back to 1, so the fade and the next scene do not start
    // frozen.
    if (chatLogShown_) HideChatLog();
    SetShown(ChatLog, false);
    if (!backMask) {
        OnFinished();
        return;
    }
    // The mask takes all taps from here on, so nothing beneath it can be pressed during the fade.
    backMask->SetRaycastTarget(true);
    Engine::Ref<DialogueStoryPanel> self(this);
    // The fade belongs to the mask: a screen destroyed during it finishes nothing.
    Engine::UiTweens::Fade(backMask, 1, kMaskFadeSeconds).OnComplete([self] {
        if (DialogueStoryPanel* panel = self.Get(); panel && !panel->IsDestroying()) panel->OnFinished();
    });
}

void DialogueStoryPanel::OnFinished() {
    // Without panel data the Goal path is used: there is no callback to call, so the panel just
    // closes and returns to Main.
    const EDSFromType from = mData ? mData->WhereIsFrom : EDSFromType::Goal;
    switch (from) {
        case EDSFromType::Goal:
            if (mData && mData->FinishDialogCallback) {
                auto callback = mData->FinishDialogCallback;
                callback(true, Result(false));
            }
            CloseSelf();
            Engine::SceneManager::LoadSceneAsync("Main");
            break;
        // The room is the one origin that does not load Main: the finish is sent with its rewards
        // and the room is opened again for the scene's character. Without the player service it
        // gets an empty character record.
        case EDSFromType::Room: {
            if (auto* proxy = ProxyManager::GetProxy<EDSProxy>())
                proxy->RequestFinishEDS(Result(true));
            else
                ShowLog("no dream-scene service: the finish is not reported");
            CloseSelf();
            const int chrId = character ? character->id : (mData && mData->character ? mData->character->id : 0);
            auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
            if (auto* room = Ports::Get<DreamSceneRoom>())
                room->Open(player ? player->GetCharacterInfoById(chrId) : std::make_shared<SprotoType::CharacterData>(), 1);
            break;
        }
        case EDSFromType::SweetDream:
            // Only a dream whose state is 0 is reported as finished; in any other state the scene
            // plays through without a request.
            if (mData && mData->dreamData && mData->dreamData->state() == 0) {
                if (auto* proxy = ProxyManager::GetProxy<EDSProxy>()) proxy->RequestFinishDream(mData->dreamData->id());
            }
            CloseSelf();
            Engine::SceneManager::LoadSceneAsync("Main");
            break;
        // A replay reports nothing, since its answers came from an existing record.
        case EDSFromType::Video:
            CloseSelf();
            Engine::SceneManager::LoadSceneAsync("Main");
            break;
    }
}

// ---- hiding and closing ----

void DialogueStoryPanel::OnHide() {
    AudioManager::Instance()->Play(kBgmAfterScene, false, false, 1.0f, true);
    UIPanel::OnHide();
}

void DialogueStoryPanel::OnClose() {
    // Comes first so that closing with the backlog open does not leave time stopped.
    RestoreTimeScale();
    AudioManager::Instance()->Play(kBgmAfterScene, false, false, 1.0f, true);
}

}  // namespace Norvane
