#pragma once
// Open data of the deep diving chapter page: the character (1 .. 4), the kind of chapter
// (ArticleType: 1 now, 2 ancient, 3 people) and the chapter to select at once (-1: none).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DeepDivingChapterPanelData : public UIPanelData {
public:
    int charEnum = 0;
    int type = 0;
    int jumpId = -1;
};

}  // namespace Norvane
