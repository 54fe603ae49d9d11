/*
 * Runs an httplib server on its own thread and sends every registered method through Impl::Handle,
 * which records the request, applies the path's faults, runs its handler and shapes the reply.
 * Tests change routes and faults from their own threads while requests are in progress, so all of
 * that state sits behind one mutex. One condition variable wakes delayed replies, held bodies and
 * WaitForRequests alike. A request works on a copy of its route taken on arrival, so a later
 * change of handler or fault flags affects later requests only. Stop has to wake the waiting
 * replies before it joins the thread.
 */
#include "testkit/HttpTestServer.h"

// The packaged web library is compiled with its feature macros; its pkg-config target
// hands them to every user (cmake/Dependencies.cmake).
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testkit {

namespace {

// "bytes=N-" or "bytes=N-M" (one range); false for anything else.
bool ParseRange(const std::string& header, std::size_t& first, std::size_t& last, bool& open) {
    const std::string prefix = "bytes=";
    if (header.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string value = header.substr(prefix.size());
    const auto dash = value.find('-');
    // A dash in first place is the suffix form "bytes=-5", and a comma means several ranges;
    // neither is served.
    if (dash == std::string::npos || dash == 0 || value.find(',') != std::string::npos) return false;
    auto number = [](const std::string& s, std::size_t& out) {
        // Eighteen digits always fit in 64 bits, so stoull cannot throw for overflow.
        if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return false;
        out = static_cast<std::size_t>(std::stoull(s));
        return true;
    };
    if (!number(value.substr(0, dash), first)) return false;
    const std::string rest = value.substr(dash + 1);
    open = rest.empty();
    if (open) return true;
    return number(rest, last) && last >= first;
}

// The size check comes first because std::equal reads as many characters from b as a has. The
// casts matter since tolower is undefined for negative char values.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// The map orders its keys with case, so find() would miss "range" when asked for "Range"; hence
// the walk over all entries.
std::string HttpTestServer::Request::Header(const std::string& name) const {
    for (auto& [k, v] : headers)
        if (SameName(k, name)) return v;
    return {};
}

std::string HttpTestServer::Request::Param(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

struct HttpTestServer::Impl {
    struct RouteEntry {
        Handler handler;
        bool delayed = false;
        // Negative means no time limit: the wait ends only by a release or by stopping.
        double delaySeconds = -1;
        bool close = false;
        std::size_t closeAfter = 0;
        bool hold = false;
        std::size_t holdAfter = 0;
        bool ignoreRange = false;
        bool chunked = false;
    };
    // now counts requests between arrival and the end of their handler, time spent in a Delay
    // included; sending the body is not counted.
    struct Concurrency {
        std::size_t now = 0, max = 0;
    };

    httplib::Server server;
    std::thread thread;
    int port = -1;

    mutable std::mutex mutex;
    // Shared by waiters with different conditions, so it is signalled with notify_all; notify_one
    // could wake the wrong one. It is mutable for the const WaitForRequests.
    mutable std::condition_variable changed;
    std::map<std::string, RouteEntry> routes;
    std::vector<Request> requests;
    std::map<std::string, Concurrency> concurrency;
    bool stopping = false;
    // A counter and not a flag: a waiter remembers the value it started with and leaves when it
    // differs, so one release ends the current waits without letting later requests through.
    std::uint64_t releases = 0;

    void Handle(const httplib::Request& in, httplib::Response& out) {
        Request rec;
        rec.method = in.method;
        rec.path = in.path;
        rec.target = in.target;
        rec.body = in.body;
        rec.params.insert(in.params.begin(), in.params.end());
        for (auto& [k, v] : in.headers) rec.headers.emplace(k, v);

        RouteEntry route;
        bool found = false;
        {
            std::unique_lock lock(mutex);
            requests.push_back(rec);
            auto it = routes.find(in.path);
            if (it != routes.end()) {
                // Copying the route lets the handler run without the lock, so it may itself call
                // Route or Requests on this server.
                route = it->second;
                found = true;
            }
            auto& c = concurrency[in.path];
            c.max = std::max(c.max, ++c.now);
            // Signalled before any delay, so WaitForRequests sees a request whose reply is still
            // being held back.
            changed.notify_all();
            if (found && route.delayed) {
                std::uint64_t seen = releases;
                auto pred = [&] { return stopping || releases != seen; };
                if (route.delaySeconds < 0) {
                    changed.wait(lock, pred);
                } else {
                    changed.wait_for(lock, std::chrono::duration<double>(route.delaySeconds), pred);
                }
            }
        }

        Reply reply;
        // A path that was only given a fault has an entry without a handler, and it answers 404
        // too, after its delay.
        if (!found || !route.handler) {
            reply.status = 404;
            reply.body = "not found";
        } else {
            try {
                reply = route.handler(rec);
            } catch (const std::exception& e) {
                // A throwing handler becomes a 500 whose body carries the message, so the test
                // sees the cause and the count below is still taken down.
                reply = Reply{500, std::string("handler failed: ") + e.what(), "text/plain", {}};
            }
        }
        {
            std::lock_guard lock(mutex);
            --concurrency[in.path].now;
        }

        // Ranges are answered here; the HTTP library's own handling would cut the body of a reply
        // and keep its status.
        const_cast<httplib::Request&>(in).ranges.clear();
        std::size_t first = 0, last = 0;
        bool open = false;
        // Only a plain 200 is cut; a handler that answers 206 or an error itself keeps its reply
        // as it is.
        if (reply.status == 200 && !(found && route.ignoreRange) && ParseRange(rec.Header("Range"), first, last, open)) {
            const std::size_t size = reply.body.size();
            // An empty body always lands here, even for "bytes=0-", so size - 1 below cannot wrap.
            if (first >= size) {
                reply.status = 416;
                reply.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
                reply.body.clear();
            } else {
                // For a body of 10 bytes, "bytes=4-" and "bytes=4-99" both give last = 9, so 6
                // bytes go out as "bytes 4-9/10".
                if (open || last >= size) last = size - 1;
                reply.status = 206;
                reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(first) + "-" +
                                                                std::to_string(last) + "/" + std::to_string(size));
                reply.body = reply.body.substr(first, last - first + 1);
            }
        }

        out.status = reply.status;
        for (auto& [k, v] : reply.headers) out.set_header(k, v);
        // When several faults are set, hold wins over chunked and chunked over close. The range
        // has been applied by now, so the byte limits count from the start of the cut body.
        if (found && route.hold) {
            // The library calls the provider after Handle has returned, so the body must live in
            // shared ownership and not on this stack.
            auto body = std::make_shared<std::string>(std::move(reply.body));
            const std::size_t limit = std::min(route.holdAfter, body->size());
            std::uint64_t seen = 0;
            {
                std::lock_guard lock(mutex);
                seen = releases;
            }
            // Shared so that the change to false lasts from one provider call to the next.
            auto held = std::make_shared<bool>(true);
            out.set_content_provider(
                body->size(), reply.contentType,
                [this, body, limit, seen, held](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    // A limit of 0 waits here before the first body byte.
                    if (*held && offset >= limit) {
                        std::unique_lock lock(mutex);
                        changed.wait(lock, [&] { return stopping || releases != seen; });
                        if (stopping) return false;  // cut the connection
                        *held = false;
                    }
                    // While holding, a write stops exactly at the limit, so the next call arrives
                    // with offset == limit and waits.
                    const std::size_t end = *held ? limit : body->size();
                    sink.write(body->data() + offset, std::min(length, end - offset));
                    return true;
                });
        } else if (found && route.chunked) {
            auto body = std::make_shared<std::string>(std::move(reply.body));
            out.set_chunked_content_provider(reply.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                // A body of 10000 bytes goes out as 4096, 4096 and 1808, and the call after that
                // ends it.
                sink.write(body->data() + offset, std::min<std::size_t>(4096, body->size() - offset));
                return true;
            });
        } else if (found && route.close) {
            auto body = std::make_shared<std::string>(std::move(reply.body));
            std::size_t limit = std::min(route.closeAfter, body->size());
            // The full size is announced whatever the limit: with 1000 bytes and a limit of 100,
            // one call writes 100 and the next, at offset 100, returns false.
            out.set_content_provider(body->size(), reply.contentType,
                                     [body, limit](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         if (offset >= limit) return false;  // cut the connection here
                                         std::size_t n = std::min(length, limit - offset);
                                         sink.write(body->data() + offset, n);
                                         return true;
                                     });
        } else {
            out.set_content(reply.body, reply.contentType);
        }
    }
};

// Handlers are registered and the port is bound before the thread starts, so port() is valid once
// construction is done. The lambdas hold a plain pointer to Impl, which stays good because Stop
// joins the thread before Impl goes. The wait for the accept loop gives up after 5000 sleeps of a
// millisecond.
HttpTestServer::HttpTestServer() : impl_(std::make_unique<Impl>()) {
    auto handler = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res); };
    impl_->server.Get(".*", handler);
    impl_->server.Post(".*", handler);
    impl_->server.Put(".*", handler);
    impl_->server.Delete(".*", handler);
    impl_->server.Patch(".*", handler);
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    if (impl_->port <= 0) throw std::runtime_error("HttpTestServer: cannot bind 127.0.0.1");
    impl_->thread = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
    // Stop() must not race the start of the accept loop.
    for (int i = 0; i < 5000 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() { Stop(); }

// stopping is set first because a delayed or held reply would otherwise keep a server thread
// waiting and join() would not return. A second call finds the thread no longer joinable and does
// nothing more. Call it from outside the handlers, since the join waits for them.
void HttpTestServer::Stop() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
        impl_->changed.notify_all();
    }
    if (impl_->thread.joinable()) {
        impl_->server.stop();
        impl_->thread.join();
    }
}

