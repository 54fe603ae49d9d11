#pragma once
// What an opener hands the standing-picture dialogue player (StandingPicDialogPanel): the dialogue
// to play, or the lines of a static dialogue, and what it wants back.
//
//   auto data = std::make_shared<StandingPicDialogPanelData>();
//   data->m_SPDialogMsgBody.Id = 12;
//   data->EndingCallback = [](int ending) { ... };   // the ending node's index, 0 for back
//   UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data);
//
// StandingPicDialog::Start / StartRecord fill it for the common cases. The player keeps the data
// until it is destroyed; a finish reply that comes after the player closed still reaches
// requestFinishCb.
#include "story/spd/SPDialogMsgBody.h"
#include "ui/panels/UIPanelData.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SprotoType {
class ItemData;
class SPDialogData;
}  // namespace SprotoType

namespace Norvane {

class StandingPicDialogPanelData : public UIPanelData {
public:
    using ItemList = std::vector<std::shared_ptr<SprotoType::ItemData>>;

    // bg_id: the hour of the current server time.
    StandingPicDialogPanelData();

    // The dialogue to play; required unless staticDialog holds lines.
    SPDialogMsgBody m_SPDialogMsgBody;
    // Called once when the player ends: the ending node's index, 0 for the back button, 1 after
    // a static dialogue. Not called when the top-bar back (BreakCallback) closes the player.
    std::function<void(int)> EndingCallback;
    // A replay: nothing is reported, skipping is allowed, outfits and the background hour come
    // from `record`.
    bool isRecord = false;
    // The server's record of an earlier play; its choice digits are replayed whenever it is set.
    std::shared_ptr<SprotoType::SPDialogData> record;
    // Sent with the finish report; openers inside a scene set hour + 100 x their scene number.
    int bg_id = 0;
    // When set, a top bar with a back button closes the player and calls this instead.
    std::function<void()> BreakCallback;
    // Static dialogue: the character whose lover badge shows, the name on the plate, the lines
    // (each removed as it is shown).
    int staticDialogChr = 0;
    std::optional<std::string> staticDialogName;
    std::optional<std::deque<std::string>> staticDialog;
    // The reward items of an accepted finish report, before the reward box.
    std::function<void(const ItemList&)> requestFinishCb;
    // Shows the back button, which ends the dialogue with index 0.
    bool showBack = false;
    // A picture under "Textures/Texture/SpdsBG/" shown behind the dialogue (empty: none).
    std::string recordBg;

    // The choice indexes to replay: one per decimal digit of record's data, other characters
    // skipped; none without a record.
    std::optional<std::vector<int>> GetRecord() const;
    // Static lines are given (at least one).
    bool IsStatic() const { return staticDialog && !staticDialog->empty(); }
};

}  // namespace Norvane
