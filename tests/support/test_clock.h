// A clock of the test's own for the waits of the window layer and for the
// timers: it stands still until a sleep moves it on by the time slept, plus
// a lag of the test's choosing that plays a machine under load (each sleep
// oversleeps by the lag). The monotonic clock and the timers' clock read the
// same time, so a KSVSleep, the timers it runs and the screen helpers' clocks
// can be followed step by step, the same at any real load.
//
//     TestClock clock;          // installed until it goes
//     KSVSleep(100);
//     EXPECT_EQ(clock.Elapsed_Ms(), 100);
//
// The system's clocks come back when the object goes.

#ifndef GK_TESTS_SUPPORT_TEST_CLOCK_H
#define GK_TESTS_SUPPORT_TEST_CLOCK_H

#include "platform/os/monotonic_clock.h"
#include "platform/os/os.h"

class TestClock {
public:
    explicit TestClock(long lag_ms = 0) {
        now_ns_ = kStartNs;
        lag_ms_ = lag_ms;
        sleeps_ = 0;
        Monotonic_Set_Clock(Now_Ns, Sleep_Ms);
        Timers_Set_Clock(Now_Ms);
    }
    ~TestClock() {
        Monotonic_Set_Clock(nullptr, nullptr);
        Timers_Set_Clock(nullptr);
    }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    // Moves the time on without a sleep (time the program spent working).
    void Advance_Ms(long ms) { now_ns_ += kNsPerMs * ms; }
    void Advance_Ns(long long ns) { now_ns_ += ns; }
    long long Elapsed_Ms() const { return (now_ns_ - kStartNs) / kNsPerMs; }
    long long Elapsed_Ns() const { return now_ns_ - kStartNs; }
    int Sleeps() const { return sleeps_; }

private:
    static constexpr long long kNsPerMs = 1000000;
    static constexpr long long kStartNs = 1000 * 1000 * kNsPerMs;  // a start far from 0, as a real clock's
    static long long Now_Ns() { return now_ns_; }
    static unsigned long long Now_Ms() { return static_cast<unsigned long long>(now_ns_ / kNsPerMs); }
    static void Sleep_Ms(long ms) {
        ++sleeps_;
        if (ms > 0) now_ns_ += kNsPerMs * (ms + lag_ms_);
    }
    static inline long long now_ns_ = 0;
    static inline long lag_ms_ = 0;
    static inline int sleeps_ = 0;
};

#endif
