#pragma once
// An empty record of the reward display, kept for content that names it; nothing reads it.
namespace Norvane {

struct RewardDe {};

}  // namespace Norvane
