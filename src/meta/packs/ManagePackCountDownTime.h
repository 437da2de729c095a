#pragma once

#include <array>

#include "engine/scene/Object.h"
#include "platform/Clock.h"

namespace hf {

class Button;
class Text;

// Keeps everything in the economy that runs on time, and drives the countdowns of the screens that are open. A timer is
// only its end, so it runs on while the game is closed.
class ManagePackCountDownTime : public Component {
public:
    struct Timer {
        const char* key;
        Clock::Time end{};

        // Sets the end, and stores it at once.
        void Start(Clock::Time from, int minutes);
        Clock::Time::duration Remaining() const { return end - Clock::TrustedNow(); }
    };

    // The cool-downs of the videos: for coins and gems in the shop, and on the free page.
    Timer stedfastTimerEndTimestamp{"stedfastTimer"}, earnGemCoin{"earnGemCoin"};
    Timer earncoin2{"earnCoin2"}, earnGemFree{"earnGemFree"};
    Timer LuckyWheelFreeTime{"LuckyWheelFreeTime"}, LucKyWheelVideoTime{"LucKyWheelVideoTime"};
    Timer timeLeftSaleFighter{"timeLeftSaleFighter"}, timeLeftSaleX2Coin{"timeLeftSaleX2Coin"};

    // A screen sets these to have its countdowns driven: the shop, the free page, the wheel and the fighter sale.
    bool isSettimeFreeBtnShop = false, isSettimeGemCoin = false, isSetTimeLeftSaleX2Coin = false;
    bool isSettimeFreeBtnFree = false, isSettimeGemFree = false;
    bool isSetLucKyWheelFreeTextTime = false;
    bool setSaleFighter = false;

    // The level from which a rating may be asked for.
    int RandomRate = 0;
    // The sale of double coins has been seen running.
    bool isSaleX2 = false;

    void OnCreate() override { ReadTimers(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    // Counts this start, and makes a free user of a new one who has bought nothing for long enough.
    void CheckUser();
    // What is due whenever the home menu opens: the subscription, the first boosters, the damage factors and the level
    // for the rating.
    void SetText();

    // Start the cool-down of a video: the shop's coins, the free page's coins and gems, and the shop's gems.
    void Click();
    void Click2();
    void Click3();
    void Click4();

    // A spin of the lucky wheel: for a video, for coins, or for one of the day's free spins.
    void VideoLucKyWheel();
    void UseLuckyWheel();
    void FreeLucKyWheel();
    // Ends the wait for a free spin if there are any left.
    void CheckFreeLuckyWheel();

    // The 30-day pack: its grant, the refresh of its screen, and the claim of today's gift.
    void MuaThanhCong();
    void CapNhatGoiSub();
    void NhanQua();

private:
    std::array<Timer*, 8> AllTimers();
    void ReadTimers();
    void CountMinutes();
    void UpdateShop();
    void UpdateHomeScreens();
    void SetSaleX2Coin();
    void TrungGianUpdateSaleX2();

    // Seconds played towards the next minute.
    float tempMinute = 0.f;
};

// The timer keeper of the home or gameplay scene.
ManagePackCountDownTime& Timers();

}  // namespace hf
