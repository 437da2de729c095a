#include "Course.h"

#include <algorithm>
#include <array>

namespace hf::playtest {
namespace {

// Seconds that the pilot looks ahead.
constexpr float kHorizon = 1.1f;
// Above this the enemies are all around, and no shot finds them.
constexpr float kHighestCalm = -1.5f;
constexpr float kClimbCost = 2.f;
constexpr float kShotSpeed = 13.f;
// The pilot likes this much room around the ship, and more around what is still far off or fast.
constexpr float kElbowRoom = 0.22f, kDoubtPerSecond = 0.12f, kDoubtPerSpeed = 0.03f, kSwerveDoubt = 0.1f;
// Of waiting near an edge, or where enemies have just flown.
constexpr float kEdgeWidth = 1.3f, kEdgeCost = 20.f;
constexpr float kLaneWidth = 0.9f, kLaneCost = 20.f;
constexpr float kCrashCost = 400.f, kCloseCallCost = 120.f;
// How far ahead a curve is followed.
constexpr float kCurveSeconds = 0.42f;
constexpr int kHeadings = 12;
constexpr std::array kReaches{0.15f, 0.4f, 0.8f, 1.5f, 2.6f};

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// What a danger costs between two moments, while the ship moves steadily from `from`, where it is at `begin`.
// Plain floats: this is the inner loop, and must be quick in unoptimised builds too.
float Risk(const Blip& danger, float shipRadius, Vec2 from, Vec2 velocity, float begin, float end) {
    if (begin < danger.grace) {
        from += velocity * (danger.grace - begin);
        begin = danger.grace;
    }
    if (end <= begin) return 0.f;
    const float x = danger.position.x + danger.velocity.x * begin - from.x;
    const float y = danger.position.y + danger.velocity.y * begin - from.y;
    const float vx = danger.velocity.x - velocity.x, vy = danger.velocity.y - velocity.y;
    const float closing = vx * vx + vy * vy;
    const float wait = closing > 1e-6f ? std::clamp(-(x * vx + y * vy) / closing, 0.f, end - begin) : 0.f;
    const float gap = Length(x + vx * wait, y + vy * wait) - danger.radius - shipRadius;
    const float when = begin + wait;
    const float speed = Length(danger.velocity.x, danger.velocity.y);
    const float doubt = danger.swerves ? kSwerveDoubt * std::min(speed, 7.f) * (1.f + when) : kDoubtPerSpeed * speed;
    const float room = kElbowRoom + kDoubtPerSecond * when + doubt;
    if (gap >= room) return 0.f;
    const float closeness = 1.f - gap / room;
    // What is further off in time can still be dodged later.
    const float urgency = 1.f / (1.f + 8.f * when * when);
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

float LaneCost(const std::vector<Vec2>& lanes, Vec2 goal) {
    float nearest = kLaneWidth;
    for (Vec2 mark : lanes) nearest = std::min(nearest, Length(mark.x - goal.x, mark.y - goal.y));
    return kLaneCost * (1.f - nearest / kLaneWidth);
}

// Enemies come in over the edges without warning, and there are few ways out.
float EdgeCost(const Rect& box, Vec2 goal) {
    const auto closeness = [](float gap) { return std::max(0.f, 1.f - gap / kEdgeWidth); };
    return kEdgeCost * (closeness(box.max.x - std::abs(goal.x)) + closeness(goal.y - box.min.y));
}

// Under the enemy that is least out of the way, leading it by the shots' time of flight.
Vec2 FiringPosition(const Flight& flight, const View& view) {
    // A ring that hunts the ship keeps below it, out of sight at the bottom: only a climb draws it up.
    Vec2 best{0.f, flight.impatient ? kHighestCalm : flight.homeHeight};
    float bestEffort = 1e9f;
    for (const Blip& target : view.targets) {
        const float height = target.position.y - flight.box.min.y;
        const float x = target.At(std::max(0.f, target.position.y - flight.ship.y) / kShotSpeed).x;
        if (height < 0.5f || std::abs(x) > flight.box.max.x + target.radius) continue;
        const float effort = std::abs(x - flight.ship.x) + 0.15f * height - target.worth;
        if (effort >= bestEffort) continue;
        bestEffort = effort;
        best = {x, std::min(flight.homeHeight, target.position.y - 1.5f)};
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
        if (Risk(danger, kReaches.back(), flight.ship, {}, 0.f, kHorizon) == 0.f) continue;
        near.push_back(danger);
        // One that is turning may fly straight on, or stay on its curve.
        if (std::abs(danger.turn) > 15.f) near.emplace_back(danger).velocity = danger.After(kCurveSeconds).velocity;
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
    const bool wary = !view.lanes.empty() && !flight.impatient && flight.shielded < 1.f;
    Vec2 best = flight.ship;
    float bestCost = 1e9f;
    for (Vec2 goal : goals) {
        goal = glm::clamp(goal, flight.box.min, flight.box.max);
        float cost = 1.2f * std::abs(goal.x - wish.x) + 0.8f * std::abs(goal.y - wish.y) +
                     0.15f * glm::distance(goal, flight.goal);
        cost += kClimbCost * std::max(0.f, goal.y - kHighestCalm);
        if (wary) cost += LaneCost(view.lanes, goal) + EdgeCost(flight.box, goal);
        if (cost >= bestCost) continue;
        cost += RiskOfCourse(flight, dangers, goal);
        if (cost >= bestCost) continue;
        bestCost = cost;
        best = goal;
    }
    return best;
}

}  // namespace hf::playtest
