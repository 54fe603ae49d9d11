#pragma once
// The bonds' entry point: binds the dandelion check-in family into the shared CommonProxy (its
// login fetch and push), keeps the relationship page linked and provides the main screen's name
// plate (OpenRelationshipPage), the chat screen's rename button (OpenCharacterRename) and the
// figure shelf (OpenFigureShelf); registers the photo poses' service, the camera, photo, album and share
// screens and takes the bridge's share answers.
#include "ui/panels/UILevel.h"

#include <functional>

namespace Norvane {

class BondsFeature {
public:
    static void Install();
    // The character camera of the room screen.
    static void OpenCamera(int chrId);
    // The share chooser for a share id, with a Doc tip (-1: none) and what runs once shared.
    static void OpenShare(int shareId, int tipId, std::function<void()> shared, UILevel level);

private:
    static void InstallPhotos();
};

}  // namespace Norvane
