/*
 * Builds the page from its named parts, marks which characters are open, and turns taps into
 * section contents, toasts or further panels. Picking an open character goes through ShowDesc,
 * which stores the choice and schedules one delayed fill per section. Each fill sets that
 * section's locked mark, and OnSectionClick later reads the mark to choose between a toast and the
 * loading screen. The chosen character is the state shared by all of this, with 0 meaning that
 * none is chosen yet. The secret button is decided once, when the page is built, and goes away
 * when a character is picked.
 */
#include "storymodes/deepdiving/DeepDivingSectionPanel.h"
#include "tables/ConstantRows.h"

#include "articles/reader/DreamArticlePanel.h"
#include "articles/service/ArticleProxy.h"
#include "cards/collection/ArticleAttrExtension.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/DelayedCalls.h"
#include "engine/Resources.h"
#include "engine/media/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/followups/DreamArticlePanelData.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "storymodes/deepdiving/DeepDivingLoadingPanel.h"
#include "storymodes/deepdiving/DeepDivingSectionRoleView.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

namespace {

// Indexed by section type minus 1, as are kFillDelays and sections_; the names are also the
// prefixes of the part names, such as now_card or people_locked. The order of all three must stay
// the same.
constexpr const char* kSections[] = {"now", "ancient", "people"};
constexpr double kFillDelays[] = {0.25, 1.0 / 3.0, 5.0 / 12.0};
constexpr const char* kAncientCardPrefix = "Textures/Texture/Diving/Diving_img_Checkpoint_character0";

// A part that is absent is skipped, so callers can pass Get() of a reference straight in.
void Shown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
void Toast(int docId) { MessageTips::Show(DocModel::Instance().GetDocContentById(docId)); }

// The player's record of the character, or null when the player holds none.
PlayerInfoProxy::Character KnownCharacter(int chr) {
    const auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player) return nullptr;
    PlayerInfoProxy::Character c = player->GetCharacterInfoById(chr);
    // A record that carries another id counts as not held.
    return c && c->id() == chr ? c : nullptr;
}
// Holding the character is not enough: a record with state -1 is still locked, while 0 and above
// are open.
bool IsCharacterOpen(int chr) {
    PlayerInfoProxy::Character c = KnownCharacter(chr);
    return c && c->state() >= 0;
}

// "Chapter N" (Doc 271 with the Chinese numeral), a line break, the card's name.
std::string ChapterLine(const ArticleAttr& chapter) {
    // For chapter 2 the numeral is 二, and a format of 第{0}章 gives 第二章 on the first line.
    const std::string number =
        StringHelper::Number2Chinese(chapter.chp, [](int id) { return DocModel::Instance().GetDocContentById(id); });
    return DocModel::Instance().GetDocFormatById(DeepDivingSectionPanel::kDocChapterLine, number) + "\n" +
           chapter.cardName;
}

void SetCardIcon(Engine::Image* image, const ArticleAttr& chapter) {
    if (!image) return;
    auto picture = ArticleAttrExtension::GetCardIconSprite(chapter);
    // The sprite is set even when no picture is found, so the picture of the character chosen
    // before does not stay on the card.
    image->SetSprite(picture ? picture->path : std::string(), picture ? picture->size : Engine::Vector2{});
}

}  // namespace

// Collects the parts that RegisterUIEvent attaches handlers to, so it has to run before it. The
// locks of the characters are read here only; a character that opens while the page is up keeps
// its black picture, although OnRoleClick asks the player's record afresh.
void DeepDivingSectionPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DeepDivingSectionPanelData>(data);
    Engine::GameObject* root = gameObject();
    // The back button's callback holds a reference that can turn null instead of a bare pointer,
    // so a tap after the panel is gone does nothing.
    Engine::Ref<DeepDivingSectionPanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                      [self] {
                                                          if (auto* panel = self.Get()) panel->OnBack();
                                                      }),
                                     transform());
    cover_ = PanelParts::Get<Engine::RawImage>(root, "cover");
    animator_ = root->GetComponent<Engine::Animator>();
    for (int chr = 1; chr <= 4; ++chr) {
        auto* view = PanelParts::Get<DeepDivingSectionRoleView>(root, fmt::format("role_{}", chr));
        view->Bind();
        roleViews_[chr] = view;
        const bool open = IsCharacterOpen(chr);
        // The colour tints the picture: white shows it as drawn, opaque black leaves only its
        // silhouette.
        if (Engine::RawImage* picture = view->character.Get())
            picture->SetColor(open ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 1));
        Shown(view->locked.Get(), !open);
        Shown(view->selected.Get(), false);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string name = kSections[i];
        Section& s = sections_[i];
        s.button = PanelParts::Get<Engine::Button>(root, name);
        s.info = PanelParts::Get<Engine::Text>(root, name + "_info");
        s.card_bg = PanelParts::Get<Engine::Image>(root, name + "_card_bg");
        s.card = PanelParts::Get<Engine::Image>(root, name + "_card");
        s.locked = PanelParts::Get<Engine::GameObject>(root, name + "_locked");
    }
    secret_ = PanelParts::Get<Engine::Button>(root, "secret");
    const auto* articles = ProxyManager::GetProxy<ArticleProxy>();
    const auto secretRecord =
        articles ? articles->GetArticleById(ConstDataModel::Instance().GetIntById(ConstantRows::kSecretArticle)) : nullptr;
    // State 0 is granted and not yet read. No record at all, or any other state, hides the button.
    isSecretUnlock_ = secretRecord && secretRecord->state() == 0;
    if (Engine::Button* button = secret_.Get()) button->gameObject()->SetActive(isSecretUnlock_);
}

