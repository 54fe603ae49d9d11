#pragma once
// Open data of the article reader when the bag opens a secret article (a later feature's
// panel, opened by name).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DreamArticlePanelData : public UIPanelData {
public:
    static constexpr const char* PanelName = "DreamArticlePanel";

    int ArticleAttrId = 0;
    bool secret_article = false;
};

}  // namespace Norvane
