#pragma once
// The deep diving chapter page of one character and one kind of chapter: a vertical map of
// chapter items over a 3D background of spheres (one per chapter) that the page's camera draws
// into a screen-sized texture. Scrolling lowers and turns the background camera; tapping a
// chapter flies the camera to its sphere and opens the chapter detail; the detail's start button
// runs the read check and opens the article reader. The page itself sends nothing.
//
//   auto data = std::make_shared<DeepDivingChapterPanelData>();
//   data->charEnum = 1; data->type = static_cast<int>(ArticleType::NOW);
//   UIMgr::OpenPanel<DeepDivingChapterPanel>(UILevel::Level1, data, false);
//
// OpenChapters opens it for a character and kind: from the loading screen bare, from the card
// detail with the card's id (then selected as if tapped), from the jump hub with the chapter to
// select once shown (jumpId); the entry OpenDeepDivingChapters of the features below leads here.
//
// Parts: bg (raw image of the background), scroll with chapter_content, chapter_temple (a
// ChapterItemControl), title_1 .. title_3 (title groups of now, ancient, people) each with its
// image "name", mask, detail (holding the ChapterDetailView and a CanvasGroup), cover, condition_1
// .. condition_3, black.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "storymodes/deepdiving/DeepDivingChapterPanelData.h"
#include "ui/panels/UIPanel.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class RenderTexture;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Norvane {

class ChapterBgController;
class ChapterDetailView;
class ChapterItemControl;
class CommonInfoView;
struct ArticleAttr;

class DeepDivingChapterPanel : public UIPanel {
public:
    bool KeepsMessageBarAway() const override { return true; }
    enum class EnterDeepDrivingError {
        HP_NOT_ENOUGH = 0,
        LEVEL_NOT_ENOUGH = 1,
        RP_NOT_ENOUGH = 2,
        HAS_READING_ARTICLE = 3,
        HAS_UNCOMPLETE_MESSAGE = 4,
        DETECTIVE_NO_COMPLETE = 5,
    };
    using Errors = std::vector<EnterDeepDrivingError>;

    static constexpr std::array<const char*, 3> bgRes{"Prefabs/Depth/Modern", "Prefabs/Depth/Ancient", "Prefabs/Depth/Feeder line"};
    static constexpr int kDocChapterLine = 271;
    static constexpr int kDocLocked = 155;
    static constexpr int kDocNeedLevel = 139;
    static constexpr int kDocNeedRP = 140;
    static constexpr int kDocNeedCase = 335;
    static constexpr int kDocWarning = 178;
    static constexpr int kDocHasReading = 217;
    static constexpr int kDocHasMessage = 214;
    static constexpr int kDocConfirm = 152;
    static constexpr int kDocCancel = 153;
    static constexpr int kSelectSound = 2101;
    static constexpr int kPeopleMusic = 1006;
    static constexpr float kReferenceWidth = 750.f;
    static constexpr float kStep = 950.f;
    static constexpr float kPeopleStep = 1093.f;
    // How far the map scrolls from one chapter to the next, in page units.
    static float ChapterScroll(bool people);
    static constexpr const char* kLockedText = "未达到解锁条件";

    // Opens the page (see above); cardId and jumpId -1: none.
    static void OpenChapters(int chrId, int type, int cardId = -1, int jumpId = -1);
    static std::string GetRoleNamePicById(int id);
    // The page's background music: the level row's dive music of the character (now) or its old
    // dive music (ancient), sound 1006 on the people page; 0 for another character or type.
    static int MusicFor(int charEnum, int type, int level);
    static bool Locks(const Errors& errors);
    static bool Has(const Errors& errors, EnterDeepDrivingError e);

    Errors CheckReadCondition(const ArticleAttr& article) const;
    void ForceOnChapter(const ArticleAttr& article);
    // The open data: the character, the kind and the jump hub's chapter.
    const DeepDivingChapterPanelData* data() const { return mData.get(); }
    void ShowDetail(const ArticleAttr& article, ChapterItemControl* view, bool locked);
    void CloseDetail();
    void EnterDeepDiving();
    Engine::RectTransform* GetListItemById(int itemId) override;
    // The scan-bonus guide step (260101) waits for an open detail of a chapter read at most once,
    // with the bonus held.
    static constexpr int kGuideScanBuff = 260101;
    bool HandleGuideStart(const GuideAction* action) override;
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;

    const ArticleAttr* selectedArticle() const { return selectedArticle_; }
    const std::vector<const ArticleAttr*>& articles() const { return articles_; }
    // The chapter items made, in chapter order (the locked one included).
    const std::vector<Engine::Ref<ChapterItemControl>>& items() const { return items_; }
    Engine::RectTransform* chapterContent() const;
    ChapterBgController* background() const;
    ChapterDetailView* detailView() const;
    Engine::GameObject* detailArea() const;
    Engine::Text* condition(int i) const;  // 1 .. 3

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    void OnBeforeDestroy() override;
    void Hide() override;
    void Close(bool destroyed) override;

private:
    void BuildChapters();
    void PresentLocked(const ArticleAttr& row, ChapterItemControl& item, bool previousComplete);
    void OpenReader();
    void FlyToDetail(ChapterItemControl* view, Engine::CanvasGroup* part);
    void FollowContent();
    int Level() const;
    int RP() const;

    std::shared_ptr<DeepDivingChapterPanelData> mData;
    std::shared_ptr<Engine::RenderTexture> texture_;
    Engine::Ref<ChapterBgController> bgController_;
    Engine::Ref<ChapterDetailView> detailView_;
    Engine::Ref<CommonInfoView> commonInfo_;
    Engine::Ref<Engine::RawImage> bg_;
    Engine::Ref<Engine::ScrollRect> scroll_;
    Engine::Ref<Engine::RectTransform> content_;
    Engine::Ref<ChapterItemControl> temple_;
    std::array<Engine::Ref<Engine::GameObject>, 3> titles_{};
    std::array<Engine::Ref<Engine::Image>, 3> names_{};
    Engine::Ref<Engine::GameObject> mask_;
    Engine::Ref<Engine::GameObject> detail_;
    Engine::Ref<Engine::CanvasGroup> detailGroup_;
    Engine::Ref<Engine::Button> cover_;
    std::array<Engine::Ref<Engine::Text>, 3> conditions_{};
    Engine::Ref<Engine::RawImage> black_;
    std::vector<const ArticleAttr*> articles_;
    std::vector<Engine::Ref<ChapterItemControl>> items_;
    const ArticleAttr* selectedArticle_ = nullptr;
};

}  // namespace Norvane
