// Environment services and current-object accessors, answered from the
// process environment (the variables are listed in environment.h).
//
// Invariants: a variable that is set but empty counts as not set, except for
// user settings, where an empty value is an empty setting. Copies into
// callers' buffers never pass the size they give. The accessors return
// pointers into the environment or into module state; they stay valid until
// the environment or the work folder changes.

#include "platform/window/environment.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/os/monotonic_clock.h"
#include "platform/os/os.h"

namespace {

constexpr int kApplicationNumber = 157;

char work_folder[261] = "";

// The value of the variable, or null when it is not set or empty.
const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The variable read as an integer in decimal, or the default when it is not
// set or is not an integer from end to end.
int Integer_Variable(const char* name, int fallback) {
    const char* value = Variable(name);
    if (value == nullptr) return fallback;
    char* end = nullptr;
    long n = std::strtol(value, &end, 10);
    if (*end != '\0' || n < -2147483647L - 1 || n > 2147483647L) return fallback;
    return static_cast<int>(n);
}

}  // namespace

const char* KSVGetEnv(const char* name) {
    if (name == nullptr || *name == '\0') return nullptr;
    return Variable(name);
}

int KSVGetUserString(const char* key, char* buffer, int size) {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    if (key == nullptr || *key == '\0' || std::strchr(key, '=') != nullptr) return 0;
    const std::string name = std::string("KSV_USER_") + key;
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return 0;
    if (buffer != nullptr && size > 0) std::snprintf(buffer, static_cast<std::size_t>(size), "%s", value);
    return 1;
}

void CurOb_Set_Work_Folder(const char* folder) {
    std::snprintf(work_folder, sizeof work_folder, "%s", folder ? folder : "");
}

int CurOb_Application_Number() { return Integer_Variable("KSV_APPLICATION_NUMBER", kApplicationNumber); }
int CurOb_Object_Id() { return Integer_Variable("KSV_OBJECT_ID", 0); }

// KSV_PRIVATE_DATAPATH, else DRAM, else the work folder; null when none is known.
const char* CurOb_Privat_Datapath() {
    if (const char* path = Variable("KSV_PRIVATE_DATAPATH")) return path;
    if (const char* dram = Variable("DRAM")) return dram;
    return work_folder[0] ? work_folder : nullptr;
}

const char* CurOb_Basicname() { return Variable("KSV_BASICNAME"); }
const char* CurOb_Filername() { return Variable("KSV_FILERNAME"); }
const char* CurOb_Suffixname() { return Variable("KSV_SUFFIXNAME"); }
const char* CurOb_Programname() { return Variable("KSV_PROGRAMNAME"); }

const char* CurOb_Programpath() {
    if (const char* path = Variable("KSV_PROGRAMPATH")) return path;
    return Variable("EXEC");
}

const char* CurOb_Programstring() { return Variable("KSV_PROGRAMSTRING"); }
const char* CurOb_Versionstring() { return Variable("KSV_VERSIONSTRING"); }


// Sleeps in steps no longer than the time to the next due timer, running the
// timers after each step.
void KSVSleep(int milliseconds) {
    constexpr long long kNsPerMs = 1000000;
    const long long end = Monotonic_Ns() + kNsPerMs * (milliseconds > 0 ? milliseconds : 0);
    for (;;) {
        Pump_Timers();
        const long long now = Monotonic_Ns();
        if (now >= end) return;
        // Whole milliseconds, rounded up, so the wait never ends early.
        long step = static_cast<long>((end - now + kNsPerMs - 1) / kNsPerMs);
        const long next = Timers_Next_Due_Ms();
        if (next >= 0 && next < step) step = next > 0 ? next : 1;
        Monotonic_Sleep_Ms(step);
    }
}
