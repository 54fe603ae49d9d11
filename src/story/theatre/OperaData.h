#pragma once
// An opera: the theatre's script format with one more block field, Image. Nothing loads one; the
// records and their lookups are all there is.
#include "story/theatre/TheatreData.h"

#include <string>
#include <vector>

namespace Norvane::OperaData {

using LinkPort = TheatreData::LinkPort;
using EndingNode = TheatreData::EndingNode;
using TheatreSaveData = TheatreData::TheatreSaveData;

struct BlockNode {
    std::vector<LinkPort> linkPort;
    int ID = 0;
    int Type = 0;
    bool IsPuase = false;
    int EventId = 0;
    std::string Effect;
    std::string BGM;
    std::string ExtraData;
    std::string Image;
};

struct Opera {
    int Id = 0;
    std::string Bgm;
    std::vector<BlockNode> BlockNodes;
    std::vector<EndingNode> EndingNodes;

    // The first block of that id, or none.
    const BlockNode* GetNodeById(int id) const;
    // The first ending whose ID is id (unlike a theatre, which counts positions), or none.
    const EndingNode* GetEndingNodeById(int id) const;
};

}  // namespace Norvane::OperaData
