// The program's monotonic clock and the thread's sleep, which the waits of the
// window layer and the screen helpers' clocks read. By default they are the
// steady clock of the system and a real sleep of the thread. A test may put
// a clock of its own in their place: then a sleep moves that clock on instead
// of waiting, so a wait can be followed step by step and gives the same
// steps at any load of the machine.

#ifndef GK_PLATFORM_OS_MONOTONIC_CLOCK_H
#define GK_PLATFORM_OS_MONOTONIC_CLOCK_H

// Nanoseconds since an arbitrary start; never decreases.
long long Monotonic_Ns();

// Lets the calling thread wait the milliseconds (nothing for 0 or less).
void Monotonic_Sleep_Ms(long milliseconds);

// A clock of the test's own: now answers the time in ns, sleep is called
// instead of a real sleep (and should move the clock on). Null for both
// restores the system's clock and sleep.
using MonotonicNow = long long (*)();
using MonotonicSleep = void (*)(long milliseconds);
void Monotonic_Set_Clock(MonotonicNow now, MonotonicSleep sleep);

#endif
