#pragma once
// The badge context of the main screen and of the character screens: the red-point system hands
// it (as the BadgeContext in UIPanel::redPointData) to every condition of the screen's badge rows.
namespace Norvane {

struct MainRedPointData {
    int mainChrId = 0;   // the character whose badges are asked
    int page = 0;        // a page index (no screen sets it)
    int DivingChrId = 0;  // the character of the deep-diving page
};

}  // namespace Norvane
