#pragma once
// The start-up settings of GamePlayManager that a deployment may change: the service addresses
// and the start-up switches. Defaults are below; the program's settings file overrides any of
// them. The file is "config/settings.json", looked for in the persistent-data folder first and
// then in the built-in content folder; its members are named as the fields here:
//
//   { "Host": "10.0.0.5", "Port": 8888, "ServerUrl": "http://10.0.0.5:8080/paycenter/serverlist",
//     "ShowAdvice": false }
//
// A member of the wrong type, or a number out of its range (Port 1-65535, TargetFPS 1-1000), is
// logged and ignored; a file that is not JSON is logged and the defaults stay.
#include <string>
#include <string_view>

namespace Norvane {

// The settings the start-up object carries as its own fields (GamePlayManager derives from this
// part, so each switch and its default is declared here only).
struct GamePlayObjectSettings {
    // Addresses.
    std::string Host = "127.0.0.1";
    int Port = 8888;
    int ServerId = 1;
    std::string NoticeUrl = "http://127.0.0.1/notice/notice_cn.html";
    std::string ServerUrl = "http://127.0.0.1:8080/paycenter/serverlist";

    // Switches.
    bool IsLocalTest = false;
    bool ShowGuideTest = false;
    bool UseLocalResource = false;
    bool Decryption = true;
    bool NetEncryption = true;
    bool ShowAdvice = true;
    bool ShowCG = true;
    bool ShowAnnouncement = true;
    bool AutoLogin = true;
    bool IsTestflight = false;
    bool InnerServer = false;
    int TargetFPS = 60;
    int ResVer = 100;

    bool operator==(const GamePlayObjectSettings&) const = default;
};

// The whole settings file: the object's part and what the object only reads at start-up.
struct GamePlaySettings : GamePlayObjectSettings {
    std::string InnerServerUrl = "http://127.0.0.1:7000/paycenter/serverlist";  // ServerUrl when InnerServer
    std::string FeedbackRoute = "http://127.0.0.1:5050/feedback";
    std::string NoticeRoute = "http://127.0.0.1/notice/history";
    // Cut out of the game-server host in the device report (nothing when empty).
    std::string MakerDomain;

    static constexpr std::string_view FileName = "config/settings.json";

    // Applies the members of a JSON object text; false (logged) when it is not one.
    bool Apply(std::string_view jsonText);
    // The defaults with the settings file applied, when there is one.
    static GamePlaySettings Load();

    bool operator==(const GamePlaySettings&) const = default;
};

}  // namespace Norvane
