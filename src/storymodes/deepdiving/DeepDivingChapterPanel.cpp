/*
 * Runs the chapter map of one character and story type: it lays chapter items over the spheres of
 * a 3D scene drawn into a texture, opens a chapter's sheet by flying the scene's camera to its
 * sphere, and starts the reader once the entry checks pass. InitUI binds the parts, sets up the
 * scene and builds the items, whose taps go through ShowDetail to FlyToDetail. CheckReadCondition
 * is the shared gate for the map, the jump and the start button. ShowDetail sets selectedArticle_
 * for an unlocked chapter, and entering acts on that. The content's scroll position drives the
 * scene, so whoever moves it calls FollowContent.
 */
#include "storymodes/deepdiving/DeepDivingChapterPanel.h"

#include "articles/service/ArticleProxy.h"
#include "chat/service/DialogueProxy.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/followups/DreamArticlePanelData.h"
#include "mail/RecoverPowerPanel.h"
#include "player/PlayerInfoProxy.h"
#include "player/TaskLevelModel.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "storymodes/deepdiving/ChapterBgBallController.h"
#include "storymodes/deepdiving/ChapterBgController.h"
#include "storymodes/deepdiving/ChapterDetailView.h"
#include "storymodes/deepdiving/ChapterItemControl.h"
#include "storymodes/detective/CommonDetective.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "tables/GuideActionModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"
#include "articles/reader/DreamArticlePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Norvane {

namespace {

using Error = DeepDivingChapterPanel::EnterDeepDrivingError;

PlayerInfoProxy* Player() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }
ArticleProxy* Articles() { return ProxyManager::GetProxy<ArticleProxy>(); }
std::string DocText(int id) { return DocModel::Instance().GetDocContentById(id); }

// Turns a transform to a rotation (world or local) over `seconds`, each Euler angle the short way.
Engine::TweenRef RotateTo(Engine::Transform* t, Engine::Quaternion target, bool local, float seconds) {
    const Engine::Vector3 from = local ? t->localEulerAngles() : t->eulerAngles();
    Engine::Vector3 to = target.eulerAngles();
    // The remainder lies between -180 and 180, so a turn from 350 to 10 degrees gets 370 as its
    // end and goes 20 degrees forward instead of 340 back.
    auto near = [](float a, float b) { return a + std::remainder(b - a, 360.f); };
    to = {near(from.x, to.x), near(from.y, to.y), near(from.z, to.z)};
    // Tweens a factor from 0 to 1 and mixes the angles by hand, so the three axes arrive together.
    // The start angles are taken once, at the call, not when the tween first runs.
    return Engine::Tweens::To([] { return 0.f; },
                              [t, from, to, local](float k) {
                                  const Engine::Vector3 at{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k,
                                                           from.z + (to.z - from.z) * k};
                                  if (local)
                                      t->SetLocalEulerAngles(at);
                                  else
                                      t->SetRotation(Engine::Quaternion::Euler(at));
                              },
                              1.f, seconds)
        .SetTarget(t);
}

void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Spells the chapter number with texts of the doc table, sets it into the kDocChapterLine format
// and puts the card name after a space.
std::string ChapterName(const ArticleAttr& row) {
    const std::string number = StringHelper::Number2Chinese(row.chp, [](int id) { return DocText(id); });
    return DocModel::Instance().GetDocFormatById(DeepDivingChapterPanel::kDocChapterLine, number) + " " + row.cardName;
}

// A theme of 0 or below means that no case is needed, so the table isn't asked. Null therefore
// stands both for "none needed" and for a case the table does not know; callers that must tell
// them apart check the theme id first.
const DetectiveTheme* CaseOf(int theme) { return theme > 0 ? DetectiveThemeModel::Instance().GetDetectiveThemeById(theme) : nullptr; }

void Log(const std::string& line) { Engine::Log::Info("[ DeepDivingChapterPanel:]{}", line); }

}  // namespace

// ---- opening ----

void DeepDivingChapterPanel::OpenChapters(int chrId, int type, int cardId, int jumpId) {
    auto data = std::make_shared<DeepDivingChapterPanelData>();
    data->charEnum = chrId;
    data->type = type;
    data->jumpId = jumpId;
    // A card id above 0 asks for one chapter at once. That differs from jumpId, which travels in
    // the data and is handled while the map is built.
    const bool fromCard = cardId > 0;
    auto* page = UIMgr::OpenPanel<DeepDivingChapterPanel>(UILevel::Level1, data, fromCard);
    // ForceOnChapter looks through the built items, so it has to wait until the page is open.
    if (!page || !fromCard) return;
    if (const ArticleAttr* card = ArticleAttrModel::Instance().GetArticleAttrById(cardId)) page->ForceOnChapter(*card);
}

// Ids run from 1 to 4; any other id gives an empty name.
std::string DeepDivingChapterPanel::GetRoleNamePicById(int id) {
    switch (id) {
        case 1: return "Diving_txt_Tavin01";
        case 2: return "Diving_txt_Quen01";
        case 3: return "Diving_txt_Mirel01";
        case 4: return "Diving_txt_Sorra01";
        default: return {};
    }
}

bool DeepDivingChapterPanel::Has(const Errors& errors, EnterDeepDrivingError e) {
    return std::find(errors.begin(), errors.end(), e) != errors.end();
}

// Level, RP and an unfinished case are the reasons that lock a chapter. Missing energy, another
// reading in progress and unfinished messages leave it open on the map; EnterDeepDiving settles
// those with a panel or a question.
bool DeepDivingChapterPanel::Locks(const Errors& errors) {
    return Has(errors, Error::LEVEL_NOT_ENOUGH) || Has(errors, Error::RP_NOT_ENOUGH) ||
           Has(errors, Error::DETECTIVE_NO_COMPLETE);
}

// ---- building ----

void DeepDivingChapterPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DeepDivingChapterPanelData>(data);
    // Without data of the right kind the page works on a default record, so the methods that build
    // it can read mData without a check.
    if (!mData) mData = std::make_shared<DeepDivingChapterPanelData>();
    Engine::GameObject* root = gameObject();
    bg_ = PanelParts::Get<Engine::RawImage>(root, "bg");
    scroll_ = PanelParts::Get<Engine::ScrollRect>(root, "scroll");
    content_ = PanelParts::Get<Engine::RectTransform>(root, "scroll/chapter_content");
    // The content may lie under the scroll or directly under the root. Whichever is found is then
    // made the scroll's content.
    if (!content_.Get()) content_ = PanelParts::Get<Engine::RectTransform>(root, "chapter_content");
    if (Engine::ScrollRect* scroll = scroll_.Get(); scroll && content_.Get()) scroll->SetContent(content_.Get());
    temple_ = PanelParts::Get<ChapterItemControl>(root, "scroll/chapter_content/chapter_temple");
    for (int i = 0; i < 3; ++i) {
        titles_[static_cast<std::size_t>(i)] = PanelParts::Find<Engine::GameObject>(root, fmt::format("title_{}", i + 1));
        names_[static_cast<std::size_t>(i)] = PanelParts::Get<Engine::Image>(root, fmt::format("title_{}/name", i + 1));
        conditions_[static_cast<std::size_t>(i)] = PanelParts::Get<Engine::Text>(root, fmt::format("condition_{}", i + 1));
    }
    mask_ = PanelParts::Find<Engine::GameObject>(root, "mask");
    detail_ = PanelParts::Find<Engine::GameObject>(root, "detail");
    detailGroup_ = PanelParts::Get<Engine::CanvasGroup>(root, "detail");
    detailView_ = PanelParts::Get<ChapterDetailView>(root, "detail");
    // The view may sit on a child of the detail part instead of on the part itself.
    if (!detailView_.Get() && detail_.Get()) detailView_ = detail_->GetComponentInChildren<ChapterDetailView>(true);
    // Bound by hand rather than left to its Awake, because RegisterUIEvent needs the sheet's ok
    // button and the flight needs its line, content and halves.
    if (ChapterDetailView* view = detailView_.Get()) view->Bind();  // the sheet starts hidden
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    black_ = PanelParts::Get<Engine::RawImage>(root, "black");

    // Callbacks hold this Ref and look it up when they run, since a tap or the end of a tween can
    // come after the page is gone.
    Engine::Ref<DeepDivingChapterPanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [self] {
                                                       if (DeepDivingChapterPanel* p = self.Get()) p->CloseSelf(false);
                                                   }),
                                                   transform());

    // The scene is drawn into a texture as large as the screen. The image behind the map is given
    // that texture by its name, so the name must be set before SetTexture reads it.
    texture_ = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32);
    texture_->SetName("DeepDivingChapterMap");
    if (Engine::RawImage* raw = bg_.Get()) raw->SetTexture(texture_->name());
    const int type = mData->type;
    // Types 1 to 3 index bgRes from 0, so type 2 loads bgRes[1]. Another type, or a template that
    // doesn't load, leaves the map without a scene, and then BuildChapters drops each item for
    // want of a sphere.
    if (type >= 1 && type <= 3) {
        if (auto original = Engine::Resources::LoadTemplate(bgRes[static_cast<std::size_t>(type - 1)])) {
            Engine::GameObject* scene = Engine::Instantiate(*original, root);
            bgController_ = scene->GetComponentInChildren<ChapterBgController>(true);
        } else {
            Log(fmt::format("no background {}", bgRes[static_cast<std::size_t>(type - 1)]));
        }
    }
    // Goes before BuildChapters, which asks the scene for its camera and spheres. The step passed
    // here is the same ChapterScroll value that sizes the content, which keeps items and spheres
    // at one spacing.
    if (ChapterBgController* bg = bgController_.Get()) bg->Init(texture_, ChapterScroll(type == static_cast<int>(ArticleType::PEOPLE)));

    // There is one title part for each type: type 2 shows title_2 and hides the other two.
    for (int i = 0; i < 3; ++i) SetShown(titles_[static_cast<std::size_t>(i)].Get(), i + 1 == type);
    if (type >= 1 && type <= 3)
        if (Engine::Image* name = names_[static_cast<std::size_t>(type - 1)].Get()) {
            name->SetSprite(GetRoleNamePicById(mData->charEnum));
            name->SetNativeSize();
        }
    SetShown(detail_.Get(), false);
    SetShown(cover_.Get() ? cover_->gameObject() : nullptr, false);
    BuildChapters();
}

