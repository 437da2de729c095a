#pragma once

#include "formations/Formation.h"

// The three formations that do more than their tables say.
namespace hf {

// Can stand still, or swing its units about a pivot. It has an idle-motion controller to itself.
class Type2 : public Formation {
public:
    Type2() : Formation(2) {}

private:
    void BeginEntry() override;
    bool HandsOver() const override;
    Routine Option1();
};

// Brings in the two bosses of a boss wave, and starts them.
class Type30 : public Formation {
public:
    Type30() : Formation(30) {}

private:
    void BeginEntry() override;
    void Complete() const;
};

// Keeps its circle turning while the formation sways.
class Type35 : public Formation {
public:
    Type35() : Formation(35) {}

private:
    void BeginEntry() override;
    Routine Xoay();
};

}  // namespace hf