void DeepDivingSectionPanel::RegisterUIEvent() {
    for (const auto& [chr, view] : roleViews_) {
        // A copy for the handler, which runs long after the loop has ended.
        const int id = chr;
        UIInput::AddOnClickEvent(view->button.Get(), this, [this, id] { OnRoleClick(id); });
    }
    for (int type = 1; type <= 3; ++type)
        UIInput::AddOnClickEvent(sections_[type - 1].button.Get(), this, [this, type] { OnSectionClick(type); });
    UIInput::AddOnClickEvent(secret_.Get(), this, [this] { OnSecretClick(); });
}

DeepDivingSectionRoleView* DeepDivingSectionPanel::roleView(int chr) const {
    auto it = roleViews_.find(chr);
    return it == roleViews_.end() ? nullptr : it->second.Get();
}

Engine::Button* DeepDivingSectionPanel::secret() const { return secret_.Get(); }

void DeepDivingSectionPanel::OnRoleClick(int chr) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kSelectSound);
    if (IsCharacterOpen(chr)) {
        ShowDesc(chr);
        return;
    }
    Toast(kDocLockedRole);
}

// Expects a character that is open; OnRoleClick checks this before the call. Tapping the same
// character again runs the whole sequence once more.
void DeepDivingSectionPanel::ShowDesc(int chr) {
    // Has to come before the new choice is stored: the old value tells the first pick (enter) from
    // a change of character (switch).
    if (Engine::Animator* animator = animator_.Get()) animator->SetTrigger(curCharacter_ != 0 ? "switch" : "enter");
    curCharacter_ = chr;
    for (const auto& [id, view] : roleViews_)
        if (view) Shown(view->selected.Get(), id == chr);

    const auto& attrs = ArticleAttrModel::Instance();
    // Each section is filled a moment after the other, in step with the page's animation.
    Engine::Ref<DeepDivingSectionPanel> self(this);
    for (int type = 1; type <= 3; ++type) {
        // Only the id is kept for the delayed call, since a pointer into the table might not
        // outlive the wait. 0 stands for no chapter, which the fills show as a locked section.
        const int chapterId = [&] {
            const ArticleAttr* chapter = attrs.GetLastArticleAttrByCharAndType(chr, static_cast<ArticleType>(type));
            return chapter ? chapter->id : 0;
        }();
        // The delay depends on the section alone, so after two quick taps the later one wins. With
        // character 1 tapped at 0 s and character 2 at 0.1 s, the first section is filled at 0.25
        // s and again at 0.35 s, ending on character 2.
        Engine::Delay(
            kFillDelays[type - 1],
            [self, chr, type, chapterId] {
                DeepDivingSectionPanel* panel = self.Get();
                if (!panel) return;
                // The row is looked up again: the table may have been reread in between.
                const ArticleAttr* chapter =
                    chapterId ? ArticleAttrModel::Instance().GetArticleAttrById(chapterId) : nullptr;
                if (type == 1) panel->FillNow(chapter);
                if (type == 2) panel->FillAncient(chr, chapter);
                if (type == 3) panel->FillPeople(chr, chapter);
            },
            Engine::DelayOptions().Target(this));
    }

    if (Engine::Button* button = secret_.Get()) {
        auto* image = button->gameObject()->GetComponent<Engine::Image>();
        Engine::Ref<Engine::Button> secretRef(button);
        if (image) {
            // The button is switched off only when the half-second fade has ended; it may be
            // destroyed by then, so the callback goes through a reference. Without an image there
            // is nothing to fade and it is switched off at once.
            Engine::UiTweens::Fade(image, 0.0f, 0.5f).SetTarget(this).OnComplete([secretRef] {
                if (Engine::Button* b = secretRef.Get()) b->gameObject()->SetActive(false);
            });
        } else {
            button->gameObject()->SetActive(false);
        }
    }
    // The new context is stored before the event goes out, so a listener that reads it finds the
    // character just chosen.
    SetBadgeData();
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{gameObject()->name()});
}

