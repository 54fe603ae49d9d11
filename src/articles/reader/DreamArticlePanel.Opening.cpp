// The reader's opening: the loading screen and chapter titles of a first entry, or the fade back
// to the saved position when the player comes back to the reading in progress.
#include "articles/reader/DreamArticlePanel.h"

#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/followups/DreamArticlePanelData.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocEnum.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioType.h"
#include "ui/resources/LocalSaveTag.h"

#include <fmt/format.h>

namespace Norvane {

namespace {

constexpr const char* kLoadingModel = "Prefabs/UI/Dream/LoadingModel";
// MoveToKeyWord in the guide code kills the tween by this same text, so the two have to stay
// equal.
constexpr const char* kMoveToLastPos = "move to last pos";
constexpr const char* kRecapPrefix = "前情提要：\n";
constexpr int kChapterDoc = 271;
constexpr int kLoadingSound = 4501, kLoadingLoopSound = 4502, kContinueSound = 2104;

void Reveal(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void Reveal(C* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The cost of a scan after the consume text; a text that places the number itself gets it there.
std::string ConsumeText(int comsume) {
    const std::string text = DocModel::Instance().GetDocContent(DocEnum::action_point_consume);
    // With a cost of 5, "Use {0} points" becomes "Use 5 points", while "Cost: " takes the other
    // way and becomes "Cost: 5".
    if (text.find("{0}") != std::string::npos) return DocModel::Instance().GetDocFormat(DocEnum::action_point_consume, comsume);
    return text + std::to_string(comsume);
}

}  // namespace

// Moves the judge line far up during the opening. Blocks count as revealed when they lie above it,
// so keyword checks should find none until RestoreLine puts it back.
void DreamArticlePanel::ParkLine() {
    auto* rt = dynamic_cast<Engine::RectTransform*>(line ? line->transform() : nullptr);
    // A second call must not save the parked position as the line's real place, or RestoreLine
    // would leave it up there.
    if (!rt || lineParked_) return;
    lineAnchored_ = rt->anchoredPosition();
    lineParked_ = true;
    rt->SetAnchoredPosition({0, 3000});
}

void DreamArticlePanel::RestoreLine() {
    auto* rt = dynamic_cast<Engine::RectTransform*>(line ? line->transform() : nullptr);
    if (!rt || !lineParked_) return;
    lineParked_ = false;
    rt->SetAnchoredPosition(lineAnchored_);
}

// Last step of a first entry. The return to a reading in progress makes the same three calls from
// its fade callback, so a change here usually belongs there too.
void DreamArticlePanel::AfterOpening() {
    SetDreamBlockFX();
    UpdateTotalBar();
    FinishEvents();
}

// Fills in the texts, parks the line and stops the music, then takes one of two ways: a short fade
// for the article already being read, or the loading screen, which goes on in
// OnLoadingContinueClick.
void DreamArticlePanel::RunOpening() {
    const ArticleAttr* row = ArticleAttrModel::Instance().GetArticleAttrById(mData->ArticleAttrId);
    // A missing table row is replaced by a default one, which keeps the code below free of null
    // checks.
    const ArticleAttr empty;
    const ArticleAttr& r = row ? *row : empty;
    // For rows of type 3 the last article read is remembered per chr value, each under its own
    // preference key.
    if (r.type == 3) Engine::Preferences::SetInt(std::string(LocalSaveTag::LAST_READING_ID_PREFIX) + std::to_string(r.chr), r.id);

    const std::string index = DocModel::Instance().GetDocFormatById(
        kChapterDoc, StringHelper::Number2Chinese(r.chp, [](int id) { return DocModel::Instance().GetDocContentById(id); }));
    std::string detail = r.desc;
    if (Engine::Text* t = chapterIndex.Get()) t->SetText(index);
    if (Engine::Text* t = chapterName.Get()) t->SetText(r.cardName);
    if (Engine::Text* t = roleName.Get()) t->SetText(r.roleName);
    if (Engine::Text* t = dateText.Get()) t->SetText(r.timeString);
    if (Engine::Text* t = m_TopTitle.Get()) t->SetText(r.type == 3 ? r.cardName : index + " " + r.cardName);
    if (Engine::Text* t = consumeText.Get())
        t->SetText(ConsumeText(r.comsume));

    ParkLine();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBgm(false);
    Reveal(loadingContinue.Get(), false);
    Engine::Ref<DreamArticlePanel> self(this);

    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Player data that has not arrived gives 0, and the test for a positive id sends that to the
    // first-entry way even if the article id were 0 too.
    const int reading = player && player->playerInfo ? player->playerInfo->reading_article_id() : 0;
    if (reading > 0 && reading == mData->ArticleAttrId) {
        if (Engine::RectTransform* content = m_ItemContent.Get())
            Engine::UiTweens::AnchorPos(content, {0, max_reading_position}, 1.0f).SetId(kMoveToLastPos).SetTarget(this);
        Reveal(title.Get(), false);
        Reveal(loading.Get(), false);
        if (Engine::Button* mask = readingMask.Get()) {
            mask->gameObject()->SetActive(true);
            if (auto* img = mask->gameObject()->GetComponent<Engine::Image>()) {
                img->SetColor({0, 0, 0, 1});
                // The line is restored when the black has faded out, one second in, and before the
                // blocks and the progress bar are updated.
                Engine::UiTweens::Fade(img, 0, 1.0f).SetTarget(this).OnComplete([self] {
                    DreamArticlePanel* p = self.Get();
                    if (!p) return;
                    p->RestoreLine();
                    p->SetDreamBlockFX();
                    Reveal(p->readingMask.Get(), false);
                    p->UpdateTotalBar();
                    p->FinishEvents();
                });
            }
        }
        // Set at once, while the fade still runs. Guide steps that look for a revealed keyword are
        // still held back by the parked line.
        m_openingFinish = true;
        return;
    }

    // On a first entry the mask is active but fully transparent; it is hidden when the viewport
    // slide ends.
    if (Engine::Button* mask = readingMask.Get()) {
        mask->gameObject()->SetActive(true);
        if (auto* img = mask->gameObject()->GetComponent<Engine::Image>()) img->SetColor({0, 0, 0, 0});
    }
    Reveal(chapterIndex.Get(), r.type != 3);
    Reveal(chapterLine.Get(), r.type != 3);
    // Chapter 1 shows its description alone; from chapter 2 on the recap heading goes on a line
    // above it.
    if (r.chp > 1) detail = kRecapPrefix + detail;
    if (Engine::Text* t = loadingDetail.Get()) t->SetText(detail);
    if (auto tmpl = Engine::Resources::LoadTemplate(kLoadingModel)) loadingModel = Engine::Instantiate(*tmpl, gameObject());
    if (Engine::CanvasGroup* group = loading.Get()) {
        group->gameObject()->SetActive(true);
        group->SetAlpha(1);
    }
    if (Engine::Text* t = loadingDetail.Get()) {
        Engine::Color c = t->color();
        c.a = 0;
        t->SetColor(c);
        // The text waits 2 seconds and fades in over 1.3, so the continue button appears and the
        // line returns about 3.3 seconds after the start.
        Engine::UiTweens::Fade(t, 1, 1.3f).SetDelay(2.0f).SetTarget(this).OnComplete([self] {
            DreamArticlePanel* p = self.Get();
            if (!p) return;
            Reveal(p->loadingContinue.Get(), true);
            p->RestoreLine();
        });
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(kLoadingSound, [] {
            if (AudioManager* a = AudioManager::Instance()) a->Play(kLoadingLoopSound, false, true);
        });
    if (Engine::Image* black = blackMask.Get()) {
        black->gameObject()->SetActive(true);
        black->SetColor({0, 0, 0, 1});
        Engine::UiTweens::Fade(black, 0, 1.0f).SetDelay(0.5f).SetTarget(this);
    }
}

void DreamArticlePanel::OnLoadingContinueClick() {
    // Hidden first so that a second tap cannot start another sequence and record the shifted title
    // positions as the resting ones.
    Reveal(loadingContinue.Get(), false);
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(kContinueSound, [] {
            if (AudioManager* a = AudioManager::Instance()) a->Stop(AudioType::Othersfx, true, 3.0f);
        });
    if (Engine::CanvasGroup* t = title.Get()) {
        t->gameObject()->SetActive(true);
        t->SetAlpha(1);
    }
    // The resting heights are noted before the titles are moved apart, so they can slide back: a
    // name resting at 40 jumps to 100 and later glides down to 40. Both x values become 0.
    float indexY = 0, nameY = 0;
    if (Engine::Text* t = chapterIndex.Get()) {
        indexY = t->transform()->localPosition().y;
        t->transform()->SetLocalPosition({0, -100, 0});
    }
    if (Engine::Text* t = chapterName.Get()) {
        nameY = t->transform()->localPosition().y;
        t->transform()->SetLocalPosition({0, 100, 0});
    }
    Engine::Ref<DreamArticlePanel> self(this);
    // With loading and title present, the loading screen fades from 2 to 3 seconds, the titles
    // slide from 3 to 4 and fade from 5.5 to 6.5, and AfterOpening follows. The viewport slides
    // from 5 to 8, so m_openingFinish is set about 1.5 seconds after AfterOpening.
    Engine::Sequence s = Engine::Tweens::NewSequence();
    if (Engine::CanvasGroup* group = loading.Get()) {
        s.AppendInterval(2.0f);
        s.Append(Engine::UiTweens::Fade(group, 0, 1.0f));
    }
    // The moves started here are separate tweens, not part of the sequence, which goes on without
    // waiting for them.
    s.AppendCallback([self, indexY, nameY] {
        DreamArticlePanel* p = self.Get();
        if (!p) return;
        if (Engine::Text* t = p->chapterIndex.Get()) Engine::Tweens::LocalMove(t->transform(), {0, indexY, 0}, 1.0f).SetTarget(p);
        if (Engine::Text* t = p->chapterName.Get())
            Engine::Tweens::LocalMove(t->transform(), {0, nameY, 0}, 1.0f).SetTarget(p).OnComplete([self] {
                DreamArticlePanel* q = self.Get();
                if (!q) return;
                if (q->loadingModel) Engine::Destroy(q->loadingModel.Get());
                q->loadingModel = nullptr;
                // The content was set to the top when the titles began to move; it goes to the
                // saved position here, about a second before the viewport starts to slide in.
                if (Engine::RectTransform* content = q->m_ItemContent.Get()) content->SetAnchoredPosition({0, q->max_reading_position});
            });
        if (Engine::RectTransform* viewport = p->m_ViewportRT.Get()) {
            viewport->SetAnchoredPosition({0, -622});
            if (Engine::RectTransform* content = p->m_ItemContent.Get()) content->SetAnchoredPosition({0, 0});
            Engine::UiTweens::AnchorPos(viewport, {0, 0}, 3.0f).SetDelay(2.0f).SetTarget(p).OnComplete([self] {
                DreamArticlePanel* q = self.Get();
                if (!q) return;
                // The cast drops the fraction, so 624.9 also matches; at other heights m_Mask
                // stays as it is.
                if (Engine::RectTransform* v = q->m_ViewportRT.Get())
                    if (static_cast<int>(v->localPosition().y) == 624) Reveal(q->m_Mask.Get(), false);
                // Guide steps that wait for the opening can start from here, and the reading mask
                // goes with it.
                q->m_openingFinish = true;
                Reveal(q->readingMask.Get(), false);
            });
        }
    });
    if (Engine::CanvasGroup* group = title.Get()) {
        s.AppendInterval(2.5f);
        s.Append(Engine::UiTweens::Fade(group, 0, 1.0f));
    }
    s.AppendCallback([self] {
        DreamArticlePanel* p = self.Get();
        if (!p) return;
        Reveal(p->title.Get(), false);
        Reveal(p->loading.Get(), false);
        p->AfterOpening();
    });
    s.SetTarget(this);
}

}  // namespace Norvane
