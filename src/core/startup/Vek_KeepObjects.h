#pragma once

#include "core/util/Singleton.h"

namespace hf {

// Keeps the services' root object across scene loads. A later copy removes itself.
class Vek_KeepObjects : public Component {
public:
    static inline Ref<Vek_KeepObjects> instance;

    void OnCreate() override { RegisterKept(instance, *this); }
};

}  // namespace hf
