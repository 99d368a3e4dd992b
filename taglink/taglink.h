// The host's tag-access library, as the value-entry library calls it.
// Sessions and tags are opaque handles; 0 means none.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef DWORD TagSession;
typedef DWORD TagHandle;

enum { TAG_TYPE_MESSAGE = 4 };

TagSession WINAPI OpenTagSession(DWORD reserved1, DWORD reserved2);
BOOL WINAPI CloseTagSession(TagSession session);
TagHandle WINAPI FindTag(TagSession session, const char* name);
BOOL WINAPI ReleaseTag(TagSession session, TagHandle tag);
int WINAPI GetTagType(TagSession session, TagHandle tag);
double WINAPI ReadTagReal(TagSession session, TagHandle tag);
BOOL WINAPI ReadTagString(TagSession session, TagHandle tag, char* buffer, int size);
BOOL WINAPI WriteTagReal(TagSession session, TagHandle tag, double value);
BOOL WINAPI WriteTagString(TagSession session, TagHandle tag, const char* text);

#ifdef __cplusplus
}
#endif
