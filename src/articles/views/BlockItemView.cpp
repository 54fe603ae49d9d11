/*
 * Turns a block's markup into laid-out text and ties effects, event markers and a crack picture to
 * the reader's scroll position. Init must run first: it stores the block and judge line, sets the
 * text and forces a layout, from which the story entries and character positions are then read.
 * UpdateView does the per-scroll work, first the crack picture and then the keyword effects.
 * Because scroll steps repeat, DoneEffectId and DoneEventId remember what has already been fired
 * or placed, and the crack picture's alpha tells whether it is showing. Setting the text again
 * rebuilds the story entries, so code that does so must not hold references into them.
 */
#include "articles/views/BlockItemView.h"
#include "engine/Utf8.h"

#include "articles/reader/DreamArticlePanel.h"
#include "articles/reader/TextEventItem.h"
#include "articles/service/ArticleProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Tween.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ArticleData.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/UIChildren.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

using Engine::BlockTagType;
using Engine::StoryInfo;
using Engine::Vector3;

// The reader's event marker on a marker object, initialised for the event (a replay of one met
// before when `record`).
Engine::Component* InitEventMarker(Engine::GameObject* marker, int id, bool record) {
    // A template may already carry the component, so one is added only when none is found.
    TextEventItem* item = marker->GetComponent<TextEventItem>();
    if (!item) item = marker->AddComponent<TextEventItem>();
    item->Init(id, record);
    return item;
}

// The material value both crack tweens drive: 0 to 1 as the picture appears, 1 to 0 as it goes.
constexpr const char* kProgress = "_Progress";
constexpr const char* kDarkRedOpen = "<color=#660000>";
constexpr const char* kDarkRedClose = "</color>";

// These kinds have a meeting state in ArticleProxy and get TextEventItem markers. The other kinds
// are effects, fired by UpdateKeyWordShow.
bool IsEventKind(BlockTagType t) {
    return t == BlockTagType::ITEM || t == BlockTagType::TOPIC || t == BlockTagType::NOTE;
}

// May be null, so callers test the result before using it.
ArticleProxy* Articles() { return ProxyManager::GetProxy<ArticleProxy>(); }

std::string Point(Vector3 p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }


void SetWidth(Engine::GameObject* go, float width) {
    if (auto* rt = dynamic_cast<Engine::RectTransform*>(go->transform()))
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

// An object without a RectTransform counts as 0 wide, just as SetWidth leaves such an object
// alone.
float WidthOf(Engine::GameObject* go) {
    auto* rt = dynamic_cast<Engine::RectTransform*>(go->transform());
    return rt ? rt->rect().width : 0;
}

}  // namespace

// The check lets this be called repeatedly without adding the type twice.
void BlockItemView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<BlockItemView>(kTypeName);
}

// Only paths are read here. Awake turns them into object references, so a renamed key leaves its
// part unset.
void BlockItemView::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("m_text", textPath_);
    v.Field("m_checkPoint", checkPointPath_);
    v.Field("m_crackImage", crackImagePath_);
    v.Field("m_eventContent", eventContentPath_);
    v.Field("m_cliff_line_block", cliffLineBlockPath_);
    v.Field("m_cliff_line", cliffLinePath_);
}

// Fills only the references still unset, so a part assigned beforehand is kept. An empty path
// means the template has no such part and passes silently, while a path that leads nowhere is
// logged. The other methods therefore test each part before use.
void BlockItemView::Awake() {
    auto find = [this](const std::string& path) -> Engine::Transform* {
        if (path.empty()) return nullptr;
        Engine::Transform* t = transform()->Find(path);
        if (!t) Engine::Log::Warn("BlockItemView: no part {}", path);
        return t;
    };
    if (!m_text)
        if (auto* t = find(textPath_)) m_text = t->gameObject()->GetComponent<Engine::Text>();
    if (!m_checkPoint)
        if (auto* t = find(checkPointPath_)) m_checkPoint = t->gameObject();
    if (!m_crackImage)
        if (auto* t = find(crackImagePath_)) m_crackImage = t->gameObject()->GetComponent<Engine::Image>();
    if (!m_eventContent) m_eventContent = find(eventContentPath_);
    if (!m_cliff_line_block)
        if (auto* t = find(cliffLineBlockPath_)) m_cliff_line_block = t->gameObject();
    if (!m_cliff_line)
        if (auto* t = find(cliffLinePath_)) m_cliff_line = t->gameObject();
}

