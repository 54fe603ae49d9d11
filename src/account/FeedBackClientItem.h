#pragma once
// A message of the player in a feedback conversation (the bubble layout of
// FeedBackBubbleItem).
#include "account/FeedBackBubbleItem.h"

namespace Norvane {

class FeedBackClientItem : public FeedBackBubbleItem {
public:
    static constexpr const char* NAME = "FeedBackClientItem";
    std::string ComponentName() const override { return NAME; }
};

}  // namespace Norvane
