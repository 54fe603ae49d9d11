/*
 * Rebuilds a chat's messages by walking its script again with the answers and Progress that
 * MessageSystem stored in the record. The walk has to take the same path as
 * MessageSystem::ChatRoutine, so a change to how one of them skips asides or picks the next node
 * belongs in both. The lover test runs once per rebuild and marks every message of the walk.
 */
#include "chat/messages/DialogueModelChat.h"

#include "story/eds/DialogueModelExtension.h"
#include "tables/ConstDataModel.h"
#include "tables/DialogueModel.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>

namespace Norvane {

namespace {

constexpr int kLines = static_cast<int>(DialogueNodeType::Lines);
constexpr int kOptions = static_cast<int>(DialogueNodeType::Options);
constexpr int kAside = static_cast<int>(DialogueNodeType::Aside);

// A node without successors gives -1, the same value a script uses for its end.
int FirstNext(const DialogueNode& node) { return node.next.empty() ? -1 : node.next.front(); }

}  // namespace

bool DialogueModelChat::IsLoverMsg(int dlgid) {
    DialogueModel& table = DialogueModel::Instance();
    // The marks are kept in the table object, not here, and are filled only while that list is
    // empty.
    if (table.loverMsgMark.empty())
        for (int id : LoverMsgConsts) table.loverMsgMark.push_back(ConstDataModel::Instance().GetIntById(id));
    if (std::find(table.loverMsgMark.begin(), table.loverMsgMark.end(), dlgid) != table.loverMsgMark.end()) return true;
    const Dialogue* row = table.GetDialogueInfo(dlgid);
    return row && row->loveMsg == 1;
}

std::vector<ChatMsgPtr> DialogueModelChat::LoadRecord(const ChatRecord& record, bool hasEnding, bool hasTitle) {
    const Dialogue* row = DialogueModel::Instance().GetDialogueFastByDlgId(record.DlgId);
    if (!row) return {};
    // Held for the whole walk, since the node pointers below point into it.
    const std::optional<DSData> script = DialogueModelExtension::GetDialogueDataByDlgId(record.DlgId);
    if (!script) return {};
    const auto began = std::chrono::steady_clock::now();
    const bool lover = IsLoverMsg(row->dlgid);
    const int nodeCount = static_cast<int>(script->nodes.size());

    std::vector<ChatMsgPtr> out;
    auto say = [&](int type, const Comment& comment) {
        auto msg = std::make_shared<ChatMsg>();
        msg->type = type;
        msg->content = comment;
        msg->chrId = row->chr;
        // Replayed voice messages count as already heard and are shown expanded.
        msg->audioReaded = true;
        msg->audioExpand = true;
        msg->audioTranslated = false;
        msg->IsLover = lover;
        msg->dlgId = row->dlgid;
        out.push_back(std::move(msg));
    };

    int index = 0;
    std::size_t answerAt = 0;
    // The key includes the answers used, so coming back to choice node 2 with answerAt 1 after 0
    // is allowed, while lines running 3, 4, 3 with no choice between them repeat a pair and give
    // an empty list.
    std::set<std::pair<int, std::size_t>> visited;
    while (index >= 0 && index < nodeCount) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() > kMaxRebuildSeconds) return {};
        // The walk is deterministic: the same node with the same answers left repeats for ever.
        if (!visited.emplace(index, answerAt).second) return {};
        const DialogueNode* node = &script->nodes[static_cast<std::size_t>(index)];
        // Catches a ring made of asides alone, which the check on visited cannot see from inside
        // this inner loop.
        std::set<const DialogueNode*> seen{node};
        while (node->uType == kAside) {
            const int to = FirstNext(*node);
            if (to == -1) {
                index = -1;
                break;
            }
            // The node is still an aside here, so neither branch below moves index; unless index
            // equals Progress, the next pass meets the same pair in visited and returns empty.
            if (to < 0 || to >= nodeCount || !seen.insert(&script->nodes[static_cast<std::size_t>(to)]).second) break;
            // Only node moves on; index stays at the aside, as in the stored Progress, so the two
            // can be compared below.
            node = &script->nodes[static_cast<std::size_t>(to)];
        }
        if (node->uType == kLines) {
            for (const Comment& c : node->comment) say(ChatMsg::Character, c);
            index = FirstNext(*node);
        } else if (node->uType == kOptions) {
            if (answerAt >= record.Answers.size()) return {};
            const int a = record.Answers[answerAt++];
            // Message and successor are checked apart: with three comments and two next entries,
            // answer 2 adds its message and then ends the walk.
            if (a >= 0 && a < static_cast<int>(node->comment.size()))
                say(ChatMsg::Player, node->comment[static_cast<std::size_t>(a)]);
            index = a >= 0 && a < static_cast<int>(node->next.size()) ? node->next[static_cast<std::size_t>(a)] : -1;
        }
        // For a path 0, 1, 3 with Progress 3, the messages of nodes 0 and 1 are kept and node 3 is
        // left out.
        if (index == -1 || index == record.Progress) break;
    }

    if (record.over == 1 && hasEnding) {
        auto end = std::make_shared<ChatMsg>();
        end->type = ChatMsg::End;
        end->chrId = row->chr;
        end->systemTips = "【" + row->name + "】";
        end->dlgId = row->dlgid;
        out.push_back(std::move(end));
    }
    // Put in last but at the front, so the title precedes all messages and the end mark.
    if (hasTitle) {
        auto title = std::make_shared<ChatMsg>();
        title->type = ChatMsg::Title;
        title->chrId = row->chr;
        title->systemTips = row->name;
        title->dlgId = row->dlgid;
        out.insert(out.begin(), std::move(title));
    }
    return out;
}

}  // namespace Norvane
