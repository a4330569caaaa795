/*
 * Runs SuggestColCount on a worker that stops when cancelled, then hands a width or a failure back
 * as a signal.
 */
#include "width_suggester.h"

#include <exception>
#include <optional>
#include <utility>

#include "drawing/width_suggestion.h"

WidthSuggester::WidthSuggester(QObject* parent) : QObject(parent), worker_(*this) {}

WidthSuggester::~WidthSuggester() {
    Cancel();
}

void WidthSuggester::Start(tv::NumberedTiles tiles, int32_t preferred) {
    worker_.Start([this, preferred, tiles = std::move(tiles)](const tv::Worker::Run& run) {
        int colCount = 0;  // 0: failed
        try {
            const std::optional<int32_t> suggested =
                tv::SuggestColCount(tiles, preferred, [&run] { return run.Cancelled().load(); });
            // No result ends the run without handing anything back, so neither signal comes.
            if (!suggested) return;
            colCount = *suggested;
        } catch (const std::exception&) {
            // Nothing to suggest; the window says so.
        }
        // Runs on the window's thread: a positive width emits Suggested; 0, left by an exception,
        // emits Failed.
        run.HandBack([this, colCount] {
            if (colCount > 0)
                emit Suggested(colCount);
            else
                emit Failed();
        });
    });
}

void WidthSuggester::Cancel() {
    worker_.Cancel();
}
