#pragma once
// The dialogue editor's database and its three export routines. The editor itself (a node graph
// in the development build) is not part of the program; nothing in the game calls these. They
// are the writer of the standing-picture documents:
//
//   Export         refuses every dialogue set in which a node links back to the start (a target
//                  of 0) or an extra node has id 0; otherwise writes exportPath + Id + ".json"
//                  per dialogue and exportConfigPath + "spds_config.json" (the rewarding nodes)
//   ExportSPDInfo  the same check as a report, exportConfigPath + "spd_info_config.txt"
//   ExportConfig   a count of the characters of every line of the lover and main-line dialogues,
//                  exportConfigPath + "SPDChatacterCount.txt"
//
// Each reads every "*.json" below filePath (sub-folders too, in path order) as one Dialogue; a
// dialogue whose Id is 0 or less is skipped. A file that does not read as a Dialogue stops the
// routine with a log line, before anything is written. Paths are joined by plain concatenation,
// so folder arguments end with a separator. Each calls cb once it has written its files; a
// refused export or a failed write does not call it.
#include "engine/Math.h"
#include "story/spd/S_Dialogue.h"
#include "ui/resources/FileUtility.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::OBDS {

class SPD_EditorDB {
public:
    // ---- vocabulary of the editor's fields and reports ----
    static constexpr std::array<std::string_view, 6> DialogTypeStrs{"文章", "其他", "主线", "地点", "物品", "恋人"};
    static constexpr std::array<std::string_view, 2> MainStrs{"主线剧情", "新手引导"};
    static constexpr std::array<std::string_view, 4> OtherStrs{"RP立绘", "天赋立绘", "美梦立绘", "隐藏成就"};
    static constexpr std::array<std::string_view, 4> PlaceStrs{"房间RP互动点", "房间恋人互动点", "后花园RP立绘",
                                                               "后花园恋人立绘"};
    static constexpr std::array<std::string_view, 3> ItemStrs{"送礼反馈", "手办反馈", "时装反馈"};
    static constexpr std::array<std::string_view, 3> LoverStrs{"恋人过程", "约会", "恋人事件"};
    static constexpr std::array<std::string_view, 5> BlockCharaStrs{"玩家", "角色", "互动", "旁白", "其他"};
    static constexpr std::array<std::string_view, 4> PositionStrs{"左", "中", "右", "前"};
    static constexpr std::array<std::string_view, 8> CharacterStrs{"沈川", "林夜", "顾言", "苏白",
                                                                   "小猫", "编辑部", "路人", "？？？"};

    // The editor's link: the document's keys plus the rectangle of its handle.
    struct LinkPort {
        int outBlock = -1;
        int outExtraBlock = -1;
        int outEnding = -1;
        std::string text;
        bool visible = true;
        float replaceTime = -1;
        int replaceId = -1;
        int interactiveId = 0;
        Engine::Rect outRect;
    };

    struct BlockNode {
        int ID = 0;
        int CharacterType = 0;
        int Position = 0;
        int CharacterId = 0;
        bool SelectNotReview = false;
        std::string Emoji, Action, SpecialAction, OtherName;
        int OtherPic = 0;
        int ShowSpeed = 0;
        std::string Show, Sound, BgEffect, Bg;
        int Award = 0;
        std::string Item;
        int CGShow = 0;
        int AdditionImage = 0;
        bool KeyOption = false;
        int Bgm = 0;
        bool NoSpeak = false;
        bool VoiceOver = false;
        std::string extraData;
        std::vector<LinkPort> linkPort;
        Engine::Rect rect, rectRaw;
        std::string errStr;

        // An empty node: no links, at (20, 200), 300 by 100.
        BlockNode();
        // One link, below the given rectangle (y + 200), 300 by 100, in the middle slot.
        BlockNode(const Engine::Rect& from, int id, int characterId);
        // One link, a 10 by 10 handle at (x + 110, y - 10), in the middle slot; no reward, music
        // or CG (-1).
        BlockNode(Engine::Vector2 at, int id, int characterId);
        // linkCount links, at the point, 300 by 100, in the middle slot.
        BlockNode(Engine::Vector2 at, int linkCount, int id, int characterId, bool unused);

        // "未连接块或结局" when a link leads nowhere (all three targets -1), else none.
        std::optional<std::string> UpdateErr() const;
    };

