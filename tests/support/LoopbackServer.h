#pragma once

// Header-only: only the suites that serve HTTP link cpp-httplib and OpenSSL.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

// An HTTP server on 127.0.0.1 at a free port, serving from its own threads until destroyed. The
// HTTPS form makes a fresh self-signed certificate for 127.0.0.1, which a client trusts through
// `certificatePem()` while its verification stays on.
class LoopbackServer
{
public:
    enum class Transport
    {
        Https,
        PlainHttp,
    };
    using Routes = std::function<void(httplib::Server&)>;

    LoopbackServer(Transport transport, const Routes& routes) : _transport(transport)
    {
        if (transport == Transport::Https)
            _server = MakeHttpsServer(_certificatePem);
        else
            _server = std::make_unique<httplib::Server>();
        _server->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++_requests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        routes(*_server);
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0)
            throw std::runtime_error("cannot bind a loopback port");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // A stop before the accept loop runs would be lost, and the join would wait forever.
        for (int i = 0; !_server->is_running(); ++i) {
            if (i == 10000) {
                _server->stop();
                _thread.join();
                throw std::runtime_error("the loopback server did not start");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~LoopbackServer()
    {
        _server->stop();
        _thread.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return _port; }
    std::string host() const { return "127.0.0.1:" + std::to_string(_port); }
    std::string Url(std::string_view path) const
    {
        return (_transport == Transport::Https ? "https://" : "http://") + host() + std::string(path);
    }
    const std::string& certificatePem() const { return _certificatePem; }
    // Requests that reached the server, counted before they are answered.
    int requestCount() const { return _requests; }

    // A loopback port where nothing listens: one that a server had and gave up.
    static int ClosedPort()
    {
        LoopbackServer server(Transport::PlainHttp, [](httplib::Server&) {});
        return server.port();
    }

private:
    static std::unique_ptr<httplib::Server> MakeHttpsServer(std::string& certificatePem)
    {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        if (!key || !certificate)
            throw std::runtime_error("cannot make a test certificate");
        X509* cert = certificate.get();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key.get());
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            if (!extension)
                throw std::runtime_error("cannot make a test certificate");
            X509_add_ext(cert, extension, -1);
            X509_EXTENSION_free(extension);
        }
        if (X509_sign(cert, key.get(), EVP_sha256()) == 0)
            throw std::runtime_error("cannot sign a test certificate");

        std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(pem.get(), cert);
        char* data = nullptr;
        const long length = BIO_get_mem_data(pem.get(), &data);
        certificatePem.assign(data, static_cast<size_t>(length));
        // The server takes its own references to both.
        return std::make_unique<httplib::SSLServer>(cert, key.get());
    }

    Transport _transport;
    std::string _certificatePem;
    std::unique_ptr<httplib::Server> _server;
    std::atomic<int> _requests = 0;
    int _port = 0;
    std::thread _thread;
};
