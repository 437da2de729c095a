#pragma once

#include <string>

namespace hf {

// A shared library that is opened when the game first needs it rather than with the game: one that, with what it
// brings, takes longer to load than the rest of the start, for something that most runs never do. It stays open to the
// end.
class LoadedLibrary {
public:
    // Throws a `std::runtime_error` that names the library and why it cannot be opened.
    explicit LoadedLibrary(std::string file);

    // The function of that name, as the library's own header declares it (`Find<decltype(&name)>("name")`); throws if
    // the library lacks it.
    template <class Function>
    Function Find(const char* name) const {
        return reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string file;
    void* handle = nullptr;
};

}  // namespace hf
