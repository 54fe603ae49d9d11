#pragma once
// The album takes no open data of its own.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class AlbumPanelData : public UIPanelData {};

}  // namespace Norvane
