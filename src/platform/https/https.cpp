/*
 * Runs each HTTPS request on a thread of its own and brings the answer back through the mailbox.
 * Get files a Transfer in the list and starts its thread, which loads the transfer library if need
 * be, fetches under a stop token and posts the response. The posted function takes the Transfer
 * off the list before it calls `done`. The worker carries the list's iterator but never changes
 * the list itself, so the list needs no lock.
 */
#include "platform/https/https.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <optional>
#include <thread>

#include "platform/base/mailbox.h"

namespace {

constexpr int POLL_MILLISECONDS = 50;
constexpr const char* CURL_LIBRARY = "libcurl.so.4";

/// The functions used of the transfer library, each named without its prefix.
// clang-format off
#define CURL_FUNCTIONS(USE)                                                                      \
    USE(global_init) USE(easy_init) USE(easy_cleanup) USE(easy_setopt) USE(easy_getinfo)        \
    USE(easy_strerror) USE(multi_init) USE(multi_add_handle) USE(multi_perform) USE(multi_poll) \
    USE(multi_info_read) USE(multi_remove_handle) USE(multi_cleanup)
// clang-format on

/// The transfer library with its TLS stack weighs some megabytes in memory, and most games never make a request:
/// it is loaded at the first one.
struct Curl {
// `decltype` does not evaluate its operand, so each member gets the exact type from the header
// without a link-time need for the library.
#define CURL_MEMBER(name) decltype(&curl_##name) name;
    CURL_FUNCTIONS(CURL_MEMBER)
#undef CURL_MEMBER

    /// Null when the library or one of its functions is missing.
    static const Curl* Load() {
        // A static local is initialised once even when several request threads arrive together. A
        // failed load is kept as well, so later requests fail at once instead of trying again.
        static const std::optional<Curl> loaded = Open();
        return loaded ? &*loaded : nullptr;
    }

private:
    static std::optional<Curl> Open() {
        void* library = dlopen(CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        bool complete = true;
        // One missing function clears `complete` for good, so no half-filled table is ever handed
        // out.
        const auto find = [&]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            complete = complete && function;
        };
        Curl curl{};
#define CURL_FIND(name) find(curl.name, "curl_" #name);
        CURL_FUNCTIONS(CURL_FIND)
#undef CURL_FIND
        if (!complete || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
        return curl;
    }
};
#undef CURL_FUNCTIONS

// Redirects are not followed, as the option for it is never set, so a 301 ends as the error
// "status 301".
constexpr long FIRST_UNSUCCESSFUL_STATUS = 300;

struct Sink {
    std::string body;
    size_t limit;
};

// The library always passes 1 as the second argument, so `count` is the number of bytes. Returning
// fewer than it offered ends the transfer with CURLE_WRITE_ERROR, which Fetch reports as a body
// that is too long. With a limit of 65536 and 65000 bytes held, a chunk of 536 still fits and one
// of 537 is refused.
size_t Receive(char* bytes, size_t, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    if (sink.body.size() + count > sink.limit) return 0;
    sink.body.append(bytes, count);
    return count;
}

void Configure(const Curl& api, CURL* curl, const HttpsRequest& request, Sink& sink) {
    api.easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Signals belong to the whole process, so time-outs on a request thread must not use them.
    api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // This spans the whole request, from the name look-up to the last byte; zero would mean no
    // limit.
    api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    api.easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Without this, giving up still waits for a name look-up that hangs.
    api.easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    if (request.trustedCertificates.empty()) return;
    api.easy_setopt(curl, CURLOPT_CAINFO, request.trustedCertificates.c_str());
    // Otherwise a built-in certificate directory would still be trusted beside the given file.
    api.easy_setopt(curl, CURLOPT_CAPATH, nullptr);
}

/// Polls instead of blocking, so that closing the game never waits for a silent server.
CURLcode Perform(const Curl& api, CURL* curl, const std::stop_token& stop) {
    CURLM* multi = api.multi_init();
    api.multi_add_handle(multi, curl);
    int running = 0;
    while (api.multi_perform(multi, &running) == CURLM_OK && running && !stop.stop_requested()) {
        // Returns early when the connection has something to do, so the interval only bounds how
        // late a stop is noticed.
        api.multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = api.multi_info_read(multi, &queued);
    // A transfer that was stopped midway has left no message, and counts as aborted.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The handle has to leave the multi handle before either is cleaned up; Fetch frees it
    // afterwards.
    api.multi_remove_handle(multi, curl);
    api.multi_cleanup(multi);
    return result;
}

HttpsResponse Fetch(const Curl& api, const HttpsRequest& request, const std::stop_token& stop) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(api.easy_init(), api.easy_cleanup);
    Sink sink{"", request.maxBodyBytes};
    Configure(api, curl.get(), request, sink);
    if (const CURLcode result = Perform(api, curl.get(), stop); result != CURLE_OK) {
        return {.error = result == CURLE_WRITE_ERROR ? "the body is too long" : api.easy_strerror(result)};
    }
    long status = 0;
    api.easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= FIRST_UNSUCCESSFUL_STATUS) return {.error = "status " + std::to_string(status)};
    return {.body = std::move(sink.body)};
}

}  // namespace

// Destroying one asks its thread to stop and joins it, which is how the destructor of Https
// abandons requests.
struct Https::Transfer {
    std::function<void(const HttpsResponse&)> done;
    std::jthread thread;
};

Https::Https() = default;

Https::~Https() = default;

void Https::Get(const Owner& owner, HttpsRequest request, std::function<void(const HttpsResponse&)> done) {
    // List iterators stay valid while other transfers come and go, so the thread can hold on to
    // this one.
    const auto transfer = transfers.insert(transfers.end(), Transfer{owner.Guard(std::move(done))});
    transfer->thread = std::jthread([this, transfer, request = std::move(request)](const std::stop_token& stop) {
        const Curl* api = Curl::Load();
        HttpsResponse response = api ? Fetch(*api, request, stop) : HttpsResponse{.error = "no HTTPS library"};
        Mailbox::Instance().Post([this, transfer, response = std::move(response)] {
            // `done` is moved out first because erasing destroys the Transfer. Erasing also joins
            // the thread, which has nothing left to do after its post. As the call comes last, it
            // finds this request gone from IsBusy and may start another.
            const auto finish = std::move(transfer->done);
            transfers.erase(transfer);
            finish(response);
        });
    });
}
