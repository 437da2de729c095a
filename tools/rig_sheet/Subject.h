#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace hf {

// One thing to show on the sheet.
struct Subject {
    std::string label;
    std::function<void(Object&)> build;
    std::function<void(Object&)> pose;  // Runs once it is in the scene.
};

// What an argument of the command line names. Throws if it names nothing.
std::vector<Subject> SubjectsOf(const std::string& argument);

// Fills a rectangle of canvas units with the colour of the game's sky, or with a set of backgrounds' sky, tiled.
void AddNightSky(Object& stage, Vec2 size, const std::string& set = {});

}  // namespace hf
