#pragma once

#include <string>
#include <string_view>

namespace hf {

// Whether this is an http or https address, and so safe to open or fetch although a server sent it.
bool IsWebAddress(std::string_view url);
// Whether this is a web address or a page in the social network's own app, whose links have a scheme of their own.
bool IsSocialAppAddress(std::string_view url);

// Opens a web page with the system's handler. Anything else, an empty link included, opens nothing and gives false.
bool OpenWebPage(const std::string& url);
// The same for a web page or a page in the social network's app.
bool OpenSocialAppPage(const std::string& url);

// The system's handler of links. This base only logs them, which suits tests and tools.
class Links {
public:
    virtual ~Links() = default;
    virtual void Open(const std::string& url);
};

// The desktop's browser.
class DesktopLinks : public Links {
public:
    void Open(const std::string& url) override;
};

}  // namespace hf
