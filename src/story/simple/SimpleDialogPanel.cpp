/*
 * Plays a dialogue in a small box: each line is typed out letter by letter, choices appear as a
 * list, and the lines shown are kept for a backlog. NextNode shows the node the proxy stands on,
 * and the proxy is moved along the chosen link as soon as a line starts, so the next tap finds the
 * following node ready. ended_ is set once, by an ending node or by a dialogue that can't go on,
 * and stops all further steps. Typing runs as a coroutine on QUIManager, not on the panel, so it
 * has to be stopped when the panel goes.
 */
#include "story/simple/SimpleDialogPanel.h"

#include "story/eds/NicknameText.h"
#include "story/simple/ChatLogItem.h"
#include "story/simple/SimpleDialogPanelData.h"
#include "story/spd/CommonSPDialog.h"
#include "story/spd/SDialogProxy.h"
#include "story/spd/SPDialogSelectionItem.h"
#include "story/spd/SPDialogViewHelp.h"

#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/CharacterModel.h"
#include "tables/IconModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/QUIManager.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <charconv>
#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(SimpleDialogPanel)

using ArticleDialog::BlockNode;
using ArticleDialog::EndingNode;
using ArticleDialog::LinkPort;
using ArticleDialog::NodeType;
using spdview::SetShown;

namespace {

// The voice id of a Sound text that is a whole integer.
std::optional<int> VoiceOf(const std::string& sound) {
    if (sound.empty()) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(sound.data(), sound.data() + sound.size(), value);
    // The whole text must be used up: "12" gives 12, while "12a" stops at the letter and gives
    // none. A number too large for int fails through ec.
    if (ec != std::errc() || end != sound.data() + sound.size()) return std::nullopt;
    return value;
}

// If the atlas or the sprite is not there, the image keeps the picture it had.
void ShowAtlasSprite(Engine::Image* image, const std::string& name) {
    if (!image) return;
    if (AtlasManager* atlas = AtlasManager::Instance())
        if (auto sprite = atlas->GetIconByName(name)) image->SetSprite(sprite->name, sprite->size);
}

}  // namespace

// Paths start at the panel's root and must match the object names in its content, "seletct_blur"
// and "temple" included.
void SimpleDialogPanel::FindParts() {
    Engine::GameObject* root = gameObject();
    content_ = PanelParts::Get<Engine::Button>(root, "content");
    head_icon_ = PanelParts::Get<Engine::Image>(root, "content/head_icon");
    name_ = PanelParts::Get<Engine::Text>(root, "content/name");
    content_text_ = PanelParts::Get<Engine::Text>(root, "content/content_text");
    next_tips_ = PanelParts::Get<Engine::Image>(root, "content/next_tips");
    selections_ = PanelParts::Get<Engine::GameObject>(root, "selections");
    seletct_blur_ = PanelParts::Get<Engine::Image>(root, "selections/seletct_blur");
    selection_temple_ = PanelParts::Get<SPDialogSelectionItem>(root, "selections/list/selection_temple");
    player_select_mask_ = PanelParts::Get<Engine::GameObject>(root, "selections/player_select_mask");
    review_ = PanelParts::Get<Engine::Button>(root, "review");
    review_view_ = PanelParts::Get<Engine::GameObject>(root, "review_view");
    close_ = PanelParts::Get<Engine::Button>(root, "review_view/close");
    review_scroll_view_ = PanelParts::Get<Engine::ScrollRect>(root, "review_view/review_scroll_view");
    chat_log_temple_ = PanelParts::Get<ChatLogItem>(root, "review_view/review_scroll_view/Viewport/Content/chat_log_temple");
}

void SimpleDialogPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SimpleDialogPanelData>(data);
    // Without data of the right type a default one stands in, so the code below can use mData
    // without checking it.
    if (!mData) mData = std::make_shared<SimpleDialogPanelData>();
    FindParts();
    proxy = ProxyManager::GetProxy<SDialogProxy>();
    playerInfo = ProxyManager::GetProxy<PlayerInfoProxy>();
    characters.clear();
    SetShown(selections_.Get(), false);
    SetShown(review_view_.Get(), false);
    // The dialogue must be loaded before NextNode, which reads the proxy's current node at once.
    if (proxy) proxy->Load(mData->spdId);
    NextNode();
}

// The handlers are put on the buttons FindParts stored, so the parts must have been found first.
void SimpleDialogPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(content_.Get(), this, [this] { OncontentClick(); });
    UIInput::AddOnClickEvent(review_.Get(), this, [this] { OnreviewClick(); });
    UIInput::AddOnClickEvent(close_.Get(), this, [this] { OncloseClick(); });
}

