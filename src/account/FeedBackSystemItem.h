#pragma once
// A message of customer service in a feedback conversation (the bubble layout of
// FeedBackBubbleItem).
#include "account/FeedBackBubbleItem.h"

namespace Norvane {

class FeedBackSystemItem : public FeedBackBubbleItem {
public:
    static constexpr const char* NAME = "FeedBackSystemItem";
    std::string ComponentName() const override { return NAME; }
};

}  // namespace Norvane
