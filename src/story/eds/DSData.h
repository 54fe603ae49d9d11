#pragma once
// A dialogue script: a small graph of nodes, each with its lines (or options) and the positions
// of the nodes that follow. Dream scenes read "Data/EDS/" + edsID (EDSDialogueModel), phone chats
// "Data/DS/" + the dialogue id (DialogueModelExtension). One JSON object read by member name; an
// absent member keeps the default below.
//
// A walk starts at position 0 of `nodes`. A node of lines goes on with next[0]; a node of options
// goes on with next[i] for the option at position i; -1 in the entry taken ends the walk. The
// answers of a walk are the chosen positions as decimal digits without separators
// (StringHelper::Answers2String / String2Answers), so a node offers at most ten options.
#include "engine/Math.h"
#include "ui/resources/FileUtility.h"

#include <string>
#include <vector>

namespace Norvane {

struct DialogueNode;

// One line or one option.
struct Comment {
    Comment() = default;
    // The script editor's form; the node is not kept.
    explicit Comment(const DialogueNode& /*node*/) {}

    std::string text;        // "%name" is the player's nickname
    int PointLocation = 0;   // dream scenes, first comment: camera point 1 to 10 (0 none)
    int PointState = 0;
    int StateGroup = 0;
    std::string extraData;   // dream scenes: a line's sound id, or a quick-time node's asset name
    bool visible = true;     // dream-scene options: false keeps the option out of the box
    std::string audioPath;
    std::string audioName;   // a voice for the line
    std::string spriteName;  // chats: sticker or picture; dream scenes: a type-1 node of lines
    float delay = 0;         // seconds
    int affinity = 0;
    std::string actionName;  // dream scenes: the line waits for the animation
    float showInterval = 0.2f;  // dream scenes: seconds per revealed character
    std::string dlgEffect;
    float disappearedTime = 0;  // dream-scene options: seconds until the option fades or is replaced
    int replaceIdx = -1;        // position of the comment that replaces this option; -1 none
    std::string rewardList;     // a decimal integer: the comment earns a reward
    bool isDefault = false;
};

// The node types (uType).
enum class DialogueNodeType : int {
    Lines = 0,     // the character's lines
    Options = 1,   // options (or the player's own lines, see the dream-scene player)
    Aside = 2,     // narration
    PathQte = 3,   // dream scenes: path quick-time event
    TouchQte = 4,  // dream scenes: touch quick-time event
};

struct DialogueNode {
    DialogueNode() = default;
    // The script editor's forms: only the id is kept, not the editor position.
    DialogueNode(const Engine::Rect& /*rect*/, int id) : ID(id) {}
    DialogueNode(Engine::Vector2 /*point*/, int id) : ID(id) {}

    std::vector<Comment> comment;
    int ID = 0;     // the node's number; nothing looks a node up by it
    int uType = 0;  // DialogueNodeType
    std::vector<int> next;  // positions in DSData::nodes; -1 ends the walk
};

struct DSData {
    // Answers keep one digit per options node.
    static constexpr std::size_t kMaxOptions = 10;

    int characterId = 0;
    int categoryId = 0;
    int ParentScene = 0;
    std::string Name;
    int ID = 0;
    std::vector<DialogueNode> nodes;

    // Empty for a script that can be walked; otherwise the first fault: a `next` entry other than
    // -1 outside `nodes`, or an options node (type 1) with more than kMaxOptions comments.
    std::string FindFault() const;
};

bool ReadJson(const std::string& text, DSData& out, JsonReadError& error);

// Loads a script through FileUtility::LoadJson with deciphering asked for, and refuses one that
// fails FindFault (logged with the path). None when nothing loads.
std::optional<DSData> LoadDialogueScript(const std::string& path);

}  // namespace Norvane