// Ends a dialogue that has nothing more to show. The opener's callback still runs, so whatever
// waits for the dialogue goes on. ended_ makes repeated calls do nothing.
void SimpleDialogPanel::EndUnplayable(const std::string& why) {
    if (ended_) return;
    ended_ = true;
    ShowLog(fmt::format("dialogue {0}: {1}; the box closes", mData ? mData->spdId : 0, why));
    // The data is held by the delayed call itself, so the callback can run even if the panel is
    // gone by then; only CloseSelf needs the panel.
    std::shared_ptr<SimpleDialogPanelData> data = mData;
    Engine::Ref<SimpleDialogPanel> self(this);
    // After the opening: the manager is still showing the panel now.
    Engine::Delay(0, [self, data] {
        if (SimpleDialogPanel* p = self.Get()) p->CloseSelf();
        if (data->callback) data->callback();
    });
}

void SimpleDialogPanel::NextNode() {
    if (ended_) return;
    const SDialogNode* node = proxy ? proxy->GetCurrentNode() : nullptr;
    if (!node) {
        EndUnplayable("no node to show");
        return;
    }
    switch (node->type) {
        case NodeType::Ending:
            if (node->ending) UpdateEndingNode(*node->ending);
            break;
        case NodeType::Normal:
            if (node->normal) UpdateNormalNode(*node->normal);
            break;
        case NodeType::Extra:
            // The box shows no performance: it goes on along the node's first link.
            if (node->extra && !node->extra->linkPort.empty()) {
                // SetNextNode's effect is read from currentId. If it did not change, the link
                // leads nowhere, and calling NextNode again would meet the same node without end.
                const int before = proxy->currentId;
                proxy->SetNextNode(node->extra->linkPort.front());
                if (proxy->currentId != before) {
                    NextNode();
                    return;
                }
            }
            EndUnplayable("an extra node leads nowhere");
            break;
    }
}

// The number of links decides what happens: none ends the dialogue, one shows a line, and two or
// more show choices. The line's text is held by the link, not by the node.
void SimpleDialogPanel::UpdateNormalNode(const BlockNode& node) {
    if (node.linkPort.size() > 1) {
        ShowSelections(node);
        return;
    }
    if (node.linkPort.empty()) {
        EndUnplayable(fmt::format("node {0} has no link", node.ID));
        return;
    }
    UpdateHead(node);
    const LinkPort port = node.linkPort.front();
    StartTyping(port.text);
    // The proxy moves on while this line is still being typed; the node after it is shown only at
    // the next NextNode.
    proxy->SetNextNode(port);
    AudioManager* audio = AudioManager::Instance();
    // The last line's voice is cut even when the new line has none.
    if (audio) audio->Stop(AudioType::Voice, false, 1.0f);
    // -1 stays for lines without a voice, and ChatLogItem hides the sound button for it.
    int voiceId = -1;
    if (node.CharType() == SPDialogCharType::ROLE)
        if (std::optional<int> voice = VoiceOf(node.Sound)) {
            voiceId = *voice;
            if (audio) audio->Play(node.Sound, false, false, 1.0f);
        }
    // The name and text are read back from the labels, so UpdateHead and StartTyping have to come
    // before this.
    AddLogs(name_ ? name_->text() : std::string(), content_text_ ? content_text_->text() : std::string(),
            node.CharType(), voiceId);
}

void SimpleDialogPanel::UpdateHead(const BlockNode& node) {
    switch (node.CharType()) {
        case SPDialogCharType::ROLE: {
            // Node ids count from 0 and the character table from 1, so CharacterId 0 is row 1.
            // Rows found are kept in characters under the table's id.
            const int key = node.CharacterId + 1;
            auto it = characters.find(key);
            if (it == characters.end()) {
                const Character* row = CharacterModel::Instance().GetCharacterById(key);
                // An unknown character leaves the portrait and name of the speaker before.
                if (!row) return;
                it = characters.emplace(key, row).first;
            }
            const Character* row = it->second;
            if (Engine::Image* head = head_icon_.Get())
                if (AtlasManager* atlas = AtlasManager::Instance())
                    if (auto sprite = atlas->GetIconById(row->resHeadInside)) head->SetSprite(sprite->name, sprite->size);
            // A name written in the node takes the place of the table's name for this line only;
            // the portrait stays the character's.
            if (Engine::Text* label = name_.Get()) label->SetText(node.OtherName.empty() ? row->name : node.OtherName);
            break;
        }
        case SPDialogCharType::PLAYER: {
            // Until the player's data is there the head id is 0, and if no icon has that id the
            // portrait stays as it was.
            const int headId = playerInfo && playerInfo->playerInfo ? playerInfo->playerInfo->head_id() : 0;
            if (const Icon* icon = IconModel::Instance().GetIconById(headId))
                if (const TexIcon* tex = TexIconModel::Instance().GetTexIconById(icon->texlconId))
                    ShowAtlasSprite(head_icon_.Get(), tex->picName);
            if (Engine::Text* label = name_.Get()) label->SetText(kPlayerName);
            break;
        }
        // Other kinds of speaker change neither portrait nor name.
        default:
            break;
    }
}