// Clears the items of an earlier build, then clones the template for one chapter after another and
// ties clone i to ball i of the scene. The first locked chapter ends the loop. After that it
// orders the items, sizes the scroll by the number kept, fades the map in and opens the jump
// chapter if it got an item.
void DeepDivingChapterPanel::BuildChapters() {
    const int type = mData->type;
    const bool people = type == static_cast<int>(ArticleType::PEOPLE);
    articles_ = ArticleAttrModel::Instance().GetArticleAttrsByCharAndType(mData->charEnum, static_cast<ArticleType>(type));
    Engine::RectTransform* content = content_.Get();
    ChapterItemControl* temple = temple_.Get();
    items_.clear();
    if (temple && temple->transform()->parent()) {
        Engine::Transform* holder = temple->transform()->parent();
        // Counts down (2, 1, 0 for three children) so that a child's removal cannot shift those
        // still to visit. The template lies in the same holder and must stay, as the clones are
        // made from it.
        for (std::size_t i = holder->childCount(); i-- > 0;) {
            Engine::Transform* child = holder->GetChild(i);
            if (child != temple->transform() && child->gameObject()->GetComponent<ChapterItemControl>())
                Engine::Destroy(child->gameObject());
        }
    }
    ArticleProxy* articles = Articles();
    ChapterItemControl* jumpItem = nullptr;
    ChapterBgController* bg = bgController_.Get();
    for (std::size_t i = 0; i < articles_.size() && temple && content; ++i) {
        const ArticleAttr& row = *articles_[i];
        Engine::GameObject* go = Engine::Instantiate(*temple->gameObject(), content->gameObject());
        go->SetName(std::to_string(row.id));
        // The template is switched off at the end of a build, so a clone made in a later build
        // would start out inactive.
        go->SetActive(true);
        auto* item = go->GetComponent<ChapterItemControl>();
        if (!item) continue;
        // The item's background is used below, before Init would bind it.
        item->Bind();
        items_.emplace_back(item);
        if (people) {
            // This kind of scene gets its spheres one at a time, so AddSphere has to come before
            // ball(i) is asked for. The other kinds are only asked for spheres they already have.
            if (bg) bg->AddSphere(row.rare);
            if (Engine::Image* back = item->bg.Get())
                if (auto* rect = back->GetComponent<Engine::RectTransform>())
                    rect->SetAnchoredPosition({-48.f, rect->anchoredPosition().y});
            // Items 0, 2, 4 sit right on their spheres, while items 1, 3, 5 keep the template's
            // offset.
            if (i % 2 == 0) item->offset = {0.f, 0.f};
        }
        ChapterBgBallController* sphere = bg ? bg->ball(static_cast<int>(i)) : nullptr;
        if (!sphere) {
            // A background with fewer spheres than chapters: the chapter gets no item.
            Log(fmt::format("no sphere for chapter {} (item {})", row.id, i));
            // The item was put into items_ above. It has to come out again before its object goes,
            // because the count of items_ sets the height of the content.
            items_.pop_back();
            Engine::Destroy(go);
            continue;
        }
        item->Init(bg ? bg->camera.Get() : nullptr, sphere);
        const auto record = articles ? articles->GetArticleById(row.id) : nullptr;
        // -1 stands for a chapter without a record and shows neither mark. State 0 shows the new
        // mark, a state above 0 the read mark.
        const int state = record ? record->state() : -1;
        SetShown(item->icon.Get() ? item->icon->gameObject() : nullptr, state > 0);
        SetShown(item->hint.Get() ? item->hint->gameObject() : nullptr, state == 0);
        // Noted before the lock check, so a jump can also land on the locked chapter and show its
        // conditions.
        if (row.id == mData->jumpId) jumpItem = item;

        const Errors errors = CheckReadCondition(row);
        // The table's order is the order of unlocking here: with A open and B locked, A gets a
        // working item, B is greyed or hidden, and C after it is not built. A hidden B stays in
        // items_ and still counts in the height below.
        if (Locks(errors)) {
            // A lastID below 1 means that no chapter has to come before this one.
            const bool previousComplete = row.lastID < 1 || (articles && articles->ArticleIsComplete(row.lastID));
            if (people) {
                go->SetActive(false);
                if (sphere) sphere->gameObject()->SetActive(false);
            } else {
                PresentLocked(row, *item, previousComplete);
            }
            break;
        }
        // Set for open chapters only. ForceOnChapter and GetListItemById skip an item without
        // data, so neither of them finds the locked one.
        item->data = &row;
        if (Engine::Text* t = item->name.Get()) t->SetText(people ? row.cardName : ChapterName(row));
        if (Engine::Text* t = item->info.Get()) t->SetText(people ? row.timeString + "\n" + row.roleName : row.timeString);
        // Progress of 100 or more picks the sprite for a chapter collected in full. The choice
        // shows only with a state above 0, as the icon is hidden otherwise.
        if (Engine::Image* icon = item->icon.Get())
            icon->SetSprite(record && record->progress() >= 100 ? "Diving_img_perfectpassed" : "Diving_img_passed");
        Engine::Ref<DeepDivingChapterPanel> self(this);
        Engine::Ref<ChapterItemControl> ref(item);
        // The lambda takes the address of the table's row by value; `row` itself is a local of
        // this pass and is gone when the button is pressed.
        const ArticleAttr* chapter = &row;
        auto open = [self, ref, chapter] {
            DeepDivingChapterPanel* p = self.Get();
            if (!p) return;
            if (AudioManager* audio = AudioManager::Instance()) audio->Play(kSelectSound);
            p->ShowDetail(*chapter, ref.Get(), false);
        };
        if (Engine::Button* b = item->button.Get()) b->onClick.AddListener(open);
        if (Engine::Button* b = item->detail.Get()) b->onClick.AddListener(open);
    }
    if (people && content) {
        std::vector<Engine::Transform*> even;
        for (std::size_t i = 0; i < items_.size(); i += 2)
            if (items_[i]) even.push_back(items_[i]->transform());
        // Later siblings are drawn on top, so this lifts the even items over the odd ones: items 0
        // to 4 end up in the order 1, 3, 0, 2, 4. Items hold their sphere themselves, so the new
        // order does not change which one they follow.
        for (Engine::Transform* t : even) t->SetAsLastSibling();
    }
    if (content) {
        const float width = static_cast<float>(std::max(Engine::Screen::width(), 1));
        const float height = static_cast<float>(Engine::Screen::height());
        // The screen's height in units of the reference width: on a screen 1000 wide and 2000
        // high, H is twice kReferenceWidth.
        const float H = kReferenceWidth * height / width;
        const float n = static_cast<float>(items_.size());
        // One screenful plus one step for each item after the first. Four items give H plus three
        // steps; a single item gives H, which leaves nothing to scroll.
        const float total = H + (n - 1.f) * ChapterScroll(people);
        content->SetSizeDelta({content->sizeDelta().x, total});
        if (!people) {
            // These maps start scrolled by the whole overhang, three steps for four items.
            // FollowContent then brings the scene to the same place at once instead of at the next
            // scroll event.
            content->SetAnchoredPosition({0.f, total - H});
            FollowContent();
        }
    }
    if (temple) temple->gameObject()->SetActive(false);
    if (Engine::RawImage* black = black_.Get()) {
        // The map fades in from black; the faded-out cover then goes, so the map takes taps.
        SetShown(black->gameObject(), true);
        black->SetColor({0.f, 0.f, 0.f, 1.f});
        Engine::Ref<Engine::RawImage> cover(black);
        Engine::UiTweens::Fade(black, 0.f, 1.f).SetTarget(gameObject()).OnComplete([cover] {
            if (Engine::RawImage* b = cover.Get()) SetShown(b->gameObject(), false);
        });
    }
    // A jump chapter without an item, such as one beyond the first locked chapter, leaves the map
    // as it is. The lock check is made anew here, because it decides which half of the sheet is
    // shown.
    if (mData->jumpId > 0 && jumpItem) {
        if (const ArticleAttr* row = ArticleAttrModel::Instance().GetArticleAttrById(mData->jumpId))
            ShowDetail(*row, jumpItem, Locks(CheckReadCondition(*row)));
    }
}

