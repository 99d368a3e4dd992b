// Keys of the host's application list APPLIST.INI.
#pragma once

// The file gives AppCount without a bound; more entries than this are not read,
// so that a damaged count neither hangs the tool nor fills its memory.
constexpr int kMaxAppListEntries = 10000;

// How many entry keys to read for the AppCount in the file: none below 1.
int AppListEntriesToRead(int appCount);

// "APP%05d": APP00012 for entry 12, APP100000 for entry 100000; index >= 0.
void AppListKey(int index, char (&key)[16]);
