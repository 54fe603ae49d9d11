/*
 * Creates the data services from a catalogue of slots, keeps them in a process-wide table keyed by
 * concrete class, and unbinds them again. Init builds the whole set first and then registers it
 * one by one, so a lookup during a registration finds the service itself and those before it. A
 * lookup by name goes from the slot to its class and from there to the table. The manager's list
 * and the table share ownership of the services, and unbound_ keeps OnRemove from running twice
 * for one registration.
 */
#include "core/services/ProxyManager.h"

#include "core/services/CommonProxy.h"
#include "core/services/PlaceholderProxies.h"
#include "core/util/Singleton.h"
#include "engine/Log.h"

#include <exception>
#include <optional>
#include <unordered_map>

namespace Norvane {
namespace {

using Factory = std::function<std::shared_ptr<Proxy>()>;

// One entry of the catalogue. type must be the class that factory makes, because a lookup by name
// takes type from here and searches the table with it.
struct ServiceSlot {
    std::string_view name;
    std::type_index type;
    Factory factory;
};

template <class T>
ServiceSlot Slot(std::string_view name) {
    return {name, std::type_index(typeid(T)), [] { return std::shared_ptr<Proxy>(std::make_shared<T>()); }};
}

// The order here is the order of creation and registration and has to match
// ProxyManager::ServiceOrder. CommonProxy, the one entry that is not a placeholder, is at index
// 23.
std::vector<ServiceSlot> DefaultSlots() {
    namespace p = placeholder;
    return {
        Slot<p::PlayerInfoProxy>("PlayerInfoProxy"),   Slot<p::ItemProxy>("ItemProxy"),
        Slot<p::ArticleCardProxy>("ArticleCardProxy"), Slot<p::FashionProxy>("FashionProxy"),
        Slot<p::ArticleProxy>("ArticleProxy"),         Slot<p::SPDialogProxy>("SPDialogProxy"),
        Slot<p::SDialogProxy>("SDialogProxy"),         Slot<p::TutorialProxy>("TutorialProxy"),
        Slot<p::TheatreProxy>("TheatreProxy"),         Slot<p::WhisperProxy>("WhisperProxy"),
        Slot<p::DreamDungonProxy>("DreamDungonProxy"), Slot<p::DialogueProxy>("DialogueProxy"),
        Slot<p::EDSProxy>("EDSProxy"),                 Slot<p::RoomProxy>("RoomProxy"),
        Slot<p::GuideProxy>("GuideProxy"),             Slot<p::MailProxy>("MailProxy"),
        Slot<p::NoteProxy>("NoteProxy"),               Slot<p::ModelProxy>("ModelProxy"),
        Slot<p::StoreProxy>("StoreProxy"),             Slot<p::PhotoActionProxy>("PhotoActionProxy"),
        Slot<p::ActivityProxy>("ActivityProxy"),       Slot<p::RechargeProxy>("RechargeProxy"),
        Slot<p::PurchaseProxy>("PurchaseProxy"),       Slot<CommonProxy>("CommonProxy"),
        Slot<p::GameActivityProxy>("GameActivityProxy"), Slot<p::CardGameProxy>("CardGameProxy"),
    };
}

// The catalogue of the 26 slots and the lookup table of the current start.
class ServiceTable : public Singleton<ServiceTable> {
    NORVANE_SINGLETON(ServiceTable);

public:
    std::vector<ServiceSlot> slots = DefaultSlots();
    // No value until the first Init. UnInit leaves it in place, so services can still be looked up
    // after they were unbound.
    std::optional<std::unordered_map<std::type_index, std::shared_ptr<Proxy>>> map;

    const ServiceSlot* SlotNamed(std::string_view name) const {
        for (const ServiceSlot& s : slots)
            if (s.name == name) return &s;
        return nullptr;
    }

private:
    ServiceTable() = default;
};

// Strips at most one prefix: "Norvane::MailProxy" gives "MailProxy", and a name without a prefix
// comes back unchanged. The result is a view into the caller's text, so it must not outlive that
// text.
std::string_view BareName(std::string_view name) {
    for (std::string_view prefix : {std::string_view("Norvane."), std::string_view("Norvane::")})
        if (name.substr(0, prefix.size()) == prefix) return name.substr(prefix.size());
    return name;
}

// Runs one step of one service and logs a std::exception instead of passing it on, so the services
// after it still get their turn.
template <class F>
void GuardedStep(const char* what, std::string_view service, const F& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Engine::Log::Error("ProxyManager: {} of {} failed: {}", what, service, e.what());
    }
}

}  // namespace