void DeepDivingSectionPanel::FillNow(const ArticleAttr* chapter) {
    Section& s = sections_[0];
    if (chapter) {
        SetCardIcon(s.card.Get(), *chapter);
        SetText(s.info.Get(), ChapterLine(*chapter));
    } else {
        SetText(s.info.Get(), DocModel::Instance().GetDocContentById(kDocLockedSection));
    }
    Shown(s.locked.Get(), !chapter);
}

// The picture depends on the character alone and is set for a locked section too. The section
// opens when there is a chapter and the player's level has reached the constant: with 5, level 4
// is locked and level 5 is open. Without player data the level counts as 0.
void DeepDivingSectionPanel::FillAncient(int chr, const ArticleAttr* chapter) {
    Section& s = sections_[1];
    if (Engine::Image* card = s.card.Get()) card->SetSprite(kAncientCardPrefix + std::to_string(chr));
    const auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const int level = player ? player->GetLevel() : 0;
    const bool open = chapter && level >= ConstDataModel::Instance().GetIntById(ConstantRows::kAncientLevel);
    SetText(s.info.Get(), open ? ChapterLine(*chapter) : DocModel::Instance().GetDocContentById(kDocLockedSection));
    Shown(s.locked.Get(), !open);
}

// Needs a chapter, a held character and a branch state other than 0. Unlike the other two
// sections, it shows the card's name without the chapter number.
void DeepDivingSectionPanel::FillPeople(int chr, const ArticleAttr* chapter) {
    Section& s = sections_[2];
    PlayerInfoProxy::Character c = KnownCharacter(chr);
    const bool open = chapter && c && c->branch_state() != 0;
    if (open) {
        SetCardIcon(s.card.Get(), *chapter);
        SetText(s.info.Get(), chapter->cardName);
    } else {
        SetText(s.info.Get(), DocModel::Instance().GetDocContentById(kDocLockedSection));
    }
    Shown(s.locked.Get(), !open);
}

void DeepDivingSectionPanel::OnSectionClick(int type) {
    if (curCharacter_ == 0 || type < 1 || type > 3) return;
    // The mark set by the last fill decides, not a fresh look at the player's data, so the answer
    // always matches what the page shows.
    Engine::GameObject* locked = sections_[type - 1].locked.Get();
    if (locked && locked->activeSelf()) {
        if (type == 1) Toast(kDocLockedSection);
        // The text differs by character: 7519 + 1 = 7520 for character 1, up to 7523 for character
        // 4, just below the people text at 7524.
        if (type == 2) Toast(kDocLockedAncient + curCharacter_);
        if (type == 3) Toast(kDocLockedPeople);
        return;
    }
    auto open = std::make_shared<DeepDivingLoadingPanelData>();
    open->charEnum = curCharacter_;
    open->type = type;
    UIMgr::OpenPanel<DeepDivingLoadingPanel>(UILevel::Level2, open, {}, {}, false, false);
}

void DeepDivingSectionPanel::OnSecretClick() {
    auto open = std::make_shared<DreamArticlePanelData>();
    open->ArticleAttrId = ConstDataModel::Instance().GetIntById(ConstantRows::kSecretArticle);
    // Asked again at the tap, because the button's visibility was settled when the page was built.
    if (!ArticleProxy::CanRead(open->ArticleAttrId)) return;
    open->secret_article = true;
    UIMgr::OpenPanel<DreamArticlePanel>(UILevel::Level1, open, {}, {}, false, true);
}

void DeepDivingSectionPanel::SetBadgeData() {
    MainRedPointData context;
    context.DivingChrId = curCharacter_;
    redPointData = context;
}

// The choice outlives hiding the page, so a page shown again with a character chosen plays its
// enter animation again. On the first showing the choice is 0 and the trigger is left alone.
void DeepDivingSectionPanel::Show(const UIDataPtr& data) {
    SetBadgeData();
    UIPanel::Show(data);
    if (curCharacter_ != 0)
        if (Engine::Animator* animator = animator_.Get()) animator->SetTrigger("enter");
}

void DeepDivingSectionPanel::OnBack() { CloseSelf(false); }

void DeepDivingSectionPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(std::move(texture));
    // The texture was moved into the base class one line above, so it must be read back through
    // blurTexture(); the parameter no longer holds it.
    if (auto* image = cover_.Get()) image->SetTexture(blurTexture() ? blurTexture()->name() : std::string());
}

void DeepDivingSectionPanel::ShowLog(const std::string& line) const { UIPanel::ShowLog(line); }

// Drops the references to the parts only; the chosen character and the secret flag keep their
// values.
void DeepDivingSectionPanel::ClearUIComponents() {
    roleViews_.clear();
    for (Section& s : sections_) s = Section{};
    secret_ = nullptr;
    cover_ = nullptr;
    animator_ = nullptr;
}

NORVANE_REGISTER_PANEL(DeepDivingSectionPanel)

}  // namespace Norvane
