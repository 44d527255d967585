// GK_ADDRESS_SANITIZER is 1 where the test is built with AddressSanitizer:
// gcc names that with __SANITIZE_ADDRESS__, clang (before 16) only through
// __has_feature.

#ifndef GK_TESTS_SUPPORT_SANITIZER_H
#define GK_TESTS_SUPPORT_SANITIZER_H

#if defined(__SANITIZE_ADDRESS__)
#define GK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GK_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef GK_ADDRESS_SANITIZER
#define GK_ADDRESS_SANITIZER 0
#endif

#endif