int HttpTestServer::port() const { return impl_->port; }

std::string HttpTestServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

std::string HttpTestServer::Url(const std::string& pathAndQuery) const { return BaseUrl() + pathAndQuery; }

// Replaces only the handler: faults set on the path earlier stay, so faults and route can be given
// in either order.
void HttpTestServer::Route(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path].handler = std::move(handler);
}

void HttpTestServer::Body(const std::string& path, std::string body, std::string contentType, int status) {
    Route(path, [body = std::move(body), contentType = std::move(contentType), status](const Request&) {
        return Reply{status, body, contentType, {}};
    });
}

void HttpTestServer::File(const std::string& path, std::string filePath) {
    Route(path, [filePath = std::move(filePath)](const Request&) {
        std::ifstream in(filePath, std::ios::binary);
        if (!in) return Reply{404, "not found", "text/plain", {}};
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return Reply{200, std::move(bytes), "application/octet-stream", {}};
    });
}

// Applies to requests that arrive from now on; those already in work on their own copy of the
// route.
void HttpTestServer::Delay(const std::string& path, double seconds) {
    std::lock_guard lock(impl_->mutex);
    auto& r = impl_->routes[path];
    r.delayed = true;
    r.delaySeconds = seconds;
}

// Clearing the flags frees later requests, and the new release count frees those already waiting.
// Other faults, such as CloseAfter, stay set.
void HttpTestServer::ReleaseDelayed() {
    std::lock_guard lock(impl_->mutex);
    for (auto& [path, r] : impl_->routes) r.delayed = r.hold = false;
    ++impl_->releases;
    impl_->changed.notify_all();
}

