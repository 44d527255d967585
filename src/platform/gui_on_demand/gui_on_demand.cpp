// The screen libraries (GTK, cairo, pango, X11 and what they bring) opened on
// the first call into them, not when the program starts. A batch run never
// draws, and loading and binding those libraries cost more than the whole
// calculation. The build gives the program one entry point per library
// function our code calls (cmake/gui_stubs.cmake): it jumps through its slot
// in gk_gui_slots; an empty slot goes to gk_gui_first_call below, which
// keeps the caller's arguments and asks gk_gui_resolve for the function's address.
//
// Invariants: the libraries are opened once, all together, in the order the
// build names them, with their symbols global (a library found later, and
// GTK's own modules, bind to the same copies); a slot once filled holds the
// real function for the rest of the run. A library or function that cannot
// be found ends the program with a line naming it: there is no screen road
// without them.

#ifndef GK_WINDOW_PROGRAM
#include <dlfcn.h>
#endif

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

extern "C" {
extern const char gk_gui_names[];
extern const int gk_gui_name_count;
extern const char gk_gui_libraries[];
extern void* gk_gui_slots[];
void* gk_gui_resolve(int index) __attribute__((visibility("hidden")));
}

// The first call of a screen-library function whose slot is still empty.
// The entry point jumped here with the caller's stack and argument registers
// untouched and the slot's index in r11d. The argument registers (rdi, rsi,
// rdx, rcx, r8, r9, rax for a variadic call, xmm0 to xmm7) are kept across
// the loader and the function is entered as if called directly: same stack,
// same return address.
asm(R"GKASM(
    .pushsection .text
    .globl gk_gui_first_call
    .hidden gk_gui_first_call
    .type gk_gui_first_call, @function
gk_gui_first_call:
    .cfi_startproc
    pushq %rbp
    .cfi_def_cfa_offset 16
    .cfi_offset %rbp, -16
    movq %rsp, %rbp
    .cfi_def_cfa_register %rbp
    pushq %rdi
    pushq %rsi
    pushq %rdx
    pushq %rcx
    pushq %r8
    pushq %r9
    pushq %rax
    subq $136, %rsp
    movdqu %xmm0, 0(%rsp)
    movdqu %xmm1, 16(%rsp)
    movdqu %xmm2, 32(%rsp)
    movdqu %xmm3, 48(%rsp)
    movdqu %xmm4, 64(%rsp)
    movdqu %xmm5, 80(%rsp)
    movdqu %xmm6, 96(%rsp)
    movdqu %xmm7, 112(%rsp)
    movl %r11d, %edi
    call gk_gui_resolve
    movq %rax, %r11
    movdqu 0(%rsp), %xmm0
    movdqu 16(%rsp), %xmm1
    movdqu 32(%rsp), %xmm2
    movdqu 48(%rsp), %xmm3
    movdqu 64(%rsp), %xmm4
    movdqu 80(%rsp), %xmm5
    movdqu 96(%rsp), %xmm6
    movdqu 112(%rsp), %xmm7
    addq $136, %rsp
    popq %rax
    popq %r9
    popq %r8
    popq %rcx
    popq %rdx
    popq %rsi
    popq %rdi
    popq %rbp
    .cfi_def_cfa %rsp, 8
    jmp *%r11
    .cfi_endproc
    .size gk_gui_first_call, .-gk_gui_first_call
    .popsection
)GKASM");

namespace {

std::once_flag g_opened;

#ifdef GK_WINDOW_PROGRAM
// The batch program is linked without the dynamic loader (app/main.cpp) and
// cannot open a shared library: a call into the screen libraries ends it as
// a library that cannot be found would.
[[noreturn]] void Fail(const char* what, const char* name) {
    std::fprintf(stderr, "gelenkanschl: the screen library %s %s cannot be loaded: the batch program is linked without them\n",
                 what, name);
    std::abort();
}

void Open_Libraries() { Fail("file", gk_gui_libraries); }
#else
[[noreturn]] void Fail(const char* what, const char* name) {
    const char* why = dlerror();
    std::fprintf(stderr, "gelenkanschl: the screen library %s %s cannot be loaded%s%s\n", what, name,
                 why != nullptr ? ": " : "", why != nullptr ? why : "");
    std::abort();
}

void Open_Libraries() {
    for (const char* soname = gk_gui_libraries; *soname != '\0'; soname += std::strlen(soname) + 1) {
        if (dlopen(soname, RTLD_NOW | RTLD_GLOBAL) == nullptr) Fail("file", soname);
    }
}
#endif

const char* Name_Of(int index) {
    const char* name = gk_gui_names;
    for (int i = 0; i < index; ++i) name += std::strlen(name) + 1;
    return name;
}

}  // namespace

// The address of the function of slot index, which it also stores in the
// slot; the libraries are opened on the first call.
void* gk_gui_resolve(int index) {
    std::call_once(g_opened, Open_Libraries);
    if (index < 0 || index >= gk_gui_name_count) Fail("function number", "out of range");
    const char* name = Name_Of(index);
#ifdef GK_WINDOW_PROGRAM
    void* function = nullptr;
#else
    void* function = dlsym(RTLD_DEFAULT, name);
#endif
    if (function == nullptr) Fail("function", name);
    std::atomic_ref<void*>(gk_gui_slots[index]).store(function, std::memory_order_release);
    return function;
}
