#include "engine/Application.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}

// "http://" or "https://" in any letter case, followed by something.
bool IsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

ApplicationSettings& Application::Settings() {
    static ApplicationSettings settings;
    return settings;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warn("refused to open \"{}\": not a web address", url);
        return false;
    }
    Log::Info("open in the browser: {}", url);
    Opened().emplace_back(url);
    return true;
}

const std::vector<std::string>& Application::OpenedUrls() { return Opened(); }

void Application::Reset() {
    Settings() = ApplicationSettings{};
    Opened().clear();
}

}  // namespace Engine
