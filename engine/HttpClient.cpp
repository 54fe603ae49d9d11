/*
 * Runs HTTP transfers on one worker thread through a libcurl multi handle and gives their results
 * to the caller from Poll. Send keeps the callbacks on the caller's side and queues a Job; the
 * worker moves it from incoming to waiting to active, libcurl's callbacks fill it, and its outcome
 * goes into the done queue. Poll takes the queued heads, progress and responses and runs the
 * callbacks on its own thread. The queues between the threads are guarded by Shared::mutex, but
 * the callback table and the id counter have no lock, so Send, Cancel and Poll belong on one
 * thread.
 */
#include "engine/HttpClient.h"
#include "engine/AtomicFile.h"
#include "engine/Runtime.h"

#include "engine/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

namespace {

// libcurl's global setup must be done once per process, however many clients are constructed.
std::once_flag g_curlInit;

// The address as it may appear in an error text: no user information, query or fragment (query
// values can carry device identifiers or tokens).
std::string SafeUrl(const std::string& url) {
    // Without a '?' or '#' the search gives npos and the whole text is kept.
    std::string out = url.substr(0, url.find_first_of("?#"));
    auto scheme = out.find("://");
    if (scheme != std::string::npos) {
        auto hostStart = scheme + 3;
        auto pathStart = out.find('/', hostStart);
        // Searching backwards from the first slash after the host keeps an '@' inside the path
        // from being taken for the end of the user information.
        auto at = out.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
        // The erased part includes the '@' itself: with hostStart 8 and the '@' at 11, four
        // characters go and the host name moves up to position 8.
        if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);
    }
    return out;
}

// Used to vet header names, header values and methods: a CR or LF inside one would end its line
// and start another in the request.
bool HasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

