#pragma once

#include "engine/net/HttpOptions.h"

#include <memory>
#include <string>

enum class HttpResult
{
    InProgress,
    Success,
    // The transfer failed: no address, no connection, a refused certificate, a refused redirect.
    ConnectionError,
    // The server answered with an error status.
    ProtocolError,
    // The response could not be taken: too large, or a body that would not decode.
    DataProcessingError,
};

// One GET over https, driven from the main loop without blocking. Certificates and host names are
// verified, redirects go to https addresses only and at most `maxRedirects` times, and a response
// larger than `maxResponseBytes` is refused.
class HttpRequest
{
public:
    explicit HttpRequest(std::string url, HttpOptions options = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Starts the transfer. A request that cannot start finishes at once with a connection error.
    void Send();
    // Advances the transfer without waiting; true once it has finished.
    bool Poll();

    bool isDone() const;
    HttpResult result() const;
    const std::string& url() const;
    // Zero until a response arrived.
    long responseCode() const;
    // The body of the last response, as received (UTF-8 from the sheet service).
    const std::string& text() const;
    // Empty on success.
    const std::string& error() const;

private:
    // The curl handles and what they received; defined with the transport.
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};
