#pragma once

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

// Stops the fuzzer on a broken property, which keeps the input that broke it. With HENFALL_FUZZ_SURVEY set it only
// tells of each property the first time it breaks, for each field where `detail` is "field = value", and goes on, so
// that one run lists all that are broken.
inline void Require(bool holds, std::string_view property, const std::string& detail = "") {
    if (holds) return;
    static std::set<std::string, std::less<>> told;
    static const bool survey = std::getenv("HENFALL_FUZZ_SURVEY") != nullptr;
    const auto field = detail.find(" = ");
    const std::string kind = std::string(property) + ": " + (field == std::string::npos ? "" : detail.substr(0, field));
    if (survey && told.contains(kind)) return;
    std::fprintf(stderr, "Property broken: %.*s%s%s\n", int(property.size()), property.data(),
                 detail.empty() ? "" : ": ", detail.c_str());
    if (!survey) std::abort();
    told.insert(kind);
}