// Shows the first locked chapter greyed, with one line for each unmet condition, and leads its
// taps to the locked half of the sheet. When the chapter before it is not complete yet, item and
// sphere are hidden instead and the buttons get no listener.
void DeepDivingChapterPanel::PresentLocked(const ArticleAttr& row, ChapterItemControl& item, bool previousComplete) {
    ChapterBgBallController* sphere = item.ball.Get();
    if (!previousComplete) {
        item.gameObject()->SetActive(false);
        if (sphere) sphere->gameObject()->SetActive(false);
        return;
    }
    if (Engine::Image* back = item.bg.Get()) back->SetSprite("Diving_img_bg02_gray");
    if (Engine::Image* back = item.title_bg.Get()) back->SetSprite("Diving_img_titlebg_gray");
    const Engine::Color grey{235 / 255.f, 243 / 255.f, 248 / 255.f, 1.f};
    if (Engine::Text* t = item.name.Get()) {
        t->SetText(DocText(kDocLocked));
        t->SetColor(grey);
    }
    SetShown(item.hint.Get() ? item.hint->gameObject() : nullptr, false);
    std::string info;
    const int level = Level();
    const int rp = Player() ? Player()->GetRP(mData->charEnum) : 0;
    // The needed value goes in first, then the current one: level 30 needed at level 12 passes 30
    // and 12. The level and RP lines end in a line break; the case line comes last and needs none.
    if (level < row.needTaskLevel) info += DocModel::Instance().GetDocFormatById(kDocNeedLevel, row.needTaskLevel, level) + "\n";
    if (rp < row.needRP) info += DocModel::Instance().GetDocFormatById(kDocNeedRP, row.needRP, rp) + "\n";
    if (row.needTheme > 0 && !CommonDetective::IsDetectiveFinish(row.needTheme)) {
        // A case the table does not know gives no line.
        if (const DetectiveTheme* theme = CaseOf(row.needTheme))
            info += DocModel::Instance().GetDocFormatById(kDocNeedCase, theme->name);
        else
            Log(fmt::format("no case {} for chapter {}", row.needTheme, row.id));
    }
    if (Engine::Text* t = item.info.Get()) {
        t->SetText(info);
        t->SetColor(grey);
    }
    if (sphere)
        if (Engine::MeshRenderer* mesh = sphere->renderer.Get())
            if (Engine::Material* material = mesh->material()) material->SetColor("_RampColorTint", {0.f, 0.f, 0.f, 1.f});
    Engine::Ref<DeepDivingChapterPanel> self(this);
    Engine::Ref<ChapterItemControl> ref(&item);
    const ArticleAttr* chapter = &row;
    auto open = [self, ref, chapter] {
        // Locked is passed as true, so ShowDetail fills the conditions and leaves selectedArticle_
        // untouched.
        if (DeepDivingChapterPanel* p = self.Get()) p->ShowDetail(*chapter, ref.Get(), true);
    };
    if (Engine::Button* b = item.button.Get()) b->onClick.AddListener(open);
    if (Engine::Button* b = item.detail.Get()) b->onClick.AddListener(open);
}

// Needs the parts that InitUI has bound: a tap on the cover closes the sheet, its ok button enters
// the chapter, and scrolling moves the scene along.
void DeepDivingChapterPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseDetail(); });
    if (ChapterDetailView* view = detailView_.Get(); view && view->ok.Get())
        UIInput::AddOnClickEvent(view->ok.Get(), this, [this] { EnterDeepDiving(); });
    if (Engine::ScrollRect* scroll = scroll_.Get())
        scroll->onValueChanged.AddListener([this](Engine::Vector2) { FollowContent(); }, this);
}

// Hands the content's scroll position to the scene so that the spheres keep pace with the items.
// BuildChapters and the flight to a chapter call it themselves after moving the content.
void DeepDivingChapterPanel::FollowContent() {
    if (ChapterBgController* bg = bgController_.Get())
        if (Engine::RectTransform* content = content_.Get()) bg->OnVerticalValueChange(content->anchoredPosition().y);
}

// The scroll distance between two neighbouring chapters, fitted to the shape of the screen: at
// 1000 by 2000 it is half of kStep, or half of kPeopleStep for the people map. Both sides are held
// at 1 or more, so a screen without height cannot cause a division by zero.
float DeepDivingChapterPanel::ChapterScroll(bool people) {
    const float width = static_cast<float>(std::max(Engine::Screen::width(), 1));
    const float height = static_cast<float>(std::max(Engine::Screen::height(), 1));
    return (people ? kPeopleStep : kStep) * width / height;
}

// ---- the read check ----

int DeepDivingChapterPanel::MusicFor(int charEnum, int type, int level) {
    // Returns 0 for "no music". The character is checked before anything else because it indexes
    // the arrays below: character 3 reads index 2, which is DiveBgmChr3. PEOPLE has one tune for
    // all four characters, while NOW and ANCIENT take theirs from the row of the player's level,
    // so the tune can change as the level rises.
    if (charEnum < 1 || charEnum > 4) return 0;
    if (type == static_cast<int>(ArticleType::PEOPLE)) return kPeopleMusic;
    const TaskLevel* row = TaskLevelModel::Instance().GetTaskLevelById(level);
    if (!row) return 0;
    if (type == static_cast<int>(ArticleType::NOW)) {
        const int now[] = {row->DiveBgmChr1, row->DiveBgmChr2, row->DiveBgmChr3, row->DiveBgmChr4};
        return now[charEnum - 1];
    }
    if (type == static_cast<int>(ArticleType::ANCIENT)) {
        const int old[] = {row->DiveOldBgmChr1, row->DiveOldBgmChr2, row->DiveOldBgmChr3, row->DiveOldBgmChr4};
        return old[charEnum - 1];
    }
    return 0;
}

void DeepDivingChapterPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const int music = mData ? MusicFor(mData->charEnum, mData->type, Level()) : 0;
    AudioManager* audio = AudioManager::Instance();
    // With 0 nothing is started, and whatever is playing goes on.
    if (music > 0 && audio) audio->Play(music, false, false, 1.0f, true);
}

