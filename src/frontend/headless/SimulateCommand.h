#pragma once
// `skirmbox simulate`: the balance simulator on the command line. It reads the content
// document (the built-in one or --content FILE) and a starting save (the content's initial
// save or --from-save FILE), forms the characters as the player profile would at scene
// start, and runs openings of one box kind on in-memory copies of that state with the
// game's own roll and reveal bookings. Nothing is written but its output and, with --plot,
// the SVG file; no game state or real random source exists here to be touched.
#include "frontend/headless/ProgressBar.h"

#include <ostream>
#include <string>
#include <vector>

namespace skirmbox::headless {

// `args` are the arguments after "simulate". Prints to standard output, and messages and
// the progress bar (only when standard error is a terminal) to standard error. The exit
// status: 0 when it ran, 1 when the roll raised a run-time error or the plot could not be
// written, 2 for a bad command line, content document or save file.
int runSimulate(const std::vector<std::string>& args);

// The same, printing to `out` and `err`, with or without the progress bar.
int runSimulate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, ProgressBar::Shown progress);

} // namespace skirmbox::headless
