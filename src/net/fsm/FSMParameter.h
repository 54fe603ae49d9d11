#pragma once
// Named parameters of a state machine: int, float, bool and trigger. Conditions hold a pointer to
// the parameter object itself, so values set later through the machine are seen.
#include <string>

namespace Norvane {

class FSMParameterBase {
public:
    explicit FSMParameterBase(std::string name) : name_(std::move(name)) {}
    virtual ~FSMParameterBase() = default;
    FSMParameterBase(const FSMParameterBase&) = delete;
    FSMParameterBase& operator=(const FSMParameterBase&) = delete;

    const std::string& name() const { return name_; }
    // Back to the kind's neutral value (0, false, trigger cleared); the machine's Start calls it.
    virtual void Reset() {}

private:
    const std::string name_;
};

class FSMIntParameter : public FSMParameterBase {
public:
    FSMIntParameter(std::string name, int initial) : FSMParameterBase(std::move(name)), value(initial) {}
    int Get() const { return value; }
    void Set(int v) { value = v; }
    void Reset() override { value = 0; }
    int value;
};

class FSMFloatParameter : public FSMParameterBase {
public:
    FSMFloatParameter(std::string name, float initial) : FSMParameterBase(std::move(name)), value(initial) {}
    float Get() const { return value; }
    void Set(float v) { value = v; }
    void Reset() override { value = 0.0f; }
    float value;
};

class FSMBoolParameter : public FSMParameterBase {
public:
    FSMBoolParameter(std::string name, bool initial) : FSMParameterBase(std::move(name)), value(initial) {}
    bool Get() const { return value; }
    void Set(bool v) { value = v; }
    void Reset() override { value = false; }
    bool value;
};

// A one-shot flag: Get() reports a set trigger once and clears it.
class FSMTriggerParameter : public FSMParameterBase {
public:
    explicit FSMTriggerParameter(std::string name) : FSMParameterBase(std::move(name)) {}
    bool Get() {
        if (!value) return false;
        value = false;
        return true;
    }
    void Set() { value = true; }
    void Reset() override { value = false; }
    bool IsSet() const { return value; }
    bool value = false;
};

}  // namespace Norvane
