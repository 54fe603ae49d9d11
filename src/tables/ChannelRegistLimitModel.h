/*
 * Declares a row with an availability flag and two counts, and an accessor that finds it by id.
 */
#pragma once
// Registration limits by distribution channel.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ChannelRegistLimit {
    int id = 0;
    bool isAvailable = false;
    int numAlarm = 0;
    int numLimit = 0;
};
using ChannelRegistLimitTable = TableOf<ChannelRegistLimit>;
NORVANE_DECLARE_TABLE(ChannelRegistLimit);

class ChannelRegistLimitModel : public TableModel<ChannelRegistLimitModel, ChannelRegistLimit> {
public:
    // Returns the row as stored, whatever isAvailable says; null without a row.
    const ChannelRegistLimit* GetChannelRegistLimitById(int id) const { return FindById(id); }
};

}  // namespace Norvane
