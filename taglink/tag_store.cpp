// Stand-in for the host's tag-access library: an in-memory tag store.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "taglink.h"
#include "taglink_control.h"

namespace {

// A tag holds a number and a text side by side; reads and writes pick one of them without looking
// at type.
struct Tag {
    std::string name;
    int type;
    double real;
    std::string text;
    bool refusesWrites;
};

// Sessions and tag handles draw on the same nextHandle, which starts at 1 because 0 means none.
// handles and owners gain and lose their entries together. A handle keeps an index, not a pointer,
// so it stays good when tags grows.
struct Store {
    std::vector<Tag> tags;
    std::map<TagSession, bool> sessions;    // open sessions
    std::map<TagHandle, size_t> handles;    // open tag handles to tag index
    std::map<TagHandle, TagSession> owners; // session of each tag handle
    DWORD nextHandle = 1;
    bool failNoSession = false;
    std::string log;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The attribute has the compiler check the arguments against the format.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    // A line is cut at 511 characters; the newline is added afterwards, so a cut line still ends.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    TheStore().log += line;
    TheStore().log += '\n';
}

// A null text must not reach %s, where it would be undefined.
const char* Shown(const char* text) {
    return text ? text : "(null)";
}

// Null unless the handle is open and was found in this very session, which must be open too. The
// pointer holds only until a tag is added or the store reset.
Tag* OpenTag(TagSession session, TagHandle tag) {
    Store& s = TheStore();
    auto found = s.handles.find(tag);
    if (found == s.handles.end() || s.owners[tag] != session || !s.sessions.count(session))
        return nullptr;
    return &s.tags[found->second];
}

// Cuts to fit and always terminates: "Level" into 5 bytes gives "Leve". A null buffer or a size
// below 1 is left alone, which lets callers skip an output.
void CopyText(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0)
        return;
    size_t length = text.size() < static_cast<size_t>(size - 1) ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

} // namespace

// Frees the emergency pool for exceptions that the C++ runtime linked into us
// keeps from its start; it never frees it itself.
namespace __gnu_cxx {
void __freeres() noexcept;
}

extern "C" {

// A host may load and free us as often as it loads and frees Tolvar.dll: the
// runtime's pool (19 KB) goes with each free. At the process's end there is
// nothing to give back.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnds) {
    // processEnds is null when the module is unloaded by FreeLibrary, and not null when the
    // process terminates.
    if (reason == DLL_PROCESS_DETACH && !processEnds)
        __gnu_cxx::__freeres();
    return TRUE;
}

// A failure on demand returns 0 and uses up no number, but is logged like a success.
TagSession WINAPI OpenTagSession(DWORD reserved1, DWORD reserved2) {
    Store& s = TheStore();
    TagSession session = 0;
    if (!s.failNoSession) {
        session = s.nextHandle++;
        s.sessions[session] = true;
    }
    Log("OpenTagSession(%lu,%lu) -> %lu", reserved1, reserved2, session);
    return session;
}

BOOL WINAPI CloseTagSession(TagSession session) {
    Store& s = TheStore();
    BOOL closed = s.sessions.erase(session) ? TRUE : FALSE;
    // The tags found in the session and not released go with it.
    for (auto owner = s.owners.begin(); owner != s.owners.end();) {
        // The handle goes first, while its owner entry still supplies the key; erase then returns
        // the next entry to go on from.
        if (owner->second == session) {
            s.handles.erase(owner->first);
            owner = s.owners.erase(owner);
        } else {
            ++owner;
        }
    }
    Log("CloseTagSession(%lu) -> %d", session, closed);
    return closed;
}

// Names match exactly, case included, and the first of equal names wins. Finding a tag twice gives
// two handles, each to be released.
TagHandle WINAPI FindTag(TagSession session, const char* name) {
    Store& s = TheStore();
    TagHandle handle = 0;
    if (name && s.sessions.count(session))
        for (size_t i = 0; i < s.tags.size(); ++i)
            if (s.tags[i].name == name) {
                handle = s.nextHandle++;
                s.handles[handle] = i;
                s.owners[handle] = session;
                break;
            }
    Log("FindTag(%lu,%s) -> %lu", session, Shown(name), handle);
    return handle;
}

