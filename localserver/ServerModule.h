#pragma once
// How a feature plugs its requests into the local game server: one file
// localserver/modules/<Feature>.cpp that registers itself with NORVANE_SERVER_MODULE and, when the
// server starts, loads its sample data and registers its rules; the rules are named functions of
// the namespace <Feature>Rules, declared in localserver/modules/<Feature>Rules.h, so that a test
// can call each one on its own (localserver/modules/<Feature>Test.cpp). Nothing
// else is edited: the library is linked whole, so every module in it registers in every program
// and test that links the server.
//
//   // localserver/modules/ItemsRules.h
//   namespace Norvane::ItemsRules {
//   SprotoType::PGetPackage::response GetPackage(const SprotoType::PGetPackage::request&, LocalServerCall& call);
//   }
//
//   // localserver/modules/Items.cpp
//   SprotoType::PGetPackage::response Norvane::ItemsRules::GetPackage(const SprotoType::PGetPackage::request&,
//                                                                    LocalServerCall& call) {
//       SprotoType::PGetPackage::response rsp;
//       rsp.set_result(0);
//       rsp.set_items(call.state().items);
//       return rsp;
//   }
//
//   NORVANE_SERVER_MODULE(Items, setup) {
//       setup.Handle<SprotoType::PGetPackage>(&Norvane::ItemsRules::GetPackage);
//   }
//
// A handler gets the decoded request and the call (the state, the server's time, pushes, an
// error answer; LocalServerCall.h) and returns the response record; the server sends it as the
// reply. A protocol without a response record takes a handler that returns nothing (the reply is
// the header alone); one without a request record takes a handler of the call alone. Handlers
// run on the server's thread, one at a time. A request that no module handles is refused
// (result 1, the error table's "unknown error") with one warning naming the protocol. What a
// module sees while the server starts is the setup (LocalServerSetup.h).
//
// The server's time is call.now() (ServerClock.h), never the machine's clock: in the program and
// the tests it is the game's clock. State that changes with the days (a daily count, today's
// sign-in) is reset by the module's EveryDay function, state that moves with time (energy
// recovering) by its AsTimeGoes function; both run before the request's handler.
#include "localserver/LocalServerCall.h"
#include "localserver/LocalServerSetup.h"

#include <string>
#include <vector>

namespace Norvane {

// The modules linked into the program, by name.
class ServerModules {
public:
    using SetupFunction = void (*)(LocalServerSetup&);
    struct Entry {
        std::string name;
        SetupFunction setup;
    };
    // Called by NORVANE_SERVER_MODULE during static initialisation; returns true.
    static bool Add(const char* name, SetupFunction setup);
    // Sorted by name (so the start order does not depend on the link order).
    static std::vector<Entry> All();
};

}  // namespace Norvane

// Defines and registers a module: NORVANE_SERVER_MODULE(Items, setup) { ...setup.Handle... }
#define NORVANE_SERVER_MODULE(Name, setupParam)                                                          \
    static void NorvaneServerModule_##Name(::Norvane::LocalServerSetup& setupParam);                     \
    namespace {                                                                                          \
    [[maybe_unused]] const bool norvane_server_module_##Name =                                           \
        ::Norvane::ServerModules::Add(#Name, &NorvaneServerModule_##Name);                               \
    }                                                                                                    \
    static void NorvaneServerModule_##Name(::Norvane::LocalServerSetup& setupParam)
