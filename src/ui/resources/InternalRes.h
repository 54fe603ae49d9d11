#pragma once
// A resource of the built-in content, named "Resources/" followed by its path there. Its asset is
// the template at that path when there is one, else the text resource.
#include "ui/resources/AbstractRes.h"

#include <string_view>

namespace Norvane {

class InternalRes final : public AbstractRes {
public:
    static constexpr std::string_view kPrefix = "Resources/";

    InternalRes() = default;
    // From the pool, named.
    static std::shared_ptr<InternalRes> Allocate(const std::string& name);

    // The path in the built-in content: the name without "Resources/".
    std::string ResPath() const;
    bool LoadSync() override;
    void Recycle2Cache() override;
};

}  // namespace Norvane
