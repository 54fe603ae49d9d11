#pragma once
// One request to the message box, and the open data of the reward panel that carries one.
#include "ui/dialogs/DialogItem.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvane {

enum class MessageBoxStyle { OK = 0, OKCancel = 1, Reward = 2, InputField = 3, UseItem = 4, SelectPayType = 5 };
enum class MsgBoxBtnType { OK = 0, Cancel = 1, Nothing = 2 };
enum class MsgBoxPayType { Ali = 0, Wechat = 1 };

using MsgBoxCallback = std::function<void(MsgBoxBtnType)>;
using MsgBoxInputCallback = std::function<void(MsgBoxBtnType, const std::string&)>;
using MsgBoxSelectPayCallback = std::function<void(MsgBoxPayType)>;

struct MsgBoxInfo {
    int mSeq = 0;
    MessageBoxStyle mStyle = MessageBoxStyle::OK;
    std::vector<DialogReward> mRewards;
    std::vector<DialogItem> mItems;
    std::string mOKTxt;
    std::string mCancelTxt;
    std::string mContentTxt;
    std::string mTitleTxt;
    bool mShowDiamond = false;
    MsgBoxCallback mCallback;
    MsgBoxInputCallback mInputCallback;
    MsgBoxSelectPayCallback mSelectPayCallback;
};

// The reward panel's open data: the request it shows; it calls info.mCallback with OK once the
// player has gone through the items. With skipReward no cells are shown and the panel goes
// straight on to the screens that follow the rewards.
class RewardPanelData : public UIPanelData {
public:
    MsgBoxInfo info;
    bool skipReward = false;
};

}  // namespace Norvane
