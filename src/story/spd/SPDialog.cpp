#include "story/spd/SPDialog.h"

#include "core/util/ContentJson.h"

#include <fmt/format.h>

namespace Norvane::ArticleDialog {

using ContentJson::Get;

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

std::vector<const LinkPort*> BlockNode::VisibleLinks() const {
    std::vector<const LinkPort*> out;
    for (const LinkPort& l : linkPort)
        if (l.visible) out.push_back(&l);
    return out;
}

bool BlockNode::IsChoice() const {
    if (CharType() != SPDialogCharType::PLAYER) return false;
    std::size_t visible = 0;
    for (const LinkPort& l : linkPort) visible += l.visible ? 1 : 0;
    return visible >= 2;
}

namespace {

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
    auto checkLinks = [this](const char* kind, int id, const std::vector<LinkPort>& links) -> std::string {
        if (links.empty()) return fmt::format("{} node {} has no link", kind, id);
        for (const LinkPort& l : links) {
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
    Get(j, "outBlock", l.outBlock);
    Get(j, "outExtraBlock", l.outExtraBlock);
    Get(j, "outEnding", l.outEnding);
    Get(j, "text", l.text);
    Get(j, "visible", l.visible);
    Get(j, "replaceTime", l.replaceTime);
    Get(j, "replaceId", l.replaceId);
    Get(j, "interactiveId", l.interactiveId);
}

void from_json(const nlohmann::json& j, BlockNode& n) {
    Get(j, "ID", n.ID);
    Get(j, "CharacterType", n.CharacterType);
    Get(j, "Position", n.Position);
    Get(j, "CharacterId", n.CharacterId);
    Get(j, "SelectNotReview", n.SelectNotReview);
    Get(j, "Emoji", n.Emoji);
    Get(j, "Action", n.Action);
    Get(j, "SpecialAction", n.SpecialAction);
    Get(j, "OtherName", n.OtherName);
    Get(j, "OtherPic", n.OtherPic);
    Get(j, "ShowSpeed", n.ShowSpeed);
    Get(j, "Show", n.Show);
    Get(j, "Sound", n.Sound);
    Get(j, "BgEffect", n.BgEffect);
    Get(j, "Bg", n.Bg);
    Get(j, "Award", n.Award);
    Get(j, "Item", n.Item);
    Get(j, "CGShow", n.CGShow);
    Get(j, "AdditionImage", n.AdditionImage);
    Get(j, "KeyOption", n.KeyOption);
    Get(j, "Bgm", n.Bgm);
    Get(j, "NoSpeak", n.NoSpeak);
    Get(j, "VoiceOver", n.VoiceOver);
    Get(j, "extraData", n.extraData);
    Get(j, "linkPort", n.linkPort);
    Get(j, "Name", n.Name);
    Get(j, "Pic", n.Pic);
}

void from_json(const nlohmann::json& j, ExtraBlockNode& n) {
    Get(j, "ID", n.ID);
    Get(j, "BindNext", n.BindNext);
    Get(j, "ScreenBlack", n.ScreenBlack);
    Get(j, "ScreenShake", n.ScreenShake);
    Get(j, "ScreenWhite", n.ScreenWhite);
    Get(j, "ImageDisplay", n.ImageDisplay);
    Get(j, "TimelineCG", n.TimelineCG);
    Get(j, "SwitchBG", n.SwitchBG);
    Get(j, "CharacterFadeOut", n.CharacterFadeOut);
    Get(j, "CharacterFadeIn", n.CharacterFadeIn);
    Get(j, "ChangeFashion", n.ChangeFashion);
    Get(j, "ChangeFashionCharacter", n.ChangeFashionCharacter);
    Get(j, "ChangeFashionIds", n.ChangeFashionIds);
    Get(j, "PerformType", n.PerformType);
    Get(j, "PerformState", n.PerformState);
    Get(j, "PerformPhoto", n.PerformPhoto);
    Get(j, "PerformCharacterName", n.PerformCharacterName);
    Get(j, "PerformCharacterBg", n.PerformCharacterBg);
    Get(j, "PerformMessageState", n.PerformMessageState);
    Get(j, "PerformMessageTitle", n.PerformMessageTitle);
    Get(j, "linkPort", n.linkPort);
}

void from_json(const nlohmann::json& j, EndingNode& n) {
    Get(j, "ID", n.ID);
    Get(j, "index", n.index);
    Get(j, "rewardId", n.rewardId);
}

void from_json(const nlohmann::json& j, SPDialog& d) {
    Get(j, "Id", d.Id);
    Get(j, "Type", d.Type);
    Get(j, "Bg", d.Bg);
    Get(j, "BlockNodes", d.BlockNodes);
    Get(j, "ExtraBlockNodes", d.ExtraBlockNodes);
    Get(j, "EndingNodes", d.EndingNodes);
}

bool ReadJson(const std::string& text, SPDialog& out, JsonReadError& error) { return ContentJson::Read(text, out, error); }

}  // namespace Norvane::ArticleDialog
