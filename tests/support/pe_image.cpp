/*
 * Reads the import and export tables and some header fields of a PE file without loading it as a
 * module. Each function builds a MappedImage, which copies headers and sections to the places they
 * would have in memory, so that the addresses in the tables can be followed as plain offsets.
 * Valid() must hold before the headers or tables are read, and names are copied into strings
 * because the image goes when the function returns.
 */
#include "pe_image.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace {

// The file's bytes laid out at their virtual addresses, so RVAs index it.
class MappedImage {
  public:
    explicit MappedImage(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> file((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        if (file.size() < sizeof(IMAGE_DOS_HEADER))
            return;
        auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(file.data());
        auto* nt = reinterpret_cast<IMAGE_NT_HEADERS32*>(file.data() + dos->e_lfanew);
        // Zero-filled, so whatever the file does not supply reads as 0, as it would in a loaded
        // module. A file that is absent or too short never gets here, and Valid() stays false.
        m_image.assign(nt->OptionalHeader.SizeOfImage, 0);
        std::copy(file.begin(), file.begin() + nt->OptionalHeader.SizeOfHeaders, m_image.begin());
        auto* section = IMAGE_FIRST_SECTION(nt);
        for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
            // Raw data is padded to the file alignment, and a section may be larger in memory than
            // in the file. Sizes of 0x200 raw and 0x1A4 virtual copy 0x1A4 bytes; 0x200 raw and
            // 0x1000 virtual copy 0x200 and leave the rest 0.
            size_t size = std::min<size_t>(section->SizeOfRawData, section->Misc.VirtualSize);
            if (section->PointerToRawData + size <= file.size())
                std::copy(file.begin() + section->PointerToRawData,
                          file.begin() + section->PointerToRawData + size,
                          m_image.begin() + section->VirtualAddress);
        }
    }

    bool Valid() const { return !m_image.empty(); }
    const IMAGE_NT_HEADERS32* Nt() const {
        auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(m_image.data());
        return reinterpret_cast<const IMAGE_NT_HEADERS32*>(m_image.data() + dos->e_lfanew);
    }
    template <class T> const T* At(DWORD rva) const {
        return reinterpret_cast<const T*>(m_image.data() + rva);
    }
    const IMAGE_DATA_DIRECTORY& Directory(int index) const {
        return Nt()->OptionalHeader.DataDirectory[index];
    }

  private:
    std::vector<char> m_image;
};

} // namespace

std::vector<ImportedDll> ReadImports(const std::string& path) {
    std::vector<ImportedDll> dlls;
    MappedImage image(path);
    if (!image.Valid() || !image.Directory(IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress)
        return dlls;
    auto* descriptor = image.At<IMAGE_IMPORT_DESCRIPTOR>(
        image.Directory(IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress);
    for (; descriptor->Name; ++descriptor) {
        ImportedDll dll{image.At<char>(descriptor->Name), {}};
        // Some linkers leave OriginalFirstThunk 0; in the file FirstThunk then holds the list.
        DWORD thunks = descriptor->OriginalFirstThunk ? descriptor->OriginalFirstThunk
                                                      : descriptor->FirstThunk;
        // The list ends at a 0 entry. With the top bit set an entry is an ordinal, so 0x80000011
        // gives "#17"; otherwise it is the address of a name.
        for (auto* thunk = image.At<IMAGE_THUNK_DATA32>(thunks); thunk->u1.AddressOfData; ++thunk) {
            if (IMAGE_SNAP_BY_ORDINAL32(thunk->u1.Ordinal))
                dll.functions.push_back("#" + std::to_string(IMAGE_ORDINAL32(thunk->u1.Ordinal)));
            else
                dll.functions.push_back(
                    image.At<IMAGE_IMPORT_BY_NAME>(thunk->u1.AddressOfData)->Name);
        }
        dlls.push_back(dll);
    }
    return dlls;
}

std::vector<ExportedFunction> ReadExports(const std::string& path) {
    std::vector<ExportedFunction> exports;
    MappedImage image(path);
    if (!image.Valid() || !image.Directory(IMAGE_DIRECTORY_ENTRY_EXPORT).VirtualAddress)
        return exports;
    auto* table = image.At<IMAGE_EXPORT_DIRECTORY>(
        image.Directory(IMAGE_DIRECTORY_ENTRY_EXPORT).VirtualAddress);
    auto* functions = image.At<DWORD>(table->AddressOfFunctions);
    auto* names = image.At<DWORD>(table->AddressOfNames);
    auto* nameOrdinals = image.At<WORD>(table->AddressOfNameOrdinals);
    for (DWORD i = 0; i < table->NumberOfFunctions; ++i) {
        // Gaps between the ordinals leave empty slots in the table.
        if (!functions[i])
            continue;
        ExportedFunction f{"", static_cast<unsigned>(table->Base + i), functions[i]};
        // nameOrdinals holds indexes into functions, without Base: with Base 5, index 2 is ordinal
        // 7 but is matched as 2. The last of several names wins, and no match leaves the name
        // empty.
        for (DWORD n = 0; n < table->NumberOfNames; ++n)
            if (nameOrdinals[n] == i)
                f.name = image.At<char>(names[n]);
        exports.push_back(f);
    }
    return exports;
}

bool IsPe32I386(const std::string& path) {
    MappedImage image(path);
    return image.Valid() && image.Nt()->Signature == IMAGE_NT_SIGNATURE &&
           image.Nt()->FileHeader.Machine == IMAGE_FILE_MACHINE_I386 &&
           image.Nt()->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC;
}

int PeSubsystem(const std::string& path) {
    MappedImage image(path);
    return image.Valid() ? image.Nt()->OptionalHeader.Subsystem : 0;
}
