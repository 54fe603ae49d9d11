/*
 * Keeps the listeners of each integer key in a list and runs them when the key is sent.
 * Registration appends to the list. A send walks it in order and counts itself in, so that a
 * removal made meanwhile only marks its node dead and the last send to finish unlinks it. The
 * state is held by shared pointer: the bus owns it, a running send borrows it, and a token watches
 * it weakly and removes its listener through it when reset.
 */
#include "core/events/QEventSystem.h"

#include "engine/Log.h"

#include <exception>
#include <list>
#include <string>
#include <unordered_map>

namespace Norvane {
namespace {

struct Node {
    // The node's own copy keeps a Callable's function alive after its token is gone, until the
    // node is unlinked.
    OnEvent listener;
    bool alive = true;
};

// One per key that has had a listener. Nodes are only unlinked while no send of the key runs.
struct ListenerWrap {
    std::list<Node> mEventList;
    // A count, not a flag, since a listener may send the same key again: the inner send takes it
    // from 1 to 2 and back, and only the end of the outer one brings it to 0.
    int sending = 0;
    bool hasRemoved = false;

    void Purge() {
        if (sending > 0 || !hasRemoved) return;
        mEventList.remove_if([](const Node& n) { return !n.alive; });
        hasRemoved = false;
    }
    void Remove(std::list<Node>::iterator it) {
        if (sending > 0) {
            it->alive = false;
            hasRemoved = true;
        } else {
            mEventList.erase(it);
        }
    }
};

std::string KeyText(int key, QEventSystem::KeyNamer namer) {
    if (namer) {
        if (const char* name = namer(key)) return name;
    }
    return std::to_string(key);
}

}  // namespace

struct QEventSystem::State {
    // A wrap is shared with the sends running over it, so clearing a key mid-send frees nothing.
    std::unordered_map<int, std::shared_ptr<ListenerWrap>> mAllListenerMap;

    State() { mAllListenerMap.reserve(50); }

    bool Register(int key, const OnEvent& listener, KeyNamer namer) {
        if (!listener) {
            Engine::Log::Warn("Register of an empty listener for event {} refused", KeyText(key, namer));
            return false;
        }
        auto& wrap = mAllListenerMap[key];
        if (!wrap) wrap = std::make_shared<ListenerWrap>();
        // Dead nodes are passed over, so a listener removed during a send can register again
        // before that send ends; it then gets a fresh node at the end of the list.
        for (const Node& n : wrap->mEventList) {
            if (n.alive && n.listener == listener) {
                Engine::Log::Warn("Already Register Same Event:{}", KeyText(key, namer));
                return false;
            }
        }
        wrap->mEventList.push_back(Node{listener, true});
        return true;
    }

    void UnRegister(int key, const OnEvent& listener) {
        auto found = mAllListenerMap.find(key);
        if (found == mAllListenerMap.end()) return;
        ListenerWrap& wrap = *found->second;
        for (auto it = wrap.mEventList.begin(); it != wrap.mEventList.end(); ++it) {
            if (it->alive && it->listener == listener) {
                wrap.Remove(it);
                return;
            }
        }
    }

    void UnRegister(int key) {
        auto found = mAllListenerMap.find(key);
        if (found == mAllListenerMap.end()) return;
        // Taking the wrap out before erasing the entry keeps the list alive for the loop below.
        // Later registrations of the key start a new wrap, which a send already running over this
        // one does not reach.
        std::shared_ptr<ListenerWrap> wrap = std::move(found->second);
        mAllListenerMap.erase(found);
        // The iterator steps on before Remove gets its old value, since Remove may erase that
        // node.
        for (auto it = wrap->mEventList.begin(); it != wrap->mEventList.end();) wrap->Remove(it++);
    }

    bool Send(int key, const EventArgs& args) {
        auto found = mAllListenerMap.find(key);
        if (found == mAllListenerMap.end()) return false;
        std::shared_ptr<ListenerWrap> wrap = found->second;  // kept alive for this send

        struct SendScope {
            ListenerWrap& w;
            explicit SendScope(ListenerWrap& wrap) : w(wrap) { ++w.sending; }
            // Runs on every way out of Send, and before the shared pointer declared above it is
            // released, so Purge still has a list to work on.
            ~SendScope() {
                --w.sending;
                w.Purge();
            }
        } scope(*wrap);

        // Nodes appended during the send are reached through the live links; removed ones stay
        // linked (marked dead) until the last running send of the key is over.
        for (auto it = wrap->mEventList.begin(); it != wrap->mEventList.end(); ++it) {
            if (!it->alive) continue;
            try {
                it->listener(key, args);
            } catch (const std::exception& e) {
                Engine::Log::Error("Listener of event {} failed: {}", key, e.what());
            } catch (...) {
                Engine::Log::Error("Listener of event {} failed", key);
            }
        }
        return true;
    }

    int ListenerCount(int key) const {
        auto found = mAllListenerMap.find(key);
        if (found == mAllListenerMap.end()) return 0;
        int count = 0;
        // Nodes waiting to be unlinked are not counted, so the number is right even in the middle
        // of a send.
        for (const Node& n : found->second->mEventList) count += n.alive ? 1 : 0;
        return count;
    }
};

QEventSystem::QEventSystem() : state_(std::make_shared<State>()) {}
QEventSystem::~QEventSystem() = default;

bool QEventSystem::Register(int key, const OnEvent& listener, KeyNamer namer) {
    return state_->Register(key, listener, namer);
}
void QEventSystem::UnRegister(int key, const OnEvent& listener) { state_->UnRegister(key, listener); }
void QEventSystem::UnRegister(int key) { state_->UnRegister(key); }
bool QEventSystem::Send(int key, const EventArgs& args) {
    std::shared_ptr<State> state = state_;  // a listener may dispose the bus during the send
    return state->Send(key, args);
}
int QEventSystem::ListenerCount(int key) const { return state_->ListenerCount(key); }

EventToken QEventSystem::MakeToken(int key, const OnEvent& listener) { return EventToken(state_, key, listener); }

EventToken::EventToken(EventToken&& other) noexcept
    : bus_(std::move(other.bus_)), key_(other.key_), listener_(std::move(other.listener_)) {
    other.bus_.reset();
}

EventToken& EventToken::operator=(EventToken&& other) noexcept {
    // Without this check a self-move would end the token's own registration. For two different
    // tokens, the registration held so far is ended before the other one is taken over.
    if (this != &other) {
        Reset();
        bus_ = std::move(other.bus_);
        key_ = other.key_;
        listener_ = std::move(other.listener_);
        other.bus_.reset();
    }
    return *this;
}

void EventToken::Reset() {
    if (auto bus = bus_.lock()) bus->UnRegister(key_, listener_);
    bus_.reset();
    listener_ = OnEvent();
}

bool EventToken::Active() const { return !bus_.expired(); }

}  // namespace Norvane