// ASCII case-insensitive prefix test for header names.
bool StartsWithNoCase(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char a = line[i], b = prefix[i];
        // Letters of the line are folded but those of the prefix are not, so callers must pass the
        // prefix in lower case.
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

// Line endings are stripped at the back as well, so the blank line that closes a response head
// comes out empty. The result points into the caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// A whole non-negative decimal number, or -1.
std::int64_t ParseCount(std::string_view s) {
    s = Trim(s);
    // Eighteen digits stay below the int64 limit of about 9.22e18, so the loop cannot overflow.
    // Longer text is treated as unreadable even if it is only leading zeros.
    if (s.empty() || s.size() > 18) return -1;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Converts to libcurl's milliseconds, where 0 for the total time means no limit. A positive value
// below one millisecond therefore becomes 1 and not 0: 0.0004 s gives 1, 2.5 s gives 2500. The
// upper cap fits a 32-bit long.
long Millis(double seconds) {
    if (seconds <= 0) return 0;
    double ms = seconds * 1000.0;
    if (ms < 1) return 1;
    if (ms > 2147483647.0) return 2147483647L;
    return static_cast<long>(ms);
}

}  // namespace

// Everything one transfer needs, owned by a single unique_ptr that moves between the queues.
// libcurl holds the raw address in several options, which stays valid because moving the pointer
// does not move the Job. The easy handle must be out of the multi handle before the Job is
// destroyed.
struct Job {
    HttpClient::RequestId id = 0;
    HttpRequest request;
    HttpClient::Shared* shared = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    AtomicFile file;  // download mode: the body on its way to downloadPath
    // This flag, rangeMismatch and tooLarge are set just before a callback aborts the transfer.
    // libcurl reports such an abort as a mere write error, and Finish uses the flags to name the
    // real cause.
    bool writeFailed = false;
    // The response being read (a redirect or an interim response starts a new one).
    struct Head {
        HttpHead head;
        bool hasLocation = false;
        std::int64_t rangeStart = -1;  // of Content-Range, -1 when absent
        bool final = false;            // its headers are complete and it is the final response
    } head;
    // Cleared by OnHeader for a status outside 2xx, so that an error page lands in response.body
    // and leaves the partial file as it was.
    bool toFile = true;        // resumable mode: the body goes into the partial file
    bool rangeMismatch = false;
    bool tooLarge = false;
    std::chrono::steady_clock::time_point lastLife;  // start, and every header line or body block
    std::int64_t received = 0;
    // Starting at -1 makes even a first report of 0 of 0 count as a change.
    std::int64_t lastDone = -1, lastTotal = -1;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Job() {
        // The handle goes first because it still refers to the header list, which libcurl does not
        // copy.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }  // an uncommitted download file is removed with `file`
};

// The state both threads see. The options are filled in before the worker starts and are then read
// without the lock; the queues in the middle need the mutex; waiting and active are touched by the
// worker alone.
struct HttpClient::Shared {
    Options options;
    CURLM* multi = nullptr;
    std::thread worker;

    mutable std::mutex mutex;
    // main -> worker
    std::deque<std::unique_ptr<Job>> incoming;
    // Ids to stop. The worker takes the whole list once per round.
    std::vector<RequestId> cancels;
    bool stop = false;
    // worker -> main
    std::deque<std::pair<RequestId, HttpResponse>> done;
    // Holds one pair per request, so a newer report overwrites an older one that Poll has not
    // fetched yet.
    std::unordered_map<RequestId, std::pair<std::int64_t, std::int64_t>> progress;
    std::deque<std::pair<RequestId, HttpHead>> heads;

    // Worker-only state.
    std::deque<std::unique_ptr<Job>> waiting;
    std::unordered_map<RequestId, std::unique_ptr<Job>> active;

    // curl_multi_wakeup may be called from another thread and ends a running curl_multi_poll
    // early. Without it a new request or a cancel could wait for up to a second.
    void Wake() {
        if (multi) curl_multi_wakeup(multi);
    }

    // Takes the mutex itself, so the caller must not hold it.
    void Deliver(RequestId id, HttpResponse response) {
        std::lock_guard lock(mutex);
        done.emplace_back(id, std::move(response));
    }

    static std::string FailureText(const Job& job, const std::string& what) {
        return job.request.method + " " + SafeUrl(job.request.url) + ": " + what;
    }

    // Answers a request that did not get as far as a transfer. It runs on the worker, or on the
    // caller's thread when Send finds no transfer engine.
    void Fail(std::unique_ptr<Job> job, const std::string& what) {
        HttpResponse r;
        r.networkError = true;
        // The text is built while the job still exists; it reads the request, which is gone after
        // the reset below.
        r.error = FailureText(*job, what);
        RequestId id = job->id;
        job.reset();  // removes any temporary file before the callback can look
        Deliver(id, std::move(r));
    }

    static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
        auto* job = static_cast<Job*>(user);
        size_t n = size * count;
        job->lastLife = std::chrono::steady_clock::now();
        // Without a download file, or for the error page of a resumed one, the body is collected
        // in memory instead.
        if (job->file.isOpen() && job->toFile) {
            if (!job->file.Write(data, n)) {
                job->writeFailed = true;
                return 0;  // aborts the transfer with a write error
            }
        } else {
            job->response.body.append(data, n);
        }
        job->received += static_cast<std::int64_t>(n);
        return n;
    }

    // A request with a partial file path keeps what it has received for a later attempt, and
    // OnHeader applies stricter rules to it.
    static bool Resumable(const Job& job) { return !job.request.partialPath.empty(); }

    // Reads the response heads line by line; at the end of the final one decides where the body
    // goes and reports the head. Returning a short count aborts the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* job = static_cast<Job*>(user);
        const size_t n = size * count;
        job->lastLife = std::chrono::steady_clock::now();
        const std::string_view line = Trim(std::string_view(data, n));
        Job::Head& h = job->head;
        // A status line opens a new head. Resetting everything here keeps the Location or length
        // of a redirect from being taken for those of the response that follows it.
        if (StartsWithNoCase(line, "http/")) {
            h = Job::Head{};
            const auto sp = line.find(' ');
            if (sp != std::string_view::npos) {
                std::string_view rest = line.substr(sp + 1);
                const auto sp2 = rest.find(' ');
                // "HTTP/1.1 206 Partial Content" gives status 206 and reason "Partial Content". A
                // line without a second space has no reason, and an unreadable status becomes -1.
                h.head.status = static_cast<long>(ParseCount(rest.substr(0, sp2)));
                if (sp2 != std::string_view::npos) h.head.reason = std::string(Trim(rest.substr(sp2 + 1)));
            }
            return n;
        }
        if (!line.empty()) {
            if (StartsWithNoCase(line, "content-length:")) {
                h.head.contentLength = ParseCount(line.substr(15));
            } else if (StartsWithNoCase(line, "location:")) {
                h.hasLocation = true;
            } else if (StartsWithNoCase(line, "content-range:")) {
                // "bytes A-B/C"
                std::string_view v = Trim(line.substr(14));
                if (StartsWithNoCase(v, "bytes ")) {
                    v.remove_prefix(6);
                    h.rangeStart = ParseCount(v.substr(0, v.find('-')));
                }
            }
            return n;
        }
        // The end of a head.
        const long status = h.head.status;
        if (status >= 100 && status < 200) return n;                 // an interim answer
        // A 3xx without a Location has nowhere to lead, so it falls through and is treated as the
        // final response.
        if (status >= 300 && status < 400 && h.hasLocation) return n;  // followed
        h.final = true;
        const HttpRequest& rq = job->request;
        if (Resumable(*job)) {
            job->toFile = status >= 200 && status < 300;
            if (job->toFile) {
                if (status == 206 && rq.startOffset > 0) {
                    // With 500 asked for, a range starting at 0 would put bytes in the wrong
                    // place, so the transfer is aborted. A 206 that names no range is taken to be
                    // the part asked for.
                    if (h.rangeStart >= 0 && h.rangeStart != rq.startOffset) {
                        job->rangeMismatch = true;
                        return 0;
                    }
                    h.head.startOffset = rq.startOffset;
                } else if (rq.startOffset > 0 && h.rangeStart >= 0) {
                    // A part of the file presented as the whole (some servers cut the body to
                    // the range and keep 200): neither is safe to write.
                    job->rangeMismatch = true;
                    return 0;
                } else {
                    // The whole file after all: start the partial file again.
                    h.head.startOffset = 0;
                    // The server ignored the range, so the bytes from an earlier attempt must go
                    // before the full body is written; otherwise it would be appended to them.
                    if (job->file.position() > 0 && !job->file.Rewind(0)) {
                        job->writeFailed = true;
                        return 0;
                    }
                }
            }
        }
        // Copied now so that a response which later ends in an error or in silence still carries
        // its status, reason and start offset.
        job->response.status = status;
        job->response.reason = h.head.reason;
        job->response.startOffset = h.head.startOffset;
        {
            std::lock_guard lock(job->shared->mutex);
            job->shared->heads.emplace_back(job->id, h.head);
        }
        // The limit applies to the whole file, not to this transfer: offset 600 plus length 500
        // exceeds a limit of 1000. A missing length (-1) or a limit of 0 skips the test. The head
        // was queued above, so the caller still learns the size.
        if (rq.maxTotalBytes > 0 && h.head.contentLength >= 0 && status >= 200 && status < 300 &&
            h.head.startOffset + h.head.contentLength > rq.maxTotalBytes) {
            job->tooLarge = true;
            return 0;
        }
        return n;
    }

    static int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
        auto* job = static_cast<Job*>(user);
        // Progress is the final response's: none before its head, none for a transfer stopped
        // at the head, none for an error page in place of a resumed file.
        if (!job->head.final || job->tooLarge || job->rangeMismatch) return 0;
        if (Resumable(*job) && !job->toFile) return 0;
        // libcurl calls this often, also when nothing has moved. Comparing with the last figures
        // avoids taking the lock each time.
        if (dlnow != job->lastDone || dltotal != job->lastTotal) {
            job->lastDone = dlnow;
            job->lastTotal = dltotal;
            std::lock_guard lock(job->shared->mutex);
            job->shared->progress[job->id] = {dlnow, dltotal};
        }
        return 0;
    }

    // Prepares the easy handle; on failure the job has been answered and false is returned.
    bool Start(std::unique_ptr<Job>& job) {
        HttpRequest& rq = job->request;
        // The requests are checked before a handle or file exists, so a refused one leaves nothing
        // behind.
        if (HasLineBreak(rq.contentType)) return Fail(std::move(job), "line break in a header"), false;
        for (auto& [k, v] : rq.headers) {
            // A ':' inside the name would shift the border between name and value, and an empty
            // name makes no header.
            if (HasLineBreak(k) || HasLineBreak(v) || k.empty() || k.find(':') != std::string::npos)
                return Fail(std::move(job), "invalid header"), false;
        }
        if (!rq.partialPath.empty() && rq.downloadPath.empty())
            return Fail(std::move(job), "a partial file needs a download path"), false;
        if (rq.startOffset < 0 || (rq.startOffset > 0 && rq.partialPath.empty()))
            return Fail(std::move(job), "a start offset needs a partial file"), false;
        job->easy = curl_easy_init();
        if (!job->easy) return Fail(std::move(job), "cannot create a transfer"), false;

        // Opened before the transfer is started, so a path that cannot be written is reported
        // without any network traffic.
        if (!rq.downloadPath.empty()) {
            std::string why;
            const bool opened = rq.partialPath.empty()
                                    ? job->file.Open(rq.downloadPath, &why)
                                    : job->file.OpenPartial(rq.downloadPath, rq.partialPath,
                                                            static_cast<std::uint64_t>(rq.startOffset), &why);
            if (!opened) return Fail(std::move(job), why), false;
        }

        CURL* e = job->easy;
        curl_easy_setopt(e, CURLOPT_URL, rq.url.c_str());
        // Lets Run find the Job again from the easy handle that a finished message names.
        curl_easy_setopt(e, CURLOPT_PRIVATE, job.get());
        // Keeps libcurl from using signals for timeouts, which does not work in a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // The buffer is a member of the Job and so lives as long as the handle that writes to it.
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job->errorBuffer);
        // Applies to the first address, and the next line to redirects, so neither can lead to
        // another scheme such as file.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // With no path configured, libcurl's own default certificates stay in use.
        if (!options.caBundlePath.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caBundlePath.c_str());
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(rq.connectTimeoutSeconds));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(rq.timeoutSeconds));
        if (rq.startOffset > 0) {
            // An offset of 500 becomes "500-", which asks for everything from byte 500 to the end.
            const std::string range = std::to_string(rq.startOffset) + "-";
            curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());  // copied by libcurl
        }
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Shared::OnWrite);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, job.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Shared::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, job.get());
        // Progress reports are off by default in libcurl; without this line OnProgress would not
        // be called.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Shared::OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, job.get());

        if (rq.method == "GET") {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (rq.method == "POST") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // libcurl keeps the pointer and does not copy the body, so rq must stay unchanged
            // inside the Job until the transfer ends. The explicit size lets the body contain zero
            // bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, rq.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(rq.body.size()));
        } else {
            if (HasLineBreak(rq.method) || rq.method.empty()) return Fail(std::move(job), "invalid method"), false;
            // Changes just the verb that is sent. Setting the body below is what makes libcurl
            // send one.
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, rq.method.c_str());
            if (!rq.body.empty()) {
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, rq.body.data());
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(rq.body.size()));
            }
        }

        curl_slist* list = nullptr;
        auto add = [&](const std::string& line) {
            // An append that fails returns null and leaves the old list intact, so list is
            // replaced only on success and can still be freed.
            if (curl_slist* next = curl_slist_append(list, line.c_str())) list = next;
        };
        if (!rq.contentType.empty()) add("Content-Type: " + rq.contentType);
        add("Expect:");  // no 100-continue round trip for bodies
        for (auto& [k, v] : rq.headers) add(k + ": " + v);
        // The Job owns the list from here on, because libcurl reads it during the transfer without
        // taking it over.
        job->headers = list;
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);

        // On failure the handle was not added, so destroying the Job needs no removal from the
        // multi handle first.
        if (curl_multi_add_handle(multi, e) != CURLM_OK) return Fail(std::move(job), "cannot start the transfer"), false;
        // Set again at the real start, so that time spent in the waiting queue does not count as
        // silence.
        job->lastLife = std::chrono::steady_clock::now();
        return true;
    }

    // Ends a transfer that received nothing for too long. The caller has already taken the job out
    // of active and its handle out of the multi handle. Status, offset and byte count are kept for
    // the caller, but a half-read body is not.
    void FailSilent(std::unique_ptr<Job> job) {
        HttpResponse r = std::move(job->response);
        r.ok = false;
        r.networkError = true;
        r.timedOut = true;
        r.bytesReceived = job->received;
        r.body.clear();
        r.error = FailureText(*job, "no data for " + fmt::format("{:g}", job->request.silenceTimeoutSeconds) + " s");
        RequestId id = job->id;
        job.reset();  // closes the partial file with what arrived
        Deliver(id, std::move(r));
    }

    // Turns a completed transfer into its response: a libcurl error, a refused status, a download
    // to commit, or a body in memory. The job must already be out of active.
    void Finish(std::unique_ptr<Job> job, CURLcode code) {
        curl_multi_remove_handle(multi, job->easy);
        HttpResponse& r = job->response;
        long status = 0;
        curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
        r.bytesReceived = job->received;
        const bool resumable = Resumable(*job);
        if (code != CURLE_OK) {
            r.networkError = true;
            r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            std::string what = curl_easy_strerror(code);
            if (job->tooLarge) {
                // An oversized file is not a network fault, though libcurl reports the abort as an
                // error; clearing the flag lets the caller tell the two apart.
                r.networkError = false;
                r.tooLarge = true;
                what = "the file is larger than " + std::to_string(job->request.maxTotalBytes) + " bytes";
            } else if (job->rangeMismatch) {
                what = "the server sent another part of the file than asked for";
            } else if (job->writeFailed) {
                what = "cannot write " + (resumable ? job->request.partialPath : job->request.downloadPath);
            } else if (job->errorBuffer[0]) {
                what += std::string(" (") + job->errorBuffer + ")";
            }
            // A resumable request accepts 2xx alone, so a 304 is an error there; other requests
            // fail from 400 upwards. The file is not committed on this path.
            r.error = FailureText(*job, what);
        } else if (status >= 400 || (resumable && (status < 200 || status >= 300))) {
            r.httpError = true;
            r.error = FailureText(*job, "HTTP status " + std::to_string(status));
        } else if (job->file.isOpen()) {
            std::string why;
            // The file takes its final name only after the transfer succeeded, so filePath is set
            // after the commit and not before.
            if (!job->file.Commit(&why)) {
                r.error = FailureText(*job, why);
            } else {
                r.filePath = job->request.downloadPath;
                r.ok = true;
            }
        } else {
            r.ok = true;
        }
        RequestId id = job->id;
        // r refers into the job, so the response must be moved out before the job is destroyed.
        HttpResponse out = std::move(r);
        std::int64_t total = job->lastTotal > 0 ? job->lastTotal : job->received;
        job.reset();  // closes the handle and drops a leftover temporary file
        std::lock_guard lock(mutex);
        // Adds a closing report so that the last figures match the finished file: 1000 bytes
        // received with no announced total give 1000 of 1000. Both entries go in under one lock,
        // so Poll sees them together.
        if (out.ok) progress[id] = {out.bytesReceived, std::max(total, out.bytesReceived)};
        done.emplace_back(id, std::move(out));
    }

    // The worker's loop: take over new work and cancels, start what fits, drive the transfers,
    // collect the finished and the silent ones, then sleep until something happens. libcurl's
    // callbacks run inside this thread, so they can change their Job without a lock.
    void Run() {
        for (;;) {
            std::vector<RequestId> cancelNow;
            {
                std::lock_guard lock(mutex);
                if (stop) break;
                while (!incoming.empty()) {
                    waiting.push_back(std::move(incoming.front()));
                    incoming.pop_front();
                }
                cancelNow.swap(cancels);
            }
            for (RequestId id : cancelNow) {
                auto it = active.find(id);
                if (it != active.end()) {
                    // The handle must leave the multi handle before the erase destroys the Job and
                    // cleans the handle up. A cancelled request gets no response.
                    curl_multi_remove_handle(multi, it->second->easy);
                    active.erase(it);
                    continue;
                }
                waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                             [id](const std::unique_ptr<Job>& j) { return j->id == id; }),
                              waiting.end());
            }
            // A setting of zero or less still allows one transfer; otherwise the queue would stand
            // still.
            std::size_t cap = static_cast<std::size_t>(std::max(1, options.maxInFlight));
            while (active.size() < cap && !waiting.empty()) {
                std::unique_ptr<Job> job = std::move(waiting.front());
                waiting.pop_front();
                {
                    // A cancel that arrived after this round's swap must still stop a waiting job.
                    std::lock_guard lock(mutex);
                    // Leaving the loop body here destroys the job. Its id stays in cancels and
                    // finds nothing in the next round.
                    if (std::find(cancels.begin(), cancels.end(), job->id) != cancels.end()) continue;
                }
                // When Start returns false, the job has already been consumed and answered, and
                // the loop tries the next one.
                if (Start(job)) {
                    // The id is read first, because the job pointer is moved away in the next
                    // statement.
                    RequestId id = job->id;
                    active.emplace(id, std::move(job));
                }
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Job* raw = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
                // Copied out because the message is no longer valid once Finish removes the
                // handle.
                CURLcode code = msg->data.result;
                if (!raw) continue;
                auto it = active.find(raw->id);
                if (it == active.end()) continue;
                // Taken out of active first, which also frees its slot for a waiting request.
                std::unique_ptr<Job> job = std::move(it->second);
                active.erase(it);
                Finish(std::move(job), code);
            }
            // Transfers that went silent for longer than they allow.
            bool watchSilence = false;
            const auto now = std::chrono::steady_clock::now();
            for (auto it = active.begin(); it != active.end();) {
                const double silence = it->second->request.silenceTimeoutSeconds;
                if (silence <= 0) {
                    ++it;
                    continue;
                }
                if (now - it->second->lastLife <= std::chrono::duration<double>(silence)) {
                    // At least one transfer has a silence limit, so the poll below is cut from
                    // 1000 to 50 ms; otherwise the timeout could be noticed almost a second late.
                    watchSilence = true;
                    ++it;
                    continue;
                }
                std::unique_ptr<Job> job = std::move(it->second);
                it = active.erase(it);
                curl_multi_remove_handle(multi, job->easy);
                FailSilent(std::move(job));
            }
            // Queued work that can start now must not wait for the poll.
            bool canStart = false;
            {
                std::lock_guard lock(mutex);
                // Looks again for work that arrived while the transfers were being driven.
                canStart = !incoming.empty() || !cancels.empty() || stop;
            }
            // A transfer that ended in this round may have freed a slot; the loop then goes
            // straight back to fill it.
            if (!canStart && !(active.size() < cap && !waiting.empty()))
                curl_multi_poll(multi, nullptr, 0, watchSilence ? 50 : 1000, nullptr);
        }
        // On shutdown the handles are detached before their Jobs go, and both are gone before the
        // destructor cleans up the multi handle. Unfinished requests are dropped without a
        // response.
        for (auto& [id, job] : active) curl_multi_remove_handle(multi, job->easy);
        active.clear();
        waiting.clear();
        std::lock_guard lock(mutex);
        incoming.clear();
    }
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

