/*
 * Collects wiring gaps from the ports, the two proxies' seams and the panel registry, and prints
 * them with an inventory of screens and ports. Gaps does the checking and Print reuses it, so the
 * report and the returned count come from the same list. Both read registries filled elsewhere, so
 * they must run after the features are installed.
 */
#include "app/StartupCheck.h"

#include "app/BuiltScreens.h"
#include "core/ports/Ports.h"
#include "core/services/CommonProxy.h"
#include "navigation/GameActivityProxy.h"
#include "ui/panels/PanelRegistry.h"

#include <ostream>

namespace Norvane::App {

std::vector<std::string> StartupCheck::Gaps() {
    std::vector<std::string> gaps = Norvane::Ports::Gaps();
    // The braced list holds its own copies of both vectors and lives until the loop ends.
    for (auto&& more : {Norvane::CommonProxy::Seams::Instance().Gaps(), Norvane::GameActivityProxy::Seams::Instance().Gaps()})
        gaps.insert(gaps.end(), more.begin(), more.end());
    for (const BuiltScreen& s : BuiltScreens())
        if (!Norvane::PanelRegistry::Has(s.name))
            gaps.push_back(std::string("screen ") + s.name + " is not in the program: no Install of " + s.folder +
                           " keeps it linked (NORVANE_LINK_PANEL)");
    return gaps;
}

int StartupCheck::Print(std::ostream& out) {
    const std::vector<std::string> names = Norvane::PanelRegistry::Names();
    out << "screens (" << names.size() << "):\n";
    for (const std::string& n : names) out << "  " << n << "\n";
    const auto ports = Norvane::Ports::List();
    out << "ports (" << ports.size() << "):\n";
    for (const auto& p : ports) {
        out << "  " << p.info.name << (p.info.need == Norvane::PortNeed::Required ? " required" : " optional");
        out << ", provided by " << (p.provider.empty() ? std::string("nobody") : p.provider);
        if (!p.users.empty()) {
            out << ", used by ";
            // The separator goes before every name but the first, so users A and B print as "A,
            // B".
            for (std::size_t i = 0; i < p.users.size(); ++i) out << (i ? ", " : "") << p.users[i];
        }
        // The fallback is printed just for an optional port that nobody provides; a provided one
        // does not need it.
        if (p.info.need == Norvane::PortNeed::Optional && !p.provided() && !p.info.fallback.empty())
            out << "; without it: " << p.info.fallback;
        out << "\n";
    }
    const std::vector<std::string> gaps = Gaps();
    for (const std::string& g : gaps) out << "gap: " << g << "\n";
    out << (gaps.empty() ? "no gaps\n" : std::to_string(gaps.size()) + " gaps\n");
    // Zero means no gaps, so the result can serve as a pass or fail value.
    return static_cast<int>(gaps.size());
}

}  // namespace Norvane::App
