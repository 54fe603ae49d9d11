#pragma once
// The open data of the answer screen: the case chapter and the question.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

struct DetectiveMystery;
struct DetectiveTheme;

class DetectiveAnswerPanelData : public UIPanelData {
public:
    const DetectiveTheme* theme = nullptr;
    const DetectiveMystery* question = nullptr;
};

}  // namespace Norvane