void BlockItemView::OnDisable() { KillTweens(); }
void BlockItemView::OnDestroy() { KillTweens(); }
// Finds tweens by their target, so a tween started in this class needs SetTarget(this) to be
// stopped here.
void BlockItemView::KillTweens() { Engine::Tweens::KillTarget(this); }

// Returns the text's own list, not a copy. A reference into it lasts only until the text is set
// again, so loops that may outlive that work by index or on a copy. The static empty list gives
// callers something to iterate when there is no text.
const std::vector<StoryInfo>& BlockItemView::Stories() const {
    static const std::vector<StoryInfo> kNone;
    Engine::Text* text = m_text.Get();
    return text ? text->textInfo().storyInfo : kNone;
}

// Character positions are in the text's local space, whereas the judge line is compared in world
// space. Without a RectTransform the point comes back unchanged.
Vector3 BlockItemView::WorldOfText(Vector3 local) const {
    Engine::Text* text = m_text.Get();
    Engine::RectTransform* rt = text ? text->rectTransform() : nullptr;
    return rt ? rt->TransformPoint(local) : local;
}

// ---- set-up ----

void BlockItemView::Init(const BlockNode& block, Engine::GameObject* judgeLine) {
    blockItem = block;
    mLine = judgeLine;
    // Kept for UpdateCrackImageBG, which picks its dissolve time from the article's state.
    if (ArticleProxy* proxy = Articles(); proxy && proxy->CurArticleAttr)
        articleData = proxy->GetArticleById(proxy->CurArticleAttr->id);

    if (Engine::Image* crack = m_crackImage.Get()) {
        crackMaterial = std::make_shared<Engine::Material>(crack->material());
        crackMaterial->SetName(crack->material());
        crackMaterial->SetFloat(kProgress, 0);
        crack->gameObject()->SetActive(true);
        // Alpha doubles as the shown flag: UpdateCrackImageBG starts a dissolve only below 0.5,
        // and HideCrackImageBG treats 0.5 or less as already hidden.
        crack->SetColor({1, 1, 1, 0});
    }

    if (Engine::Text* text = m_text.Get()) {
        std::string body = block.text;
        std::replace(body.begin(), body.end(), '\t', '\n');
        // With font size 20 the text begins "<line-indent=40>". Such markup is not counted in the
        // character indices of the story entries.
        TextString = fmt::format("<line-indent={}>", text->fontSize() * 2) + body;
        text->SetText(TextString);
        // Lays the text out now, because the height below is measured from its characters.
        text->ForceMeshUpdate();
    }

    blockType = block.GetBlockType();
    if (Engine::Text* text = m_text.Get()) {
        UIChildren::FixLayoutGroup(text->gameObject());
        // FixTextSize: as high as from the first character's top to the last one's bottom.
        const auto& chars = text->textInfo().characterInfo;
        float height = chars.empty() ? 0 : chars.front().topLeft.y - chars.back().bottomLeft.y;
        if (Engine::RectTransform* rt = text->rectTransform())
            rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    }

    // The callback holds a bare this, so the delay is given the view as its target.
    Engine::Delay(0.2, [this] { SetItemShow(); }, Engine::DelayOptions().Target(this));

    // Other block types leave both cliff parts in whatever active state they had.
    if (blockType == BlockType::MEMORY_CLIFF) {
        if (auto* go = m_cliff_line_block.Get()) go->SetActive(true);
        if (auto* go = m_cliff_line.Get()) go->SetActive(true);
    }
}

void BlockItemView::SetItemShow() {
    ArticleProxy* proxy = Articles();
    if (!proxy) return;
    // A copy, so the loop does not depend on the text's live list. Two entries with the same event
    // Id are harmless, as SetKeywordBg places markers for the first one only.
    const std::vector<StoryInfo> stories = Stories();
    for (const StoryInfo& info : stories)
        if (IsEventKind(info.TagType) && info.Id > 0 && proxy->GetEventState(info.Id) == 1)
            SetKeywordBg(info, kEventItemPath, {}, true);
}

// ---- scrolling ----