// Makes the current runtime call Poll as a frame service. Repeated calls are harmless: a second
// hook is added only when the runtime has changed or the earlier hook is gone. Without a current
// runtime it does nothing.
void HttpClient::AttachToRuntime() {
    struct Attachment {
        Runtime* runtime = nullptr;
        std::weak_ptr<int> token;  // expires with the runtime's hook
    };
    static Attachment attachment;
    Runtime* runtime = Runtime::Current();
    if (!runtime) return;
    // The address alone is not enough, since a new runtime may be created where an old one was.
    // The token is held by the hook, so it expires when the old runtime drops it.
    if (attachment.runtime == runtime && !attachment.token.expired()) return;
    auto token = std::make_shared<int>(0);
    attachment.runtime = runtime;
    attachment.token = token;
    runtime->AddFrameService([token]() {
        // Uses an existing client and does not create one merely to poll it.
        if (HttpClient* client = HttpClient::TryInstance()) client->Poll();
    });
}

HttpClient::HttpClient(Options options) : shared_(std::make_shared<Shared>()) {
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Must happen before the thread starts, as the worker reads the options without the lock.
    shared_->options = std::move(options);
    shared_->multi = curl_multi_init();
    if (!shared_->multi) {
        Log::Error("[HttpClient] cannot create the transfer engine; every request will fail");
        return;
    }
    // A plain pointer is enough, because the destructor joins the worker before it lets go of
    // shared_.
    Shared* s = shared_.get();
    try {
        shared_->worker = std::thread([s] { s->Run(); });
    } catch (const std::exception& e) {
        Log::Error("[HttpClient] cannot start the worker thread: {}", e.what());
        curl_multi_cleanup(shared_->multi);
        // A null multi is the mark of a client that does not run: Send then answers every request
        // with an error.
        shared_->multi = nullptr;
    }
}

