#pragma once
// Tests' stand-ins for the ports UGUIHelper's entries and the jump buttons read.
#include "ui/dialogs/LoadingPanel.h"
#include "ui/widgets/JumpNames.h"
#include "ui/widgets/LoadingScreen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace uitest {

using OpenLoading =
    std::function<void(const std::string& scene, std::shared_ptr<Norvane::LoadingRow> row, std::function<void()> loaded)>;
using DrawLoading = std::function<std::shared_ptr<Norvane::LoadingRow>(int system)>;

// The loading screen: `open` gets every scene opened behind it (call the continuation to finish
// the load), `draw` the loading-picture draws (none: no picture).
inline void StandLoadingScreen(OpenLoading open, DrawLoading draw = nullptr) {
    struct Screen final : Norvane::LoadingScreen {
        OpenLoading open;
        DrawLoading draw;
        std::shared_ptr<Norvane::LoadingRow> RandomRow(int system) override { return draw ? draw(system) : nullptr; }
        void Open(const std::string& scene, std::shared_ptr<Norvane::LoadingRow> row, std::function<void()> loaded) override {
            if (open) open(scene, std::move(row), std::move(loaded));
        }
    };
    auto screen = std::make_shared<Screen>();
    screen->open = std::move(open);
    screen->draw = std::move(draw);
    Norvane::Ports::Stand<Norvane::LoadingScreen>(std::move(screen));
}

// The jump rows' names answered by `names`.
inline void StandJumpNames(std::function<std::optional<std::string>(int skipId)> names) {
    struct Names final : Norvane::JumpNames {
        std::function<std::optional<std::string>(int)> names;
        std::optional<std::string> TipName(int skipId) override { return names ? names(skipId) : std::nullopt; }
    };
    auto stand = std::make_shared<Names>();
    stand->names = std::move(names);
    Norvane::Ports::Stand<Norvane::JumpNames>(std::move(stand));
}

}  // namespace uitest
