#pragma once
// The window measurements of the benchmark: page turns, the first window after
// start and resident memory, each against a bare Qt program doing the same.

namespace bench {

// Runs one measuring child when argv names one (the benchmark starts itself again
// so that each measurement has a process of its own); returns its exit status, or
// -1 when argv names none.
int runChild(int argc, char **argv);

// Runs every window measurement `runs` times and prints the medians.
int runWindowBenchmark(const char *self, int runs);

} // namespace bench
