#pragma once
// The data-service layer: creates the client's 26 services at each start, registers them in a
// fixed order and hands them out by exact class or by class name.
//
// Init() makes one new instance of each service (dropping those of the previous start), then
// registers them in order: each goes into the lookup table and its OnRegister runs at once, so
// during service k's OnRegister only services 1 to k can be found. UnInit() (at a restart) calls
// OnRemove of every service in list order; the services stay registered until the next Init.
//
// Which class each slot makes comes from a catalogue: every slot starts with a placeholder of the
// core (an empty service named after the slot, in namespace Norvane::placeholder); a feature
// layer puts its own class in with RegisterService<T>("MailProxy") at start-up.
//
// The lookup table is process-wide (GetProxy needs no manager), kept in a registered singleton,
// so a test world starts without one. Main thread only.
#include "core/services/Proxy.h"
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Norvane {

class ProxyManager : public ManagerBase, public ISingleton {
public:
    static constexpr std::array<std::string_view, 26> ServiceOrder{
        "PlayerInfoProxy", "ItemProxy",     "ArticleCardProxy",  "FashionProxy",   "ArticleProxy",
        "SPDialogProxy",   "SDialogProxy",  "TutorialProxy",     "TheatreProxy",   "WhisperProxy",
        "DreamDungonProxy", "DialogueProxy", "EDSProxy",         "RoomProxy",      "GuideProxy",
        "MailProxy",       "NoteProxy",     "ModelProxy",        "StoreProxy",     "PhotoActionProxy",
        "ActivityProxy",   "RechargeProxy", "PurchaseProxy",     "CommonProxy",    "GameActivityProxy",
        "CardGameProxy",
    };

    static ProxyManager* Instance() { return ComponentSingletonProperty<ProxyManager>::Instance(); }
    void OnSingletonInit() override {}

    void Init();
    void UnInit();

    // The services of the current start, in creation order.
    const std::vector<std::shared_ptr<Proxy>>& RegisteredProxy() const { return registered_; }

    // The registered service whose class is exactly T, or null (also before the first Init).
    template <class T>
    static T* GetProxy() {
        return static_cast<T*>(Find(std::type_index(typeid(T))));
    }
    // The registered service whose class has that name ("MailProxy", also "Norvane.MailProxy" or
    // "Norvane::MailProxy"), or null.
    static Proxy* GetProxy(std::string_view proxyName);

    // Puts a feature's class in for the slot of that name (a name outside the 26 is refused,
    // logged). Takes effect at the next Init.
    template <class T>
    static bool RegisterService(std::string_view name) {
        static_assert(std::is_base_of_v<Proxy, T>, "a data service derives from Proxy");
        return SetFactory(name, std::type_index(typeid(T)), [] { return std::shared_ptr<Proxy>(std::make_shared<T>()); });
    }
    // Puts the core's placeholder back for every slot.
    static void ResetServices();

    // The table exists (after the first Init).
    static bool HasMap();
    static std::size_t MapCount();

protected:
    void OnDestroy() override;

private:
    using Factory = std::function<std::shared_ptr<Proxy>()>;
    static bool SetFactory(std::string_view name, std::type_index type, Factory factory);
    static Proxy* Find(std::type_index type);

    std::vector<std::shared_ptr<Proxy>> registered_;
    bool unbound_ = true;  // every registered service has had OnRemove since its OnRegister
};

}  // namespace Norvane