// A second release of the same handle finds nothing open and returns FALSE.
BOOL WINAPI ReleaseTag(TagSession session, TagHandle tag) {
    Store& s = TheStore();
    BOOL released = FALSE;
    if (OpenTag(session, tag)) {
        s.handles.erase(tag);
        s.owners.erase(tag);
        released = TRUE;
    }
    Log("ReleaseTag(%lu,%lu) -> %d", session, tag, released);
    return released;
}

int WINAPI GetTagType(TagSession session, TagHandle tag) {
    Tag* t = OpenTag(session, tag);
    int type = t ? t->type : 0;
    Log("GetTagType(%lu,%lu) -> %d", session, tag, type);
    return type;
}

double WINAPI ReadTagReal(TagSession session, TagHandle tag) {
    Tag* t = OpenTag(session, tag);
    double value = t ? t->real : 0.0;
    // Seventeen digits are enough to tell any two doubles apart in the log.
    Log("ReadTagReal(%lu,%lu) -> %.17g", session, tag, value);
    return value;
}

// The result tells whether the handle was open, not whether the text fitted.
BOOL WINAPI ReadTagString(TagSession session, TagHandle tag, char* buffer, int size) {
    Tag* t = OpenTag(session, tag);
    if (t)
        CopyText(t->text, buffer, size);
    Log("ReadTagString(%lu,%lu,%d) -> %d", session, tag, size, t ? 1 : 0);
    return t ? TRUE : FALSE;
}

BOOL WINAPI WriteTagReal(TagSession session, TagHandle tag, double value) {
    Tag* t = OpenTag(session, tag);
    // A refused write leaves the value as it was and is logged with result 0.
    BOOL written = t && !t->refusesWrites;
    if (written)
        t->real = value;
    Log("WriteTagReal(%lu,%lu,%.17g) -> %d", session, tag, value, written);
    return written;
}

BOOL WINAPI WriteTagString(TagSession session, TagHandle tag, const char* text) {
    Tag* t = OpenTag(session, tag);
    BOOL written = t && text && !t->refusesWrites;
    if (written)
        t->text = text;
    Log("WriteTagString(%lu,%lu,%s) -> %d", session, tag, Shown(text), written);
    return written;
}

// Handles, failure settings and log go as well, and numbering restarts at 1, so a handle kept from
// before may match a new one.
void WINAPI TagLinkReset(void) {
    TheStore() = Store();
}

BOOL WINAPI TagLinkAddTag(const char* name, int type, double real, const char* text) {
    if (!name)
        return FALSE;
    TheStore().tags.push_back({name, type, real, text ? text : "", false});
    return TRUE;
}

int WINAPI TagLinkTagCount(void) {
    return static_cast<int>(TheStore().tags.size());
}

// An index out of range leaves the outputs untouched; each output may be null.
BOOL WINAPI TagLinkGetTag(int index, char* name, int nameSize, int* type, double* real, char* text,
                          int textSize) {
    Store& s = TheStore();
    if (index < 0 || static_cast<size_t>(index) >= s.tags.size())
        return FALSE;
    const Tag& t = s.tags[static_cast<size_t>(index)];
    CopyText(t.name, name, nameSize);
    CopyText(t.text, text, textSize);
    if (type)
        *type = t.type;
    if (real)
        *real = t.real;
    return TRUE;
}

// Only new sessions fail; those already open go on working.
BOOL WINAPI TagLinkSetFailure(int failure, BOOL on) {
    if (failure != TAGLINK_FAIL_NO_SESSION)
        return FALSE;
    TheStore().failNoSession = on != FALSE;
    return TRUE;
}

// Affects the first tag of that name, for handles already open too; reading still works.
BOOL WINAPI TagLinkRefuseWrites(const char* name, BOOL refuse) {
    for (Tag& t : TheStore().tags)
        if (name && t.name == name) {
            t.refusesWrites = refuse != FALSE;
            return TRUE;
        }
    return FALSE;
}

// The length leaves out the terminator: a call with null and 0 gives the length, and a buffer one
// byte larger takes the whole log.
int WINAPI TagLinkGetCallLog(char* buffer, int size) {
    CopyText(TheStore().log, buffer, size);
    return static_cast<int>(TheStore().log.size());
}

void WINAPI TagLinkClearCallLog(void) {
    TheStore().log.clear();
}

// One session with two tags found in it counts as 3.
int WINAPI TagLinkOpenHandleCount(void) {
    return static_cast<int>(TheStore().sessions.size() + TheStore().handles.size());
}

} // extern "C"
