/*
 * Fills dialogue documents from JSON, resolves links and node ids, and finds the first fault that
 * makes a document unplayable. ReadJson starts the reading, and the from_json overloads fill the
 * document, its nodes and their links. Lookups return pointers into the document's own vectors, so
 * these hold only while the document lives and its lists stay unchanged.
 */
#include "story/spd/SPDialog.h"
#include "story/spd/SPDNodeFields.h"

#include "core/util/ContentJson.h"

#include <fmt/format.h>

namespace Norvane::ArticleDialog {

using ContentJson::Get;

// The order matters only for a port with several targets: with outEnding 1 and outBlock 2 this
// gives ending 1, while WalkerTarget gives block 2.
std::optional<LinkTarget> LinkPort::PlayerTarget() const {
    if (outEnding >= 0) return LinkTarget{NodeType::Ending, outEnding};
    if (outBlock >= 0) return LinkTarget{NodeType::Normal, outBlock};
    if (outExtraBlock >= 0) return LinkTarget{NodeType::Extra, outExtraBlock};
    return std::nullopt;
}

std::optional<LinkTarget> LinkPort::WalkerTarget() const {
    if (outBlock >= 0) return LinkTarget{NodeType::Normal, outBlock};
    if (outExtraBlock >= 0) return LinkTarget{NodeType::Extra, outExtraBlock};
    if (outEnding >= 0) return LinkTarget{NodeType::Ending, outEnding};
    return std::nullopt;
}

// Positions in the result are not indexes in linkPort: after a hidden second link, result[1] is
// linkPort[2]. replaceId counts in linkPort.
std::vector<const LinkPort*> BlockNode::VisibleLinks() const {
    std::vector<const LinkPort*> out;
    for (const LinkPort& l : linkPort)
        if (l.visible) out.push_back(&l);
    return out;
}

// Hidden links do not count, so a PLAYER node with one visible and one hidden link is still a
// line.
bool BlockNode::IsChoice() const {
    if (CharType() != SPDialogCharType::PLAYER) return false;
    std::size_t visible = 0;
    for (const LinkPort& l : linkPort) visible += l.visible ? 1 : 0;
    return visible >= 2;
}

namespace {

// With duplicate ids the later nodes can never be reached by id.
template <class Node>
const Node* FirstWithId(const std::vector<Node>& nodes, int id) {
    for (const Node& n : nodes)
        if (n.ID == id) return &n;
    return nullptr;
}

const char* KindName(NodeType type) {
    switch (type) {
        case NodeType::Normal: return "block";
        case NodeType::Extra: return "extra";
        case NodeType::Ending: return "ending";
    }
    return "?";
}

}  // namespace

const BlockNode* SPDialog::GetBlockNode(int blockId) const { return FirstWithId(BlockNodes, blockId); }
const ExtraBlockNode* SPDialog::GetExtraBlockNode(int blockId) const { return FirstWithId(ExtraBlockNodes, blockId); }
const EndingNode* SPDialog::GetEndingNode(int blockId) const { return FirstWithId(EndingNodes, blockId); }

// Each kind has its own ids, so block 1 and ending 1 can exist side by side.
bool SPDialog::Has(const LinkTarget& target) const {
    switch (target.type) {
        case NodeType::Normal: return GetBlockNode(target.id) != nullptr;
        case NodeType::Extra: return GetExtraBlockNode(target.id) != nullptr;
        case NodeType::Ending: return GetEndingNode(target.id) != nullptr;
    }
    return false;
}

std::string SPDialog::FindFault() const {
    if (!GetBlockNode(0)) return "no block node 0";
    // The return type is spelled out because it cannot be deduced from the empty braces at the
    // end.
    auto checkLinks = [this](const char* kind, int id, const std::vector<LinkPort>& links) -> std::string {
        if (links.empty()) return fmt::format("{} node {} has no link", kind, id);
        for (const LinkPort& l : links) {
            // All three targets are checked, not just the one a player would follow, since the two
            // target orders may pick different ones. A port with only negative targets passes.
            const LinkTarget targets[] = {{NodeType::Normal, l.outBlock},
                                          {NodeType::Extra, l.outExtraBlock},
                                          {NodeType::Ending, l.outEnding}};
            for (const LinkTarget& t : targets)
                if (t.id >= 0 && !Has(t))
                    return fmt::format("{} node {} links to {} node {}, which does not exist", kind, id,
                                       KindName(t.type), t.id);
        }
        return {};
    };
    for (const BlockNode& n : BlockNodes) {
        // Ten links have the indexes 0 to 9, which still fit one digit.
        if (n.linkPort.size() > kMaxLinks)
            return fmt::format("block node {} has {} links (at most {})", n.ID, n.linkPort.size(), kMaxLinks);
        if (std::string fault = checkLinks("block", n.ID, n.linkPort); !fault.empty()) return fault;
    }
    for (const ExtraBlockNode& n : ExtraBlockNodes)
        if (std::string fault = checkLinks("extra", n.ID, n.linkPort); !fault.empty()) return fault;
    return {};
}

// ---- reading ----

void from_json(const nlohmann::json& j, LinkPort& l) {
// The JSON key is the field's own name, so renaming a field also changes the document format.
#define READ(member) Get(j, #member, l.member);
    NORVANE_SPD_LINK_MEMBERS(READ)
#undef READ
}

void from_json(const nlohmann::json& j, BlockNode& n) {
#define READ(member) Get(j, #member, n.member);
    NORVANE_SPD_BLOCK_MEMBERS(READ)
#undef READ
    Get(j, "linkPort", n.linkPort);
    Get(j, "Name", n.Name);
    Get(j, "Pic", n.Pic);
}

void from_json(const nlohmann::json& j, ExtraBlockNode& n) {
#define READ(member) Get(j, #member, n.member);
    NORVANE_SPD_EXTRA_MEMBERS(READ)
#undef READ
    Get(j, "linkPort", n.linkPort);
}

void from_json(const nlohmann::json& j, EndingNode& n) {
    Get(j, "ID", n.ID);
    Get(j, "index", n.index);
    Get(j, "rewardId", n.rewardId);
}

// The library finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of their types.
void from_json(const nlohmann::json& j, SPDialog& d) {
    Get(j, "Id", d.Id);
    Get(j, "Type", d.Type);
    Get(j, "Bg", d.Bg);
    Get(j, "BlockNodes", d.BlockNodes);
    Get(j, "ExtraBlockNodes", d.ExtraBlockNodes);
    Get(j, "EndingNodes", d.EndingNodes);
}

// Success means only that the text could be read; FindFault is not called here.
bool ReadJson(const std::string& text, SPDialog& out, JsonReadError& error) { return ContentJson::Read(text, out, error); }

}  // namespace Norvane::ArticleDialog
