#pragma once
// The entries every feature plays standing-picture dialogues through. A dialogue is one id: its
// SPDialogue row and its document "Data/SPDialog/" + id; -1 means "no dialogue".
//
//   StandingPicDialog::Start(UILevel::Level2, 12, [](int ending) { ... });
//   StandingPicDialog::StartRecord(UILevel::Level1, 12, done, record, /*showBack=*/true);
//
// A dialogue whose row has showType 2 plays in the simple dialog box (SimpleDialogPanel, opened
// by name) and then calls back with 0; every other one (a missing row too) plays in
// StandingPicDialogPanel. Callers that need more of StandingPicDialogPanelData open the panel
// themselves; a direct open always plays in the full player.
#include "ui/panels/UILevel.h"

#include <functional>
#include <memory>

namespace SprotoType {
class SPDialogData;
}

namespace Norvane {

class StandingPicDialog {
public:
    static constexpr int kNoDialogue = -1;
    static constexpr int kSimpleShowType = 2;

    // A live play; -1 calls back with 0 at once and opens nothing.
    static void Start(UILevel uiLevel, int spdId, std::function<void(int)> endingCallBack);
    // A replay from the server's record (nothing is reported; the record's choices replay).
    static void StartRecord(UILevel uiLevel, int spdId, std::function<void(int)> endingCallBack,
                            std::shared_ptr<SprotoType::SPDialogData> record, bool showBack);
    // The simple dialog box on the layer; the callback runs once the server accepted its report.
    static void StartSimpleDialog(UILevel uiLevel, int spdId, std::function<void()> endingCallBack);

private:
    // The simple box for a showType-2 row (true), else nothing (false).
    static bool TrySimple(UILevel uiLevel, int spdId, const std::function<void(int)>& endingCallBack);
};

}  // namespace Norvane