// The order matters: set stop, wake the worker out of its poll, join it, and then clean up the
// multi handle it was using. The worker is not joinable if it could not be started.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    shared_->Wake();
    if (shared_->worker.joinable()) shared_->worker.join();
    if (shared_->multi) curl_multi_cleanup(shared_->multi);
    shared_->multi = nullptr;
}

// Queues a request and returns its id at once. Even a request that fails immediately is answered
// through the done queue, so no callback runs from inside Send.
HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback done, Progress progress, Started started) {
    RequestId id = nextId_++;
    // Stored before the job is queued; Poll drops results whose id has no entry.
    callbacks_[id] = Entry{std::move(done), std::move(progress), std::move(started)};
    auto job = std::make_unique<Job>();
    job->id = id;
    job->request = std::move(request);
    job->shared = shared_.get();
    if (!shared_->multi) {
        shared_->Fail(std::move(job), "the HTTP client is not running");
        return id;
    }
    {
        std::lock_guard lock(shared_->mutex);
        shared_->incoming.push_back(std::move(job));
    }
    shared_->Wake();
    return id;
}

HttpClient::RequestId HttpClient::Get(std::string url, Callback done, double timeoutSeconds) {
    HttpRequest rq;
    rq.url = std::move(url);
    rq.timeoutSeconds = timeoutSeconds;
    return Send(std::move(rq), std::move(done));
}

