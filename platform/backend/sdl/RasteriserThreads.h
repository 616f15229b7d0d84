#pragma once

namespace eng {

// A software GL driver (Mesa's llvmpipe) rasterises each frame on a thread per core. Waking and
// joining that many costs more than a game's frame gains from them: the same frames take about a
// third less of the processor on a few threads. So the driver is asked for as many as a window of
// `pixels` needs to paint the scrolling levels in time, unless the user set a number. Call it before
// the window opens and before any other thread starts: it sets the process's environment.
void limitRasteriserThreads(long long pixels);

// The threads a window of `pixels` is given: two up to 1920x1080, two more for each further
// 1920x1080 of pixels.
int rasteriserThreadsFor(long long pixels);

} // namespace eng