void SimpleDialogPanel::StartTyping(const std::string& text) {
    QUIManager* host = QUIManager::Instance();
    if (!host) return;
    // One line types at a time.
    if (typing_) host->StopCoroutine(typing_);
    typing_ = {};
    typing_ = host->StartCoroutine(TextTyping(text));
}

// The text is taken by value because the coroutine outlives the caller's string. After each wait
// self is checked before any member is touched, since the panel may have been destroyed meanwhile.
Engine::Routine SimpleDialogPanel::TextTyping(std::string text) {
    Engine::Ref<SimpleDialogPanel> self(this);
    Engine::Text* label = content_text_.Get();
    if (label) {
        // Hidden before the text is set, so the full line never flashes up.
        label->SetMaxVisibleCharacters(0);
        label->gameObject()->SetActive(true);
        label->SetText(WithNickname(text, label->supportRichText()));
    }
    SetShown(next_tips_.Get(), false);
    isTypingEnd = false;
    // Two steps more than there are characters: a line of 10 takes 12 steps, and the last two
    // reveal nothing new.
    const int total = label ? label->characterCount() + 2 : 2;
    int count = 0;
    // Any value but 0 for this preference skips the letters and shows the line whole, after which
    // only the pause remains.
    if (Engine::Preferences::GetInt(kNoDelayPref, 0) == 0) {
        while (count < total) {
            // A tap sets isBreak; the next step uses it up and jumps to the full line.
            if (isBreak) {
                count = total;
                isBreak = false;
            } else {
                ++count;
            }
            if (Engine::Text* t = content_text_.Get()) t->SetMaxVisibleCharacters(count);
            co_await Engine::WaitSeconds(kTypeStep);
            if (!self) co_return;
        }
    }
    if (Engine::Text* t = content_text_.Get()) t->SetMaxVisibleCharacters(total);
    // The line rests for kLinePause before a tap counts as going on, and only then does the tip
    // appear.
    co_await Engine::WaitSeconds(kLinePause);
    if (!self) co_return;
    isTypingEnd = true;
    SetShown(next_tips_.Get(), true);
    typing_ = {};
}

// A tap on a finished line goes to the next node; a tap while letters are still appearing only
// asks the coroutine to show the rest.
void SimpleDialogPanel::OncontentClick() {
    if (isTypingEnd) NextNode();
    else isBreak = true;
}

void SimpleDialogPanel::ShowSelections(const BlockNode& node) {
    // The blurred background is made while the choices are still hidden; they are shown at the
    // very end.
    UIBlur::GenerateBlurBackground(seletct_blur_.Get(), false);
    if (Engine::GameObject* mask = player_select_mask_.Get()) {
        mask->SetActive(true);
        Engine::Ref<Engine::GameObject> ref(mask);
        // The mask is lifted after kMaskSeconds of unscaled time, so a changed time scale does not
        // stretch the wait. The call is tied to this panel, and OnBeforeDestroy cancels it.
        Engine::Delay(kMaskSeconds, [ref] { SetShown(ref.Get(), false); }, Engine::DelayOptions().Unscaled().Target(this));
    }
    Engine::Ref<SimpleDialogPanel> self(this);
    // The rows' handlers run long after this call, so they keep their own copy of the node instead
    // of the reference.
    const BlockNode shown = node;
    UIRows::FillGroupView<SPDialogSelectionItem>(
        selection_temple_.Get(), static_cast<int>(node.linkPort.size()), [self, shown](int i, SPDialogSelectionItem* row) {
            row->OnClickItem = [self, shown](const LinkPort& port, int) {
                if (SimpleDialogPanel* p = self.Get()) p->OnSelect(shown, port);
            };
            row->Init(shown.linkPort, i);
        });
    SetShown(selections_.Get(), true);
}

// Moves the proxy along the chosen link first; what follows depends on SelectNotReview. When it is
// set, the branch opens without showing the choice as a line. Otherwise the choice's text is typed
// like any line, and the next tap opens the branch.
void SimpleDialogPanel::OnSelect(const BlockNode& node, const LinkPort& port) {
    SetShown(selections_.Get(), false);
    proxy->SetNextNode(port);
    if (node.SelectNotReview) {
        // Straight on to the chosen branch; a choice before any line (nothing types) goes too.
        if (isTypingEnd || !typing_) NextNode();
        else OncontentClick();
    } else {
        UpdateHead(node);
        StartTyping(port.text);
    }
    const std::string nick = playerInfo && playerInfo->playerInfo ? playerInfo->playerInfo->nick_name() : std::string();
    // A choice is logged under the player's nickname and without a voice, in the colours of the
    // node's speaker kind.
    AddLogs(nick, port.text, node.CharType(), -1);
}

