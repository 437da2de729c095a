#include "platform/LoadedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace hf {

LoadedLibrary::LoadedLibrary(std::string name) : file(std::move(name)), handle(dlopen(file.c_str(), RTLD_NOW)) {
    if (!handle) throw std::runtime_error("cannot open " + file + ": " + dlerror());
}

void* LoadedLibrary::Address(const char* name) const {
    // A library's dependencies are searched too, as a program linked with it would find their functions.
    void* address = dlsym(handle, name);
    if (!address) throw std::runtime_error(file + " has no " + name);
    return address;
}

}  // namespace hf
