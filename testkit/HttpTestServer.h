#pragma once
// An HTTP service for tests: a real server on 127.0.0.1 and a free port, with routes that tests
// register at any time, faults per route and a record of every request received.
//
//   testkit::HttpTestServer server;
//   server.Body("/notice/history", R"({"ret":0,"data":[]})", "application/json");
//   server.Route("/echo", [](const testkit::HttpTestServer::Request& r) {
//       return testkit::HttpTestServer::Reply{200, r.body};
//   });
//   server.Delay("/slow");                // holds the reply until the server stops
//   server.CloseAfter("/big", 100);       // announces the whole body, sends 100 bytes, closes
//   server.HoldAfter("/big", 100);        // sends 100 bytes, holds the rest until released
//   server.IgnoreRange("/big");           // answers a range request with the whole body (200)
//   server.Chunked("/big");               // sends the body without a Content-Length
//   client.Get(server.Url("/notice/history?x=1"), ...);
//   server.Requests();                    // what arrived, in order
//
// A path that has no route answers 404. A 200 reply to a request with "Range: bytes=N-" or
// "bytes=N-M" is cut to that range and sent as 206 with its Content-Range (416 when N lies at or
// beyond the end), as a file server does. Handlers run on the server's threads.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class HttpTestServer {
public:
    struct Request {
        std::string method;
        std::string path;    // decoded path, no query
        std::string target;  // the request target exactly as sent (path and raw query)
        std::string body;
        std::multimap<std::string, std::string> params;   // decoded query (and form) values
        std::multimap<std::string, std::string> headers;  // names as sent
        // First value of a header (names compared without case), or "".
        std::string Header(const std::string& name) const;
        std::string Param(const std::string& name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::vector<std::pair<std::string, std::string>> headers;
    };
    using Handler = std::function<Reply(const Request&)>;

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // BaseUrl() followed by pathAndQuery (which starts with "/").
    std::string Url(const std::string& pathAndQuery) const;

    // Routes by exact path, any method; a later route for the same path replaces the earlier.
    void Route(const std::string& path, Handler handler);
    void Body(const std::string& path, std::string body, std::string contentType = "text/plain",
              int status = 200);
    // Serves the file's bytes as read at request time (404 when it is missing).
    void File(const std::string& path, std::string filePath);

    // Faults. Delay holds every reply on the path for `seconds` of real time, or until
    // ReleaseDelayed() or the server stops (the default holds until then). ReleaseDelayed ends
    // the Delay and HoldAfter faults of every path and lets the held replies go on.
    void Delay(const std::string& path, double seconds = -1);
    void ReleaseDelayed();
    // Sends the status line and headers with the full Content-Length, then only the first
    // `bytes` bytes of the body, then closes the connection.
    void CloseAfter(const std::string& path, std::size_t bytes);
    // Sends the status line and headers and the first `bytes` bytes of the body, then holds the
    // rest until ReleaseDelayed() or ClearFaults (then sends it) or the server stops (then
    // closes the connection).
    void HoldAfter(const std::string& path, std::size_t bytes);
    // Answers range requests with the whole body and status 200, as a server without range
    // support does.
    void IgnoreRange(const std::string& path);
    // Sends the body in chunks, without stating its length.
    void Chunked(const std::string& path);
    void ClearFaults(const std::string& path);

    std::vector<Request> Requests() const;
    std::size_t RequestCount(const std::string& path) const;
    void ClearRequests();
    // Waits (real time, bounded) until at least n requests for the path have arrived.
    bool WaitForRequests(const std::string& path, std::size_t n, double maxSeconds = 10) const;

    // Most requests the path had in its handlers at the same time.
    std::size_t MaxConcurrent(const std::string& path) const;

    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testkit
