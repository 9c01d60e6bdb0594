#pragma once

#include <cstddef>
#include <string>

// Limits and trust of one HTTP request.
struct HttpOptions
{
    // Zero follows none; a negative bound counts as zero.
    int maxRedirects = 5;
    std::size_t maxResponseBytes = 64 * 1024 * 1024;
    // PEM certificates trusted in place of the system's store (a test server's own); empty means the
    // system's store. Verification stays on either way.
    std::string trustedCertificates;
};
