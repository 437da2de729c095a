#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hf::Deferred {

using Parameters = std::vector<std::any>;
using Call = std::function<void(const Parameters&)>;
using InvokeId = RoutineHandle;

// Runs a callback, or one of a script's named methods, after a delay in game time or once a condition holds. The runs
// end without a call when the script is disabled or destroyed.
class Executer {
public:
    explicit Executer(Component& owner, std::map<std::string, Call> namedMethods = {})
        : script(owner), methods(std::move(namedMethods)) {}

    InvokeId DelayExecute(float DelayInSeconds, Call lambda, Parameters parameters = {}) const;
    InvokeId ConditionExecute(std::function<bool()> condition, Call lambda, Parameters parameters = {}) const;
    // These give nothing, and schedule nothing, for a name that the script lacks.
    std::optional<InvokeId> DelayExecute(float DelayInSeconds, const std::string& methodName,
                                         Parameters parameters = {}) const;
    std::optional<InvokeId> ConditionExecute(std::function<bool()> condition, const std::string& methodName,
                                             Parameters parameters = {}) const;
    static void StopExecute(const InvokeId& id) { id.Stop(); }

private:
    Ref<Component> script;
    std::map<std::string, Call> methods;
};

// Shows each way of scheduling a run.
class RUN : public Component {
public:
    void OnCreate() override;

    static void after2seconds();
    static void afterXseconds(int seconds);
    static void afterXY(int amount, const std::string& unit);
};

}  // namespace hf::Deferred
