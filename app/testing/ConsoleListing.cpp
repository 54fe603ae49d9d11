/*
 * Parses the text listing of a screen back into button paths, labels, texts and reward counts.
 * Lines splits the output; ListedButtons and ListedText pick out their rows by a fixed prefix, and
 * the other lookups build on those two. When several rows match a single-result lookup, the last
 * one printed wins, and an empty string means no match. OnTop reads no text and asks the live
 * front end instead.
 */
#include "app/testing/ConsoleListing.h"

#include "app/ConsoleFrontEnd.h"
#include "ui/panels/UIPanel.h"

#include <algorithm>
#include <sstream>

namespace Norvane::App {

std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits at the first space after the prefix, and the second half keeps that space: "  button a/ok
// "Go" (disabled)" gives "a/ok" and " "Go" (disabled)". The callers' patterns rely on that leading
// space.
std::vector<std::pair<std::string, std::string>> ListedButtons(const std::string& out) {
    std::vector<std::pair<std::string, std::string>> buttons;
    const std::string lead = "  button ";
    for (const std::string& line : Lines(out)) {
        if (line.rfind(lead, 0) != 0) continue;
        const std::size_t end = line.find(' ', lead.size());
        buttons.emplace_back(line.substr(lead.size(), end - lead.size()), end == std::string::npos ? "" : line.substr(end));
    }
    return buttons;
}

// Matches the whole first label, so "Go" does not find a button labelled "Gold".
std::string ButtonNamed(const std::string& out, const std::string& text) {
    std::string path;
    for (const auto& [p, rest] : ListedButtons(out))
        if (rest == " \"" + text + "\"" || rest.rfind(" \"" + text + "\" ", 0) == 0) path = p;
    return path;
}

// The ending is compared by characters, not path segments: "ok" also matches "a/book", "/ok" does
// not. An empty state accepts any button.
std::string ButtonEndingIn(const std::string& out, const std::string& ending, const std::string& state) {
    std::string path;
    for (const auto& [p, rest] : ListedButtons(out))
        if (p.size() >= ending.size() && p.compare(p.size() - ending.size(), ending.size(), ending) == 0 &&
            (state.empty() || rest.find(state) != std::string::npos))
            path = p;
    return path;
}

std::vector<std::string> ButtonTexts(const std::string& out, const std::string& ending) {
    std::vector<std::string> texts;
    for (const auto& [p, rest] : ListedButtons(out)) {
        if (p.size() < ending.size() || p.compare(p.size() - ending.size(), ending.size(), ending) != 0) continue;
        // Drops the texts of an earlier match, so two buttons' words never mix.
        texts.clear();
        // " \"a\" \"b\" (disabled)": each quoted word (the console escapes quotes inside them).
        for (std::size_t open = rest.find(" \""); open != std::string::npos; open = rest.find(" \"", open)) {
            const std::size_t close = rest.find('"', open + 2);
            if (close == std::string::npos) break;
            texts.push_back(rest.substr(open + 2, close - open - 2));
            // Lands just past the closing quote, on the space that starts the next " \"" pair.
            open = close + 1;
        }
    }
    return texts;
}

// A missing row and a row with empty text both return an empty string.
std::string ListedText(const std::string& out, const std::string& name) {
    std::string text;
    const std::string lead = "  text   ";
    for (const std::string& line : Lines(out)) {
        const std::size_t quote = line.find(" \"");
        if (line.rfind(lead, 0) != 0 || quote == std::string::npos) continue;
        const std::string path = line.substr(lead.size(), quote - lead.size());
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
            text = line.substr(quote + 2, line.size() - quote - 3);
    }
    return text;
}

// Returns -1 for anything but plain digits, such as "x5" or "1,000".
long long ListedNumber(const std::string& out, const std::string& name) {
    const std::string text = ListedText(out, name);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoll(text);
}

// A reward without a count stands for one; an unreadable count stays -1.
long long CountShown(const std::string& out, const std::string& name) {
    return ListedText(out, name).empty() ? 1 : ListedNumber(out, name);
}

std::map<std::string, long long> RewardsListed(const std::string& out) {
    std::map<std::string, long long> rewards;
    for (int i = 0; i < 10; ++i) {
        const std::string cell = "awards/" + std::to_string(i) + "/content/";
        const std::string name = ListedText(out, cell + "name");
        // An empty cell is skipped without ending the scan, so later cells still count.
        if (name.empty()) continue;
        // A count that is not a number is kept under its words, so no reader takes it for one.
        const long long count = CountShown(out, cell + "num_bg/num");
        // Repeated names add up: "Gold" with 5 and "Gold" without a count give 6.
        if (count >= 0) rewards[name] += count;
        else rewards[std::string(kUnreadable) + name + " \"" + ListedText(out, cell + "num_bg/num") + "\""] += 1;
    }
    return rewards;
}

bool Has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }

bool OnTop(const char* screen) {
    const Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen();
    // With no screen open the answer is false.
    return top && top->ClassName() == screen;
}

}  // namespace Norvane::App
