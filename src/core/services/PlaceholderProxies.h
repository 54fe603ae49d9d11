#pragma once
// The core's stand-ins for the data services that the feature layers provide. Each is an empty
// service named as the feature's class will be; the feature layer replaces it with
// ProxyManager::RegisterService<T>(name). The services that give their own class name as their
// ProxyName do so here too; the others keep "Proxy".
#include "core/services/Proxy.h"

namespace Norvane::placeholder {

#define NORVANE_PLACEHOLDER_PROXY(Name, ProxyNameText) \
    class Name : public Proxy {                        \
    public:                                            \
        Name() : Proxy(ProxyNameText) {}               \
    };

NORVANE_PLACEHOLDER_PROXY(PlayerInfoProxy, "PlayerInfoProxy")
NORVANE_PLACEHOLDER_PROXY(ItemProxy, "ItemProxy")
NORVANE_PLACEHOLDER_PROXY(ArticleCardProxy, "ArticleCardProxy")
NORVANE_PLACEHOLDER_PROXY(FashionProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(ArticleProxy, "ArticleProxy")
NORVANE_PLACEHOLDER_PROXY(SPDialogProxy, "SPDialogProxy")
NORVANE_PLACEHOLDER_PROXY(SDialogProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(TutorialProxy, "TutorialProxy")
NORVANE_PLACEHOLDER_PROXY(TheatreProxy, "TheatreProxy")
NORVANE_PLACEHOLDER_PROXY(WhisperProxy, "WhisperProxy")
NORVANE_PLACEHOLDER_PROXY(DreamDungonProxy, "DreamDungonProxy")
NORVANE_PLACEHOLDER_PROXY(DialogueProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(EDSProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(RoomProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(GuideProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(MailProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(NoteProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(ModelProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(StoreProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(PhotoActionProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(ActivityProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(RechargeProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(PurchaseProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(GameActivityProxy, NAME)
NORVANE_PLACEHOLDER_PROXY(CardGameProxy, NAME)

#undef NORVANE_PLACEHOLDER_PROXY

}  // namespace Norvane::placeholder
