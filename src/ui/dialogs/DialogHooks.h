#pragma once
// What the shared dialogs (message box, toasts, pop-up queue, loading screen) read from the
// layers above the UI: table texts and rows, the player's diamonds, the music. Those layers sit
// higher in the build order, so they fill these hooks at start-up. An unset hook answers the
// missing-row value (the Doc text "Error doc id {0}", no error row, no item row, no constant)
// and an unset action does nothing.
#include "core/util/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvane {

// An item and a count as the dialogs show them (the wire record's fields of that name);
// decompose above 0 marks a reward the server converted into other items.
struct DialogItem {
    std::int64_t item_uid = 0;
    int item_id = 0;
    int count = 0;
    int decompose = 0;
};

// One reward row: a bundle of "id&count" pairs.
struct DialogReward {
    int id = 0;
    std::string itemList;
};

// What the dialogs read of an item row.
struct DialogItemRow {
    std::string name;
    bool visible = false;
};

// What the pop-up queue reads of a road-map node.
struct DialogRoadNode {
    int Type = 0;
    int Icon = 0;
};

class DialogHooks : public Singleton<DialogHooks> {
    NORVANE_SINGLETON(DialogHooks);

public:
    std::function<std::string(int docId)> docText;                        // DocModel.GetDocContentById
    std::function<std::optional<std::string>(int errorId)> errorText;     // ErrorCode row's cnDesc
    std::function<std::optional<int>(int id)> constInt;                   // ConstDataModel.GetIntById
    std::function<std::optional<DialogItemRow>(int itemId)> itemRow;      // ItemModel.GetItemByIdFast
    std::function<bool(const std::vector<DialogReward>&)> rewardsVisible;  // ItemModel.CheckHasVisible
    std::function<std::optional<DialogRoadNode>(int id)> roadNode;        // RPdiagramModel.GetRPdiagramById
    std::function<std::int64_t()> playerDiamond;                          // PlayerInfoProxy.playerInfo.diamond
    std::function<void(float fadeSeconds)> stopBgm;                       // AudioManager.Stop(Bgm, fade)
    std::function<bool(const std::string& spriteName)> hasIcon;           // AtlasManager.GetIconByName

    static std::string DocText(int docId);
    static std::optional<std::string> ErrorText(int errorId);
    static std::optional<int> ConstInt(int id);
    static std::optional<DialogItemRow> ItemRow(int itemId);
    // False for an empty list; otherwise whether some entry's item row is visible.
    static bool HasVisible(const std::vector<DialogItem>& items);
    static bool HasVisible(const std::vector<DialogReward>& rewards);
    static std::optional<DialogRoadNode> RoadNode(int id);
    static std::int64_t PlayerDiamond();
    static void StopBgm(float fadeSeconds);
    static bool HasIcon(const std::string& spriteName);

private:
    DialogHooks() = default;
};

}  // namespace Norvane
