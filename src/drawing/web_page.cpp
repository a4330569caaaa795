/*
 * Writes a picture as a web page that browses it with Leaflet. Bands of rows go in order through
 * WriteRows to tiles_, which hands batches of tiles to WriteTiles. WriteTiles makes each tile's
 * folders and queues it, and a pool of writer threads encodes each tile as a PNG file named
 * zoom/x/y.png in the page's folder. The queue, the first failure and the closing flag are shared
 * under mutex_, and changed_ wakes both sides. The constructor copies Leaflet's files into the
 * folder first. Commit then finishes the tiles, waits for every writer and only then writes the
 * page, which lists the tiles that exist.
 */
#include "web_page.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/errors.h"
#include "platform/picture/bmp_writer.h"
#include "platform/picture/png_stream.h"
#include "platform/picture/png_writer.h"
#include "platform/picture/stream_output.h"
#include "platform/shown_name.h"

namespace tv {

namespace {

// Debian's libjs-leaflet, which the package depends on; a build may name another copy.
#ifndef TESSAVIEW_LEAFLET_DIR
#define TESSAVIEW_LEAFLET_DIR "/usr/share/javascript/leaflet"
#endif
// The constructor copies these into the page's folder, and the page loads them as
// folder/leaflet.css and folder/leaflet.js.
constexpr std::string_view kLeafletFiles[] = {"leaflet.js", "leaflet.css"};

// How far past the picture's own pixels the page zooms in, each pixel a square of 2, then 4.
constexpr int kZoomPastPixels = 2;

// Only text is lowered before comparing, so ending must be given in lower case: "MAP.HTML" ends
// with ".html", but nothing ends with ".HTML".
bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::ranges::equal(text.substr(text.size() - ending.size()), ending, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Text safe anywhere in HTML: the five characters that mean something escaped, and control
// characters, which a name may hold, shown as the replacement character.
std::string HtmlText(std::string_view text) {
    // For example, "a<b & c" becomes "a&lt;b &amp; c".
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            case '\'':
                html += "&#39;";
                break;
            default:
                // The cast keeps bytes from 0x80 up, such as UTF-8 sequences, out of the test, so
                // they pass through unchanged.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    html += "\xEF\xBF\xBD";
                else
                    html += c;
        }
    }
    return html;
}

// A name as a part of an address: every byte but letters, digits and "-._~" as %XX, so that any
// bytes, UTF-8 or not, reach the file of that name, and the text is safe in HTML and in a script's
// string.
std::string AddressPart(std::string_view name) {
    // Each escaped byte becomes two hex digits, high half first, so "my map" becomes "my%20map".
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string part;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            part += c;
        } else {
            part += '%';
            part += kHex[byte >> 4];
            part += kHex[byte & 0xF];
        }
    }
    return part;
}

// Reads the whole file in 64 KiB chunks, retrying a read that a signal interrupted. path, the page
// being written, is the file the error names.
std::string ReadLeaflet(std::string_view name, const std::string& path) {
    const std::string source = std::string(TESSAVIEW_LEAFLET_DIR "/") + std::string(name);
    const int fd = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EFCreateError(path, "Leaflet's \"" + source + "\" cannot be read: " +
                                      SystemReason(errno) + " (Debian's package libjs-leaflet)");
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            // errno is saved before close, which may change it.
            const int error = errno;
            close(fd);
            throw EFCreateError(
                path, "Leaflet's \"" + source + "\" cannot be read: " + SystemReason(error));
        }
        if (count == 0) break;
        bytes.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    return bytes;
}

// Marked noreturn, so callers need no return or break after calling it.
[[noreturn]] void WriteFailed(const std::string& path) {
    EWriteError error;
    error.SetFile(path);
    throw error;
}

// Writes bytes as a new file name in folder.
void WriteNewFile(int folder, const std::string& name, std::string_view bytes,
                  const std::string& path) {
    // O_EXCL makes the open fail if the name already exists, so no existing file is overwritten.
    const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) WriteFailed(path);
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, which keeps the loop from spinning.
        if (written <= 0) {
            close(fd);
            WriteFailed(path);
        }
        // A short write leaves the rest for the next pass.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (close(fd) != 0) WriteFailed(path);
}

}  // namespace

// Any case matches, such as "Map.HTM".
bool IsWebPageName(std::string_view path) {
    return EndsWith(path, ".html") || EndsWith(path, ".htm");
}

