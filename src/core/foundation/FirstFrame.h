#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

// Start-up timing (--quit-after-first-frame, the start-up benchmark and its baseline program): the
// moment a process drew its first frame, said on its standard output as FIRST_FRAME_AT followed by
// the monotonic clock in nanoseconds and a new line.
namespace FirstFrame {

inline constexpr char FIRST_FRAME_AT[] = "first frame at ";

// Says that the first frame is drawn, now, and leaves at once, without tearing down what the
// process built (whatever waits for that frame never runs).
[[noreturn]] inline void sayAndLeave()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s%lld\n", FIRST_FRAME_AT, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace FirstFrame
