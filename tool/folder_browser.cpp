#include "folder_browser.h"

#include <objbase.h>
#include <shlobj.h>

namespace {

// The picker runs on COM, which its documentation asks the caller to start,
// single-threaded, on the picker's thread.
class ApartmentScope {
  public:
    ApartmentScope()
        : m_started(SUCCEEDED(
              ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ApartmentScope() {
        if (m_started)
            ::CoUninitialize();
    }
    ApartmentScope(const ApartmentScope&) = delete;
    ApartmentScope& operator=(const ApartmentScope&) = delete;

  private:
    bool m_started;
};

// Opens the picker on the folder given, when there is one.
int CALLBACK OnPickerEvent(HWND picker, UINT event, LPARAM, LPARAM start) {
    if (event == BFFM_INITIALIZED && *reinterpret_cast<const char*>(start))
        ::SendMessageA(picker, BFFM_SETSELECTIONA, TRUE, start);
    return 0;
}

} // namespace

bool BrowseForFolder(HWND owner, const char* start, wchar_t (&folder)[MAX_PATH]) {
    BROWSEINFOW browse{};
    browse.hwndOwner = owner;
    browse.lpszTitle = L"Application folder";
    // The edit box takes a folder typed or pasted in, also one to be made.
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX;
    browse.lpfn = &OnPickerEvent;
    browse.lParam = reinterpret_cast<LPARAM>(start);
    ApartmentScope apartment;
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&browse);
    if (!chosen)
        return false;
    bool found = ::SHGetPathFromIDListW(chosen, folder) && folder[0];
    ::ILFree(chosen);
    return found;
}
