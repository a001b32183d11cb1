/*
 * Answers HTTPS requests on the loopback address from a thread of its own, one connection at a
 * time. The test's thread sets the reply and reads the last request line, and a mutex guards both.
 * A request that comes before there is a reply is held until one is set, the client hangs up or
 * the server stops.
 */
#include "support/tls_server.h"

#include <netinet/in.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr int POLL_MILLISECONDS = 5;

/// Gives the context a new key and certificate, and returns the certificate.
std::string Certify(SSL_CTX* context, const std::string& address) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    // Issuer and subject are the same, so the certificate is self-signed and the returned text can
    // serve as its own trust root.
    X509_set_issuer_name(certificate, name);
    // Clients check an address against this entry, not against the common name.
    X509_EXTENSION* subject = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(certificate, subject, -1);
    X509_EXTENSION_free(subject);
    X509_sign(certificate, key.get(), EVP_sha256());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key.get());

    const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate);
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text is not terminated and belongs to the BIO, so it is copied by length.
    return std::string(text, length);
}

bool IsReadable(int socket) {
    pollfd watched{socket, POLLIN, 0};
    return poll(&watched, 1, POLL_MILLISECONDS) > 0;
}

}  // namespace

TlsServer::TlsServer(const std::string& certifiedAddress)
    : context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free),
      certificate(Certify(context.get(), certifiedAddress)),
      listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 || getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    // Started last, as Serve needs the listening socket.
    thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

TlsServer::~TlsServer() {
    // Assigning asks the thread to stop and joins it, so nothing polls the listener when it is
    // closed.
    thread = {};
    close(listener);
}

std::string TlsServer::Host() const {
    return "127.0.0.1:" + std::to_string(port);
}

void TlsServer::Answer(int status, const std::string& body) {
    const std::lock_guard lock(mutex);
    reply = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
}

std::string TlsServer::LastRequest() {
    const std::lock_guard lock(mutex);
    return lastRequest.substr(0, lastRequest.find('\r'));
}

std::string TlsServer::Reply() {
    const std::lock_guard lock(mutex);
    return reply;
}

void TlsServer::Serve(const std::stop_token& stop) {
    // Writing to a client that has hung up must not end the tests.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    // Blocked in this thread only; the write then returns an error instead.
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    while (!stop.stop_requested()) {
        if (!IsReadable(listener)) continue;
        const int connection = accept(listener, nullptr, nullptr);
        // A client that connects and stays silent would otherwise hold up the thread, and the
        // destructor's join with it.
        const timeval patience{.tv_sec = 5};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        Converse(connection, stop);
        close(connection);
    }
}

void TlsServer::Converse(int connection, const std::stop_token& stop) {
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), connection);
    char request[1024] = {};
    // A client that rejects the certificate ends here, which leaves lastRequest as it was. The
    // spare byte keeps the text terminated.
    if (SSL_accept(tls.get()) != 1 || SSL_read(tls.get(), request, sizeof request - 1) <= 0) return;
    {
        const std::lock_guard lock(mutex);
        lastRequest = request;
    }
    while (Reply().empty()) {
        // After the request, a readable socket is taken for a hang-up; the poll also paces the
        // loop.
        const bool hungUp = IsReadable(connection);
        if (hungUp || stop.stop_requested()) return;
    }
    const std::string text = Reply();
    SSL_write(tls.get(), text.data(), static_cast<int>(text.size()));
    SSL_shutdown(tls.get());
}
