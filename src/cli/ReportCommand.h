// kestrune-report's command: the change report of settings files for scripts and
// machines without a display. Loads each FILE the way the window does,
// compares it with the default rules (or with OLD) and writes the exported
// text report, or the same rows as CSV or JSON, or the rules-text fragment
// that makes the difference. A FILE or OLD may also be the game's rules
// text (rules.ini, a map), laid over the built-in defaults.
//
// Exit status follows diff and cmp: 0 no differences, 1 differences,
// 2 trouble (a file missing or refused, a short read, a bad option, output
// that could not be written). With several FILEs the highest status of any
// of them is the status of the run.
//
// A batch of thousands of files is one process, so the per-file path keeps
// its work to the file itself: OLD is read once, the defaults image the
// loader starts from is built once, and the grid, the defaults record, the
// report lines and the output buffer are reused from file to file. Output
// leaves in large chunks.
#pragma once

namespace kestrune {

// Runs kestrune-report with the command line `argv` (argc words, the
// program's name first) and returns its exit status. Reads its inputs and
// writes standard output, standard error and OUT; no temporary file of OUT
// outlives the call.
int RunReportCommand(int argc, char** argv);

} // namespace kestrune