HttpClient::RequestId HttpClient::Post(std::string url, std::string body, std::string contentType,
                                       Callback done, double timeoutSeconds) {
    HttpRequest rq;
    rq.method = "POST";
    rq.url = std::move(url);
    rq.body = std::move(body);
    rq.contentType = std::move(contentType);
    rq.timeoutSeconds = timeoutSeconds;
    return Send(std::move(rq), std::move(done));
}

// Sets no partial path, so this is a plain download that starts from the beginning.
HttpClient::RequestId HttpClient::Download(std::string url, std::string path, Callback done,
                                           Progress progress, double timeoutSeconds) {
    HttpRequest rq;
    rq.url = std::move(url);
    rq.downloadPath = std::move(path);
    rq.timeoutSeconds = timeoutSeconds;
    return Send(std::move(rq), std::move(done), std::move(progress));
}

// Returns false for an unknown id and for a request whose completion callback has been taken out
// by Poll. Otherwise no callback that has not yet begun will run.
bool HttpClient::Cancel(RequestId id) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) return false;
    // Removing the entry is what makes the cancel final: a result the worker adds after the
    // cleanup below finds no callback in Poll and is skipped.
    callbacks_.erase(it);
    {
        std::lock_guard lock(shared_->mutex);
        auto& done = shared_->done;
        done.erase(std::remove_if(done.begin(), done.end(), [id](const auto& d) { return d.first == id; }),
                   done.end());
        shared_->progress.erase(id);
        auto& heads = shared_->heads;
        heads.erase(std::remove_if(heads.begin(), heads.end(), [id](const auto& h) { return h.first == id; }),
                    heads.end());
        auto& in = shared_->incoming;
        in.erase(std::remove_if(in.begin(), in.end(), [id](const std::unique_ptr<Job>& j) { return j->id == id; }),
                 in.end());
        // Queued in every case, because from here it cannot be seen whether the worker already
        // holds the job.
        shared_->cancels.push_back(id);
    }
    shared_->Wake();
    return true;
}

