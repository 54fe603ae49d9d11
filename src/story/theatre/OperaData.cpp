/*
 * Both lookups scan in list order and return pointers into the opera's own vectors, valid only
 * until those vectors change.
 */
#include "story/theatre/OperaData.h"

namespace Norvane::OperaData {

const BlockNode* Opera::GetNodeById(int id) const {
    for (const BlockNode& b : BlockNodes)
        if (b.ID == id) return &b;
    return nullptr;
}

const EndingNode* Opera::GetEndingNodeById(int id) const {
    for (const EndingNode& e : EndingNodes)
        if (e.ID == id) return &e;
    return nullptr;
}

}  // namespace Norvane::OperaData