// The title is the last part of the real path of the folder that holds tile. For "maps/a.html"
// resolving to "/srv/maps", it is "maps". A bare name uses ".". If realpath fails, the folder is
// used as written. For "/" the last part is empty, so "/" itself is returned.
std::string WebPageTitle(const std::string& tile) {
    const size_t slash = tile.find_last_of('/');
    const std::string directory =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : tile.substr(0, slash));
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(directory.c_str(), nullptr),
                                                           &std::free);
    const std::string resolved = real ? std::string(real.get()) : directory;
    const std::string name = resolved.substr(resolved.find_last_of('/') + 1);
    return name.empty() ? resolved : name;
}

// folder is percent-encoded so that it can go unchanged into the href attributes and the script's
// strings. columns becomes a list such as "1, 2, 4", and written becomes one quoted string per
// zoom.
std::string WebPageText(const WebPageFacts& facts) {
    const std::string folder = AddressPart(facts.folder);
    std::string columns;
    std::string written;
    // The index is the zoom, so columns[z] and written[z] line up. The script finds tile (x, y) at
    // character y * columns[z] + x.
    for (size_t zoom = 0; zoom < facts.columns.size(); ++zoom) {
        if (zoom > 0) {
            columns += ", ";
            written += ",\n    ";
        }
        columns += std::to_string(facts.columns[zoom]);
        written += "\"" + facts.written[zoom] + "\"";
    }
    return R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="generator" content="Tessaview">
<title>)" + HtmlText(ShownName(facts.title)) +
           R"(</title>
<link rel="stylesheet" href=")" +
           folder +
           R"(/leaflet.css">
<style>
html, body, #map { margin: 0; width: 100%; height: 100%; background: #000; }
.leaflet-container { background: #000; }
/* Past the map's own pixels each pixel is a square, not a blur. */
.leaflet-tile { image-rendering: pixelated; }
</style>
</head>
<body>
<div id="map"></div>
<script src=")" +
           folder +
           R"(/leaflet.js"></script>
<script>
(function () {
  "use strict";
  var width = )" +
           std::to_string(facts.width) + ", height = " + std::to_string(facts.height) +
           ", topZoom = " + std::to_string(facts.topZoom) + R"(;
  // The tiles across at each zoom, and which tiles are in the folder: one character a tile, row
  // after row. A tile that is not there is all black, and is not asked for.
  var columns = [)" +
           columns +
           R"(];
  var written = [
    )" + written +
           R"(
  ];
  // One unit a pixel of the map at its top zoom, y downwards.
  var scale = 1 / Math.pow(2, topZoom);
  var crs = L.extend({}, L.CRS.Simple, {
    transformation: new L.Transformation(scale, 0, scale, 0)
  });
  var map = L.map("map", {
    crs: crs, minZoom: 0, maxZoom: topZoom + )" +
           std::to_string(kZoomPastPixels) + R"(, attributionControl: false
  });
  var bounds = L.latLngBounds([0, 0], [height, width]);
  var Tiles = L.TileLayer.extend({
    createTile: function (coords, done) {
      var tiles = written[coords.z];
      if (tiles && tiles.charAt(coords.y * columns[coords.z] + coords.x) === "1")
        return L.TileLayer.prototype.createTile.call(this, coords, done);
      var black = document.createElement("div");
      setTimeout(function () { done(null, black); }, 0);
      return black;
    }
  });
  new Tiles(")" +
           folder +
           R"(/{z}/{x}/{y}.png", {
    minZoom: 0, maxZoom: topZoom + )" +
           std::to_string(kZoomPastPixels) + R"(, maxNativeZoom: topZoom,
    bounds: bounds, noWrap: true
  }).addTo(map);
  // The whole map in the window, at most at its own pixels.
  map.fitBounds(bounds, { maxZoom: topZoom, animate: false });
  map.getContainer().focus();
})();
</script>
</body>
</html>
)";
}

// The tiler's callback captures this, so tiles are written from inside tiles_'s calls while this
// writer exists.
WebPageWriter::WebPageWriter(const std::string& path, int width, int height,
                             std::span<const std::string> readOnlyFiles, std::string title)
    : path_(path),
      title_(std::move(title)),
      width_(width),
      height_(height),
      // The size is checked before the target is looked at: a refusal leaves no trace.
      page_((BmpWriter::CheckSize(width, height), path), readOnlyFiles),
      tiles_(width, height, [this](std::span<const WebTile> tiles) { WriteTiles(tiles); }) {
    // Leaflet is copied before any tile. Any failure to read or write it ends construction.
    for (const std::string_view name : kLeafletFiles)
        WriteNewFile(page_.Folder(), std::string(name), ReadLeaflet(name, path), path);
}

// Bands must follow each other with no gap or overlap. After a band of 256 rows starting at row 0,
// the next must start at row 256.
void WebPageWriter::WriteRows(int firstRow, const Bitmap& band) {
    if (firstRow != nextRow_)
        throw std::invalid_argument(
            "WebPageWriter::WriteRows: the band does not follow the one before in the picture");
    tiles_.AddRows(band);
    nextRow_ += band.Height();
}

