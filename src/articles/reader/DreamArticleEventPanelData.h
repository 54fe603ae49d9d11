#pragma once
// Open data of the article event pop-up: the event of the article being read and the seconds its
// picture waits before it shows.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DreamArticleEventPanelData : public UIPanelData {
public:
    int EventId = 0;
    float delay = 0;
};

}  // namespace Norvane
