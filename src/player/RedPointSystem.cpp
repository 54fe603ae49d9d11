/*
 * Keeps the badges on open panels in step with the data services. Showing or updating a panel
 * checks that window at once, while the other events only set a flag that the tick later turns
 * into one check of the top panel. A check walks the rows copied from the model at Init, finds or
 * creates the badge object under its holder, and switches it by asking the services about the
 * row's expansion. Init must have run before a check can find rows.
 */
#include "player/RedPointSystem.h"

#include "core/boot/ManagerRegistry.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "tables/TableText.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/panels/PanelParts.h"

#include <charconv>

namespace Norvane {
namespace {

bool NoService(const std::string& proxy) { return proxy == "NULL" || proxy == "-1"; }

// A decimal number of the prefab text; 0 when the piece is not one.
float Coordinate(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so "+12" would otherwise read as 0. The whole
    // piece must be a number: "12px" gives 0, not 12.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    return ec == std::errc() && end == piece.data() + piece.size() ? v : 0.0f;
}

// The prefab text split at ';', empty pieces kept (a badge at ";;-8" reads x as 0).
std::vector<std::string_view> PrefabParts(std::string_view text) {
    // There is at least one part even for an empty text, so Check may take front() without a test.
    // "Dot;4;-8" gives Dot, 4 and -8.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(';', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// A child already being destroyed doesn't count, so Check makes a new badge instead of switching
// one that is about to vanish.
Engine::GameObject* DirectChild(Engine::GameObject* holder, std::string_view name) {
    Engine::Transform* t = holder->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) {
        Engine::Transform* c = t->GetChild(i);
        if (c && c->gameObject()->name() == name && !c->gameObject()->IsDestroying()) return c->gameObject();
    }
    return nullptr;
}

}  // namespace

void RedPointSystem::RegisterManager() {
    ManagerRegistry::Register(
        ManagerId::RedPointSystem,
        [] {
            if (RedPointSystem* system = Instance()) system->Init();
        },
        [] { UnInit(); });
}

void RedPointSystem::OnSingletonInit() {
    // Cleared first so that a repeated call can't leave two sets of listeners.
    subscriptions_.Clear();
    // An event whose first argument is not a string is ignored.
    auto checkNamed = [this](int, const EventArgs& args) {
        if (const auto* name = EventArg::Get<std::string>(args, 0)) Check(*name);
    };
    auto flag = [this](int, const EventArgs&) { needCheck = true; };
    subscriptions_.Listen(GameSystemEvents::OnPanelShow, checkNamed);
    subscriptions_.Listen(GameSystemEvents::OnPanelUpdate, checkNamed);
    subscriptions_.Listen(GameSystemEvents::OnPanelHide, flag);
    subscriptions_.Listen(GameSystemEvents::OnPanelClose, flag);
    subscriptions_.Listen(GameSystemEvents::OnMessageListUpdate, flag);
    subscriptions_.Listen(GameSystemEvents::OnReceivedServerRequest, flag);
}

void RedPointSystem::Init() {
    rows_ = RedPointModel::Instance().GetAll();
    // Stops an earlier tick before starting one, so a second Init doesn't leave two running.
    StopAllCoroutines();
    StartCoroutine(Tick());
}

void RedPointSystem::UnInit() {
    // The listeners and the tick end now; the object itself goes at the end of the frame.
    if (RedPointSystem* system = ComponentSingletonProperty<RedPointSystem>::TryInstance()) {
        system->StopListening();
        system->StopAllCoroutines();
    }
    ComponentSingletonProperty<RedPointSystem>::Dispose();
}

void RedPointSystem::StopListening() { subscriptions_.Clear(); }

// Covers destruction that didn't come through UnInit; the listeners capture this and must not
// outlive the object.
void RedPointSystem::OnDestroy() { StopListening(); }

Engine::Routine RedPointSystem::Tick() {
    for (;;) {
        co_await Engine::WaitSeconds(TickSeconds);
        if (!needCheck) {
            co_await Engine::NextFrame();
            continue;
        }
        const double now = Engine::Time::realtimeSinceStartup();
        // Too soon after the last check, the flag stays set, so the request is delayed and not
        // lost. Several events within the interval end in a single check.
        if (now - check_time < checkInterval) {
            co_await Engine::NextFrame();
            continue;
        }
        // Cleared before the check, so a change that a condition triggers during it sets the flag
        // again and gets its own round.
        needCheck = false;
        check_time = now;
        if (UIPanel* top = UIMgr::GetTopPanel()) {
            const std::string name = top->gameObject()->name();
            Engine::Log::Info("UpdateRedPointData {0}", name);
            Check(name);
        }
    }
}

bool RedPointSystem::CheckCondition(const RedPoint& row, const BadgeContext& data) {
    // A row without a service counts as off, as does one whose service isn't found.
    if (NoService(row.proxy)) return false;
    Proxy* service = ProxyManager::GetProxy(row.proxy);
    return service && service->GetRedPoint({row.id, data});
}

// Asks the rows in order and stops at the first that decides: a gate that is off gives false, an
// ordinary row that is on gives true. A gate that is on only lets the walk continue, so gates
// alone never light a badge. For gate G and leaf A, G off gives false without asking A.
bool RedPointSystem::GetActive(const std::vector<const RedPoint*>& rows, const BadgeContext& data) {
    for (const RedPoint* row : rows) {
        if (!row) continue;
        const bool on = CheckCondition(*row, data);
        if (row->important) {
            if (!on) return false;
        } else if (on) {
            return true;
        }
    }
    return false;
}

bool RedPointSystem::GetActiveIncludeChild(int redPointId, const BadgeContext& data) {
    // A leaf expands to itself twice, so the service of a leaf that is off is asked two times.
    return GetActive(RedPointModel::Instance().GetChild({redPointId}), data);
}

void RedPointSystem::Check(const std::string& window) {
    // By index, each selected row copied: a condition may open or close panels, and Init may
    // replace the rows.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].window != window) continue;
        const RedPoint row = rows_[i];
        UIPanel* panel = UIMgr::GetPanel(row.window);
        if (!panel || panel->IsDestroyed()) continue;
        Engine::GameObject* holder = PanelParts::Find<Engine::GameObject>(panel->gameObject(), row.path);
        if (!holder) continue;
        // Gate rows get no badge here; they take effect through the expansion of a row that lists
        // them as children.
        if (row.important) continue;

        const std::vector<std::string_view> parts = PrefabParts(row.prefab);
        const std::string badgeName(parts.front());
        Engine::GameObject* badge = DirectChild(holder, badgeName);
        bool created = false;
        // With "-1" there is nothing to create, but the condition below is still asked before the
        // row is left.
        if (!badge && badgeName != "-1") {
            auto tpl = UIChildren::LoadTemplateByPath(std::string(UIEffects::EffectFolder) + badgeName);
            if (!tpl) {
                Engine::Log::Error("没有找到资源{0}{1}, 请仔细检查", UIEffects::EffectFolder, badgeName);
                continue;
            }
            badge = Engine::Instantiate(*tpl, holder);
            if (!badge) continue;
            badge->SetName(badgeName);
            badge->transform()->SetParent(holder->transform(), false);
            badge->transform()->SetLocalScale(Engine::Vector3::one());
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(badge->transform())) {
                rect->SetAnchors({1, 1}, {1, 1});
                rect->SetPivot({1, 1});
                const Engine::Vector2 size = rect->size();
                // Anchor and pivot are both the top right corner, so half the size as offset puts
                // the badge's centre on the holder's corner: a 30 x 30 badge moves by (15, 15).
                rect->SetAnchoredPosition({size.x / 2, size.y / 2});
                // Replaces the default offset only when both coordinates have a piece; with just
                // one the default stays.
                if (parts.size() >= 3) rect->SetAnchoredPosition({Coordinate(parts[1]), Coordinate(parts[2])});
            } else {
                badge->transform()->SetLocalPosition(Engine::Vector3::zero());
            }
            created = true;
        }

        const bool on = GetActiveIncludeChild(row.id, panel->redPointData);
        if (!badge) continue;
        badge->SetActive(on);
        // Sorting is set up once, for a badge made in this pass; one found under the holder keeps
        // what it has.
        if (created) badge->GetOrAddComponent<UIEffect>()->InitDirect(panel->LayerSortIndex() + 10);
    }
}

}  // namespace Norvane