// Without a player the level counts as 0, so a chapter that asks for a higher one is locked.
int DeepDivingChapterPanel::Level() const { return Player() ? Player()->GetLevel() : 0; }

// Collects the reasons against reading instead of stopping at the first, so that callers can tell
// a lock from something a question can settle. The checks for a reading in progress and for
// messages depend on selectedArticle_: until a chapter has been selected they add nothing. Neither
// of them locks, so the map looks the same either way.
DeepDivingChapterPanel::Errors DeepDivingChapterPanel::CheckReadCondition(const ArticleAttr& article) const {
    Errors errors;
    PlayerInfoProxy* player = Player();
    const auto& info = player ? player->playerInfo : nullptr;
    ArticleProxy* articles = Articles();
    const auto record = articles ? articles->GetArticleById(article.id) : nullptr;
    const int reading = info ? info->reading_article_id() : 0;
    const int cost = ChapterDetailView::EnergyCost(article, record.get());
    // The chapter being read goes on without a new payment. With a cost of 5 and 3 energy left the
    // reason is added, unless the reading id is this very chapter. Without player info energy is
    // not judged at all.
    if (info && info->cur_hp() < cost && reading != article.id) errors.push_back(Error::HP_NOT_ENOUGH);
    if (Level() < article.needTaskLevel) errors.push_back(Error::LEVEL_NOT_ENOUGH);
    const auto character = player ? player->GetCharacterInfoById(mData ? mData->charEnum : 0) : nullptr;
    // A character without a record counts as RP 0.
    if ((character ? character->rp() : 0) < article.needRP) errors.push_back(Error::RP_NOT_ENOUGH);
    if (selectedArticle_ && reading > 0 && reading != selectedArticle_->id) errors.push_back(Error::HAS_READING_ARTICLE);
    if (article.needTheme > 0 && !CommonDetective::IsDetectiveFinish(article.needTheme))
        errors.push_back(Error::DETECTIVE_NO_COMPLETE);
    // Looks for messages left over from the character's last read chapter, when that is not the
    // selected one. The chapter must be known to the table and have a record; its dialogues are
    // then checked one by one.
    if (selectedArticle_ && character && character->last_readed_arrt_id() != selectedArticle_->id) {
        const int last = character->last_readed_arrt_id();
        // 0: nothing read yet, so there is no last chapter to ask about.
        const ArticleAttr* lastRow = last > 0 ? ArticleAttrModel::Instance().GetArticleById(last) : nullptr;
        DialogueProxy* chat = ProxyManager::GetProxy<DialogueProxy>();
        if (lastRow && articles && articles->GetArticleById(last) && chat) {
            // The ids stand in one text, separated by semicolons: "12;;15" gives 12 and 15. Empty
            // parts and parts that don't begin with a number are passed over.
            std::stringstream ids(lastRow->includeDS);
            for (std::string part; std::getline(ids, part, ';');) {
                if (part.empty()) continue;
                char* end = nullptr;
                const long id = std::strtol(part.c_str(), &end, 10);
                if (end == part.c_str()) continue;
                const auto dialogue = chat->GetDialogueData(static_cast<int>(id));
                // State 0 counts as unfinished, while a dialogue the player does not have is
                // ignored. One is enough, as the reason needs to be in the list only once.
                if (dialogue && dialogue->state() == 0) {
                    errors.push_back(Error::HAS_UNCOMPLETE_MESSAGE);
                    break;
                }
            }
        }
    }
    return errors;
}

// ---- entering ----

void DeepDivingChapterPanel::EnterDeepDiving() {
    // Runs the checks again at the tap, as level, energy or messages can have changed since the
    // sheet opened. The order matters: a lock ends the attempt, missing energy opens the recovery
    // panel, then another reading and unfinished messages each ask for consent. The reader opens
    // when none of them is left.
    const ArticleAttr* chapter = selectedArticle_;
    if (!chapter) return;
    const Errors errors = CheckReadCondition(*chapter);
    Engine::Ref<DeepDivingChapterPanel> self(this);
    if (Locks(errors)) {
        MessageBox::Show(kLockedText);
        CloseDetail();
        return;
    }
    ArticleProxy* articles = Articles();
    const auto record = articles ? articles->GetArticleById(chapter->id) : nullptr;
    const int progress = record ? record->progress() : 0;
    // At a progress of 100 the chapter is collected in full and entering is free, so the energy
    // reason is passed over even though the list holds it; at 99 it still counts.
    if (progress <= 99 && Has(errors, Error::HP_NOT_ENOUGH)) {
        auto data = std::make_shared<RecoverPowerPanelData>();
        const int id = chapter->id;
        // Fills the sheet anew for the same chapter, so its cost and button match the new energy.
        // Entering still takes another tap on the start button.
        data->callback = [self, id] {
            DeepDivingChapterPanel* p = self.Get();
            if (ChapterDetailView* view = p ? p->detailView_.Get() : nullptr) view->Init(id, p);
        };
        UIMgr::OpenPanel<RecoverPowerPanel>(UILevel::Level2, data);
        return;
    }
    const bool message = Has(errors, Error::HAS_UNCOMPLETE_MESSAGE);
    // Shared by two paths. Asked as the only question, a refusal also closes the sheet (true);
    // asked after the question about another reading, it leaves the sheet open (false).
    auto askMessage = [self](bool cancelCloses) {
        MessageBox::ShowWithCancel("提示", DocText(kDocHasMessage), DocText(kDocConfirm), DocText(kDocCancel),
                                   [self, cancelCloses](MsgBoxBtnType button) {
                                       DeepDivingChapterPanel* p = self.Get();
                                       if (!p) return;
                                       if (button == MsgBoxBtnType::OK)
                                           p->OpenReader();
                                       else if (cancelCloses)
                                           p->CloseDetail();
                                   });
    };
    // Goes before the message question. When both reasons hold, OK here leads on to that second
    // question, so the player agrees twice before the reader opens.
    if (Has(errors, Error::HAS_READING_ARTICLE)) {
        PlayerInfoProxy* player = Player();
        const int reading = player && player->playerInfo ? player->playerInfo->reading_article_id() : 0;
        const ArticleAttr* readingRow = ArticleAttrModel::Instance().GetArticleAttrById(reading);
        // The text names the chapter in progress; if the table has no row for it, the name stays
        // empty.
        MessageBox::ShowWithCancel(DocText(kDocWarning),
                                   DocModel::Instance().GetDocFormatById(kDocHasReading, readingRow ? readingRow->cardName : std::string()),
                                   DocText(kDocConfirm), DocText(kDocCancel), [self, message, askMessage](MsgBoxBtnType button) {
                                       DeepDivingChapterPanel* p = self.Get();
                                       if (!p) return;
                                       // An answer other than OK counts as a refusal and closes
                                       // the sheet.
                                       if (button != MsgBoxBtnType::OK) {
                                           p->CloseDetail();
                                           return;
                                       }
                                       if (message)
                                           askMessage(false);
                                       else
                                           p->OpenReader();
                                   });
        return;
    }
    if (message) {
        askMessage(true);
        return;
    }
    OpenReader();
}

