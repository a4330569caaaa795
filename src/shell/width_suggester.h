// The width a map's pictures suggest, worked out in the background so that the window keeps
// answering: each tile read once by the worker's own reader, the result handed back to the
// window's thread.
#pragma once

#include <QObject>
#include <cstdint>

#include "catalogue/numbered_tiles.h"
#include "platform/widgets/worker.h"

class WidthSuggester : public QObject {
    Q_OBJECT

  public:
    explicit WidthSuggester(QObject* parent = nullptr);
    // Cancels the work and waits for the worker, which stops at its next tile or step.
    ~WidthSuggester() override;

    // Starts on tiles (a copy of the map's list), cancelling any work under way; preferred is
    // the inferred width, taken where the pictures do as well with it.
    void Start(tv::NumberedTiles tiles, int32_t preferred);
    // Stops the work under way; no signal comes from it any more.
    void Cancel();

  signals:
    void Suggested(int colCount);
    // The work ended in an error of its own (memory ran out): there is no suggestion.
    void Failed();

  private:
    tv::Worker worker_;
};
