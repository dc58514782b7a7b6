/*
 * Derives an output's name from the input's file part alone and hands it to siblingOutputPath with
 * the input's path.
 */
#include "core/mix/OutputName.h"

#include "core/common/FilePaths.h"

namespace ombrix {

namespace {

bool endsInNew(std::string_view filePart)
{
    if (filePart.size() < 3)
        return false;
    const std::string_view tail = filePart.substr(filePart.size() - 3);
    auto capital = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    return capital(tail[0]) == 'N' && capital(tail[1]) == 'E' && capital(tail[2]) == 'W';
}

} // namespace

std::string makeOutputName(std::string_view path, PathForm form)
{
    const std::string_view filePart = path.substr(folderPartLength(path, form));
    const std::size_t point = filePart.find('.');
    if (point == std::string_view::npos)
        return siblingOutputPath(path, std::string(filePart) + ".new", form);
    std::string newFilePart(filePart.substr(0, point + 1));
    // The test takes the end of the whole file part, not what follows the first point:
    // LIST.TXT.NEW gives LIST.now, while list.txt gives list.new.
    newFilePart += endsInNew(filePart) ? "now" : "new";
    return siblingOutputPath(path, newFilePart, form);
}

} // namespace ombrix
