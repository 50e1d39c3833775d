#pragma once

class Plugged;

// Editors of world members that are not in the program yet: until each
// arrives, its editor id opens the generic parameter editor on the member it
// would show. A row goes when its editor is built.
class InterimEditorFallback
{
public:
    // The world member standing in for the editor id's editor; null when the
    // id has no row or the world lacks that member.
    static Plugged* WorldMember(int editorId);
};