void BlockItemView::UpdateView() {
    // Only blocks of a type other than NORMAL ever show the crack picture.
    if (blockType != BlockType::NORMAL) UpdateCrackImageBG();
    UpdateKeyWordShow();
}

// Runs on each scroll step and fires whatever has newly risen above the judge line. Without a line
// or a text nothing is marked as done, so the effects remain due for a later step.
void BlockItemView::UpdateKeyWordShow() {
    Engine::GameObject* line = mLine.Get();
    if (!line || !m_text) return;
    const float judgeY = line->transform()->position().y;
    // By index: turning a run red sets the text again, which rebuilds the entries (in the same
    // order, with the same first characters).
    for (std::size_t i = 0; i < Stories().size(); ++i) {
        const StoryInfo& info = Stories()[i];
        // The first character's index identifies a run. Ids can repeat within a block, and the
        // index survives recolouring because markup is not counted.
        const int first = info.linkTextfirstCharacterIndex;
        if (std::find(DoneEffectId.begin(), DoneEffectId.end(), first) != DoneEffectId.end()) continue;
        // An entry with neither Id nor string has nothing to fire and is not recorded as done.
        if (info.Id <= 0 && info.str.empty()) continue;
        // Strictly above: a word exactly level with the line waits, although IsKeyWordShow already
        // reports it as shown.
        if (!(WorldOfText(info.GetFirstCharacterPos()).y > judgeY)) continue;
        // Recorded before the switch, so a kind or value without an effect, such as a tip of Id 2,
        // is also settled and not looked at again.
        DoneEffectId.push_back(first);
        switch (info.TagType) {
            case BlockTagType::TIPS:
                if (info.Id == 1) {
                    // SetTextBlod sets the text, which rebuilds the list that info refers into.
                    // The copy stays valid for the SetTextEffect call after it.
                    const StoryInfo run = info;
                    SetTextBlod(run);
                    SetTextEffect(run, 0);
                }
                break;
            case BlockTagType::BG: SetKeywordBg(info, kKeywordBgPath, {}, false); break;
            case BlockTagType::TFX: SetTextEffect(info, info.Id); break;
            case BlockTagType::SFX:
                // Sounds are keyed by the tag's string, not its Id.
                if (AudioManager* audio = AudioManager::Instance()) audio->Play(std::string_view(info.str), false, false, 1.0f);
                break;
            default: break;  // the event kinds get their markers from the reader
        }
    }
}

// ---- the crack picture ----

void BlockItemView::UpdateCrackImageBG() {
    // Called on each scroll step, so it must do nothing when the picture is already in the wanted
    // state.
    Engine::Image* crack = m_crackImage.Get();
    if (!crack) return;
    if (!HasCrackEffect()) {
        HideCrackImageBG();
        return;
    }
    // Alpha jumps to 1 when a dissolve in starts and stays there until a dissolve out completes,
    // so further scroll steps restart neither the tween nor the sound.
    if (crack->color().a >= 0.5f) return;
    // A dissolve out may still hold this reference; both directions write the same progress value,
    // so the old one is stopped first.
    crackTween_.Kill();
    crackHiding_ = false;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kCrackSound);
    crack->gameObject()->SetActive(true);
    crack->SetColor({1, 1, 1, 1});
    // Init normally makes the material; this covers a picture it did not prepare. The tween's
    // lambdas share ownership, so the material lives as long as they do.
    auto material = crackMaterial ? crackMaterial : (crackMaterial = std::make_shared<Engine::Material>(crack->material()));
    material->SetFloat(kProgress, 0);
    // A missing article record takes the longer time, 0.75 s.
    const float duration = articleData && articleData->state() >= 1 ? 0.25f : 0.75f;
    crackTween_ = Engine::Tweens::To([material] { return material->GetFloat(kProgress); },
                                     [material](float v) { material->SetFloat(kProgress, v); }, 1.0f, duration)
                      .SetTarget(this);
}

