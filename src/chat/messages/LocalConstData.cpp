/*
 * Looks up each delay by its id on every call and keeps no copy here, so callers get what the
 * table then holds.
 */
#include "chat/messages/LocalConstData.h"

#include "tables/ConstDataModel.h"

namespace Norvane {

float LocalConstData::MsgMinDelayTime() { return ConstDataModel::Instance().GetFloatById(MsgMinDelayTimeId); }
float LocalConstData::OneCharDelayTime() { return ConstDataModel::Instance().GetFloatById(OneCharDelayTimeId); }
float LocalConstData::MsgInputStateDelay() { return ConstDataModel::Instance().GetFloatById(MsgInputStateDelayId); }

}  // namespace Norvane
