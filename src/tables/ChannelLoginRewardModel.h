/*
 * Declares a reward row, with its channel, time span and mail, and an accessor that finds it by
 * id.
 */
#pragma once
// Login rewards by distribution channel.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ChannelLoginReward {
    int id = 0;
    int channelId = 0;
    int startTime = 0;
    int endTime = 0;
    int mailId = 0;
    std::string appVersion;
    bool isAvailable = false;
};
using ChannelLoginRewardTable = TableOf<ChannelLoginReward>;
NORVANE_DECLARE_TABLE(ChannelLoginReward);

class ChannelLoginRewardModel : public TableModel<ChannelLoginRewardModel, ChannelLoginReward> {
public:
    // Looks up by the row's id, not by channelId; null when there is no such row.
    const ChannelLoginReward* GetChannelLoginRewardById(int id) const { return FindById(id); }
};

}  // namespace Norvane
