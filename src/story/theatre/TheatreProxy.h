#pragma once
// A theatre and a walk through its blocks: LoadData makes block 0 current, NextBlock follows the
// first link of the current block, GetNextBlock jumps to a block. One theatre at a time; a new
// LoadData replaces it and the current block.
//
// A theatre that does not load leaves an empty one with no current block. A target id that no
// block has, or a block without links, makes the current block none, and the next NextBlock
// starts again at block 0.
#include "core/services/Proxy.h"
#include "story/theatre/TheatreData.h"

#include <optional>
#include <vector>

namespace Norvane {

class TheatreProxy : public Proxy {
public:
    static constexpr const char* Name = "TheatreProxy";

    TheatreProxy();

    const TheatreData::Theatre& SData() const;
    void SetSData(TheatreData::Theatre theatre);

    // Ids below 1 are ignored.
    void LoadData(int theatreId);
    // The current block (block 0 becomes current when there is none).
    const TheatreData::BlockNode* CurNode();
    // Steps to the target of the current block's first link (block 0 without a current block).
    const TheatreData::BlockNode* NextBlock();
    // Makes block nodeId current.
    const TheatreData::BlockNode* GetNextBlock(int nodeId);

    std::vector<int> DoneIds;
    std::vector<int> TheatreCompleteList;  // nothing fills it

private:
    void MakeCurrent(int id);
    const TheatreData::BlockNode* Current() const;
    std::optional<std::size_t> current_;  // position in SData().BlockNodes
};

}  // namespace Norvane