void DeepDivingChapterPanel::OpenReader() {
    // The common end of the direct path and of the questions, so this last check by id holds for
    // all of them.
    if (!selectedArticle_ || !ArticleProxy::CanRead(selectedArticle_->id)) return;
    auto data = std::make_shared<DreamArticlePanelData>();
    data->ArticleAttrId = selectedArticle_->id;
    ChapterDetailView* view = detailView_.Get();
    // Without a sheet the reader is entered without the bonus.
    data->use_scan_buff = view && view->UseScanBuff();
    UIMgr::OpenPanel<DreamArticlePanel>(UILevel::Level1, data);
}

// ---- the detail ----

void DeepDivingChapterPanel::ForceOnChapter(const ArticleAttr& article) {
    // Opens a chapter by invoking the click of its item's button, so sound, selection and flight
    // are the same as for a tap. Hidden items and those without data are skipped, so nothing
    // happens for a chapter that is locked or not on the map.
    Engine::RectTransform* content = content_.Get();
    if (!content) return;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        Engine::GameObject* child = content->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        auto* item = child->GetComponent<ChapterItemControl>();
        if (!item || !item->data || item->data->id != article.id) continue;
        if (Engine::Button* b = item->button.Get()) b->onClick.Invoke();
        return;
    }
}

// Fills the half of the sheet that fits the chapter, then starts the flight; the sheet itself
// becomes visible only when the flight ends. An unlocked chapter also becomes the selected one,
// which the start button will enter.
void DeepDivingChapterPanel::ShowDetail(const ArticleAttr& article, ChapterItemControl* view, bool locked) {
    ChapterDetailView* sheet = detailView_.Get();
    if (locked) {
        const int level = Level();
        const int rp = Player() ? Player()->GetRP(mData->charEnum) : 0;
        if (Engine::Text* t = conditions_[0].Get()) {
            // A condition that is met hides its line: level 30 with 30 needed is enough, 29 shows
            // it.
            t->gameObject()->SetActive(level < article.needTaskLevel);
            t->SetText(DocModel::Instance().GetDocFormatById(kDocNeedLevel, article.needTaskLevel, level));
        }
        if (Engine::Text* t = conditions_[1].Get()) {
            t->gameObject()->SetActive(rp < article.needRP);
            t->SetText(DocModel::Instance().GetDocFormatById(kDocNeedRP, article.needRP, rp));
        }
        if (Engine::Text* t = conditions_[2].Get()) {
            // Hidden first, so a chapter that needs no case, or one the table does not know, shows
            // no case line.
            t->gameObject()->SetActive(false);
            if (const DetectiveTheme* theme = CaseOf(article.needTheme)) {
                t->gameObject()->SetActive(!CommonDetective::IsDetectiveFinish(article.needTheme));
                t->SetText(DocModel::Instance().GetDocFormatById(kDocNeedCase, theme->name));
            }
        }
    } else {
        selectedArticle_ = &article;
        if (sheet) sheet->Init(article.id, this);
    }
    // The half that fades in last; it stays null without a sheet, and that step is then left out.
    Engine::CanvasGroup* shown = nullptr;
    if (sheet) {
        SetShown(sheet->locked.Get() ? sheet->locked->gameObject() : nullptr, locked);
        SetShown(sheet->unlock.Get() ? sheet->unlock->gameObject() : nullptr, !locked);
        shown = locked ? sheet->locked.Get() : sheet->unlock.Get();
    }
    FlyToDetail(view, shown);
}

