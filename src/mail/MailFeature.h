#pragma once
// Mail, the notebook, the property-change tips and the level-up screen, energy recovery:
// the mail and note services in their slots, their screens linked (they are opened by name),
// the mail row and the notebook's card and tab types known to templates, and the property tips
// answering the common service's listener of OnPlayerPropUpdate. Idempotent.
namespace Norvane {

class MailFeature {
public:
    static void Install();
};

}  // namespace Norvane
