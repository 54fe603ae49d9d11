/*
 * Turns a text written in the scene into a running clock. Awake resolves the text and splits what
 * is written there into a fixed prefix and two characters to replace; Update then rebuilds the
 * whole string each frame from that prefix and the elapsed time. The prefix is read once, so later
 * changes to the text by others are overwritten.
 */
#include "story/gallery/CGTimeTextControl.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

#include <cmath>
#include <fmt/format.h>

namespace Norvane {

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The text without its last `n` characters (code points).
std::string DropLast(const std::string& s, int n) {
    // Works backwards by bytes, passing over UTF-8 continuation bytes so that a multi-byte
    // character is removed whole and never cut in half.
    std::size_t end = s.size();
    while (n > 0 && end > 0) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
        --n;
    }
    return s.substr(0, end);
}

}  // namespace

void CGTimeTextControl::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("text", textPath_);
    v.Field("initSecond", initSecond);
}

void CGTimeTextControl::Awake() {
    text = textPath_.empty() ? gameObject()->GetComponent<Engine::Text>() : PanelParts::Get<Engine::Text>(gameObject(), textPath_);
    if (!text) text = PanelParts::Get<Engine::Text>(gameObject(), "");
    const std::string written = Trim(text ? text->text() : std::string());
    std::size_t characters = 0;
    // Counts code points, not bytes, so a single Chinese character of three bytes counts as one
    // and gets no seconds.
    for (unsigned char c : written) characters += (c & 0xC0) != 0x80 ? 1 : 0;
    hasSeconds = characters >= 2;
    initString = hasSeconds ? DropLast(written, 2) : written;
    timer = 0;
}

void CGTimeTextControl::Update() {
    timer += Engine::Time::deltaTime();
    if (!hasSeconds || !text) return;
    // With initSecond 15 and a timer of 45.01 this is (15 + 45) % 60 = 0, shown as "00". The
    // minutes are part of the prefix and do not advance.
    const int seconds = (initSecond + static_cast<int>(std::floor(timer))) % 60;
    text->SetText(fmt::format("{0}{1:02d}", initString, seconds));
}

}  // namespace Norvane
