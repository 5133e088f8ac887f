#pragma once
// Whether this build can start threads. A browser build without shared memory cannot: there
// every job that elsewhere runs beside the game runs on its one thread, in turns.
namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

} // namespace engine
