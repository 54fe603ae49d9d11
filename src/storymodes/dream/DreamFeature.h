#pragma once
// The dream part of the story modes: binds the dream-card family into the shared CommonProxy,
// puts the dream-meeting service in its slot, keeps the dream screens linked and answers the
// dream page's feature entry.
namespace Norvane {

class DreamFeature {
public:
    static void Install();
};

}  // namespace Norvane
