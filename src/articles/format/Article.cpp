/*
 * Turns the JSON text of an article into its records and finds blocks, endings and events by id.
 * ReadJson hands the text to ContentJson::Read; the from_json functions then fill the tree from
 * the article down, nested lists going through the overload of their element type. They sit in the
 * namespace of the records because nlohmann::json finds them by argument-dependent lookup.
 */
#include "articles/format/Article.h"

#include "core/util/ContentJson.h"
#include "ui/resources/FileUtility.h"

namespace Norvane {
using ContentJson::Get;

// "None" has to be written as -1: a member left out keeps the default 0, which names block 0 or
// ending 0.
void from_json(const nlohmann::json& j, LinkPort& p) {
    Get(j, "outBlock", p.outBlock);
    Get(j, "outEnding", p.outEnding);
}

void from_json(const nlohmann::json& j, BlockNode& b) {
    Get(j, "ID", b.ID);
    Get(j, "text", b.text);
    Get(j, "extraData", b.extraData);
    Get(j, "blockType", b.blockType);
    Get(j, "blockOpt", b.blockOpt);
    Get(j, "textShowType", b.textShowType);
    Get(j, "blockBg", b.blockBg);
    Get(j, "blockBGM", b.blockBGM);
    Get(j, "blockEventId", b.blockEventId);
    Get(j, "linkPort", b.linkPort);
}

void from_json(const nlohmann::json& j, EndingNode& e) {
    Get(j, "ID", e.ID);
    Get(j, "docId", e.docId);
    Get(j, "rewardId", e.rewardId);
}

void from_json(const nlohmann::json& j, BranchEvent& b) {
    Get(j, "Tips", b.Tips);
    Get(j, "BranchIndex", b.BranchIndex);
    Get(j, "AwardId", b.AwardId);
}

void from_json(const nlohmann::json& j, ArticleEvent& e) {
    Get(j, "ID", e.ID);
    Get(j, "Name", e.Name);
    Get(j, "EventType", e.EventType);
    Get(j, "TextType", e.TextType);
    Get(j, "Consum", e.Consum);
    Get(j, "Tips", e.Tips);
    Get(j, "Res", e.Res);
    Get(j, "Branch", e.Branch);
}

void from_json(const nlohmann::json& j, Article& a) {
    Get(j, "Id", a.Id);
    Get(j, "BGM", a.BGM);
    Get(j, "BG", a.BG);
    Get(j, "BlockNodes", a.BlockNodes);
    Get(j, "EndingNodes", a.EndingNodes);
    Get(j, "Events", a.Events);
}

// The pointer leads into the BlockNodes list, so it is valid only while the article lives and the
// list is unchanged.
const BlockNode* Article::GetNodeById(int id) const {
    for (const BlockNode& b : BlockNodes)
        if (b.ID == id) return &b;
    return nullptr;
}

const EndingNode* Article::GetEndingNodeById(int id) const {
    for (const EndingNode& e : EndingNodes)
        if (e.ID == id) return &e;
    return nullptr;
}

const ArticleEvent* Article::GetEventById(int id) const {
    for (const ArticleEvent& e : Events)
        if (e.ID == id) return &e;
    return nullptr;
}

// The path carries no extension: chr 1 and articleID 3101 give "Data/Article/1/3101".
std::string Article::FilePath(int chr, int articleID) {
    return "Data/Article/" + std::to_string(chr) + "/" + std::to_string(articleID);
}

bool ReadJson(const std::string& text, Article& out, JsonReadError& error) {
    return ContentJson::Read(text, out, error);
}

}  // namespace Norvane
