#include "libraryfiles/OldLibraryProbe.h"

// No body of the previous version's libraries is known to the core yet: it
// answers "unknown" after looking at nothing.
int OldLibraryObjectType(VornInputStream&) { return -1; }
int OldLibraryObjectCount(VornInputStream&) { return 0; }
