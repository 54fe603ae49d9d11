#pragma once
// A standing-picture dialogue document: "Data/SPDialog/" + the dialogue id, one JSON object read
// by member name. An absent member reads as the zero value of its field (0, false, empty), so 0 is
// a real node id and documents write -1 wherever they mean "none".
//
//   SPDialog        Id, Type (0 article ... 5 lover), Bg, BlockNodes, ExtraBlockNodes, EndingNodes
//   BlockNode       a line or a choice; block node 0 starts every scene
//   ExtraBlockNode  a performance (screen effect, outfit change, phone show, background switch)
//   EndingNode      ends the scene with its `index`
//   LinkPort        one link of a node: one target (block, extra or ending), its text
//
// Lookups answer the first node of an id (a linear search, as the documents are small).
// FindFault() names the first way in which a document cannot be played (see there); the data
// services refuse such a document at load.
#include "story/spd/SPDialogCharType.h"

#include "ui/resources/FileUtility.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvane::ArticleDialog {

// The three node kinds where they share one table.
enum class NodeType : int { Normal = 0, Extra = 1, Ending = 2 };

// Where a link leads.
struct LinkTarget {
    NodeType type = NodeType::Normal;
    int id = 0;
    bool operator==(const LinkTarget&) const = default;
};

struct LinkPort {
    int outBlock = 0;       // target block node id; -1 none
    int outExtraBlock = 0;  // target extra node id; -1 none
    int outEnding = 0;      // target ending node id; -1 none
    std::string text;       // the line or the choice; "%name" is the player's nickname
    bool visible = false;   // offered as a choice (hidden links replace timed choices)
    float replaceTime = 0;  // > 0: seconds until the choice is replaced by link `replaceId`
    int replaceId = 0;      // index in the node's links of the replacing link; -1 none
    int interactiveId = 0;  // written by the editor, read by no player

    // The standing-picture player's order: the ending, else the block, else the extra node (the
    // first target that is 0 or more); none when all three are negative (the scene stays).
    std::optional<LinkTarget> PlayerTarget() const;
    // The simple dialog walker's order: block, extra, ending.
    std::optional<LinkTarget> WalkerTarget() const;
};

struct BlockNode {
    int ID = 0;
    int CharacterType = 0;  // SPDialogCharType
    int Position = 0;       // SPDialogPosition (figures/SPDialogPosition.h)
    int CharacterId = 0;    // zero-based: the character is CharEnum CharacterId + 1
    bool SelectNotReview = false;
    std::string Emoji;          // SkeletonAction row id in decimal
    std::string Action;         // the same form
    std::string SpecialAction;  // the same form
    std::string OtherName;
    int OtherPic = 0;
    int ShowSpeed = 0;
    std::string Show;   // "1" box animation, "2" hide the speaker when moving on
    std::string Sound;  // voice id in decimal
    std::string BgEffect;
    std::string Bg;
    int Award = 0;  // > 0: a rewarding node
    std::string Item;
    int CGShow = 0;
    int AdditionImage = 0;
    bool KeyOption = false;
    int Bgm = 0;
    bool NoSpeak = false;
    bool VoiceOver = false;
    std::string extraData;
    std::vector<LinkPort> linkPort;
    std::string Name;  // read, never written by the editor, used by no player
    int Pic = 0;       // the same

    SPDialogCharType CharType() const { return static_cast<SPDialogCharType>(CharacterType); }
    // The links offered as choices, in list order.
    std::vector<const LinkPort*> VisibleLinks() const;
    // A PLAYER node with two or more visible links is a choice; any other node is a line, which
    // takes its text and target from the first link (LineLink).
    bool IsChoice() const;
    const LinkPort* LineLink() const { return linkPort.empty() ? nullptr : &linkPort.front(); }
};

struct ExtraBlockNode {
    int ID = 0;  // never 0
    bool BindNext = false;
    bool ScreenBlack = false;
    bool ScreenShake = false;
    int ScreenWhite = 0;       // >= 1: Doc text on the words panel
    std::string ImageDisplay;  // atlas sprite shown full screen
    std::string TimelineCG;    // template under "Prefabs/FirstMeet/"
    int SwitchBG = 0;          // the same id form as SPDialog::Bg; 0 and -1 unchanged
    bool CharacterFadeOut = false;
    bool CharacterFadeIn = false;
    bool ChangeFashion = false;
    int ChangeFashionCharacter = 0;  // CharEnum (1-based); -1 none
    std::string ChangeFashionIds;
    int PerformType = 0;   // 0 none, 1 video call, 2 voice call, 3 phone messages
    int PerformState = 0;  // calls: 1 outgoing, 2 incoming, 3 goes on, 4 ends
    int PerformPhoto = 0;
    std::string PerformCharacterName;
    int PerformCharacterBg = 0;
    int PerformMessageState = 0;  // 1 opens the phone messages, 2 closes them
    std::string PerformMessageTitle;
    std::vector<LinkPort> linkPort;  // only the first is followed
};

struct EndingNode {
    int ID = 0;
    int index = 0;     // handed to the opener of the scene
    int rewardId = 0;  // always 0 in exported documents
};

struct SPDialog {
    // A dialogue node may link to at most this many places: a choice is recorded as one digit.
    static constexpr std::size_t kMaxLinks = 10;

    int Id = 0;
    int Type = 0;
    std::string Bg;
    std::vector<BlockNode> BlockNodes;
    std::vector<ExtraBlockNode> ExtraBlockNodes;
    std::vector<EndingNode> EndingNodes;

    const BlockNode* GetBlockNode(int blockId) const;
    const ExtraBlockNode* GetExtraBlockNode(int blockId) const;
    const EndingNode* GetEndingNode(int blockId) const;
    // Whether the node a target names exists.
    bool Has(const LinkTarget& target) const;

    // Empty for a playable document; otherwise the first fault: no block node 0, a block or extra
    // node without links, a block node with more than kMaxLinks links, or a link target (0 or
    // more) that names no node of its kind.
    std::string FindFault() const;
};

// The document reader of FileUtility::LoadJson.
bool ReadJson(const std::string& text, SPDialog& out, JsonReadError& error);

}  // namespace Norvane::ArticleDialog
