#pragma once
// What the dialogue exporter writes: the standing-picture document (the reader's own records,
// written in the writer's key order without the reader-only keys Name and Pic, endings with
// rewardId 0) and the reward configuration "spds_config.json":
//   {"spd_configs":[{"id":12,"rewards":[{"id":3,"reward_id":101}]}]}
#include "story/spd/SPDialog.h"

#include <string>
#include <vector>

namespace Norvane::OBDS {

using S_Dialogue = ArticleDialog::SPDialog;
using S_BlockNode = ArticleDialog::BlockNode;
using S_ExtraBlockNode = ArticleDialog::ExtraBlockNode;
using S_EndingNode = ArticleDialog::EndingNode;
using S_LinkPort = ArticleDialog::LinkPort;

// One rewarding block node of a dialogue.
struct S_SPDRewardConfig {
    int id = 0;         // the block node id
    int reward_id = 0;  // its Award
};

struct S_DialogueConfig {
    int id = 0;  // the dialogue id
    std::vector<S_SPDRewardConfig> rewards;
};

struct S_DialogueConfigs {
    std::vector<S_DialogueConfig> spd_configs;
};

// The document as compact JSON text, keys in the writer's order.
std::string WriteDocument(const S_Dialogue& dialogue);
// The configuration as indented JSON text.
std::string WriteConfigs(const S_DialogueConfigs& configs);

}  // namespace Norvane::OBDS
