#pragma once
// An article: the branching text of one story card, read from the content file
// "Data/Article/<chr>/<articleID>" (the character and the file name of the card's ArticleAttr
// row) through FileUtility::LoadJson, deciphered when the data switch says so. The file is one
// JSON object read by member name; members a record does not know are ignored, missing ones
// keep the defaults below (0, the empty text, the empty list).
//
// The graph the reader walks: reading starts at the block whose ID is 0; a block leaves through
// its first port (outEnding -1: on to outBlock; outEnding 0 or more: the block ends the article
// at that ending); a cliff block (MEMORY_CLIFF) offers the choices of its block event, choice k
// continuing at the outBlock of port k. A block's text events are its story tags (RichText) of
// kind TI, NT and TK with a value above 0: event ids of this article. Ids of 0 or less (events,
// blockEventId) mean no event. A tab in a block's text is a line break.
#include "engine/RichText.h"

#include <string>
#include <vector>

namespace Norvane {

struct JsonReadError;

enum class BlockType : int { NORMAL = 0, MEMORY_CRACK = 1, MEMORY_CLIFF = 2 };
enum class ArticleEventType : int { TEXTEVENT = 0, BLOCKEVENT = 1 };
enum class TextEventType : int {
    IMAGE = 0,
    SOUND = 1,
    AWARDS = 2,
    CONSUM = 3,
    DIALOG = 4,
    THEATRICAL = 5,
    BRANCHSELETE = 6,
    TOPIC = 7,
    NOTE = 8,
};
// What a story tag of a block's text marks (the rich text's own kinds).
using BlockTagType = Engine::BlockTagType;

struct LinkPort {
    int outBlock = 0;   // -1: none
    int outEnding = 0;  // -1: none
};

struct BlockNode {
    int ID = 0;
    std::string text;       // with story tags; a tab stands for a line break
    std::string extraData;  // the editor's, not read
    int blockType = 0;      // BlockType
    int blockOpt = 0;       // 0 tap, 1 swipe; not read
    int textShowType = 0;   // 0 fade in, 1 typing; not read
    std::string blockBg;    // not read
    std::string blockBGM;   // music key from this block on; empty for none
    int blockEventId = 0;   // 0 or less: none
    std::vector<LinkPort> linkPort;

    BlockType GetBlockType() const { return static_cast<BlockType>(blockType); }
};

struct EndingNode {
    int ID = 0;
    int docId = 0;     // the ending's Doc text, reported with the ending
    int rewardId = 0;  // for the editor's summary; not read
};

struct BranchEvent {
    std::string Tips;     // the choice's label
    int BranchIndex = 0;  // 1-based port of the branching block
    int AwardId = 0;      // not read
};

struct ArticleEvent {
    int ID = 0;
    std::string Name;
    int EventType = 0;  // ArticleEventType
    int TextType = 0;   // TextEventType
    int Consum = 0;     // not read
    std::string Tips;
    // The resource by text type, as decimal text: picture icon (IMAGE), sound (SOUND), reward
    // (AWARDS, TOPIC, NOTE), standing-picture dialogue (DIALOG, and CONSUM as the reader plays
    // it), theatre (THEATRICAL); nothing for BRANCHSELETE.
    std::string Res;
    std::vector<BranchEvent> Branch;

    ArticleEventType GetEventType() const { return static_cast<ArticleEventType>(EventType); }
    TextEventType GetTextEventType() const { return static_cast<TextEventType>(TextType); }
};

struct Article {
    int Id = 0;       // the editor's id; not read
    std::string BGM;  // music key of the article; empty for none
    std::string BG;   // not read
    std::vector<BlockNode> BlockNodes;
    std::vector<EndingNode> EndingNodes;
    std::vector<ArticleEvent> Events;

    // The first record of that id in list order, or null.
    const BlockNode* GetNodeById(int id) const;
    const EndingNode* GetEndingNodeById(int id) const;
    const ArticleEvent* GetEventById(int id) const;

    // The content path of the article file of a card: "Data/Article/" + chr + "/" + articleID.
    static std::string FilePath(int chr, int articleID);
};

// Reads an article file's text (FileUtility::LoadJson finds it by argument-dependent lookup).
bool ReadJson(const std::string& text, Article& out, JsonReadError& error);

}  // namespace Norvane
