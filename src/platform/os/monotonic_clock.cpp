// The monotonic clock and sleep (see monotonic_clock.h): the system's steady
// clock and a real sleep unless a test installed its own.

#include "platform/os/monotonic_clock.h"

#include <chrono>
#include <thread>

namespace {

long long System_Now_Ns() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void System_Sleep_Ms(long milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

MonotonicNow now_fn = System_Now_Ns;
MonotonicSleep sleep_fn = System_Sleep_Ms;

}  // namespace

long long Monotonic_Ns() { return now_fn(); }

void Monotonic_Sleep_Ms(long milliseconds) { sleep_fn(milliseconds); }

void Monotonic_Set_Clock(MonotonicNow now, MonotonicSleep sleep) {
    now_fn = now ? now : System_Now_Ns;
    sleep_fn = sleep ? sleep : System_Sleep_Ms;
}
