/*
 * Finds pictures by a name made of sheet and id, and loads a sheet's index on first use. `Find`
 * takes the sheet from the name, `Sheet` returns the stored index or has `ReadIndex` parse the
 * file, and each picture keeps the offset of its compressed pixels for later.
 */
#include "platform/graphics/gallery.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "platform/resources/catalogue.h"

namespace {

constexpr std::string_view kFolder = "Art";

bool IsSound(const BakedPicture& baked, std::uintmax_t file_size) {
    // Each side needs room for a pixel between its two borders. The compressed size must be below
    // the file's, which also holds the index.
    const auto [shorter, longer] = std::minmax(baked.m_width, baked.m_height);
    return shorter > 2 * kPictureBorder && longer <= kLargestTextureSide && baked.m_compressed_size < file_size;
}

std::vector<Picture> ReadIndex(std::string_view sheet, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string fingerprint;
    std::size_t count = 0;
    in >> fingerprint >> count;

    std::error_code missing;
    const std::uintmax_t file_size = std::filesystem::file_size(file, missing);
    std::vector<BakedPicture> index;
    for (BakedPicture baked; index.size() < count && in >> baked && IsSound(baked, file_size);) index.push_back(baked);
    // Skips the one character between index and pixels, so that `tellg` gives the first pixel
    // byte. A file that did not open fails here too.
    if (!in.ignore() || index.size() < count) throw AssetError(file + ": the index is damaged");

    std::vector<Picture> pictures;
    std::streamoff offset = in.tellg();
    for (const BakedPicture& baked : index) {
        pictures.emplace_back(fmt::format("{}/{}", sheet, baked.m_id), baked, file, offset);
        // Pixels lie back to back in index order: from 300, sizes 120 and 80 give offsets 300 and
        // 420.
        offset += static_cast<std::streamoff>(baked.m_compressed_size);
    }
    return pictures;
}

}  // namespace

const Picture* Gallery::Find(std::string_view name) {
    // Without a slash the whole name is taken for the sheet, and no picture matches.
    const std::vector<Picture>& pictures = Sheet(name.substr(0, name.rfind('/')));
    const auto found = std::ranges::find(pictures, name, &Picture::Name);
    return found == pictures.end() ? nullptr : &*found;
}

std::vector<std::string> Gallery::List() {
    std::vector<std::string> names;
    for (const std::string& sheet : Catalogue::List(kFolder, kBakedSheetExtension)) {
        for (const Picture& picture : Get().Sheet(sheet.substr(kFolder.size() + 1))) names.push_back(picture.Name());
    }
    return names;
}

const std::vector<Picture>& Gallery::Sheet(std::string_view name) {
    if (const auto found = m_sheets.find(name); found != m_sheets.end()) return found->second;

    static const std::vector<Picture> none;
    const std::string* file = Catalogue::PathOf(fmt::format("{}/{}{}", kFolder, name, kBakedSheetExtension));
    // `Find` hands out pointers into the stored vector, so it must not change afterwards. A
    // missing sheet is not remembered.
    return file ? m_sheets.emplace(name, ReadIndex(name, *file)).first->second : none;
}