// Works in two legs: scrolling the map and turning the model run side by side, then the camera
// flies to the sphere's view point. The mask goes on here and comes off in `open`, so each branch
// that gives up early has to call `open` as well.
void DeepDivingChapterPanel::FlyToDetail(ChapterItemControl* view, Engine::CanvasGroup* part) {
    SetShown(scroll_.Get() ? scroll_->gameObject() : nullptr, false);
    SetShown(mask_.Get(), true);
    CommonInfoView* info = commonInfo_.Get();
    // Hands each tween to the info bar, whose ClearAnims is called when the page hides or closes.
    // Without a bar the tween is returned as it is.
    auto keep = [info](Engine::TweenRef t) { return info ? info->AddAnim(t) : t; };
    Engine::Ref<DeepDivingChapterPanel> self(this);
    Engine::Ref<Engine::CanvasGroup> shownPart(part);
    // The end of the flight: the sheet opens line first, then its body, then its content.
    auto open = [self, shownPart, keep] {
        DeepDivingChapterPanel* p = self.Get();
        if (!p) return;
        SetShown(p->mask_.Get(), false);
        ChapterDetailView* sheet = p->detailView_.Get();
        SetShown(p->detail_.Get(), true);
        // The cover behind the open detail takes the taps beside it (they close the detail).
        SetShown(p->cover_.Get() ? p->cover_->gameObject() : nullptr, true);
        if (Engine::CanvasGroup* group = p->detailGroup_.Get()) {
            group->SetAlpha(0.f);
            keep(Engine::UiTweens::Fade(group, 1.f, 0.25f));
        }
        if (!sheet) return;
        // Appended steps run one after another, 0.25 seconds each, so a sheet with all three is
        // open after 0.75 seconds; a missing one shortens that. The line grows in width and the
        // body in height, and the fade of the whole sheet above runs beside the first step.
        Engine::Sequence seq = Engine::Tweens::NewSequence();
        if (Engine::RectTransform* line = sheet->line.Get()) {
            line->SetLocalScale({0.f, line->localScale().y, line->localScale().z});
            seq.Append(Engine::Tweens::LocalScale(line, {1.f, line->localScale().y, line->localScale().z}, 0.25f));
        }
        if (Engine::RectTransform* body = sheet->content.Get()) {
            body->SetLocalScale({body->localScale().x, 0.f, body->localScale().z});
            seq.Append(Engine::Tweens::LocalScale(body, {body->localScale().x, 1.f, body->localScale().z}, 0.25f));
        }
        if (Engine::CanvasGroup* shown = shownPart.Get()) {
            shown->SetAlpha(0.f);
            seq.Append(Engine::UiTweens::Fade(shown, 1.f, 0.25f));
        }
        if (CommonInfoView* bar = p->commonInfo_.Get()) bar->AddAnim(seq);
    };
    ChapterBgController* bg = bgController_.Get();
    ChapterBgBallController* sphere = view ? view->ball.Get() : nullptr;
    Engine::Transform* point = sphere ? sphere->cameraTransform.Get() : nullptr;
    Engine::Transform* pivot = bg ? bg->cameraTransform.Get() : nullptr;
    Engine::Camera* camera = bg ? bg->camera.Get() : nullptr;
    Engine::RectTransform* content = content_.Get();
    // Without the scene, a view point or the content there is nothing to fly to, so the sheet
    // opens on the spot.
    if (!bg || !point || !pivot || !camera || !content) {
        open();
        return;
    }
    // The height difference between the view point and the camera's pivot, measured in the scene;
    // the scene turns it into the scroll distance u that brings the chapter into place.
    const float d = point->position().y - pivot->position().y;
    const float u = bg->ModelPosition2UIPosition(d);
    // Scrolls 600 units a second, for 3 seconds at most: 900 units take 1.5 seconds, while 3000
    // would take 5 and are done in 3.
    const float duration = std::min(std::fabs(u) / 600.f, 3.f);
    const Engine::Vector3 start = content->localPosition();
    // The scroll part was switched off above, so the tween moves the content itself and calls
    // FollowContent at each step to take the scene along.
    keep(Engine::Tweens::To([content] { return content->localPosition().y; },
                            [self, content](float y) {
                                const Engine::Vector3 at = content->localPosition();
                                content->SetLocalPosition({at.x, y, at.z});
                                if (DeepDivingChapterPanel* p = self.Get()) p->FollowContent();
                            },
                            start.y + u, duration)
             .SetTarget(content));
    const Engine::Vector3 a = point->rotation() * Engine::Vector3::forward();
    const Engine::Vector3 b = pivot->rotation() * Engine::Vector3::forward();
    // Rounding can push the product of two unit vectors slightly past 1, where acos gives no
    // number; the clamp prevents that.
    const float cosine = std::clamp(Engine::Vector3::Dot(a.normalized(), b.normalized()), -1.f, 1.f);
    const float angle = std::acos(cosine) * 180.f / 3.14159265f;
    // The angle has no direction, so the y part of the cross product supplies it: a = (0, 0, 1)
    // and b = (1, 0, 0) give (0, 1, 0), hence +90 degrees, and swapping them gives -90.
    const float sign = Engine::Vector3::Dot(Engine::Vector3::Cross(a, b), {0.f, 1.f, 0.f}) >= 0.f ? 1.f : -1.f;
    Engine::Transform* model = bg->modelTransform.Get();
    // The tween takes an end rotation, not a step, so the model's present turn is added, along
    // with the scene's own term for the height d. An angle of +30, a model at 40 and a term of 10
    // end at 80.
    const float turn = angle * sign + (model ? model->eulerAngles().y : 0.f) + bg->CameraPostionY2RotationY(d);
    Engine::Ref<Engine::Transform> pointRef(point);
    auto land = [self, pointRef, open, keep] {
        // Runs after the first leg, so page, camera and view point are looked up again. If camera
        // or point is gone, the sheet opens without the flight.
        DeepDivingChapterPanel* p = self.Get();
        ChapterBgController* background = p ? p->bgController_.Get() : nullptr;
        Engine::Camera* cam = background ? background->camera.Get() : nullptr;
        Engine::Transform* target = pointRef.Get();
        if (!cam || !target) {
            open();
            return;
        }
        // The view point is read only now, after the scroll and the turn. Moving and turning take
        // the same second, and only the turn carries `open`, so the sheet opens once.
        keep(Engine::Tweens::Move(cam->transform(), target->position(), 1.f));
        keep(RotateTo(cam->transform(), target->rotation(), false, 1.f).OnComplete(open));
    };
    // The camera leaves when the turn is finished. Without a model there is no turn to wait for,
    // so it starts at once beside the scroll.
    if (model)
        keep(Engine::Tweens::LocalRotate(model, {0.f, turn, 0.f}, duration).OnComplete(land));
    else
        land();
}

