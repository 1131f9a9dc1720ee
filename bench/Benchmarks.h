#pragma once
// The benchmarks of kriebel_bench, one per figure; each returns the process's exit code (0 when it
// measured, 1 when it could not run). bench/run.sh runs them from build/release.

#include "Options.h"

namespace kk::bench {

// Start-up: starts the game `runs` times as a new process (startup-child) and reports each time from
// just before the process was started to the start page's first frame on the screen.
int runStartup(const Options& options);
int runStartupChild(const Options& options, int& argc, char** argv);
// Peak resident set after start-up and after playing sheet 4 through.
int runMemory(const Options& options, int& argc, char** argv);
// From a click on frmOPGAVE0004 to its sound call and its repaint on the screen.
int runReaction(const Options& options, int& argc, char** argv);
// One full repaint of every exercise screen.
int runRepaint(const Options& options, int& argc, char** argv);
// Real length of the three glides against their pauses.
int runGlide(const Options& options, int& argc, char** argv);
// Sound call to first sample handed to SDL, and end of sound to the call's return.
int runSound(const Options& options, int& argc, char** argv);
// The first sound after the device closed while idle, to its first sample handed to SDL.
int runSoundAfterIdle(const Options& options);
// The table of the samples in the files.
int runReport(const Options& options);

} // namespace kk::bench
