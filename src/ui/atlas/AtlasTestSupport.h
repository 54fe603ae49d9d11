#pragma once
// Tests' stand-ins for the tables AtlasManager reads its icon and emoji names from.
#include "ui/atlas/EmojiNames.h"
#include "ui/atlas/TexIconNames.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace uitest {

// The texture-icon names answered by `names`.
inline void StandTexIconNames(std::function<std::optional<std::string>(int id)> names) {
    struct Names final : Norvane::TexIconNames {
        std::function<std::optional<std::string>(int)> names;
        std::optional<std::string> PicName(int id) override { return names ? names(id) : std::nullopt; }
    };
    auto stand = std::make_shared<Names>();
    stand->names = std::move(names);
    Norvane::Ports::Stand<Norvane::TexIconNames>(std::move(stand));
}

// The emoji pictures answered by `resources`.
inline void StandEmojiNames(std::function<std::optional<std::string>(std::string_view shortName)> resources) {
    struct Names final : Norvane::EmojiNames {
        std::function<std::optional<std::string>(std::string_view)> resources;
        std::optional<std::string> Resource(std::string_view name) override {
            return resources ? resources(name) : std::nullopt;
        }
    };
    auto stand = std::make_shared<Names>();
    stand->resources = std::move(resources);
    Norvane::Ports::Stand<Norvane::EmojiNames>(std::move(stand));
}

}  // namespace uitest