void WebPageWriter::WriteTiles(std::span<const WebTile> tiles) {
    // The folders of the zoom and of each column, before the tiles go to the writers.
    const std::string zoom = std::to_string(tiles.front().zoom);
    // EEXIST is accepted because later batches of the same zoom make the same zoom and column
    // folders again.
    if (mkdirat(page_.Folder(), zoom.c_str(), 0777) != 0 && errno != EEXIST) WriteFailed(path_);
    for (const WebTile& tile : tiles) {
        const std::string column = zoom + "/" + std::to_string(tile.x);
        if (mkdirat(page_.Folder(), column.c_str(), 0777) != 0 && errno != EEXIST)
            WriteFailed(path_);
    }
    // The writer threads start with the first batch and stay until Stop.
    if (writers_.empty()) {
        const auto threads = static_cast<size_t>(std::max(1, png::ZlibStream::DefaultThreads()));
        // Two tiles a writer waiting at most: 512 KiB each, whatever the map's size.
        pendingBound_ = 2 * threads;
        for (size_t thread = 0; thread < threads; ++thread)
            writers_.emplace_back([this] { WriteFiles(); });
    }
    // This waits while the queue is full, so a fast tiler cannot run ahead of the encoders. A
    // writer's failure is rethrown here, in the thread that feeds tiles.
    for (const WebTile& tile : tiles) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return pending_.size() < pendingBound_ || failure_; });
        if (failure_) std::rethrow_exception(failure_);
        pending_.push_back(
            {zoom + "/" + std::to_string(tile.x) + "/" + std::to_string(tile.y) + ".png",
             tile.pixels});
        changed_.notify_all();
    }
}

// Each writer thread runs this loop. It leaves only when the queue is empty and closing_ is set,
// so a Stop without a failure still writes every queued tile.
void WebPageWriter::WriteFiles() {
    for (;;) {
        TileFile tile;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !pending_.empty() || closing_; });
            if (pending_.empty()) return;
            tile = std::move(pending_.front());
            pending_.pop_front();
            // This wakes a producer waiting for room in the queue.
            changed_.notify_all();
        }
        try {
            WriteFile(tile);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
            pending_.clear();
            changed_.notify_all();
        }
    }
}

void WebPageWriter::WriteFile(const TileFile& tile) {
    const int fd =
        openat(page_.Folder(), tile.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) WriteFailed(path_);
    try {
        // Each tile is a whole square band of kWebTileSize rows, written at row 0.
        PngWriter png(StreamOutput(fd), kWebTileSize, kWebTileSize, 1);
        png.WriteRows(0, tile.pixels);
        png.Commit();
    } catch (...) {
        // The file is closed before the error goes on, so a failing tile holds no descriptor open.
        close(fd);
        throw;
    }
    if (close(fd) != 0) WriteFailed(path_);
}

// writers_ is cleared after the joins, so a second Stop, as Drain and then the destructor make,
// finds nothing to join.
void WebPageWriter::Stop() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        changed_.notify_all();
    }
    for (std::thread& writer : writers_) writer.join();
    writers_.clear();
}

void WebPageWriter::Drain() {
    Stop();
    // failure_ is read without the lock only after every writer has been joined.
    if (failure_) std::rethrow_exception(failure_);
}

WebPageWriter::~WebPageWriter() {
    {
        const std::lock_guard lock(mutex_);
        // Dropping the queued tiles first lets an abandoned page stop without encoding them. Tiles
        // a writer has already taken are still finished.
        pending_.clear();
    }
    Stop();
}

// The order matters. Finish sends the last tiles, and Drain waits for every file and rethrows a
// writer's failure before the page is written. The written strings go row by row, y outer and x
// inner, matching the script's lookup.
void WebPageWriter::Commit() {
    tiles_.Finish();
    Drain();
    WebPageFacts facts{title_, page_.FolderName(), 0, 0, tiles_.TopZoom(), {}, {}};
    for (int zoom = 0; zoom <= tiles_.TopZoom(); ++zoom) {
        facts.columns.push_back(tiles_.Columns(zoom));
        std::string written;
        for (int64_t y = 0; y < tiles_.Rows(zoom); ++y)
            for (int64_t x = 0; x < tiles_.Columns(zoom); ++x)
                written += tiles_.Written(zoom, x, y) ? '1' : '0';
        facts.written.push_back(std::move(written));
    }
    facts.width = width_;
    facts.height = height_;
    page_.Commit(WebPageText(facts));
}

}  // namespace tv
