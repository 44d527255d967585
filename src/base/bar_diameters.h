// The ten standard diameters of reinforcing bars, 6 to 32 mm, in metres, by
// their index 0 to 9 (the bar-area arithmetic and the reinforcement cells of
// the printed tables both number bars this way).

#ifndef GK_BASE_BAR_DIAMETERS_H
#define GK_BASE_BAR_DIAMETERS_H

inline constexpr int kStandardBarCount = 10;
inline constexpr double kStandardBarDiameters[kStandardBarCount] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                                     0.016, 0.020, 0.025, 0.028, 0.032};

#endif
