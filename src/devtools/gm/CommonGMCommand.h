#pragma once
// One named command of the GM test screen's command list: its label, a hint shown on request and
// what runs with the text of the row's input field.
#include <functional>
#include <string>

namespace Norvane {

struct CommonGMCommand {
    std::string desc;
    std::string help;
    std::function<void(const std::string& input)> callback;
};

}  // namespace Norvane
