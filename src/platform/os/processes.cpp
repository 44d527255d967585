// Processes of outside programs, started from an argument vector and never
// through a shell, so no argument can change which program runs or what it
// is given.
//
// Invariants: every child that is not waited for at once is either detached
// (mode 1: started by a short-lived middle process, so the system reaps it)
// or has an entry in the child table (mode 2). Every process call first reaps
// the table's children that have ended and keeps their exit codes, so a child
// is a zombie only between its end and the next process call, and its pid
// cannot be reused by the system while the table still names it.

#include "platform/os/os.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRunning = 5;
constexpr int kNotRunning = 1;
constexpr int kTerminateGraceMs = 500;

struct Child {
    pid_t pid;
    bool ended;
    bool reported;  // CheckKSVProcess has answered that it ended
    int exit_code;
};

std::vector<Child> children;

// The exit code of a wait status: the program's status, or 128 + signal.
int Exit_Code(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Waits for the pid, retrying after signals; the exit code or -1.
int Wait_Pid(pid_t pid) {
    int status = 0;
    pid_t r;
    do {
        r = waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    return r == pid ? Exit_Code(status) : -1;
}

// Looks at the child without blocking; marks it ended (reaped) when it is.
void Poll_Child(Child* c) {
    if (c->ended) return;
    int status = 0;
    pid_t r = waitpid(c->pid, &status, WNOHANG);
    if (r == 0) return;
    c->ended = true;
    c->exit_code = r == c->pid ? Exit_Code(status) : -1;
}

void Reap_Ended_Children() {
    for (Child& c : children) Poll_Child(&c);
}

Child* Find_Child(int handle) {
    for (Child& c : children)
        if (c.pid == handle) return &c;
    return nullptr;
}

void Forget_Child(int handle) {
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [&](const Child& c) { return c.pid == handle; }),
                   children.end());
}

// The argument vector to hand over: argv, or the program alone.
char* const* Argument_Vector(const char* program, const char* const* argv, const char* alone[2]) {
    if (argv != nullptr && argv[0] != nullptr) return const_cast<char* const*>(argv);
    alone[0] = program;
    alone[1] = nullptr;
    return const_cast<char* const*>(alone);
}

// Starts the program directly (no PATH search, no shell); the pid or -1.
pid_t Spawn(const char* program, const char* const* argv, const posix_spawn_file_actions_t* actions) {
    if (program == nullptr || *program == '\0') return -1;
    const char* alone[2];
    pid_t pid = -1;
    // The program gets the default answer to the file-size limit, whatever
    // this process has made of it.
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return -1;
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int failed = posix_spawn(&pid, program, actions, &attributes, Argument_Vector(program, argv, alone), environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) return -1;
    return pid;
}

// Mode 1: a middle process starts the program and ends at once, so the
// program is handed to the system, which reaps it. Whether the program could
// be executed comes back through a pipe that closes on a successful exec.
int Spawn_Detached(const char* program, const char* const* argv) {
    if (program == nullptr || *program == '\0') return -1;
    const char* alone[2];
    char* const* args = Argument_Vector(program, argv, alone);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return -1;
    pid_t middle = fork();
    if (middle < 0) {
        close(report[0]);
        close(report[1]);
        return -1;
    }
    if (middle == 0) {
        // Only async-signal-safe calls from here on.
        pid_t program_pid = fork();
        if (program_pid == 0) {
            struct sigaction default_action {};
            default_action.sa_handler = SIG_DFL;
            sigemptyset(&default_action.sa_mask);
            sigaction(SIGXFSZ, &default_action, nullptr);
            execv(program, args);
            int error = errno;
            ssize_t ignored = write(report[1], &error, sizeof error);
            (void)ignored;
            _exit(127);
        }
        _exit(program_pid < 0 ? 1 : 0);
    }
    close(report[1]);
    const int middle_code = Wait_Pid(middle);
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    return middle_code == 0 && got == 0 ? 0 : -1;
}

}  // namespace

int KSVSpawnv(int mode, const char* program, const char* const* argv) {
    Reap_Ended_Children();
    switch (mode) {
    case 0: {
        pid_t pid = Spawn(program, argv, nullptr);
        return pid < 0 ? -1 : Wait_Pid(pid);
    }
    case 1:
        return Spawn_Detached(program, argv);
    case 2: {
        pid_t pid = Spawn(program, argv, nullptr);
        if (pid < 0) return -1;
        // Handles whose end has been reported are no longer needed.
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](const Child& c) { return c.ended && c.reported; }),
                       children.end());
        children.push_back(Child{pid, false, false, 0});
        return static_cast<int>(pid);
    }
    default:
        return -1;
    }
}

int CheckKSVProcess(int handle, int /*flag*/) {
    Reap_Ended_Children();
    Child* c = Find_Child(handle);
    if (c == nullptr) return kNotRunning;
    if (!c->ended) return kRunning;
    c->reported = true;
    return kNotRunning;
}

// Asks the process to end (SIGTERM), and ends it (SIGKILL) when it is still
// there after a short grace; it is reaped and its handle forgotten. 0 for an
// unknown handle or a process that had already ended (its handle is
// forgotten too).
int TerminateKSVProcess(int handle) {
    Reap_Ended_Children();
    Child* c = Find_Child(handle);
    if (c == nullptr) return 0;
    const bool was_running = !c->ended;
    if (was_running) {
        kill(c->pid, SIGTERM);
        for (int waited = 0; waited < kTerminateGraceMs && !c->ended; waited += 10) {
            usleep(10 * 1000);
            Poll_Child(c);
        }
        if (!c->ended) {
            kill(c->pid, SIGKILL);
            Wait_Pid(c->pid);
        }
    }
    Forget_Child(handle);
    return was_running ? 1 : 0;
}

int TerminateKSVProcess(int handle, int /*flag*/) { return TerminateKSVProcess(handle); }

int Wait_KSV_Process(int handle) {
    Reap_Ended_Children();
    Child* c = Find_Child(handle);
    if (c == nullptr) return -1;
    const int code = c->ended ? c->exit_code : Wait_Pid(c->pid);
    Forget_Child(handle);
    return code;
}

// Mode 0 with the standard output going into the file. The output is
// written into a new file made exclusively beside it and renamed to the name
// when the program has ended, so a file or link planted under the name (it
// may be a fixed name in a shared folder) never redirects the output, and the
// name never stands for half a protocol.
int Run_Process_To_File(const char* program, const char* const* argv, const char* output_path) {
    if (output_path == nullptr || *output_path == '\0') return -1;
    Reap_Ended_Children();
    std::string temporary = std::string(output_path) + ".out-XXXXXX";
    const int out = mkostemp(temporary.data(), O_CLOEXEC);
    if (out < 0) return -1;
    fchmod(out, 0644);
    posix_spawn_file_actions_t actions;
    int code = -1;
    if (posix_spawn_file_actions_init(&actions) == 0) {
        if (posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO) == 0) {
            pid_t pid = Spawn(program, argv, &actions);
            if (pid >= 0) code = Wait_Pid(pid);
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    const bool closed = close(out) == 0;
    if (code >= 0 && closed && rename(temporary.c_str(), output_path) == 0) return code;
    unlink(temporary.c_str());
    return -1;
}
