#include "tile_cache.h"

#include <unordered_set>
#include <utility>

namespace tv {

namespace {

// What an entry holds: its pixels, its path and the bookkeeping around it.
size_t EntryBytes(const std::string& path, const Bitmap& cell) {
    return size_t(cell.Width()) * size_t(cell.Height()) * sizeof(uint32_t) + path.size() + 256;
}

}  // namespace

TileCache::TileCache(size_t bound) : bound_(bound) {}

void TileCache::CatchUp() {
    const FileWatch::News news = watch_.TakeNews();
    if (!news.all && news.changed.empty()) return;
    const std::unordered_set<FileWatch::Ticket> changed(news.changed.begin(), news.changed.end());
    for (uint32_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        if (entry.bytes != 0 && entry.ticket && (news.all || changed.contains(*entry.ticket)))
            Drop(index);
    }
}

const TileCache::Kept* TileCache::Find(const std::string& path, size_t place) {
    uint32_t index = Remembered(path, place);
    if (index == kNone) {
        const auto found = byPath_.find(path);
        if (found == byPath_.end()) return nullptr;
        index = found->second;
        Remember(place, index);
    }
    Entry& entry = entries_[index];
    if (!entry.ticket && IdentityOf(path) != entry.identity) {
        Drop(index);
        return nullptr;
    }
    entry.used = ++clock_;
    return &entry.kept;
}

PictureSize TileCache::Read(const std::string& path, size_t place, Canvas& canvas, int64_t x,
                            int64_t y, int width, int height,
                            std::initializer_list<Canvas::Rect> areas) {
    if (const auto found = byPath_.find(path); found != byPath_.end()) Drop(found->second);
    // Watched, or its identity taken, before it is read: a change while it is read is seen at
    // the next look.
    const std::optional<FileWatch::Ticket> ticket = watch_.Watch(path);
    const std::optional<FileIdentity> identity = ticket ? std::nullopt : IdentityOf(path);
    Kept kept;
    try {
        kept.size = reader_.Draw(path, canvas, x, y, width, height, kept.cell, areas);
    } catch (...) {
        if (ticket) watch_.Forget(*ticket);
        throw;
    }
    const size_t bytes = EntryBytes(path, kept.cell);
    if ((!ticket && !identity) || bytes > bound_) {  // nothing vouches for it, or it cannot fit
        if (ticket) watch_.Forget(*ticket);
        return kept.size;
    }
    MakeRoom(bytes);
    uint32_t index = static_cast<uint32_t>(entries_.size());
    if (free_.empty()) {
        entries_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Entry& entry = entries_[index];
    entry = {path, std::move(kept), ticket, identity.value_or(FileIdentity{}), bytes, ++clock_};
    bytes_ += bytes;
    byPath_.emplace(entry.path, index);
    Remember(place, index);
    return entry.kept.size;
}

uint32_t TileCache::Remembered(const std::string& path, size_t place) const {
    if (place >= places_.size()) return kNone;
    const uint32_t index = places_[place];
    // The list walked may have changed since, or the entry been let go and taken by another tile.
    const bool same = index != kNone && entries_[index].bytes != 0 && entries_[index].path == path;
    return same ? index : kNone;
}

void TileCache::Remember(size_t place, uint32_t index) {
    if (place >= places_.size()) places_.resize(place + 1, kNone);
    places_[place] = index;
}

void TileCache::MakeRoom(size_t bytes) {
    if (bytes_ + bytes <= bound_) return;
    // Down to seven eighths of the bound, so that the sorting is paid once for many tiles.
    const size_t goal = bound_ - bound_ / 8;
    std::vector<std::pair<uint64_t, uint32_t>> byUse;
    for (uint32_t index = 0; index < entries_.size(); ++index)
        if (entries_[index].bytes != 0) byUse.emplace_back(entries_[index].used, index);
    std::sort(byUse.begin(), byUse.end());
    for (const auto& [used, index] : byUse) {
        if (bytes_ + bytes <= goal) break;
        Drop(index);
    }
}

void TileCache::Drop(uint32_t index) {
    Entry& entry = entries_[index];
    if (entry.ticket) watch_.Forget(*entry.ticket);
    byPath_.erase(entry.path);
    bytes_ -= entry.bytes;
    entry = {};  // its pixels go
    free_.push_back(index);
}

}  // namespace tv