void HttpTestServer::CloseAfter(const std::string& path, std::size_t bytes) {
    std::lock_guard lock(impl_->mutex);
    auto& r = impl_->routes[path];
    r.close = true;
    r.closeAfter = bytes;
}

void HttpTestServer::HoldAfter(const std::string& path, std::size_t bytes) {
    std::lock_guard lock(impl_->mutex);
    auto& r = impl_->routes[path];
    r.hold = true;
    r.holdAfter = bytes;
}

void HttpTestServer::IgnoreRange(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path].ignoreRange = true;
}

void HttpTestServer::Chunked(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path].chunked = true;
}

// Clears one path's flags but keeps its handler. The release count is shared, so replies waiting
// on other paths go on as well, while the flags of those paths remain for later requests.
void HttpTestServer::ClearFaults(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->routes.find(path);
    if (it == impl_->routes.end()) return;
    it->second.delayed = false;
    it->second.close = false;
    it->second.hold = false;
    it->second.ignoreRange = false;
    it->second.chunked = false;
    ++impl_->releases;
    impl_->changed.notify_all();
}

std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::size_t HttpTestServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<std::size_t>(std::count_if(impl_->requests.begin(), impl_->requests.end(),
                                                  [&](const Request& r) { return r.path == path; }));
}

void HttpTestServer::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->requests.clear();
    // Requests still in progress stay counted: with now = 2 and max = 5, max becomes 2 and not 0.
    for (auto& [path, c] : impl_->concurrency) c.max = c.now;
}

// Counts what was recorded since the last ClearRequests, answered or not. An n of 0 returns true
// at once.
bool HttpTestServer::WaitForRequests(const std::string& path, std::size_t n, double maxSeconds) const {
    std::unique_lock lock(impl_->mutex);
    auto count = [&] {
        return static_cast<std::size_t>(std::count_if(impl_->requests.begin(), impl_->requests.end(),
                                                      [&](const Request& r) { return r.path == path; }));
    };
    return impl_->changed.wait_for(lock, std::chrono::duration<double>(maxSeconds), [&] { return count() >= n; });
}

std::size_t HttpTestServer::MaxConcurrent(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->concurrency.find(path);
    return it == impl_->concurrency.end() ? 0 : it->second.max;
}

}  // namespace testkit
