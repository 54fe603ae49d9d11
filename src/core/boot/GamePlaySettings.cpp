/*
 * Overlays a JSON settings text on the in-class defaults, member by member. Load takes the text of
 * one file, trying the persistent-data folder before the content folder, and hands it to Apply.
 * Apply parses it and sends each member through Read or, for the bounded numbers, ReadInRange. The
 * two files are not merged: once the first gives a text, the second is not opened, even if that
 * text turns out not to be JSON.
 */
#include "core/boot/GamePlaySettings.h"

#include "core/util/ContentJson.h"
#include "core/util/JsonHelper.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"


#include <filesystem>

namespace Norvane {
namespace {

template <class T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    if (!ContentJson::TryGet(j, key, field)) Engine::Log::Warn("GamePlaySettings: {} ignored: it does not fit its setting", key);
}

// A number that must lie within [lo, hi]: one outside is refused with a warning naming the key and
// the value that stays.
void ReadInRange(const nlohmann::json& j, const char* key, int& field, int lo, int hi) {
    // Starts from the present setting, so a key that leaves value untouched ends by writing the
    // same number back.
    int value = field;
    Read(j, key, value);
    if (value < lo || value > hi) {
        Engine::Log::Warn("GamePlaySettings: {} {} refused: it must lie within {} to {}; {} kept", key, value, lo, hi,
                          field);
        return;
    }
    field = value;
}

}  // namespace

bool GamePlaySettings::Apply(std::string_view jsonText) {
    nlohmann::json j;
    // Valid JSON such as [1] parses but has no named members, so it is refused too.
    if (!JsonHelper::Parse(jsonText, j) || !j.is_object()) {
        Engine::Log::Warn("GamePlaySettings: {} is not a JSON object; defaults kept", FileName);
        return false;
    }
    Read(j, "Host", Host);
    // With 70000 in the file, the check fails and Port stays 8888.
    ReadInRange(j, "Port", Port, 1, 65535);
    Read(j, "ServerId", ServerId);
    Read(j, "NoticeUrl", NoticeUrl);
    Read(j, "ServerUrl", ServerUrl);
    Read(j, "InnerServerUrl", InnerServerUrl);
    Read(j, "FeedbackRoute", FeedbackRoute);
    Read(j, "NoticeRoute", NoticeRoute);
    Read(j, "MakerDomain", MakerDomain);
    Read(j, "IsLocalTest", IsLocalTest);
    Read(j, "ShowGuideTest", ShowGuideTest);
    Read(j, "UseLocalResource", UseLocalResource);
    Read(j, "Decryption", Decryption);
    Read(j, "NetEncryption", NetEncryption);
    Read(j, "ShowAdvice", ShowAdvice);
    Read(j, "ShowCG", ShowCG);
    Read(j, "ShowAnnouncement", ShowAnnouncement);
    Read(j, "AutoLogin", AutoLogin);
    Read(j, "IsTestflight", IsTestflight);
    Read(j, "InnerServer", InnerServer);
    // A frame rate of 0 or less would take the cap away; 1000 is far above any screen.
    ReadInRange(j, "TargetFPS", TargetFPS, 1, 1000);
    Read(j, "ResVer", ResVer);
    // True means the text was an object; single members may still have been refused.
    return true;
}

GamePlaySettings GamePlaySettings::Load() {
    GamePlaySettings settings;
    const std::string& data = Engine::Application::persistentDataPath();
    std::optional<std::string> text;
    // An empty folder would turn the path into one relative to the working directory.
    if (!data.empty()) {
        std::filesystem::path p = std::filesystem::path(data) / std::string(FileName);
        // With an error_code, a failing lookup counts as no file instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) text = Engine::Resources::ReadFile(p.string());
    }
    if (!text && !Engine::Application::contentPath().empty()) {
        std::filesystem::path p = std::filesystem::path(Engine::Application::contentPath()) / std::string(FileName);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) text = Engine::Resources::ReadFile(p.string());
    }
    if (text) settings.Apply(*text);
    return settings;
}

}  // namespace Norvane
