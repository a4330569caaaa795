/*
 * Converts paths to and from the quoted form the open dialog shows, and gathers the entries beside
 * a chosen path: ScanTiles unquotes the dialog text, splits it at the last slash, and joins each
 * name ListBmpEntries gives back onto that directory.
 */
#include "tile_list.h"

#include "catalogue/tile_number.h"
#include "platform/directory.h"

namespace tv {

namespace {

bool NeedsQuotes(std::string_view path) {
    for (const char c : path) {
        // Any control character, space, quote or comma forces quotes; bytes 0x80 and up compare as
        // unsigned, so UTF-8 never does.
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',') return true;
    }
    return false;
}

}  // namespace

std::string DialogText(std::string_view path) {
    if (!NeedsQuotes(path)) return std::string(path);
    std::string text = "\"";
    for (const char c : path) {
        text += c;
        // Inner quotes are doubled, so a"b becomes "a""b".
        if (c == '"') text += '"';
    }
    text += '"';
    return text;
}

std::string PathFromDialogText(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::string(text);
    text = text.substr(1, text.size() - 2);
    std::string path;
    path.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        path += text[i];
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    return path;
}

TileScan ScanTiles(std::string_view dialogText) {
    TileScan scan;
    // The number is taken from the text as shown, before unquoting.
    scan.number = ExtractTileNumber(dialogText);
    const std::string path = PathFromDialogText(dialogText);
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    scan.directory = path.substr(0, nameStart);
    scan.fileName = path.substr(nameStart);
    const BmpListing listing = ListBmpEntries(scan.directory);
    scan.openError = listing.openError;
    for (const std::string& name : listing.names) scan.files.push_back(scan.directory + name);
    return scan;
}

}  // namespace tv
