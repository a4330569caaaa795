// A map as a web page: the page, a small viewer on Leaflet, and beside it the folder with the
// map's tiles at every zoom (web_tiles.h) and Leaflet's own script and style, so that the page
// works from any folder or static web host and no request leaves its folder.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "drawing/web_tiles.h"
#include "platform/picture/picture_writer.h"
#include "platform/picture/replacing_page.h"

namespace tv {

// Whether path names a web page: it ends in ".html" or ".htm", in any letter case.
bool IsWebPageName(std::string_view path);

// What the page tells its viewer.
struct WebPageFacts {
    std::string title;   // the map's folder name, the system's bytes
    std::string folder;  // the folder's name beside the page, the system's bytes
    int64_t width = 0;   // the picture's pixels
    int64_t height = 0;
    int topZoom = 0;
    std::vector<int64_t> columns;      // by zoom: the tiles across
    std::vector<std::string> written;  // by zoom: '1' for a tile in the folder, row after row
};

// The page's HTML: every name in it escaped, the folder's in its addresses percent-encoded.
std::string WebPageText(const WebPageFacts& facts);

// The title of the page of the map whose first tile is tile: the name of the tile's folder.
std::string WebPageTitle(const std::string& tile);

// Writes the page at path as its rows come: the tiles as each row of tiles of each zoom is done,
// the page once the picture is. The page and its folder are replaced whole or not at all.
class WebPageWriter : public PictureWriter {
  public:
    // Throws tv::Error when width x height is empty or too large for a BMP file, then what
    // ReplacingPage refuses, and EFCreateError when Leaflet's files cannot be read.
    WebPageWriter(const std::string& path, int width, int height,
                  std::span<const std::string> readOnlyFiles, std::string title);

    void WriteRows(int firstRow, const Bitmap& band) override;
    void Commit() override;

    // Stops the tiles' writers, dropping the tiles not yet written.
    ~WebPageWriter() override;

  private:
    // A tile to compress and write, by its name in the folder.
    struct TileFile {
        std::string name;
        Bitmap pixels;
    };

    // Hands the tiles to the writers, which compress them while the map's next rows are read;
    // waits while as many as the writers can take are pending.
    void WriteTiles(std::span<const WebTile> tiles);
    // A writer's work: the tiles handed over, until there are no more.
    void WriteFiles();
    void WriteFile(const TileFile& tile);
    // Waits for the writers to write every tile handed over, and throws the first error of theirs.
    void Drain();
    void Stop();

    std::string path_;
    std::string title_;
    int64_t width_;
    int64_t height_;
    int nextRow_ = 0;
    ReplacingPage page_;
    WebTiles tiles_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<TileFile> pending_;
    size_t pendingBound_ = 0;
    bool closing_ = false;
    std::exception_ptr failure_;  // the writers' first error
    std::vector<std::thread> writers_;
};

}  // namespace tv
