#pragma once

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace hf::playtest {

class Session;

// The fields of a command's answer; `{}` for none. A command fails by throwing.
using Answer = nlohmann::ordered_json;

// A line that is wrongly written. Unlike a command's failure, it never satisfies `refuse` and is not tried again.
class Mistake : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The words of a line. A word in double quotes may hold blanks, `#` and JSON's escapes.
class Words {
public:
    explicit Words(const std::string& line);

    std::size_t Count() const { return words.size(); }
    std::string Text(std::size_t index) const;
    Answer Json(std::size_t index) const;
    int Int(std::size_t index) const;
    float Number(std::size_t index) const;
    // A number that is not negative.
    float Seconds(std::size_t index) const;
    // The same, exact enough for the calendar.
    std::chrono::microseconds Span(std::size_t index) const;
    // Which of `choices` the word is.
    int Choice(std::size_t index, const std::vector<std::string>& choices) const;
    // The words from `begin` on, less the last `dropped`.
    Words From(std::size_t begin, std::size_t dropped = 0) const;

private:
    Words() = default;
    std::vector<std::string> words;  // As written.
};

// A constant of this type, in any file of commands/, adds a command. `usage` is its name and its arguments: one in
// brackets is optional, and one that ends in "..." takes the rest of the line. The action gets only the arguments.
class Command {
public:
    using Action = std::function<Answer(Session&, const Words&)>;

    Command(const std::string& usage, Action action);

    static Answer Run(Session& session, const Words& line);
};

// A constant of this type adds something that `until` can wait for.
class Condition {
public:
    using Test = std::function<bool()>;

    Condition(const std::string& name, Test test);
    // A family of conditions: `find` gives the test for a name that it knows, and otherwise an empty one.
    explicit Condition(std::function<Test(const std::string& name)> find);

    // Empty for an unknown name.
    static Test Find(const std::string& name);
};

}  // namespace hf::playtest
