#pragma once
// Open data of the article reader (the story cards' screen; the bag opens it through its entry,
// ItemFollowUps.h, for a secret article): the card's ArticleAttr id, whether the player reads with
// the scan bonus, and whether it is a secret article (no scans, no back button, no saved
// position, rewards shown in place).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DreamArticlePanelData : public UIPanelData {
public:
    int ArticleAttrId = 0;
    bool use_scan_buff = false;
    bool secret_article = false;
};

}  // namespace Norvane
