#pragma once
// The time-limited offers the server may push. The rules that choose an offer live on the
// server; the client only checks that the offer it was sent has a row.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct TimeLimitPackPush {
    int id = 0;
    int type = 0;
    bool isReusable = false;
    int priority = 0;
    int cond_taskLevel = 0;
    int cond_cardsMin = 0;
    int cond_cardsMax = 0;
    int cond_totalRPMin = 0;
    int cond_totalRPMax = 0;
    int limitTime = 0;
    std::string packId;
    int exReward = 0;
};
using TimeLimitPackPushTable = TableOf<TimeLimitPackPush>;
NORVANE_DECLARE_TABLE(TimeLimitPackPush);

class TimeLimitPackPushModel : public TableModel<TimeLimitPackPushModel, TimeLimitPackPush> {
public:
    const TimeLimitPackPush* GetTimeLimitPackPushById(int id) const { return FindById(id); }
};

}  // namespace Norvane
