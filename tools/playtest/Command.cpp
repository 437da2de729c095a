/*
 * Splits script lines into words and runs the command that the first one names. Constructing a
 * Command or a Condition enters it in a table shared by the whole program, where Run and Find look
 * it up by name. Bad input in a line throws Mistake, while registering two commands of one name
 * throws logic_error.
 */
#include "Command.h"

#include <algorithm>
#include <map>

namespace hf::playtest {
namespace {

// Both limits count the arguments without the command's name.
struct Entry {
    std::string usage;
    std::size_t least = 0, most = 0;
    Command::Action action;
};

// Created on first use, so that a command constructed during static initialisation finds the table
// ready, whatever the order.
std::map<std::string, Entry>& Commands() {
    static std::map<std::string, Entry> commands;
    return commands;
}

std::vector<std::function<Condition::Test(const std::string&)>>& Conditions() {
    static std::vector<std::function<Condition::Test(const std::string&)>> finders;
    return finders;
}

// `at` must be on the word's first character. A quoted word keeps its quotes, so it can be parsed
// as JSON, and a backslash skips the character after it: "a\"b" is one word.
std::size_t EndOfWord(const std::string& line, std::size_t at) {
    if (line[at] != '"') return std::min(line.find_first_of(" \t\r", at), line.size());
    for (++at; at < line.size(); at += line[at] == '\\' ? 2 : 1) {
        if (line[at] == '"') return at + 1;
    }
    throw Mistake("a quote is not closed");
}

}  // namespace

// A # ends the line only where a word would start, so a#b is a single word.
Words::Words(const std::string& line) {
    for (std::size_t at = 0; (at = line.find_first_not_of(" \t\r", at)) != std::string::npos && line[at] != '#';) {
        words.push_back(line.substr(at, EndOfWord(line, at) - at));
        at += words.back().size();
    }
}

std::string Words::Text(std::size_t index) const {
    return words.at(index).starts_with('"') ? Json(index).get<std::string>() : words[index];
}

Answer Words::Json(std::size_t index) const {
    Answer value = Answer::parse(words.at(index), nullptr, false);
    if (value.is_discarded()) throw Mistake(words[index] + " is not a number, a quoted text or other JSON");
    return value;
}

int Words::Int(std::size_t index) const {
    const Answer value = Json(index);
    // Converting to int and comparing catches values out of range: 4294967297 would turn into 1. A
    // number written as 3.0 is refused as well.
    if (!value.is_number_integer() || value != value.get<int>()) throw Mistake(words[index] + " is not an integer");
    return value;
}

float Words::Number(std::size_t index) const {
    const Answer value = Json(index);
    if (!value.is_number()) throw Mistake(words[index] + " is not a number");
    return value;
}

float Words::Seconds(std::size_t index) const {
    if (Number(index) < 0.f) throw Mistake("a time cannot be negative");
    return Number(index);
}

// The limit keeps the count within 64 bits: 1e10 seconds are 1e16 microseconds. The value is read
// again as a double, because a float near 1234 seconds has steps of about 122 microseconds.
std::chrono::microseconds Words::Span(std::size_t index) const {
    if (Seconds(index) > 1e10f) throw Mistake(words[index] + " seconds is too long");
    return std::chrono::microseconds(std::llround(Json(index).get<double>() * 1e6));
}

int Words::Choice(std::size_t index, const std::vector<std::string>& choices) const {
    const auto found = std::ranges::find(choices, Text(index));
    if (found == choices.end()) throw Mistake(words[index] + " is not one of " + Answer(choices).dump());
    return int(found - choices.begin());
}

Words Words::From(std::size_t begin, std::size_t dropped) const {
    Words rest;
    // Adding `dropped` to the index, rather than subtracting it from the size, cannot wrap below
    // zero. Of five words, From(1, 1) keeps those at 1 to 3.
    for (std::size_t i = begin; i + dropped < words.size(); ++i) rest.words.push_back(words[i]);
    return rest;
}

// The usage text also sets the limits: "wait SECONDS [NAME]" takes 1 to 2 arguments. From the
// first word in brackets on, the rest count as optional, and "..." anywhere lifts the upper limit.
Command::Command(const std::string& usage, Action action) {
    const Words words(usage);
    Entry entry{usage, 0, words.Count() - 1, std::move(action)};
    bool optional = false;
    for (std::size_t i = 1; i < words.Count(); ++i) {
        optional = optional || words.Text(i).starts_with('[');
        if (!optional) ++entry.least;
    }
    if (usage.find("...") != std::string::npos) entry.most = std::string::npos;
    if (!Commands().emplace(words.Text(0), std::move(entry)).second) throw std::logic_error("two commands: " + usage);
}

// The line needs at least one word. The action gets its arguments numbered from 0, without the
// command's name.
Answer Command::Run(Session& session, const Words& line) {
    const auto found = Commands().find(line.Text(0));
    if (found == Commands().end()) throw Mistake("there is no command " + line.Text(0));
    const Entry& entry = found->second;
    const Words arguments = line.From(1);
    if (arguments.Count() < entry.least || arguments.Count() > entry.most) {
        throw Mistake("usage: " + entry.usage);
    }
    return entry.action(session, arguments);
}

Condition::Condition(const std::string& name, Test test)
    : Condition([=](const std::string& asked) { return asked == name ? test : Test{}; }) {}

Condition::Condition(std::function<Test(const std::string&)> find) { Conditions().push_back(std::move(find)); }

// Asks the finders in the order of registration, and the first test that is not empty wins. An
// unknown name gives an empty test, so check the result before calling it.
Condition::Test Condition::Find(const std::string& name) {
    for (const auto& find : Conditions()) {
        if (Test test = find(name)) return test;
    }
    return {};
}

}  // namespace hf::playtest