    struct ExtraBlockNode {
        int ID = 0;
        bool BindNext = false, ScreenBlack = false, ScreenShake = false;
        int ScreenWhite = 0;
        std::string ImageDisplay, TimelineCG;
        int SwitchBG = 0;
        bool CharacterFadeOut = false, CharacterFadeIn = false, ChangeFashion = false;
        int ChangeFashionCharacter = 0;
        std::string ChangeFashionIds;
        int PerformType = 0, PerformState = 0, PerformPhoto = 0;
        std::string PerformCharacterName;
        int PerformCharacterBg = 0;
        int PerformMessageState = 0;
        std::string PerformMessageTitle;
        std::vector<LinkPort> linkPort;
        Engine::Rect rect, rectRaw;

        // Defaulted in the .cpp: defaulted here, clang takes the node for not default-constructible
        // inside this class (std::optional, the JSON reader).
        ExtraBlockNode();
        // One link, a 10 by 10 handle at (x + 110, y - 10); no screen text, background, outfit
        // character, photo or call background (-1).
        ExtraBlockNode(Engine::Vector2 at, int id);
    };

    struct EndingNode {
        int ID = 0;
        int index = 1;
        Engine::Rect rect, rectRaw;

        EndingNode();  // defaulted in the .cpp, as above
        // At the point, 300 by 50.
        EndingNode(Engine::Vector2 at, int id);
    };

    // One selected node of the graph: exactly one of the three, or none for the empty form.
    struct NodeSelection {
        std::optional<BlockNode> block;
        std::optional<ExtraBlockNode> extra;
        std::optional<EndingNode> ending;
    };

    // One dialogue as the editor keeps it (one JSON file per dialogue). Only Id, Type, Bg and the
    // three node lists reach the exported document.
    struct Dialogue {
        int Id = 0;
        int Type = 0;     // a DialogTypeStrs index
        int SubType = 0;  // an index into the kind's sub-kind list
        int Chara = 0;
        std::string Bg;
        std::string DialogName;
        std::map<int, std::string> BlockErrStrs;
        std::vector<BlockNode> BlockNodes;
        std::vector<ExtraBlockNode> ExtraBlockNodes;
        std::vector<EndingNode> EndingNodes;
        std::vector<NodeSelection> selectedNodes;

        Dialogue() = default;
        Dialogue(int id, std::string title, int type, int subType, int chara);

        // The block node at that position of BlockNodes (a position, not an ID), or none.
        const BlockNode* GetNodeById(int id) const;
        // BlockErrStrs becomes the UpdateErr text of every block node that has one, by ID.
        void UpdateDiagsInfo();
    };

    // ---- the editor window's state ----
    std::string videRoot;
    int skinIndex = 0;
    int startID = 0;
    int curFocusID = 0;
    bool autosave = true;
    bool bCenterAll = false;
    std::optional<Dialogue> CurrentDia;
    std::vector<Dialogue> Dialogues;

    // A random id from 100000 to 999998 that no dialogue of Dialogues has.
    int setUniqueDialogID() const;
    // The first dialogue with that Id, or none.
    Dialogue* GetDialogueById(int id);
    // The editor stores its files itself: this does nothing.
    void Save(const Dialogue& dialogue) const;

    // The export record of a dialogue; none when it may not be exported (an extra node with id 0,
    // or a link of a block or extra node with a target of 0).
    static std::optional<S_Dialogue> ToExport(const Dialogue& dialogue);
    // The rewarding block nodes of a dialogue (Award above 0), in node order.
    static S_DialogueConfig ToConfig(const Dialogue& dialogue);

    // The three export routines (see the top of this file). Export answers whether it wrote.
    static bool Export(const std::string& filePath, const std::string& exportPath, const std::string& exportConfigPath,
                       const std::function<void()>& cb);
    static bool ExportSPDInfo(const std::string& filePath, const std::string& exportConfigPath,
                              const std::function<void()>& cb);
    static bool ExportConfig(const std::string& filePath, const std::string& exportPath,
                             const std::string& exportConfigPath, const std::function<void()>& cb);

    // The characters of a line that the count report counts: all but spaces and punctuation.
    static int CountCharacters(std::string_view text);
};

// An editor file: one Dialogue in JSON (rectangles as [x, y, width, height]).
bool ReadJson(const std::string& text, SPD_EditorDB::Dialogue& out, JsonReadError& error);
std::string WriteJson(const SPD_EditorDB::Dialogue& dialogue);

}  // namespace Norvane::OBDS