void BlockItemView::HideCrackImageBG() {
    Engine::Image* crack = m_crackImage.Get();
    if (!crack) return;
    // Reached on the first scroll step of a block with nothing left to find: Init left the picture
    // active but transparent, and here it is switched off without a dissolve.
    if (crack->color().a <= 0.5f) {
        crack->gameObject()->SetActive(false);
        return;
    }
    // One dissolve at a time: a scroll step during the dissolve lets it run on.
    if (crackHiding_ && crackTween_.IsActive()) return;
    crackTween_.Kill();
    crackHiding_ = true;
    auto material = crackMaterial ? crackMaterial : (crackMaterial = std::make_shared<Engine::Material>(crack->material()));
    // Starts from full even if a dissolve in was cut short.
    material->SetFloat(kProgress, 1);
    // The callback can run after the image is gone, so it holds a Ref and checks it. Alpha drops
    // to 0 only at completion, which is what lets UpdateCrackImageBG show the picture again later.
    Engine::Ref<Engine::Image> image = crack;
    crackTween_ = Engine::Tweens::To([material] { return material->GetFloat(kProgress); },
                                     [material](float v) { material->SetFloat(kProgress, v); }, 0.0f, 1.0f)
                      .SetTarget(this)
                      .OnComplete([image] {
            if (Engine::Image* img = image.Get()) {
                img->SetColor({1, 1, 1, 0});
                img->gameObject()->SetActive(false);
            }
        });
}

// ---- queries ----

std::vector<int> BlockItemView::GetEventIds() const {
    std::vector<int> ids;
    for (const StoryInfo& info : Stories())
        if (IsEventKind(info.TagType) && info.Id > 0) ids.push_back(info.Id);
    return ids;
}

// Without a proxy no event can be known as met, so a block with events counts as still hiding
// some. A block without events gives false either way.
bool BlockItemView::HasCrackEffect() const {
    ArticleProxy* proxy = Articles();
    for (int id : GetEventIds())
        if (!proxy || proxy->GetEventState(id) == 0) return true;
    return false;
}

bool BlockItemView::CheckEndBlock() const {
    // Only the first port is examined: an outEnding of -1 gives false, 3 gives true, and a block
    // with no ports gives false.
    return blockItem && !blockItem->linkPort.empty() && blockItem->linkPort.front().outEnding >= 0;
}

// Both ends of a pair are inclusive. A run of 5 characters starting at 5, with a line break after
// 6, yields (5, 6) and (7, 9).
std::vector<std::pair<int, int>> BlockItemView::LinePieces(const StoryInfo& info) const {
    std::vector<std::pair<int, int>> pieces;
    Engine::Text* text = m_text.Get();
    if (!text || info.linkTextLength <= 0) return pieces;
    const auto& chars = text->textInfo().characterInfo;
    const int first = info.linkTextfirstCharacterIndex;
    // Cut to the characters that were laid out, so a run reaching past the end loses its tail
    // instead of indexing outside the list.
    const int last = std::min(first + info.linkTextLength - 1, static_cast<int>(chars.size()) - 1);
    if (first < 0 || first > last) return pieces;
    int start = first;
    // Stops one short of last because the body reads k + 1. The piece still open at the end is
    // added after the loop, so a run on a single line gives one pair.
    for (int k = first; k < last; ++k)
        if (chars[static_cast<std::size_t>(k)].lineNumber != chars[static_cast<std::size_t>(k + 1)].lineNumber) {
            pieces.emplace_back(start, k);
            start = k + 1;
        }
    pieces.emplace_back(start, last);
    return pieces;
}

std::vector<Engine::Component*> BlockItemView::SetKeywordBg(const StoryInfo& info, std::string_view path,
                                                            const std::string& name, bool record) {
    std::vector<Engine::Component*> markers;
    Engine::Text* text = m_text.Get();
    if (!text) return markers;
    // The once-only rule is tied to this template and to the event's Id. Objects from other
    // templates are placed again on each call.
    if (path == kEventItemPath) {
        if (std::find(DoneEventId.begin(), DoneEventId.end(), info.Id) != DoneEventId.end()) return markers;
        DoneEventId.push_back(info.Id);
    }
    ArticleProxy* proxy = Articles();
    const ArticleEvent* event = proxy ? proxy->GetEventData(info.Id) : nullptr;
    for (auto [s, e] : LinePieces(info)) {
        Engine::Transform* made = UIChildren::AddChild(text->transform(), path);
        if (!made) continue;
        Engine::GameObject* go = made->gameObject();
        if (Engine::Transform* content = m_eventContent.Get()) made->SetParent(content, true);
        if (!name.empty()) go->SetName(name);
        if (info.TagType == BlockTagType::BG) {
            if (auto* image = go->GetComponent<Engine::Image>()) image->SetSprite("");
        }
        // Set in world space and after the change of parent, so the marker lands on its words
        // whichever parent it has.
        made->SetPosition(WorldOfText(info.GetCenterPos(s, e)));
        // Two glyphs 20 wide give 40 + 15 = 55. The reward widening below reads this width back,
        // so it has to come later, and makes it 115.
        SetWidth(go, info.GetLength(s, e) + kMarkerPadding);
        // Background objects are placed but not returned, so the result is empty for a BG entry.
        if (info.TagType != BlockTagType::BG)
            markers.push_back(InitEventMarker(go, info.Id, record));
        if (event && event->GetTextEventType() == TextEventType::AWARDS) SetWidth(go, WidthOf(go) + kAwardWidening);
    }
    return markers;
}

