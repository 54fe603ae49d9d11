// The console end to end: every console session the README shows is played and must answer as
// the README says, and every text box the console prints shows secrets masked.
#include "app/AppOptions.h"
#include "app/ConsoleFrontEnd.h"
#include "app/testing/EndToEnd.h"

#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Norvane::App {
namespace {

// The lines of a text, without trailing blanks (the README keeps none).
std::vector<std::string> TrimmedLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// A console session as the README shows it: the commands piped in and the output printed.
struct ReadmeSession {
    std::string commands;
    std::vector<std::string> output;
};

// Every "$ printf '...' | scripts/run --console ..." block of the README.
std::vector<ReadmeSession> ReadmeSessions() {
    std::ifstream in(std::string(NORVANE_SOURCE_DIR) + "/README.md");
    std::vector<ReadmeSession> sessions;
    const std::string start = "    $ printf '", end = "' | scripts/run --console";
    ReadmeSession* open = nullptr;
    for (std::string line; std::getline(in, line);) {
        const std::size_t close = line.find(end);
        if (line.rfind(start, 0) == 0 && close != std::string::npos) {
            ReadmeSession s;
            const std::string text = line.substr(start.size(), close - start.size());
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                    s.commands += '\n';
                    ++i;
                } else {
                    s.commands += text[i];
                }
            }
            sessions.push_back(std::move(s));
            open = &sessions.back();
            continue;
        }
        if (!open) continue;
        if (line.rfind("    ", 0) != 0) {  // the indented block ends
            if (!line.empty()) open = nullptr;
            continue;
        }
        std::string shown = line.substr(4);
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        open->output.push_back(shown);
    }
    return sessions;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(ConsoleEndToEndTest, EveryConsoleSessionOfTheReadmeIsPlayedAsShown) {
    const std::vector<ReadmeSession> sessions = ReadmeSessions();
    ASSERT_FALSE(sessions.empty()) << "the README shows a console session";
    for (const ReadmeSession& session : sessions) {
        SCOPED_TRACE(session.commands);
        EndToEnd e2e;
        ASSERT_FALSE(session.output.empty());
        // The first line is the program's own, then the console's session.
        std::vector<std::string> readme = session.output;
        auto withoutPort = [](std::string line) { return line.substr(0, line.rfind(':')); };
        EXPECT_EQ(withoutPort(readme.front()), withoutPort(InProcessServerLine(e2e.server().gamePort())));
        readme.erase(readme.begin());
        const std::vector<std::string> actual = TrimmedLines(e2e.Session(session.commands));

        // The README's lines come in the order shown, each within the answer to its command:
        // only "..." leaves out lines, and commands with them. An error the README does not show
        // fails.
        std::size_t at = 0;
        bool skipping = false;
        for (const std::string& line : readme) {
            if (line.find_first_not_of(" .") == std::string::npos && line.find("...") != std::string::npos) {
                skipping = true;
                continue;
            }
            std::size_t found = at;
            while (found < actual.size() && actual[found] != line &&
                   (skipping || actual[found].rfind(">", 0) != 0))
                ++found;
            if (found >= actual.size() || actual[found] != line) {
                ADD_FAILURE() << "the README shows \"" << line << "\" here, the program does not:\n"
                              << Joined(std::vector<std::string>(actual.begin() + static_cast<std::ptrdiff_t>(std::min(at, actual.size())),
                                                                 actual.end()));
                break;
            }
            at = found + 1;
            skipping = false;
        }
        for (const std::string& line : actual) {
            if (line.rfind("error:", 0) == 0) {
                EXPECT_NE(std::find(readme.begin(), readme.end(), line), readme.end()) << line;
            }
        }
    }
}

// Every text box the console prints shows its text, or one mark per character when its content
// is a secret; the login screen's password box is one.
TEST(ConsoleEndToEndTest, EveryPrintedTextBoxIsMaskedExactlyWhenItsContentIsSecret) {
    EndToEnd e2e;
    e2e.Run("step 1\nclick UIRoot/Canvas/Level2/UserAgreementPanel/acceptBtn\nstep 1");
    Engine::GameObject* password = e2e.Find("passwordInputField");
    ASSERT_NE(password, nullptr) << e2e.Transcript();
    EXPECT_EQ(password->GetComponent<Engine::InputField>()->contentType(), Engine::InputField::ContentType::Password);

    // "  input  PATH "VALUE"", maybe followed by " (disabled)".
    auto parse = [](const std::string& line, std::string& path, std::string& shown) {
        const std::string lead = "  input  ";
        if (line.rfind(lead, 0) != 0) return false;
        const std::size_t space = line.find(' ', lead.size());
        const std::size_t last = line.rfind('"');
        if (space == std::string::npos || last <= space + 1) return false;
        path = line.substr(lead.size(), space - lead.size());
        shown = line.substr(space + 2, last - space - 2);
        return true;
    };
    int checked = 0;
    for (const char* box : {"accountInputField", "passwordInputField"}) {
        const std::string out = e2e.Run(std::string("type ") + box + " s3cret");
        for (const std::string& line : TrimmedLines(out)) {
            std::string path, shown;
            if (!parse(line, path, shown)) continue;
            Engine::GameObject* go = e2e.Find(path);
            ASSERT_NE(go, nullptr) << line;
            auto* field = go->GetComponent<Engine::InputField>();
            ASSERT_NE(field, nullptr) << line;
            using CT = Engine::InputField::ContentType;
            const bool secret = field->contentType() == CT::Password || field->contentType() == CT::Pin;
            if (secret) {
                EXPECT_EQ(shown, std::string(field->text().size(), '*')) << line;
            } else {
                EXPECT_EQ(shown, field->text()) << line;
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 4) << e2e.Transcript();
    EXPECT_EQ(e2e.Transcript().find("input  UIRoot/Canvas/Level1/LoginPanel/passwordInputField \"s3cret\""),
              std::string::npos);
}

}  // namespace
}  // namespace Norvane::App
