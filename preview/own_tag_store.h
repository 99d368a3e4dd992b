// Whether the TAGLINK.dll beside the program is the preview's own tag store
// and not the panel runtime's.
#pragma once

// Looks at the file's resources without running any of its code.
bool IsOwnTagStore(const char* path);
