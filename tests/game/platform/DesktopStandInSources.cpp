// The desktop host's stand-in for the Java part is built into the executable alone; the tests
// compile its source too, so they exercise the very code the desktop runs.
#include "desktop/JavaStandIn.cpp"  // NOLINT(bugprone-suspicious-include): the very source, as said above