std::size_t HttpClient::ReadyCount() const {
    std::lock_guard lock(shared_->mutex);
    // Counts finished responses alone; heads and progress reports waiting for Poll are not
    // included.
    return shared_->done.size();
}

std::size_t HttpClient::Poll() {
    {
        // Most frames have nothing: they make no queues of their own (a queue allocates when made).
        std::lock_guard lock(shared_->mutex);
        if (shared_->done.empty() && shared_->progress.empty() && shared_->heads.empty()) return 0;
    }
    std::deque<std::pair<RequestId, HttpResponse>> done;
    std::unordered_map<RequestId, std::pair<std::int64_t, std::int64_t>> progress;
    std::deque<std::pair<RequestId, HttpHead>> heads;
    {
        // Swapping keeps the lock short and lets the callbacks run without it. They may call Send
        // or Cancel, which take the same mutex and would otherwise deadlock.
        std::lock_guard lock(shared_->mutex);
        done.swap(shared_->done);
        progress.swap(shared_->progress);
        heads.swap(shared_->heads);
    }
    // Heads come before progress and progress before completions, so a fast request that has all
    // three queued still sees them in that order.
    for (auto& [id, head] : heads) {
        // Looked up anew for each entry, because an earlier callback may have cancelled this
        // request.
        auto it = callbacks_.find(id);
        if (it == callbacks_.end() || !it->second.started) continue;
        Started cb = it->second.started;  // a callback may cancel its own request
        try {
            cb(head);
        } catch (const std::exception& e) {
            Log::Error("[HttpClient] response callback failed: {}", e.what());
        } catch (...) {
            Log::Error("[HttpClient] response callback failed");
        }
    }
    for (auto& [id, p] : progress) {
        auto it = callbacks_.find(id);
        if (it == callbacks_.end() || !it->second.progress) continue;
        Progress cb = it->second.progress;  // a callback may cancel its own request
        try {
            cb(p.first, p.second);
        } catch (const std::exception& e) {
            Log::Error("[HttpClient] progress callback failed: {}", e.what());
        } catch (...) {
            Log::Error("[HttpClient] progress callback failed");
        }
    }
    std::size_t ran = 0;
    for (auto& [id, response] : done) {
        auto it = callbacks_.find(id);
        if (it == callbacks_.end()) continue;  // cancelled
        // The entry is removed before the call, so the callback can send new requests or cancel
        // any id without disturbing the one being run.
        Callback cb = std::move(it->second.done);
        callbacks_.erase(it);
        // Counts finished requests, also those without a completion callback, but not cancelled
        // ones.
        ++ran;
        if (!cb) continue;
        try {
            cb(response);
        } catch (const std::exception& e) {
            Log::Error("[HttpClient] completion callback failed: {}", e.what());
        } catch (...) {
            Log::Error("[HttpClient] completion callback failed");
        }
    }
    return ran;
}

std::string HttpClient::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Reading the bytes as unsigned keeps those above 127 from giving a negative index into kHex.
    // Multi-byte characters are encoded byte by byte.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // The high half comes first: a space, 0x20, gives 2 and 0, so "a b" becomes "a%20b".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace Engine
