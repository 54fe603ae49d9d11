#pragma once
// Typed ports: the one way a feature reaches a feature above it (a lower layer never includes a
// higher one).
//
// The lower layer declares what it needs as a port, in one of two forms:
//   - an interface: an abstract class, one pure virtual function per operation, each with a
//     comment saying what it does;
//   - an entry: a struct of arguments for one operation (opening a screen of another feature,
//     one request), called with Ports::Call.
// Either form carries its declaration:
//
//   struct OpenSweetiePanel {
//       static constexpr PortInfo port{"OpenSweetiePanel", "dating", PortNeed::Required, {}};
//       int chrId = 0;
//   };
//
// A port is required (the program does not start without it) or optional, with its fallback
// written in `fallback` beside the declaration (what the caller does while nobody provides it).
//
// The feature that calls a port says so in its Install (Ports::Use<P>("mainscreen")); exactly one
// feature provides it in its own Install (Ports::Provide<P>("dating", impl) for an interface,
// Ports::ProvideEntry<Args>("dating", fn) for an entry). At start-up the program asks Gaps():
// every required port in use that nobody provides, every port two features provide and every
// name two declarations share is a line naming the port and the feature expected to provide it,
// and the program does not start.
//
// Tests put a stand-in in place with Stand<P>/StandEntry<Args>; the end of a test world clears
// every port. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

enum class PortNeed { Required, Optional };

struct PortInfo {
    std::string_view name;
    std::string_view provider;  // the feature folder expected to provide it
    PortNeed need = PortNeed::Required;
    std::string_view fallback;  // an optional port: what its callers do while none is provided
};

// The implementation of the entry whose argument struct is Args.
template <class Args>
struct EntryOf {
    static constexpr const PortInfo& port = Args::port;
    std::function<void(const Args&)> run;
};

class Ports {
public:
    // What the start-up check knows of one port.
    struct State {
        PortInfo info;
        std::vector<std::string> users;      // the features that declared they use it
        std::string provider;                // the feature that provides it; empty: none
        std::vector<std::string> conflicts;  // further features that tried to provide it
        bool stand = false;                  // a test's stand-in
        bool provided() const { return !provider.empty() || stand; }
    };

    // The feature `user` calls P (in its Install).
    template <class P>
    static void Use(std::string_view user) {
        AddUser(Key<P>(), P::port, user);
    }
    // The feature `provider` answers P with impl (in its Install; again by the same feature
    // replaces its own). A second feature is a conflict: the first stays, the check fails.
    template <class P>
    static void Provide(std::string_view provider, std::shared_ptr<P> impl) {
        Put(Key<P>(), P::port, provider, std::shared_ptr<void>(std::move(impl)), false);
    }
    template <class Args>
    static void ProvideEntry(std::string_view provider, std::function<void(const Args&)> run) {
        Provide<EntryOf<Args>>(provider, std::make_shared<EntryOf<Args>>(EntryOf<Args>{std::move(run)}));
    }
    // A test's stand-in: replaces whatever provides P.
    template <class P>
    static void Stand(std::shared_ptr<P> impl) {
        Put(Key<P>(), P::port, {}, std::shared_ptr<void>(std::move(impl)), true);
    }
    template <class Args>
    static void StandEntry(std::function<void(const Args&)> run) {
        Stand<EntryOf<Args>>(std::make_shared<EntryOf<Args>>(EntryOf<Args>{std::move(run)}));
    }

    // The implementation of P, or nullptr while none is provided.
    template <class P>
    static P* Find() {
        return static_cast<P*>(Get(Key<P>()));
    }
    // The implementation of P; a required port nobody provides logs one error naming the port
    // (the start-up check keeps the program from running so), an optional one logs nothing.
    template <class P>
    static P* Get() {
        P* impl = Find<P>();
        if (!impl) Missing(P::port);
        return impl;
    }
    // Runs the entry; false when nobody provides it (then the caller's fallback applies).
    template <class Args>
    static bool Call(const Args& args) {
        auto* entry = Get<EntryOf<Args>>();
        if (!entry || !entry->run) return false;
        entry->run(args);
        return true;
    }

    // Every port that has been used or provided, by name.
    static std::vector<State> List();
    // One line per required port in use that nobody provides, per port provided twice and per
    // name two declarations share.
    static std::vector<std::string> Gaps();
    // Forgets every port (the end of a test world).
    static void Reset();

private:
    // One key per declared port: an entry's implementation shares its argument struct's key.
    template <class P>
    struct Declared {
        using type = P;
    };
    template <class Args>
    struct Declared<EntryOf<Args>> {
        using type = Args;
    };
    template <class P>
    static const void* Key() {
        return KeyOf<typename Declared<P>::type>();
    }
    template <class D>
    static const void* KeyOf() {
        static const char key = 0;
        return &key;
    }
    static void AddUser(const void* key, const PortInfo& info, std::string_view user);
    static void Put(const void* key, const PortInfo& info, std::string_view provider, std::shared_ptr<void> impl,
                    bool stand);
    static void* Get(const void* key);
    static void Missing(const PortInfo& info);
};

}  // namespace Norvane