// Brings the map back at once, fades the sheet out and sends the camera home. The mask stays on
// until the camera has arrived, so the map takes no taps on the way. The content is not scrolled
// back: the map stays at the chapter just viewed.
void DeepDivingChapterPanel::CloseDetail() {
    SetShown(scroll_.Get() ? scroll_->gameObject() : nullptr, true);
    // Goes off first, since a tap on the cover calls this method and a second one would start the
    // way back again.
    SetShown(cover_.Get() ? cover_->gameObject() : nullptr, false);
    SetShown(mask_.Get(), true);
    CommonInfoView* info = commonInfo_.Get();
    auto keep = [info](Engine::TweenRef t) { return info ? info->AddAnim(t) : t; };
    Engine::Ref<DeepDivingChapterPanel> self(this);
    // The sheet is switched off only after its fade; without a group to fade it goes at once.
    if (Engine::CanvasGroup* group = detailGroup_.Get())
        keep(Engine::UiTweens::Fade(group, 0.f, 0.25f).OnComplete([self] {
            if (DeepDivingChapterPanel* p = self.Get()) SetShown(p->detail_.Get(), false);
        }));
    else
        SetShown(detail_.Get(), false);
    ChapterBgController* bg = bgController_.Get();
    Engine::Camera* camera = bg ? bg->camera.Get() : nullptr;
    auto done = [self] {
        if (DeepDivingChapterPanel* p = self.Get()) SetShown(p->mask_.Get(), false);
    };
    // With no camera to bring home, the mask has to come off here, as no tween would do it.
    if (!camera) {
        done();
        return;
    }
    Engine::Transform* t = camera->transform();
    // The scene keeps the camera's home as local values, hence the local move and the `true` for
    // the turn. The flight out used world values.
    keep(Engine::Tweens::LocalMove(t, bg->orgPosition, 1.f));
    keep(RotateTo(t, bg->orgRotation, true, 1.f).OnComplete(done));
}

// Finds the item of an open chapter. The locked item carries no data, so its chapter gives null,
// as does one that is not on the map.
Engine::RectTransform* DeepDivingChapterPanel::GetListItemById(int itemId) {
    Engine::RectTransform* content = content_.Get();
    if (!content) return nullptr;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        Engine::Transform* child = content->GetChild(i);
        auto* item = child->gameObject()->GetComponent<ChapterItemControl>();
        if (item && item->data && item->data->id == itemId) return dynamic_cast<Engine::RectTransform*>(child);
    }
    return nullptr;
}

bool DeepDivingChapterPanel::HandleGuideStart(const GuideAction* action) {
    const GuideAction* step = action;
    // The scan bonus step is the one with conditions; no step, or another one, gets true straight
    // away.
    if (!step || step->id != kGuideScanBuff) return true;
    ChapterDetailView* sheet = detailView_.Get();
    Engine::GameObject* area = detail_.Get();
    Engine::CanvasGroup* group = detailGroup_.Get();
    PlayerInfoProxy* player = Player();
    // An alpha of exactly 1 means that the sheet has finished fading in; during the fade the
    // answer is still false.
    if (!sheet || !area || !area->activeInHierarchy() || !group || group->alpha() != 1.f) return false;
    // The step also needs had_scan_buff at 1 and, below, a record of the sheet's chapter at state
    // 0 or 1. A chapter without a record gives false.
    if (!player || !player->playerInfo || player->playerInfo->had_scan_buff() != 1) return false;
    const auto& record = sheet->articleData;
    return record && (record->state() == 0 || record->state() == 1);
}

Engine::RectTransform* DeepDivingChapterPanel::HandleGuideUIData(const GuideAction* action, const std::string& uidata) {
    // Gives the rectangle a guide step works on. For the scan bonus that is the whole page, and
    // only while the sheet is fully faded in. For other steps the text is read as a chapter id.
    const GuideAction* step = action;
    if (step && step->id == kGuideScanBuff) {
        Engine::GameObject* area = detail_.Get();
        Engine::CanvasGroup* group = detailGroup_.Get();
        const bool open = area && area->activeInHierarchy() && group && group->alpha() == 1.f;
        return open ? dynamic_cast<Engine::RectTransform*>(transform()) : nullptr;
    }
    char* end = nullptr;
    const long id = std::strtol(uidata.c_str(), &end, 10);
    // If strtol read no digits, `end` still points at the start of the text: "1203" looks for
    // chapter 1203, while an empty text or "abc" gives null.
    return end != uidata.c_str() ? GetListItemById(static_cast<int>(id)) : nullptr;
}

// ---- lifecycle ----

void DeepDivingChapterPanel::Hide() {
    // Clears the tweens collected through `keep` before the page goes, since a flight would
    // otherwise go on moving the scene and open the sheet on a hidden page.
    if (CommonInfoView* info = commonInfo_.Get()) info->ClearAnims(false);
    UIPanel::Hide();
}

void DeepDivingChapterPanel::Close(bool destroyed) {
    if (CommonInfoView* info = commonInfo_.Get()) info->ClearAnims(false);
    UIPanel::Close(destroyed);
}

void DeepDivingChapterPanel::OnBeforeDestroy() {
    // Tweens are killed only while a runtime exists; without one this step is left out and just
    // the base class cleans up.
    if (Engine::Runtime::Current()) {
        if (Engine::GameObject* d = detail_.Get()) Engine::Tweens::KillTarget(d);
        if (ChapterDetailView* sheet = detailView_.Get()) {
            if (sheet->locked.Get()) Engine::Tweens::KillTarget(sheet->locked.Get());
            if (sheet->unlock.Get()) Engine::Tweens::KillTarget(sheet->unlock.Get());
        }
    }
    UIPanel::OnBeforeDestroy();
}

// After this chapterContent, detailArea and condition return null, so their callers have to check.
void DeepDivingChapterPanel::ClearUIComponents() {
    bg_ = nullptr;
    scroll_ = nullptr;
    content_ = nullptr;
    temple_ = nullptr;
    for (auto& t : titles_) t = nullptr;
    for (auto& t : names_) t = nullptr;
    for (auto& t : conditions_) t = nullptr;
    mask_ = nullptr;
    detail_ = nullptr;
    detailGroup_ = nullptr;
    cover_ = nullptr;
    black_ = nullptr;
}

Engine::RectTransform* DeepDivingChapterPanel::chapterContent() const { return content_.Get(); }
ChapterBgController* DeepDivingChapterPanel::background() const { return bgController_.Get(); }
ChapterDetailView* DeepDivingChapterPanel::detailView() const { return detailView_.Get(); }
Engine::GameObject* DeepDivingChapterPanel::detailArea() const { return detail_.Get(); }
Engine::Text* DeepDivingChapterPanel::condition(int i) const {
    // Counts from 1 like the part names: 1 is the level line, 2 the RP line, 3 the case line. 0 or
    // 4 gives null.
    return i >= 1 && i <= 3 ? conditions_[static_cast<std::size_t>(i - 1)].Get() : nullptr;
}

NORVANE_REGISTER_PANEL(DeepDivingChapterPanel)

}  // namespace Norvane
