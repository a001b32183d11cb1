#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>

/// A real HTTPS server on a free loopback port, with a certificate that it makes and signs itself.
class TlsServer {
public:
    /// The certificate is valid for that IP address alone.
    explicit TlsServer(const std::string& certifiedAddress = "127.0.0.1");
    ~TlsServer();

    /// With the port.
    std::string Host() const;
    /// In PEM form.
    const std::string& Certificate() const { return certificate; }

    /// What requests get from now on. Until the first call, they are read and left hanging.
    void Answer(int status, const std::string& body);
    /// Its first line.
    std::string LastRequest();

private:
    void Serve(const std::stop_token& stop);
    void Converse(int connection, const std::stop_token& stop);
    std::string Reply();

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context;
    std::string certificate;
    int listener;
    int port = 0;
    std::mutex mutex;
    std::string reply;
    std::string lastRequest;
    std::jthread thread;
};
