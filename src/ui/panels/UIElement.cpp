/*
 * Binds sub-widgets to the UI root and derives their reported name from the runtime type.
 */
#include "ui/panels/UIElement.h"

#include "ui/panels/QUIManager.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace Norvane {

void UIElement::SetupMgr() { SetMgr(QUIManager::Instance()); }

std::string UIElement::ComponentName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // If demangling fails the mangled name serves; "Norvane::UIElement" is cut to "UIElement".
    std::string full = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    std::size_t at = full.rfind("::");
    return at == std::string::npos ? full : full.substr(at + 2);
}

}  // namespace Norvane
