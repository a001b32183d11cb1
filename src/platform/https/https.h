#pragma once

#include <chrono>
#include <list>
#include <string>

#include "platform/base/event.h"
#include "platform/base/singleton.h"

struct HttpsRequest {
    std::string url;
    std::chrono::milliseconds timeout{10'000};
    size_t maxBodyBytes = 64 * 1024;
    /// A file of certificates to trust in place of the system's; empty for the system's.
    std::string trustedCertificates;
};

struct HttpsResponse {
    /// Why the request failed: no connection, an untrusted peer, an error status, a time-out or too long a body.
    std::string error;
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

/// Fetches over HTTPS only, with certificates verified, each request on a thread of its own.
class Https : public Singleton<Https> {
public:
    Https();
    /// Abandons the requests that are under way.
    ~Https();

    /// `done` runs in a later frame on the main thread, unless the owner is gone by then.
    void Get(const Owner& owner, HttpsRequest request, std::function<void(const HttpsResponse&)> done);
    bool IsBusy() const { return !transfers.empty(); }

private:
    struct Transfer;
    std::list<Transfer> transfers;
};
