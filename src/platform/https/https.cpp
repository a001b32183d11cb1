#include "platform/https/https.h"

#include <curl/curl.h>

#include <thread>

#include "platform/base/mailbox.h"

namespace {

constexpr int POLL_MILLISECONDS = 50;
constexpr long FIRST_UNSUCCESSFUL_STATUS = 300;

struct Sink {
    std::string body;
    size_t limit;
};

size_t Receive(char* bytes, size_t, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    if (sink.body.size() + count > sink.limit) return 0;
    sink.body.append(bytes, count);
    return count;
}

void Configure(CURL* curl, const HttpsRequest& request, Sink& sink) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Without this, giving up still waits for a name look-up that hangs.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    if (request.trustedCertificates.empty()) return;
    curl_easy_setopt(curl, CURLOPT_CAINFO, request.trustedCertificates.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
}

/// Polls instead of blocking, so that closing the game never waits for a silent server.
CURLcode Perform(CURL* curl, const std::stop_token& stop) {
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, curl);
    int running = 0;
    while (curl_multi_perform(multi, &running) == CURLM_OK && running && !stop.stop_requested()) {
        curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi, &queued);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

HttpsResponse Fetch(const HttpsRequest& request, const std::stop_token& stop) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    Sink sink{"", request.maxBodyBytes};
    Configure(curl.get(), request, sink);
    if (const CURLcode result = Perform(curl.get(), stop); result != CURLE_OK) {
        return {.error = result == CURLE_WRITE_ERROR ? "the body is too long" : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= FIRST_UNSUCCESSFUL_STATUS) return {.error = "status " + std::to_string(status)};
    return {.body = std::move(sink.body)};
}

}  // namespace

struct Https::Transfer {
    std::function<void(const HttpsResponse&)> done;
    std::jthread thread;
};

Https::Https() = default;

Https::~Https() = default;

void Https::Get(const Owner& owner, HttpsRequest request, std::function<void(const HttpsResponse&)> done) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

    const auto transfer = transfers.insert(transfers.end(), Transfer{owner.Guard(std::move(done))});
    transfer->thread = std::jthread([this, transfer, request = std::move(request)](const std::stop_token& stop) {
        Mailbox::Instance().Post([this, transfer, response = Fetch(request, stop)] {
            const auto finish = std::move(transfer->done);
            transfers.erase(transfer);
            finish(response);
        });
    });
}
