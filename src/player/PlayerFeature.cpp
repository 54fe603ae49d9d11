/*
 * Connects the player's profile, tasks and badges to the rest of the program. Install registers
 * the services and the badge system, then provides small adapter objects through Ports, which
 * other layers query without knowing PlayerInfoProxy. The adapters hold no player data: they fetch
 * the current service through Player() on each call and answer with a default or nullopt when the
 * service or record is absent. That is why they can be installed before any login and still work
 * after the services are rebuilt.
 */
#include "player/PlayerFeature.h"

#include "player/ArticleFacts.h"
#include "player/DatingFacts.h"
#include "player/DetectiveFacts.h"
#include "player/DialogueFacts.h"
#include "player/DreamCardFacts.h"
#include "player/ItemFacts.h"

#include "core/boot/DevicePlayer.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Singleton.h"
#include "net/http/HttpManager.h"
#include "net/login/LoginPlayer.h"
#include "player/CommonBadgeConditions.h"
#include "player/GoalCardPanel.h"
#include "player/GoalCardView.h"
#include "player/GoalRewardView.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/RedPointSystem.h"
#include "player/ServerRedPoints.h"
#include "player/TaskCardModel.h"
#include "player/TaskLevelModel.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/TableEnvironment.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/InfoBarFacts.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/OpenGoalBoard.h"
#include "tables/IconModel.h"
#include "tables/ItemBadges.h"
#include "tables/TexIconModel.h"
#include "ui/widgets/FigureCollectionLock.h"
#include "ui/widgets/JumpNames.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/widgets/GuideRunning.h"

#include <limits>