void BlockItemView::AddKeyWordBg(int id, std::string_view path, const std::string& name) {
    // Iterates over a copy, as SetItemShow does. With the event template, the once-only rule means
    // just the first entry of the Id gets markers.
    const std::vector<StoryInfo> stories = Stories();
    for (const StoryInfo& info : stories)
        if (info.Id == id) SetKeywordBg(info, path, name, false);
}

std::map<int, std::string> BlockItemView::GetIdStringParts() const {
    std::map<int, std::string> parts;
    for (const StoryInfo& info : Stories()) parts[info.Id] = info.GetText();
    return parts;
}

std::vector<Vector3> BlockItemView::GetAllEventPosition() const {
    std::vector<Vector3> points;
    Engine::Text* text = m_text.Get();
    ArticleProxy* proxy = Articles();
    if (!text || !proxy) return points;
    const auto& chars = text->textInfo().characterInfo;
    std::vector<int> seen;
    for (const StoryInfo& info : Stories()) {
        if (!IsEventKind(info.TagType) || info.Id <= 0) continue;
        // Later entries of an event are skipped, so its point comes from its first run.
        if (std::find(seen.begin(), seen.end(), info.Id) != seen.end()) continue;
        seen.push_back(info.Id);
        const ArticleEvent* event = proxy->GetEventData(info.Id);
        if (!event || !DreamArticlePanel::CanEventDisplay(event->TextType)) continue;
        const int f = info.linkTextfirstCharacterIndex;
        const int l = f + info.linkTextLength - 1;
        // Unlike LinePieces, a run not wholly laid out is skipped, not shortened.
        if (f < 0 || l < f || static_cast<std::size_t>(l) >= chars.size()) continue;
        const auto& first = chars[static_cast<std::size_t>(f)];
        const auto* last = &chars[static_cast<std::size_t>(l)];
        // A run that wraps so its end lies left of its start: the end of the first line instead.
        if (last->lineNumber == first.lineNumber + 1 && !(first.topLeft.x < last->topRight.x)) {
            // For a run at 5 to 7 that wraps after 6, k stops at 6 and the point lies midway
            // between characters 5 and 6. Otherwise the middle would fall between the two lines'
            // far ends, away from the words.
            int k = f;
            while (k + 1 <= l && chars[static_cast<std::size_t>(k + 1)].lineNumber == first.lineNumber) ++k;
            last = &chars[static_cast<std::size_t>(k)];
        }
        points.push_back({(first.topLeft.x + last->bottomRight.x) / 2, (first.topLeft.y + last->bottomRight.y) / 2, 0});
    }
    return points;
}

bool BlockItemView::IsKeyWordShow(int id) const {
    Engine::GameObject* line = mLine.Get();
    if (!line) return false;
    const Vector3 judge = line->transform()->position();
    for (const StoryInfo& info : Stories()) {
        // Matches on the Id alone, whatever the tag kind, so a TBG=1 and a TP=1 entry both answer
        // for 1. An entry below the line does not end the search.
        if (info.Id != id) continue;
        const Vector3 at = WorldOfText(info.GetFirstCharacterPos());
        if (at.y >= judge.y) {
            Engine::Log::Info("Item IsKeyWordShow {} {} return true", Point(at), Point(judge));
            return true;
        }
    }
    return false;
}

