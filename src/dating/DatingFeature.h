#pragma once
// The dating feature's entry point: binds the date events into the shared CommonProxy (their
// login fetch and push), answers the main screen's date-event fetch (FeatureEntry request
// "RequestDateEvent") and opens the sweetheart page after it (opener "SweetiePanel"); keeps the
// date player, the sweetheart page and the calendar linked.
namespace Norvane {

class DatingFeature {
public:
    static void Install();
};

}  // namespace Norvane
