/*
 * Fills a chat bubble with either a wrapped text or a picture. Both Set forms first call Bind,
 * which looks up the child parts once, and then SetHead. For a text, MessageInfo inserts the line
 * breaks, GetSize measures the broken text, and SizeTo applies the result to the bubble and to the
 * row. Wrapping and measuring both go through CodePoints and IsChinese, so they agree on what one
 * character is and which ones are wide.
 */
#include "story/spd/SPDMessageItemView.h"

#include "story/spd/EmojiPictures.h"
#include "story/spd/SPDialogViewHelp.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

namespace {

// The code points of a UTF-8 text, each with its bytes (an invalid byte stands alone).
std::vector<std::pair<char32_t, std::string_view>> CodePoints(std::string_view utf8) {
    // The views point into utf8, so that text must outlive the returned vector. A sequence cut off
    // by the end, or lacking a continuation byte, falls back to one byte, so i moves on by at
    // least 1 and no byte is dropped. For the bytes C3 A9, n is 2, the mask 0x1F leaves 3, and 3
    // << 6 | 0x29 gives 233.
    std::vector<std::pair<char32_t, std::string_view>> out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + n > utf8.size()) n = 1;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) n = 1;
        char32_t c = n == 1 ? lead : lead & (0xFF >> (n + 1));
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.emplace_back(c, utf8.substr(i, n));
        i += n;
    }
    return out;
}

// A negative width leaves the width as it is. Without a part, or when its transform is not a
// RectTransform, nothing changes.
void SizeTo(Engine::Component* part, float width, float height) {
    auto* rect = part ? dynamic_cast<Engine::RectTransform*>(part->transform()) : nullptr;
    if (!rect) return;
    if (width >= 0) rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

}  // namespace

SPDMessageItemView::MessageInfo::MessageInfo(const std::string& _message, int _lineMaxWeight)
    : lineMaxWeight(_lineMaxWeight) {
    int weight = 0;
    bool first = true;
    for (const auto& [c, bytes] : CodePoints(_message)) {
        weight += IsChinese(c) ? 2 : 1;
        // The break goes in before the character that would pass the limit: with a limit of 30,
        // fifteen wide characters fit and the sixteenth opens a new line. Testing first keeps a
        // break from leading the text when one character alone outweighs the limit.
        if (!first && weight > lineMaxWeight) {
            message += '\n';
            ++lineCount;
            weight = 0;
        }
        message.append(bytes);
        first = false;
    }
    lineWeight = lineCount == 1 ? weight : lineMaxWeight;
}

std::string SPDMessageItemView::MessageInfo::ToString() const {
    return "lineCount: " + std::to_string(lineCount) + " lineWeight: " + std::to_string(lineWeight);
}

Engine::Vector2 SPDMessageItemView::GetSize(const std::string& text, float fontSize, float spacing, float lineSpacing) {
    float widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // With <=, an empty text still counts as one line, and a text ending in a line break gets one
    // more, empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        float width = 0;
        int count = 0;
        for (const auto& cp : CodePoints(std::string_view(text).substr(start, end - start))) {
            width += IsChinese(cp.first) ? fontSize : fontSize / 2;
            ++count;
        }
        if (count > 1) width += spacing / 2 * static_cast<float>(count - 1);
        widest = std::max(widest, width);
        ++lines;
        start = end + 1;
    }
    const auto n = static_cast<float>(lines);
    // Each line adds its own spacing, the last one too: two lines at font size 20 and line spacing
    // 1 are 40 + 4.5 * 2 = 49 high.
    return {widest, fontSize * n + (lineSpacing + 3.5f) * n};
}

Engine::Vector2 SPDMessageItemView::GetSize(const std::string& text, const Engine::Text& component) {
    return GetSize(text, static_cast<float>(component.fontSize()), 0, component.lineSpacing());
}

void SPDMessageItemView::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("icon", iconPath_);
    v.Field("message_bg", bgPath_);
    v.Field("message", messagePath_);
    v.Field("photo", photoPath_);
}

void SPDMessageItemView::Awake() { Bind(); }

void SPDMessageItemView::Bind() {
    if (bound_) return;
    // Set before the lookups, so they run once even if a part is not found. The paths must
    // therefore hold their final values before the first Bind.
    bound_ = true;
    Engine::GameObject* go = gameObject();
    icon = PanelParts::Get<Engine::Image>(go, iconPath_);
    message_bg = PanelParts::Get<Engine::Image>(go, bgPath_);
    message = PanelParts::Get<Engine::Text>(go, messagePath_);
    photo = PanelParts::Get<Engine::Image>(go, photoPath_);
}

void SPDMessageItemView::SetHead(int headId) {
    Engine::Image* head = icon.Get();
    if (!head) return;
    if (AtlasManager* atlas = AtlasManager::Instance())
        if (auto sprite = atlas->GetIconById(headId)) head->SetSprite(sprite->name, sprite->size);
}

void SPDMessageItemView::Set(int headId, const std::string& text) {
    Bind();
    SetHead(headId);
    const MessageInfo info(text, kLineMaxWeight);
    Engine::Text* label = message.Get();
    if (!label) return;
    const Engine::Vector2 size = GetSize(info.message, *label);
    label->SetText(info.message);
    SizeTo(message_bg.Get(), size.x + 90, size.y + 90);
    // The row keeps its width (-1) and is at least 64 high: a text 24.5 high would give 50.5 and
    // so gets 64, while one 49 high gets 75.
    SizeTo(this, -1, std::max(size.y + 26, 64.0f));
}

void SPDMessageItemView::Set(int headId, int photoId) {
    Bind();
    SetHead(headId);
    auto* emojis = Ports::Get<EmojiPictures>();
    const std::optional<std::string> resource = emojis ? emojis->Resource(photoId) : std::nullopt;
    Engine::Image* picture = photo.Get();
    if (!resource || !picture) return;
    // Searching from position 0 tests the prefix only. A name that starts this way is looked up in
    // the atlas alone; if it is not there, the photo stays as it was.
    if (resource->rfind("emoji", 0) == 0) {
        if (AtlasManager* atlas = AtlasManager::Instance())
            if (auto sprite = atlas->GetIconByName(*resource)) picture->SetSprite(sprite->name, sprite->size);
        return;
    }
    spdview::ShowPicture(picture, *resource, false);
}

}  // namespace Norvane
