#pragma once
// A picture read from a local file, named "LocalImage:" followed by its path, which may start
// with "file://" (LocalImageResUtil::ToLocalImageResName). It loads at once: the file is decoded
// as a PNG picture into an Engine::Texture2D named after the file; a missing or unreadable file
// is logged and reported as a failure.
#include "ui/resources/AbstractRes.h"

#include <string>
#include <string_view>

namespace Norvane {

class LocalImageResUtil {
public:
    static std::string ToLocalImageResName(std::string_view path) { return "LocalImage:" + std::string(path); }
};

class LocalImageRes final : public AbstractRes {
public:
    static constexpr std::string_view kPrefix = "LocalImage:";

    LocalImageRes() = default;
    static std::shared_ptr<LocalImageRes> Allocate(const std::string& name);

    // The file: the name without "LocalImage:" and without a leading "file://".
    std::string FilePath() const;
    bool LoadSync() override;
    void Recycle2Cache() override;
};

}  // namespace Norvane