void ProxyManager::Init() {
    // Services replaced without a restart first unbind, so none stays subscribed after it is freed.
    if (!unbound_) UnInit();
    ServiceTable& table = ServiceTable::Instance();
    std::vector<std::shared_ptr<Proxy>> fresh;
    fresh.reserve(table.slots.size());
    // Copy the slots: a constructor may register a service class.
    std::vector<ServiceSlot> slots = table.slots;
    // The old table is still in place during this loop, so a constructor that looks up a service
    // does not find the new ones yet.
    for (const ServiceSlot& slot : slots) {
        std::shared_ptr<Proxy> service;
        GuardedStep("creating", slot.name, [&] { service = slot.factory(); });
        // Null after a throw or when the factory returned nothing. The slot is skipped, so the
        // list can be shorter than the catalogue and positions after the gap move up by one.
        if (!service) {
            Engine::Log::Error("ProxyManager: {} could not be created", slot.name);
            continue;
        }
        fresh.push_back(std::move(service));
    }
    registered_ = std::move(fresh);
    unbound_ = false;
    table.map.emplace();
    for (const std::shared_ptr<Proxy>& service : registered_) {
        // typeid of a reference to a polymorphic object gives the derived class, which is why the
        // table is never keyed by Proxy itself for these slots. The entry goes in before
        // OnRegister so that the service can already find itself.
        const Proxy& object = *service;
        (*table.map)[std::type_index(typeid(object))] = service;
        GuardedStep("OnRegister", service->ProxyName(), [&] { service->OnRegister(); });
    }
}

void ProxyManager::UnInit() {
    // Copy: a service's OnRemove must not change the list under us.
    if (unbound_) return;
    // Set before the loop, so an OnRemove that leads back into UnInit returns at once.
    unbound_ = true;
    std::vector<std::shared_ptr<Proxy>> services = registered_;
    for (const std::shared_ptr<Proxy>& service : services)
        GuardedStep("OnRemove", service->ProxyName(), [&] { service->OnRemove(); });
}

void ProxyManager::OnDestroy() {
    if (!ServiceTable::Exists()) return;
    ServiceTable& table = ServiceTable::Instance();
    // This local list keeps each service alive through its OnRemove, after its table entry is
    // erased.
    std::vector<std::shared_ptr<Proxy>> services = std::move(registered_);
    const bool unbind = !unbound_;
    unbound_ = true;
    for (const std::shared_ptr<Proxy>& service : services) {
        if (!table.map) break;
        const Proxy& object = *service;
        auto it = table.map->find(std::type_index(typeid(object)));
        // Only an entry that still points to this very object is erased. If another instance of
        // the same class has taken the key, that entry stays.
        if (it == table.map->end() || it->second != service) continue;
        table.map->erase(it);
        if (unbind) GuardedStep("OnRemove", service->ProxyName(), [&] { service->OnRemove(); });
    }
}

Proxy* ProxyManager::Find(std::type_index type) {
    if (!ServiceTable::Exists()) return nullptr;
    const auto& map = ServiceTable::Instance().map;
    if (!map) return nullptr;
    auto it = map->find(type);
    return it == map->end() ? nullptr : it->second.get();
}

Proxy* ProxyManager::GetProxy(std::string_view proxyName) {
    if (!ServiceTable::Exists()) return nullptr;
    const ServiceSlot* slot = ServiceTable::Instance().SlotNamed(BareName(proxyName));
    if (!slot) return nullptr;
    return Find(slot->type);
}

// Changes type and factory together and in place, so the slot keeps its position in the creation
// order. An unknown name adds no slot.
bool ProxyManager::SetFactory(std::string_view name, std::type_index type, Factory factory) {
    ServiceTable& table = ServiceTable::Instance();
    for (ServiceSlot& slot : table.slots) {
        if (slot.name != name) continue;
        slot.type = type;
        slot.factory = std::move(factory);
        return true;
    }
    Engine::Log::Error("ProxyManager: {} is not a data service of the client", name);
    return false;
}

void ProxyManager::ResetServices() { ServiceTable::Instance().slots = DefaultSlots(); }

bool ProxyManager::HasMap() { return ServiceTable::Exists() && ServiceTable::Instance().map.has_value(); }

std::size_t ProxyManager::MapCount() { return HasMap() ? ServiceTable::Instance().map->size() : 0; }

}  // namespace Norvane
