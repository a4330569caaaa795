#include "width_suggester.h"

#include <QMetaObject>
#include <exception>
#include <optional>
#include <utility>

#include "drawing/width_suggestion.h"

WidthSuggester::WidthSuggester(QObject* parent) : QObject(parent) {}

WidthSuggester::~WidthSuggester() {
    Cancel();
}

void WidthSuggester::Start(tv::NumberedTiles tiles, int32_t preferred) {
    Cancel();
    const unsigned work = ++work_;
    worker_ = std::jthread([this, work, preferred, tiles = std::move(tiles)](std::stop_token stop) {
        int colCount = 0;  // 0: failed
        try {
            const std::optional<int32_t> suggested =
                tv::SuggestColCount(tiles, preferred, [&stop] { return stop.stop_requested(); });
            if (!suggested) return;
            colCount = *suggested;
        } catch (const std::exception&) {
            // Nothing to suggest; the window says so.
        }
        // Queued to the window's thread; dropped there if this object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, work, colCount] { Deliver(work, colCount); }, Qt::QueuedConnection);
    });
}

void WidthSuggester::Cancel() {
    ++work_;
    if (!worker_.joinable()) return;
    worker_.request_stop();
    worker_.join();
}

void WidthSuggester::Deliver(unsigned work, int colCount) {
    if (work != work_) return;
    if (colCount > 0)
        emit Suggested(colCount);
    else
        emit Failed();
}
