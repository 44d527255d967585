// Single bytes of the list font that the typified connections' printouts
// pass as %s arguments: the font draws them as formula symbols.

#ifndef GK_TYPIFIED_TYPCON_SYMBOLS_H
#define GK_TYPIFIED_TYPCON_SYMBOLS_H

#include "base/cp850.h"

inline constexpr const char* kTcArrow = cp850("⇒");   // 0x88
inline constexpr const char* kTcSigma = cp850("σ");   // 0xCC
inline constexpr const char* kTcTau = cp850("τ");     // 0xD6
inline constexpr const char* kTcAlpha = cp850("α");   // 0xBA
inline constexpr const char* kTcDelta = cp850("Δ");   // 0xA3
inline constexpr const char* kTcBeta = cp850("β");    // 0xBB, the rotation parameter
inline constexpr const char* kTcSum = cp850("Σ");     // 0xB2
inline constexpr const char* kTcGamma = cp850("γ");   // 0xC0
inline constexpr const char* kTcLambda = cp850("λ");  // 0xC5
inline constexpr const char* kTcRatio = cp850("ı");   // 0xD5, the symbol of a utilisation ratio

#endif
