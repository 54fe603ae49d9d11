#pragma once
// What an opener hands the words panel: the texts (openers pass one) and what runs when the
// panel ends.
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvane {

class SayWordsPanelData : public UIPanelData {
public:
    std::vector<std::string> contents;
    std::function<void()> callback;
};

}  // namespace Norvane
