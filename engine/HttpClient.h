#pragma once
// The program's one HTTP client.
//
// How it runs
//   Requests are handed to a worker thread that drives every transfer through one libcurl multi
//   handle. At most `maxInFlight` transfers run at once; the rest wait in order. Finished
//   results (and the latest progress of each download) go into a locked queue; Poll(), called
//   once per frame on the main thread, takes them out and runs the callbacks there. No callback
//   ever runs on the worker thread or inside Send/Cancel.
//
// Outcomes
//   Every request that is not cancelled reaches its callback exactly once. It succeeded when the
//   transfer completed with an HTTP status below 400; a DNS, connect, TLS or time-out error, a
//   write error or a status of 400 and above is a failure with a readable `error` text.
//   TLS peers are always verified; only http and https addresses are accepted.
//
// Downloads
//   With `downloadPath` set, the body streams through an Engine::AtomicFile: a temporary file
//   beside the target, committed (synced and renamed over the target) only after a successful
//   transfer, so a failed or cancelled download never leaves a partial file under the final name
//   (an older file there stays as it was).
//
// Resumable downloads
//   With `partialPath` set as well, the body is written into that file (the caller's name, e.g.
//   the target followed by ".temp") from byte `startOffset` on, through the same writer: the file
//   is cut to the offset, "Range: bytes=N-" is asked for when the offset is above 0, and the body
//   of a 206 answer is written from there. A 200 answer (a server that ignores the range) starts
//   the file again at byte 0; a 200 that carries a Content-Range, or a 206 for another offset, is
//   refused (it is a part of the file); an answer outside 200-299 writes nothing to it and is a
//   failure. Progress counts the body's bytes (add HttpHead::startOffset for the file's). Whatever ends
//   the transfer early (a cut or short body, a time-out, a cancel, the client's destruction)
//   leaves the partial file with the bytes received, for a later resume; only a whole body is
//   renamed over the target, in one step.
//
// Response heads
//   The `started` callback of Send hears the final response's status, reason and stated length
//   as soon as its headers are in, before any progress or outcome of the request. A transfer
//   whose stated size (offset included) is above `maxTotalBytes` stops right there, before any
//   byte of the body is written, with `tooLarge`.
//
// Threads
//   Send, Cancel and Poll belong to the main thread (the one that runs the frames).
//
// Lifetime
//   Destroying the client cancels what is still running (no callbacks), removes the temporary
//   files (partial files stay) and joins the worker thread.
#include "engine/Singleton.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST" (other verbs are sent as given)
    std::string url;
    std::string body;            // POST body
    std::string contentType;     // sent as Content-Type when not empty
    std::vector<std::pair<std::string, std::string>> headers;
    double connectTimeoutSeconds = 0;   // 0: libcurl's default (300 s)
    double timeoutSeconds = 0;          // whole transfer; 0: none
    std::string downloadPath;           // when set, the body goes to this file instead of memory
    // Resumable download (with downloadPath): the partial file and the byte to resume at.
    std::string partialPath;
    std::int64_t startOffset = 0;
    // Fails the transfer (timedOut) when no byte (of a head or a body) arrives for this long
    // after it started; 0: never.
    double silenceTimeoutSeconds = 0;
    // Stops at the response when startOffset plus the stated body length is above it; 0: no limit.
    std::int64_t maxTotalBytes = 0;
};

// The head of the final response, before its body.
struct HttpHead {
    long status = 0;
    std::string reason;               // the status line's text ("Not Found"); may be empty
    std::int64_t contentLength = -1;  // the body's stated length; -1 when it is not stated
    std::int64_t startOffset = 0;     // resumable downloads: the file byte the body starts at
};

struct HttpResponse {
    bool ok = false;
    long status = 0;            // HTTP status; 0 when no response arrived
    bool networkError = false;  // no usable response: DNS, connect, TLS, time-out, broken transfer
    bool httpError = false;     // a response with status >= 400 (resumable: outside 200-299)
    bool timedOut = false;      // the whole-transfer or the silence time-out ran out
    bool tooLarge = false;      // stopped at the response: the stated size is above maxTotalBytes
    std::string reason;         // the status line's text; empty when none arrived
    std::string error;          // empty on success
    std::string body;           // in-memory mode (also kept for an error status)
    std::string filePath;       // download mode: the final file (only on success)
    std::int64_t bytesReceived = 0;
    std::int64_t startOffset = 0;     // resumable downloads: where the body was written from
};

class HttpClient : public Singleton<HttpClient> {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;
    // Bytes received so far and the expected total (0 while unknown).
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;
    using Started = std::function<void(const HttpHead&)>;

    struct Options {
        int maxInFlight = 6;        // transfers running at once; further requests queue
        std::string caBundlePath;   // extra CA bundle for verification; empty: the system's
    };

    HttpClient();
    explicit HttpClient(Options options);
    ~HttpClient() override;

    // Queues a request; returns its id (never 0). A request with an unusable address still
    // returns an id and fails through its callback at the next Poll.
    RequestId Send(HttpRequest request, Callback done, Progress progress = {}, Started started = {});

    RequestId Get(std::string url, Callback done, double timeoutSeconds = 0);
    RequestId Post(std::string url, std::string body, std::string contentType, Callback done,
                   double timeoutSeconds = 0);
    // Download to a file with progress; see the top of the file.
    RequestId Download(std::string url, std::string path, Callback done, Progress progress = {},
                       double timeoutSeconds = 0);

    // Stops a request: its callbacks will not run, its transfer is aborted and its temporary file
    // removed (a resumable download's partial file keeps what arrived). Returns false when the
    // id is unknown or already delivered.
    bool Cancel(RequestId id);

    // Main thread, once per frame: runs the progress and completion callbacks that are ready.
    // Returns the number of completion callbacks run.
    std::size_t Poll();

    // Makes the running runtime poll the process-wide client once per frame (a frame service);
    // calling it again for the same runtime does nothing. The program and the test world call it
    // after creating their runtime.
    static void AttachToRuntime();

    // Requests sent and not yet delivered by Poll (queued, running or finished and waiting).
    std::size_t Pending() const { return callbacks_.size(); }
    // Results finished by the worker and waiting for Poll.
    std::size_t ReadyCount() const;

    // RFC 3986 percent-encoding for a query value: unreserved characters stay, everything else
    // (a space included) becomes %XX.
    static std::string PercentEncode(std::string_view text);

    struct Shared;

private:
    struct Entry {
        Callback done;
        Progress progress;
        Started started;
    };
    std::shared_ptr<Shared> shared_;
    std::unordered_map<RequestId, Entry> callbacks_;  // main thread only
    RequestId nextId_ = 1;
};

}  // namespace Engine
