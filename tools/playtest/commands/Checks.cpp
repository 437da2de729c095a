/*
 * Lets a script test what commands answer, wait until they succeed, or expect them to fail. A
 * check runs its command, walks a dotted path into the JSON answer through Field and Member, and
 * compares the result with Holds. Failures of the moment throw std::runtime_error, which Attempt
 * catches so that refuse and within can use them; badly written lines throw Mistake, which passes
 * through both.
 */
#include <algorithm>
#include <sstream>

#include "../Command.h"
#include "../Session.h"

namespace hf::playtest {
namespace {

// One step of a field's path: a member, `count`, a list's index, or that member of each of a list's items.
Answer Member(const Answer& value, const std::string& name) {
    // An object's own field comes first, so one that is named count hides the size.
    if (value.is_object() && value.contains(name)) return value[name];
    if (value.is_structured() && name == "count") return value.size();
    if (!value.is_array()) throw Mistake("the answer has no field " + name);
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) {
        // A runtime_error and not a Mistake, so within keeps retrying while the list is too short:
        // item 2 needs three entries.
        if (std::stoul(name) >= value.size()) throw std::runtime_error("the list has no item " + name);
        return value[std::stoul(name)];
    }
    Answer column = Answer::array();
    for (const Answer& item : value) column.push_back(Member(item, name));
    return column;
}

Answer Field(Answer value, const std::string& path) {
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '.');) value = Member(value, name);
    return value;
}

bool Has(const Answer& whole, const Answer& part) {
    if (whole.is_array()) return std::find(whole.begin(), whole.end(), part) != whole.end();
    if (whole.is_object() && part.is_string()) return whole.contains(part.get<std::string>());
    throw Mistake("has and lacks need a list or an object");
}

// Searches nested values at any depth, but not an object's keys; a number or a null mentions
// nothing.
bool Mentions(const Answer& whole, const Answer& part) {
    if (!part.is_string()) throw Mistake("mentions needs a text");
    if (whole.is_string()) return whole.get<std::string>().find(part.get<std::string>()) != std::string::npos;
    return whole.is_structured() &&
           std::any_of(whole.begin(), whole.end(), [&](const Answer& item) { return Mentions(item, part); });
}

bool Holds(const Answer& left, const std::string& op, const Answer& right) {
    if (op == "==" || op == "!=") return (left == right) == (op == "==");
    if (op == "has" || op == "lacks") return Has(left, right) == (op == "has");
    if (op == "mentions") return Mentions(left, right);
    if (op == "in") return right.is_array() && Has(right, left);
    if (op != "<" && op != "<=" && op != ">" && op != ">=") throw Mistake("there is no comparison " + op);
    // Only numbers have an order here; a null or a text fails the comparison instead of throwing.
    if (!left.is_number() || !right.is_number()) return false;
    // Equal numbers pass only <= and >=. For 3 > 2, left < right is false and so is
    // starts_with('<'), so it holds.
    return left == right ? op.ends_with('=') : (left < right) == op.starts_with('<');
}

// The answer of a command, or else why it failed. A wrongly written one still throws.
std::pair<Answer, std::optional<std::string>> Attempt(Session& session, const Words& line) {
    try {
        return {Command::Run(session, line), std::nullopt};
    } catch (const std::runtime_error& error) {
        return {Answer{}, error.what()};
    }
}

const Command check("check COMMAND... FIELD OP VALUE", [](Session& session, const Words& words) {
    const Words test = words.From(words.Count() - 3);
    const Answer wanted = test.Json(2);
    const Answer value = Field(Command::Run(session, words.From(0, 3)), test.Text(0));
    if (!Holds(value, test.Text(1), wanted)) {
        throw std::runtime_error(test.Text(0) + " " + test.Text(1) + " " + Show(wanted) + " fails: it is " +
                                 Show(value));
    }
    return Answer{{"value", value}};
});

const Command refuse("refuse COMMAND...", [](Session& session, const Words& words) {
    const auto failure = Attempt(session, words).second;
    if (!failure) throw std::runtime_error(words.Text(0) + " succeeded");
    return Answer{{"refused", *failure}};
});

const Command within("within SECONDS COMMAND...", [](Session& session, const Words& words) {
    const float limit = words.Seconds(0), begin = session.Seconds();
    while (true) {
        // The command runs again at each try, so its effects repeat. The time is tested after the
        // try, so a limit of 0 still gives one.
        auto [answer, failure] = Attempt(session, words.From(1));
        if (!failure) return answer;
        if (session.Seconds() - begin >= limit) throw std::runtime_error(*failure);
        session.Wait(0.1f);
    }
});

const Command include("include FILE", [](Session& session, const Words& words) {
    session.script.Include(words.Text(0));
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
