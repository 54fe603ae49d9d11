#pragma once
// A theatre: a branching script of blocks and endings, "Data/TheatreData/" + the theatre id, one
// JSON object read by member name (absent members read as zero or empty). The walk of
// TheatreProxy reads only the block ids and the first link's OutBlock.
#include "ui/resources/FileUtility.h"

#include <string>
#include <vector>

namespace Norvane::TheatreData {

struct LinkPort {
    int OutBlock = 0;  // the target block id
    int OutEnding = 0;
    std::string Text;
    int Consum = 0;
    int RewardId = 0;
};

struct BlockNode {
    std::vector<LinkPort> linkPort;  // the walk follows link 0
    int ID = 0;                      // block 0 starts the theatre
    int Type = 0;
    bool IsPuase = false;
    int EventId = 0;
    std::string Effect;
    std::string BGM;
    std::string ExtraData;
};

struct EndingNode {
    int ID = 0;
    int Index = 0;
    int RewardId = 0;
};

struct Theatre {
    int Id = 0;
    std::string Bgm;
    std::vector<BlockNode> BlockNodes;
    std::vector<EndingNode> EndingNodes;

    // The first block of that id, or none.
    const BlockNode* GetNodeById(int id) const;
    // The ending at list position id (0-based), not the ending whose ID is id; none outside the list.
    const EndingNode* GetEndingNodeById(int id) const;
};

struct TheatreSaveData {
    std::vector<int> CompleteList;
};

bool ReadJson(const std::string& text, Theatre& out, JsonReadError& error);

}  // namespace Norvane::TheatreData
