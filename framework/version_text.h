// The version of a deliverable as its resources and code show it, made of
// the numbers that the build hands to it (VERSION_MAJOR, VERSION_MINOR,
// VERSION_PATCH, VERSION_BUILD). Also read by the resource compiler.
#pragma once

#define VERSION_NUMBERS VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH, VERSION_BUILD
// The text of its arguments after their macros are replaced:
// VERSION_TEXT_OF(Version VERSION_MAJOR) is "Version 1".
#define VERSION_TEXT_OF(...) VERSION_STRINGIZE_(__VA_ARGS__)
#define VERSION_STRINGIZE_(...) #__VA_ARGS__
#define VERSION_TEXT VERSION_TEXT_OF(VERSION_MAJOR.VERSION_MINOR.VERSION_PATCH.VERSION_BUILD)