void SimpleDialogPanel::UpdateEndingNode(const EndingNode&) {
    if (ended_) return;
    // Set before the request, so more taps can't report the same ending twice.
    ended_ = true;
    // The reply may come after the panel has closed, so the handler holds the data itself and
    // reaches the panel only through a Ref.
    std::shared_ptr<SimpleDialogPanelData> data = mData;
    Engine::Ref<SimpleDialogPanel> self(this);
    CommonSPDialog::RequestFinishSPDialogs(mData->spdId, std::string(), {}, -1, std::string(), [data, self](const RecordPtr& reply) {
        auto rsp = std::dynamic_pointer_cast<SprotoType::PFinishSPDialogs::response>(reply);
        if (rsp && rsp->result() == 0)
            if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::Voice, false, 1.0f);
        if (!rsp || rsp->result() != 0)
            if (SimpleDialogPanel* p = self.Get())
                p->ShowLog(fmt::format("the finish report of {0} was refused; the opener goes on", data->spdId));
        // A refusal is shown by the connection; the opener's flow goes on either way.
        if (data->callback) data->callback();
    });
    // The box closes at once and does not wait for the reply.
    CloseSelf(true);
}

void SimpleDialogPanel::AddLogs(const std::string& n, const std::string& text, SPDialogCharType type, int voiceId) {
    StandingPicDialogLog line;
    line.name = n;
    // The player's lines use one colour for both parts and a character's lines two; any other kind
    // has the player's name colour over kOtherColor.
    switch (type) {
        case SPDialogCharType::PLAYER:
            line.nameColor = line.contentColor = StandingPicDialogLog::kPlayerColor;
            break;
        case SPDialogCharType::ROLE:
            line.nameColor = StandingPicDialogLog::kRoleNameColor;
            line.contentColor = StandingPicDialogLog::kRoleContentColor;
            break;
        default:
            line.nameColor = StandingPicDialogLog::kPlayerColor;
            line.contentColor = StandingPicDialogLog::kOtherColor;
            break;
    }
    line.content = WithNickname(text, false);
    line.voiceId = voiceId;
    // The list is created with the first line, so it stays unset until something has been shown.
    if (!chatLogs) chatLogs.emplace();
    chatLogs->push_back(std::move(line));
}

// Here id is the table's own id, with no 1 added as in UpdateHead. An id without a row logs
// nothing.
void SimpleDialogPanel::AddLogs(int id, const std::string& text, SPDialogCharType type, int voiceId) {
    if (const Character* row = CharacterModel::Instance().GetCharacterById(id)) AddLogs(row->name, text, type, voiceId);
}

void SimpleDialogPanel::OnreviewClick() {
    // Before the first line this is an empty list, and the backlog opens without entries.
    const std::vector<StandingPicDialogLog> lines = chatLogs.value_or(std::vector<StandingPicDialogLog>{});
    ChatLogItem::ShowBacklog(chat_log_temple_.Get(), lines, review_scroll_view_.Get());
    SetShown(review_view_.Get(), true);
}

void SimpleDialogPanel::OncloseClick() { SetShown(review_view_.Get(), false); }

// Stops what would otherwise go on after the panel: the typing coroutine on QUIManager, the
// backlog's scroll tween and the delayed hiding of the mask. The base class comes last.
void SimpleDialogPanel::OnBeforeDestroy() {
    if (typing_)
        if (QUIManager* host = QUIManager::TryInstance()) host->StopCoroutine(typing_);
    typing_ = {};
    if (review_scroll_view_) Engine::Tweens::KillTarget(review_scroll_view_.Get());
    Engine::KillDelayedTarget(this);
    UIPanel::OnBeforeDestroy();
}

// Only lets go of the references; the objects themselves are not destroyed here. OnBeforeDestroy
// still needs review_scroll_view_ to stop the tween, so clearing must not come before it.
void SimpleDialogPanel::ClearUIComponents() {
    content_ = review_ = close_ = nullptr;
    head_icon_ = next_tips_ = seletct_blur_ = nullptr;
    name_ = content_text_ = nullptr;
    selections_ = player_select_mask_ = review_view_ = nullptr;
    selection_temple_ = nullptr;
    review_scroll_view_ = nullptr;
    chat_log_temple_ = nullptr;
}

}  // namespace Norvane
