// Tolvar.dll loaded as the panel runtime loads it, its seven exports taken by
// name, and the control interface of the TAGLINK stand-in it brings along.
#pragma once

#include <windows.h>

#include <string>

#include "taglink.h"
#include "taglink_control.h"
#include "tolvar.h"

// The stand-in's control functions, with which the host sets up its tags.
struct TagLinkControl {
    decltype(&TagLinkReset) Reset;
    decltype(&TagLinkAddTag) AddTag;
    decltype(&TagLinkTagCount) TagCount;
    decltype(&TagLinkGetTag) GetTag;
    decltype(&TagLinkSetFailure) SetFailure;
    decltype(&TagLinkRefuseWrites) RefuseWrites;
    decltype(&TagLinkGetCallLog) GetCallLog;
    decltype(&TagLinkClearCallLog) ClearCallLog;
};

// Loads Tolvar.dll from the program's folder. An export the library does not
// have is null; the host then offers no button for it. On failure error says
// why and false is returned.
bool LoadTolvar(TolvarExports& exports, TagLinkControl& tagLink, std::string& error);

// The folder this program was started from, with a trailing backslash.
std::string ProgramFolder();
