/*
 * Holds one theatre in the proxy's Data and walks it by an index into its block list. Moves go
 * through MakeCurrent, which turns a block id into that index, and Current turns the index back
 * into a block or null. The returned pointers refer to the stored theatre and end with it.
 */
#include "story/theatre/TheatreProxy.h"

namespace Norvane {

using TheatreData::BlockNode;
using TheatreData::Theatre;

TheatreProxy::TheatreProxy() : Proxy(Name, Theatre{}) {}

const Theatre& TheatreProxy::SData() const {
    static const Theatre empty;
    // The pointer form of any_cast gives null instead of throwing when Data holds another type;
    // callers then get the shared empty theatre.
    const auto* t = std::any_cast<Theatre>(&Data);
    return t ? *t : empty;
}

void TheatreProxy::SetSData(Theatre theatre) {
    Data = std::move(theatre);
    // The index belongs to the old block list and would point at an unrelated block in the new
    // one.
    current_.reset();
}

void TheatreProxy::MakeCurrent(int id) {
    // Cleared before the search, so an unknown id leaves no current block instead of the previous
    // one.
    current_.reset();
    const auto& blocks = SData().BlockNodes;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].ID == id) {
            current_ = i;
            return;
        }
}

void TheatreProxy::LoadData(int theatreId) {
    if (theatreId < 1) return;
    auto loaded = FileUtility::LoadJson<Theatre>("Data/TheatreData/" + std::to_string(theatreId), true);
    SetSData(loaded ? std::move(*loaded) : Theatre{});
    MakeCurrent(0);
}

const BlockNode* TheatreProxy::Current() const {
    const auto& blocks = SData().BlockNodes;
    return current_ && *current_ < blocks.size() ? &blocks[*current_] : nullptr;
}

const BlockNode* TheatreProxy::CurNode() {
    if (!Current()) MakeCurrent(0);
    return Current();
}

const BlockNode* TheatreProxy::NextBlock() {
    // Stays 0 without a current block, which is how the walk starts over. From a block whose first
    // link has OutBlock 5, the target is 5.
    int target = 0;
    if (const BlockNode* block = Current()) {
        if (block->linkPort.empty()) {
            current_.reset();
            return nullptr;
        }
        target = block->linkPort.front().OutBlock;
    }
    return GetNextBlock(target);
}

const BlockNode* TheatreProxy::GetNextBlock(int nodeId) {
    MakeCurrent(nodeId);
    return Current();
}

}  // namespace Norvane
