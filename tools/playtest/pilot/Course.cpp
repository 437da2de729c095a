#include "Course.h"

#include <algorithm>
#include <array>

namespace hf::playtest {
namespace {

// Seconds that the pilot looks ahead.
constexpr float kHorizon = 1.1f;
constexpr float kHomeHeight = -3.7f;
constexpr float kShotSpeed = 13.f;
// The pilot likes this much room around the ship, and more around what is still far off or fast.
constexpr float kElbowRoom = 0.22f, kDoubtPerSecond = 0.12f, kDoubtPerSpeed = 0.03f;
constexpr float kCrashCost = 400.f, kCloseCallCost = 25.f;
constexpr int kHeadings = 12;
constexpr std::array kReaches{0.15f, 0.4f, 0.8f, 1.5f, 2.6f};

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// What a danger costs between two moments, while the ship moves steadily from `from`, where it is at `begin`.
// Plain floats: this is the inner loop, and must be quick in unoptimised builds too.
float Risk(const Blip& danger, float shipRadius, Vec2 from, Vec2 velocity, float begin, float end) {
    if (end <= begin) return 0.f;
    const float x = danger.position.x + danger.velocity.x * begin - from.x;
    const float y = danger.position.y + danger.velocity.y * begin - from.y;
    const float vx = danger.velocity.x - velocity.x, vy = danger.velocity.y - velocity.y;
    const float closing = vx * vx + vy * vy;
    const float wait = closing > 1e-6f ? std::clamp(-(x * vx + y * vy) / closing, 0.f, end - begin) : 0.f;
    const float gap = Length(x + vx * wait, y + vy * wait) - danger.radius - shipRadius;
    const float when = begin + wait;
    const float room =
        kElbowRoom + kDoubtPerSecond * when + kDoubtPerSpeed * Length(danger.velocity.x, danger.velocity.y);
    if (gap >= room) return 0.f;
    const float closeness = 1.f - gap / room;
    // What is further off in time can still be dodged later.
    const float urgency = 1.f / (1.f + 12.f * when * when);
    return urgency * (kCloseCallCost * closeness * closeness + (gap < 0.f ? kCrashCost : 0.f));
}

float RiskOfCourse(const Flight& flight, const std::vector<Blip>& dangers, Vec2 goal) {
    const float arrival = glm::distance(flight.ship, goal) / kHandSpeed;
    const Vec2 velocity = Normalized(goal - flight.ship) * kHandSpeed;
    const Vec2 exposedAt = flight.ship + velocity * std::min(flight.shielded, arrival);
    const float waitsFrom = std::max(flight.shielded, arrival);
    float risk = 0.f;
    for (const Blip& danger : dangers) {
        risk += Risk(danger, flight.radius, exposedAt, velocity, flight.shielded, arrival) +
                Risk(danger, flight.radius, goal, {}, waitsFrom, kHorizon);
    }
    return risk;
}

// Under the enemy that is least out of the way, leading it by the shots' time of flight.
Vec2 FiringPosition(const Flight& flight, const View& view) {
    Vec2 best{0.f, kHomeHeight};
    float bestEffort = 1e9f;
    for (const Blip& target : view.targets) {
        const float height = target.position.y - flight.box.min.y;
        const float x = target.At(std::max(0.f, target.position.y - flight.ship.y) / kShotSpeed).x;
        if (height < 1.f || std::abs(x) > flight.box.max.x + target.radius) continue;
        const float effort = std::abs(x - flight.ship.x) + 0.15f * height - target.worth;
        if (effort >= bestEffort) continue;
        bestEffort = effort;
        best = {x, std::min(kHomeHeight, target.position.y - 1.5f)};
    }
    return best;
}

// Where the ship would be if nothing threatened it.
Vec2 Wish(const Flight& flight, const View& view) {
    Vec2 wish = FiringPosition(flight, view);
    float bestGain = 0.f;
    for (const Blip& prize : view.prizes) {
        const Vec2 meeting = prize.At(0.2f);
        const float gain = prize.worth - glm::distance(meeting, flight.ship);
        // It will come down by itself, and the top of the field is no place to be.
        if (gain <= bestGain || meeting.y > -1.5f || meeting.y < flight.box.min.y - prize.radius) continue;
        bestGain = gain;
        wish = meeting;
    }
    return glm::clamp(wish, flight.box.min, flight.box.max);
}

// Leaves out what can't come near any course.
std::vector<Blip> DangersInReach(const Flight& flight, const View& view) {
    std::vector<Blip> near;
    for (const Blip& danger : view.dangers) {
        if (Risk(danger, kReaches.back(), flight.ship, {}, 0.f, kHorizon) > 0.f) near.push_back(danger);
    }
    return near;
}

}  // namespace

Vec2 ChooseCourse(const Flight& flight, const View& view) {
    const Vec2 wish = Wish(flight, view);
    std::vector<Vec2> goals{MoveTowards(flight.ship, wish, kReaches.back()), flight.goal, flight.ship};
    for (int heading = 0; heading < kHeadings; ++heading) {
        const Vec2 direction = Direction(360.f * float(heading) / kHeadings);
        for (float reach : kReaches) goals.push_back(flight.ship + direction * reach);
    }

    const std::vector<Blip> dangers = DangersInReach(flight, view);
    Vec2 best = flight.ship;
    float bestCost = 1e9f;
    for (Vec2 goal : goals) {
        goal = glm::clamp(goal, flight.box.min, flight.box.max);
        // A corner leaves few ways out.
        const float cornered = std::max(0.f, std::abs(goal.x) - (flight.box.max.x - 0.4f)) +
                               std::max(0.f, flight.box.min.y + 0.4f - goal.y);
        float cost = 1.2f * std::abs(goal.x - wish.x) + 0.8f * std::abs(goal.y - wish.y) + cornered +
                     0.15f * glm::distance(goal, flight.goal);
        if (cost >= bestCost) continue;
        cost += RiskOfCourse(flight, dangers, goal);
        if (cost >= bestCost) continue;
        bestCost = cost;
        best = goal;
    }
    return best;
}

}  // namespace hf::playtest
