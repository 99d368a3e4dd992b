// What an entry export returns to the operator script.
#pragma once

enum ResultCode {
    kResultWritten = 1,
    kResultCancelled = 0,
    kResultBadArguments = -1,
    kResultNoSession = -2,
    kResultTagNotFound = -3,
    kResultWrongTagType = -4,
    kResultWriteFailed = -5,
};