std::pair<float, bool> BlockItemView::GetKeyWordOffset(int id) const {
    Engine::GameObject* line = mLine.Get();
    for (const StoryInfo& info : Stories()) {
        if (info.Id != id) continue;
        auto* parent = dynamic_cast<Engine::RectTransform*>(transform()->parent());
        auto inParent = [parent](Vector3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
        const float judgeY = line ? inParent(line->transform()->position()).y : 0;
        const float wordY = inParent(WorldOfText(info.GetFirstCharacterPos())).y;
        return {judgeY - wordY, true};
    }
    return {0, false};
}

int BlockItemView::SubstringCount(std::string_view text, std::string_view part) {
    // An empty part would match without advancing, and the loop below would never end.
    if (part.empty()) return 0;
    int count = 0;
    // The search resumes after the whole match, so "aa" is found twice in "aaaa", not three times.
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// ---- effects ----

void BlockItemView::SetTextBlod(const StoryInfo& info) {
    Engine::Text* text = m_text.Get();
    if (!text) return;
    // Entry indices count characters, whereas UTF-8 uses several bytes for many of them, so the
    // search and the insertions work on decoded text.
    std::u32string raw = Engine::Utf8::Decode(text->text());
    // The raw position of the shown character: characters inside markup are not counted.
    std::size_t pos = 0;
    int shown = 0;
    bool inTag = false;
    // For "<b>ab" and index 1, the three characters of the tag are passed over, a is counted as 0,
    // and the loop stops at b with pos 4. The closing bracket clears inTag only after the count,
    // so it is not counted itself.
    for (; pos < raw.size(); ++pos) {
        const char32_t c = raw[pos];
        if (c == U'<') inTag = true;
        if (!inTag) {
            if (shown == info.linkTextfirstCharacterIndex) break;
            ++shown;
        }
        if (c == U'>') inTag = false;
    }
    // The run's start was not found, so the text stays as it is.
    if (pos >= raw.size()) return;
    const std::size_t close = std::min(raw.size(), pos + static_cast<std::size_t>(std::max(0, info.linkTextLength)));
    std::u32string open = Engine::Utf8::Decode(kDarkRedOpen);
    // The closing tag goes in first. Inserting the opening one first would shift everything after
    // pos by its 15 characters and make close point too early.
    raw.insert(close, Engine::Utf8::Decode(kDarkRedClose));
    raw.insert(pos, open);
    TextString = Engine::Utf8::Encode(raw);
    text->SetText(TextString);
    // Renews the layout at once, since UpdateKeyWordShow goes on to place an effect over the same
    // run.
    text->ForceMeshUpdate();
}

// Each piece gets its own object, which grows to 1.2 times its size in 0.5 s, fades over 1 s and
// is then destroyed.
void BlockItemView::SetTextEffect(const StoryInfo& info, int n) {
    Engine::Text* text = m_text.Get();
    if (!text) return;
    const std::string path = std::string(kTextEffectPath) + (n < 1 ? std::string("default") : std::to_string(n));
    for (auto [s, e] : LinePieces(info)) {
        Engine::Transform* made = UIChildren::AddChild(text->transform(), path);
        if (!made) continue;
        Engine::GameObject* go = made->gameObject();
        Engine::Text* label = go->GetComponentInChildren<Engine::Text>(true);
        if (label) {
            label->SetText(info.GetText(s, e));
            Engine::Color c = label->color();
            c.a = 1;
            label->SetColor(c);
        }
        // The object stays a child of the text, so the local centre is used directly, without the
        // world conversion SetKeywordBg needs.
        made->SetLocalPosition(info.GetCenterPos(s, e));
        made->SetLocalScale(Vector3::one());
        Engine::Tweens::LocalScale(made, 1.2f, 0.5f).SetTarget(this);
        Engine::Ref<Engine::GameObject> effect = go;
        Engine::Ref<Engine::Text> fading = label;
        // Runs even when the template has no label: the getter then yields 0, and completion still
        // removes the object. Both callbacks hold Refs because the objects may be gone before the
        // tween ends.
        Engine::Tweens::To(
            [fading] { return fading ? fading->color().a : 0.0f; },
            [fading](float a) {
                if (Engine::Text* t = fading.Get()) {
                    Engine::Color c = t->color();
                    c.a = a;
                    t->SetColor(c);
                }
            },
            0.0f, 1.0f)
            .SetTarget(this)
            .OnComplete([effect] {
                if (Engine::GameObject* g = effect.Get()) Engine::Destroy(g);
            });
    }
}

}  // namespace Norvane