namespace Norvane {
namespace {

// Looks the service up anew each time, and callers check for null. A pointer kept from an earlier
// call could outlive its service when ProxyManager is shut down and started again.
PlayerInfoProxy* Player() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }

// What the story-card lists read of the player: level and relationship points from the profile,
// the article, detective and dialogue records from their features (the ports ArticleFacts,
// DetectiveFacts and DialogueFacts).
class PlayerArticleProgress final : public ArticleProgress {
public:
    // A missing articles feature and an article without a record give the same answer, nullopt.
    // The found record is copied field by field into the type that ArticleProgress declares.
    std::optional<Record> GetArticleRecord(int articleId) const override {
        auto* articles = Ports::Get<ArticleFacts>();
        auto record = articles ? articles->RecordOf(articleId) : std::nullopt;
        if (!record) return std::nullopt;
        return Record{record->state, record->dt};
    }
    int GetLevel() const override { return Player() ? Player()->GetLevel() : 0; }
    int GetRP(int chr) const override { return Player() ? Player()->GetRP(chr) : 0; }
    bool IsDetectiveFinish(int theme) const override {
        auto* cases = Ports::Get<DetectiveFacts>();
        return cases && cases->IsFinished(theme);
    }
    // -1 stands for no card read, also when the articles feature is absent.
    int GetLastReadingId(int chr) const override {
        auto* articles = Ports::Get<ArticleFacts>();
        return articles ? articles->LastReadingId(chr) : -1;
    }
    std::optional<std::pair<std::int64_t, int>> GetDialogueRecord(int dialogId) const override {
        auto* dialogues = Ports::Get<DialogueFacts>();
        return dialogues ? dialogues->RecordOf(dialogId) : std::nullopt;
    }
};


// Scans the list in order and returns the first card with this id, skipping null entries. The
// pointer belongs to taskCardDatas, so use it at once and do not keep it across a change of that
// list.
const SprotoType::TaskCardData* TaskRecord(int taskId) {
    const PlayerInfoProxy* p = Player();
    if (!p) return nullptr;
    for (const auto& card : *p->taskCardDatas)
        if (card && card->id() == taskId) return card.get();
    return nullptr;
}

class LoginThroughPlayer final : public LoginPlayer {
public:
    void SendLogin(std::shared_ptr<SprotoType::LoginData> data, RpcRspHandler handler) override {
        // With a service present the request goes through its Login; the static SendLogin is the
        // fallback. The return matters, since data and handler have been moved from by then.
        if (PlayerInfoProxy* p = Player()) {
            p->Login(std::move(data), std::move(handler));
            return;
        }
        // No service (a start without the data services): the request goes out all the same.
        PlayerInfoProxy::SendLogin(std::move(data), std::move(handler));
    }
    void SetPlayerRecord(std::shared_ptr<SprotoType::PlayerData> record) override {
        // Without a service the record is dropped, as there is nowhere to keep it.
        if (PlayerInfoProxy* p = Player()) p->SetPlayerInfo(std::move(record));
    }
};

class PlayerOfTheRecord final : public DevicePlayer {
public:
    std::optional<PlayerSummary> Summary() override {
        const PlayerInfoProxy* p = Player();
        if (!p || !p->playerInfo) return std::nullopt;
        return PlayerSummary{p->playerInfo->uid(), p->playerInfo->nick_name()};
    }
};

void InstallLogin() {
    Ports::Provide<LoginPlayer>("player", std::make_shared<LoginThroughPlayer>());
    // HttpManager gets a function, not a value, so the ids are read from the record current at the
    // time of asking. Before a login it yields nullopt.
    HttpManager::Instance().SetPlayerSource([]() -> std::optional<HttpManager::PlayerIdentity> {
        const PlayerInfoProxy* p = Player();
        if (!p || !p->playerInfo) return std::nullopt;
        return HttpManager::PlayerIdentity{p->playerInfo->uid(), p->playerInfo->open_id()};
    });
}

void InstallTopBar() {
    // What the information bars show of the player: the record, the head, the badge and the goals.
    struct Bars final : InfoBarFacts {
        std::optional<InfoBarPlayer> Player() override {
            // The qualified name is needed: inside Bars, plain Player() would find this member
            // function and call itself.
            const PlayerInfoProxy* p = Norvane::Player();
            if (!p || !p->playerInfo) return std::nullopt;
            const SprotoType::PlayerData& d = *p->playerInfo;
            return InfoBarPlayer{d.gold(), d.diamond(), d.head_id(), d.nick_name(), d.level(), d.open_id()};
        }
        // Takes two table steps: the head id finds an Icon row, whose texlconId finds the TexIcon
        // row with the picture name. A miss at either step gives nullopt.
        std::optional<std::string> HeadPicName(int headId) override {
            const Icon* icon = IconModel::Instance().GetIconById(headId);
            if (!icon) return std::nullopt;
            if (const TexIcon* row = TexIconModel::Instance().GetTexIconById(icon->texlconId)) return row->picName;
            return std::nullopt;
        }
        bool CheckRedPoint(int module) override {
            return ServerRedPoints::CheckRedPoint(static_cast<RedPointModuleType>(module));
        }
        bool HasTaskRecords() override {
            const PlayerInfoProxy* p = Norvane::Player();
            return p && !p->taskCardDatas->empty();
        }
        // The table answers null for a level without a row and an empty list for a level without
        // tasks; callers here get an empty vector for both.
        std::vector<int> LevelTasks(int level) override {
            const std::vector<int>* tasks = TaskLevelModel::Instance().GetLevelTasks(level);
            return tasks ? *tasks : std::vector<int>();
        }
        bool IsGoalAllClear() override { return GoalCardPanel::IsGoalAllClear(); }
        // nullopt means the player has no record of the task, which is different from a record
        // whose state is 0.
        std::optional<int> TaskState(int taskId) override {
            if (const auto* record = TaskRecord(taskId)) return record->state();
            return std::nullopt;
        }
        // A level without a row is neither yes nor no: with rows for 1 to 3, level 3 gives true,
        // level 2 false and level 4 nullopt.
        std::optional<bool> IsMaxLevel(int level) override {
            const TaskLevel* row = TaskLevelModel::Instance().GetTaskLevelById(level);
            if (!row) return std::nullopt;
            return row->level == TaskLevelModel::Instance().GetMaxLevel();
        }
        std::optional<std::string> TaskDescShort(int taskId) override {
            if (const TaskCard* row = TaskCardModel::Instance().GetTaskCardById(taskId)) return row->desc_short;
            return std::nullopt;
        }
    };
    Ports::Provide<InfoBarFacts>("player", std::make_shared<Bars>());
    Ports::Provide<DevicePlayer>("player", std::make_shared<PlayerOfTheRecord>());
}

void InstallCatalogues() {
    struct Badges final : ItemBadges {
        bool HasBadge(std::int64_t itemUid) override {
            // Badge marks are looked up by 32-bit ids, so a uid outside that range is refused
            // before the cast. Otherwise 4294967307, which is 2^32 + 11, would be cut down to 11
            // and show the badge of item 11.
            if (itemUid < std::numeric_limits<std::int32_t>::min() || itemUid > std::numeric_limits<std::int32_t>::max())
                return false;
            return ServerRedPoints::CheckRedPoint(RedPointModuleType::Item, static_cast<int>(itemUid));
        }
    };
    Ports::Provide<ItemBadges>("player", std::make_shared<Badges>());
    Ports::Provide<ArticleProgress>("player", std::make_shared<PlayerArticleProgress>());
    // The figure collection's lock for the feature entries (below 0: locked; locked without a
    // player record).
    struct FigureLock final : FigureCollectionLock {
        int State() override {
            const PlayerInfoProxy* p = Player();
            // Without a record the answer is -1, which callers read as locked.
            return p && p->playerInfo ? p->playerInfo->garage_kit_state() : -1;
        }
    };
    Ports::Provide<FigureCollectionLock>("player", std::make_shared<FigureLock>());
}

}  // namespace

// Runs before ProxyManager::Init, so that the player service is registered when the services are
// created. Only registrations and providers are set up here; no player record is read.
void PlayerFeature::Install() {
    ProxyManager::RegisterService<PlayerInfoProxy>(PlayerInfoProxy::NAME);
    RedPointSystem::RegisterManager();
    ServerRedPoints::Install();
    CommonBadgeConditions::Install();
    // The ports named from here on are those the player layer consumes; the Install helpers below
    // provide the ones it answers itself.
    Ports::Use<DatingFacts>("player");
    Ports::Use<OpenCommonJump>("player");  // the goal cards' jump
    Ports::Use<GuideRunning>("player");
    Ports::Use<DetectiveFacts>("player");
    Ports::Use<DreamCardFacts>("player");
    Ports::Use<ItemFacts>("player");
    Ports::Use<ArticleFacts>("player");
    Ports::Use<DialogueFacts>("player");
    Ports::Use<JumpNames>("player");  // the goal cards' jump button
    InstallLogin();
    InstallTopBar();
    InstallCatalogues();
    NORVANE_LINK_PANEL(GoalCardPanel);
    // The information bar's goal card opens the board.
    Ports::ProvideEntry<OpenGoalBoard>("player", [](const OpenGoalBoard&) {
        UIMgr::OpenPanel<GoalCardPanel>(UILevel::Level2, {}, {}, {}, true);
    });
    // Registers the board's component types by name.
    GoalCardView::RegisterType();
    GoalRewardView::RegisterType();
}

}  // namespace Norvane
