#pragma once
// What the program checks once its wiring is installed, before the first scene: every required
// port in use is provided by exactly one feature (core/ports/Ports.h), every push of the shared
// services is bound by its feature (CommonProxy / GameActivityProxy::Seams), and every screen its
// sources register is held by the program (a screen a feature opens only by name must be kept
// linked by that feature's Install, NORVANE_LINK_PANEL). Each gap is one line naming what is
// missing and who is expected to provide it; the program does not start with a gap.
#include <iosfwd>
#include <string>
#include <vector>

namespace Norvane::App {

class StartupCheck {
public:
    static std::vector<std::string> Gaps();
    // `norvane --self-check`: the registered screens and the ports (who provides each, who uses
    // it, an optional one's fallback), then the gaps; returns the number of gaps.
    static int Print(std::ostream& out);
};

}  // namespace Norvane::App
