#pragma once

namespace eng {

// The libraries under the window read some choices from the process's environment. These are set
// before the window opens and before any other thread starts; a value the player set is kept.
// - LP_NUM_THREADS: Mesa's software GL driver (llvmpipe) rasterises on a thread per core, and waking
//   and joining that many costs more than a game's frame gains from them (the same frames take about
//   a third less of the processor on a few). It is given as many as a window of `windowPixels` needs
//   to paint the scrolling levels in time.
// - XCOMPOSEFILE: SDL opens an X input method, which parses the locale's compose table (some 6000
//   lines, a sixth of an empty window's start). The game takes no typed text: it gets an empty one.
void setDriverDefaults(long long windowPixels);

// The rasteriser threads a window of `pixels` is given: one for each half of a 1920x1080 screen of
// pixels (one thread paints a scrolling level at 1280x720 in time, and spares the second's waking).
int rasteriserThreadsFor(long long pixels);

} // namespace eng
