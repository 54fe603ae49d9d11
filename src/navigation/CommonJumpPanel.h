#pragma once
// The jump hub: the one way from a screen to another feature by a jump id (a Skip row). It has
// nothing to show: when it is created it carries out the row's section (open a screen, enter a
// scene, toast a text, open a web address) and closes itself a second later, whatever the jump
// did and also when no row has that id. Screens of the features above open through the typed
// entries beside this header (OpenStore, OpenRecharge, OpenFund, ...), which those features
// provide; screens without open data open by their class name.
//
//   CommonJumpPanel::Open(jumpId);                    // AlwayTop
//   CommonJumpPanel::Open(jumpId, UILevel::Level3);   // from a pop-up
//
// Sections (T = targetID, D = docId; "toast" = a toast of the text):
//   1  store goods T: looked for in the shop's recommend, fashion, catshop, random, dust lists;
//      found: the open store jumps to it, else StorePanel opens at it (id = T); not found: toast D
//   2  story card T: known to the player: the card's deep-diving chapters (its character and kind,
//      the card selected); otherwise toast 215
//   3  RechargePanel at row T          4  the lottery       5  the garden
//   6  FirstRechargePanel when event 5001's state is above 0, else toast D
//   7  FundInfoPanel (chrId = T) when event 2001's state is above 0, else toast D
//   8  toast T                         11 toast D
//   9, 10, 12, 13  the invitation codes, the temple fair, the spring festival, the total top-up
//      when the state of event 9001, 11001, 17001, 14001 is exactly 1, else toast D
//   14 the classic draw at pool T: the draw-count request (PGetLotteryCount), whose reply opens it
//   99 the web address of constant T in the browser (nothing without the constant)
//
// The reply to the draw-count request is handled here: with result 0 it opens the classic draw
// (OpenClassicDraw: the counters, the row's target pool, -1 without a row); any other result
// opens nothing. It does so also when the hub has closed before the reply came.
#include "net/RpcHandlers.h"
#include "ui/panels/UILevel.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>

namespace Norvane {

struct Skip;

class CommonJumpPanelData : public UIPanelData {
public:
    int id = 0;
};

class CommonJumpPanel : public UIPanel {
public:
    static constexpr float CloseDelay = 1;
    static constexpr int ArticleLockedText = 215;  // DocEnum article_locked
    static constexpr int FirstRechargeEvent = 5001;
    static constexpr int FundEvent = 2001;
    static constexpr int InvitationEvent = 9001;
    static constexpr int TempleEvent = 11001;
    static constexpr int SpringEvent = 17001;
    static constexpr int TotalTopUpEvent = 14001;

    enum Section {
        StoreGoods = 1,
        StoryCard = 2,
        Recharge = 3,
        CardLottery = 4,
        Garden = 5,
        FirstRecharge = 6,
        Fund = 7,
        TextToast = 8,
        InvitationCodes = 9,
        TempleFair = 10,
        DocToast = 11,
        SpringFestival = 12,
        TotalTopUp = 13,
        ClassicDraw = 14,
        WebAddress = 99,
    };

    static void Open(int jumpId, UILevel level = UILevel::AlwayTop);

    // The handler of the PGetLotteryCount reply.
    void OnReceivedLotteryCount(const RecordPtr& reply);
    // The draw-count request of a classic-draw row; its reply opens the draw at `pool`.
    static void RequestLotteryCount(int pool);

    // The row followed (none for an id without a row).
    const Skip* data() const { return data_; }

protected:
    void InitUI(const UIDataPtr& data) override;

private:
    void Jump(const Skip& row);
    void JumpToStore(const Skip& row);
    void JumpToStoryCard(const Skip& row);
    // Opens the screen when the event's state passes, else toasts the row's text.
    void OpenIfEvent(const Skip& row, int eventId, bool exactlyOne, const std::function<void()>& open);
    Engine::Routine DelayClose();

    std::shared_ptr<CommonJumpPanelData> mData;
    const Skip* data_ = nullptr;
};

}  // namespace Norvane
