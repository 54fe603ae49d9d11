#pragma once
// Shared pieces of the player folder's tests: content files written into the test world, a data
// service whose badge answers a test sets, and the services started as the program starts them.
#include "core/services/Proxy.h"
#include "core/services/ProxyManager.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Norvane::playertest {

// Answers GetRedPoint from `answers` and counts the questions; registered in a slot whose
// class name the badge rows give ("MailProxy").
class BadgeProxy : public Proxy {
public:
    BadgeProxy() : Proxy("MailProxy") {}
    bool GetRedPoint(const BadgeQuestion& question) override {
        const int id = question.id;
        ++asked[id];
        lastData[id] = question;
        if (answer) return answer(id, question);
        auto it = answers.find(id);
        return it != answers.end() && it->second;
    }
    std::function<bool(int id, const BadgeContext& data)> answer;  // when set, in place of `answers`
    std::map<int, bool> answers;
    std::map<int, int> asked;
    std::map<int, BadgeContext> lastData;
};

using testkit::WriteContent;
using testkit::WriteTable;

// A RedPoint row; children "-1" make a leaf.
inline std::string BadgeRow(int id, const std::string& window, const std::string& path, const std::string& prefab,
                            const std::string& proxy, const std::string& child = "-1", bool important = false) {
    return "{\"id\":" + std::to_string(id) + ",\"window\":\"" + window + "\",\"path\":\"" + path +
           "\",\"prefab\":\"" + prefab + "\",\"proxy\":\"" + proxy + "\",\"child\":\"" + child +
           "\",\"important\":" + (important ? "true" : "false") + "}";
}

// The badge templates: a 30 x 30 rectangle and one without a rectangle.
inline void WriteBadgeTemplates(const testkit::TestWorld& world) {
    WriteContent(world, "Blueprints/Effects/RedPoint.json",
                 R"({"name":"RedPoint","components":[{"type":"RectTransform","sizeDelta":[30,30]}]})");
    WriteContent(world, "Blueprints/Effects/Dot.json", R"({"name":"Dot"})");
}

}  // namespace Norvane::playertest
