#pragma once

class VornInputStream;

// Library files of the previous major version name no kind in a header; the
// core recognises their bodies. Object type -1 and count 0 mean unknown.
int OldLibraryObjectType(VornInputStream& s);
int OldLibraryObjectCount(VornInputStream& s);
