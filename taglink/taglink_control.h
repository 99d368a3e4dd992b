// What our stand-in for the tag-access library offers beyond the host's
// interface: a tag store that the demo host and the tests set up, failures on
// demand, and a log of every call.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { TAGLINK_FAIL_NO_SESSION = 1 };

void WINAPI TagLinkReset(void);
BOOL WINAPI TagLinkAddTag(const char* name, int type, double real, const char* text);
int WINAPI TagLinkTagCount(void);
// Name, type, real and text of tag number index; FALSE when there is none.
BOOL WINAPI TagLinkGetTag(int index, char* name, int nameSize, int* type, double* real, char* text,
                          int textSize);
BOOL WINAPI TagLinkSetFailure(int failure, BOOL on);
BOOL WINAPI TagLinkRefuseWrites(const char* name, BOOL refuse);
// One line a call, "Name(arguments) -> result"; returns the length of the whole log.
int WINAPI TagLinkGetCallLog(char* buffer, int size);
void WINAPI TagLinkClearCallLog(void);
// Sessions and tag handles opened and not yet released.
int WINAPI TagLinkOpenHandleCount(void);

#ifdef __cplusplus
}
#endif
