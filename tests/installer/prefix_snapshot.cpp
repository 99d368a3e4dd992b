/*
 * Flattens the C: drive and two registry hives into one sorted map of text keys to text states,
 * then compares two such maps. Both walks are recursive and add to the Snapshot passed down to
 * them, with a prefix on each key ("file ", "dir ", "key ", "value ") that keeps the kinds apart.
 * Folders or keys that can't be opened or listed are passed over without an error. The comparison
 * works on the texts alone, so a change shows only if it alters a state written here.
 */
#include "prefix_snapshot.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace {

// Converts in two calls, one to measure and one to fill. The length is passed explicitly, so nulls
// inside the text survive and no terminator is added. Empty text returns early because the API
// rejects a length of zero.
std::string Utf8(const std::wstring& text) {
    if (text.empty())
        return "";
    int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                     nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size,
                          nullptr, nullptr);
    return out;
}

bool SameFolder(const std::wstring& a, const std::wstring& b) {
    return ::lstrcmpiW(a.c_str(), b.c_str()) == 0;
}

void AddFolder(const std::wstring& folder, const std::wstring& windows, Snapshot& snapshot) {
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        std::wstring path = folder + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // The Windows folder gets no entry of its own either. Case is ignored, so "C:\windows"
            // matches "C:\Windows".
            if (SameFolder(path, windows))
                continue;
            // The state stays empty, so a folder can come or go but never counts as changed.
            snapshot.entries["dir " + Utf8(path)] = "";
            // Links in the user's folders lead out of the prefix (to the home).
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                AddFolder(path, windows, snapshot);
        } else {
            char state[96];
            std::snprintf(state, sizeof state, "%lu bytes, time %08lx%08lx, attributes %lx",
                          found.nFileSizeLow, found.ftLastWriteTime.dwHighDateTime,
                          found.ftLastWriteTime.dwLowDateTime, found.dwFileAttributes);
            snapshot.entries["file " + Utf8(path)] = state;
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

std::string ValueText(DWORD type, const std::vector<BYTE>& data, DWORD size) {
    if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) {
        // Built from the stored size, not up to the first null: the strings of a REG_MULTI_SZ all
        // stay in, and so does a stored terminator.
        std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t));
        return std::to_string(type) + ": " + Utf8(text);
    }
    // A REG_DWORD of another size falls through to the hex form, as binary data does: type 3 with
    // bytes 01 ff gives "3: 01 ff".
    if (type == REG_DWORD && size == 4)
        return "dword: " + std::to_string(*reinterpret_cast<const DWORD*>(data.data()));
    std::string hex = std::to_string(type) + ":";
    char byte[4];
    for (DWORD i = 0; i < size; ++i) {
        std::snprintf(byte, sizeof byte, " %02x", data[i]);
        hex += byte;
    }
    return hex;
}

// The caller keeps ownership of key; only the subkeys opened here are closed here.
void AddKey(HKEY key, const std::string& name, Snapshot& snapshot) {
    // Wine's volatile cache of system parameters, written by whichever program
    // reads one first.
    if (name == "HKCU\\Software\\Wine\\Temporary System Parameters")
        return;
    snapshot.entries["key " + name] = "";
    DWORD subkeys = 0, values = 0, longestName = 0, longestValueName = 0, longestData = 0;
    if (::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, &longestName, nullptr, &values,
                           &longestValueName, &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return;
    // The reported longest name leaves out the terminating null, which the buffer must also hold.
    std::vector<wchar_t> valueName(longestValueName + 2);
    std::vector<BYTE> data(longestData + 2);
    for (DWORD i = 0; i < values; ++i) {
        // Both sizes are overwritten by each call with what it returned, so they are set to the
        // full capacity again for every value.
        DWORD nameSize = static_cast<DWORD>(valueName.size()), dataSize = longestData + 2, type = 0;
        if (::RegEnumValueW(key, i, valueName.data(), &nameSize, nullptr, &type, data.data(),
                            &dataSize) == ERROR_SUCCESS)
            snapshot.entries["value " + name + "\\" + Utf8(valueName.data())] =
                ValueText(type, data, dataSize);
    }
    std::vector<wchar_t> subkeyName(longestName + 2);
    for (DWORD i = 0; i < subkeys; ++i) {
        DWORD nameSize = static_cast<DWORD>(subkeyName.size());
        if (::RegEnumKeyExW(key, i, subkeyName.data(), &nameSize, nullptr, nullptr, nullptr,
                            nullptr) != ERROR_SUCCESS)
            continue;
        HKEY subkey = nullptr;
        if (::RegOpenKeyExW(key, subkeyName.data(), 0, KEY_READ | KEY_WOW64_64KEY, &subkey) !=
            ERROR_SUCCESS)
            continue;
        AddKey(subkey, name + "\\" + Utf8(subkeyName.data()), snapshot);
        ::RegCloseKey(subkey);
    }
}

} // namespace

Snapshot TakeSnapshot() {
    Snapshot snapshot;
    wchar_t windows[MAX_PATH] = L"";
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    AddFolder(L"C:", windows, snapshot);
    // The 64-bit view holds the 32-bit one under Wow6432Node.
    AddKey(HKEY_LOCAL_MACHINE, "HKLM", snapshot);
    AddKey(HKEY_CURRENT_USER, "HKCU", snapshot);
    return snapshot;
}

std::vector<std::string> Changes(const Snapshot& before, const Snapshot& after,
                                 const std::string& ignoredFile) {
    std::vector<std::string> changes;
    // The match is exact, case included, so ignoredFile must be spelled as the snapshot records
    // it, from "C:\" on.
    auto ignored = [&](const std::string& name) { return name == "file " + ignoredFile; };
    for (const auto& [name, state] : before.entries) {
        auto now = after.entries.find(name);
        if (ignored(name))
            continue;
        // A value going from "dword: 1" to "dword: 2" is listed once, with "~".
        if (now == after.entries.end())
            changes.push_back("- " + name);
        else if (now->second != state)
            changes.push_back("~ " + name);
    }
    for (const auto& [name, state] : after.entries)
        if (!ignored(name) && !before.entries.count(name))
            changes.push_back("+ " + name);
    // The two passes append separately; sorting by bytes puts "+" lines first, then "-", then "~".
    std::sort(changes.begin(), changes.end());
    return changes;
}
